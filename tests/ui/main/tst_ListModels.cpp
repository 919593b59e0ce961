// The list models the windows show, under Qt's own model tester: each is
// fed a few rows, changed, and read again, and the tester checks every
// signal and answer a view relies on.
#include "MoneyLiteral.h"
#include "TestBooks.h"
#include "app/ReadModel.h"
#include "ledger/delivery/BillArchiveWrites.h"
#include "ledger/lists/ListQueries.h"
#include "ui/bills/TArchiveModel.h"
#include "ui/payments/TPayDivModel.h"
#include "ui/tenants/TPrivateBillModel.h"

#include <QAbstractItemModelTester>
#include <QtTest>

class TestListModels : public QObject
{
    Q_OBJECT

    static constexpr auto report = QAbstractItemModelTester::FailureReportingMode::QtTest;

private slots:
    // More rows than a page, fetched as a view scrolls; narrowed, shown in
    // part, read again after a change, let go.
    void aStoredListReadAgainAndFetchedOn()
    {
        TestBooks books(QDate(2026, 5, 10));
        // PageSize + 3 tenants: the first read fills one page and leaves three rows for fetchMore.
        // Names are zero-padded to four digits, so i = 7 gives "T0007".
        for (int i = 0; i < ReadModel::PageSize + 3; ++i)
            books.tenant(QString("T%1").arg(i, 4, 10, QChar('0')));
        ReadModel tenants(Lists::Tenants());
        // The tester is attached before the first read, so it checks every reset and insert signal
        // the model sends from the start.
        QAbstractItemModelTester tester(&tenants, report);
        // Only the first reread is given the database; the first page is read at once, and the
        // rest waits for the view to ask.
        tenants.reread(books.store().database());
        QCOMPARE(tenants.rowCount(), ReadModel::PageSize);
        QVERIFY(tenants.canFetchMore());
        // One fetch brings in the three remaining rows, so the count goes from PageSize to
        // PageSize + 3.
        tenants.fetchMore();
        QCOMPARE(tenants.rowCount(), ReadModel::PageSize + 3);
        // Narrowing to two named columns has to signal the change so that the tester accepts the
        // new column count.
        tenants.showColumns({"LastName", "ID"});
        QCOMPARE(tenants.columnCount(), 2);
        books.tenant("T9999");
        // The reread without an argument uses the database it was given before.
        tenants.reread(); // as many rows as it held, the new one to fetch
        QCOMPARE(tenants.rowCount(), ReadModel::PageSize + 3);
        QVERIFY(tenants.canFetchMore());
        // The same model is switched to another list, and the empty list still has to pass the
        // tester's checks.
        tenants.setList(Lists::TenantsOf(7)); // a property nobody lives in
        QCOMPARE(tenants.rowCount(), 0);
        tenants.release();
    }

    void theArchiveOverItsStoredList()
    {
        TestBooks books(QDate(2026, 5, 10));
        for (const char* content : {"<p>Rent for May</p>", "<p>Water for May</p>"})
            AppendBillArchive(books.store(), QDateTime(Clock::today(), QTime(9, 0)), content);
        ReadModel stored(Lists::BillArchive());
        TArchiveModel archive;
        // The tester watches the proxy, not the stored list, so it checks the rows and signals
        // that the archive passes on from its source.
        archive.setSourceModel(&stored);
        QAbstractItemModelTester tester(&archive, report);
        // Rereading the source is enough for the proxy to show both archived bills.
        stored.reread(books.store().database());
        QCOMPARE(archive.rowCount(), 2);
        // The check column accepts CheckStateRole, and checked(1) reads back the same state.
        QVERIFY(archive.setData(archive.index(1, TArchiveModel::Checked), Qt::Checked, Qt::CheckStateRole));
        QVERIFY(archive.checked(1));
        // The Content column shows the stored HTML as plain text, so "<p>Rent for May</p>" reads
        // "Rent for May".
        QCOMPARE(archive.index(0, TArchiveModel::Content).data().toString(), QString("Rent for May"));
        AppendBillArchive(books.store(), QDateTime(Clock::today(), QTime(10, 0)), "<p>Gas</p>");
        stored.reread();
        // After a third entry is appended and the source is reread, the proxy follows with 3 rows.
        QCOMPARE(archive.rowCount(), 3);
    }

    void theFastEditorsPrivateBills()
    {
        TPrivateBillModel bills;
        QAbstractItemModelTester tester(&bills, report);
        // One stored line is given, so a fresh line appended next lands on row 1.
        bills.setLines({{{"A1", "Rent", 500_m, 5}, TPrivateBillModel::Origin::Stored, "Rent"}});
        const int row = bills.appendFresh("A1");
        QVERIFY(bills.setData(bills.index(row, TPrivateBillModel::Bill), "Parking"));
        // The amount comes in as a plain double and is kept as money, so 20.0 reads back as 20_m.
        QVERIFY(bills.setData(bills.index(row, TPrivateBillModel::Amount), 20.0));
        QCOMPARE(bills.line(row).bill.Amount, 20_m);
        // Removing row 0, the stored line, leaves only the fresh one.
        bills.removeLine(0);
        QCOMPARE(bills.rowCount(), 1);
        // Emptying the lines lets the tester check the reset down to zero rows.
        bills.setLines({});
    }

    void aPaymentsDivision()
    {
        TestBooks books(QDate(2026, 5, 10));
        books.tenant("A1", "Ann", {"Rent", "Parking"});
        // The payment of 250 is divided over the tenant's bills, Rent and Parking, so at least two
        // rows are expected.
        TPayDivModel division(DividePayment(books.store(), "A1", 250_m));
        QAbstractItemModelTester tester(&division, report);
        QVERIFY(division.rowCount() >= 2);
        const QModelIndex tick = division.index(0, TPayDivModel::ColRMLateFee);
        // The late-fee cell toggles through CheckStateRole, and the tester checks its dataChanged
        // both on and off.
        QVERIFY(division.setData(tick, Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(tick.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QVERIFY(division.setData(tick, Qt::Unchecked, Qt::CheckStateRole));
    }
};

QTEST_MAIN(TestListModels)
#include "tst_ListModels.moc"
