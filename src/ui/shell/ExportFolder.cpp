/*
 * Remembers, for this run only, the folder of the last chosen file. It is offered back only while
 * it is still a folder.
 */
#include "ExportFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString& lastFolder()
{
    static QString folder;
    return folder;
}

} // namespace

QString ExportFolder()
{
    // A remembered folder that has since gone is skipped for Documents, then home.
    if (!lastFolder().isEmpty() && QFileInfo(lastFolder()).isDir())
        return lastFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void RememberExportFolder(const QString& file)
{
    if (!file.isEmpty())
        lastFolder() = QFileInfo(file).absolutePath();
}
