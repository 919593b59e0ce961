#include "MailSender.h"

#include "SmtpSession.h"

#include <QEventLoop>
#include <QPointer>

MailSender::MailSender(const MailSettings& settings, QObject* parent) :
    QObject(parent), m_settings(settings), m_worker(new QObject)
{
    InitMailLibrary();
    m_thread.setObjectName("mail");
    m_worker->moveToThread(&m_thread);
    m_thread.start();
}

MailSender::~MailSender()
{
    // The session says QUIT and is destroyed on the thread that used it.
    QMetaObject::invokeMethod(
        m_worker,
        [this] {
            delete m_session;
            m_session = nullptr;
        },
        Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    delete m_worker;
}

MailResult MailSender::send(const MailMessage& message)
{
    emit connecting();
    MailResult result;
    long connections = 0;
    QEventLoop loop;
    QPointer<MailSender> self(this);
    QMetaObject::invokeMethod(
        m_worker,
        [&, message] {
            if (!m_session)
                m_session = new SmtpSession(m_settings, m_limit);
            const MailResult r = m_session->send(message, [self] {
                QMetaObject::invokeMethod(
                    self.data(),
                    [self] {
                        if (self)
                            emit self->connected();
                    },
                    Qt::QueuedConnection);
            });
            const long made = m_session->connectionsMade();
            // Handed back through the waiting loop's own thread, after the
            // connected notice posted before it.
            QMetaObject::invokeMethod(
                &loop,
                [&, r, made] {
                    result = r;
                    connections = made;
                    loop.quit();
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    loop.exec();
    m_connections = connections;
    return result;
}
