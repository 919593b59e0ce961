#include "LedgerFixture.h"
#include "ledger/Deposit.h"
#include "ledger/Posting.h"

using Posting = LedgerTest;

TEST_F(Posting, WorkedExample)
{
    tenant("A");
    deposit("A", 300);
    InsertPrivateBill(*store, {"A", "R", 500, 5});
    InsertPrivateBill(*store, {"A", "P", 40, 20});
    PostPrivateBills(*store, "A");

    Statement q(*store, "SELECT BillID, Amount, DateDue, AmtPaid, Paid FROM baldetail ORDER BY xNo");
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text(0), "R");
    EXPECT_EQ(q.text(2), "2026-05-05");
    EXPECT_EQ(q.number(3), 300);
    EXPECT_EQ(q.text(4), "No");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text(0), "P");
    EXPECT_EQ(q.text(2), "2026-05-20");
    EXPECT_EQ(q.number(3), 0);
    EXPECT_FALSE(q.next());
    EXPECT_EQ(
        scalar("SELECT xDesc || '/' || Credit || '/' || Balance FROM deposit ORDER BY xNo DESC LIMIT 1").toString(),
        "Pay bill : R/300.0/0.0");
    EXPECT_EQ(balanceOf("A"), -240);

    setToday("2026-05-31");
    PostPrivateBills(*store, "A");
    EXPECT_EQ(count("baldetail"), 2); // once per month
    setToday("2026-06-01");
    PostPrivateBills(*store, "A");
    EXPECT_EQ(count("baldetail"), 4);
}

TEST_F(Posting, DepositEqualToTheAmountClosesTheItemAndZeroAmountsAreClosedToo)
{
    tenant("A");
    deposit("A", 100);
    InsertPrivateBill(*store, {"A", "Room", 100, 1});
    PostPrivateBills(*store, "A");
    EXPECT_EQ(scalar("SELECT Paid FROM baldetail").toString(), "Yes");
    EXPECT_EQ(DepositBalance(*store, "A"), 0);
    EXPECT_EQ(balanceOf("A"), 0);

    // A bill of 0 (stored directly: the windows refuse it) with a deposit left.
    tenant("B");
    deposit("B", 10);
    Statement(*store, "INSERT INTO privatebill(TenantID, BillID, Amount, DateDue) VALUES('B', 'Key', 0, 3)").exec();
    PostPrivateBills(*store, "B");
    EXPECT_EQ(scalar("SELECT Paid FROM baldetail WHERE TenantID = 'B'").toString(), "Yes");
    EXPECT_EQ(scalar("SELECT Credit FROM deposit WHERE TenantID = 'B' ORDER BY xNo DESC LIMIT 1").toDouble(), 0);
}

// A day stored before days were limited to 1..28 falls on the month's last day.
TEST_F(Posting, StoredDayTheMonthLacksFallsOnItsLastDay)
{
    setToday("2026-02-10");
    tenant("A");
    Statement(*store, "INSERT INTO privatebill(TenantID, BillID, Amount, DateDue) VALUES('A', 'Room', 300, 31)").exec();
    PostPrivateBills(*store, "A");
    EXPECT_EQ(scalar("SELECT DateDue FROM baldetail").toString(), "2026-02-28");
}

TEST_F(Posting, AllTenantsInOneRunPostOnlyWhatIsMissing)
{
    for (const char* id : {"A", "B", "C"}) {
        tenant(id);
        InsertPrivateBill(*store, {id, "Room", 300, 1});
    }
    item("B", "Room", 300, "2026-05-01"); // already posted this month
    PostAllPrivateBills(*store);
    EXPECT_EQ(count("baldetail WHERE TenantID = 'A'"), 1);
    EXPECT_EQ(count("baldetail WHERE TenantID = 'B'"), 1);
    EXPECT_EQ(count("baldetail WHERE TenantID = 'C'"), 1);
    EXPECT_EQ(balanceOf("C"), -300);
}
