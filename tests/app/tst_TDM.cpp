// The data module: opening and closing the store, the start-up
// recalculations, the shared lists (lazy, re-read after changes) and the
// settings start-up reads.
#include "DamagedStore.h"
#include "TenantBooks.h"
#include "app/TDM.h"
#include "backup/WorkFiles.h"
#include "ledger/tenants/PrivateBillWrites.h"
#include "ledger/tenants/TenantWrites.h"
#include "store/Clock.h"
#include "store/Statement.h"
#include "store/StoreStamp.h"
#include "store/UnitOfWork.h"

#include <QFile>
#include <QSqlRecord>
#include <QtTest>

class TestTDM : public QObject
{
    Q_OBJECT

    // `count` tenants T00000, T00001, ... in a new store.
    static void tenantsInto(const QString& storeFile, int count)
    {
        Store store(storeFile);
        UnitOfWork unit(store);
        Statement insert(store, "insert into tenant(ID, FirstName) values(:id, 'Pat')");
        for (int i = 0; i < count; ++i)
            insert.bind(":id", QString("T%1").arg(i, 5, 10, QChar('0'))).exec();
        unit.commit();
    }

private slots:
    void init() { Clock::setToday(QDate(2024, 3, 10)); }
    void cleanup() { Clock::setToday({}); }

    void startUpPostsAndFillsTheLists()
    {
        TestBooks books;
        {
            Store store(books.storeFile());
            TenantRow t;
            t.ID = "A1";
            t.FirstName = "Ann";
            StoreTenant(store, t, true);
            PrivateBillRow rent;
            rent.TenantID = "A1";
            rent.BillID = "Rent";
            rent.Amount = 500_m;
            rent.DateDue = 5;
            InsertPrivateBill(store, rent); // not posted yet: start-up must do it
        }
        TDM dm(books.storeFile());
        QVERIFY(!dm.isOpen());
        dm.DataModuleCreate();
        QVERIFY(dm.isOpen());
        QCOMPARE(Statement(dm.store(), "select count(*) from baldetail").scalar().toInt(), 1);
        QCOMPARE(dm.Balance()->rowCount(), 1);
        QCOMPARE(dm.Balance()->record(0).value("tenantID").toString(), QString("A1"));
        QCOMPARE(dm.Balance()->record(0).value("balance").toLongLong() / 100.0, -500.0);
        QCOMPARE(dm.LookTenant()->rowCount(), 1);
    }

    void aFileThatIsNoStoreIsRefusedAndLeftAlone()
    {
        TestBooks books;
        QDir().mkpath(QFileInfo(books.storeFile()).path());
        QFile file(books.storeFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("these are not the books");
        file.close();

        TDM dm(books.storeFile());
        try {
            dm.DataModuleCreate();
            QFAIL("a foreign file was opened");
        } catch (const StoreError& e) {
            QVERIFY2(e.message().contains(books.storeFile()), qPrintable(e.message()));
        }
        QVERIFY(!dm.isOpen());
        QVERIFY_THROWS_EXCEPTION(StoreError, dm.store());
        QCOMPARE(dm.LookTenant()->rowCount(), 0);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("these are not the books"));
    }

    // A start tidies up before it reads the books: books an earlier version's
    // restore set aside and was killed before it put back go back in place
    // (not new, empty books), and a killed backup's snapshot goes.
    void aStartFinishesWhatAKilledRestoreOrBackupLeft()
    {
        TestBooks books;
        tenantsInto(books.storeFile(), 3);
        const QString home = books.home.path();
        QDir().mkpath(home + "/restore");
        QVERIFY(QFile::rename(books.storeFile(), home + "/restore/haverlet.db"));
        const QString snapshot = SnapshotFolder(books.storeFile()) + "/0123456789ab.db";
        QDir().mkpath(QFileInfo(snapshot).path());
        QFile left(snapshot);
        QVERIFY(left.open(QIODevice::WriteOnly));
        left.write("a killed backup's copy of the books");
        left.close();

        TDM dm(books.storeFile());
        dm.DataModuleCreate();
        QCOMPARE(dm.LookTenant()->rowCount(), 3);
        QVERIFY(!QFileInfo::exists(home + "/restore/haverlet.db"));
        QVERIFY(!QFileInfo::exists(SnapshotFolder(books.storeFile())));
    }

    // 10,000 tenants open at once: the list holds a first page and fetches
    // the rest as a view scrolls, without keeping a read of the store open
    // in between: another program writing between the list's read and the
    // window's write does not lock the window out.
    void longListsLoadLazilyAndHoldNoReadOpen()
    {
        TestBooks books;
        tenantsInto(books.storeFile(), 10000);
        TDM dm(books.storeFile());
        dm.OpenDataStore();
        ReadModel* tenants = dm.LookTenant();
        QCOMPARE(tenants->rowCount(), ReadModel::PageSize);
        QVERIFY(tenants->canFetchMore());
        QCOMPARE(tenants->record(0).value("ID").toString(), QString("T00000"));
        tenants->fetchMore(); // each page as large as the rows held
        QCOMPARE(tenants->rowCount(), 2 * ReadModel::PageSize);
        QCOMPARE(tenants->value(ReadModel::PageSize, "ID").toString(), QString("T00256"));

        for (const char* id : {"ZY1", "ZY2"}) {
            {
                Store other(books.storeFile()); // haverlet-cli, say
                Statement(other, "insert into tenant(ID, FirstName) values(:id, 'Pat')").bind(":id", id).exec();
            }
            TenantRow t;
            t.ID = QString(id) + "-ZZ";
            t.FirstName = "Ann";
            StoreTenant(dm.store(), t, true);
            tenants->fetchMore();
        }
        dm.reread({TDM::Data::LookTenant});
        QCOMPARE(tenants->rowCount(), 8 * ReadModel::PageSize); // as many rows as it held
        while (tenants->canFetchMore())
            tenants->fetchMore();
        QCOMPARE(tenants->rowCount(), 10004);
        QCOMPARE(tenants->record(10003).value("ID").toString(), QString("ZY2-ZZ"));
        QVERIFY(!tenants->flags(tenants->index(0, 0)).testFlag(Qt::ItemIsEditable));
    }

    // A list whose reading stops on a damaged page says so once and fetches
    // no more; the store is then known to be damaged and takes no writes.
    void aListStoppedByDamageFetchesNoMore()
    {
        TestBooks books;
        tenantsInto(books.storeFile(), 3000);
        QVERIFY(DamagePage(books.storeFile(), "tenant", true) > 0);
        TDM dm(books.storeFile());
        QStringList damage;
        connect(&dm, &TDM::damaged, this, [&](const QString& message) { damage << message; });
        dm.OpenDataStore();
        ReadModel* tenants = dm.LookTenant();
        QSignalSpy failed(tenants, &ReadModel::failed);
        int rounds = 0;
        while (tenants->canFetchMore() && ++rounds < 1000)
            tenants->fetchMore();
        QVERIFY2(rounds < 1000, "the list kept asking for more rows");
        QCOMPARE(failed.size(), 1);
        QVERIFY(tenants->rowCount() < 3000);
        QTRY_COMPARE(damage.size(), 1);
        QVERIFY(damage.first().contains(books.storeFile()));
        QVERIFY(damage.first().contains("restore your books from a backup"));
        QVERIFY(dm.store().damaged());
        TenantRow t;
        t.ID = "NEW";
        t.FirstName = "Ann";
        QVERIFY_THROWS_EXCEPTION(StoreError, StoreTenant(dm.store(), t, true));
    }

    // The check the windows run in the background finds the books sound:
    // closing them then keeps them known sound, the session's own writes
    // included, so that the next command that writes need not check them.
    // Damage found forgets it.
    void aSoundCheckKeepsTheBooksKnownSound()
    {
        TestBooks books;
        tenantsInto(books.storeFile(), 3); // by another hand: not known sound
        TDM dm(books.storeFile());
        dm.DataModuleCreate();
        QSignalSpy checked(&dm, &TDM::quickCheckFinished);
        dm.startQuickCheck();
        QVERIFY(checked.wait());
        QCOMPARE(checked.first().first().toBool(), true);
        TenantRow t;
        t.ID = "NEW";
        t.FirstName = "Ann";
        StoreTenant(dm.store(), t, true);
        QVERIFY(!StoreStamp::unchangedSinceSound(books.storeFile()));
        dm.CloseDataStore();
        QVERIFY(StoreStamp::unchangedSinceSound(books.storeFile()));

        dm.OpenDataStore();
        dm.store().markDamaged("a page of the file is garbage");
        QVERIFY(!QFileInfo::exists(StoreStamp::keptFile(books.storeFile())));
        dm.CloseDataStore();
        QVERIFY(!StoreStamp::unchangedSinceSound(books.storeFile()));
    }

    // Restore replaces the store file between closing and opening.
    void closeAndReopenAroundAReplacedFile()
    {
        TestBooks books;
        TDM dm(books.storeFile());
        dm.OpenDataStore();
        dm.LookTenant()->setHeaderData(0, Qt::Horizontal, "Tenant ID");
        QSignalSpy closed(&dm, &TDM::storeClosed);
        dm.CloseDataStore();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!dm.isOpen());
        QCOMPARE(dm.Balance()->rowCount(), 0);
        dm.reread({TDM::Data::Balance}); // harmless while closed

        QTemporaryDir other;
        {
            Store store(Store::fileIn(other.path()));
            TenantRow t;
            t.ID = "FROM-BACKUP";
            t.FirstName = "Ann";
            StoreTenant(store, t, true);
        }
        QVERIFY(QFile::remove(books.storeFile()));
        QVERIFY(QFile::copy(Store::fileIn(other.path()), books.storeFile()));
        dm.OpenDataStore();
        QCOMPARE(dm.LookTenant()->rowCount(), 1);
        QCOMPARE(dm.LookTenant()->record(0).value("ID").toString(), QString("FROM-BACKUP"));
        QCOMPARE(dm.LookTenant()->headerData(0, Qt::Horizontal).toString(), QString("Tenant ID"));
    }

    // What a unit of work wrote is told once it commits, never before and
    // never when it rolls back: each list over a table written is read again,
    // the others are left alone. Another program's write is found when
    // looked for, and then every list is read again.
    void changesAreToldAfterTheCommitOnly()
    {
        TestBooks books;
        TDM dm(books.storeFile());
        dm.DataModuleCreate();
        QSignalSpy told(&dm, &TDM::tablesChanged);
        QSignalSpy tenantsRead(dm.LookTenant(), &QAbstractItemModel::modelReset);
        QSignalSpy typesRead(dm.LookBillType(), &QAbstractItemModel::modelReset);
        const auto addTenant = [&](const char* id) {
            TenantRow t;
            t.ID = id;
            t.FirstName = "Ann";
            StoreTenant(dm.store(), t, true);
        };

        {
            UnitOfWork unit(dm.store());
            addTenant("A1");
            dm.announceChanges();
            QCOMPARE(told.count(), 0); // not committed yet
            unit.commit();
        }
        QCoreApplication::processEvents(); // the commit's own announcement
        QCOMPARE(told.count(), 1);
        QVERIFY(told.at(0).at(0).value<QSet<QString>>().contains("tenant"));
        QCOMPARE(tenantsRead.count(), 1);
        QCOMPARE(dm.LookTenant()->rowCount(), 1);
        QCOMPARE(typesRead.count(), 0);
        dm.announceChanges();
        QCOMPARE(told.count(), 1); // told once

        {
            UnitOfWork unit(dm.store());
            addTenant("A2");
        } // rolled back
        QCoreApplication::processEvents();
        dm.announceChanges();
        QCOMPARE(told.count(), 1);
        QCOMPARE(dm.LookTenant()->rowCount(), 1);

        dm.checkOtherWriters();
        QCOMPARE(told.count(), 1); // nobody else wrote
        {
            Store other(books.storeFile());
            TenantRow t;
            t.ID = "B1";
            t.FirstName = "Bob";
            StoreTenant(other, t, true);
        }
        dm.checkOtherWriters();
        QCOMPARE(told.count(), 2);
        QCOMPARE(told.at(1).at(0).value<QSet<QString>>(), QSet<QString>{"*"});
        QCOMPARE(dm.LookTenant()->rowCount(), 2);
        QCOMPARE(typesRead.count(), 1);
    }

    // The backup window can leave the data module closed when the books it
    // reopens fail; the program must still end cleanly.
    void aClosedDataModuleIsDestroyedCleanly()
    {
        TestBooks books;
        TDM dm(books.storeFile());
        dm.OpenDataStore();
        dm.CloseDataStore();
        dm.reread({TDM::Data::LookTenant});
    }

    void settingsReadAtStart_data()
    {
        QTest::addColumn<QString>("userRow"); // values of (enabled, LockTrayIcon), empty: no row
        QTest::addColumn<bool>("password");
        QTest::addColumn<int>("minutes");
        QTest::newRow("no user row") << "" << false << 0;
        QTest::newRow("protection off") << "'No', 5" << false << 5;
        QTest::newRow("protection on") << "'Yes', 5" << true << 5;
        QTest::newRow("only exactly Yes") << "'yes', 0" << false << 0;
        QTest::newRow("empty delay") << "'Yes', NULL" << true << 0;
    }
    void settingsReadAtStart()
    {
        QFETCH(QString, userRow);
        QFETCH(bool, password);
        QFETCH(int, minutes);
        TestBooks books;
        TDM dm(books.storeFile());
        QVERIFY(!dm.PasswordEnabled());
        QCOMPARE(dm.LockTrayIconMinutes(), 0);
        QVERIFY(!dm.HasOptionalRow());
        dm.OpenDataStore();
        if (!userRow.isEmpty())
            dm.store().exec("insert into user(enabled, LockTrayIcon) values(" + userRow + ")");
        QCOMPARE(dm.PasswordEnabled(), password);
        QCOMPARE(dm.LockTrayIconMinutes(), minutes);
        QVERIFY(!dm.HasOptionalRow());
        dm.store().exec("insert into optional(FirstName) values('Lee')");
        QVERIFY(dm.HasOptionalRow());
    }
};

QTEST_GUILESS_MAIN(TestTDM)
#include "tst_TDM.moc"
