#pragma once
#include <QString>
#include <optional>

class Store;

// How the program reaches the landlord's mail server: the server and the
// sender of `optional`, and the login of `smtpauth`.
struct MailSettings
{
    QString MailServer;   // "host[:port]", "smtps://host[:port]" or "smtp://host[:port]"
    QString EmailAddress; // the envelope sender and the address of "From"
    QString EmailName;    // the name of "From"
    QString SmtpUser;     // empty: the server is used without a login
    // In clear: to send with, or kept in the books where no secret store
    // answers; empty in the books while the desktop's secret store keeps it
    // (app/actions/MailSettingsActions.h).
    QString SmtpPassword;
    bool PasswordInKeychain = false;

    bool operator==(const MailSettings&) const = default;
};

// The stored settings; empty texts where nothing is stored yet. The password
// is the one kept in the books, if any.
MailSettings LoadMailSettings(Store& store);

// Refuses what can not be used to send mail: texts too long for their
// columns, line breaks or other control characters (they would end a mail
// header), a server not written as ParseMailServer reads it, an address that
// is no mail address, a password without a user name. Empty fields are
// allowed: mail is then refused when it is sent.
void CheckMailSettings(const MailSettings& settings);

// Refuses settings that can not send yet: no server or no sender address.
void RequireMailSettings(const MailSettings& settings);

// How the connection to the server is made safe.
enum class MailSecurity {
    WhereOffered, // "host[:port]": STARTTLS when the server offers it (TLS from the start on 465)
    StartTls,     // "smtp://host[:port]": STARTTLS, refused by a server without it
    Tls,          // "smtps://host[:port]": TLS from the first byte, on any port
};

// A server written "host[:port]", "smtp://host[:port]" or
// "smtps://host[:port]" (the scheme in any letter case; the port 25, or 465
// for smtps://, when none is given); nullopt for anything else.
struct MailServerAddress
{
    QString host;
    int port = 25;
    MailSecurity security = MailSecurity::WhereOffered;
};
std::optional<MailServerAddress> ParseMailServer(const QString& text);

// A mail address as the program sends to it: local@domain, without spaces,
// angle brackets, quotes or control characters.
bool IsMailAddress(const QString& text);
