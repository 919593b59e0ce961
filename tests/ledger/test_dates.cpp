#include "ledger/Dates.h"

#include <gtest/gtest.h>

TEST(Dates, LastDayOfMonth)
{
    struct Case
    {
        int month, year, day;
    };
    const Case cases[] = {{1, 2026, 31}, {4, 2026, 30}, {12, 2026, 31}, {2, 2026, 28},
                          {2, 2024, 29}, {2, 1900, 28}, {2, 2000, 29},  {11, 2025, 30}};
    for (const Case& c : cases)
        EXPECT_EQ(LastDayOfMonth(c.month, c.year), QDate(c.year, c.month, c.day)) << c.month << "/" << c.year;
}

TEST(Dates, DayOfMonthFallsOnTheLastDayTheMonthHas)
{
    EXPECT_EQ(DayOfMonth(2026, 2, 31), QDate(2026, 2, 28));
    EXPECT_EQ(DayOfMonth(2024, 2, 30), QDate(2024, 2, 29));
    EXPECT_EQ(DayOfMonth(2026, 4, 31), QDate(2026, 4, 30));
    EXPECT_EQ(DayOfMonth(2026, 5, 28), QDate(2026, 5, 28));
    EXPECT_EQ(DayOfMonth(2026, 5, 0), QDate(2026, 5, 1));
}

#include "ledger/Money.h"

#include <QLocale>

TEST(Money, TwoDecimalsWithTheLocalesSymbol)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(FormatMoney(1234.5), "$1,234.50");
    EXPECT_EQ(FormatMoney(33.333333333333336), "$33.33");
    EXPECT_EQ(FormatMoney(100.0 / 3 - 33.3333), "$0.00"); // a residue below half a cent, either way,
    EXPECT_EQ(FormatMoney(33.3333 - 100.0 / 3), "$0.00"); // is no money
    EXPECT_EQ(FormatMoney(-0.005), "($0.01)");
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(FormatMoney(7), "$7.00"); // a locale without a currency of its own
    QLocale::setDefault(saved);
}

TEST(Money, BelowHalfACentIsSettledAndMovesNothing)
{
    EXPECT_TRUE(IsSettled(100.0 / 3 - 33.33));
    EXPECT_TRUE(IsSettled(0));
    EXPECT_TRUE(IsSettled(-5)); // overpaid
    EXPECT_FALSE(IsSettled(0.005));
    EXPECT_FALSE(MovesMoney((50.01 + 0.01) - 50.02));
    EXPECT_TRUE(MovesMoney(-0.01));
}
