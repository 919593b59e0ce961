#include "Backup.h"
#include "BackupArchive.h"
#include "Manifest.h"
#include "WorkFiles.h"
#include "ledger/common/Refusal.h"
#include "store/BooksCopy.h"
#include "store/FaultPoint.h"
#include "store/Files.h"
#include "store/Schema.h"
#include "store/ServerRoles.h"
#include "store/ServerStore.h"
#include "store/Statement.h"
#include "store/Store.h"
#include "store/StoreCheck.h"
#include "store/Words.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <cerrno>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A manifest is a few hundred bytes; anything much larger is not ours.
constexpr qint64 ManifestLimit = 64 * 1024;

// The files of a restore in restore/, each under a name of our own:
const QString Incoming = "incoming.db"; // the backup's books, unpacked and checked
const QString Kept = "kept.db";         // the present books, kept until the new ones are in place
// The backup's receipts, unpacked; and the present ones, set aside while
// the backup's take their place in Data/.
const QString IncomingReceipts = "receipts-in";
const QString KeptReceipts = "receipts-kept";
// Written once both are complete: from then on a restore cut short is
// finished, before it a restore cut short is rolled back.
const QString Marker = "restoring";
// Held by the one restore that runs, and by a start that tidies up after one.
const QString LockFile = ".lock";
const char* const JournalSuffixes[] = {"-wal", "-shm", "-journal"};

struct Failure
{
    RestoreOutcome outcome;
    QString message;
};

// The home's Data/ and restore/ folders as one restore sees them. The store
// path holds a complete store at every moment: the backup's books replace the
// present ones in one rename, after those have been kept in restore/.
class RestoreFolders
{
public:
    explicit RestoreFolders(const QString& home) :
        m_data(QDir(home).filePath("Data")), m_restore(QDir(home).filePath("restore"))
    {}
    RestoreFolders(const RestoreFolders&) = delete;
    RestoreFolders& operator=(const RestoreFolders&) = delete;

    QString store() const { return m_data.filePath("haverlet.db"); }
    QString incoming() const { return m_restore.filePath(Incoming); }
    QString incomingReceipts() const { return m_restore.filePath(IncomingReceipts); }
    QString liveReceipts() const { return m_data.filePath(BackupFormat::ReceiptFolder); }
    QString restoreFolder() const { return ShownPath(m_restore.path()); }
    bool exists() const { return m_restore.exists(); }
    bool locked() const { return m_lock && m_lock->held(); }

    // Makes both folders (owner-only, as is what they hold) and takes the
    // lock without waiting; false when another program holds it.
    bool lock(bool make);
    // Finishes a restore that got past its point of no return; rolls back
    // one that did not. Also puts back books that a restore of an earlier
    // version set aside and did not put in place.
    void recover();
    // Keeps the present books and writes the marker: the point of no return.
    void keepPresentBooks();
    // What follows the marker: the backup's books in place, the rest removed.
    // Each step may run again after a kill.
    void finish();
    // Removes what a restore that did not reach the marker made.
    void rollBack();
    // Takes the point of no return back, while the books are not yet replaced.
    void withdrawMarker()
    {
        m_restore.remove(Marker);
        SyncToDisk(m_restore.path());
    }

private:
    void removeAll(const QString& name);
    [[noreturn]] void fail(const QString& what) const
    {
        throw Failure{RestoreOutcome::Failed, QString("%1: %2").arg(what, LastSystemError())};
    }

    QDir m_data;
    QDir m_restore;
    std::unique_ptr<FileLock> m_lock;
};

bool RestoreFolders::lock(bool make)
{
    if (make) {
        for (const QDir& folder : {m_data, m_restore}) {
            const QByteArray path = QFile::encodeName(folder.path());
            if (!QDir().mkpath(QFileInfo(folder.path()).absolutePath())
                || (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST))
                fail(Words::tr("The folder %1 can not be made").arg(ShownPath(folder.path())));
        }
    }
    ::chmod(QFile::encodeName(m_restore.path()).constData(), 0700);
    m_lock = std::make_unique<FileLock>(m_restore.filePath(LockFile));
    if (!m_lock->held() && !m_lock->busy())
        fail(Words::tr("The folder %1 can not be used").arg(restoreFolder()));
    return m_lock->held();
}

void RestoreFolders::removeAll(const QString& name)
{
    m_restore.remove(name);
    for (const char* suffix : JournalSuffixes)
        m_restore.remove(name + suffix);
}

void RestoreFolders::recover()
{
    if (m_restore.exists(Marker)) {
        finish();
        return;
    }
    rollBack();
    // Books an earlier version set aside here when Data/ has none.
    const QString name = QFileInfo(store()).fileName();
    if (!m_data.exists(name) && m_restore.exists(name)) {
        QDir().mkpath(m_data.path());
        for (const QString& file : {name, name + "-wal", name + "-shm"})
            if (m_restore.exists(file) && !MoveReplacing(m_restore.filePath(file), m_data.filePath(file)))
                fail(Words::tr("The books set aside in %1 can not be put back").arg(restoreFolder()));
    }
}

void RestoreFolders::keepPresentBooks()
{
    removeAll(Kept);
    if (QFileInfo::exists(store())) {
        // The present books in their main file alone, where SQLite can put
        // them there: a journal beside it would not fit the books that follow.
        Store::checkpoint(store());
        for (const QString& suffix : {QString(), QString("-wal")}) {
            const QString from = store() + suffix;
            const QString to = m_restore.filePath(Kept + suffix);
            if (!QFileInfo::exists(from))
                continue;
            FaultPoint("restore: present books kept");
            if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0
                && (!QFile::copy(from, to) || !SyncToDisk(to)))
                fail(Words::tr("The present books can not be kept in %1").arg(restoreFolder()));
        }
    }
    FaultPoint("restore: marker");
    QFile marker(m_restore.filePath(Marker));
    if (!marker.open(QIODevice::WriteOnly) || marker.write("incoming.db replaces Data/haverlet.db\n") < 0
        || !marker.flush() || ::fsync(marker.handle()) != 0 || !SyncToDisk(m_restore.path()))
        fail(Words::tr("The restore can not be noted in %1").arg(restoreFolder()));
}

void RestoreFolders::finish()
{
    // The receipts first, in two renames that a run after a kill takes up
    // where they stopped: the present ones aside, the backup's in place.
    if (m_restore.exists(IncomingReceipts)) {
        const QString live = liveReceipts();
        if (QFileInfo::exists(live) && !QDir().rename(live, m_restore.filePath(KeptReceipts)))
            fail(Words::tr("The receipts in %1 can not be set aside").arg(ShownPath(m_data.path())));
        FaultPoint("restore: receipts set aside");
        if (!QDir().rename(incomingReceipts(), live))
            fail(Words::tr("The restored receipts can not be moved into %1").arg(ShownPath(m_data.path())));
        SyncToDisk(m_data.path());
    }
    if (m_restore.exists(Incoming)) {
        // The present books' journals first: left beside the backup's books
        // they would be read as theirs.
        for (const char* suffix : JournalSuffixes)
            if (QFileInfo::exists(store() + suffix)) {
                FaultPoint("restore: journal removed");
                if (!QFile::remove(store() + suffix))
                    fail(Words::tr("The books in %1 can not be replaced").arg(ShownPath(m_data.path())));
            }
        FaultPoint("restore: books in place");
        if (!MoveReplacing(incoming(), store()))
            fail(Words::tr("The restored books can not be moved into %1").arg(ShownPath(m_data.path())));
        SyncToDisk(m_data.path());
    }
    FaultPoint("restore: kept books removed");
    removeAll(Kept);
    QDir(m_restore.filePath(KeptReceipts)).removeRecursively();
    FaultPoint("restore: done");
    m_restore.remove(Marker);
    SyncToDisk(m_restore.path());
}

void RestoreFolders::rollBack()
{
    removeAll(Incoming);
    removeAll(Kept);
    // Receipts set aside go back, in place of the backup's if those came.
    if (m_restore.exists(KeptReceipts)) {
        const QString live = liveReceipts();
        if (!m_restore.exists(IncomingReceipts))
            QDir(live).removeRecursively();
        if (!QDir().rename(m_restore.filePath(KeptReceipts), live))
            fail(Words::tr("The receipts set aside in %1 can not be put back").arg(restoreFolder()));
    }
    QDir(incomingReceipts()).removeRecursively();
}

class Restore
{
public:
    explicit Restore(const QString& home) : m_folders(home) {}

    BackupManifest run(const QString& file, const PasswordProvider& passwords, const RestoreConfirm& confirm);
    // All of run but putting the books in place: the backup's books
    // unpacked and checked in incoming().
    BackupManifest unpackChecked(const QString& file, const PasswordProvider& passwords, const RestoreConfirm& confirm);
    QString incoming() const { return m_folders.incoming(); }
    // Removes what the failed restore made; the present books never left.
    // Another program's restore is left alone.
    void RollBackRestore()
    {
        if (m_folders.locked())
            m_folders.rollBack();
    }

private:
    BackupManifest readManifest(const ArchiveReader& archive, int index, const PasswordProvider& passwords);
    void unpackStore(const ArchiveReader& archive, int index);
    void unpackReceipts(const ArchiveReader& archive, const QList<int>& indexes);
    void unpackEntry(const ArchiveReader& archive, int index, const QString& path);
    void checkStore(const BackupManifest& manifest);
    void putInPlace();
    Failure notABackup() const
    {
        return {RestoreOutcome::NotABackup, Words::tr("The file %1 is not a Haverlet backup.").arg(ShownPath(m_file))};
    }
    Failure damaged() const
    {
        return {RestoreOutcome::Damaged, Words::tr("The backup %1 is damaged.").arg(ShownPath(m_file))};
    }
    Failure unpackFailed(const QString& why) const
    {
        return {RestoreOutcome::Failed,
                Words::tr("The backup can not be unpacked into %1: %2").arg(m_folders.restoreFolder(), why)};
    }

    QString m_file;
    QString m_password;
    RestoreFolders m_folders;
};

BackupManifest Restore::run(const QString& file, const PasswordProvider& passwords, const RestoreConfirm& confirm)
{
    const BackupManifest manifest = unpackChecked(file, passwords, confirm);
    putInPlace();
    return manifest;
}

BackupManifest Restore::unpackChecked(const QString& file, const PasswordProvider& passwords,
                                      const RestoreConfirm& confirm)
{
    m_file = file;
    if (!m_folders.lock(true))
        throw Failure{RestoreOutcome::Failed, Words::tr("Another Haverlet program is restoring the books just now.")};
    m_folders.recover();

    std::unique_ptr<ArchiveReader> archive;
    try {
        archive = std::make_unique<ArchiveReader>(file);
    } catch (const ArchiveError& e) {
        if (e.fault() == ArchiveFault::NotAZip)
            throw notABackup();
        if (e.fault() == ArchiveFault::Damaged)
            throw damaged();
        throw Failure{RestoreOutcome::Failed,
                      Words::tr("The file %1 can not be read: %2").arg(ShownPath(file), e.detail())};
    }

    const QStringList names = archive->names();
    const int manifestIndex = names.indexOf(BackupFormat::ManifestEntry);
    const int storeIndex = names.indexOf(BackupFormat::StoreEntry);
    if (manifestIndex < 0 || storeIndex < 0 || !archive->isAes256(manifestIndex) || !archive->isAes256(storeIndex)
        || archive->size(manifestIndex) > ManifestLimit)
        throw notABackup();

    const BackupManifest manifest = readManifest(*archive, manifestIndex, passwords);
    if (manifest.format > BackupFormat::Version || manifest.schema > Schema::Version)
        throw Failure{RestoreOutcome::NewerVersion,
                      Words::tr("The backup %1 was made by a newer version of Haverlet.").arg(ShownPath(file))};
    // Only the entries of the format are ever unpacked, under names of our
    // own; an archive that holds anything else was not made by this program.
    QList<int> receipts;
    for (int i = 0; i < names.size(); ++i)
        if (BackupFormat::IsReceiptEntry(names[i]) && archive->isAes256(i) && !receipts.contains(i)
            && names.indexOf(names[i]) == i)
            receipts << i;
        else if (i != manifestIndex && i != storeIndex)
            throw Failure{
                RestoreOutcome::NotABackup,
                Words::tr("The file %1 is not a Haverlet backup: it holds \"%2\".").arg(ShownPath(file), names[i])};
    if (confirm && !confirm(manifest))
        throw Failure{RestoreOutcome::Declined, {}};

    unpackStore(*archive, storeIndex);
    unpackReceipts(*archive, receipts);
    checkStore(manifest);
    return manifest;
}

BackupManifest Restore::readManifest(const ArchiveReader& archive, int index, const PasswordProvider& passwords)
{
    for (int attempt = 0;; ++attempt) {
        const std::optional<QString> password = passwords(attempt);
        if (!password) {
            if (attempt == 0)
                throw Failure{RestoreOutcome::Cancelled, Words::tr("The restore was cancelled.")};
            throw Failure{RestoreOutcome::WrongPassword,
                          Words::tr("The password does not open the backup %1.").arg(ShownPath(m_file))};
        }
        QByteArray bytes;
        try {
            archive.read(index, *password, [&](const char* data, qint64 n) {
                bytes.append(data, n);
                return bytes.size() <= ManifestLimit;
            });
        } catch (const ArchiveError& e) {
            // Both entries share the password, and the manifest is read to its
            // end: a checksum failure here is a wrong password.
            if (e.fault() == ArchiveFault::WrongPassword || e.fault() == ArchiveFault::BadChecksum)
                continue;
            throw damaged();
        }
        m_password = *password;
        if (std::optional<BackupManifest> manifest = ParseManifest(bytes))
            return *manifest;
        throw notABackup();
    }
}

void Restore::unpackStore(const ArchiveReader& archive, int index)
{
    FaultPoint("restore: unpack");
    unpackEntry(archive, index, m_folders.incoming());
    FaultPoint("restore: unpacked");
}

// One entry into `path`, owner-only and on the disk before it can replace
// what the books hold. Unbuffered, so a write that fails (a full disk) says why at once.
void Restore::unpackEntry(const ArchiveReader& archive, int index, const QString& path)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)
        || !out.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        throw unpackFailed(out.errorString());
    try {
        archive.read(index, m_password, [&](const char* data, qint64 n) { return out.write(data, n) == n; });
    } catch (const ArchiveError& e) {
        if (e.fault() == ArchiveFault::Unwritable)
            throw unpackFailed(out.errorString());
        throw damaged();
    }
    if (::fsync(out.handle()) != 0)
        throw unpackFailed(LastSystemError());
}

// Every receipt into a folder of its own in restore/, named as in the
// archive (a number and a suffix: IsReceiptEntry), owner-only. A backup
// without receipts brings an empty folder in place of the present receipts:
// the books it holds have none.
void Restore::unpackReceipts(const ArchiveReader& archive, const QList<int>& indexes)
{
    const QString folder = m_folders.incomingReceipts();
    QDir(folder).removeRecursively();
    if (indexes.isEmpty() && !QFileInfo::exists(m_folders.liveReceipts()))
        return;
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0)
        throw unpackFailed(LastSystemError());
    const QStringList names = archive.names();
    for (int index : indexes)
        unpackEntry(archive, index, folder + '/' + names[index].section('/', 1));
    SyncToDisk(folder);
}

// The unpacked store counts as restored only when it is a Haverlet store of a
// version this program reads, with the layout that version must have, passes
// SQLite's integrity check and holds what its manifest says; an older one is
// brought up to date here.
void Restore::checkStore(const BackupManifest& manifest)
{
    const QString damaged = Words::tr("The books in the backup %1 are damaged.").arg(ShownPath(m_file));
    const QString path = m_folders.incoming();
    // An empty file would open as new, empty books.
    if (QFileInfo(path).size() == 0)
        throw Failure{RestoreOutcome::Damaged, damaged};
    try {
        const StoreCheckResult checked = CheckStoreFile(path, CheckDepth::Full);
        if (checked.newer)
            throw Failure{RestoreOutcome::NewerVersion,
                          Words::tr("The backup %1 was made by a newer version of Haverlet.").arg(ShownPath(m_file))};
        if (!checked.layout.isEmpty())
            throw Failure{
                RestoreOutcome::NotABackup,
                Words::tr("The file %1 is not a backup of Haverlet books: %2.").arg(ShownPath(m_file), checked.layout)};
        if (!checked.sound)
            throw Failure{RestoreOutcome::Damaged, damaged};
        FaultPoint("restore: books brought up to date");
        Store store(path);
        BackupManifest found;
        CountBooks(store, found);
        if (found.tenants != manifest.tenants || found.items != manifest.items || found.payments != manifest.payments)
            throw Failure{RestoreOutcome::Damaged, damaged};
    } catch (const StoreError& e) {
        if (e.isDamage())
            throw Failure{RestoreOutcome::Damaged, damaged};
        throw Failure{RestoreOutcome::Failed, e.message()};
    }
    // Closing checkpointed the write-ahead log into the file; a log still
    // there would not travel with it.
    if (QFileInfo::exists(path + "-wal"))
        throw Failure{RestoreOutcome::Failed,
                      Words::tr("The books of the backup can not be checked in %1.").arg(m_folders.restoreFolder())};
    if (!SyncToDisk(path))
        throw unpackFailed(LastSystemError());
}

void Restore::putInPlace()
{
    m_folders.keepPresentBooks();
    try {
        m_folders.finish();
    } catch (const Failure&) {
        // Not in place: the present books are still at their place, whole,
        // and stay there (the marker first, so a kill now rolls back too).
        m_folders.withdrawMarker();
        throw;
    }
}

// Refuses (Refusal) what is no file to restore from, before anything is touched.
void checkSource(const QString& file)
{
    if (file.trimmed().isEmpty())
        throw Refusal(Words::tr("Please select the source file."));
    const QFileInfo source(file);
    struct stat st;
    if (::stat(QFile::encodeName(source.absoluteFilePath()).constData(), &st) != 0)
        throw Refusal(Words::tr("The file %1 does not exist.").arg(ShownPath(file)));
    if (S_ISDIR(st.st_mode))
        throw Refusal(Words::tr("%1 is a folder, not a backup.").arg(ShownPath(file)));
    // A device or a pipe would be read for ever.
    if (!S_ISREG(st.st_mode))
        throw Refusal(
            Words::tr("%1 is not an ordinary file (a device, a pipe or a socket), not a backup.").arg(ShownPath(file)));
}

// Whether books hold anything a person entered (the layout's own first rows,
// the first property, the categories and the reports, are nothing).
bool holdsBooks(Store& store)
{
    for (const char* table : {"tenant", "billtype", "billentry", "baldetail", "payentry", "deposit", "expense",
                              "BillIssuer", "PayBill", "user", "optional"})
        if (TableRowCount(store, table) > 0)
            return true;
    return false;
}

} // namespace

RestoreResult RestoreBackup(const QString& home, const QString& file, const PasswordProvider& passwords,
                            const RestoreConfirm& confirm)
{
    checkSource(file);
    const QFileInfo source(file);
    Restore restore(home);
    RestoreResult result;
    try {
        result.manifest = restore.run(source.absoluteFilePath(), passwords, confirm);
        result.outcome = RestoreOutcome::Restored;
        return result;
    } catch (const Failure& f) {
        result.outcome = f.outcome;
        result.message = f.message;
    } catch (const StoreError& e) {
        result.outcome = RestoreOutcome::Failed;
        result.message = e.message();
    }
    restore.RollBackRestore();
    return result;
}

void RecoverUnfinishedWork(const QString& storeFile)
{
    RemoveBackupLeftovers(storeFile);
    // Only the home's own books have a restore folder beside them.
    const QFileInfo store(storeFile);
    if (store.fileName() != "haverlet.db" || store.absoluteDir().dirName() != "Data")
        return;
    RestoreFolders folders(QFileInfo(store.absolutePath()).absolutePath());
    if (!folders.exists())
        return;
    try {
        if (!folders.lock(false))
            throw StoreError(
                Words::tr("Another Haverlet program is restoring the books just now: try again when it has "
                          "finished."));
        folders.recover();
    } catch (const Failure& f) {
        throw StoreError(Words::tr("A restore that was cut short can not be finished. %1").arg(f.message));
    }
}

RestoreResult RestoreBackupOnto(Store& target, const QString& file, const PasswordProvider& passwords,
                                const ReplaceConfirm& replace)
{
    checkSource(file);
    RestoreResult result;
    if (!MayReplaceBooks(target)) {
        result.message = Words::tr("Only an owner of the books may restore a backup onto them: ask the owner.");
        return result;
    }
    BackupManifest present;
    CountBooks(target, present);
    const bool holds = holdsBooks(target);
    // The backup is unpacked and checked in a folder of its own (owner-only),
    // as for books in a file; then its rows replace those of the books in
    // one unit of work, checked before it is committed.
    QTemporaryDir work(QDir::tempPath() + "/haverlet-restore-XXXXXX");
    if (!work.isValid()) {
        result.message = Words::tr("The backup can not be unpacked: %1").arg(work.errorString());
        return result;
    }
    Restore restore(work.path());
    try {
        result.manifest = restore.unpackChecked(
            QFileInfo(file).absoluteFilePath(), passwords,
            [&](const BackupManifest& backup) { return !holds || (replace && replace(present, backup)); });
        Store incoming(restore.incoming());
        ReplaceBooks(incoming, target);
        result.outcome = RestoreOutcome::Restored;
    } catch (const Failure& f) {
        result.outcome = f.outcome;
        result.message = f.message;
    } catch (const ConflictError&) {
        throw; // the whole restore may run again
    } catch (const StoreError& e) {
        result.outcome = RestoreOutcome::Failed;
        result.message = e.message();
    }
    return result;
}
