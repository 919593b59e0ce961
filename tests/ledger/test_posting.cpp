#include "LedgerFixture.h"
#include "ledger/Deposit.h"
#include "ledger/Posting.h"

class Posting : public LedgerTest
{
protected:
    // A private bill stored earlier, written directly so that nothing is posted yet.
    void bill(const QString& tenant, const QString& id, double amount, int day)
    {
        Statement(store(), "INSERT INTO privatebill(TenantID, BillID, Amount, DateDue) VALUES(:t, :b, :a, :d)")
            .bind(":t", tenant)
            .bind(":b", id)
            .bind(":a", amount)
            .bind(":d", day)
            .exec();
    }
    // The tenant's items as "BillID DateDue AmtPaid Paid", oldest first.
    QStringList items(const QString& tenant)
    {
        Statement q(store(), "SELECT BillID, DateDue, AmtPaid, Paid FROM baldetail WHERE TenantID = :t ORDER BY xNo");
        q.bind(":t", tenant).exec();
        QStringList rows;
        while (q.next())
            rows << QString("%1 %2 %3 %4").arg(q.text(0), q.text(1)).arg(q.number(2)).arg(q.text(3));
        return rows;
    }
};

TEST_F(Posting, WorkedExample)
{
    tenant("A");
    deposit("A", 300);
    bill("A", "R", 500, 5);
    bill("A", "P", 40, 20);
    PostPrivateBills(store(), "A");
    EXPECT_EQ(items("A"), (QStringList{"R 2026-05-05 300 No", "P 2026-05-20 0 No"}));
    EXPECT_EQ(
        scalar("SELECT xDesc || '/' || Credit || '/' || Balance FROM deposit ORDER BY xNo DESC LIMIT 1").toString(),
        "Pay bill : R/300.0/0.0");
    EXPECT_EQ(storedBalance("A"), -240);

    setToday("2026-05-31");
    PostPrivateBills(store(), "A");
    EXPECT_EQ(count("baldetail"), 2); // once per month
    setToday("2026-06-01");
    PostPrivateBills(store(), "A");
    EXPECT_EQ(count("baldetail"), 4);
}

// Months in which posting never ran are charged when it next runs, oldest
// month first, so the deposit pays the oldest charges.
TEST_F(Posting, SkippedMonthsAreCaughtUpOldestFirst)
{
    tenant("A");
    bill("A", "Rent", 500, 5);
    bill("A", "Parking", 40, 31);
    addItem("A", "Rent", 500, 500, 0, 0, "Yes", date("2026-02-05"));
    addItem("A", "Parking", 40, 40, 0, 0, "Yes", date("2026-03-31"));
    deposit("A", 700);

    PostPrivateBills(store(), "A");
    EXPECT_EQ(items("A").mid(2),
              (QStringList{"Rent 2026-03-05 500 Yes", "Rent 2026-04-05 200 No", "Parking 2026-04-30 0 No",
                           "Rent 2026-05-05 0 No", "Parking 2026-05-31 0 No"}));
    EXPECT_EQ(DepositBalance(store(), "A"), 0);
    EXPECT_EQ(storedBalance("A"), 700 - 3 * 500 - 2 * 40);
    PostPrivateBills(store(), "A");
    EXPECT_EQ(count("baldetail"), 7);
}

// A bill with no item yet posts this month only; so does a bill stored anew
// under a name whose old items the tenant kept, and items that a general bill
// entry posted under the same name are not the bill's.
TEST_F(Posting, ABillStartsInTheMonthItIsFirstPosted)
{
    tenant("A");
    addItem("A", "Parking", 40, 40, 0, 0, "Yes", date("2025-11-20")); // of a bill deleted since
    InsertPrivateBill(store(), {"A", "Parking", 45_m, 20});
    bill("A", "WATER", 15, 3);
    Statement(store(),
              "INSERT INTO baldetail(BillID, Amount, DateDue, Paid, TenantID, AmtPaid, LFPaid, LateFee, EntryNo)"
              " VALUES('WATER', 30, '2026-03-15', 'No', 'A', 0, 0, 0, 4)")
        .exec();
    PostPrivateBills(store(), "A");
    EXPECT_EQ(count("baldetail WHERE BillID = 'Parking'"), 2);
    EXPECT_EQ(scalar("SELECT max(DateDue) FROM baldetail WHERE BillID = 'Parking'").toString(), "2026-05-20");
    EXPECT_EQ(
        scalar("SELECT group_concat(DateDue) FROM baldetail WHERE BillID = 'WATER' AND EntryNo IS NULL").toString(),
        "2026-05-03");
}

TEST_F(Posting, DepositEqualToTheAmountClosesTheItemAndZeroAmountsAreClosedToo)
{
    tenant("A");
    deposit("A", 100);
    bill("A", "Room", 100, 1);
    PostPrivateBills(store(), "A");
    EXPECT_EQ(scalar("SELECT Paid FROM baldetail").toString(), "Yes");
    EXPECT_EQ(DepositBalance(store(), "A"), 0);
    EXPECT_EQ(storedBalance("A"), 0);

    // A bill of 0 (stored directly: the windows refuse it) with a deposit left,
    // and one without: nothing is owed on either.
    tenant("B");
    deposit("B", 10);
    bill("B", "Key", 0, 3);
    tenant("C");
    bill("C", "Key", 0, 3);
    PostAllPrivateBills(store());
    EXPECT_EQ(scalar("SELECT Paid FROM baldetail WHERE TenantID = 'B'").toString(), "Yes");
    EXPECT_EQ(scalar("SELECT Credit FROM deposit WHERE TenantID = 'B' ORDER BY xNo DESC LIMIT 1").toDouble(), 0);
    EXPECT_EQ(scalar("SELECT Paid FROM baldetail WHERE TenantID = 'C'").toString(), "Yes");
}

// A day stored before days were limited to 1..28 falls on the month's last day.
TEST_F(Posting, StoredDayTheMonthLacksFallsOnItsLastDay)
{
    setToday("2026-02-10");
    tenant("A");
    bill("A", "Room", 300, 31);
    PostPrivateBills(store(), "A");
    EXPECT_EQ(scalar("SELECT DateDue FROM baldetail").toString(), "2026-02-28");
}

TEST_F(Posting, AllTenantsInOneRunPostOnlyWhatIsMissing)
{
    for (const char* id : {"A", "B", "C"}) {
        tenant(id);
        bill(id, "Room", 300, 1);
    }
    addItem("B", "Room", 300, 0, 0, 0, "No", date("2026-05-01")); // already posted this month
    addItem("C", "Room", 300, 0, 0, 0, "No", date("2026-03-01")); // posted in March, then nothing
    PostAllPrivateBills(store());
    EXPECT_EQ(count("baldetail WHERE TenantID = 'A'"), 1);
    EXPECT_EQ(count("baldetail WHERE TenantID = 'B'"), 1);
    EXPECT_EQ(count("baldetail WHERE TenantID = 'C'"), 3);
    EXPECT_EQ(storedBalance("A"), -300);
    EXPECT_EQ(storedBalance("C"), -600); // the charges move it; March's item was written directly
}
