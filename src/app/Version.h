#pragma once
#include <QString>

// The program's four-part file version: major, minor, release, build.
struct FileVersion
{
    int major = -1;
    int minor = -1;
    int release = -1;
    int build = -1;
    QString text = "?.?.?.?"; // the numbers joined by "."

    bool isKnown() const { return major >= 0; }
};

// "2.1.0.15" → {2, 1, 0, 15}. Anything but four numbers gives the unknown
// version (-1 each, "?.?.?.?").
FileVersion ParseFileVersion(const QString& text);

// The version this program was built as (the CMake project version).
FileVersion GetFileVersion();

// "VERSION  " and the four numbers, as the splash and About windows show it.
QString VersionLine(const FileVersion& version);
