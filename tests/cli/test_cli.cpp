/*
 * Runs the command-line program end to end: each test issues commands through the fixture's run
 * and ok helpers, then checks the exit code, the text on standard error, the JSON printed on
 * standard output, or rows read straight from the store with Store and Statement. In the cases
 * here, a fault of the command line itself (an unknown command or option, a number or date that
 * does not parse, a missing required option) exits with 2, and a refusal by the rules of the books
 * exits with 1. Afterwards, count shows that a refused command wrote no row. Dates are judged
 * against 10 May 2026 as today, which the late-fee and distant-date numbers below rely on, and
 * run's second argument gives the command another day. Every Store opened here lives only in its
 * block or lambda, which ends before the next command runs.
 */
#include "CliProcessTest.h"
#include "store/Statement.h"
#include "store/Store.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <tuple>

using Cli = CliProcessTest;
using Result = CliResult;

// nan, 1e999, 2026-02-30 and month 13 fail to parse at all and so exit 2; a taken ID, a blank
// field, a zero or negative amount or an unknown ID parses but breaks a rule and exits 1.
TEST_F(Cli, ExitCodesAndMessages)
{
    // A and WATER exist before the cases, so that the duplicate-ID, bill-entry and assign/unassign
    // cases have something to meet.
    ok({"tenant", "add", "A", "--first", "Ann"});
    ok({"billtype", "add", "WATER", "--desc", "Water"});
    struct Case
    {
        QStringList args;
        int code;
        const char* err;
    };
    const Case cases[] = {
        {{"frobnicate"}, 2, "unknown command"},
        {{"tenant", "add", "B", "--colour", "red"}, 2, "unknown option --colour"},
        {{"private", "add", "A", "Room", "--amount", "nan", "--day", "3"}, 2, "not a number"},
        {{"private", "add", "A", "Room", "--amount", "1e999", "--day", "3"}, 2, "not a number"},
        {{"bill", "enter", "WATER", "--amount", "5", "--due", "2026-02-30"}, 2, "not a date"},
        {{"--today", "2026-13-01", "recalc"}, 2, "not a date"},
        {{"tenant", "add", "A", "--first", "Ann"}, 1, "Tenant ID was already taken, try to use another one"},
        {{"tenant", "add", "B"}, 1, "First Name field can not be empty"},
        {{"tenant", "delete", "Z"}, 1, "does not exist"},
        {{"private", "add", "A", "Room", "--amount", "0", "--day", "3"}, 1, "Amount must be higher than zero"},
        {{"private", "add", "A", "Room", "--amount", "300", "--day", "31"}, 1, "Due Date must be a day from 1 to 28"},
        {{"billtype", "add", "WATER", "--desc", "x"}, 1, "This Bill ID Exists - Please Select A New Name"},
        {{"billtype", "add", "GAS"}, 1, "Bill Description CANNOT BE BLANK"},
        {{"bill", "enter", " ", "--amount", "5"}, 1, "Bill ID can not be blank"},
        {{"bill", "enter", "GAS", "--amount", "5"}, 1, "Bill ID does not exist"},
        {{"bill", "enter", "WATER", "--amount", "-5", "--due", "2026-06-01"},
         1,
         "Bill Amount must be higher than zero"},
        {{"billtype", "assign", "WATER", "A", "Z"}, 1, "Tenant ID Z does not exist"},
        {{"billtype", "unassign", "WATER", "A"}, 1, "Tenant ID A is not assigned to WATER"},
    };
    for (const Case& c : cases) {
        const Result r = run(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString();
        // err is matched with contains, so each case names only the telling part of its message.
        EXPECT_TRUE(r.err.contains(c.err)) << c.args.join(' ').toStdString() << ": " << r.err.toStdString();
    }
    // No refused case wrote anything: only A and WATER remain, with no private bill, assignment or
    // entry.
    EXPECT_EQ(count("tenant"), 1);
    EXPECT_EQ(count("privatebill"), 0);
    EXPECT_EQ(count("billtype"), 1);
    EXPECT_EQ(count("tenantbill"), 0);
    EXPECT_EQ(count("billentry"), 0);
}

// A date more than a year from today is refused unless --any-date, on every
// command that takes the date of a bill, a payment or an entry; a second bill
// of a type in a month is refused unless --again.
TEST_F(Cli, DistantDatesAndSecondBillsNeedTheirOption)
{
    ok({"tenant", "add", "A", "--first", "Ann"});
    ok({"billtype", "add", "WATER", "--desc", "Water"});
    ok({"billtype", "assign", "WATER", "A"});
    // This first WATER bill in May is what makes the later 2026-05-25 bill a second one of its
    // type in the month.
    ok({"bill", "enter", "WATER", "--amount", "10", "--due", "2026-05-20"});
    struct Case
    {
        QStringList args;
        const char* refusal;
    };
    // With today 10 May 2026, 2027-05-11 lies one day past a year ahead, so --again alone does not
    // let it through. The 1800, 2099 and 2024 dates fall outside on either side, and each message
    // prints the date as MM/dd/yyyy.
    const Case cases[] = {
        {{"bill", "enter", "WATER", "--amount", "5", "--due", "1800-01-01"},
         "Due Date 01/01/1800 is more than a year from today. Give --any-date to use it."},
        {{"bill", "enter", "WATER", "--amount", "5", "--due", "2027-05-11", "--again"},
         "Due Date 05/11/2027 is more than a year from today"},
        {{"bill", "enter", "WATER", "--amount", "5", "--due", "2026-05-25"}, "Give --again to enter it anyway."},
        {{"bill", "revise", "1", "--date", "2099-01-01"}, "Date 01/01/2099 is more than a year from today"},
        {{"pay", "A", "5", "--date", "2099-03-10"}, "Payment Date 03/10/2099 is more than a year from today"},
        {{"paybill", "add", "--entry", "1", "--amount", "5", "--status", "PAID", "--type", "Cash", "--date",
          "2024-01-01"},
         "Date 01/01/2024 is more than a year from today"},
    };
    for (const Case& c : cases) {
        const Result refused = run(c.args);
        EXPECT_EQ(refused.code, 1) << c.args.join(' ').toStdString();
        EXPECT_TRUE(refused.err.contains(c.refusal)) << refused.err.toStdString();
    }
    // Only the bill entered before the cases remains, and no payment or paybill row was added, so
    // each refusal left its table as it was.
    EXPECT_EQ(count("billentry"), 1);
    EXPECT_EQ(count("payentry"), 0);
    EXPECT_EQ(count("PayBill"), 0);

    // A year either way is near; with the option the rest is taken.
    ok({"pay", "A", "5", "--date", "2025-05-10"});
    // --again takes the second May bill; it does not lift the distance check, as the 2027-05-11
    // case shows.
    ok({"bill", "enter", "WATER", "--amount", "5", "--due", "2026-05-25", "--again"});
    ok({"bill", "enter", "WATER", "--amount", "5", "--due", "1800-01-01", "--any-date"});
    ok({"pay", "A", "5", "--date", "2099-03-10", "--any-date"});
    // Three bills (the first, the second in May, the one of 1800) and two payments (2025-05-10 and
    // 2099-03-10).
    EXPECT_EQ(count("billentry"), 3);
    EXPECT_EQ(count("payentry"), 2);
}

TEST_F(Cli, BillsBalancesAndPrivateBillChanges)
{
    for (const char* id : {"A", "B", "C"})
        ok({"tenant", "add", id, "--first", id, "--notify-before", "3", "--html", "yes"});
    // Posted on 1 May, before their due days.
    EXPECT_EQ(
        run({"private", "add", "A", "Room", "--amount", "300", "--day", "5", "--latefee", "25"}, "2026-05-01").code, 0);
    // WATER charges 2 a day late on each day (--monthly no), and its 90 is split among the three
    // tenants assigned next.
    ok({"billtype", "add", "WATER", "--desc", "Water", "--latefee", "2", "--monthly", "no"});
    ok({"billtype", "assign", "WATER", "A", "B", "C"});
    // assign with no tenant ID is a fault of the command line, so it exits 2.
    EXPECT_EQ(run({"billtype", "assign", "WATER"}).code, 2);
    // bill enter prints the new entry's number, 1 for the first.
    EXPECT_EQ(run({"bill", "enter", "WATER", "--amount", "90", "--due", "2026-05-08"}, "2026-05-01").out.trimmed(),
              "1");
    // The type with its tenants, and the bills entered this month (or in a period given).
    const QJsonObject water = QJsonDocument::fromJson(ok({"billtype", "show", "WATER"}).toUtf8()).object();
    // DivBy 3 matches the three assigned tenants, and each share of the 90 bill is 30.
    EXPECT_EQ(water["DivBy"].toDouble(), 3);
    EXPECT_EQ(water["tenants"].toArray(), (QJsonArray{"A", "B", "C"}));
    EXPECT_EQ(run({"billtype", "show", "GAS"}).err.trimmed(), "Bill ID GAS does not exist");
    const QJsonArray entered = QJsonDocument::fromJson(ok({"bill", "list"}).toUtf8()).array();
    ASSERT_EQ(entered.size(), 1);
    EXPECT_EQ(entered[0].toObject()["xDueDate"].toString(), "2026-05-08");
    EXPECT_EQ(QJsonDocument::fromJson(ok({"bill", "list", "--from", "2026-04-01", "--to", "2026-04-30"}).toUtf8())
                  .array()
                  .size(),
              0);

    // On 10 May: water due 8 May, 2 days late at 2 a day; the room due 5 May,
    // 5 days late, one month's 25.
    ok({"recalc"});
    QJsonArray rows = QJsonDocument::fromJson(ok({"balances"}).toUtf8()).array();
    ASSERT_EQ(rows.size(), 3);
    const QJsonObject a = rows[0].toObject();
    EXPECT_EQ(a.keys(), (QStringList{"Balance", "LatestPayment", "TenantID"}));
    EXPECT_EQ(a["TenantID"].toString(), "A");
    // A owes the room's 300, its one late fee of 25, a third of the water bill (30), and 2 days at
    // 2 a day on that third (4): -359 in all.
    EXPECT_EQ(a["Balance"].toDouble(), -300 - 25 - 30 - 4);
    EXPECT_TRUE(a["LatestPayment"].isNull());
    // C has no room bill, so its balance is only the water share: -30 - 4.
    EXPECT_EQ(rows[2].toObject()["Balance"].toDouble(), -34);
    // A second recalc on the same day must not charge the fees again.
    ok({"recalc"});
    rows = QJsonDocument::fromJson(ok({"balances"}).toUtf8()).array();
    EXPECT_EQ(rows[0].toObject()["Balance"].toDouble(), -300 - 25 - 30 - 4);

    // While the room item is unpaid, edit rewrites its amount in baldetail, stored in cents (hence
    // / 100), and prints nothing.
    EXPECT_EQ(ok({"private", "edit", "A", "Room", "--amount", "320"}), "");
    {
        Store store(Store::fileIn(home.path()));
        EXPECT_EQ(Statement(store, "SELECT Amount FROM baldetail WHERE BillID = 'Room'").scalar().toLongLong() / 100.0,
                  320);
        // Marking the item paid directly in the store makes the next edit leave the item alone and
        // say so.
        Statement(store, "UPDATE baldetail SET Paid = 'Yes' WHERE BillID = 'Room'").exec();
    }
    EXPECT_EQ(ok({"private", "edit", "A", "Room", "--amount", "330"}).trimmed(),
              "Room was already paid; this change will take effect from the next period");

    // C leaves WATER, yet its water item stays owed.
    ok({"billtype", "unassign", "WATER", "C"});
    ok({"billtype", "edit", "WATER", "--shared", "no"});
    // C owes its water bill: deleted only when the command says so.
    const Result owing = run({"tenant", "delete", "C"});
    // C's $34.00 is the 30 + 4 found above, so a plain delete is refused and the tenant count
    // stays 3.
    EXPECT_EQ(owing.code, 1);
    EXPECT_EQ(owing.err.trimmed(), "C owes $34.00. Delete the tenant with --force.");
    EXPECT_EQ(count("tenant"), 3);
    ok({"tenant", "delete", "C", "--force"});
    // C's water bill stays under its ID: a new tenant C takes it only when told to.
    const Result kept = run({"tenant", "add", "C", "--first", "Cy"});
    EXPECT_EQ(kept.code, 1);
    EXPECT_EQ(kept.err.trimmed(),
              "C was used by a deleted tenant whose bills and payments are kept. Give them to "
              "this new tenant with --take-over.");
    EXPECT_EQ(count("tenant"), 2);
    // --take-over hands the kept items to the new C, so its balance is again -34.
    ok({"tenant", "add", "C", "--first", "Cy", "--take-over"});
    rows = QJsonDocument::fromJson(ok({"balances"}).toUtf8()).array();
    EXPECT_EQ(rows[2].toObject()["Balance"].toDouble(), -34);
    ok({"tenant", "delete", "C", "--force"});
    ok({"billtype", "delete", "WATER"});
    EXPECT_EQ(count("tenantbill"), 0);
    // Deleting the tenant and the type leaves the items in place: the room item and the three
    // water shares make 4.
    EXPECT_EQ(count("baldetail"), 4);
}

// A rate changed on a stored type holds at once, as in the general-bill
// wizard: its open items are charged by the new rate, other types' are not touched.
TEST_F(Cli, AChangedBillTypeRateChargesItsOpenItemsAtOnce)
{
    ok({"tenant", "add", "A", "--first", "Ann"});
    for (const char* code : {"WATER", "GAS"}) {
        ok({"billtype", "add", code, "--desc", code});
        ok({"billtype", "assign", code, "A"});
        // Both bills are due 8 May and entered on 1 May, so on 10 May they are each 2 days late.
        EXPECT_EQ(run({"bill", "enter", code, "--amount", "90", "--due", "2026-05-08"}, "2026-05-01").code, 0);
    }
    {
        Store store(Store::fileIn(home.path()));
        // GAS gets a daily rate written straight into the table, not through the program.
        Statement(store, "UPDATE billtype SET LateFee = 1, OnceLF = 'No' WHERE xCode = 'GAS'").exec();
    }
    // The edit charges WATER's open items at once by the new rate; GAS keeps its old fee.
    ok({"billtype", "edit", "WATER", "--latefee", "2", "--monthly", "no"});
    const auto feeOf = [this](const char* code) {
        Store store(Store::fileIn(home.path()));
        return Statement(store, "SELECT LateFee FROM baldetail WHERE BillID = :b")
                   .bind(":b", code)
                   .scalar()
                   .toLongLong()
            / 100.0;
    };
    EXPECT_EQ(feeOf("WATER"), 4); // 2 days late at 2 a day
    EXPECT_EQ(feeOf("GAS"), 0);   // its rate set behind the program's back waits for recalc
    ok({"recalc"});
    // recalc picks up GAS's rate: 2 days at 1 a day.
    EXPECT_EQ(feeOf("GAS"), 2);
}

// Grace days and a cap set on the command line hold for the type's items;
// limits that are no number of days or no amount are refused, writing nothing.
TEST_F(Cli, GraceDaysAndACapHoldAndBadLimitsAreRefused)
{
    ok({"tenant", "add", "A", "--first", "Ann"});
    // Five days of grace and a cap of 10% of the item's amount.
    ok({"billtype", "add", "WATER", "--desc", "Water", "--latefee", "2", "--monthly", "no", "--grace", "5", "--cap",
        "10%"});
    const QJsonObject shown = QJsonDocument::fromJson(ok({"billtype", "show", "WATER"}).toUtf8()).object();
    EXPECT_EQ(shown["GraceDays"].toInt(), 5);
    EXPECT_EQ(shown["LateFeeCap"].toString(), "10%");
    ok({"billtype", "assign", "WATER", "A"});
    EXPECT_EQ(run({"bill", "enter", "WATER", "--amount", "900", "--due", "2026-05-05"}, "2026-05-01").code, 0);
    const auto fee = [this] {
        Store store(Store::fileIn(home.path()));
        return Statement(store, "SELECT LateFee FROM baldetail WHERE BillID = 'WATER'").scalar().toLongLong() / 100.0;
    };
    EXPECT_EQ(run({"recalc"}, "2026-05-10").code, 0);
    EXPECT_EQ(fee(), 0) << "5 days late, 5 days of grace";
    EXPECT_EQ(run({"recalc"}, "2026-05-11").code, 0);
    EXPECT_EQ(fee(), 12) << "6 days of 2, from the due day";
    // 1 July is 57 days past 5 May, 114 at 2 a day, which the cap holds to 90.
    EXPECT_EQ(run({"recalc"}, "2026-07-01").code, 0);
    EXPECT_EQ(fee(), 90) << "capped at 10% of 900";

    // Each of these exits 1 with exactly this message. The private add with a cap of 0 leaves no
    // private bill, as the count after shows.
    const struct
    {
        QStringList args;
        const char* message;
    } refused[] = {
        {{"billtype", "edit", "WATER", "--cap", "ten"},
         "Late Fee Cap must be an amount, such as 50, or a percentage, such as 10%"},
        {{"billtype", "edit", "WATER", "--grace", "400"}, "Grace Days must be a number of days from 0 to 365"},
        {{"private", "add", "A", "Rent", "--amount", "900", "--day", "1", "--cap", "0"},
         "Late Fee Cap must be higher than zero"},
    };
    for (const auto& r : refused) {
        const Result result = run(r.args);
        EXPECT_EQ(result.code, 1) << r.args.join(' ').toStdString();
        EXPECT_EQ(result.err.trimmed(), r.message);
    }
    EXPECT_EQ(count("privatebill"), 0);

    ok({"private", "add", "A", "Rent", "--amount", "900", "--day", "1", "--grace", "3", "--cap", "50"});
    {
        Store store(Store::fileIn(home.path()));
        // A plain cap of 50 reads back as 50.0 with CapPct 'No', beside the 3 grace days.
        EXPECT_EQ(Statement(store, "SELECT GraceDays || ' ' || LateFeeCap || ' ' || CapPct FROM privatebill")
                      .scalar()
                      .toString(),
                  "3 50.0 No");
    }
    // An empty --cap clears the cap to NULL and leaves the grace days as they were.
    ok({"private", "edit", "A", "Rent", "--cap", ""});
    Store store(Store::fileIn(home.path()));
    EXPECT_TRUE(Statement(store, "SELECT LateFeeCap FROM privatebill").scalar().isNull());
    EXPECT_EQ(Statement(store, "SELECT GraceDays FROM privatebill").scalar().toInt(), 3);
}

// Move-in and move-out dates on the command line: the first and last months
// charged for the days lived; a water bill divided by days occupied over its
// period; a choice of division that is neither is refused.
TEST_F(Cli, MovesProrateRentAndDivideBillsByDaysOccupied)
{
    ok({"tenant", "add", "A", "--first", "Ann"});
    ok({"tenant", "add", "B", "--first", "Bob", "--move-in", "2026-05-16"});
    // B moves in on 16 May, so May's rent is 930 * 16 / 31 = 480, stored as 48000 cents.
    ok({"private", "add", "B", "Rent", "--amount", "930", "--day", "1"});
    const auto amounts = [this](const QString& where) {
        Store store(Store::fileIn(home.path()));
        // Lists each matching item as its tenant and amount in cents, ordered by tenant and then
        // by item number.
        return Statement(store,
                         "SELECT group_concat(TenantID || ' ' || Amount, ', ') FROM (SELECT * FROM baldetail"
                         " WHERE "
                             + where + " ORDER BY TenantID, xNo)")
            .scalar()
            .toString();
    };
    EXPECT_EQ(amounts("BillID = 'Rent'"), "B 48000") << "16 of May's 31 days";

    ok({"billtype", "add", "WATER", "--desc", "Water", "--divide", "days"});
    ok({"billtype", "assign", "WATER", "A", "B"});
    // A lives all 31 days of May and B 16, 47 in all: 100 * 31 / 47 = 65.96 and 100 * 16 / 47 =
    // 34.04, which is 6596 and 3404 cents, summing to 10000.
    ok({"bill", "enter", "WATER", "--amount", "100", "--due", "2026-06-05", "--from", "2026-05-01", "--to",
        "2026-05-31"});
    EXPECT_EQ(amounts("BillID = 'WATER'"), "A 6596, B 3404");
    EXPECT_EQ(QJsonDocument::fromJson(ok({"billtype", "show", "WATER"}).toUtf8()).object()["ByDays"].toString(), "Yes");

    // 10 May is before B's move-in on 16 May.
    EXPECT_EQ(run({"tenant", "edit", "B", "--move-out", "2026-05-10"}).err.trimmed(),
              "Move-out Date can not be before the Move-in Date");
    // Moving out on 20 May cuts May's rent to 5 days: 930 * 5 / 31 = 150.
    ok({"tenant", "edit", "B", "--move-out", "2026-05-20"});
    EXPECT_EQ(amounts("BillID = 'Rent'"), "B 15000") << "the 16th to the 20th";
    // Only equal or days are accepted for --divide, and this refusal exits 1, not 2.
    const Result refused = run({"billtype", "edit", "WATER", "--divide", "halves"});
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(refused.err.trimmed(), "Divide must be equal or days");
}

// A rent change from a month on, on the command line: kept in the bill's
// history, which private history prints; a month that is none is refused.
TEST_F(Cli, ARentChangeIsKeptInTheBillsHistory)
{
    ok({"tenant", "add", "A", "--first", "Ann"});
    ok({"private", "add", "A", "Rent", "--amount", "900", "--day", "1"});
    EXPECT_EQ(QJsonDocument::fromJson(ok({"private", "history", "A", "Rent"}).toUtf8()).array().size(), 0);
    // The change from July adds a second history row; the first, with a null from, holds the
    // amount from the start.
    ok({"private", "change", "A", "Rent", "--amount", "1000", "--from", "2026-07"});
    const QJsonArray history = QJsonDocument::fromJson(ok({"private", "history", "A", "Rent"}).toUtf8()).array();
    ASSERT_EQ(history.size(), 2);
    EXPECT_TRUE(history[0].toObject()["from"].isNull());
    EXPECT_EQ(history[0].toObject()["Amount"].toDouble(), 900);
    EXPECT_EQ(history[1].toObject()["from"].toString(), "2026-07");
    EXPECT_EQ(history[1].toObject()["Amount"].toDouble(), 1000);
    // 'July' is not a month written as yyyy-MM, so it is refused with exit 1.
    const Result refused = run({"private", "change", "A", "Rent", "--amount", "950", "--from", "July"});
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(refused.err.trimmed(), "From must be a month, such as 2026-07");
}

TEST_F(Cli, DamagedStoreIsNamedAndLeftAlone)
{
    // Plain text stands where the store belongs: the command must exit 1 and name the file's path.
    QDir().mkpath(home.filePath("Data"));
    QFile f(home.filePath("Data/haverlet.db"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a database at all");
    f.close();
    const Result r = run({"balances"});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(home.filePath("Data/haverlet.db"))) << r.err.toStdString();
    // The file is read back to show it was left as it was, byte for byte.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "not a database at all");
}

// A demo killed part-way leaves the store as it was, so the next one runs.
TEST_F(Cli, DemoKilledPartWayLeavesAnEmptyStore)
{
    ok({"init"});
    QProcess demo;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HAVERLET_HOME", home.path());
    demo.setProcessEnvironment(env);
    // A demo this large runs long enough to be killed while it is writing.
    demo.start(HAVERLET_CLI, {"demo", "--tenants", "2000", "--months", "24"});
    ASSERT_TRUE(demo.waitForStarted());
    // Killed once it has written a good part of its rows.
    const QFileInfo wal(home.filePath("Data/haverlet.db-wal"));
    // Polls every 50 ms, up to 1200 times (about a minute), until the write-ahead log passes 4
    // MiB, so the kill lands in the middle of the writing.
    for (int i = 0; i < 1200 && demo.state() == QProcess::Running; ++i) {
        if (QFileInfo(wal.filePath()).size() > 4 * 1024 * 1024)
            break;
        demo.waitForFinished(50);
    }
    // If the demo had already finished, the kill would prove nothing.
    ASSERT_EQ(demo.state(), QProcess::Running) << "the demo ended before it could be stopped";
    demo.kill();
    demo.waitForFinished();
    // After the kill the store holds no tenant and no item, and a small demo can then run into it.
    EXPECT_EQ(count("tenant"), 0);
    EXPECT_EQ(count("baldetail"), 0);
    EXPECT_TRUE(ok({"demo", "--tenants", "5", "--months", "2"}).contains("5 tenants"));
}

TEST_F(Cli, DemoBuildsBooksEndingThisMonth)
{
    EXPECT_TRUE(ok({"demo", "--tenants", "30", "--months", "3", "--seed", "7"}).contains("30 tenants"));
    EXPECT_EQ(count("tenant"), 30);
    // Items due both in May 2026 and before April show that the three months end in the current
    // one.
    EXPECT_GT(count("baldetail WHERE DateDue >= '2026-05-01'"), 30);
    EXPECT_GT(count("baldetail WHERE DateDue < '2026-04-01'"), 30);
    EXPECT_EQ(run({"demo"}).code, 1); // only into an empty store
}

// The demo's tenants pay as tenants do: most bills end paid and a few stay
// open, not nearly all of them; the same seed makes the same books.
TEST_F(Cli, DemoTenantsPayMostBillsAndASeedMakesTheSameBooks)
{
    const QStringList demo{"demo", "--tenants", "150", "--months", "12", "--seed", "7"};
    // Gathers every item, every payment and the percentage of items left unpaid from the store in
    // the given home, as one tuple to compare.
    const auto books = [](const QString& home) {
        Store store(Store::fileIn(home));
        const QString items = Statement(store,
                                        "SELECT group_concat(TenantID || BillID || DateDue || Amount || AmtPaid"
                                        " || LateFee || LFPaid || Paid, ';') FROM baldetail")
                                  .scalar()
                                  .toString();
        const QString payments =
            Statement(store, "SELECT group_concat(TenantID || xDate || Amount, ';') FROM payentry").scalar().toString();
        // 100.0 makes the division real; sum and count alone would divide as integers.
        const double open =
            Statement(store, "SELECT 100.0 * sum(Paid = 'No') / count(*) FROM baldetail").scalar().toDouble();
        return std::tuple{items, payments, open};
    };
    ok(demo);
    const auto [items, payments, open] = books(home.path());
    EXPECT_GT(open, 1) << "some bills stay open";
    EXPECT_LT(open, 12) << "most bills are paid";
    QTemporaryDir other;
    // With HAVERLET_HOME pointed at a fresh folder, the same demo writes a second store, which
    // must match the first exactly.
    environment.insert("HAVERLET_HOME", other.path());
    ok(demo);
    EXPECT_EQ(books(other.path()), std::tuple(items, payments, open));
}

// A refused restore leaves the books byte for byte; a right one replaces them,
// even books too damaged to open.
TEST_F(Cli, BackupCreateAndRestore)
{
    ok({"tenant", "add", "A", "--first", "Ann"});
    const QString archive = home.filePath("books.hvbk");
    // The backup holds only A, so the restore at the end must bring back one tenant and drop B.
    EXPECT_TRUE(ok({"backup", "create", archive, "--password", "pw"}).contains("1 tenant, 0 items, 0 payments"));
    ok({"tenant", "add", "B", "--first", "Bob"});

    // A file with the backup's extension that holds a letter, not a backup.
    QFile letter(home.filePath("letter.hvbk"));
    ASSERT_TRUE(letter.open(QIODevice::WriteOnly));
    letter.write("Dear tenant,");
    letter.close();
    const QString pipe = home.filePath("pipe.hvbk");
    // A named pipe with mode 0600, to be refused as not an ordinary file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QFile books(Store::fileIn(home.path()));
    ASSERT_TRUE(books.open(QIODevice::ReadOnly));
    // The store's bytes before the refusals, compared with the bytes after them.
    const QByteArray before = books.readAll();
    books.close();
    struct Case
    {
        QStringList args;
        int code;
        const char* err;
    };
    const Case cases[] = {
        {{"backup", "restore", archive, "--password", "wrong"}, 1, "The password does not open the backup"},
        {{"backup", "restore", letter.fileName(), "--password", "pw"}, 1, "is not a Haverlet backup"},
        {{"backup", "restore", home.filePath("none.hvbk"), "--password", "pw"}, 1, "does not exist"},
        // Never read for ever, nor called missing.
        {{"backup", "restore", home.path(), "--password", "pw"}, 1, "is a folder, not a backup."},
        {{"backup", "restore", "/dev/null", "--password", "pw"}, 1, "/dev/null is not an ordinary file"},
        {{"backup", "restore", pipe, "--password", "pw"}, 1, "pipe.hvbk is not an ordinary file"},
        {{"backup", "restore", archive}, 2, "backup restore needs --password"},
        {{"backup", "create", home.filePath("new.hvbk")}, 2, "backup create needs --password"},
        {{"backup", "create", home.filePath("new.hvbk"), "--password", ""}, 1, "The password can not be empty."},
    };
    for (const Case& c : cases) {
        const Result r = run(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.err)) << c.args.join(' ').toStdString() << ": " << r.err.toStdString();
    }
    ASSERT_TRUE(books.open(QIODevice::ReadOnly));
    EXPECT_EQ(books.readAll(), before);
    books.close();
    // The refused create with an empty password wrote no archive.
    EXPECT_FALSE(QFile::exists(home.filePath("new.hvbk")));

    // Overwriting the store with text shows that restore replaces even books that can not be
    // opened.
    ASSERT_TRUE(books.open(QIODevice::WriteOnly | QIODevice::Truncate));
    books.write("damaged books");
    books.close();
    EXPECT_TRUE(ok({"backup", "restore", archive, "--password", "pw"}).contains("restored 1 tenant,"));
    EXPECT_EQ(count("tenant"), 1);
}

TEST_F(Cli, TenantSearchListsWhatTheLookupFinds)
{
    ok({"tenant", "add", "H300-R1", "--first", "Ann", "--last", "Smith"});
    ok({"tenant", "add", "H301", "--first", "Bo"});
    // 'smi' finds Smith by part of the last name, 'H30' finds both IDs by their start, and no term
    // lists every tenant.
    const QJsonArray found = QJsonDocument::fromJson(ok({"tenant", "search", "smi"}).toUtf8()).array();
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].toObject()["ID"].toString(), "H300-R1");
    EXPECT_EQ(found[0].toObject()["LastName"].toString(), "Smith");
    EXPECT_EQ(QJsonDocument::fromJson(ok({"tenant", "search", "H30"}).toUtf8()).array().size(), 2);
    EXPECT_EQ(QJsonDocument::fromJson(ok({"tenant", "search"}).toUtf8()).array().size(), 2);
}

// Settings: only the rows options were given for change, the window's
// refusals write nothing, and `show` keeps the passwords and the answer to itself.
TEST_F(Cli, SettingsAndTheLog)
{
    // Password, question and lock settings go elsewhere, so the optional table stays empty.
    ok({"settings", "set", "--password", "Secret", "--backup-password", "Spare", "--question", "City of Birth",
        "--answer", "Oslo", "--protect", "YES", "--lock-minutes", "5"});
    EXPECT_EQ(count("optional"), 0);
    ok({"settings", "set",           "--first",          "Lee",       "--last",
        "Ray",      "--name",        "Lee Ray",          "--address", "1 Elm Street",
        "--city",   "Leeds",         "--state",          "West",      "--zip",
        "LS1",      "--server",      "smtp.example.net", "--email",   "lee@example.com",
        "--note",   "Pay by the 5th"});
    // Giving only --city changes only the city: the address and the other fields stay.
    ok({"settings", "set", "--city", "York"});

    const QString shown = ok({"settings", "show"});
    // show must print neither password nor the answer.
    for (const char* secret : {"Secret", "Spare", "Oslo"})
        EXPECT_FALSE(shown.contains(secret)) << secret;
    const QJsonObject settings = QJsonDocument::fromJson(shown.toUtf8()).object();
    const QJsonObject o = settings["optional"].toObject();
    EXPECT_EQ(o["FirstName"].toString(), "Lee");
    EXPECT_EQ(o["EmailName"].toString(), "Lee Ray");
    EXPECT_EQ(o["City"].toString(), "York");
    EXPECT_EQ(o["Address"].toString(), "1 Elm Street");
    EXPECT_EQ(o["MailServer"].toString(), "smtp.example.net");
    EXPECT_EQ(o["NoteOnBill"].toString(), "Pay by the 5th");
    const QJsonObject u = settings["user"].toObject();
    EXPECT_EQ(u["enabled"].toString(), "Yes");
    EXPECT_EQ(u["passquestion"].toString(), "City of Birth");
    EXPECT_EQ(u["LockTrayIcon"].toInt(), 5);

    struct Case
    {
        QStringList args;
        int code;
        const char* err;
    };
    const Case cases[] = {
        {{"settings", "set", "--password", "", "--city", "Hull"}, 1, "Enter a password before you enable protection"},
        {{"settings", "set", "--lock-minutes", "-1"}, 1, "The lock delay can not be below zero minutes"},
        {{"settings", "set", "--zip", "12345678901"}, 1, "Zip can not be longer than 10 characters"},
        {{"settings", "set", "--protect", "maybe"}, 2, "--protect"},
        {{"settings", "set", "--lock-minutes", "soon"}, 2, "--lock-minutes"},
        {{"settings", "set"}, 2, "settings set needs at least one option"},
        {{"log", "delete", "7"}, 1, "Log entry 7 does not exist"},
    };
    for (const Case& c : cases) {
        const Result r = run(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.err)) << c.args.join(' ').toStdString() << ": " << r.err.toStdString();
    }
    // After the refusals, show prints the same settings as before, so none of them wrote anything.
    EXPECT_EQ(QJsonDocument::fromJson(ok({"settings", "show"}).toUtf8()).object(), settings);
    // An empty --lock-minutes clears the lock delay to null.
    ok({"settings", "set", "--lock-minutes", ""});
    EXPECT_TRUE(QJsonDocument::fromJson(ok({"settings", "show"}).toUtf8())["user"]["LockTrayIcon"].isNull());

    {
        Store store(Store::fileIn(home.path()));
        // Three log rows are written straight into the store, after the one that the first
        // settings set logged.
        for (const char* status : {"Fail", "Success", "Fail"})
            Statement(store,
                      "INSERT INTO log(LogTime, CompUser, Status, CompName)"
                      " VALUES('2026-05-10T09:30:00', 'lee', :s, 'desk')")
                .bind(":s", status)
                .exec();
    }
    // The password set first is logged as changed, without the password.
    QJsonArray log = QJsonDocument::fromJson(ok({"log", "list"}).toUtf8()).array();
    // 4 rows: the Changed row from the first password set and the three inserted, of which index 2
    // is the Success row.
    ASSERT_EQ(log.size(), 4);
    EXPECT_EQ(log[0].toObject()["Status"].toString(), "Changed");
    EXPECT_FALSE(QJsonDocument(log).toJson().contains("Secret"));
    EXPECT_EQ(log[2].toObject()["Status"].toString(), "Success");
    EXPECT_EQ(log[2].toObject()["LogTime"].toString(), "2026-05-10T09:30:00");
    EXPECT_EQ(log[2].toObject()["CompUser"].toString(), "lee");
    ok({"log", "delete", QString::number(log[2].toObject()["XNo"].toInteger())});
    EXPECT_EQ(count("log WHERE Status = 'Success'"), 0);
    // One of the four rows is already deleted, so clear removes 3.
    EXPECT_EQ(ok({"log", "clear"}), "3 log entries deleted\n");
    EXPECT_EQ(ok({"log", "list"}).trimmed(), "[\n]");
}
