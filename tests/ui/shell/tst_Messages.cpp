// The message dialog, the wait box and how a window's operation reports
// refusals and store failures through them.
#include "ScriptedMessages.h"
#include "TenantBooks.h"
#include "app/ConflictRetry.h"
#include "app/TDM.h"
#include "ledger/common/Refusal.h"
#include "store/ServerStore.h"
#include "store/Statement.h"
#include "store/StoreError.h"
#include "ui/shell/Look.h"
#include "ui/shell/Operation.h"
#include "ui/shell/TMsgBox.h"
#include "ui/shell/TMsgDlg.h"
#include "ui/shell/WidgetMessageService.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>
#include <functional>

Q_DECLARE_METATYPE(MsgButtons)
Q_DECLARE_METATYPE(MsgDefault)

namespace {

// Acts on the program's message dialog once it is shown (within its own
// modal loop): the shown event, no timer.
class Reacting : public QObject
{
public:
    explicit Reacting(std::function<void(QWidget*)> act) : m_act(std::move(act)) { qApp->installEventFilter(this); }
    ~Reacting() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == "MsgDlg")
            QMetaObject::invokeMethod(
                this, [this, dlg = static_cast<QWidget*>(watched)] { m_act(dlg); }, Qt::QueuedConnection);
        return false;
    }

private:
    std::function<void(QWidget*)> m_act;
};

} // namespace

class TestMessages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ApplyLook(*qApp); }

    // Enter gives the safe answer unless the caller says Yes may be the default.
    void dialogAnswers_data()
    {
        QTest::addColumn<MsgButtons>("buttons");
        QTest::addColumn<MsgDefault>("answer");
        QTest::addColumn<int>("key"); // 0: click the button named in `press`
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("result");
        const MsgDefault safe = MsgDefault::Safe;
        QTest::newRow("Yes/No, Escape") << MsgButtons::YesNo << safe << int(Qt::Key_Escape) << "" << int(mrNo);
        QTest::newRow("Yes/No, Enter") << MsgButtons::YesNo << safe << int(Qt::Key_Return) << "" << int(mrNo);
        QTest::newRow("Yes/No, Enter, Yes the default")
            << MsgButtons::YesNo << MsgDefault::Yes << int(Qt::Key_Return) << "" << int(mrYes);
        QTest::newRow("Yes/No, Yes") << MsgButtons::YesNo << safe << 0 << "LeftButton" << int(mrYes);
        QTest::newRow("Yes/No, No") << MsgButtons::YesNo << safe << 0 << "RightButton" << int(mrNo);
        QTest::newRow("OK, Escape") << MsgButtons::Ok << safe << int(Qt::Key_Escape) << "" << int(mrOk);
        QTest::newRow("OK, Enter") << MsgButtons::Ok << safe << int(Qt::Key_Return) << "" << int(mrOk);
        QTest::newRow("OK, OK") << MsgButtons::Ok << safe << 0 << "RightButton" << int(mrOk);
        QTest::newRow("OK/Cancel, Escape")
            << MsgButtons::OkCancel << safe << int(Qt::Key_Escape) << "" << int(mrCancel);
        QTest::newRow("OK/Cancel, Enter") << MsgButtons::OkCancel << safe << int(Qt::Key_Return) << "" << int(mrCancel);
        QTest::newRow("OK/Cancel, OK") << MsgButtons::OkCancel << safe << 0 << "LeftButton" << int(mrOk);
    }
    void dialogAnswers()
    {
        QFETCH(MsgButtons, buttons);
        QFETCH(MsgDefault, answer);
        QFETCH(int, key);
        QFETCH(QString, press);
        QFETCH(int, result);
        TMsgDlg dlg;
        dlg.setup("Are you sure to delete this Tenant", MsgKind::Confirmation, buttons, answer);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        if (key)
            QTest::keyClick(&dlg, Qt::Key(key));
        else
            QTest::mouseClick(dlg.findChild<QPushButton*>(press), Qt::LeftButton);
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), result);
    }

    void dialogLayoutFollowsEachCall()
    {
        TMsgDlg dlg;
        QVERIFY(!dlg.titleStrip()->button(TTitleStrip::CloseButton)); // no close button
        dlg.setup("Delete?", MsgKind::Confirmation, MsgButtons::YesNo);
        // The title as a screen reader and the window list read it.
        QCOMPARE(dlg.windowTitle(), QString("Confirmation"));
        QCOMPARE(dlg.leftButton()->text(), QString("&Yes"));
        QCOMPARE(dlg.rightButton()->text(), QString("&No"));
        QVERIFY(dlg.rightButton()->isDefault());
        QVERIFY(!dlg.leftButton()->isDefault());

        dlg.setup("Tenant Data has been deleted", MsgKind::Information, MsgButtons::Ok);
        QCOMPARE(dlg.windowTitle(), QString("Information"));
        QCOMPARE(dlg.titleStrip()->shownTitle(), QString("Information"));
        dlg.show();
        QVERIFY(!dlg.leftButton()->isVisible());
        QCOMPARE(dlg.rightButton()->text(), QString("OK"));
        QCOMPARE(dlg.findChild<QLabel*>("MsgText")->text(), QString("Tenant Data has been deleted"));

        dlg.close(); // any way but the buttons answers Cancel
        QCOMPARE(dlg.result(), int(mrCancel));
    }

    // The program's question opens centred on the window it answers, and
    // Enter there gives the safe answer.
    void aQuestionOpensCentredOnItsWindow()
    {
        QWidget window;
        window.setGeometry(260, 180, 420, 360);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        WidgetMessageService service;
        QRect shownAt;
        Reacting onShow([&](QWidget* dlg) {
            shownAt = dlg->frameGeometry();
            QTest::keyClick(dlg, Qt::Key_Return);
        });
        QCOMPARE(service.showMsgDlg("Replace the books?", MsgKind::Confirmation, MsgButtons::YesNo, MsgDefault::Safe),
                 int(mrNo));
        QVERIFY(shownAt.isValid());
        QVERIFY2((shownAt.center() - window.frameGeometry().center()).manhattanLength() <= 2,
                 qPrintable(QString("at %1,%2").arg(shownAt.center().x()).arg(shownAt.center().y())));
    }

    void waitBox()
    {
        WidgetMessageService service;
        TMsgBox* box = service.msgBox();
        QCOMPARE(box->windowTitle(), QString("Information"));
        QVERIFY(!box->isModal());

        service.showMsgBox("Please Wait...", "Querying...");
        QVERIFY(box->isVisible());
        QCOMPARE(box->windowTitle(), QString("Please Wait..."));
        QCOMPARE(box->text(), QString("Querying..."));
        service.showMsgBox("Please Wait", "Sending Mail..."); // replaced while shown
        QVERIFY(box->isVisible());
        QCOMPARE(box->text(), QString("Sending Mail..."));

        service.closeMsgBox();
        QVERIFY(!box->isVisible());
        service.closeMsgBox(); // twice: nothing more
        QVERIFY(!box->isVisible());

        service.showMsgBox("Please Wait", "Connecting to server...");
        box->titleStrip()->button(TTitleStrip::CloseButton)->click();
        QVERIFY(!box->isVisible());
        QCOMPARE(service.msgBox(), box); // one box for the whole run
    }

    void operationsReportThroughTheService()
    {
        ScriptedMessages messages;
        TestBooks books;
        TDM dm(books.storeFile());

        // While the store is closed, the failure goes to the error box.
        QCOMPARE(Perform(dm, [](Store&) {}).kind, Outcome::Failed);
        QCOMPARE(messages.texts("error").size(), 1);

        dm.OpenDataStore();
        const Outcome refused = Perform(
            dm, [](Store&) { throw Refusal("Payment Amount must be higher than zero", "Amount"); });
        QCOMPARE(refused.kind, Outcome::Refused);
        QCOMPARE(refused.message, QString("Payment Amount must be higher than zero"));
        QCOMPARE(refused.field, QString("Amount"));
        QCOMPARE(messages.shown.last().what, QString("dlg"));
        QCOMPARE(messages.shown.last().text, QString("Payment Amount must be higher than zero"));
        QCOMPARE(messages.shown.last().kind, MsgKind::Information);
        QCOMPARE(messages.shown.last().buttons, MsgButtons::Ok);

        // Success re-reads the lists over the tables the operation changed.
        QCOMPARE(dm.Balance()->rowCount(), 0);
        QVERIFY(Perform(dm, [](Store& s) { s.exec("insert into balance(TenantID, Balance) values('A', 0)"); }).done());
        QCOMPARE(dm.Balance()->rowCount(), 1);

        // A list that cannot be read again after the write is reported; the
        // write stands and is not reported as failed.
        ReadModel broken({.columns = {"TenantID"}, .reads = {"balance"}, .rest = "from balance, nosuchtable"});
        dm.follow(&broken);
        messages.clear();
        QVERIFY(Perform(dm, [](Store& s) { s.exec("insert into balance(TenantID, Balance) values('B', 0)"); }).done());
        QCOMPARE(messages.texts("error").size(), 1);
        QVERIFY2(messages.texts("error").first().startsWith("The change was saved, but the lists could not be read"),
                 qPrintable(messages.texts("error").first()));
        QCOMPARE(Statement(dm.store(), "select count(*) from balance").scalar().toInt(), 2);
        QCOMPARE(dm.Balance()->rowCount(), 2);

        // An operation that lost to another desk runs again, unless it may
        // not (it asks or prints); either way a clash that stays fails it.
        for (const auto& [rerun, runs] : {std::pair{Rerun::OnClash, ConflictRetry::Attempts}, {Rerun::Never, 1}}) {
            int ran = 0;
            const Outcome clashed = Perform(
                dm,
                [&](Store&) {
                    ++ran;
                    throw ConflictError("could not serialize access");
                },
                rerun);
            QCOMPARE(clashed.kind, Outcome::Failed);
            QCOMPARE(ran, runs);
        }
    }
};

QTEST_MAIN(TestMessages)
#include "tst_Messages.moc"
