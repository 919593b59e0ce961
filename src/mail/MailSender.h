#pragma once
#include "MailMessage.h"
#include "ledger/settings/MailSettings.h"

#include <QObject>
#include <QThread>
#include <chrono>

class SmtpSession;

// Sends mail through the landlord's server without freezing the program:
// the SMTP exchange runs on a worker thread while send() waits in a local
// event loop, so windows keep painting (the wait box among them). One sender
// keeps one connection for all its messages and closes it when destroyed.
//
//     MailSender sender(LoadMailSettings(store));
//     connect(&sender, &MailSender::connected, ...);   // "Sending Mail..."
//     for (const MailMessage& m : messages)
//         if (const MailResult r = sender.send(m); !r.sent())
//             ...                                          // r.reason
class MailSender : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds DefaultTimeLimit{30000};

    explicit MailSender(const MailSettings& settings, QObject* parent = nullptr);
    ~MailSender() override;

    // The time limit of making the connection and of sending one message;
    // set before the first send.
    void setTimeLimit(std::chrono::milliseconds limit) { m_limit = limit; }

    // Sends one message; returns when it was sent or failed. Needs a Qt
    // application object; call it from the thread that made the sender.
    MailResult send(const MailMessage& message);

    // Connections made so far by this sender.
    long connectionsMade() const { return m_connections; }

signals:
    // A message is on its way: the connection is being made or reused.
    void connecting();
    // The connection is up and the message is being sent.
    void connected();

private:
    MailSettings m_settings;
    std::chrono::milliseconds m_limit = DefaultTimeLimit;
    QThread m_thread;
    QObject* m_worker;                // lives on m_thread
    SmtpSession* m_session = nullptr; // made, used and destroyed on m_thread
    long m_connections = 0;
};
