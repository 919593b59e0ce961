#include "LedgerFixture.h"
#include "ledger/bills/BillEntryWrites.h"
#include "ledger/bills/BillTypeWrites.h"
#include "ledger/recalculation/StartupWrites.h"
#include "ledger/tenants/PrivateBillWrites.h"

using Startup = LedgerTest;

TEST_F(Startup, EmptyStoreStartsWithNothingToDo)
{
    RunStartupRecalculations(store());
    EXPECT_EQ(count("baldetail"), 0);
    EXPECT_EQ(count("optional"), 0);
}

// Posting, both late-fee passes and the balances, and nothing twice on a second start.
TEST_F(Startup, PostsChargesLateFeesAndIsStableOnASecondStart)
{
    tenant("A");
    tenant("B");
    InsertPrivateBill(
        store(), {.TenantID = "A", .BillID = "Room", .Amount = 400_m, .DateDue = 3, .Latefee = 10, .OnceLF = false});
    BillTypeRow water{.xCode = "WATER"};
    water.xDesc = "Water";
    water.LateFee = 5;
    StoreBillType(store(), water, true);
    AssignTenant(store(), "WATER", "A");
    AssignTenant(store(), "WATER", "B");
    RecountSharers(store(), water);
    StoreBillType(store(), water, false);
    EnterGeneralBill(store(), {"WATER", 60_m, date("2026-04-30"), ""});

    // A week later. Room, due 3 May, posted 10 May: 7 days × 10 from then;
    // water, due 30 April, entered 10 May: one started month × 5.
    setToday("2026-05-17");
    RunStartupRecalculations(store());
    EXPECT_EQ(storedBalance("A"), -400 - 70 - 30 - 5);
    EXPECT_EQ(storedBalance("B"), -30 - 5);
    const QString items = "SELECT xNo, LateFee, Amount FROM baldetail ORDER BY xNo";
    const QStringList before = rowsOf(items, {1, 2});
    RunStartupRecalculations(store());
    EXPECT_EQ(rowsOf(items, {1, 2}), before);
    EXPECT_EQ(storedBalance("A"), -505);
}
