#pragma once
#include "TestBooks.h"

#include <gtest/gtest.h>

// The ledger tests' gtest fixture over books of their own, today pinned to
// 10 May 2026 unless a test's fixture pins another day.
class LedgerTest : public ::testing::Test, protected TestBooks
{
protected:
    explicit LedgerTest(const QDate& today = QDate(2026, 5, 10)) : TestBooks(today) {}
};
