// Dividing a payment over a tenant's open items, the "Remove Late Fee" tick,
// and posting the reviewed division.
#include "LedgerFixture.h"
#include "ledger/common/Money.h"
#include "ledger/common/Refusal.h"
#include "ledger/deposit/BalanceWrites.h"
#include "ledger/payments/PaymentCorrectionWrites.h"
#include "ledger/payments/PaymentDivisionWrites.h"
#include "ledger/payments/Waivers.h"

#include <functional>
#include <random>
#include <tuple>

namespace {
// The fixture's day; payment() below defaults to the same date.
const QDate Today(2024, 3, 15);

// An expected division row. Amount and LateFee are what the item still owes, as the partly paid
// cases show, while AmtPaid and LFPaid are what this payment puts on it.
struct Row
{
    QString BillID;
    double Amount, LateFee, AmtPaid, LFPaid;
};

void expectRows(const PaymentDivision& d, const std::vector<Row>& expected)
{
    // ASSERT returns from the helper on a size mismatch, so the indexing below stays within the
    // rows. Rows are compared in order.
    ASSERT_EQ(d.rows.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "row " << i + 1);
        EXPECT_EQ(d.rows[i].BillID, expected[i].BillID);
        EXPECT_EQ(d.rows[i].Amount.toDouble(), expected[i].Amount);
        EXPECT_EQ(d.rows[i].LateFee.toDouble(), expected[i].LateFee);
        EXPECT_EQ(d.rows[i].AmtPaid.toDouble(), expected[i].AmtPaid);
        EXPECT_EQ(d.rows[i].LFPaid.toDouble(), expected[i].LFPaid);
    }
}

// A payment row with only tenant, amount and date set; every other field keeps its default.
PayEntryRow payment(const QString& tenant, Money amount, QDate date = QDate(2024, 3, 15))
{
    PayEntryRow p;
    p.TenantID = tenant;
    p.Amount = amount;
    p.xDate = date;
    return p;
}

// The money a division places: a deposit row counts its Amount, and an item row counts what it
// pays on amount and fee, not what the item owes.
Money divisionSum(const PaymentDivision& d)
{
    Money sum;
    for (const PayDivisionRow& r : d.rows)
        sum += r.isDeposit() ? r.Amount : r.AmtPaid + r.LFPaid;
    return sum;
}

} // namespace

class Payments : public LedgerTest
{
protected:
    Payments() : LedgerTest(Today) {}

    // Tenant A exists in every test.
    void SetUp() override { tenant("A"); }
};

TEST_F(Payments, WorkedExample)
{
    const qint64 i1 = addItem("A", "Rent", 100, 0, 10);
    const qint64 i2 = addItem("A", "Water", 50);

    // 150 pays Rent 100 and its fee of 10, and the 40 left goes on Water. With nothing over, there
    // is no deposit row and no deposit movement.
    PaymentDivision d = DividePayment(store(), "A", 150_m);
    expectRows(d, {{"Rent", 100, 10, 100, 10}, {"Water", 50, 0, 40, 0}});
    PostPaymentDivision(store(), payment("A", 150_m), d);
    EXPECT_EQ(item(i1).Paid, "Yes");
    EXPECT_EQ(item(i1).LFPaid, 10);
    EXPECT_EQ(item(i2).Paid, "No");
    EXPECT_EQ(item(i2).AmtPaid, 40);
    EXPECT_TRUE(deposits("A").empty());
}

// Money that covers an item's amount and its whole fee pays both.
TEST_F(Payments, PaymentEqualToAmountAndFeePaysBoth)
{
    const qint64 i1 = addItem("A", "Rent", 100, 0, 10);
    const qint64 i2 = addItem("A", "Water", 50);

    // 110 pays Rent and its fee exactly. Water still gets a row, with nothing paid, and the
    // balance is the 50 it owes.
    PaymentDivision d = DividePayment(store(), "A", 110_m);
    expectRows(d, {{"Rent", 100, 10, 100, 10}, {"Water", 50, 0, 0, 0}});
    PostPaymentDivision(store(), payment("A", 110_m), d);
    const ItemRow rent = item(i1);
    EXPECT_EQ(rent.Paid, "Yes");
    EXPECT_EQ(rent.AmtPaid, 100);
    EXPECT_EQ(rent.LFPaid, 10);
    EXPECT_EQ(item(i2).AmtPaid, 0);
    EXPECT_EQ(storedBalance("A"), -50);
}

// The rent of 100 with its fee of 10 paid in two payments: the first pays
// the amount and the item stays open for its fee, which the second pays.
TEST_F(Payments, AFeeLeftAfterTheAmountIsPaidLaterAndTheItemClosesThen)
{
    const qint64 rent = addItem("A", "Rent", 100, 0, 10);
    // The 100 covers the amount only: a fee is paid whole or not at all, and the item stays open.
    PostPaymentDivision(store(), payment("A", 100_m), DividePayment(store(), "A", 100_m));
    EXPECT_EQ(item(rent).Paid, "No") << "its fee is still owed";
    EXPECT_EQ(item(rent).AmtPaid, 100);
    const PaymentDivision second = DividePayment(store(), "A", 10_m);
    // The second division shows Rent owing 0 of its amount and 10 of fee.
    expectRows(second, {{"Rent", 0, 10, 0, 10}});
    PostPaymentDivision(store(), payment("A", 10_m), second);
    EXPECT_EQ(item(rent).Paid, "Yes");
    EXPECT_EQ(item(rent).LFPaid, 10);
    EXPECT_TRUE(deposits("A").empty()) << "nothing went to the deposit";
    EXPECT_EQ(storedBalance("A"), 0);
}

TEST_F(Payments, DivisionCases)
{
    struct Item
    {
        // Fields in addItem's argument order, which differs from Row's order (Amount, LateFee,
        // AmtPaid, LFPaid).
        double Amount, AmtPaid, LateFee, LFPaid;
    };
    struct Case
    {
        const char* name;
        std::vector<Item> items;
        Money payment;
        std::vector<Row> rows;
    };
    const QString D = DepositRowText;
    // Two cases traced. Less than amount and fee: of 105, 100 pays the amount, the fee of 10 is
    // more than the 5 left, and the 5 goes to the next item. Partly paid fee: 6 of the 10 is still
    // owed, so 200 pays 100 + 6 and 94 is deposited.
    const std::vector<Case> cases = {
        {"no open items: all to the deposit", {}, 80_m, {{D, 80, 0, 0, 0}}},
        {"less than the first item", {{100, 0, 0, 0}, {50, 0, 0, 0}}, 30_m, {{"X", 100, 0, 30, 0}, {"X", 50, 0, 0, 0}}},
        {"outstanding total equals the payment: both paid", {{100, 0, 10, 0}}, 110_m, {{"X", 100, 10, 100, 10}}},
        {"less than amount and fee: the amount only, the rest moves on",
         {{100, 0, 10, 0}, {30, 0, 0, 0}},
         105_m,
         {{"X", 100, 10, 100, 0}, {"X", 30, 0, 5, 0}}},
        {"partly paid item", {{100, 60, 5, 0}}, 50_m, {{"X", 40, 5, 40, 5}, {D, 5, 0, 0, 0}}},
        {"only a fee outstanding, payment below it", {{100, 100, 10, 0}}, 5_m, {{"X", 0, 10, 0, 0}, {D, 5, 0, 0, 0}}},
        {"only a fee outstanding, payment equal to it", {{100, 100, 10, 0}}, 10_m, {{"X", 0, 10, 0, 10}}},
        {"only a fee outstanding, payment above it", {{100, 100, 10, 0}}, 15_m, {{"X", 0, 10, 0, 10}, {D, 5, 0, 0, 0}}},
        {"partly paid fee", {{100, 0, 10, 4}}, 200_m, {{"X", 100, 6, 100, 6}, {D, 94, 0, 0, 0}}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh tenant for each case, so no case sees another case's items.
        const QString id = QString("T%1").arg(++n);
        tenant(id);
        for (const Item& i : c.items)
            addItem(id, "X", i.Amount, i.AmtPaid, i.LateFee, i.LFPaid);
        expectRows(DividePayment(store(), id, c.payment), c.rows);
    }
}

TEST_F(Payments, ClosedItemsAndOtherTenantsAreNotDivided)
{
    tenant("B");
    addItem("A", "Old", 70, 70, 0, 0, "Yes");
    addItem("B", "Rent", 100);
    const qint64 own = addItem("A", "Rent", 100);
    // Of A's items only the open Rent is divided; A's closed Old and B's Rent are left out.
    PaymentDivision d = DividePayment(store(), "A", 20_m);
    ASSERT_EQ(d.rows.size(), 1u);
    EXPECT_EQ(d.rows[0].xNo, own);
}

TEST_F(Payments, ItemsAreUpdatedByTheirOwnNumber)
{
    // Two open items of one bill with one due date get their own shares.
    const QDate due(2024, 3, 1);
    const qint64 first = addItem("A", "Rent", 100, 0, 0, 0, "No", due);
    const qint64 second = addItem("A", "Rent", 100, 0, 0, 0, "No", due);
    // 150 pays the first item whole and 50 on the second. Each row is written back by its own xNo,
    // not by bill and due date.
    PostPaymentDivision(store(), payment("A", 150_m), DividePayment(store(), "A", 150_m));
    EXPECT_EQ(item(first).AmtPaid, 100);
    EXPECT_EQ(item(first).Paid, "Yes");
    EXPECT_EQ(item(second).AmtPaid, 50);
    EXPECT_EQ(item(second).Paid, "No");
}

TEST_F(Payments, RemovingALateFeeGivesItsMoneyToUnpaidItemsFirst)
{
    addItem("A", "Rent", 100, 0, 10);
    addItem("A", "Parking", 100, 0, 20);
    addItem("A", "Water", 50);
    // 225 gives Rent 110 and Parking 100, whose fee of 20 is above the 15 left. Water gets 15.
    PaymentDivision d = DividePayment(store(), "A", 225_m);
    expectRows(d, {{"Rent", 100, 10, 100, 10}, {"Parking", 100, 20, 100, 0}, {"Water", 50, 0, 15, 0}});

    // Waiving Rent's fee frees 10, which goes to the unpaid Water first (15 to 25). The row shows
    // the fee as 0 and is marked RMLateFee.
    RemoveLateFee(d, 0);
    expectRows(d, {{"Rent", 100, 0, 100, 0}, {"Parking", 100, 20, 100, 0}, {"Water", 50, 0, 25, 0}});
    EXPECT_TRUE(d.rows[0].RMLateFee);
    // A row whose fee is not being paid: its fee is to be waived, no money moves.
    RemoveLateFee(d, 1);
    expectRows(d, {{"Rent", 100, 0, 100, 0}, {"Parking", 100, 0, 100, 0}, {"Water", 50, 0, 25, 0}});
    EXPECT_TRUE(d.rows[1].RMLateFee);
}

TEST_F(Payments, RemovedLateFeesGoToTheDepositRowCreatingItWhenMissing)
{
    const qint64 rent = addItem("A", "Rent", 100, 0, 10);
    addItem("A", "Water", 50);
    // 160 pays Rent 110 and Water 50 in full, leaving no deposit row.
    PaymentDivision d = DividePayment(store(), "A", 160_m);
    expectRows(d, {{"Rent", 100, 10, 100, 10}, {"Water", 50, 0, 50, 0}});
    // The 10 freed has no unpaid item to go to, so a deposit row is added at the end.
    RemoveLateFee(d, 0);
    expectRows(d, {{"Rent", 100, 0, 100, 0}, {"Water", 50, 0, 50, 0}, {DepositRowText, 10, 0, 0, 0}});

    // The returned xNo of the new payment is the one the waiver records.
    const qint64 xNo = PostPaymentDivision(store(), payment("A", 160_m), d);
    const std::vector<DepositRow> moves = deposits("A");
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].Debit, 10);
    // The fee is waived: no longer charged, recorded, and the item closes.
    EXPECT_EQ(item(rent).Paid, "Yes");
    EXPECT_EQ(item(rent).LateFee, 0);
    EXPECT_EQ(item(rent).LFPaid, 0);
    // The waiver records the fee, the item, the payment and today's date.
    const std::vector<WaiverRow> waivers = Waivers(store(), "A");
    ASSERT_EQ(waivers.size(), 1u);
    EXPECT_EQ(waivers[0].Amount, 10_m);
    EXPECT_EQ(waivers[0].ItemNo, rent);
    EXPECT_EQ(waivers[0].PayNo, xNo);
    EXPECT_EQ(waivers[0].xDate, Today);
    EXPECT_EQ(storedBalance("A"), 10) << "the deposit; nothing is owed";

    tenant("B");
    addItem("B", "Rent", 100, 0, 10);
    addItem("B", "Parking", 40, 0, 20);
    // 200 gives Rent 110 and Parking 60, with 30 to the deposit.
    PaymentDivision more = DividePayment(store(), "B", 200_m);
    expectRows(more, {{"Rent", 100, 10, 100, 10}, {"Parking", 40, 20, 40, 20}, {DepositRowText, 30, 0, 0, 0}});
    // Both freed fees, 20 and 10, join the existing deposit row (30 to 60) instead of adding a
    // second one.
    RemoveLateFee(more, 1);
    RemoveLateFee(more, 0);
    EXPECT_EQ(more.rows.size(), 3u);
    EXPECT_EQ(more.depositAmount(), 60_m);
}

TEST_F(Payments, OnlyItemRowsCanLoseTheirLateFee)
{
    addItem("A", "Rent", 100, 0, 10);
    PaymentDivision d = DividePayment(store(), "A", 150_m);
    ASSERT_EQ(d.rows.size(), 2u);
    // With 150, row 0 is Rent and row 1 is the deposit. -1 and 2 lie outside the rows, and the
    // deposit row has no fee to remove.
    for (int row : {-1, 1, 2})
        EXPECT_THROW(RemoveLateFee(d, row), Refusal) << row;
}

TEST_F(Payments, PostingRecordsThePayment)
{
    const qint64 rent = addItem("A", "Rent", 100);
    PayEntryRow p = payment("A", 130_m, QDate(2024, 3, 1));
    p.Method = "Check";
    p.CheckNo = "1234";
    p.xNote = "March rent";
    // 130 on Rent 100 leaves 30 for the deposit.
    const qint64 xNo = PostPaymentDivision(store(), p, DividePayment(store(), "A", 130_m));

    EXPECT_EQ(item(rent).Paid, "Yes");
    const std::vector<DepositRow> moves = deposits("A");
    ASSERT_EQ(moves.size(), 1u);
    // Description and latest payment carry today, not the payment's date.
    EXPECT_EQ(moves[0].xDesc, "Payment on 2024-03-15");
    EXPECT_EQ(moves[0].Debit, 30);
    EXPECT_EQ(moves[0].Balance, 30);
    EXPECT_EQ(Statement(store(), "SELECT LatestPayment FROM balance WHERE TenantID = 'A'").scalar().toString(),
              "2024-03-15");
    const std::optional<PayEntryRow> stored = FindPayment(store(), xNo);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->TenantID, "A");
    // The payment row keeps the date it was given.
    EXPECT_EQ(stored->xDate, QDate(2024, 3, 1));
    EXPECT_EQ(stored->Amount, 130_m);
    EXPECT_EQ(stored->Discount, 0_m);
    EXPECT_EQ(stored->Method, "Check");
    EXPECT_EQ(stored->CheckNo, "1234");
    EXPECT_EQ(stored->xNote, "March rent");
    EXPECT_EQ(storedBalance("A"), 30);
}

// The books keep a deposit movement's date as ISO text, whatever the desk's
// region; each desk shows it in its own form and language.
TEST_F(Payments, DepositTextKeepsItsDateWholeAndIsShownInTheRegionsForm)
{
    // The stored text has the ISO date and a trailing space.
    EXPECT_EQ(DepositText::paymentReduced(QDate(2024, 3, 5)), "Payment on 2024-03-05 was reduced (Adjustment) ");
    const QLocale saved;
    // This changes the process-wide default locale, which is restored at the end of the test.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // shown rewrites the ISO date in the default locale's form and drops the trailing space.
    EXPECT_EQ(DepositText::shown(DepositText::paymentReduced(QDate(2024, 3, 5))),
              "Payment on 05.03.2024 was reduced (Adjustment)");
    // Written before by a desk in its own short form: shown as written.
    EXPECT_EQ(DepositText::shown("Payment on 3/5/24 was deleted "), "Payment on 3/5/24 was deleted");
    EXPECT_EQ(DepositText::shown(DepositText::billRemoved("Rent")), "Bill : Rent was removed");
    EXPECT_EQ(DepositText::shown("A note typed by hand"), "A note typed by hand");
    QLocale::setDefault(saved);
}

TEST_F(Payments, ACoveredItemIsPaidExactlyItsAmount)
{
    // 2.09 + (45.1 - 2.09) is not 45.1 in binary floating point.
    const qint64 x = addItem("A", "Water", 45.1, 2.09);
    // 50 covers the 43.01 still owed, and the item is paid exactly its amount.
    PostPaymentDivision(store(), payment("A", 50_m), DividePayment(store(), "A", 50_m));
    EXPECT_EQ(item(x).AmtPaid, 45.1);
    EXPECT_EQ(item(x).Paid, "Yes");
}

TEST_F(Payments, BadPaymentsAreRefusedAndWriteNothing)
{
    const qint64 rent = addItem("A", "Rent", 100);
    struct Case
    {
        PayEntryRow row;
        QString message;
    };
    // Each row breaks one rule. payment() leaves Method at its default, which the refusal for a
    // Check No names as Cash.
    PayEntryRow blank = payment(" ", 50_m), unknown = payment("Z", 50_m), zero = payment("A", 0_m),
                negative = payment("A", -5_m), cashCheck = payment("A", 50_m), method = payment("A", 50_m),
                note = payment("A", 50_m), tooMuch = payment("A", 1000000000_m);
    cashCheck.CheckNo = "77";
    method.Method = "Card";
    note.xNote = QString(51, 'n');
    const std::vector<Case> cases = {
        {blank, "Tenant ID can not be blank"},
        {unknown, "Tenant ID Z does not exist"},
        {zero, "Payment Amount must be higher than zero"},
        {negative, "Payment Amount must be higher than zero"},
        {tooMuch, "Payment Amount can not be more than 999999999.99"},
        {cashCheck, "A Cash payment has no Check No"},
        {method, "Payment Method must be Cash or Check"},
        {note, "Note can not be longer than 50 characters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        try {
            // A division with no rows. For a positive payment it would also break the sum rule, so
            // the expected messages show that the payment row is checked first.
            PaymentDivision d;
            d.TenantID = c.row.TenantID;
            d.Payment = c.row.Amount;
            PostPaymentDivision(store(), c.row, d);
            ADD_FAILURE() << "not refused";
        } catch (const Refusal& e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
    // Dividing is refused too for a blank tenant or a zero payment.
    EXPECT_THROW(DividePayment(store(), "", 10_m), Refusal);
    EXPECT_THROW(DividePayment(store(), "A", 0_m), Refusal);
    // The refused calls wrote nothing.
    EXPECT_EQ(count("payentry"), 0);
    EXPECT_EQ(count("deposit"), 0);
    EXPECT_EQ(item(rent).AmtPaid, 0);
}

// Paying exactly what is owed, amounts and fees, closes every item.
TEST_F(Payments, PayingEverythingOwedClosesEveryItem)
{
    // The amounts and fees add up to 1026.21, the payment below. Summed in cents there is no
    // remainder to leave an item open or to go to the deposit.
    for (const auto& [bill, amount, fee] : {std::tuple{"Rent", 425.0, 25.0},
                                            {"ELECTRIC", 44.19, 5.0},
                                            {"GAS", 31.22, 3.0},
                                            {"Rent", 425.0, 0.0},
                                            {"ELECTRIC", 39.38, 0.0},
                                            {"GAS", 28.42, 0.0}})
        addItem("A", bill, amount, 0, fee);
    PostPaymentDivision(store(), payment("A", 1026.21_m), DividePayment(store(), "A", 1026.21_m));
    EXPECT_EQ(count("baldetail WHERE Paid = 'No'"), 0);
    EXPECT_TRUE(deposits("A").empty());
}

// A division is a value its caller could alter before posting it: one that
// breaks a rule of the division is refused before anything is written.
TEST_F(Payments, ADivisionThatBreaksItsRulesIsRefused)
{
    addItem("A", "Rent", 100, 0, 10);
    addItem("A", "Fridge", 20);
    const PaymentDivision proposed = DividePayment(store(), "A", 150_m); // 110 + 20 paid, 20 to the deposit
    struct Case
    {
        const char* why;
        std::function<void(PaymentDivision&)> alter;
    };
    // Every alteration except "sum off by a cent" keeps the rows adding up to 150 by moving the
    // difference onto the deposit row, so each refusal comes from that case's own rule.
    const Case cases[] = {
        {"overpaid", [](PaymentDivision& d) { d.rows[1].AmtPaid = 25_m, d.rows[2].Amount = 15_m; }},
        {"negative", [](PaymentDivision& d) { d.rows[1].AmtPaid = -5_m, d.rows[2].Amount = 45_m; }},
        {"fee in part", [](PaymentDivision& d) { d.rows[0].LFPaid = 5_m, d.rows[2].Amount = 25_m; }},
        {"sum off by a cent", [](PaymentDivision& d) { d.rows[2].Amount = 20.01_m; }},
        {"deposit not last", [](PaymentDivision& d) { std::swap(d.rows[1], d.rows[2]); }},
        {"two deposit rows",
         [](PaymentDivision& d) {
             d.rows[2].Amount = 10_m;
             d.rows.push_back(d.rows[2]);
         }},
        {"fee changed",
         [](PaymentDivision& d) { d.rows[0].LateFee = 0_m, d.rows[0].LFPaid = 0_m, d.rows[2].Amount = 30_m; }},
        {"a waived fee paid", [](PaymentDivision& d) { d.rows[0].RMLateFee = true; }},
        {"row twice",
         [](PaymentDivision& d) {
             // Row 0's item appears twice, and the copy pays nothing.
             d.rows[1] = d.rows[0];
             d.rows[1].AmtPaid = 0_m, d.rows[1].LFPaid = 0_m, d.rows[2].Amount = 40_m;
         }},
    };
    for (const Case& c : cases) {
        PaymentDivision altered = proposed;
        c.alter(altered);
        EXPECT_THROW(PostPaymentDivision(store(), payment("A", 150_m), altered), Refusal) << c.why;
    }
    EXPECT_EQ(count("payentry"), 0);
    EXPECT_EQ(count("deposit"), 0);
    EXPECT_EQ(count("baldetail WHERE AmtPaid <> 0"), 0);

    // The proper way to drop a fee: Rent's freed 10 joins the deposit row, 20 + 10.
    PaymentDivision waived = proposed;
    RemoveLateFee(waived, 0);
    PostPaymentDivision(store(), payment("A", 150_m), waived);
    EXPECT_EQ(DepositBalance(store(), "A"), 30_m);
}

TEST_F(Payments, AStaleOrForeignDivisionIsRefused)
{
    tenant("B");
    const qint64 rent = addItem("A", "Rent", 100);
    const PaymentDivision d = DividePayment(store(), "A", 60_m);
    // Refused for another tenant's payment and for an amount other than the divided 60.
    EXPECT_THROW(PostPaymentDivision(store(), payment("B", 60_m), d), Refusal);
    EXPECT_THROW(PostPaymentDivision(store(), payment("A", 61_m), d), Refusal);
    PostPaymentDivision(store(), payment("A", 60_m), d);
    // Posting the same division again would pay the item twice.
    EXPECT_THROW(PostPaymentDivision(store(), payment("A", 60_m), d), Refusal);
    // Only the one posting paid the item.
    EXPECT_EQ(item(rent).AmtPaid, 60);
    EXPECT_EQ(count("payentry"), 1);
}

// Many random ledgers, payments and waivers: the division keeps its
// invariants, posting keeps the ledger consistent, and removing the payment
// takes exactly its value back out (the waived fees stay waived).
TEST_F(Payments, DivisionInvariantsHoldForRandomPaymentsAndWaivers)
{
    // A fixed seed makes every run draw the same ledgers.
    std::mt19937 random(20240315);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    // Three kinds of amount: any cents up to 1000.00, one of three shares of a whole-dollar sum,
    // or a multiple of 25.00.
    auto money = [&]() {
        switch (pick(0, 2)) {
        case 0: return Money::fromCents(pick(1, 100000));
        case 1: return Money::fromCents(pick(1, 3000) * 100).split(3)[pick(0, 2)]; // a share of three
        default: return Money::fromCents(pick(1, 20) * 2500);                      // round figures
        }
    };

    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        const QString payer = QString("P%1").arg(round);
        tenant(payer);
        Money owed;
        const int items = pick(0, 8);
        for (int i = 0; i < items; ++i) {
            const Money amount = money();
            // States 0 and 3 both fall to unpaid, so unpaid is drawn twice as often as each other
            // state.
            const int state = pick(0, 3); // unpaid, partly paid, amount paid (fee outstanding)
            // 1 to 99 percent, cut to whole cents; for an amount of a few cents this can be zero.
            const Money amtPaid = state == 1 ? Money::fromCents(amount.cents() * pick(1, 99) / 100)
                : state == 2                 ? amount
                                             : Money();
            // Two items in three get a fee: a tenth of a drawn amount, cut to cents, so it can be
            // zero.
            const Money fee = pick(0, 2) ? Money::fromCents(money().cents() / 10) : Money();
            // In one case of five, half of a positive fee is already paid.
            const Money feePaid = fee.isPositive() && pick(0, 4) == 0 ? Money::fromCents(fee.cents() / 2) : Money();
            addItem(payer, QString("B%1").arg(i), amount.toDouble(), amtPaid.toDouble(), fee.toDouble(),
                    feePaid.toDouble());
            // What the items still owe, in exact cents.
            owed += (amount - amtPaid) + (fee - feePaid);
        }
        if (pick(0, 3) == 0)
            deposit(payer, money().toDouble());
        RecalculateBalances(store());
        const double before = definedBalance(payer);
        // 1 to 150 percent of what is owed, so some payments leave money for the deposit. The
        // payment is at least a cent, since owed is zero when there are no items.
        const Money paid = max(Money::fromCents(1), Money::fromCents(owed.cents() * pick(1, 150) / 100));

        PaymentDivision d = DividePayment(store(), payer, paid);
        // After dividing and after each waiver: a deposit row holds a positive amount and stands
        // last, item rows stay within what is owed, and the rows place exactly the payment.
        auto checkInvariants = [&](const char* when) {
            SCOPED_TRACE(when);
            for (const PayDivisionRow& r : d.rows) {
                if (r.isDeposit()) {
                    EXPECT_TRUE(r.Amount.isPositive());
                    continue;
                }
                EXPECT_FALSE(r.AmtPaid.isNegative());
                EXPECT_LE(r.AmtPaid, r.Amount);
                // A fee is paid whole or not at all.
                EXPECT_TRUE(r.LFPaid.isZero() || r.LFPaid == r.LateFee)
                    << r.LFPaid.cents() << " of " << r.LateFee.cents();
            }
            for (size_t i = 0; i + 1 < d.rows.size(); ++i)
                EXPECT_FALSE(d.rows[i].isDeposit()) << "the deposit row is the last";
            EXPECT_EQ(divisionSum(d), paid);
        };
        checkInvariants("divided");
        // Up to three waivers on random rows. A deposit row is skipped, and a row may be picked
        // twice.
        for (int w = pick(0, 3); w > 0 && !d.rows.empty(); --w) {
            const int row = pick(0, int(d.rows.size()) - 1);
            if (!d.rows[row].isDeposit())
                RemoveLateFee(d, row);
            checkInvariants("after a waiver");
        }

        const qint64 xNo = PostPaymentDivision(store(), payment(payer, paid), d);
        Money waived;
        for (const WaiverRow& w : Waivers(store(), payer))
            waived += w.Amount;
        EXPECT_EQ(storedBalance(payer), definedBalance(payer));
        // Recalculating only the payer gives what recalculating everyone gives.
        const double recalculated = storedBalance(payer);
        RecalculateBalances(store());
        EXPECT_EQ(storedBalance(payer), recalculated);
        // The balance rises by the payment and by each waived fee, which is no longer charged.
        EXPECT_EQ(Money::nearest(definedBalance(payer) - before), paid + waived);
        // No item marked Paid may still owe amount or fee.
        Statement closed(store(),
                         "SELECT count(*) FROM baldetail WHERE TenantID = :t AND Paid = 'Yes'"
                         " AND (Amount > AmtPaid OR LateFee > LFPaid)");
        EXPECT_EQ(closed.bind(":t", payer).scalar().toInt(), 0) << "a closed item with something unpaid";

        RemovePayment(store(), xNo);
        // Removing the payment takes back exactly its value; only the waivers' effect remains.
        EXPECT_EQ(Money::nearest(definedBalance(payer) - before), waived);
        EXPECT_EQ(storedBalance(payer), definedBalance(payer));
        Statement bounds(store(),
                         "SELECT count(*) FROM baldetail WHERE TenantID = :t"
                         " AND (AmtPaid < 0 OR AmtPaid > Amount OR LFPaid < 0 OR LFPaid > LateFee)");
        EXPECT_EQ(bounds.bind(":t", payer).scalar().toInt(), 0);
        // Stops at the first failing round so that one failure is not reported again for every
        // later round.
        if (HasFailure())
            break;
    }
}
