// The private-bill wizard: choosing the tenant, adding, editing and deleting
// a bill, the refusals of each step, and opening it for one tenant.
#include "ScriptedMessages.h"
#include "TenantBooks.h"
#include "app/TDM.h"
#include "ledger/tenants/PrivateBillWrites.h"
#include "ledger/tenants/RentChangeWrites.h"
#include "ledger/tenants/TenantWrites.h"
#include "store/Clock.h"
#include "store/Statement.h"
#include "ui/shell/Help.h"
#include "ui/shell/Look.h"
#include "ui/shell/MoneyEdit.h"
#include "ui/shell/TBandedHeader.h"
#include "ui/tenants/TPrivBillWizard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QtTest>

namespace {

// A box filled the way a user does: its old text selected and typed over.
void type(QWidget* box, const QString& text)
{
    // An editable combo keeps its text in its line edit, so the keys go there.
    if (auto* combo = qobject_cast<QComboBox*>(box))
        box = combo->lineEdit();
    // Selecting the old text first makes the typed keys replace it instead of adding to it.
    if (auto* edit = qobject_cast<QLineEdit*>(box))
        edit->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(box))
        spin->selectAll();
    // An empty text deletes the selection, which leaves the box empty.
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, text);
}

QString headingOf(QWidget* page)
{
    // Reads the heading label that each page names PageHeading.
    return page->findChild<QLabel*>("PageHeading")->text();
}

QString noteOf(QWidget* page)
{
    // Not every page has a note, so a missing one reads as empty.
    auto* note = page->findChild<QLabel*>("PageText");
    return note ? note->text() : QString();
}

} // namespace

// Drives the private-bill wizard with real clicks and typed keys against a fresh store for each
// test, then checks both the windows and the stored rows.
class TestPrivBillWizard : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScriptedMessages> messages;
    // Provides the store file that the data module opens.
    std::unique_ptr<TestBooks> books;
    std::unique_ptr<TDM> dm;
    // Holds a reference to the data module, so cleanup deletes it before dm.
    std::unique_ptr<TPrivBillWizard> wizard;

    Store& store() { return dm->store(); }
    // Returns the first column of the first row the SQL yields.
    QVariant scalar(const QString& sql) { return Statement(store(), sql).scalar(); }
    // Counts bills of all tenants; init leaves 3, so any refused or cancelled step must leave 3.
    qint64 bills() { return scalar("select count(*) from privatebill").toLongLong(); }
    // Finds a child with the given object name anywhere in the wizard, or null.
    template <class W> W* field(const char* name) { return wizard->findChild<W*>(name); }
    QPushButton* button(const char* name) { return field<QPushButton>(name); }
    // Clicks the wizard's own buttons so their handlers run as they do for a user.
    void next() { QTest::mouseClick(wizard->NextButton(), Qt::LeftButton); }
    void back() { QTest::mouseClick(wizard->BackButton(), Qt::LeftButton); }
    // Gives one string per row of the bill list, with cells joined by '|', for example
    // "Room|$300.00|5|10.00|No|Yes".
    QStringList listed()
    {
        QStringList out;
        QAbstractItemModel* m = field<QTableView>("BillList")->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < m->columnCount(); ++c)
                cells << m->index(r, c).data().toString();
            out << cells.join('|');
        }
        return out;
    }

    // Writes a bill straight to the store with a late fee of 10, which the list shows as 10.00 and
    // which is not a percentage.
    void addBill(const QString& tenant, const QString& bill, double amount, int day)
    {
        PrivateBillRow row;
        row.TenantID = tenant;
        row.BillID = bill;
        row.Amount = Money::nearest(amount);
        row.DateDue = day;
        row.Latefee = 10;
        AddPrivateBill(store(), row);
    }
    // Opens the wizard for tenant A, showing its bills.
    void openForA()
    {
        // Opened with a tenant ID, the wizard skips the tenant step and lands on that tenant's
        // list.
        wizard = std::make_unique<TPrivBillWizard>(*dm, "A");
        wizard->show();
        QCOMPARE(wizard->currentIndex(), int(TPrivBillWizard::ListStep));
    }

private slots:
    void initTestCase()
    {
        ApplyLook(*qApp);
        BindHelp();
    }

    // Tenants A and B each rent a "Room"; A also pays for "Parking".
    void init()
    {
        // Today is fixed at 10 March 2024, so the posted dates checked below, 2024-03-01 and the
        // fee start of 2024-03-10, do not depend on the real date.
        Clock::setToday(QDate(2024, 3, 10));
        // Messages, books and data module are new for each test, so no store changes carry over.
        messages = std::make_unique<ScriptedMessages>();
        books = std::make_unique<TestBooks>();
        dm = std::make_unique<TDM>(books->storeFile());
        dm->DataModuleCreate();
        for (const char* id : {"A", "B"}) {
            TenantRow tenant;
            tenant.ID = id;
            tenant.FirstName = QString("First ") + id;
            StoreTenant(store(), tenant, true);
        }
        addBill("A", "Room", 300, 5);
        addBill("A", "Parking", 25.5, 12);
        addBill("B", "Room", 400, 5);
        // The rows were written straight to the store, so the data module's lists are read again
        // to see them.
        dm->rereadAll();
    }

    // Deletes in reverse of use: the wizard before the data module it refers to, and the data
    // module before the books whose file it opened; then today is unfixed.
    void cleanup()
    {
        wizard.reset();
        dm.reset();
        books.reset();
        messages.reset();
        Clock::setToday({});
    }

    void stepsShowTheirTexts()
    {
        // Built without a tenant, the wizard starts at the tenant step, with no row chosen.
        wizard = std::make_unique<TPrivBillWizard>(*dm);
        wizard->show();
        QCOMPARE(wizard->windowTitle(), QString("Private Bills"));
        QCOMPARE(wizard->helpTopic(), 21);
        QCOMPARE(HelpPage(HelpRequest::Topic, 21), QString(":/help/topic-21.html"));
        QWidget* page = wizard->currentPage();
        QCOMPARE(headingOf(page), QString("Select your Tenant to Add, Edit or Delete Private Bills"));
        QCOMPARE(noteOf(page),
                 QString("Note: This wizard is only for bills that apply to a single tenant in the "
                         "Haverlet system. If this is not what you want, please use the General Bill "
                         "Wizard."));
        QVERIFY(!wizard->BackButton()->isVisible());
        auto* tenants = field<QComboBox>("TenantBox");
        QCOMPARE(tenants->currentIndex(), -1);
        QVERIFY(!tenants->isEditable()); // only listed tenants can be chosen
        QCOMPARE(tenants->count(), 2);
        QStringList captions;
        // Only the drop-down's visible columns are compared; the hidden ones stay in the model.
        for (int c = 0; c < tenants->model()->columnCount(); ++c)
            if (!static_cast<QTableView*>(tenants->view())->isColumnHidden(c))
                captions << tenants->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(captions, (QStringList{"ID", "First Name", "Last Name"}));

        // Choosing the first row, tenant A, and pressing Next leads to A's list.
        tenants->setCurrentIndex(0);
        next();
        page = wizard->currentPage();
        QCOMPARE(headingOf(page), QString("Tenant ID : A"));
        auto* list = field<QTableView>("BillList");
        // The header groups columns under bands; each column is written as "band/caption", or just
        // the caption when it has no band.
        auto* header = qobject_cast<TBandedHeader*>(list->horizontalHeader());
        QStringList columns;
        for (int c = 0; c < list->model()->columnCount(); ++c)
            columns << (header->bandOf(c).isEmpty() ? "" : header->bandOf(c) + "/")
                    + list->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(columns,
                 (QStringList{"Bill", "Amount", "Date Due", "Late Fee/Amount", "Late Fee/Percent.", "Per Month"}));
        // Both of A's bills appear with the late fee of 10 from addBill, not a percentage and
        // charged per month.
        QCOMPARE(listed(), (QStringList{"Room|$300.00|5|10.00|No|Yes", "Parking|$25.50|12|10.00|No|Yes"}));
        QCOMPARE(wizard->NextButton()->text(), QString("&Finish"));
        QVERIFY(wizard->BackButton()->isVisible());

        QTest::mouseClick(button("AddButton"), Qt::LeftButton);
        page = wizard->currentPage();
        QCOMPARE(headingOf(page), QString("Please fill in the following information about the bill:"));
        QCOMPARE(noteOf(page), QString("(i.e. 1. Bill Name = Room\n2. Amount = $300\n3. Due Date = 28)"));
        QCOMPARE(wizard->NextButton()->text(), QString("&Next"));
        // The day list offers exactly the days every month has.
        auto* days = field<QComboBox>("DueDateBox");
        // The list offers 1 to 28, so the day falls in every month.
        QCOMPARE(days->count(), 28);
        QCOMPARE(days->itemText(0), QString("1"));
        QCOMPARE(days->itemText(27), QString("28"));
        // A new bill: nothing typed yet, the fee terms of every new bill (a
        // fixed late fee charged per month), as the tenant fast editor's grid
        // and the command line start one.
        QCOMPARE(field<QLineEdit>("BillNameEdit")->text(), QString());
        QCOMPARE(field<MoneyEdit>("AmountEdit")->amount("Amount").toDouble(), 0.0);
        QCOMPARE(days->currentText(), QString());
        // The check boxes start from a default PrivateBillRow; OnceLF is checked by default.
        QCOMPARE(field<QCheckBox>("UsePctCheck")->isChecked(), PrivateBillRow{}.UsePct);
        QCOMPARE(field<QCheckBox>("OnceLFCheck")->isChecked(), PrivateBillRow{}.OnceLF);
        QVERIFY(field<QCheckBox>("OnceLFCheck")->isChecked());

        // Valid values are typed so that Next passes the bill step and the late-fee texts can be
        // checked.
        type(field<QLineEdit>("BillNameEdit"), "Fridge");
        type(field<MoneyEdit>("AmountEdit"), "15");
        type(days, "1");
        next();
        page = wizard->currentPage();
        QCOMPARE(headingOf(page),
                 QString("In Haverlet, you can assess a late fee on a tenant for not paying a bill "
                         "on time. This can be done in one of two ways."));
        QCOMPARE(noteOf(page),
                 QString("By checking the percentage option, you may charge a percentage of the total "
                         "amount owed for being late, and by leaving it unchecked you are allowed to "
                         "charge a fixed amount for tardiness."));
        QCOMPARE(field<QCheckBox>("UsePctCheck")->text(), QString("Use Percentage on Late Fee Value"));
        QCOMPARE(field<QCheckBox>("OnceLFCheck")->text(), QString("Per Month Charge"));
        // Next on the late-fee step saves the bill and shows the done step with Yes preselected.
        next();
        page = wizard->currentPage();
        QCOMPARE(headingOf(page), QString("Private Bill data has been saved successfully"));
        QCOMPARE(field<QLabel>("QuestionLabel")->text(), QString("Do you want to add, edit or delete data again?"));
        QVERIFY(field<QRadioButton>("YesRadio")->isChecked());
        QVERIFY(messages->shown.isEmpty());
    }

    // Nothing chosen, or a tenant the list lacks: the wizard says so and stays.
    void theTenantMustBeChosen()
    {
        wizard = std::make_unique<TPrivBillWizard>(*dm);
        wizard->show();
        // Next with no tenant chosen is refused with an Ok message, and the wizard stays on the
        // tenant step.
        next();
        QCOMPARE(wizard->currentIndex(), int(TPrivBillWizard::TenantStep));
        QCOMPARE(messages->texts("dlg"), QStringList{"Tenant ID could not be empty "});
        QCOMPARE(messages->shown[0].kind, MsgKind::Information);
        QCOMPARE(messages->shown[0].buttons, MsgButtons::Ok);
        QCOMPARE(wizard->NextButton()->text(), QString("&Next"));

        messages->clear();
        // A tenant ID that is not in the list is refused already while the wizard is built; this
        // local wizard stays on the tenant step.
        TPrivBillWizard unknown(*dm, "Z");
        QCOMPARE(unknown.currentIndex(), int(TPrivBillWizard::TenantStep));
        QCOMPARE(messages->texts("dlg"), QStringList{"Tenant ID could not be empty "});
    }

    // "View Private Bill" lands on the tenant's list, also for a tenant far
    // down a long list that has not been read that far yet.
    void openedForATenantShowsItsBills()
    {
        // Adds 600 tenants, T0001 to T0600 (printf pads to four digits), so that T0590 lies far
        // down the list.
        Statement(store(),
                  "with recursive n(i) as (select 1 union all select i + 1 from n where i < 600)"
                  " insert into tenant(ID) select printf('T%04d', i) from n")
            .exec();
        PrivateBillRow row;
        row.TenantID = "T0590";
        row.BillID = "Garage";
        row.Amount = 60_m;
        row.DateDue = 28;
        AddPrivateBill(store(), row);
        dm->rereadAll();

        wizard = std::make_unique<TPrivBillWizard>(*dm, "T0590");
        wizard->show();
        QCOMPARE(wizard->currentIndex(), int(TPrivBillWizard::ListStep));
        QCOMPARE(headingOf(wizard->currentPage()), QString("Tenant ID : T0590"));
        // The bill's late fee was never set, so it shows the default 0.00.
        QCOMPARE(listed(), QStringList{"Garage|$60.00|28|0.00|No|Yes"});
        QCOMPARE(wizard->NextButton()->text(), QString("&Finish"));
        QVERIFY(wizard->BackButton()->isVisible());
        QVERIFY(messages->shown.isEmpty());

        // Finish on the list accepts the dialog and closes it.
        next(); // Finish on the list closes the wizard
        QVERIFY(!wizard->isVisible());
        QCOMPARE(wizard->result(), int(QDialog::Accepted));
    }

    // A bill due on the 1st is posted for this month at once, on the 10th: it
    // owes no late fee for the days before it existed, only from then on;
    // "No" on the last step closes the wizard.
    void addsABill()
    {
        openForA();
        QTest::mouseClick(button("AddButton"), Qt::LeftButton);
        // The spaces around the name are not stored: the bill is found as "Fridge".
        type(field<QLineEdit>("BillNameEdit"), "  Fridge ");
        type(field<MoneyEdit>("AmountEdit"), "15.75");
        type(field<QComboBox>("DueDateBox"), "1");
        next();
        QCOMPARE(wizard->currentIndex(), int(TPrivBillWizard::LateFeeStep));
        type(field<MoneyEdit>("LateFeeEdit"), "2");
        // OnceLF starts checked, so this click unchecks it and the bill charges its fee only once.
        QTest::mouseClick(field<QCheckBox>("OnceLFCheck"), Qt::LeftButton);
        next();
        QCOMPARE(wizard->currentIndex(), int(TPrivBillWizard::DoneStep));
        // Once the bill is saved, Back is hidden on the done step.
        QVERIFY(!wizard->BackButton()->isVisible());

        const std::optional<PrivateBillRow> stored = FindPrivateBill(store(), "A", "Fridge");
        QVERIFY(stored);
        QCOMPARE(stored->Amount, 15.75);
        QCOMPARE(stored->DateDue, 1);
        QCOMPARE(stored->Latefee, 2.0);
        QVERIFY(!stored->UsePct);
        QVERIFY(!stored->OnceLF);
        // The posted item for March holds 1575 cents, is due 2024-03-01 and owes no fee, and its
        // fee counts from today, 2024-03-10, the day the bill was made.
        QCOMPARE(scalar("select Amount || '|' || DateDue || '|' || LateFee || '|' || FeeFrom from baldetail"
                        " where TenantID = 'A' and BillID = 'Fridge'")
                     .toString(),
                 QString("1575|2024-03-01|0|2024-03-10"));

        // The radios only switch the caption: No shows Finish and Yes shows Next.
        QTest::mouseClick(field<QRadioButton>("NoRadio"), Qt::LeftButton);
        QCOMPARE(wizard->NextButton()->text(), QString("&Finish"));
        QTest::mouseClick(field<QRadioButton>("YesRadio"), Qt::LeftButton);
        QCOMPARE(wizard->NextButton()->text(), QString("&Next"));
        QTest::mouseClick(field<QRadioButton>("NoRadio"), Qt::LeftButton);
        next();
        QVERIFY(!wizard->isVisible());
        QCOMPARE(wizard->result(), int(QDialog::Accepted));
        QCOMPARE(scalar("select LateFee from baldetail where BillID = 'Fridge'").toLongLong() / 100.0, 0.0);
        // No wait cursor is left set after the save.
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(messages->shown.isEmpty());
    }

    // The late-fee step takes grace days and a cap; a cap that is no amount
    // or percentage is refused there and nothing is stored. A first month
    // posted after its due day counts its grace from today: no fee yet.
    // Editing shows the limits stored.
    void takesGraceDaysAndACap()
    {
        openForA();
        QTest::mouseClick(button("AddButton"), Qt::LeftButton);
        type(field<QLineEdit>("BillNameEdit"), "Locker");
        type(field<MoneyEdit>("AmountEdit"), "300");
        type(field<QComboBox>("DueDateBox"), "1");
        next();
        type(field<MoneyEdit>("LateFeeEdit"), "2");
        type(field<QSpinBox>("GraceDaysBox"), "5");
        // "ten" is neither an amount nor a percentage, so the step is refused and no bill is
        // written.
        type(field<QLineEdit>("LateFeeCapEdit"), "ten");
        next();
        QCOMPARE(wizard->currentIndex(), int(TPrivBillWizard::LateFeeStep));
        QCOMPARE(messages->texts("dlg"),
                 QStringList{"Late Fee Cap must be an amount, such as 50, or a percentage, such as 10%"});
        QCOMPARE(bills(), 3);

        // "10%" is stored as a cap of 10 with CapPct set.
        type(field<QLineEdit>("LateFeeCapEdit"), "10%");
        next();
        QCOMPARE(wizard->currentIndex(), int(TPrivBillWizard::DoneStep));
        const std::optional<PrivateBillRow> stored = FindPrivateBill(store(), "A", "Locker");
        QVERIFY(stored);
        QCOMPARE(stored->GraceDays, 5);
        QCOMPARE(stored->LateFeeCap, std::optional<double>(10));
        QVERIFY(stored->CapPct);
        // Grace counts from today, the 10th, for a bill due on the 1st, so five grace days leave
        // no fee yet.
        QCOMPARE(scalar("select LateFee from baldetail where BillID = 'Locker'").toLongLong() / 100.0, 0.0);

        // Yes goes back to the tenant step with A still chosen, and Next then shows A's list.
        next(); // Yes: again
        next(); // the tenant chosen: its list
        // Locker was added last, so it sits in the list's last row.
        field<QTableView>("BillList")->selectRow(int(listed().size()) - 1);
        QTest::mouseClick(button("EditButton"), Qt::LeftButton);
        QCOMPARE(field<QLineEdit>("BillNameEdit")->text(), QString("Locker"));
        QCOMPARE(field<QSpinBox>("GraceDaysBox")->value(), 5);
        QCOMPARE(field<QLineEdit>("LateFeeCapEdit")->text(), QString("10%"));
        QCOMPARE(field<QSpinBox>("GraceDaysBox")->accessibleName(), QString("Grace Days"));
        QCOMPARE(field<QLineEdit>("LateFeeCapEdit")->accessibleName(), QString("Late Fee Cap"));
    }

    // A bill whose amount changed from a month on shows its amounts when edited.
    void showsTheAmountsOfAChangedBill()
    {
        // Room changes from 300 to 320 from June 2024, so editing it shows both amounts and the
        // month of the change.
        ChangeRentFrom(store(), "A", "Room", 320_m, QDate(2024, 6, 1));
        openForA();
        field<QTableView>("BillList")->selectRow(0);
        QTest::mouseClick(button("EditButton"), Qt::LeftButton);
        QCOMPARE(field<QLineEdit>("BillNameEdit")->text(), QString("Room"));
        auto* history = field<QLabel>("AmountHistoryLabel");
        QVERIFY(history->isVisible());
        QCOMPARE(history->text(), QString("Amounts: %1, from 06/2024 %2").arg(FormatMoney(300_m), FormatMoney(320_m)));
        QCOMPARE(history->accessibleName(), QString("Amount History"));
    }

    // "Yes" on the last step starts again at the first, the tenant still chosen.
    void goesAgain()
    {
        // After a bill is added, Yes returns to the tenant step with A still chosen; the list then
        // has 3 rows.
        openForA();
        QTest::mouseClick(button("AddButton"), Qt::LeftButton);
        type(field<QLineEdit>("BillNameEdit"), "Fridge");
        type(field<MoneyEdit>("AmountEdit"), "15");
        type(field<QComboBox>("DueDateBox"), "3");
        next();
        next();
        next(); // Yes is preselected
        QCOMPARE(wizard->currentIndex(), int(TPrivBillWizard::TenantStep));
        QVERIFY(!wizard->BackButton()->isVisible());
        QCOMPARE(wizard->NextButton()->text(), QString("&Next"));
        next();
        QCOMPARE(listed().size(), 3);
    }

    void billStepRefusals_data()
    {
        QTest::addColumn<bool>("edit"); // edits "Room" instead of adding
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("refusal");
        // Every faulty day, whether out of range, missing or not a number, gets the same refusal.
        const QString dayRefusal = "Due Date must be a day from 1 to 28, so that the bill falls due in every month";
        // A name of spaces only counts as empty.
        QTest::newRow("no name") << false << "   "
                                 << "10"
                                 << "5"
                                 << "Bill Name could not be empty";
        QTest::newRow("amount 0") << false << "Fridge"
                                  << "0"
                                  << "5"
                                  << "Amount must be higher than zero";
        // Room is already one of A's bills.
        QTest::newRow("name used") << false << "Room"
                                   << "10"
                                   << "5"
                                   << "Bill Name is already used";
        // Editing Room and renaming it to Parking clashes with A's other bill.
        QTest::newRow("renamed to a name used") << true << "Parking"
                                                << "300"
                                                << "5"
                                                << "Bill Name is already used";
        QTest::newRow("day 29") << false << "Fridge"
                                << "10"
                                << "29" << dayRefusal;
        QTest::newRow("day 0") << false << "Fridge"
                               << "10"
                               << "0" << dayRefusal;
        QTest::newRow("no day") << false << "Fridge"
                                << "10"
                                << "" << dayRefusal;
        QTest::newRow("day not a number") << false << "Fridge"
                                          << "10"
                                          << "5th" << dayRefusal;
        QTest::newRow("edited day 31") << true << "Room"
                                       << "300"
                                       << "31" << dayRefusal;
    }
    // The name box holds no more than the column takes: a 21st character is not taken.
    void theNameBoxHoldsTwentyCharacters()
    {
        // "Refrigerator-Freezers" has 21 characters, so the final s is not taken.
        openForA();
        QTest::mouseClick(button("AddButton"), Qt::LeftButton);
        type(field<QLineEdit>("BillNameEdit"), "Refrigerator-Freezers");
        QCOMPARE(field<QLineEdit>("BillNameEdit")->text(), QString("Refrigerator-Freezer"));
    }

    // Each row is refused on Next: the wizard stays on the bill step with the typed values kept,
    // and the store is unchanged, still 3 bills with Room due on the 5th.
    void billStepRefusals()
    {
        QFETCH(bool, edit);
        QFETCH(QString, name);
        QFETCH(QString, amount);
        QFETCH(QString, day);
        QFETCH(QString, refusal);
        openForA();
        QTest::mouseClick(button(edit ? "EditButton" : "AddButton"), Qt::LeftButton);
        type(field<QLineEdit>("BillNameEdit"), name);
        type(field<MoneyEdit>("AmountEdit"), amount);
        type(field<QComboBox>("DueDateBox"), day);
        next();
        QCOMPARE(messages->texts("dlg"), QStringList{refusal});
        QCOMPARE(messages->shown[0].buttons, MsgButtons::Ok);
        QCOMPARE(wizard->currentIndex(), int(TPrivBillWizard::BillStep));
        QCOMPARE(field<QLineEdit>("BillNameEdit")->text(), name);
        QCOMPARE(field<MoneyEdit>("AmountEdit")->amount("Amount").toDouble(), amount.toDouble());
        QCOMPARE(field<QComboBox>("DueDateBox")->currentText(), day);
        QCOMPARE(bills(), 3);
        QCOMPARE(FindPrivateBill(store(), "A", "Room")->DateDue, 5);
    }

    // A store failure on the late-fee step: the wizard says so, keeps the
    // step and its values, and stores the bill once the store takes it.
    void aFailedSaveStaysOnTheStep()
    {
        // The trigger makes every insert into privatebill abort with "disk full", so the save
        // fails inside the store.
        Statement(store(),
                  "create trigger refuse before insert on privatebill"
                  " begin select raise(abort, 'disk full'); end")
            .exec();
        openForA();
        QTest::mouseClick(button("AddButton"), Qt::LeftButton);
        type(field<QLineEdit>("BillNameEdit"), "Fridge");
        type(field<MoneyEdit>("AmountEdit"), "15");
        type(field<QComboBox>("DueDateBox"), "3");
        next();
        type(field<MoneyEdit>("LateFeeEdit"), "4");
        next();
        QCOMPARE(messages->texts("dlg").size(), 1);
        // The message starts with a fixed line and ends with the store's own error text.
        const QStringList lines = messages->texts("dlg").first().split('\n');
        QCOMPARE(lines.first(), QString("Saving Data was failed"));
        QVERIFY2(lines.last().contains("disk full"), qPrintable(lines.last())); // the store's own words
        QCOMPARE(wizard->currentIndex(), int(TPrivBillWizard::LateFeeStep));
        QCOMPARE(field<MoneyEdit>("LateFeeEdit")->rate("Late Fee"), 4.0);
        QCOMPARE(bills(), 3);
        // No posted item was written either, so the failed save left nothing behind.
        QCOMPARE(scalar("select count(*) from baldetail where BillID = 'Fridge'").toInt(), 0);

        // Without the trigger the same values are saved on the next try.
        Statement(store(), "drop trigger refuse").exec();
        next();
        QCOMPARE(wizard->currentIndex(), int(TPrivBillWizard::DoneStep));
        QCOMPARE(FindPrivateBill(store(), "A", "Fridge")->Latefee, 4.0);
    }

    void editsABill_data()
    {
        QTest::addColumn<double>("stored");  // Room's amount before editing
        QTest::addColumn<bool>("marchPaid"); // this month's item is settled
        QTest::addColumn<QString>("amount"); // typed into the amount box; empty: left alone
        QTest::addColumn<double>("storedAfter");
        QTest::addColumn<double>("itemsAfter"); // Amount of both open and settled items
        QTest::addColumn<QStringList>("notices");
        QTest::newRow("only the day") << 300.0 << false << "" << 300.0 << 300.0 << QStringList{};
        // An amount with cents that is left untouched is stored back unchanged.
        QTest::newRow("an amount of cents left alone") << 333.33 << false << "" << 333.33 << 333.33 << QStringList{};
        QTest::newRow("new amount") << 300.0 << false << "320" << 320.0 << 320.0 << QStringList{};
        // With March paid, the bill becomes 320 but the paid item stays at 300, and the wizard
        // says the change takes effect from the next period.
        QTest::newRow("new amount, this month paid")
            << 300.0 << true << "320" << 320.0 << 300.0
            << QStringList{"Room was already paid; this change will take effect from the next period"};
    }
    // Editing "Room" (day 5 to day 7, a late fee of 3 per cent): a new amount
    // reaches the open items unless this month's item is already paid.
    void editsABill()
    {
        QFETCH(double, stored);
        QFETCH(bool, marchPaid);
        QFETCH(QString, amount);
        QFETCH(double, storedAfter);
        QFETCH(double, itemsAfter);
        QFETCH(QStringList, notices);
        // The bill and its posted item are both set to the row's starting amount.
        Statement(store(), "update privatebill set Amount = :a where TenantID = 'A' and BillID = 'Room'")
            .bind(":a", Money::nearest(stored))
            .exec();
        Statement(store(), "update baldetail set Amount = :a where TenantID = 'A' and BillID = 'Room'")
            .bind(":a", Money::nearest(stored))
            .exec();
        // This marks every item of A's as paid, Parking's included.
        if (marchPaid)
            Statement(store(), "update baldetail set Paid = 'Yes', AmtPaid = Amount where TenantID = 'A'").exec();
        openForA();
        QTest::mouseClick(button("EditButton"), Qt::LeftButton); // the first row, "Room", is selected
        QCOMPARE(field<QLineEdit>("BillNameEdit")->text(), QString("Room"));
        QCOMPARE(field<QComboBox>("DueDateBox")->currentText(), QString("5"));
        if (!amount.isEmpty())
            type(field<MoneyEdit>("AmountEdit"), amount);
        // The due day moves from 5 to 7.
        type(field<QComboBox>("DueDateBox"), "7");
        next();
        // The late-fee box shows the stored 10 before it is overwritten.
        QCOMPARE(field<MoneyEdit>("LateFeeEdit")->rate("Late Fee"), 10.0);
        type(field<MoneyEdit>("LateFeeEdit"), "3");
        // UsePct starts unchecked for Room, so this click turns the fee into a percentage.
        QTest::mouseClick(field<QCheckBox>("UsePctCheck"), Qt::LeftButton);
        next();
        QCOMPARE(messages->texts("dlg"), notices);
        QCOMPARE(wizard->currentIndex(), int(TPrivBillWizard::DoneStep));

        const PrivateBillRow room = *FindPrivateBill(store(), "A", "Room");
        QCOMPARE(room.Amount, storedAfter);
        QCOMPARE(room.DateDue, 7);
        QCOMPARE(room.Latefee, 3.0);
        QVERIFY(room.UsePct);
        QCOMPARE(bills(), 3);
        QCOMPARE(scalar("select Amount from baldetail where TenantID = 'A' and BillID = 'Room'").toLongLong() / 100.0,
                 itemsAfter);
        // The posted item keeps its due date of 2024-03-05; only the bill's day changes.
        QCOMPARE(scalar("select DateDue from baldetail where TenantID = 'A' and BillID = 'Room'").toString(),
                 QString("2024-03-05"));
        // Tenant B's Room, with the same name, is not touched.
        QCOMPARE(scalar("select Amount from baldetail where TenantID = 'B'").toLongLong() / 100.0, 400.0);
    }

    // A renamed bill is stored under its new name and takes its posted items along.
    void renamesABill()
    {
        // Two Nexts pass the bill step and the late-fee step; the posted item of 30000 cents now
        // carries the new name.
        openForA();
        QTest::mouseClick(button("EditButton"), Qt::LeftButton);
        type(field<QLineEdit>("BillNameEdit"), "Flat");
        next();
        next();
        QVERIFY(!FindPrivateBill(store(), "A", "Room"));
        QCOMPARE(FindPrivateBill(store(), "A", "Flat")->Amount, 300.0);
        QCOMPARE(scalar("select BillID from baldetail where TenantID = 'A' and Amount = 30000").toString(),
                 QString("Flat"));
    }

    // Delete asks first; the posted items stay.
    void deletesABill()
    {
        openForA();
        // Row 1 is Parking; without a scripted answer the question is answered No and nothing is
        // deleted.
        field<QTableView>("BillList")->selectRow(1);
        QTest::mouseClick(button("DeleteButton"), Qt::LeftButton); // answered No
        QCOMPARE(messages->texts("dlg"),
                 QStringList{"Are you sure you want to delete this private bill?\nParking of tenant A"});
        QCOMPARE(messages->shown[0].kind, MsgKind::Confirmation);
        QCOMPARE(messages->shown[0].buttons, MsgButtons::YesNo);
        QCOMPARE(bills(), 3);

        // Queues Yes for the next question, so the delete goes through.
        messages->answers << mrYes;
        QTest::mouseClick(button("DeleteButton"), Qt::LeftButton);
        QVERIFY(!FindPrivateBill(store(), "A", "Parking"));
        QCOMPARE(listed(), QStringList{"Room|$300.00|5|10.00|No|Yes"});
        // The posted item of the deleted bill stays in the store.
        QCOMPARE(scalar("select count(*) from baldetail where BillID = 'Parking'").toInt(), 1);

        messages->answers << mrYes;
        // A second Yes deletes Room, leaving A's list empty.
        QTest::mouseClick(button("DeleteButton"), Qt::LeftButton);
        QCOMPARE(listed(), QStringList{});
        QCOMPARE(bills(), 1); // B's "Room" stays

        // On an empty list Delete and Edit do nothing and say nothing.
        messages->clear();
        // With no rows, Delete and Edit neither ask nor leave the list step.
        QTest::mouseClick(button("DeleteButton"), Qt::LeftButton);
        QTest::mouseClick(button("EditButton"), Qt::LeftButton);
        QVERIFY(messages->shown.isEmpty());
        QCOMPARE(wizard->currentIndex(), int(TPrivBillWizard::ListStep));
    }

    // Back walks the steps as they came; a bill left by Back or Cancel is never stored.
    void backAndCancelStoreNothing()
    {
        openForA();
        QTest::mouseClick(button("AddButton"), Qt::LeftButton);
        type(field<QLineEdit>("BillNameEdit"), "Fridge");
        type(field<MoneyEdit>("AmountEdit"), "15");
        type(field<QComboBox>("DueDateBox"), "3");
        next();
        // Back from the late-fee step keeps the typed values on the bill step.
        back();
        QCOMPARE(wizard->currentIndex(), int(TPrivBillWizard::BillStep));
        QCOMPARE(field<QLineEdit>("BillNameEdit")->text(), QString("Fridge"));
        // Back from the bill step drops the add: the mode returns to None.
        back();
        QCOMPARE(wizard->currentIndex(), int(TPrivBillWizard::ListStep));
        QCOMPARE(wizard->NextButton()->text(), QString("&Finish"));
        QCOMPARE(wizard->mode(), TPrivBillWizard::Mode::None);
        back();
        QCOMPARE(wizard->currentIndex(), int(TPrivBillWizard::TenantStep));
        QCOMPARE(wizard->NextButton()->text(), QString("&Next"));
        QVERIFY(!wizard->BackButton()->isVisible());

        // A is still chosen, so Next leads straight to the list; the edited amount is cancelled
        // from the late-fee step, and Room keeps 300.
        next();
        QTest::mouseClick(button("EditButton"), Qt::LeftButton);
        type(field<MoneyEdit>("AmountEdit"), "999");
        next();
        QTest::mouseClick(wizard->CancelButton(), Qt::LeftButton);
        QCOMPARE(wizard->result(), int(QDialog::Rejected));
        QCOMPARE(bills(), 3);
        QCOMPARE(FindPrivateBill(store(), "A", "Room")->Amount, 300.0);
        QVERIFY(messages->shown.isEmpty());
    }
};

QTEST_MAIN(TestPrivBillWizard)
#include "tst_PrivBillWizard.moc"
