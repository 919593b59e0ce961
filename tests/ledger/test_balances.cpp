#include "LedgerFixture.h"
#include "ledger/deposit/BalanceWrites.h"
#include "ledger/deposit/DepositWrites.h"

using Balances = LedgerTest;

TEST_F(Balances, WorkedExample)
{
    tenant("A");
    deposit("A", 40);
    addItem("A", "X", 100, 100, 10, 0, "Yes", date("2026-01-01"));
    addItem("A", "Y", 50, 20, 0, 0, "No", date("2026-02-01"));
    RecalculateBalances(store());
    EXPECT_EQ(storedBalance("A"), 0);
}

TEST_F(Balances, EdgeCases)
{
    tenant("EMPTY");
    tenant("SAVER");
    deposit("SAVER", 100);
    tenant("FEE");
    addItem("FEE", "X", 100, 100, 12, 0, "Yes", date("2026-01-01")); // closed, fee unpaid
    addItem("GONE", "X", 100, 0, 0, 0, "No", date("2026-01-01"));    // a deleted tenant's item
    RecalculateBalances(store());
    EXPECT_EQ(storedBalance("EMPTY"), 0);
    EXPECT_EQ(storedBalance("SAVER"), 100);
    EXPECT_EQ(storedBalance("FEE"), -12);
    EXPECT_EQ(count("balance"), 3);
}

// The newest row by xNo decides, whatever the dates of the rows say.
TEST_F(Balances, DepositBalanceIsTheRowWithTheHighestNumber)
{
    Statement(store(), "INSERT INTO deposit(TenantID, xDate, Balance) VALUES('A', '2026-04-01', 7000)").exec();
    Statement(store(), "INSERT INTO deposit(TenantID, xDate, Balance) VALUES('A', '2025-01-01', 1500)").exec();
    EXPECT_EQ(DepositBalance(store(), "A"), 15);
    EXPECT_EQ(DepositBalance(store(), "NOBODY"), 0);
}

TEST_F(Balances, TakeFromDepositWorkedExample)
{
    deposit("A", 30);
    EXPECT_EQ(TakeFromDeposit(store(), "A", "Pay bill : R", 50_m), 30);
    EXPECT_EQ(number("SELECT Credit FROM deposit ORDER BY xNo DESC LIMIT 1"), 3000);
    EXPECT_EQ(DepositBalance(store(), "A"), 0);
    EXPECT_EQ(TakeFromDeposit(store(), "A", "Pay bill : R", 10_m), 0);
    EXPECT_EQ(count("deposit"), 2); // nothing written from an empty deposit

    deposit("B", 30);
    EXPECT_EQ(TakeFromDeposit(store(), "B", "Pay bill : R", 20_m), 20);
    EXPECT_EQ(DepositBalance(store(), "B"), 10);
    EXPECT_EQ(TakeFromDeposit(store(), "B", "Pay bill : R", 0_m), 0); // a movement of 0 is written
    EXPECT_EQ(count("deposit WHERE TenantID = 'B'"), 3);
    EXPECT_EQ(scalar("SELECT xDate FROM deposit ORDER BY xNo DESC LIMIT 1").toString(), "2026-05-10");
}

// A batch left by an exception leaves nothing behind: the next recalculation
// runs at once instead of waiting for a batch that is gone.
TEST_F(Balances, ABatchLeftByAnExceptionLeavesNoBatchOpen)
{
    tenant("A");
    addItem("A", "Room", 100, 0, 0, 0, "No", date("2026-05-01"));
    try {
        DeferredBalances outer(store());
        DeferredBalances inner(store());
        RecalculateBalances(store());
        throw std::runtime_error("stopped");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(storedBalance("A"), 0) << "deferred, then dropped";
    RecalculateBalances(store(), {"A"});
    EXPECT_EQ(storedBalance("A"), -100);
}
