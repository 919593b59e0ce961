#pragma once
#include "Money.h"

#include <QLocale>
#include <QString>
#include <QtGlobal>
#include <compare>

// A late fee or its cap given as a percentage of an item's amount, exact to
// four decimals ("3.3333 %"): a whole number of ten-thousandths of a percent.
// The store keeps it as a number in its column (toDouble, nearest); the
// late-fee pass reads that column back in the same units, so that a fee is
// worked out in whole numbers and rounded once (LateFees.cpp).
class Rate
{
public:
    static constexpr qint64 UnitsPerPercent = 10000;
    static constexpr int Decimals = 4;

    constexpr Rate() = default;
    static constexpr Rate fromUnits(qint64 units)
    {
        Rate r;
        r.m_units = units;
        return r;
    }
    // A percentage read from its column, to its nearest unit.
    static Rate nearest(double percent);
    // Whether `percent` has no more than four decimals (allowing for the
    // representation error of a double).
    static bool isExact(double percent);

    constexpr qint64 units() const { return m_units; }
    double toDouble() const { return double(m_units) / UnitsPerPercent; }
    // "10", "7.5", "3.3333": the decimals it has, in the decimal mark of `place`.
    QString toString(const QLocale& place = QLocale::c()) const;

    constexpr auto operator<=>(const Rate&) const = default;

private:
    qint64 m_units = 0;
};

// A percentage typed in the way of `place` (ReadLocalNumber): more than four
// decimals that are not zeros is refused apart from a text that is no number.
struct ParsedRate
{
    enum Status { Ok, NotANumber, TooManyDecimals, Unclear } status = NotANumber;
    Rate rate;
};
ParsedRate ParseLocalRate(const QString& text, const QLocale& place);
