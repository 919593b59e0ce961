#include "Money.h"

#include <QLocale>

QString FormatMoney(double amount)
{
    QLocale locale;
    if (locale.currencySymbol().isEmpty()) // the C locale: show dollars the US way
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    return locale.toCurrencyString(MovesMoney(amount) ? amount : 0.0, locale.currencySymbol(), 2);
}
