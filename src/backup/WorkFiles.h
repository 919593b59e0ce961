#pragma once
#include "store/Files.h"

#include <QString>
#include <memory>

// The files a backup works with before it is done: the snapshot of the books
// it archives, in one owner-only folder beside the store (Data/snapshots/),
// and the archive being written, beside the file chosen. Each backup holds a
// lock of its own there while it runs; a backup killed part-way leaves its
// files behind, and RemoveBackupLeftovers (run at every start of the program
// and of each command) removes those whose backup no longer runs. The folder
// goes when no backup uses it.
class BackupWork
{
public:
    // Claims a place in the snapshot folder beside `storeFile`. Throws BackupError.
    explicit BackupWork(const QString& storeFile);
    // Removes the snapshot and lets go of the place.
    ~BackupWork();
    BackupWork(const BackupWork&) = delete;
    BackupWork& operator=(const BackupWork&) = delete;

    // Where SQLite writes the snapshot.
    QString snapshotFile() const;
    // Notes the archive's temporary file, so that it goes too if this
    // process is killed before it is renamed or removed.
    void noteArchive(const QString& tempFile);

private:
    QString m_folder;
    QString m_id;
    std::unique_ptr<FileLock> m_lock;
};

// The snapshot folder beside `storeFile`.
QString SnapshotFolder(const QString& storeFile);

// Removes what backups that no longer run left: their snapshots, and the
// temporary archives they noted; also the snapshots earlier versions left
// beside the store. Leaves running backups alone.
void RemoveBackupLeftovers(const QString& storeFile);
