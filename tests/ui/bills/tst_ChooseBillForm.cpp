// The chooser between the private-bill and the general-bill wizard.
#include "ScriptedMessages.h"
#include "TenantBooks.h"
#include "app/TDM.h"
#include "ui/bills/TChooseBillForm.h"
#include "ui/shell/Look.h"
#include "ui/shell/ModalRun.h"
#include "ui/shell/TTitleStrip.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

class TestChooseBillForm : public QObject
{
    Q_OBJECT

private slots:
    // The look is applied once, before any test makes a window.
    void initTestCase() { ApplyLook(*qApp); }

    void offersBothKindsOfBill()
    {
        TChooseBillForm chooser;
        chooser.show();
        QCOMPARE(chooser.windowTitle(), QString("Choose Bill Type"));
        auto* privateBills = chooser.findChild<QRadioButton*>("PrivateBillsRadio");
        auto* generalBills = chooser.findChild<QRadioButton*>("GeneralBillsRadio");
        QCOMPARE(privateBills->text(), QString("Private Bills"));
        QCOMPARE(generalBills->text(), QString("General Bills"));
        // Private Bills is the choice when the chooser opens.
        QVERIFY(privateBills->isChecked());
        QVERIFY(privateBills->isEnabled());
        QVERIFY(generalBills->isEnabled());
        QStringList notes;
        // Both notes share the object name ChoiceNote and come back in child order, one for each
        // choice.
        for (const QLabel* note : chooser.findChildren<QLabel*>("ChoiceNote"))
            notes << note->text();
        QCOMPARE(notes,
                 (QStringList{"Use this wizard to add a bill that applies to only one tenant.",
                              "Use this wizard to add a bill that is shared among tenants."}));
        QCOMPARE(chooser.findChild<QPushButton*>("OKButton")->text(), QString("&OK"));
        QCOMPARE(chooser.findChild<QPushButton*>("CancelButton")->text(), QString("&Cancel"));
    }

    void okChoosesCancelAndCloseDoNot_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("result");
        QTest::newRow("OK") << "OKButton" << int(QDialog::Accepted);
        QTest::newRow("Cancel") << "CancelButton" << int(QDialog::Rejected);
        // The title strip's close button counts as a refusal, just like Cancel.
        QTest::newRow("close button") << "TitleCloseButton" << int(QDialog::Rejected);
    }
    void okChoosesCancelAndCloseDoNot()
    {
        QFETCH(QString, press);
        QFETCH(int, result);
        TChooseBillForm chooser;
        chooser.show();
        // QAbstractButton covers both the push buttons and the title strip's tool button.
        QTest::mouseClick(chooser.findChild<QAbstractButton*>(press), Qt::LeftButton);
        QVERIFY(!chooser.isVisible());
        QCOMPARE(chooser.result(), result);
        // No radio button is touched, so the choice stays Private Bills whichever button closed
        // the chooser.
        QCOMPARE(chooser.choice(), TChooseBillForm::Choice::PrivateBills);
    }

    // The chooser and the wizard it opens run through the replaceable runner.
    void theChosenWizardRunsThroughTheModalRunner_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("wizard");
        QTest::newRow("private") << "PrivateBillsRadio"
                                 << "TPrivBillWizard";
        QTest::newRow("general") << "GeneralBillsRadio"
                                 << "TGenBillWizard";
    }
    void theChosenWizardRunsThroughTheModalRunner()
    {
        QFETCH(QString, choice);
        QFETCH(QString, wizard);
        ScriptedMessages messages;
        TestBooks books;
        TDM dm(books.storeFile());
        dm.DataModuleCreate();
        QStringList ran;
        // The first window run is the chooser, which ticks the row's choice and accepts. The
        // second is the wizard, which is rejected so it closes at once. Class names are recorded
        // in the order they run.
        const ModalRunner before = SetModalRunner([&](QDialog& window) {
            ran << window.metaObject()->className();
            if (ran.size() == 1)
                window.findChild<QRadioButton*>(choice)->setChecked(true);
            return int(ran.size() == 1 ? QDialog::Accepted : QDialog::Rejected);
        });
        RunChooseBillForm(dm, nullptr);
        SetModalRunner(before);
        // Exactly two windows ran, the chooser and then the chosen wizard. A wizard opened without
        // the runner would be missing from the list.
        QCOMPARE(ran, (QStringList{"TChooseBillForm", wizard}));
    }
};

QTEST_MAIN(TestChooseBillForm)
#include "tst_ChooseBillForm.moc"
