// haverlet-cli as a careless user types it: every command and option with
// empty, blank, too long, negative, huge, non-numbers, wrong words and
// unknown rows. Each is refused with a message and changes nothing, or is
// valid. Also damaged stores, which are never written.
#include "CliTest.h"
#include "DamagedStore.h"
#include "ledger/tenants/Tenants.h"
#include "store/Schema.h"
#include "store/StoreCheck.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

class CliInput : public CliTest
{
protected:
    // Each test starts from the books SetUp writes; books() compares what the tables hold, while
    // bytes() compares the raw file, so a write that leaves every row as it was is still caught
    // where bytes() is used.
    CliInput() : CliTest("2026-05-10") {}

    // Every row of every table, to show that a refusal wrote nothing.
    QString books()
    {
        // A new Store on each call, so the snapshot reads what the commands left on disk, not what
        // an earlier snapshot cached.
        Store store(file());
        QString all;
        // Rows are read in rowid order, so two snapshots of unchanged tables give the same string.
        for (const TableDef& t : Schema::tables()) {
            Statement q(store, QString("SELECT * FROM \"%1\" ORDER BY rowid").arg(t.name));
            q.exec();
            while (q.next())
                for (int c = 0; c < int(t.columns.size()); ++c)
                    all += q.text(c) + '|';
            // Each table ends with a line break even when it is empty, so a row that moves from
            // one table to another changes the snapshot.
            all += '\n';
        }
        return all;
    }
    QByteArray bytes()
    {
        QFile f(file());
        // An empty array when the file can not be opened.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Tenant A with the private bill Room; WATER shared by A, entered once
    // (entry 1); one payment (1).
    void SetUp() override
    {
        // The temporary home must exist before the first command writes the books into it.
        ASSERT_TRUE(home.isValid());
        ok({"tenant", "add", "A", "--first", "Ann", "--notify-before", "3"});
        ok({"private", "add", "A", "Room", "--amount", "300", "--day", "5"});
        ok({"billtype", "add", "WATER", "--desc", "Water"});
        ok({"billtype", "assign", "WATER", "A"});
        // This is entry 1, which the bill revise and paybill cases name by number.
        ok({"bill", "enter", "WATER", "--amount", "40", "--due", "2026-05-20"});
        // This is payment 1, which the payment edit cases name; because A now exists, the plain
        // demo case is refused as a store that already has tenants.
        ok({"pay", "A", "50"});
    }
};

} // namespace

TEST_F(CliInput, CarelessInputIsRefusedAndWritesNothing)
{
    // Each string is one character past a limit: 21 for the 20-character IDs and bill names, 26
    // for the 25-character names, 41 for the 40-character description, 51 for the 50-character
    // email and note.
    const QString s21(21, 'x'), s26(26, 'x'), s41(41, 'x'), s51(51, 'x');
    struct Case
    {
        QStringList words; // those starting with a global option run as they stand
        int code;          // 1 refused, 2 usage error
        QString err;
    };
    // Code 2 means the text could not be read as the option's kind of value, as with 2.5 or
    // 99999999999 for a whole number; code 1 means it was read but broke a rule of the books, as
    // with -1 or 366 days. " A ", " Room " and " WATER " are refused as taken, so names are
    // trimmed before the duplicate test, while "a", "room" and "water" are not found, so the
    // lookup keeps case.
    const std::vector<Case> cases = {
        // tenants
        {{"tenant", "add", "", "--first", "Bo"}, 1, "Tenant ID field can not be empty"},
        {{"tenant", "add", "   ", "--first", "Bo"}, 1, "Tenant ID field can not be empty"},
        {{"tenant", "add", s21, "--first", "Bo"}, 1, "Tenant ID can not be longer than 20 characters"},
        {{"tenant", "add", "B\nC", "--first", "Bo"}, 1, "Tenant ID can not hold a line break"},
        {{"tenant", "add", " A ", "--first", "Bo"}, 1, "Tenant ID was already taken"},
        {{"tenant", "add", "B"}, 1, "First Name field can not be empty"},
        {{"tenant", "add", "B", "--first", "  "}, 1, "First Name field can not be empty"},
        {{"tenant", "add", "B", "--first", s26}, 1, "First Name can not be longer than 25 characters"},
        {{"tenant", "add", "B", "--first", "Bo", "--last", s26}, 1, "Last Name can not be longer than 25"},
        {{"tenant", "add", "B", "--first", "Bo", "--email", s51}, 1, "Email can not be longer than 50"},
        {{"tenant", "add", "B", "--first", "Bo", "--notify-by", "Fax"}, 1, "Notify By must be one of"},
        {{"tenant", "add", "B", "--first", "Bo", "--notify-before", "-1"}, 1, "Notify Day must be a whole number"},
        {{"tenant", "add", "B", "--first", "Bo", "--notify-before", "366"}, 1, "Notify Day must be a whole number"},
        {{"tenant", "add", "B", "--first", "Bo", "--notify-before", "99999999999"}, 2, "not a whole number"},
        {{"tenant", "add", "B", "--first", "Bo", "--notify-before", "2.5"}, 2, "not a whole number"},
        {{"tenant", "add", "B", "--first", "Bo", "--html", "maybe"}, 2, "--html must be yes or no"},
        {{"tenant", "add", "B", "--first", "Bo", "--html", ""}, 2, "--html must be yes or no"},
        {{"tenant", "edit", "A", "--first", ""}, 1, "First Name field can not be empty"},
        {{"tenant", "edit", "A", "--first", "   "}, 1, "First Name field can not be empty"},
        {{"tenant", "edit", "a", "--first", "Al"}, 1, "Tenant ID a does not exist"},
        {{"tenant", "delete", ""}, 1, "Tenant ID can not be blank"},
        {{"tenant", "edit", " ", "--first", "Al"}, 1, "Tenant ID can not be blank"},
        // private bills
        {{"private", "add", "A", "", "--amount", "5", "--day", "3"}, 1, "Bill Name could not be empty"},
        {{"private", "add", "A", "  ", "--amount", "5", "--day", "3"}, 1, "Bill Name could not be empty"},
        {{"private", "add", "A", " Room ", "--amount", "5", "--day", "3"}, 1, "Bill Name is already used"},
        {{"private", "add", "A", s21, "--amount", "5", "--day", "3"}, 1, "Bill Name can not be longer than 20"},
        {{"private", "add", "A", "Fridge", "--amount", "1e12", "--day", "3"}, 1, "Amount can not be more than"},
        {{"private", "add", "A", "Fridge", "--amount", "-0", "--day", "3"}, 1, "Amount must be higher than zero"},
        {{"private", "add", "A", "Fridge", "--amount", "0.001", "--day", "3"}, 1, "Amount can have no more than two"},
        {{"private", "add", "A", "Fridge", "--amount", "inf", "--day", "3"}, 2, "not a number"},
        {{"private", "add", "A", "Fridge", "--amount", "", "--day", "3"}, 2, "not a number"},
        {{"private", "add", "A", "Fridge", "--amount", "5", "--day", "-5"}, 1, "Due Date must be a day from 1 to 28"},
        {{"private", "add", "A", "Fridge", "--amount", "5"}, 1, "Due Date must be a day from 1 to 28"},
        {{"private", "add", "A", "Fridge", "--amount", "5", "--day", "3", "--latefee", "-1"}, 1, "Late Fee can not"},
        {{"private", "add", "A", "Fridge", "--amount", "5", "--day", "3", "--latefee", "1e10"},
         1,
         "Late Fee can not be more than"},
        {{"private", "add", "A", "Fridge", "--amount", "5", "--day", "3", "--pct", "y"}, 2, "must be yes or no"},
        {{"private", "add", "Z", "Fridge", "--amount", "5", "--day", "3"}, 1, "Tenant ID Z does not exist"},
        {{"private", "edit", "A", "Room", "--name", ""}, 1, "Bill Name could not be empty"},
        {{"private", "edit", "A", "Room", "--name", "  "}, 1, "Bill Name could not be empty"},
        {{"private", "edit", "A", "Room", "--amount", "0"}, 1, "Amount must be higher than zero"},
        {{"private", "edit", "A", "room", "--amount", "5"}, 1, "Tenant A has no private bill room"},
        {{"private", "delete", "A", "Nope"}, 1, "Tenant A has no private bill Nope"},
        {{"private", "edit", "", "Room", "--amount", "5"}, 1, "Tenant ID can not be blank"},
        {{"private", "delete", "A", ""}, 1, "Bill Name could not be empty"},
        // bill types
        {{"billtype", "add", "", "--desc", "Gas"}, 1, "Bill ID CANNOT BE BLANK"},
        {{"billtype", "add", "  ", "--desc", "Gas"}, 1, "Bill ID CANNOT BE BLANK"},
        {{"billtype", "add", "GAS", "--desc", "  "}, 1, "Bill Description CANNOT BE BLANK"},
        {{"billtype", "add", " WATER ", "--desc", "Water"}, 1, "This Bill ID Exists"},
        {{"billtype", "add", s21, "--desc", "Gas"}, 1, "Bill ID can not be longer than 20"},
        {{"billtype", "add", "GAS", "--desc", s41}, 1, "Description can not be longer than 40"},
        {{"billtype", "add", "GAS", "--desc", "Gas", "--latefee", "-1"}, 1, "Late Fee can not be below zero"},
        {{"billtype", "edit", "WATER", "--desc", ""}, 1, "Field 'Desc' must have a value"},
        {{"billtype", "edit", "WATER", "--shared", "maybe"}, 2, "must be yes or no"},
        {{"billtype", "edit", "water", "--desc", "Water"}, 1, "Bill ID water does not exist"},
        {{"billtype", "assign", "NOPE", "A"}, 1, "Bill ID NOPE does not exist"},
        {{"billtype", "delete", "NOPE"}, 1, "Bill ID NOPE does not exist"},
        {{"billtype", "edit", "", "--desc", "Gas"}, 1, "Bill ID can not be blank"},
        {{"billtype", "assign", "WATER", "A", " "}, 1, "Tenant ID can not be blank"},
        {{"billtype", "unassign", "WATER", ""}, 1, "Tenant ID can not be blank"},
        {{"billtype", "delete", ""}, 1, "Bill ID can not be blank"},
        {{"billtype", "show", ""}, 1, "Bill ID can not be blank"},
        {{"issuer", "delete", ""}, 1, "Company Name field can not be empty"},
        // entered bills
        {{"bill", "enter", "WATER", "--amount", "5", "--due", "2026-06-01", "--status", ""}, 1, "Status must be"},
        {{"bill", "enter", "WATER", "--amount", "5", "--due", "2026-06-01", "--status", "  "}, 1, "Status must be"},
        {{"bill", "enter", "WATER", "--amount", "5", "--due", "2026-06-01", "--status", "OPEN"}, 1, "Status must be"},
        {{"bill", "enter", "WATER", "--amount", "1e12", "--due", "2026-06-01"}, 1, "Bill Amount can not be more than"},
        {{"bill", "enter", "WATER", "--amount", "5", "--due", ""}, 2, "not a date"},
        {{"bill", "enter", "WATER", "--amount", "1e-320", "--due", "2026-06-01"}, 1, "Bill Amount must be higher"},
        {{"bill", "revise", "1", "--amount", "0.004"}, 1, "Bill Amount can have no more than two decimals"},
        {{"paybill", "add", "--entry", "1", "--amount", "1e-320", "--status", "PAID", "--type", "Cash"},
         1,
         "Amount must be higher than zero"},
        {{"bill", "enter", "", "--amount", "5"}, 1, "Bill ID can not be blank"},
        {{"bill", "revise", "-1", "--amount", "5"}, 1, "Bill entry -1 does not exist"},
        {{"bill", "revise", "1", "--amount", "1e12"}, 1, "Bill Amount can not be more than"},
        {{"bill", "revise", "1", "--due", "2026-02-29"}, 2, "not a date"},
        // settings
        {{"settings", "set", "--note", QString("Pay by the 5th\x01\x1b[2J")}, 1, "Bill Message can not hold a control"},
        {{"settings", "set", "--email", "a@b..c"}, 1, "Your E-Mail a@b..c is not an e-mail address"},
        {{"settings", "mail", "--email", "a@b.-c"}, 1, "Your E-Mail a@b.-c is not an e-mail address"},
        // deliveries and files: blank never means every tenant, or no file
        {{"bills", "send", "--tenant", "", "--by", "email"}, 1, "Tenant ID can not be blank"},
        {{"bills", "send", "--tenant", " ", "--by", "print", "--pdf", "b.pdf"}, 1, "Tenant ID can not be blank"},
        {{"bills", "send", "--all", "--by", "print", "--pdf", ""}, 2, "--pdf needs a file name"},
        {{"report", "CURBAL", "--csv", " "}, 2, "--csv needs a file name"},
        {{"waiver", "list", "--tenant", " "}, 1, "Tenant ID can not be blank"},
        {{"backup", "create", "", "--password", "pw"}, 1, "Please select the destination file."},
        {{"backup", "restore", "", "--password", "pw"}, 1, "Please select the source file."},
        // payments
        {{"pay", "A", "1e12"}, 1, "Payment Amount can not be more than"},
        {{"pay", "A", "0.004"}, 1, "Payment Amount can have no more than two decimals"},
        {{"pay", "A", "1e-320"}, 1, "Payment Amount must be higher than zero"},
        {{"pay", "A", "nan"}, 2, "not a number"},
        {{"pay", "A", "5", "--method", ""}, 1, "Payment Method must be Cash or Check"},
        {{"pay", "A", "5", "--check-no", "123"}, 1, "A Cash payment has no Check No"},
        {{"pay", "A", "5", "--waive", "0"}, 1, "Row 0 of the payment division is not a bill"},
        {{"pay", "A", "5", "--waive", "x"}, 2, "not a whole number"},
        {{"pay", "A", "5", "--note", s51}, 1, "Note can not be longer than 50"},
        {{"payment", "edit", "1", "--method", ""}, 1, "Payment Method must be Cash or Check"},
        {{"payment", "edit", "1", "--discount", "-1"}, 1, "Discount can not be below zero"},
        {{"payment", "edit", "1", "--discount", "1e12"}, 1, "Discount can not be more than"},
        // the demo, and the command line itself
        {{"demo"}, 1, "this store already has tenants"},
        {{"demo", "--tenants", "0"}, 2, "--tenants must be from 1 to 10000"},
        {{"demo", "--tenants", "10001"}, 2, "--tenants must be from 1 to 10000"},
        {{"demo", "--months", "61"}, 2, "--months must be from 1 to 60"},
        {{"demo", "--tenants", "1e9"}, 2, "not a whole number"},
        {{"--home", "", "init"}, 2, "--home needs a folder"},
        {{"--home", "  ", "tenant", "add", "B", "--first", "Bo"}, 2, "--home needs a folder"},
        {{"--home", home.path(), "--today", "2026-05-10", "--today", "2026-05-11", "recalc"},
         2,
         "option --today given twice"},
    };
    // One snapshot before the whole list and one after it: a case that wrote makes the final
    // comparison fail without naming which case it was.
    const QString before = books();
    for (const Case& c : cases) {
        // The flag is set only for cases that begin with a global option such as --home, so that
        // those reach the program as written.
        const Result r = run(c.words, c.words.first().startsWith("--")); // global options as given
        const std::string what = c.words.join(' ').toStdString();
        EXPECT_EQ(r.code, c.code) << what << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.err)) << what << ": " << r.err.toStdString();
        // A refusal prints only to the error stream; standard output stays empty.
        EXPECT_TRUE(r.out.isEmpty()) << what << ": " << r.out.toStdString();
    }
    EXPECT_EQ(books(), before);
}

// What a careless hand types that is still meant plainly is taken, cleaned.
TEST_F(CliInput, CarelessButPlainInputIsStoredClean)
{
    // Padded ID and name, a lower-case Notify By, an upper-case yes and a leading space before the
    // number are all accepted.
    ok({"tenant", "add", " B ", "--first", " Bo ", "--notify-by", "printed", "--html", "YES", "--notify-before", " 7"});
    // A new Store for each lookup, so it sees the state after the latest command.
    auto tenant = [this](const QString& id) {
        Store store(file());
        return FindTenant(store, id);
    };
    const std::optional<TenantRow> b = tenant("B");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->FirstName, "Bo");
    // "printed" is stored in the capitalised form the books use.
    EXPECT_EQ(b->NotifyBy, "Printed");
    EXPECT_TRUE(b->SendHTML);
    EXPECT_EQ(b->NotifyBefore, 7);
    // An empty value clears the days of notice, which then reads as false.
    ok({"tenant", "edit", "A", "--notify-before", ""}); // no days of notice
    EXPECT_FALSE(tenant("A")->NotifyBefore);
    // The ID is exactly 20 characters but more than 20 UTF-8 bytes, so the limit that refused 21
    // x's counts characters.
    ok({"tenant", "add", QString::fromUtf8("Zoë-Ørsted-Łódź-Ünal"), "--first", QString::fromUtf8("Zoë")}); // 20 letters
    EXPECT_EQ(tenant(QString::fromUtf8("Zoë-Ørsted-Łódź-Ünal"))->FirstName, QString::fromUtf8("Zoë"));
    ok({"private", "add", "B", " Fridge ", "--amount", "20", "--day", "3"});
    ok({"billtype", "add", " GAS ", "--desc", "Gas"});
    // The second entry in the books, hence xNo 2 below; "paid" is stored upper case.
    ok({"bill", "enter", "WATER", "--amount", "5", "--due", "2026-06-01", "--status", "paid"});
    Store store(file());
    // The padded bill name and bill ID were stored trimmed.
    EXPECT_EQ(Statement(store, "SELECT BillID FROM privatebill WHERE TenantID = 'B'").scalar().toString(), "Fridge");
    EXPECT_TRUE(Statement(store, "SELECT 1 FROM billtype WHERE xCode = 'GAS'").scalar().isValid());
    EXPECT_EQ(Statement(store, "SELECT xStatus FROM billentry WHERE xNo = 2").scalar().toString(), "PAID");
}

// A store with one index page overwritten, as a failing disk leaves it: the
// commands that would write refuse it by name, and the file stays as it is,
// byte for byte; check finds the damage, and says a sound store is sound.
TEST_F(CliInput, DamagedStoreIsNeverWritten)
{
    // First on untouched books, to show check does not call a sound store damaged.
    const Result sound = run({"check"});
    EXPECT_EQ(sound.code, 0) << sound.err.toStdString();
    EXPECT_EQ(sound.out.trimmed(), QString("The data store %1 is sound.").arg(file()));
    // The sound file, written back before each index is damaged so each round has exactly one
    // damaged page.
    const QByteArray intact = bytes();
    // Neither command reads the first index, so only a check finds it.
    for (const char* index : {"payentry_xDate", "baldetail_TenantID", "sqlite_autoindex_tenant_1"}) {
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(intact);
        f.close();
        // A positive return is required before any command runs, so a damage that did not happen
        // can not pass as a refusal.
        ASSERT_GT(DamagePage(file(), index), 0) << index;
        const QByteArray damaged = bytes();
        // check and init refuse too, with the same exit code and message as the commands that
        // write.
        for (const QStringList& words : {QStringList{"startup"}, QStringList{"tenant", "add", "C", "--first", "Cy"},
                                         QStringList{"check"}, QStringList{"init"}}) {
            const Result r = run(words);
            EXPECT_EQ(r.code, 1) << index << " " << words.join(' ').toStdString();
            EXPECT_TRUE(r.err.startsWith(QString("The data store %1 is damaged").arg(file()))) << r.err.toStdString();
            EXPECT_TRUE(r.err.contains("restore your books from a backup")) << r.err.toStdString();
            // Compared byte for byte rather than through books(), so any change to the file, not
            // just to its rows, fails.
            EXPECT_TRUE(bytes() == damaged) << index << " " << words.join(' ').toStdString() << " changed the file";
        }
    }
}

// The check before a command writes runs only when the books changed since
// they were last found sound by another hand than this program's: not
// after its own writes, never for a read; a change by another program is
// checked, and damage is refused however the check was left.
TEST_F(CliInput, BooksAreCheckedBeforeAWriteOnlyWhenAnotherHandChangedThem)
{
    // A separate connection named "other" changes the file, as a program other than this one
    // would.
    const auto otherProgram = [&](const QString& sql) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "other");
            db.setDatabaseName(file());
            ASSERT_TRUE(db.open());
            ASSERT_TRUE(QSqlQuery(db).exec(sql));
            db.close();
        }
        QSqlDatabase::removeDatabase("other");
    };
    // Traced: the set-up's own writes need no check; a change by the other connection makes the
    // next write check once; after that write, and after a refused duplicate, none; a check after
    // VACUUM finds the books sound, so the next write needs none; a damaged page makes a write
    // check and refuse, and since it was never found sound, the next write checks and refuses
    // again.
    const struct
    {
        const char* before; // what another program does first, if anything
        QStringList words;
        // The quick checks the command itself made, counted as the change in QuickChecksMade.
        int checks;
        int code;
    } steps[] = {
        {nullptr, {"tenant", "add", "B", "--first", "Ann"}, 0, 0}, // the set-up's commands left them
        {nullptr, {"tenant", "add", "C", "--first", "Ann"}, 0, 0},
        {nullptr, {"balances"}, 0, 0},
        {"UPDATE tenant SET FirstName = 'Al' WHERE ID = 'A'", {"tenant", "add", "D", "--first", "Ann"}, 1, 0},
        {nullptr, {"tenant", "add", "E", "--first", "Ann"}, 0, 0},
        {nullptr, {"tenant", "add", "E", "--first", "Ann"}, 0, 1}, // refused: nothing changes
        {nullptr, {"tenant", "add", "F", "--first", "Ann"}, 0, 0},
        {"VACUUM", {"check"}, 0, 0}, // found sound as it stands
        {nullptr, {"tenant", "add", "G", "--first", "Ann"}, 0, 0},
        {"damage", {"tenant", "add", "H", "--first", "Ann"}, 1, 1},
        {nullptr, {"tenant", "add", "H", "--first", "Ann"}, 1, 1},
    };
    for (const auto& step : steps) {
        const QString what = step.words.join(' ');
        // "damage" is not SQL: it overwrites a page of an index directly instead of going through
        // a connection.
        if (step.before && QString(step.before) == "damage")
            ASSERT_GT(DamagePage(file(), "baldetail_Paid"), 0);
        else if (step.before)
            otherProgram(step.before);
        const int checksBefore = QuickChecksMade();
        const Result r = run(step.words);
        EXPECT_EQ(r.code, step.code) << what.toStdString() << ": " << r.err.toStdString();
        EXPECT_EQ(QuickChecksMade() - checksBefore, step.checks) << what.toStdString();
        // A refusal that followed a check must be the damage message, not another error.
        if (step.code == 1 && step.checks == 1)
            EXPECT_TRUE(r.err.startsWith(QString("The data store %1 is damaged").arg(file()))) << r.err.toStdString();
    }
}

// Books made by a newer version are called so by every command, and left as
// they are.
TEST_F(CliInput, NewerBooksAreCalledSo)
{
    {
        // In its own scope, so the store is closed before its bytes are read.
        Store store(file());
        // A user_version one past Schema::Version marks the books as made by a newer version.
        store.exec(QString("PRAGMA user_version = %1").arg(Schema::Version + 1));
    }
    const QByteArray newer = bytes();
    // balances only reads, yet is refused the same way as the commands that write.
    for (const QStringList& words : {QStringList{"check"}, QStringList{"init"}, QStringList{"balances"},
                                     QStringList{"tenant", "add", "C", "--first", "Cy"}}) {
        const Result r = run(words);
        EXPECT_EQ(r.code, 1) << words.join(' ').toStdString();
        EXPECT_EQ(r.err.trimmed(), QString("The data store %1 was made by a newer version of Haverlet.").arg(file()))
            << words.join(' ').toStdString();
        // No command upgrades or rewrites the newer books.
        EXPECT_TRUE(bytes() == newer) << words.join(' ').toStdString() << " changed the file";
    }
}

// The check takes from others what the books allow them, as every other command does.
TEST_F(CliInput, CheckNarrowsThePermissionsOfTheBooks)
{
    // Group and others may read the books before the check.
    QFile::setPermissions(file(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    // Others may list and enter the folder before the check.
    QFile::setPermissions(home.filePath("Data"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    ok({"check"});
    // After check, neither group nor others may read the file.
    EXPECT_EQ(QFile::permissions(file()) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions{});
    // Others may neither list nor enter the folder.
    EXPECT_EQ(QFile::permissions(home.filePath("Data")) & (QFile::ReadOther | QFile::ExeOther), QFile::Permissions{});
}
