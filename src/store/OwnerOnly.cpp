/*
 * Keeps the store's folder and files for their owner alone. Creating makes the folder 0700 and the
 * store file 0600 from the start, so neither is ever wider. Narrowing strips group and other bits
 * from files that already exist. The folder is touched only when the store sits directly in a
 * folder named Data.
 */
#include "OwnerOnly.h"

#include "StoreError.h"
#include "store/Words.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const JournalSuffixes[] = {"-wal", "-shm", "-journal"};

void narrow(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    // Only a file with a group or other bit is changed; a failed stat or chmod is ignored, so a
    // missing journal file is skipped.
    if (::stat(name.constData(), &st) == 0 && (st.st_mode & 077) != 0)
        ::chmod(name.constData(), st.st_mode & 0700);
}

// Only the folder that Store::fileIn names: a store opened anywhere else
// (a restore's own folder, a test's) leaves its folder alone.
bool isDataFolder(const QFileInfo& store)
{
    return store.absoluteDir().dirName() == "Data";
}

} // namespace

void CreateOwnerOnly(const QString& storeFile)
{
    const QFileInfo info(storeFile);
    const QString folder = info.absolutePath();
    if (!QFileInfo::exists(folder)) {
        const QString parent = QFileInfo(folder).absolutePath();
        // The parent gets default permissions, the folder itself 0700; EEXIST lets a folder made
        // in the meantime pass.
        if (!QDir().mkpath(parent) || (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST))
            throw StoreError(Words::tr("The data folder %1 cannot be created.").arg(folder));
    } else if (isDataFolder(info)) {
        narrow(folder);
    }
    // O_EXCL leaves an existing store untouched, and EEXIST counts as success.
    const int fd = ::open(QFile::encodeName(storeFile).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
    else if (errno != EEXIST)
        throw StoreError(Words::tr("The data store %1 cannot be created: %2")
                             .arg(storeFile, QString::fromLocal8Bit(std::strerror(errno))));
}

void NarrowToOwner(const QString& storeFile)
{
    const QFileInfo info(storeFile);
    if (isDataFolder(info))
        narrow(info.absolutePath());
    narrow(storeFile);
    for (const char* suffix : JournalSuffixes)
        narrow(storeFile + suffix);
}
