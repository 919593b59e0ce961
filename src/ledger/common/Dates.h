#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>

// The last day of a month (1 to 12): 31, 30, or 28/29 for February by leap year.
QDate LastDayOfMonth(int month, int year);

// The period a date lies in: its month, from day 1 to the last day.
QDate FirstDayOfMonth(const QDate& day);
QDate LastDayOfMonth(const QDate& day);

// Day `day` of a month; a day the month lacks falls on its last day, and a day
// below 1 on its first, so a stored day can never stop the posting.
QDate DayOfMonth(int year, int month, int day);

// A date a year or more away from today is likely a typing slip (a year of
// 2520 or 1800): the windows ask before using it, the command line refuses it
// unless told otherwise. Within a year either way of Clock::today() is near.
bool IsDistantDate(const QDate& day);

namespace DateText {
// The form of a date in the region in force: "MM/dd/yyyy" in the United
// States and the C locale, else the region's short form with the whole year
// ("dd.MM.yyyy" in Germany, "dd/MM/yyyy" in Britain).
QString format();
// "03/15/2024" (in the region's form), as the windows, reports and messages show a date.
QString shown(const QDate& day);
// The same with the time of day: "03/15/2024 02:30 PM".
QString shownWithTime(const QDateTime& moment);
// A moment with the month named, as the clock and the password log show
// it: "05 Mar 2004, 02:15 PM" in the United States forms, else in the
// region's words and time ("05 März 2004, 14:15" in Germany); with the
// seconds where `seconds` ("... 02:15:09 PM"). `separator` stands between
// the day and the time.
QString withMonthName(const QDateTime& moment, bool seconds = false, const QString& separator = ", ");
// "Due Date 01/01/1800 is more than a year from today"
QString distant(const QString& caption, const QDate& day);
// The windows' question.
QString distantQuestion(const QString& caption, const QDate& day);
} // namespace DateText

// Refuses a distant date unless `anyDate` (the command line's --any-date).
void RequireNearDate(const QDate& day, const QString& caption, bool anyDate);
