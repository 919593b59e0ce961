// The mail sender against a real SMTP server on 127.0.0.1: what the server
// receives, TLS and logins, and the ways a send fails.
#include "SmtpServer.h"
#include "mail/MailSender.h"

#include <QElapsedTimer>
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
    return {to, "Rent for März: 12 €", "Dear Ann\nYou owe 12,50 € for März.\n", {}};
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
    EXPECT_EQ(h["Sender"].toString(), "landlord@example.com");
    EXPECT_EQ(h["To"].toString(), "ann@example.com");
    EXPECT_EQ(h["Subject"].toString(), "Rent for März: 12 €");
    EXPECT_TRUE(h["Message-ID"].toString().endsWith("@example.com>")) << h["Message-ID"].toString().toStdString();
    EXPECT_FALSE(h["Date"].toString().isEmpty());
    EXPECT_EQ(m["text"].toString(), "Dear Ann\nYou owe 12,50 € for März.\n");
    EXPECT_EQ(m["text_type"].toString(), "text/plain; charset=utf-8");
    EXPECT_TRUE(m["html"].isNull());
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
    EXPECT_EQ(r.reason, "The server did not answer within 1.5 seconds");
    EXPECT_LT(clock.elapsed(), 15000); // ended by the limit, not by the server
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
