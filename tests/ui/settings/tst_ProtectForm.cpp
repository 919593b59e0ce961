// The password lock and its log: what each entry and each reminder answer
// leads to, the rows the log keeps, the lock from the tray, and the log
// window's two deletions.
#include "SettingsBooks.h"
#include "ledger/settings/ProtectionWrites.h"
#include "ui/main/Navigation.h"
#include "ui/main/TMainForm.h"
#include "ui/settings/TLogForm.h"
#include "ui/settings/TProtectForm.h"
#include "ui/shell/TLinkLabel.h"

#include <QHeaderView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

namespace {

const QString TooMany = "You have failed 3 times; the program will close";

// Fills the box through the books' type helper, then presses Return, which the entries test relies
// on to press OK once per entry.
void enter(TProtectForm& lock, const QString& entry)
{
    type(lock.passwordEdit(), entry);
    QTest::keyClick(lock.passwordEdit(), Qt::Key_Return);
}

} // namespace

class TestProtectForm : public QObject
{
    Q_OBJECT

    std::unique_ptr<SettingsBooks> t;

private slots:
    // The look is applied once for the whole run, before any test function.
    void initTestCase() { ApplyLook(*qApp); }
    // Each test function, and each data row, gets new books, so stored passwords, log rows and
    // scripted messages never carry over from one case to the next.
    void init() { t = std::make_unique<SettingsBooks>(); }
    void cleanup() { t.reset(); }

    // password and backup are stored before the lock is made; entries are typed one after another;
    // unlocks and ends are the expected signal counts; log is the statuses in the order written;
    // said is the dialog texts in order.
    void entries_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("backup");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("unlocks");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<QStringList>("said");
        const QString bad = "Invalid Password...";
        // The stored password unlocks once and logs Success, with no dialog.
        QTest::newRow("right") << "Secret"
                               << "Spare" << QStringList{"Secret"} << 1 << false << QStringList{"Success"}
                               << QStringList{};
        // The backup password opens the lock just as the main one does, and is logged the same
        // way.
        QTest::newRow("backup") << "Secret"
                                << "Spare" << QStringList{"Spare"} << 1 << false << QStringList{"Success"}
                                << QStringList{};
        // The match is exact: "secret" differs in case and "Secret " has a trailing space, so each
        // fails, logs Fail and shows its own dialog; two failures do not end the program.
        QTest::newRow("letter case and spaces count") << "Secret"
                                                      << "" << QStringList{"secret", "Secret "} << 0 << false
                                                      << QStringList{"Fail", "Fail"} << QStringList{bad, bad};
        // The third failure ends the program at once, and is logged.
        QTest::newRow("the third wrong one ends")
            << "Secret"
            << "" << QStringList{"a", "b", "c"} << 0 << true << QStringList{"Fail", "Fail", "Fail"}
            << QStringList{bad, bad, TooMany};
        // Worked count: a and b make two failures, Secret unlocks without clearing them, and c is
        // the third, so the program ends; the log has four rows, but only three dialogs, because a
        // success shows none.
        QTest::newRow("failures add up over unlocks")
            << "Secret"
            << "" << QStringList{"a", "b", "Secret", "c"} << 1 << true << QStringList{"Fail", "Fail", "Success", "Fail"}
            << QStringList{bad, bad, TooMany};
        // An empty entry is no try: nothing logged, nothing counted.
        QTest::newRow("empty entry, no backup password")
            << "Secret"
            << "" << QStringList{""} << 0 << false << QStringList{} << QStringList{};
        // Even with no main password stored, an empty entry does not unlock.
        QTest::newRow("empty entry, no password")
            << ""
            << "Spare" << QStringList{""} << 0 << false << QStringList{} << QStringList{};
        // The two empty presses are not counted, so Secet is the first and only failure before
        // Secret unlocks: one Fail row, one Success row and one dialog.
        QTest::newRow("two empty presses and a typo, then the right one")
            << "Secret"
            << "" << QStringList{"", "", "Secet", "Secret"} << 1 << false << QStringList{"Fail", "Success"}
            << QStringList{bad};
    }
    // Enter in the entry box presses OK once: one log row per entry.
    void entries()
    {
        QFETCH(QString, password);
        QFETCH(QString, backup);
        QFETCH(QStringList, entries);
        QFETCH(int, unlocks);
        QFETCH(bool, ends);
        QFETCH(QStringList, log);
        QFETCH(QStringList, said);
        t->protect(password, backup);
        // lee and desk are the user and computer names that every log row must carry, as the count
        // below checks.
        TProtectForm lock(t->dm, "lee", "desk");
        QSignalSpy unlocked(&lock, &TProtectForm::unlocked);
        QSignalSpy ended(&lock, &TProtectForm::endProgram);
        for (const QString& entry : entries) {
            // Shown before each entry, because a successful entry hides the lock and later entries
            // must still reach a visible box.
            lock.show();
            enter(lock, entry);
        }
        QCOMPARE(unlocked.count(), unlocks);
        QCOMPARE(ended.count(), ends ? 1 : 0);
        QCOMPARE(t->logStatuses(), log);
        QCOMPARE(t->messages.texts("dlg"), said);
        // This counts only the rows with lee, desk and a LogTime on 10 March 2024, so it equals
        // the log size only if every row written has all three.
        QCOMPARE(t->count("log WHERE CompUser = 'lee' AND CompName = 'desk' AND LogTime LIKE '2024-03-10T%'"),
                 qint64(log.size()));
        // Only a lock that opened without ending is checked for being hidden and cleared.
        if (unlocks && !ends) {
            QVERIFY(!lock.isVisible());
            QVERIFY(lock.passwordEdit()->text().isEmpty()); // empty for the next time
        }
    }

    void reminder_data()
    {
        QTest::addColumn<QString>("answer"); // the stored answer
        // Each input answers the next input prompt in turn; std::nullopt means that prompt is
        // cancelled.
        QTest::addColumn<QList<std::optional<QString>>>("inputs");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<QStringList>("said");
        // "Secret" here means the password was left unchanged.
        QTest::addColumn<QString>("password"); // what unlocks afterwards
        using Inputs = QList<std::optional<QString>>;
        const QString changed = "Your password has been changed. Enter the new password to proceed.";
        // Inputs used in order: the answer, the new password, then its confirmation.
        QTest::newRow("right, then a new password twice")
            << "Oslo" << Inputs{"Oslo", "Fresh", "Fresh"} << 1 << false << QStringList{changed} << "Fresh";
        // Fresh and fresh differ in case, so the pair is refused and asked for again; the second
        // pair agrees, which uses all five inputs.
        QTest::newRow("the two new passwords differ, then agree")
            << "Oslo" << Inputs{"Oslo", "Fresh", "fresh", "Fresh", "Fresh"} << 1 << false
            << QStringList{"The password and its confirmation do not match.", changed} << "Fresh";
        // The empty pair is refused, and the new password is asked for again; cancelling that
        // prompt leaves Secret in place.
        QTest::newRow("an empty new password, then cancelled")
            << "Oslo" << Inputs{"Oslo", "", "", std::nullopt} << 1 << false
            << QStringList{"The password can not be empty."} << "Secret";
        QTest::newRow("cancelled at the confirmation")
            << "Oslo" << Inputs{"Oslo", "Fresh", std::nullopt} << 1 << false << QStringList{} << "Secret";
        // Answers are compared with case, so oslo is wrong.
        QTest::newRow("wrong") << "Oslo" << Inputs{"oslo"} << 1 << false << QStringList{"Invalid Answer"} << "Secret";
        QTest::newRow("an empty answer never matches")
            << "Oslo" << Inputs{""} << 1 << false << QStringList{"Invalid Answer"} << "Secret";
        // Four cancelled clicks, one more than the three failures that end the program, neither
        // end it nor show anything.
        QTest::newRow("cancelled") << "Oslo" << Inputs{std::nullopt, std::nullopt, std::nullopt} << 4 << false
                                   << QStringList{} << "Secret";
        QTest::newRow("the third wrong one ends")
            << "Oslo" << Inputs{"a", "b", "c"} << 3 << true << QStringList{"Invalid Answer", "Invalid Answer", TooMany}
            << "Secret";
        // With no answer stored, nothing is asked (no inputs) and a single dialog explains why.
        QTest::newRow("no answer stored")
            << "" << Inputs{} << 1 << false
            << QStringList{"No reminder answer was set, so the password can not be reset"} << "Secret";
    }
    // The password is kept as a hash, so the right answer lets the landlord
    // set a new one, asked twice without being shown; only that is logged
    // ("Reset"). Wrong answers count on their own.
    void reminder()
    {
        QFETCH(QString, answer);
        QFETCH(QList<std::optional<QString>>, inputs);
        QFETCH(int, clicks);
        QFETCH(bool, ends);
        QFETCH(QStringList, said);
        QFETCH(QString, password);
        // The main password is Secret and the backup is Spare; the question and the answer come
        // from the row.
        t->protect("Secret", "Spare", "City of Birth", answer);
        // Queued before the lock is made, so every prompt the link raises takes the next input.
        for (const auto& input : inputs)
            t->messages.inputs.enqueue(input);
        TProtectForm lock(t->dm, "lee", "desk");
        lock.show();
        QSignalSpy ended(&lock, &TProtectForm::endProgram);
        for (int i = 0; i < clicks; ++i)
            QTest::mouseClick(child<TLinkLabel>(&lock, "ReminderLink"), Qt::LeftButton);
        QCOMPARE(ended.count(), ends ? 1 : 0);
        QCOMPARE(t->messages.texts("dlg"), said);
        if (!inputs.isEmpty())
            QCOMPARE(t->messages.texts("input").first(), QString("City of Birth"));
        const bool reset = password != "Secret";
        // Every prompt for a new password uses one of these two texts only.
        for (const QString& prompt : t->messages.texts("password"))
            QVERIFY(prompt == "Enter your new password" || prompt == "Enter it again");
        QVERIFY(t->unlocks(password));
        // Secret stops unlocking only after a reset, while the backup Spare opens the lock in
        // every row.
        QCOMPARE(t->unlocks("Secret"), !reset);
        QVERIFY(t->unlocks("Spare"));
        QCOMPARE(t->logStatuses(), reset ? QStringList{"Reset"} : QStringList{});
        QCOMPARE(t->count("log WHERE CompUser = 'lee' AND CompName = 'desk'"), t->count("log"));
        // The zero holds even in the row that ends on the third wrong answer, so wrong answers
        // never reach the password failure count.
        QCOMPARE(lock.failedPasswords(), 0u);
        QVERIFY(!lock.isHidden()); // the new password is entered at the lock
    }

    // After a typo the box is empty and has the focus: what is typed next is
    // the whole next try, not the typo with more after it.
    void aFailureClearsTheBoxForTheNextTry()
    {
        t->protect("Secret");
        TProtectForm lock(t->dm, "lee", "desk");
        QSignalSpy unlocked(&lock, &TProtectForm::unlocked);
        lock.show();
        // Typed key by key into the box, so the check below shows the failure itself emptied it.
        QTest::keyClicks(lock.passwordEdit(), "Secet");
        QTest::keyClick(lock.passwordEdit(), Qt::Key_Return);
        QVERIFY(lock.passwordEdit()->text().isEmpty());
        QCOMPARE(lock.focusWidget(), lock.passwordEdit());
        QTest::keyClicks(lock.passwordEdit(), "Secret");
        QTest::keyClick(lock.passwordEdit(), Qt::Key_Return);
        QCOMPARE(unlocked.count(), 1);
        // The typo is still counted after the success, so unlocking does not reset the count; this
        // is what lets failures add up across unlocks in entries.
        QCOMPARE(lock.failedPasswords(), 1u);
    }

    // The password that opened the lock is kept for this run only (a restore
    // tries it first), never stored.
    void theUnlockingPasswordIsRememberedInMemory()
    {
        t->protect("Secret", "Spare");
        TProtectForm lock(t->dm, "lee", "desk");
        lock.show();
        enter(lock, "wrong");
        // A failed entry leaves nothing remembered.
        QVERIFY(t->dm.unlockPassword().isEmpty());
        lock.show();
        enter(lock, "Spare");
        // It is the backup that unlocked, and it is the one kept, not the main password.
        QCOMPARE(t->dm.unlockPassword(), QString("Spare"));
    }

    void everyWayOfClosingEndsTheProgram()
    {
        t->protect("Secret");
        TProtectForm lock(t->dm, "lee", "desk");
        QSignalSpy ended(&lock, &TProtectForm::endProgram);
        lock.show();
        type(lock.passwordEdit(), "typed");
        // Cancel emits endProgram once, hides the lock and clears the typed text.
        child<QPushButton>(&lock, "CancelButton")->click();
        QCOMPARE(ended.count(), 1);
        QVERIFY(!lock.isVisible());
        QVERIFY(lock.passwordEdit()->text().isEmpty());
        lock.show();
        // The title strip's close button ends the program as well.
        lock.titleStrip()->button(TTitleStrip::CloseButton)->click();
        QCOMPARE(ended.count(), 2);
        lock.show();
        // So does Escape in the password box.
        QTest::keyClick(lock.passwordEdit(), Qt::Key_Escape);
        QCOMPARE(ended.count(), 3);
        // None of these three ways writes a log row.
        QCOMPARE(t->count("log"), 0);
    }

    // The idle lock with the main window: locked in the tray, the lock comes
    // instead of the main window; its tray button keeps the program locked;
    // a right password brings the main window; closing the lock ends the
    // program even while the main window is hidden.
    void lockFromTheTray()
    {
        t->protect("Secret");
        TMainForm main(t->dm);
        // Tray availability is set to true, so the tray path runs on any platform.
        main.trayAvailable = [] { return true; };
        // The window stays owned by this unique_ptr; main is only given the pointer.
        std::unique_ptr<QWidget> window(CreatePasswordWindow(main));
        auto* lock = qobject_cast<TProtectForm*>(window.get());
        QVERIFY(lock);
        main.setPasswordWindow(lock);
        main.setIdleLockMinutes(1);
        main.show();
        // The tray button hides main, the timer handler called directly locks it without waiting
        // the minute, and showing from the tray then brings the lock instead of main.
        main.TrayButtonClick();
        QVERIFY(!main.isVisible());
        main.LockTimerTimer();
        main.ShowHaverlet1Click();
        QVERIFY(lock->isVisible());
        QVERIFY(!main.isVisible());

        type(lock->passwordEdit(), "half typed");
        // The lock's own tray button hides it, keeps main locked and drops the half-typed text.
        lock->titleStrip()->button(TTitleStrip::TrayButton)->click();
        QVERIFY(!lock->isVisible());
        QVERIFY(main.locked());
        QVERIFY(lock->passwordEdit()->text().isEmpty());
        main.ShowHaverlet1Click();
        QVERIFY(lock->isVisible());

        // The right password brings main back and logs one Success row.
        enter(*lock, "Secret");
        QVERIFY(main.isVisible());
        QVERIFY(!lock->isVisible());
        QCOMPARE(t->logStatuses(), QStringList{"Success"});

        QSignalSpy closed(&main, &TMainForm::closed);
        // A second round: locked again in the tray, Cancel on the lock makes main emit closed
        // once, though main is hidden.
        main.TrayButtonClick();
        main.LockTimerTimer();
        main.ShowHaverlet1Click();
        child<QPushButton>(lock, "CancelButton")->click();
        QCOMPARE(closed.count(), 1);
    }

    void logWindowDeletions()
    {
        TLogForm w(t->dm);
        w.show();
        QCOMPARE(w.windowTitle(), QString("Logs"));
        // With the log empty, neither button asks or shows anything.
        child<QPushButton>(&w, "DeleteButton")->click(); // empty: nothing, and nothing said
        child<QPushButton>(&w, "DeleteAllButton")->click();
        QVERIFY(t->messages.shown.isEmpty());

        // The rows are written straight to the store, timestamped by the books, not through the
        // window.
        for (const QString& status : {"Fail", "Success", "Fail", "Success"})
            AppendLogEntry(t->store(), status, "lee", "desk");
        // The grid is checked only after the books announce the change.
        t->dm.announceChanges(); // the window follows the books
        QTableView* grid = w.grid();
        QCOMPARE(grid->model()->rowCount(), 4);
        // Shown in this order, whatever the order of the list's columns.
        QHeaderView* header = grid->horizontalHeader();
        // Maps a visual position to the model's column through the header, so the checks hold even
        // if the header has moved columns.
        const auto shown = [&](int row, int at) { return grid->model()->index(row, header->logicalIndex(at)).data(); };
        QStringList captions;
        // Captions are collected in visual order across the five positions.
        for (int at = 0; at < 5; ++at)
            captions << grid->model()->headerData(header->logicalIndex(at), Qt::Horizontal).toString();
        QCOMPARE(captions, QStringList({"No", "Log Time", "Status", "Comp. User", "Comp Name"}));
        QCOMPARE(shown(0, 2).toString(), QString("Fail"));
        QCOMPARE(shown(0, 3).toString(), QString("lee"));
        QCOMPARE(shown(0, 4).toString(), QString("desk"));
        // LogTimeText formats the raw time value; only its date part is checked.
        QVERIFY(TLogForm::LogTimeText(shown(0, 1)).startsWith("10 Mar 2024"));

        // A row is deleted only after the question, which names it.
        grid->setCurrentIndex(grid->model()->index(1, 0));
        // The answers No then Yes make the first Delete ask and keep all rows, and the second
        // delete.
        t->messages.answers << mrNo << mrYes;
        child<QPushButton>(&w, "DeleteButton")->click();
        QCOMPARE(t->count("log"), 4);
        child<QPushButton>(&w, "DeleteButton")->click();
        // Worked: Fail, Success, Fail, Success without row 1 leaves Fail, Fail, Success, and row 1
        // is now the second Fail.
        QCOMPARE(t->logStatuses(), QStringList({"Fail", "Fail", "Success"}));
        QCOMPARE(grid->currentIndex().row(), 1); // the next row is selected
        const QStringList asked = t->messages.texts("dlg");
        QCOMPARE(asked.size(), 2);
        // The question that was answered Yes names the row by its formatted time, ending with its
        // status.
        QVERIFY(asked[1].startsWith("Are you sure you want to delete this log entry?\n10 Mar 2024"));
        QVERIFY(asked[1].endsWith(", Success"));
        // Cleared so that the next texts check sees only the two delete-all questions.
        t->messages.clear();

        // No keeps the three rows; the Yes that follows empties both the log and the grid, and
        // both times the question is the same.
        t->messages.answers.enqueue(mrNo);
        child<QPushButton>(&w, "DeleteAllButton")->click();
        QCOMPARE(t->count("log"), 3);
        t->messages.answers.enqueue(mrYes);
        child<QPushButton>(&w, "DeleteAllButton")->click();
        QCOMPARE(t->messages.texts("dlg"), QStringList(2, "Are you sure you want to delete the whole log?"));
        QCOMPARE(t->count("log"), 0);
        QCOMPARE(grid->model()->rowCount(), 0);
    }
};

QTEST_MAIN(TestProtectForm)
#include "tst_ProtectForm.moc"
