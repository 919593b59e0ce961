#include "Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

QString LastSystemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

FileLock::FileLock(const QString& path) : m_path(path)
{
    const QByteArray name = QFile::encodeName(path);
    // A holder that lets go removes the file: a lock taken on a file no
    // longer at the path is no lock, so take the one there now.
    for (int attempt = 0; attempt < 10; ++attempt) {
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0)
            return;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            m_busy = errno == EWOULDBLOCK;
            ::close(fd);
            return;
        }
        struct stat locked, there;
        if (::fstat(fd, &locked) == 0 && ::stat(name.constData(), &there) == 0 && locked.st_dev == there.st_dev
            && locked.st_ino == there.st_ino) {
            m_fd = fd;
            return;
        }
        ::close(fd);
    }
}

FileLock::~FileLock()
{
    if (m_fd < 0)
        return;
    ::unlink(QFile::encodeName(m_path).constData()); // before letting go, so no one takes a removed file
    ::close(m_fd);
}
