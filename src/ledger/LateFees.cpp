#include "LateFees.h"

#include "Balances.h"
#include "Money.h"
#include "store/Clock.h"
#include "store/Statement.h"
#include "store/UnitOfWork.h"

namespace {

enum Bills { General = 1, Private = 2 };

// The fee of item d under bill b (rate column `rate`) on :today.
QString feeOf(const char* b, const char* rate)
{
    const QString days = "CAST(julianday(:today) - julianday(d.DateDue) AS INTEGER)";
    const QString term =
        QString("(CASE WHEN %1.UsePct = 'Yes' THEN d.Amount * %1.%2 / 100 ELSE %1.%2 END)").arg(b, rate);
    return QString("CASE WHEN %1.OnceLF = 'No' THEN %2 * %3 ELSE (%2 / 30 + 1) * %3 END").arg(b, days, term);
}

// One reading of the open items finds every item whose fee changes and every
// item that closes; the items and the stored balances are then written from
// that list, so each open item is read once however many bills it answers to.
void runPass(Store& store, int bills)
{
    UnitOfWork unit(store);
    Statement(store,
              "CREATE TEMP TABLE IF NOT EXISTS fee_change(xno INTEGER PRIMARY KEY, tenant TEXT, fee REAL,"
              " delta REAL, charged INTEGER, closes INTEGER)")
        .exec();
    // A private bill's fee wins over a general bill's of the same BillID, also
    // in a pass over one kind of bill (the other's items stay as they are). An
    // item whose amount is paid, to within half a cent, draws no fee; an
    // item with nothing left to pay, amount and fee below half a cent, is
    // settled and closes (a residue of an unrounded share, or an item stored
    // open before this rule). The two never meet on one item.
    Statement(store,
              QString("INSERT INTO temp.fee_change(xno, tenant, fee, delta, charged, closes)"
                      " SELECT xno, tenant, fee, fee - old, charged, closes"
                      " FROM (SELECT *, due AND old IS NOT fee AS charged FROM ("
                      "  SELECT d.xNo AS xno, d.TenantID AS tenant, d.LateFee, coalesce(d.LateFee, 0) AS old,"
                      "   CASE WHEN p.rowid IS NOT NULL THEN %1 ELSE %2 END AS fee,"
                      "   CASE WHEN p.rowid IS NOT NULL THEN :private ELSE g.rowid IS NOT NULL AND :general END"
                      "    AND d.DateDue < :today"
                      "    AND d.Amount - d.AmtPaid >= :half AS due,"
                      "   coalesce(d.Amount, 0) - coalesce(d.AmtPaid, 0) < :half"
                      "    AND coalesce(d.LateFee, 0) - coalesce(d.LFPaid, 0) < :half AS closes"
                      "   FROM baldetail d"
                      "   LEFT JOIN billtype g ON g.xCode = d.BillID AND g.LateFee <> 0"
                      "   LEFT JOIN privatebill p ON p.TenantID = d.TenantID AND p.BillID = d.BillID"
                      "    AND p.Latefee <> 0"
                      "   WHERE d.Paid = 'No'))"
                      " WHERE closes OR charged")
                  .arg(feeOf("p", "Latefee"), feeOf("g", "LateFee")))
        .bind(":today", Clock::today())
        .bind(":half", HalfCent)
        .bind(":general", (bills & General) ? 1 : 0)
        .bind(":private", (bills & Private) ? 1 : 0)
        .exec();
    // Each listed item found by its number (a join here would walk every
    // item); fees and closings apart, so that each touches only its own indexes.
    Statement(store,
              "UPDATE baldetail SET LateFee = (SELECT fee FROM temp.fee_change c WHERE c.xno = baldetail.xNo)"
              " WHERE xNo IN (SELECT xno FROM temp.fee_change WHERE charged)")
        .exec();
    Statement(store, "UPDATE baldetail SET Paid = 'Yes' WHERE xNo IN (SELECT xno FROM temp.fee_change WHERE closes)")
        .exec();
    // A fee is a charge: the stored balance moves by each change, as it does
    // by each posted item, without reading every item of the tenant again.
    Statement(store,
              "UPDATE balance SET Balance = Balance - c.delta FROM ("
              " SELECT tenant, total(delta) AS delta FROM temp.fee_change WHERE charged GROUP BY tenant"
              ") c WHERE balance.TenantID = c.tenant")
        .exec();
    // Empty again for the next pass (a unit rolled back takes its rows along).
    Statement(store, "DELETE FROM temp.fee_change").exec();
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
