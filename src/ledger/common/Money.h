#pragma once
#include <QLocale>
#include <QString>
#include <QtGlobal>
#include <compare>
#include <optional>
#include <vector>

// An amount of money in whole cents. There is no conversion from double but
// the explicit ones below: money is made exact where it enters (typed text,
// a stored column) and stays exact, so parts always add up to their whole.
// The store's columns are REAL and hold whole cents (cents / 100 exactly as
// a double can say it); nearest() brings such a value back once, at the read.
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
    // The nearest cent of a value read from a REAL column or computed in
    // floating point; half a cent goes away from zero.
    static Money nearest(double amount);
    // Whether `amount` says a whole number of cents (allowing for the
    // representation error of a double, not for a third decimal).
    static bool isWholeCents(double amount);

    constexpr qint64 cents() const { return m_cents; }
    // For the store's REAL columns, JSON and charts.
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

// Text typed as an amount ("1234.5", "-3", "10.500", "1e3"), read in the C
// locale. More than two decimals that are not zeros ("10.005") is no amount
// of money, and says so apart from a text that is no number at all; so does
// an amount beyond any the ledger could hold.
struct ParsedMoney
{
    // Unclear: marks that could be read two ways (LocalNumber).
    enum Status { Ok, NotANumber, TooManyDecimals, TooLarge, Unclear } status = NotANumber;
    Money amount;
};
ParsedMoney ParseMoney(const QString& text);

// A number typed in a window, read in the way of `place`: its decimal mark
// and its thousands separator, the currency symbol and spaces around it
// allowed. Where a landlord may have typed the other usual mark out of
// habit ("100.50" in a German place), it is read as a decimal mark only
// where it can not be a thousands separator: one such mark followed by one
// or two digits and nothing else. A thousands separator must group by
// threes ("1.234" in a German place is 1234, "1,234" in an English one too).
// Anything that could be read two ways is Unclear ("1.234,5" in an English
// place), never guessed.
struct LocalNumber
{
    enum Status { Ok, NotANumber, Unclear } status = NotANumber;
    bool negative = false;
    QString whole;    // the digits before the decimal mark, possibly empty
    QString fraction; // the digits after it, as typed

    // Near enough for a rate; money is read from the digits (ParseLocalMoney).
    double toDouble() const;
};
LocalNumber ReadLocalNumber(const QString& text, const QLocale& place);
// Such a text as money: whole cents (zeros after the cents allowed), within
// what the ledger holds.
ParsedMoney ParseLocalMoney(const QString& text, const QLocale& place);

// The locale money is shown in: the user's, or the US where it names no
// currency (the C locale).
QLocale MoneyLocale();

// Money as the windows and reports show it: two decimals, grouped digits and
// the currency symbol of the user's locale (dollars where the locale has none).
// Negative amounts follow the locale (in the US, in parentheses).
QString FormatMoney(Money amount);
// The reports' form of the same format, "$#,0.00;($#,0.00)": a negative
// amount in parentheses whatever the locale.
QString FormatMoneyParens(Money amount);
// The same for a value read from a REAL column, brought to its cent first.
QString FormatMoney(double storedAmount);
QString FormatMoneyParens(double storedAmount);
