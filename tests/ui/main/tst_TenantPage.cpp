// The main window's page "tenant" and the home entries that reach the
// tenant windows.
#include "TenantBooks.h"
#include "ui/main/THomeEntry.h"
#include "ui/main/THomePage.h"
#include "ui/main/TMainForm.h"
#include "ui/main/TTenantPage.h"
#include "ui/shell/Help.h"
#include "ui/shell/Look.h"
#include "ui/shell/ModalRun.h"
#include "ui/shell/TBandedHeader.h"
#include "ui/shell/THelpViewer.h"
#include "ui/shell/TLinkLabel.h"
#include "ui/tenants/TPrivBillWizard.h"
#include "ui/tenants/TTenantWizard.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

// Drives the main window's tenant page on test books from TenantBooks, with the modal runner
// replaced so that each window the page opens is shown, recorded in `opened`, closed at once and
// answered with its own result. Each test gets fresh books and a fresh main window from init, and
// cleanup puts the earlier runner back before dropping the window and then the books. Tests set
// `drive` to act inside a tenant wizard before it closes, and queue answers and file names on
// t->messages to play the message boxes and file dialogs.
class TestTenantPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<TenantBooks> t;
    // Built on t->dm, so cleanup resets it before t.
    std::unique_ptr<TMainForm> main;
    // What the modal windows showed, as "<page> <mode> back:<shown> id:<text>[ro]".
    QStringList opened;
    // The runner in force before init replaced it; cleanup restores it so later code runs with the
    // original.
    ModalRunner before;
    // Runs inside each tenant wizard after its state is recorded; init clears it so one test's
    // hook never acts in the next.
    std::function<void(TTenantWizard&)> drive;

    // Looked up on each call because init builds a new main window for every test.
    TTenantPage* page() { return qobject_cast<TTenantPage*>(main->page("tenant")); }
    QTableView* list() { return child<QTableView>(page(), "List"); }
    void click(const char* button) { child<QPushButton>(page(), button)->click(); }
    void showPage()
    {
        // Reaches the page through the same action the home entry uses, then checks the switch
        // really happened.
        main->RunAction(Action::TenantData);
        QCOMPARE(main->currentPageName(), QString("tenant"));
    }

private slots:
    void initTestCase() { ApplyLook(*qApp); }
    void init()
    {
        t = std::make_unique<TenantBooks>();
        main = std::make_unique<TMainForm>(t->dm);
        main->show();
        opened.clear();
        drive = nullptr;
        // The state is recorded before `drive` runs, so each line shows the wizard as it opened,
        // not as drive left it.
        before = SetModalRunner([this](QDialog& window) {
            window.show();
            if (auto* w = qobject_cast<TTenantWizard*>(&window)) {
                auto* id = child<QLineEdit>(w, "IDEdit");
                // For example "NamesPage 1 back:1 id:T3[ro]": the page name, the mode as a number,
                // 1 or 0 for a visible Back button, and the ID text marked [ro] when read-only.
                opened << QString("%1 %2 back:%3 id:%4%5")
                              .arg(w->currentPage()->objectName())
                              .arg(int(w->mode()))
                              .arg(w->BackButton()->isVisible())
                              .arg(id->text(), id->isReadOnly() ? "[ro]" : "");
                if (drive)
                    drive(*w);
            } else if (auto* w = qobject_cast<TPrivBillWizard*>(&window)) {
                // currentIndex counts from zero, so index 1 is written as "step 2".
                opened << QString("private bills of %1, step %2").arg(w->tenantId()).arg(w->currentIndex() + 1);
            } else {
                opened << window.metaObject()->className();
            }
            window.close();
            // A wizard that drive finished returns what it set; one left alone returns its default
            // result.
            return int(window.result());
        });
    }
    void cleanup()
    {
        SetModalRunner(before);
        main.reset();
        t.reset();
    }

    void listsTheTenantsUnderTheirCaptions()
    {
        t->tenant("T1", "Ann");
        showPage();
        QCOMPARE(child<QLabel>(page(), "PageHeading")->text(), QString("Tenant Data"));
        QCOMPARE(child<QLabel>(page(), "PageText")->text(), QString("Add, Edit and Delete Tenant Data"));
        auto* header = qobject_cast<TBandedHeader*>(list()->horizontalHeader());
        QStringList captions;
        // Walks the columns in the order they appear on screen, maps each to its model column,
        // skips hidden ones and prefixes a banded caption with "band/".
        for (int visual = 0; visual < header->count(); ++visual) {
            const int c = header->logicalIndex(visual);
            if (!header->isSectionHidden(c))
                captions << (header->bandOf(c).isEmpty() ? "" : header->bandOf(c) + "/")
                        + list()->model()->headerData(c, Qt::Horizontal).toString();
        }
        QCOMPARE(captions,
                 (QStringList{"ID", "First Name", "Last Name", "Email", "Notification/Notify By",
                              "Notification/Day Not.", "Notification/Use HTML"}));
        QCOMPARE(list()->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(list()->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(page()->selectedTenant(), QString("T1"));

        QList<QPushButton*> buttons = page()->findChildren<QPushButton*>();
        // Activating the layout gives the buttons their positions, so sorting by x yields the
        // left-to-right order.
        page()->layout()->activate();
        std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
        QStringList texts;
        for (QPushButton* b : buttons)
            texts << b->text();
        QCOMPARE(texts,
                 (QStringList{"&Add", "&Edit", "&Remove", "&View Private Bill", "E&xport CSV...", "&Import CSV...",
                              "&Back"}));
        click("BackButton");
        QCOMPARE(main->currentPageName(), QString("home"));
    }

    // With no tenants nothing is selected, so Edit, Remove and View Private Bill must open no
    // window and show no message.
    void buttonsOnAnEmptyListDoNothing()
    {
        showPage();
        click("EditButton");
        click("RemoveButton");
        click("ViewPrivateBillButton");
        QVERIFY(opened.isEmpty());
        QVERIFY(t->messages.shown.isEmpty());
    }

    // "&Add" and "&Edit" open the wizard on its names step with Back shown;
    // the list shows what it stored when it closes.
    void addAndEditOpenTheWizardOnTheNamesStep()
    {
        t->tenant("T1", "Ann");
        t->tenant("T3", "Cy");
        showPage();
        // Acts only on the New wizard, so the Edit wizard closes untouched; three Next clicks,
        // NoChoice, then Next finish the new tenant.
        drive = [](TTenantWizard& w) {
            if (w.mode() != TTenantWizard::Mode::New)
                return;
            child<QLineEdit>(&w, "IDEdit")->setText("T2");
            child<QLineEdit>(&w, "FirstNameEdit")->setText("Bo");
            for (int step = 0; step < 3; ++step)
                w.NextButton()->click();
            child<QRadioButton>(&w, "NoChoice")->click();
            w.NextButton()->click();
        };
        click("AddButton");
        QCOMPARE(list()->model()->rowCount(), 3);
        // The new T2 lands at row 1, between T1 and T3, so the list is reread in ID order after
        // the wizard closes.
        QCOMPARE(list()->model()->index(1, 0).data().toString(), QString("T2"));

        // Row 2 is T3; any cell of it selects the whole row.
        list()->setCurrentIndex(list()->model()->index(2, 1));
        click("EditButton");
        // Add opened mode 0 with an empty, editable ID; Edit opened mode 1 with T3 read-only.
        QCOMPARE(opened, (QStringList{"NamesPage 0 back:1 id:", "NamesPage 1 back:1 id:T3[ro]"}));
        QVERIFY(t->messages.shown.isEmpty());
    }

    void viewPrivateBillOpensTheSelectedTenantsBills()
    {
        t->tenant("T1", "Ann", {"Room"});
        t->tenant("T2", "Bo");
        showPage();
        // Row 1 is T2, the tenant whose bills must open.
        list()->setCurrentIndex(list()->model()->index(1, 0));
        click("ViewPrivateBillButton");
        QCOMPARE(opened, QStringList{"private bills of T2, step 2"});
        QVERIFY(t->messages.shown.isEmpty());
    }

    void removeAsksThenDeletesAndRereads()
    {
        t->tenant("T1", "Ann", {"Room"});
        t->tenant("T2", "Bo");
        t->tenant("T3", "Cy");
        showPage();
        list()->setCurrentIndex(list()->model()->index(1, 0));
        // Answers are used in order: No keeps all three rows, then Yes deletes.
        t->messages.answers << mrNo << mrYes;
        click("RemoveButton");
        QCOMPARE(list()->model()->rowCount(), 3);
        click("RemoveButton");
        // The question names the tenant under the system's text.
        QCOMPARE(t->messages.texts("dlg"),
                 (QStringList{"Are you sure you want to delete this tenant?\nT2 (Bo)",
                              "Are you sure you want to delete this tenant?\nT2 (Bo)"}));
        QCOMPARE(t->messages.shown[0].kind, MsgKind::Confirmation);
        QCOMPARE(t->messages.shown[0].buttons, MsgButtons::YesNo);
        QVERIFY(!TenantExists(t->store(), "T2"));
        QCOMPARE(list()->model()->rowCount(), 2);
        // After the middle row goes, the selection moves to the row that followed it.
        QCOMPARE(page()->selectedTenant(), QString("T3")); // the next one
        QVERIFY(opened.isEmpty());
    }

    // Export writes the register; import checks the whole file, asks what it
    // would do, and stores it only on Yes; a bad file is refused whole.
    void tenantsGoOutAndComeInAsCsv()
    {
        t->tenant("T1", "Ann");
        showPage();
        QTemporaryDir dir;
        // The dialog answers "out" with no extension, and the file written is out.csv.
        t->messages.files << dir.filePath("out");
        click("ExportButton");
        QFile out(dir.filePath("out.csv"));
        QVERIFY(out.open(QIODevice::ReadOnly));
        QVERIFY(out.readAll().contains("\r\nT1,Ann,"));
        QCOMPARE(t->messages.texts("dlg").last(), QString("1 tenant written to out.csv."));

        QFile in(dir.filePath("in.csv"));
        QVERIFY(in.open(QIODevice::WriteOnly));
        in.write("ID,FirstName,Email\nT2,Bo,\nT3,,x\n");
        in.close();
        t->messages.clear();
        t->messages.files << in.fileName();
        click("ImportButton");
        QCOMPARE(t->messages.texts("dlg"), QStringList{"in.csv, line 3, FirstName: First Name field can not be empty"});
        QVERIFY(in.open(QIODevice::WriteOnly));
        in.write("ID,FirstName\nT2,Bo\nT1,Anna\n");
        in.close();
        t->messages.clear();
        // Two imports each take a file name; the first is answered No and stores nothing, the
        // second Yes.
        t->messages.files << in.fileName() << in.fileName();
        t->messages.answers << mrNo << mrYes;
        click("ImportButton");
        QVERIFY(!TenantExists(t->store(), "T2"));
        click("ImportButton");
        QCOMPARE(t->messages.texts("dlg"),
                 (QStringList{"Add 1 tenant and change 1 tenant from in.csv?",
                              "Add 1 tenant and change 1 tenant from in.csv?"}));
        QVERIFY(TenantExists(t->store(), "T2"));
        QCOMPARE(FindTenant(t->store(), "T1")->FirstName, QString("Anna"));
        // T2 was added and T1 changed in place, so two rows remain.
        QCOMPARE(list()->model()->rowCount(), 2);

        // Rows equal to the stored tenants are no change: the question counts
        // the real ones, and a file of none asks nothing.
        t->messages.clear();
        t->messages.files << in.fileName();
        click("ImportButton");
        // The same file now equals the stored rows, so no question is asked.
        QCOMPARE(t->messages.texts("dlg"), QStringList{"in.csv holds no new or changed tenant."});
        QVERIFY(in.open(QIODevice::WriteOnly));
        in.write("ID,FirstName\nT2,Bo\nT1,Jo\n");
        in.close();
        t->messages.clear();
        t->messages.files << in.fileName();
        t->messages.answers << mrNo;
        click("ImportButton");
        // T2,Bo matches the stored row and T1,Jo differs: 0 adds and 1 change, answered No.
        QCOMPARE(t->messages.texts("dlg"), QStringList{"Add 0 tenants and change 1 tenant from in.csv?"});
    }

    void homeEntryTenantsOpensTheWizardAtItsFirstStep()
    {
        // With drive unset, the wizard opened from the home entry closes untouched on its first
        // step, ChoicePage, mode 0, Back hidden.
        QTest::mouseClick(main->homePage()->findChild<THomeEntry*>("Tenants")->link(), Qt::LeftButton);
        QCOMPARE(opened, QStringList{"ChoicePage 0 back:0 id:"});
    }
};

// Creates the application and runs the private slots above as the test functions.
QTEST_MAIN(TestTenantPage)
#include "tst_TenantPage.moc"
