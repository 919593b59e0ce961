#pragma once
#include <QDate>
#include <QWidget>

class QDateEdit;

// The period of a list: "Period From", a date picker, "To", a date picker
// (object names PeriodFrom and PeriodTo). Both ends belong to the period; a
// "To" before "Period From" is an empty period, not a refusal.
//
//     m_period = new TPeriodBar(this);
//     connect(m_period, &TPeriodBar::periodChanged, this, [this] { PeriodChange(); });
//     m_period->setMonthOf(Clock::today());
class TPeriodBar : public QWidget
{
    Q_OBJECT
public:
    explicit TPeriodBar(QWidget* parent = nullptr);

    QDate from() const;
    QDate to() const;
    // Sets both ends; periodChanged is emitted once.
    void setPeriod(const QDate& from, const QDate& to);
    // The calendar month of `day`, from its first day to its last.
    void setMonthOf(const QDate& day);
    // This month, with the hourglass and the "Please Wait..." box while the
    // list follows: how a list page opens.
    void queryThisMonth();

    QDateEdit* fromBox() const { return m_from; }
    QDateEdit* toBox() const { return m_to; }

signals:
    // Either picker changed (also while a date is being typed).
    void periodChanged(const QDate& from, const QDate& to);

private:
    QDateEdit* m_from;
    QDateEdit* m_to;
    bool m_setting = false;
};
