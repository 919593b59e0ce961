/*
 * Gives the effective user's name from the password database, else $USER, and this host's name.
 */
#include "Workstation.h"

#include <QSysInfo>
#include <pwd.h>
#include <unistd.h>

QString CurrentUserName()
{
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}

QString ComputerName()
{
    return QSysInfo::machineHostName();
}
