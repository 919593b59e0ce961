// The bill entry wizard: entering a bill divides it among the type's tenants,
// its refusals write nothing, a new code leads to the general-bill wizard, and
// the chart of the year is shown and previewed.
#include "TenantBooks.h"
#include "app/actions/BillActions.h"
#include "ledger/bills/BillEntryWrites.h"
#include "ledger/bills/BillTypes.h"
#include "ledger/recalculation/LateFeeWrites.h"
#include "ui/bills/TBillEntryWizard.h"
#include "ui/bills/TBillTypeLookup.h"
#include "ui/bills/TGenBillWizard.h"
#include "ui/reports/TPreviewerForm.h"
#include "ui/shell/DateBox.h"
#include "ui/shell/Look.h"
#include "ui/shell/ModalRun.h"
#include "ui/shell/MoneyEdit.h"

#include <QBarSeries>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedBarSeries>
#include <QtTest>

class TestBillEntryWizard : public QObject
{
    Q_OBJECT

    std::unique_ptr<TenantBooks> t;
    QStringList ran;
    ModalRunner before;
    std::function<void(QDialog&)> drive;

    static QString page(TBillEntryWizard& w) { return w.currentPage()->objectName(); }
    static void next(TBillEntryWizard& w) { w.NextButton()->click(); }
    // Fills the three data steps and presses Next on each.
    static void enter(TBillEntryWizard& w, const QString& code, const QDate& due, double amount,
                      const QString& status = {})
    {
        child<TBillTypeLookup>(&w, "BillBox")->setBillType(code);
        next(w);
        if (page(w) != "DueDatePage")
            return;
        child<QDateEdit>(&w, "DueDateEdit")->setDate(due);
        next(w);
        if (page(w) != "AmountPage")
            return;
        child<MoneyEdit>(&w, "AmountEdit")->setAmount(Money::nearest(amount));
        child<QComboBox>(&w, "StatusBox")->setCurrentText(status);
        next(w);
    }

private slots:
    void initTestCase() { ApplyLook(*qApp); }
    void init()
    {
        t = std::make_unique<TenantBooks>(); // today is 10 March 2024
        for (const char* id : {"A", "B"})
            t->tenant(id);
        t->billType("WATER", {"A", "B"});
        ran.clear();
        drive = nullptr;
        before = SetModalRunner([this](QDialog& window) {
            window.show();
            ran << window.metaObject()->className();
            if (drive)
                drive(window);
            window.close();
            return int(window.result());
        });
    }
    void cleanup()
    {
        SetModalRunner(before);
        t.reset();
    }

    void entersABillAndShowsTheYearsChart()
    {
        t->deposit("A", 50);
        t->dm.rereadAll();
        TBillEntryWizard w(t->dm);
        w.show();
        QCOMPARE(w.windowTitle(), QString("Bill Entry Wizard"));
        QVERIFY(!w.BackButton()->isVisible());
        QCOMPARE(child<QDateEdit>(&w, "DueDateEdit")->date(), QDate(2024, 3, 10));
        QCOMPARE(child<QComboBox>(&w, "StatusBox")->currentText(), QString());
        enter(w, "WATER", QDate(2024, 3, 15), 90, "UNPAID");
        QCOMPARE(page(w), QString("DonePage"));
        QCOMPARE(t->scalar("SELECT BillID || ' ' || Amount || ' ' || xDueDate || ' ' || xDate || ' ' || XMonth || ' '"
                           " || xStatus FROM billentry")
                     .toString(),
                 QString("WATER 9000 2024-03-15 2024-03-10 3 UNPAID"));
        QCOMPARE(t->count("baldetail WHERE BillID = 'WATER' AND Amount = 4500 AND DateDue = '2024-03-15'"), 2);
        QCOMPARE(t->count("baldetail WHERE TenantID = 'A' AND AmtPaid = 4500 AND Paid = 'Yes'"), 1);
        QCOMPARE(t->dm.Balance()->rowCount() > 0, true);

        // The chart is of the current year, whatever the due date: an entry
        // due next January is not on it.
        EnterGeneralBill(t->store(), {"WATER", 30_m, QDate(2025, 1, 5), ""});
        child<QPushButton>(&w, "ViewChartButton")->click();
        QCOMPARE(page(w), QString("ChartPage"));
        QChart* chart = w.chartView()->chart();
        QCOMPARE(chart->title(), QString("WATER, Period : 2024"));
        auto* bars = qobject_cast<QStackedBarSeries*>(chart->series().value(0));
        QVERIFY(bars);
        QCOMPARE(bars->count(), 1);
        child<QPushButton>(&w, "PrintButton")->click();
        QCOMPARE(ran, QStringList{"TPreviewerForm"});
        w.BackButton()->click();
        QCOMPARE(page(w), QString("DonePage"));

        // Yes starts a new entry; Back on the first step does nothing.
        next(w);
        QCOMPARE(page(w), QString("BillTypePage"));
        QCOMPARE(child<TBillTypeLookup>(&w, "BillBox")->billType(), QString());
        w.BackButton()->click();
        QCOMPARE(page(w), QString("BillTypePage"));
        enter(w, "WATER", QDate(2024, 4, 15), 10);
        child<QRadioButton>(&w, "NoChoice")->setChecked(true);
        QCOMPARE(w.NextButton()->text(), QString("&Finish"));
        next(w);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(t->count("billentry"), 3);
        QCOMPARE(t->messages.shown.size(), 0);
    }

    // The due-date step takes the days the bill covers; left empty, the due
    // date's month.
    void storesTheBillsPeriod()
    {
        TBillEntryWizard w(t->dm);
        w.show();
        child<TBillTypeLookup>(&w, "BillBox")->setBillType("WATER");
        next(w);
        auto* from = child<QDateEdit>(&w, "FromEdit");
        QCOMPARE(from->accessibleName(), QString("From"));
        QCOMPARE(OptionalDateIn(from), QDate());
        from->setDate(QDate(2024, 2, 10));
        child<QDateEdit>(&w, "ToEdit")->setDate(QDate(2024, 3, 9));
        child<QDateEdit>(&w, "DueDateEdit")->setDate(QDate(2024, 3, 15));
        next(w);
        child<MoneyEdit>(&w, "AmountEdit")->setText("90");
        next(w);
        QCOMPARE(page(w), QString("DonePage"));
        QCOMPARE(t->scalar("SELECT xFrom || ' ' || xTo FROM billentry").toString(), QString("2024-02-10 2024-03-09"));
    }

    // A bill entered after its due date is late from the day it is entered,
    // as on the command line, whether or not the wizard is finished: nothing
    // is owed for the days before, and the fee counts from then.
    void anOverdueBillIsLateFromTheDayItIsEntered()
    {
        Books::ChangeBillType(t->store(), "WATER", {.LateFee = 2.0, .OnceLF = false});
        TBillEntryWizard w(t->dm);
        w.show();
        enter(w, "WATER", QDate(2024, 3, 5), 90); // due five days before 10 March, at 2 a day
        QCOMPARE(page(w), QString("DonePage"));
        w.CancelButton()->click();
        QCOMPARE(t->count("baldetail WHERE BillID = 'WATER' AND LateFee = 0 AND FeeFrom = '2024-03-10'"), 2);
        t->setToday("2024-03-15");
        RecalculateGeneralLateFees(t->store(), "WATER");
        QCOMPARE(t->count("baldetail WHERE BillID = 'WATER' AND LateFee = 1000"), 2); // five days at 2
    }

    void refusalsStayOnTheirStepAndWriteNothing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QDate>("due");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("message");
        QTest::newRow("blank code") << " " << QDate(2024, 4, 1) << 10.0 << "BillTypePage"
                                    << "Bill ID can not be blank";
        // The questions of the due-date step, answered No.
        QTest::newRow("second entry in the month")
            << "WATER" << QDate(2024, 3, 28) << 10.0 << "DueDatePage" << BillEntryText::secondEntryQuestion();
        QTest::newRow("a due date long ago") << "WATER" << QDate(1800, 1, 1) << 10.0 << "DueDatePage"
                                             << "Due Date 01/01/1800 is more than a year from today. Use it?";
        QTest::newRow("no amount") << "WATER" << QDate(2024, 4, 1) << 0.0 << "AmountPage"
                                   << "Bill Amount must be higher than zero";
    }
    void refusalsStayOnTheirStepAndWriteNothing()
    {
        QFETCH(QString, code);
        QFETCH(QDate, due);
        QFETCH(double, amount);
        QFETCH(QString, step);
        QFETCH(QString, message);
        EnterGeneralBill(t->store(), {"WATER", 20_m, QDate(2024, 2, 20), ""}); // entered on 10 March
        const qint64 items = t->count("baldetail");
        TBillEntryWizard w(t->dm);
        w.show();
        enter(w, code, due, amount);
        QCOMPARE(page(w), step);
        QCOMPARE(t->messages.texts("dlg"), QStringList{message});
        QCOMPARE(t->count("billentry"), 1);
        QCOMPARE(t->count("baldetail"), items);
    }

    // Yes to the due-date step's questions enters the bill: a second bill of
    // the type this month, due more than a year ahead.
    void theDueDateQuestionsAnsweredYes()
    {
        EnterGeneralBill(t->store(), {"WATER", 20_m, QDate(2024, 2, 20), ""}); // entered on 10 March
        TBillEntryWizard w(t->dm);
        w.show();
        t->messages.answers << mrYes;
        enter(w, "WATER", QDate(2025, 4, 28), 10);
        QCOMPARE(page(w), QString("DonePage"));
        next(w); // another one
        t->messages.answers << mrYes;
        enter(w, "WATER", QDate(2024, 3, 28), 10);
        QCOMPARE(page(w), QString("DonePage"));
        QCOMPARE(t->messages.texts("dlg"),
                 (QStringList{"Due Date 04/28/2025 is more than a year from today. Use it?",
                              BillEntryText::secondEntryQuestion()}));
        QCOMPARE(t->count("billentry WHERE xDueDate IN ('2025-04-28', '2024-03-28')"), 2);
    }

    void aNewCodeLeadsToTheGeneralBillWizard()
    {
        TBillEntryWizard w(t->dm);
        w.show();
        drive = [](QDialog& window) {
            auto* g = qobject_cast<TGenBillWizard*>(&window);
            QVERIFY(g);
            QCOMPARE(g->currentPage()->objectName(), QString("CodePage"));
            QCOMPARE(g->mode(), TGenBillWizard::Mode::Add);
            QVERIFY(g->BackButton()->isVisible());
            QCOMPARE(child<QLineEdit>(g, "CodeEdit")->text(), QString("SEWER"));
            child<QLineEdit>(g, "DescEdit")->setText("Sewer");
            for (int i = 0; i < 3; ++i)
                g->NextButton()->click();
        };
        t->messages.answers << mrNo << mrYes;
        child<TBillTypeLookup>(&w, "BillBox")->setBillType("SEWER");
        next(w); // No: stays
        QCOMPARE(ran, QStringList{});
        next(w); // Yes: the general-bill wizard, then back here
        QCOMPARE(ran, QStringList{"TGenBillWizard"});
        QCOMPARE(t->messages.texts("dlg"),
                 (QStringList{"Bill ID does not exist. Do you want to create it?",
                              "Bill ID does not exist. Do you want to create it?"}));
        QCOMPARE(page(w), QString("BillTypePage"));
        QCOMPARE(child<TBillTypeLookup>(&w, "BillBox")->billType(), QString("SEWER"));
        next(w);
        QCOMPARE(page(w), QString("DueDatePage"));
    }
};

QTEST_MAIN(TestBillEntryWizard)
#include "tst_BillEntryWizard.moc"
