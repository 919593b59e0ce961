#include "WorkFiles.h"

#include "Backup.h"
#include "store/Words.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString LockSuffix = ".lock";

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

QString readNote(int fd)
{
    QByteArray note(4096, '\0');
    const ssize_t n = ::pread(fd, note.data(), size_t(note.size()), 0);
    return n > 0 ? QFile::decodeName(note.left(n)) : QString();
}

// A temporary archive of ours: ".NAME.XXXXXX" beside the target, and the
// file the ZIP library writes beside that ("...XXXXXX.XXXXXX").
void removeArchive(const QString& temp)
{
    const QFileInfo info(temp);
    if (temp.isEmpty() || !info.fileName().startsWith('.'))
        return;
    QDir folder = info.absoluteDir();
    folder.remove(info.fileName());
    for (const QString& name : folder.entryList({info.fileName() + ".??????"}, QDir::Files | QDir::Hidden))
        folder.remove(name);
}

// The files of one backup in the snapshot folder: "ID.db", its journals, "ID.lock".
void removeFilesOf(QDir& folder, const QString& id)
{
    for (const QString& name : folder.entryList({id + ".db*"}, QDir::Files | QDir::Hidden))
        folder.remove(name);
}

} // namespace

QString SnapshotFolder(const QString& storeFile)
{
    return QFileInfo(storeFile).absoluteDir().filePath("snapshots");
}

BackupWork::BackupWork(const QString& storeFile) :
    m_folder(SnapshotFolder(storeFile)), m_id(QUuid::createUuid().toString(QUuid::Id128).left(12))
{
    // The folder may go between making it and claiming a place in it (the
    // last backup to leave removes it): then make it again.
    for (int attempt = 0; attempt < 3 && !(m_lock && m_lock->held()); ++attempt) {
        if (::mkdir(encoded(m_folder).constData(), 0700) != 0 && errno != EEXIST)
            break;
        ::chmod(encoded(m_folder).constData(), 0700);
        m_lock = std::make_unique<FileLock>(QDir(m_folder).filePath(m_id + LockSuffix));
    }
    if (!m_lock || !m_lock->held())
        throw BackupError(
            Words::tr("A snapshot of the books can not be made in %1: %2").arg(ShownPath(m_folder), LastSystemError()));
}

BackupWork::~BackupWork()
{
    QDir folder(m_folder);
    removeFilesOf(folder, m_id);
    m_lock.reset();
    ::rmdir(encoded(m_folder).constData()); // only when no other backup uses it
}

QString BackupWork::snapshotFile() const
{
    return QDir(m_folder).filePath(m_id + ".db");
}

void BackupWork::noteArchive(const QString& tempFile)
{
    const int fd = m_lock->handle();
    const QByteArray note = encoded(QFileInfo(tempFile).absoluteFilePath());
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, note.constData(), size_t(note.size()), 0) != note.size()
        || ::fsync(fd) != 0)
        throw BackupError(
            Words::tr("A note of the backup can not be written in %1: %2").arg(ShownPath(m_folder), LastSystemError()));
}

void RemoveBackupLeftovers(const QString& storeFile)
{
    // Snapshots as earlier versions made them, beside the store.
    const QFileInfo store(storeFile);
    QDir data = store.absoluteDir();
    for (const QString& name : data.entryList({store.fileName() + ".snapshot-*"}, QDir::Files))
        data.remove(name);

    QDir folder(SnapshotFolder(storeFile));
    if (!folder.exists())
        return;
    QStringList running;
    for (const QString& name : folder.entryList({"*" + LockSuffix}, QDir::Files | QDir::Hidden)) {
        const QString id = name.chopped(LockSuffix.size());
        const FileLock lock(folder.filePath(name));
        if (lock.busy()) {
            running << id;
        } else if (lock.held()) { // its backup is gone
            removeArchive(readNote(lock.handle()));
            removeFilesOf(folder, id);
        }
    }
    // A snapshot whose lock is gone too; a backup that began meanwhile has one.
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
        const QString id = name.section('.', 0, 0);
        if (!running.contains(id) && !folder.exists(id + LockSuffix))
            folder.remove(name);
    }
    ::rmdir(encoded(folder.path()).constData());
}
