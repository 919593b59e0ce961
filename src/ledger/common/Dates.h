#pragma once
#include <QDate>

// The last day of a month (1 to 12): 31, 30, or 28/29 for February by leap year.
QDate LastDayOfMonth(int month, int year);

// The period a date lies in: its month, from day 1 to the last day.
QDate FirstDayOfMonth(const QDate& day);
QDate LastDayOfMonth(const QDate& day);

// Day `day` of a month; a day the month lacks falls on its last day, and a day
// below 1 on its first, so a stored day can never stop the posting.
QDate DayOfMonth(int year, int month, int day);
