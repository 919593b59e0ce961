#include "BooksSession.h"

#include "app/actions/RecalculationActions.h"
#include "backup/Backup.h"
#include "ledger/common/Money.h"
#include "ledger/settings/Settings.h"
#include "store/BooksLocation.h"
#include "store/Clock.h"
#include "store/ServerStore.h"
#include "store/Statement.h"
#include "store/StoreChanges.h"
#include "store/StoreCheck.h"
#include "store/StoreError.h"
#include "store/StoreStamp.h"
#include "store/Words.h"

#include <QThread>
#include <algorithm>

BooksSession::BooksSession(const QString& storeFile, QObject* parent) :
    QObject(parent), m_storeFile(storeFile), m_inUse(storeFile)
{}

BooksSession::~BooksSession()
{
    waitForCheckpoint();
    if (m_check)
        m_check->wait();
    m_changes.reset();
    m_store.reset();
}

void BooksSession::open()
{
    ++m_opening;
    // A backup or a restore cut short is tidied up before the books are read.
    const bool onServer = BooksLocation::isServerAddress(m_storeFile);
    if (!onServer)
        RecoverUnfinishedWork(m_storeFile);
    const bool unchanged = !onServer && StoreStamp::unchangedSinceSound(m_storeFile);
    m_store = std::make_unique<Store>(m_storeFile);
    if (unchanged)
        m_store->noteFoundSound();
    m_changes = std::make_unique<StoreChanges>(*m_store);
    m_changes->setCommitted([this] {
        if (m_onCommitted)
            m_onCommitted();
    });
    m_store->setDamageHandler([this](const QString& message) {
        // The windows switch once the operation that found it has ended.
        QMetaObject::invokeMethod(
            this, [this, message] { emit damaged(message); }, Qt::QueuedConnection);
    });
    // Money is shown in the books' currency from the first list on (the
    // region's, where damaged books can not say).
    try {
        ApplyBooksCurrency(*m_store);
    } catch (const StoreError&) {
        SetBooksCurrency({});
    }
}

void BooksSession::close()
{
    waitForCheckpoint(); // a restore may replace the file
    if (!m_store)
        return;
    m_changes.reset();
    m_store.reset();
    ++m_opening;
}

Store& BooksSession::store()
{
    if (!m_store)
        throw StoreError(Words::tr("The data store %1 is not open.").arg(m_storeFile));
    return *m_store;
}

void BooksSession::recalculate()
{
    m_recalculatedOn = Clock::today();
    waitForCheckpoint();
    Books::RunStartup(store());
    m_checkpoint = std::async(std::launch::async, [file = m_storeFile] { Store::checkpoint(file); });
}

bool BooksSession::catchUpNewDay()
{
    // Damaged books are never written to.
    if (!m_store || m_store->damaged() || Clock::today() == m_recalculatedOn)
        return false;
    recalculate();
    return true;
}

void BooksSession::waitForCheckpoint()
{
    if (m_checkpoint.valid())
        m_checkpoint.wait();
}

bool BooksSession::isDamaged() const
{
    return m_store && m_store->damaged();
}

QString BooksSession::damageMessage() const
{
    return m_store ? m_store->damageMessage() : QString();
}

void BooksSession::noteReadFailure(const QSqlError& error)
{
    if (IsDamage(error) && m_store)
        m_store->markDamaged(ErrorDetail(error));
}

void BooksSession::startQuickCheck()
{
    // A server keeps its own pages sound; the file check reads SQLite's.
    if (!m_store || m_store->damaged() || m_check || OnServer(*m_store))
        return;
    const QString file = m_store->filePath();
    auto result = std::make_shared<StoreCheckResult>();
    auto checked = std::make_shared<bool>(false);
    m_check.reset(QThread::create([file, result, checked] {
        try {
            *result = CheckStoreFile(file, CheckDepth::Quick);
            *checked = true;
        } catch (const StoreError&) {
            // Not checkable (the file went away meanwhile): nothing to report.
        }
    }));
    connect(m_check.get(), &QThread::finished, this, [this, result, checked, opening = m_opening] {
        QThread* done = m_check.release();
        done->wait();
        done->deleteLater();
        if (opening != m_opening) {
            // The store was closed meanwhile (a restore): check what is open now.
            startQuickCheck();
            return;
        }
        if (!result->sound && m_store)
            m_store->markDamaged(result->problems.value(0));
        else if (m_store && *checked)
            m_store->noteFoundSound(); // closing the books keeps them known sound
        emit quickCheckFinished(result->sound);
    });
    m_check->start(QThread::LowPriority);
}

QSet<QString> BooksSession::takeCommitted()
{
    return m_changes ? m_changes->takeCommitted() : QSet<QString>();
}

bool BooksSession::writtenElsewhere()
{
    return m_changes && m_changes->writtenElsewhere();
}

bool BooksSession::PasswordEnabled()
{
    if (!m_store)
        return false;
    const std::optional<UserRow> user = FindUser(*m_store);
    return user && user->enabled;
}

bool BooksSession::HasOptionalRow()
{
    return m_store && TableHasRows(*m_store, "optional");
}

int BooksSession::LockTrayIconMinutes()
{
    if (!m_store)
        return 0;
    const std::optional<UserRow> user = FindUser(*m_store);
    return user ? std::max(0, user->LockTrayIcon.value_or(0)) : 0;
}
