// Backups of the books and their restore: backup create and restore.
#include "cli/Command.h"

#include "app/actions/BackupActions.h"
#include "ledger/common/Refusal.h"
#include "store/Store.h"
#include "store/Words.h"

#include <QFileInfo>

namespace {

// The backup's password, in any of its forms; asked at a terminal when left
// out (twice for a new backup).
const SecretDef backupPassword{"password", QT_TRANSLATE_NOOP("Words", "Password of the backup: "), true, false,
                               "the backup's password"};

void backupCreate(Context& c)
{
    const BackupManifest made = CreateBackup(c.store, c.arg(0), c.secrets.value("password").value_or(QString()));
    c.out << QFileInfo(c.arg(0)).absoluteFilePath() << ": " << made.counts() << '\n';
}

// One password, tried once: a wrong one fails the restore.
PasswordProvider givenPassword(const SecretValues& secrets)
{
    const QString password = secrets.value("password").value_or(QString());
    return [password](int attempt) { return attempt == 0 ? std::optional<QString>(password) : std::nullopt; };
}

void printRestored(QTextStream& out, const RestoreResult& result)
{
    if (!result.restored())
        throw Refusal(result.message);
    out << Words::tr("restored %1 of %2")
               .arg(result.manifest.counts(), result.manifest.created.toLocalTime().toString("yyyy-MM-dd hh:mm"))
        << '\n';
}

// The books of the home folder are replaced without a question.
void backupRestore(const QString& home, QTextStream& out, const Args& args, const SecretValues& secrets)
{
    printRestored(out, Books::RestoreBooks(Store::fileIn(home), args.positional()[0], givenPassword(secrets)));
}

// Onto books on a server: books that hold anything are replaced only with
// --replace, and only by an owner.
void backupRestoreOnServer(Context& c)
{
    QString refused;
    const RestoreResult result = Books::RestoreBooks(
        c.store.filePath(), c.arg(0), givenPassword(c.secrets),
        [&](const BackupManifest& present, const BackupManifest& backup) {
            if (c.args.has("replace"))
                return true;
            refused = Words::tr("The books %1 hold %2. Give --replace to replace them with the backup of %3 (%4).")
                          .arg(c.store.filePath(), present.counts(),
                               backup.created.toLocalTime().toString("yyyy-MM-dd hh:mm"), backup.counts());
            return false;
        });
    if (result.outcome == RestoreOutcome::Declined)
        throw Refusal(refused);
    printRestored(c.out, result);
}

} // namespace

std::vector<Command> BackupCommands()
{
    SecretDef newPassword = backupPassword;
    newPassword.confirm = true;
    return {
        // A backup reads the books only; saving what it can of damaged books is the user's call.
        {.name = "backup create",
         .description = "Writes a backup of the books into FILE: an AES-256 encrypted ZIP file with a manifest and "
                        "a snapshot of the books, owner-only, taking its name only when complete. The password is "
                        "asked twice without echo at a terminal when none is given. Prints the file and what it "
                        "holds.",
         .arguments = {argument("FILE", "the backup to write (*.hvbk by convention)")},
         .minPositional = 1,
         .maxPositional = 1,
         .run = backupCreate,
         .writes = false,
         .secrets = {newPassword}},
        {.name = "backup restore",
         .description = "Puts the books of the backup FILE in place of the present books, then runs the start-up "
                        "recalculations. A wrong password, a file that is no Haverlet backup, a damaged archive or "
                        "one made by a newer version exits 1 and leaves the present books as they were. Onto books "
                        "on a PostgreSQL server (--books) only an owner restores, and books that hold anything are "
                        "replaced only with --replace.",
         .arguments = {argument("FILE", "the backup to restore")},
         .options = {flag("replace", "replace books on a server that hold anything")},
         .minPositional = 1,
         .maxPositional = 1,
         .run = backupRestoreOnServer,
         .runOnHome = backupRestore,
         .secrets = {backupPassword}},
    };
}
