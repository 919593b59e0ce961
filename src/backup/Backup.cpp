#include "Backup.h"

#include "BackupArchive.h"
#include "Files.h"
#include "Manifest.h"
#include "ledger/Refusal.h"
#include "store/Clock.h"
#include "store/Statement.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

// The store's file and the files SQLite keeps beside it.
bool isStoreFile(const Store& store, const QFileInfo& target)
{
    const QFileInfo db(store.filePath());
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const QFileInfo f(db.absoluteFilePath() + suffix);
        if (f.absoluteFilePath() == target.absoluteFilePath())
            return true;
        if (f.exists() && target.exists() && f.canonicalFilePath() == target.canonicalFilePath())
            return true;
    }
    return false;
}

} // namespace

void CheckBackupRequest(const QString& file, const QString& password, const QString& confirm)
{
    if (file.trimmed().isEmpty())
        throw Refusal("Please select the destination file.");
    if (password.isEmpty())
        throw Refusal("The password can not be empty.");
    if (password != confirm)
        throw Refusal("The password and its confirmation do not match.");
}

BackupManifest CreateBackup(Store& store, const QString& file, const QString& password)
{
    CheckBackupRequest(file, password, password);
    const QFileInfo target(file);
    if (!target.absoluteDir().exists())
        throw Refusal(QString("The folder %1 does not exist.").arg(ShownPath(target.absolutePath())));
    if (target.isDir())
        throw Refusal(QString("%1 is a folder.").arg(ShownPath(file)));
    if (isStoreFile(store, target))
        throw Refusal("The backup can not be written over the books themselves.");

    // SQLite's own snapshot: consistent whatever the write-ahead log holds. It
    // lies beside the store (owner-only) and goes when this function ends.
    QTemporaryFile snapshot(QFileInfo(store.filePath()).absolutePath() + "/haverlet.db.snapshot-XXXXXX");
    if (!snapshot.open())
        throw BackupError(QString("A snapshot of the books can not be made: %1").arg(snapshot.errorString()));
    snapshot.close();
    Statement(store, "VACUUM INTO :file").bind(":file", snapshot.fileName()).exec();

    BackupManifest manifest;
    manifest.format = BackupFormat::Version;
    manifest.program = HAVERLET_VERSION;
    manifest.created = Clock::now();
    {
        Store copy(snapshot.fileName());
        CountBooks(copy, manifest);
    }

    const QString cannotWrite = QString("The backup can not be written to %1: %2").arg(ShownPath(file));
    QTemporaryFile part(target.absolutePath() + "/." + target.fileName() + ".XXXXXX");
    if (!part.open())
        throw BackupError(cannotWrite.arg(part.errorString()));
    part.close();
    try {
        ArchiveWriter archive(part.fileName(), password);
        archive.addBytes(BackupFormat::ManifestEntry, ManifestBytes(manifest));
        archive.addFile(BackupFormat::StoreEntry, snapshot.fileName());
        archive.close();
    } catch (const ArchiveError& e) {
        throw BackupError(cannotWrite.arg(e.detail()));
    }
    QFile::setPermissions(part.fileName(), QFile::ReadOwner | QFile::WriteOwner);
    // On the disk before it takes the chosen name, so a crash never leaves an
    // empty file there.
    if (!SyncToDisk(part.fileName()) || !MoveReplacing(part.fileName(), file))
        throw BackupError(cannotWrite.arg(LastSystemError()));
    SyncToDisk(target.absolutePath());
    part.setAutoRemove(false); // it is the backup now
    return manifest;
}

BackupManifest CreateBackup(const QString& storeFile, const QString& file, const QString& password)
{
    Store store(storeFile);
    return CreateBackup(store, file, password);
}
