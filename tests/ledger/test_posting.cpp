#include "LedgerFixture.h"
#include "ledger/bills/PostingWrites.h"
#include "ledger/common/Refusal.h"
#include "ledger/deposit/Deposit.h"
#include "ledger/tenants/Occupancy.h"
#include "ledger/tenants/PrivateBillWrites.h"
#include "ledger/tenants/RentChangeWrites.h"
#include "ledger/tenants/TenantWrites.h"

class Posting : public LedgerTest
{
protected:
    // A private bill stored earlier, written directly so that nothing is posted yet.
    void bill(const QString& tenant, const QString& id, double amount, int day)
    {
        Statement(store(), "INSERT INTO privatebill(TenantID, BillID, Amount, DateDue) VALUES(:t, :b, :a, :d)")
            .bind(":t", tenant)
            .bind(":b", id)
            .bind(":a", Money::nearest(amount))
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
            rows << QString("%1 %2 %3 %4").arg(q.text(0), q.text(1)).arg(q.money(2).toDouble()).arg(q.text(3));
        return rows;
    }
    // Tenant A stored with these move dates ("" for none).
    TenantRow storedTenant(const char* moveIn, const char* moveOut)
    {
        TenantRow row;
        row.ID = "A";
        row.FirstName = "Ann";
        row.MoveIn = date(moveIn);
        row.MoveOut = date(moveOut);
        StoreTenant(store(), row, true);
        return row;
    }
    // The tenant's items as "DateDue Amount AmtPaid Paid", oldest first.
    QStringList rows(const QString& tenant)
    {
        Statement q(store(), "SELECT DateDue, Amount, AmtPaid, Paid FROM baldetail WHERE TenantID = :t ORDER BY xNo");
        q.bind(":t", tenant).exec();
        QStringList rows;
        while (q.next())
            rows << QString("%1 %2 %3 %4")
                        .arg(q.date(0).toString(Qt::ISODate), QString::number(q.money(1).toDouble()),
                             QString::number(q.money(2).toDouble()), q.text(3));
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
    EXPECT_EQ(rowsOf("SELECT xDesc, Credit, Balance FROM deposit ORDER BY xNo DESC LIMIT 1", {1, 2}),
              QStringList{"Pay bill : R 300.00 0.00"});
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
    InsertPrivateBill(store(), {.TenantID = "A", .BillID = "Parking", .Amount = 45_m, .DateDue = 20});
    bill("A", "WATER", 15, 3);
    Statement(store(),
              "INSERT INTO baldetail(BillID, Amount, DateDue, Paid, TenantID, AmtPaid, LFPaid, LateFee, EntryNo)"
              " VALUES('WATER', 3000, '2026-03-15', 'No', 'A', 0, 0, 0, 4)")
        .exec();
    PostPrivateBills(store(), "A");
    EXPECT_EQ(count("baldetail WHERE BillID = 'Parking'"), 2);
    EXPECT_EQ(scalar("SELECT max(DateDue) FROM baldetail WHERE BillID = 'Parking'").toString(), "2026-05-20");
    EXPECT_EQ(rowsOf("SELECT DateDue FROM baldetail WHERE BillID = 'WATER' AND EntryNo IS NULL"),
              QStringList{"2026-05-03"});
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
    EXPECT_EQ(scalar("SELECT Credit FROM deposit WHERE TenantID = 'B' ORDER BY xNo DESC LIMIT 1").toLongLong() / 100.0,
              0);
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

TEST(Occupancy, DaysProrationAndWeightedShares)
{
    const auto d = [](const char* iso) { return QDate::fromString(iso, Qt::ISODate); };
    const QDate june = d("2026-06-01"), juneEnd = d("2026-06-30");
    EXPECT_EQ(DaysOccupied(june, juneEnd, {}, {}), 30);
    EXPECT_EQ(DaysOccupied(june, juneEnd, d("2026-06-20"), {}), 11);
    EXPECT_EQ(DaysOccupied(june, juneEnd, {}, d("2026-06-10")), 10);
    EXPECT_EQ(DaysOccupied(june, juneEnd, d("2026-06-05"), d("2026-06-05")), 1);
    EXPECT_EQ(DaysOccupied(june, juneEnd, d("2026-07-01"), {}), 0);
    EXPECT_EQ(DaysOccupied(june, juneEnd, {}, d("2026-05-31")), 0);
    // A move-in on the 20th of a 30-day month at 900; a move-out on 10 March
    // at 1,000 (31 days).
    EXPECT_EQ(Prorated(900_m, 11, 30), 330_m);
    EXPECT_EQ(Prorated(1000_m, 10, 31), Money::fromCents(32258));
    EXPECT_EQ(Prorated(Money::fromCents(1), 1, 2), Money::fromCents(1)) << "half a cent up";
    EXPECT_EQ(SplitByWeights(100_m, {31, 16}), (std::vector<Money>{Money::fromCents(6596), Money::fromCents(3404)}));
    EXPECT_EQ(SplitByWeights(100_m, {0, 1, 1, 1}),
              (std::vector<Money>{ZeroMoney, Money::fromCents(3334), Money::fromCents(3333), Money::fromCents(3333)}));
}

// Private bills post only for the months the tenant lives there: the month
// moved into for the days lived, falling due no earlier than the move-in.
TEST_F(Posting, AMoveInMonthIsChargedForTheDaysLived)
{
    TenantRow row;
    row.ID = "A";
    row.FirstName = "Ann";
    row.MoveIn = date("2026-06-20");
    StoreTenant(store(), row, true);
    bill("A", "Rent", 900, 1);
    PostPrivateBills(store(), "A");
    EXPECT_EQ(count("baldetail"), 0) << "May: not moved in yet";
    setToday("2026-06-21");
    PostPrivateBills(store(), "A");
    setToday("2026-07-02");
    PostPrivateBills(store(), "A");
    EXPECT_EQ(rowsOf("SELECT DateDue, Amount FROM baldetail ORDER BY xNo", {1}),
              (QStringList{"2026-06-20 330.00", "2026-07-01 900.00"}));
}

// A move-out cuts the month moved out of to the days lived and takes back
// the months after it already posted; what the deposit had paid on them goes
// back to it. Nothing is posted after the move-out.
TEST_F(Posting, AMoveOutCutsItsMonthAndTakesBackLaterMonths)
{
    setToday("2026-03-01");
    tenant("A");
    deposit("A", 1500);
    bill("A", "Rent", 1000, 1);
    PostPrivateBills(store(), "A");
    setToday("2026-04-02");
    PostPrivateBills(store(), "A");
    EXPECT_EQ(items("A"), (QStringList{"Rent 2026-03-01 1000 Yes", "Rent 2026-04-01 500 No"}));

    TenantRow row = *FindTenant(store(), "A");
    row.MoveOut = date("2026-03-10");
    StoreTenant(store(), row, false);
    EXPECT_EQ(rows("A"), QStringList{"2026-03-01 322.58 322.58 Yes"});
    EXPECT_EQ(DepositBalance(store(), "A"), Money::fromCents(117742)); // 1,500 less 322.58
    EXPECT_EQ(rowsOf("SELECT xDesc, Debit FROM deposit WHERE Debit > 0 AND xNo > 1 ORDER BY xNo", {1}),
              (QStringList{"Bill : Rent was lowered 677.42", "Bill : Rent was removed 500.00"}));
    EXPECT_DOUBLE_EQ(storedBalance("A"), definedBalance("A"));
    setToday("2026-05-10");
    PostPrivateBills(store(), "A");
    EXPECT_EQ(count("baldetail"), 1);

    row.MoveOut = date("2026-02-01");
    EXPECT_NO_THROW(StoreTenant(store(), row, false)); // no move-in: any move-out
    row.MoveIn = date("2026-02-02");
    try {
        StoreTenant(store(), row, false);
        ADD_FAILURE() << "a move-out before the move-in was stored";
    } catch (const Refusal& e) {
        EXPECT_EQ(e.message(), "Move-out Date can not be before the Move-in Date");
    }
}

// A changed move-in or move-out re-bills the months already posted whose
// days lived it changes (rent 3,100 due on the 1st, 100 a day in December):
// an open item takes the new amount and the due day of the move-in, a paid
// one stays paid with the raise charged beside it or what it paid beyond the
// lower amount back in the deposit, and a month lived in again is charged.
TEST_F(Posting, AChangedMoveReBillsTheMonthsItConcerns)
{
    const struct
    {
        const char* name;
        const char *moveIn, *moveOut; // when the months were posted
        double deposit;               // before the posting
        const char *newIn, *newOut;   // the change
        const char* items;            // after: "DateDue Amount AmtPaid Paid", oldest first
        double depositAfter;
    } cases[] = {
        {"later move-out, open", "", "2026-12-10", 0, "", "2026-12-20", "2026-12-01 2000 0 No", 0},
        {"later move-out, paid", "", "2026-12-10", 1000, "", "2026-12-20",
         "2026-12-01 1000 1000 Yes, 2026-12-01 1000 0 No", 0},
        {"move-out cleared", "", "2026-12-10", 0, "", "", "2026-12-01 3100 0 No", 0},
        {"later move-in, open", "2026-12-01", "", 0, "2026-12-16", "", "2026-12-16 1600 0 No", 0},
        {"later move-in, paid", "2026-12-01", "", 3100, "2026-12-16", "", "2026-12-01 1600 1600 Yes", 1500},
        {"earlier move-in, open", "2026-12-16", "", 0, "2026-12-01", "", "2026-12-01 3100 0 No", 0},
        {"move-in after the month", "2026-12-01", "", 3100, "2027-01-01", "", "", 3100},
    };
    setToday("2026-12-20");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Statement(store(), "DELETE FROM baldetail").exec();
        Statement(store(), "DELETE FROM deposit").exec();
        Statement(store(), "DELETE FROM privatebill").exec();
        Statement(store(), "DELETE FROM tenant").exec();
        Statement(store(), "DELETE FROM balance").exec();
        TenantRow row = storedTenant(c.moveIn, c.moveOut);
        if (c.deposit > 0)
            deposit("A", c.deposit);
        bill("A", "Rent", 3100, 1);
        PostPrivateBills(store(), "A");

        row.MoveIn = date(c.newIn);
        row.MoveOut = date(c.newOut);
        StoreTenant(store(), row, false);
        EXPECT_EQ(rows("A").join(", "), c.items);
        EXPECT_EQ(DepositBalance(store(), "A"), Money::nearest(c.depositAfter));
        EXPECT_DOUBLE_EQ(storedBalance("A"), definedBalance("A"));
    }
}

// A month moved out of in November and lived in again once the move-out is
// cleared in December: November is raised to the whole month and December,
// never posted, is caught up.
TEST_F(Posting, AClearedMoveOutChargesTheMonthsAfterIt)
{
    setToday("2026-11-20");
    TenantRow row = storedTenant("", "2026-11-10");
    bill("A", "Rent", 3000, 1);
    PostPrivateBills(store(), "A");
    setToday("2026-12-02");
    PostPrivateBills(store(), "A");
    EXPECT_EQ(rows("A"), QStringList{"2026-11-01 1000 0 No"});

    row.MoveOut = {};
    StoreTenant(store(), row, false);
    EXPECT_EQ(rows("A"), (QStringList{"2026-11-01 3000 0 No", "2026-12-01 3000 0 No"}));
    EXPECT_DOUBLE_EQ(storedBalance("A"), definedBalance("A"));
}

// A rent of 900 changed in May to 1,000 from July: the catch-up in July
// charges June 900 and July 1,000, and the bill's amount follows the month
// in force. A change from a month posted already leaves that month as it was.
TEST_F(Posting, ARentChangeHoldsFromItsMonthInTheCatchUp)
{
    tenant("A");
    bill("A", "Rent", 900, 1);
    PostPrivateBills(store(), "A");
    ChangeRentFrom(store(), "A", "Rent", 1000_m, date("2026-07-15"));
    EXPECT_EQ(FindPrivateBill(store(), "A", "Rent")->Amount, 900_m) << "July is still to come";
    setToday("2026-07-02");
    PostPrivateBills(store(), "A");
    const QStringList posted{"2026-05-01 900.00", "2026-06-01 900.00", "2026-07-01 1000.00"};
    const QString items = "SELECT DateDue, Amount FROM baldetail ORDER BY DateDue";
    EXPECT_EQ(rowsOf(items, {1}), posted);
    EXPECT_EQ(FindPrivateBill(store(), "A", "Rent")->Amount, 1000_m);

    ChangeRentFrom(store(), "A", "Rent", 950_m, date("2026-06-01"));
    EXPECT_EQ(rowsOf(items, {1}), posted);
    QStringList history;
    for (const RentChangeRow& change : RentHistory(store(), "A", "Rent"))
        history << change.xFrom.toString(Qt::ISODate) + " " + change.Amount.toPlainString();
    EXPECT_EQ(history, (QStringList{" 900.00", "2026-06-01 950.00", "2026-07-01 1000.00"}));
    EXPECT_EQ(FindPrivateBill(store(), "A", "Rent")->Amount, 1000_m);

    EXPECT_THROW(ChangeRentFrom(store(), "A", "Rent", ZeroMoney, date("2026-08-01")), Refusal);
    EXPECT_THROW(ChangeRentFrom(store(), "A", "Parking", 50_m, date("2026-08-01")), Refusal);
    EXPECT_EQ(count("rentchange"), 3);
}
