#include "LedgerFixture.h"
#include "app/actions/Demo.h"
#include "cli/Cli.h"
#include "ledger/common/Refusal.h"
#include "ledger/deposit/Balances.h"
#include "store/BooksCopy.h"
#include "store/Schema.h"
#include "store/ServerStore.h"
#include "store/StoreChanges.h"
#include "store/UnitOfWork.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

// Every test here keeps its books on the program's own PostgreSQL cluster.
static const auto* const serverEnvironment = ::testing::AddGlobalTestEnvironment(new ServerBooksEnvironment);

namespace {

// A database of the test's own on the cluster, and the cluster's superuser's psql on it.
class ServerBooks : public LedgerTest
{
protected:
    QString address() { return storeFile(); }
    QString database() { return address().section('/', -1); }

    struct Cli
    {
        int code;
        QString out, err;
    };
    Cli cli(const QStringList& words)
    {
        Cli r{};
        QTextStream out(&r.out), err(&r.err);
        r.code = RunCli(QStringList{"--home", home.path(), "--today", "2026-05-10"} + words, out, err);
        out.flush();
        err.flush();
        return r;
    }
};

PayEntryRow payment(const QString& tenant, Money amount)
{
    PayEntryRow p;
    p.TenantID = tenant;
    p.Amount = amount;
    p.xDate = Clock::today();
    return p;
}

std::map<QString, qint64> balancesOf(Store& store)
{
    std::map<QString, qint64> out;
    for (const BalanceRow& b : StoredBalances(store))
        out[b.TenantID] = b.Balance.cents();
    return out;
}

} // namespace

// An empty database gets the whole layout, with money exact to the cent and
// keys that go on after the first rows; opened again, it is taken as it is.
TEST_F(ServerBooks, MadeInAnEmptyDatabaseAndOpenedAgain)
{
    ASSERT_TRUE(OnServer(store()));
    EXPECT_EQ(store().schemaVersion(), Schema::Version);
    EXPECT_EQ(scalar("SELECT count(*) FROM information_schema.tables WHERE table_schema = current_schema()").toInt(),
              int(Schema::tables().size()) + 1); // and the table of the layout's version
    EXPECT_EQ(scalar("SELECT data_type || ' ' || numeric_precision || ',' || numeric_scale FROM "
                     "information_schema.columns WHERE table_name = 'baldetail' AND column_name = 'amount'")
                  .toString(),
              "numeric 14,2");
    EXPECT_EQ(scalar("SELECT Name FROM property WHERE xNo = 1").toString(), "My property");
    const qint64 second =
        Statement(store(), "INSERT INTO property(Name, Address) VALUES('Annex', '')").exec().lastInsertId();
    EXPECT_EQ(second, 2);

    closeStore();
    EXPECT_EQ(scalar("SELECT count(*) FROM property").toInt(), 2);
    EXPECT_EQ(store().schemaVersion(), Schema::Version);
}

TEST_F(ServerBooks, RefusesDatabasesThatAreNotItsBooks)
{
    const auto psql = [](const QString& db, const QString& sql) { ServerBooksEnvironment::cluster()->psql(db, sql); };
    psql(database(), "CREATE TABLE invoices (id integer)");
    try {
        Store opened(address());
        ADD_FAILURE() << "a foreign database was opened";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.message(), QString("The database %1 is not a Haverlet data store.").arg(address()));
    }
    psql(database(), "DROP TABLE invoices");

    store();
    closeStore();
    psql(database(), QString("UPDATE haverlet_layout SET version = %1").arg(Schema::Version + 1));
    try {
        Store opened(address());
        ADD_FAILURE() << "a newer layout was opened";
    } catch (const StoreError& e) {
        EXPECT_TRUE(e.message().contains("was made by a newer version of Haverlet")) << e.message().toStdString();
    }
}

// Books on a server made before tenants, bill types and payments carried row
// versions gain them on opening, through the step's server form.
TEST_F(ServerBooks, TheVersionBeforeGainsRowVersions)
{
    tenant("A1");
    closeStore();
    const auto psql = [](const QString& db, const QString& sql) { ServerBooksEnvironment::cluster()->psql(db, sql); };
    for (const char* table : {"tenant", "billtype", "payentry"})
        psql(database(),
             QString("ALTER TABLE %1 DROP COLUMN rowversion, DROP COLUMN changedby, DROP COLUMN changedat").arg(table));
    psql(database(), "UPDATE haverlet_layout SET version = 16");

    EXPECT_EQ(store().schemaVersion(), Schema::Version);
    EXPECT_EQ(scalar("SELECT count(*) FROM tenant WHERE RowVersion = 0 AND ChangedBy IS NULL").toInt(), 1);
    EXPECT_EQ(scalar("SELECT count(*) FROM information_schema.columns WHERE column_name IN"
                     " ('rowversion', 'changedby', 'changedat') AND table_name IN ('tenant', 'billtype', 'payentry')")
                  .toInt(),
              9);
}

// Books copied from a file to the server and back again are the same books:
// every row, every key, every balance.
TEST_F(ServerBooks, CopiedFromAFileAndBack)
{
    const QString file = home.filePath("office.db");
    {
        Store books(file);
        BuildDemo(books, {.tenants = 12, .months = 4, .seed = 7});
    }
    Store source(file);
    const BooksCopyResult there = CopyBooks(source, address());
    EXPECT_EQ(there.tenants, 12);
    EXPECT_EQ(there.rows.value("tenant"), 12);
    EXPECT_GT(there.rows.value("baldetail"), 12 * 4);
    EXPECT_EQ(balancesOf(store()), balancesOf(source));
    // Keys go on after the copied ones.
    const qint64 last = scalar("SELECT max(xNo) FROM payentry").toLongLong();
    pay(scalar("SELECT min(ID) FROM tenant").toString(), Money::fromCents(100));
    EXPECT_EQ(scalar("SELECT max(xNo) FROM payentry").toLongLong(), last + 1);

    const QString back = home.filePath("back.db");
    const BooksCopyResult returned = CopyBooks(store(), back);
    EXPECT_EQ(returned.rows.value("payentry"), there.rows.value("payentry") + 1);
    Store copy(back);
    EXPECT_EQ(balancesOf(copy), balancesOf(store()));

    // Neither books are copied over.
    for (const QString& target : {address(), back}) {
        try {
            CopyBooks(source, target);
            ADD_FAILURE() << "copied onto " << target.toStdString();
        } catch (const StoreError& e) {
            EXPECT_TRUE(e.message().startsWith("The books can not be copied to")) << e.message().toStdString();
        }
    }
    EXPECT_EQ(balancesOf(copy), balancesOf(store()));
}

// The command line works on the server's books as on a file, and copies books.
TEST_F(ServerBooks, CommandLineOnTheServer)
{
    const Cli added = cli({"--books", address(), "tenant", "add", "A1", "--first", "Ann"});
    ASSERT_EQ(added.code, 0) << added.err.toStdString();
    EXPECT_EQ(cli({"--books", address(), "tenant", "add", "A1", "--first", "Ann"}).err.trimmed(),
              "Tenant ID was already taken, try to use another one");
    const Cli paid = cli({"--books", address(), "pay", "A1", "25"});
    ASSERT_EQ(paid.code, 0) << paid.err.toStdString();
    const Cli balances = cli({"--books", address(), "balances"});
    ASSERT_EQ(balances.code, 0) << balances.err.toStdString();
    EXPECT_TRUE(balances.out.contains("\"Balance\": 25")) << balances.out.toStdString();

    const QString file = home.filePath("copy.db");
    const Cli copied = cli({"--books", address(), "books", "copy", "--to", file});
    ASSERT_EQ(copied.code, 0) << copied.err.toStdString();
    const QJsonObject result = QJsonDocument::fromJson(copied.out.toUtf8()).object();
    EXPECT_EQ(result.value("rows").toObject().value("payentry").toInt(), 1);
    EXPECT_EQ(result.value("balancesChecked").toInt(), 1);
    const Cli again = cli({"--books", address(), "books", "copy", "--to", file});
    EXPECT_EQ(again.code, 1);
    EXPECT_TRUE(again.err.contains("the file is there already")) << again.err.toStdString();
}

// Two people on the same books: the later of two units of work that clash is
// refused whole, as a conflict that may run again, and nothing of it stays.
TEST_F(ServerBooks, ClashingUnitsOfWorkRefuseTheLaterOne)
{
    tenant("A1");
    Store other(address());
    try {
        UnitOfWork mine(store());
        const double before =
            Statement(store(), "SELECT Balance FROM balance WHERE TenantID = 'A1'").scalar().toDouble();
        {
            UnitOfWork theirs(other);
            Statement(other, "UPDATE balance SET Balance = Balance + 5 WHERE TenantID = 'A1'").exec();
            theirs.commit();
        }
        Statement(store(), "UPDATE balance SET Balance = :b WHERE TenantID = 'A1'").bind(":b", before - 7).exec();
        mine.commit();
        ADD_FAILURE() << "the later unit of work overwrote the earlier one";
    } catch (const ConflictError& e) {
        EXPECT_TRUE(e.message().contains("at the same moment. Nothing was saved: please try again."))
            << e.message().toStdString();
    }
    EXPECT_EQ(storedBalance("A1"), 5);
    // Both connections go on working.
    pay("A1", Money::fromCents(100));
    EXPECT_EQ(Statement(other, "SELECT count(*) FROM payentry").scalar().toInt(), 1);
}

// A payment divided on one desk while another desk's payment changed the
// tenant's bills is refused, and writes nothing.
TEST_F(ServerBooks, AStaleDivisionIsRefused)
{
    tenant("A1", "Ann", {"Rent"});
    const PaymentDivision stale = DividePayment(store(), "A1", Money::fromCents(6000));
    {
        Store other(address());
        PostPaymentDivision(other, payment("A1", Money::fromCents(4000)),
                            DividePayment(other, "A1", Money::fromCents(4000)));
    }
    try {
        PostPaymentDivision(store(), payment("A1", Money::fromCents(6000)), stale);
        ADD_FAILURE() << "a stale division was posted";
    } catch (const Refusal& e) {
        EXPECT_EQ(e.message(),
                  "The tenant's open bills have changed since the payment was divided; divide the payment again");
    }
    EXPECT_EQ(count("payentry"), 1);
}

// What one desk commits, the other hears from the server, by table, so that
// its windows read again what they show; its own commits it knows already.
TEST_F(ServerBooks, AnotherDesksChangesAreAnnounced)
{
    int argc = 1;
    char name[] = "test_server_books";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    StoreChanges changes(store());
    int told = 0;
    changes.setCommitted([&] { ++told; });
    tenant("A1");
    EXPECT_TRUE(changes.takeCommitted().contains("tenant"));
    EXPECT_FALSE(changes.writtenElsewhere());

    Store other(address());
    PostPaymentDivision(other, payment("A1", Money::fromCents(500)), DividePayment(other, "A1", Money::fromCents(500)));
    QSet<QString> heard;
    // The notice travels through the server: wait for it, a bounded while.
    // Waiting for events (not spinning through those already there) lets the
    // notice arrive however busy the machine is; the timer ends each wait.
    QTimer wake;
    wake.start(100);
    const QDeadlineTimer deadline(30000);
    while (!heard.contains("payentry") && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        heard.unite(changes.takeCommitted());
    }
    EXPECT_TRUE(heard.contains("payentry"));
    EXPECT_TRUE(heard.contains("deposit"));
    EXPECT_TRUE(changes.writtenElsewhere());
    EXPECT_GE(told, 2);
}
