// From start to the first window: the password and first-run gates, the
// idle-lock delay and a store failure during start-up.
#include "DamagedStore.h"
#include "ScriptedMessages.h"
#include "TenantBooks.h"
#include "app/TDM.h"
#include "ledger/settings/SettingWrites.h"
#include "ledger/tenants/TenantWrites.h"
#include "store/Statement.h"
#include "store/Store.h"
#include "ui/main/ProgramEntry.h"
#include "ui/main/THomeEntry.h"
#include "ui/main/THomePage.h"
#include "ui/main/TMainForm.h"
#include "ui/main/TStoreProblemPage.h"
#include "ui/settings/TBackUpForm.h"
#include "ui/settings/TFirstWizard.h"
#include "ui/settings/TProtectForm.h"
#include "ui/shell/ModalRun.h"
#include "ui/shell/Operation.h"
#include "ui/shell/TFileMenu.h"
#include "ui/shell/THelpMenu.h"
#include "ui/shell/TSplashForm.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// The main window offers only what helps with books that cannot be used.
void offersOnlyWhatCanHelp(TMainForm& main)
{
    QCOMPARE(main.currentPageName(), QString("problem"));
    main.RunAction(Action::TenantData);
    QCOMPARE(main.currentPageName(), QString("problem"));
    main.showPage("home");
    QCOMPARE(main.currentPageName(), QString("problem"));
    for (Action action : {Action::Tenants, Action::BillSettings, Action::TenantData})
        QVERIFY(!main.homePage()->entry(action)->isEnabled());
    QVERIFY(!main.trayMenu()->findChild<QAction*>("ReCalculate1")->isEnabled());
    QVERIFY(main.helpMenu()->entry("Content1")->isEnabled());
    QVERIFY(main.helpMenu()->entry("About1")->isEnabled());
    QVERIFY(main.fileMenu()->entry("Exit1")->isEnabled());
    auto* page = qobject_cast<TStoreProblemPage*>(main.page("problem"));
    QVERIFY(page);
    QVERIFY(page->button(Action::HelpContent)->isEnabled());
    QVERIFY(page->button(Action::About)->isEnabled());
    QVERIFY(page->button(Action::Exit)->isEnabled());
}

} // namespace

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
            store.exec(QString("insert into user(firstpass, enabled, LockTrayIcon) values('%1', 'Yes', 5)")
                           .arg(SecretHash::make("Secret")));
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
            store.exec(
                QString("insert into user(firstpass, enabled) values('%1', 'Yes')").arg(SecretHash::make("Secret")));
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

    // A store that cannot be opened is shown with its message, once, and the
    // main window says so in place of its home page.
    void aStoreThatCannotBeOpenedIsNotOffered()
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
        const QString message = messages.texts("error").first();
        QVERIFY2(message.contains(books.storeFile()) && message.contains("restore your books from a backup"),
                 qPrintable(message));
        QVERIFY(!entry.dm().isOpen());
        QVERIFY(entry.mainForm().isVisible());
        offersOnlyWhatCanHelp(entry.mainForm());
        QCOMPARE(qobject_cast<TStoreProblemPage*>(entry.mainForm().page("problem"))->message(), message);
        QCOMPARE(messages.texts("error").size(), 1);
        QVERIFY(qobject_cast<TStoreProblemPage*>(entry.mainForm().page("problem"))
                    ->button(Action::BackupRestore)
                    ->isEnabled());

        // Sound books put in place (as a restore does) are offered again once checked.
        QVERIFY(QFile::remove(books.storeFile()));
        Store(books.storeFile()).exec("insert into optional(FirstName) values('Lee')");
        QSignalSpy checked(&entry.dm(), &TDM::quickCheckFinished);
        entry.dm().OpenDataStore();
        QVERIFY(checked.wait(20000));
        QCOMPARE(entry.mainForm().currentPageName(), QString("home"));
        QVERIFY(entry.mainForm().homePage()->entry(Action::TenantData)->isEnabled());
        QVERIFY(entry.mainForm().trayMenu()->findChild<QAction*>("ReCalculate1")->isEnabled());
    }

    // Damage that start-up does not run into is found by the check that runs
    // once the window is up; from then on nothing is written.
    void damageFoundAfterTheStartIsNotOffered()
    {
        ScriptedMessages messages;
        TestBooks books;
        {
            Store store(books.storeFile());
            store.exec("insert into optional(FirstName) values('Lee')"); // set up: no first-run wizard
            Statement insert(store, "insert into BillArchive(xDate, Content) values('2024-01-01', :c)");
            for (int i = 0; i < 50; ++i)
                insert.bind(":c", QString(500, 'x')).exec();
        }
        QVERIFY(DamagePage(books.storeFile(), "BillArchive_xDate") > 0);

        ProgramEntry entry(books.storeFile());
        entry.start();
        QVERIFY(messages.texts("error").isEmpty()); // start-up did not read it
        QCOMPARE(entry.mainForm().currentPageName(), QString("home"));
        QSignalSpy checked(&entry.dm(), &TDM::quickCheckFinished);
        QVERIFY(checked.wait(20000));
        QCOMPARE(checked.first().first().toBool(), false);
        QCoreApplication::processEvents(); // the window is told after the check
        offersOnlyWhatCanHelp(entry.mainForm());

        TenantRow tenant;
        tenant.ID = "T1";
        tenant.FirstName = "Ann";
        QVERIFY(!Perform(entry.dm(), [&](Store& store) { StoreTenant(store, tenant, true); }).done());
        QVERIFY(messages.texts("error").last().contains("restore your books from a backup"));
    }

    // A backup opened from the file manager: the restore page with that file,
    // over the main window, and only once the password let the landlord in.
    void aBackupFileGivenAtStartOpensTheRestorePage()
    {
        for (const bool protect : {false, true}) {
            ScriptedMessages messages;
            TestBooks books;
            {
                Store store(books.storeFile());
                OptionalRow owner;
                owner.FirstName = "Lee";
                UserRow user;
                user.enabled = protect;
                SaveSettings(store, owner, user, {"Secret", std::nullopt, std::nullopt});
            }
            ProgramEntry entry(books.storeFile());
            entry.restoreAtStart("/media/usb/books.hvbk");
            QStringList ran;
            SetModalRunner([&](QDialog& d) {
                auto& form = dynamic_cast<TBackUpForm&>(d);
                ran << form.currentPage()->objectName() + ' ' + form.findChild<QLineEdit*>("SourceEdit")->text();
                if (!entry.mainForm().isVisible())
                    ran << "without the main window";
                return int(QDialog::Rejected);
            });
            entry.start();
            QCoreApplication::processEvents();
            if (protect) {
                QVERIFY(ran.isEmpty());
                auto* lock = qobject_cast<TProtectForm*>(entry.passwordWindow());
                lock->passwordEdit()->setText("Secret");
                lock->CheckLockPassword();
                QCoreApplication::processEvents();
            }
            SetModalRunner({});
            QCOMPARE(ran, QStringList{"ch3 /media/usb/books.hvbk"});
        }
    }
};

QTEST_MAIN(TestProgramEntry)
#include "tst_ProgramEntry.moc"
