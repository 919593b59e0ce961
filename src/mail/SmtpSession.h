#pragma once
#include "MailMessage.h"
#include "ledger/settings/MailSettings.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

// One connection to the landlord's mail server, used for every message of a
// delivery and closed (QUIT) when the session ends. It blocks while it
// works: MailSender runs it on a worker thread.
//
// The server is written as ParseMailServer reads it: "smtps://host:port"
// speaks TLS from the first byte, "smtp://host:port" insists on STARTTLS, and
// "host:port" switches to TLS (STARTTLS) whenever the server offers it (port
// 465: TLS from the start); a server that offers STARTTLS and then refuses it
// gets no message. Certificates are verified; HAVERLET_MAIL_CA names a PEM
// file of further certificates to trust (one that can not be read is a
// failure, not passed over). With an SMTP user the login is sent only over
// an encrypted connection: a server that offers none is refused. The message
// goes as ComposeMail writes it.
class SmtpSession
{
public:
    SmtpSession(const MailSettings& settings, std::chrono::milliseconds timeLimit);
    ~SmtpSession();
    SmtpSession(const SmtpSession&) = delete;
    SmtpSession& operator=(const SmtpSession&) = delete;

    // Sends one message over the session's connection (making it when there
    // is none). `connected` is called, on this thread, once the connection is
    // up and the message is about to go. Making the connection and sending
    // the message each end with a failure after the time limit (NotConnected:
    // the connection is of no more use).
    MailResult send(const MailMessage& message, const std::function<void()>& connected = {});

    // A transfer ends soon after `*flag` turns true (the program quits); the
    // flag outlives the session.
    void setCancelFlag(const std::atomic<bool>* flag) { m_cancel = flag; }

    // Connections made so far (1 for a delivery that reused its connection).
    long connectionsMade() const { return m_connections; }

private:
    struct Curl;
    MailSettings m_settings;
    std::chrono::milliseconds m_limit;
    std::unique_ptr<Curl> m_curl;
    long m_connections = 0;
    const std::atomic<bool>* m_cancel = nullptr;
};

// Call once in main, before any thread starts: libcurl's global set-up.
void InitMailLibrary();
