/*
 * Keeps one pinned date, invalid until set, which overrides the computer's date in today() and
 * now(). setToday and setFromEnvironment fill it.
 */
#include "Clock.h"

#include <QRegularExpression>
#include <QtGlobal>

namespace {
QDate pinned;
}

QDate Clock::today()
{
    return pinned.isValid() ? pinned : QDate::currentDate();
}

QDateTime Clock::now()
{
    const QDateTime real = QDateTime::currentDateTime();
    // A pinned day keeps the real time of day.
    return pinned.isValid() ? QDateTime(pinned, real.time()) : real;
}

void Clock::setToday(const QDate& day)
{
    pinned = day;
}

bool Clock::setFromEnvironment()
{
    const QString text = qEnvironmentVariable("HAVERLET_TODAY");
    if (text.isEmpty())
        return true;
    const QDate day = parseDate(text);
    if (!day.isValid())
        return false;
    pinned = day;
    return true;
}

QDate Clock::parseDate(const QString& text)
{
    // Exactly ten characters: Qt alone would also take "2026-5-1" or a time after the date.
    static const QRegularExpression shape("^\\d{4}-\\d{2}-\\d{2}$");
    // Qt then refuses a day that does not exist, such as the thirtieth of February.
    return shape.match(text).hasMatch() ? QDate::fromString(text, Qt::ISODate) : QDate();
}
