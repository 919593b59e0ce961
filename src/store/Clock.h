#pragma once
#include <QDate>
#include <QDateTime>

// The one source of "today" and "now" for the program and the command line.
// `--today` or HAVERLET_TODAY pin the date, so the ledger's date rules can be
// exercised on any day.
class Clock
{
public:
    static QDate today();
    static QDateTime now();
    // An invalid date returns to the computer's date.
    static void setToday(const QDate& day);
    // Reads HAVERLET_TODAY; returns false when it is set but is not a date.
    static bool setFromEnvironment();
    // A date written YYYY-MM-DD that exists; an invalid date otherwise.
    static QDate parseDate(const QString& text);
};
