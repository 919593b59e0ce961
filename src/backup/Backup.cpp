#include "Backup.h"

#include "BackupArchive.h"
#include "Manifest.h"
#include "WorkFiles.h"
#include "ledger/common/OutputFile.h"
#include "ledger/common/Refusal.h"
#include "store/BooksCopy.h"
#include "store/Clock.h"
#include "store/FaultPoint.h"
#include "store/Files.h"
#include "store/ServerStore.h"
#include "store/Store.h"
#include "store/Words.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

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

namespace {

// The archive of a snapshot: the manifest, the books and the receipts in
// `receipts` (none when empty), owner-only beside `file`, taking its name
// only when complete and on the disk, so a crash never leaves a part of an
// archive there.
void writeArchive(const QString& file, const QString& password, const BackupManifest& manifest, const QString& snapshot,
                  const QString& receipts, BackupWork* work)
{
    OutputFile out(file);
    if (work)
        work->noteArchive(out.tempName());
    out.device().close(); // the ZIP library writes it by name
    try {
        ArchiveWriter archive(out.tempName(), password);
        archive.addBytes(BackupFormat::ManifestEntry, ManifestBytes(manifest));
        archive.addFile(BackupFormat::StoreEntry, snapshot);
        if (!receipts.isEmpty()) {
            const QDir folder(receipts);
            for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
                if (const QString entry = BackupFormat::ReceiptFolder + '/' + name; BackupFormat::IsReceiptEntry(entry))
                    archive.addFile(entry, folder.filePath(name));
        }
        FaultPoint("backup: archive written");
        archive.close();
    } catch (const ArchiveError& e) {
        throw BackupError(Words::tr("The backup can not be written to %1: %2").arg(ShownPath(file), e.detail()));
    }
    FaultPoint("backup: archive complete");
    out.commit();
}

BackupManifest manifestOf(const QString& snapshot)
{
    BackupManifest manifest;
    manifest.format = BackupFormat::Version;
    manifest.program = HAVERLET_VERSION;
    manifest.created = Clock::now();
    FaultPoint("backup: snapshot counted");
    Store copy(snapshot);
    CountBooks(copy, manifest);
    return manifest;
}

// Books on a server: their snapshot is a copy into a file of the same layout
// (read in one unit of work, so one moment's books; checked table by table
// and balance by balance), in an owner-only folder of its own that goes with
// this function. The archive is the one a file's books make.
BackupManifest createFromServer(Store& store, const QString& file, const QString& password)
{
    QTemporaryDir work(QDir::tempPath() + "/haverlet-backup-XXXXXX");
    if (!work.isValid())
        throw BackupError(
            Words::tr("The backup can not be written to %1: %2").arg(ShownPath(file), work.errorString()));
    const QString snapshot = work.filePath("haverlet.db");
    FaultPoint("backup: snapshot");
    CopyBooks(store, snapshot);
    const BackupManifest manifest = manifestOf(snapshot);
    writeArchive(file, password, manifest, snapshot, {}, nullptr);
    return manifest;
}

} // namespace

BackupManifest CreateBackup(Store& store, const QString& file, const QString& password)
{
    CheckBackupRequest(file, password, password);
    CheckOutputFile(file);
    if (OnServer(store))
        return createFromServer(store, file, password);

    // SQLite's own snapshot: consistent whatever the write-ahead log holds. It
    // lies in the snapshot folder beside the store and goes when this
    // function ends (or, killed, at the next start).
    BackupWork work(store.filePath());
    FaultPoint("backup: snapshot");
    store.writeSnapshot(work.snapshotFile());
    const BackupManifest manifest = manifestOf(work.snapshotFile());
    writeArchive(file, password, manifest, work.snapshotFile(),
                 QFileInfo(store.filePath()).absoluteDir().filePath(BackupFormat::ReceiptFolder), &work);
    return manifest;
}

BackupManifest CreateBackup(const QString& storeFile, const QString& file, const QString& password)
{
    Store store(storeFile);
    return CreateBackup(store, file, password);
}
