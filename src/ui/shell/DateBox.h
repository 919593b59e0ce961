#pragma once
#include <QDateEdit>
#include <QString>

class QWidget;

// A date box as every window shows dates (03/15/2024, or the region's form),
// with its calendar to pick from. A date is typed whole, as the landlord
// writes it: MM/DD/YYYY (or in the region's order and separator, DD.MM.YYYY
// in Germany), one-digit month and day too ("3/4/2024"); focus selects the whole date, so
// what is typed replaces it. Tab leaves the box (it does not walk its month,
// day and year). A date not typed to the end is dropped when the box is
// left, and the date before it comes back.
class DateBox : public QDateEdit
{
    Q_OBJECT
public:
    explicit DateBox(QWidget* parent = nullptr);

    // "3/4/2024" or "03/04/2024" (in the region's form): the date; anything else, an invalid date.
    static QDate parse(const QString& text);

protected:
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QValidator::State validate(QString& text, int& pos) const override;
    // A date not typed to the end is not guessed at: the date before it stays.
    void fixup(QString&) const override {}
    QDateTime dateTimeFromText(const QString& text) const override;
    QString textFromDateTime(const QDateTime& dateTime) const override;

private:
    bool isNone(const QString& text) const;
};

// A date box named for tests and for screen readers. The caller sizes it.
QDateEdit* MakeDateBox(const QString& name, const QString& caption, QWidget* parent);

// Whether a date typed into a box may be used: a date more than a year before
// or after today asks "<caption> <date> is more than a year from today. Use
// it?" (Yes uses it). A date nearer to today, or none, is used without a question.
bool AcceptDistantDate(const QDate& day, const QString& caption);
