// The sent-bill archive by period: its ends, and what each delete takes.
#include "BillBooks.h"
#include "ledger/common/Refusal.h"
#include "ledger/delivery/BillArchiveWrites.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using BillBooks::archived;

// Five bills archived at the edges of March 2026. The last argument ticks marchEvening, which the
// checked delete relies on.
struct Books
{
    QTemporaryDir home;
    Store store{Store::fileIn(home.path())};
    // The xNo of each archived bill.
    qint64 lastOfFebruary, startOfMarch, marchEvening, endOfMarch, startOfApril;

    Books()
    {
        lastOfFebruary = archived(store, "2026-02-28T23:59:59");
        startOfMarch = archived(store, "2026-03-01T00:00:00");
        marchEvening = archived(store, "2026-03-15T18:00:00", "<p>b</p>", true);
        endOfMarch = archived(store, "2026-03-31T18:00:00");
        startOfApril = archived(store, "2026-04-01T00:00:00");
    }

    // The xNo values in the order ReadBillArchive returns them.
    std::vector<qint64> listed(const ArchivePeriod& p)
    {
        std::vector<qint64> out;
        for (const ArchivedBill& b : ReadBillArchive(store, p))
            out.push_back(b.xNo);
        return out;
    }
};

// Both ends are inclusive days.
const ArchivePeriod March{QDate(2026, 3, 1), QDate(2026, 3, 31)};

} // namespace

// From the start of the first day through the end of the last.
TEST(BillArchive, PeriodRunsThroughTheEndOfItsLastDay)
{
    Books b;
    // The period holds 00:00:00 on the first day and 18:00 on the last. It leaves out February's
    // 23:59:59 and April's 00:00:00.
    EXPECT_EQ(b.listed(March), (std::vector<qint64>{b.startOfMarch, b.marchEvening, b.endOfMarch}));
    // Ends given in reverse order match nothing.
    EXPECT_EQ(b.listed({QDate(2026, 3, 31), QDate(2026, 3, 1)}), std::vector<qint64>{});
    // A null start has no lower bound and a null end has no upper bound. Both null lists all five.
    EXPECT_EQ(b.listed({QDate(), QDate(2026, 2, 28)}), std::vector<qint64>{b.lastOfFebruary});
    EXPECT_EQ(b.listed({QDate(2026, 4, 1), QDate()}), std::vector<qint64>{b.startOfApril});
    EXPECT_EQ(b.listed({}).size(), 5u);
}

TEST(BillArchive, AppendedBillsKeepTheirMomentAndText)
{
    Books b;
    // The returned number is the new bill's xNo, and a new bill starts unticked.
    const qint64 n = AppendBillArchive(b.store, QDateTime(QDate(2026, 3, 2), QTime(9, 30, 5)), "<p>Dear Ann</p>");
    const ArchivedBill bill = FindArchivedBill(b.store, n);
    EXPECT_EQ(bill.xDate, QDateTime(QDate(2026, 3, 2), QTime(9, 30, 5)));
    EXPECT_EQ(bill.Content, "<p>Dear Ann</p>");
    EXPECT_FALSE(bill.Checked);
}

// "Delete All" takes the period's rows only; "Delete Checked" only the ticked ones.
TEST(BillArchive, DeletesTakeThePeriodOrItsTickedRows)
{
    Books b;
    // The ticked February bill is outside the period, so the checked delete takes only
    // marchEvening, and a second call finds nothing.
    SetArchiveChecked(b.store, b.lastOfFebruary, true);
    EXPECT_EQ(DeleteArchivePeriod(b.store, March, true), 1);
    EXPECT_EQ(b.listed(March), (std::vector<qint64>{b.startOfMarch, b.endOfMarch}));
    EXPECT_EQ(DeleteArchivePeriod(b.store, March, true), 0);

    EXPECT_EQ(DeleteArchivePeriod(b.store, March, false), 2);
    EXPECT_EQ(b.listed({}), (std::vector<qint64>{b.lastOfFebruary, b.startOfApril}));

    // A bill that is gone is refused both for deleting and for ticking.
    EXPECT_EQ(DeleteArchivedBill(b.store, b.startOfApril), 1);
    EXPECT_THROW(DeleteArchivedBill(b.store, b.startOfApril), Refusal);
    EXPECT_THROW(SetArchiveChecked(b.store, b.startOfApril, true), Refusal);
}
