/*
 * Date helpers for monthly posting and for showing and checking dates. The month helpers build on
 * LastDayOfMonth(month, year), a fixed table plus the Gregorian leap rule, and DayOfMonth clamps
 * into that range. usForms decides between fixed United States patterns and the region's own short
 * forms. IsDistantDate and RequireNearDate measure from Clock::today().
 */
#include "Dates.h"

#include "ledger/common/Refusal.h"
#include "store/Clock.h"
#include "store/Words.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>

QDate LastDayOfMonth(int month, int year)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // month must be 1 to 12, since it indexes the table.
    int last = days[month - 1];
    // 2024 and 2000 give 29; 1900 gives 28.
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
    // Day 31 of April 2024 gives April 30, day 0 gives day 1, and day 30 of February 2023 gives
    // February 28.
    return QDate(year, month, std::clamp(day, 1, last));
}

bool IsDistantDate(const QDate& day)
{
    const QDate today = Clock::today();
    // The limits are strict, so a date exactly one year from today is still near.
    return day.isValid() && (day > today.addYears(1) || day < today.addYears(-1));
}

namespace {

bool usForms(const QLocale& locale)
{
    return locale.language() == QLocale::C
        || (locale.language() == QLocale::English && locale.territory() == QLocale::UnitedStates);
}

} // namespace

QString DateText::format()
{
    const QLocale locale;
    if (usForms(locale))
        return "MM/dd/yyyy";
    // A two-digit year reads as two centuries: the whole year is always shown.
    static const QRegularExpression years("y+");
    // Each run of y becomes yyyy, so "dd/MM/yy" becomes "dd/MM/yyyy".
    return locale.dateFormat(QLocale::ShortFormat).replace(years, "yyyy");
}

QString DateText::shown(const QDate& day)
{
    return QLocale().toString(day, format());
}

QString DateText::shownWithTime(const QDateTime& moment)
{
    const QLocale locale;
    // The C locale keeps AM/PM and digits in the fixed United States form.
    if (usForms(locale))
        return QLocale::c().toString(moment, "MM/dd/yyyy hh:mm AP");
    return locale.toString(moment, format() + ' ' + locale.timeFormat(QLocale::ShortFormat));
}

QString DateText::withMonthName(const QDateTime& moment, bool seconds, const QString& separator)
{
    const QLocale locale;
    // The separator is quoted as literal text in the pattern; month abbreviations come from the C
    // locale.
    if (usForms(locale))
        return QLocale::c().toString(moment, "dd MMM yyyy'" + separator + "'hh:mm" + (seconds ? ":ss" : "") + " AP");
    QString time = locale.timeFormat(QLocale::ShortFormat);
    // Adds seconds after the minutes of the region's short time form.
    if (seconds)
        time.replace("mm", "mm:ss");
    return locale.toString(moment, "dd MMM yyyy'" + separator + "'" + time);
}

QString DateText::distant(const QString& caption, const QDate& day)
{
    return Words::tr("%1 %2 is more than a year from today").arg(caption, shown(day));
}

QString DateText::distantQuestion(const QString& caption, const QDate& day)
{
    return Words::tr("%1 %2 is more than a year from today. Use it?").arg(caption, shown(day));
}

void RequireNearDate(const QDate& day, const QString& caption, bool anyDate)
{
    // anyDate skips the check entirely; a near or invalid date always passes.
    if (!anyDate && IsDistantDate(day))
        throw Refusal(Words::tr("%1 %2 is more than a year from today. Give --any-date to use it.")
                          .arg(caption, DateText::shown(day)));
}
