#pragma once
#include "store/Money.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <compare>
#include <optional>
#include <vector>

// Text typed as an amount ("1234.5", "-3", "10.500", "1e3"), read in the C
// locale. More than two decimals that are not zeros ("10.005") is no amount
// of money, and says so apart from a text that is no number at all; so does
// an amount beyond MaxMoney either way.
struct ParsedMoney
{
    // Unclear: marks that could be read two ways (LocalNumber).
    enum Status { Ok, NotANumber, TooManyDecimals, TooLarge, Unclear } status = NotANumber;
    Money amount;
};
ParsedMoney ParseMoney(const QString& text);

// The currency the books keep their money in, as an ISO 4217 code ("EUR"),
// set when the books are opened and when it is changed; empty while the
// books name none (the region's currency is shown then). The amounts are
// never converted: only the symbol follows.
void SetBooksCurrency(const QString& isoCode);
// The currency in force: the books', else the region's, else US dollars
// (the C locale names none).
QString CurrencyInForce();
// Whether Qt knows `isoCode` as a currency of some region, and the codes
// it knows, sorted.
bool IsKnownCurrency(const QString& isoCode);
const QStringList& KnownCurrencies();
// "EUR - Euro", as a list of currencies shows one (the name in the
// language of the region in force where it has one).
QString CurrencyCaption(const QString& isoCode);
// The currency of a region: "EUR" for de_DE; empty for the C locale.
QString CurrencyOf(const QLocale& region);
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

// The locale money is shown in: the region in force, or the US where it
// names no currency (the C locale). Its decimal mark and grouping are the
// ones amounts are shown and typed with.
QLocale MoneyLocale();
// The symbol of the currency in force as the region writes it: "€", "$";
// the ISO code where the symbol would read as the region's own currency
// (Canadian dollars in the US: "CAD").
QString MoneySymbol();

// Money as the windows, reports and bills show it: two decimals, grouped
// digits and the symbol of the currency in force, in the region's forms.
// Negative amounts follow the region too (in the US in parentheses, in
// Germany with a minus sign).
QString FormatMoney(Money amount);
// The reports' name of the same format, kept for their callers.
inline QString FormatMoneyParens(Money amount)
{
    return FormatMoney(amount);
}
