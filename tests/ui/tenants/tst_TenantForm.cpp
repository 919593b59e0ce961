// The tenant fast editor: its buttons and refusals, switching between
// tenants, abandoning a new one, and the private-bill grid.
#include "TenantBooks.h"
#include "ledger/properties/PropertyWrites.h"
#include "ledger/settings/Place.h"
#include "ledger/tenants/TenantWrites.h"
#include "ui/shell/DateBox.h"
#include "ui/shell/Help.h"
#include "ui/shell/Look.h"
#include "ui/shell/TBandedHeader.h"
#include "ui/shell/THelpViewer.h"
#include "ui/tenants/TPrivateBillGrid.h"
#include "ui/tenants/TTenantForm.h"
#include "ui/tenants/TTenantLookup.h"
#include "ui/tenants/TTenantWizard.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

class TestTenantForm : public QObject
{
    Q_OBJECT

    std::unique_ptr<TenantBooks> t;
    std::unique_ptr<TTenantForm> form;
    TTenantLookup* idBox = nullptr;
    TPrivateBillGrid* grid = nullptr;

    QPushButton* button(const char* name) { return child<QPushButton>(form.get(), name); }
    QLineEdit* edit(const char* name) { return child<QLineEdit>(form.get(), name); }
    QString note() { return child<QLabel>(form.get(), "NewTenantNote")->text(); }
    QString buttons() { return button("NewSaveButton")->text() + " " + button("DeleteCancelButton")->text(); }

    // Types into the ID box and leaves it with Tab.
    void typeId(const QString& id)
    {
        idBox->setFocus();
        idBox->lineEdit()->selectAll();
        QTest::keyClicks(idBox->lineEdit(), id);
        QTest::keyClick(idBox->lineEdit(), Qt::Key_Tab);
    }
    void type(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    // Edits a cell of the grid in place and presses Enter.
    void typeCell(int row, int column, const QString& text)
    {
        const QModelIndex index = grid->model()->index(row, column);
        grid->setFocus();
        grid->setCurrentIndex(index);
        grid->edit(index);
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(editor && grid->isAncestorOf(editor));
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->selectAll();
        if (auto* days = qobject_cast<QComboBox*>(editor))
            days->lineEdit()->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // A new grid row with a name, an amount and a day.
    void typeBill(const QString& name, const QString& amount, const QString& day)
    {
        QTest::keyClick(grid, Qt::Key_Insert);
        const int row = grid->currentIndex().row();
        typeCell(row, TPrivateBillModel::Bill, name);
        typeCell(row, TPrivateBillModel::Amount, amount);
        typeCell(row, TPrivateBillModel::DateDue, day);
    }
    QStringList gridBills()
    {
        QStringList names;
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            names << grid->model()->index(row, 0).data().toString();
        return names;
    }
    void open()
    {
        form = std::make_unique<TTenantForm>(t->dm);
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        idBox = child<TTenantLookup>(form.get(), "IDBox");
        grid = child<TPrivateBillGrid>(form.get(), "PrivateBillGrid");
        QCOMPARE(t->messages.texts("error"), QStringList{}); // its lists read without a failure
    }

private slots:
    void initTestCase() { ApplyLook(*qApp); }
    void init() { t = std::make_unique<TenantBooks>(); }
    void cleanup()
    {
        ApplyPlace(PlacePreferences{}); // a test that chose a language leaves none behind
        form.reset();
        t.reset();
    }

    void startsNewAndRefusesAnEmptyIdOrFirstName()
    {
        open();
        QCOMPARE(form->windowTitle(), QString("Tenant Data"));
        QCOMPARE(note(), QString("New Tenant"));
        QCOMPARE(buttons(), QString("&Save &Cancel"));
        auto* notifyBy = child<QComboBox>(form.get(), "NotifyByBox");
        QVERIFY(!notifyBy->isEditable());
        QCOMPARE(notifyBy->itemText(0) + "," + notifyBy->itemText(1) + "," + notifyBy->itemText(2),
                 QString("E-mail,Printer,Printed"));
        QCOMPARE(child<QGroupBox>(form.get(), "PrivateBills")->title(), QString("Private Bills"));
        QCOMPARE(grid->toolTip(), QString("Right Click to see menu"));
        auto* header = qobject_cast<TBandedHeader*>(grid->horizontalHeader());
        QStringList captions;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            captions << (header->bandOf(c).isEmpty() ? "" : header->bandOf(c) + "/")
                    + grid->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(captions,
                 (QStringList{"Bill", "Amount", "Date Due", "Late Fee/Amount", "Late Fee/Use %", "Per Month"}));

        button("NewSaveButton")->click();
        typeId("N1");
        QCOMPARE(note(), QString("New Tenant")); // an unknown ID stays the new row's
        button("NewSaveButton")->click();
        // The ledger's checks, the same as the wizard's; the notification day may stay empty.
        QCOMPARE(t->messages.texts("dlg"),
                 (QStringList{"Tenant ID field can not be empty", "First Name field can not be empty"}));
        QCOMPARE(t->count("tenant") + t->count("balance"), 0);
        QCOMPARE(idBox->tenantId(), QString("N1"));

        button("HelpButton")->click();
        QCOMPARE(OpenHelpViewer()->currentPage(), QString(":/help/topic-11.html"));
        BindHelp("/nonexistent");
        button("HelpButton")->click();
        QCOMPARE(t->messages.texts("message"), QStringList{"Failed to launch help file"});
    }

    // "Add bill" starts a bill in the grid with its editor open, as Insert
    // does; the notice box takes whole numbers only ("abc" is not taken,
    // so it can not be stored as 0).
    void theAddBillButtonAndTheNoticeBox()
    {
        open();
        typeId("N1");
        type(edit("FirstNameEdit"), "Nina");
        type(edit("NotifyBeforeEdit"), "abc");
        QCOMPARE(edit("NotifyBeforeEdit")->text(), QString());
        QPushButton* add = button("AddBillButton");
        QVERIFY(add->isVisible());
        QCOMPARE(add->text(), QString("&Add bill"));
        add->click();
        QCOMPARE(grid->model()->rowCount(), 1);
        QCOMPARE(grid->currentIndex(), grid->model()->index(0, TPrivateBillModel::Bill));
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(editor && grid->isAncestorOf(editor));
        QTest::keyClicks(editor, "Room");
        QTest::keyClick(editor, Qt::Key_Return);
        typeCell(0, TPrivateBillModel::Amount, "300");
        typeCell(0, TPrivateBillModel::DateDue, "5");
        button("NewSaveButton")->click();
        QCOMPARE(t->billsOf("N1"), QStringList{"Room"});
        QVERIFY(!FindTenant(t->store(), "N1")->NotifyBefore);
    }

    // Bills typed for a new tenant are kept in memory and written with it.
    void newTenantIsStoredWithItsGridBills()
    {
        open();
        typeId("N1");
        type(edit("FirstNameEdit"), "Nina");
        type(edit("NotifyBeforeEdit"), "5");
        child<QComboBox>(form.get(), "NotifyByBox")->setCurrentIndex(2);
        typeBill("Room", "300", "12");
        QCOMPARE(grid->currentIndex().column(), int(TPrivateBillModel::LateFee)); // Enter moved on
        typeBill("Parking", "40", "28");
        typeBill("Room", "10", "3");
        QCOMPARE(t->messages.texts("dlg").join("|"), QString()); // not left yet
        QTest::keyClick(grid, Qt::Key_Insert);
        QCOMPARE(t->messages.texts("dlg"), QStringList{"Bill Name is already used"});
        QCOMPARE(grid->currentIndex().row(), 2); // the refused row stays, as typed
        QTest::keyClick(grid, Qt::Key_Escape);   // and is dropped
        QCOMPARE(gridBills(), (QStringList{"Room", "Parking"}));
        QCOMPARE(t->count("privatebill"), 0); // nothing written before the tenant

        button("NewSaveButton")->click();
        QCOMPARE(t->messages.texts("dlg").join("|"), QString("Bill Name is already used"));
        QCOMPARE(note(), QString());
        QCOMPARE(buttons(), QString("&New &Delete"));
        QCOMPARE(FindTenant(t->store(), "N1")->NotifyBy, QString("Printed"));
        QCOMPARE(t->billsOf("N1"), (QStringList{"Room", "Parking"}));
        QCOMPARE(t->count("baldetail WHERE TenantID = 'N1'"), 2); // posted at once, whatever their day
        QCOMPARE(t->dm.LookTenant()->rowCount(), 1);
    }

    // A new tenant under the ID of a deleted one whose bills are kept: No
    // stays on the row with nothing stored, Yes stores it with them.
    void asksBeforeTakingADeletedTenantsBills()
    {
        t->tenant("K1", "Kim", {"Room"});
        DeleteTenant(t->store(), "K1");
        open();
        typeId("K1");
        type(edit("FirstNameEdit"), "Kai");
        type(edit("NotifyBeforeEdit"), "2");
        const QString question =
            "K1 was used by a deleted tenant whose bills and payments are kept. Give them to this new tenant?";
        t->messages.answers << mrNo;
        button("NewSaveButton")->click();
        QCOMPARE(t->messages.texts("dlg"), QStringList{question});
        QCOMPARE(t->messages.shown.last().kind, MsgKind::Confirmation);
        QCOMPARE(note(), QString("New Tenant"));
        QCOMPARE(t->count("tenant"), 0);
        t->messages.answers << mrYes;
        button("NewSaveButton")->click();
        QCOMPARE(note(), QString());
        QCOMPARE(FindTenant(t->store(), "K1")->FirstName, QString("Kai"));
        QCOMPARE(t->count("baldetail WHERE TenantID = 'K1'"), 1); // Kim's room, now Kai's
    }

    // Where the books hold several properties a new tenant must be given
    // one (a unit of it, or the property as a whole) and a stored one can
    // be moved; with one property there is nothing to choose.
    void placesTheTenantWhereThereAreSeveralProperties()
    {
        t->tenant("A");
        open();
        QVERIFY(!child<QComboBox>(form.get(), "PlacePropertyBox")->isVisible());
        form.reset();
        const qint64 mine = PlaceOf(t->store(), "A").PropertyNo;
        const qint64 oak = StoreProperty(t->store(), {0, "Oak Street", ""}).xNo;
        const qint64 room = StoreUnit(t->store(), {0, oak, "Room 2"}).xNo;
        open();
        auto* property = child<QComboBox>(form.get(), "PlacePropertyBox");
        auto* unit = child<QComboBox>(form.get(), "PlaceUnitBox");
        QVERIFY(property->isVisible());
        QCOMPARE(property->accessibleName() + "/" + unit->accessibleName(), QString("Property/Unit"));

        typeId("B");
        type(edit("FirstNameEdit"), "Bo");
        button("NewSaveButton")->click();
        QCOMPARE(t->messages.texts("dlg"), QStringList{"Choose the property of tenant B"});
        QVERIFY(!FindTenant(t->store(), "B"));
        property->setFocus();
        QTest::keyClick(property, Qt::Key_End); // Oak Street, the last
        QCOMPARE(unit->count(), 2);             // the property as a whole and its one unit
        unit->setFocus();
        QTest::keyClick(unit, Qt::Key_End);
        button("NewSaveButton")->click();
        QCOMPARE(PlaceOf(t->store(), "B"), (TenantPlace{oak, room}));

        typeId("A");
        QCOMPARE(property->currentText(), QString("My property"));
        QCOMPARE(buttons(), QString("&New &Delete"));
        property->setFocus();
        QTest::keyClick(property, Qt::Key_End);        // Oak Street, the last
        QCOMPARE(buttons(), QString("&Save &Cancel")); // a move is a change
        button("NewSaveButton")->click();
        QCOMPARE(PlaceOf(t->store(), "A"), (TenantPlace{oak, 0}));
        QVERIFY(PlaceOf(t->store(), "A").PropertyNo != mine);
    }

    // With one property that has units, the unit box is shown alone.
    void placesTheTenantInAUnitOfTheOnlyProperty()
    {
        t->tenant("A");
        const qint64 mine = PlaceOf(t->store(), "A").PropertyNo;
        const qint64 room = StoreUnit(t->store(), {0, mine, "Room 2"}).xNo;
        open();
        auto* unit = child<QComboBox>(form.get(), "PlaceUnitBox");
        QVERIFY(unit->isVisible());
        QVERIFY(!child<QComboBox>(form.get(), "PlacePropertyBox")->isVisible());
        typeId("A");
        unit->setFocus();
        QTest::keyClick(unit, Qt::Key_End);
        QCOMPARE(buttons(), QString("&Save &Cancel"));
        button("NewSaveButton")->click();
        QCOMPARE(PlaceOf(t->store(), "A"), (TenantPlace{mine, room}));
    }

    // The wizard and the fast editor offer the same choices, so each shows
    // what the other stored; a text stored before there was a list is shown
    // and kept as it is.
    void eachWindowShowsWhatTheOtherStored()
    {
        t->tenant("P1");
        t->tenant("Q1");
        Statement(t->store(), "UPDATE tenant SET NotifyBy = 'Printer' WHERE ID = 'P1'").exec();
        Statement(t->store(), "UPDATE tenant SET NotifyBy = 'Post' WHERE ID = 'Q1'").exec();
        open();
        auto* notifyBy = child<QComboBox>(form.get(), "NotifyByBox");
        typeId("P1");
        QCOMPARE(notifyBy->currentText(), QString("Printer"));
        typeId("Q1");
        QCOMPARE(notifyBy->currentText(), QString("Post"));
        type(edit("LastNameEdit"), "Berg");
        button("NewSaveButton")->click();
        QCOMPARE(t->messages.texts("dlg").join("|"), QString());
        QCOMPARE(FindTenant(t->store(), "Q1")->NotifyBy, QString("Post"));
        QCOMPARE(FindTenant(t->store(), "Q1")->LastName, QString("Berg"));
        typeId("P1"); // the former tenant's own text is no choice for another
        QCOMPARE(notifyBy->count(), 3);

        TTenantWizard wizard(t->dm);
        wizard.startEditTenant("Q1");
        QCOMPARE(child<QComboBox>(&wizard, "NotifyByBox")->currentText(), QString("Post"));
    }

    // In German the choices read as German words; the books keep the English
    // word, whatever the desk's language.
    void theChoicesSpeakTheDesksLanguageAndStoreTheBooksWord()
    {
        ApplyPlace(PlacePreferences{std::nullopt, {}, "de"});
        t->tenant("P1");
        Statement(t->store(), "UPDATE tenant SET NotifyBy = 'Printer' WHERE ID = 'P1'").exec();
        open();
        auto* notifyBy = child<QComboBox>(form.get(), "NotifyByBox");
        typeId("P1");
        QCOMPARE(notifyBy->currentText(), QString("Drucker"));
        notifyBy->setCurrentIndex(0);
        QCOMPARE(notifyBy->currentText(), QString("E-Mail"));
        type(edit("LastNameEdit"), "Berg");
        button("NewSaveButton")->click();
        QCOMPARE(FindTenant(t->store(), "P1")->NotifyBy, QString("E-mail"));
    }

    // The payment reference is shown, kept when other fields change, and
    // refused when another tenant quotes it; the wizard shows it too.
    void thePaymentReferenceIsShownKeptAndChecked()
    {
        t->tenant("P1");
        t->tenant("Q1");
        Statement(t->store(), "UPDATE tenant SET PayRef = 'LEE-7' WHERE ID = 'P1'").exec();
        open();
        typeId("P1");
        QCOMPARE(edit("PayRefEdit")->text(), QString("LEE-7"));
        type(edit("LastNameEdit"), "Lee");
        button("NewSaveButton")->click();
        QCOMPARE(FindTenant(t->store(), "P1")->PayRef, QString("LEE-7"));
        typeId("Q1");
        QCOMPARE(edit("PayRefEdit")->text(), QString());
        type(edit("PayRefEdit"), "lee-7");
        button("NewSaveButton")->click();
        QCOMPARE(t->messages.texts("dlg"), QStringList{"Payment reference LEE-7 is the reference of tenant P1"});
        QCOMPARE(FindTenant(t->store(), "Q1")->PayRef, QString());

        TTenantWizard wizard(t->dm);
        wizard.startEditTenant("P1");
        QCOMPARE(child<QLineEdit>(&wizard, "PayRefEdit")->text(), QString("LEE-7"));
    }

    // The editor shows and changes the move-in and move-out dates with the
    // wizard's checks: a move-out before the move-in is refused in the
    // ledger's words and nothing is stored; the wizard shows what it stored.
    void editsTheMoveDates()
    {
        t->tenant("A", "Ann");
        open();
        typeId("A");
        auto* moveIn = child<QDateEdit>(form.get(), "MoveInBox");
        auto* moveOut = child<QDateEdit>(form.get(), "MoveOutBox");
        QCOMPARE(OptionalDateIn(moveIn), QDate());
        QCOMPARE(OptionalDateIn(moveOut), QDate());
        moveIn->setFocus();
        moveIn->setDate(QDate(2024, 3, 1));
        QCOMPARE(buttons(), QString("&Save &Cancel"));
        moveOut->setFocus();
        moveOut->setDate(QDate(2024, 2, 1));
        button("NewSaveButton")->click();
        QCOMPARE(t->messages.texts("dlg"), QStringList{"Move-out Date can not be before the Move-in Date"});
        QVERIFY(!FindTenant(t->store(), "A")->MoveIn.isValid());

        moveOut->setDate(QDate(2024, 8, 31));
        button("NewSaveButton")->click();
        QCOMPARE(t->messages.texts("dlg").size(), 1);
        const std::optional<TenantRow> stored = FindTenant(t->store(), "A");
        QCOMPARE(stored->MoveIn, QDate(2024, 3, 1));
        QCOMPARE(stored->MoveOut, QDate(2024, 8, 31));
        QCOMPARE(buttons(), QString("&New &Delete"));

        TTenantWizard wizard(t->dm);
        wizard.startEditTenant("A");
        QCOMPARE(OptionalDateIn(child<QDateEdit>(&wizard, "MoveOutBox")), QDate(2024, 8, 31));
    }

    // A move-in changed in the window re-bills the month already posted:
    // March's Room (100, due on the 5th) for the 16 days lived, due on the move-in.
    void aChangedMoveInReBillsItsMonth()
    {
        t->tenant("A", "Ann", {"Room"});
        open();
        form->openTenant("A");
        auto* moveIn = child<QDateEdit>(form.get(), "MoveInBox");
        moveIn->setFocus();
        moveIn->setDate(QDate(2024, 3, 16));
        button("NewSaveButton")->click();
        QCOMPARE(t->messages.texts("dlg"), QStringList{});
        QCOMPARE(t->scalar("SELECT DateDue || ' ' || Amount FROM baldetail").toString(), QString("2024-03-16 5161"));
    }

    void switchesBetweenTenants()
    {
        t->tenant("A", "Ann", {"Room"});
        open();
        // A new row with a bill in its grid, then a stored ID: that tenant
        // opens with its own bills; nothing of the new row is written.
        typeBill("Fridge", "20", "3");
        typeId("A");
        QCOMPARE(t->messages.texts("dlg").join("|"), QString());
        QCOMPARE(note(), QString());
        QCOMPARE(buttons(), QString("&New &Delete")); // shown, not changed
        QCOMPARE(edit("FirstNameEdit")->text(), QString("Ann"));
        QCOMPARE(gridBills(), QStringList{"Room"});
        QCOMPARE(t->billsOf("A"), QStringList{"Room"});
        QCOMPARE(t->count("privatebill"), 1);
        QCOMPARE(t->count("tenant"), 1);

        // A changed stored tenant, then an unknown ID: a new row with that
        // ID, the changes dropped.
        type(edit("FirstNameEdit"), "Zed");
        typeId("B9");
        QCOMPARE(note(), QString("New Tenant"));
        QCOMPARE(idBox->tenantId(), QString("B9"));
        QVERIFY(edit("FirstNameEdit")->text().isEmpty());
        QCOMPARE(FindTenant(t->store(), "A")->FirstName, QString("Ann"));
        typeId("B10"); // a new row takes another unknown ID as its own
        QCOMPARE(note(), QString("New Tenant"));
        QCOMPARE(idBox->tenantId(), QString("B10"));
        QCOMPARE(t->count("tenant"), 1);

        // Picking from the list.
        idBox->showPopup();
        QAbstractItemView* list = idBox->view();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 1)).center());
        QCOMPARE(idBox->tenantId(), QString("A"));
        QCOMPARE(note(), QString());
        QCOMPARE(buttons(), QString("&New &Delete"));

        // Leaving the box on the tenant already shown keeps its changes.
        type(edit("FirstNameEdit"), "Zed");
        typeId("A");
        QCOMPARE(edit("FirstNameEdit")->text(), QString("Zed"));
        button("DeleteCancelButton")->click(); // Cancel drops them
        QCOMPARE(edit("FirstNameEdit")->text(), QString("Ann"));
        QCOMPARE(buttons(), QString("&New &Delete"));
        type(edit("LastNameEdit"), "Berg"); // typing begins changing
        QCOMPARE(buttons(), QString("&Save &Cancel"));
        button("NewSaveButton")->click();
        QCOMPARE(FindTenant(t->store(), "A")->LastName, QString("Berg"));
        QCOMPARE(buttons(), QString("&New &Delete"));
        QVERIFY(t->messages.shown.isEmpty());
    }

    void newCancelDeleteAndClose()
    {
        t->tenant("A", "Ann", {"Room"});
        open();
        form->openTenant("A");
        QCOMPARE(buttons(), QString("&New &Delete"));
        button("NewSaveButton")->click(); // New
        QCOMPARE(note(), QString("New Tenant"));
        QCOMPARE(QApplication::focusWidget(), idBox);
        typeBill("Fridge", "20", "3");
        button("DeleteCancelButton")->click(); // Cancel: back to the tenant shown before
        QCOMPARE(idBox->tenantId(), QString("A"));
        QCOMPARE(gridBills(), QStringList{"Room"});
        QCOMPARE(t->count("privatebill"), 1);

        t->messages.answers << mrNo << mrYes;
        button("DeleteCancelButton")->click();
        QVERIFY(TenantExists(t->store(), "A"));
        button("DeleteCancelButton")->click();
        // The question names what the tenant owes, and the tenant under it.
        QCOMPARE(t->messages.texts("dlg"),
                 (QStringList{"A owes $100.00. Delete the tenant?\nA (Ann)",
                              "A owes $100.00. Delete the tenant?\nA (Ann)"}));
        QCOMPARE(t->messages.shown[0].kind, MsgKind::Confirmation);
        QVERIFY(!TenantExists(t->store(), "A"));
        QCOMPARE(t->count("balance") + t->count("privatebill"), 0);
        QCOMPARE(note(), QString("New Tenant"));

        // Closing abandons a new row: nothing of it is written.
        typeId("N2");
        typeBill("Fridge", "20", "3");
        button("CloseButton")->click();
        QVERIFY(!form->isVisible());
        QCOMPARE(form->result(), int(QDialog::Rejected));
        QCOMPARE(t->count("tenant") + t->count("privatebill"), 0);
    }

    // Closing with a stored tenant's bill row still being edited stores it
    // after its checks, with a new bill's late-fee terms; a refused row keeps
    // the window open on it.
    void closingStoresTheBillRowBeingEdited()
    {
        t->tenant("A", "Ann");
        open();
        form->openTenant("A");
        QTest::keyClick(grid, Qt::Key_Insert);
        typeCell(0, TPrivateBillModel::Bill, "Parking");
        button("CloseButton")->click();
        QCOMPARE(t->messages.texts("dlg"), QStringList{"Amount must be higher than zero"});
        QVERIFY(form->isVisible());

        typeCell(0, TPrivateBillModel::Amount, "40");
        typeCell(0, TPrivateBillModel::DateDue, "5");
        typeCell(0, TPrivateBillModel::LateFee, "10");
        button("CloseButton")->click();
        QVERIFY(!form->isVisible());
        const std::optional<PrivateBillRow> parking = FindPrivateBill(t->store(), "A", "Parking");
        QVERIFY(parking);
        QCOMPARE(parking->Amount, 40_m);
        QCOMPARE(parking->DateDue, 5);
        QCOMPARE(parking->Latefee, 10.0);
        QCOMPARE(parking->OnceLF, PrivateBillRow{}.OnceLF);
        QCOMPARE(parking->UsePct, PrivateBillRow{}.UsePct);
    }

    // A double click is one click: the second click of a double click on
    // "&Cancel" (or "&Save") does not land on the "&Delete" (or "&New") the
    // button has just become. A click after the double-click interval does.
    void aDoubleClickActsOnce()
    {
        t->tenant("A", "Ann");
        open();
        QWindow* window = form->windowHandle();
        const auto at = [&](const char* name) {
            QWidget* b = button(name);
            return b->mapTo(form.get(), b->rect().center());
        };
        typeId("A");
        type(edit("FirstNameEdit"), "Zed");
        QTest::mouseDClick(window, Qt::LeftButton, {}, at("DeleteCancelButton"));
        QCOMPARE(buttons(), QString("&New &Delete"));
        QVERIFY(t->messages.shown.isEmpty()); // no delete question
        QCOMPARE(edit("FirstNameEdit")->text(), QString("Ann"));

        type(edit("FirstNameEdit"), "Bea");
        QTest::mouseDClick(window, Qt::LeftButton, {}, at("NewSaveButton"));
        QCOMPARE(FindTenant(t->store(), "A")->FirstName, QString("Bea"));
        QCOMPARE(idBox->tenantId(), QString("A")); // still on the tenant, no new row
        QCOMPARE(buttons(), QString("&New &Delete"));

        t->messages.answers << mrNo;
        QTest::mouseClick(window, Qt::LeftButton, {}, at("DeleteCancelButton"));
        QCOMPARE(t->messages.texts("dlg"), QStringList{"Are you sure you want to delete this data\nA (Bea)"});
    }

    void gridWritesTheRowsOfAStoredTenant()
    {
        t->tenant("A", "Ann", {"Room"}); // Room 100, this month's item posted
        open();
        form->openTenant("A");
        QCOMPARE(t->count("baldetail WHERE Amount = 10000"), 1);

        // A changed amount reaches the open items when the row is left.
        typeCell(0, TPrivateBillModel::Amount, "120");
        QTest::keyClick(grid, Qt::Key_Down); // below the last row: a new row
        QCOMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(t->count("baldetail WHERE Amount = 12000"), 1);
        QTest::keyClick(grid, Qt::Key_Up); // an untouched new row goes again
        QCOMPARE(grid->model()->rowCount(), 1);

        // Only the day: the items stay.
        typeCell(0, TPrivateBillModel::DateDue, "7");
        const bool committed = grid->commitPending();
        QCOMPARE(t->messages.texts("dlg").join("|"), QString());
        QVERIFY(committed);
        QCOMPARE(FindPrivateBill(t->store(), "A", "Room")->DateDue, 7);
        QCOMPARE(t->count("baldetail WHERE Amount = 12000"), 1);

        // This month's item settled: the change waits for the next period.
        Statement(t->store(), "UPDATE baldetail SET Paid = 'Yes'").exec();
        typeCell(0, TPrivateBillModel::Amount, "150");
        QVERIFY(grid->commitPending());
        QCOMPARE(t->messages.texts("dlg"),
                 QStringList{"Room was already paid; this change will take effect from the next period"});
        QCOMPARE(t->count("baldetail WHERE Amount = 12000"), 1);
        QCOMPARE(FindPrivateBill(t->store(), "A", "Room")->Amount, 150.0);

        // A new row without an amount is refused and stays.
        t->messages.clear();
        QTest::keyClick(grid, Qt::Key_Insert);
        typeCell(1, TPrivateBillModel::Bill, "Fridge");
        QTest::keyClick(grid, Qt::Key_Up);
        QCoreApplication::processEvents();
        QCOMPARE(t->messages.texts("dlg"), QStringList{"Amount must be higher than zero"});
        QCOMPARE(grid->currentIndex().row(), 1);
        typeCell(1, TPrivateBillModel::Amount, "15");
        typeCell(1, TPrivateBillModel::DateDue, "28");
        auto* perMonth = grid->model();
        perMonth->setData(perMonth->index(1, TPrivateBillModel::PerMonth), Qt::Checked, Qt::CheckStateRole);
        QTest::keyClick(grid, Qt::Key_Up);
        const std::optional<PrivateBillRow> fridge = FindPrivateBill(t->store(), "A", "Fridge");
        QVERIFY(fridge);
        QVERIFY(fridge->OnceLF);
        QVERIFY(!fridge->UsePct);
        QCOMPARE(t->count("baldetail WHERE BillID = 'Fridge'"), 1); // posted for this month as it is stored

        // Ctrl+Delete asks; the menu's Delete does not.
        QCOMPARE(grid->menu()->actions().size(), 2);
        QCOMPARE(grid->menu()->actions()[0]->text() + "," + grid->menu()->actions()[1]->text(), QString("Edit,Delete"));
        t->messages.answers << mrNo << mrYes;
        grid->setCurrentIndex(grid->model()->index(1, 0));
        QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(t->billsOf("A"), (QStringList{"Room", "Fridge"}));
        QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(t->messages.texts("dlg"),
                 (QStringList{"Amount must be higher than zero", "Delete record?", "Delete record?"}));
        QCOMPARE(t->billsOf("A"), QStringList{"Room"});
        grid->setCurrentIndex(grid->model()->index(0, 0));
        grid->menu()->actions()[1]->trigger();
        QCOMPARE(t->messages.shown.size(), 3);
        QVERIFY(t->billsOf("A").isEmpty());
        QCOMPARE(t->count("baldetail"), 2); // posted items (Room and Fridge of this month) stay
    }

    void dayCellOffersTheDaysOneToTwentyEight()
    {
        open();
        QTest::keyClick(grid, Qt::Key_Insert);
        const QModelIndex day = grid->model()->index(0, TPrivateBillModel::DateDue);
        grid->setCurrentIndex(day);
        grid->menu()->actions()[0]->trigger(); // the menu's Edit
        auto* days = qobject_cast<QComboBox*>(QApplication::focusWidget());
        QVERIFY(days);
        QCOMPARE(days->count(), 28);
        QCOMPARE(days->itemText(0) + "-" + days->itemText(27), QString("1-28"));
        QVERIFY(days->isEditable());
    }
};

QTEST_MAIN(TestTenantForm)
#include "tst_TenantForm.moc"
