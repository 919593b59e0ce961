#include "Balances.h"
#include "BalanceWrites.h"

#include "store/Schema.h"
#include "store/ServerStore.h"
#include "store/SqlDialect.h"
#include "store/Statement.h"
#include "store/UnitOfWork.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <tuple>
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

// A tenant's balance in cents, for `tenant` an SQL expression of its ID:
// the balance of its newest deposit row plus, over all its items,
// (AmtPaid - Amount) + (LFPaid - LateFee). A closed item paid in full adds
// nothing: only the open items (found by the tenant index) and the closed
// ones paid otherwise (an index of their own, nearly always empty) are read.
QString balanceOf(const QString& tenant)
{
    return QString("(coalesce((SELECT d.Balance FROM deposit d WHERE d.TenantID = (%1) ORDER BY d.xNo DESC LIMIT 1), 0)"
                   " + coalesce((SELECT sum(%2) FROM baldetail b WHERE b.TenantID = (%1) AND %3), 0)"
                   " + coalesce((SELECT sum(%2) FROM baldetail b INDEXED BY baldetail_TenantID"
                   " WHERE b.TenantID = (%1) AND coalesce(b.Paid, '') <> 'Yes'), 0))")
        .arg(tenant, Schema::ItemBalance, Schema::ClosedUnevenItems);
}

// Each tenant's items are summed along the tenant index in whole cents, so
// the sums are exact and the cost stays linear in the items read; only
// balances that change are written. One statement per form, each with a
// plain condition the index serves: a condition that may also mean "every
// tenant" makes the server scan every tenant's rows for one payment.
// `which` is the condition on a tenant's ID, %1 standing for the column
// (empty: every tenant); it is put on the balances written as well as on the
// tenants read, so that both are found by their keys.
void recalculate(Store& store, const QString& which, const QVariant& ids)
{
    const auto where = [&which](const char* column) {
        return which.isEmpty() ? QString() : QString(" AND ") + which.arg(column);
    };
    UnitOfWork unit(store);
    Statement update(store,
                     "WITH c AS MATERIALIZED (SELECT t.ID AS id, " + balanceOf("t.ID")
                         + " AS bal FROM tenant t WHERE 1 = 1" + where("t.ID")
                         + ") UPDATE balance SET Balance = c.bal FROM c"
                           " WHERE balance.TenantID = c.id AND balance.Balance IS DISTINCT FROM c.bal"
                         + where("balance.TenantID"),
                     Writes{"balance"});
    if (ids.isValid())
        update.bind(":ids", ids);
    update.exec();
    unit.commit();
}

void recalculateAll(Store& store)
{
    recalculate(store, {}, {});
}

// The condition on a tenant's ID that picks `ids` (%1 standing for the
// column), and the value bound to it.
std::pair<QString, QVariant> tenantCondition(const Store& store, const QStringList& ids)
{
    if (ids.size() == 1)
        return {"%1 = :ids", ids.front()};
    return {SqlDialect::inTexts(EngineOf(store), "%1", ":ids"),
            QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(ids)).toJson(QJsonDocument::Compact))};
}

void recalculateOnly(Store& store, const QStringList& ids)
{
    const auto [which, value] = tenantCondition(store, ids);
    recalculate(store, which, value);
}

} // namespace

void RecalculateBalances(Store& store)
{
    if (const auto batch = batches.find(&store); batch != batches.end()) {
        batch->second.all = true;
        return;
    }
    recalculateAll(store);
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
    recalculateOnly(store, tenantIds);
}

void RecalculateLatestPayments(Store& store, const QStringList& tenantIds)
{
    const QString latest = "(SELECT max(coalesce(p.PostedOn, p.xDate)) FROM payentry p"
                           " WHERE p.TenantID = balance.TenantID)";
    // As the balances: a form of its own for some tenants, so that their rows are found by the key.
    QString which;
    QVariant value;
    if (!tenantIds.isEmpty())
        std::tie(which, value) = tenantCondition(store, tenantIds);
    Statement update(store,
                     "UPDATE balance SET LatestPayment = " + latest + " WHERE LatestPayment IS DISTINCT FROM " + latest
                         + (which.isEmpty() ? QString() : " AND " + which.arg("TenantID")),
                     Writes{"balance"});
    if (value.isValid())
        update.bind(":ids", value);
    update.exec();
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
        recalculateAll(m_store);
    else if (!ended.tenants.isEmpty())
        recalculateOnly(m_store, QStringList(ended.tenants.begin(), ended.tenants.end()));
}

std::vector<BalanceRow> StoredBalances(Store& store)
{
    Statement q(store, "SELECT TenantID, Balance, LatestPayment FROM balance ORDER BY TenantID");
    q.exec();
    std::vector<BalanceRow> rows;
    while (q.next())
        rows.push_back({q.text(0), q.money(1), q.date(2)});
    return rows;
}
