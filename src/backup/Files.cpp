/*
 * Small POSIX helpers: paths shown to users, replacing renames, fsync of a file or folder, and the
 * errno text.
 */
#include "Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

QString ShownPath(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

bool MoveReplacing(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool SyncToDisk(const QString& path)
{
    // Opened read-only so that a folder can be synced as well as a file.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

QString LastSystemError()
{
    // Must be called before any other call can change errno.
    return QString::fromLocal8Bit(std::strerror(errno));
}
