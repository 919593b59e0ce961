// From start to the first window: the password and first-run gates, the
// idle-lock delay and a store failure during start-up.
#include "ScriptedMessages.h"
#include "TestBooks.h"
#include "app/TDM.h"
#include "store/Store.h"
#include "ui/main/ProgramEntry.h"
#include "ui/main/TMainForm.h"
#include "ui/settings/TFirstWizard.h"
#include "ui/settings/TProtectForm.h"
#include "ui/shell/ModalRun.h"
#include "ui/shell/TSplashForm.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

class TestProgramEntry : public QObject
{
    Q_OBJECT

private slots:
    // A new installation: the first-run wizard comes first, with the main
    // window hidden; closing it brings the main window.
    void aNewInstallationRunsTheFirstRunWizardFirst()
    {
        ScriptedMessages messages;
        TestBooks books;
        ProgramEntry entry(books.storeFile());
        QStringList ran;
        SetModalRunner([&](QDialog& d) {
            ran << d.objectName();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w != &d)
                    ran << "visible: " + w->objectName();
            return int(QDialog::Rejected);
        });
        entry.start();
        SetModalRunner({});
        QCOMPARE(ran, QStringList{"FirstWizard"});
        QVERIFY(entry.dm().isOpen());
        QVERIFY(entry.mainForm().isVisible());
        QVERIFY(!entry.passwordWindow()->isVisible());
        QVERIFY(messages.shown.isEmpty());
        QCOMPARE(entry.mainForm().lockTimer()->interval(), 0);
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<TSplashForm*>(w)); // gone before the gates
    }

    // Protection switched on in the wizard holds the main window back at once.
    void finishingWithProtectionShowsTheLock()
    {
        ScriptedMessages messages;
        TestBooks books;
        ProgramEntry entry(books.storeFile());
        SetModalRunner([&](QDialog& d) {
            auto& wizard = dynamic_cast<TFirstWizard&>(d);
            wizard.NextButton()->click();
            wizard.findChild<QLineEdit*>("FirstNameEdit")->setText("Lee");
            wizard.findChild<QLineEdit*>("LastNameEdit")->setText("Ray");
            wizard.NextButton()->click();
            wizard.NextButton()->click();
            wizard.findChild<QCheckBox*>("EnableProtectionCheck")->setChecked(true);
            wizard.findChild<QLineEdit*>("PasswordEdit")->setText("Secret");
            while (wizard.result() != QDialog::Accepted && wizard.step() != TFirstWizard::ch1)
                wizard.NextButton()->click();
            return wizard.result();
        });
        entry.start();
        SetModalRunner({});
        QVERIFY(entry.dm().HasOptionalRow());
        QVERIFY(entry.passwordWindow()->isVisible());
        QVERIFY(!entry.mainForm().isVisible());
    }

    // Protection on: only the lock is shown; the idle-lock delay is read at start.
    void aProtectedInstallationShowsTheLockFirst()
    {
        ScriptedMessages messages;
        TestBooks books;
        {
            Store store(books.storeFile());
            store.exec("insert into user(firstpass, enabled, LockTrayIcon) values('Secret', 'Yes', 5)");
            store.exec("insert into optional(FirstName) values('Lee')");
        }
        ProgramEntry entry(books.storeFile());
        entry.start();
        QVERIFY(entry.passwordWindow()->isVisible());
        QVERIFY(!entry.mainForm().isVisible());
        QCOMPARE(entry.mainForm().lockTimer()->interval(), 5 * 60000);
        auto* lock = qobject_cast<TProtectForm*>(entry.passwordWindow());
        lock->passwordEdit()->setText("Secret");
        lock->CheckLockPassword();
        QVERIFY(entry.mainForm().isVisible());
        QVERIFY(!lock->isVisible());
    }

    // Protected books without their first settings: the wizard, which edits
    // the password, waits for the right password.
    void theLockComesBeforeTheFirstRunWizard()
    {
        ScriptedMessages messages;
        TestBooks books;
        {
            Store store(books.storeFile());
            store.exec("insert into user(firstpass, enabled) values('Secret', 'Yes')");
        }
        ProgramEntry entry(books.storeFile());
        QStringList ran;
        SetModalRunner([&](QDialog& d) {
            ran << d.objectName();
            return int(QDialog::Rejected);
        });
        entry.start();
        QVERIFY(ran.isEmpty());
        QVERIFY(entry.passwordWindow()->isVisible());
        QVERIFY(!entry.mainForm().isVisible());

        auto* lock = qobject_cast<TProtectForm*>(entry.passwordWindow());
        lock->passwordEdit()->setText("Secret");
        lock->CheckLockPassword();
        QTRY_COMPARE(ran, QStringList{"FirstWizard"});
        QVERIFY(entry.mainForm().isVisible());
        // Once per start: a later unlock from the tray asks nothing more.
        lock->passwordEdit()->setText("Secret");
        lock->CheckLockPassword();
        QCoreApplication::processEvents();
        QCOMPARE(ran, QStringList{"FirstWizard"});
        SetModalRunner({});
    }

    void aStoreFailureIsShownAndStartGoesOn()
    {
        ScriptedMessages messages;
        TestBooks books;
        QDir().mkpath(QFileInfo(books.storeFile()).path());
        QFile file(books.storeFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a store");
        file.close();

        ProgramEntry entry(books.storeFile());
        entry.start();
        QCOMPARE(messages.texts("error").size(), 1);
        QVERIFY2(messages.texts("error").first().contains("not a Haverlet data store"),
                 qPrintable(messages.texts("error").first()));
        QVERIFY(!entry.dm().isOpen());
        QVERIFY(entry.mainForm().isVisible());
    }
};

QTEST_MAIN(TestProgramEntry)
#include "tst_ProgramEntry.moc"
