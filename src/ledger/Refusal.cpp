/*
 * Input checks that throw a Refusal naming the field, so callers can run them before anything is
 * written.
 */
#include "Refusal.h"

#include "store/Schema.h"

#include <QLocale>

void RequireWidth(const QString& table, const QString& column, const QString& value, const QString& caption)
{
    const int width = Schema::width(table, column);
    // A width of zero or less means the schema gives no limit, so no check is made.
    if (width <= 0)
        return;
    if (value.size() > width)
        throw Refusal(QString("%1 can not be longer than %2 characters").arg(caption).arg(width), column);
    for (const QChar c : value)
        if (c.category() == QChar::Other_Control)
            throw Refusal(QString("%1 can not hold a line break or another control character").arg(caption), column);
}

void RequireMoneyLimit(double value, const QString& caption)
{
    if (value > MaxMoney)
        throw Refusal(QString("%1 can not be more than %2").arg(caption, QLocale::c().toString(MaxMoney, 'f', 2)));
}

void RequireYesNo(const QString& value, const QString& caption, bool allowEmpty)
{
    // The match is exact and case-sensitive, so "yes" or "YES" is refused.
    if (value == "Yes" || value == "No" || (allowEmpty && value.isEmpty()))
        return;
    throw Refusal(QString("%1 must be Yes or No").arg(caption));
}
