/*
 * Converts percentages between doubles, typed text and the whole ten-thousandths of a percent that
 * Rate holds, without going through a double when text is read.
 */
#include "Rate.h"

#include <QRegularExpression>
#include <cmath>

Rate Rate::nearest(double percent)
{
    // 3.33333 % gives 33333.3 units, rounded to 33333.
    return fromUnits(std::llround(percent * UnitsPerPercent));
}

bool Rate::isExact(double percent)
{
    if (!std::isfinite(percent) || std::abs(percent) > MaxMoney.toDouble())
        return false;
    const double units = percent * UnitsPerPercent;
    // The tolerance grows with the size of the value; 7.5 gives exactly 75000 units, while 0.00005
    // gives 0.5 units and is refused.
    return std::abs(units - std::round(units)) < 1e-7 + 1e-14 * std::abs(units);
}

QString Rate::toString(const QLocale& place) const
{
    // Sign taken off and put back as text, so -5000 units show as "-0.5" rather than losing the
    // minus with a whole of 0.
    const qint64 whole = std::abs(m_units) / UnitsPerPercent;
    QString fraction = QString::number(std::abs(m_units) % UnitsPerPercent).rightJustified(Decimals, '0');
    while (fraction.endsWith('0'))
        fraction.chop(1);
    QString shown = (m_units < 0 ? QString("-") : QString()) + QString::number(whole);
    return fraction.isEmpty() ? shown : shown + place.decimalPoint() + fraction;
}

ParsedRate ParseLocalRate(const QString& text, const QLocale& place)
{
    const LocalNumber number = ReadLocalNumber(text, place);
    if (number.status == LocalNumber::Unclear)
        return {ParsedRate::Unclear, {}};
    if (number.status != LocalNumber::Ok)
        return {ParsedRate::NotANumber, {}};
    // Digits past the fourth may only be zeros: "7.50000" passes, "7.50001" is refused.
    if (number.fraction.mid(Rate::Decimals).contains(QRegularExpression("[1-9]")))
        return {ParsedRate::TooManyDecimals, {}};
    QString whole = number.whole;
    while (whole.size() > 1 && whole.startsWith('0'))
        whole.remove(0, 1);
    // Far beyond any rate the checks take, and short of overflowing the units.
    if (whole.size() > 12)
        return {ParsedRate::NotANumber, {}};
    // "3.5" gives 3 × 10000 + 5000 = 35000 units.
    const qint64 units = whole.toLongLong() * Rate::UnitsPerPercent
        + number.fraction.left(Rate::Decimals).leftJustified(Rate::Decimals, '0').toLongLong();
    return {ParsedRate::Ok, Rate::fromUnits(number.negative ? -units : units)};
}
