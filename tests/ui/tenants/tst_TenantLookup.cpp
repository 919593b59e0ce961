// Finding a tenant among many: the tenant picker's type-ahead over the whole
// typed beginning, its "Lookup" dialog, and long lists that show their
// length and reach their end at once.
#include "TenantBooks.h"
#include "ui/main/TMainForm.h"
#include "ui/main/TTenantPage.h"
#include "ui/shell/Help.h"
#include "ui/shell/Look.h"
#include "ui/shell/ModalRun.h"
#include "ui/shell/THelpViewer.h"
#include "ui/tenants/TPrivBillWizard.h"
#include "ui/tenants/TTenantForm.h"
#include "ui/tenants/TTenantLookup.h"
#include "ui/tenants/TTenantLookupDialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

namespace {
// More tenants than a list used to read at a time (256).
constexpr int Tenants = 300;
} // namespace

class TestTenantLookup : public QObject
{
    Q_OBJECT

    std::unique_ptr<TenantBooks> t;

private slots:
    void initTestCase() { ApplyLook(*qApp); }
    void init()
    {
        t = std::make_unique<TenantBooks>();
        // H001 ... H300, named Ann H001 Smith ...; one lower-case ID at the end of the order.
        Statement(t->store(),
                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < :n)"
                  " INSERT INTO tenant(ID, FirstName, LastName)"
                  " SELECT printf('H%03d', i), 'Ann ' || printf('H%03d', i), 'Smith' FROM n")
            .bind(":n", Tenants - 1)
            .exec();
        t->tenant("zed", "Zora");
        t->dm.rereadAll();
    }
    void cleanup() { t.reset(); }

    // A list-only box moves to the first ID that begins with everything
    // typed, wherever it stands in the list.
    void typingFindsByTheWholeBeginning()
    {
        TTenantLookup box(t->dm, false);
        box.show();
        box.setFocus();
        QTest::keyClicks(&box, "H29");
        QCOMPARE(box.tenantId(), QString("H290")); // not the first ID beginning with "H"
        QTest::keyClicks(&box, "8");
        QCOMPARE(box.tenantId(), QString("H298")); // "H298", far past the first rows read
        QTest::keyClicks(&box, "x");
        QCOMPARE(box.tenantId(), QString("H298")); // nothing begins "H298x": stays
        QTest::keyClicks(&box, "z");
        QCOMPARE(box.tenantId(), QString("zed")); // a fresh beginning

        // In the open list, typing moves there and Enter chooses.
        box.showPopup();
        QTest::keyClicks(box.view(), "H2");
        QTest::keyClicks(box.view(), "57");
        QCOMPARE(box.view()->currentIndex().data().toString(), QString("H257"));
        QSignalSpy chosen(&box, &QComboBox::activated);
        QTest::keyClick(box.view(), Qt::Key_Return);
        QCOMPARE(box.tenantId(), QString("H257"));
        QCOMPARE(chosen.count(), 1);

        // Ctrl+End in the open list reaches the last tenant at once.
        box.showPopup();
        QTest::keyClick(box.view(), Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(box.view()->currentIndex().row(), Tenants - 1);
        box.hidePopup();
    }

    // The fast editor's typing box completes an ID from anywhere in the list.
    void aTypingBoxCompletesFromTheWholeList()
    {
        TTenantForm form(t->dm);
        form.show();
        auto* id = child<TTenantLookup>(&form, "IDBox");
        id->setFocus();
        QTest::keyClicks(id->lineEdit(), "H29");
        QTest::keyClicks(id->lineEdit(), "7");
        QCOMPARE(id->currentText(), QString("H297"));
        id->setTenantId("H300"); // one past the last: no tenant, kept as typed
        QCOMPARE(id->tenantId(), QString("H300"));
        QCOMPARE(id->currentIndex(), -1);
        id->setTenantId("zed");
        QCOMPARE(id->currentIndex(), Tenants - 1);
    }

    // The "Lookup" dialog narrows as one types, by the beginning of an ID or
    // a name, and its choice goes into the box as a pick from its list.
    void theLookupDialogFindsAndChooses()
    {
        TTenantLookupDialog lookup(t->dm);
        lookup.show();
        lookup.showTenant("H150");
        auto* search = child<QLineEdit>(&lookup, "SearchEdit");
        auto* list = child<QTableView>(&lookup, "LookupList");
        QCOMPARE(lookup.windowTitle(), QString("Lookup"));
        QCOMPARE(list->model()->rowCount(), Tenants);
        QCOMPARE(lookup.chosenId(), QString("H150"));
        QTest::keyClicks(search, "H29");
        QCOMPARE(list->model()->rowCount(), 10); // H290 ... H299
        QCOMPARE(lookup.chosenId(), QString("H290"));
        QTest::keyClick(search, Qt::Key_Down); // the list follows the arrows from the search box
        QCOMPARE(lookup.chosenId(), QString("H291"));
        search->clear();
        QTest::keyClicks(search, "zo"); // a first name, found with its capital
        QCOMPARE(list->model()->rowCount(), 1);
        QCOMPARE(lookup.chosenId(), QString("zed"));
        QTest::keyClicks(search, "x");
        QCOMPARE(list->model()->rowCount(), 0);
        QCOMPARE(lookup.chosenId(), QString());

        // From a picker: F2 or its search button runs the dialog.
        TPrivBillWizard wizard(t->dm);
        wizard.show();
        auto* box = child<TTenantLookup>(&wizard, "TenantBox");
        int runs = 0;
        const ModalRunner before = SetModalRunner([&](QDialog& window) {
            ++runs;
            auto* dialog = qobject_cast<TTenantLookupDialog*>(&window);
            if (!dialog)
                return int(QDialog::Rejected);
            QTest::keyClicks(child<QLineEdit>(dialog, "SearchEdit"), "H2");
            QTest::keyClicks(child<QLineEdit>(dialog, "SearchEdit"), "33");
            return runs == 1 ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        QSignalSpy chosen(box, &QComboBox::activated);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_F2);
        QCOMPARE(box->tenantId(), QString("H233"));
        QCOMPARE(chosen.count(), 1);
        child<QToolButton>(&wizard, "LookupButton")->click(); // cancelled: the box keeps its tenant
        SetModalRunner(before);
        QCOMPARE(runs, 2);
        QCOMPARE(box->tenantId(), QString("H233"));
    }

    // A re-read of the shared list keeps what each box shows, quietly.
    void boxesKeepTheirTenantThroughARereading()
    {
        TTenantLookup box(t->dm, false);
        box.setTenantId("H200");
        QSignalSpy changed(&box, &QComboBox::currentIndexChanged);
        DeleteTenant(t->store(), "H100");
        t->dm.reread({TDM::Data::LookTenant});
        QCOMPARE(box.tenantId(), QString("H200"));
        QCOMPARE(box.currentIndex(), 198);
        QCOMPARE(changed.count(), 0);
    }

    // The tenant page shows how long its list is without the focus, and the
    // end of the list is one drag or one key away.
    void theTenantPageShowsItsLengthAndReachesItsEnd()
    {
        TMainForm main(t->dm);
        main.resize(800, 600);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.RunAction(Action::TenantData);
        auto* page = qobject_cast<TTenantPage*>(main.page("tenant"));
        auto* list = child<QTableView>(page, "List");
        child<QPushButton>(page, "BackButton")->setFocus();
        QCoreApplication::processEvents();
        QCOMPARE(list->model()->rowCount(), Tenants);
        QVERIFY(list->verticalScrollBar()->isVisible());

        QScrollBar* bar = list->verticalScrollBar();
        bar->setValue(bar->maximum()); // the thumb dragged to the end
        QCoreApplication::processEvents();
        QVERIFY(list->viewport()->rect().intersects(list->visualRect(list->model()->index(Tenants - 1, 0))));

        list->setFocus();
        list->setCurrentIndex(list->model()->index(0, 0));
        QTest::keyClick(list, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(page->selectedTenant(), QString("zed"));
    }
};

QTEST_MAIN(TestTenantLookup)
#include "ledger/tenants/TenantWrites.h"
#include "tst_TenantLookup.moc"
