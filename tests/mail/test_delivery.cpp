// Delivery of tenants' bills: who "All Tenants" covers, a delivery by mail
// to a real SMTP server that goes on after a failure, printed bills as one
// PDF, and what reaches the sent-bill archive.
#include "BillBooks.h"
#include "PdfText.h"
#include "QrRead.h"
#include "SmtpServer.h"
#include "app/actions/DeliveryActions.h"
#include "ledger/common/Refusal.h"
#include "ledger/delivery/BillArchive.h"
#include "ledger/settings/Place.h"
#include "ledger/settings/Settings.h"
#include "mail/MailSender.h"
#include "reports/BillForms.h"
#include "reports/ReportExport.h"
#include "store/Clock.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QSqlDriver>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

using namespace BillBooks;

// Books of 10 March 2026: three tenants whose bills go by mail, one whose
// address the server rejects, and tenants "All Tenants" passes by.
class Delivery : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Clock::setToday(QDate(2026, 3, 10));
        addBillType(store, "WATER", "Water and sewage");
        addTenant(store, {"A1", "Ann", "Lee", "ann@example.com"}, -565);
        addItem(store, "A1", "RENT", 500, "2026-03-05", 25);
        addItem(store, "A1", "WATER", 40, "2026-03-20", 0, 0, "Yes");
        addTenant(store, {"A2", "Bob", "Gone", "gone@example.com"});
        addItem(store, "A2", "RENT", 400, "2026-03-01");
        addTenant(store, {"A3", "Cy", "", "cy@example.com", "E-mail", 3, "Yes"});
        addItem(store, "A3", "RENT", 300, "2026-03-12");
        addTenant(store, {"B1", "Di", "", "", "Printer"});
        addItem(store, "B1", "RENT", 200, "2026-03-01");
        addTenant(store, {"B2", "Ed", "", "", "E-mail"});
        addItem(store, "B2", "RENT", 200, "2026-03-01");
        addTenant(store, {"B3", "Flo", "", "flo@example.com", "E-mail", 5});
        addItem(store, "B3", "RENT", 200, "2026-03-30");
        addTenant(store, {"B4", "Gus", "", "gus@example.com"});
        addTenant(store, {"B5", "Hal", "", "hal@example.com"});
        addItem(store, "B5", "RENT", 100, "2026-03-01", 0, 100); // paid, though stored open
        addTenant(store, {"B6", "Ivy", "", "ivy@example.com", ""});
        addItem(store, "B6", "RENT", 100, "2026-03-01");
        addTenant(store, {"B7", "", "", "", "Printed"});
        addItem(store, "B7", "FINE", 12, "2026-03-02", -3);
    }
    void TearDown() override { Clock::setToday({}); }

    QTemporaryDir home;
    Store store{Store::fileIn(home.path())};
};

QStringList idsOf(const std::vector<TenantBill>& bills)
{
    QStringList ids;
    for (const TenantBill& b : bills)
        ids << b.TenantID;
    return ids;
}

QStringList notesOf(const std::vector<DeliveryNote>& notes)
{
    QStringList out;
    for (const DeliveryNote& n : notes)
        out << n.TenantID + ": " + n.reason;
    return out;
}

} // namespace

TEST_F(Delivery, AllTenantsCoversTheKindWithSomethingDue)
{
    setOwner(store, "127.0.0.1:25");
    const DeliveryPlan mail = Books::PlanDelivery(store, DeliveryKind::Email, {}, Clock::today());
    EXPECT_EQ(idsOf(mail.bills), QStringList({"A1", "A2", "A3"}));
    EXPECT_EQ(notesOf(mail.skipped),
              QStringList({"B1: Notify By is Printer", "B2: No e-mail address", "B3: Nothing due within 5 days",
                           "B4: No open bills", "B5: No open bills", "B6: Notify By is not set",
                           "B7: Notify By is Printed"}));

    const DeliveryPlan print = Books::PlanDelivery(store, DeliveryKind::Print, {}, Clock::today());
    EXPECT_EQ(idsOf(print.bills), QStringList({"B1", "B7"}));

    // One tenant chosen from the list, whatever the tenant's settings.
    EXPECT_EQ(idsOf(Books::PlanDelivery(store, DeliveryKind::Email, "B3", Clock::today()).bills), QStringList{"B3"});
    EXPECT_EQ(idsOf(Books::PlanDelivery(store, DeliveryKind::Print, "A1", Clock::today()).bills), QStringList{"A1"});
    EXPECT_THROW(Books::PlanDelivery(store, DeliveryKind::Email, "B2", Clock::today()), Refusal);
    EXPECT_THROW(Books::PlanDelivery(store, DeliveryKind::Email, "ZZ", Clock::today()), Refusal);
}

TEST_F(Delivery, MailNeedsTheMailSettings)
{
    try {
        Books::PlanDelivery(store, DeliveryKind::Email, {}, Clock::today());
        ADD_FAILURE();
    } catch (const Refusal& e) {
        EXPECT_EQ(e.message(), "Enter your SMTP Server and Your E-Mail in Settings before sending mail");
    }
    EXPECT_NO_THROW(Books::PlanDelivery(store, DeliveryKind::Print, {}, Clock::today()));
}

// A rejected recipient in the middle: the others are delivered over the one
// connection and archived; the failure is reported with the server's words.
TEST_F(Delivery, ByMailGoesOnAfterAFailedMessage)
{
    SmtpServer server({"--reject", "gone@example.com"});
    setOwner(store, server.address(), "Please pay by the 5th.\nThank you.");
    const DeliveryPlan plan = Books::PlanDelivery(store, DeliveryKind::Email, {}, Clock::today());
    MailSender sender(LoadMailSettings(store));
    const DeliverySummary s = Books::DeliverByMail(store, plan, sender);

    EXPECT_EQ(s.deliveredIds(), QStringList({"A1", "A3"}));
    EXPECT_EQ(notesOf(s.failed),
              QStringList{"A2: 550 5.1.1 <gone@example.com>: Recipient address rejected: no such mailbox"});
    EXPECT_EQ(s.skipped.size(), 7u);
    EXPECT_FALSE(s.allWent());
    // libcurl drops a connection whose message failed: the next bill makes a new one.
    EXPECT_EQ(sender.connectionsMade(), 2);

    const QList<QJsonObject> got = server.messages();
    ASSERT_EQ(got.size(), 2);
    const QJsonObject ann = got[0];
    EXPECT_EQ(ann["headers"].toObject()["Subject"].toString(), "Your bill from Lana Lord for March 2026");
    EXPECT_EQ(ann["headers"].toObject()["To"].toString(), "Ann Lee <ann@example.com>");
    const QString text = ann["text"].toString();
    EXPECT_TRUE(text.startsWith("Lana Lord\nE-mail: landlord@example.com\n\n")) << text.toStdString();
    EXPECT_EQ(LineWith(text, "Bill date"), "Bill date: 03/10/2026");
    EXPECT_EQ(LineWith(text, "Bill number"), "Bill number: 1");
    EXPECT_EQ(LineWith(text, "Bill to"), "Bill to: Ann Lee");
    EXPECT_EQ(LineWith(text, "RENT"), "RENT 03/05/2026 $500.00 $25.00 $0.00 $525.00");
    EXPECT_EQ(LineWith(text, "Water"), "Water and sewage 03/20/2026 $40.00 $0.00 $0.00 $40.00");
    EXPECT_EQ(LineWith(text, "Total due"), "Total due $565.00");
    EXPECT_EQ(LineWith(text, "Balance due"), "Balance due $565.00");
    EXPECT_EQ(LineWith(text, "Please pay by"), "Please pay by 03/05/2026.");
    EXPECT_TRUE(text.endsWith("Please quote A1 with your payment.\n\nPlease pay by the 5th.\nThank you.\n"));
    EXPECT_FALSE(text.contains("generated by"));
    EXPECT_TRUE(ann["html"].isNull());
    const QString html = got[1]["html"].toString();
    EXPECT_TRUE(html.contains("Dear Cy,"));
    EXPECT_TRUE(html.contains("<td>Bill number:</td><td>2</td>")) << "the failed bill took no number";
    EXPECT_TRUE(html.contains("<td>RENT</td>"));
    EXPECT_TRUE(html.contains("Please pay by the 5th.<br>"));

    const std::vector<ArchivedBill> kept = ReadBillArchive(store, {});
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].xNo, 1);
    EXPECT_TRUE(kept[0].Content.contains("Bill to:</td><td>Ann Lee"));
    EXPECT_EQ(kept[1].xNo, 2);
    EXPECT_TRUE(kept[1].Content.contains("Dear Cy,"));
    EXPECT_EQ(kept[0].xDate.date(), QDate(2026, 3, 10));

    // The list the landlord reads: each reason once, the tenants under it.
    EXPECT_EQ(s.text(),
              "Sent: 2, failed: 1, skipped: 7\n"
              "\nSent (2)\n  A1  Ann Lee  (bill 1)\n  A3  Cy  (bill 2)\n"
              "\nFailed (1)\n  550 5.1.1 <gone@example.com>: Recipient address rejected: no such mailbox\n"
              "    A2  Bob Gone\n"
              "\nSkipped (7)\n  Notify By is Printer\n    B1  Di\n  No e-mail address\n    B2  Ed\n"
              "  Nothing due within 5 days\n    B3  Flo\n  No open bills\n    B4  Gus\n    B5  Hal\n"
              "  Notify By is not set\n    B6  Ivy\n  Notify By is Printed\n    B7\n");
}

// Bills in euros with money due carry the QR code of the transfer: attached
// beside the plain text, shown by the HTML, kept in the archive's copy; read
// back from the mail as a banking app reads it. How a tenant gets bills is
// said in the desk's language where "All Tenants" passes one by.
TEST_F(Delivery, BillsInEurosByMailCarryTheTransfersQrCode)
{
    SmtpServer server({"--reject", "gone@example.com"});
    setOwner(store, server.address());
    Statement(store, "UPDATE optional SET Currency = 'EUR', IBAN = 'DE89370400440532013000'").exec();
    ApplyBooksCurrency(store);
    MailSender sender(LoadMailSettings(store));
    const DeliverySummary s = Books::DeliverByMail(
        store, Books::PlanDelivery(store, DeliveryKind::Email, {}, Clock::today()), sender);
    SetBooksCurrency({});
    EXPECT_EQ(s.deliveredIds(), QStringList({"A1", "A3"}));
    const QList<QJsonObject> got = server.messages();
    ASSERT_EQ(got.size(), 2);
    const QStringList expected[] = {
        {"BCD", "002", "1", "SCT", "", "Lana Lord", "DE89370400440532013000", "EUR565.00", "", "", "A1"},
        {"BCD", "002", "1", "SCT", "", "Lana Lord", "DE89370400440532013000", "EUR300.00", "", "", "A3"}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const QJsonArray pictures = got[i]["pictures"].toArray();
        ASSERT_EQ(pictures.size(), 1);
        QFile png(home.filePath(QString("code%1.png").arg(i)));
        ASSERT_TRUE(png.open(QIODevice::WriteOnly));
        png.write(QByteArray::fromBase64(pictures[0].toObject()["base64"].toString().toLatin1()));
        png.close();
        EXPECT_EQ(QrTextOfPicture(png.fileName()).split('\n'), expected[i]);
    }
    EXPECT_TRUE(got[0]["text"].toString().contains("The code is attached to this mail (girocode.png)."));
    EXPECT_TRUE(got[1]["html"].toString().contains("<img src=\"cid:girocode@haverlet\""));
    EXPECT_TRUE(ReadBillArchive(store, {}).at(1).Content.contains("<img src=\"data:image/png;base64,"));

    ApplyPlace(PlacePreferences{std::nullopt, {}, "de"});
    const QStringList skipped = notesOf(Books::PlanDelivery(store, DeliveryKind::Email, {}, Clock::today()).skipped);
    ApplyPlace(PlacePreferences{});
    EXPECT_EQ(skipped.first(), "B1: Rechnungsversand per Drucker");
}

// Every bill would wait for the same server: one failure to connect ends it.
TEST_F(Delivery, NoConnectionSendsNothingAndArchivesNothing)
{
    setOwner(store, QString("127.0.0.1:%1").arg(SmtpServer::closedPort()));
    const DeliveryPlan plan = Books::PlanDelivery(store, DeliveryKind::Email, {}, Clock::today());
    MailSender sender(LoadMailSettings(store));
    const DeliverySummary s = Books::DeliverByMail(store, plan, sender);
    EXPECT_TRUE(s.noConnection);
    EXPECT_TRUE(s.delivered.empty());
    ASSERT_EQ(s.failed.size(), 3u);
    EXPECT_TRUE(s.failed[2].reason.startsWith("Not sent: no connection to the server"))
        << s.failed[2].reason.toStdString();
    // Forty bills, one reason: said once.
    EXPECT_EQ(s.text().count("Not sent: no connection"), 1);
    EXPECT_EQ(sender.connectionsMade(), 0);
    EXPECT_EQ(count(store, "BillArchive"), 0);
}

// A server that stops answering in the middle of a message would keep every
// bill waiting as long: the first time-out ends the delivery.
TEST_F(Delivery, ByMailStopsAtTheFirstTimeOut)
{
    SmtpServer server({"--hang-data"});
    setOwner(store, server.address());
    const DeliveryPlan plan = Books::PlanDelivery(store, DeliveryKind::Email, {}, Clock::today());
    MailSender sender(LoadMailSettings(store));
    sender.setTimeLimit(std::chrono::milliseconds(1000));
    const DeliverySummary s = Books::DeliverByMail(store, plan, sender);
    EXPECT_TRUE(s.noConnection);
    EXPECT_TRUE(s.delivered.empty());
    EXPECT_EQ(notesOf(s.failed),
              QStringList({"A1: The server did not answer within 1 seconds",
                           "A2: Not sent: no connection to the server (The server did not answer within 1 seconds)",
                           "A3: Not sent: no connection to the server (The server did not answer within 1 seconds)"}));
    EXPECT_EQ(server.events("connection").size(), 1); // the others were not tried
    EXPECT_EQ(count(store, "BillArchive"), 0);
}

// The printed bills of a delivery are one document: one bill to a page, each
// with its salutation, rows, totals and note, negative amounts in parentheses.
TEST_F(Delivery, ByPrintIsOneJobArchivedWhenPrinted)
{
    setOwner(store, "127.0.0.1:25", "Thank you.\nPay by the 5th.");
    QTemporaryDir out;
    const QString pdf = out.filePath("bills.pdf");
    const DeliveryPlan plan = Books::PlanDelivery(store, DeliveryKind::Print, {}, Clock::today());

    const DeliverySummary cancelled = Books::DeliverByPrint(
        store, plan, [](const std::vector<const ReportPages*>&) { return PrintOutcome::NotChosen; });
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_EQ(count(store, "BillArchive"), 0);

    int jobs = 0;
    const DeliverySummary s = Books::DeliverByPrint(store, plan, [&](const std::vector<const ReportPages*>& job) {
        ++jobs;
        WritePdf(job, pdf);
        return PrintOutcome::Printed;
    });
    EXPECT_EQ(jobs, 1);
    EXPECT_EQ(s.deliveredIds(), QStringList({"B1", "B7"}));
    EXPECT_EQ(PdfPages(pdf), 2);
    const QString first = PdfText(pdf, 1), second = PdfText(pdf, 2);
    EXPECT_EQ(LineWith(first, "Bill to"), "Bill to: Di");
    EXPECT_EQ(LineWith(first, "Bill number"), "Bill number: 1");
    EXPECT_EQ(LineWith(first, "Dear"), "Dear Di,");
    EXPECT_EQ(LineWith(first, "Description"), "Description Date Due Amount Late Fee Paid Owed");
    EXPECT_EQ(LineWith(first, "Total due"), "Total due $200.00");
    EXPECT_EQ(LineWith(first, "Thank you"), "Thank you."); // each line of the note on its own
    EXPECT_EQ(LineWith(first, "Pay by"), "Pay by the 5th.");
    EXPECT_FALSE(first.contains("generated by"));
    EXPECT_EQ(LineWith(second, "Dear"), "Dear B7,"); // no names: the ID
    EXPECT_EQ(LineWith(second, "Bill number"), "Bill number: 2");
    // A negative fee in parentheses; the code is the description when nothing else says what it is.
    EXPECT_EQ(LineWith(second, "FINE"), "FINE 03/02/2026 $12.00 ($3.00) $0.00 $9.00");
    EXPECT_EQ(count(store, "BillArchive"), 2);
    EXPECT_EQ(s.text(),
              "Printed: 2, failed: 0, skipped: 8\n\nPrinted (2)\n  B1  Di  (bill 1)\n  B7  (bill 2)\n"
              "\nSkipped (8)\n  Notify By is E-mail\n    A1  Ann Lee\n    A2  Bob Gone\n    A3  Cy\n"
              "    B2  Ed\n    B3  Flo\n    B4  Gus\n    B5  Hal\n  Notify By is not set\n    B6  Ivy\n");
}

// Printed bills archived whose PDF file then can not take its name (a folder
// came in the way), from an archive that can not let go of them: every bill
// is reported not delivered, and that the archive keeps them all the same.
TEST_F(Delivery, ToPdfSaysWhenTheArchiveCanNotTakeTheBillsBack)
{
    setOwner(store, "127.0.0.1:25");
    QTemporaryDir out;
    const QString pdf = out.filePath("bills.pdf");
    const DeliveryPlan plan = Books::PlanDelivery(store, DeliveryKind::Print, {}, Clock::today());
    sqlite3* db = *static_cast<sqlite3* const*>(store.database().driver()->handle().constData());
    const auto inTheWay = [](sqlite3_context* context, int, sqlite3_value**) {
        QDir().mkpath(*static_cast<const QString*>(sqlite3_user_data(context)) + "/in the way");
    };
    ASSERT_EQ(sqlite3_create_function(db, "in_the_way", 0, SQLITE_UTF8, const_cast<QString*>(&pdf), inTheWay, nullptr,
                                      nullptr),
              SQLITE_OK);
    store.exec("CREATE TEMP TRIGGER archived AFTER INSERT ON BillArchive BEGIN SELECT in_the_way(); END");
    store.exec("CREATE TEMP TRIGGER stuck BEFORE DELETE ON BillArchive BEGIN SELECT RAISE(FAIL, 'disk is full'); "
               "END");

    const DeliverySummary s = Books::DeliverToPdf(store, plan, pdf);
    EXPECT_TRUE(s.delivered.empty());
    ASSERT_EQ(s.failed.size(), 2u);
    EXPECT_TRUE(s.failed[0].reason.startsWith("Could not write " + pdf + ": ")) << s.failed[0].reason.toStdString();
    EXPECT_TRUE(s.failed[0].reason.contains(
        ". The bills stay in the sent-bill archive all the same, since it can not be changed: "))
        << s.failed[0].reason.toStdString();
    EXPECT_TRUE(s.failed[0].reason.contains("disk is full")) << s.failed[0].reason.toStdString();
    EXPECT_EQ(count(store, "BillArchive"), 2);
}

// Printed bills into a PDF file: the file is whole before the bills are
// archived, and takes its name only once they are; when the archive fails,
// nothing is archived, the file there stays as it was, and every bill is
// reported not delivered.
TEST_F(Delivery, ToPdfKeepsNeitherFileNorArchiveWhenEitherFails)
{
    setOwner(store, "127.0.0.1:25");
    QTemporaryDir out;
    const QString pdf = out.filePath("bills.pdf");
    {
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("last month's bills");
    }
    const DeliveryPlan plan = Books::PlanDelivery(store, DeliveryKind::Print, {}, Clock::today());
    store.exec("CREATE TRIGGER full BEFORE INSERT ON BillArchive BEGIN SELECT RAISE(FAIL, 'disk is full'); END");
    const DeliverySummary failed = Books::DeliverToPdf(store, plan, pdf);
    EXPECT_TRUE(failed.delivered.empty());
    ASSERT_EQ(failed.failed.size(), 2u);
    EXPECT_TRUE(failed.failed[0].reason.startsWith("Not written, since the sent-bill archive can not be written: "))
        << failed.failed[0].reason.toStdString();
    EXPECT_EQ(count(store, "BillArchive"), 0);
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"bills.pdf"});
    QFile old(pdf);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "last month's bills");

    store.exec("DROP TRIGGER full");
    const DeliverySummary s = Books::DeliverToPdf(store, plan, pdf);
    EXPECT_EQ(s.deliveredIds(), QStringList({"B1", "B7"}));
    EXPECT_EQ(PdfPages(pdf), 2);
    EXPECT_EQ(QFile::permissions(pdf), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    EXPECT_EQ(count(store, "BillArchive"), 2);
}
