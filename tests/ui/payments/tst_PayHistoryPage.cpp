// The payment history page "payedit" and the payment editing window: the
// period, editing a payment up and down, removing one, and the home entries.
#include "TenantBooks.h"
#include "TestBooks.h"
#include "app/ReadModel.h"
#include "ledger/common/Money.h"
#include "ledger/payments/PaymentDivisionWrites.h"
#include "ledger/payments/Waivers.h"
#include "ledger/properties/PropertyWrites.h"
#include "store/Statement.h"
#include "store/UnitOfWork.h"
#include "ui/main/TMainForm.h"
#include "ui/main/TPayHistoryPage.h"
#include "ui/payments/TPayEditForm.h"
#include "ui/payments/TPayWizard.h"
#include "ui/shell/Look.h"
#include "ui/shell/ModalRun.h"
#include "ui/shell/MoneyEdit.h"
#include "ui/shell/TPeriodBar.h"
#include "ui/shell/TTitleStrip.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

class TestPayHistoryPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<TenantBooks> t;
    std::unique_ptr<TMainForm> main;
    ModalRunner before;
    QStringList opened;

    TPayHistoryPage* page() { return qobject_cast<TPayHistoryPage*>(main->page("payedit")); }
    QTableView* list() { return child<QTableView>(page(), "List"); }
    void click(const char* button) { child<QPushButton>(page(), button)->click(); }
    void showPage()
    {
        main->RunAction(Action::PaymentHistory);
        QCOMPARE(main->currentPageName(), QString("payedit"));
    }
    // A payment divided and posted as the wizard posts it.
    qint64 pay(const QString& tenant, double amount, const char* day, const QString& note = {})
    {
        PayEntryRow p;
        p.TenantID = tenant;
        p.Amount = Money::nearest(amount);
        p.xDate = TestBooks::date(day);
        p.xNote = note;
        const qint64 xNo = PostPaymentDivision(t->store(), p, DividePayment(t->store(), tenant, p.Amount));
        t->dm.rereadAll();
        return xNo;
    }
    // The list as shown: the visible columns in their order.
    QStringList shownRows()
    {
        QStringList rows;
        QHeaderView* header = list()->horizontalHeader();
        for (int r = 0; r < list()->model()->rowCount(); ++r) {
            QStringList cells;
            for (int v = 0; v < header->count(); ++v) {
                const int c = header->logicalIndex(v);
                const QModelIndex cell = list()->model()->index(r, c);
                if (!header->isSectionHidden(c))
                    cells << qobject_cast<QStyledItemDelegate*>(list()->itemDelegateForIndex(cell))
                                 ->displayText(cell.data(), QLocale());
            }
            rows << cells.join(" | ");
        }
        return rows;
    }
    TPayEditForm* editForm() { return main->findChild<TPayEditForm*>(); }
    // Edits the selected payment's amount and saves it.
    void editAmount(double amount)
    {
        click("EditButton");
        TPayEditForm* form = editForm();
        QVERIFY(form && form->isVisible());
        QVERIFY(!form->isModal());
        child<MoneyEdit>(form, "AmountBox")->setAmount(Money::nearest(amount));
        t->messages.answers << mrYes;
        QPointer<TPayEditForm> gone(form);
        child<QPushButton>(form, "OKButton")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!gone);
    }

private slots:
    void initTestCase() { ApplyLook(*qApp); }
    void init()
    {
        t = std::make_unique<TenantBooks>();
        main = std::make_unique<TMainForm>(t->dm);
        main->show();
        opened.clear();
        before = SetModalRunner([this](QDialog& window) {
            opened << window.metaObject()->className();
            return int(QDialog::Rejected);
        });
    }
    void cleanup()
    {
        SetModalRunner(before);
        main.reset();
        t.reset();
    }

    // The current month at first, both ends included; a "To" before
    // "Period From" lists nothing; opening the page again goes back to the month.
    void listsThePaymentsOfThePeriod()
    {
        t->tenant("A");
        t->tenant("B");
        pay("A", 10, "2024-02-29");
        pay("A", 20, "2024-03-01", "Rent");
        pay("B", 30.5, "2024-03-31");
        pay("B", 40, "2024-04-01");
        showPage();
        QCOMPARE(child<QLabel>(page(), "PageHeading")->text(), QString("Payment History"));
        QCOMPARE(page()->period()->from(), TestBooks::date("2024-03-01"));
        QCOMPARE(page()->period()->to(), TestBooks::date("2024-03-31"));
        QStringList captions;
        QHeaderView* header = list()->horizontalHeader();
        for (int v = 0; v < header->count(); ++v)
            if (!header->isSectionHidden(header->logicalIndex(v)))
                captions << list()->model()->headerData(header->logicalIndex(v), Qt::Horizontal).toString();
        QCOMPARE(captions, (QStringList{"Date", "Tenant", "Amount", "Note", "Method", "Check No"}));
        QCOMPARE(shownRows(),
                 (QStringList{"03/31/2024 | B | $30.50 |  | Cash | ", "03/01/2024 | A | $20.00 | Rent | Cash | "}));
        QCOMPARE(t->messages.boxTitle, QString("Please Wait..."));
        QVERIFY(!t->messages.boxVisible);

        page()->period()->fromBox()->setDate(TestBooks::date("2024-02-01"));
        QCOMPARE(list()->model()->rowCount(), 3);
        page()->period()->toBox()->setDate(TestBooks::date("2024-01-31"));
        QCOMPARE(list()->model()->rowCount(), 0);
        click("EditButton"); // an empty list: nothing happens
        click("RemoveButton");
        QVERIFY(!editForm());
        QVERIFY(t->messages.texts("dlg").isEmpty());

        click("BackButton");
        QCOMPARE(main->currentPageName(), QString("home"));
        showPage();
        QCOMPARE(list()->model()->rowCount(), 2);
        click("AddButton");
        QCOMPARE(opened, QStringList{"TPayWizard"});
    }

    // The list follows the books without being told: a payment stored
    // through the ledger shows once the program is back in its event loop,
    // one the command line stores in another process once the window is
    // activated again.
    void theListFollowsTheBooks()
    {
        t->tenant("A");
        pay("A", 20, "2024-03-01");
        showPage();
        QCOMPARE(list()->model()->rowCount(), 1);

        PayEntryRow p;
        p.TenantID = "A";
        p.Amount = Money::nearest(30);
        p.xDate = TestBooks::date("2024-03-02");
        PostPaymentDivision(t->store(), p, DividePayment(t->store(), "A", p.Amount));
        QCoreApplication::processEvents();
        QCOMPARE(list()->model()->rowCount(), 2);

        QWidget terminal; // where the landlord types the command
        terminal.show();
        terminal.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&terminal));
        QProcess cli;
        cli.start(HAVERLET_CLI,
                  {"--home", t->home.path(), "--today", "2024-03-10", "pay", "A", "40", "--date", "2024-03-03"});
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(list()->model()->rowCount(), 2);
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main.get()));
        QCOMPARE(list()->model()->rowCount(), 3);
        QCOMPARE(shownRows().first(), QString("03/03/2024 | A | $40.00 |  | Cash | "));
    }

    // Where the books hold more than one property, the list can be narrowed
    // to the payments of one property's tenants.
    void listsOnePropertysPaymentsWhereThereAreTwo()
    {
        t->tenant("A");
        t->tenant("B");
        pay("A", 10, "2024-03-05");
        pay("B", 20, "2024-03-06");
        showPage();
        QVERIFY(!child<QComboBox>(page(), "PropertyBox")->isVisible());
        const qint64 oak = StoreProperty(t->store(), {0, "Oak Street", ""}).xNo;
        PlaceTenant(t->store(), "B", {oak, 0});
        click("BackButton");
        showPage();
        auto* box = child<QComboBox>(page(), "PropertyBox");
        QVERIFY(box->isVisible());
        QCOMPARE(list()->model()->rowCount(), 2);
        box->setCurrentIndex(box->findText("Oak Street"));
        QCOMPARE(shownRows(), (QStringList{"03/06/2024 | B | $20.00 |  | Cash | "}));
        box->setCurrentIndex(0);
        QCOMPARE(list()->model()->rowCount(), 2);
    }

    // Newest first; a caption click sorts by its column, a second click the
    // other way; Ctrl+End reaches the last of a long list that is fetched as
    // it scrolls; a double click or Enter on a row opens the editing window.
    void theListIsSortedAndReachedByTheKeyboard()
    {
        t->tenant("A");
        t->tenant("B");
        Statement insert(t->store(),
                         "INSERT INTO payentry(TenantID, xDate, Amount, Method, Discount)"
                         " VALUES(:id, :dt, :amt, 'Cash', 0)");
        for (int i = 0; i < 600; ++i)
            insert.bind(":id", i % 2 ? "A" : "B")
                .bind(":dt", QDate(2024, 3, 1 + i % 30))
                .bind(":amt", Money::fromCents(100 * (1 + i)))
                .exec();
        showPage();
        QCOMPARE(shownRows().first(), QString("03/30/2024 | A | $600.00 |  | Cash | "));
        QVERIFY(list()->model()->rowCount() < 600); // fetched as the list scrolls

        QHeaderView* header = list()->horizontalHeader();
        const auto clickCaption = [&](int column) {
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
        };
        const int amount = qobject_cast<ReadModel*>(list()->model())->column("Amount");
        clickCaption(amount);
        QStringList firsts{shownRows().first()};
        clickCaption(amount);
        firsts << shownRows().first();
        firsts.sort();
        QCOMPARE(firsts, (QStringList{"03/01/2024 | B | $1.00 |  | Cash | ", "03/30/2024 | A | $600.00 |  | Cash | "}));

        list()->setFocus();
        list()->setCurrentIndex(list()->model()->index(0, 0));
        QTest::keyClick(list(), Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(list()->currentIndex().row(), 599);
        QCOMPARE(list()->model()->rowCount(), 600);

        // The last row by Enter, the first by a double click: the two ends of the amounts.
        QTest::keyClick(list(), Qt::Key_Return);
        QList<double> opened{editForm()->storedPayment().Amount.toDouble()};
        delete editForm();
        list()->scrollToTop();
        const QPoint first = list()->visualRect(list()->model()->index(0, 1)).center();
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, first);
        QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, first);
        opened << editForm()->storedPayment().Amount.toDouble();
        std::sort(opened.begin(), opened.end());
        QCOMPARE(opened, (QList<double>{1.0, 600.0}));
    }

    // Raising a payment divides the difference over the open items, lowering
    // it takes it back from the deposit and then the newest paid items; the
    // list is re-read with the edited payment still selected.
    void editingRaisesAndLowersAPayment()
    {
        t->tenant("A");
        const qint64 item = t->addItem("A", "Rent", 100, 0, 0, 0, "No", TestBooks::date("2024-03-05"));
        pay("A", 5, "2024-03-02");
        const qint64 xNo = pay("A", 60, "2024-03-03");
        pay("A", 5, "2024-03-04");
        showPage();
        list()->setCurrentIndex(list()->model()->index(1, 1));
        QCOMPARE(page()->selectedPayment()->xNo, xNo);

        editAmount(95); // +35: the item is paid, 5 goes to the deposit
        QCOMPARE(t->item(item).AmtPaid, 100.0);
        QCOMPARE(t->item(item).Paid, QString("Yes"));
        QCOMPARE(t->deposits("A").back().Debit, 5.0);
        QCOMPARE(list()->currentIndex().row(), 1);
        QCOMPARE(shownRows()[1], QString("03/03/2024 | A | $95.00 |  | Cash | "));

        editAmount(40); // -55: 5 from the deposit, 50 from the item, reopened
        QCOMPARE(t->deposits("A").back().Credit, 5.0);
        QCOMPARE(t->item(item).AmtPaid, 50.0);
        QCOMPARE(t->item(item).Paid, QString("No"));
        QCOMPARE(t->storedBalance("A"), t->definedBalance("A"));
        QCOMPARE(list()->currentIndex().row(), 1);

        QCOMPARE(t->messages.texts("dlg"), QStringList(2, "Save the changes to this payment?"));
    }

    // "No" to the question goes back to the edits, kept as typed; closing
    // with changes asks before they are thrown away, closing without any
    // does not ask.
    void theEditsAreNotLostUnasked()
    {
        t->tenant("A");
        const qint64 xNo = pay("A", 25, "2024-03-03", "Rent");
        showPage();
        click("EditButton");
        QPointer<TPayEditForm> form = editForm();
        child<MoneyEdit>(form, "AmountBox")->setText("30");
        child<QLineEdit>(form, "NoteEdit")->setText("Rent and more");
        t->messages.answers << mrNo;
        child<QPushButton>(form, "OKButton")->click();
        QVERIFY(form->isVisible());
        QCOMPARE(child<MoneyEdit>(form, "AmountBox")->text(), QString("30"));
        QCOMPARE(child<QLineEdit>(form, "NoteEdit")->text(), QString("Rent and more"));

        for (const auto& close : std::initializer_list<std::function<void()>>{
                 [&] { child<QPushButton>(form, "CloseButton")->click(); },
                 [&] { QTest::keyClick(child<QLineEdit>(form, "NoteEdit"), Qt::Key_Escape); },
                 [&] { form->titleStrip()->button(TTitleStrip::CloseButton)->click(); }}) {
            t->messages.answers << mrNo;
            close();
            QVERIFY(form->isVisible());
        }
        QCOMPARE(t->messages.texts("dlg"),
                 (QStringList{"Save the changes to this payment?", "Discard the changes to this payment?",
                              "Discard the changes to this payment?", "Discard the changes to this payment?"}));
        t->messages.answers << mrYes;
        child<QPushButton>(form, "CloseButton")->click();
        QVERIFY(!form->isVisible());
        QCOMPARE(t->count(QString("payentry WHERE xNo = %1 AND Amount = 2500 AND xNote = 'Rent'").arg(xNo)), 1);

        // Unchanged: closed at once.
        t->messages.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        list()->setCurrentIndex(list()->model()->index(0, 0));
        click("EditButton");
        form = editForm();
        child<QPushButton>(form, "CloseButton")->click();
        QVERIFY(!form || !form->isVisible());
        QVERIFY(t->messages.texts("dlg").isEmpty());
    }

    // Leaving the amount at zero is refused at once and the stored amount
    // comes back; the other fields are stored as typed.
    void theEditingWindowChecksTheAmountAndStoresTheRest()
    {
        t->tenant("A");
        const qint64 xNo = pay("A", 25, "2024-03-03", "Rent");
        showPage();
        click("EditButton");
        TPayEditForm* form = editForm();
        QCOMPARE(form->windowTitle(), QString("Payment Editing"));
        QCOMPARE(child<QLineEdit>(form, "DateBox")->text(), QString("03/03/2024"));
        QVERIFY(child<QLineEdit>(form, "TenantBox")->isReadOnly());
        auto* amount = child<MoneyEdit>(form, "AmountBox");
        amount->setText("0");
        emit amount->editingFinished();
        QCOMPARE(t->messages.texts("dlg"), QStringList{"Amount must be greater than zero"});
        QCOMPARE(amount->text(), QString("$25.00"));

        child<MoneyEdit>(form, "DiscountBox")->setText("5");
        child<QComboBox>(form, "MethodBox")->setCurrentText("Check");
        child<QLineEdit>(form, "CheckNoEdit")->setText("77");
        child<QLineEdit>(form, "NoteEdit")->setText("Rent, late");
        t->messages.answers << mrYes;
        child<QPushButton>(form, "OKButton")->click();
        QCOMPARE(t->count(QString("payentry WHERE xNo = %1 AND Amount = 2500 AND Discount = 500 AND Method = 'Check'"
                                  " AND CheckNo = '77' AND xNote = 'Rent, late'")
                              .arg(xNo)),
                 1);
        QCOMPARE(t->deposits("A").back().xDesc, DepositText::paymentAdded(TestBooks::date("2024-03-03")));
    }

    // Removing a payment takes its value (amount and discount) back out of
    // the ledger: from the deposit, then the newest paid items.
    void removesAPayment()
    {
        t->tenant("A");
        const qint64 item = t->addItem("A", "Rent", 100, 0, 0, 0, "No", TestBooks::date("2024-03-05"));
        pay("A", 30, "2024-03-02");
        const qint64 xNo = pay("A", 90, "2024-03-03"); // closes the item, 20 to the deposit
        showPage();
        list()->setCurrentIndex(list()->model()->index(0, 0)); // the newest first
        click("RemoveButton");                                 // No
        QCOMPARE(list()->model()->rowCount(), 2);

        t->messages.answers << mrYes;
        click("RemoveButton");
        QVERIFY(t->messages.texts("dlg").last().startsWith(
            "Are you sure you want to delete this payment?\n03/03/2024, A, "));
        QCOMPARE(t->count(QString("payentry WHERE xNo = %1").arg(xNo)), 0);
        QCOMPARE(list()->model()->rowCount(), 1);
        QCOMPARE(list()->currentIndex().row(), 0);
        const DepositRow taken = t->deposits("A").back();
        QCOMPARE(taken.xDesc, DepositText::paymentDeleted(TestBooks::date("2024-03-03")));
        QCOMPARE(taken.Credit, 20.0);
        QCOMPARE(t->item(item).AmtPaid, 30.0);
        QCOMPARE(t->item(item).Paid, QString("No"));
        QCOMPARE(t->storedBalance("A"), t->definedBalance("A"));
    }

    // A month of more payments than the list reads at once: after another
    // program (haverlet-cli, say) changed the books, the page still removes a
    // payment at the first try, and fetches its further rows.
    void removesAPaymentAfterAnotherProgramWrote()
    {
        t->tenant("A");
        {
            UnitOfWork unit(t->store());
            Statement insert(t->store(),
                             "INSERT INTO payentry(xDate, Amount, TenantID, Method, Discount)"
                             " VALUES('2024-03-02', 100, 'A', 'Cash', 0)");
            for (int i = 0; i < 300; ++i)
                insert.exec();
            unit.commit();
        }
        t->deposit("A", 300);
        showPage();
        QVERIFY(list()->model()->canFetchMore({}));
        {
            Store other(t->storeFile());
            Statement(other, "INSERT INTO log(LogTime, Status) VALUES('2024-03-10T09:00:00', 'Fail')").exec();
        }
        list()->setCurrentIndex(list()->model()->index(0, 0));
        t->messages.answers << mrYes;
        click("RemoveButton");
        QVERIFY2(t->messages.texts("error").isEmpty(), qPrintable(t->messages.texts("error").join('\n')));
        QCOMPARE(t->count("payentry"), 299);
        QCOMPARE(t->storedBalance("A"), t->definedBalance("A"));
        while (list()->model()->canFetchMore({}))
            list()->model()->fetchMore({});
        QCOMPARE(list()->model()->rowCount(), 299);
    }

    // A payment that waived a late fee: removing it asks whether to take the
    // waiver back; "No" leaves the fee waived, "Yes" makes it owed again.
    void removingAPaymentAsksAboutItsWaivers()
    {
        for (const int answer : {mrNo, mrYes}) {
            const QString id = answer == mrYes ? "B" : "A";
            t->tenant(id);
            const qint64 item = t->addItem(id, "Rent", 100, 0, 10, 0, "No", TestBooks::date("2024-03-01"));
            PayEntryRow p;
            p.TenantID = id;
            p.Amount = 100_m;
            p.xDate = TestBooks::date("2024-03-04");
            PaymentDivision d = DividePayment(t->store(), id, p.Amount);
            RemoveLateFee(d, 0);
            PostPaymentDivision(t->store(), p, d);
            QCOMPARE(t->item(item).LateFee, 0.0);
            t->dm.rereadAll();
            showPage();
            list()->setCurrentIndex(list()->model()->index(0, 0));
            t->messages.answers << mrYes << answer;
            click("RemoveButton");
            QCOMPARE(t->messages.texts("dlg").last(), WaiverText::takeBackQuestion());
            QCOMPARE(t->item(item).LateFee, answer == mrYes ? 10.0 : 0.0);
            QCOMPARE(t->item(item).Paid, QString("No"));
            QCOMPARE(t->storedBalance(id), t->definedBalance(id));
        }
    }
};

QTEST_MAIN(TestPayHistoryPage)
#include "tst_PayHistoryPage.moc"
