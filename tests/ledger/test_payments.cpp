// Dividing a payment over a tenant's open items, the "Remove Late Fee" tick,
// and posting the reviewed division.
#include "LedgerFixture.h"
#include "ledger/Balances.h"
#include "ledger/Money.h"
#include "ledger/PaymentCorrections.h"
#include "ledger/PaymentDivision.h"
#include "ledger/Refusal.h"

#include <cmath>
#include <functional>
#include <random>
#include <tuple>

namespace {
const QDate Today(2024, 3, 15);

struct Row
{
    QString BillID;
    double Amount, LateFee, AmtPaid, LFPaid;
};

void expectRows(const PaymentDivision& d, const std::vector<Row>& expected)
{
    ASSERT_EQ(d.rows.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "row " << i + 1);
        EXPECT_EQ(d.rows[i].BillID, expected[i].BillID);
        EXPECT_EQ(d.rows[i].Amount, expected[i].Amount);
        EXPECT_EQ(d.rows[i].LateFee, expected[i].LateFee);
        EXPECT_EQ(d.rows[i].AmtPaid, expected[i].AmtPaid);
        EXPECT_EQ(d.rows[i].LFPaid, expected[i].LFPaid);
    }
}

PayEntryRow payment(const QString& tenant, double amount, QDate date = QDate(2024, 3, 15))
{
    PayEntryRow p;
    p.TenantID = tenant;
    p.Amount = amount;
    p.xDate = date;
    return p;
}

double divisionSum(const PaymentDivision& d)
{
    double sum = 0;
    for (const PayDivisionRow& r : d.rows)
        sum += r.isDeposit() ? r.Amount : r.AmtPaid + r.LFPaid;
    return sum;
}

} // namespace

class Payments : public LedgerTest
{
protected:
    Payments() : LedgerTest(Today) {}

    void SetUp() override { tenant("A"); }
};

TEST_F(Payments, WorkedExample)
{
    const qint64 i1 = addItem("A", "Rent", 100, 0, 10);
    const qint64 i2 = addItem("A", "Water", 50);

    PaymentDivision d = DividePayment(store(), "A", 150);
    expectRows(d, {{"Rent", 100, 10, 100, 10}, {"Water", 50, 0, 40, 0}});
    PostPaymentDivision(store(), payment("A", 150), d);
    EXPECT_EQ(item(i1).Paid, "Yes");
    EXPECT_EQ(item(i1).LFPaid, 10);
    EXPECT_EQ(item(i2).Paid, "No");
    EXPECT_EQ(item(i2).AmtPaid, 40);
    EXPECT_TRUE(deposits("A").empty());
}

TEST_F(Payments, PaymentEqualToAmountAndFeeLeavesTheFeeOnTheClosedItem)
{
    const qint64 i1 = addItem("A", "Rent", 100, 0, 10);
    const qint64 i2 = addItem("A", "Water", 50);

    PaymentDivision d = DividePayment(store(), "A", 110);
    expectRows(d, {{"Rent", 100, 10, 100, 0}, {"Water", 50, 0, 10, 0}});
    PostPaymentDivision(store(), payment("A", 110), d);
    const ItemRow rent = item(i1);
    EXPECT_EQ(rent.Paid, "Yes");
    EXPECT_EQ(rent.AmtPaid, 100);
    EXPECT_EQ(rent.LateFee, 10);
    EXPECT_EQ(rent.LFPaid, 0);
    EXPECT_EQ(item(i2).AmtPaid, 10);
    // The fee left on the closed item still counts against the tenant.
    EXPECT_EQ(storedBalance("A"), -50);
}

TEST_F(Payments, DivisionCases)
{
    struct Item
    {
        double Amount, AmtPaid, LateFee, LFPaid;
    };
    struct Case
    {
        const char* name;
        std::vector<Item> items;
        double payment;
        std::vector<Row> rows;
    };
    const QString D = DepositRowText;
    const std::vector<Case> cases = {
        {"no open items: all to the deposit", {}, 80, {{D, 80, 0, 0, 0}}},
        {"less than the first item", {{100, 0, 0, 0}, {50, 0, 0, 0}}, 30, {{"X", 100, 0, 30, 0}, {"X", 50, 0, 0, 0}}},
        {"outstanding total equals the payment: fee money goes to the deposit",
         {{100, 0, 10, 0}},
         110,
         {{"X", 100, 10, 100, 0}, {D, 10, 0, 0, 0}}},
        {"partly paid item", {{100, 60, 5, 0}}, 50, {{"X", 40, 5, 40, 5}, {D, 5, 0, 0, 0}}},
        {"only a fee outstanding, payment below it", {{100, 100, 10, 0}}, 5, {{"X", 0, 10, 0, 0}, {D, 5, 0, 0, 0}}},
        {"only a fee outstanding, payment above it", {{100, 100, 10, 0}}, 15, {{"X", 0, 10, 0, 10}, {D, 5, 0, 0, 0}}},
        {"partly paid fee", {{100, 0, 10, 4}}, 200, {{"X", 100, 6, 100, 6}, {D, 94, 0, 0, 0}}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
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
    PaymentDivision d = DividePayment(store(), "A", 20);
    ASSERT_EQ(d.rows.size(), 1u);
    EXPECT_EQ(d.rows[0].xNo, own);
}

TEST_F(Payments, ItemsAreUpdatedByTheirOwnNumber)
{
    // Two open items of one bill with one due date get their own shares.
    const QDate due(2024, 3, 1);
    const qint64 first = addItem("A", "Rent", 100, 0, 0, 0, "No", due);
    const qint64 second = addItem("A", "Rent", 100, 0, 0, 0, "No", due);
    PostPaymentDivision(store(), payment("A", 150), DividePayment(store(), "A", 150));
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
    PaymentDivision d = DividePayment(store(), "A", 230);
    expectRows(d, {{"Rent", 100, 10, 100, 10}, {"Parking", 100, 20, 100, 0}, {"Water", 50, 0, 20, 0}});

    RemoveLateFee(d, 0);
    expectRows(d, {{"Rent", 100, 0, 100, 0}, {"Parking", 100, 20, 100, 0}, {"Water", 50, 0, 30, 0}});
    EXPECT_EQ(d.rows[0].RMLateFee, "Yes");
    // A row whose fee is not being paid: the tick is recorded and moves nothing.
    RemoveLateFee(d, 1);
    expectRows(d, {{"Rent", 100, 0, 100, 0}, {"Parking", 100, 20, 100, 0}, {"Water", 50, 0, 30, 0}});
    EXPECT_EQ(d.rows[1].RMLateFee, "Yes");
}

TEST_F(Payments, RemovedLateFeesGoToTheDepositRowCreatingItWhenMissing)
{
    const qint64 rent = addItem("A", "Rent", 100, 0, 10);
    addItem("A", "Water", 50);
    PaymentDivision d = DividePayment(store(), "A", 160);
    expectRows(d, {{"Rent", 100, 10, 100, 10}, {"Water", 50, 0, 50, 0}});
    RemoveLateFee(d, 0);
    expectRows(d, {{"Rent", 100, 0, 100, 0}, {"Water", 50, 0, 50, 0}, {DepositRowText, 10, 0, 0, 0}});

    PostPaymentDivision(store(), payment("A", 160), d);
    const std::vector<DepositRow> moves = deposits("A");
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].Debit, 10);
    // The fee is not paid by this payment but stays on the closed item.
    EXPECT_EQ(item(rent).Paid, "Yes");
    EXPECT_EQ(item(rent).LateFee, 10);
    EXPECT_EQ(item(rent).LFPaid, 0);

    tenant("B");
    addItem("B", "Rent", 100, 0, 10);
    addItem("B", "Parking", 40, 0, 20);
    PaymentDivision more = DividePayment(store(), "B", 200);
    expectRows(more, {{"Rent", 100, 10, 100, 10}, {"Parking", 40, 20, 40, 20}, {DepositRowText, 30, 0, 0, 0}});
    RemoveLateFee(more, 1);
    RemoveLateFee(more, 0);
    EXPECT_EQ(more.rows.size(), 3u);
    EXPECT_EQ(more.depositAmount(), 60);
}

TEST_F(Payments, OnlyItemRowsCanLoseTheirLateFee)
{
    addItem("A", "Rent", 100, 0, 10);
    PaymentDivision d = DividePayment(store(), "A", 150);
    ASSERT_EQ(d.rows.size(), 2u);
    for (int row : {-1, 1, 2})
        EXPECT_THROW(RemoveLateFee(d, row), Refusal) << row;
}

TEST_F(Payments, PostingRecordsThePayment)
{
    const qint64 rent = addItem("A", "Rent", 100);
    PayEntryRow p = payment("A", 130, QDate(2024, 3, 1));
    p.Method = "Check";
    p.CheckNo = "1234";
    p.xNote = "March rent";
    const qint64 xNo = PostPaymentDivision(store(), p, DividePayment(store(), "A", 130));

    EXPECT_EQ(item(rent).Paid, "Yes");
    const std::vector<DepositRow> moves = deposits("A");
    ASSERT_EQ(moves.size(), 1u);
    // Description and latest payment carry today, not the payment's date.
    EXPECT_EQ(moves[0].xDesc, "Payment on " + DepositText::shortDate(Today));
    EXPECT_EQ(moves[0].Debit, 30);
    EXPECT_EQ(moves[0].Balance, 30);
    EXPECT_EQ(Statement(store(), "SELECT LatestPayment FROM balance WHERE TenantID = 'A'").scalar().toString(),
              "2024-03-15");
    const std::optional<PayEntryRow> stored = FindPayment(store(), xNo);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->TenantID, "A");
    EXPECT_EQ(stored->xDate, QDate(2024, 3, 1));
    EXPECT_EQ(stored->Amount, 130);
    EXPECT_EQ(stored->Discount, 0);
    EXPECT_EQ(stored->Method, "Check");
    EXPECT_EQ(stored->CheckNo, "1234");
    EXPECT_EQ(stored->xNote, "March rent");
    EXPECT_EQ(storedBalance("A"), 30);
}

TEST_F(Payments, DepositTextUsesTheShortDateFormat)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(DepositText::paymentReduced(QDate(2024, 3, 5)), "Payment on 3/5/24 was reduced (Adjustment) ");
    QLocale::setDefault(saved);
}

TEST_F(Payments, ACoveredItemIsPaidExactlyItsAmount)
{
    // 2.09 + (45.1 - 2.09) is not 45.1 in binary floating point.
    const qint64 x = addItem("A", "Water", 45.1, 2.09);
    PostPaymentDivision(store(), payment("A", 50), DividePayment(store(), "A", 50));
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
    PayEntryRow blank = payment(" ", 50), unknown = payment("Z", 50), zero = payment("A", 0),
                negative = payment("A", -5), nan = payment("A", std::nan("")), cashCheck = payment("A", 50),
                method = payment("A", 50), note = payment("A", 50);
    cashCheck.CheckNo = "77";
    method.Method = "Card";
    note.xNote = QString(51, 'n');
    const std::vector<Case> cases = {
        {blank, "Tenant ID can not be blank"},
        {unknown, "Tenant ID does not exists"},
        {zero, "Payment Amount must be higher than zero"},
        {negative, "Payment Amount must be higher than zero"},
        {nan, "Payment Amount must be higher than zero"},
        {cashCheck, "A Cash payment has no Check No"},
        {method, "Payment Method must be Cash or Check"},
        {note, "Note can not be longer than 50 characters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        try {
            PaymentDivision d;
            d.TenantID = c.row.TenantID;
            d.Payment = c.row.Amount;
            PostPaymentDivision(store(), c.row, d);
            ADD_FAILURE() << "not refused";
        } catch (const Refusal& e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
    EXPECT_THROW(DividePayment(store(), "", 10), Refusal);
    EXPECT_THROW(DividePayment(store(), "A", 0), Refusal);
    EXPECT_EQ(count("payentry"), 0);
    EXPECT_EQ(count("deposit"), 0);
    EXPECT_EQ(item(rent).AmtPaid, 0);
}

// A third of 100 is stored as 33.333333333333336; the tenant pays the 33.33
// shown. What is left is below half a cent: the item closes and is no longer
// listed, and the next payment goes to the deposit.
TEST_F(Payments, PayingTheCentsShownSettlesAnUnroundedShare)
{
    const qint64 share = addItem("A", "WATER", 100.0 / 3);
    PostPaymentDivision(store(), payment("A", 33.33), DividePayment(store(), "A", 33.33));
    EXPECT_EQ(item(share).Paid, "Yes");
    EXPECT_EQ(item(share).AmtPaid, 33.33) << "the share and what was paid stay as they are";
    const PaymentDivision next = DividePayment(store(), "A", 5);
    ASSERT_EQ(next.rows.size(), 1u);
    EXPECT_TRUE(next.rows[0].isDeposit());

    // Three such shares paid with 100: the last is short by a rounding, and closes.
    for (int i = 0; i < 3; ++i)
        addItem("A", "GAS", 100.0 / 3);
    PostPaymentDivision(store(), payment("A", 100), DividePayment(store(), "A", 100));
    EXPECT_EQ(count("baldetail WHERE Paid = 'No'"), 0);
    EXPECT_TRUE(deposits("A").empty());
}

// Paying exactly what is owed can leave half a cent give or take a rounding
// (found by the demo): no fault, the division posts.
TEST_F(Payments, ARoundingAtHalfACentIsNoFault)
{
    for (const auto& [bill, amount, fee] : {std::tuple{"Rent", 425.0, 25.0},
                                            {"ELECTRIC", 44.19, 5.0},
                                            {"GAS", 31.22, 3.0},
                                            {"Rent", 425.0, 0.0},
                                            {"ELECTRIC", 39.375, 0.0},
                                            {"GAS", 28.42, 0.0}})
        addItem("A", bill, amount, 0, fee);
    PostPaymentDivision(store(), payment("A", 1026.21), DividePayment(store(), "A", 1026.21));
    EXPECT_EQ(count("baldetail WHERE Paid = 'No'"), 0);
}

// A division is a value its caller could alter before posting it: one that
// breaks a rule of the division is refused before anything is written.
TEST_F(Payments, ADivisionThatBreaksItsRulesIsRefused)
{
    addItem("A", "Rent", 100, 0, 10);
    addItem("A", "Fridge", 20);
    const PaymentDivision proposed = DividePayment(store(), "A", 150); // 110 + 20 paid, 20 to the deposit
    struct Case
    {
        const char* why;
        std::function<void(PaymentDivision&)> alter;
    };
    const Case cases[] = {
        {"overpaid", [](PaymentDivision& d) { d.rows[1].AmtPaid = 25, d.rows[2].Amount = 15; }},
        {"negative", [](PaymentDivision& d) { d.rows[1].AmtPaid = -5, d.rows[2].Amount = 45; }},
        {"fee in part", [](PaymentDivision& d) { d.rows[0].LFPaid = 5, d.rows[2].Amount = 25; }},
        {"sum", [](PaymentDivision& d) { d.rows[2].Amount = 30; }},
        {"deposit not last", [](PaymentDivision& d) { std::swap(d.rows[1], d.rows[2]); }},
        {"two deposit rows",
         [](PaymentDivision& d) {
             d.rows[2].Amount = 10;
             d.rows.push_back(d.rows[2]);
         }},
        {"fee changed", [](PaymentDivision& d) { d.rows[0].LateFee = 0, d.rows[0].LFPaid = 0, d.rows[2].Amount = 30; }},
        {"row twice",
         [](PaymentDivision& d) {
             d.rows[1] = d.rows[0];
             d.rows[1].AmtPaid = 0, d.rows[1].LFPaid = 0, d.rows[2].Amount = 40;
         }},
    };
    for (const Case& c : cases) {
        PaymentDivision altered = proposed;
        c.alter(altered);
        EXPECT_THROW(PostPaymentDivision(store(), payment("A", 150), altered), Refusal) << c.why;
    }
    EXPECT_EQ(count("payentry"), 0);
    EXPECT_EQ(count("deposit"), 0);
    EXPECT_EQ(count("baldetail WHERE AmtPaid <> 0"), 0);

    PaymentDivision waived = proposed;
    RemoveLateFee(waived, 0);
    PostPaymentDivision(store(), payment("A", 150), waived);
    EXPECT_EQ(DepositBalance(store(), "A"), 30);
}

TEST_F(Payments, AStaleOrForeignDivisionIsRefused)
{
    tenant("B");
    const qint64 rent = addItem("A", "Rent", 100);
    const PaymentDivision d = DividePayment(store(), "A", 60);
    EXPECT_THROW(PostPaymentDivision(store(), payment("B", 60), d), Refusal);
    EXPECT_THROW(PostPaymentDivision(store(), payment("A", 61), d), Refusal);
    PostPaymentDivision(store(), payment("A", 60), d);
    // Posting the same division again would pay the item twice.
    EXPECT_THROW(PostPaymentDivision(store(), payment("A", 60), d), Refusal);
    EXPECT_EQ(item(rent).AmtPaid, 60);
    EXPECT_EQ(count("payentry"), 1);
}

// Many random ledgers, payments and waivers: the division keeps its
// invariants, posting keeps the ledger consistent, and removing the payment
// takes exactly its value back out.
TEST_F(Payments, DivisionInvariantsHoldForRandomPaymentsAndWaivers)
{
    std::mt19937 random(20240315);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    auto money = [&]() {
        switch (pick(0, 3)) {
        case 0: return pick(1, 100000) / 100.0;        // cents
        case 1: return pick(1, 3000) / 3.0;            // a share of three
        case 2: return double(pick(1, 20) * 25);       // round figures
        default: return pick(1, 100000) / 100.0 / 7.0; // a share of seven
        }
    };

    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        const QString payer = QString("P%1").arg(round);
        tenant(payer);
        double owed = 0;
        const int items = pick(0, 8);
        for (int i = 0; i < items; ++i) {
            const double amount = money();
            const int state = pick(0, 3); // unpaid, partly paid, amount paid (fee outstanding)
            const double amtPaid = state == 1 ? amount * pick(1, 99) / 100.0 : state == 2 ? amount : 0;
            const double fee = pick(0, 2) ? money() / 10 : 0;
            const double feePaid = fee > 0 && pick(0, 4) == 0 ? fee / 2 : 0;
            addItem(payer, QString("B%1").arg(i), amount, amtPaid, fee, feePaid);
            owed += (amount - amtPaid) + (fee - feePaid);
        }
        if (pick(0, 3) == 0)
            deposit(payer, money());
        RecalculateBalances(store());
        const double before = definedBalance(payer);
        const double paid = std::max(0.01, std::round(owed * pick(1, 150) / 100.0 * 100) / 100);

        PaymentDivision d = DividePayment(store(), payer, paid);
        auto checkInvariants = [&](const char* when) {
            SCOPED_TRACE(when);
            for (const PayDivisionRow& r : d.rows) {
                if (r.isDeposit()) {
                    EXPECT_GE(r.Amount, HalfCent);
                    continue;
                }
                EXPECT_GE(r.AmtPaid, 0);
                EXPECT_LE(r.AmtPaid, r.Amount);
                EXPECT_TRUE(r.LFPaid == 0 || r.LFPaid == r.LateFee) << r.LFPaid << " of " << r.LateFee;
            }
            for (size_t i = 0; i + 1 < d.rows.size(); ++i)
                EXPECT_FALSE(d.rows[i].isDeposit()) << "the deposit row is the last";
            // What is left below half a cent moves nowhere.
            EXPECT_NEAR(divisionSum(d), paid, HalfCent);
        };
        checkInvariants("divided");
        for (int w = pick(0, 3); w > 0 && !d.rows.empty(); --w) {
            const int row = pick(0, int(d.rows.size()) - 1);
            if (!d.rows[row].isDeposit())
                RemoveLateFee(d, row);
            checkInvariants("after a waiver");
        }

        const qint64 xNo = PostPaymentDivision(store(), payment(payer, paid), d);
        EXPECT_EQ(storedBalance(payer), definedBalance(payer));
        // Recalculating only the payer gives what recalculating everyone gives.
        const double recalculated = storedBalance(payer);
        RecalculateBalances(store());
        EXPECT_EQ(storedBalance(payer), recalculated);
        EXPECT_NEAR(definedBalance(payer) - before, paid, HalfCent);
        Statement closed(store(),
                         "SELECT count(*) FROM baldetail WHERE TenantID = :t AND Paid = 'Yes'"
                         " AND Amount - AmtPaid >= 0.005");
        EXPECT_EQ(closed.bind(":t", payer).scalar().toInt(), 0) << "a closed item with part of its amount unpaid";

        RemovePayment(store(), xNo);
        EXPECT_NEAR(definedBalance(payer), before, HalfCent);
        EXPECT_NEAR(storedBalance(payer), definedBalance(payer), 1e-8 * std::max(1.0, paid));
        Statement bounds(store(),
                         "SELECT count(*) FROM baldetail WHERE TenantID = :t"
                         " AND (AmtPaid < 0 OR AmtPaid > Amount + 1e-9 OR LFPaid < 0)");
        EXPECT_EQ(bounds.bind(":t", payer).scalar().toInt(), 0);
        if (HasFailure())
            break;
    }
}
