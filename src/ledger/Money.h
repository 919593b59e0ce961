#pragma once
#include <QString>

// Money as the windows and reports show it: two decimals, grouped digits and
// the currency symbol of the user's locale (dollars where the locale has none).
// Negative amounts follow the locale (in the US, in parentheses).
QString FormatMoney(double amount);

// The reports' form of the same format, "$#,0.00;($#,0.00)": a negative
// amount in parentheses whatever the locale. An amount that rounds to zero
// cents is "$0.00", never "($0.00)".
QString FormatMoneyParens(double amount);
