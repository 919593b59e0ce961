#pragma once
#include <QString>

// The folder that holds Data/ and restore/: the given folder, else
// HAVERLET_HOME, else the per-user data location (~/.local/share/Haverlet).
QString ResolveHomeFolder(const QString& given = {});
