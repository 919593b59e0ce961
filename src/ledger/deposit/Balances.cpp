#include "Balances.h"

#include "store/ServerStore.h"
#include "store/SqlDialect.h"
#include "store/Statement.h"
#include "store/StoredMoney.h"
#include "store/UnitOfWork.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <unordered_map>

namespace {

// Batches (start-up, the demo) run many operations that each end with a
// recalculation; while a store's batch is open they only note whose balances
// went stale, and the batch recalculates those once at its end. The state is
// the ledger's, kept beside the store rather than in it.
struct Batch
{
    int depth = 0;
    bool all = false;
    QSet<QString> tenants;
};
std::unordered_map<const Store*, Batch> batches;

// `tenants` restricts the run to some tenants; a null value means all. Each
// tenant's items are summed along the tenant index in whole cents, so the
// sums are exact and the cost stays linear in the items read. Only balances
// that change are written. Each form is a statement of its own: a condition
// that also lets every tenant through would read every tenant for one.
void recalculate(Store& store, const QVariant& tenants)
{
    UnitOfWork unit(store);
    Statement q(
        store,
        "WITH c AS MATERIALIZED (SELECT t.ID AS id, " + StoredMoney::fromCents(StoredMoney::balanceCents("t.ID"))
            + " AS bal FROM tenant t"
            + (tenants.isNull() ? QString() : " WHERE t.ID IN (" + SqlDialect::jsonTexts(EngineOf(store), ":ids") + ")")
            + ") UPDATE balance SET Balance = c.bal FROM c"
              " WHERE balance.TenantID = c.id AND balance.Balance IS DISTINCT FROM c.bal");
    if (!tenants.isNull())
        q.bind(":ids", tenants);
    q.exec();
    unit.commit();
}

QVariant allTenants()
{
    return QVariant(QMetaType(QMetaType::QString));
}

QVariant onlyTenants(const QStringList& ids)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(ids)).toJson(QJsonDocument::Compact));
}

} // namespace

void RecalculateBalances(Store& store)
{
    if (const auto batch = batches.find(&store); batch != batches.end()) {
        batch->second.all = true;
        return;
    }
    recalculate(store, allTenants());
}

void RecalculateBalances(Store& store, const QStringList& tenantIds)
{
    if (tenantIds.isEmpty())
        return;
    if (const auto batch = batches.find(&store); batch != batches.end()) {
        for (const QString& id : tenantIds)
            batch->second.tenants.insert(id);
        return;
    }
    recalculate(store, onlyTenants(tenantIds));
}

void RecalculateLatestPayments(Store& store, const QStringList& tenantIds)
{
    const QString latest = "(SELECT max(coalesce(p.PostedOn, p.xDate)) FROM payentry p"
                           " WHERE p.TenantID = balance.TenantID)";
    Statement(store,
              "UPDATE balance SET LatestPayment = " + latest + " WHERE (CAST(:ids AS TEXT) IS NULL OR TenantID IN ("
                  + SqlDialect::jsonTexts(EngineOf(store), ":ids") + ")) AND LatestPayment IS DISTINCT FROM " + latest)
        .bind(":ids", tenantIds.isEmpty() ? allTenants() : onlyTenants(tenantIds))
        .exec();
}

DeferredBalances::DeferredBalances(Store& store) : m_store(store)
{
    ++batches[&m_store].depth;
}

DeferredBalances::~DeferredBalances()
{
    // Left by an exception: the batch's unit of work is rolled back, and no
    // later operation may find the batch still open.
    if (m_active && --batches[&m_store].depth == 0)
        batches.erase(&m_store);
}

void DeferredBalances::finish()
{
    if (!m_active)
        return;
    m_active = false;
    Batch& batch = batches[&m_store];
    if (--batch.depth > 0)
        return;
    const Batch ended = std::move(batch);
    batches.erase(&m_store);
    if (ended.all)
        recalculate(m_store, allTenants());
    else if (!ended.tenants.isEmpty())
        recalculate(m_store, onlyTenants(QStringList(ended.tenants.begin(), ended.tenants.end())));
}

std::vector<BalanceRow> StoredBalances(Store& store)
{
    Statement q(store, "SELECT TenantID, Balance, LatestPayment FROM balance ORDER BY TenantID");
    q.exec();
    std::vector<BalanceRow> rows;
    while (q.next())
        rows.push_back({q.text(0), Money::nearest(q.number(1)), q.date(2)});
    return rows;
}
