// The date box every window uses: a date typed whole (also after an earlier
// edit), Tab leaving the box, a half-typed date dropped, and the question
// before a date more than a year from today is used.
#include "ScriptedMessages.h"
#include "store/Clock.h"
#include "ui/shell/DateBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

class TestDateBox : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> window;
    // The date box under test.
    QDateEdit* box = nullptr;
    // A line edit after the box, so that Tab has somewhere to go and Backtab has somewhere to come
    // from.
    QLineEdit* after = nullptr;

    // Into the box by the keyboard, as a landlord comes to it.
    void tabIn()
    {
        // Backtab from the box that follows is how the keyboard reaches the date box.
        after->setFocus();
        QTest::keyClick(after, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), box);
    }

private slots:
    void init()
    {
        // Today is set to 10 March 2024, so the distance checks get the same answer on every run;
        // cleanup clears it again.
        Clock::setToday(QDate(2024, 3, 10));
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        box = MakeDateBox("DueDateEdit", "Due Date", window.get());
        after = new QLineEdit(window.get());
        after->setObjectName("After");
        layout->addWidget(box);
        layout->addWidget(after);
        // The date before any typing, which the rows that keep the earlier date expect.
        box->setDate(QDate(2024, 3, 10));
        window->show();
        window->activateWindow();
        // Waited for, so that keyboard focus and key clicks reach the widgets.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup()
    {
        window.reset();
        Clock::setToday({});
    }

    void typedWhole_data()
    {
        QTest::addColumn<QStringList>("typings"); // each typed after coming into the box
        QTest::addColumn<QDate>("date");
        QTest::newRow("two-digit parts") << QStringList{"03/04/2024"} << QDate(2024, 3, 4);
        QTest::newRow("one-digit parts") << QStringList{"3/4/2024"} << QDate(2024, 3, 4);
        QTest::newRow("a second typing replaces the first")
            << QStringList{"3/4/2024", "12/25/2024"} << QDate(2024, 12, 25);
        // The x is dropped, so 1/2/2024 is read as 2 January.
        QTest::newRow("letters are not taken") << QStringList{"1x/2/2024"} << QDate(2024, 1, 2);
        // The year 20 is incomplete, so the earlier 10 March stays.
        QTest::newRow("half typed, the date before stays") << QStringList{"3/4/20"} << QDate(2024, 3, 10);
        // No 30 February exists, so the earlier date stays.
        QTest::newRow("no such day, the date before stays") << QStringList{"2/30/2024"} << QDate(2024, 3, 10);
        // The fifth digit is ignored and 2024 is kept.
        QTest::newRow("a fifth digit of the year is not taken") << QStringList{"3/4/20245"} << QDate(2024, 3, 4);
    }
    // Typed whole and left with Tab, which goes on to the next box at once.
    void typedWhole()
    {
        QFETCH(QStringList, typings);
        QFETCH(QDate, date);
        for (const QString& typing : typings) {
            tabIn();
            QTest::keyClicks(box, typing);
            // One Tab both takes the typed date and moves the focus to the next box.
            QTest::keyClick(box, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), after);
        }
        QCOMPARE(box->date(), date);
        // Shown with two digits in every part, even when it was typed with one.
        QCOMPARE(box->text(), date.toString("MM/dd/yyyy"));
        QVERIFY(box->calendarPopup());
    }

    void enterTakesTheTypedDate()
    {
        tabIn();
        QTest::keyClicks(box, "7/1/2024");
        // Return takes the typed date without leaving the box.
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->date(), QDate(2024, 7, 1));
    }

    void typedInTheRegionsForm_data()
    {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Germany") << "de_DE"
                                 << "4.3.2024" << QDate(2024, 3, 4) << "04.03.2024";
        QTest::newRow("Britain, day first") << "en_GB"
                                            << "4/3/2024" << QDate(2024, 3, 4) << "04/03/2024";
        QTest::newRow("Sweden, year first") << "sv_SE"
                                            << "2024-3-4" << QDate(2024, 3, 4) << "2024-03-04";
        // In German form 3/4/2024 is not read, so 10 March stays and is shown as 10.03.2024.
        QTest::newRow("the United States order is not taken in Germany")
            << "de_DE"
            << "3/4/2024" << QDate(2024, 3, 10) << "10.03.2024";
    }
    // A box made while a region is in force reads and shows its form.
    void typedInTheRegionsForm()
    {
        QFETCH(QString, region);
        QFETCH(QString, typed);
        QFETCH(QDate, date);
        QFETCH(QString, shown);
        // The default is set before the window is rebuilt, so the new box is made under that
        // region.
        QLocale::setDefault(QLocale(region));
        window.reset();
        init();
        tabIn();
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Tab);
        // The C locale is restored before the compares, because a failing QCOMPARE returns at once
        // and would leave the region in force for later tests.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(box->date(), date);
        QCOMPARE(box->text(), shown);
    }

    void distantDates_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("asked");
        // Exactly a year either way is not asked about; one day more is.
        QTest::newRow("a year ahead") << QDate(2025, 3, 10) << false;
        QTest::newRow("a year back") << QDate(2023, 3, 10) << false;
        QTest::newRow("a day more than a year ahead") << QDate(2025, 3, 11) << true;
        QTest::newRow("long ago") << QDate(1800, 1, 1) << true;
        QTest::newRow("far ahead") << QDate(2520, 3, 4) << true;
    }
    void distantDates()
    {
        QFETCH(QDate, date);
        QFETCH(bool, asked);
        ScriptedMessages messages;
        box->setDate(date);
        // No is queued, so a date that is asked about is refused, while one that is not asked
        // about is accepted.
        messages.answers << mrNo;
        QCOMPARE(AcceptDistantDate(box->date(), "Due Date"), !asked);
        const QString question = "Due Date " + date.toString("MM/dd/yyyy") + " is more than a year from today. Use it?";
        QCOMPARE(messages.texts("dlg"), asked ? QStringList{question} : QStringList{});
        if (asked) {
            // The question offers Yes and No only.
            QCOMPARE(messages.shown.first().buttons, MsgButtons::YesNo);
            // With Yes the same date is accepted.
            messages.answers << mrYes;
            QVERIFY(AcceptDistantDate(box->date(), "Due Date"));
        }
    }
};

QTEST_MAIN(TestDateBox)
#include "tst_DateBox.moc"
