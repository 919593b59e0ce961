// The main window: home entries, the menus, the tray menu with
// "Re-Calculate ", the idle lock and the clock.
#include "ScriptedMessages.h"
#include "TenantBooks.h"
#include "app/TDM.h"
#include "ledger/bills/BillEntryWrites.h"
#include "ledger/bills/BillTypeWrites.h"
#include "ledger/tenants/PrivateBillWrites.h"
#include "ledger/tenants/TenantWrites.h"
#include "mail/MailSender.h"
#include "store/Clock.h"
#include "store/Statement.h"
#include "ui/main/THomeEntry.h"
#include "ui/main/THomePage.h"
#include "ui/main/TListPage.h"
#include "ui/main/TMainForm.h"
#include "ui/shell/Help.h"
#include "ui/shell/Look.h"
#include "ui/shell/ModalRun.h"
#include "ui/shell/TBookMenu.h"
#include "ui/shell/TFileMenu.h"
#include "ui/shell/THelpMenu.h"
#include "ui/shell/THelpViewer.h"
#include "ui/shell/TLinkLabel.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

// The menu's entries as shown, separators as "".
QStringList entriesOf(const QMenu* menu)
{
    // Separators become empty strings so that expected lists can show where each separator sits.
    QStringList out;
    for (const QAction* a : menu->actions())
        out << (a->isSeparator() ? QString() : a->text());
    return out;
}

// Returns object names, not texts, and skips separators and disabled entries, so a disabled entry
// is simply absent from the result.
QStringList enabledEntriesOf(const QMenu* menu)
{
    QStringList out;
    for (const QAction* a : menu->actions())
        if (!a->isSeparator() && a->isEnabled())
            out << a->objectName();
    return out;
}

void hover(QWidget* label)
{
    // A synthetic enter event at (3, 3) inside the label, with both global points mapped from it,
    // drops a menu as a real pointer would, without moving the cursor.
    QEnterEvent enter(QPointF(3, 3), label->mapToGlobal(QPointF(3, 3)), label->mapToGlobal(QPointF(3, 3)));
    QApplication::sendEvent(label, &enter);
}

} // namespace

// init builds fresh messages, books, data module and main window for each test function, and
// cleanup tears them down, so no state carries from one test to the next.
class TestMainForm : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScriptedMessages> messages;
    std::unique_ptr<TestBooks> books;
    std::unique_ptr<TDM> dm;
    std::unique_ptr<TMainForm> main;

private slots:
    // The look is applied once for the whole run, before any window is made.
    void initTestCase() { ApplyLook(*qApp); }

    void init()
    {
        // Help is bound anew each time because homeEntriesAct rebinds it to a path that does not
        // exist.
        BindHelp();
        // Today is fixed so that the clock label and late-fee arithmetic give the same results on
        // every run.
        Clock::setToday(QDate(2024, 3, 1));
        messages = std::make_unique<ScriptedMessages>();
        books = std::make_unique<TestBooks>();
        dm = std::make_unique<TDM>(books->storeFile());
        // The data module is created before the main window, which takes it by reference.
        dm->DataModuleCreate();
        main = std::make_unique<TMainForm>(*dm);
        main->show();
        // Waiting for exposure lets the geometry, focus and menu-position tests read a laid-out
        // window.
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    }

    void cleanup()
    {
        // A help viewer left open by one test is closed, so the next test's checks on
        // OpenHelpViewer start from none.
        if (THelpViewer* viewer = OpenHelpViewer())
            viewer->close();
        // The window goes before the data module it refers to, and the data module before the
        // books whose file it opened.
        main.reset();
        dm.reset();
        books.reset();
        messages.reset();
        Clock::setToday({});
    }

    void titleStrip()
    {
        TTitleStrip* strip = main->findChild<TTitleStrip*>("TitleStrip");
        QCOMPARE(strip->shownTitle(), QString("Haverlet"));
        QCOMPARE(main->windowTitle(), QString("Haverlet"));
        QCOMPARE(strip->button(TTitleStrip::TrayButton)->toolTip(), QString("Minimize to Tray Icon"));
        QCOMPARE(strip->button(TTitleStrip::MinimizeButton)->toolTip(), QString("Minimize"));
        QCOMPARE(strip->button(TTitleStrip::CloseButton)->toolTip(), QString("Close Program"));
        // Clicking the close button must emit closed exactly once and hide the window.
        QSignalSpy closed(main.get(), &TMainForm::closed);
        strip->button(TTitleStrip::CloseButton)->click();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!main->isVisible());
    }

    void homeEntries_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("enabled");
        // The row name doubles as the entry's object name, which homeEntries looks up with
        // findChild.
        const auto row = [](const char* name, const char* title, const char* description, bool enabled = false) {
            QTest::newRow(name) << name << title << description << enabled;
        };
        row("Tenants", "Tenants", "Add, Edit and Delete Tenants.", true);
        row("BillSettings", "Bill Settings", "Bill Settings Setup your tenants' bills. (i.e. Electric, Water, etc.)",
            true);
        row("PaymentsEntry", "Payments Entry", "Enter your tenants' payments into Haverlet.", true);
        row("BillEntry", "Bill Entry", "Enter bills into Haverlet.", true);
        row("BackupRestore", "Backup/Restore", "Backup and Restore your Haverlet data.", true);
        row("Reports", "Reports", "View and Print Haverlet Reports.", true);
        row("Settings", "Settings", "Change the settings for various Haverlet features.", true);
        row("SendPrintBills", "Send/Print Bills", "Send Bills out to your tenants through e-mail or your printer.",
            true);
        row("PaymentHistory", "Payment History", "", true);
        row("EditEnteredBills", "Edit Entered Bills", "", true);
        row("TenantData", "Tenant Data", "", true);
        row("GeneralBills", "General Bills", "", true);
        // This title carries a line break, so the comparison includes the "\n".
        row("ContactReferralService", "Contact\nReferral Service", "", true);
        row("GetTour", "Get Tour Now!", "", true);
        row("HelpHowTo", "Help & How To", "", true);
    }
    void homeEntries()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QString, description);
        QFETCH(bool, enabled);
        QCOMPARE(main->currentPageName(), QString("home"));
        auto* entry = main->homePage()->findChild<THomeEntry*>(name);
        QVERIFY(entry);
        QCOMPARE(entry->link()->text(), title);
        auto* text = entry->findChild<QLabel*>("EntryDescription");
        // An entry without a description label compares as the empty string.
        QCOMPARE(text ? text->text() : QString(), description);
        QCOMPARE(entry->isEnabled(), enabled);
    }

    void homeEntriesAct()
    {
        // Each call looks the entry up again by object name and returns its link label.
        auto link = [this](const char* name) { return main->homePage()->findChild<THomeEntry*>(name)->link(); };
        // The tour is the help's page on the main window, where every task starts.
        QTest::mouseClick(link("GetTour"), Qt::LeftButton);
        QVERIFY(OpenHelpViewer());
        QCOMPARE(OpenHelpViewer()->currentPage(), QString(":/help/main-window.html"));
        OpenHelpViewer()->close();

        QTest::mouseClick(link("HelpHowTo"), Qt::LeftButton);
        QVERIFY(OpenHelpViewer());
        QCOMPARE(OpenHelpViewer()->currentPage(), QString(":/help/contents.html"));
        OpenHelpViewer()->close();

        // Binding help to a path that does not exist makes every launch fail, and the scripted
        // messages record the text.
        BindHelp("/nonexistent");
        QTest::mouseClick(link("HelpHowTo"), Qt::LeftButton);
        QCOMPARE(messages->texts("message"), QStringList{"Failed to launch help file"});

        // Every entry acts now; one disabled (as while the books cannot be used) does nothing at all.
        main->homePage()->findChild<THomeEntry*>("PaymentsEntry")->setEnabled(false);
        QTest::mouseClick(link("PaymentsEntry"), Qt::LeftButton);
        // Only the earlier failure message is counted, so clicking the disabled entry showed
        // nothing and left the home page in place.
        QCOMPARE(messages->shown.size(), 1);
        QCOMPARE(main->currentPageName(), QString("home"));

        // Without the help the tour says so too.
        QTest::mouseClick(link("GetTour"), Qt::LeftButton);
        // The failure texts accumulate, so the tour's failure is the second of two identical
        // messages.
        QCOMPARE(messages->texts("message"), (QStringList{"Failed to launch help file", "Failed to launch help file"}));
    }

    // At its smallest the main window still shows every text of its home page
    // whole, none over another.
    void theSmallestWindowFitsTheHomePage()
    {
        // A request below the minimum is clamped, so the window stays at least 700 by 480.
        main->resize(200, 150);
        QVERIFY(main->width() >= 700 && main->height() >= 480); // the minimum holds
        main->resize(main->minimumSize());
        // Activating the layout and processing events settles the geometry before any label is
        // measured.
        main->layout()->activate();
        QCoreApplication::processEvents();
        QList<QRect> placed;
        for (QLabel* label : main->homePage()->findChildren<QLabel*>()) {
            if (label->text().isEmpty())
                continue;
            // A wrapped label needs its minimum width and its height for the width it got; any
            // other label needs its full size hint.
            const QSize need = label->wordWrap()
                ? QSize(label->minimumSizeHint().width(), label->heightForWidth(label->width()))
                : label->sizeHint();
            QVERIFY2(label->width() >= need.width() && label->height() >= need.height(), qPrintable(label->text()));
            // Rectangles are mapped into main-window coordinates so that labels under different
            // parents can be compared for overlap.
            const QRect at(label->mapTo(main.get(), QPoint()), label->size());
            // Each label is checked against every label placed before it, so any overlapping pair
            // fails, whichever of the two comes first.
            for (const QRect& other : placed)
                QVERIFY2(!at.intersects(other), qPrintable(label->text()));
            placed << at;
        }
    }

    // Tab goes over the title strip and the menu bar into the page shown, then
    // to the status bar; a menu label opens its menu from the keyboard.
    void theKeyboardReachesEverythingInLayoutOrder()
    {
        // Tab moves focus only in the active window, so the test waits for activation first.
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main.get()));
        auto* help = main->findChild<QLabel*>("HelpLabel");
        // Returns the object name of whatever holds focus after one Tab, or an empty string when
        // nothing does.
        const auto tabFrom = [](QWidget* from) {
            from->setFocus();
            QTest::keyClick(from, Qt::Key_Tab);
            return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        };
        // The close button is the last stop of the title strip, so the next Tab lands on the menu
        // bar's first label.
        QCOMPARE(tabFrom(main->findChild<QWidget*>("TitleCloseButton")), QString("FileLabel"));
        QCOMPARE(tabFrom(help), QString("EntryLink")); // "Payment History", the first entry that acts
        // Every entry's link is named "EntryLink", so the parent's name shows which entry took
        // focus.
        QCOMPARE(QApplication::focusWidget()->parentWidget()->objectName(), QString("PaymentHistory"));
        // The loop keeps the link of the last enabled entry in the right-hand area; Tab from it
        // leaves the page for the status bar's web link.
        QWidget* lastEntry = nullptr; // the last of the right area that acts
        for (const char* name : {"Tenants", "BillSettings", "PaymentsEntry", "BillEntry", "BackupRestore", "Reports",
                                 "Settings", "SendPrintBills"})
            if (auto* entry = main->homePage()->findChild<THomeEntry*>(name); entry->isEnabled())
                lastEntry = entry->link();
        QCOMPARE(tabFrom(lastEntry), QString("WebLink"));

        // Running the action shows the tenant page, made only now, in the same place in the tab
        // chain.
        main->RunAction(Action::TenantData); // a page made later takes the same place

        QCOMPARE(tabFrom(help), QString("List"));
        // The Back button ends the page's chain, so the next stop is again the status bar's web
        // link.
        QCOMPARE(tabFrom(main->page("tenant")->findChild<QWidget*>("BackButton")), QString("WebLink"));

        help->setFocus();
        // Return on a focused menu label opens its menu with the first entry active.
        QTest::keyClick(help, Qt::Key_Return);
        QVERIFY(main->helpMenu()->isVisible());
        QCOMPARE(main->helpMenu()->activeAction(), main->helpMenu()->entry("Content1"));
        main->helpMenu()->hide();
    }

    void anEntryActsOnItsIconAndLinkWhileEnabled()
    {
        // A standalone entry outside the main window, so its signals can be counted without any
        // action running.
        THomeEntry entry("Tenants", "Add, Edit and Delete Tenants.", "tenants.png", 48);
        entry.show();
        QSignalSpy activated(&entry, &THomeEntry::activated);
        QTest::mouseClick(entry.findChild<QLabel*>("EntryIcon"), Qt::LeftButton);
        QTest::mouseClick(entry.link(), Qt::LeftButton);
        // The icon and the link each emit activated once, which makes 2.
        QCOMPARE(activated.count(), 2);
        entry.setEnabled(false);
        QTest::mouseClick(entry.findChild<QLabel*>("EntryIcon"), Qt::LeftButton);
        QTest::mouseClick(entry.link(), Qt::LeftButton);
        // While disabled, neither click emits, so the count stays at 2.
        QCOMPARE(activated.count(), 2);
    }

    void menusHoldTheirEntries()
    {
        QCOMPARE(
            entriesOf(main->fileMenu()),
            (QStringList{"Backup/Restore", "Reports", "", "Log File", "Bill Archives", "", "Settings", "", "Exit"}));
        QCOMPARE(entriesOf(main->helpMenu()), (QStringList{"Content", "Index", "", "About"}));
        QCOMPARE(
            entriesOf(main->bookMenu()),
            (QStringList{"Bill Issuer", "Pay Bill", "Expenses", "Security Deposits", "Properties", "Bank Statement"}));
        // Entries whose windows come later stay disabled until then.
        QCOMPARE(enabledEntriesOf(main->fileMenu()),
                 (QStringList{"BackupRestore1", "Reports1", "LogFile1", "BillArchives1", "Settings1", "Exit1"}));
        QCOMPARE(enabledEntriesOf(main->helpMenu()), (QStringList{"Content1", "Index1", "About1"}));
        QCOMPARE(enabledEntriesOf(main->bookMenu()),
                 (QStringList{"BillIssuer1", "PayBill1", "Expenses1", "SecurityDeposits1", "Properties1",
                              "BankStatement1"}));
    }

    void menusDropOnHoverAndCloseOnAClickElsewhere()
    {
        auto* fileLabel = main->findChild<QLabel*>("FileLabel");
        auto* helpLabel = main->findChild<QLabel*>("HelpLabel");
        hover(fileLabel);
        QVERIFY(main->fileMenu()->isVisible());
        // The dropped menu sits exactly at the position the window computes for that label.
        QCOMPARE(main->fileMenu()->pos(), main->menuPosition(fileLabel));
        // Under the menu bar, two pixels down, lined up with the label.
        QCOMPARE(main->menuPosition(fileLabel),
                 main->mapToGlobal(QPoint(fileLabel->mapTo(main.get(), QPoint()).x(),
                                          TitleStripHeight + main->findChild<QWidget*>("MenuBar")->height() + 2)));

        // Moving onto another label of the bar switches drop-downs.
        const QPoint overHelp = helpLabel->mapToGlobal(QPoint(4, 4));
        // The move is sent to the open file menu, with the point over the help label mapped into
        // the menu's own coordinates.
        QMouseEvent move(QEvent::MouseMove, main->fileMenu()->mapFromGlobal(QPointF(overHelp)), QPointF(overHelp),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(main->fileMenu(), &move);
        QVERIFY(!main->fileMenu()->isVisible());
        QVERIFY(main->helpMenu()->isVisible());
        // Only x is compared; the help menu lines up with its own label.
        QCOMPARE(main->helpMenu()->pos().x(), main->menuPosition(helpLabel).x());

        // A click outside closes it without acting.
        QTest::mouseClick(main->helpMenu(), Qt::LeftButton, {}, QPoint(-40, 200));
        QVERIFY(!main->helpMenu()->isVisible());
        // No help viewer and no message show that the click closed the menu without running any
        // entry.
        QVERIFY(!OpenHelpViewer());
        QVERIFY(messages->shown.isEmpty());
    }

    // Alt and a menu's underlined letter open it from anywhere in the window,
    // with its first entry ready for the arrow keys.
    void eachMenuOpensByItsMnemonic_data()
    {
        QTest::addColumn<QString>("label");
        // Keys are stored as int and cast back to Qt::Key when pressed.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("first");
        QTest::newRow("File") << "FileLabel" << int(Qt::Key_F) << "BackupRestore1";
        QTest::newRow("Book Keeping") << "BookLabel" << int(Qt::Key_K) << "BillIssuer1";
        QTest::newRow("Help") << "HelpLabel" << int(Qt::Key_H) << "Content1";
    }
    void eachMenuOpensByItsMnemonic()
    {
        QFETCH(QString, label);
        QFETCH(int, key);
        QFETCH(QString, first);
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main.get()));
        // Each label name selects its menu, and the casts give the three menus one common type.
        TDropMenu* menu = label == "FileLabel" ? static_cast<TDropMenu*>(main->fileMenu())
            : label == "BookLabel"             ? static_cast<TDropMenu*>(main->bookMenu())
                                               : static_cast<TDropMenu*>(main->helpMenu());
        // The Alt key press goes to whatever widget has focus, so the shortcut has to work from
        // anywhere in the window.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->activeAction()->objectName(), first);
        // The accessible name is the label's name without its five-letter "Label" suffix
        // ("FileLabel" gives "File"), except that "BookLabel" reads "Book Keeping".
        QCOMPARE(QAccessible::queryAccessibleInterface(main->findChild<QLabel*>(label))->text(QAccessible::Name),
                 QString(label == "BookLabel" ? "Book Keeping" : label.chopped(5)));
        menu->hide();
    }

    void anEntryClosesItsMenuThenActs()
    {
        hover(main->findChild<QLabel*>("HelpLabel"));
        QMenu* menu = main->helpMenu();
        QAction* index = main->helpMenu()->entry("Index1");
        // Clicking at the centre of the Index entry's geometry hits that entry.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(index).center());
        QVERIFY(!menu->isVisible());
        QVERIFY(OpenHelpViewer());
        QCOMPARE(OpenHelpViewer()->currentPage(), QString(":/help/index.html"));

        QSignalSpy closed(main.get(), &TMainForm::closed);
        hover(main->findChild<QLabel*>("FileLabel"));
        menu = main->fileMenu();
        // Exit reached through the file menu emits closed exactly as the close button does.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(main->fileMenu()->entry("Exit1")).center());
        QCOMPARE(closed.count(), 1);
    }

    // Modal windows run through the replaceable runner, so nothing blocks.
    void aboutRunsThroughTheModalRunner()
    {
        QStringList ran;
        // The replacement runner records each window's class and returns Rejected at once, so no
        // dialog blocks; the previous runner it returns is put back below.
        const ModalRunner before = SetModalRunner([&ran](QDialog& window) {
            ran << window.metaObject()->className();
            return int(QDialog::Rejected);
        });
        main->RunAction(Action::About);
        // The runner is restored before the comparison, so a failing QCOMPARE does not leave it
        // replaced for later tests.
        SetModalRunner(before);
        QCOMPARE(ran, QStringList{"TAboutForm"});
    }

    void trayMenu()
    {
        QCOMPARE(main->trayIcon()->toolTip(), QString("Haverlet"));
        // The trailing space in "Re-Calculate " is part of the entry text.
        QCOMPARE(entriesOf(main->trayMenu()), (QStringList{"Show Haverlet", "Re-Calculate ", "", "Exit"}));
        QStringList names;
        for (const QAction* a : main->trayMenu()->actions())
            names << a->objectName();
        // The separator's object name is empty, which keeps the four names aligned with the four
        // entries.
        QCOMPARE(names, (QStringList{"ShowHaverlet1", "ReCalculate1", "", "Exit1"}));
        QSignalSpy closed(main.get(), &TMainForm::closed);
        main->trayMenu()->findChild<QAction*>("Exit1")->trigger();
        QCOMPARE(closed.count(), 1);
    }

    // A bill due on the 1st, unpaid: on the 11th "Re-Calculate " charges ten
    // days of late fee and re-reads the balances the window shows.
    void reCalculateRunsTheLateFeePasses()
    {
        Store& store = dm->store();
        TenantRow tenant;
        tenant.ID = "A1";
        tenant.FirstName = "Ann";
        StoreTenant(store, tenant, true);
        BillTypeRow water{.xCode = "WATER"};
        water.xDesc = "Water";
        // A late fee of 2 per day, so ten days unpaid comes to 20.
        water.LateFee = 2;
        water.OnceLF = false; // per day
        StoreBillType(store, water, true);
        AssignTenant(store, "WATER", "A1");
        StoreBillType(store, water, false);
        EnterGeneralBill(store, {"WATER", 40_m, QDate(2024, 3, 1), "UNPAID"});
        dm->reread({TDM::Data::Balance});
        // Balances are stored in hundredths, so dividing by 100 gives -40 for the unpaid bill of
        // 40.
        QCOMPARE(dm->Balance()->record(0).value("balance").toLongLong() / 100.0, -40.0);

        // Ten days after the due day, the trigger charges 10 × 2 = 20 in late fee, and the reread
        // balance becomes -40 - 20 = -60.
        Clock::setToday(QDate(2024, 3, 11));
        main->trayMenu()->findChild<QAction*>("ReCalculate1")->trigger();
        QCOMPARE(Statement(store, "select LateFee from baldetail").scalar().toLongLong() / 100.0, 20.0);
        QCOMPARE(dm->Balance()->record(0).value("balance").toLongLong() / 100.0, -60.0);
        // The run leaves no override cursor behind.
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(messages->shown.isEmpty());
    }

    // "Re-Calculate " waits, as the clock's tick does, while a window is
    // modal or bills are being mailed, and runs once the wait is over.
    void reCalculateWaitsForDialogsAndMail()
    {
        Store& store = dm->store();
        books->tenant("A1");
        BillTypeRow water{.xCode = "WATER"};
        water.xDesc = "Water";
        water.LateFee = 2;
        water.OnceLF = false; // per day
        StoreBillType(store, water, true);
        AssignTenant(store, "WATER", "A1");
        StoreBillType(store, water, false);
        EnterGeneralBill(store, {"WATER", 40_m, QDate(2024, 3, 1), "UNPAID"});
        // Reads the late fee in hundredths and converts it to whole units.
        auto fee = [&] { return Statement(store, "select LateFee from baldetail").scalar().toLongLong() / 100.0; };
        QAction* recalc = main->trayMenu()->findChild<QAction*>("ReCalculate1");
        Clock::setToday(QDate(2024, 3, 11));

        auto dialog = std::make_unique<QDialog>(main.get());
        dialog->setModal(true);
        dialog->show();
        // With a modal dialog up, the trigger only marks the run as waiting, and the fee stays at
        // 0.
        recalc->trigger();
        QCOMPARE(fee(), 0.0);
        QVERIFY(main->recalcWaiting());
        dialog.reset();
        // Once the dialog is gone, the next clock tick runs the waiting recalculation, which
        // charges 20.
        main->ClockTimerTimer();
        QCOMPARE(fee(), 20.0);
        QVERIFY(!main->recalcWaiting());

        // Nothing listens on port 1: the job fails, and only then the books move.
        Clock::setToday(QDate(2024, 3, 12));
        // Nothing listens on port 1, so the mail job fails.
        MailSender sender(MailSettings{"127.0.0.1:1", "landlord@example.com", "Lana", {}, {}});
        QSignalSpy sent(&sender, &MailSender::finished);
        sender.start({"ann@example.com", "Rent", "Due", {}, "Ann"});
        // While the mail job is running, the trigger waits and the fee stays at 20.
        recalc->trigger();
        QCOMPARE(fee(), 20.0);
        // The wait allows up to 60 seconds for the failed job's finished signal.
        QVERIFY(sent.wait(60000));
        QCoreApplication::processEvents(); // the wait's end is heard after the job's
        QCOMPARE(fee(), 22.0);
        QVERIFY(!main->recalcWaiting());
        QVERIFY(messages->shown.isEmpty());
    }

    // Left running across a month end, the program posts the new month on
    // the clock's next tick (not under an open dialog), and once only; the
    // tray's "Re-Calculate " does the same on a new day.
    void aNewDayBringsTheBooksUpToDate()
    {
        Store& store = dm->store();
        books->tenant("A1");
        // A private rent of 500 due on day 1, which shows as one row already in baldetail.
        AddPrivateBill(store, {.TenantID = "A1", .BillID = "Rent", .Amount = 500_m, .DateDue = 1});
        auto rents = [&] { return Statement(store, "select count(*) from baldetail").scalar().toInt(); };
        QCOMPARE(rents(), 1);

        // A new month begins, but a tick under the open modal dialog posts nothing.
        Clock::setToday(QDate(2024, 4, 1));
        QDialog dialog(main.get());
        dialog.setModal(true);
        dialog.show();
        main->ClockTimerTimer();
        QCOMPARE(rents(), 1);
        dialog.close();
        // After the dialog closes, the tick posts the new month's rent: 2 rows and a balance of 2
        // × 500 = -1000.
        main->ClockTimerTimer();
        QCOMPARE(rents(), 2);
        QCOMPARE(dm->Balance()->record(0).value("balance").toLongLong() / 100.0, -1000.0);
        // A further tick in the same month adds nothing, so the month is posted once only.
        main->ClockTimerTimer();
        QCOMPARE(rents(), 2);

        Clock::setToday(QDate(2024, 6, 3)); // May skipped
        // Two months later, with one skipped, both missing rents are posted, 2 + 2 = 4.
        main->trayMenu()->findChild<QAction*>("ReCalculate1")->trigger();
        QCOMPARE(rents(), 4);
        // The data module records the day of this run.
        QCOMPARE(dm->recalculatedOn(), QDate(2024, 6, 3));
        QVERIFY(messages->shown.isEmpty());
    }

    void idleLockInterval_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("runsInTheTray");
        // For example, 5 minutes gives 5 × 60 × 1000 = 300000 ms.
        QTest::newRow("five minutes") << 5 << 300000 << true;
        QTest::newRow("never") << 0 << 0 << false;
        // A negative value is treated like zero: the interval is 0, and going to the tray starts
        // no timer.
        QTest::newRow("below zero is never") << -3 << 0 << false;
    }
    void idleLockInterval()
    {
        QFETCH(int, minutes);
        QFETCH(int, interval);
        QFETCH(bool, runsInTheTray);
        // The tray check is replaced so that the test does not depend on the system having a tray.
        main->trayAvailable = [] { return true; };
        main->setIdleLockMinutes(minutes);
        QCOMPARE(main->lockTimer()->interval(), interval);
        QVERIFY(!main->lockTimer()->isActive()); // only from the tray on
        // Going to the tray hides the window and starts the lock timer only when the interval is
        // above zero.
        main->TrayButtonClick();
        QVERIFY(!main->isVisible());
        QCOMPARE(main->lockTimer()->isActive(), runsInTheTray);
        QVERIFY(!main->locked());
    }

    void idleLockSetsAndClearsLocked()
    {
        QWidget password; // stands in for the password window
        main->setPasswordWindow(&password);
        main->trayAvailable = [] { return true; };
        main->setIdleLockMinutes(5);

        // Back from the tray before the delay: the timer keeps running.
        main->TrayButtonClick();
        // Returning before the delay leaves the timer running; its firing then locks the window
        // and stops the timer.
        main->ShowHaverlet1Click();
        QVERIFY(main->isVisible());
        QVERIFY(main->lockTimer()->isActive());
        main->LockTimerTimer(); // fires while the window is up
        QVERIFY(main->locked());
        QVERIFY(!main->lockTimer()->isActive());

        // Locked: the tray brings the password window, not the main window.
        main->TrayButtonClick(); // going to the tray clears locked and restarts the delay
        QVERIFY(!main->locked());
        // Locked while in the tray, showing from the tray opens the password window and keeps the
        // main window hidden.
        main->LockTimerTimer();
        main->ShowHaverlet1Click();
        QVERIFY(password.isVisible());
        QVERIFY(!main->isVisible());
        main->ShowMainWindow(); // a right password: shown, still locked
        QVERIFY(main->isVisible());
        QVERIFY(main->locked());

        // Minimising clears locked and stops the timer.
        main->MinimizeButtonClick();
        QVERIFY(!main->locked());
        QVERIFY(!main->lockTimer()->isActive());
    }

    void withoutATrayTheTrayButtonMinimises()
    {
        main->trayAvailable = [] { return false; };
        main->setIdleLockMinutes(5);
        // Without a tray, the tray button minimises, and no lock timer is started.
        main->TrayButtonClick();
        QVERIFY(main->isMinimized());
        QVERIFY(!main->lockTimer()->isActive());
        QVERIFY(!main->locked());
    }

    void lockedWithoutAPasswordWindowShowsTheMainWindow()
    {
        main->trayAvailable = [] { return true; };
        main->setIdleLockMinutes(1);
        main->TrayButtonClick();
        main->LockTimerTimer();
        // Locked with no password window set, showing falls back to the main window itself.
        main->ShowHaverlet1Click();
        QVERIFY(main->isVisible());
    }

    void clockFormat_data()
    {
        QTest::addColumn<QDateTime>("at");
        QTest::addColumn<QString>("text");
        // The clock uses a 12-hour format with leading zeros: 14:15 reads "02:15 PM", midnight
        // reads "12:00 AM", and 12:30 reads "12:30 PM".
        QTest::newRow("afternoon") << QDateTime(QDate(2004, 3, 5), QTime(14, 15)) << "05 Mar 2004, 02:15 PM";
        QTest::newRow("morning") << QDateTime(QDate(2024, 12, 31), QTime(9, 5)) << "31 Dec 2024, 09:05 AM";
        QTest::newRow("midnight") << QDateTime(QDate(2024, 1, 1), QTime(0, 0)) << "01 Jan 2024, 12:00 AM";
        QTest::newRow("noon") << QDateTime(QDate(2024, 7, 4), QTime(12, 30)) << "04 Jul 2024, 12:30 PM";
    }
    void clockFormat()
    {
        QFETCH(QDateTime, at);
        QFETCH(QString, text);
        QCOMPARE(TMainForm::ClockText(at), text);
    }

    // The clock shows the time from the start and ticks at each turn of
    // the minute, not a minute after the window opened.
    void clockShowsTheTimeAtOnceAndTicksOnTheMinute()
    {
        auto* clock = main->findChild<QLabel*>("ClockLabel");
        QVERIFY2(clock->text().startsWith("01 Mar 2024, "), qPrintable(clock->text())); // the program's today
        QVERIFY(main->clockTimer()->isActive());
        // A single-shot timer, armed again at each tick for the next turn of the minute.
        QVERIFY(main->clockTimer()->isSingleShot());
        QVERIFY(main->clockTimer()->interval() <= 60000);
        // For example, at 10:15:30.250 the next minute is 60000 - 30250 = 29750 ms away; one
        // millisecond before the minute gives 1; exactly on the minute gives a full 60000, not 0.
        QCOMPARE(TMainForm::MsecsToNextMinute(QTime(10, 15, 30, 250)), 29750);
        QCOMPARE(TMainForm::MsecsToNextMinute(QTime(10, 15, 59, 999)), 1);
        QCOMPARE(TMainForm::MsecsToNextMinute(QTime(10, 16)), 60000);
        // The label is cleared so that the tick alone must write it again.
        clock->clear();
        main->ClockTimerTimer();
        QVERIFY(main->clockTimer()->isActive()); // timed again for the next minute
        QVERIFY2(clock->text().startsWith("01 Mar 2024, "), qPrintable(clock->text()));
        // The whole text must match the day, three-letter month, year and 12-hour time pattern.
        QVERIFY(
            QRegularExpression("^\\d\\d [A-Z][a-z]{2} \\d{4}, \\d\\d:\\d\\d [AP]M$").match(clock->text()).hasMatch());

        QTest::mouseClick(main->findChild<TLinkLabel*>("WebLink"), Qt::LeftButton);
        // The web link's click is recorded by the scripted messages as one URL, the product web
        // page.
        QCOMPARE(messages->urls, QList<QUrl>{ProductWebPage()});
    }

    void pagesAreMadeOnceAndKept()
    {
        int made = 0;
        // Counts how often the page maker runs; showing a known page again must not call it.
        auto make = [&made] {
            ++made;
            return new QWidget;
        };
        main->showPage("tenant", make);
        main->showPage("home");
        main->showPage("tenant", make);
        QCOMPARE(made, 1);
        QCOMPARE(main->currentPageName(), QString("tenant"));
        // An unknown name without a maker leaves the current page as it was.
        main->showPage("nowhere"); // unknown and nothing to make it with: stays
        QCOMPARE(main->currentPageName(), QString("tenant"));
    }

    void aListPageGoesBackHome()
    {
        auto* page = new TListPage("Bill Issuer", "Add, Edit and Remove your Bill Issuer");
        auto* grid = new QTableView;
        grid->setModel(dm->ownList(Lists::BillIssuers(), page));
        page->setList(grid);
        int added = 0;
        page->addButton("&Add", "AddButton", [&added] { ++added; });
        page->addButton("&Edit", "EditButton", [] {});
        main->showPage("billissuer", [page] { return page; });
        QCOMPARE(main->currentPageName(), QString("billissuer"));

        page->layout()->activate();
        QList<QPushButton*> row = page->findChildren<QPushButton*>();
        // The buttons are sorted by x so that the comparison follows their on-screen order.
        std::sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
        QStringList buttons;
        for (QPushButton* b : row)
            buttons << b->text();
        // The page adds Back itself, after the two buttons added here.
        QCOMPARE(buttons, (QStringList{"&Add", "&Edit", "&Back"}));
        QTest::mouseClick(page->findChild<QPushButton*>("AddButton"), Qt::LeftButton);
        QCOMPARE(added, 1);

        QTest::mouseClick(page->BackButton(), Qt::LeftButton);
        QCOMPARE(main->currentPageName(), QString("home"));
    }

    void knowsTheUserAndTheComputer()
    {
        // Only non-emptiness is checked, since both names come from the machine the tests run on.
        QVERIFY(!main->userName().isEmpty());
        QVERIFY(!main->computerName().isEmpty());
    }
};

QTEST_MAIN(TestMainForm)
#include "tst_MainForm.moc"
