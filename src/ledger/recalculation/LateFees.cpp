#include "LateFeeWrites.h"

#include "ledger/common/Rate.h"
#include "ledger/deposit/BalanceWrites.h"
#include "store/Clock.h"
#include "store/ServerStore.h"
#include "store/SqlDialect.h"
#include "store/Statement.h"
#include "store/UnitOfWork.h"

namespace {

enum Bills { General = 1, Private = 2 };

// The open items a pass reads: every one, or those of one tenant or of one
// bill (its BillID), through the index of that column.
struct PassItems
{
    const char* column = nullptr; // "TenantID" or "BillID"
    QString value;
};

// The day item d's late fee counts from: the day it was posted where that
// came after its due day (FeeFrom), else its due day.
const char* const feeStart = "coalesce(d.FeeFrom, d.DateDue)";

// The fee of item d under bill b (rate column `rate`) on :today, in cents. A
// rate column holds an amount in whole units of the currency (to the cent)
// or a percentage, so an amount is taken to its cents here. A percentage is taken in
// ten-thousandths of a percent (the finest a rate is typed in), so the fee is
// whole numbers throughout: times × cents × rate / 1,000,000, rounded once,
// to the cent, half up (0.1% of 5.00 is half a cent: 1 cent). The bill's
// cap, an amount or a percentage of the item's amount rounded alike, is the
// most the fee comes to.
QString feeOf(Engine engine, const char* b, const char* rate)
{
    const QString days = SqlDialect::daysBetween(engine, ":today", feeStart);
    const QString times = QString("(CASE WHEN %1.OnceLF = 'No' THEN %2 ELSE %2 / 30 + 1 END)").arg(b, days);
    const QString rateOf = QString("%1.%2").arg(b, rate);
    const auto percentOrAmount = [&](const QString& usePct, const QString& value, const QString& factor) {
        const qint64 perCent = 100 * Rate::UnitsPerPercent;
        const QString units = QString("CAST(round(%1 * %2) AS BIGINT)").arg(value).arg(Rate::UnitsPerPercent);
        return QString("(CASE WHEN %1 = 'Yes' THEN (CAST(%2 AS BIGINT) * %3 * %4 + %5) / %6 ELSE %2 * %7 END)")
            .arg(usePct, factor, "coalesce(d.Amount, 0)", units, QString::number(perCent / 2), QString::number(perCent),
                 QString("CAST(round(%1 * 100) AS BIGINT)").arg(value));
    };
    const QString fee = percentOrAmount(QString("%1.UsePct").arg(b), rateOf, times);
    const QString cap = QString("%1.LateFeeCap").arg(b);
    return QString("(CASE WHEN %1 IS NULL THEN %2 ELSE %3 END)")
        .arg(cap, fee, SqlDialect::least(engine, fee, percentOrAmount(QString("%1.CapPct").arg(b), cap, "1")));
}

// Whether item d is past the day its fee counts from and the grace days of
// bill b. Items stored before FeeFrom existed count their grace from the due
// day, or from the day a first month was posted when that came later
// (GraceFrom). With no grace days, the day after.
QString pastGrace(Engine engine, const char* b)
{
    return SqlDialect::dateAfter(
        engine, ":today",
        QString("CASE WHEN d.FeeFrom IS NOT NULL THEN d.FeeFrom"
                " WHEN coalesce(%1.GraceDays, 0) > 0 AND d.GraceFrom > d.DateDue THEN d.GraceFrom"
                " ELSE d.DateDue END")
            .arg(b),
        QString("coalesce(%1.GraceDays, 0)").arg(b));
}

// One reading of the open items finds every item whose fee changes and every
// item that closes; the items and the stored balances are then written from
// that list, so each open item is read once however many bills it answers to.
// Fees and their changes are whole cents.
void runPass(Store& store, int bills, const PassItems& items = {})
{
    UnitOfWork unit(store);
    // Not prepared: the server prepares no table definitions.
    store.exec("CREATE TEMP TABLE IF NOT EXISTS fee_change(xno INTEGER PRIMARY KEY, tenant TEXT, fee INTEGER,"
               " delta INTEGER, charged INTEGER, closes INTEGER)");
    // A private bill's fee wins over a general bill's of the same BillID, also
    // in a pass over one kind of bill (the other's items stay as they are).
    // No fee is charged before the day it counts from plus the bill's grace
    // days; then it counts from that day, up to the bill's cap.
    // An item whose amount is paid draws no more fee; one whose amount and
    // fee are both paid closes (an item stored open before this rule). What
    // was waived of an item's fee is not charged again, and a fee never drops
    // below what is paid of it.
    // Each open item's row is made once (MATERIALIZED: neither engine may copy
    // the fee, and its waiver subquery, into every place that reads it), the
    // fee only of an item that owes one; only fees that change are written.
    const Engine engine = EngineOf(store);
    const QString due = QString("CASE WHEN p.rowid IS NOT NULL THEN :private = 1 AND %1"
                                " ELSE g.rowid IS NOT NULL AND :general = 1 AND %2 END"
                                " AND %3 < :today AND %4 > %5")
                            .arg(pastGrace(engine, "p"), pastGrace(engine, "g"), feeStart, "coalesce(d.Amount, 0)",
                                 "coalesce(d.AmtPaid, 0)");
    const QString fee = SqlDialect::greatest(
        engine,
        QString("CASE WHEN p.rowid IS NOT NULL THEN %1 ELSE %2 END"
                " - coalesce((SELECT sum(%3) FROM waiver w WHERE w.ItemNo = d.xNo), 0)")
            .arg(feeOf(engine, "p", "Latefee"), feeOf(engine, "g", "LateFee"), "w.Amount"),
        "coalesce(d.LFPaid, 0)");
    Statement collect(store,
                      QString("WITH items AS MATERIALIZED ("
                              "  SELECT d.xNo AS xno, d.TenantID AS tenant, %1 AS old, %2 AS due,"
                              "   CASE WHEN %2 THEN %3 END AS fee, %4 <= %5 AND %1 <= %6 AS closes"
                              "   FROM baldetail d"
                              "   LEFT JOIN billtype g ON g.xCode = d.BillID AND g.LateFee <> 0"
                              "   LEFT JOIN privatebill p ON p.TenantID = d.TenantID AND p.BillID = d.BillID"
                              "    AND p.Latefee <> 0"
                              "   WHERE d.Paid = 'No'%7)"
                              " INSERT INTO fee_change(xno, tenant, fee, delta, charged, closes)"
                              " SELECT xno, tenant, fee, fee - old, CASE WHEN charged THEN 1 ELSE 0 END,"
                              "  CASE WHEN closes THEN 1 ELSE 0 END"
                              " FROM (SELECT xno, tenant, old, fee, closes, due AND old IS DISTINCT FROM fee AS charged"
                              "  FROM items) AS changes"
                              " WHERE closes OR charged")
                          .arg("coalesce(d.LateFee, 0)", due, fee, "coalesce(d.Amount, 0)", "coalesce(d.AmtPaid, 0)",
                               "coalesce(d.LFPaid, 0)",
                               items.column ? QString(" AND d.%1 = :only").arg(items.column) : QString()),
                      Writes{"fee_change"});
    collect.bind(":today", Clock::today())
        .bind(":general", (bills & General) ? 1 : 0)
        .bind(":private", (bills & Private) ? 1 : 0);
    if (items.column)
        collect.bind(":only", items.value);
    collect.exec();
    // Each listed item found by its number (a join here would walk every
    // item); fees and closings apart, so that each touches only its own indexes.
    Statement(store,
              "UPDATE baldetail SET LateFee = (SELECT fee FROM fee_change c WHERE c.xno = baldetail.xNo)"
              " WHERE xNo IN (SELECT xno FROM fee_change WHERE charged = 1)",
              Writes{"baldetail"})
        .exec();
    Statement(store, "UPDATE baldetail SET Paid = 'Yes' WHERE xNo IN (SELECT xno FROM fee_change WHERE closes = 1)",
              Writes{"baldetail"})
        .exec();
    // A fee is a charge: the stored balance moves by each change, as it does
    // by each posted item, without reading every item of the tenant again.
    Statement(store,
              "UPDATE balance SET Balance = coalesce(Balance, 0) - c.delta"
              " FROM (SELECT tenant, sum(delta) AS delta FROM fee_change WHERE charged = 1 GROUP BY tenant) c"
              " WHERE balance.TenantID = c.tenant",
              Writes{"balance"})
        .exec();
    // Empty again for the next pass (a unit rolled back takes its rows along).
    Statement(store, "DELETE FROM fee_change", Writes{"fee_change"}).exec();
    unit.commit();
}

} // namespace

void RecalculateGeneralLateFees(Store& store)
{
    runPass(store, General);
}

void RecalculatePrivateLateFees(Store& store)
{
    runPass(store, Private);
}

void RecalculatePrivateLateFees(Store& store, const QString& tenantId)
{
    runPass(store, Private, {"TenantID", tenantId});
}

void RecalculateGeneralLateFees(Store& store, const QString& billId)
{
    runPass(store, General, {"BillID", billId});
}

void RecalculateAllLateFees(Store& store)
{
    runPass(store, General | Private);
}

void RecalculateLateFees(Store& store)
{
    UnitOfWork unit(store);
    DeferredBalances batch(store);
    RecalculateAllLateFees(store);
    // Asked for by the user ("Re-Calculate"): every balance, not only the
    // tenants whose fees changed.
    RecalculateBalances(store);
    batch.finish();
    unit.commit();
}
