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

ParsedMoney ParseMoney(const QString& text)
{
    static const QRegularExpression decimal("^\\s*([+-]?)(\\d*)(?:\\.(\\d*))?\\s*$");
    const QRegularExpressionMatch m = decimal.match(text);
    if (m.hasMatch() && !(m.captured(2).isEmpty() && m.captured(3).isEmpty())) {
        // Read from the digits, so that no decimal is lost on the way.
        QString whole = m.captured(2);
        while (whole.size() > 1 && whole.startsWith('0'))
            whole.remove(0, 1);
        const QString fraction = m.captured(3);
        if (fraction.mid(2).contains(QRegularExpression("[1-9]")))
            return {ParsedMoney::TooManyDecimals, {}};
        if (whole.size() > 11)
            return {ParsedMoney::TooLarge, {}};
        const qint64 cents = whole.toLongLong() * 100 + fraction.left(2).leftJustified(2, '0').toLongLong();
        return {ParsedMoney::Ok, Money::fromCents(m.captured(1) == "-" ? -cents : cents)};
    }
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
