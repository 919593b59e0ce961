#pragma once
#include "PgCluster.h"
#include "TestBooks.h"

#include <gtest/gtest.h>

// The ledger tests' gtest fixture over books of their own, today pinned to
// 10 May 2026 unless a test's fixture pins another day.
class LedgerTest : public ::testing::Test, protected TestBooks
{
protected:
    explicit LedgerTest(const QDate& today = QDate(2026, 5, 10)) : TestBooks(today) {}
};

// With HAVERLET_TEST_BOOKS=server a test program keeps every test's books on a
// PostgreSQL server: one cluster for the whole program, started before the
// first test and stopped after the last, a database of its own for each test.
class ServerBooksEnvironment : public ::testing::Environment
{
public:
    static bool wanted() { return qEnvironmentVariable("HAVERLET_TEST_BOOKS") == "server"; }

    // The program's cluster, while the tests run.
    static PgCluster* cluster() { return running(); }

    void SetUp() override
    {
        m_cluster = std::make_unique<PgCluster>();
        PgCluster* cluster = m_cluster.get();
        running() = cluster;
        TestBooks::server() = {[cluster] { return cluster->createDatabase(); },
                               [cluster](const QString& address) { cluster->dropDatabase(address.section('/', -1)); }};
    }
    void TearDown() override
    {
        TestBooks::server() = {};
        running() = nullptr;
        m_cluster.reset();
    }

private:
    static PgCluster*& running()
    {
        static PgCluster* cluster = nullptr;
        return cluster;
    }
    std::unique_ptr<PgCluster> m_cluster;
};

inline const bool serverBooksRegistered = ServerBooksEnvironment::wanted()
    && ::testing::AddGlobalTestEnvironment(new ServerBooksEnvironment);
