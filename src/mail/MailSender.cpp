#include "MailSender.h"

#include "SmtpSession.h"

#include <QCoreApplication>
#include <atomic>

// What the sender and its worker share: the worker holds it for as long as
// it runs, so a result is never written into something already gone.
struct MailSender::Job
{
    MailSettings settings;
    std::chrono::milliseconds limit = DefaultTimeLimit;
    std::unique_ptr<SmtpSession> session;
    std::atomic<bool> cancelled{false};
    std::atomic<long> connections{0};

    MailResult send(const MailMessage& message, const std::function<void()>& connected)
    {
        if (!session) {
            session = std::make_unique<SmtpSession>(settings, limit);
            session->setCancelFlag(&cancelled);
        }
        const MailResult result = session->send(message, connected);
        connections = session->connectionsMade();
        return result;
    }
};

MailJobs& MailJobs::instance()
{
    static MailJobs jobs;
    return jobs;
}

void MailJobs::remove()
{
    if (--m_running == 0)
        emit allDone();
}

MailSender::MailSender(const MailSettings& settings, QObject* parent) : QObject(parent), m_job(std::make_shared<Job>())
{
    InitMailLibrary();
    m_job->settings = settings;
    // Quitting ends a message under way at once rather than after the
    // server's time limit.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &MailSender::cancel);
}

MailSender::~MailSender()
{
    cancel();
    joinWorker();
    // The session says QUIT on a connection still open as the job goes.
}

void MailSender::setTimeLimit(std::chrono::milliseconds limit)
{
    m_job->limit = limit;
}

long MailSender::connectionsMade() const
{
    return m_job->connections;
}

void MailSender::joinWorker()
{
    if (m_worker.joinable())
        m_worker.join();
}

void MailSender::cancel()
{
    m_job->cancelled = true;
    if (m_busy) {
        m_busy = false;
        MailJobs::instance().remove();
    }
}

void MailSender::start(const MailMessage& message)
{
    if (m_busy || m_job->cancelled)
        return;
    joinWorker(); // the last message's worker, already at its end
    m_busy = true;
    MailJobs::instance().add();
    emit connecting();
    // The worker reaches this sender only through events posted to it: the
    // destructor waits for the worker, and events left for a sender that is
    // gone are dropped with it.
    m_worker = std::thread([job = m_job, message, self = this] {
        const MailResult result = job->send(message, [self] {
            QMetaObject::invokeMethod(
                self,
                [self] {
                    if (self->m_busy)
                        emit self->connected();
                },
                Qt::QueuedConnection);
        });
        QMetaObject::invokeMethod(
            self, [self, result] { self->done(result); }, Qt::QueuedConnection);
    });
}

void MailSender::done(const MailResult& result)
{
    if (!m_busy) // cancelled meanwhile
        return;
    m_busy = false;
    MailJobs::instance().remove();
    emit finished(result);
}

MailResult MailSender::send(const MailMessage& message)
{
    joinWorker();
    emit connecting();
    return m_job->send(message, [this] { emit connected(); });
}
