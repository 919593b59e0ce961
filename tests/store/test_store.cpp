#include "store/RawStatement.h"
#include "store/Schema.h"
#include "store/ServerStore.h"
#include "store/Statement.h"
#include "store/Store.h"
#include "store/StoreChanges.h"
#include "store/StoreCheck.h"
#include "store/UnitOfWork.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/stat.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(Store, CreatesEveryTableWithItsColumnsInStoredOrder)
{
    QTemporaryDir home;
    Store store(Store::fileIn(home.path()));
    EXPECT_TRUE(QFile::exists(home.filePath("Data/haverlet.db")));

    ASSERT_EQ(Schema::tables().size(), 31u);
    for (const TableDef& t : Schema::tables()) {
        QSqlQuery q(store.database());
        ASSERT_TRUE(q.exec(QString("PRAGMA table_info(\"%1\")").arg(t.name))) << t.name.toStdString();
        QStringList stored;
        while (q.next())
            stored << q.value(1).toString();
        QStringList expected;
        for (const ColumnDef& c : t.columns)
            expected << c.name;
        EXPECT_EQ(stored, expected) << t.name.toStdString();
    }
    EXPECT_EQ(Statement(store, "PRAGMA user_version").scalar().toInt(), Schema::Version);
    EXPECT_EQ(LayoutDifference(store.database()).toStdString(), "");
    EXPECT_EQ(Statement(store, "PRAGMA journal_mode").scalar().toString(), "wal");
    EXPECT_EQ(Statement(store, "SELECT group_concat(ReportCode) FROM report").scalar().toString(),
              "CURBAL,PAYHIST,BELIST,BILLCHART,TNDEP,PAIDBILL,INCEXP,SCHEDE,SECDEP,RENTROLL");
}

TEST(Store, ReopensExistingStoreAndNeverReusesAutoNumbers)
{
    QTemporaryDir home;
    const QString file = Store::fileIn(home.path());
    {
        Store store(file);
        Statement(store, "INSERT INTO deposit(TenantID) VALUES('A')").exec();
        Statement(store, "INSERT INTO deposit(TenantID) VALUES('A')").exec();
        Statement(store, "DELETE FROM deposit WHERE xNo = 2").exec();
    }
    Store store(file);
    EXPECT_EQ(Statement(store, "INSERT INTO deposit(TenantID) VALUES('A')").exec().lastInsertId(), 3);
}

// Money is stored as INTEGER cents and read back as it was bound, alone or
// summed: a tenth of a unit a thousand times is exactly a hundred.
TEST(StoredMoney, ColumnsHoldWholeCents)
{
    QTemporaryDir home;
    Store store(Store::fileIn(home.path()));
    Statement insert(store, "INSERT INTO baldetail(TenantID, Amount) VALUES('A', :a)", Writes{"baldetail"});
    for (int i = 0; i < 1000; ++i)
        insert.bind(":a", Money::fromCents(10)).exec();
    insert.bind(":a", std::optional<Money>()).exec();
    EXPECT_EQ(Statement(store,
                        "SELECT DISTINCT typeof(Amount) || ' ' || coalesce(Amount, '') FROM baldetail"
                        " ORDER BY 1")
                  .scalar()
                  .toString(),
              "integer 10");
    Statement sum(store, "SELECT sum(Amount), max(Amount) FROM baldetail");
    sum.exec();
    ASSERT_TRUE(sum.next());
    EXPECT_EQ(sum.money(0), Money::fromCents(10000));
    EXPECT_EQ(sum.money(1), Money::fromCents(10));
    EXPECT_EQ(RawStatement(store, "SELECT sum(Amount) FROM baldetail").firstMoney(ZeroMoney), Money::fromCents(10000));
    // A server reads a sum of cents as NUMERIC, given as a double.
    EXPECT_EQ(Money::fromStored(QVariant(12345.0)), Money::fromCents(12345));
    EXPECT_EQ(Money::fromStored(QVariant()), ZeroMoney);
}

TEST(Store, NewPasswordRowIsNotEnabled)
{
    QTemporaryDir home;
    Store store(Store::fileIn(home.path()));
    Statement(store, "INSERT INTO user(firstpass) VALUES('secret')").exec();
    EXPECT_EQ(Statement(store, "SELECT enabled FROM user").scalar().toString(), "No");
}

// A file that is not a Haverlet store is refused by name and left byte for byte as it was.
TEST(Store, RefusesForeignOrDamagedFilesWithoutTouchingThem)
{
    QTemporaryDir home;
    const QString file = Store::fileIn(home.path());
    QDir().mkpath(home.filePath("Data"));

    QByteArray damaged = QByteArray("SQLite format 3") + '\0' + QByteArray(4000, 'x');
    const QList<QByteArray> contents = {"this is a letter to my tenants\n", damaged};
    for (const QByteArray& bytes : contents) {
        writeFile(file, bytes);
        try {
            Store store(file);
            FAIL() << "opened a file that is no store";
        } catch (const StoreError& e) {
            EXPECT_TRUE(e.message().contains(file)) << e.message().toStdString();
        }
        EXPECT_EQ(readAll(file), bytes);
    }

    // Another program's SQLite database.
    QFile::remove(file);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "other");
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec("CREATE TABLE notes(text TEXT)");
        db.close();
    }
    QSqlDatabase::removeDatabase("other");
    const QByteArray before = readAll(file);
    EXPECT_THROW(Store store(file), StoreError);
    EXPECT_EQ(readAll(file), before);
}

TEST(Store, MissingTableIsReportedAsDamage)
{
    QTemporaryDir home;
    const QString file = Store::fileIn(home.path());
    {
        Store store(file);
        store.exec("DROP TABLE incometemp");
    }
    try {
        Store store(file);
        FAIL();
    } catch (const StoreError& e) {
        EXPECT_TRUE(e.message().contains("incometemp"));
    }
}

TEST(UnitOfWork, FailureInsideNestedUnitsWritesNothing)
{
    QTemporaryDir home;
    Store store(Store::fileIn(home.path()));
    try {
        UnitOfWork outer(store);
        Statement(store, "INSERT INTO tenantbill(BillID, TenantID) VALUES('W', 'A')").exec();
        {
            UnitOfWork inner(store);
            Statement(store, "INSERT INTO tenantbill(BillID, TenantID) VALUES('W', 'B')").exec();
            inner.commit();
        }
        throw StoreError("boom");
    } catch (const StoreError&) {
    }
    EXPECT_EQ(Statement(store, "SELECT count(*) FROM tenantbill").scalar().toInt(), 0);
    EXPECT_FALSE(store.inTransaction());
}

// The statements run on SQLite's own interface take part in the unit of work
// and report a refusal as every statement does.
TEST(RawStatement, WritesInsideTheUnitAndReportsRefusals)
{
    QTemporaryDir home;
    Store store(Store::fileIn(home.path()));
    store.exec("CREATE TABLE t(k TEXT UNIQUE, v REAL, d TEXT, n INTEGER)");
    RawStatement insert(store, "INSERT INTO t(k, v, d, n) VALUES(?1, ?2, ?3, ?4)");
    RawStatement read(store, "SELECT v FROM t WHERE k = ?1");
    {
        UnitOfWork unit(store);
        insert.bind(1, QString("Zoë")).bind(2, 2.5).bind(3, QDate(2026, 2, 28)).bindNull(4).exec();
        insert.bind(1, QString("B")).bind(2, 1.0).bind(3, QDate()).bind(4, qint64(7)).exec();
        EXPECT_THROW(insert.bind(1, QString("B")).exec(), StoreError);
    } // the refusal leaves the unit to roll back
    EXPECT_EQ(Statement(store, "SELECT count(*) FROM t").scalar().toInt(), 0);

    insert.bind(1, QString("Zoë")).bind(2, Money::fromCents(250)).bind(3, QDate(2026, 2, 28)).bindNull(4).exec();
    EXPECT_EQ(Statement(store, "SELECT d FROM t WHERE k = 'Zoë'").scalar().toString(), "2026-02-28");
    EXPECT_TRUE(Statement(store, "SELECT n FROM t").scalar().isNull());
    EXPECT_EQ(read.bind(1, QString("Zoë")).firstMoney(-Money::fromCents(1)), Money::fromCents(250));
    EXPECT_EQ(read.bind(1, QString("none")).firstMoney(-Money::fromCents(1)), -Money::fromCents(1));
}

// A prepared statement the store keeps for its next use: one text run
// again while an earlier run of it still walks its rows is a statement of
// its own, and one kept after a walk left half-way starts again at the
// first row, with the values bound anew.
TEST(Statement, KeptForItsNextUseAndNeverSharedWhileInUse)
{
    QTemporaryDir home;
    Store store(Store::fileIn(home.path()));
    store.exec("CREATE TABLE t(k INTEGER)");
    for (int k = 1; k <= 3; ++k)
        Statement(store, "INSERT INTO t(k) VALUES(:k)").bind(":k", k).exec();
    const QString sql = "SELECT k FROM t WHERE k >= :from ORDER BY k";
    QStringList pairs;
    Statement outer(store, sql);
    outer.bind(":from", 1).exec();
    while (outer.next()) {
        Statement inner(store, sql);
        inner.bind(":from", outer.integer(0) + 1).exec();
        while (inner.next())
            pairs << QString("%1%2").arg(outer.integer(0)).arg(inner.integer(0));
    }
    EXPECT_EQ(pairs, (QStringList{"12", "13", "23"}));
    {
        Statement half(store, sql);
        half.bind(":from", 2).exec();
        ASSERT_TRUE(half.next());
    }
    Statement again(store, sql);
    again.bind(":from", 1).exec();
    ASSERT_TRUE(again.next());
    EXPECT_EQ(again.integer(0), 1);
    EXPECT_THROW(Statement(store, "SELECT nothing FROM t"), StoreError);
}

// A COMMIT that SQLite refuses (here a deferred constraint) rolls the unit
// back and reports it; the connection then takes the next unit.
TEST(UnitOfWork, ARefusedCommitRollsBackAndLeavesTheConnectionUsable)
{
    QTemporaryDir home;
    Store store(Store::fileIn(home.path()));
    store.exec("CREATE TABLE parent(id INTEGER PRIMARY KEY)");
    store.exec("CREATE TABLE child(p INTEGER REFERENCES parent(id) DEFERRABLE INITIALLY DEFERRED)");
    store.exec("PRAGMA foreign_keys=ON");
    {
        UnitOfWork unit(store);
        Statement(store, "INSERT INTO tenantbill(BillID, TenantID) VALUES('W', 'A')").exec();
        Statement(store, "INSERT INTO child(p) VALUES(5)").exec(); // checked only at COMMIT
        EXPECT_THROW(unit.commit(), StoreError);
    }
    EXPECT_FALSE(store.inTransaction());
    EXPECT_EQ(Statement(store, "SELECT count(*) FROM tenantbill").scalar().toInt(), 0);

    UnitOfWork next(store);
    Statement(store, "INSERT INTO tenantbill(BillID, TenantID) VALUES('W', 'B')").exec();
    next.commit();
    EXPECT_EQ(Statement(store, "SELECT count(*) FROM tenantbill").scalar().toInt(), 1);
}

// Another program writing, or a full disk, stops a unit of work without
// marking the books damaged: the message says what happened and that
// nothing was saved, and the next unit works once the cause is gone.
TEST(UnitOfWork, ABusyOrFullStoreIsNoDamage)
{
    QTemporaryDir home;
    Store store(Store::fileIn(home.path()));
    const auto failure = [&store](const char* sql) {
        try {
            UnitOfWork unit(store);
            Statement(store, sql).exec();
            unit.commit();
        } catch (const StoreError& e) {
            EXPECT_FALSE(e.isDamage());
            return e.message();
        }
        return QString();
    };
    store.exec("PRAGMA busy_timeout = 50"); // the wait before giving up, shortened here
    {
        Store other(store.filePath());
        other.begin(); // the other program's unit of work, under way
        const QString busy = failure("INSERT INTO tenantbill(BillID, TenantID) VALUES('W', 'A')");
        EXPECT_TRUE(busy.startsWith("Another program is changing the books in " + store.filePath()))
            << busy.toStdString();
        EXPECT_TRUE(busy.contains("Nothing was saved")) << busy.toStdString();
        other.rollback();
    }

    const int pages = Statement(store, "PRAGMA page_count").scalar().toInt();
    store.exec(QString("PRAGMA max_page_count = %1").arg(pages)); // the disk holds no more
    const QString full = failure("INSERT INTO log(CompUser) VALUES(printf('%.50000c', 'x'))");
    EXPECT_TRUE(full.startsWith("The disk that holds the books " + store.filePath() + " is full."))
        << full.toStdString();
    EXPECT_TRUE(full.contains("Nothing was saved")) << full.toStdString();
    EXPECT_FALSE(store.damaged());

    store.exec("PRAGMA max_page_count = 1073741823");
    EXPECT_TRUE(failure("INSERT INTO tenantbill(BillID, TenantID) VALUES('W', 'A')").isEmpty());
    EXPECT_EQ(Statement(store, "SELECT count(*) FROM tenantbill").scalar().toInt(), 1);
}

namespace {

int modeOf(const QString& path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

} // namespace

// The books are readable by their owner only, however loose the umask, and
// a store left readable by others is narrowed when it is opened.
TEST(Store, BooksAreForTheirOwnerOnly)
{
    const mode_t umaskBefore = ::umask(002);
    QTemporaryDir home;
    const QString data = home.filePath("Data");
    const QString file = Store::fileIn(home.path());
    {
        Store store(file);
        store.exec("INSERT INTO log(Status) VALUES('Fail')"); // the journal files exist while it is open
        EXPECT_EQ(modeOf(data), 0700);
        for (const QString& f : {file, file + "-wal", file + "-shm"})
            EXPECT_EQ(modeOf(f), 0600) << f.toStdString();
    }

    // Made by an earlier version, or copied in: widened again.
    ASSERT_EQ(::chmod(QFile::encodeName(data).constData(), 0775), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0664), 0);
    writeFile(file + "-journal", {});
    ASSERT_EQ(::chmod(QFile::encodeName(file + "-journal").constData(), 0644), 0);
    {
        Store store(file);
        EXPECT_EQ(modeOf(data), 0700);
        EXPECT_EQ(modeOf(file), 0600);
        EXPECT_EQ(modeOf(file + "-journal"), 0600);
        EXPECT_EQ(modeOf(file + "-wal"), 0600);
    }

    // A store outside a Data folder leaves its folder as it is.
    QTemporaryDir other;
    ASSERT_EQ(::chmod(QFile::encodeName(other.path()).constData(), 0755), 0);
    {
        Store store(other.filePath("books.db"));
    }
    EXPECT_EQ(modeOf(other.path()), 0755);
    EXPECT_EQ(modeOf(other.filePath("books.db")), 0600);
    ::umask(umaskBefore);
}

// A store whose layout is not the one of its version says how it differs,
// read-only, at its own version too (a copy of its layout is brought up to
// date in memory); the full check says so as well.
TEST(Store, TellsHowALayoutDiffersFromItsVersion)
{
    const struct
    {
        const char* change;
        const char* difference;
    } cases[] = {
        {"CREATE TABLE p2 AS SELECT xNo, xDueDate, xNote, TenantID, Method, Discount, xDate, CheckNo FROM payentry;"
         "DROP TABLE payentry; ALTER TABLE p2 RENAME TO payentry",
         "table payentry has no column Amount"},
        {"ALTER TABLE tenant ADD COLUMN Pet TEXT", "table tenant has a column Pet it should not have"},
        {"DROP TABLE incometemp", "table incometemp is missing"},
        {"DROP TABLE waiver", "table waiver is missing"},
        {"DROP INDEX baldetail_Paid", "table baldetail has no index baldetail_Paid"},
        {"DROP INDEX baldetail_Paid; CREATE INDEX baldetail_Paid ON baldetail(Paid)",
         "index baldetail_Paid of table baldetail should be (Paid, DateDue)"},
        {"CREATE INDEX extra ON tenant(Email)", "table tenant has an index extra it should not have"},
        {"PRAGMA user_version = 3", "it can not be brought up to version 4 (duplicate column name: EntryNo)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        QTemporaryDir home;
        const QString file = Store::fileIn(home.path());
        {
            Store store(file);
            for (const QString& statement : QString(c.change).split(';'))
                store.exec(statement);
        }
        QSqlDatabase::addDatabase("QSQLITE", "peek").setDatabaseName(file);
        {
            QSqlDatabase db = QSqlDatabase::database("peek");
            EXPECT_EQ(LayoutDifference(db).toStdString(), c.difference);
            db.close();
        }
        QSqlDatabase::removeDatabase("peek");
        const StoreCheckResult checked = CheckStoreFile(file, CheckDepth::Full);
        EXPECT_FALSE(checked.sound);
        EXPECT_EQ(checked.problems.value(0).toStdString(), c.difference);
    }
}

// Every file kept from an earlier version opens at the current version with
// the layout a new store has, in one step from whichever version it was.
TEST(Store, UpgradesAStoreOfEveryEarlierVersionToTheNewLayout)
{
    QTemporaryDir fresh;
    Store made(Store::fileIn(fresh.path()));

    const QStringList fixtures = QDir(HAVERLET_STORE_FIXTURES).entryList({"haverlet-v*.db"}, QDir::Files);
    ASSERT_FALSE(fixtures.isEmpty());
    for (const QString& name : fixtures) {
        SCOPED_TRACE(name.toStdString());
        QTemporaryDir home;
        QDir().mkpath(home.filePath("Data"));
        const QString file = Store::fileIn(home.path());
        ASSERT_TRUE(QFile::copy(QDir(HAVERLET_STORE_FIXTURES).filePath(name), file));
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        const qint64 tenants = [&] {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "peek");
            db.setDatabaseName(file);
            db.open();
            // The check and a restore read it at its own version as sound.
            EXPECT_EQ(LayoutDifference(db).toStdString(), "");
            QSqlQuery q(db);
            q.exec("SELECT count(*) FROM tenant");
            q.next();
            const qint64 n = q.value(0).toLongLong();
            q.finish();
            db.close();
            return n;
        }();
        QSqlDatabase::removeDatabase("peek");

        Store store(file);
        EXPECT_EQ(Statement(store, "PRAGMA user_version").scalar().toInt(), Schema::Version);
        EXPECT_EQ(LayoutDifference(store.database()).toStdString(), "");
        for (const TableDef& t : Schema::tables())
            EXPECT_EQ(StoredLayout(store.database(), t.name), StoredLayout(made.database(), t.name))
                << t.name.toStdString();
        EXPECT_EQ(Statement(store, "SELECT count(*) FROM tenant").scalar().toLongLong(), tenants);
    }
}

// The tables a committed unit of work changed, each once and in lower case;
// nothing of a unit rolled back; a table emptied whole is seen too (and a
// table dropped is still dropped); and a commit by another connection to the
// file is found when asked.
TEST(StoreChanges, TellsTheTablesOfCommittedWorkAndWritesElsewhere)
{
    QTemporaryDir home;
    Store store(Store::fileIn(home.path()));
    StoreChanges changes(store);
    int told = 0;
    changes.setCommitted([&] { ++told; });

    {
        UnitOfWork unit(store);
        store.exec("INSERT INTO tenant(ID) VALUES('A1')");
        store.exec("INSERT INTO tenant(ID) VALUES('A2')");
        store.exec("INSERT INTO log(Status) VALUES('Login')");
        unit.commit();
    }
    EXPECT_EQ(told, 1);
    EXPECT_EQ(changes.takeCommitted(), (QSet<QString>{"tenant", "log"}));
    EXPECT_TRUE(changes.takeCommitted().isEmpty());

    {
        UnitOfWork unit(store);
        store.exec("UPDATE tenant SET FirstName = 'Ann'");
    } // rolled back
    store.exec("DELETE FROM log");
    EXPECT_EQ(changes.takeCommitted(), QSet<QString>{"log"});
    EXPECT_EQ(Statement(store, "SELECT count(*) FROM tenant WHERE FirstName = 'Ann'").scalar().toInt(), 0);

    // A table is still dropped when asked.
    store.exec("CREATE TABLE scratch(x)");
    store.exec("DROP TABLE scratch");
    EXPECT_EQ(Statement(store, "SELECT count(*) FROM sqlite_master WHERE name = 'scratch'").scalar().toInt(), 0);

    EXPECT_FALSE(changes.writtenElsewhere());
    {
        Store other(Store::fileIn(home.path()));
        other.exec("DELETE FROM tenant WHERE ID = 'A2'");
    }
    EXPECT_TRUE(changes.writtenElsewhere());
    EXPECT_FALSE(changes.writtenElsewhere());
    EXPECT_TRUE(changes.takeCommitted().isEmpty());
}

// A write declares its tables, and SQLite holds the declaration against what
// the statement writes, whatever its text: a wrong one is a fault found the
// first time the statement runs; one left out is noted for the tests that run
// every use case.
TEST(DeclaredWrites, AreHeldAgainstWhatTheStatementWrites)
{
    QTemporaryDir home;
    Store store(Store::fileIn(home.path()));
    const QString hidden = "WITH c AS (SELECT 'A1' AS id) UPDATE balance SET Balance = 0"
                           " WHERE TenantID IN (SELECT id FROM c)";
    EXPECT_NO_THROW(Statement(store, hidden, Writes{"balance"}).exec());
    EXPECT_NO_THROW(RawStatement(store, "INSERT INTO log(Status) VALUES(?1)", Writes{"log"}).bind(1, "x").exec());
    EXPECT_THROW(Statement(store, hidden + " AND 1 = 1", Writes{"tenant"}), std::logic_error);
    EXPECT_THROW(Statement(store, "INSERT INTO log(Status) SELECT ID FROM tenant", Writes{"log", "tenant"}),
                 std::logic_error);
    EXPECT_THROW(RawStatement(store, "DELETE FROM log", Writes{"tenant"}), std::logic_error);
    EXPECT_TRUE(UndeclaredWrites(store).isEmpty());

    Statement(store, "DELETE FROM log WHERE Status = 'x'").exec();
    Statement(store, "SELECT count(*) FROM log").exec(); // a read declares nothing
    EXPECT_EQ(UndeclaredWrites(store), QStringList{"DELETE FROM log WHERE Status = 'x'"});
}
