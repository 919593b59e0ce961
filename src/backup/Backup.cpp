#include "Backup.h"

#include "BackupArchive.h"
#include "Manifest.h"
#include "WorkFiles.h"
#include "ledger/common/OutputFile.h"
#include "ledger/common/Refusal.h"
#include "store/Clock.h"
#include "store/FaultPoint.h"
#include "store/Files.h"
#include "store/Store.h"
#include "store/Words.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

bool BackupFormat::IsReceiptEntry(const QString& entry)
{
    static const QRegularExpression form("^receipts/[0-9]{1,18}\\.(pdf|png|jpg|jpeg|gif|bmp|tif|tiff|webp)$");
    return form.match(entry).hasMatch();
}

void CheckBackupRequest(const QString& file, const QString& password, const QString& confirm)
{
    if (file.trimmed().isEmpty())
        throw Refusal(Words::tr("Please select the destination file."));
    if (password.isEmpty())
        throw Refusal(Words::tr("The password can not be empty."));
    if (password != confirm)
        throw Refusal(Words::tr("The password and its confirmation do not match."));
}

BackupManifest CreateBackup(Store& store, const QString& file, const QString& password)
{
    CheckBackupRequest(file, password, password);
    CheckOutputFile(file);

    // SQLite's own snapshot: consistent whatever the write-ahead log holds. It
    // lies in the snapshot folder beside the store and goes when this
    // function ends (or, killed, at the next start).
    BackupWork work(store.filePath());
    FaultPoint("backup: snapshot");
    store.writeSnapshot(work.snapshotFile());

    BackupManifest manifest;
    manifest.format = BackupFormat::Version;
    manifest.program = HAVERLET_VERSION;
    manifest.created = Clock::now();
    {
        FaultPoint("backup: snapshot counted");
        Store copy(work.snapshotFile());
        CountBooks(copy, manifest);
    }

    // Owner-only beside the chosen file, taking its name only when complete
    // and on the disk, so a crash never leaves a part of an archive there.
    OutputFile out(file);
    work.noteArchive(out.tempName());
    out.device().close(); // the ZIP library writes it by name
    try {
        ArchiveWriter archive(out.tempName(), password);
        archive.addBytes(BackupFormat::ManifestEntry, ManifestBytes(manifest));
        archive.addFile(BackupFormat::StoreEntry, work.snapshotFile());
        const QDir receipts(QFileInfo(store.filePath()).absoluteDir().filePath(BackupFormat::ReceiptFolder));
        for (const QString& name : receipts.entryList(QDir::Files, QDir::Name))
            if (const QString entry = BackupFormat::ReceiptFolder + '/' + name; BackupFormat::IsReceiptEntry(entry))
                archive.addFile(entry, receipts.filePath(name));
        FaultPoint("backup: archive written");
        archive.close();
    } catch (const ArchiveError& e) {
        throw BackupError(Words::tr("The backup can not be written to %1: %2").arg(ShownPath(file), e.detail()));
    }
    FaultPoint("backup: archive complete");
    out.commit();
    return manifest;
}

BackupManifest CreateBackup(const QString& storeFile, const QString& file, const QString& password)
{
    Store store(storeFile);
    return CreateBackup(store, file, password);
}
