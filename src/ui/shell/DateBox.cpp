#include "DateBox.h"

#include "MessageService.h"
#include "ledger/common/Dates.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

const QString Format = "MM/dd/yyyy";

// A date being typed: month, day and year so far, each part shorter than its whole.
bool isPartialDate(const QString& text)
{
    static const QRegularExpression partial(R"(^\s*\d{0,2}(/\d{0,2}(/\d{0,4})?)?\s*$)");
    return partial.match(text).hasMatch();
}

} // namespace

DateBox::DateBox(QWidget* parent) : QDateEdit(parent)
{
    setCalendarPopup(true);
    setDisplayFormat(Format);
    // The box's own reading of the text walks the month, day and year as
    // separate parts and re-reads the date whenever the cursor crosses from
    // one to the next, which breaks a date typed whole: here the text is
    // read only as a whole date.
    disconnect(lineEdit(), &QLineEdit::cursorPositionChanged, this, nullptr);
}

QDate DateBox::parse(const QString& text)
{
    static const QRegularExpression whole(R"(^\s*(\d{1,2})/(\d{1,2})/(\d{4})\s*$)");
    const QRegularExpressionMatch m = whole.match(text);
    if (!m.hasMatch())
        return {};
    return QDate(m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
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
    return dateTime.date().toString(Format);
}

QDateEdit* MakeDateBox(const QString& name, const QString& caption, QWidget* parent)
{
    auto* box = new DateBox(parent);
    box->setObjectName(name);
    if (!caption.isEmpty())
        box->setAccessibleName(caption);
    return box;
}

namespace {
const QDate NoDate(1900, 1, 1);
} // namespace

QDateEdit* MakeOptionalDateBox(const QString& name, const QString& caption, QWidget* parent)
{
    QDateEdit* box = MakeDateBox(name, caption, parent);
    box->setMinimumDate(NoDate);
    box->setSpecialValueText(" ");
    box->setFixedWidth(130);
    box->setDate(NoDate);
    return box;
}

QDate OptionalDateIn(const QDateEdit* box)
{
    return box->date() == NoDate ? QDate() : box->date();
}

void ShowOptionalDate(QDateEdit* box, const QDate& day)
{
    box->setDate(day.isValid() ? day : NoDate);
}

bool AcceptDistantDate(const QDate& day, const QString& caption)
{
    return !IsDistantDate(day)
        || ShowMsgDlg(DateText::distantQuestion(caption, day), MsgKind::Confirmation, MsgButtons::YesNo) == mrYes;
}
