// The payment wizard and its division review: a payment walked through every
// step, reviewed and posted; the "Remove Late Fee" tick; the refusals; the
// way into the tenant wizard for an unknown ID.
#include "TenantBooks.h"
#include "TestBooks.h"
#include "ledger/common/Money.h"
#include "ledger/deposit/DepositWrites.h"
#include "ui/payments/TPayDivForm.h"
#include "ui/payments/TPayDivModel.h"
#include "ui/payments/TPayWizard.h"
#include "ui/shell/Look.h"
#include "ui/shell/ModalRun.h"
#include "ui/shell/MoneyEdit.h"
#include "ui/shell/TTitleStrip.h"
#include "ui/tenants/TTenantLookup.h"
#include "ui/tenants/TTenantWizard.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

namespace {

QString page(const TPayWizard& w)
{
    return w.currentPage()->objectName();
}

void next(TPayWizard& w)
{
    w.NextButton()->click();
}

// The grid as the user reads it: every cell's text, the tick as Yes/No.
QStringList rowsOf(const QTableView* grid)
{
    QStringList rows;
    const QAbstractItemModel* m = grid->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < TPayDivModel::ColRMLateFee; ++c)
            cells << m->index(r, c).data().toString();
        const QVariant tick = m->index(r, TPayDivModel::ColRMLateFee).data(Qt::CheckStateRole);
        cells << (tick.isNull() ? "-" : tick.toInt() == Qt::Checked ? "Yes" : "No");
        rows << cells.join(" | ");
    }
    return rows;
}

Money sumOf(const PaymentDivision& d)
{
    Money sum = d.depositAmount();
    for (const PayDivisionRow& r : d.rows)
        sum += r.AmtPaid + r.LFPaid;
    return sum;
}

// The place money is shown in, for one test.
struct PlaceForTest
{
    explicit PlaceForTest(const QString& name) { QLocale::setDefault(QLocale(name)); }
    ~PlaceForTest() { QLocale::setDefault(saved); }
    const QLocale saved;
};

} // namespace

class TestPayWizard : public QObject
{
    Q_OBJECT

    std::unique_ptr<TenantBooks> t;
    ModalRunner before;
    // What the review does when it opens; it is closed afterwards.
    std::function<void(TPayDivForm&)> review;
    std::function<void(TTenantWizard&)> tenantWizard;
    QStringList opened;

    // The amount typed from the keyboard over what the box shows.
    static void typeAmount(TPayWizard& w, const QString& typed)
    {
        auto* box = child<MoneyEdit>(&w, "AmountBox");
        box->selectAll();
        QTest::keyClicks(box, typed);
    }

    // A payment entered up to the note step.
    void enter(TPayWizard& w, const QString& tenant, const QString& amount)
    {
        child<TTenantLookup>(&w, "TenantBox")->setTenantId(tenant);
        next(w);
        QCOMPARE(page(w), QString("AmountPage"));
        typeAmount(w, amount);
        next(w);
        QCOMPARE(page(w), QString("MethodPage"));
        next(w);
        QCOMPARE(page(w), QString("NotePage"));
    }

    // Tenant A's open items, oldest first: I1 (100, late fee 10) and I2 (50).
    std::pair<qint64, qint64> openItems()
    {
        t->tenant("A");
        return {t->addItem("A", "I1", 100, 0, 10, 0, "No", TestBooks::date("2024-01-05")),
                t->addItem("A", "I2", 50, 0, 0, 0, "No", TestBooks::date("2024-02-05"))};
    }

private slots:
    void initTestCase() { ApplyLook(*qApp); }
    void init()
    {
        t = std::make_unique<TenantBooks>();
        opened.clear();
        review = nullptr;
        tenantWizard = nullptr;
        before = SetModalRunner([this](QDialog& window) {
            window.show();
            opened << window.metaObject()->className();
            if (auto* form = qobject_cast<TPayDivForm*>(&window); form && review)
                review(*form);
            if (auto* wizard = qobject_cast<TTenantWizard*>(&window); wizard && tenantWizard)
                tenantWizard(*wizard);
            window.close();
            return int(window.result());
        });
    }
    void cleanup()
    {
        SetModalRunner(before);
        t.reset();
    }

    // Open items I1 (100, late fee 10) and I2 (50); a check of 150: I1 is
    // paid with its fee, I2 gets the 40 left and stays open.
    void dividesThePaymentAfterTheReview()
    {
        const auto [i1, i2] = openItems();
        TPayWizard w(t->dm);
        w.show();
        QCOMPARE(w.windowTitle(), QString("Payments Entry Wizard"));
        QCOMPARE(w.helpTopic(), 31);
        QCOMPARE(page(w), QString("TenantPage"));
        QVERIFY(!w.BackButton()->isVisible());
        QCOMPARE(child<QDateEdit>(&w, "DateBox")->date(), TestBooks::date("2024-03-10"));

        child<TTenantLookup>(&w, "TenantBox")->setTenantId("A");
        next(w);
        QVERIFY(w.BackButton()->isVisible());
        child<QDateEdit>(&w, "DateBox")->setDate(TestBooks::date("2024-03-08"));
        typeAmount(w, "150");
        next(w);
        QCOMPARE(page(w), QString("MethodPage"));
        QVERIFY(child<QRadioButton>(&w, "CashChoice")->isChecked());
        QVERIFY(!child<QLineEdit>(&w, "CheckNoEdit")->isVisible());
        child<QRadioButton>(&w, "CheckChoice")->click();
        QVERIFY(child<QLineEdit>(&w, "CheckNoEdit")->isVisible());
        child<QLineEdit>(&w, "CheckNoEdit")->setText("4711");
        w.BackButton()->click();
        QCOMPARE(page(w), QString("AmountPage"));
        next(w);
        next(w);
        QCOMPARE(page(w), QString("NotePage"));
        child<QLineEdit>(&w, "NoteEdit")->setText("Partial Payment for Rent");

        QStringList shown;
        review = [&](TPayDivForm& form) {
            QCOMPARE(form.windowTitle(), QString("Payments Division"));
            QStringList captions;
            for (int c = 0; c < TPayDivModel::ColumnCount; ++c)
                captions << form.grid()->model()->headerData(c, Qt::Horizontal).toString();
            QCOMPARE(captions,
                     (QStringList{"Description", "Due Date", "Amount", "Late Fee", "Amt Paid", "Late Fee Paid",
                                  "Remove Late Fee"}));
            shown = rowsOf(form.grid());
            // Only the tick can be changed.
            for (int c = 0; c < TPayDivModel::ColumnCount; ++c)
                QCOMPARE(bool(form.grid()->model()->index(0, c).flags() & Qt::ItemIsUserCheckable),
                         c == TPayDivModel::ColRMLateFee);
            QCOMPARE(form.grid()->editTriggers(), QAbstractItemView::NoEditTriggers);
            QVERIFY(t->count("payentry") == 0); // nothing is written before the review ends
            child<QPushButton>(&form, "PostButton")->click();
        };
        next(w);
        QCOMPARE(opened, QStringList{"TPayDivForm"});
        QCOMPARE(shown,
                 (QStringList{"I1 | 01/05/2024 | $100.00 | $10.00 | $100.00 | $10.00 | No",
                              "I2 | 02/05/2024 | $50.00 | $0.00 | $40.00 | $0.00 | No"}));

        QCOMPARE(page(w), QString("DonePage"));
        QVERIFY(!w.BackButton()->isEnabled()); // what is posted is posted
        const ItemRow first = t->item(i1), second = t->item(i2);
        QCOMPARE(first.Paid, QString("Yes"));
        QCOMPARE(first.LFPaid, 10.0);
        QCOMPARE(second.Paid, QString("No"));
        QCOMPARE(second.AmtPaid, 40.0);
        QCOMPARE(t->count("payentry WHERE TenantID = 'A' AND Amount = 15000 AND Method = 'Check' AND CheckNo = '4711'"
                          " AND xNote = 'Partial Payment for Rent' AND xDate = '2024-03-08'"),
                 1);
        QVERIFY(t->deposits("A").empty());
        QCOMPARE(t->storedBalance("A"), t->definedBalance("A"));

        // Yes (preselected): another payment on fresh fields.
        QVERIFY(child<QRadioButton>(&w, "YesChoice")->isChecked());
        QCOMPARE(w.NextButton()->text(), QString("&Next"));
        next(w);
        QCOMPARE(page(w), QString("TenantPage"));
        QVERIFY(!w.BackButton()->isVisible());
        QVERIFY(child<TTenantLookup>(&w, "TenantBox")->tenantId().isEmpty());
        QCOMPARE(child<MoneyEdit>(&w, "AmountBox")->text(), QString("$0.00"));
        QVERIFY(child<QRadioButton>(&w, "CashChoice")->isChecked());
        QVERIFY(child<QLineEdit>(&w, "CheckNoEdit")->text().isEmpty());
        QVERIFY(child<QLineEdit>(&w, "NoteEdit")->text().isEmpty());

        // A second payment, then No: Finish closes the wizard.
        enter(w, "A", "10");
        review = [](TPayDivForm& form) { child<QPushButton>(&form, "PostButton")->click(); };
        next(w);
        child<QRadioButton>(&w, "NoChoice")->click();
        QCOMPARE(w.NextButton()->text(), QString("&Finish"));
        next(w);
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(t->count("payentry"), 2);
        QCOMPARE(t->item(i2).AmtPaid, 50.0);
    }

    // Ticking "Remove Late Fee" moves the fee's money live in the grid, as the
    // ledger does: to items not yet wholly paid, then to a deposit row made
    // for it. A tick that moved a fee cannot be cleared; one that moved
    // nothing can. The posting carries it.
    void removingALateFeeMovesItsMoneyToTheDeposit()
    {
        const auto [i1, i2] = openItems();
        TPayWizard w(t->dm);
        w.show();
        enter(w, "A", "160");
        QStringList seen;
        review = [&](TPayDivForm& form) {
            QTableView* grid = form.grid();
            seen << rowsOf(grid);
            grid->setFocus();
            grid->setCurrentIndex(grid->model()->index(0, TPayDivModel::ColDescription));
            QTest::keyClick(grid, Qt::Key_Space);
            seen << rowsOf(grid);
            QCOMPARE(sumOf(form.division()).toDouble(), 160.0);
            QVERIFY(child<QLabel>(&form, "DivisionSums")->text().contains("To the deposit: $10.00"));
            QTest::keyClick(grid, Qt::Key_Space); // the fee stays removed
            grid->setCurrentIndex(grid->model()->index(1, 0));
            QTest::keyClick(grid, Qt::Key_Space); // I2 has no fee: ticked and cleared again
            QCOMPARE(grid->model()->index(1, TPayDivModel::ColRMLateFee).data(Qt::CheckStateRole).toInt(),
                     int(Qt::Checked));
            QTest::keyClick(grid, Qt::Key_Space);
            seen << rowsOf(grid);
            // The deposit row has no tick; Space on it does nothing.
            grid->setCurrentIndex(grid->model()->index(2, 0));
            QTest::keyClick(grid, Qt::Key_Space);
            QCOMPARE(sumOf(form.division()).toDouble(), 160.0);
            child<QPushButton>(&form, "PostButton")->click();
        };
        next(w);
        QCOMPARE(seen,
                 (QStringList{"I1 | 01/05/2024 | $100.00 | $10.00 | $100.00 | $10.00 | No",
                              "I2 | 02/05/2024 | $50.00 | $0.00 | $50.00 | $0.00 | No",
                              "I1 | 01/05/2024 | $100.00 | $0.00 | $100.00 | $0.00 | Yes",
                              "I2 | 02/05/2024 | $50.00 | $0.00 | $50.00 | $0.00 | No",
                              "***Deposit*** |  | $10.00 | $0.00 | $0.00 | $0.00 | -",
                              "I1 | 01/05/2024 | $100.00 | $0.00 | $100.00 | $0.00 | Yes",
                              "I2 | 02/05/2024 | $50.00 | $0.00 | $50.00 | $0.00 | No",
                              "***Deposit*** |  | $10.00 | $0.00 | $0.00 | $0.00 | -"}));
        QCOMPARE((t->messages.texts("dlg") + t->messages.texts("error")).join(";"), QString());
        QCOMPARE(page(w), QString("DonePage"));
        QCOMPARE(t->item(i1).Paid, QString("Yes"));
        QCOMPARE(t->item(i1).LFPaid, 0.0);
        QCOMPARE(t->item(i2).Paid, QString("Yes"));
        const std::vector<DepositRow> deposits = t->deposits("A");
        QCOMPARE(deposits.size(), size_t(1));
        QCOMPARE(deposits[0].Debit, 10.0);
        QCOMPARE(deposits[0].xDesc, DepositText::paymentOn(TestBooks::date("2024-03-10")));
    }

    // Only Post writes: Back, Escape and the close button leave the review
    // for the note step with nothing written, and the payment can be posted
    // from there after all.
    void onlyPostWritesThePayment_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Back") << "Back";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("close button") << "close";
    }
    void onlyPostWritesThePayment()
    {
        QFETCH(QString, way);
        const auto [i1, i2] = openItems();
        TPayWizard w(t->dm);
        w.show();
        enter(w, "A", "150");
        child<QLineEdit>(&w, "NoteEdit")->setText("March");
        review = [&](TPayDivForm& form) {
            if (way == "Back")
                child<QPushButton>(&form, "BackButton")->click();
            else if (way == "Escape")
                QTest::keyClick(form.grid(), Qt::Key_Escape);
            else
                form.titleStrip()->button(TTitleStrip::CloseButton)->click();
        };
        next(w);
        QCOMPARE(page(w), QString("NotePage"));
        QCOMPARE(child<QLineEdit>(&w, "NoteEdit")->text(), QString("March"));
        QCOMPARE(t->count("payentry"), 0);
        QCOMPARE(t->item(i1).AmtPaid, 0.0);
        QVERIFY(t->deposits("A").empty());

        review = [](TPayDivForm& form) { child<QPushButton>(&form, "PostButton")->click(); };
        next(w);
        QCOMPARE(page(w), QString("DonePage"));
        QCOMPARE(t->count("payentry WHERE xNote = 'March'"), 1);
        QCOMPARE(t->item(i2).AmtPaid, 40.0);
    }

    // The amount step says what the tenant owes and holds, so the amount can
    // be typed from it.
    void theAmountStepShowsWhatTheTenantOwes()
    {
        openItems();
        AppendDepositMovement(t->store(), "A", "Pay in", ZeroMoney, Money::fromCents(2500));
        TPayWizard w(t->dm);
        w.show();
        child<TTenantLookup>(&w, "TenantBox")->setTenantId("A");
        next(w);
        QCOMPARE(child<QLabel>(&w, "OwedText")->text(),
                 QString("A owes $160.00 on 2 open bills and holds $25.00 in deposit. Balance: ($135.00)"));
    }

    // A check needs its number, asked for when Check is chosen; a date more
    // than a year from today is used only when the landlord says so.
    void aCheckNeedsItsNumberAndADistantDateIsAsked()
    {
        openItems();
        TPayWizard w(t->dm);
        w.show();
        child<TTenantLookup>(&w, "TenantBox")->setTenantId("A");
        next(w);
        child<QDateEdit>(&w, "DateBox")->setDate(TestBooks::date("2099-03-10"));
        typeAmount(w, "20");
        t->messages.answers << mrNo;
        next(w);
        QCOMPARE(page(w), QString("AmountPage"));
        t->messages.answers << mrYes;
        next(w);
        QCOMPARE(page(w), QString("MethodPage"));
        QCOMPARE(t->messages.texts("dlg"),
                 QStringList(2, "Payment Date 03/10/2099 is more than a year from today. Use it?"));
        t->messages.clear();

        child<QRadioButton>(&w, "CheckChoice")->click();
        QCOMPARE(w.focusWidget(), child<QLineEdit>(&w, "CheckNoEdit"));
        next(w);
        QCOMPARE(page(w), QString("MethodPage"));
        QCOMPARE(t->messages.texts("dlg"), QStringList{"Check No can not be blank for a Check payment"});
        child<QLineEdit>(&w, "CheckNoEdit")->setText("1001");
        next(w);
        QCOMPARE(page(w), QString("NotePage"));
        review = [](TPayDivForm& form) { child<QPushButton>(&form, "PostButton")->click(); };
        next(w);
        QCOMPARE(t->count("payentry WHERE Method = 'Check' AND CheckNo = '1001' AND xDate = '2099-03-10'"), 1);
    }

    // The amount is read in the place's way: typed with the other usual mark
    // it is never taken a hundred times too large, and a text that could be
    // read two ways keeps the wizard on its step, saying so.
    void theAmountIsReadInThePlacesWay_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal"); // empty: posted as 100.50
        QTest::newRow("English, a comma before the cents") << "en_US"
                                                           << "100,50"
                                                           << "";
        QTest::newRow("English, a point") << "en_US"
                                          << "100.50"
                                          << "";
        QTest::newRow("German, a point before the cents") << "de_DE"
                                                          << "100.50"
                                                          << "";
        QTest::newRow("German, a comma") << "de_DE"
                                         << "100,50"
                                         << "";
        QTest::newRow("English, unclear") << "en_US"
                                          << "1.000,5"
                                          << "Payment Amount \"1.000,5\" can be read more than one way: type the "
                                             "decimals after \".\", as in 1,234.50";
    }
    void theAmountIsReadInThePlacesWay()
    {
        QFETCH(QString, place);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        const PlaceForTest inPlace(place);
        t->tenant("A");
        TPayWizard w(t->dm);
        w.show();
        review = [](TPayDivForm& form) { child<QPushButton>(&form, "PostButton")->click(); };
        child<TTenantLookup>(&w, "TenantBox")->setTenantId("A");
        next(w);
        typeAmount(w, typed);
        next(w);
        if (refusal.isEmpty()) {
            QCOMPARE(page(w), QString("MethodPage"));
            next(w);
            next(w);
            QCOMPARE(page(w), QString("DonePage"));
        }
        QCOMPARE(t->messages.texts("dlg"), refusal.isEmpty() ? QStringList() : QStringList{refusal});
        QCOMPARE(t->count("payentry"), refusal.isEmpty() ? 1 : 0);
        if (refusal.isEmpty())
            QCOMPARE(t->count("payentry WHERE Amount = 10050"), 1);
    }

    // Each refusal keeps the wizard on its step and writes nothing.
    void refusesABlankTenantAndAnAmountOfZero()
    {
        t->tenant("A");
        TPayWizard w(t->dm);
        w.show();
        next(w);
        QCOMPARE(page(w), QString("TenantPage"));
        child<TTenantLookup>(&w, "TenantBox")->setTenantId("A");
        next(w);
        next(w);
        QCOMPARE(page(w), QString("AmountPage"));
        QCOMPARE(t->messages.texts("dlg"),
                 (QStringList{"Tenant ID can not be blank", "Payment Amount must be higher than zero"}));
        QCOMPARE(t->count("payentry"), 0);
        QVERIFY(opened.isEmpty());
    }

    // An ID not in the register: No stays; Yes opens the tenant wizard on a
    // new tenant with that ID, and the stored tenant is found on the next Next.
    void anUnknownIdLeadsIntoTheTenantWizard()
    {
        TPayWizard w(t->dm);
        w.show();
        child<TTenantLookup>(&w, "TenantBox")->setTenantId("NEW1");
        next(w);
        QCOMPARE(page(w), QString("TenantPage"));
        QVERIFY(opened.isEmpty());

        QString seenId;
        tenantWizard = [&](TTenantWizard& tw) {
            seenId = child<QLineEdit>(&tw, "IDEdit")->text();
            QCOMPARE(tw.currentPage()->objectName(), QString("NamesPage"));
            child<QLineEdit>(&tw, "FirstNameEdit")->setText("Nia");
            for (int step = 0; step < 3; ++step)
                tw.NextButton()->click();
            child<QRadioButton>(&tw, "NoChoice")->click();
            tw.NextButton()->click();
        };
        t->messages.answers << mrYes;
        next(w);
        QCOMPARE(opened, QStringList{"TTenantWizard"});
        QCOMPARE(seenId, QString("NEW1"));
        QCOMPARE(page(w), QString("TenantPage"));
        QCOMPARE(child<TTenantLookup>(&w, "TenantBox")->tenantId(), QString("NEW1"));
        QCOMPARE(t->messages.texts("dlg"), (QStringList(2, "Tenant ID does not exist. Do you want to create it?")));
        next(w);
        QCOMPARE(page(w), QString("AmountPage"));
    }
};

QTEST_MAIN(TestPayWizard)
#include "tst_PayWizard.moc"
