#include "SmtpSession.h"

#include "MimeMessage.h"
#include "store/Clock.h"
#include "store/Words.h"

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>
#include <cstring>
#include <curl/curl.h>
#include <mutex>

namespace {

using SteadyClock = std::chrono::steady_clock;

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
// A file that can not be read, or holds no PEM certificate, is said, not
// passed over: the connection would fail later with a less helpful word.
struct Certificates
{
    QByteArray pem;
    QString problem;
};
Certificates trustedCertificates(CURL* curl)
{
    const QString extra = qEnvironmentVariable("HAVERLET_MAIL_CA");
    if (extra.isEmpty())
        return {};
    const auto unreadable = [&extra](const QString& why) {
        return Certificates{
            {}, Words::tr("The certificate file %1 (HAVERLET_MAIL_CA) could not be read: %2").arg(extra, why)};
    };
    QFile file(extra);
    if (!file.open(QIODevice::ReadOnly))
        return unreadable(file.errorString());
    const QByteArray own = file.readAll();
    if (!own.contains("-----BEGIN CERTIFICATE-----"))
        return unreadable(Words::tr("it holds no PEM certificate"));
    QByteArray pem;
    char* systemFile = nullptr;
    if (curl_easy_getinfo(curl, CURLINFO_CAINFO, &systemFile) == CURLE_OK && systemFile) {
        QFile system(QString::fromLocal8Bit(systemFile));
        if (system.open(QIODevice::ReadOnly))
            pem = system.readAll() + '\n';
    }
    return {pem + own, {}};
}

// The message handed to libcurl piece by piece as it uploads it.
struct Upload
{
    QByteArray data;
    qsizetype sent = 0;

    static size_t read(char* buffer, size_t size, size_t count, void* self)
    {
        auto* u = static_cast<Upload*>(self);
        const qsizetype n = std::min<qsizetype>(qsizetype(size * count), u->data.size() - u->sent);
        std::memcpy(buffer, u->data.constData() + u->sent, size_t(n));
        u->sent += n;
        return size_t(n);
    }
};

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
    bool heard = false; // the server said anything at all
    bool timedOut = false;
    const std::atomic<bool>* cancel = nullptr;
    bool cancelled = false;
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

    // Ends the transfer when it is cancelled, or when making the connection,
    // or sending once it is made, takes longer than the limit.
    static int progress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
    {
        auto* c = static_cast<Curl*>(self);
        if (c->cancel && c->cancel->load()) {
            c->cancelled = true;
            return 1;
        }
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
        c->heard = true;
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
        return {MailResult::NotConnected,
                Words::tr("The SMTP Server or Your E-Mail in Settings is missing or not valid")};
    if (!IsMailAddress(message.to))
        return {MailResult::NotSent, Words::tr("%1 is not an e-mail address").arg(message.to)};

    Curl& c = *m_curl;
    if (!c.handle)
        c.handle = curl_easy_init();
    if (!c.handle)
        return {MailResult::NotConnected, Words::tr("The mail library could not be started")};
    CURL* curl = c.handle;
    // Options are set afresh for each message; the live connection stays.
    curl_easy_reset(curl);
    c.error[0] = 0;
    c.refusal.clear();
    c.connected = false;
    c.heard = false;
    c.timedOut = false;
    c.cancel = m_cancel;
    c.cancelled = false;
    c.tlsOffered = false;
    c.encrypted = false;
    c.tlsRefused = false;
    c.limit = m_limit;
    c.phaseStart = SteadyClock::now();
    c.onConnected = connected;

    const Certificates certificates = trustedCertificates(curl);
    if (!certificates.problem.isEmpty())
        return {MailResult::NotConnected, certificates.problem};

    const bool login = !m_settings.SmtpUser.isEmpty();
    const bool tls = server->security == MailSecurity::Tls;
    const QByteArray url = QString("%1://%2:%3/%4")
                               .arg(tls ? "smtps" : "smtp", server->host, QString::number(server->port))
                               .arg(greetingName())
                               .toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, c.error);
    // A login travels only over TLS, and smtp:// asks for STARTTLS; otherwise
    // TLS is used where offered.
    const bool mustEncrypt = login || server->security == MailSecurity::StartTls;
    curl_easy_setopt(curl, CURLOPT_USE_SSL, mustEncrypt ? long(CURLUSESSL_ALL) : long(CURLUSESSL_TRY));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!certificates.pem.isEmpty()) {
        curl_blob blob{const_cast<char*>(certificates.pem.constData()), size_t(certificates.pem.size()),
                       CURL_BLOB_COPY};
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
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L); // the debug function keeps the server's words
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, &Curl::debug);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &c);

    const QByteArray from = '<' + m_settings.EmailAddress.toUtf8() + '>';
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
    curl_slist* recipients = curl_slist_append(nullptr, ('<' + message.to.toUtf8() + '>').constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);

    Upload upload{ComposeMail(message, {m_settings.EmailName, m_settings.EmailAddress}, Clock::now())};
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, &Upload::read);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(upload.data.size()));

    const CURLcode code = curl_easy_perform(curl);
    long made = 0;
    if (curl_easy_getinfo(curl, CURLINFO_NUM_CONNECTS, &made) == CURLE_OK)
        m_connections += made;
    curl_off_t tcpConnected = 0;
    curl_easy_getinfo(curl, CURLINFO_CONNECT_TIME_T, &tcpConnected);
    curl_slist_free_all(recipients);
    c.onConnected = nullptr;

    if (code == CURLE_OK)
        return {MailResult::Sent, {}};
    if (c.cancelled)
        return {MailResult::NotConnected, Words::tr("Sending was cancelled")};
    const QString where = QString("%1:%2").arg(server->host, QString::number(server->port));
    QString reason;
    const bool timedOut = c.timedOut || code == CURLE_OPERATION_TIMEDOUT;
    if (timedOut) {
        // A server that waits for a TLS handshake never greets a plain client.
        reason = !tls && made > 0 && tcpConnected > 0 && !c.heard
            ? Words::tr("The server did not answer within %1 seconds. If it speaks TLS from the start, write SMTP "
                        "Server as smtps://%2")
                  .arg(double(limitMs) / 1000)
                  .arg(where)
            : Words::tr("The server did not answer within %1 seconds").arg(double(limitMs) / 1000);
    } else if (c.tlsRefused) {
        reason = c.refusal.isEmpty()
            ? Words::tr(
                "The server offered an encrypted connection (STARTTLS) and then refused it, so nothing was sent")
            : Words::tr("The server offered an encrypted connection (STARTTLS) and then refused it (%1), so nothing "
                        "was sent")
                  .arg(QString::fromUtf8(c.refusal));
    } else if (code == CURLE_USE_SSL_FAILED && login) {
        reason = Words::tr("The server offers no encrypted connection, so the SMTP password was not sent");
    } else if (code == CURLE_USE_SSL_FAILED) {
        reason = Words::tr("The server offers no STARTTLS; write SMTP Server as %1 to send without it").arg(where);
    } else if (code == CURLE_LOGIN_DENIED) {
        reason = c.refusal.isEmpty()
            ? Words::tr("The server refused the SMTP User and SMTP Password")
            : Words::tr("The server refused the SMTP User and SMTP Password: %1").arg(QString::fromUtf8(c.refusal));
    } else if (!login && c.refusal.startsWith("530")) {
        reason =
            Words::tr("The server wants a login: set SMTP User and Password (%1)").arg(QString::fromUtf8(c.refusal));
    } else if (!c.refusal.isEmpty()) {
        reason = QString::fromUtf8(c.refusal);
    } else {
        reason = c.error[0] ? QString::fromUtf8(c.error) : QString::fromUtf8(curl_easy_strerror(code));
        // A plain server answers a TLS handshake with its greeting.
        if (tls && code == CURLE_SSL_CONNECT_ERROR && reason.contains("wrong version number"))
            reason = Words::tr("%1. The server does not speak TLS from the start: write SMTP Server as smtp://%2 or %2")
                         .arg(reason, where);
    }
    // A server that stopped answering leaves no connection to go on with.
    const bool noConnection = (!c.connected || timedOut) && code != CURLE_LOGIN_DENIED;
    return {noConnection ? MailResult::NotConnected : MailResult::NotSent, reason};
}
