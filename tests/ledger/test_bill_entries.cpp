#include "LedgerFixture.h"
#include "ledger/bills/BillEntryEditing.h"
#include "ledger/bills/BillEntryWrites.h"
#include "ledger/bills/BillTypeWrites.h"
#include "ledger/common/Refusal.h"
#include "ledger/deposit/Deposit.h"
#include "ledger/tenants/TenantWrites.h"

class BillEntries : public LedgerTest
{
protected:
    // A stored type with the given tenants assigned and counted.
    void billType(const QString& code, const QStringList& tenants, double lateFee = 0)
    {
        BillTypeRow row{.xCode = code};
        row.xDesc = code;
        row.LateFee = lateFee;
        StoreBillType(store(), row, true);
        for (const QString& t : tenants)
            AssignTenant(store(), code, t);
        RecountSharers(store(), row);
        StoreBillType(store(), row, false);
    }
    QString enterRefusal(const BillEntryInput& e)
    {
        try {
            EnterGeneralBill(store(), e);
        } catch (const Refusal& r) {
            return r.message();
        }
        return {};
    }
};

TEST_F(BillEntries, DivisionWorkedExample)
{
    for (const char* id : {"A", "B", "C"})
        tenant(id);
    deposit("A", 50);
    deposit("C", 10);
    billType("WATER", {"A", "B", "C"});
    const qint64 xNo = EnterGeneralBill(store(), {"WATER", 90_m, date("2026-03-15"), ""});

    struct Expect
    {
        const char* tenant;
        double amtPaid;
        const char* paid;
        double deposit;
        double balanceBefore;
    };
    for (const Expect& e : {Expect{"A", 30, "Yes", 20, 50}, Expect{"B", 0, "No", 0, 0}, Expect{"C", 10, "No", 0, 10}}) {
        Statement q(store(),
                    "SELECT Amount, AmtPaid, Paid, Shared, DateDue, LateFee FROM baldetail WHERE TenantID = :t");
        q.bind(":t", e.tenant).exec();
        ASSERT_TRUE(q.next()) << e.tenant;
        EXPECT_EQ(q.money(0).toDouble(), 30);
        EXPECT_EQ(q.money(1).toDouble(), e.amtPaid) << e.tenant;
        EXPECT_EQ(q.text(2), e.paid) << e.tenant;
        EXPECT_EQ(q.text(3), "Yes");
        EXPECT_EQ(q.text(4), "2026-03-15");
        EXPECT_EQ(q.money(5).toDouble(), 0);
        EXPECT_EQ(DepositBalance(store(), e.tenant), e.deposit) << e.tenant;
        // The stored balance drops by the share at once.
        EXPECT_EQ(storedBalance(e.tenant), e.balanceBefore - 30) << e.tenant;
    }
    EXPECT_EQ(count("deposit WHERE xDesc = 'Pay bill : WATER'"), 2);
    const BillEntryRow entry = *FindBillEntry(store(), xNo);
    EXPECT_EQ(entry.XMonth, 3);
    EXPECT_EQ(entry.XYear, 2026);
    EXPECT_EQ(entry.xDate, date("2026-05-10"));
    EXPECT_EQ(entry.Amount, 90_m);
}

// 100 among three: rounded down to the cent, the cent left over to the first
// sharer by tenant ID, whatever order they were assigned in.
TEST_F(BillEntries, SharesAreWholeCentsAndUnsharedTypesChargeEveryoneInFull)
{
    for (const char* id : {"A", "B", "C"})
        tenant(id);
    billType("POWER", {"C", "A", "B"});
    EnterGeneralBill(store(), {"POWER", 100_m, date("2026-05-20"), ""});
    EXPECT_EQ(rowsOf("SELECT TenantID, Amount FROM baldetail ORDER BY xNo", {1}),
              (QStringList{"C 33.33", "A 33.34", "B 33.33"}));

    billType("CLEAN", {"A", "B"});
    Statement(store(), "UPDATE billtype SET Shared = 'No' WHERE xCode = 'CLEAN'").exec();
    EnterGeneralBill(store(), {"CLEAN", 60_m, date("2026-05-20"), "PAID"});
    EXPECT_EQ(count("baldetail WHERE BillID = 'CLEAN' AND Amount = 6000 AND Shared = 'No'"), 2);
    EXPECT_EQ(scalar("SELECT xStatus FROM billentry WHERE BillID = 'CLEAN'").toString(), "PAID");

    billType("EMPTY", {});
    EnterGeneralBill(store(), {"EMPTY", 60_m, date("2026-05-20"), ""});
    EXPECT_EQ(count("baldetail WHERE BillID = 'EMPTY'"), 0);
    EXPECT_EQ(count("billentry WHERE BillID = 'EMPTY'"), 1);
}

TEST_F(BillEntries, ChecksInOrderWriteNothing)
{
    tenant("A");
    billType("WATER", {"A"});
    EnterGeneralBill(store(), {"WATER", 40_m, date("2026-05-20"), ""});
    billType("SHARED", {});
    Statement(store(), "UPDATE billtype SET Shared = 'Yes' WHERE xCode = 'SHARED'").exec();
    const qint64 items = count("baldetail");

    EXPECT_EQ(enterRefusal({" ", 40_m, date("2026-06-20"), ""}), "Bill ID can not be blank");
    EXPECT_EQ(enterRefusal({"GAS", 40_m, date("2026-06-20"), ""}), "Bill ID does not exist");
    // The entry date of the stored entry (10 May) lies in the new due date's month.
    EXPECT_EQ(enterRefusal({"WATER", 0_m, date("2026-05-31"), ""}), BillEntryText::secondEntryRefusal());
    EXPECT_EQ(enterRefusal({"WATER", 0_m, date("2026-06-20"), ""}), "Bill Amount must be higher than zero");
    EXPECT_TRUE(enterRefusal({"SHARED", 10_m, date("2026-06-20"), ""}).contains("cannot be divided"));
    EXPECT_EQ(count("baldetail"), items);
    EXPECT_EQ(count("billentry"), 1);

    // Another month passes, even though both bills then fall due in one month.
    EXPECT_EQ(enterRefusal({"WATER", 40_m, date("2026-06-01"), ""}), "");
    // A second bill in the month when the user says so.
    EXPECT_EQ(enterRefusal({"WATER", 40_m, date("2026-05-31"), "", true}), "");
    EXPECT_EQ(count("billentry"), 3);
}

// A deleted tenant's assignments end with it: no share of a later bill goes to nobody.
TEST_F(BillEntries, ADeletedTenantTakesNoShare)
{
    tenant("A");
    tenant("B");
    tenant("C");
    billType("WATER", {"A", "B", "C"});
    DeleteTenant(store(), "B");
    EnterGeneralBill(store(), {"WATER", 50_m, date("2026-05-20"), ""});
    EXPECT_EQ(count("baldetail WHERE TenantID = 'B'"), 0);
    EXPECT_EQ(count("baldetail WHERE Amount = 2500"), 2);
}

// The water bill of 90 among A (deposit 50), B (none) and C (deposit 10):
// 30 each; A's deposit pays its share whole, C's in part.
TEST_F(BillEntries, WaterWorkedExample)
{
    for (const char* id : {"A", "B", "C"})
        tenant(id);
    deposit("A", 50);
    deposit("C", 10);
    billType("WATER", {"A", "B", "C"});
    EnterGeneralBill(store(), {"WATER", 90_m, date("2026-03-15"), ""});
    EXPECT_EQ(rowsOf("SELECT TenantID, Amount, AmtPaid, Paid FROM baldetail ORDER BY TenantID", {1, 2}),
              (QStringList{"A 30.00 30.00 Yes", "B 30.00 0.00 No", "C 30.00 10.00 No"}));
    EXPECT_EQ(DepositBalance(store(), "A"), 20_m);
    EXPECT_EQ(DepositBalance(store(), "C"), 0_m);
    for (const char* id : {"A", "B", "C"})
        EXPECT_EQ(storedBalance(id), definedBalance(id)) << id;
    EXPECT_EQ(storedBalance("A"), 20);
    EXPECT_EQ(storedBalance("B"), -30);
}

// A type divided by days occupied weighs each share by the days of the bill's
// period the sharer lived there: water of 100 for 1-31 March, A there all
// month (31 days), B moved in on the 16th (16 days): 65.96 and 34.04, the
// cent left over to A as in an equal division. C, gone before March, is not
// charged. A period nobody lived in is refused and writes nothing.
TEST_F(BillEntries, ByDaysOccupiedWeighsTheSharesByTheDaysLived)
{
    const struct
    {
        const char* id;
        const char* moveIn;
        const char* moveOut;
    } tenants[] = {{"A", "", ""}, {"B", "2026-03-16", ""}, {"C", "2025-06-01", "2026-02-20"}};
    for (const auto& t : tenants) {
        TenantRow row;
        row.ID = t.id;
        row.FirstName = t.id;
        row.MoveIn = date(t.moveIn);
        row.MoveOut = date(t.moveOut);
        StoreTenant(store(), row, true);
    }
    billType("WATER", {"A", "B", "C"});
    BillTypeRow type = *FindBillType(store(), "WATER");
    type.ByDays = true;
    StoreBillType(store(), type, false);

    BillEntryInput bill{"WATER", 100_m, date("2026-04-10"), ""};
    bill.xFrom = date("2026-03-01");
    bill.xTo = date("2026-03-31");
    const qint64 xNo = EnterGeneralBill(store(), bill);
    const auto shares = [this](qint64 entry) {
        return rowsOf(QString("SELECT TenantID, Amount FROM baldetail WHERE EntryNo = %1 ORDER BY TenantID").arg(entry),
                      {1});
    };
    EXPECT_EQ(shares(xNo), (QStringList{"A 65.96", "B 34.04"}));
    EXPECT_EQ(rowsOf("SELECT xFrom, xTo FROM billentry"), QStringList{"2026-03-01 2026-03-31"});

    // Without a period, the due date's month: February, C there until the 20th.
    const qint64 feb = EnterGeneralBill(store(), {"WATER", 28_m, date("2026-02-15"), ""});
    EXPECT_EQ(shares(feb), (QStringList{"A 16.34", "C 11.66"})) << "28 and 20 days; B moved in later";

    billType("GAS", {"B", "C"});
    type = *FindBillType(store(), "GAS");
    type.ByDays = true;
    StoreBillType(store(), type, false);
    bill.BillID = "GAS";
    bill.xFrom = date("2026-03-01");
    bill.xTo = date("2026-03-10");
    EXPECT_EQ(enterRefusal(bill),
              "None of the tenants of GAS lived there from 03/01/2026 to 03/10/2026, so the bill cannot be divided by "
              "days occupied");
    bill.xFrom = date("2026-03-31");
    bill.xTo = date("2026-03-01");
    EXPECT_EQ(enterRefusal(bill), "The bill's period can not end before it begins");
    EXPECT_EQ(count("billentry"), 2);
}
