#include "DateBox.h"

#include "MessageService.h"
#include "ledger/common/Dates.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

// The region's form of a date, read as its parts: their order ('M', 'd',
// 'y') and the character between them ("MM/dd/yyyy": "Mdy" and '/').
struct DateForm
{
    QString order;
    QChar separator;
    // A part's most digits: four for the year, else two.
    static int widest(QChar part) { return part == 'y' ? 4 : 2; }
};

DateForm dateForm()
{
    DateForm form;
    for (const QChar c : DateText::format()) {
        if ((c == 'M' || c == 'd' || c == 'y') && !form.order.contains(c))
            form.order += c;
        else if (!c.isLetter() && form.separator.isNull() && !form.order.isEmpty())
            form.separator = c;
    }
    if (form.order.size() != 3 || form.separator.isNull())
        return {"Mdy", '/'}; // a form with no plain parts: the United States one
    return form;
}

// "^\s*(\d{1,2})/(\d{1,2})/(\d{4})\s*$" for the United States form; a
// partial match (`whole` false) allows each part shorter and the later parts missing.
QRegularExpression datePattern(const DateForm& form, bool whole)
{
    const QString separator = QRegularExpression::escape(form.separator);
    QString pattern = R"(^\s*)";
    QString closing;
    for (int i = 0; i < 3; ++i) {
        const int most = DateForm::widest(form.order[i]);
        const QString digits = whole ? QString(R"((\d{%1,%2}))").arg(form.order[i] == 'y' ? most : 1).arg(most)
                                     : QString(R"(\d{0,%1})").arg(most);
        if (i > 0) {
            pattern += whole ? separator : "(" + separator;
            closing += whole ? "" : ")?";
        }
        pattern += digits;
    }
    return QRegularExpression(pattern + closing + R"(\s*$)");
}

// A date being typed: its parts so far, each no longer than its whole.
bool isPartialDate(const QString& text)
{
    return datePattern(dateForm(), false).match(text).hasMatch();
}

} // namespace

DateBox::DateBox(QWidget* parent) : QDateEdit(parent)
{
    setCalendarPopup(true);
    setDisplayFormat(DateText::format());
    // The box's own reading of the text walks the month, day and year as
    // separate parts and re-reads the date whenever the cursor crosses from
    // one to the next, which breaks a date typed whole: here the text is
    // read only as a whole date.
    disconnect(lineEdit(), &QLineEdit::cursorPositionChanged, this, nullptr);
}

QDate DateBox::parse(const QString& text)
{
    const DateForm form = dateForm();
    const QRegularExpressionMatch m = datePattern(form, true).match(text);
    if (!m.hasMatch())
        return {};
    auto part = [&](QChar which) { return m.captured(form.order.indexOf(which) + 1).toInt(); };
    return QDate(part('y'), part('M'), part('d'));
}

bool DateBox::isNone(const QString& text) const
{
    // A box that may be empty shows its lowest date as its special text.
    return !specialValueText().isEmpty() && (text == specialValueText() || text.trimmed().isEmpty());
}

bool DateBox::focusNextPrevChild(bool next)
{
    return QWidget::focusNextPrevChild(next);
}

void DateBox::focusInEvent(QFocusEvent* event)
{
    QDateEdit::focusInEvent(event);
    lineEdit()->selectAll();
}

void DateBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_F4: QDateEdit::keyPressEvent(event); return;
    default:
        if (event->modifiers() & Qt::AltModifier) {
            QDateEdit::keyPressEvent(event); // Alt+Down opens the calendar
            return;
        }
        // Typing, moving and deleting act on the text as a whole.
        QAbstractSpinBox::keyPressEvent(event);
    }
}

QValidator::State DateBox::validate(QString& text, int&) const
{
    if (isNone(text))
        return QValidator::Acceptable;
    const QDate day = parse(text);
    if (day.isValid())
        return day >= minimumDate() && day <= maximumDate() ? QValidator::Acceptable : QValidator::Intermediate;
    return isPartialDate(text) ? QValidator::Intermediate : QValidator::Invalid;
}

QDateTime DateBox::dateTimeFromText(const QString& text) const
{
    if (isNone(text))
        return minimumDateTime();
    return QDateTime(parse(text), QTime(0, 0));
}

QString DateBox::textFromDateTime(const QDateTime& dateTime) const
{
    return DateText::shown(dateTime.date());
}

QDateEdit* MakeDateBox(const QString& name, const QString& caption, QWidget* parent)
{
    auto* box = new DateBox(parent);
    box->setObjectName(name);
    if (!caption.isEmpty())
        box->setAccessibleName(caption);
    return box;
}

bool AcceptDistantDate(const QDate& day, const QString& caption)
{
    return !IsDistantDate(day)
        || ShowMsgDlg(DateText::distantQuestion(caption, day), MsgKind::Confirmation, MsgButtons::YesNo) == mrYes;
}
