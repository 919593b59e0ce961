// Backup archives and their restore on real files: the archive read back by
// 7-Zip, wrong and cancelled passwords, archives that must be refused, and the
// set-aside files of restore/.
#include "LedgerFixture.h"
#include "SecretSearch.h"
#include "app/actions/Demo.h"
#include "app/actions/ExpenseActions.h"
#include "app/actions/MailSettingsActions.h"
#include "backup/Backup.h"
#include "backup/BackupArchive.h"
#include "backup/Manifest.h"
#include "backup/WorkFiles.h"
#include "ledger/bookkeeping/BillIssuerWrites.h"
#include "ledger/common/Refusal.h"
#include "ledger/settings/SettingWrites.h"
#include "store/Schema.h"
#include "store/SecretHash.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QProcess>

namespace {

// If the file can not be opened, this returns an empty array, so a missing file and an empty file
// compare as equal.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Parent folders are made first, so any nested path can be written. ASSERT_TRUE in a void helper
// only returns from this helper; the calling test goes on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Every file under `folder` (relative name → content hash).
QMap<QString, QByteArray> filesUnder(const QString& folder)
{
    QMap<QString, QByteArray> out;
    // Hidden files are included so that dot-named temporary archives count. Subfolders such as
    // Data/ and restore/ are walked too.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Keys are relative to `folder`, so two snapshots of the same folder taken at different
        // moments compare entry by entry. Equal SHA-256 values mean equal bytes.
        out[QDir(folder).relativeFilePath(path)] = QCryptographicHash::hash(readAll(path), QCryptographicHash::Sha256);
    }
    return out;
}

// Every table of the store (sqlite_sequence included), row by row. Rows are
// sorted: a snapshot may renumber the hidden row ids of tables without a key.
QMap<QString, QStringList> tablesOf(Store& store)
{
    QMap<QString, QStringList> out;
    // sqlite_master lists every table, sqlite_sequence among them, so the counters AUTOINCREMENT
    // keeps are compared as well.
    Statement tables(store, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
    tables.exec();
    while (tables.next()) {
        const QString table = tables.text(0);
        const int columns =
            Statement(store, "SELECT count(*) FROM pragma_table_info(:t)").bind(":t", table).scalar().toInt();
        Statement rows(store, QString("SELECT * FROM \"%1\"").arg(table));
        rows.exec();
        QStringList list;
        while (rows.next()) {
            QStringList values;
            for (int i = 0; i < columns; ++i)
                values << (rows.value(i).isNull() ? "<null>" : rows.value(i).toString());
            list << values.join('|');
        }
        list.sort();
        out[table] = list;
    }
    return out;
}

// A password provider that answers from a script; nullopt gives up.
struct Answers
{
    // `script` holds one answer per attempt. `asked` counts how many answers have been given so
    // far.
    QList<std::optional<QString>> script;
    int asked = 0;
    PasswordProvider provider()
    {
        // The lambda captures `this`, so the Answers object must outlive every call. Attempts must
        // arrive numbered 0, 1, 2 and so on, in order. Once the script is used up, every further
        // call returns nullopt.
        return [this](int attempt) -> std::optional<QString> {
            EXPECT_EQ(attempt, asked);
            return asked < script.size() ? script[asked++] : std::nullopt;
        };
    }
};

// The result is 7z's exit code, or -1 if the process did not end normally. The wait is at most 60
// seconds.
int run7z(const QStringList& args)
{
    QProcess p;
    p.start("7z", args);
    p.closeWriteChannel(); // a password prompt reads nothing and gives up
    EXPECT_TRUE(p.waitForFinished(60000));
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// Only standard output is returned. A run that fails or times out gives whatever it printed,
// possibly nothing.
QString output7z(const QStringList& args)
{
    QProcess p;
    p.start("7z", args);
    p.closeWriteChannel();
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class Backup : public LedgerTest
{
protected:
    // One user row, with a hashed lock password, and one log row are added, so the round trip also
    // compares those tables with content in them.
    void SetUp() override
    {
        LedgerTest::SetUp();
        BuildDemo(store(), {6, 3, 5});
        Statement(store(), "INSERT INTO user(firstpass, enabled, LockTrayIcon) VALUES(:pw, 'Yes', 5)")
            .bind(":pw", SecretHash::make("lockpw"))
            .exec();
        Statement(store(),
                  "INSERT INTO log(LogTime, CompUser, Status, CompName) VALUES('2026-05-01T10:00:00', "
                  "'landlord', 'Success', 'desk')")
            .exec();
        // `out` is a temporary folder apart from `home`, so archives never lie among the books.
        ASSERT_TRUE(out.isValid());
        archive = out.filePath("books.hvbk");
    }

    QString data() const { return home.filePath("Data"); }
    QString restoreFolder() const { return home.filePath("restore"); }

    // The books as they lie on disk, with the store closed.
    QMap<QString, QByteArray> booksOnDisk()
    {
        // The whole home folder counts, restore/ and anything left beside Data/ included.
        closeStore();
        return filesUnder(home.path());
    }
    void reopen() { closeStore(); }

    RestoreResult restoreWith(const QString& file, QList<std::optional<QString>> script)
    {
        // The store is closed before RestoreBackup, which replaces the files under home.
        closeStore();
        // `answers` lives until RestoreBackup returns, which the provider's captured `this` needs.
        Answers answers{script};
        return RestoreBackup(home.path(), file, answers.provider());
    }

    // An archive of our own making, entries given in order.
    void writeArchive(const QString& path, const QList<std::pair<QString, QByteArray>>& entries,
                      const QString& password = "pw")
    {
        // Writing an empty file first makes the folders and truncates whatever an earlier case
        // left at `path`.
        writeFile(path, {});
        ArchiveWriter writer(path, password);
        // Entries are added in the given order, so a bad entry can follow valid ones.
        for (const auto& [name, bytes] : entries)
            writer.addBytes(name, bytes);
        writer.close();
    }

    QTemporaryDir out;
    QString archive;
};

} // namespace

TEST_F(Backup, RoundTripRestoresEveryTableRowByRow)
{
    // This is the reference state that the restore must bring back exactly.
    const QMap<QString, QStringList> before = tablesOf(store());
    const BackupManifest made = CreateBackup(store(), archive, "pw");
    EXPECT_EQ(made.format, BackupFormat::Version);
    EXPECT_EQ(made.schema, Schema::Version);
    EXPECT_EQ(made.tenants, 6);
    EXPECT_EQ(made.items, count("baldetail"));
    EXPECT_EQ(made.payments, count("payentry"));
    // Owner-only, and nothing left beside it or beside the store.
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
        | QFile::WriteOther | QFile::ExeOther;
    // The mask keeps only group and other bits; none may be set on the archive.
    EXPECT_EQ(QFile::permissions(archive) & others, QFile::Permissions());
    // Only the archive itself may be in `out`: no temporary archive is left beside it.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"books.hvbk"});
    EXPECT_EQ(QDir(data()).entryList(QDir::Files | QDir::Hidden).filter("snapshot"), QStringList{});

    // The books are changed four ways (a new tenant, three payments deleted, the user's hash
    // altered, the log emptied), so each table kind has something to undo.
    tenant("NEW");
    Statement(store(), "DELETE FROM payentry WHERE xNo IN (SELECT xNo FROM payentry LIMIT 3)").exec();
    Statement(store(), "UPDATE user SET firstpass = 'changed'").exec();
    Statement(store(), "DELETE FROM log").exec();
    // Without this check, a change that silently failed would let the final comparison pass
    // trivially.
    ASSERT_NE(tablesOf(store()), before);

    const RestoreResult result = restoreWith(archive, {"pw"});
    ASSERT_TRUE(result.restored()) << result.message.toStdString();
    EXPECT_EQ(result.manifest.items, made.items);
    // The store is closed, so the comparison below reads the restored files.
    reopen();
    EXPECT_EQ(tablesOf(store()), before);
    // After a successful restore, the books that were set aside in restore/ are gone.
    EXPECT_EQ(QDir(restoreFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

TEST_F(Backup, SevenZipReadsTheArchiveOnlyWithItsPassword)
{
    // The password contains a space; it reaches 7z as one argument "-ps3cret pw", since QProcess
    // passes arguments without a shell.
    CreateBackup(store(), archive, "s3cret pw");
    const QString listing = output7z({"l", "-slt", "-ps3cret pw", archive});
    // There are two AES-256 entries: the manifest and the store.
    EXPECT_EQ(listing.count("Method = AES-256"), 2) << listing.toStdString();
    EXPECT_EQ(run7z({"t", "-ps3cret pw", archive}), 0);
    // A wrong password and no password both fail; without one, 7z's prompt reads the closed
    // standard input.
    EXPECT_NE(run7z({"t", "-pwrong", archive}), 0);
    EXPECT_NE(run7z({"t", archive}), 0);

    const QString unpacked = out.filePath("unpacked");
    ASSERT_EQ(run7z({"x", "-ps3cret pw", "-o" + unpacked, archive}), 0);
    EXPECT_TRUE(ParseManifest(readAll(unpacked + "/manifest.json")).has_value());
    Store copy(unpacked + "/haverlet.db");
    // The store unpacked by 7z holds the same rows as the live books.
    EXPECT_EQ(tablesOf(copy), tablesOf(store()));
}

// 7-Zip writes AES entries of the kind that keeps no checksum (AE-2, CRC 0):
// a backup it packed again restores with its password, and only with it.
TEST_F(Backup, ABackupPackedAgainBySevenZipRestores)
{
    CreateBackup(store(), archive, "pw");
    const auto tables = tablesOf(store());
    const QString unpacked = out.filePath("unpacked");
    ASSERT_EQ(run7z({"x", "-ppw", "-o" + unpacked, archive}), 0);
    const QString repacked = out.filePath("repacked.hvbk");
    QProcess pack;
    pack.setWorkingDirectory(unpacked);
    // The working directory is the unpacked folder, so the two entries keep their bare names.
    pack.start("7z", {"a", "-tzip", "-mem=AES256", "-ppw", repacked, "manifest.json", "haverlet.db"});
    ASSERT_TRUE(pack.waitForFinished(60000));
    ASSERT_EQ(pack.exitCode(), 0);
    // An empty CRC in the technical listing shows that 7z wrote entries without checksums.
    ASSERT_TRUE(output7z({"l", "-slt", "-ppw", repacked}).contains("CRC = \n"));

    // A wrong answer followed by giving up counts as WrongPassword, not Cancelled.
    EXPECT_EQ(restoreWith(repacked, {"wrong", std::nullopt}).outcome, RestoreOutcome::WrongPassword);
    const RestoreResult result = restoreWith(repacked, {"pw"});
    ASSERT_TRUE(result.restored()) << result.message.toStdString();
    reopen();
    EXPECT_EQ(tablesOf(store()), tables);
}

TEST_F(Backup, PasswordAnswers)
{
    CreateBackup(store(), archive, "pw");
    // A tenant added after the backup is removed by any restore that succeeds.
    tenant("AFTER");
    const QMap<QString, QByteArray> books = booksOnDisk();
    struct Case
    {
        const char* name;
        QList<std::optional<QString>> script;
        RestoreOutcome outcome;
    };
    // An empty string is an answer, not a cancel. Once any wrong answer has been given, giving up
    // reports WrongPassword.
    const Case cases[] = {
        {"cancelled at once", {std::nullopt}, RestoreOutcome::Cancelled},
        {"wrong, wrong, then cancelled", {"nope", "", std::nullopt}, RestoreOutcome::WrongPassword},
        {"wrong then right", {"nope", "pw"}, RestoreOutcome::Restored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RestoreResult result = restoreWith(archive, c.script);
        EXPECT_EQ(result.outcome, c.outcome) << result.message.toStdString();
        // Every restore that does not succeed must leave the files under home byte for byte as
        // they were.
        if (c.outcome != RestoreOutcome::Restored) {
            EXPECT_EQ(booksOnDisk(), books);
        }
    }
    // The last case restores, so the tenant added after the backup must be gone.
    reopen();
    EXPECT_EQ(count("tenant WHERE ID = 'AFTER'"), 0);
}

TEST_F(Backup, RefusedArchivesLeaveTheBooksUntouched)
{
    const BackupManifest made = CreateBackup(store(), archive, "pw");
    // The real archive's bytes feed the cut-short and corrupted cases; the store's bytes feed the
    // hand-built archives.
    const QByteArray real = readAll(archive);
    const QByteArray storeBytes = readAll(Store::fileIn(home.path()));
    // Each of these manifests differs from the true one in one field only, by one.
    BackupManifest newerFormat = made;
    newerFormat.format = BackupFormat::Version + 1;
    BackupManifest newerSchema = made;
    newerSchema.schema = Schema::Version + 1;
    BackupManifest moreTenants = made;
    moreTenants.tenants += 1;

    const QString file = out.filePath("x.hvbk");
    // The books of the backup, changed by `statements`.
    const auto changedBooks = [&](const QStringList& statements) {
        const QString changed = out.filePath("changed.db");
        QFile::remove(changed);
        writeFile(changed, storeBytes);
        {
            Store books(changed);
            for (const QString& statement : statements)
                books.exec(statement);
        }
        const QByteArray bytes = readAll(changed);
        QFile::remove(changed);
        return bytes;
    };
    struct Case
    {
        const char* name;
        std::function<void()> make;
        RestoreOutcome outcome;
        const char* says;
    };
    const Case cases[] = {
        {"a letter", [&] { writeFile(file, "Dear tenant,\n"); }, RestoreOutcome::NotABackup, "not a Haverlet backup"},
        {"another ZIP",
         [&] {
             writeArchive(file, {{"photo.jpg", "jpeg"}});
         },
         RestoreOutcome::NotABackup, "not a Haverlet backup"},
        {"cut short", [&] { writeFile(file, real.left(real.size() / 2)); }, RestoreOutcome::Damaged, "is damaged"},
        {"corrupted",
         [&] {
             QByteArray bytes = real;
             // This flips bits in 16 bytes starting at the middle. For a 1000-byte archive that is
             // bytes 500 to 515, each XORed with 0x5a.
             for (int i = 0; i < 16; ++i)
                 bytes[bytes.size() / 2 + i] = char(bytes[bytes.size() / 2 + i] ^ 0x5a);
             writeFile(file, bytes);
         },
         RestoreOutcome::Damaged, "is damaged"},
        {"an entry ../x",
         [&] {
             // The ../x entry comes after two valid entries, so refusing it is not just the first
             // check failing.
             writeArchive(file, {{"manifest.json", ManifestBytes(made)}, {"haverlet.db", storeBytes}, {"../x", "x"}});
         },
         RestoreOutcome::NotABackup, "holds \"../x\""},
        {"newer format",
         [&] {
             writeArchive(file, {{"manifest.json", ManifestBytes(newerFormat)}, {"haverlet.db", storeBytes}});
         },
         RestoreOutcome::NewerVersion, "newer version of Haverlet"},
        {"newer books",
         [&] {
             writeArchive(file, {{"manifest.json", ManifestBytes(newerSchema)}, {"haverlet.db", storeBytes}});
         },
         RestoreOutcome::NewerVersion, "newer version of Haverlet"},
        {"books that are no store",
         [&] {
             // 9000 bytes of 'z' are not a SQLite file, although the manifest itself is valid.
             writeArchive(file, {{"manifest.json", ManifestBytes(made)}, {"haverlet.db", QByteArray(9000, 'z')}});
         },
         RestoreOutcome::Damaged, "are damaged"},
        {"empty books",
         [&] {
             writeArchive(file, {{"manifest.json", ManifestBytes(made)}, {"haverlet.db", {}}});
         },
         RestoreOutcome::Damaged, "are damaged"},
        {"books whose payments lack their amount",
         [&] {
             // The message names both the table and the missing column.
             writeArchive(file,
                          {{"manifest.json", ManifestBytes(made)},
                           {"haverlet.db", changedBooks({"ALTER TABLE payentry DROP COLUMN Amount"})}});
         },
         RestoreOutcome::NotABackup, "is not a backup of Haverlet books: table payentry has no column Amount."},
        {"books of a newer version",
         [&] {
             // The manifest claims the current schema, so it is the store's own user_version that
             // must be checked.
             writeArchive(
                 file,
                 {{"manifest.json", ManifestBytes(made)},
                  {"haverlet.db", changedBooks({QString("PRAGMA user_version = %1").arg(Schema::Version + 1)})}});
         },
         RestoreOutcome::NewerVersion, "newer version of Haverlet"},
        {"books that differ from the manifest",
         [&] {
             // The manifest counts one tenant more than the store holds.
             writeArchive(file, {{"manifest.json", ManifestBytes(moreTenants)}, {"haverlet.db", storeBytes}});
         },
         RestoreOutcome::Damaged, "are damaged"},
    };
    // The baseline is taken after the tenant is added. Each case's `make` overwrites `file`, so
    // every case starts from its own archive.
    tenant("AFTER");
    const QMap<QString, QByteArray> books = booksOnDisk();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        const RestoreResult result = restoreWith(file, {"pw"});
        EXPECT_EQ(result.outcome, c.outcome) << result.message.toStdString();
        EXPECT_TRUE(result.message.contains(c.says)) << result.message.toStdString();
        EXPECT_EQ(booksOnDisk(), books);
        // Neither folder may gain an `x`, which shows the ../x entry was written nowhere.
        EXPECT_FALSE(QFile::exists(home.filePath("x")));
        EXPECT_FALSE(QFile::exists(out.filePath("x")));
    }
}

TEST_F(Backup, CreateRefusesBeforeWritingAnything)
{
    struct Case
    {
        QString file;
        QString password;
        const char* says;
    };
    // The cases are: no destination, an empty password, a missing folder, the store file itself
    // and its -wal file.
    const Case cases[] = {
        {"", "pw", "Please select the destination file."},
        {archive, "", "The password can not be empty."},
        {out.filePath("no/such/folder/b.hvbk"), "pw", "does not exist"},
        {Store::fileIn(home.path()), "pw", "holds the books themselves"},
        {Store::fileIn(home.path()) + "-wal", "pw", "holds the books themselves"},
    };
    const QByteArray storeBytes = readAll(Store::fileIn(home.path()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        try {
            CreateBackup(store(), c.file, c.password);
            ADD_FAILURE() << "not refused";
        } catch (const Refusal& e) {
            EXPECT_TRUE(e.message().contains(c.says)) << e.message().toStdString();
        }
    }
    // Even folders count here: every refusal must come before anything is made in `out`.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{});
    EXPECT_EQ(readAll(Store::fileIn(home.path())), storeBytes);
    // The confirmation "pW" differs from "pw" only in case, and that is still refused.
    EXPECT_THROW(CheckBackupRequest(archive, "pw", "pW"), Refusal);
}

// A restore that can not keep the present books before it replaces them
// leaves them in place, as they were.
TEST_F(Backup, ARestoreThatCanNotKeepThePresentBooksLeavesThem)
{
    CreateBackup(store(), archive, "pw");
    closeStore();
    // A folder where the present books would be kept.
    writeFile(restoreFolder() + "/kept.db/keep", "in the way");
    const QMap<QString, QByteArray> books = filesUnder(home.path());

    const RestoreResult result = restoreWith(archive, {"pw"});
    // The outcome is Failed rather than a refusal kind, since the archive itself is sound.
    EXPECT_EQ(result.outcome, RestoreOutcome::Failed);
    EXPECT_TRUE(result.message.contains("The present books can not be kept")) << result.message.toStdString();
    // The blocking folder and the books are both left exactly as they were.
    EXPECT_EQ(filesUnder(home.path()), books);
}

// What backups killed part-way left goes at the next start: their snapshots
// (also those earlier versions left beside the store) and the temporary
// archive each noted. A backup still running keeps its files; the snapshot
// folder, owner-only, goes with the last backup.
TEST_F(Backup, LeftoversOfBackupsThatAreGoneAreRemoved)
{
    const QString storeFile = store().filePath();
    const QString folder = SnapshotFolder(storeFile);
    const QString deadArchive = out.filePath(".books.hvbk.Ab12Cd");
    writeFile(deadArchive, "half an archive");
    writeFile(deadArchive + ".Ef34Gh", "the ZIP library's own temporary file");
    // The lock file holds the encoded path of the temporary archive its backup was writing.
    writeFile(folder + "/0123456789ab.lock", QFile::encodeName(deadArchive));
    writeFile(folder + "/0123456789ab.db", "a killed backup's snapshot");
    writeFile(folder + "/0123456789ab.db-journal", "its journal");
    // This snapshot has no lock; it must still be removed.
    writeFile(folder + "/ba9876543210.db", "a snapshot whose lock is gone too");
    writeFile(data() + "/haverlet.db.snapshot-XyZ123", "an earlier version's snapshot");
    // An unrelated file in the archive's folder must survive.
    writeFile(out.filePath("notes.txt"), "not ours");
    {
        // While `running` exists, its snapshot and lock belong to a live backup; its scope closes
        // before the folder check.
        BackupWork running(storeFile);
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
            | QFile::WriteOther | QFile::ExeOther;
        EXPECT_EQ(QFile::permissions(folder) & others, QFile::Permissions());
        writeFile(running.snapshotFile(), "a running backup's snapshot");
        RemoveBackupLeftovers(storeFile);
        const QString id = QFileInfo(running.snapshotFile()).completeBaseName();
        // completeBaseName strips ".db", leaving the id shared by the running backup's .db and
        // .lock files.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList({id + ".db", id + ".lock"}));
        EXPECT_EQ(QDir(data()).entryList({"*snapshot*"}, QDir::Files | QDir::Hidden), QStringList{});
        EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"notes.txt"});
    }
    EXPECT_FALSE(QFileInfo::exists(folder));
}

// Receipts travel in the backup, encrypted like the books, and come back
// with them owner-only; receipts added since go, as do the books' rows.
TEST_F(Backup, ReceiptsTravelWithTheBooks)
{
    // The issuer is stored before any expense names it.
    StoreBillIssuer(store(), {"Fix-It"});
    const qint64 repairs = CategoryNamed(store(), "Repairs").xNo;
    const QString pdf = out.filePath("invoice.pdf");
    writeFile(pdf, "%PDF-1.4 the invoice");
    const QString picture = out.filePath("photo.jpg");
    writeFile(picture, "a photo of the bill");
    // The receipt is copied into Data/receipts under the expense's number and the source's
    // extension, as the assertion below shows.
    const qint64 first = Books::SaveExpense(store(), {0, QDate(2026, 5, 2), "Fix-It", 80_m, 0, repairs, "", ""}, pdf);
    const QString receipts = data() + "/receipts";
    ASSERT_EQ(QDir(receipts).entryList(QDir::Files), QStringList{QString("%1.pdf").arg(first)});

    CreateBackup(store(), archive, "pw");
    const QString listing = output7z({"l", "-slt", "-ppw", archive});
    // There are three encrypted entries: the manifest, the store and one receipt.
    EXPECT_EQ(listing.count("Method = AES-256"), 3) << listing.toStdString();
    EXPECT_TRUE(listing.contains(QString("Path = receipts/%1.pdf").arg(first))) << listing.toStdString();

    // Removing the expense takes its receipt along; the later expense brings a .jpg instead.
    Books::RemoveExpense(store(), first);
    const qint64 later = Books::SaveExpense(store(), {0, QDate(2026, 5, 3), "Fix-It", 20_m, 0, repairs, "", ""},
                                            picture);
    ASSERT_EQ(QDir(receipts).entryList(QDir::Files), QStringList{QString("%1.jpg").arg(later)});

    const RestoreResult result = restoreWith(archive, {"pw"});
    ASSERT_TRUE(result.restored()) << result.message.toStdString();
    // The restore puts back the .pdf and drops the .jpg that was added after the backup.
    EXPECT_EQ(QDir(receipts).entryList(QDir::Files), QStringList{QString("%1.pdf").arg(first)});
    EXPECT_EQ(readAll(Books::ReceiptPath(store(), first)), "%PDF-1.4 the invoice");
    // ExeOwner is in the mask too: a restored receipt may only be read and written by its owner.
    const QFile::Permissions others = QFile::ExeOwner | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
        | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFile::permissions(receipts + QString("/%1.pdf").arg(first)) & others, QFile::Permissions());
    EXPECT_EQ(count("expense"), 1);
    EXPECT_EQ(QDir(restoreFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{});

    // A name that is no receipt's is not a backup's entry: nothing is unpacked.
    closeStore();
    const QMap<QString, QByteArray> books = filesUnder(home.path());
    // The manifest counts the books as they are now, so only the third entry is wrong.
    BackupManifest manifest;
    {
        Store copy(Store::fileIn(home.path()));
        CountBooks(copy, manifest);
    }
    manifest.format = BackupFormat::Version;
    manifest.schema = Schema::Version;
    const QString bad = out.filePath("bad.hvbk");
    writeArchive(bad,
                 {{BackupFormat::ManifestEntry, ManifestBytes(manifest)},
                  {BackupFormat::StoreEntry, readAll(Store::fileIn(home.path()))},
                  {"receipts/../../evil.pdf", "x"}});
    EXPECT_EQ(restoreWith(bad, {"pw"}).outcome, RestoreOutcome::NotABackup);
    // Refusal happens before anything is unpacked, so the home folder is unchanged.
    EXPECT_EQ(filesUnder(home.path()), books);
}

// Only what a restore set aside itself goes back into Data/: other files in
// restore/ (or in its subfolders) never replace the books.
TEST_F(Backup, OnlyFilesTheRestoreSetAsideGoBack)
{
    CreateBackup(store(), archive, "pw");
    closeStore();
    // Neither file was set aside by a restore.
    writeFile(restoreFolder() + "/sub/haverlet.db", "stale books");
    writeFile(restoreFolder() + "/notes.txt", "mine");
    const QMap<QString, QByteArray> books = filesUnder(home.path());
    // Even a cancelled restore must not move these files into Data/.
    EXPECT_EQ(restoreWith(archive, {std::nullopt}).outcome, RestoreOutcome::Cancelled);
    EXPECT_EQ(filesUnder(home.path()), books);

    EXPECT_TRUE(restoreWith(archive, {"pw"}).restored());
    EXPECT_EQ(readAll(restoreFolder() + "/sub/haverlet.db"), "stale books");
    EXPECT_EQ(readAll(restoreFolder() + "/notes.txt"), "mine");
    EXPECT_FALSE(QFile::exists(data() + "/notes.txt"));
}

// Books set aside by a restore that stopped before it put new books in place
// are put back first.
TEST_F(Backup, BooksLeftInRestoreByAnInterruptedRestoreArePutBack)
{
    CreateBackup(store(), archive, "pw");
    closeStore();
    const QByteArray books = readAll(Store::fileIn(home.path()));
    QDir().mkpath(restoreFolder());
    // This stages an interrupted restore: the store sits in restore/ and Data/ has none.
    ASSERT_TRUE(QFile::rename(Store::fileIn(home.path()), restoreFolder() + "/haverlet.db"));

    // The books are put back first, even when the password is then cancelled.
    EXPECT_EQ(restoreWith(archive, {std::nullopt}).outcome, RestoreOutcome::Cancelled);
    EXPECT_EQ(readAll(Store::fileIn(home.path())), books);
    EXPECT_FALSE(QFile::exists(restoreFolder() + "/haverlet.db"));
}

// A backup of books made by an earlier version is brought up to date; the
// secrets it kept in clear are hashed on the way and leave no clear copy.
TEST_F(Backup, OlderBooksAreUpgradedOnRestore)
{
    // Store fixtures saved by earlier schema versions.
    for (const char* fixture : {"haverlet-v1.db", "haverlet-v4.db", "haverlet-v5.db"}) {
        SCOPED_TRACE(fixture);
        const QByteArray old = readAll(QString(HAVERLET_STORE_FIXTURES "/") + fixture);
        ASSERT_FALSE(old.isEmpty());
        const QString oldFile = out.filePath(QString(fixture) + ".counted");
        writeFile(oldFile, old);
        BackupManifest m;
        {
            Store counted(oldFile);
            CountBooks(counted, m);
        }
        m.format = 1;
        // Index 10 is the digit after "haverlet-v": "haverlet-v4.db" gives schema 4. This only
        // works for single-digit versions.
        m.schema = QString(fixture).mid(10, 1).toInt();
        writeArchive(archive, {{"manifest.json", ManifestBytes(m)}, {"haverlet.db", old}});

        const RestoreResult result = restoreWith(archive, {"pw"});
        ASSERT_TRUE(result.restored()) << result.message.toStdString();
        reopen();
        // The restored books carry the current schema, and their tenant count matches the
        // manifest's.
        EXPECT_EQ(scalar("PRAGMA user_version").toInt(), Schema::Version);
        EXPECT_EQ(count("tenant"), m.tenants);
        closeStore();
        // The listed clear-text strings must appear nowhere in the bytes of the books under home.
        EXPECT_EQ(SecretsIn(BooksBytes(home.path()), {"lockpw4", "backuppw4"}), QStringList{});
        // restore/ is emptied again after each fixture's restore.
        EXPECT_EQ(QDir(restoreFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    }
}

// The proof: every secret set through the settings is absent from the books'
// files and from the store inside a backup, but for the SMTP password where
// no secret store answers (here: none), which the books keep and say so.
TEST_F(Backup, NoSecretInClearInTheBooksOrTheirBackup)
{
    const QStringList lockSecrets = {"lock-Secret-7", "backup-Spare-7", "answer-Oslo-7"};
    UserRow user = FindUser(store()).value_or(UserRow{});
    user.passquestion = "City of Birth"; // the answer goes with its question
    SaveSettings(store(), std::nullopt, user, {lockSecrets[0], lockSecrets[1], lockSecrets[2]});
    // The SMTP password is passed apart from the other mail settings.
    Books::StoreMailSettings(store(), {"localhost:2525", "lee@example.com", "Lee", "lee", {}}, QString("mail-Word-7"));
    // With no secret store answering, the books report that they hold the SMTP password
    // themselves.
    EXPECT_TRUE(Books::SmtpPasswordInBooks(store()));
    CreateBackup(store(), archive, "pw");
    closeStore();

    const QByteArray books = BooksBytes(home.path());
    // This is the store as it lies inside the archive, opened with its password.
    const QByteArray backup = BackupStoreBytes(archive, "pw");
    EXPECT_EQ(SecretsIn(books, lockSecrets), QStringList{});
    EXPECT_EQ(SecretsIn(backup, lockSecrets), QStringList{});
    // The SMTP password is the only secret expected in clear.
    EXPECT_EQ(SecretsIn(books, {"mail-Word-7"}), QStringList{"mail-Word-7"});
}

// The manifest's time says its zone; a manifest written without one (older
// programs) is read as local time.
TEST_F(Backup, TheManifestTimeStatesItsZone)
{
    BackupManifest m;
    m.format = 1;
    m.schema = Schema::Version;
    // An offset of 2 * 3600 seconds is written as +02:00.
    m.created = QDateTime(QDate(2026, 5, 10), QTime(14, 30), Qt::OffsetFromUTC, 2 * 3600);
    const QByteArray bytes = ManifestBytes(m);
    EXPECT_TRUE(bytes.contains("\"created\": \"2026-05-10T14:30:00+02:00\"")) << bytes.toStdString();
    // Parsing gives back the same instant.
    EXPECT_EQ(ParseManifest(bytes)->created.toMSecsSinceEpoch(), m.created.toMSecsSinceEpoch());

    const QDateTime now = Clock::now();
    m.created = now;
    // The comparison is in whole seconds, since the written time carries none smaller, as the
    // expected text above shows.
    EXPECT_EQ(ParseManifest(ManifestBytes(m))->created.toSecsSinceEpoch(), now.toSecsSinceEpoch());

    QByteArray older = bytes;
    older.replace("2026-05-10T14:30:00+02:00", "2026-05-10T14:30:00");
    // A QDateTime built from a date and a time alone is in local time, which is how a time without
    // a zone is read.
    EXPECT_EQ(ParseManifest(older)->created, QDateTime(QDate(2026, 5, 10), QTime(14, 30)));
}
