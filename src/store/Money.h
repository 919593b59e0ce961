#pragma once
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <compare>
#include <vector>

// An amount of money in whole cents. There is no conversion from double but
// the explicit ones below: money is made exact where it enters (typed text,
// a stored column) and stays exact, so parts always add up to their whole.
// Statements bind and read it as it is (Statement::bind, Statement::money);
// money typed and shown, and the currency, are in ledger/common/Money.h.
class Money
{
public:
    constexpr Money() = default;
    static constexpr Money fromCents(qint64 cents)
    {
        Money m;
        m.m_cents = cents;
        return m;
    }
    // The nearest cent of an amount in units kept beside rates or computed in
    // floating point; half a cent goes away from zero.
    static Money nearest(double amount);
    // A money column's value as the store gives it: INTEGER cents, or on a
    // server a sum of them as NUMERIC (read as a double, exact far past any
    // amount the ledger takes); NULL is zero.
    static Money fromStored(const QVariant& cents);
    // Whether `amount` says a whole number of cents (allowing for the
    // representation error of a double, not for a third decimal).
    static bool isWholeCents(double amount);

    constexpr qint64 cents() const { return m_cents; }
    // For JSON and charts, which speak in doubles.
    double toDouble() const { return double(m_cents) / 100; }
    // "1234.50", "-0.05": a point and two decimals, no grouping, no symbol.
    QString toPlainString() const;

    constexpr bool isZero() const { return m_cents == 0; }
    constexpr bool isPositive() const { return m_cents > 0; }
    constexpr bool isNegative() const { return m_cents < 0; }

    constexpr Money operator-() const { return fromCents(-m_cents); }
    constexpr Money operator+(Money o) const { return fromCents(m_cents + o.m_cents); }
    constexpr Money operator-(Money o) const { return fromCents(m_cents - o.m_cents); }
    constexpr Money operator*(qint64 n) const { return fromCents(m_cents * n); }
    Money& operator+=(Money o)
    {
        m_cents += o.m_cents;
        return *this;
    }
    Money& operator-=(Money o)
    {
        m_cents -= o.m_cents;
        return *this;
    }
    constexpr auto operator<=>(const Money&) const = default;

    // The amount in `parts` shares that add up to it: each share rounded
    // down to the cent, the cents left over one each to the first shares
    // (100.00 in 3: 33.34, 33.33, 33.33). `parts` is at least 1; the amount
    // is not negative.
    std::vector<Money> split(int parts) const;

private:
    qint64 m_cents = 0;
};

inline constexpr Money ZeroMoney{};
// The largest amount of money the ledger takes: far above any landlord's
// bill, and far below where sums of such amounts could overflow.
inline constexpr Money MaxMoney = Money::fromCents(99999999999);

constexpr Money min(Money a, Money b)
{
    return a < b ? a : b;
}
constexpr Money max(Money a, Money b)
{
    return a < b ? b : a;
}
