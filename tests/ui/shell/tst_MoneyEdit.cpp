// The money box every window types amounts into: typed from the keyboard in
// an English and a German place, shown as the place writes it once left,
// what no amount is written with not taken, and a text that could be read
// two ways left as typed for the refusal that names it.
#include "ledger/common/Refusal.h"
#include "ui/shell/MoneyEdit.h"

#include <QApplication>
#include <QVBoxLayout>
#include <QtTest>

// Types amounts into a MoneyEdit under a given locale and reads back both the text shown and the
// value taken.
class TestMoneyEdit : public QObject
{
    Q_OBJECT

    const QLocale saved;
    // Owns the box and the edit after it; resetting it deletes both before the next test.
    std::unique_ptr<QWidget> window;
    MoneyEdit* box = nullptr;
    // Takes the focus when Tab leaves the box, so the box's handling on leaving runs just as it
    // does for a user.
    QLineEdit* after = nullptr;

    // Builds a new window for each call and waits until it is active, because keyboard clicks only
    // reach a box in the active window.
    void make(MoneyEdit::Kind kind)
    {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        box = new MoneyEdit("AmountBox", window.get(), kind);
        after = new QLineEdit(window.get());
        layout->addWidget(box);
        layout->addWidget(after);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

private slots:
    // Deletes the window and restores the default locale saved when the test object was built,
    // since each row sets its own.
    void cleanup()
    {
        window.reset();
        QLocale::setDefault(saved);
    }

    void typedAndLeft_data()
    {
        // The kinds are stored as ints so that they fit a data column.
        const int amount = int(MoneyEdit::Kind::Amount), currency = int(MoneyEdit::Kind::Currency),
                  rate = int(MoneyEdit::Kind::Rate);
        QTest::addColumn<QString>("place");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown"); // once left; "$" stands for the place's form of `cents`
        QTest::addColumn<qint64>("cents");  // -1: refused; a rate in hundredths
        // In English a comma followed by two digits is taken as the decimal mark: "100,50" becomes
        // 100.50, that is 10050 cents.
        QTest::newRow("English, a comma before the cents") << "en_US" << amount << "100,50"
                                                           << "100.50" << 10050LL;
        // A comma followed by three digits is taken as grouping: "1,234" becomes 1234.00.
        QTest::newRow("English, grouped") << "en_US" << amount << "1,234"
                                          << "1234.00" << 123400LL;
        QTest::newRow("English, as money") << "en_US" << currency << "1234.5"
                                           << "$" << 123450LL;
        // The minus and the x are not taken while typing, leaving "12.5", shown as 12.50.
        QTest::newRow("English, letters and a minus not taken") << "en_US" << amount << "-1x2.5"
                                                                << "12.50" << 1250LL;
        // A text that could be read either way is left as typed, and amount() refuses it.
        QTest::newRow("English, unclear") << "en_US" << amount << "1.234,5"
                                          << "1.234,5" << -1LL;
        QTest::newRow("German, a point before the cents") << "de_DE" << amount << "100.50"
                                                          << "100,50" << 10050LL;
        QTest::newRow("German, as money") << "de_DE" << currency << "1.234,5"
                                          << "$" << 123450LL;
        // A rate is shown with two decimals in the place's form: "2.5" becomes "2,50", kept in
        // hundredths as 250.
        QTest::newRow("German, a rate") << "de_DE" << rate << "2.5"
                                        << "2,50" << 250LL;
        QTest::newRow("German, unclear") << "de_DE" << amount << "1,234.50"
                                         << "1,234.50" << -1LL;
    }
    void typedAndLeft()
    {
        QFETCH(QString, place);
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(qint64, cents);
        QLocale::setDefault(QLocale(place));
        make(MoneyEdit::Kind(kind));
        box->setFocus();
        // Keys are typed one by one, then Tab leaves the box, and that is when its text is
        // rewritten.
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), after);
        // For "$" rows the expected text is whatever FormatMoney writes for the cents under this
        // locale.
        QCOMPARE(box->text(), shown == "$" ? FormatMoney(Money::fromCents(cents)) : shown);
        if (cents < 0) {
            QVERIFY(!box->typedAmount());
            try {
                // amount() throws a Refusal that names the field label and quotes the typed text.
                box->amount("Amount");
                QFAIL("an unclear amount was taken");
            } catch (const Refusal& e) {
                QVERIFY2(e.message().startsWith("Amount \"" + typed + "\" can be read more than one way"),
                         qPrintable(e.message()));
            }
        } else if (kind == int(MoneyEdit::Kind::Rate)) {
            // A rate comes back as a double: 250 hundredths compared as 2.5.
            QCOMPARE(box->rate("Late Fee"), cents / 100.0);
        } else {
            QCOMPARE(box->amount("Amount").cents(), cents);
        }
    }

    // A stored amount shows as the place writes it, and reads back the same.
    void shownAndReadBack()
    {
        // In German a stored 123456 cents shows as "1234,56", with no grouping, and reads back
        // unchanged; a rate keeps all four of its decimals; a cleared box reads as 0.
        QLocale::setDefault(QLocale("de_DE"));
        make(MoneyEdit::Kind::Amount);
        box->setAmount(Money::fromCents(123456));
        QCOMPARE(box->text(), QString("1234,56"));
        QCOMPARE(box->amount("Amount").cents(), 123456LL);
        box->setRate(3.3333);
        QCOMPARE(box->text(), QString("3,3333"));
        QCOMPARE(box->rate("Late Fee"), 3.3333);
        box->clear();
        QCOMPARE(box->amount("Amount").cents(), 0LL);
    }
};

QTEST_MAIN(TestMoneyEdit)
#include "tst_MoneyEdit.moc"
