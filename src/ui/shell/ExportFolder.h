#pragma once
#include <QString>

// Where a save or open dialog for a file of the landlord's (an export, a
// backup) starts: the folder of the last such file this run, else the
// Documents folder, else the home folder.
QString ExportFolder();
// Remembers the folder of a file just chosen.
void RememberExportFolder(const QString& file);
