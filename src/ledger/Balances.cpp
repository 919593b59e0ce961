#include "Balances.h"

#include "store/Statement.h"
#include "store/UnitOfWork.h"

#include <QJsonArray>
#include <QJsonDocument>

void RecalculateBalances(Store& store)
{
    if (store.deferredBalanceRuns() > 0) {
        store.balancesStale() = true;
        return;
    }
    // One pass over the items grouped by tenant, so the run stays linear in
    // the data; only balances that change are written.
    UnitOfWork unit(store);
    Statement(store,
              "UPDATE balance SET Balance = c.bal FROM ("
              " SELECT t.ID AS id,"
              "  coalesce((SELECT d.Balance FROM deposit d WHERE d.TenantID = t.ID ORDER BY d.xNo DESC LIMIT 1), 0)"
              "  + coalesce(s.charges, 0) AS bal"
              " FROM tenant t LEFT JOIN ("
              "  SELECT TenantID,"
              "   (total(AmtPaid) - total(Amount)) + (total(LFPaid) - total(LateFee)) AS charges"
              "  FROM baldetail GROUP BY TenantID) s ON s.TenantID = t.ID"
              ") c WHERE balance.TenantID = c.id AND balance.Balance IS NOT c.bal")
        .exec();
    unit.commit();
}

void RecalculateBalances(Store& store, const QStringList& tenantIds)
{
    if (store.deferredBalanceRuns() > 0) {
        store.balancesStale() = true;
        return;
    }
    if (tenantIds.isEmpty())
        return;
    // Sums over the tenant index, in the same order as the full recalculation,
    // so both give the same figure to the last digit. Materialized, so each
    // tenant's sums are taken once rather than for the SET and the WHERE.
    UnitOfWork unit(store);
    Statement(store,
              "WITH c AS MATERIALIZED ("
              " SELECT t.ID AS id,"
              "  coalesce((SELECT d.Balance FROM deposit d WHERE d.TenantID = t.ID ORDER BY d.xNo DESC LIMIT 1), 0)"
              "  + coalesce((SELECT (total(b.AmtPaid) - total(b.Amount)) + (total(b.LFPaid) - total(b.LateFee))"
              "   FROM baldetail b WHERE b.TenantID = t.ID), 0) AS bal"
              " FROM tenant t WHERE t.ID IN (SELECT value FROM json_each(:ids)))"
              " UPDATE balance SET Balance = c.bal FROM c WHERE balance.TenantID = c.id AND balance.Balance IS NOT c.bal")
        .bind(":ids", QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(tenantIds)).toJson(QJsonDocument::Compact)))
        .exec();
    unit.commit();
}

DeferredBalances::DeferredBalances(Store& store) : m_store(store)
{
    ++m_store.deferredBalanceRuns();
}

DeferredBalances::~DeferredBalances()
{
    if (m_active)
        --m_store.deferredBalanceRuns();
}

void DeferredBalances::finish()
{
    if (!m_active)
        return;
    m_active = false;
    if (--m_store.deferredBalanceRuns() == 0 && m_store.balancesStale()) {
        m_store.balancesStale() = false;
        RecalculateBalances(m_store);
    }
}
