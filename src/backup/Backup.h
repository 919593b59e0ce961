#pragma once
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>
#include <stdexcept>

class Store;

// A backup archive (".hvbk") is one ZIP file whose every entry is AES-256
// encrypted with the backup's password: the manifest (what the archive is and
// what it holds), a consistent snapshot of the store, and the receipts kept
// beside the store ("receipts/12.pdf"). The user and log tables live in the
// store, so they travel with it.
namespace BackupFormat {
// Raised when the archive's layout changes; a restore refuses a newer one.
// Version 2 holds the receipts.
constexpr int Version = 2;
inline const QString Suffix = "hvbk";
inline const QString ManifestEntry = "manifest.json";
inline const QString StoreEntry = "haverlet.db";
inline const QString ReceiptFolder = "receipts";
// Whether an entry is a receipt: "receipts/" and an expense's number with the
// suffix of a PDF file or a picture. No other name is ever unpacked.
bool IsReceiptEntry(const QString& entry);
} // namespace BackupFormat

// What the manifest says about an archive.
struct BackupManifest
{
    int format = 0;    // BackupFormat::Version of the program that made it
    int schema = 0;    // the stored layout's version of the store inside
    QString program;   // the program's version
    QDateTime created; // written with its offset from UTC
    qint64 tenants = 0;
    qint64 items = 0;
    qint64 payments = 0;

    // "12 tenants, 340 items, 1 payment"
    QString counts() const;
};

// A backup that could not be written, with the reason in the program's words.
// Nothing is left under the chosen name.
class BackupError : public std::runtime_error
{
public:
    explicit BackupError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// Refuses (Refusal) an empty file name, an empty password or a confirmation
// that differs from the password, before anything is written.
void CheckBackupRequest(const QString& file, const QString& password, const QString& confirm);

// Writes a backup of the books into `file`. The snapshot is taken by SQLite
// itself, so it is consistent while the store is in use, into the snapshot
// folder beside the store (BackupWork); the archive is written owner-only to
// a temporary file beside `file` and renamed into place when complete; both
// go however the backup ends. Refuses (Refusal) what CheckBackupRequest and
// CheckOutputFile refuse; throws BackupError when the archive cannot be
// written and StoreError when the store cannot be read.
BackupManifest CreateBackup(Store& store, const QString& file, const QString& password);
// The same for the store file `storeFile` while no one has it open.
BackupManifest CreateBackup(const QString& storeFile, const QString& file, const QString& password);

enum class RestoreOutcome {
    Restored,
    Cancelled,     // the password request was cancelled before any password was tried
    WrongPassword, // no password given opened the archive
    NotABackup,    // not a Haverlet backup (any other ZIP, or not a ZIP at all)
    Damaged,       // cut short or corrupted, or the books inside do not pass the check
    NewerVersion,  // made by a newer version of Haverlet
    Failed,        // the files could not be read or put in place
    Declined,      // the caller's confirmation said no: nothing was changed
};

struct RestoreResult
{
    RestoreOutcome outcome = RestoreOutcome::Failed;
    QString message; // why it failed, in the program's words; empty when restored
    BackupManifest manifest;

    bool restored() const { return outcome == RestoreOutcome::Restored; }
};

// Asked for each password to try: attempt 0 first, then once after every
// wrong one. Returning nothing gives up.
using PasswordProvider = std::function<std::optional<QString>(int attempt)>;

// Puts the books of the backup `file` in place of the books in `home`.
// Refuses (Refusal) an empty file name, a file that does not exist, a folder,
// a device or a pipe, before anything is touched. The store entry is
// extracted under a fixed name into `home`/restore/ (owner-only; no name from
// the archive is ever used as a path) and must open as a Haverlet store of a
// version this program reads, with that version's layout, and pass SQLite's
// integrity check; only then are the present books kept in restore/ and the
// new store renamed over them in one step. Every failure rolls back
// (RollBackRestore) and leaves the books as they were; a kill at any moment
// leaves whole books at the store path, and RecoverUnfinishedWork finishes
// or rolls back what it cut short. The caller reopens the store and runs the
// start-up recalculations after a restore.
// `confirm`, when given, is asked once the backup's manifest is read (its
// password known), before anything is unpacked: false gives up (Declined),
// changing nothing.
using RestoreConfirm = std::function<bool(const BackupManifest& backup)>;
RestoreResult RestoreBackup(const QString& home, const QString& file, const PasswordProvider& password,
                            const RestoreConfirm& confirm = {});

// Puts the books of the backup `file` in place of the books open in
// `target`, books on a server: the backup is unpacked and checked as above in
// a folder of its own, then its rows replace every row of `target` in one unit
// of work that is checked (every table counted, every balance compared)
// before it is committed. Only a login that may write and empty every table
// (an owner) may restore; books that hold anything are replaced only when
// `replace` (asked with the present books' counts and the backup's) says yes,
// else the restore is Declined. Any failure leaves `target` as it was.
// Throws ConflictError when another desk's change clashed: it may run again.
using ReplaceConfirm = std::function<bool(const BackupManifest& present, const BackupManifest& backup)>;
RestoreResult RestoreBackupOnto(Store& target, const QString& file, const PasswordProvider& password,
                                const ReplaceConfirm& replace = {});

// Run at every start of the program and of each command, before the store
// `storeFile` is opened: finishes a restore that was cut short past its point
// of no return and rolls back one cut short before it (the store path holds
// whole books either way), and removes what backups that no longer run left
// (RemoveBackupLeftovers). Throws StoreError while another program restores
// the books, or when a restore cut short can not be finished.
void RecoverUnfinishedWork(const QString& storeFile);
