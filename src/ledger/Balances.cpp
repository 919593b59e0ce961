#include "Balances.h"

#include "store/Statement.h"
#include "store/UnitOfWork.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <unordered_map>

namespace {

// Batches (start-up, the demo) run many operations that each end with a
// recalculation; while a store's batch is open only the last one runs. The
// state is the ledger's, kept beside the store rather than in it.
struct Batch
{
    int depth = 0;
    bool stale = false;
};
std::unordered_map<const Store*, Batch> batches;

// `tenants` restricts the run to some tenants; a null value means all. Each
// tenant's items are summed along the money index, so the full and the
// restricted run add in the same order and agree to the last digit, and the
// cost stays linear in the items read. Only balances that change are written.
void recalculate(Store& store, const QVariant& tenants)
{
    if (const auto batch = batches.find(&store); batch != batches.end()) {
        batch->second.stale = true;
        return;
    }
    UnitOfWork unit(store);
    Statement(
        store,
        "WITH c AS MATERIALIZED ("
        " SELECT t.ID AS id,"
        "  coalesce((SELECT d.Balance FROM deposit d WHERE d.TenantID = t.ID ORDER BY d.xNo DESC LIMIT 1), 0)"
        "  + coalesce((SELECT (total(b.AmtPaid) - total(b.Amount)) + (total(b.LFPaid) - total(b.LateFee))"
        "   FROM baldetail b INDEXED BY baldetail_Money WHERE b.TenantID = t.ID), 0) AS bal"
        " FROM tenant t WHERE :ids IS NULL OR t.ID IN (SELECT value FROM json_each(:ids)))"
        " UPDATE balance SET Balance = c.bal FROM c WHERE balance.TenantID = c.id AND balance.Balance IS NOT c.bal")
        .bind(":ids", tenants)
        .exec();
    unit.commit();
}

} // namespace

void RecalculateBalances(Store& store)
{
    recalculate(store, QVariant(QMetaType(QMetaType::QString)));
}

void RecalculateBalances(Store& store, const QStringList& tenantIds)
{
    if (tenantIds.isEmpty())
        return;
    recalculate(store,
                QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(tenantIds)).toJson(QJsonDocument::Compact)));
}

DeferredBalances::DeferredBalances(Store& store) : m_store(store)
{
    ++batches[&m_store].depth;
}

DeferredBalances::~DeferredBalances()
{
    if (m_active && --batches[&m_store].depth == 0)
        batches.erase(&m_store); // left by an exception: the unit of work is rolled back anyway
}

void DeferredBalances::finish()
{
    if (!m_active)
        return;
    m_active = false;
    Batch& batch = batches[&m_store];
    if (--batch.depth > 0)
        return;
    const bool stale = batch.stale;
    batches.erase(&m_store);
    if (stale)
        RecalculateBalances(m_store);
}
