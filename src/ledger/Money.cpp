#include "Money.h"

#include <QLocale>

QString FormatMoney(double amount)
{
    QLocale locale;
    if (locale.currencySymbol().isEmpty()) // the C locale: show dollars the US way
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    return locale.toCurrencyString(amount, locale.currencySymbol(), 2);
}
