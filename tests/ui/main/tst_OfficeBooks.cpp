// The windows on books kept on a PostgreSQL server that several desks share:
// the status bar says who else has them open, a change another program
// stores shows on the open page, and a save made from a row another desk
// changed meanwhile is refused in words.
#include "PgCluster.h"
#include "TenantBooks.h"
#include "app/actions/TenantActions.h"
#include "ledger/common/Dates.h"
#include "ledger/settings/Settings.h"
#include "ledger/tenants/Tenants.h"
#include "ledger/versions/RowVersions.h"
#include "store/BooksLocation.h"
#include "ui/main/TMainForm.h"
#include "ui/main/TTenantPage.h"
#include "ui/settings/TFirstWizard.h"
#include "ui/shell/Look.h"
#include "ui/tenants/TTenantForm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTableView>
#include <QtTest>

class TestOfficeBooks : public QObject
{
    Q_OBJECT

    std::unique_ptr<PgCluster> cluster;
    std::unique_ptr<TenantBooks> t;

    QStringList listedIds(QTableView* list)
    {
        QStringList ids;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            ids << list->model()->index(row, 0).data().toString();
        return ids;
    }

private slots:
    void initTestCase()
    {
        ApplyLook(*qApp);
        cluster = std::make_unique<PgCluster>();
        PgCluster* c = cluster.get();
        TestBooks::server() = {[c] { return c->createDatabase(); },
                               [c](const QString& address) { c->dropDatabase(address.section('/', -1)); }};
    }
    void cleanupTestCase()
    {
        TestBooks::server() = {};
        cluster.reset();
    }
    void init() { t = std::make_unique<TenantBooks>(); }
    void cleanup() { t.reset(); }

    // Alone on the books the status bar says so; another desk connected to
    // the same database is named by its login role and its computer. Books
    // in a file are one person's: the status bar says nothing of desks.
    void theStatusBarSaysWhoElseHasTheBooksOpen()
    {
        TMainForm main(t->dm);
        main.show();
        auto* desks = child<QLabel>(&main, "DesksLabel");
        main.refreshDesks();
        QCOMPARE(desks->text(), QString("Only you have the books open"));
        QCOMPARE(main.desksTimer()->isActive(), true);

        const BooksLocation where = BooksLocation::parse(t->storeFile());
        {
            QSqlDatabase other = QSqlDatabase::addDatabase("QPSQL", "other desk");
            other.setHostName(where.host);
            other.setPort(where.port);
            other.setUserName(where.user);
            other.setDatabaseName(where.database);
            other.setConnectOptions("application_name=haverlet:bob@desk2");
            QVERIFY2(other.open(), qPrintable(other.lastError().text()));
            main.refreshDesks();
            QCOMPARE(desks->text(), QString("Also open by %1 on desk2").arg(PgCluster::user()));
            other.close();
        }
        QSqlDatabase::removeDatabase("other desk");

        const auto server = TestBooks::server();
        TestBooks::server() = {};
        {
            TenantBooks file;
            TMainForm onFile(file.dm);
            onFile.refreshDesks();
            QCOMPARE(child<QLabel>(&onFile, "DesksLabel")->text(), QString());
        }
        TestBooks::server() = server;
    }

    // The command line in another process adds a tenant to the same books:
    // the server announces it, and the open tenant page shows it without
    // being told.
    void theTenantPageShowsATenantAnotherProgramAdds()
    {
        t->tenant("A");
        TMainForm main(t->dm);
        main.show();
        main.RunAction(Action::TenantData);
        auto* list = child<QTableView>(main.page("tenant"), "List");
        QCOMPARE(listedIds(list), QStringList{"A"});

        QSignalSpy heard(&t->dm, &TDM::tablesChanged);
        QProcess cli;
        cli.start(HAVERLET_CLI,
                  {"--books", t->storeFile(), "--today", "2024-03-10", "tenant", "add", "Z", "--first", "Zoe"});
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 0);
        while (!listedIds(list).contains("Z"))
            QVERIFY2(heard.wait(20000), "no change was heard from the server");
        QCOMPARE(listedIds(list), (QStringList{"A", "Z"}));
    }

    // Two desks on one tenant: the fast editor saves from the tenant as it
    // read it; another desk's change since is named, not overwritten.
    // Reloaded, the editor's save goes through.
    void aSaveOverAnotherDesksChangeIsRefused()
    {
        t->tenant("A", "Ann");
        TTenantForm form(t->dm);
        form.show();
        form.openTenant("A");
        auto* first = child<QLineEdit>(&form, "FirstNameEdit");
        QCOMPARE(first->text(), QString("Ann"));

        {
            Store other(t->storeFile());
            Books::TenantChanges changes;
            changes.FirstName = "Anna";
            Books::ChangeTenant(other, "A", changes);
        }
        const RowStamp stamp = ReadRowStamp(t->store(), VersionedTable::Tenant, "A");
        first->setFocus();
        first->selectAll();
        QTest::keyClicks(first, "Annie"); // typed: the row on screen is changed
        child<QPushButton>(&form, "NewSaveButton")->click();
        QCOMPARE(t->messages.texts("dlg"),
                 QStringList{QString("changed by %1 at %2; reload")
                                 .arg(PgCluster::user(), DateText::shownWithTime(stamp.changedAt))});
        QCOMPARE(t->scalar("SELECT FirstName FROM tenant WHERE ID = 'A'").toString(), QString("Anna"));

        t->messages.clear();
        form.openTenant("A");
        QCOMPARE(first->text(), QString("Anna"));
        first->setFocus();
        first->selectAll();
        QTest::keyClicks(first, "Annie"); // typed: the row on screen is changed
        child<QPushButton>(&form, "NewSaveButton")->click();
        QCOMPARE(t->messages.texts("dlg"), QStringList{});
        QCOMPARE(t->scalar("SELECT FirstName FROM tenant WHERE ID = 'A'").toString(), QString("Annie"));
    }

    // The first-run wizard's first step moves to books on the office server,
    // checked by connecting (an address that is none is refused there); the
    // steps after it write into those books. Server books set up already by
    // another desk end the wizard at once.
    void theFirstRunWizardMovesToTheOfficeServer()
    {
        const QString office = cluster->createDatabase();
        {
            TFirstWizard w(t->dm);
            w.show();
            QVERIFY(child<QRadioButton>(&w, "BooksOnComputer")->isChecked());
            child<QRadioButton>(&w, "BooksOnServer")->click();
            auto* address = child<QLineEdit>(&w, "ServerAddressEdit");
            address->setText("the office");
            w.NextButton()->click();
            QCOMPARE(w.currentPage()->objectName(), QString("ch1"));
            QCOMPARE(t->messages.texts("error"),
                     QStringList{"Type the office server's address: postgresql://USER@HOST:PORT/DATABASE"});

            address->setText(office);
            w.NextButton()->click();
            // The desk's language and region, and the currency of the new books.
            QCOMPARE(w.currentPage()->objectName(), QString("chPlace"));
            QVERIFY(child<QComboBox>(&w, "CurrencyBox")->isEnabled());
            w.NextButton()->click();
            QCOMPARE(w.currentPage()->objectName(), QString("ch2"));
            QCOMPARE(w.chosenBooks(), BooksLocation::parse(office).text());
            child<QLineEdit>(&w, "FirstNameEdit")->setText("Lee");
            child<QLineEdit>(&w, "LastNameEdit")->setText("Ray");
            while (!w.isFinish())
                w.NextButton()->click();
            w.NextButton()->click();
            QCOMPARE(w.result(), int(QDialog::Accepted));
        }
        QCOMPARE(t->count("optional"), 0);
        {
            Store books(office);
            QCOMPARE(FindOptional(books)->FirstName, QString("Lee"));
            QVERIFY(FindTenant(books, "Lee"));
        }

        t->messages.clear();
        TFirstWizard again(t->dm);
        again.show();
        child<QRadioButton>(&again, "BooksOnServer")->click();
        child<QLineEdit>(&again, "ServerAddressEdit")->setText(office);
        again.NextButton()->click();
        // This desk still chooses its language and region; the books keep their currency.
        QCOMPARE(again.currentPage()->objectName(), QString("chPlace"));
        QVERIFY(!child<QComboBox>(&again, "CurrencyBox")->isEnabled());
        QVERIFY(t->messages.texts("dlg").isEmpty());
        again.NextButton()->click();
        QCOMPARE(t->messages.texts("dlg"),
                 QStringList{"The books on the office server are set up already: Haverlet opens them."});
        QCOMPARE(again.result(), int(QDialog::Accepted));
        QCOMPARE(again.chosenBooks(), BooksLocation::parse(office).text());
        cluster->dropDatabase(office.section('/', -1));
    }
};

QTEST_MAIN(TestOfficeBooks)
#include "tst_OfficeBooks.moc"
