#include "Money.h"

#include <QLocale>
#include <cmath>

QLocale MoneyLocale()
{
    QLocale locale;
    if (locale.currencySymbol().isEmpty()) // the C locale: show dollars the US way
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

QString FormatMoney(double amount)
{
    const QLocale locale = MoneyLocale();
    return locale.toCurrencyString(MovesMoney(amount) ? amount : 0.0, locale.currencySymbol(), 2);
}

QString FormatMoneyParens(double amount)
{
    // Round first, so that the sign is the sign of what is shown.
    const double cents = std::round(amount * 100);
    if (cents == 0)
        return FormatMoney(0);
    const QString shown = FormatMoney(std::abs(cents) / 100);
    return cents < 0 ? '(' + shown + ')' : shown;
}

QString FormatMoneyNumber(double amount)
{
    const double cents = std::round(amount * 100);
    return QString::number(cents == 0 ? 0.0 : cents / 100, 'f', 2);
}
