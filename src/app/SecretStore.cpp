#include "SecretStore.h"

#include <QCoreApplication>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>
#include <functional>
#include <memory>
#include <qt6keychain/keychain.h>

namespace {

const QString Service = "Haverlet";
// A locked store may ask the user to unlock it: time enough for that.
constexpr std::chrono::seconds TimeLimit{30};

// What a job reports back across the threads.
struct Answer
{
    QMutex mutex;
    QWaitCondition finished;
    bool done = false;
    QKeychain::Error error = QKeychain::NoError;
    QString text;
    QString errorString;
};

// QtKeychain queues its jobs on an object of its own, made by the first job
// in the thread that runs it: every job must run on that same, lasting thread.
class KeychainThread
{
public:
    KeychainThread()
    {
        m_thread.setObjectName("keychain");
        m_context.moveToThread(&m_thread);
        m_thread.start();
    }
    ~KeychainThread()
    {
        m_thread.quit();
        m_thread.wait();
    }
    QObject* context() { return &m_context; }

private:
    QThread m_thread;
    QObject m_context;
};

KeychainThread& keychainThread()
{
    static KeychainThread thread;
    return thread;
}

// Starts the job `make` builds on the keychain thread and waits for it.
std::shared_ptr<Answer> run(std::function<QKeychain::Job*()> make)
{
    auto answer = std::make_shared<Answer>();
    if (!QCoreApplication::instance()) {
        answer->error = QKeychain::NoBackendAvailable;
        answer->errorString = "no application object";
        return answer;
    }
    QMetaObject::invokeMethod(
        keychainThread().context(),
        [make, answer] {
            QKeychain::Job* job = make();
            job->setAutoDelete(true);
            QObject::connect(job, &QKeychain::Job::finished, [answer](QKeychain::Job* finished) {
                QMutexLocker lock(&answer->mutex);
                answer->error = finished->error();
                answer->errorString = finished->errorString();
                if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(finished))
                    answer->text = read->textData();
                answer->done = true;
                answer->finished.wakeAll();
            });
            job->start();
        },
        Qt::QueuedConnection);
    QMutexLocker lock(&answer->mutex);
    const QDeadlineTimer deadline(TimeLimit);
    while (!answer->done)
        if (!answer->finished.wait(&answer->mutex, deadline)) {
            auto late = std::make_shared<Answer>();
            late->error = QKeychain::OtherError;
            late->errorString = "the secret store did not answer in time";
            return late;
        }
    return answer;
}

SecretStore::Outcome outcomeOf(const Answer& answer)
{
    switch (answer.error) {
    case QKeychain::NoError: return SecretStore::Outcome::Done;
    case QKeychain::EntryNotFound: return SecretStore::Outcome::NotFound;
    default: return SecretStore::Outcome::Unavailable;
    }
}

} // namespace

namespace SecretStore {

ReadResult read(const QString& key)
{
    const std::shared_ptr<Answer> answer = run([key] {
        auto* job = new QKeychain::ReadPasswordJob(Service);
        job->setKey(key);
        return job;
    });
    QMutexLocker lock(&answer->mutex);
    return {outcomeOf(*answer), answer->text, answer->errorString};
}

Outcome write(const QString& key, const QString& secret)
{
    const std::shared_ptr<Answer> answer = run([key, secret] {
        auto* job = new QKeychain::WritePasswordJob(Service);
        job->setKey(key);
        job->setTextData(secret);
        return job;
    });
    QMutexLocker lock(&answer->mutex);
    return outcomeOf(*answer);
}

Outcome remove(const QString& key)
{
    const std::shared_ptr<Answer> answer = run([key] {
        auto* job = new QKeychain::DeletePasswordJob(Service);
        job->setKey(key);
        return job;
    });
    QMutexLocker lock(&answer->mutex);
    return outcomeOf(*answer);
}

} // namespace SecretStore
