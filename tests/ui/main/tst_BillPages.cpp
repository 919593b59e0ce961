// The main window's pages "billentry" and "billtype": their lists, periods
// and buttons; a revision and a removal of an entered bill checked in the store.
#include "TenantBooks.h"
#include "TestBooks.h"
#include "app/ReadModel.h"
#include "ledger/bills/BillEntryWrites.h"
#include "ledger/bills/BillTypes.h"
#include "store/Statement.h"
#include "ui/bills/TBillEntryEditForm.h"
#include "ui/bills/TBillEntryWizard.h"
#include "ui/bills/TGenBillWizard.h"
#include "ui/main/TBillEntryPage.h"
#include "ui/main/TBillTypePage.h"
#include "ui/main/TMainForm.h"
#include "ui/shell/ListFormat.h"
#include "ui/shell/Look.h"
#include "ui/shell/ModalRun.h"
#include "ui/shell/MoneyEdit.h"
#include "ui/shell/TBandedHeader.h"
#include "ui/shell/TPeriodBar.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QtTest>

// Qt Test class that drives the main window's bill pages against fresh books for every test. init
// builds books with tenants A and B, shows a TMainForm on them and installs a modal runner. The
// runner shows each dialog, records a line describing it in `opened`, lets the test's `drive`
// callback act on it, then closes it and returns its result. cleanup puts the earlier runner back
// and destroys the form before the books. The helpers read a list the way it looks on screen: in
// visual column order, without hidden columns, with each cell formatted by its delegate.
class TestBillPages : public QObject
{
    Q_OBJECT

    std::unique_ptr<TenantBooks> t;
    // Built on t->dm, so cleanup resets it before t.
    std::unique_ptr<TMainForm> main;
    // One entry per dialog passed through the modal runner, in opening order; tests compare the
    // whole list.
    QStringList opened;
    // The runner that was in place before init, restored in cleanup.
    ModalRunner before;
    // Optional per-test action on the shown dialog; when null, the dialog is closed untouched.
    std::function<void(QDialog&)> drive;

    // Enters a bill on `entered` (the program's date meanwhile).
    qint64 enterOn(const char* entered, const QString& code, double amount, const QDate& due)
    {
        // The entry takes the program's date as its entry date, so the Date column later shows
        // `entered`, e.g. 03/02/2024 for "2024-03-02".
        TestBooks::setToday(entered);
        // Returns the new entry's xNo, which tests use to look the row up in the store.
        const qint64 xNo = EnterGeneralBill(t->store(), {code, Money::nearest(amount), due, "PAID"});
        // Puts the date back to the 10 March 2024 that init starts from.
        TestBooks::setToday("2024-03-10");
        // The entry was written straight to the store, so the data module rereads it before any
        // page is checked.
        t->dm.rereadAll();
        return xNo;
    }
    QTableView* list(const char* page) { return child<QTableView>(main->page(page), "List"); }
    // The rows shown, each as its visible cells joined by "|".
    QStringList rows(QTableView* view)
    {
        QStringList shown;
        QHeaderView* header = view->horizontalHeader();
        for (int r = 0; r < view->model()->rowCount(); ++r) {
            QStringList cells;
            for (int v = 0; v < header->count(); ++v) {
                // Walks visual positions and maps each one to its model column, so cells come out
                // in the order the user sees them even if sections were moved.
                const int c = header->logicalIndex(v);
                if (view->isColumnHidden(c))
                    continue;
                // As the cell shows it.
                const QModelIndex index = view->model()->index(r, c);
                // The delegate's displayText gives the text as painted, e.g. "$90.00" or
                // "03/02/2024", not the raw stored value.
                auto* cell = qobject_cast<QStyledItemDelegate*>(view->itemDelegateForIndex(index));
                cells << cell->displayText(index.data(), QLocale());
            }
            shown << cells.join('|');
        }
        return shown;
    }
    QStringList captions(QTableView* view)
    {
        QStringList shown;
        auto* banded = qobject_cast<TBandedHeader*>(view->horizontalHeader());
        QHeaderView* header = view->horizontalHeader();
        for (int v = 0; v < header->count(); ++v) {
            const int c = header->logicalIndex(v);
            if (view->isColumnHidden(c))
                continue;
            // A banded column reads "band/caption", e.g. "Late Fee/Amount"; without a
            // TBandedHeader or a band, only the caption is used.
            const QString band = banded ? banded->bandOf(c) : QString();
            shown << (band.isEmpty() ? "" : band + "/") + view->model()->headerData(c, Qt::Horizontal).toString();
        }
        return shown;
    }
    void click(const char* page, const char* button) { child<QPushButton>(main->page(page), button)->click(); }

private slots:
    // The look is applied once for the whole run, not per test.
    void initTestCase() { ApplyLook(*qApp); }
    void init()
    {
        t = std::make_unique<TenantBooks>(); // today is 10 March 2024
        for (const char* id : {"A", "B"})
            t->tenant(id);
        main = std::make_unique<TMainForm>(t->dm);
        main->show();
        opened.clear();
        drive = nullptr;
        // SetModalRunner hands back the runner it replaces, which is kept in `before`.
        before = SetModalRunner([this](QDialog& window) {
            window.show();
            QString what = window.metaObject()->className();
            if (auto* w = qobject_cast<TGenBillWizard*>(&window)) {
                auto* code = child<QLineEdit>(w, "CodeEdit");
                // A wizard is recorded with its page, mode, whether Back is visible and the code
                // field, e.g. "TGenBillWizard CodePage 1 back:1 code:WATER[ro]".
                what += QString(" %1 %2 back:%3 code:%4%5")
                            .arg(w->currentPage()->objectName())
                            .arg(int(w->mode()))
                            .arg(w->BackButton()->isVisible())
                            .arg(code->text(), code->isReadOnly() ? "[ro]" : "");
            }
            opened << what;
            if (drive)
                drive(window);
            window.close();
            // The dialog's own result code becomes what the modal call returns to the page.
            return int(window.result());
        });
    }
    void cleanup()
    {
        SetModalRunner(before);
        main.reset();
        t.reset();
    }

    void theEnteredBillsPageListsAPeriodOfEntryDates()
    {
        t->billType("WATER", {"A", "B"});
        enterOn("2024-02-12", "WATER", 80, QDate(2024, 2, 20));
        // The page filters by entry date: this entry is due in April but was entered in March, so
        // it is the only row of the March period.
        enterOn("2024-03-02", "WATER", 90, QDate(2024, 4, 15)); // entered this month, due next month
        main->RunAction(Action::EditEnteredBills);
        QCOMPARE(main->currentPageName(), QString("billentry"));
        // The "Querying..." box was shown while the list loaded and is hidden again by now.
        QCOMPARE(t->messages.texts("box"), QStringList{"Querying..."});
        QVERIFY(!t->messages.boxVisible);
        auto* page = qobject_cast<TBillEntryPage*>(main->page("billentry"));
        QCOMPARE(page->period()->from(), QDate(2024, 3, 1));
        QCOMPARE(page->period()->to(), QDate(2024, 3, 31));
        QTableView* view = list("billentry");
        QCOMPARE(captions(view), (QStringList{"Date", "Bill", "Amount", "Due Date", "Status"}));
        QCOMPARE(rows(view), QStringList{"03/02/2024|WATER|$90.00|04/15/2024|PAID"});
        page->period()->fromBox()->setDate(QDate(2024, 2, 1));
        // Moving the start to 1 February also takes in the entry of 12 February.
        QCOMPARE(rows(view).size(), 2);
        // Opened again from home, the page starts on the current month again.
        main->RunAction(Action::EditEnteredBills);
        QCOMPARE(rows(view).size(), 1);
    }

    void editingAnEntryRevisesItInTheStore()
    {
        t->billType("WATER", {"A", "B"});
        // Kept to prove that the revision removes the old row rather than updating it.
        const qint64 first = enterOn("2024-03-02", "WATER", 90, QDate(2024, 3, 15));
        main->RunAction(Action::EditEnteredBills);
        drive = [this](QDialog& window) {
            auto* form = qobject_cast<TBillEntryEditForm*>(&window);
            QVERIFY(form);
            QCOMPARE(form->windowTitle(), QString("Bill Entry Editing"));
            QCOMPARE(child<QLineEdit>(form, "BillEdit")->text(), QString("WATER"));
            QVERIFY(child<QLineEdit>(form, "BillEdit")->isReadOnly());
            QCOMPARE(child<MoneyEdit>(form, "AmountEdit")->text(), QString("$90.00"));
            QCOMPARE(child<QDateEdit>(form, "DueDateEdit")->date(), QDate(2024, 3, 15));
            child<MoneyEdit>(form, "AmountEdit")->setText("100");
            child<QDateEdit>(form, "DateEdit")->setDate(QDate(2024, 3, 5));
            t->messages.answers << mrYes;
            child<QPushButton>(form, "OKButton")->click();
        };
        click("billentry", "EditButton");
        QCOMPARE(opened, QStringList{"TBillEntryEditForm"});
        QCOMPARE(t->messages.texts("dlg"), QStringList{"Process this modification?"});
        // The revised entry is stored under a new xNo.
        QCOMPARE(t->count("billentry WHERE xNo = " + QString::number(first)), 0);
        QCOMPARE(t->scalar("SELECT Amount || ' ' || xDate || ' ' || xStatus FROM billentry").toString(),
                 QString("10000 2024-03-05 PAID"));
        // WATER is shared by A and B, so the $100 bill is split into two 5000-cent balance lines.
        QCOMPARE(t->count("baldetail WHERE BillID = 'WATER' AND Amount = 5000"), 2);
        QCOMPARE(rows(list("billentry")), QStringList{"03/05/2024|WATER|$100.00|03/15/2024|PAID"});

        // "No" closes the window and changes nothing.
        drive = [this](QDialog& window) {
            child<MoneyEdit>(&window, "AmountEdit")->setText("5");
            t->messages.answers << mrNo;
            child<QPushButton>(&window, "OKButton")->click();
            QVERIFY(!window.isVisible());
        };
        click("billentry", "EditButton");
        // The stored cents divided by 100 give dollars: still 100 after the "No".
        QCOMPARE(t->scalar("SELECT Amount FROM billentry").toLongLong() / 100.0, 100.0);

        // A double click on a row, or Enter, opens it too.
        opened.clear();
        drive = nullptr;
        QTableView* view = list("billentry");
        // Centre of the first row's Bill cell, the point used for the clicks below.
        const QPoint row = view->visualRect(view->model()->index(0, 1)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, row);
        QTest::keyClick(view, Qt::Key_Return);
        // The single click only selects; the double click and Return each open the form, giving
        // two entries.
        QCOMPARE(opened, QStringList(2, "TBillEntryEditForm"));
    }

    void removingAnEntryGivesBackWhatWasPaid()
    {
        t->billType("WATER", {"A", "B"});
        // A's $100 covers A's half of both bills, so both are settled for A.
        t->deposit("A", 100); // pays A's share at once
        enterOn("2024-03-02", "WATER", 60, QDate(2024, 3, 15));
        enterOn("2024-03-03", "WATER", 40, QDate(2024, 4, 15));
        main->RunAction(Action::EditEnteredBills);
        QTableView* view = list("billentry");
        view->setCurrentIndex(view->model()->index(0, 1));
        // The first Remove is answered "No" and keeps both entries; the second is answered "Yes".
        t->messages.answers << mrNo << mrYes;
        click("billentry", "RemoveButton");
        QCOMPARE(t->count("billentry"), 2);
        click("billentry", "RemoveButton");
        // The second confirmation, value(1), belongs to the removal that went ahead.
        QCOMPARE(t->messages.texts("dlg").value(1).section('\n', 0, 0),
                 QString("Are you sure you want to delete this bill entry?"));
        QCOMPARE(t->count("billentry"), 1);
        // The balance lines of the removed bill, due 15 March, are gone.
        QCOMPARE(t->count("baldetail WHERE DateDue = '2024-03-15'"), 0);
        QCOMPARE(t->deposits("A").back().xDesc, QString("Bill : WATER was removed"));
        // A's half of the $60 bill, $30, is booked back to A's deposits.
        QCOMPARE(t->deposits("A").back().Debit, 30.0);
        // After the removal, the balance kept in the store still equals the one worked out from
        // the records.
        QCOMPARE(t->storedBalance("A"), t->definedBalance("A"));
        // The next entry is selected now; on an empty list the buttons do nothing.
        QCOMPARE(rows(view), QStringList{"03/03/2024|WATER|$40.00|04/15/2024|PAID"});
        QCOMPARE(view->currentIndex().row(), 0);
        // January 2023 holds no entries, so the list is empty.
        child<TPeriodBar>(main->page("billentry"), "PeriodBar")->setMonthOf(QDate(2023, 1, 1));
        t->messages.clear();
        click("billentry", "EditButton");
        click("billentry", "RemoveButton");
        // With nothing selected, neither button asks a question or opens a dialog.
        QCOMPARE(t->messages.shown.size(), 0);
        QCOMPARE(opened, QStringList{});
    }

    void theBillTypePageListsAndOpensTheWizard()
    {
        t->billType("ELEC", {"A", "B"});
        // Assigned to only one tenant, WATER shows "No" under Shared.
        t->billType("WATER", {"A"});
        main->RunAction(Action::GeneralBills);
        QCOMPARE(main->currentPageName(), QString("billtype"));
        QTableView* view = list("billtype");
        QCOMPARE(
            captions(view),
            (QStringList{"ID", "Description", "Shared", "Late Fee/Amount", "Late Fee/Use %", "Late Fee/Per Month"}));
        // Rows are checked by cell text, so this also fixes the row order: ELEC first, WATER
        // second.
        QCOMPARE(rows(view), (QStringList{"ELEC|ELEC bill|Yes|$0.00|No|Yes", "WATER|WATER bill|No|$0.00|No|Yes"}));
        // Row 1 is WATER.
        view->setCurrentIndex(view->model()->index(1, 0));
        click("billtype", "EditButton");
        click("billtype", "AddButton");
        QCOMPARE(
            opened,
            (QStringList{"TGenBillWizard CodePage 1 back:1 code:WATER[ro]", "TGenBillWizard CodePage 0 back:1 code:"}));
        // Removing a type takes its assignments: a new type of that code starts without tenants.
        t->messages.answers << mrYes;
        click("billtype", "RemoveButton");
        QCOMPARE(t->messages.texts("dlg").value(0).section('\n', 0, 0),
                 QString("Are you sure you want to delete this general bill type?"));
        QCOMPARE(rows(view), QStringList{"ELEC|ELEC bill|Yes|$0.00|No|Yes"});
        // Removing the type also cleared WATER's tenant assignments.
        QCOMPARE(AssignedTenants(t->store(), "WATER").size(), size_t(0));
        main->RunAction(Action::BillEntry);
        // BillEntry opens the entry wizard and does not switch to a page.
        QCOMPARE(opened.last(), QString("TBillEntryWizard"));
    }

    // A percentage fee reads "2 %"; every column is wide enough for its
    // longest value; the fast editor opens straight from the page.
    void theBillTypePageShowsEveryColumnWholeAndOpensTheFastEditor()
    {
        t->billType("GAS", {"A"});
        t->billType("WATER", {"A"});
        // A description of 40 W's makes the widest value in its column.
        Statement(t->store(), "UPDATE billtype SET LateFee = 2, UsePct = 'Yes', xDesc = :d WHERE xCode = 'GAS'")
            .bind(":d", QString(40, 'W'))
            .exec();
        Statement(t->store(), "UPDATE billtype SET LateFee = 2.5 WHERE xCode = 'WATER'").exec();
        t->dm.rereadAll();
        main->RunAction(Action::GeneralBills);
        QTableView* view = list("billtype");
        auto* types = qobject_cast<ReadModel*>(view->model());
        // Looks up the columns by field name, so the test does not depend on column positions.
        const int fee = types->column("LateFee"), pct = types->column("UsePct");
        // GAS has UsePct "Yes", so its fee of 2 reads as a percentage.
        QCOMPARE(LateFeeText(view->model()->index(0, fee), pct), QString("2 %"));
        // WATER has no UsePct set, so its 2.5 reads as money.
        QCOMPARE(LateFeeText(view->model()->index(1, fee), pct), QString("$2.50"));
        for (int c = 0; c < view->model()->columnCount(); ++c) {
            if (view->isColumnHidden(c))
                continue;
            const int shown = view->columnWidth(c);
            view->resizeColumnToContents(c); // the width its longest value needs
            // The width before resizing must be at least the content width; a failure names the
            // column.
            QVERIFY2(shown >= view->columnWidth(c), qPrintable(QString::number(c)));
        }

        // Row 1 is WATER, which the fast editor then opens.
        view->setCurrentIndex(view->model()->index(1, 0));
        click("billtype", "FastEditorButton");
        QCOMPARE(opened, QStringList{"TBillTypeForm"});
    }
};

// Builds the application object and runs every private slot of the class as a test.
QTEST_MAIN(TestBillPages)
#include "tst_BillPages.moc"
