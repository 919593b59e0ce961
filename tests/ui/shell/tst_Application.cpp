// The last stop of an exception: one that escapes a slot is shown and the
// program runs on.
#include "ScriptedMessages.h"
#include "ledger/common/Refusal.h"
#include "store/StoreError.h"
#include "ui/shell/TApplication.h"

#include <QPushButton>
#include <QtTest>
#include <functional>

class TestApplication : public QObject
{
    Q_OBJECT

private slots:
    void anEscapedExceptionIsShownAndTheProgramRunsOn()
    {
        // Records the messages shown while it exists, by kind, so the texts can be checked.
        ScriptedMessages messages;
        QPushButton button("&Save");
        std::function<void()> action;
        // The slot calls whatever action holds at click time, so one button can throw in different
        // ways and then work again.
        connect(&button, &QPushButton::clicked, this, [&] { action(); });
        button.show();
        // Waited for, so that the clicks reach a window on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&button));

        // A StoreError is shown as an error, with its text unchanged.
        action = [] { throw StoreError("/books/Data/haverlet.db: disk I/O error"); };
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(messages.texts("error"), QStringList{"/books/Data/haverlet.db: disk I/O error"});

        // A Refusal is shown as an ordinary dialog, not as an error.
        action = [] { throw Refusal("Payment Amount must be higher than zero"); };
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(messages.texts("dlg"), QStringList{"Payment Amount must be higher than zero"});

        // From a queued call too, and the button still works afterwards.
        QMetaObject::invokeMethod(
            this, [] { throw std::runtime_error("out of range"); }, Qt::QueuedConnection);
        // The queued call runs only here, inside the event loop, and its exception is caught there
        // too.
        QCoreApplication::processEvents();
        QCOMPARE(messages.texts("error").last(), QString("out of range"));
        int clicks = 0;
        action = [&] { ++clicks; };
        // After three exceptions the same connection still delivers the click.
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(clicks, 1);
    }
};

// QTEST_MAIN would build a plain QApplication; this main makes TApplication the application the
// test runs under.
int main(int argc, char* argv[])
{
    TApplication app(argc, argv);
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Application.moc"
