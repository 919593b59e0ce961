// The mail sender against a real SMTP server on 127.0.0.1: what the server
// receives, TLS and logins, and the ways a send fails.
#include "SmtpServer.h"
#include "mail/MailSender.h"
#include "mail/MimeMessage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <gtest/gtest.h>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

using namespace std::chrono_literals;

MailSettings settingsFor(const QString& server, const QString& user = {}, const QString& password = {})
{
    return {server, "landlord@example.com", "Zoë Brontë", user, password};
}

MailMessage message(const QString& to = "ann@example.com")
{
    return {to, "Rent for März: 12 €", "Dear Ann\nYou owe 12,50 € for März.\n", {}, "Ann Lee"};
}

// What Python's email package found wrong with a message as it arrived.
void expectWellFormed(const QJsonObject& received)
{
    const QJsonObject form = received["form"].toObject();
    EXPECT_TRUE(form["defects"].toArray().isEmpty()) << QJsonDocument(form).toJson().toStdString();
    EXPECT_LE(form["longest_header_line"].toInt(), 78);
    EXPECT_LE(form["longest_body_line"].toInt(), 76);
    EXPECT_FALSE(form["bare_lf"].toBool());
    EXPECT_FALSE(form["qp_line_feed"].toBool());
}

// HAVERLET_MAIL_CA for the span of one test.
struct TrustedCa
{
    explicit TrustedCa(const QString& pem) { qputenv("HAVERLET_MAIL_CA", pem.toUtf8()); }
    ~TrustedCa() { qunsetenv("HAVERLET_MAIL_CA"); }
};

} // namespace

TEST(MailSender, DeliversUtf8TextWithTheHeadersOfAProperMessage)
{
    SmtpServer server;
    ASSERT_NE(server.port(), 0);
    MailSender sender(settingsFor(server.address()));
    int connecting = 0, connected = 0;
    QObject::connect(&sender, &MailSender::connecting, [&] { ++connecting; });
    QObject::connect(&sender, &MailSender::connected, [&] { ++connected; });

    const MailResult r = sender.send(message());
    ASSERT_TRUE(r.sent()) << r.reason.toStdString();
    EXPECT_EQ(connecting, 1);
    EXPECT_EQ(connected, 1);

    const QList<QJsonObject> got = server.messages();
    ASSERT_EQ(got.size(), 1);
    const QJsonObject m = got[0];
    const QJsonObject h = m["headers"].toObject();
    EXPECT_EQ(m["from"].toString(), "landlord@example.com");
    EXPECT_EQ(m["to"].toArray().toVariantList(), QVariantList{"ann@example.com"});
    EXPECT_EQ(h["From"].toString(), "Zoë Brontë <landlord@example.com>");
    EXPECT_FALSE(h.contains("Sender")) << "no Sender that repeats From";
    EXPECT_EQ(h["To"].toString(), "Ann Lee <ann@example.com>");
    EXPECT_EQ(h["Subject"].toString(), "Rent for März: 12 €");
    EXPECT_TRUE(h["Message-ID"].toString().endsWith("@example.com>")) << h["Message-ID"].toString().toStdString();
    EXPECT_FALSE(h["Date"].toString().isEmpty());
    EXPECT_EQ(m["text"].toString(), "Dear Ann\nYou owe 12,50 € for März.\n");
    EXPECT_EQ(m["text_type"].toString(), "text/plain; charset=utf-8");
    EXPECT_TRUE(m["html"].isNull());
    // A plain message is one text/plain part, not a multipart of one.
    EXPECT_EQ(m["content_type"].toString(), "text/plain");
    EXPECT_EQ(m["parts"].toArray(), QJsonArray{"text/plain"});
    expectWellFormed(m);
    // The raw header lines are ASCII: names and subject travel as encoded words.
    EXPECT_TRUE(m["raw_headers"].toString().contains("=?UTF-8?B?"));
}

TEST(MailSender, AnHtmlMessageIsTextAndHtmlAlternatives)
{
    SmtpServer server;
    MailSender sender(settingsFor(server.address()));
    MailMessage m = message();
    m.html = "<html><body><p>Dear Ann</p><p>12,50 €</p></body></html>\n";
    ASSERT_TRUE(sender.send(m).sent());

    const QJsonObject got = server.messages().value(0);
    EXPECT_EQ(got["content_type"].toString(), "multipart/alternative");
    EXPECT_EQ(got["text"].toString(), m.text);
    EXPECT_EQ(got["html"].toString(), m.html);
    EXPECT_EQ(got["html_type"].toString(), "text/html; charset=utf-8");
    EXPECT_EQ(got["parts"].toArray(), (QJsonArray{"multipart/alternative", "text/plain", "text/html"}));
    expectWellFormed(got);
}

// A picture (a bill's QR code) goes with the HTML that shows it by its content
// ID, and is attached beside a plain text; either way it arrives whole.
TEST(MailSender, APictureGoesWithTheHtmlOrBesideThePlainText)
{
    SmtpServer server;
    MailSender sender(settingsFor(server.address()));
    QByteArray png(3000, '\0');
    for (int i = 0; i < png.size(); ++i)
        png[i] = char(i * 7);
    MailMessage plain = message();
    plain.pictures = {{"girocode@haverlet", "girocode.png", png}};
    MailMessage html = plain;
    html.html = "<p>Dear Ann</p><img src=\"cid:girocode@haverlet\">\n";
    ASSERT_TRUE(sender.send(plain).sent());
    ASSERT_TRUE(sender.send(html).sent());

    const QList<QJsonObject> got = server.messages();
    ASSERT_EQ(got.size(), 2);
    EXPECT_EQ(got[0]["parts"].toArray(), (QJsonArray{"multipart/mixed", "text/plain", "image/png"}));
    EXPECT_EQ(got[1]["parts"].toArray(),
              (QJsonArray{"multipart/related", "multipart/alternative", "text/plain", "text/html", "image/png"}));
    for (const QJsonObject& m : got) {
        expectWellFormed(m);
        EXPECT_EQ(m["text"].toString(), plain.text);
        const QJsonObject picture = m["pictures"].toArray().first().toObject();
        EXPECT_EQ(picture["content_id"].toString(), "<girocode@haverlet>");
        EXPECT_EQ(picture["filename"].toString(), "girocode.png");
        EXPECT_EQ(QByteArray::fromBase64(picture["base64"].toString().toLatin1()), png);
    }
    EXPECT_EQ(got[1]["html"].toString(), html.html);
}

// Long subjects and names are folded, long lines cut softly, line breaks CRLF;
// each message reads back as it was written.
TEST(MailSender, LongAndForeignTextStaysWellFormed)
{
    SmtpServer server;
    MailSender sender(settingsFor(server.address()));
    const QString ascii = "Your bill from Lana Lord, Landlady of the Old Mill House and the Cottage by the River,"
                          " for March 2026";
    const QString foreign = "Ihre Rechnung von Zoë Brontë für März 2026: Wohnung, Garage, Wasser, Strom und Müll";
    const QString longLine = QString("Zürich ").repeated(30) + "= end ";
    const MailMessage cases[] = {
        {"ann@example.com", ascii, "Line one\n\nLine three with trailing space \n" + longLine + "\n", {}, "Ann Lee"},
        {"ann@example.com", foreign, "Grüße\r\nvon Zoë\n", "<p>Grüße<br>\nvon Zoë</p>\n",
         "Änne Müller-Lüdenscheidt von und zu Hohenzollern-Sigmaringen"},
    };
    for (const MailMessage& m : cases)
        ASSERT_TRUE(sender.send(m).sent());
    const QList<QJsonObject> got = server.messages();
    ASSERT_EQ(got.size(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        expectWellFormed(got[i]);
        const QJsonObject h = got[i]["headers"].toObject();
        EXPECT_EQ(h["Subject"].toString(), cases[i].subject);
        EXPECT_TRUE(h["To"].toString().startsWith(cases[i].toName)) << h["To"].toString().toStdString();
        QString text = cases[i].text;
        EXPECT_EQ(got[i]["text"].toString(), text.replace("\r\n", "\n"));
    }
    EXPECT_TRUE(got[0]["raw_headers"].toString().contains("\r\n ")) << "the subject is folded";
    EXPECT_EQ(got[1]["html"].toString(), cases[1].html);
}

TEST(MimeMessage, QuotedPrintableKeepsLinesShortAndBreaksCrlf)
{
    const struct
    {
        QString text;
        QByteArray encoded;
    } cases[] = {
        {"a\nb\n", "a\r\nb\r\n"},
        {"a\r\nb", "a\r\nb\r\n"},
        {"trailing \nand tab\t", "trailing=20\r\nand tab=09\r\n"},
        {"x = 1 € ü", "x =3D 1 =E2=82=AC =C3=BC\r\n"},
        {QString(80, 'a'), QByteArray(75, 'a') + "=\r\n" + QByteArray(5, 'a') + "\r\n"},
        // A code is never split across a soft break.
        {QString(74, 'a') + "ü", QByteArray(74, 'a') + "=\r\n=C3=BC\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuotedPrintable(c.text), c.encoded) << c.text.toStdString();
    EXPECT_EQ(HeaderLine("Subject", "short one"), "Subject: short one");
    for (const QByteArray& line : HeaderLine("Subject", QString("wörd ").repeated(40)).split('\n'))
        EXPECT_LE(line.trimmed().size(), 78);
}

TEST(MailSender, KeepsOneConnectionForItsMessages)
{
    SmtpServer server;
    {
        MailSender sender(settingsFor(server.address()));
        for (const char* to : {"a@example.com", "b@example.com", "c@example.com"})
            ASSERT_TRUE(sender.send(message(to)).sent());
        EXPECT_EQ(sender.connectionsMade(), 1);
    }
    EXPECT_EQ(server.messages().size(), 3);
    EXPECT_EQ(server.events("connection").size(), 1);
}

// STARTTLS whenever the server offers it, with the certificate verified:
// a certificate nobody trusts fails, the same one named in HAVERLET_MAIL_CA passes.
TEST(MailSender, UsesStartTlsAndVerifiesTheCertificate)
{
    QTemporaryDir dir;
    const auto [cert, key] = SmtpServer::makeCertificate(dir);
    SmtpServer server({"--tls", cert, key});
    {
        MailSender sender(settingsFor(server.address()));
        const MailResult r = sender.send(message());
        EXPECT_EQ(r.outcome, MailResult::NotConnected);
        EXPECT_TRUE(r.reason.contains("certificate", Qt::CaseInsensitive)) << r.reason.toStdString();
    }
    EXPECT_TRUE(server.messages().isEmpty());

    TrustedCa trusted(cert);
    MailSender sender(settingsFor(server.address()));
    const MailResult r = sender.send(message());
    ASSERT_TRUE(r.sent()) << r.reason.toStdString();
    EXPECT_TRUE(server.messages().value(0)["tls"].toBool());
}

TEST(MailSender, LogsInOverStartTls)
{
    QTemporaryDir dir;
    const auto [cert, key] = SmtpServer::makeCertificate(dir);
    SmtpServer server({"--tls", cert, key, "--require-tls", "--auth", "landlord:s3cret"});
    TrustedCa trusted(cert);
    {
        MailSender sender(settingsFor(server.address(), "landlord", "s3cret"));
        const MailResult r = sender.send(message());
        ASSERT_TRUE(r.sent()) << r.reason.toStdString();
    }
    MailSender wrong(settingsFor(server.address(), "landlord", "guess"));
    const MailResult r = wrong.send(message());
    EXPECT_EQ(r.outcome, MailResult::NotSent);
    EXPECT_TRUE(r.reason.startsWith("The server refused the SMTP User and SMTP Password: 535"))
        << r.reason.toStdString();

    EXPECT_EQ(server.messages().size(), 1);
    for (const QJsonObject& auth : server.events("auth"))
        EXPECT_TRUE(auth["tls"].toBool());
}

// TLS from the first byte on any port, written smtps://; met as plain SMTP,
// the server stays silent and the message says how to write it.
TEST(MailSender, SpeaksTlsFromTheStartOnAnyPort)
{
    QTemporaryDir dir;
    const auto [cert, key] = SmtpServer::makeCertificate(dir);
    SmtpServer server({"--smtps", cert, key});
    ASSERT_NE(server.port(), 465);
    TrustedCa trusted(cert);
    {
        MailSender sender(settingsFor("smtps://" + server.address()));
        const MailResult r = sender.send(message());
        ASSERT_TRUE(r.sent()) << r.reason.toStdString();
    }
    EXPECT_TRUE(server.messages().value(0)["tls"].toBool());

    MailSender plain(settingsFor(server.address()));
    plain.setTimeLimit(1500ms);
    const MailResult r = plain.send(message());
    EXPECT_EQ(r.outcome, MailResult::NotConnected);
    EXPECT_TRUE(r.reason.endsWith("write SMTP Server as smtps://" + server.address())) << r.reason.toStdString();
    EXPECT_EQ(server.messages().size(), 1);
}

// smtps:// to a plain server, and smtp:// (STARTTLS) to one without it, fail
// with the form that would work; nothing is sent in the clear.
TEST(MailSender, AWrongSchemeSaysWhichOneFits)
{
    SmtpServer server;
    MailSender tls(settingsFor("smtps://" + server.address()));
    const MailResult r = tls.send(message());
    EXPECT_EQ(r.outcome, MailResult::NotConnected);
    EXPECT_TRUE(r.reason.endsWith("The server does not speak TLS from the start: write SMTP Server as smtp://"
                                  + server.address() + " or " + server.address()))
        << r.reason.toStdString();
    MailSender startTls(settingsFor("SMTP://" + server.address()));
    EXPECT_EQ(startTls.send(message()).reason,
              "The server offers no STARTTLS; write SMTP Server as " + server.address() + " to send without it");
    EXPECT_TRUE(server.messages().isEmpty());
}

// A certificate file that can not be used is said before any connection.
TEST(MailSender, ACertificateFileThatCanNotBeReadIsSaid)
{
    QTemporaryDir dir;
    const QString notPem = dir.filePath("notes.txt");
    QFile file(notPem);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a certificate\n");
    file.close();
    const std::pair<QString, const char*> cases[] = {
        {dir.filePath("missing.pem"), "No such file or directory"},
        {notPem, "it holds no PEM certificate"},
    };
    for (const auto& [path, why] : cases) {
        TrustedCa trusted(path);
        MailSender sender(settingsFor("127.0.0.1:1"));
        const MailResult r = sender.send(message());
        EXPECT_EQ(r.outcome, MailResult::NotConnected);
        EXPECT_EQ(r.reason, QString("The certificate file %1 (HAVERLET_MAIL_CA) could not be read: %2").arg(path, why));
        EXPECT_EQ(sender.connectionsMade(), 0);
    }
}

// A server that wants a login says so beside its own reply.
TEST(MailSender, AServerThatWantsALoginSaysSo)
{
    SmtpServer server({"--auth", "landlord:s3cret", "--plain-auth"});
    MailSender sender(settingsFor(server.address()));
    const MailResult r = sender.send(message());
    EXPECT_EQ(r.outcome, MailResult::NotSent);
    EXPECT_TRUE(r.reason.startsWith("The server wants a login: set SMTP User and Password (530"))
        << r.reason.toStdString();
}

// Once a server offers STARTTLS, the message goes encrypted or not at all: a
// server that then refuses it gets nothing in the clear, login or not.
TEST(MailSender, AServerThatRefusesTheStartTlsItOfferedGetsNothing)
{
    QTemporaryDir dir;
    const auto [cert, key] = SmtpServer::makeCertificate(dir);
    SmtpServer server({"--tls", cert, key, "--refuse-starttls"});
    TrustedCa trusted(cert);
    MailSender sender(settingsFor(server.address()));
    const MailResult r = sender.send(message());
    EXPECT_EQ(r.outcome, MailResult::NotConnected);
    EXPECT_EQ(r.reason,
              "The server offered an encrypted connection (STARTTLS) and then refused it (454 4.7.0 TLS "
              "not available due to temporary reason), so nothing was sent");
    EXPECT_TRUE(server.messages().isEmpty());
}

// A server that would take a login in the clear never gets the password.
TEST(MailSender, NeverSendsThePasswordOverAnOpenLine)
{
    SmtpServer server({"--auth", "landlord:s3cret", "--plain-auth"});
    MailSender sender(settingsFor(server.address(), "landlord", "s3cret"));
    const MailResult r = sender.send(message());
    EXPECT_FALSE(r.sent());
    EXPECT_EQ(r.reason, "The server offers no encrypted connection, so the SMTP password was not sent");
    EXPECT_TRUE(server.events("auth").isEmpty());
    EXPECT_TRUE(server.messages().isEmpty());
}

TEST(MailSender, ARefusedConnectionIsNoConnection)
{
    MailSender sender(settingsFor(QString("127.0.0.1:%1").arg(SmtpServer::closedPort())));
    int connected = 0;
    QObject::connect(&sender, &MailSender::connected, [&] { ++connected; });
    const MailResult r = sender.send(message());
    EXPECT_EQ(r.outcome, MailResult::NotConnected);
    EXPECT_TRUE(r.reason.contains("Failed to connect", Qt::CaseInsensitive)) << r.reason.toStdString();
    EXPECT_EQ(connected, 0);
}

// The server's own words come back; the connection serves the next message.
TEST(MailSender, ARejectedRecipientFailsThatMessageAlone)
{
    SmtpServer server({"--reject", "gone@example.com"});
    MailSender sender(settingsFor(server.address()));
    const MailResult r = sender.send(message("gone@example.com"));
    EXPECT_EQ(r.outcome, MailResult::NotSent);
    EXPECT_EQ(r.reason, "550 5.1.1 <gone@example.com>: Recipient address rejected: no such mailbox");
    EXPECT_TRUE(sender.send(message("ann@example.com")).sent());
    EXPECT_EQ(server.messages().size(), 1);
}

TEST(MailSender, AServerThatNeverAnswersTimesOut)
{
    SmtpServer server({"--hang"});
    MailSender sender(settingsFor(server.address()));
    sender.setTimeLimit(1500ms);
    QElapsedTimer clock;
    clock.start();
    const MailResult r = sender.send(message());
    EXPECT_EQ(r.outcome, MailResult::NotConnected);
    // A server that waits for a TLS handshake is silent alike.
    EXPECT_EQ(r.reason,
              QString("The server did not answer within 1.5 seconds. If it speaks TLS from the start,"
                      " write SMTP Server as smtps://%1")
                  .arg(server.address()));
    EXPECT_LT(clock.elapsed(), 15000); // ended by the limit, not by the server
}

// A window's message: started, heard of through the event loop, and counted
// among the program's jobs until it ends; the next goes over the same
// connection.
TEST(MailSender, AStartedMessageEndsThroughTheEventLoop)
{
    SmtpServer server;
    MailSender sender(settingsFor(server.address()));
    QStringList heard;
    QObject::connect(&sender, &MailSender::connecting, [&] { heard << "connecting"; });
    QObject::connect(&sender, &MailSender::connected, [&] { heard << "connected"; });
    QObject::connect(&sender, &MailSender::finished, [&](const MailResult& r) { heard << r.reason; });
    int allDone = 0;
    QObject::connect(&MailJobs::instance(), &MailJobs::allDone, &sender, [&] { ++allDone; });
    QEventLoop loop;
    QObject::connect(&sender, &MailSender::finished, &loop, &QEventLoop::quit);
    sender.start(message());
    EXPECT_EQ(MailJobs::instance().running(), 1);
    loop.exec();
    EXPECT_EQ(heard, (QStringList{"connecting", "connected", ""}));
    EXPECT_EQ(MailJobs::instance().running(), 0);
    EXPECT_EQ(allDone, 1);
    sender.start(message("bob@example.com"));
    loop.exec();
    EXPECT_EQ(server.messages().size(), 2);
    EXPECT_EQ(sender.connectionsMade(), 1);
}

// The program quits while the server keeps the message waiting, with an
// hour's time limit: the send ends at once, nothing is heard of it after,
// and no job is counted. (A cancel that did not reach the transfer would
// hold this test for the hour.)
TEST(MailSender, QuittingDuringASendCancelsIt)
{
    SmtpServer server({"--hang"});
    auto sender = std::make_unique<MailSender>(settingsFor(server.address()));
    sender->setTimeLimit(1h);
    QObject listener;
    int finished = 0;
    QObject::connect(sender.get(), &MailSender::finished, &listener, [&] { ++finished; });
    sender->start(message());
    EXPECT_TRUE(sender->busy());
    sender->cancel(); // what quitting does
    EXPECT_EQ(MailJobs::instance().running(), 0);
    sender.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(server.messages().isEmpty());
}

// A server that stops answering once it has the message leaves no
// connection to go on with.
TEST(MailSender, AServerThatStopsAnsweringInTheMessageTimesOut)
{
    SmtpServer server({"--hang-data"});
    MailSender sender(settingsFor(server.address()));
    sender.setTimeLimit(1500ms);
    const MailResult r = sender.send(message());
    EXPECT_EQ(r.outcome, MailResult::NotConnected);
    EXPECT_EQ(r.reason, "The server did not answer within 1.5 seconds");
}

// What can never be sent fails before any connection is tried.
TEST(MailSender, RefusesSettingsAndAddressesItCanNotUse)
{
    MailSender unset(MailSettings{});
    EXPECT_EQ(unset.send(message()).outcome, MailResult::NotConnected);
    MailSender sender(settingsFor("127.0.0.1:1"));
    const MailResult r = sender.send(message("ann@example.com\r\nBcc: all@example.com"));
    EXPECT_EQ(r.outcome, MailResult::NotSent);
    EXPECT_EQ(sender.connectionsMade(), 0);
}
