#include "TDM.h"

#include "app/actions/RecalculationActions.h"
#include "backup/Backup.h"
#include "ledger/common/Money.h"
#include "ledger/settings/Settings.h"
#include "store/BooksLocation.h"
#include "store/Clock.h"
#include "store/ServerStore.h"
#include "store/Statement.h"
#include "store/Store.h"
#include "store/StoreChanges.h"
#include "store/StoreCheck.h"
#include "store/StoreError.h"
#include "store/StoreStamp.h"
#include "store/Words.h"

#include <QThread>
#include <algorithm>
#include <optional>
#include <utility>

namespace {

ListQuery listOf(TDM::Data which)
{
    using D = TDM::Data;
    switch (which) {
    case D::LookTenant: return Lists::TenantChoices();
    case D::LookBillType: return Lists::BillTypeChoices();
    case D::Balance: return Lists::Balances();
    case D::Optional: return Lists::Optional();
    case D::tbluser: return Lists::User();
    case D::Report: return Lists::Reports();
    }
    return {};
}

} // namespace

TDM::TDM(const QString& storeFile, QObject* parent) : QObject(parent), m_storeFile(storeFile), m_inUse(storeFile)
{
    for (int i = 0; i < DataCount; ++i) {
        auto model = std::make_unique<ReadModel>(listOf(Data(i)));
        connect(model.get(), &ReadModel::failed, this, &TDM::listFailed);
        m_followed.emplace_back(model.get());
        m_models.emplace(Data(i), std::move(model));
    }
}

TDM::~TDM()
{
    waitForCheckpoint();
    if (m_check)
        m_check->wait();
    // The lists hold statements of the store's connection: let go of them first.
    for (const QPointer<ReadModel>& model : followed())
        model->release();
    m_changes.reset();
    m_store.reset();
}

void TDM::DataModuleCreate()
{
    OpenDataStore();
    recalculate();
}

bool TDM::CatchUpNewDay()
{
    // Damaged books are never written to.
    if (!m_store || m_store->damaged() || Clock::today() == m_recalculatedOn)
        return false;
    recalculate();
    return true;
}

void TDM::recalculate()
{
    m_recalculatedOn = Clock::today();
    waitForCheckpoint();
    Books::RunStartup(*m_store);
    m_checkpoint = std::async(std::launch::async, [file = m_storeFile] { Store::checkpoint(file); });
    announceChanges();
}

void TDM::waitForCheckpoint()
{
    if (m_checkpoint.valid())
        m_checkpoint.wait();
}

void TDM::OpenDataStore()
{
    CloseDataStore();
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
        // Told from inside SQLite's commit: the lists are read once it is over.
        if (!std::exchange(m_announcePosted, true))
            QMetaObject::invokeMethod(
                this,
                [this] {
                    try {
                        announceChanges();
                    } catch (const StoreError&) {
                        // Told by the list that failed (listFailed).
                    }
                },
                Qt::QueuedConnection);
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
    for (const QPointer<ReadModel>& model : followed())
        model->reread(m_store->database());
    emit storeOpened();
}

void TDM::CloseDataStore()
{
    waitForCheckpoint(); // a restore may replace the file
    if (!m_store)
        return;
    for (const QPointer<ReadModel>& model : followed())
        model->release();
    m_changes.reset();
    m_store.reset();
    ++m_opening;
    emit storeClosed();
}

bool TDM::isDamaged() const
{
    return m_store && m_store->damaged();
}

QString TDM::damageMessage() const
{
    return m_store ? m_store->damageMessage() : QString();
}

void TDM::listFailed(const QSqlError& error, bool whileFetching)
{
    if (IsDamage(error) && m_store)
        m_store->markDamaged(ErrorDetail(error));
    else if (whileFetching)
        emit readFailed(StoreFailure(m_storeFile, error).message());
}

void TDM::startQuickCheck()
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

Store& TDM::store()
{
    if (!m_store)
        throw StoreError(Words::tr("The data store %1 is not open.").arg(m_storeFile));
    return *m_store;
}

void TDM::reread(std::initializer_list<Data> lists)
{
    if (!m_store)
        return;
    for (Data which : lists)
        model(which)->reread(m_store->database());
}

void TDM::rereadAll()
{
    if (!m_store)
        return;
    for (const QPointer<ReadModel>& model : followed())
        model->reread(m_store->database());
}

void TDM::follow(ReadModel* model, bool readNow)
{
    m_followed.emplace_back(model);
    if (!m_store)
        return;
    if (!readNow) {
        model->useConnection(m_store->database());
        return;
    }
    try {
        model->reread(m_store->database());
    } catch (const StoreError&) {
        // Told by the list (failed); it is read again with the next change.
    }
}

ReadModel* TDM::ownList(const ListQuery& list, QObject* owner, bool readNow)
{
    auto* model = new ReadModel(list, owner);
    connect(model, &ReadModel::failed, this, &TDM::listFailed);
    follow(model, readNow);
    return model;
}

std::vector<QPointer<ReadModel>> TDM::followed()
{
    // A copy: a list read again may make or drop windows and their lists.
    std::erase_if(m_followed, [](const QPointer<ReadModel>& m) { return m.isNull(); });
    return m_followed;
}

bool TDM::touches(const QSet<QString>& tables, std::initializer_list<const char*> names)
{
    if (tables.contains("*"))
        return true;
    return std::any_of(names.begin(), names.end(), [&](const char* name) { return tables.contains(name); });
}

void TDM::announceChanges()
{
    m_announcePosted = false;
    if (!m_changes)
        return;
    const QSet<QString> tables = m_changes->takeCommitted();
    if (!tables.isEmpty())
        announce(tables);
}

void TDM::checkOtherWriters()
{
    if (m_changes && m_changes->writtenElsewhere())
        announce({"*"});
}

void TDM::announce(const QSet<QString>& tables)
{
    std::optional<StoreError> failure;
    // The currency may have been changed here or at another desk.
    if (m_store && (tables.contains("optional") || tables.contains("*"))) {
        try {
            ApplyBooksCurrency(*m_store);
        } catch (const StoreError& e) {
            failure = e;
        }
    }
    for (const QPointer<ReadModel>& model : followed()) {
        if (!model || !m_store || !model->reads(tables))
            continue;
        try {
            model->reread(m_store->database());
        } catch (const StoreError& e) {
            if (!failure)
                failure = e;
        }
    }
    emit tablesChanged(tables);
    if (failure)
        throw *failure;
}

bool TDM::PasswordEnabled()
{
    if (!m_store)
        return false;
    const std::optional<UserRow> user = FindUser(*m_store);
    return user && user->enabled;
}

bool TDM::HasOptionalRow()
{
    return m_store && TableHasRows(*m_store, "optional");
}

int TDM::LockTrayIconMinutes()
{
    if (!m_store)
        return 0;
    const std::optional<UserRow> user = FindUser(*m_store);
    return user ? std::max(0, user->LockTrayIcon.value_or(0)) : 0;
}
