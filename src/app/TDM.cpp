#include "TDM.h"

#include "ledger/Startup.h"
#include "store/Statement.h"
#include "store/Store.h"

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
    case D::tbLog: return "select XNo, LogTime, Status, CompUser, CompName from log order by XNo";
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
    for (int i = 0; i < DataCount; ++i)
        m_models.emplace(Data(i), std::make_unique<ReadModel>(statementOf(Data(i))));
}

TDM::~TDM()
{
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
    m_store = std::make_unique<Store>(m_storeFile);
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
    emit storeClosed();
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
