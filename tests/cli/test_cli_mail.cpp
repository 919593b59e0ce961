// haverlet-cli settings mail, bills send and archive, as a user runs them.
#include "CliProcessTest.h"
#include "SmtpServer.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Runs the program as its own process; books() gives two e-mailed tenants pointed at a mail
// server, and json() reads a command's output.
class CliMail : public CliProcessTest
{
protected:
    // Two tenants with this month's rent due on the 5th (today is the 10th),
    // the second one's address rejected by `server`.
    void books(const QString& server)
    {
        ok({"settings", "mail", "--server", server, "--email", "landlord@example.com", "--name", "Lana Lord"});
        // The addresses are the IDs in lower case, so T2's is the one the rejecting server
        // refuses.
        for (const char* id : {"T1", "T2"}) {
            ok({"tenant", "add", id, "--first", "Ann", "--email", QString("%1@example.com").arg(id).toLower(),
                "--notify-by", "E-mail", "--notify-before", "0"});
            ok({"private", "add", id, "RENT", "--amount", "100", "--day", "5"});
        }
    }
    // Text that is not a JSON object gives an empty object, so a failed parse shows up as missing
    // keys.
    QJsonObject json(const QString& text) { return QJsonDocument::fromJson(text.toUtf8()).object(); }
};

} // namespace

TEST_F(CliMail, SettingsMailStoresWhatIsGivenAndPrintsNothing)
{
    // ok() returns standard output, which must be empty for a stored setting.
    EXPECT_EQ(ok({"settings", "mail", "--server", "mail.example.com:587", "--email", "me@example.com"}), "");
    EXPECT_EQ(ok({"settings", "mail", "--smtp-user", "me", "--smtp-password", "pw"}), "");
    Store store(Store::fileIn(home.path()));
    // Two columns joined with a space so one scalar checks both.
    EXPECT_EQ(Statement(store, "SELECT MailServer || ' ' || EmailAddress FROM optional").scalar().toString(),
              "mail.example.com:587 me@example.com");
    EXPECT_EQ(Statement(store, "SELECT SmtpUser || ' ' || SmtpPassword FROM smtpauth").scalar().toString(), "me pw");

    // An emptied user takes its password with it; a password alone is still refused.
    EXPECT_EQ(run({"settings", "mail", "--smtp-user", "", "--smtp-password", "pw"}).err,
              "Enter the SMTP User that goes with the SMTP Password\n");
    // Emptying the user alone deletes the whole smtpauth row.
    EXPECT_EQ(ok({"settings", "mail", "--smtp-user", ""}), "");
    EXPECT_EQ(count("smtpauth"), 0);
    // A server given with a scheme and a port is stored exactly as typed.
    ok({"settings", "mail", "--server", "smtps://mail.example.com:4465"});
    EXPECT_EQ(Statement(store, "SELECT MailServer FROM optional").scalar().toString(), "smtps://mail.example.com:4465");

    const CliResult refused = run({"settings", "mail", "--email", "me(at)example"});
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(refused.err, "Your E-Mail me(at)example is not an e-mail address\n");
    // With no option at all the command is a usage error, not an empty update.
    EXPECT_EQ(run({"settings", "mail"}).code, 2);
}

TEST_F(CliMail, BillsSendUsageErrorsWriteNothing)
{
    // Six combinations of target, --by and --pdf, each refused before the books are touched.
    for (const QStringList& args :
         {QStringList{"bills", "send", "--all"}, QStringList{"bills", "send", "--by", "email"},
          QStringList{"bills", "send", "--all", "--tenant", "T1", "--by", "email"},
          QStringList{"bills", "send", "--all", "--by", "fax"}, QStringList{"bills", "send", "--all", "--by", "print"},
          QStringList{"bills", "send", "--all", "--by", "email", "--pdf", "x.pdf"}}) {
        EXPECT_EQ(run(args).code, 2) << args.join(' ').toStdString();
    }
    // The store file was never even made.
    EXPECT_FALSE(QFile::exists(Store::fileIn(home.path())));
}

// Exit 1 when a chosen bill did not go, with the JSON summary all the same.
TEST_F(CliMail, BillsSendByMailReportsEachTenant)
{
    SmtpServer server({"--reject", "t2@example.com"});
    books(server.address());
    // P1 is notified by printer, so an e-mail run skips it with that reason.
    ok({"tenant", "add", "P1", "--first", "Pat", "--notify-by", "Printer"});

    // T1 goes, T2 is refused by the server and P1 is skipped; one failure makes the exit code 1
    // while the summary still prints.
    const CliResult r = run({"bills", "send", "--all", "--by", "email"});
    EXPECT_EQ(r.code, 1) << r.err.toStdString();
    const QJsonObject summary = json(r.out);
    EXPECT_EQ(summary["delivered"].toArray(), QJsonArray{"T1"});
    const QJsonObject failed = summary["failed"].toArray()[0].toObject();
    EXPECT_EQ(failed["TenantID"].toString(), "T2");
    // The reason begins with the server's reply code.
    EXPECT_TRUE(failed["reason"].toString().startsWith("550 "));
    EXPECT_EQ(failed["name"].toString(), "Ann");
    const QJsonObject skipped{{"TenantID", "P1"}, {"name", "Pat"}, {"reason", "Notify By is Printer"}};
    EXPECT_EQ(summary["skipped"].toArray(), QJsonArray{skipped});
    const QJsonObject bill{{"TenantID", "T1"}, {"name", "Ann"}, {"number", 1}};
    // Only the delivered bill is listed, with its number.
    EXPECT_EQ(summary["bills"].toArray(), QJsonArray{bill});
    EXPECT_EQ(server.messages().size(), 1);

    // Sending to T1 alone succeeds and leaves two rows in BillArchive.
    EXPECT_EQ(run({"bills", "send", "--tenant", "T1", "--by", "email"}).code, 0);
    EXPECT_EQ(count("BillArchive"), 2);
}

TEST_F(CliMail, BillsSendByPrintWritesThePdfAndArchives)
{
    // The mail server is given but never used, since these bills are printed.
    books("127.0.0.1:25");
    const QString pdf = home.filePath("bills.pdf");
    // T2, whose address a mail server would refuse, is delivered by the PDF.
    const CliResult r = run({"bills", "send", "--tenant", "T2", "--by", "print", "--pdf", pdf});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(json(r.out)["delivered"].toArray(), QJsonArray{"T2"});
    EXPECT_TRUE(QFile::exists(pdf));

    // The archive listing is JSON, filtered from the fixture's day on.
    const QJsonArray listed = QJsonDocument::fromJson(ok({"archive", "list", "--from", "2026-05-10"}).toUtf8()).array();
    ASSERT_EQ(listed.size(), 1);
    const QJsonObject row = listed[0].toObject();
    EXPECT_TRUE(row["xDate"].toString().startsWith("2026-05-10T"));
    EXPECT_TRUE(row["Content"].toString().contains("Dear Ann,"));
    // The archived row carries the number the send summary gave the bill.
    EXPECT_EQ(row["xNo"].toInt(), json(r.out)["bills"].toArray()[0].toObject()["number"].toInt());
    EXPECT_EQ(row["Checked"].toBool(), false);
    // Nothing is archived before that day; the pretty-printed empty array simplifies to "[ ]".
    EXPECT_EQ(ok({"archive", "list", "--to", "2026-05-09"}).simplified(), "[ ]");

    const QString xNo = QString::number(row["xNo"].toInt());
    // Only checked rows are deleted by --checked, so the row is marked first.
    ok({"archive", "check", xNo, "yes"});
    EXPECT_EQ(ok({"archive", "delete", "--checked"}), "1 archived bill deleted\n");
    EXPECT_EQ(count("BillArchive"), 0);
    // An unknown tenant is a refusal (1), not a usage error.
    EXPECT_EQ(run({"bills", "send", "--tenant", "NOPE", "--by", "print", "--pdf", pdf}).code, 1);
}

// The referral contact's request and message, with the window's checks and words.
TEST_F(CliMail, ReferralRequestAndMessage)
{
    SmtpServer server;
    books(server.address());
    // One field alone is refused.
    EXPECT_EQ(run({"referral", "request", "--phone", "555-0100"}).err, "All information can not be blank\n");
    // A subject of one space counts as empty.
    EXPECT_EQ(run({"referral", "message", "--subject", " ", "--message", "Hello"}).err,
              "All fields must be filled with information\n");

    EXPECT_EQ(ok({"referral", "request", "--phone", "555-0100", "--time-from", "9:00 AM", "--time-to", "5:00 PM",
                  "--note", "Two rooms"}),
              "Your Request has been sent!\n");
    EXPECT_EQ(ok({"referral", "message", "--subject", "Rooms", "--message", "Free from May."}),
              "Your Message has been sent!\n");
    const QList<QJsonObject> got = server.messages();
    ASSERT_EQ(got.size(), 2);
    const QStringList lines = got[0]["text"].toString().split('\n');
    EXPECT_EQ(lines.value(3), "Name  : Lana Lord");
    EXPECT_EQ(lines.value(12), "Time : 9:00 AM until 5:00 PM");
    // The note, the request, the thanks, a line with one space and an empty line.
    EXPECT_EQ(lines.mid(14, 5).join('|'), "Two rooms|I would like Request Tenants|Thank You| |");
    EXPECT_EQ(got[1]["headers"].toObject()["Subject"].toString(), "Rooms");

    // A port nothing listens on, so the connection fails.
    ok({"settings", "mail", "--server", QString("127.0.0.1:%1").arg(SmtpServer::closedPort())});
    const CliResult failed = run({"referral", "message", "--subject", "Rooms", "--message", "Again."});
    EXPECT_EQ(failed.code, 1);
    // The fixed first line comes before the connection's own error text.
    EXPECT_TRUE(failed.err.startsWith("Can not connect to SMTP Server\nFailed to connect")) << failed.err.toStdString();
}
