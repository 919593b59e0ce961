#include "Backup.h"
#include "BackupArchive.h"
#include "Files.h"
#include "Manifest.h"
#include "ledger/Refusal.h"
#include "store/Schema.h"
#include "store/Statement.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <memory>

namespace {

// A manifest is a few hundred bytes; anything much larger is not ours.
constexpr qint64 ManifestLimit = 64 * 1024;

// The store's files in Data/, set aside in restore/ under the same names.
const QStringList storeFiles = {"haverlet.db", "haverlet.db-wal", "haverlet.db-shm"};
// Where the backup's store is unpacked and checked before it goes into Data/.
const QString incoming = "incoming.db";

struct Failure
{
    RestoreOutcome outcome;
    QString message;
};

class Restore
{
public:
    explicit Restore(const QString& home) :
        m_data(QDir(home).filePath("Data")), m_restore(QDir(home).filePath("restore"))
    {}

    BackupManifest run(const QString& file, const PasswordProvider& passwords, const RestoreConfirm& confirm);
    // Puts the set-aside files back and removes what was unpacked; false when
    // a set-aside file could not be put back (it stays in restore/).
    bool RollBackRestore();
    QString restoreFolder() const { return ShownPath(m_restore.path()); }

private:
    void prepareFolders();
    BackupManifest readManifest(const ArchiveReader& archive, int index, const PasswordProvider& passwords);
    void unpackStore(const ArchiveReader& archive, int index);
    void checkStore(const BackupManifest& manifest);
    void putInPlace();
    void removeIncoming();
    Failure notABackup() const
    {
        return {RestoreOutcome::NotABackup, QString("The file %1 is not a Haverlet backup.").arg(ShownPath(m_file))};
    }
    Failure damaged() const
    {
        return {RestoreOutcome::Damaged, QString("The backup %1 is damaged.").arg(ShownPath(m_file))};
    }
    Failure unpackFailed(const QString& why) const
    {
        return {RestoreOutcome::Failed,
                QString("The backup can not be unpacked into %1: %2").arg(restoreFolder(), why)};
    }

    QString m_file;
    QString m_password;
    QDir m_data;
    QDir m_restore;
    QStringList m_setAside; // files of Data/ now in restore/, in the order moved
};

void Restore::prepareFolders()
{
    if (!QDir().mkpath(m_data.path()) || !QDir().mkpath(m_restore.path()))
        throw Failure{RestoreOutcome::Failed,
                      QString("The folders %1 and %2 can not be made.").arg(ShownPath(m_data.path()), restoreFolder())};
    removeIncoming();
    // Files set aside by a restore that stopped half-way are the books when
    // Data/ has none: put them back before anything else. Otherwise they are
    // left over from an earlier restore and the files set aside now replace them.
    if (!m_data.exists(storeFiles[0]) && m_restore.exists(storeFiles[0])) {
        for (const QString& name : storeFiles)
            if (m_restore.exists(name) && !MoveReplacing(m_restore.filePath(name), m_data.filePath(name)))
                throw Failure{RestoreOutcome::Failed,
                              QString("The books set aside in %1 can not be put back: %2")
                                  .arg(restoreFolder(), LastSystemError())};
    }
}

BackupManifest Restore::run(const QString& file, const PasswordProvider& passwords, const RestoreConfirm& confirm)
{
    m_file = file;
    prepareFolders();

    std::unique_ptr<ArchiveReader> archive;
    try {
        archive = std::make_unique<ArchiveReader>(file);
    } catch (const ArchiveError& e) {
        if (e.fault() == ArchiveFault::NotAZip)
            throw notABackup();
        if (e.fault() == ArchiveFault::Damaged)
            throw damaged();
        throw Failure{RestoreOutcome::Failed,
                      QString("The file %1 can not be read: %2").arg(ShownPath(file), e.detail())};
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
                      QString("The backup %1 was made by a newer version of Haverlet.").arg(ShownPath(file))};
    // Only the two entries of the format are ever unpacked, under names of our
    // own; an archive that holds anything else was not made by this program.
    for (int i = 0; i < names.size(); ++i)
        if (i != manifestIndex && i != storeIndex)
            throw Failure{
                RestoreOutcome::NotABackup,
                QString("The file %1 is not a Haverlet backup: it holds \"%2\".").arg(ShownPath(file), names[i])};
    if (confirm && !confirm(manifest))
        throw Failure{RestoreOutcome::Declined, {}};

    unpackStore(*archive, storeIndex);
    checkStore(manifest);
    putInPlace();
    return manifest;
}

BackupManifest Restore::readManifest(const ArchiveReader& archive, int index, const PasswordProvider& passwords)
{
    for (int attempt = 0;; ++attempt) {
        const std::optional<QString> password = passwords(attempt);
        if (!password) {
            if (attempt == 0)
                throw Failure{RestoreOutcome::Cancelled, "The restore was cancelled."};
            throw Failure{RestoreOutcome::WrongPassword,
                          QString("The password does not open the backup %1.").arg(ShownPath(m_file))};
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
    QFile out(m_restore.filePath(incoming));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || !out.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        throw unpackFailed(out.errorString());
    try {
        archive.read(index, m_password, [&](const char* data, qint64 n) { return out.write(data, n) == n; });
    } catch (const ArchiveError& e) {
        if (e.fault() == ArchiveFault::Unwritable)
            throw unpackFailed(out.errorString());
        throw damaged();
    }
    // On the disk before it can replace the books.
    if (!out.flush() || !SyncToDisk(out.fileName()))
        throw unpackFailed(out.errorString());
}

// The unpacked store counts as restored only when it opens as a Haverlet store
// this program reads (an older one is brought up to date here), passes
// SQLite's integrity check and holds what its manifest says.
void Restore::checkStore(const BackupManifest& manifest)
{
    const QString damaged = QString("The books in the backup %1 are damaged.").arg(ShownPath(m_file));
    const QString path = m_restore.filePath(incoming);
    // An empty file would open as new, empty books.
    if (QFileInfo(path).size() == 0)
        throw Failure{RestoreOutcome::Damaged, damaged};
    try {
        Store store(path);
        if (Statement(store, "PRAGMA integrity_check").scalar().toString() != "ok")
            throw Failure{RestoreOutcome::Damaged, damaged};
        BackupManifest found;
        CountBooks(store, found);
        if (found.tenants != manifest.tenants || found.items != manifest.items || found.payments != manifest.payments)
            throw Failure{RestoreOutcome::Damaged, damaged};
    } catch (const StoreError&) {
        throw Failure{RestoreOutcome::Damaged, damaged};
    }
    // Closing checkpointed the write-ahead log into the file; a log still
    // there would not travel with it.
    if (m_restore.exists(incoming + "-wal"))
        throw Failure{RestoreOutcome::Failed,
                      QString("The books of the backup can not be checked in %1.").arg(restoreFolder())};
}

void Restore::putInPlace()
{
    for (const QString& name : storeFiles) {
        if (!m_data.exists(name))
            continue;
        if (!MoveReplacing(m_data.filePath(name), m_restore.filePath(name)))
            throw Failure{
                RestoreOutcome::Failed,
                QString("The books in %1 can not be set aside: %2").arg(ShownPath(m_data.path()), LastSystemError())};
        m_setAside << name;
    }
    if (!MoveReplacing(m_restore.filePath(incoming), m_data.filePath(storeFiles[0])))
        throw Failure{RestoreOutcome::Failed,
                      QString("The restored books can not be moved into %1: %2")
                          .arg(ShownPath(m_data.path()), LastSystemError())};
    // Restored, once the new name is on the disk: what was set aside is no
    // longer needed.
    SyncToDisk(m_data.path());
    for (const QString& name : m_setAside)
        m_restore.remove(name);
    m_setAside.clear();
}

void Restore::removeIncoming()
{
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        m_restore.remove(incoming + suffix);
}

bool Restore::RollBackRestore()
{
    removeIncoming();
    bool complete = true;
    while (!m_setAside.isEmpty()) {
        const QString name = m_setAside.takeLast();
        if (!MoveReplacing(m_restore.filePath(name), m_data.filePath(name)))
            complete = false;
    }
    return complete;
}

} // namespace

RestoreResult RestoreBackup(const QString& home, const QString& file, const PasswordProvider& passwords,
                            const RestoreConfirm& confirm)
{
    if (file.trimmed().isEmpty())
        throw Refusal("Please select the source file.");
    const QFileInfo source(file);
    if (!source.isFile())
        throw Refusal(QString("The file %1 does not exist.").arg(ShownPath(file)));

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
    if (!restore.RollBackRestore())
        result.message +=
            QString(" The earlier books could not all be put back; they are kept in %1.").arg(restore.restoreFolder());
    return result;
}
