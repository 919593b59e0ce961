#pragma once
#include "MailMessage.h"
#include "ledger/settings/MailSettings.h"

#include <QObject>
#include <chrono>
#include <memory>
#include <thread>

// Sends mail through the landlord's server. One sender keeps one connection
// for all its messages and closes it when destroyed.
//
// A window starts a message and goes on: the SMTP exchange runs on a worker
// thread and `finished` comes back through the event loop, so the window
// keeps painting (the wait box among them) and no second loop runs inside it.
// What the worker uses (settings, connection, the cancel flag) is owned
// jointly by the sender and the worker, so nothing of the caller's is written
// once the caller is gone.
//
//     auto* sender = new MailSender(LoadMailSettings(store), window);
//     connect(sender, &MailSender::connected, ...);   // "Sending Mail..."
//     connect(sender, &MailSender::finished, window, [](const MailResult& r) { ... });
//     sender->start(message);
//
// The command line, which has no window to keep painting, sends on its own
// thread with send().
class MailSender : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds DefaultTimeLimit{30000};

    explicit MailSender(const MailSettings& settings, QObject* parent = nullptr);
    // A message under way is cancelled and its worker waited for; the
    // transfer notices the cancel within about a second.
    ~MailSender() override;

    // The time limit of making the connection and of sending one message;
    // set before the first message.
    void setTimeLimit(std::chrono::milliseconds limit);

    // Starts sending one message and returns at once; `finished` follows.
    // One message at a time: the next is started once `finished` came.
    void start(const MailMessage& message);
    // Ends the message under way (the program quits): no `finished` follows.
    void cancel();
    bool busy() const { return m_busy; }

    // Sends one message on this thread; returns when it was sent or failed.
    MailResult send(const MailMessage& message);

    // Connections made so far by this sender.
    long connectionsMade() const;

signals:
    // A message is on its way: the connection is being made or reused.
    void connecting();
    // The connection is up and the message is being sent.
    void connected();
    // The message was sent or failed.
    void finished(const MailResult& result);

private:
    struct Job;
    void done(const MailResult& result);
    void joinWorker();

    std::shared_ptr<Job> m_job;
    std::thread m_worker;
    bool m_busy = false;
};

// The messages under way in this program, of every sender started with
// start(): work that must not run beside a delivery (the tray's
// recalculation) waits until `allDone`.
class MailJobs : public QObject
{
    Q_OBJECT
public:
    static MailJobs& instance();
    int running() const { return m_running; }

signals:
    void allDone();

private:
    friend class MailSender;
    void add() { ++m_running; }
    void remove();
    int m_running = 0;
};
