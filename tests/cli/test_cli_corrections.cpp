// Corrections of what the books hold, on the command line as a landlord
// makes them: a revised bill, changed lease dates, a removed payment, and
// deletions of what other records still need.
#include "CliProcessTest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

class CliCorrections : public CliProcessTest
{
protected:
    // Runs a command on `day` that must succeed.
    QString okOn(const QString& day, const QStringList& args)
    {
        const CliResult r = run(args, day);
        EXPECT_EQ(r.code, 0) << args.join(' ').toStdString() << ": " << r.err.toStdString();
        return r.out;
    }
    QVariant scalar(const QString& sql)
    {
        Store store(Store::fileIn(home.path()));
        return Statement(store, sql).scalar();
    }
    QString latestPayment(const QString& tenant)
    {
        for (const QJsonValue b : QJsonDocument::fromJson(ok({"balances"}).toUtf8()).array())
            if (b["TenantID"].toString() == tenant)
                return b["LatestPayment"].toString();
        return "no tenant";
    }
};

} // namespace

// An overdue bill revised owes its late fee at once, counted on the new
// amount (1% a day, nine days late); a fee waived before stays waived.
TEST_F(CliCorrections, ARevisedOverdueBillOwesItsFeesAtOnce)
{
    // Entered on its due day, nine days ago: its fee counts from then.
    const QString due = "2026-05-01";
    okOn(due, {"tenant", "add", "A", "--first", "Ann"});
    okOn(due, {"billtype", "add", "WATER", "--desc", "Water", "--latefee", "1", "--pct", "yes", "--monthly", "no"});
    okOn(due, {"billtype", "assign", "WATER", "A"});
    okOn(due, {"bill", "enter", "WATER", "--amount", "90", "--due", due});
    ok({"startup"});
    const QString fee = "SELECT LateFee FROM baldetail WHERE BillID = 'WATER'";
    EXPECT_EQ(scalar(fee).toLongLong() / 100.0, 8.10);

    EXPECT_EQ(ok({"bill", "revise", "1", "--amount", "120"}).trimmed(), "2");
    EXPECT_EQ(scalar(fee).toLongLong() / 100.0, 10.80);

    ok({"pay", "A", "50", "--waive", "1"});
    EXPECT_EQ(scalar(fee).toLongLong() / 100.0, 0);
    ok({"bill", "revise", "2", "--date", "2026-05-09"});
    EXPECT_EQ(scalar(fee).toLongLong() / 100.0, 0) << "the waived fee is charged again";
}

// A move-in or move-out changed after December was posted re-bills
// December (3,100, so 100 a day): the days lived, due no earlier than the move-in.
TEST_F(CliCorrections, AChangedMoveReBillsTheMonthItConcerns)
{
    const QString day = "2026-12-20";
    okOn(day, {"tenant", "add", "B", "--first", "Bob", "--move-in", "2026-12-01"});
    okOn(day, {"private", "add", "B", "Rent", "--amount", "3100", "--day", "1"});
    const auto december = [this] {
        return scalar("SELECT DateDue || ' ' || Amount FROM baldetail WHERE BillID = 'Rent'").toString();
    };
    EXPECT_EQ(december(), "2026-12-01 310000");
    const struct
    {
        QStringList change;
        const char* december;
    } changes[] = {
        {{"--move-in", "2026-12-16"}, "2026-12-16 160000"},
        {{"--move-out", "2026-12-20"}, "2026-12-16 50000"},
        {{"--move-out", ""}, "2026-12-16 160000"},
        {{"--move-in", "2026-12-01"}, "2026-12-01 310000"},
    };
    for (const auto& c : changes) {
        okOn(day, QStringList{"tenant", "edit", "B"} + c.change);
        EXPECT_EQ(december(), c.december) << c.change.join(' ').toStdString();
    }
    EXPECT_EQ(scalar("SELECT count(*) FROM baldetail").toInt(), 1);
    okOn(day, {"startup"});
    EXPECT_EQ(december(), "2026-12-01 310000");
}

// Removing the latest payment moves the latest payment back to the one
// before; recalc mends books where a removal left it behind.
TEST_F(CliCorrections, RemovingTheLatestPaymentMovesTheLatestPaymentBack)
{
    ok({"tenant", "add", "A", "--first", "Ann"});
    okOn("2026-05-01", {"pay", "A", "10"});
    okOn("2026-05-08", {"pay", "A", "20"});
    EXPECT_EQ(latestPayment("A"), "2026-05-08");
    ok({"payment", "remove", "2"});
    EXPECT_EQ(latestPayment("A"), "2026-05-01");

    {
        Store store(Store::fileIn(home.path()));
        Statement(store, "UPDATE balance SET LatestPayment = '2026-05-08'").exec();
    }
    ok({"recalc"});
    EXPECT_EQ(latestPayment("A"), "2026-05-01");
    ok({"payment", "remove", "1"});
    EXPECT_EQ(latestPayment("A"), "");
}

// A private bill added without --monthly charges its late fee once per
// started 30 days, as the wizard and the fast editor's grid start one.
TEST_F(CliCorrections, ANewPrivateBillChargesItsFeeOncePerMonthUnlessTold)
{
    ok({"tenant", "add", "A", "--first", "Ann"});
    ok({"private", "add", "A", "Parking", "--amount", "40", "--day", "5", "--latefee", "10"});
    EXPECT_EQ(scalar("SELECT OnceLF || ' ' || UsePct FROM privatebill").toString(), "Yes No");
}

// What other records still need is not deleted from under them: a property
// with expenses, a tenant for whom a security deposit is held (unless
// forced); an expense keeps a deleted issuer's name and can be changed.
TEST_F(CliCorrections, DeletionsKeepWhatOtherRecordsNeed)
{
    ok({"tenant", "add", "A", "--first", "Ann"});
    ok({"property", "add", "Oak Street"});
    ok({"issuer", "add", "Acme Repairs"});
    ok({"expense", "add", "--payee", "Acme Repairs", "--amount", "120", "--category", "Repairs", "--property",
        "Oak Street"});

    const CliResult property = run({"property", "delete", "Oak Street"});
    EXPECT_EQ(property.code, 1);
    EXPECT_EQ(property.err.trimmed(), "Expenses of Oak Street (1) must first go to another property");

    ok({"issuer", "delete", "Acme Repairs"});
    ok({"expense", "edit", "1", "--amount", "130", "--property", "My property"});
    EXPECT_EQ(scalar("SELECT Payee || ' ' || Amount FROM expense").toString(), "Acme Repairs 13000");
    ok({"property", "delete", "Oak Street"});

    ok({"secdep", "receive", "A", "--amount", "500"});
    const CliResult tenant = run({"tenant", "delete", "A"});
    EXPECT_EQ(tenant.code, 1);
    EXPECT_EQ(tenant.err.trimmed(), "A security deposit of $500.00 is held for A. Delete the tenant with --force.");
    ok({"tenant", "delete", "A", "--force"});
    const CliResult returned = run({"secdep", "return", "A"});
    EXPECT_EQ(returned.code, 1);
    EXPECT_EQ(returned.err.trimmed(), "Tenant ID A does not exist");
    EXPECT_EQ(scalar("SELECT count(*) FROM secdeposit").toInt(), 1);
}
