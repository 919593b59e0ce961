/*
 * Checks the month-end helpers: LastDayOfMonth against leap and common Februaries, including the
 * century years 1900 and 2000, and DayOfMonth clamping a day number into the range the month has.
 */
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
    // A day of 0 is raised to the 1st, so the clamp holds at both ends of the month.
    EXPECT_EQ(DayOfMonth(2026, 5, 0), QDate(2026, 5, 1));
}
