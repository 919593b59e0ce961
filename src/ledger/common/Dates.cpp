#include "Dates.h"

#include <algorithm>

QDate LastDayOfMonth(int month, int year)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int last = days[month - 1];
    if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0))
        last = 29;
    return QDate(year, month, last);
}

QDate FirstDayOfMonth(const QDate& day)
{
    return QDate(day.year(), day.month(), 1);
}

QDate LastDayOfMonth(const QDate& day)
{
    return LastDayOfMonth(day.month(), day.year());
}

QDate DayOfMonth(int year, int month, int day)
{
    const int last = LastDayOfMonth(month, year).day();
    return QDate(year, month, std::clamp(day, 1, last));
}
