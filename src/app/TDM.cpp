#include "TDM.h"

#include "backup/Backup.h"
#include "ledger/Startup.h"
#include "store/Clock.h"
#include "store/Statement.h"
#include "store/Store.h"
#include "store/StoreCheck.h"

#include <QThread>
#include <algorithm>

namespace {

// Every shared list names its columns: windows read them by name, and a
// column added to a table later changes no list.
std::unique_ptr<ReadModel> listOf(TDM::Data which)
{
    using D = TDM::Data;
    const auto list = [](const QStringList& columns, const QString& rest) {
        return std::make_unique<ReadModel>(columns, rest);
    };
    const QStringList tenant{"ID", "FirstName", "LastName", "Email", "NotifyBy", "NotifyBefore", "SendHTML"};
    const QStringList billType{"xCode", "xDesc", "Shared", "LateFee", "UsePct", "OnceLF", "DivBy"};
    switch (which) {
    case D::Tenant: return list(tenant, "from tenant order by ID");
    case D::LookTenant: return list({"ID", "FirstName", "LastName"}, "from tenant order by ID");
    case D::BillType: return list(billType, "from billtype order by xCode");
    case D::LookBillType: return list({"xCode", "xDesc"}, "from billtype order by xCode");
    case D::Balance: return list({"TenantID", "Balance", "LatestPayment"}, "from balance");
    case D::QPayEntry:
        return list({"xNo", "xDate", "TenantID", "Amount", "Discount", "Method", "CheckNo", "xNote", "xDueDate"},
                    "from payentry");
    case D::BillEntry:
        return list({"xNo", "BillID", "Amount", "xDate", "xDueDate", "XMonth", "XYear", "xStatus"}, "from billentry");
    case D::Optional:
        return list({"NoteOnBill", "MailServer", "EmailAddress", "EmailName", "Address", "City", "Zip", "State",
                     "avgcost", "newversion", "internet", "Phone", "RSMessage", "FirstName", "LastName"},
                    "from optional");
    // The hashes of the passwords and the answer stay in the store.
    case D::tbluser: return list({"enabled", "passquestion", "tgl", "LockTrayIcon"}, "from user");
    case D::tbLog: return list({"XNo", "LogTime", "CompUser", "Status", "CompName"}, "from log order by XNo");
    case D::Report: return list({"ReportCode", "ReportName", "Description"}, "from report");
    case D::BillArchive: return list({"xNo", "xDate", "Content", "Checked"}, "from BillArchive order by xNo");
    case D::BillIssuer:
        return list({"CompanyName", "Address1", "Address2", "City", "Zip", "State", "Phone", "Fax", "Email",
                     "ContactPerson", "URL"},
                    "from BillIssuer order by CompanyName");
    case D::PayBill:
        return list({"xNo", "xDate", "DateBill", "Amount", "xStatus", "SettledDate", "PayType", "BillID"},
                    "from PayBill order by xNo");
    }
    return {};
}

} // namespace

TDM::TDM(const QString& storeFile, QObject* parent) : QObject(parent), m_storeFile(storeFile), m_inUse(storeFile)
{
    for (int i = 0; i < DataCount; ++i) {
        std::unique_ptr<ReadModel> model = listOf(Data(i));
        connect(model.get(), &ReadModel::failed, this, &TDM::listFailed);
        m_models.emplace(Data(i), std::move(model));
    }
}

TDM::~TDM()
{
    waitForCheckpoint();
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
    RunStartupRecalculations(*m_store);
    m_checkpoint = std::async(std::launch::async, [file = m_storeFile] { Store::checkpoint(file); });
    reread({Data::Balance});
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
    RecoverUnfinishedWork(m_storeFile);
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
    waitForCheckpoint(); // a restore may replace the file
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
