// Random walks over every ledger operation with the books checked after each
// step (LedgerWalk.h); fixed seeds, so a fault found is found again.
#include "LedgerFixture.h"
#include "LedgerWalk.h"

TEST(LedgerWalk, TheBooksAddUpAfterEveryStep)
{
    for (const quint32 seed : {1u, 20260401u, 77u}) {
        TestBooks books;
        LedgerWalk walk(books.store(), seed, QDate(2026, 1, 10));
        const QString fault = walk.walk(300);
        EXPECT_TRUE(fault.isEmpty()) << "seed " << seed << ": " << fault.toStdString();
        // Each kind of operation ran, so each was checked.
        EXPECT_GE(walk.done().size(), 15u) << "seed " << seed;
        Clock::setToday({});
    }
}

// The checks themselves find what they are for.
TEST(LedgerWalk, TheChecksFindAFault)
{
    TestBooks books(QDate(2026, 1, 10));
    LedgerWalk walk(books.store(), 1, QDate(2026, 1, 10));
    books.tenant("A", "Ann", {"Room"});
    EXPECT_TRUE(walk.check().isEmpty()) << walk.check().toStdString();
    Statement(books.store(), "UPDATE baldetail SET Amount = 10000.5").exec();
    EXPECT_TRUE(walk.check().contains("not whole cents"));
    Statement(books.store(), "UPDATE baldetail SET Amount = 9000").exec();
    EXPECT_TRUE(walk.check().contains("charges")) << walk.check().toStdString();
}
