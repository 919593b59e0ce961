#include "Money.h"

#include <cmath>

Money Money::nearest(double amount)
{
    // std::llround rounds half away from zero.
    return fromCents(std::llround(amount * 100));
}

Money Money::fromStored(const QVariant& cents)
{
    if (cents.typeId() == QMetaType::Double || cents.typeId() == QMetaType::Float)
        return fromCents(std::llround(cents.toDouble()));
    return fromCents(cents.toLongLong());
}

bool Money::isWholeCents(double amount)
{
    if (!std::isfinite(amount) || std::abs(amount) > MaxMoney.toDouble())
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
