// Raising, lowering and removing a stored payment.
#include "LedgerFixture.h"
#include "ledger/common/Refusal.h"
#include "ledger/deposit/BalanceWrites.h"
#include "ledger/payments/PaymentCorrectionWrites.h"
#include "ledger/payments/PaymentDivisionWrites.h"
#include "ledger/tenants/PrivateBillWrites.h"

namespace {
// Today is the fixture's clock day and dates the deposit movements a correction writes. PaidOn is
// the payment's own date, which those movements name in their text.
const QDate Today(2024, 3, 15);
const QDate PaidOn(2024, 3, 2);
} // namespace

class PaymentCorrections : public LedgerTest
{
protected:
    PaymentCorrections() : LedgerTest(Today) {}

    // Each test starts with tenant A in the books.
    void SetUp() override { tenant("A"); }

    // A stored payment, as the payment wizard left it.
    qint64 addPayment(const QString& tenant, double amount, double discount = 0)
    {
        // A bare INSERT into payentry, with no division: no item is paid and LatestPayment is not
        // set by it, so each test arranges by hand what the payment had paid. Money::nearest
        // rounds the doubles to cents, and the new row's xNo is returned.
        return Statement(store(),
                         "INSERT INTO payentry(Amount, TenantID, Method, Discount, xDate, CheckNo, xNote)"
                         " VALUES(:a, :t, 'Cash', :d, :dt, '', '')")
            .bind(":a", Money::nearest(amount))
            .bind(":t", tenant)
            .bind(":d", Money::nearest(discount))
            .bind(":dt", PaidOn)
            .exec()
            .lastInsertId();
    }

    void update(qint64 xNo, double amount, double discount)
    {
        // xNo must name a stored payment, since the found row is dereferenced unchecked. Only
        // Amount and Discount change before UpdatePayment moves the difference in value.
        PayEntryRow row = *FindPayment(store(), xNo);
        row.Amount = Money::nearest(amount);
        row.Discount = Money::nearest(discount);
        UpdatePayment(store(), row);
    }
};

// Water 50 and Rent 120 are closed, the deposit holds 30 and the payment was 200. Lowering it to
// 150 takes back 50: the deposit gives its 30 first, and the other 20 comes off the newest closed
// item, Rent, which reopens at 100. The older Water stays paid. The balance falls from +30 to -20.
TEST_F(PaymentCorrections, WorkedExampleOfALoweredPayment)
{
    const qint64 older = addItem("A", "Water", 50, 50, 0, 0, "Yes");
    const qint64 newest = addItem("A", "Rent", 120, 120, 0, 0, "Yes");
    deposit("A", 30);
    RecalculateBalances(store());
    const qint64 xNo = addPayment("A", 200);

    update(xNo, 150, 0);
    // moves[0] is the deposit added above; moves[1] is the correction's movement, worded with
    // PaidOn and dated Today.
    const std::vector<DepositRow> moves = deposits("A");
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[1].xDesc, DepositText::paymentReduced(PaidOn));
    EXPECT_EQ(moves[1].xDesc, "Payment on 2024-03-02 was reduced (Adjustment) ");
    EXPECT_EQ(moves[1].Credit, 30);
    EXPECT_EQ(moves[1].Balance, 0);
    EXPECT_EQ(moves[1].xDate, Today);
    EXPECT_EQ(storedBalance("A"), 30 - 50);
    EXPECT_EQ(item(newest).AmtPaid, 100);
    EXPECT_EQ(item(newest).Paid, "No");
    EXPECT_EQ(item(older).AmtPaid, 50);
    EXPECT_EQ(item(older).Paid, "Yes");
    EXPECT_EQ(FindPayment(store(), xNo)->Amount, 150);
    EXPECT_EQ(storedBalance("A"), definedBalance("A"));
}

// Water 80 and Rent 60 are closed with 40 in the deposit. Removing the 150 payment takes back the
// deposit's 40, then all 60 of the newest closed item, Rent, then 50 of Water's 80, which keeps
// 30. The balance goes from +40 to -110, the 60 and 50 now owed.
TEST_F(PaymentCorrections, WorkedExampleOfARemovedPayment)
{
    const qint64 older = addItem("A", "Water", 80, 80, 0, 0, "Yes");
    const qint64 newest = addItem("A", "Rent", 60, 60, 0, 0, "Yes");
    deposit("A", 40);
    RecalculateBalances(store());
    // addPayment sets no LatestPayment, so it is planted here to see the removal clear it.
    Statement(store(), "UPDATE balance SET LatestPayment = '2024-03-02'").exec();
    const qint64 xNo = addPayment("A", 150);

    RemovePayment(store(), xNo);
    EXPECT_FALSE(FindPayment(store(), xNo));
    const std::vector<DepositRow> moves = deposits("A");
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[1].xDesc, "Payment on 2024-03-02 was deleted ");
    EXPECT_EQ(moves[1].Credit, 40);
    EXPECT_EQ(moves[1].Balance, 0);
    EXPECT_EQ(storedBalance("A"), 40 - 150);
    EXPECT_EQ(item(newest).AmtPaid, 0);
    EXPECT_EQ(item(newest).Paid, "No");
    EXPECT_EQ(item(older).AmtPaid, 30);
    EXPECT_EQ(item(older).Paid, "No");
    EXPECT_EQ(storedBalance("A"), definedBalance("A"));
    // The tenant has no payment left to show.
    EXPECT_EQ(Statement(store(), "SELECT LatestPayment FROM balance").scalar().toString(), "");
}

// The latest payment is the day the newest remaining payment was entered:
// removing the latest moves it back, removing an older leaves it; books
// where a removal left its day behind are mended by the recalculation.
TEST_F(PaymentCorrections, RemovingTheLatestPaymentMovesTheLatestPaymentBack)
{
    const auto latest = [this] { return Statement(store(), "SELECT LatestPayment FROM balance").scalar().toString(); };
    // Each pay() runs on the clock's day, which becomes LatestPayment, so the three payments get
    // three days.
    Clock::setToday({2024, 3, 5});
    const qint64 first = pay("A", 10_m);
    Clock::setToday({2024, 3, 9});
    const qint64 second = pay("A", 20_m);
    Clock::setToday({2024, 3, 12});
    const qint64 third = pay("A", 30_m);
    EXPECT_EQ(latest(), "2024-03-12");

    // Removing the middle payment leaves the newest day in place.
    RemovePayment(store(), second);
    EXPECT_EQ(latest(), "2024-03-12");
    // With the newest gone, the day falls back to the first payment's, not to the removed middle
    // one's.
    RemovePayment(store(), third);
    EXPECT_EQ(latest(), "2024-03-05");

    // Plants the day of a payment already removed; the recalculation sets it back from the
    // payments that remain.
    Statement(store(), "UPDATE balance SET LatestPayment = '2024-03-12'").exec();
    RecalculateLatestPayments(store());
    EXPECT_EQ(latest(), "2024-03-05");
    // With no payment left, LatestPayment is emptied.
    RemovePayment(store(), first);
    EXPECT_EQ(latest(), "");
}

TEST_F(PaymentCorrections, ADecreaseWithinTheDepositReopensNothing)
{
    const qint64 rent = addItem("A", "Rent", 60, 60, 0, 0, "Yes");
    deposit("A", 40);
    const qint64 xNo = addPayment("A", 100);
    // Taking back 25 of the 100 fits in the deposit of 40, which keeps 15; the closed Rent is not
    // touched.
    update(xNo, 75, 0);
    EXPECT_EQ(DepositBalance(store(), "A"), 15);
    EXPECT_EQ(item(rent).Paid, "Yes");
}

// What the deposit and the closed items cannot give back comes from the
// partly paid open items, newest first, and then from paid late fees, so the
// stored balance keeps agreeing with the items.
TEST_F(PaymentCorrections, TheRestComesFromPartlyPaidOpenItemsNewestFirst)
{
    const qint64 olderOpen = addItem("A", "Rent", 100, 20);
    const qint64 newerOpen = addItem("A", "Parking", 100, 25);
    const qint64 unpaid = addItem("A", "Gas", 100);
    const qint64 closed = addItem("A", "Water", 30, 30, 0, 0, "Yes");
    RecalculateBalances(store());
    const double before = storedBalance("A");

    // Trace of the 70 removed, with no deposit. The closed Water gives its 30, leaving 40. The
    // newer open Parking gives its 25, leaving 15. The older Rent gives 15 of its 20 and keeps 5.
    // Gas, with nothing paid, has nothing to give.
    RemovePayment(store(), addPayment("A", 70));
    EXPECT_EQ(item(closed).AmtPaid, 0);
    EXPECT_EQ(item(closed).Paid, "No");
    EXPECT_EQ(item(newerOpen).AmtPaid, 0);
    EXPECT_EQ(item(olderOpen).AmtPaid, 5);
    EXPECT_EQ(item(unpaid).AmtPaid, 0);
    // The deposit had nothing to give, and no deposit movement is written.
    EXPECT_TRUE(deposits("A").empty());
    EXPECT_EQ(storedBalance("A"), before - 70);
    EXPECT_EQ(storedBalance("A"), definedBalance("A"));
}

TEST_F(PaymentCorrections, ARemovedPaymentTakesBackTheLateFeeItPaid)
{
    // The payment pays the rent and its fee and leaves 10 in the deposit,
    // which pays part of a bill posted later.
    const qint64 rent = addItem("A", "Rent", 100, 0, 10);
    // The payment is divided and posted as the wizard would post it; its row is built in place
    // with only tenant, date and amount.
    PostPaymentDivision(
        store(),
        [] {
            PayEntryRow p;
            p.TenantID = "A";
            p.xDate = PaidOn;
            p.Amount = 120_m;
            return p;
        }(),
        DividePayment(store(), "A", 120_m));
    PrivateBillRow parking;
    parking.TenantID = "A";
    parking.BillID = "Parking";
    parking.Amount = 500_m;
    parking.DateDue = 20;
    // The new Parking bill of 500 takes the deposit's 10, as the assert below checks.
    AddPrivateBill(store(), parking);
    // The highest xNo in baldetail is the parking item just added.
    const qint64 parkingItem = Statement(store(), "SELECT max(xNo) FROM baldetail").scalar().toLongLong();
    ASSERT_EQ(item(parkingItem).AmtPaid, 10);
    const double before = storedBalance("A");

    // Removing the 120: the deposit is empty, so Rent's 100 and its fee of 10 come back, then the
    // 10 on Parking. The balance goes from -490 to -610, the 110 on Rent and the 500 on Parking
    // owed.
    RemovePayment(store(), Statement(store(), "SELECT xNo FROM payentry").scalar().toLongLong());
    EXPECT_EQ(item(rent).AmtPaid, 0);
    EXPECT_EQ(item(rent).LFPaid, 0);
    EXPECT_EQ(item(rent).Paid, "No");
    EXPECT_EQ(item(parkingItem).AmtPaid, 0);
    EXPECT_EQ(storedBalance("A"), before - 120);
    EXPECT_EQ(storedBalance("A"), definedBalance("A"));
    EXPECT_EQ(storedBalance("A"), -610);
}

TEST_F(PaymentCorrections, MoneyNoLongerInTheLedgerIsNotTakenFromNowhere)
{
    // The items this payment paid are gone (a removed bill whose payment was
    // not refunded): there is nothing to take back.
    RecalculateBalances(store());
    // No item was paid and no deposit held, so only the payentry row goes and the balance stays 0.
    RemovePayment(store(), addPayment("A", 50));
    EXPECT_EQ(count("payentry"), 0);
    EXPECT_TRUE(deposits("A").empty());
    EXPECT_EQ(storedBalance("A"), 0);
    EXPECT_EQ(storedBalance("A"), definedBalance("A"));
}

TEST_F(PaymentCorrections, ARemovedDiscountIsTakenBackWithTheAmount)
{
    deposit("A", 200);
    RecalculateBalances(store());
    // The value taken back is Amount plus Discount, 120, all from the deposit of 200.
    RemovePayment(store(), addPayment("A", 100, 20));
    EXPECT_EQ(DepositBalance(store(), "A"), 80);
    EXPECT_EQ(storedBalance("A"), 80);
}

TEST_F(PaymentCorrections, AnIncreaseIsDividedOverTheOpenItems)
{
    const qint64 rent = addItem("A", "Rent", 100, 0, 10);
    const qint64 water = addItem("A", "Water", 50, 20);
    const qint64 closed = addItem("A", "Gas", 30, 30, 5, 0, "Yes");
    RecalculateBalances(store());
    const qint64 xNo = addPayment("A", 100);

    // The payment of 100 is raised to 250. The added 150 pays Rent's 100 and its fee of 10, then
    // Water's remaining 30, and the last 10 goes to the deposit. The closed Gas item, its fee of 5
    // unpaid, is passed over.
    update(xNo, 250, 0);
    EXPECT_EQ(item(rent).AmtPaid, 100);
    EXPECT_EQ(item(rent).LFPaid, 10);
    EXPECT_EQ(item(rent).Paid, "Yes");
    EXPECT_EQ(item(water).AmtPaid, 50);
    EXPECT_EQ(item(water).Paid, "Yes");
    EXPECT_EQ(item(closed).LFPaid, 0) << "closed items are not divided onto";
    const std::vector<DepositRow> moves = deposits("A");
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].xDesc, "Payment on 2024-03-02 was added ");
    EXPECT_EQ(moves[0].Debit, 150 - 110 - 30);
    EXPECT_EQ(storedBalance("A"), definedBalance("A"));
    // The correction leaves LatestPayment as addPayment left it, empty.
    EXPECT_EQ(Statement(store(), "SELECT LatestPayment FROM balance").scalar().toString(), "");
}

TEST_F(PaymentCorrections, AnIncreaseClosesAnItemOnlyWithItsLateFeePaid)
{
    const qint64 rent = addItem("A", "Rent", 100, 0, 10);
    const qint64 water = addItem("A", "Water", 45.1, 2.09);
    // Of 105, Rent's amount takes 100. Its fee of 10 is more than the 5 left, so the fee stays
    // unpaid and the 5 goes on to Water, which rises from 2.09 to 7.09.
    IncreasePayment(store(), "A", PaidOn, 105_m);
    EXPECT_EQ(item(rent).AmtPaid, 100);
    EXPECT_EQ(item(rent).LFPaid, 0);
    EXPECT_EQ(item(rent).Paid, "No");
    EXPECT_EQ(item(water).AmtPaid, 2.09 + 5);

    // Of 50, the fee of 10 closes Rent, and Water's remaining 38.01 fits in the 40 left.
    IncreasePayment(store(), "A", PaidOn, 50_m);
    EXPECT_EQ(item(rent).LFPaid, 10);
    EXPECT_EQ(item(rent).Paid, "Yes");
    // Exactly the amount, though 7.09 + (45.1 - 7.09) is not 45.1 in floating point.
    EXPECT_EQ(item(water).AmtPaid, 45.1);
    EXPECT_EQ(item(water).Paid, "Yes");
}

TEST_F(PaymentCorrections, ADiscountCountsLikeMoneyPaid)
{
    tenant("B");
    for (const QString t : {"A", "B"}) {
        addItem(t, "Rent", 100, 0, 10);
        addItem(t, "Water", 50);
    }
    const qint64 a = addPayment("A", 40), b = addPayment("B", 40);
    // A raises its amount by 100; B keeps its amount and adds a discount of 100. Both must pay
    // their items alike.
    update(a, 140, 0);
    update(b, 40, 100);
    // Items get xNo 1 and 2 for A and 3 and 4 for B, in the order added, so x and x + 2 are the
    // same bill of the two tenants.
    for (qint64 x : {1, 2})
        EXPECT_EQ(item(x).AmtPaid, item(x + 2).AmtPaid);
    EXPECT_EQ(FindPayment(store(), b)->Discount, 100);
}

TEST_F(PaymentCorrections, AnUnchangedValueMovesNoMoney)
{
    const qint64 rent = addItem("A", "Rent", 100);
    const qint64 xNo = addPayment("A", 100, 0);
    // 100 + 0 becomes 90 + 10, the same value, while Method, CheckNo and xNote change.
    PayEntryRow row = *FindPayment(store(), xNo);
    row.Amount = 90_m;
    row.Discount = 10_m;
    row.Method = "Check";
    row.CheckNo = "55";
    row.xNote = "corrected";
    UpdatePayment(store(), row);
    EXPECT_EQ(item(rent).AmtPaid, 0);
    EXPECT_TRUE(deposits("A").empty());
    const PayEntryRow stored = *FindPayment(store(), xNo);
    EXPECT_EQ(stored.Amount, 90);
    EXPECT_EQ(stored.Discount, 10);
    EXPECT_EQ(stored.Method, "Check");
    EXPECT_EQ(stored.CheckNo, "55");
    EXPECT_EQ(stored.xNote, "corrected");
    // The payment date stays as stored.
    EXPECT_EQ(stored.xDate, PaidOn);
}

// 50.01 + 0.01 edited to 50.02 + 0 differs by a rounding (7e-15): no money
// moves and the paid item stays closed.
TEST_F(PaymentCorrections, ARoundingDifferenceMovesNoMoney)
{
    const qint64 rent = addItem("A", "Rent", 50.02, 50.02, 0, 0, "Yes");
    const qint64 xNo = addPayment("A", 50.01, 0.01);
    RecalculateBalances(store());
    // In cents, 5001 + 1 and 5002 + 0 are both 5002, so the value did not change.
    update(xNo, 50.02, 0);
    EXPECT_EQ(item(rent).Paid, "Yes");
    EXPECT_EQ(item(rent).AmtPaid, 50.02);
    EXPECT_TRUE(deposits("A").empty());
    EXPECT_EQ(storedBalance("A"), definedBalance("A"));
    EXPECT_EQ(FindPayment(store(), xNo)->Amount, 50.02);
}

TEST_F(PaymentCorrections, BadCorrectionsAreRefusedAndWriteNothing)
{
    deposit("A", 100);
    const qint64 xNo = addPayment("A", 100);
    const PayEntryRow stored = *FindPayment(store(), xNo);
    struct Case
    {
        PayEntryRow row;
        QString message;
    };
    // Each case changes one field of a copy of the stored row, so only its own rule is broken.
    PayEntryRow zero = stored, negative = stored, discount = stored, method = stored, unknown = stored;
    zero.Amount = 0_m;
    negative.Amount = -1_m;
    discount.Discount = -150_m;
    method.Method = "Card";
    // An xNo with no stored payment.
    unknown.xNo = 999;
    for (const Case& c : std::vector<Case>{{zero, "Amount must be greater than zero"},
                                           {negative, "Amount must be greater than zero"},
                                           {discount, "Discount can not be below zero"},
                                           {method, "Payment Method must be Cash or Check"},
                                           {unknown, "Payment 999 does not exist"}}) {
        try {
            UpdatePayment(store(), c.row);
            ADD_FAILURE() << "not refused: " << c.message.toStdString();
        } catch (const Refusal& e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
    EXPECT_THROW(RemovePayment(store(), 999), Refusal);
    // Still only the deposit's own movement, and the stored amount is unchanged: the refused calls
    // wrote nothing.
    EXPECT_EQ(deposits("A").size(), 1u);
    EXPECT_EQ(FindPayment(store(), xNo)->Amount, 100);
}
