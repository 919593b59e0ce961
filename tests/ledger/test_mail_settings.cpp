// The mail settings: stored where they belong, refused when they can not
// send mail, and the server as it may be written.
#include "BillBooks.h"
#include "ledger/common/Refusal.h"
#include "ledger/settings/MailSettingWrites.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// gtest finds this overload when a QString comparison fails, so the failure message shows the text
// in quotes.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// Fresh books in a temporary directory, which QTemporaryDir removes when Books goes out of scope.
struct Books
{
    QTemporaryDir home;
    // Must stay after home: members are built in declaration order, so the directory exists before
    // its path is used here.
    Store store{Store::fileIn(home.path())};
};

} // namespace

// The owner's other details stay as they were; a cleared user removes the login.
TEST(MailSettings, StoredInTheOwnersRowAndTheLoginTable)
{
    Books b;
    // Empty books load as default settings rather than failing.
    EXPECT_EQ(LoadMailSettings(b.store), MailSettings{});
    // The owner's other details, to show that saving the mail settings writes into this row and
    // leaves these columns alone.
    Statement(b.store, "INSERT INTO optional(NoteOnBill, City, avgcost) VALUES('Pay on time', 'Leeds', 0)").exec();

    const MailSettings s{"mail.example.com:587", "me@example.com", "Lana Lord", "lana", "pw"};
    SaveMailSettings(b.store, s);
    EXPECT_EQ(LoadMailSettings(b.store), s);
    // Still one row, so the settings went into the existing owner's row rather than a new one.
    EXPECT_EQ(BillBooks::count(b.store, "optional"), 1);
    EXPECT_EQ(Statement(b.store, "SELECT NoteOnBill || '/' || City FROM optional").scalar().toString(),
              "Pay on time/Leeds");

    // An empty user and password clear the login, leaving no rows in smtpauth.
    SaveMailSettings(b.store, {"mail.example.com", "me@example.com", "Lana Lord", {}, {}});
    EXPECT_EQ(BillBooks::count(b.store, "smtpauth"), 0);
    EXPECT_EQ(LoadMailSettings(b.store).SmtpUser, "");
}

TEST(MailSettings, RefusesWhatCanNotSendAndWritesNothing)
{
    const struct
    {
        MailSettings settings;
        const char* message;
    } cases[] = {
        {{"mail example.com", "", "", "", ""},
         "SMTP Server must be a server name, or a server name and a port (mail.example.com:587); smtps://host:port "
         "for TLS from the start, smtp://host:port for STARTTLS"},
        {{"mail.example.com:0", "", "", "", ""},
         "SMTP Server must be a server name, or a server name and a port (mail.example.com:587); smtps://host:port "
         "for TLS from the start, smtp://host:port for STARTTLS"},
        {{"mail.example.com:70000", "", "", "", ""},
         "SMTP Server must be a server name, or a server name and a port (mail.example.com:587); smtps://host:port "
         "for TLS from the start, smtp://host:port for STARTTLS"},
        {{"", "me at example.com", "", "", ""}, "Your E-Mail me at example.com is not an e-mail address"},
        {{"", "me@example.com", "Lana\r\nBcc: x@y.z", "", ""},
         "Name can not hold a line break or another control character"},
        {{"", "", "", "", "pw"}, "Enter the SMTP User that goes with the SMTP Password"},
        {{"", "", QString(26, 'n'), "", ""}, "Name can not be longer than 25 characters"},
        {{"", "", "", QString(101, 'u'), ""}, "SMTP User can not be longer than 100 characters"},
    };
    for (const auto& c : cases) {
        // New books for each case, so the zero counts below show that a refused save wrote nothing
        // at all, not even the fields that were valid.
        Books b;
        try {
            SaveMailSettings(b.store, c.settings);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const Refusal& e) {
            EXPECT_EQ(e.message(), c.message);
        }
        EXPECT_EQ(BillBooks::count(b.store, "optional"), 0);
        EXPECT_EQ(BillBooks::count(b.store, "smtpauth"), 0);
    }
}

TEST(MailSettings, SendingNeedsAServerAndAnAddress)
{
    // Saving accepts an empty server or address, as the refusal cases show; sending needs both.
    EXPECT_THROW(RequireMailSettings({"", "me@example.com", "", "", ""}), Refusal);
    EXPECT_THROW(RequireMailSettings({"mail.example.com", "", "", "", ""}), Refusal);
    EXPECT_NO_THROW(RequireMailSettings({"mail.example.com", "me@example.com", "", "", ""}));
}

TEST(MailSettings, ServerIsAHostWithAnOptionalPortAndScheme)
{
    using S = MailSecurity;
    // A bare host gets port 25 and uses security where it is offered; port 465 with no scheme
    // means TLS; smtps defaults to 465 with TLS, and smtp forces STARTTLS. An empty port, a
    // non-numeric port, an unknown scheme, a path, a leading dash or empty text are refused.
    const struct
    {
        const char* text;
        const char* host; // nullptr: refused
        int port;
        MailSecurity security;
    } cases[] = {
        {"mail.example.com", "mail.example.com", 25, S::WhereOffered},
        {"mail.example.com:465", "mail.example.com", 465, S::Tls},
        {" smtp.example.org:587 ", "smtp.example.org", 587, S::WhereOffered},
        {"127.0.0.1:2525", "127.0.0.1", 2525, S::WhereOffered},
        {"[::1]:25", "[::1]", 25, S::WhereOffered},
        {"localhost", "localhost", 25, S::WhereOffered},
        {"smtps://localhost:4465", "localhost", 4465, S::Tls},
        {"SMTPS://mail.example.com", "mail.example.com", 465, S::Tls},
        {"smtp://mail.example.com:587", "mail.example.com", 587, S::StartTls},
        {"smtp://mail.example.com", "mail.example.com", 25, S::StartTls},
        {"mail.example.com:", nullptr, 0, S::WhereOffered},
        {"mail.example.com:abc", nullptr, 0, S::WhereOffered},
        {"smtpx://mail.example.com", nullptr, 0, S::WhereOffered},
        {"smtps://", nullptr, 0, S::WhereOffered},
        {"smtp://mail.example.com/path", nullptr, 0, S::WhereOffered},
        {"-mail.example.com", nullptr, 0, S::WhereOffered},
        {"", nullptr, 0, S::WhereOffered},
    };
    for (const auto& c : cases) {
        const std::optional<MailServerAddress> a = ParseMailServer(c.text);
        EXPECT_EQ(a.has_value(), c.host != nullptr) << c.text;
        // Host, port and security are compared only for accepted text; refused cases only check
        // that nothing came back.
        if (a && c.host) {
            EXPECT_EQ(a->host, c.host) << c.text;
            EXPECT_EQ(a->port, c.port) << c.text;
            EXPECT_EQ(a->security, c.security) << c.text;
        }
    }
}

TEST(MailSettings, MailAddresses)
{
    // Letters outside ASCII are accepted in both the local part and the domain.
    for (const char* good : {"ann@example.com", "ann.lee+bills@mail.example.co.uk", "zoë@exämple.de"})
        EXPECT_TRUE(IsMailAddress(good)) << good;
    // Refused: a missing part, spaces, angle brackets, a doubled @, and an address followed by a
    // line break and a header.
    for (const char* bad : {"", "ann", "ann@", "@example.com", "ann lee@example.com", "<ann@example.com>",
                            "ann@example.com\r\nBcc: x@y.z", "ann@@example.com", "ann@exa mple.com"})
        EXPECT_FALSE(IsMailAddress(bad)) << bad;
}
