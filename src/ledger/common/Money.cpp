#include "Money.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace {

// Far beyond any amount the ledger takes, and still well within where a
// double holds every cent.
constexpr double LargestExact = 1e11;

} // namespace

Money Money::nearest(double amount)
{
    // std::llround rounds half away from zero.
    return fromCents(std::llround(amount * 100));
}

bool Money::isWholeCents(double amount)
{
    if (!std::isfinite(amount) || std::abs(amount) >= LargestExact)
        return false;
    const double cents = amount * 100;
    // A typed 10.01 is the double 10.0099999999999997868: off by far less
    // than the tenth of a cent that a third decimal adds.
    return std::abs(cents - std::round(cents)) < 1e-9 + 1e-14 * std::abs(cents);
}

QString Money::toPlainString() const
{
    const qint64 whole = m_cents / 100;
    const int rest = int(std::abs(m_cents % 100));
    return QString("%1%2.%3").arg(m_cents < 0 ? "-" : "").arg(std::abs(whole)).arg(rest, 2, 10, QChar('0'));
}

std::vector<Money> Money::split(int parts) const
{
    std::vector<Money> shares;
    if (parts < 1)
        return shares;
    const qint64 each = m_cents / parts;
    const qint64 left = m_cents - each * parts;
    for (int i = 0; i < parts; ++i)
        shares.push_back(fromCents(each + (i < left ? 1 : 0)));
    return shares;
}

namespace {

// Money read from its digits, so that no decimal is lost on the way.
ParsedMoney moneyOf(bool negative, QString whole, const QString& fraction)
{
    while (whole.size() > 1 && whole.startsWith('0'))
        whole.remove(0, 1);
    if (fraction.mid(2).contains(QRegularExpression("[1-9]")))
        return {ParsedMoney::TooManyDecimals, {}};
    if (whole.size() > 11)
        return {ParsedMoney::TooLarge, {}};
    const qint64 cents = whole.toLongLong() * 100 + fraction.left(2).leftJustified(2, '0').toLongLong();
    return {ParsedMoney::Ok, Money::fromCents(negative ? -cents : cents)};
}

// Digits grouped by threes: "1G234G567", the first group without a leading zero.
bool groupedByThrees(const QString& marked)
{
    const QStringList groups = marked.split('G');
    if (groups.size() < 2 || groups.front().isEmpty() || groups.front().size() > 3 || groups.front().startsWith('0'))
        return false;
    for (qsizetype i = 1; i < groups.size(); ++i)
        if (groups[i].size() != 3 || groups[i].contains(QRegularExpression("\\D")))
            return false;
    return true;
}

// One mark followed by one or two digits and nothing else: a decimal mark,
// for no thousands separator stands there.
bool endsInCents(const QString& marked, QChar mark)
{
    const qsizetype at = marked.indexOf(mark);
    const qsizetype after = marked.size() - at - 1;
    return marked.count(mark) == 1 && after >= 1 && after <= 2;
}

} // namespace

ParsedMoney ParseMoney(const QString& text)
{
    static const QRegularExpression decimal("^\\s*([+-]?)(\\d*)(?:\\.(\\d*))?\\s*$");
    const QRegularExpressionMatch m = decimal.match(text);
    if (m.hasMatch() && !(m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return moneyOf(m.captured(1) == "-", m.captured(2), m.captured(3));
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok); // "1e3" and the like
    if (!ok || !std::isfinite(value))
        return {ParsedMoney::NotANumber, {}};
    if (std::abs(value) >= LargestExact)
        return {ParsedMoney::TooLarge, {}};
    if (!Money::isWholeCents(value))
        return {ParsedMoney::TooManyDecimals, {}};
    return {ParsedMoney::Ok, Money::nearest(value)};
}

LocalNumber ReadLocalNumber(const QString& typed, const QLocale& place)
{
    LocalNumber out;
    QString text = typed.trimmed();
    // A sign, in parentheses as negative money is shown, or before the
    // amount; the currency symbol before or after it.
    const auto takeSign = [&] {
        if (text.size() > 1 && text.startsWith('(') && text.endsWith(')')) {
            text = text.mid(1, text.size() - 2).trimmed();
            out.negative = true;
        }
        for (const QString& minus : {QString("-"), place.negativeSign()})
            if (!minus.isEmpty() && text.startsWith(minus)) {
                text = text.mid(minus.size()).trimmed();
                out.negative = true;
                break;
            }
    };
    takeSign();
    const QString symbol = place.currencySymbol();
    if (!symbol.isEmpty() && text.startsWith(symbol))
        text = text.mid(symbol.size()).trimmed();
    else if (!symbol.isEmpty() && text.endsWith(symbol))
        text.chop(symbol.size());
    text = text.trimmed();
    if (!out.negative)
        takeSign();

    // Each character as what it is here: a digit, D the decimal mark, G the
    // thousands separator (any space where spaces group), O the other mark.
    const QChar decimal = place.decimalPoint().size() == 1 ? place.decimalPoint().front() : QChar('.');
    const QChar group = place.groupSeparator().size() == 1 ? place.groupSeparator().front() : QChar(',');
    const QChar other = decimal == ',' ? '.' : ',';
    QString marked;
    for (const QChar c : text) {
        if (c.isDigit())
            marked += QChar('0' + c.digitValue());
        else if (c == decimal)
            marked += 'D';
        else if (c == group || (group.isSpace() && c.isSpace()))
            marked += 'G';
        else if (c == other)
            marked += 'O';
        else
            return out;
    }
    if (!marked.contains(QRegularExpression("\\d")))
        return out;

    out.status = LocalNumber::Unclear;
    const bool groups = marked.contains('G'), others = marked.contains('O');
    if (marked.count('D') > 1)
        return out;
    if (marked.contains('D')) {
        const QString whole = marked.section('D', 0, 0), fraction = marked.section('D', 1);
        if (fraction.contains(QRegularExpression("\\D")) || whole.contains('O')
            || (whole.contains('G') && !groupedByThrees(whole)))
            return out;
        out.whole = QString(whole).remove('G');
        out.fraction = fraction;
    } else if (groups && others) {
        return out;
    } else if (others || (groups && group == other)) {
        // The other usual mark (as the place's own thousands separator or not).
        const QChar mark = others ? 'O' : 'G';
        if (endsInCents(marked, mark)) {
            out.whole = marked.section(mark, 0, 0);
            out.fraction = marked.section(mark, 1);
        } else if (groups && groupedByThrees(marked)) {
            out.whole = QString(marked).remove('G');
        } else {
            return out;
        }
    } else if (groups) {
        if (!groupedByThrees(marked))
            return out;
        out.whole = QString(marked).remove('G');
    } else {
        out.whole = marked;
    }
    out.status = LocalNumber::Ok;
    return out;
}

double LocalNumber::toDouble() const
{
    const double value = QString("%1.%2").arg(whole.isEmpty() ? "0" : whole, fraction + '0').toDouble();
    return negative ? -value : value;
}

ParsedMoney ParseLocalMoney(const QString& text, const QLocale& place)
{
    const LocalNumber number = ReadLocalNumber(text, place);
    switch (number.status) {
    case LocalNumber::Ok: return moneyOf(number.negative, number.whole, number.fraction);
    case LocalNumber::Unclear: return {ParsedMoney::Unclear, {}};
    case LocalNumber::NotANumber: break;
    }
    return {ParsedMoney::NotANumber, {}};
}

QLocale MoneyLocale()
{
    QLocale locale;
    if (locale.currencySymbol().isEmpty()) // the C locale: show dollars the US way
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

QString FormatMoney(Money amount)
{
    const QLocale locale = MoneyLocale();
    return locale.toCurrencyString(amount.toDouble(), locale.currencySymbol(), 2);
}

QString FormatMoneyParens(Money amount)
{
    const QString shown = FormatMoney(amount.isNegative() ? -amount : amount);
    return amount.isNegative() ? '(' + shown + ')' : shown;
}

QString FormatMoney(double storedAmount)
{
    return FormatMoney(Money::nearest(storedAmount));
}

QString FormatMoneyParens(double storedAmount)
{
    return FormatMoneyParens(Money::nearest(storedAmount));
}
