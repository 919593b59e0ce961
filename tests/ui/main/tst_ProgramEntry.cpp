// From start to the first window: the gates, the idle-lock delay and a
// store failure during start-up.
#include "ScriptedMessages.h"
#include "TestBooks.h"
#include "app/TDM.h"
#include "store/Store.h"
#include "ui/main/ProgramEntry.h"
#include "ui/main/TMainForm.h"
#include "ui/shell/TSplashForm.h"

#include <QFile>
#include <QTimer>
#include <QtTest>

class TestProgramEntry : public QObject
{
    Q_OBJECT

private slots:
    // A new installation: the first-run gate would run its wizard; until
    // there is one, the main window comes up.
    void aNewInstallationShowsTheMainWindow()
    {
        ScriptedMessages messages;
        TestBooks books;
        ProgramEntry entry(books.storeFile());
        entry.start();
        QVERIFY(entry.dm().isOpen());
        QVERIFY(entry.mainForm().isVisible());
        QVERIFY(messages.shown.isEmpty());
        QCOMPARE(entry.mainForm().lockTimer()->interval(), 0);
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<TSplashForm*>(w)); // gone before the gates
    }

    // Protection on: the password gate would show its window; until there
    // is one, the main window comes up. The idle-lock delay is read at start.
    void aProtectedInstallationStillStarts()
    {
        ScriptedMessages messages;
        TestBooks books;
        {
            Store store(books.storeFile());
            store.exec("insert into user(enabled, LockTrayIcon) values('Yes', 5)");
            store.exec("insert into optional(FirstName) values('Lee')");
        }
        ProgramEntry entry(books.storeFile());
        entry.start();
        QVERIFY(!entry.passwordWindow());
        QVERIFY(entry.mainForm().isVisible());
        QCOMPARE(entry.mainForm().lockTimer()->interval(), 5 * 60000);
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
