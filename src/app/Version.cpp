/*
 * Turns a dotted four-number text into a FileVersion, and a version back into the line the windows
 * show.
 */
#include "Version.h"

#include <QStringList>

FileVersion ParseFileVersion(const QString& text)
{
    const QStringList parts = text.split('.');
    if (parts.size() != 4)
        return {};
    int numbers[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = parts[i].toInt(&ok);
        // Each part must be a whole number from 0 to 65535, so "2.1.x.0" or "1.70000.0.0" gives
        // the unknown version.
        if (!ok || numbers[i] < 0 || numbers[i] > 0xFFFF)
            return {};
    }
    FileVersion v{numbers[0], numbers[1], numbers[2], numbers[3], {}};
    v.text = QString("%1.%2.%3.%4").arg(v.major).arg(v.minor).arg(v.release).arg(v.build);
    return v;
}

FileVersion GetFileVersion()
{
#ifdef HAVERLET_VERSION
    return ParseFileVersion(HAVERLET_VERSION);
#else
    return {};
#endif
}

QString VersionLine(const FileVersion& v)
{
    return QString("VERSION %1.%2.%3.%4").arg(v.major).arg(v.minor).arg(v.release).arg(v.build);
}
