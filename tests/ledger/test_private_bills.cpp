/*
 * Exercises the private-bill writes against the fixture's store. CheckPrivateBill and
 * CheckKeptPrivateBill refuse a bad row by throwing Refusal. AddPrivateBill and InsertPrivateBill
 * store a bill and post its item for the current month. UpdatePrivateBill and DeletePrivateBill
 * act on the stored bill and on the baldetail items already posted under its name. Each test
 * builds its tenants and items first, then reads the effects back through item(), scalar(),
 * count() and storedBalance(), where an amount owed shows as a negative balance; the expected
 * dates put the store's today at 10 May 2026.
 */
#include "LedgerFixture.h"
#include "ledger/bills/PostingWrites.h"
#include "ledger/common/Refusal.h"
#include "ledger/deposit/Deposit.h"
#include "ledger/recalculation/LateFeeWrites.h"
#include "ledger/tenants/PrivateBillWrites.h"

// Adds one helper to LedgerTest so that each check reads as the refusal text it produces.
class PrivateBills : public LedgerTest
{
protected:
    // Returns the message of the Refusal that CheckPrivateBill throws, or an empty string when the
    // row passes; any other exception escapes to the test. original names the bill being edited,
    // so a row may keep that name; it is left empty for a new bill.
    QString refusal(const PrivateBillRow& row, const QString& original = {})
    {
        try {
            CheckPrivateBill(store(), row, original);
        } catch (const Refusal& e) {
            return e.message();
        }
        return {};
    }
};

// Each row breaks several rules at once, so the message shows which check runs first: an empty
// name before the amount, the amount before a name already used, and a used name before the due
// day.
TEST_F(PrivateBills, ChecksInOrder)
{
    tenant("A");
    // Stores Room for A so that later rows with that name collide.
    InsertPrivateBill(store(), {.TenantID = "A", .BillID = "Room", .Amount = 300_m, .DateDue = 5});
    // The blank name, zero amount and day 40 are all wrong, yet only the name is reported.
    EXPECT_EQ(refusal({.TenantID = "A", .BillID = " ", .Amount = 0_m, .DateDue = 40}), "Bill Name could not be empty");
    EXPECT_EQ(refusal({.TenantID = "A", .BillID = "Room", .Amount = 0_m, .DateDue = 40}),
              "Amount must be higher than zero");
    // A negative amount is refused like zero, even with a valid day.
    EXPECT_EQ(refusal({.TenantID = "A", .BillID = "Room", .Amount = -5_m, .DateDue = 5}),
              "Amount must be higher than zero");
    // The amount is valid now, so the name clash is reported ahead of day 40.
    EXPECT_EQ(refusal({.TenantID = "A", .BillID = "Room", .Amount = 300_m, .DateDue = 40}),
              "Bill Name is already used");
    // The message goes on past this text. Day 29 here and day 0 next both fall outside 1 to 28.
    EXPECT_TRUE(refusal({.TenantID = "A", .BillID = "Fridge", .Amount = 10_m, .DateDue = 29})
                    .startsWith("Due Date must be a day from 1 to 28"));
    EXPECT_TRUE(refusal({.TenantID = "A", .BillID = "Fridge", .Amount = 10_m, .DateDue = 0})
                    .startsWith("Due Date must be a day from 1 to 28"));
    // Day 28, the last day every month has, passes.
    EXPECT_EQ(refusal({.TenantID = "A", .BillID = "Fridge", .Amount = 10_m, .DateDue = 28}), "");
    EXPECT_EQ(refusal({.TenantID = "A", .BillID = "Room", .Amount = 320_m, .DateDue = 5}, "Room"),
              ""); // editing keeps its own name
    EXPECT_EQ(refusal({.TenantID = "B", .BillID = "Room", .Amount = 300_m, .DateDue = 5}),
              ""); // another tenant may use it
}

// Bills kept with a tenant not yet stored: the usual checks, and no name twice among them.
TEST_F(PrivateBills, KeptBillsAreCheckedAmongThemselves)
{
    // One bill that is not yet stored; CheckKeptPrivateBill compares names against this list.
    const std::vector<PrivateBillRow> kept{{.BillID = "Room", .Amount = 300_m, .DateDue = 5}};
    auto refused = [&](const PrivateBillRow& row) {
        try {
            CheckKeptPrivateBill(store(), row, kept);
        } catch (const Refusal& e) {
            return e.message();
        }
        return QString();
    };
    // Clashes with the kept Room, though the store holds no Room.
    EXPECT_EQ(refused({.BillID = "Room", .Amount = 20_m, .DateDue = 5}), "Bill Name is already used");
    EXPECT_EQ(refused({.BillID = "", .Amount = 20_m, .DateDue = 5}), "Bill Name could not be empty");
    EXPECT_TRUE(
        refused({.BillID = "Fridge", .Amount = 20_m, .DateDue = 31}).startsWith("Due Date must be a day from 1 to 28"));
    // A late fee of -1 is refused when the name, amount and day all pass.
    EXPECT_EQ(refused({.BillID = "Fridge", .Amount = 20_m, .DateDue = 5, .Latefee = -1}),
              "Late Fee can not be below zero");
    EXPECT_EQ(refused({.BillID = "room", .Amount = 20_m, .DateDue = 5}), ""); // names compare exactly
    // The checks write nothing: the privatebill table is still empty.
    EXPECT_EQ(count("privatebill"), 0);
}

TEST_F(PrivateBills, AddPostsForThisMonthAtOnceEvenWhenTheDayHasPassed)
{
    tenant("A");
    // Day 2 is before today's 10th, yet May's item is posted at once.
    AddPrivateBill(store(), {.TenantID = "A", .BillID = "Room", .Amount = 300_m, .DateDue = 2, .Latefee = 25});
    EXPECT_EQ(scalar("SELECT DateDue FROM baldetail").toString(), "2026-05-02");
    EXPECT_EQ(storedBalance("A"), -300);
    EXPECT_THROW(AddPrivateBill(store(), {.TenantID = "NOBODY", .BillID = "Room", .Amount = 300_m, .DateDue = 2}),
                 Refusal);
    // The refused add for an unknown tenant stored no second bill.
    EXPECT_EQ(count("privatebill"), 1);
}

TEST_F(PrivateBills, ChangeAmountWorkedExample)
{
    tenant("A");
    tenant("B");
    // April's Room item: 300 owed, 100 paid, still open.
    const qint64 lastMonth = addItem("A", "Room", 300, 100, 0, 0, "No", date("2026-04-05"));
    InsertPrivateBill(store(),
                      {.TenantID = "A", .BillID = "Room", .Amount = 300_m, .DateDue = 5}); // posts this month's item
    InsertPrivateBill(store(), {.TenantID = "B", .BillID = "Room", .Amount = 300_m, .DateDue = 5});
    // Picks A's May item by its due date; B's only item is read next, to show that it stays as it
    // is.
    const qint64 thisMonth =
        scalar("SELECT xNo FROM baldetail WHERE TenantID = 'A' AND DateDue = '2026-05-05'").toLongLong();
    const qint64 others = scalar("SELECT xNo FROM baldetail WHERE TenantID = 'B'").toLongLong();

    // Trace: both of A's open Room items go from 300 to 320, April keeps its 100 paid, and B's
    // item stays at 300. A owes 220 + 320 = 540. The empty string means no notice.
    EXPECT_EQ(UpdatePrivateBill(store(), "Room", {.TenantID = "A", .BillID = "Room", .Amount = 320_m, .DateDue = 5}),
              "");
    EXPECT_EQ(item(thisMonth).Amount, 320);
    EXPECT_EQ(item(lastMonth).Amount, 320);
    EXPECT_EQ(item(lastMonth).AmtPaid, 100);
    EXPECT_EQ(item(others).Amount, 300);
    EXPECT_EQ(storedBalance("A"), -540);

    // This month's item settled: nothing posted changes.
    Statement(store(), "UPDATE baldetail SET AmtPaid = 32000, Paid = 'Yes' WHERE xNo = :x")
        .bind(":x", thisMonth)
        .exec();
    // With this month's item paid, the change returns a notice and touches no posted item, not
    // even April's open one; only the stored bill takes 350.
    EXPECT_EQ(UpdatePrivateBill(store(), "Room", {.TenantID = "A", .BillID = "Room", .Amount = 350_m, .DateDue = 5}),
              "Room was already paid; this change will take effect from the next period");
    EXPECT_EQ(item(lastMonth).Amount, 320);
    EXPECT_EQ(FindPrivateBill(store(), "A", "Room")->Amount, 350);
}

// Lowering a bill below what is paid on an open item pays the item's amount
// and puts the excess into the deposit, so AmtPaid never exceeds Amount; the
// item closes unless its late fee is still owed.
TEST_F(PrivateBills, LoweringBelowWhatIsPaidClosesTheItemAndRefundsTheExcess)
{
    tenant("A");
    // April: 300 owed, 250 paid.
    const qint64 x = addItem("A", "Room", 300, 250, 0, 0, "No", date("2026-04-05"));
    // March: 300 owed, 200 paid, and a late fee of 10.
    const qint64 z = addItem("A", "Room", 300, 200, 10, 0, "No", date("2026-03-05")); // its fee unpaid
    InsertPrivateBill(store(), {.TenantID = "A", .BillID = "Room", .Amount = 300_m, .DateDue = 5});
    // May's item, the last row InsertPrivateBill posted.
    const qint64 y = scalar("SELECT max(xNo) FROM baldetail").toLongLong();
    // Trace at 200: x's 250 paid becomes 200 and the 50 over goes to the deposit, closing x. z's
    // 200 now covers its amount, but the fee of 10 keeps it open. y simply owes 200.
    UpdatePrivateBill(store(), "Room", {.TenantID = "A", .BillID = "Room", .Amount = 200_m, .DateDue = 5});
    EXPECT_EQ(item(z).Paid, "No");
    EXPECT_EQ(item(z).AmtPaid, 200);
    EXPECT_EQ(item(x).AmtPaid, 200);
    EXPECT_EQ(item(x).Paid, "Yes");
    EXPECT_EQ(item(y).Paid, "No");
    EXPECT_EQ(DepositBalance(store(), "A"), 50);
    EXPECT_EQ(scalar("SELECT xDesc FROM deposit").toString(), "Bill : Room was lowered");
    // The deposit of 50, less z's fee of 10 and y's 200, leaves -160.
    EXPECT_EQ(storedBalance("A"), 50 - 10 - 200);
}

// Changing the day or the terms moves no posted item. A renamed bill takes
// its items along, so this month is not posted again under the new name and
// the items keep the bill's late-fee terms; another tenant's items stay.
TEST_F(PrivateBills, DayAndTermsChangeNothingPostedAndRenameTakesTheItemsAlong)
{
    tenant("A");
    tenant("B");
    // April's item, unpaid, under Room.
    const qint64 old = addItem("A", "Room", 300, 0, 0, 0, "No", date("2026-04-05"));
    InsertPrivateBill(store(), {.TenantID = "A", .BillID = "Room", .Amount = 300_m, .DateDue = 5});
    InsertPrivateBill(store(), {.TenantID = "A", .BillID = "Fridge", .Amount = 10_m, .DateDue = 5});
    InsertPrivateBill(store(), {.TenantID = "B", .BillID = "Room", .Amount = 300_m, .DateDue = 5});
    const qint64 x = scalar("SELECT xNo FROM baldetail WHERE TenantID = 'A' AND DateDue = '2026-05-05'"
                            " AND BillID = 'Room'")
                         .toLongLong();
    // Renames Room to Rent, moves the day to 20 and sets new late-fee terms: 5 as a percentage,
    // charged each day rather than once.
    EXPECT_EQ(UpdatePrivateBill(store(), "Room",
                                {.TenantID = "A",
                                 .BillID = "Rent",
                                 .Amount = 300_m,
                                 .DateDue = 20,
                                 .Latefee = 5,
                                 .UsePct = true,
                                 .OnceLF = false}),
              "");
    // Both of A's Room items now carry Rent, and May's item keeps the 5th as its due date.
    EXPECT_EQ(item(x).BillID, "Rent");
    EXPECT_EQ(item(old).BillID, "Rent");
    EXPECT_EQ(item(x).DateDue.toString(Qt::ISODate), "2026-05-05");
    // B's Room item is untouched.
    EXPECT_EQ(count("baldetail WHERE TenantID = 'B' AND BillID = 'Room'"), 1);
    EXPECT_FALSE(FindPrivateBill(store(), "A", "Room"));
    // Posting again finds May's item already under Rent, so A still has April's Rent, May's Rent
    // and May's Fridge: three items.
    PostPrivateBills(store(), "A");
    EXPECT_EQ(count("baldetail WHERE TenantID = 'A'"), 3) << "nothing posted twice";
    RecalculatePrivateLateFees(store());
    // From 5 April to 10 May is 35 days; 5 % of 300 is 15 a day, so 525 in all.
    EXPECT_EQ(item(old).LateFee, 5 * 300 / 100.0 * 35) << "the new terms: 5 % a day, 35 days";
    // A already has a Fridge bill, so this rename is refused.
    EXPECT_THROW(
        UpdatePrivateBill(store(), "Rent", {.TenantID = "A", .BillID = "Fridge", .Amount = 300_m, .DateDue = 20}),
        Refusal);

    // Deleting the bill leaves the posted items in place.
    DeletePrivateBill(store(), "A", "Rent");
    EXPECT_EQ(count("baldetail WHERE TenantID = 'A'"), 3);
    // A second delete finds no Rent bill and is refused.
    EXPECT_THROW(DeletePrivateBill(store(), "A", "Rent"), Refusal);
}
