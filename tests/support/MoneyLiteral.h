#pragma once
// Amounts of money written in tests as they are read: 33.34_m, 150_m.
#include "ledger/Money.h"

#include <cmath>
#include <ostream>

inline Money operator""_m(long double amount)
{
    return Money::fromCents(std::llround(amount * 100));
}

inline Money operator""_m(unsigned long long amount)
{
    return Money::fromCents(qint64(amount) * 100);
}

// Tests compare money with the figure it reads as: EXPECT_EQ(row.Amount, 33.34).
inline bool operator==(const Money& amount, double figure)
{
    return amount.cents() == std::llround(figure * 100);
}

inline void PrintTo(const Money& amount, std::ostream* out)
{
    *out << amount.toPlainString().toStdString();
}
