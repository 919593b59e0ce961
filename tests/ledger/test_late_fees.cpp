#include "LedgerFixture.h"
#include "ledger/bills/BillTypeWrites.h"
#include "ledger/bills/PostingWrites.h"
#include "ledger/common/Refusal.h"
#include "ledger/recalculation/LateFeeLimits.h"
#include "ledger/recalculation/LateFeeWrites.h"
#include "ledger/tenants/PrivateBillWrites.h"

namespace {

struct FeeCase
{
    const char* name;
    double rate;
    const char* usePct;
    const char* onceLF;
    const char* today;
    double fee;
};

} // namespace

class LateFees : public LedgerTest
{
protected:
    // The type with its yes/no columns stored as the words given, as older
    // or hand-edited books may hold them.
    void generalType(const QString& code, double rate, const QString& usePct, const QString& onceLF, int graceDays = 0,
                     const QString& cap = {})
    {
        const LateFeeCapValue parsed = ParseLateFeeCap(cap);
        BillTypeRow row{.xCode = code,
                        .xDesc = code,
                        .LateFee = rate,
                        .UsePct = usePct == "Yes",
                        .GraceDays = graceDays,
                        .LateFeeCap = parsed.LateFeeCap,
                        .CapPct = parsed.CapPct};
        StoreBillType(store(), row, true);
        Statement(store(), "UPDATE billtype SET UsePct = :pct, OnceLF = :once WHERE xCode = :id")
            .bind(":pct", usePct)
            .bind(":once", onceLF)
            .bind(":id", code)
            .exec();
    }
};

// A percentage fee is rounded to the cent, half a cent up, whatever the
// rate's own decimals; an amount of 0.5 cents' fee gives a cent.
TEST_F(LateFees, APercentageFeeIsRoundedToTheCent)
{
    struct Case
    {
        double amount, rate;
        const char* onceLF;
        const char* today;
        double fee;
    };
    const Case cases[] = {
        {10.10, 5, "Yes", "2026-03-15", 0.51},   // 0.505
        {33.33, 1, "No", "2026-03-15", 4.67},    // 14 × 0.3333 = 4.6662
        {33.33, 1.5, "Yes", "2026-03-15", 0.50}, // 0.49995
        {5.00, 0.1, "Yes", "2026-03-15", 0.01},  // half a cent
        {5.00, 0.09, "Yes", "2026-03-15", 0},    // 0.45 of a cent
        {100, 2.5, "Yes", "2026-03-31", 5},      // two months of 2.50
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString code = QString("P%1").arg(++n);
        generalType(code, c.rate, "Yes", c.onceLF);
        const qint64 x = addItem("A", code, c.amount, 0, 0, 0, "No", date("2026-03-01"));
        setToday(c.today);
        RecalculateGeneralLateFees(store());
        EXPECT_EQ(item(x).LateFee, c.fee) << c.amount << " at " << c.rate << "%";
    }
}

// An item whose amount is paid draws no more fee; what was waived of its fee
// is not charged again, but later days late are.
TEST_F(LateFees, APaidAmountStopsTheFeeAndAWaiverHolds)
{
    generalType("G", 2, "No", "No");
    const qint64 paid = addItem("A", "G", 100, 100, 10, 0, "No", date("2026-03-01"));
    const qint64 waived = addItem("A", "G", 100, 0, 0, 0, "No", date("2026-03-01"));
    Statement(store(), "INSERT INTO waiver(TenantID, Amount, ItemNo) VALUES('A', 2000, :x)").bind(":x", waived).exec();
    setToday("2026-03-11");
    RecalculateGeneralLateFees(store());
    EXPECT_EQ(item(paid).LateFee, 10) << "frozen once the amount is paid";
    EXPECT_EQ(item(waived).LateFee, 0) << "10 days of 2, all waived";
    setToday("2026-03-16");
    RecalculateGeneralLateFees(store());
    EXPECT_EQ(item(waived).LateFee, 10) << "15 days of 2 less the 20 waived";
}

// An item of 500 due on 1 March, with the fee computed on 15 March (14 days) and 31 March (30 days).
TEST_F(LateFees, WorkedExampleAndDayCounting)
{
    const FeeCase cases[] = {
        {"amount per month", 25, "No", "Yes", "2026-03-15", 25},
        {"amount per month", 25, "No", "Yes", "2026-03-31", 50},
        {"percentage per month", 5, "Yes", "Yes", "2026-03-15", 25},
        {"percentage per month", 5, "Yes", "Yes", "2026-03-31", 50},
        {"amount per day", 2, "No", "No", "2026-03-15", 28},
        {"amount per day", 2, "No", "No", "2026-03-31", 60},
        {"percentage per day", 1, "Yes", "No", "2026-03-15", 70},
        {"percentage per day", 1, "Yes", "No", "2026-03-31", 150},
        {"due today", 25, "No", "Yes", "2026-03-01", 0},
        {"one day late", 25, "No", "Yes", "2026-03-02", 25},
        {"29 days late", 25, "No", "Yes", "2026-03-30", 25},
        {"empty OnceLF charges per month", 25, "No", "", "2026-03-31", 50},
    };
    int n = 0;
    for (const FeeCase& c : cases) {
        const QString code = QString("G%1").arg(++n);
        generalType(code, c.rate, c.usePct, c.onceLF);
        const qint64 x = addItem("A", code, 500, 0, 0, 0, "No", date("2026-03-01"));
        setToday(c.today);
        RecalculateGeneralLateFees(store());
        EXPECT_DOUBLE_EQ(item(x).LateFee, c.fee) << c.name << " on " << c.today;
    }
}

TEST_F(LateFees, RateZeroKeepsFeeAndClosedItemsAreNotTouched)
{
    generalType("FREE", 0, "No", "Yes");
    generalType("WATER", 10, "No", "Yes");
    const qint64 keeps = addItem("A", "FREE", 100, 0, 7, 0, "No", date("2026-01-01"));
    const qint64 closed = addItem("A", "WATER", 100, 100, 3, 0, "Yes", date("2026-01-01"));
    RecalculateGeneralLateFees(store());
    EXPECT_EQ(item(keeps).LateFee, 7);
    EXPECT_EQ(item(closed).LateFee, 3);
}

TEST_F(LateFees, PercentageIsTakenOfTheWholeAmountEvenWhenPartlyPaid)
{
    generalType("WATER", 10, "Yes", "Yes");
    const qint64 x = addItem("A", "WATER", 200, 150, 0, 0, "No", date("2026-05-01"));
    RecalculateGeneralLateFees(store());
    EXPECT_EQ(item(x).LateFee, 20);
}

// Each item takes its own tenant's private bill terms; where a general type has
// the same code, the private bill's fee wins, unless its rate is 0. The stored
// balances move by the fees charged.
TEST_F(LateFees, PrivatePassMatchesTheItemsOwnTenantAndWinsOverGeneral)
{
    tenant("A");
    tenant("B");
    tenant("C");
    generalType("Room", 1, "No", "Yes");
    // Each is posted as it is stored, on 10 May: an item due on 1 May, late
    // from the day it was posted.
    InsertPrivateBill(store(), {.TenantID = "A", .BillID = "Room", .Amount = 300_m, .DateDue = 1, .Latefee = 10});
    InsertPrivateBill(
        store(), {.TenantID = "B", .BillID = "Room", .Amount = 300_m, .DateDue = 1, .Latefee = 3, .OnceLF = false});
    InsertPrivateBill(
        store(), {.TenantID = "C", .BillID = "Room", .Amount = 300_m, .DateDue = 1, .Latefee = 0, .OnceLF = false});
    const auto itemOf = [&](const char* id) {
        return scalar(QString("SELECT xNo FROM baldetail WHERE TenantID = '%1'").arg(id)).toLongLong();
    };
    setToday("2026-05-19");
    RecalculateAllLateFees(store());
    EXPECT_EQ(item(itemOf("A")).LateFee, 10); // 9 days, per month
    EXPECT_EQ(item(itemOf("B")).LateFee, 27); // 9 days × 3
    EXPECT_EQ(item(itemOf("C")).LateFee, 1);  // the general type's: one started month × 1
    EXPECT_DOUBLE_EQ(storedBalance("A"), -310);
    EXPECT_DOUBLE_EQ(storedBalance("B"), -327);
    EXPECT_DOUBLE_EQ(storedBalance("C"), -301);
    RecalculatePrivateLateFees(store());
    EXPECT_EQ(item(itemOf("C")).LateFee, 1) << "a private pass alone leaves the general fee";
    RecalculateGeneralLateFees(store());
    EXPECT_EQ(item(itemOf("A")).LateFee, 10) << "a general pass alone leaves the private fee";
    EXPECT_DOUBLE_EQ(storedBalance("A"), -310);
}

// A change of one tenant's private bills or of one bill type reaches only
// their items: the pass over them charges those, as the full pass would, and
// leaves every other item as it stands.
TEST_F(LateFees, APassOverOneTenantOrOneTypeChargesOnlyItsItems)
{
    tenant("A");
    tenant("B");
    generalType("WATER", 2, "No", "No");
    generalType("GAS", 1, "No", "No");
    InsertPrivateBill(store(),
                      {.TenantID = "A",
                       .BillID = "Room",
                       .Amount = 300_m,
                       .DateDue = 1,
                       .Latefee = 3,
                       .OnceLF = false}); // posted 10 May, due 1 May
    InsertPrivateBill(
        store(), {.TenantID = "B", .BillID = "Room", .Amount = 300_m, .DateDue = 1, .Latefee = 3, .OnceLF = false});
    const qint64 water = addItem("A", "WATER", 50, 0, 0, 0, "No", date("2026-05-10"));
    const qint64 gas = addItem("A", "GAS", 50, 0, 0, 0, "No", date("2026-05-10"));
    setToday("2026-05-19");
    const auto roomOf = [&](const char* id) {
        return scalar(QString("SELECT xNo FROM baldetail WHERE TenantID = '%1' AND BillID = 'Room'").arg(id))
            .toLongLong();
    };
    RecalculatePrivateLateFees(store(), "A");
    EXPECT_EQ(item(roomOf("A")).LateFee, 27); // 9 days × 3
    EXPECT_EQ(item(roomOf("B")).LateFee, 0);
    EXPECT_EQ(item(water).LateFee, 0);
    RecalculateGeneralLateFees(store(), "WATER");
    EXPECT_EQ(item(water).LateFee, 18); // 9 days × 2
    EXPECT_EQ(item(gas).LateFee, 0);
    EXPECT_EQ(item(roomOf("B")).LateFee, 0);
    EXPECT_EQ(storedBalance("A"), -300 - 27 - 18); // the fees charged move the stored balance
}

TEST_F(LateFees, RunningTwiceOnOneDayGivesTheSameFees)
{
    generalType("WATER", 2, "No", "No");
    const qint64 x = addItem("A", "WATER", 80, 0, 0, 0, "No", date("2026-04-30"));
    RecalculateLateFees(store());
    RecalculateLateFees(store());
    EXPECT_EQ(item(x).LateFee, 20);
}

// A paid amount draws no fee; an item with amount and fee paid closes; a
// cent short is owed and draws its fee.
TEST_F(LateFees, APaidAmountDrawsNoFeeAndAWhollyPaidItemCloses)
{
    generalType("WATER", 5, "No", "No");
    struct Case
    {
        double amount, amtPaid, lateFee, lfPaid;
        const char* paidAfter;
        double feeAfter;
    } const cases[] = {
        {33.34, 33.34, 0, 0, "Yes", 0},    // stored open, nothing left
        {33.34, 33.34, 20, 20, "Yes", 20}, // its fee paid too
        {33.34, 33.33, 0, 0, "No", 45},    // a cent short: 9 days x 5
        {50, 50, 20, 0, "No", 20},         // amount paid, fee still owed: kept, not grown
    };
    std::vector<qint64> items;
    for (const Case& c : cases)
        items.push_back(addItem("A", "WATER", c.amount, c.amtPaid, c.lateFee, c.lfPaid, "No", date("2026-05-01")));
    RecalculateGeneralLateFees(store());
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(item(items[i]).Paid, cases[i].paidAfter) << i;
        EXPECT_EQ(item(items[i]).LateFee, cases[i].feeAfter) << i;
    }
}

// Grace days hold the fee off until the due day plus the grace has passed;
// then it counts from the due day. A cap, an amount or a percentage of the
// item's amount, is the most the fee comes to. An item of 900 due 1 March.
TEST_F(LateFees, GraceDaysHoldTheFeeOffAndTheCapStopsIt)
{
    const struct
    {
        const char* name;
        double rate;
        const char* onceLF;
        int grace;
        const char* cap;
        const char* today;
        double fee;
    } cases[] = {
        {"within 5 grace days", 2, "No", 5, "10%", "2026-03-06", 0},
        {"after them, from the due day", 2, "No", 5, "10%", "2026-03-07", 12},
        {"45 days of 2 capped at 10% of 900", 2, "No", 5, "10%", "2026-04-15", 90},
        {"61 days, still the cap", 2, "No", 5, "10%", "2026-05-01", 90},
        {"under the cap", 2, "No", 5, "10%", "2026-03-31", 60},
        {"an amount cap, three months of 25", 25, "Yes", 0, "60", "2026-05-15", 60},
        {"a percentage cap rounded to the cent", 25, "Yes", 0, "3.3333%", "2026-03-31", 30},
        {"no grace, no cap: as ever", 25, "Yes", 0, "", "2026-05-15", 75},
    };
    int n = 0;
    for (const auto& c : cases) {
        const QString code = QString("L%1").arg(++n);
        generalType(code, c.rate, "No", c.onceLF, c.grace, c.cap);
        const qint64 x = addItem("A", code, 900, 0, 0, 0, "No", date("2026-03-01"));
        setToday(c.today);
        RecalculateGeneralLateFees(store());
        EXPECT_EQ(item(x).LateFee, c.fee) << c.name;
    }
}

// An item posted after its due day owes no fee for the days before it
// existed: its fee and its grace count from the day it was posted (a new
// tenant's first rent, a month caught up at start-up), its later months'
// from their due day. Items stored before keep their rule: the fee from the
// due day, the grace of a first month from the day it was posted.
TEST_F(LateFees, AnItemPostedAfterItsDueDayCountsItsFeeFromThePosting)
{
    tenant("A");
    tenant("B");
    PrivateBillRow graced{.TenantID = "A", .BillID = "Rent", .Amount = 900_m, .DateDue = 1, .Latefee = 10};
    graced.GraceDays = 5;
    InsertPrivateBill(store(), graced); // on 10 May, due 1 May
    InsertPrivateBill(
        store(), {.TenantID = "B", .BillID = "Rent", .Amount = 900_m, .DateDue = 1, .Latefee = 25, .OnceLF = false});
    // A's April, stored before: posted on 20 April, its grace from then.
    const qint64 stored = addItem("A", "Rent", 900, 0, 0, 0, "No", date("2026-04-01"));
    Statement(store(), "UPDATE baldetail SET GraceFrom = '2026-04-20' WHERE xNo = :x").bind(":x", stored).exec();
    const auto rentOf = [&](const char* id, const char* due) {
        return item(scalar(QString("SELECT xNo FROM baldetail WHERE TenantID = '%1' AND DateDue = '%2'").arg(id, due))
                        .toLongLong());
    };
    const struct
    {
        const char* today;
        const char* tenant;
        const char* due;
        double fee;
        const char* why;
    } cases[] = {
        {"2026-05-10", "B", "2026-05-01", 0, "posted today: nothing yet, not 9 days of 25"},
        {"2026-05-10", "A", "2026-04-01", 20, "stored before: two started months from its due day"},
        {"2026-05-11", "B", "2026-05-01", 25, "one day from the posting"},
        {"2026-05-15", "A", "2026-05-01", 0, "five grace days from 10 May"},
        {"2026-05-16", "A", "2026-05-01", 10, "then one started month from 10 May"},
        {"2026-06-06", "A", "2026-05-01", 10, "27 days from 10 May, not 36 from 1 May"},
        {"2026-06-07", "A", "2026-06-01", 0, "June posted on 6 June: within its grace from then"},
        {"2026-06-12", "A", "2026-06-01", 10, "six days after it was posted"},
        {"2026-07-01", "A", "2026-07-01", 0, "July posted on its due day"},
        {"2026-07-07", "A", "2026-07-01", 10, "six days after its due day"},
    };
    for (const auto& c : cases) {
        setToday(c.today);
        // Start-up on that day: the months not yet posted, then the fees.
        PostPrivateBills(store(), "A");
        RecalculatePrivateLateFees(store());
        EXPECT_EQ(rentOf(c.tenant, c.due).LateFee, c.fee) << c.today << " " << c.why;
    }
}

TEST(LateFeeLimits, TheCapIsAnAmountOrAPercentageAndBadLimitsAreRefused)
{
    const struct
    {
        const char* typed;
        std::optional<double> cap;
        bool pct;
        const char* shownBack;
    } good[] = {
        {"", std::nullopt, false, ""},        {"  ", std::nullopt, false, ""}, {"50", 50, false, "50.00"},
        {"12.5", 12.5, false, "12.50"},       {"10%", 10, true, "10%"},        {" 7.5 % ", 7.5, true, "7.5%"},
        {"3.3333%", 3.3333, true, "3.3333%"},
    };
    for (const auto& c : good) {
        const LateFeeCapValue cap = ParseLateFeeCap(c.typed);
        EXPECT_EQ(cap.LateFeeCap, c.cap) << c.typed;
        EXPECT_EQ(cap.CapPct, c.pct) << c.typed;
        EXPECT_EQ(LateFeeCapText(cap.LateFeeCap, cap.CapPct), c.shownBack) << c.typed;
    }
    const struct
    {
        const char* typed;
        const char* message;
    } bad[] = {
        {"ten", "Late Fee Cap must be an amount, such as 50, or a percentage, such as 10%"},
        {"%", "Late Fee Cap must be an amount, such as 50, or a percentage, such as 10%"},
        {"0", "Late Fee Cap must be higher than zero"},
        {"-5%", "Late Fee Cap must be higher than zero"},
        {"150%", "Late Fee Cap can not be more than 100%"},
        {"10.005", "Late Fee Cap can have no more than two decimals"},
        {"3.33333%", "Late Fee Cap can have no more than four decimals"},
    };
    for (const auto& c : bad) {
        try {
            ParseLateFeeCap(c.typed);
            ADD_FAILURE() << c.typed << " was taken";
        } catch (const Refusal& e) {
            EXPECT_EQ(e.message(), c.message) << c.typed;
        }
    }
    for (const int grace : {-1, 366})
        EXPECT_THROW(CheckLateFeeLimits(grace, std::nullopt, "No"), Refusal) << grace;
    EXPECT_NO_THROW(CheckLateFeeLimits(365, std::nullopt, "No"));
}
