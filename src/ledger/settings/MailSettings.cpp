/*
 * Reads, checks and writes the mail settings kept in optional and smtpauth, and parses the server
 * text into host, port and security. CheckMailSettings is the gate: SaveMailSettings runs it
 * before any write, and RequireMailSettings runs it after demanding a server and a sender.
 * ParseMailServer and IsMailAddress serve that check. The password is read from or written to the
 * books only when PasswordInKeychain is false.
 */
#include "MailSettings.h"
#include "MailSettingWrites.h"

#include "ledger/common/Refusal.h"
#include "ledger/common/StoredFlag.h"
#include "store/Statement.h"
#include "store/UnitOfWork.h"
#include "store/Words.h"

#include <QRegularExpression>

namespace {

// Other_Control covers CR, LF and tab. The Unicode line and paragraph separators are not in that
// category, so they are tested separately.
bool hasControl(const QString& text)
{
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return true;
    return false;
}

} // namespace

std::optional<MailServerAddress> ParseMailServer(const QString& text)
{
    // An optional scheme, a host name or an IPv4 address, optionally a port;
    // IPv6 in brackets.
    static const QRegularExpression form(
        R"(^((smtps?)://)?(\[[0-9A-Fa-f:.]+\]|[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?)(:(\d{1,5}))?$)",
        QRegularExpression::CaseInsensitiveOption);
    // Group 2 is the scheme without "://", group 3 the host and group 6 the port digits.
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QString scheme = m.captured(2).toLower();
    // With no scheme and no port: port 25, with STARTTLS where the server offers it.
    MailServerAddress address{m.captured(3), 25, MailSecurity::WhereOffered};
    if (scheme == "smtps")
        address = {address.host, 465, MailSecurity::Tls};
    else if (scheme == "smtp")
        address.security = MailSecurity::StartTls;
    // "mail.x:0" and "mail.x:99999" match the form but are refused here.
    if (m.hasCaptured(6)) {
        address.port = m.captured(6).toInt();
        if (address.port < 1 || address.port > 65535)
            return std::nullopt;
    }
    // Port 465 has spoken TLS from the start since before the schemes were read.
    if (address.security == MailSecurity::WhereOffered && address.port == 465)
        address.security = MailSecurity::Tls;
    return address;
}

bool IsMailAddress(const QString& text)
{
    // The domain is labels joined by single dots, each beginning and ending
    // with a letter or digit ("b..c" and "b.-c" are no domains).
    static const QRegularExpression form(
        R"(^[^\s@<>()\[\]\\,;:"]+@[A-Za-z0-9\p{L}]([A-Za-z0-9\p{L}-]*[A-Za-z0-9\p{L}])?)"
        R"((\.[A-Za-z0-9\p{L}]([A-Za-z0-9\p{L}-]*[A-Za-z0-9\p{L}])?)*$)");
    return !hasControl(text) && form.match(text).hasMatch();
}

MailSettings LoadMailSettings(Store& store)
{
    MailSettings s;
    // Missing rows leave the fields empty.
    Statement optional(store, "SELECT MailServer, EmailAddress, EmailName FROM optional LIMIT 1");
    optional.exec();
    if (optional.next()) {
        s.MailServer = optional.text(0);
        s.EmailAddress = optional.text(1);
        s.EmailName = optional.text(2);
    }
    Statement login(store, "SELECT SmtpUser, SmtpPassword, PasswordInKeychain FROM smtpauth LIMIT 1");
    login.exec();
    if (login.next()) {
        s.SmtpUser = login.text(0);
        s.PasswordInKeychain = StoredFlag::from(login.text(2));
        // When the keychain flag is set, a password stored in the row is not read.
        if (!s.PasswordInKeychain)
            s.SmtpPassword = login.text(1);
    }
    return s;
}

void CheckMailSettings(const MailSettings& s)
{
    // Widths are checked first, so an overlong server is reported for its width before its form.
    RequireWidth("optional", "MailServer", s.MailServer, Words::tr("SMTP Server"));
    RequireWidth("optional", "EmailAddress", s.EmailAddress, Words::tr("Your E-Mail"));
    RequireWidth("optional", "EmailName", s.EmailName, Words::tr("Name"));
    RequireWidth("smtpauth", "SmtpUser", s.SmtpUser, Words::tr("SMTP User"));
    RequireWidth("smtpauth", "SmtpPassword", s.SmtpPassword, Words::tr("SMTP Password"));
    if (!s.MailServer.isEmpty() && !ParseMailServer(s.MailServer))
        throw Refusal(Words::tr("SMTP Server must be a server name, or a server name and a port (mail.example.com:587);"
                                " smtps://host:port for TLS from the start, smtp://host:port for STARTTLS"),
                      "MailServer");
    if (!s.EmailAddress.isEmpty() && !IsMailAddress(s.EmailAddress))
        throw Refusal(Words::tr("Your E-Mail %1 is not an e-mail address").arg(s.EmailAddress), "EmailAddress");
    // A keychain flag counts like a typed password: either one without a user is refused.
    if (s.SmtpUser.isEmpty() && (!s.SmtpPassword.isEmpty() || s.PasswordInKeychain))
        throw Refusal(Words::tr("Enter the SMTP User that goes with the SMTP Password"), "SmtpUser");
}

void SaveMailSettings(Store& store, const MailSettings& s)
{
    // Checking comes before the unit of work, so refused settings start no write.
    CheckMailSettings(s);
    UnitOfWork unit(store);
    // The UPDATE has no WHERE clause, so every row of optional gets these three columns. The
    // INSERT makes the first row when the table is empty.
    Statement(store,
              TableHasRows(store, "optional")
                  ? "UPDATE optional SET MailServer = :server, EmailAddress = :email, EmailName = :name"
                  : "INSERT INTO optional(MailServer, EmailAddress, EmailName, avgcost)"
                    " VALUES(:server, :email, :name, 0)",
              Writes{"optional"})
        .bind(":server", s.MailServer.trimmed())
        .bind(":email", s.EmailAddress)
        .bind(":name", s.EmailName)
        .exec();
    // smtpauth is emptied and refilled, so it holds at most one row. An empty user leaves it
    // empty.
    Statement(store, "DELETE FROM smtpauth", Writes{"smtpauth"}).exec();
    // When the keychain flag is set, the password column is stored as NULL.
    if (!s.SmtpUser.isEmpty())
        Statement(store,
                  "INSERT INTO smtpauth(SmtpUser, SmtpPassword, PasswordInKeychain) VALUES(:user, :password, :kept)",
                  Writes{"smtpauth"})
            .bind(":user", s.SmtpUser)
            .bind(":password", s.PasswordInKeychain ? QVariant() : QVariant(s.SmtpPassword))
            .bind(":kept", StoredFlag::word(s.PasswordInKeychain))
            .exec();
    unit.commit();
}

void RequireMailSettings(const MailSettings& s)
{
    // A server of only spaces counts as none.
    if (s.MailServer.trimmed().isEmpty() || s.EmailAddress.isEmpty())
        throw Refusal(Words::tr("Enter your SMTP Server and Your E-Mail in Settings before sending mail"));
    CheckMailSettings(s);
}
