#include "SmtpSession.h"

#include "store/Clock.h"

#include <QByteArray>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSysInfo>
#include <QUuid>
#include <curl/curl.h>
#include <mutex>

namespace {

using SteadyClock = std::chrono::steady_clock;

bool isAscii(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// Line breaks would end a header; they become spaces.
QString oneLine(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (c.category() == QChar::Other_Control)
            c = ' ';
    return out.simplified();
}

// Non-ASCII text as RFC 2047 encoded words, each of at most 75 characters,
// never splitting a character between two words.
QByteArray encodedWords(const QString& text)
{
    QByteArrayList words;
    QByteArray chunk;
    for (int i = 0; i < text.size(); ++i) {
        QString character = text.at(i);
        if (text.at(i).isHighSurrogate() && i + 1 < text.size())
            character += text.at(++i);
        const QByteArray bytes = character.toUtf8();
        if (chunk.size() + bytes.size() > 45) {
            words << "=?UTF-8?B?" + chunk.toBase64() + "?=";
            chunk.clear();
        }
        chunk += bytes;
    }
    if (!chunk.isEmpty())
        words << "=?UTF-8?B?" + chunk.toBase64() + "?=";
    return words.join(' ');
}

QByteArray headerText(const QString& text)
{
    const QString line = oneLine(text);
    return isAscii(line) ? line.toLatin1() : encodedWords(line);
}

// A display name: a quoted string, or encoded words when it is not ASCII.
QByteArray phrase(const QString& name)
{
    const QString line = oneLine(name);
    if (!isAscii(line))
        return encodedWords(line);
    QByteArray quoted = line.toLatin1();
    quoted.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + quoted + '"';
}

QByteArray mailbox(const QString& name, const QString& address)
{
    const QByteArray angle = '<' + address.toUtf8() + '>';
    return oneLine(name).isEmpty() ? angle : phrase(name) + ' ' + angle;
}

// RFC 5322 date of the moment, in English whatever the user's locale.
QByteArray rfcDate(const QDateTime& moment)
{
    const int offset = moment.offsetFromUtc() / 60;
    const QString zone = QString("%1%2%3")
                             .arg(offset < 0 ? '-' : '+')
                             .arg(std::abs(offset) / 60, 2, 10, QChar('0'))
                             .arg(std::abs(offset) % 60, 2, 10, QChar('0'));
    return (QLocale::c().toString(moment, "ddd, dd MMM yyyy hh:mm:ss ") + zone).toLatin1();
}

QString domainOf(const QString& address)
{
    return address.section('@', -1);
}

// The name given in the greeting: this computer's name where it is a valid
// host name, else "localhost".
QString greetingName()
{
    static const QRegularExpression hostName("^[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?$");
    const QString name = QSysInfo::machineHostName();
    return hostName.match(name).hasMatch() ? name : QString("localhost");
}

// The system's trusted certificates and those of HAVERLET_MAIL_CA, as one
// PEM text; empty when the variable is not set (the system's alone apply).
QByteArray trustedCertificates(CURL* curl)
{
    const QString extra = qEnvironmentVariable("HAVERLET_MAIL_CA");
    if (extra.isEmpty())
        return {};
    QByteArray pem;
    char* systemFile = nullptr;
    if (curl_easy_getinfo(curl, CURLINFO_CAINFO, &systemFile) == CURLE_OK && systemFile) {
        QFile system(QString::fromLocal8Bit(systemFile));
        if (system.open(QIODevice::ReadOnly))
            pem = system.readAll() + '\n';
    }
    QFile file(extra);
    if (file.open(QIODevice::ReadOnly))
        pem += file.readAll();
    return pem;
}

} // namespace

void InitMailLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The libcurl handle of the session, kept between messages so that its
// connection is reused; what one transfer collects for its outcome.
struct SmtpSession::Curl
{
    CURL* handle = nullptr;
    char error[CURL_ERROR_SIZE] = {};
    QByteArray refusal; // the server's first reply of refusal (4xx, 5xx)
    bool connected = false;
    bool timedOut = false;
    // Of the connection made for this message: whether the server offered
    // STARTTLS, and whether TLS was then spoken.
    bool tlsOffered = false;
    bool encrypted = false;
    bool tlsRefused = false;
    SteadyClock::time_point phaseStart;
    std::chrono::milliseconds limit{0};
    std::function<void()> onConnected;

    ~Curl()
    {
        if (handle)
            curl_easy_cleanup(handle); // says QUIT on a connection still open
    }

    static int prereq(void* self, char*, char*, int, int)
    {
        auto* c = static_cast<Curl*>(self);
        // Offered, TLS must be spoken: a server that then refuses it gets
        // nothing of the bill in the clear.
        if (c->tlsOffered && !c->encrypted) {
            c->tlsRefused = true;
            return CURL_PREREQFUNC_ABORT;
        }
        c->connected = true;
        c->phaseStart = SteadyClock::now();
        if (c->onConnected)
            c->onConnected();
        return CURL_PREREQFUNC_OK;
    }

    // Ends the transfer when making the connection, or sending once it is
    // made, takes longer than the limit.
    static int progress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
    {
        auto* c = static_cast<Curl*>(self);
        if (SteadyClock::now() - c->phaseStart > c->limit) {
            c->timedOut = true;
            return 1;
        }
        return 0;
    }

    static int debug(CURL*, curl_infotype type, char* data, size_t size, void* self)
    {
        auto* c = static_cast<Curl*>(self);
        if (type == CURLINFO_SSL_DATA_IN || type == CURLINFO_SSL_DATA_OUT)
            c->encrypted = true;
        if (type != CURLINFO_HEADER_IN || size == 0)
            return 0;
        const QByteArray line = QByteArray(data, qsizetype(size)).trimmed();
        if (c->refusal.isEmpty() && (data[0] == '4' || data[0] == '5'))
            c->refusal = line;
        // A line of the EHLO reply: "250-STARTTLS" or, last, "250 STARTTLS".
        if (line.size() == 12 && line.startsWith("250") && line.mid(4).toUpper() == "STARTTLS")
            c->tlsOffered = true;
        return 0;
    }
};

SmtpSession::SmtpSession(const MailSettings& settings, std::chrono::milliseconds timeLimit) :
    m_settings(settings), m_limit(timeLimit), m_curl(std::make_unique<Curl>())
{
    InitMailLibrary();
}

SmtpSession::~SmtpSession() = default;

MailResult SmtpSession::send(const MailMessage& message, const std::function<void()>& connected)
{
    const std::optional<MailServerAddress> server = ParseMailServer(m_settings.MailServer);
    if (!server || !IsMailAddress(m_settings.EmailAddress))
        return {MailResult::NotConnected, "The SMTP Server or Your E-Mail in Settings is missing or not valid"};
    if (!IsMailAddress(message.to))
        return {MailResult::NotSent, QString("%1 is not an e-mail address").arg(message.to)};

    Curl& c = *m_curl;
    if (!c.handle)
        c.handle = curl_easy_init();
    if (!c.handle)
        return {MailResult::NotConnected, "The mail library could not be started"};
    CURL* curl = c.handle;
    // Options are set afresh for each message; the live connection stays.
    curl_easy_reset(curl);
    c.error[0] = 0;
    c.refusal.clear();
    c.connected = false;
    c.timedOut = false;
    c.tlsOffered = false;
    c.encrypted = false;
    c.tlsRefused = false;
    c.limit = m_limit;
    c.phaseStart = SteadyClock::now();
    c.onConnected = connected;

    const bool login = !m_settings.SmtpUser.isEmpty();
    const QByteArray url = QString("%1://%2:%3/%4")
                               .arg(server->port == 465 ? "smtps" : "smtp", server->host)
                               .arg(server->port)
                               .arg(greetingName())
                               .toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, c.error);
    // A login travels only over TLS; without one TLS is used where offered.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, login ? long(CURLUSESSL_ALL) : long(CURLUSESSL_TRY));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray certificates = trustedCertificates(curl);
    if (!certificates.isEmpty()) {
        curl_blob blob{const_cast<char*>(certificates.constData()), size_t(certificates.size()), CURL_BLOB_COPY};
        curl_easy_setopt(curl, CURLOPT_CAINFO_BLOB, &blob);
    }
    const QByteArray user = m_settings.SmtpUser.toUtf8();
    const QByteArray password = m_settings.SmtpPassword.toUtf8();
    if (login) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    }
    const long limitMs = long(m_limit.count());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limitMs);
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, std::max(1L, (limitMs + 999) / 1000));
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Curl::progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &c);
    curl_easy_setopt(curl, CURLOPT_PREREQFUNCTION, &Curl::prereq);
    curl_easy_setopt(curl, CURLOPT_PREREQDATA, &c);
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L); // the debug function keeps the server's refusal
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, &Curl::debug);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &c);

    const QByteArray from = '<' + m_settings.EmailAddress.toUtf8() + '>';
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
    curl_slist* recipients = curl_slist_append(nullptr, ('<' + message.to.toUtf8() + '>').constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);

    const QDateTime now = Clock::now();
    curl_slist* headers = nullptr;
    for (const QByteArray& h :
         {"Date: " + rfcDate(now), "From: " + mailbox(m_settings.EmailName, m_settings.EmailAddress),
          "Sender: <" + m_settings.EmailAddress.toUtf8() + '>', "To: <" + message.to.toUtf8() + '>',
          "Subject: " + headerText(message.subject),
          "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + '@'
              + domainOf(m_settings.EmailAddress).toUtf8() + '>'})
        headers = curl_slist_append(headers, h.constData());
    // An HTML bill is one multipart/alternative body: the plain text first,
    // the HTML last (the form a reader shows when it can).
    if (!message.html.isEmpty())
        headers = curl_slist_append(headers, "Content-Type: multipart/alternative");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

    const QByteArray text = message.text.toUtf8();
    const QByteArray html = message.html.toUtf8();
    curl_mime* mime = curl_mime_init(curl);
    auto addPart = [mime](const QByteArray& body, const char* type) {
        curl_mimepart* part = curl_mime_addpart(mime);
        curl_mime_data(part, body.constData(), size_t(body.size()));
        curl_mime_type(part, type);
        curl_mime_encoder(part, "quoted-printable");
    };
    addPart(text, "text/plain; charset=utf-8");
    if (!html.isEmpty())
        addPart(html, "text/html; charset=utf-8");
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime);

    const CURLcode code = curl_easy_perform(curl);
    long made = 0;
    if (curl_easy_getinfo(curl, CURLINFO_NUM_CONNECTS, &made) == CURLE_OK)
        m_connections += made;
    curl_mime_free(mime);
    curl_slist_free_all(headers);
    curl_slist_free_all(recipients);
    c.onConnected = nullptr;

    if (code == CURLE_OK)
        return {MailResult::Sent, {}};
    QString reason;
    const bool timedOut = c.timedOut || code == CURLE_OPERATION_TIMEDOUT;
    if (timedOut)
        reason = QString("The server did not answer within %1 seconds").arg(double(limitMs) / 1000);
    else if (c.tlsRefused)
        reason = "The server offered an encrypted connection (STARTTLS) and then refused it"
            + (c.refusal.isEmpty() ? QString() : " (" + QString::fromUtf8(c.refusal) + ")") + ", so nothing was sent";
    else if (code == CURLE_USE_SSL_FAILED && login)
        reason = "The server offers no encrypted connection, so the SMTP password was not sent";
    else if (code == CURLE_LOGIN_DENIED)
        reason = "The server refused the SMTP User and SMTP Password"
            + (c.refusal.isEmpty() ? QString() : ": " + QString::fromUtf8(c.refusal));
    else if (!c.refusal.isEmpty())
        reason = QString::fromUtf8(c.refusal);
    else
        reason = c.error[0] ? QString::fromUtf8(c.error) : QString::fromUtf8(curl_easy_strerror(code));
    // A server that stopped answering leaves no connection to go on with.
    const bool noConnection = (!c.connected || timedOut) && code != CURLE_LOGIN_DENIED;
    return {noConnection ? MailResult::NotConnected : MailResult::NotSent, reason};
}
