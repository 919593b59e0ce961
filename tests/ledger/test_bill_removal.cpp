// Removing an entered general bill with its items, and revising one.
#include "LedgerFixture.h"
#include "ledger/bills/BillEntryEditingWrites.h"
#include "ledger/bills/BillEntryWrites.h"
#include "ledger/bills/BillTypeWrites.h"
#include "ledger/common/Refusal.h"
#include "ledger/deposit/BalanceWrites.h"
#include "ledger/payments/PaymentDivisionWrites.h"

namespace {
// The fixture's day: addEntry stamps it as every entry's xDate, payment() dates every payment with
// it, and revisions are entered on it.
const QDate Today(2024, 3, 15);
// The due date that addEntry turns into XMonth and XYear, and that the items of the removal tests
// carry, so items and entry match on type and due date.
const QDate Due(2024, 6, 10);
} // namespace

class BillRemoval : public LedgerTest
{
protected:
    BillRemoval() : LedgerTest(Today) {}

    static PayEntryRow payment(const QString& tenant, Money amount)
    {
        PayEntryRow p;
        p.TenantID = tenant;
        p.Amount = amount;
        p.xDate = Today;
        return p;
    }

    // Inserts a billentry row directly, with no checks and no items; amount is rounded to money by
    // Money::nearest, XMonth/XYear come from the due date, and the new row number is returned.
    qint64 addEntry(const QString& billId, double amount, const QDate& due, const QString& status = "PAID")
    {
        return Statement(store(),
                         "INSERT INTO billentry(BillID, Amount, xDueDate, xDate, XMonth, XYear, xStatus)"
                         " VALUES(:b, :a, :dd, :dt, :m, :y, :st)")
            .bind(":b", billId)
            .bind(":a", Money::nearest(amount))
            .bind(":dd", due)
            .bind(":dt", Today)
            .bind(":m", due.month())
            .bind(":y", due.year())
            .bind(":st", status)
            .exec()
            .lastInsertId();
    }

    // Counts the items of a type across all its entries, not just one entry.
    qint64 itemsOf(const QString& billId)
    {
        return Statement(store(), "SELECT count(*) FROM baldetail WHERE BillID = :b")
            .bind(":b", billId)
            .scalar()
            .toLongLong();
    }

    // A bill type shared by the given tenants, stored as the wizard stores it.
    void sharedType(const QString& code, const QStringList& tenants)
    {
        // Stored as new first, then stored again after RecountSharers, so the type's sharer count
        // and Shared flag reflect the assignments made between the two stores.
        BillTypeRow row{.xCode = code};
        row.xDesc = code;
        row.LateFee = 5;
        StoreBillType(store(), row, true);
        for (const QString& t : tenants)
            AssignTenant(store(), code, t);
        RecountSharers(store(), row);
        StoreBillType(store(), row, false);
    }
};

// What was paid on a removed item goes back to the deposit also for a tenant
// who owes elsewhere (B, balance -40): the payment that paid it stays recorded.
TEST_F(BillRemoval, WorkedExampleRefundsWhatEveryTenantPaid)
{
    tenant("A");
    tenant("B");
    // A paid its 60 in full, B 20 of its 60; the stored balances set below differ from what the
    // items define.
    const qint64 entry = addEntry("ELEC", 120, Due);
    addItem("A", "ELEC", 60, 60, 0, 0, "Yes", Due);
    addItem("B", "ELEC", 60, 20, 0, 0, "No", Due);
    setStoredBalance("A", 15);
    setStoredBalance("B", -40);

    // Each tenant's deposit is debited with what it paid on the removed items: 60 for A, 20 for B.
    RemoveBillEntry(store(), entry);
    const std::vector<DepositRow> a = deposits("A");
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].xDesc, "Bill : ELEC was removed");
    EXPECT_EQ(a[0].Debit, 60);
    EXPECT_EQ(a[0].Credit, 0);
    EXPECT_EQ(a[0].Balance, 60);
    const std::vector<DepositRow> b = deposits("B");
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].Debit, 20);
    EXPECT_EQ(itemsOf("ELEC"), 0);
    EXPECT_EQ(count("billentry"), 0);
    // The balances end at the refunds, 60 and 20, not at 15 + 60 or -40 + 20: the values set
    // before do not carry over.
    EXPECT_EQ(storedBalance("A"), 60);
    EXPECT_EQ(storedBalance("B"), 20);
    // The entry is gone, so a second removal of the same number is refused.
    EXPECT_THROW(RemoveBillEntry(store(), entry), Refusal);
}

TEST_F(BillRemoval, RefundCases)
{
    tenant("Fee");
    tenant("Unpaid");
    tenant("Twice");
    const QDate other(2024, 7, 10);
    // Entries and items stored before items carried their entry's number.
    const qint64 first = addEntry("GAS", 100, Due);
    // Removing first also removes this entry: only kept is left at the end.
    addEntry("GAS", 80, Due); // a second entry with the same due date
    const qint64 kept = addEntry("GAS", 90, other);
    // Only the 5 paid toward the late fee is refunded, since nothing was paid on the amount
    // itself.
    addItem("Fee", "GAS", 50, 0, 8, 5, "No", Due);
    addItem("Unpaid", "GAS", 50, 0, 0, 0, "No", Due);
    addItem("Twice", "GAS", 50, 50, 0, 0, "Yes", Due);
    addItem("Twice", "GAS", 40, 10, 0, 0, "No", Due);
    // Gone still receives a deposit refund of 40 although it has no balance row.
    addItem("Gone", "GAS", 40, 40, 0, 0, "Yes", Due); // a deleted tenant: no balance row
    const qint64 otherMonth = addItem("Twice", "GAS", 45, 45, 0, 0, "Yes", other);
    const qint64 otherBill = addItem("Twice", "WATER", 30, 30, 0, 0, "Yes", Due);

    // An item with nothing paid is deleted without writing a deposit row.
    const qint64 residue = addItem("Unpaid", "GAS", 10, 0, 0, 0, "No", Due); // nothing paid, nothing refunded
    RemoveBillEntry(store(), first);
    ASSERT_EQ(deposits("Fee").size(), 1u);
    EXPECT_EQ(deposits("Fee")[0].Debit, 5) << "a paid late fee is refunded";
    EXPECT_TRUE(deposits("Unpaid").empty());
    EXPECT_EQ(count("baldetail WHERE xNo = " + QString::number(residue)), 0);
    const std::vector<DepositRow> twice = deposits("Twice");
    ASSERT_EQ(twice.size(), 2u);
    // Twice gets one refund row per item, 50 then 10, so the second row's running balance is 60.
    EXPECT_EQ(twice[1].Balance, 60);
    ASSERT_EQ(deposits("Gone").size(), 1u);
    EXPECT_EQ(deposits("Gone")[0].Debit, 40);

    // The two items left are the other-month and other-type ones, with their payments untouched.
    EXPECT_EQ(count("baldetail"), 2);
    EXPECT_EQ(item(otherMonth).AmtPaid, 45);
    EXPECT_EQ(item(otherBill).AmtPaid, 30);
    EXPECT_EQ(count("billentry"), 1);
    EXPECT_TRUE(FindBillEntry(store(), kept));
    for (const QString t : {"Fee", "Unpaid", "Twice"})
        EXPECT_EQ(storedBalance(t), definedBalance(t)) << t.toStdString();
}

// Entries of 30 April and 1 May, both due 15 May, pass the second-entry
// rule; each is removed and revised alone, with its own items.
TEST_F(BillRemoval, EntriesOfOneTypeAndDueDateAreToldApart)
{
    tenant("A");
    tenant("B");
    sharedType("NET", {"A", "B"});
    const QDate due(2024, 5, 15);
    // The first entry's date, 30 April, lies outside May, the due month, so the second entry dated
    // 1 May passes the second-entry rule.
    Clock::setToday({2024, 4, 30});
    const qint64 first = EnterGeneralBill(store(), {"NET", 60_m, due, "PAID"});
    Clock::setToday({2024, 5, 1});
    const qint64 second = EnterGeneralBill(store(), {"NET", 90_m, due, "UNPAID"});
    // A's 30 goes to its half of the 60 bill, leaving the 45 shares of the second entry unpaid.
    PostPaymentDivision(store(), payment("A", 30_m), DividePayment(store(), "A", 30_m)); // pays the first's share

    RemoveBillEntry(store(), first);
    EXPECT_FALSE(FindBillEntry(store(), first));
    EXPECT_TRUE(FindBillEntry(store(), second));
    EXPECT_EQ(rowsOf("SELECT Amount FROM baldetail", {0}), (QStringList{"45.00", "45.00"}));
    ASSERT_EQ(deposits("A").size(), 1u);
    EXPECT_EQ(deposits("A")[0].Debit, 30);

    // The revision removes the second entry and enters 100 as a new one: A's 30 refunded by the
    // removal above pays 30 of its new 50 share.
    const qint64 revised = ReviseBillEntry(store(), *FindBillEntry(store(), second), 100_m, due, Today);
    EXPECT_EQ(count("billentry"), 1);
    EXPECT_EQ(rowsOf("SELECT Amount, AmtPaid, EntryNo FROM baldetail ORDER BY TenantID", {0, 1}),
              (QStringList{QString("50.00 30.00 %1").arg(revised), QString("50.00 0.00 %1").arg(revised)}));
    for (const QString t : {"A", "B"})
        EXPECT_EQ(storedBalance(t), definedBalance(t)) << t.toStdString();
}

TEST_F(BillRemoval, WorkedExampleOfARevision)
{
    tenant("A");
    tenant("B");
    sharedType("WATER", {"A", "B"});
    // 90 divided between A and B is 45 each; A's payment of 45 then brings its balance to 0.
    const qint64 entry = EnterGeneralBill(store(), {"WATER", 90_m, QDate(2024, 3, 15), "PARTIAL"});
    PostPaymentDivision(store(), payment("A", 45_m), DividePayment(store(), "A", 45_m));
    ASSERT_EQ(storedBalance("A"), 0);

    // A revision gets a new entry number; XMonth is taken from the due date and the former status
    // is kept.
    const qint64 revised = ReviseBillEntry(store(), *FindBillEntry(store(), entry), 100_m, QDate(2024, 3, 15), Today);
    EXPECT_NE(revised, entry);
    EXPECT_FALSE(FindBillEntry(store(), entry));
    const BillEntryRow row = *FindBillEntry(store(), revised);
    EXPECT_EQ(row.Amount, 100);
    EXPECT_EQ(row.xStatus, "PARTIAL") << "the former status is kept";
    EXPECT_EQ(row.XMonth, 3);

    // A's deposit shows the old share's 45 refunded, then the same 45 spent on the new share,
    // ending at 0.
    const std::vector<DepositRow> a = deposits("A");
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].xDesc, "Bill : WATER was removed");
    EXPECT_EQ(a[0].Debit, 45);
    EXPECT_EQ(a[1].xDesc, "Pay bill : WATER");
    EXPECT_EQ(a[1].Credit, 45);
    EXPECT_EQ(a[1].Balance, 0);
    EXPECT_TRUE(deposits("B").empty());

    Statement items(store(), "SELECT TenantID, Amount, AmtPaid, Paid FROM baldetail ORDER BY TenantID");
    items.exec();
    ASSERT_TRUE(items.next());
    EXPECT_EQ(items.text(0), "A");
    EXPECT_EQ(items.money(1).toDouble(), 50);
    // A's new share is 50 with 45 paid, so it is not marked paid.
    EXPECT_EQ(items.money(2).toDouble(), 45);
    EXPECT_EQ(items.text(3), "No");
    ASSERT_TRUE(items.next());
    EXPECT_EQ(items.text(0), "B");
    EXPECT_EQ(items.money(2).toDouble(), 0);
    EXPECT_FALSE(items.next());
    for (const QString t : {"A", "B"})
        EXPECT_EQ(storedBalance(t), definedBalance(t)) << t.toStdString();
}

TEST_F(BillRemoval, ARevisionDividesAmongTheTenantsAssignedNowWithoutFormerLateFees)
{
    tenant("A");
    tenant("B");
    tenant("C");
    sharedType("WATER", {"A", "B"});
    const qint64 entry = EnterGeneralBill(store(), {"WATER", 90_m, QDate(2024, 3, 1), ""});
    // Sets a late fee of 5.00 (amounts are stored in cents) on every item of the entry.
    Statement(store(), "UPDATE baldetail SET LateFee = 500").exec();
    // C is assigned after the entry, so only the revision can charge C.
    AssignTenant(store(), "WATER", "C");
    BillTypeRow type = *FindBillType(store(), "WATER");
    RecountSharers(store(), type);
    StoreBillType(store(), type, false);

    const QDate entered(2024, 3, 2);
    // Revising to the same 90 divides it among the three tenants assigned now, 30 each, and takes
    // the given entry date.
    const qint64 revised = ReviseBillEntry(store(), *FindBillEntry(store(), entry), 90_m, QDate(2024, 3, 1), entered);
    EXPECT_EQ(itemsOf("WATER"), 3);
    EXPECT_EQ(count("baldetail WHERE LateFee <> 0"), 0);
    // Amounts are stored in cents, so dividing by 100 gives 30 for each share.
    EXPECT_EQ(Statement(store(), "SELECT min(Amount) FROM baldetail").scalar().toLongLong() / 100.0, 30);
    EXPECT_EQ(FindBillEntry(store(), revised)->xDate, entered);
    EXPECT_EQ(FindBillEntry(store(), revised)->xStatus, "");
}

TEST_F(BillRemoval, AFailedRevisionWritesNothing)
{
    tenant("A");
    sharedType("WATER", {"A"});
    const qint64 entry = EnterGeneralBill(store(), {"WATER", 90_m, QDate(2024, 3, 15), "PAID"});
    deposit("A", 100);
    // Marks the share fully paid and recalculates, so A's stored balance is 100 before the
    // attempts.
    Statement(store(), "UPDATE baldetail SET AmtPaid = 9000, Paid = 'Yes'").exec();
    RecalculateBalances(store());
    const BillEntryRow stored = *FindBillEntry(store(), entry);

    EXPECT_THROW(ReviseBillEntry(store(), stored, 0_m, stored.xDueDate, stored.xDate), Refusal);
    EXPECT_THROW(ReviseBillEntry(store(), stored, -5_m, stored.xDueDate, stored.xDate), Refusal);
    // The division refuses a shared type without sharers, after the removal.
    Statement(store(), "UPDATE billtype SET Shared = 'Yes', DivBy = 0").exec();
    // This attempt gets past the amount check; the division then refuses, so the removal done
    // first has to be undone.
    EXPECT_THROW(ReviseBillEntry(store(), stored, 100_m, stored.xDueDate, stored.xDate), Refusal);

    // After all three refusals the entry, its item, the one deposit row and the balance are
    // exactly as they were.
    EXPECT_TRUE(FindBillEntry(store(), entry));
    EXPECT_EQ(itemsOf("WATER"), 1);
    EXPECT_EQ(deposits("A").size(), 1u);
    EXPECT_EQ(storedBalance("A"), 100);
}
