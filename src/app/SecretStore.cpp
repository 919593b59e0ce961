#include "SecretStore.h"
#include "store/Words.h"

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

// What a job ended with.
struct Ended
{
    QKeychain::Error error = QKeychain::NoError;
    QString text;
    QString errorString;
};

// A job's end, handed across the threads.
struct Answer
{
    QMutex mutex;
    QWaitCondition finished;
    bool done = false;
    Ended ended;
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

// Makes a job of kind Job for `key` on the keychain thread (`prepare` adds
// what it carries), starts it there and waits for it.
template <class Job> Ended run(const QString& key, const std::function<void(Job&)>& prepare = {})
{
    if (!QCoreApplication::instance())
        return {QKeychain::NoBackendAvailable, {}, "no application object"};
    auto answer = std::make_shared<Answer>();
    QMetaObject::invokeMethod(
        keychainThread().context(),
        [key, prepare, answer] {
            auto* job = new Job(Service);
            job->setKey(key);
            if (prepare)
                prepare(*job);
            job->setAutoDelete(true);
            QObject::connect(job, &QKeychain::Job::finished, [answer](QKeychain::Job* finished) {
                QMutexLocker lock(&answer->mutex);
                answer->ended.error = finished->error();
                answer->ended.errorString = finished->errorString();
                if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(finished))
                    answer->ended.text = read->textData();
                answer->done = true;
                answer->finished.wakeAll();
            });
            job->start();
        },
        Qt::QueuedConnection);
    QMutexLocker lock(&answer->mutex);
    const QDeadlineTimer deadline(TimeLimit);
    while (!answer->done)
        if (!answer->finished.wait(&answer->mutex, deadline))
            return {QKeychain::OtherError, {}, Words::tr("the secret store did not answer in time")};
    return answer->ended;
}

SecretStore::Outcome outcomeOf(const Ended& ended)
{
    switch (ended.error) {
    case QKeychain::NoError: return SecretStore::Outcome::Done;
    case QKeychain::EntryNotFound: return SecretStore::Outcome::NotFound;
    default: return SecretStore::Outcome::Unavailable;
    }
}

} // namespace

namespace SecretStore {

ReadResult read(const QString& key)
{
    const Ended ended = run<QKeychain::ReadPasswordJob>(key);
    return {outcomeOf(ended), ended.text, ended.errorString};
}

Outcome write(const QString& key, const QString& secret)
{
    return outcomeOf(
        run<QKeychain::WritePasswordJob>(key, [secret](QKeychain::WritePasswordJob& job) { job.setTextData(secret); }));
}

Outcome remove(const QString& key)
{
    return outcomeOf(run<QKeychain::DeletePasswordJob>(key));
}

} // namespace SecretStore
