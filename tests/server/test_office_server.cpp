// An office on one server: desks paying at once, what a payment costs in
// statements, the server's own rights for staff, copies of the books that are
// whole or not there, and a server that goes away.
#include "LayoutRewind.h"
#include "LedgerFixture.h"
#include "app/ConflictRetry.h"
#include "app/actions/Demo.h"
#include "app/actions/PaymentActions.h"
#include "ledger/deposit/BalanceWrites.h"
#include "store/Schema.h"
#include "store/ServerStore.h"
#include "store/UnitOfWork.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>
#include <atomic>
#include <thread>

static const auto* const serverEnvironment = ::testing::AddGlobalTestEnvironment(new ServerBooksEnvironment);

namespace {

class OfficeServer : public LedgerTest
{
protected:
    PgCluster& cluster() { return *ServerBooksEnvironment::cluster(); }
    QString address() { return storeFile(); }
    QString database() { return address().section('/', -1); }

    struct Cli
    {
        int code;
        QString out, err;
    };
    // haverlet-cli as a process, as a desk runs it: its own standard error.
    QProcessEnvironment cliEnvironment(const QMap<QString, QString>& extra = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HAVERLET_HOME", home.path());
        env.insert("HAVERLET_TODAY", "2026-05-10");
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            env.insert(it.key(), it.value());
        return env;
    }
    Cli cli(const QStringList& words, const QMap<QString, QString>& extra = {})
    {
        QProcess p;
        p.setProcessEnvironment(cliEnvironment(extra));
        p.start(HAVERLET_CLI, words);
        EXPECT_TRUE(p.waitForFinished(120000));
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }

    PayEntryRow payment(const QString& tenant, Money amount, const QString& note = {})
    {
        PayEntryRow p;
        p.TenantID = tenant;
        p.Amount = amount;
        p.xDate = Clock::today();
        p.xNote = note;
        return p;
    }

    // `n` open items of 100 due on the 5th of the months before May 2026,
    // written straight into the books.
    void openItems(const QString& tenant, int n)
    {
        cluster().psql(database(),
                       QString("INSERT INTO baldetail(billid, amount, shared, datedue, latefee, paid,"
                               " tenantid, amtpaid, lfpaid) SELECT 'Rent', 10000, 'No',"
                               " to_char(DATE '2026-05-05' - make_interval(months => g), 'YYYY-MM-DD'),"
                               " 0, 'No', '%1', 0, 0 FROM generate_series(1, %2) g")
                           .arg(tenant)
                           .arg(n));
        RecalculateBalances(store(), {tenant});
    }
};

} // namespace

// Recalculating a few tenants' balances reads their rows along the indexes,
// never every tenant's: what a payment costs follows its own tenant, not the
// size of the books.
TEST_F(OfficeServer, SomeTenantsBalancesAreReadByTheIndexes)
{
    store();
    cluster().psql(database(),
                   "INSERT INTO tenant(id) SELECT 'T' || lpad(CAST(g AS TEXT), 4, '0') FROM generate_series(1, 2000) g;"
                   "INSERT INTO balance(tenantid, balance) SELECT id, 0 FROM tenant;"
                   "INSERT INTO baldetail(billid, amount, shared, datedue, latefee, paid, tenantid, amtpaid, lfpaid)"
                   " SELECT 'Rent', 10000, 'No', '2026-0' || m || '-05', 0, 'No', id, 0, 0 FROM tenant,"
                   " generate_series(1, 4) m");
    cluster().psql(database(), "VACUUM ANALYZE");
    const std::vector<QStringList> cases{{"T0007"}, {"T0001", "T1500", "T2000"}};
    for (const QStringList& ids : cases) {
        SCOPED_TRACE(ids.join(' ').toStdString());
        // Rows read by scanning whole tables, in this unit of work.
        const auto scanned = [this] {
            return scalar("SELECT coalesce(sum(seq_tup_read), 0) FROM pg_stat_xact_user_tables"
                          " WHERE relname IN ('tenant', 'balance', 'baldetail', 'deposit')")
                .toLongLong();
        };
        UnitOfWork unit(store());
        const qint64 before = scanned();
        RecalculateBalances(store(), ids);
        EXPECT_EQ(scanned() - before, 0);
        unit.commit();
        for (const QString& id : ids)
            EXPECT_EQ(storedBalance(id), -400);
    }
    EXPECT_EQ(storedBalance("T0002"), 0);
    RecalculateBalances(store());
    EXPECT_EQ(count("balance WHERE Balance = -40000"), 2000);
}

// A payment sends a few statements, however many bills its tenant owes, and
// opening the books a few: a server is a round trip away.
TEST_F(OfficeServer, APaymentSendsFewStatements)
{
    for (const char* id : {"WARM", "FEW", "MANY"})
        tenant(id);
    openItems("WARM", 2);
    openItems("FEW", 2);
    openItems("MANY", 40);
    closeStore();
    EXPECT_LE(store().statementsSent(), 3); // the settings, the catalogue, the layout's version

    // Statements run again are prepared once on the connection: two
    // payments see to that, so that the two measured send alike.
    for (int i = 0; i < 2; ++i)
        Books::Pay(store(), payment("WARM", Money::fromCents(1000)), {});
    std::vector<qint64> sent;
    for (const char* id : {"FEW", "MANY"}) {
        const qint64 before = store().statementsSent();
        Books::Pay(store(), payment(id, Money::fromCents(15000)), {});
        sent.push_back(store().statementsSent() - before);
    }
    EXPECT_EQ(sent[0], sent[1]) << "a statement for each open bill";
    EXPECT_LE(sent[1], 12);
    EXPECT_EQ(storedBalance("MANY"), -3850);
}

// Four desks paying at once. On tenants of their own no payment ever meets
// another's (none runs again); on the same tenants they wait for each other.
// Either way none is given up, each is stored once, and every balance is
// what the rows make.
TEST_F(OfficeServer, FourWritersOnDifferentTenantsNeverConflict)
{
    const QStringList tenants{"T0", "T1", "T2", "T3", "T4", "T5", "T6", "T7"};
    for (const QString& id : tenants) {
        tenant(id);
        openItems(id, 6);
    }
    constexpr int Writers = 4, Payments = 15;
    for (const bool shared : {false, true}) {
        SCOPED_TRACE(shared ? "on the same tenants" : "on tenants of their own");
        std::atomic<int> clashes{0}, givenUp{0};
        std::vector<std::thread> writers;
        for (int w = 0; w < Writers; ++w)
            writers.emplace_back([&, w] {
                Store desk(address());
                for (int i = 0; i < Payments; ++i) {
                    const QString tenant = tenants[shared ? i % 2 : w * 2 + i % 2];
                    const PayEntryRow paid = payment(tenant, Money::fromCents(2500 + i),
                                                     QString("%1 %2.%3").arg(shared).arg(w).arg(i));
                    try {
                        ConflictRetry::run(desk, [&] {
                            try {
                                Books::Pay(desk, paid, {});
                            } catch (const ConflictError&) {
                                ++clashes;
                                throw;
                            }
                        });
                    } catch (const std::exception&) {
                        ++givenUp;
                    }
                }
            });
        for (std::thread& w : writers)
            w.join();
        if (!shared) {
            EXPECT_EQ(clashes, 0);
        }
        EXPECT_EQ(givenUp, 0);
        EXPECT_EQ(count(QString("payentry WHERE xNote LIKE '%1 %'").arg(shared)), Writers * Payments);
        EXPECT_EQ(
            scalar(QString("SELECT count(DISTINCT xNote) FROM payentry WHERE xNote LIKE '%1 %'").arg(shared)).toInt(),
            Writers * Payments);
    }
    for (const QString& id : tenants)
        EXPECT_EQ(storedBalance(id), definedBalance(id)) << id.toStdString();
}

// Office staff, from psql as from the program: they delete nothing, write
// the log only through the server's function and in their own name, and
// change a payment's amounts only through the function that logs it. What
// the program does for them still works, and says nothing on standard error
// but its own words.
TEST_F(OfficeServer, StaffRightsAreKeptByTheServer)
{
    tenant("A1", "Ann", {"Rent"});
    cluster().psql(database(), "CREATE ROLE sara LOGIN");
    ASSERT_EQ(cli({"--books", address(), "books", "grant", "--role", "sara", "--as", "staff"}).code, 0);
    const QString staff = cluster().url(database(), "sara");

    const Cli paid = cli({"--books", staff, "pay", "A1", "25"});
    ASSERT_EQ(paid.code, 0) << paid.err.toStdString();
    EXPECT_EQ(paid.err, "");
    const QString xNo = QString::number(QJsonDocument::fromJson(paid.out.toUtf8()).object().value("xNo").toInteger());
    const Cli edited = cli({"--books", staff, "payment", "edit", xNo, "--amount", "30", "--note", "cash at the door"});
    ASSERT_EQ(edited.code, 0) << edited.err.toStdString();
    EXPECT_EQ(edited.err, "");
    const Cli removed = cli({"--books", staff, "payment", "remove", xNo});
    EXPECT_EQ(removed.code, 1);
    EXPECT_EQ(removed.err, "You may not delete payments in these books: ask the owner of the books.\n");

    const auto psqlAsStaff = [&](const QString& sql) { return cluster().psql(database(), sql, "sara"); };
    for (const char* sql :
         {"DELETE FROM baldetail", "DELETE FROM deposit", "DELETE FROM bankline", "TRUNCATE payentry",
          "UPDATE payentry SET amount = 1", "UPDATE deposit SET credit = 0",
          "INSERT INTO log(logtime, compuser, status) VALUES ('2026-05-10T09:00:00', 'olga', 'Payment')",
          "UPDATE log SET compuser = 'olga'", "DELETE FROM log"}) {
        try {
            psqlAsStaff(sql);
            ADD_FAILURE() << "staff may: " << sql;
        } catch (const std::runtime_error& e) {
            EXPECT_TRUE(QString(e.what()).contains("permission denied")) << sql << ": " << e.what();
        }
    }
    // The function writes a row, but in the login's own name and the server's time.
    psqlAsStaff("SELECT haverlet_log('Payment', 'the back office', 0)");
    std::vector<std::pair<QString, QString>> log;
    Statement q(store(), "SELECT Status, CompUser FROM log ORDER BY XNo");
    q.exec();
    while (q.next())
        log.emplace_back(q.text(0), q.text(1));
    const std::vector<std::pair<QString, QString>> expected{
        {"Payment", "sara"}, {"Pay. edit", "sara"}, {"Payment", "sara"}};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(scalar("SELECT Amount FROM payentry").toLongLong() / 100.0, 30);
    EXPECT_EQ(scalar("SELECT xNote FROM payentry").toString(), "cash at the door");
    EXPECT_EQ(storedBalance("A1"), definedBalance("A1"));
}

// Books made before these rights: opened by this version, they gain the
// functions, and each login granted before gets the rights of what it was.
TEST_F(OfficeServer, BooksOfAnEarlierVersionGetTheServersRights)
{
    tenant("A1");
    closeStore();
    // As the version before granted staff and owners.
    cluster().psql(database(),
                   "CREATE ROLE stan LOGIN; CREATE ROLE oona LOGIN;"
                   "GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO stan;"
                   "REVOKE DELETE ON payentry, billentry, tenant, log FROM stan;"
                   "GRANT USAGE, SELECT ON ALL SEQUENCES IN SCHEMA public TO stan;"
                   "GRANT ALL ON ALL TABLES IN SCHEMA public TO oona WITH GRANT OPTION;"
                   "GRANT ALL ON ALL SEQUENCES IN SCHEMA public TO oona WITH GRANT OPTION");
    RewindLayout(21, true, [this](const QString& sql) { cluster().psql(database(), sql); });
    EXPECT_EQ(store().schemaVersion(), Schema::Version);

    EXPECT_THROW(cluster().psql(database(), "DELETE FROM deposit", "stan"), std::runtime_error);
    cluster().psql(database(), "SELECT haverlet_log('Payment', 'desk', 0)", "stan");
    cluster().psql(database(), "SELECT haverlet_log('Bill', 'desk', 0)", "oona");
    cluster().psql(database(), "DELETE FROM deposit", "oona");
    EXPECT_EQ(scalar("SELECT string_agg(CompUser, ',' ORDER BY XNo) FROM log").toString(), "stan,oona");
}

// A copy cut short leaves no books that look whole (the database as empty as
// it was, no file where the copy was to go), and the next copy makes them. A
// copy never goes into the books' own files.
TEST_F(OfficeServer, ACopyCutShortLeavesNoBooks)
{
    ASSERT_EQ(cli({"demo", "--tenants", "12", "--months", "3"}).code, 0);
    const QString file = home.filePath("copy.db");
    struct Cut
    {
        QString to;
        int killAt; // the fault point passed last
    };
    for (const Cut& cut : {Cut{address(), 1}, Cut{file, 1}, Cut{file, 2}}) {
        SCOPED_TRACE(QString("%1 at %2").arg(cut.to).arg(cut.killAt).toStdString());
        const Cli killed = cli({"books", "copy", "--to", cut.to}, {{"HAVERLET_KILL_AT", QString::number(cut.killAt)}});
        EXPECT_TRUE(killed.err.startsWith("killed at books copy")) << killed.err.toStdString();
        if (cut.to == file) {
            EXPECT_FALSE(QFile::exists(file));
        } else {
            EXPECT_EQ(cluster()
                          .psql(database(),
                                "SELECT count(*) FROM information_schema.tables WHERE table_schema ="
                                " current_schema()")
                          .trimmed(),
                      "0");
        }
        const Cli copied = cli({"books", "copy", "--to", cut.to});
        ASSERT_EQ(copied.code, 0) << copied.err.toStdString();
        EXPECT_EQ(QJsonDocument::fromJson(copied.out.toUtf8()).object().value("balancesChecked").toInt(), 12);
        QFile::remove(file);
    }
    EXPECT_EQ(count("tenant"), 12);

    for (const char* journal : {"-wal", "-journal", "-shm"}) {
        const QString books = Store::fileIn(home.path()) + journal;
        const Cli refused = cli({"books", "copy", "--to", books});
        EXPECT_EQ(refused.code, 1);
        EXPECT_TRUE(refused.err.endsWith("holds the books themselves: choose another file.\n"))
            << refused.err.toStdString();
    }
    EXPECT_EQ(cli({"check"}).code, 0);
}

// The books' server going away is said in words, and nothing else reaches
// standard error: a command that waits for another desk, and a unit of work
// under way in the program, say that nothing was saved; nothing was.
TEST_F(OfficeServer, AServerThatGoesAwayIsSaidInWords)
{
    tenant("A1", "Ann", {"Rent"});
    PgCluster& server = cluster();
    struct Restart
    {
        PgCluster& server;
        ~Restart()
        {
            if (!server.serving())
                server.startServer();
        }
    } restart{server};
    const QString away = QString("The books' server %1 went away (").arg(address());
    const QString nothingSaved =
        "); nothing was saved. Check that it runs and that the network reaches it, then start again.";
    {
        // Another desk's unit of work over the whole books holds the payment back.
        Store desk(address());
        UnitOfWork busy(desk);
        QProcess pay;
        pay.setProcessEnvironment(cliEnvironment());
        pay.start(HAVERLET_CLI, {"--books", address(), "pay", "A1", "25"});
        const QDeadlineTimer deadline(60000);
        while (server.psql(database(), "SELECT count(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock'").trimmed()
               != "1") {
            ASSERT_FALSE(deadline.hasExpired()) << "the payment never waited";
            QThread::msleep(20);
        }
        server.stopServer();
        ASSERT_TRUE(pay.waitForFinished(60000));
        EXPECT_EQ(pay.exitCode(), 1);
        const QString err = QString::fromUtf8(pay.readAllStandardError());
        EXPECT_TRUE(err.startsWith(away) && err.endsWith(nothingSaved + "\n") && err.count('\n') == 1)
            << err.toStdString();
    }
    closeStore();
    server.startServer();
    {
        Store desk(address());
        UnitOfWork unit(desk);
        Statement(desk, "UPDATE tenant SET FirstName = 'Anna' WHERE ID = 'A1'").exec();
        server.stopServer();
        try {
            Statement(desk, "UPDATE tenant SET LastName = 'Smith' WHERE ID = 'A1'").exec();
            ADD_FAILURE() << "a server that went away answered";
        } catch (const StoreError& e) {
            EXPECT_TRUE(e.message().startsWith(away) && e.message().endsWith(nothingSaved))
                << e.message().toStdString();
        }
    }
    server.startServer();
    EXPECT_EQ(scalar("SELECT FirstName FROM tenant WHERE ID = 'A1'").toString(), "Ann");
    EXPECT_EQ(count("payentry"), 0);
}
