#pragma once
#include <QString>

// Money as the windows and reports show it: two decimals, grouped digits and
// the currency symbol of the user's locale (dollars where the locale has none).
// Negative amounts follow the locale (in the US, in parentheses).
QString FormatMoney(double amount);
