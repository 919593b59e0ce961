// The pages "billissuer" and "paybill" and their windows, driven offscreen.
#include "TenantBooks.h"
#include "app/actions/BillActions.h"
#include "app/actions/BookKeepingActions.h"
#include "app/actions/TenantActions.h"
#include "ledger/bookkeeping/BillIssuerWrites.h"
#include "ledger/bookkeeping/PayBillWrites.h"
#include "ledger/deposit/SecurityDepositWrites.h"
#include "ledger/expenses/Expenses.h"
#include "ledger/properties/PropertyWrites.h"
#include "ui/bookkeeping/TBillIssuerForm.h"
#include "ui/bookkeeping/TBillIssuerPage.h"
#include "ui/bookkeeping/TPayBillForm.h"
#include "ui/bookkeeping/TPayBillPage.h"
#include "ui/bookkeeping/TSecurityDepositForm.h"
#include "ui/bookkeeping/TSecurityDepositPage.h"
#include "ui/main/THomePage.h"
#include "ui/main/TMainForm.h"
#include "ui/shell/Look.h"
#include "ui/shell/ModalRun.h"
#include "ui/shell/MoneyEdit.h"
#include "ui/shell/Operation.h"
#include "ui/tenants/TTenantLookup.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

// One main window per slot. The modal runner is replaced in init, so a window a page opens runs
// without blocking, is driven by drive, and is then closed.
class TestBookKeeping : public QObject
{
    Q_OBJECT

    std::unique_ptr<TenantBooks> t;
    // The main form is built on t->dm, so cleanup destroys it before the books.
    std::unique_ptr<TMainForm> main;
    // Holds the runner that was in place before init, so cleanup can put it back.
    ModalRunner before;
    // Drives the window a page opens; it is closed afterwards unless it closed itself.
    std::function<void(QDialog&)> drive;
    // Counts the windows opened through the runner, so a test can show that a button opened
    // nothing.
    int opened = 0;

    // Runs the action and returns the page named there, cast to TListPage.
    TListPage* showPage(Action action, const char* name)
    {
        main->RunAction(action);
        // QCOMPARE returns from the function it sits in. Wrapping it in a void lambda lets it be
        // used in a function that returns a page.
        [&] { QCOMPARE(main->currentPageName(), QString(name)); }();
        return qobject_cast<TListPage*>(main->page(name));
    }
    static void click(QWidget* parent, const char* button) { child<QPushButton>(parent, button)->click(); }
    // selectAll before typing makes the keys replace whatever the box held.
    static void type(QWidget* parent, const char* edit, const QString& text)
    {
        auto* box = child<QLineEdit>(parent, edit);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    static QString note(QWidget* form) { return child<QLabel>(form, "StateNote")->text(); }
    static QString secondButton(QWidget* form) { return child<QPushButton>(form, "CloseCancelButton")->text(); }
    // setEditText does not pick a company by itself. SelectIssuerByName is called directly, as
    // leaving the box would do.
    static void nameBox(TBillIssuerForm& form, const QString& name)
    {
        child<QComboBox>(&form, "CompanyNameBox")->setEditText(name);
        form.SelectIssuerByName();
    }
    // Writes a bill entry straight into the table, due on 2026-06-01 for June 2026, and returns
    // its rowid. Money::nearest turns the double into the stored money value.
    qint64 enterBill(const QString& billId, double amount, const QString& status, const char* entered)
    {
        // The status may be empty: the ELEC bills below use "" and are still offered for payment.
        return Statement(t->store(),
                         "INSERT INTO billentry(BillID, Amount, xDueDate, xDate, XMonth, XYear, xStatus)"
                         " VALUES(:b, :a, '2026-06-01', :d, 6, 2026, :s)")
            .bind(":b", billId)
            .bind(":a", Money::nearest(amount))
            .bind(":d", QString(entered))
            .bind(":s", status)
            .exec()
            .lastInsertId();
    }
    QString entryStatus(qint64 xNo) { return FindBillEntry(t->store(), xNo)->xStatus; }
    // setCurrentIndex does not emit activated, so it is emitted by hand, as a user's pick would
    // emit it.
    static void pickBill(TPayBillForm& form, int row)
    {
        auto* box = child<QComboBox>(&form, "BillIDBox");
        box->setCurrentIndex(row);
        emit box->activated(row);
    }
    // StatusExit is called directly, as leaving the box would, so the settled date follows the
    // status typed.
    static void status(TPayBillForm& form, const QString& text)
    {
        auto* box = child<QComboBox>(&form, "StatusBox");
        box->setEditText(text);
        form.StatusExit();
    }
    static QDate settled(TPayBillForm& form) { return form.enteredRow().SettledDate; }

private slots:
    void initTestCase() { ApplyLook(*qApp); }
    void init()
    {
        t = std::make_unique<TenantBooks>();
        // Today is fixed at 2026-05-10. Settled dates, the date of a payment and the home notices
        // are all compared with it.
        TestBooks::setToday("2026-05-10");
        main = std::make_unique<TMainForm>(t->dm);
        main->show();
        drive = nullptr;
        opened = 0;
        // Each window opened is counted, shown, driven if a drive is set, then closed. The
        // window's result becomes the modal result.
        before = SetModalRunner([this](QDialog& window) {
            ++opened;
            window.show();
            if (drive)
                drive(window);
            window.close();
            return int(window.result());
        });
    }
    void cleanup()
    {
        // The runner goes back first, then the main form goes before the books it was built on.
        // The fixed date is cleared last.
        SetModalRunner(before);
        main.reset();
        t.reset();
        Clock::setToday({});
    }

    // Add opens an empty new row; OK stores it and closes the window;
    // Cancel leaves nothing being entered and the second button reads Close.
    void issuerWindowOkStoresTheCompanyAndCloses()
    {
        TListPage* page = showPage(Action::BillIssuers, "billissuer");
        drive = [](QDialog& window) {
            auto& form = static_cast<TBillIssuerForm&>(window);
            // Add opens the window on an empty new entry, whose second button reads Cancel.
            QCOMPARE(note(&form), QString("New"));
            QCOMPARE(secondButton(&form), QString("&Cancel"));
            nameBox(form, "City Water");
            type(&form, "CityEdit", "Springfield");
            click(&form, "OKButton");
            // OK on a new entry stores it and closes the window with Accepted.
            QVERIFY(!form.isVisible());
            QCOMPARE(form.result(), int(QDialog::Accepted));
        };
        click(page, "AddButton");
        drive = [](QDialog& window) {
            auto& form = static_cast<TBillIssuerForm&>(window);
            nameBox(form, "Gas Co");
            click(&form, "OKButton");
            QVERIFY(!form.isVisible());
        };
        click(page, "AddButton");
        drive = [](QDialog& window) {
            auto& form = static_cast<TBillIssuerForm&>(window);
            nameBox(form, "Oil Co");
            // Cancel drops Oil Co without storing it and leaves the window browsing, with the note
            // empty.
            click(&form, "CloseCancelButton");
            QCOMPARE(form.state(), TBillIssuerForm::State::Browse);
            QCOMPARE(secondButton(&form), QString("Close"));
            QCOMPARE(note(&form), QString());
            click(&form, "OKButton"); // nothing being entered: it only closes
            QVERIFY(!form.isVisible());
        };
        click(page, "AddButton");
        // Three Add presses opened three windows. Only City Water and Gas Co were stored, so the
        // list has two rows.
        QCOMPARE(opened, 3);
        auto* list = child<QTableView>(page, "List");
        QCOMPARE(list->model()->rowCount(), 2);
        QCOMPARE(t->scalar("SELECT City FROM BillIssuer WHERE CompanyName = 'City Water'").toString(),
                 QString("Springfield"));
        // The page shows its columns only, under their captions.
        auto* issuers = qobject_cast<ReadModel*>(list->model());
        // Address1 is stored for a company but is no column of this list.
        QCOMPARE(issuers->column("Address1"), -1); // no column of the page's list at all
        QCOMPARE(list->model()->headerData(issuers->column("ContactPerson"), Qt::Horizontal).toString(),
                 QString("Contact Person"));
        QVERIFY(t->messages.shown.isEmpty());
    }

    // Typing an existing name during a new entry opens that company for
    // changing; an unknown name while changing starts a new company.
    void theNameBoxSwitchesCompanies()
    {
        StoreBillIssuer(t->store(), {"City Water", "1 Main St"});
        // The company was written past the data module, so the data is read again before the form
        // opens.
        t->dm.rereadAll();
        TBillIssuerForm form(t->dm);
        form.show();
        type(&form, "PhoneEdit", "555");
        // The name is matched regardless of case. The phone typed for the new entry is dropped
        // when City Water opens.
        nameBox(form, "city water");
        QCOMPARE(form.state(), TBillIssuerForm::State::Edit);
        QCOMPARE(note(&form), QString("Edit"));
        QCOMPARE(child<QLineEdit>(&form, "Address1Edit")->text(), QString("1 Main St"));
        QCOMPARE(child<QLineEdit>(&form, "PhoneEdit")->text(), QString());
        type(&form, "CityEdit", "Springfield");
        nameBox(form, "City Water"); // the company on screen keeps what was typed
        QCOMPARE(child<QLineEdit>(&form, "CityEdit")->text(), QString("Springfield"));
        nameBox(form, "Gas Co");
        QCOMPARE(form.state(), TBillIssuerForm::State::New);
        QCOMPARE(child<QLineEdit>(&form, "CityEdit")->text(), QString());
        // Nothing typed has been written yet: no stored company has a city.
        QCOMPARE(t->scalar("SELECT count(*) FROM BillIssuer WHERE City <> ''").toInt(), 0);

        // A name another company has is refused in our words; the entry stays open.
        nameBox(form, "Gas Co");
        // "CITY WATER" collides with City Water regardless of case. The message names the stored
        // spelling.
        child<QComboBox>(&form, "CompanyNameBox")->setEditText("CITY WATER");
        click(&form, "OKButton");
        QCOMPARE(t->messages.texts("dlg"), QStringList{"A bill issuer named City Water already exists"});
        QCOMPARE(form.state(), TBillIssuerForm::State::New);
        // Only City Water is stored. Gas Co was refused.
        QCOMPARE(t->count("BillIssuer"), 1);
    }

    void issuerPageEditsAndRemovesTheSelectedCompany()
    {
        TListPage* page = showPage(Action::BillIssuers, "billissuer");
        click(page, "RemoveButton"); // an empty list: nothing, not even a question
        click(page, "EditButton");
        // Neither button opened a window on the empty list.
        QCOMPARE(opened, 0);
        QVERIFY(t->messages.shown.isEmpty());

        StoreBillIssuer(t->store(), {"Acme Power"});
        StoreBillIssuer(t->store(), {"City Water"});
        t->dm.rereadAll();
        auto* list = child<QTableView>(page, "List");
        // Row 1 is City Water, as the window opened below confirms.
        list->setCurrentIndex(list->model()->index(1, 0));
        // Edit shows the company without changing it; OK then stores nothing and closes.
        drive = [](QDialog& window) {
            auto& form = static_cast<TBillIssuerForm&>(window);
            QCOMPARE(child<QComboBox>(&form, "CompanyNameBox")->currentText(), QString("City Water"));
            QCOMPARE(form.state(), TBillIssuerForm::State::Browse);
            click(&form, "OKButton");
            QVERIFY(!form.isVisible());
        };
        // A double-click on the row opens it like Edit.
        emit list->doubleClicked(list->currentIndex());
        QCOMPARE(opened, 1);

        // Answered No, the first Remove keeps both companies. Answered Yes, the second deletes the
        // selected one.
        t->messages.answers << mrNo << mrYes;
        click(page, "RemoveButton");
        QCOMPARE(t->count("BillIssuer"), 2);
        click(page, "RemoveButton");
        QCOMPARE(t->messages.texts("dlg"), (QStringList(2, "Are you sure you want to delete this record?")));
        QCOMPARE(t->scalar("SELECT group_concat(CompanyName) FROM BillIssuer").toString(), QString("Acme Power"));
        QCOMPARE(list->model()->rowCount(), 1);
    }

    // The Parts' example: PARTIAL, then PAID for the same bill; the settled
    // date follows the status; the bill leaves the box once paid.
    void payBillWindowPaysABillInParts()
    {
        // WATER is UNPAID, ELEC has an empty status, and GAS is PAID. Only the first two are
        // offered below.
        const qint64 older = enterBill("WATER", 90, "UNPAID", "2026-05-01");
        const qint64 bill = enterBill("ELEC", 120, "", "2026-05-08");
        enterBill("GAS", 50, "PAID", "2026-05-09");
        TListPage* page = showPage(Action::PayBills, "paybill");
        QStringList offered;
        QString chosen = "PARTIAL";
        drive = [&](QDialog& window) {
            auto& form = static_cast<TPayBillForm&>(window);
            auto* bills = child<QComboBox>(&form, "BillIDBox");
            offered.clear();
            for (int i = 0; i < bills->count(); ++i)
                offered << bills->itemText(i);
            // A new payment is dated today.
            QCOMPARE(form.enteredRow().xDate, QDate(2026, 5, 10));
            pickBill(form, 0);
            // Picking a bill copies its amount and date into the payment.
            QCOMPARE(form.enteredRow().Amount, 120.0);
            QCOMPARE(form.enteredRow().DateBill, QDate(2026, 5, 8));
            status(form, "PAID");
            // Choosing PAID sets the settled date to today. UNPAID clears it again.
            QCOMPARE(settled(form), QDate(2026, 5, 10));
            status(form, "UNPAID");
            QVERIFY(!settled(form).isValid());
            status(form, chosen);
            child<MoneyEdit>(&form, "AmountBox")->setText("60");
            click(&form, "OKButton");
        };
        click(page, "AddButton");
        // The paid GAS bill is left out. ELEC, then WATER.
        QCOMPARE(offered, (QStringList{"ELEC", "WATER"}));
        QCOMPARE(entryStatus(bill), QString("PARTIAL"));
        chosen = "PAID";
        click(page, "AddButton");
        // After a PARTIAL payment ELEC is still offered, and its second payment is PAID.
        QCOMPARE(offered, (QStringList{"ELEC", "WATER"}));
        QCOMPARE(entryStatus(bill), QString("PAID"));
        // WATER was never paid, so it keeps its status.
        QCOMPARE(entryStatus(older), QString("UNPAID"));

        const std::vector<PayBillRow> rows = PayBills(t->store());
        QCOMPARE(rows.size(), size_t(2));
        // The second payment, the PAID one, settled today for the 60 typed.
        QCOMPARE(rows[1].SettledDate, QDate(2026, 5, 10));
        QCOMPARE(rows[1].Amount, 60.0);
        auto* list = child<QTableView>(page, "List");
        QCOMPARE(list->model()->rowCount(), 2);
        auto* payBills = qobject_cast<ReadModel*>(list->model());
        QCOMPARE(payBills->column("xNo"), -1); // read, but no column of the list
        // The list still holds xNo for each row, though it shows no such column.
        QVERIFY(payBills->value(0, "xNo").isValid());

        drive = [&](QDialog& window) {
            auto* bills = child<QComboBox>(&window, "BillIDBox");
            offered.clear();
            for (int i = 0; i < bills->count(); ++i)
                offered << bills->itemText(i);
        };
        click(page, "AddButton");
        // Once paid, ELEC leaves the box and WATER is all that remains.
        QCOMPARE(offered, QStringList{"WATER"});
    }

    // The issuer's card ticks the bill types the company sends; paying a bill
    // of such a type shows the company, a type without one says so.
    void payBillShowsTheCompanyThatSendsTheBill()
    {
        // OR IGNORE leaves alone a type that is already there. Each type's description is its
        // code.
        for (const char* code : {"WATER", "ELEC"})
            Statement(t->store(), "INSERT OR IGNORE INTO billtype(xCode, xDesc) VALUES(:c, :c)")
                .bind(":c", code)
                .exec();
        {
            // Each card lives in its own block, so it is destroyed before the next one opens.
            TBillIssuerForm card(t->dm);
            nameBox(card, "City Water");
            type(&card, "Address1Edit", "1 Main St");
            auto* bills = child<QListWidget>(&card, "IssuedBillsList");
            QCOMPARE(bills->accessibleName(), QString("Bills it sends"));
            QCOMPARE(bills->count(), 2);
            // Item 1 is WATER. Ticking it links the type to this company.
            QCOMPARE(bills->item(1)->text(), QString("WATER"));
            bills->item(1)->setCheckState(Qt::Checked);
            click(&card, "OKButton");
            QCOMPARE(BillTypesIssuedBy(t->store(), "City Water"), std::vector<QString>{"WATER"});
        }
        {
            TBillIssuerForm card(t->dm);
            nameBox(card, "Power Co");
            auto* bills = child<QListWidget>(&card, "IssuedBillsList");
            // For another company the type is labelled with its current sender and starts
            // unticked.
            QCOMPARE(bills->item(1)->text(), QString("WATER (sent by City Water)"));
            QCOMPARE(bills->item(1)->checkState(), Qt::Unchecked);
            // On City Water's own card the type shows ticked.
            card.openIssuer("City Water");
            QCOMPARE(bills->item(1)->checkState(), Qt::Checked);
        }
        enterBill("WATER", 90, "UNPAID", "2026-05-01");
        enterBill("ELEC", 120, "", "2026-05-08");
        TPayBillForm form(t->dm);
        auto* issuer = child<QLabel>(&form, "IssuerText");
        QCOMPARE(issuer->text(), QString());
        // Row 1 is WATER, whose sender is City Water. Row 0 is ELEC, which no company sends.
        pickBill(form, 1);
        QCOMPARE(issuer->text(), QString("City Water, 1 Main St"));
        QCOMPARE(issuer->accessibleName(), QString("Issuer"));
        pickBill(form, 0);
        QCOMPARE(issuer->text(), QString("No company is named as the sender of ELEC (Book Keeping > Bill Issuer)"));
    }

    // A payment counts under the category chosen (the default one shown
    // until then) and, where the books hold several properties, under the
    // property chosen instead of its bill type's.
    void payBillChoosesCategoryAndProperty()
    {
        enterBill("ELEC", 120, "", "2026-05-08");
        // Typing into the box picks an entry by its leading letters: "R" reaches Repairs.
        const auto choose = [](QComboBox* box, const QString& typed) {
            box->setFocus();
            QTest::keyClicks(box, typed);
        };
        qint64 paid = 0;
        {
            TPayBillForm form(t->dm);
            form.show();
            auto* category = child<QComboBox>(&form, "CategoryBox");
            QCOMPARE(category->accessibleName(), QString("Category"));
            QCOMPARE(category->currentText(), QString("Utilities (line 17)"));
            // With one property the property box is not shown.
            QVERIFY(!child<QComboBox>(&form, "PropertyBox")->isVisibleTo(&form));
            pickBill(form, 0);
            status(form, "PAID");
            choose(category, "R");
            click(&form, "OKButton");
            QCOMPARE(t->messages.texts("dlg"), QStringList{});
            paid = PayBills(t->store()).at(0).xNo;
        }
        const qint64 repairs = FindCategory(t->store(), "Repairs")->xNo;
        QCOMPARE(PlaceOfPayBill(t->store(), paid).CategoryNo, repairs);
        // PropertyNo 0 means the payment counts under its bill type's property.
        QCOMPARE(PlaceOfPayBill(t->store(), paid).PropertyNo, qint64(0));

        const qint64 oak = StoreProperty(t->store(), {0, "Oak Street", ""}).xNo;
        // The form opens on the stored payment. With a second property now present, the box
        // appears.
        TPayBillForm form(t->dm, nullptr, paid);
        form.show();
        auto* property = child<QComboBox>(&form, "PropertyBox");
        QVERIFY(property->isVisibleTo(&form));
        QCOMPARE(child<QComboBox>(&form, "CategoryBox")->currentText(), QString("Repairs (line 14)"));
        QCOMPARE(property->currentText(), QString("Its bill type's"));
        property->setFocus();
        QTest::keyClick(property, Qt::Key_End); // Oak Street, the last
        click(&form, "OKButton");
        QCOMPARE(PlaceOfPayBill(t->store(), paid).CategoryNo, repairs);
        // The category kept its Repairs and the property became Oak Street.
        QCOMPARE(PlaceOfPayBill(t->store(), paid).PropertyNo, oak);
        QCOMPARE(t->messages.shown.size(), 0);
    }

    // Edit and OK without a change stores nothing; a changed status reaches
    // the bill through the kept link; Remove asks and the bill follows.
    void payBillPageEditsAndRemoves()
    {
        const qint64 bill = enterBill("ELEC", 120, "UNPAID", "2026-05-08");
        PayBillRow row;
        row.xDate = QDate(2026, 5, 9);
        // The payment takes its bill's fields from the entry before being saved as PAID.
        TakeBillEntry(row, *FindBillEntry(t->store(), bill));
        row.xStatus = "PAID";
        row.SettledDate = QDate(2026, 5, 9);
        row.PayType = "Check";
        SavePayBill(t->store(), row);
        Statement(t->store(), "UPDATE billentry SET xStatus = 'UNPAID'").exec(); // changed elsewhere
        t->dm.rereadAll();
        TListPage* page = showPage(Action::PayBills, "paybill");
        auto* list = child<QTableView>(page, "List");
        // Row 0 is the only payment, so the column chosen does not matter.
        list->setCurrentIndex(list->model()->index(0, 1));

        drive = [](QDialog& window) {
            auto& form = static_cast<TPayBillForm&>(window);
            QCOMPARE(child<QComboBox>(&form, "BillIDBox")->currentText(), QString("ELEC"));
            // Passing through the Status box keeps the day it was settled.
            form.StatusExit();
            // Nothing was edited, so OK below stores nothing: the entry stays UNPAID and the
            // settled day stays.
            QVERIFY(!form.changed());
            click(&form, "OKButton");
        };
        click(page, "EditButton");
        QCOMPARE(entryStatus(bill), QString("UNPAID"));
        QCOMPARE(FindPayBill(t->store(), 1)->SettledDate, QDate(2026, 5, 9));

        drive = [](QDialog& window) {
            auto& form = static_cast<TPayBillForm&>(window);
            // PARTIAL clears the settled date.
            status(form, "PARTIAL");
            QVERIFY(!settled(form).isValid());
            click(&form, "OKButton");
        };
        click(page, "EditButton");
        // The changed status reaches the bill entry and shows in the page's list.
        QCOMPARE(entryStatus(bill), QString("PARTIAL"));
        const int status = qobject_cast<ReadModel*>(list->model())->column("xStatus");
        QCOMPARE(list->model()->data(list->model()->index(0, status), Qt::DisplayRole).toString(), QString("PARTIAL"));

        t->messages.answers << mrYes;
        click(page, "RemoveButton");
        QCOMPARE(t->messages.texts("dlg"), QStringList{"Are you sure you want to delete this record?"});
        QCOMPARE(t->count("PayBill"), 0);
        // With its payment removed, the bill goes back to UNPAID.
        QCOMPARE(entryStatus(bill), QString("UNPAID"));
        QCOMPARE(list->model()->rowCount(), 0);
    }

    // An expense entered in its window, with a receipt chosen in the file
    // dialog: stored with the receipt copied in; the page opens the copy
    // with the desktop's viewer. No property box while there is one property.
    // The expense page's category window adds and renames with the ledger's
    // checks; a refused name writes nothing and the list follows each change.
    void categoryWindowAddsAndRenames()
    {
        TListPage* page = showPage(Action::Expenses, "expense");
        // The category count before the window opens, so the additions can be counted exactly.
        const qint64 before = qint64(Categories(t->store()).size());
        QStringList listed;
        drive = [&](QDialog& window) {
            auto* list = child<QListWidget>(&window, "CategoryList");
            // Clears the name, types it, sets the tax line and presses the button.
            const auto save = [&](const char* button, const QString& name, int line) {
                child<QLineEdit>(&window, "CategoryNameEdit")->clear();
                type(&window, "CategoryNameEdit", name);
                child<QSpinBox>(&window, "TaxLineBox")->setValue(line);
                click(&window, button);
            };
            // An empty name is refused.
            save("AddButton", "", 19);
            // "repairs" collides with Repairs regardless of case, so it is refused.
            save("AddButton", "repairs", 19);
            save("AddButton", "Pest control", 7);
            QCOMPARE(list->currentItem()->text(), QString("Pest control (line 7)"));
            // Changing only the case of the selected category's own name is allowed.
            save("RenameButton", "Pest Control", 7);
            // Selecting Repairs fills the name box with it.
            list->setCurrentRow(list->row(list->findItems("Repairs (line 14)", Qt::MatchExactly).at(0)));
            QCOMPARE(child<QLineEdit>(&window, "CategoryNameEdit")->text(), QString("Repairs"));
            // "Pest control" now collides with Pest Control, so Repairs keeps its name.
            save("RenameButton", "Pest control", 14);
            for (int i = 0; i < list->count(); ++i)
                listed << list->item(i)->text();
            click(&window, "CloseButton");
        };
        click(page, "CategoriesButton");
        QCOMPARE(t->messages.texts("dlg"),
                 (QStringList{"Category Name can not be empty", "A category named Repairs already exists",
                              "A category named Pest Control already exists"}));
        // Of the three additions tried, only Pest control was stored.
        QCOMPARE(qint64(Categories(t->store()).size()), before + 1);
        QCOMPARE(FindCategory(t->store(), "pest control")->Name, QString("Pest Control"));
        QCOMPARE(FindCategory(t->store(), "pest control")->TaxLine, 7);
        QVERIFY(listed.contains("Pest Control (line 7)"));
        QVERIFY(listed.contains("Repairs (line 14)"));
    }

    void expensePageStoresAnExpenseWithItsReceipt()
    {
        // The company is the payee picked at index 0 below.
        StoreBillIssuer(t->store(), {"Fix-It"});
        const QString pdf = t->home.filePath("invoice.pdf");
        {
            QFile f(pdf);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("%PDF-1.4 invoice");
        }
        TListPage* page = showPage(Action::Expenses, "expense");
        drive = [&](QDialog& window) {
            QVERIFY(!child<QComboBox>(&window, "PropertyBox")->isVisible());
            child<QComboBox>(&window, "PayeeBox")->setCurrentIndex(0);
            child<MoneyEdit>(&window, "AmountBox")->setText("80");
            auto* categories = child<QComboBox>(&window, "CategoryBox");
            categories->setCurrentIndex(categories->findText("Repairs (line 14)"));
            // The file dialog will answer with this path.
            t->messages.files << pdf;
            click(&window, "ReceiptButton");
            // Only the file's name is shown in the label.
            QCOMPARE(child<QLabel>(&window, "ReceiptLabel")->text(), QString("invoice.pdf"));
            click(&window, "OKButton");
        };
        click(page, "AddButton");
        QCOMPARE(t->count("expense"), 1);
        // The receipt is copied into the data folder under the expense's number, 1.
        const QString kept = t->home.filePath("Data/receipts/1.pdf");
        QVERIFY(QFile::exists(kept));
        QCOMPARE(page->list()->model()->rowCount(), 1);
        click(page, "ReceiptButton");
        // The page asked the desktop to open the copy, not the file that was chosen.
        QCOMPARE(t->messages.urls, (QList<QUrl>{QUrl::fromLocalFile(kept)}));
        // What keeps a receipt from opening is said: no desktop program, the file gone.
        t->messages.browser = false;
        click(page, "ReceiptButton");
        QCOMPARE(t->messages.texts("dlg").last(), "No program on this desktop opens " + kept + ".");
        QFile::remove(kept);
        click(page, "ReceiptButton");
        // With the copy removed, the message names the missing path.
        QCOMPARE(t->messages.texts("dlg").last(), "The receipt of expense 1 is missing: " + kept + " is not there.");
        t->messages.browser = true;

        // A refusal keeps the window open and stores nothing.
        drive = [&](QDialog& window) {
            child<QComboBox>(&window, "PayeeBox")->setCurrentIndex(0);
            child<MoneyEdit>(&window, "AmountBox")->setText("5");
            click(&window, "OKButton");
            // With no category chosen the expense is refused. The window stays open and the count
            // stays at 1.
            QCOMPARE(t->messages.texts("dlg").last(), QString("Choose the category of the expense"));
            QVERIFY(window.isVisible());
        };
        click(page, "AddButton");
        QCOMPARE(t->count("expense"), 1);
    }

    // With a second property the tenant and bill-type pages can be narrowed
    // to one: its tenants; its bill types and those serving every property.
    void tenantAndBillTypePagesNarrowToOneProperty()
    {
        t->tenant("A");
        t->tenant("B");
        t->billType("WATER", {"A"});
        t->billType("GAS", {"B"});
        TListPage* tenants = showPage(Action::TenantData, "tenant");
        // With one property the tenant page has no property box.
        QVERIFY(!child<QComboBox>(tenants, "PropertyBox")->isVisible());
        const qint64 oak = StoreProperty(t->store(), {0, "Oak Street", ""}).xNo;
        // B moves to Oak Street and GAS serves only that property.
        PlaceTenant(t->store(), "B", {oak, 0});
        SetBillTypeProperty(t->store(), "GAS", oak);
        t->dm.rereadAll();
        const auto shown = [](TListPage* page) {
            QStringList ids;
            for (int r = 0; r < page->list()->model()->rowCount(); ++r)
                ids << page->list()->model()->index(r, 0).data().toString();
            return ids;
        };
        const auto choose = [](TListPage* page, const QString& name) {
            auto* box = child<QComboBox>(page, "PropertyBox");
            box->setCurrentIndex(box->findText(name));
        };
        // The box is checked after leaving the page and opening it again.
        click(tenants, "BackButton");
        tenants = showPage(Action::TenantData, "tenant");
        QVERIFY(child<QComboBox>(tenants, "PropertyBox")->isVisible());
        choose(tenants, "Oak Street");
        QCOMPARE(shown(tenants), QStringList{"B"});
        choose(tenants, "My property");
        QCOMPARE(shown(tenants), QStringList{"A"});
        choose(tenants, "All properties");
        QCOMPARE(shown(tenants), (QStringList{"A", "B"}));

        TListPage* types = showPage(Action::GeneralBills, "billtype");
        choose(types, "My property");
        QCOMPARE(shown(types), QStringList{"WATER"});
        choose(types, "Oak Street");
        // Oak Street lists its own GAS together with WATER, which serves every property.
        QCOMPARE(shown(types), (QStringList{"GAS", "WATER"}));
    }

    // A page's own list follows what a unit of work commits elsewhere (a use
    // case, as the command line runs it) without being read again by hand,
    // narrowed as the page narrows it.
    void pagesFollowWhatIsCommitted()
    {
        TListPage* types = showPage(Action::GeneralBills, "billtype");
        TListPage* issuers = showPage(Action::BillIssuers, "billissuer");
        // The row counts before the commits, so only their effect is counted.
        const int typesBefore = types->list()->model()->rowCount();
        const int issuersBefore = issuers->list()->model()->rowCount();
        BillTypeRow gas{.xCode = "GAS"};
        gas.xDesc = "Gas";
        // The type and the company are written through the use cases, not through either page.
        Books::AddBillType(t->store(), gas);
        BillIssuerRow company;
        company.CompanyName = "City Gas";
        Books::SaveBillIssuer(t->store(), company);
        QCoreApplication::processEvents(); // the lists are read once the commits are over
        QCOMPARE(types->list()->model()->rowCount(), typesBefore + 1);
        QCOMPARE(issuers->list()->model()->rowCount(), issuersBefore + 1);
    }

    // Properties and units are named in the input dialog; a refusal is shown
    // in the ledger's words and changes nothing; the tree shows what is stored.
    void propertiesPageAddsEditsAndRemoves()
    {
        TListPage* page = showPage(Action::Properties, "property");
        auto* tree = child<QTreeWidget>(page, "List");
        // The tree starts with the single default property.
        QCOMPARE(tree->topLevelItemCount(), 1);
        QCOMPARE(tree->topLevelItem(0)->text(0), QString("My property"));

        // These two answers are used by the input dialog for the new property.
        t->messages.inputs << QString("Oak Street") << QString("4 Oak Street");
        click(page, "AddPropertyButton");
        QCOMPARE(tree->topLevelItemCount(), 2);
        tree->setCurrentItem(tree->topLevelItem(1));
        t->messages.inputs << QString("Flat 1");
        click(page, "AddUnitButton");
        // "flat 1" collides with Flat 1 regardless of case. No second unit is stored.
        t->messages.inputs << QString("flat 1");
        click(page, "AddUnitButton");
        QCOMPARE(t->messages.texts("dlg").last(), QString("Oak Street already has a unit named Flat 1"));
        QCOMPARE(t->count("unit"), 1);
        QCOMPARE(tree->topLevelItem(1)->child(0)->text(0), QString("Flat 1"));

        tree->setCurrentItem(tree->topLevelItem(1)->child(0));
        t->messages.inputs << QString("Flat A");
        click(page, "EditButton");
        QCOMPARE(t->scalar("SELECT Name FROM unit").toString(), QString("Flat A"));
        QCOMPARE(tree->currentItem()->text(0), QString("Flat A"));

        tree->setCurrentItem(tree->topLevelItem(1));
        t->messages.answers << mrYes;
        click(page, "RemoveButton");
        // Removing the property takes its unit with it.
        QCOMPARE(t->count("property"), 1);
        QCOMPARE(t->count("unit"), 0);
        QCOMPARE(tree->topLevelItemCount(), 1);
    }

    // Book Keeping > Security Deposits: a deposit received in its window, then
    // returned from the selected row with two deductions typed into the grid
    // (a deduction without a name refused first, in the ledger's words); the
    // page's list follows each change and the statement opens in the preview.
    void securityDepositIsReceivedAndReturnedFromItsPage()
    {
        t->tenant("A1", "Ann");
        // The page starts with no deposits.
        auto* page = static_cast<TSecurityDepositPage*>(showPage(Action::SecurityDeposits, "secdep"));
        QCOMPARE(page->table()->model()->rowCount(), 0);
        drive = [&](QDialog& window) {
            auto* tenant = child<QComboBox>(&window, "TenantBox");
            tenant->setCurrentIndex(tenant->findText("A1"));
            child<MoneyEdit>(&window, "AmountBox")->setText("1000");
            click(&window, "OKButton");
        };
        click(page, "ReceiveButton");
        QCOMPARE(SecurityDepositHeld(t->store(), "A1"), 1000_m);
        QCOMPARE(page->table()->model()->rowCount(), 1);
        // After the deposit is received, the page selects its tenant, and Return acts on that row.
        QCOMPARE(page->selectedTenant(), QString("A1"));

        QString sums;
        drive = [&](QDialog& window) {
            auto& form = static_cast<TSecurityDepositForm&>(window);
            auto* grid = child<QTableWidget>(&window, "DeductionGrid");
            click(&window, "AddDeductionButton");
            grid->item(0, 1)->setText("80");
            // A deduction with an amount but no name is refused, and the window stays open.
            click(&window, "OKButton"); // no name yet
            QVERIFY(window.isVisible());
            grid->item(0, 0)->setText("Cleaning");
            click(&window, "AddDeductionButton");
            grid->item(1, 0)->setText("Broken window");
            grid->item(1, 1)->setText("120");
            // The grid reads back as name and amount pairs, in row order.
            QCOMPARE(form.deductions(), (std::vector<SecurityDeduction>{{"Cleaning", 80_m}, {"Broken window", 120_m}}));
            sums = child<QLabel>(&window, "SumsLabel")->text();
            click(&window, "OKButton");
        };
        click(page, "ReturnButton");
        QCOMPARE(t->messages.texts("dlg"), QStringList{"Deduction Name can not be empty"});
        // 1000 held, less 80 plus 120, which is 200, leaves a refund of 800.
        QCOMPARE(sums,
                 QString("Held %1, deducted %2: refund %3")
                     .arg(FormatMoney(1000_m), FormatMoney(200_m), FormatMoney(800_m)));
        const SecurityDeposit d = *FindSecurityDeposit(t->store(), "A1");
        QVERIFY(d.returned);
        QCOMPARE(d.refund, 800_m);
        // Column 7 of the page's table shows the refund.
        QCOMPARE(page->table()->model()->index(0, 7).data().toString(), FormatMoney(800_m));

        // With no drive set, the statement's preview opens through the runner and is closed at
        // once.
        drive = nullptr;
        const int before = opened;
        click(page, "StatementButton");
        QCOMPARE(opened, before + 1);
        // Still only the one refusal: the statement raised no message.
        QCOMPARE(t->messages.texts("dlg").size(), 1);
    }

    // The home page names the tenants who moved out longer ago than the days
    // to return a deposit and still hold one; returning it clears the notice.
    // The tenant box shows the longest ID whole and the chosen tenant's name beside it.
    void theTenantBoxFitsTheLongestIdAndNamesTheTenant()
    {
        t->tenant("H001-R3", "Ann");
        t->tenant("H2", "Bob");
        TSecurityDepositForm form(t->dm, TSecurityDepositForm::Mode::Receive);
        form.show();
        // Widths are only measured once the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* box = child<TTenantLookup>(&form, "TenantBox");
        box->setTenantId("H001-R3");
        QStyleOptionComboBox option;
        option.initFrom(box);
        // The box's edit area, measured with the box's own style.
        const QRect text = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                                        box);
        // The area must be at least as wide as "H001-R3" drawn in the box's font. On failure the
        // width is printed.
        QVERIFY2(text.width() >= box->fontMetrics().horizontalAdvance("H001-R3"),
                 qPrintable(QString::number(text.width())));
        QCOMPARE(child<QLabel>(&form, "TenantNameLabel")->text(), QString("Ann"));
        box->setTenantId("H2");
        QCOMPARE(child<QLabel>(&form, "TenantNameLabel")->text(), QString("Bob"));
    }

    void homePageWarnsOfDepositsNotReturnedInTime()
    {
        t->tenant("A1", "Ann");
        // The deposit is held, but A1 has not moved out, so there is no notice.
        ReceiveSecurityDeposit(t->store(), "A1", 500_m, QDate(2026, 1, 5));
        main->refreshNotices();
        QVERIFY(main->homePage()->notices()->isHidden());
        // Moving out on 2026-04-01 is 39 days before today, 2026-05-10, more than the 30 days
        // allowed.
        Statement(t->store(), "UPDATE tenant SET MoveOut = '2026-04-01' WHERE ID = 'A1'").exec();
        main->refreshNotices();
        QVERIFY(!main->homePage()->notices()->isHidden());
        QVERIFY(
            main->homePage()->notices()->text().startsWith("Security deposits not returned within 30 days: A1 Ann"));
        // Once the deposit is returned, the notice is hidden.
        ReturnSecurityDeposit(t->store(), "A1", {}, QDate(2026, 5, 10));
        main->refreshNotices();
        QVERIFY(main->homePage()->notices()->isHidden());
    }

    // A tenant whose move-out falls within the next 60 days is named on the
    // home page as soon as the move-out is stored.
    void homePageNamesLeasesEndingSoon()
    {
        t->tenant("B2", "Bob");
        Books::TenantChanges changes;
        // 2026-06-30 is 51 days after today, within the 60.
        changes.MoveOut = QDate(2026, 6, 30);
        QVERIFY(Perform(t->dm, [&](Store& store) { Books::ChangeTenant(store, "B2", changes); }).done());
        // The notice changed without refreshNotices being called: storing the move-out was enough.
        QCOMPARE(main->homePage()->notices()->text(),
                 QString("Leases ending within 60 days: B2 Bob (moves out 06/30/2026)"));
    }
};

// Builds the test runner's main function for this class.
QTEST_MAIN(TestBookKeeping)
#include "tst_BookKeeping.moc"
