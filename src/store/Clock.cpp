#include "Clock.h"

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
    const QDate day = QDate::fromString(text, Qt::ISODate);
    if (!day.isValid())
        return false;
    pinned = day;
    return true;
}
