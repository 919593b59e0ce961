#include "Refusal.h"

#include "store/Schema.h"

#include <cmath>

void RequireWidth(const QString& table, const QString& column, const QString& value, const QString& caption)
{
    const int width = Schema::width(table, column);
    if (width <= 0)
        return;
    if (value.size() > width)
        throw Refusal(RefusalText::tooLong(caption, width), column);
    for (const QChar c : value)
        if (c.category() == QChar::Other_Control)
            throw Refusal(QString("%1 can not hold a line break or another control character").arg(caption), column);
}

QString RefusalText::aboveMoneyLimit(const QString& caption)
{
    return QString("%1 can not be more than %2").arg(caption, MaxMoney.toPlainString());
}

void RequireMoneyLimit(Money value, const QString& caption)
{
    if (value > MaxMoney)
        throw Refusal(RefusalText::aboveMoneyLimit(caption));
}

Money RequireWholeCents(double value, const QString& caption)
{
    if (std::isfinite(value) && value > MaxMoney.toDouble())
        throw Refusal(RefusalText::aboveMoneyLimit(caption));
    if (!Money::isWholeCents(value))
        throw Refusal(RefusalText::tooManyDecimals(caption));
    return Money::nearest(value);
}

void RequireYesNo(const QString& value, const QString& caption, bool allowEmpty)
{
    if (value == "Yes" || value == "No" || (allowEmpty && value.isEmpty()))
        return;
    throw Refusal(QString("%1 must be Yes or No").arg(caption));
}

void RequireLateFee(double value, const QString& usePct, const QString& caption)
{
    if (!(value >= 0) || !std::isfinite(value))
        throw Refusal(QString("%1 can not be below zero").arg(caption));
    if (value > MaxMoney.toDouble())
        throw Refusal(RefusalText::aboveMoneyLimit(caption));
    if (usePct != "Yes")
        RequireWholeCents(value, caption);
}
