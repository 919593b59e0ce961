#include "TDM.h"

#include "ledger/Startup.h"
#include "store/Statement.h"
#include "store/Store.h"
#include "store/StoreCheck.h"

#include <QThread>
#include <algorithm>

namespace {

QString statementOf(TDM::Data which)
{
    using D = TDM::Data;
    switch (which) {
    case D::Tenant: return "select * from tenant order by ID";
    case D::LookTenant: return "select * from tenant order by ID";
    case D::BillType: return "select * from billtype order by xCode";
    case D::LookBillType: return "select * from billtype order by xCode";
    case D::Balance: return "select tenantID, balance, latestpayment from balance";
    case D::QPayEntry: return "select * from payentry";
    case D::BillEntry: return "select * from billentry";
    case D::Optional: return "select * from optional";
    case D::tbluser: return "select * from user";
    case D::tbLog: return "select * from log order by XNo";
    case D::Report: return "select * from report";
    case D::BillArchive: return "select * from BillArchive order by xNo";
    case D::BillIssuer: return "select * from BillIssuer order by CompanyName";
    case D::PayBill: return "select * from PayBill order by xNo";
    }
    return {};
}

} // namespace

TDM::TDM(const QString& storeFile, QObject* parent) : QObject(parent), m_storeFile(storeFile)
{
    for (int i = 0; i < DataCount; ++i) {
        auto model = std::make_unique<ReadModel>(statementOf(Data(i)));
        connect(model.get(), &ReadModel::failed, this, &TDM::listFailed);
        m_models.emplace(Data(i), std::move(model));
    }
}

TDM::~TDM()
{
    if (m_check)
        m_check->wait();
    // The lists hold statements of the store's connection: let go of them first.
    for (auto& [which, model] : m_models)
        model->release();
    m_store.reset();
}

void TDM::DataModuleCreate()
{
    OpenDataStore();
    RunStartupRecalculations(*m_store);
    reread({Data::Balance});
}

void TDM::OpenDataStore()
{
    CloseDataStore();
    ++m_opening;
    m_store = std::make_unique<Store>(m_storeFile);
    m_store->setDamageHandler([this](const QString& message) {
        // The windows switch once the operation that found it has ended.
        QMetaObject::invokeMethod(
            this, [this, message] { emit damaged(message); }, Qt::QueuedConnection);
    });
    for (auto& [which, model] : m_models)
        model->reread(m_store->database());
    emit storeOpened();
}

void TDM::CloseDataStore()
{
    if (!m_store)
        return;
    for (auto& [which, model] : m_models)
        model->release();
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
    if (!m_store || m_store->damaged() || m_check)
        return;
    const QString file = m_store->filePath();
    auto result = std::make_shared<StoreCheckResult>();
    m_check.reset(QThread::create([file, result] {
        try {
            *result = CheckStoreFile(file, CheckDepth::Quick);
        } catch (const StoreError&) {
            // Not checkable (the file went away meanwhile): nothing to report.
        }
    }));
    connect(m_check.get(), &QThread::finished, this, [this, result, opening = m_opening] {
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
        emit quickCheckFinished(result->sound);
    });
    m_check->start(QThread::LowPriority);
}

Store& TDM::store()
{
    if (!m_store)
        throw StoreError(QString("The data store %1 is not open.").arg(m_storeFile));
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
    for (auto& [which, model] : m_models)
        model->reread(m_store->database());
}

bool TDM::PasswordEnabled()
{
    return m_store && Statement(*m_store, "select enabled from user limit 1").scalar().toString() == "Yes";
}

bool TDM::HasOptionalRow()
{
    return m_store && Statement(*m_store, "select 1 from optional limit 1").scalar().isValid();
}

int TDM::LockTrayIconMinutes()
{
    if (!m_store)
        return 0;
    const QVariant minutes = Statement(*m_store, "select LockTrayIcon from user limit 1").scalar();
    return std::max(0, minutes.toInt());
}
