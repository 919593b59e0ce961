// The send-bills wizard: its pages, a delivery to one tenant and to all by
// mail (a real SMTP server on 127.0.0.1) and on the printer (a PDF file).
#include "BillBooks.h"
#include "PdfText.h"
#include "ScriptedMessages.h"
#include "SmtpServer.h"
#include "TenantBooks.h"
#include "app/TDM.h"
#include "mail/MailSender.h"
#include "store/Clock.h"
#include "ui/reports/TDeliverySummaryForm.h"
#include "ui/reports/TSendBillForm.h"
#include "ui/shell/ModalRun.h"
#include "ui/tenants/TTenantLookup.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

using namespace BillBooks;

// The summary windows shown: their texts, each driven by `drive` (when set)
// and then closed.
struct Summaries
{
    // Text of each summary window, in the order the windows were shown; other dialogs run through
    // the runner are not recorded.
    QStringList texts;
    std::function<void(TDeliverySummaryForm&)> drive;
    // The runner is installed when the object is built, and the previous one is kept in `before`
    // so the destructor can put it back; the lambda captures `this`, so a Summaries must stay
    // where it was built.
    ModalRunner before = SetModalRunner([this](QDialog& window) {
        if (auto* summary = qobject_cast<TDeliverySummaryForm*>(&window)) {
            texts << summary->text();
            if (drive)
                drive(*summary);
        }
        // Every window run this way ends as Accepted, summary or not, so no test waits on a modal
        // loop.
        return int(QDialog::Accepted);
    });
    ~Summaries() { SetModalRunner(before); }
};

// Two tenants notified by mail with rent overdue, one by printer.
struct DeliveryBooks
{
    // Members are built in order and destroyed in reverse, so the scripted messages and the
    // summary runner exist before the data module and outlive it.
    ScriptedMessages messages;
    Summaries summaries;
    TestBooks books;
    // Declared after `books` so that the store file exists before the data module opens it.
    TDM dm{books.storeFile()};

    explicit DeliveryBooks(const QString& server = "127.0.0.1:25")
    {
        // With today fixed at 10 March, the due dates of 5 and 1 March are past, so all three
        // rents are overdue.
        Clock::setToday(QDate(2026, 3, 10));
        dm.DataModuleCreate();
        // Passing an empty server here is how mailWithoutSettingsIsRefused gets the refusal to
        // send mail.
        setOwner(dm.store(), server);
        addTenant(dm.store(), {"A1", "Ann", "Lee", "ann@example.com"});
        addItem(dm.store(), "A1", "RENT", 500, "2026-03-05");
        addTenant(dm.store(), {"A2", "Bob", "Gone", "gone@example.com"});
        addItem(dm.store(), "A2", "RENT", 400, "2026-03-01");
        // Pat has no last name and is notified by printer, so the summaries list "P1  Pat" and
        // skip Pat in a mail run.
        addTenant(dm.store(), {"P1", "Pat", "", "pat@example.com", "Printer"});
        addItem(dm.store(), "P1", "RENT", 300, "2026-03-01");
        // Rereads after the rows were written straight into the store, before any window reads the
        // module's lists.
        dm.rereadAll();
    }
    // Clears the fixed date so the next test starts with no fixed day.
    ~DeliveryBooks() { Clock::setToday({}); }
    // Rows in BillArchive: one after a single bill sent, two after the printer run is made twice.
    qint64 archived() { return count(dm.store(), "BillArchive"); }
};

void next(TSendBillForm& form)
{
    QTest::mouseClick(form.NextButton(), Qt::LeftButton);
}

// Next, and the delivery by mail it starts to its end.
bool deliver(TSendBillForm& form)
{
    // The spy exists before the click because delivery may finish inside it; the isEmpty check
    // covers that case. Otherwise it waits up to 60 s and returns false on timeout.
    QSignalSpy done(&form, &TSendBillForm::deliveryFinished);
    next(form);
    return !done.isEmpty() || done.wait(60000);
}

// On the tenant page with `id` chosen, by mail or on the printer.
void chooseTenant(TSendBillForm& form, const QString& id, bool print = false)
{
    // Sets the kind on the first page before the first Next.
    child<QRadioButton>(&form, print ? "PrintChoice" : "EmailChoice")->setChecked(true);
    next(form);
    next(form); // "Select from list" is preselected
    // Only chooses the tenant; the caller's next Next starts the delivery.
    child<TTenantLookup>(&form, "TenantBox")->setTenantId(id);
}

void chooseAll(TSendBillForm& form, bool print = false)
{
    child<QRadioButton>(&form, print ? "PrintChoice" : "EmailChoice")->setChecked(true);
    next(form);
    // With this choice the tenant page is skipped, so the caller's next Next delivers at once.
    child<QRadioButton>(&form, "AllTenantsChoice")->setChecked(true);
}

} // namespace

class TestSendBillForm : public QObject
{
    Q_OBJECT

private slots:
    void pagesGoForwardAndBack()
    {
        DeliveryBooks b;
        TSendBillForm form(b.dm);
        form.show();
        QCOMPARE(form.currentPage(), form.kindPage());
        QVERIFY(child<QRadioButton>(&form, "EmailChoice")->isChecked());
        QVERIFY(!form.BackButton()->isVisible());
        next(form);
        QCOMPARE(form.currentPage(), form.whomPage());
        QVERIFY(child<QRadioButton>(&form, "FromListChoice")->isChecked());
        QVERIFY(form.BackButton()->isVisible());
        next(form);
        QCOMPARE(form.currentPage(), form.tenantPage());
        QTest::mouseClick(form.BackButton(), Qt::LeftButton);
        QCOMPARE(form.currentPage(), form.whomPage());
        QTest::mouseClick(form.BackButton(), Qt::LeftButton);
        QCOMPARE(form.currentPage(), form.kindPage());
        QVERIFY(!form.BackButton()->isVisible());

        // Next without a tenant chosen stays.
        next(form);
        next(form);
        next(form);
        QCOMPARE(form.currentPage(), form.tenantPage());
        QCOMPARE(b.messages.texts("dlg"), QStringList{"Please select a tenant"});
    }

    // "All Tenants" skips the tenant page; the last page asks to go again.
    void allTenantsSkipsTheListAndTheLastPageFinishes()
    {
        DeliveryBooks b;
        QTemporaryDir out;
        // The path answers the print dialog; each printer run uses one queued path, so the second
        // run queues its own.
        b.messages.printFiles << out.filePath("bills.pdf");
        TSendBillForm form(b.dm);
        form.show();
        chooseAll(form, true);
        next(form);
        QCOMPARE(form.currentPage(), form.againPage());
        QVERIFY(b.messages.texts("dlg").isEmpty());
        // Only P1 is printed; A1 and A2 are listed as skipped because they are notified by e-mail.
        QCOMPARE(b.summaries.texts,
                 QStringList{"Printed: 1, failed: 0, skipped: 2\n\nPrinted (1)\n  P1  Pat  (bill 1)\n"
                             "\nSkipped (2)\n  Notify By is E-mail\n    A1  Ann Lee\n"
                             "    A2  Bob Gone\n"});
        QVERIFY(!form.BackButton()->isVisible());
        QCOMPARE(form.NextButton()->text(), QString("&Next"));
        child<QRadioButton>(&form, "NoChoice")->setChecked(true);
        // The Next button reads Finish only while No is chosen.
        QCOMPARE(form.NextButton()->text(), QString("&Finish"));
        child<QRadioButton>(&form, "YesChoice")->setChecked(true);
        next(form);
        QCOMPARE(form.currentPage(), form.kindPage());
        QVERIFY(form.isVisible());

        chooseAll(form, true);
        b.messages.printFiles << out.filePath("again.pdf");
        next(form);
        child<QRadioButton>(&form, "NoChoice")->setChecked(true);
        next(form);
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Accepted));
        // Two printer runs each archived P1's bill, giving two rows.
        QCOMPARE(b.archived(), 2);
    }

    void mailToTheChosenTenantWithTheWaitBox()
    {
        SmtpServer server;
        DeliveryBooks b(server.address());
        TSendBillForm form(b.dm);
        form.show();
        // The delivery kind chosen in the wizard decides, not the tenant's Notify By.
        chooseTenant(form, "P1"); // notified by printer, sent by mail as chosen
        QVERIFY(deliver(form));
        QCOMPARE(form.currentPage(), form.againPage());
        // The wait box shows the connect stage and then the send stage, and is hidden once mail is
        // sent.
        QCOMPARE(b.messages.texts("box"), QStringList({"Connecting to server...", "Sending Mail..."}));
        QVERIFY(!b.messages.boxVisible);
        QVERIFY(b.messages.texts("dlg").isEmpty());
        QCOMPARE(server.messages().size(), 1);
        QCOMPARE(server.messages()[0]["to"].toArray().first().toString(), QString("pat@example.com"));
        QCOMPARE(b.archived(), 1);
    }

    void aFailedMailStaysOnTheTenantPage()
    {
        // This server refuses that one recipient with a 550 reply, which the tests expect word for
        // word.
        SmtpServer server({"--reject", "gone@example.com"});
        DeliveryBooks b(server.address());
        TSendBillForm form(b.dm);
        form.show();
        chooseTenant(form, "A2");
        QVERIFY(deliver(form));
        QCOMPARE(form.currentPage(), form.tenantPage());
        QCOMPARE(b.messages.texts("dlg"),
                 QStringList{"Send Mail Failed...\n550 5.1.1 <gone@example.com>: Recipient address rejected: no "
                             "such mailbox"});
        QVERIFY(!b.messages.boxVisible);
        QCOMPARE(b.archived(), 0);
        QVERIFY(form.isEnabled());

        // Clears the texts so the next checks see only the second attempt.
        b.messages.clear();
        child<TTenantLookup>(&form, "TenantBox")->setTenantId("A1");
        QVERIFY(deliver(form));
        QCOMPARE(form.currentPage(), form.againPage());
        // One message only: the refused recipient never reached the server.
        QCOMPARE(server.messages().size(), 1);
        QCOMPARE(b.archived(), 1);
    }

    // The window goes (the program quits) while the server keeps a bill
    // waiting: the delivery ends with it, nothing is archived and nothing
    // more is said.
    void closingDuringAMailDeliveryCancelsIt()
    {
        // The server keeps the connection waiting, so the job is still running when the form goes.
        SmtpServer server({"--hang"});
        DeliveryBooks b(server.address());
        // Held by a unique_ptr so the form can be destroyed in the middle of the delivery.
        auto form = std::make_unique<TSendBillForm>(b.dm);
        form->show();
        chooseTenant(*form, "A1");
        QSignalSpy done(form.get(), &TSendBillForm::deliveryFinished);
        next(*form);
        QCOMPARE(MailJobs::instance().running(), 1);
        QVERIFY(!form->isEnabled());
        QCOMPARE(b.messages.texts("box"), QStringList{"Connecting to server..."});
        // Destroying the form stops the running job at once; the events processed next would show
        // a late dialog or finished signal if one were queued.
        form.reset();
        QCOMPARE(MailJobs::instance().running(), 0);
        QCoreApplication::processEvents();
        QVERIFY(!b.messages.boxVisible);
        QVERIFY(b.messages.texts("dlg").isEmpty());
        QCOMPARE(done.count(), 0);
        QCOMPARE(b.archived(), 0);
    }

    // The summary is a list that is read and saved, not a message.
    void mailToAllEndsWithTheSummary()
    {
        SmtpServer server({"--reject", "gone@example.com"});
        DeliveryBooks b(server.address());
        QTemporaryDir out;
        // The saved path has no extension; the file is read back with ".txt" added.
        const QString saved = out.filePath("delivered"); // ".txt" is added
        b.messages.files << saved;
        // Runs while the summary window is shown: checks the text is read-only, then saves it to
        // the queued file.
        b.summaries.drive = [](TDeliverySummaryForm& summary) {
            QCOMPARE(child<QPlainTextEdit>(&summary, "SummaryText")->isReadOnly(), true);
            QTest::mouseClick(child<QPushButton>(&summary, "SaveButton"), Qt::LeftButton);
        };
        // A window showing the archive sees the bill sent, without reading it again itself.
        ReadModel* archive = b.dm.ownList(Lists::BillArchive(), this);
        TSendBillForm form(b.dm);
        form.show();
        chooseAll(form);
        QVERIFY(deliver(form));
        QCOMPARE(form.currentPage(), form.againPage());
        const QString summary = "Sent: 1, failed: 1, skipped: 1\n\nSent (1)\n  A1  Ann Lee  (bill 1)\n"
                                "\nFailed (1)\n  550 5.1.1 <gone@example.com>: Recipient address rejected: no such "
                                "mailbox\n    A2  Bob Gone\n\nSkipped (1)\n  Notify By is Printer\n    P1  Pat\n";
        QCOMPARE(b.summaries.texts, QStringList{summary});
        QVERIFY(b.messages.texts("dlg").isEmpty());
        QFile file(saved + ".txt");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), summary);
        // Only A1 was delivered: A2 failed and P1 was skipped.
        QCOMPARE(form.lastSummary().deliveredIds(), QStringList{"A1"});
        QCOMPARE(b.archived(), 1);
        QCOMPARE(archive->rowCount(), 1);
    }

    // No printer chosen: nothing is delivered and the page stays.
    void aClosedPrintDialogDeliversNothing()
    {
        // No print file is queued, so the print dialog gets no printer.
        DeliveryBooks b;
        TSendBillForm form(b.dm);
        form.show();
        chooseTenant(form, "A1", true);
        next(form);
        QCOMPARE(form.currentPage(), form.tenantPage());
        // The print dialog was shown once, and nothing was archived.
        QCOMPARE(b.messages.texts("print").size(), 1);
        QCOMPARE(b.archived(), 0);
    }

    void mailWithoutSettingsIsRefused()
    {
        // An empty server address means the mail settings are missing, so mail is refused.
        DeliveryBooks b("");
        TSendBillForm form(b.dm);
        form.show();
        chooseTenant(form, "A1");
        next(form);
        QCOMPARE(form.currentPage(), form.tenantPage());
        QCOMPARE(b.messages.texts("dlg"),
                 QStringList{"Enter your SMTP Server and Your E-Mail in Settings before sending mail"});
    }
};

// Runs every private slot as a test, in declaration order.
QTEST_MAIN(TestSendBillForm)
#include "tst_SendBillForm.moc"
