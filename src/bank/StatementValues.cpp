/*
 * Turns the text of one statement field into a value, or into nothing when the text is not exactly
 * what the format allows. Both amount readers first bring the text to a plain decimal with a
 * point, then hand it to money(), which applies ParseMoney and the MaxMoney bound. LineFaults
 * gathers the bad lines of a file so that refuseAny() throws one Refusal once the whole file has
 * been read.
 */
#include "StatementValues.h"

#include "ledger/common/Refusal.h"
#include "store/Words.h"

#include <QRegularExpression>

namespace {

std::optional<Money> money(const QString& plain)
{
    const ParsedMoney parsed = ParseMoney(plain);
    // Any ParseMoney status other than Ok, or an amount beyond MaxMoney either way, gives no
    // amount rather than a clipped one.
    if (parsed.status != ParsedMoney::Ok || parsed.amount > MaxMoney || parsed.amount < -MaxMoney)
        return std::nullopt;
    return parsed.amount;
}

} // namespace

std::optional<Money> CsvAmount(QString text, bool decimalComma)
{
    static const QRegularExpression decoration("[\\s'$€£]");
    text.remove(decoration);
    bool negative = false;
    // A sign in front or behind, or parentheses, as banks write a debit.
    if (text.startsWith('(') && text.endsWith(')')) {
        negative = true;
        text = text.mid(1).chopped(1);
    } else if (text.startsWith('-') || text.startsWith('+')) {
        negative = text.startsWith('-');
        text.remove(0, 1);
    } else if (text.endsWith('-')) {
        negative = true;
        text.chop(1);
    }
    static const QRegularExpression point("^(?:\\d{1,3}(?:,\\d{3})+|\\d+)(?:\\.\\d+)?$");
    static const QRegularExpression comma("^(?:\\d{1,3}(?:\\.\\d{3})+|\\d+)(?:,\\d+)?$");
    // With decimalComma false, "1,234.56" matches and loses its commas, but "1,23.4" does not
    // match, since each group after the first must have three digits.
    if (!(decimalComma ? comma : point).match(text).hasMatch())
        return std::nullopt;
    if (decimalComma)
        text.remove('.').replace(',', '.');
    else
        text.remove(',');
    const std::optional<Money> amount = money(text);
    return amount && negative ? std::optional<Money>(-*amount) : amount;
}

std::optional<Money> OfxAmount(const QString& text)
{
    static const QRegularExpression number("^[+-]?(?:\\d+(?:[.,]\\d*)?|[.,]\\d+)$");
    if (!number.match(text).hasMatch())
        return std::nullopt;
    return money(QString(text).replace(',', '.'));
}

std::optional<QDate> OfxDay(const QString& text)
{
    static const QRegularExpression dateTime(
        "^(\\d{4})(\\d{2})(\\d{2})(?:\\d{4}(?:\\d{2}(?:\\.\\d{1,6})?)?)?(?:\\[[^\\]]*\\])?$");
    const QRegularExpressionMatch m = dateTime.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate day(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!day.isValid())
        return std::nullopt;
    return day;
}

namespace {
constexpr int NamedFaults = 20;
}

void LineFaults::add(int line, const QString& what)
{
    // Every fault is counted, but only the first NamedFaults (20) keep their text; refuseAny()
    // reports the rest as a number.
    if (++m_count <= NamedFaults)
        m_named << Words::tr("%1, line %2: %3").arg(m_fileName).arg(line).arg(what);
}

void LineFaults::refuseAny() const
{
    if (m_count == 0)
        return;
    QString text = m_named.join('\n');
    if (m_count > NamedFaults)
        text += '\n' + Words::tr("and %1 more").arg(m_count - NamedFaults);
    throw Refusal(text);
}
