#pragma once
#include <QLocale>
#include <QString>
#include <cmath>

// Money below half a cent is no money. Shares are stored unrounded (a third
// of 100 stays 33.333333333333336), so a tenant who pays the 33.33 shown must
// not keep 0.0033 open and draw a whole late fee on it, and arithmetic residue
// such as 50.01 + 0.01 - 50.02 must not move money. Every decision about
// money goes through these two rules; the stored amounts stay as they are.
inline constexpr double HalfCent = 0.005;

// An outstanding amount or late fee below half a cent is settled: the item
// closes, draws no late fee and is not listed as open.
inline bool IsSettled(double outstanding)
{
    return !(outstanding >= HalfCent);
}

// A difference of half a cent or more moves money; a smaller one moves none.
inline bool MovesMoney(double difference)
{
    return std::abs(difference) >= HalfCent;
}

// The locale money is shown in: the user's, or the US where it names no
// currency (the C locale).
QLocale MoneyLocale();

// Money as the windows and reports show it: two decimals, grouped digits and
// the currency symbol of the user's locale (dollars where the locale has none).
// Negative amounts follow the locale (in the US, in parentheses); an amount
// below half a cent shows as zero rather than as a negative zero.
QString FormatMoney(double amount);

// The reports' form of the same format, "$#,0.00;($#,0.00)": a negative
// amount in parentheses whatever the locale. An amount that rounds to zero
// cents is "$0.00", never "($0.00)". The bills, the reports and the bill
// chart's bars and axis all show money so.
QString FormatMoneyParens(double amount);

// Money for a file a spreadsheet reads (CSV, .xlsx): a plain number with a
// point and two decimals, no symbol or grouping ("-1234.50"); "0.00" for an
// amount that rounds to zero cents.
QString FormatMoneyNumber(double amount);
