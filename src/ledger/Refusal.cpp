#include "Refusal.h"

#include "store/Schema.h"

void RequireWidth(const QString& table, const QString& column, const QString& value, const QString& caption)
{
    const int width = Schema::width(table, column);
    if (width > 0 && value.size() > width)
        throw Refusal(QString("%1 can not be longer than %2 characters").arg(caption).arg(width));
}

void RequireYesNo(const QString& value, const QString& caption, bool allowEmpty)
{
    if (value == "Yes" || value == "No" || (allowEmpty && value.isEmpty()))
        return;
    throw Refusal(QString("%1 must be Yes or No").arg(caption));
}
