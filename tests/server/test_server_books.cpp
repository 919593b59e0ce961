#include "LayoutRewind.h"
#include "LedgerFixture.h"
#include "app/ReadModel.h"
#include "app/actions/Demo.h"
#include "app/actions/ExpenseActions.h"
#include "backup/Backup.h"
#include "cli/Cli.h"
#include "ledger/common/Refusal.h"
#include "ledger/deposit/BalanceWrites.h"
#include "ledger/lists/ListQueries.h"
#include "ledger/payments/PaymentDivisionWrites.h"
#include "ledger/settings/SettingWrites.h"
#include "ledger/tenants/TenantWrites.h"
#include "store/BooksCopy.h"
#include "store/Schema.h"
#include "store/ServerRoles.h"
#include "store/ServerStore.h"
#include "store/StoreChanges.h"
#include "store/TaxForms.h"
#include "store/UnitOfWork.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <thread>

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
              "bigint 64,0");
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

// Books on a server made before payments remembered the day they were
// entered gain it on opening: each tenant's newest payment takes the day of
// its latest payment, so that the day stays where it was.
TEST_F(ServerBooks, TheVersionBeforeGainsTheDayPaymentsWereEntered)
{
    tenant("A1");
    Clock::setToday({2026, 5, 3});
    pay("A1", 10_m);
    Clock::setToday({2026, 5, 9});
    pay("A1", 20_m);
    closeStore();
    RewindLayout(19, true, [this](const QString& sql) { ServerBooksEnvironment::cluster()->psql(database(), sql); });

    EXPECT_EQ(store().schemaVersion(), Schema::Version);
    EXPECT_EQ(scalar("SELECT count(*) FROM payentry WHERE PostedOn IS NOT NULL").toInt(), 2);
    RecalculateLatestPayments(store());
    EXPECT_EQ(scalar("SELECT LatestPayment FROM balance").toString(), "2026-05-09");
}

// Books on a server of an older layout gain, on opening, through the steps'
// server forms: row versions of tenants, bill types and payments; the day an
// item's late fee counts from, and the items' indexes by tenant without money.
TEST_F(ServerBooks, OlderBooksGainTheLaterStepsThroughTheirServerForms)
{
    tenant("A1");
    closeStore();
    RewindLayout(16, true, [this](const QString& sql) { ServerBooksEnvironment::cluster()->psql(database(), sql); });

    EXPECT_EQ(store().schemaVersion(), Schema::Version);
    EXPECT_EQ(scalar("SELECT count(*) FROM tenant WHERE RowVersion = 0 AND ChangedBy IS NULL").toInt(), 1);
    EXPECT_EQ(scalar("SELECT count(*) FROM information_schema.columns WHERE column_name IN"
                     " ('rowversion', 'changedby', 'changedat') AND table_name IN ('tenant', 'billtype', 'payentry')")
                  .toInt(),
              9);
    EXPECT_EQ(scalar("SELECT count(*) FROM information_schema.columns WHERE table_name = 'baldetail'"
                     " AND column_name = 'feefrom'")
                  .toInt(),
              1);
    // The items' index by tenant without money; closed items' money in an index of some rows.
    EXPECT_EQ(scalar("SELECT count(*) FROM pg_indexes WHERE tablename = 'baldetail' AND ((indexname ="
                     " 'baldetail_tenantid' AND indexdef LIKE '%(tenantid, billid, datedue, entryno, paid)')"
                     " OR (indexname = 'baldetail_closeduneven' AND indexdef LIKE"
                     " '%(tenantid, amount, amtpaid, latefee, lfpaid) WHERE %'))")
                  .toInt(),
              2);
}

// Books on a server made before they named their currency name the one they
// showed, and each category gains its line of the German form, through the
// step's server form.
TEST_F(ServerBooks, TheVersionBeforeNamesItsCurrency)
{
    SaveSettings(store(), OptionalRow{}, std::nullopt);
    closeStore();
    RewindLayout(20, true, [this](const QString& sql) { ServerBooksEnvironment::cluster()->psql(database(), sql); });

    EXPECT_EQ(store().schemaVersion(), Schema::Version);
    EXPECT_EQ(scalar("SELECT Currency FROM optional").toString(), "USD");
    EXPECT_EQ(scalar("SELECT count(*) FROM optional WHERE IBAN IS NULL AND BIC IS NULL").toInt(), 1);
    EXPECT_EQ(scalar("SELECT AnlageVLine FROM category WHERE Name = 'Repairs'").toInt(), int(AnlageV::Maintenance));
    EXPECT_EQ(scalar("SELECT count(*) FROM category WHERE AnlageVLine IS NULL").toInt(), 0);
}

// Books on a server of the version before gain the index that compares a
// payment reference with the tenants' IDs in any letter case, and use it.
TEST_F(ServerBooks, TheVersionBeforeComparesReferencesInAnyLetterCase)
{
    tenant("ab1");
    closeStore();
    RewindLayout(23, true, [this](const QString& sql) { ServerBooksEnvironment::cluster()->psql(database(), sql); });

    EXPECT_EQ(store().schemaVersion(), Schema::Version);
    EXPECT_EQ(scalar("SELECT count(*) FROM pg_indexes WHERE indexname = 'tenant_upper_id'").toInt(), 1);
    TenantRow row;
    row.ID = "AB1";
    row.FirstName = "Bo";
    try {
        CheckPaymentReference(store(), row);
        ADD_FAILURE() << "a reference in another letter case was taken";
    } catch (const Refusal& e) {
        EXPECT_EQ(e.message(), "Payment reference AB1 is the reference of tenant ab1");
    }
}

// A receipt's copy is a file beside books in a file; books on a server have
// no folder every desk shares, so a receipt is refused there and nothing is
// stored or copied.
TEST_F(ServerBooks, AReceiptIsRefusedWithBooksOnAServer)
{
    QFile receipt(home.filePath("till.pdf"));
    ASSERT_TRUE(receipt.open(QIODevice::WriteOnly));
    receipt.write("%PDF-1.4\n");
    receipt.close();
    const QString refusal = "Receipts are kept only with books on this computer: store the expense without one";
    ExpenseRow row;
    row.xDate = Clock::today();
    row.Payee = "City Water";
    row.Amount = Money::fromCents(7550);
    try {
        Books::SaveExpense(store(), row, receipt.fileName());
        ADD_FAILURE() << "a receipt was taken";
    } catch (const Refusal& e) {
        EXPECT_EQ(e.message(), refusal);
    }
    EXPECT_EQ(scalar("SELECT count(*) FROM expense").toInt(), 0);
    EXPECT_THROW(Books::AttachReceipt(store(), 1, receipt.fileName()), Refusal);
    // No folder named after the address was made where the program runs.
    EXPECT_FALSE(QDir::current().exists("postgresql:"));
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

// Two people on the same books: a unit of work that would touch what
// another's unit under way touches waits for it to end, and then sees what
// it wrote: neither change is lost, and neither is refused.
TEST_F(ServerBooks, AUnitOfWorkWaitsForAnotherOnTheSameBooks)
{
    tenant("A1");
    PgCluster& cluster = *ServerBooksEnvironment::cluster();
    std::thread other;
    QString failed;
    {
        UnitOfWork mine(store());
        Statement(store(), "UPDATE balance SET Balance = Balance - 700 WHERE TenantID = 'A1'").exec();
        const QString books = address();
        other = std::thread([books, &failed] {
            try {
                Store desk(books);
                UnitOfWork theirs(desk);
                Statement(desk, "UPDATE balance SET Balance = Balance + 500 WHERE TenantID = 'A1'").exec();
                theirs.commit();
            } catch (const StoreError& e) {
                failed = e.message();
            }
        });
        const QDeadlineTimer deadline(60000);
        while (
            cluster.psql(database(), "SELECT count(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock'").trimmed()
            != "1")
            if (deadline.hasExpired())
                break;
        mine.commit();
    }
    other.join();
    EXPECT_EQ(failed, "");
    EXPECT_EQ(storedBalance("A1"), -2);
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
// A window's list longer than a page reads its rest after the first page
// (the tenant page, the drop-downs) on the server as on a file.
TEST_F(ServerBooks, AListLongerThanAPageIsReadWhole)
{
    {
        UnitOfWork unit(store());
        for (int i = 0; i < ReadModel::PageSize + 10; ++i) {
            TenantRow t;
            t.ID = QString("T%1").arg(i, 4, 10, QChar('0'));
            t.FirstName = "Ann";
            StoreTenant(store(), t, true);
        }
        unit.commit();
    }
    ReadModel tenants(Lists::Tenants());
    int failures = 0;
    QObject::connect(&tenants, &ReadModel::failed, [&] { ++failures; });
    tenants.reread(store().database());
    EXPECT_EQ(tenants.rowCount(), ReadModel::PageSize);
    tenants.setWholeList(true); // as the tenant page: the rest after the first page
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(tenants.rowCount(), ReadModel::PageSize + 10);
}

TEST_F(ServerBooks, AnotherDesksChangesAreAnnounced)
{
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

// Each person logs in as their own login: office staff enter and change but
// delete nothing; an owner does everything.
// The log names who entered and removed money, and the server's refusals
// are said in words, with nothing written.
TEST_F(ServerBooks, OfficeStaffAndOwners)
{
    PgCluster& cluster = *ServerBooksEnvironment::cluster();
    cluster.psql(database(), "CREATE ROLE sam LOGIN; CREATE ROLE olga LOGIN");
    const QString staff = cluster.url(database(), "sam"), owner = cluster.url(database(), "olga");
    ASSERT_EQ(cli({"--books", address(), "tenant", "add", "A1", "--first", "Ann"}).code, 0);
    ASSERT_EQ(cli({"--books", address(), "billtype", "add", "WATER", "--desc", "Water"}).code, 0);
    ASSERT_EQ(cli({"--books", address(), "billtype", "assign", "WATER", "A1"}).code, 0);

    // Before anyone grants anything, a login may not even read the books.
    const Cli unknown = cli({"--books", staff, "balances"});
    EXPECT_EQ(unknown.code, 1);
    EXPECT_EQ(
        unknown.err.trimmed(),
        QString("Your login may not read the books %1: ask the owner of the books to grant it access.").arg(staff));

    for (const QStringList& grant :
         {QStringList{"--role", "sam", "--as", "staff"}, {"--role", "olga", "--as", "owner"}}) {
        const Cli granted = cli(QStringList{"--books", address(), "books", "grant"} + grant);
        ASSERT_EQ(granted.code, 0) << granted.err.toStdString();
    }
    const Cli paid = cli({"--books", staff, "pay", "A1", "25"});
    ASSERT_EQ(paid.code, 0) << paid.err.toStdString();
    const QString payment = QString::number(
        QJsonDocument::fromJson(paid.out.toUtf8()).object().value("xNo").toInteger());
    ASSERT_EQ(cli({"--books", staff, "payment", "edit", payment, "--amount", "30"}).code, 0);
    const Cli entered = cli({"--books", staff, "bill", "enter", "WATER", "--amount", "40", "--due", "2026-05-20"});
    ASSERT_EQ(entered.code, 0) << entered.err.toStdString();
    const QString bill = entered.out.trimmed();

    struct Refused
    {
        QStringList words;
        QString message;
    };
    const std::vector<Refused> refused{
        {{"payment", "remove", payment}, "You may not delete payments in these books: ask the owner of the books."},
        {{"bill", "remove", bill}, "You may not delete tenants' bills in these books: ask the owner of the books."},
        {{"tenant", "delete", "A1", "--force"},
         "You may not delete anything in these books: ask the owner of the books."},
        {{"log", "clear"}, "You may not delete log entries in these books: ask the owner of the books."},
        {{"books", "grant", "--role", "sam", "--as", "owner"},
         "Only an owner of the books may say who works with them: ask the owner."},
    };
    const auto before = balancesOf(store());
    const qint64 logged = count("log");
    for (const Refused& r : refused) {
        const Cli c = cli(QStringList{"--books", staff} + r.words);
        EXPECT_EQ(c.code, 1) << r.words.join(' ').toStdString();
        EXPECT_EQ(c.err.trimmed(), r.message) << r.words.join(' ').toStdString();
    }
    EXPECT_EQ(balancesOf(store()), before);
    EXPECT_EQ(count("log"), logged);
    EXPECT_EQ(count("payentry"), 1);

    // The owner may; the log says who did what.
    ASSERT_EQ(cli({"--books", owner, "payment", "remove", payment}).code, 0);
    ASSERT_EQ(cli({"--books", owner, "bill", "remove", bill}).code, 0);
    std::vector<std::pair<QString, QString>> log;
    Statement q(store(), "SELECT Status, CompUser, CompName FROM log ORDER BY XNo");
    q.exec();
    while (q.next()) {
        log.emplace_back(q.text(0), q.text(1));
        EXPECT_EQ(q.text(2), QSysInfo::machineHostName().left(30));
    }
    const std::vector<std::pair<QString, QString>> expected{
        {"Payment", "sam"}, {"Pay. edit", "sam"}, {"Bill", "sam"}, {"Pay. del.", "olga"}, {"Bill del.", "olga"}};
    EXPECT_EQ(log, expected);

    // Grants need a login the server knows, and books on a server.
    EXPECT_EQ(cli({"--books", address(), "books", "grant", "--role", "nobody", "--as", "staff"}).err.trimmed(),
              "The server knows no login nobody: the server's administrator creates it first.");
    EXPECT_EQ(cli({"--books", address(), "books", "grant", "--role", "sam", "--as", "boss"}).code, 2);
    EXPECT_EQ(cli({"books", "grant", "--role", "sam", "--as", "staff"}).err.trimmed(),
              "Books in a file belong to the user of the computer: there is nobody to grant anything to.");
}

// The statements in the documentation are those the command runs.
TEST(OfficeRoles, TheDocumentedStatementsAreTheCommands)
{
    QFile file(HAVERLET_SOURCE_DIR "/docs/office-roles.sql");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll()).replace(":\"role\"", "\"ann\"");
    QString staff = text.section("-- An owner", 0, 0), owner = text.section("-- An owner", 1);
    owner.replace("-- ", "");
    for (const auto& [as, block] : {std::pair{BooksRole::Staff, staff}, std::pair{BooksRole::Owner, owner}})
        for (const QString& sql : GrantStatements("ann", as))
            EXPECT_TRUE(block.contains(sql + ";")) << sql.toStdString();
}

// One archive for both engines: books backed up from a file restore onto the
// server and back again, the same books each time. Books on the server that
// hold anything are replaced only when the question says yes, and only by an
// owner.
TEST_F(ServerBooks, BackupsTravelBetweenAFileAndTheServer)
{
    const QString file = home.filePath("office.db");
    {
        Store books(file);
        BuildDemo(books, {.tenants = 12, .months = 4, .seed = 3});
    }
    Store source(file);
    const QString fromFile = home.filePath("file.hvbk"), fromServer = home.filePath("server.hvbk");
    const auto once = [](int attempt) { return attempt == 0 ? std::optional<QString>("pw") : std::nullopt; };
    CreateBackup(source, fromFile, "pw");

    int asked = 0;
    const auto answer = [&asked](bool yes) {
        return [&asked, yes](const BackupManifest& present, const BackupManifest& backup) {
            ++asked;
            EXPECT_GT(present.tenants, 0);
            EXPECT_EQ(backup.tenants, 12);
            return yes;
        };
    };
    // Empty books on the server take the backup without a question.
    RestoreResult restored = RestoreBackupOnto(store(), fromFile, once, answer(false));
    ASSERT_TRUE(restored.restored()) << restored.message.toStdString();
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(balancesOf(store()), balancesOf(source));
    EXPECT_EQ(count("payentry"), TableRowCount(source, "payentry"));

    // Changed on the server, backed up there, restored into a file.
    pay(scalar("SELECT min(ID) FROM tenant").toString(), Money::fromCents(1234));
    const BackupManifest made = CreateBackup(store(), fromServer, "pw");
    EXPECT_EQ(made.tenants, 12);
    QTemporaryDir other;
    ASSERT_TRUE(RestoreBackup(other.path(), fromServer, once).restored());
    {
        Store back(Store::fileIn(other.path()));
        EXPECT_EQ(balancesOf(back), balancesOf(store()));
    }

    // The file's backup again onto the server, which now holds books.
    const auto changed = balancesOf(store());
    restored = RestoreBackupOnto(store(), fromFile, once, answer(false));
    EXPECT_EQ(restored.outcome, RestoreOutcome::Declined);
    EXPECT_EQ(balancesOf(store()), changed);
    restored = RestoreBackupOnto(store(), fromFile, once, answer(true));
    ASSERT_TRUE(restored.restored()) << restored.message.toStdString();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(balancesOf(store()), balancesOf(source));

    // The command line: --replace, and an owner.
    const Cli refused = cli({"--books", address(), "backup", "restore", fromServer, "--password", "pw"});
    EXPECT_EQ(refused.code, 1);
    EXPECT_TRUE(refused.err.contains("Give --replace to replace them with the backup of")) << refused.err.toStdString();
    PgCluster& cluster = *ServerBooksEnvironment::cluster();
    cluster.psql(database(), "CREATE ROLE stan LOGIN");
    ASSERT_EQ(cli({"--books", address(), "books", "grant", "--role", "stan", "--as", "staff"}).code, 0);
    const Cli staff = cli(
        {"--books", cluster.url(database(), "stan"), "backup", "restore", fromServer, "--password", "pw", "--replace"});
    EXPECT_EQ(staff.err.trimmed(), "Only an owner of the books may restore a backup onto them: ask the owner.");
    EXPECT_EQ(balancesOf(store()), balancesOf(source));
    const Cli replaced = cli({"--books", address(), "backup", "restore", fromServer, "--password", "pw", "--replace"});
    ASSERT_EQ(replaced.code, 0) << replaced.err.toStdString();
    EXPECT_TRUE(replaced.out.startsWith("restored 12 tenants")) << replaced.out.toStdString();
    EXPECT_EQ(count("payentry"), made.payments);
}

// Several desks at once: writer processes enter payments and bill entries
// against the same tenants, a fixed number each. Afterwards nothing is lost
// or doubled: every payment a command reported is stored once, every bill
// entry is divided whole, every balance is what was paid less what was
// charged to the cent, and a command that did not succeed said so and
// left nothing behind.
TEST_F(ServerBooks, WritersAtOnceLoseNothing)
{
    const QStringList tenants{"A1", "A2", "A3"};
    for (const QString& id : tenants)
        ASSERT_EQ(cli({"--books", address(), "tenant", "add", id, "--first", id}).code, 0);
    ASSERT_EQ(cli({"--books", address(), "billtype", "add", "WATER", "--desc", "Water"}).code, 0);
    ASSERT_EQ(cli({"--books", address(), "billtype", "assign", "WATER", "--all"}).code, 0);

    // Each writer: a shell loop of commands, each command's exit code, words
    // and output noted on one line. Amounts are unique, so that each payment
    // is found again.
    constexpr int Writers = 3, Operations = 12;
    struct Op
    {
        QString kind, tenant, amount;
    };
    std::vector<std::vector<Op>> plans(Writers);
    QTemporaryDir work;
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int w = 0; w < Writers; ++w) {
        QString script = "set -u\n";
        for (int i = 0; i < Operations; ++i) {
            const QString amount = QString::number(10 + w, 'f', 0) + '.' + QString::number(10 + i);
            Op op = i % 4 == 3 ? Op{"bill", "", amount} : Op{"pay", tenants[(i + w) % tenants.size()], amount};
            const QString command = op.kind == "pay"
                ? QString("pay %1 %2").arg(op.tenant, op.amount)
                : QString("bill enter WATER --amount %1 --due 2026-05-20 --again").arg(op.amount);
            script += QString("\"$CLI\" --books \"$BOOKS\" %1 >%2/out%3-%4 2>>%2/err%3; echo $? >> %2/ops%3\n")
                          .arg(command, work.path())
                          .arg(w)
                          .arg(i);
            plans[w].push_back(op);
        }
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("CLI", HAVERLET_CLI);
        env.insert("BOOKS", address());
        env.insert("HAVERLET_HOME", home.path());
        env.insert("HAVERLET_TODAY", "2026-05-10");
        p->setProcessEnvironment(env);
        p->start("sh", {"-c", script});
        writers.push_back(std::move(p));
    }
    for (auto& p : writers) {
        ASSERT_TRUE(p->waitForFinished(300000));
        ASSERT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }

    qint64 paid = 0, billed = 0, refused = 0;
    for (int w = 0; w < Writers; ++w) {
        QFile ops(work.filePath(QString("ops%1").arg(w)));
        ASSERT_TRUE(ops.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(ops.readAll()).split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), Operations);
        QFile errors(work.filePath(QString("err%1").arg(w)));
        errors.open(QIODevice::ReadOnly);
        const QString err = QString::fromUtf8(errors.readAll());
        for (int i = 0; i < Operations; ++i) {
            const Op& op = plans[w][i];
            const bool ok = lines[i] == "0";
            QFile printed(work.filePath(QString("out%1-%2").arg(w).arg(i)));
            printed.open(QIODevice::ReadOnly);
            const QByteArray out = printed.readAll();
            const QString table = op.kind == "pay" ? "payentry" : "billentry";
            const qint64 stored = Statement(store(), "SELECT count(*) FROM " + table + " WHERE Amount = :a")
                                      .bind(":a", Money::nearest(op.amount.toDouble()))
                                      .scalar()
                                      .toLongLong();
            if (!ok) {
                // Reported: another desk won five times running.
                ++refused;
                EXPECT_TRUE(err.contains("were changed by others at the same moment")) << err.toStdString();
                EXPECT_EQ(stored, 0) << op.kind.toStdString() << ' ' << op.amount.toStdString();
                continue;
            }
            EXPECT_EQ(stored, 1) << op.kind.toStdString() << ' ' << op.amount.toStdString();
            if (op.kind == "pay") {
                const qint64 xNo = QJsonDocument::fromJson(out).object().value("xNo").toInteger();
                ++paid;
                EXPECT_EQ(Statement(store(), "SELECT TenantID FROM payentry WHERE xNo = :x")
                              .bind(":x", xNo)
                              .scalar()
                              .toString(),
                          op.tenant);
            } else {
                const qint64 xNo = out.trimmed().toLongLong();
                ++billed;
                // Divided whole among the tenants.
                EXPECT_EQ(Statement(store(), "SELECT sum(Amount) FROM baldetail WHERE EntryNo = :x")
                              .bind(":x", xNo)
                              .scalar()
                              .toLongLong(),
                          qRound64(op.amount.toDouble() * 100));
            }
        }
    }
    EXPECT_EQ(count("payentry"), paid);
    EXPECT_EQ(count("billentry"), billed);
    EXPECT_GT(paid, 0);
    EXPECT_GT(billed, 0);
    // Every balance is what was paid less what was charged, to the cent.
    for (const QString& id : tenants) {
        const qint64 payments =
            scalar(QString("SELECT coalesce(sum(Amount + Discount), 0) FROM payentry WHERE TenantID = '%1'").arg(id))
                .toLongLong();
        const qint64 charges =
            scalar(QString("SELECT coalesce(sum(Amount + LateFee), 0) FROM baldetail WHERE TenantID = '%1'").arg(id))
                .toLongLong();
        EXPECT_EQ(balancesOf(store())[id], payments - charges) << id.toStdString();
    }
}
