// Security deposits: held apart from the credit ledger, returned once with
// deductions charged to the tenant and paid from the held money.
#include "LedgerFixture.h"
#include "ledger/common/Refusal.h"
#include "ledger/deposit/BalanceWrites.h"
#include "ledger/deposit/SecurityDepositWrites.h"
#include "ledger/tenants/TenantWrites.h"

#include <functional>

class SecurityDeposits : public LedgerTest
{
protected:
    void SetUp() override
    {
        tenant("A1");
        tenant("B2", "Bob", {"Rent"});
    }
    SecurityDeposit returned(const QString& id, const std::vector<SecurityDeduction>& deductions)
    {
        return ReturnSecurityDeposit(store(), id, deductions, date("2026-05-10"));
    }
    void expectRefused(const std::function<void()>& action, const QString& message)
    {
        const qint64 rows = count("secdeposit") + count("baldetail") + count("deposit");
        try {
            action();
            ADD_FAILURE() << message.toStdString();
        } catch (const Refusal& r) {
            EXPECT_EQ(r.message(), message);
        }
        EXPECT_EQ(count("secdeposit") + count("baldetail") + count("deposit"), rows) << message.toStdString();
    }
};

// Held money pays no bill and is no part of the balance; a second receipt adds to it.
TEST_F(SecurityDeposits, HeldMoneyStaysApartFromTheBalance)
{
    ReceiveSecurityDeposit(store(), "B2", 600_m, date("2026-05-01"));
    ReceiveSecurityDeposit(store(), "B2", 400_m, date("2026-05-02"));
    EXPECT_EQ(SecurityDepositHeld(store(), "B2"), 1000_m);
    RecalculateBalances(store());
    EXPECT_EQ(storedBalance("B2"), -100) << "the month's rent is still owed";
    EXPECT_EQ(count("baldetail WHERE TenantID = 'B2' AND Paid = 'No'"), 1);
    EXPECT_TRUE(deposits("B2").empty());
    const SecurityDeposit d = *FindSecurityDeposit(store(), "B2");
    EXPECT_EQ(d.received, date("2026-05-01"));
    EXPECT_FALSE(d.returned);
}

// 1,000 held, 80 and 120 deducted: each deduction a paid charge, 800 refunded.
// 1,200 deducted from 1,000: the held money pays the first ones, 200 stays owed.
TEST_F(SecurityDeposits, AReturnChargesTheDeductionsAndRefundsOrLeavesOwedTheRest)
{
    const struct
    {
        const char* tenant;
        std::vector<SecurityDeduction> deductions;
        Money refund, owed;
        double balance; // after the return: the rent of 100 and what the deductions leave owed
    } cases[] = {
        {"A1", {{"Cleaning", 80_m}, {"Broken window", 120_m}}, 800_m, 0_m, 0},
        {"B2", {{"Cleaning", 500_m}, {"New carpet", 700_m}}, 0_m, 200_m, -300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tenant);
        ReceiveSecurityDeposit(store(), c.tenant, 1000_m, date("2026-05-01"));
        const SecurityDeposit d = returned(c.tenant, c.deductions);
        EXPECT_TRUE(d.returned);
        EXPECT_EQ(d.returnedOn, date("2026-05-10"));
        EXPECT_EQ(d.deductions, c.deductions);
        EXPECT_EQ(d.refund, c.refund);
        EXPECT_EQ(d.owed, c.owed);
        EXPECT_EQ(d.held(), 0_m);
        EXPECT_EQ(storedBalance(c.tenant), c.balance);
        EXPECT_EQ(storedBalance(c.tenant), definedBalance(c.tenant));
        EXPECT_EQ(count(QString("baldetail WHERE TenantID = '%1' AND BillID = '%2' AND DateDue = '2026-05-10'")
                            .arg(c.tenant, c.deductions[0].name)),
                  1);
        // The refund is no payment.
        EXPECT_EQ(count("payentry"), 0);
    }
    EXPECT_EQ(
        item(Statement(store(), "SELECT xNo FROM baldetail WHERE BillID = 'New carpet'").scalar().toLongLong()).AmtPaid,
        500);
    // A payment pays what is owed as it pays any bill.
    pay("B2", 300_m);
    EXPECT_EQ(FindSecurityDeposit(store(), "B2")->owed, 0_m);
}

TEST_F(SecurityDeposits, RefusalsWriteNothing)
{
    expectRefused([&] { ReceiveSecurityDeposit(store(), "NOBODY", 100_m, date("2026-05-01")); },
                  "Tenant ID NOBODY does not exist");
    expectRefused([&] { ReceiveSecurityDeposit(store(), "A1", -5_m, date("2026-05-01")); },
                  "Security Deposit Amount must be higher than zero");
    expectRefused([&] { returned("A1", {}); }, "Tenant A1 holds no security deposit");
    ReceiveSecurityDeposit(store(), "A1", 500_m, date("2026-05-01"));
    ReceiveSecurityDeposit(store(), "B2", 500_m, date("2026-05-01"));
    expectRefused([&] { returned("A1", {{" ", 10_m}}); }, "Deduction Name can not be empty");
    expectRefused(
        [&] {
            returned("A1", {{"Cleaning", 10_m}, {"Paint", -10_m}});
        },
        "Deduction Amount of Paint must be higher than zero");
    expectRefused([&] { returned("B2", {{"rent", 10_m}}); }, "A deduction can not be named rent: a bill has that name");
    expectRefused([&] { ReturnSecurityDeposit(store(), "A1", {}, date("2026-04-30")); },
                  "Return Date can not be before the deposit was received (05/01/2026)");
    returned("A1", {});
    expectRefused([&] { returned("A1", {}); }, "The security deposit of A1 was returned on 05/10/2026");
    // A new deposit after the return is a new one, returned on its own.
    ReceiveSecurityDeposit(store(), "A1", 250_m, date("2026-05-10"));
    EXPECT_EQ(returned("A1", {}).refund, 250_m);
}

// Moved out more than the days to return before today, deposit still held.
TEST_F(SecurityDeposits, OverdueReturnsAreThoseHeldPastTheDaysAfterTheMoveOut)
{
    EXPECT_EQ(DepositReturnDays(store()), 30);
    for (const char* id : {"C3", "D4", "E5"}) {
        tenant(id);
        ReceiveSecurityDeposit(store(), id, 100_m, date("2026-01-01"));
    }
    Statement(store(), "UPDATE tenant SET MoveOut = '2026-04-09' WHERE ID IN ('C3', 'E5')").exec();
    Statement(store(), "UPDATE tenant SET MoveOut = '2026-04-10' WHERE ID = 'D4'").exec();
    ReturnSecurityDeposit(store(), "E5", {}, date("2026-05-01"));
    auto overdue = [&] {
        QStringList ids;
        for (const SecurityDeposit& d : DepositsOverdue(store(), date("2026-05-10")))
            ids << d.TenantID;
        return ids;
    };
    EXPECT_EQ(overdue(), QStringList{"C3"}) << "D4 moved out 30 days ago: today is its last day";
    SetDepositReturnDays(store(), 14);
    EXPECT_EQ(overdue(), (QStringList{"C3", "D4"}));
    for (int days : {0, 366})
        expectRefused([&] { SetDepositReturnDays(store(), days); },
                      "Days to Return Deposits must be a whole number from 1 to 365");
}

// A security deposit held is money the books still owe the tenant: deleting
// the tenant names it, and a deleted tenant's deposit is not returned.
TEST_F(SecurityDeposits, AHeldDepositIsNamedBeforeDeletingAndADeletedTenantsIsNotReturned)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ReceiveSecurityDeposit(store(), "A1", 500_m, date("2026-05-01"));
    const TenantPosition held = PositionOf(store(), "A1");
    EXPECT_FALSE(held.isClear());
    EXPECT_EQ(TenantText::deleteQuestion("A1", held),
              "A security deposit of $500.00 is held for A1. Delete the tenant?");
    deposit("A1", 5);
    EXPECT_EQ(TenantText::position("A1", PositionOf(store(), "A1")),
              "A1 holds $5.00 in deposit, and a security deposit of $500.00 is held for the tenant");
    QLocale::setDefault(saved);

    DeleteTenant(store(), "A1");
    expectRefused([&] { returned("A1", {}); }, "Tenant ID A1 does not exist");
}
