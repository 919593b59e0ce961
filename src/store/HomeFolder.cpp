/*
 * Resolves the home folder, falling through empty choices; a relative result is made absolute
 * against the working directory.
 */
#include "HomeFolder.h"

#include <QDir>
#include <QStandardPaths>

QString ResolveHomeFolder(const QString& given)
{
    QString home = given;
    if (home.isEmpty())
        home = qEnvironmentVariable("HAVERLET_HOME");
    if (home.isEmpty())
        home = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(home).absolutePath();
}
