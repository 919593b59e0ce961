#include "LateFees.h"

#include "Balances.h"
#include "Money.h"
#include "store/Clock.h"
#include "store/Statement.h"
#include "store/UnitOfWork.h"

namespace {

// `bills` names the bill table and the condition that pairs it with item d;
// `rate` the bill's rate column.
void runPass(Store& store, const QString& bills, const QString& rate)
{
    const QString days = "CAST(julianday(:today) - julianday(d.DateDue) AS INTEGER)";
    const QString term = QString("(CASE WHEN b.UsePct = 'Yes' THEN d.Amount * b.%1 / 100 ELSE b.%1 END)").arg(rate);
    const QString fee = QString("CASE WHEN b.OnceLF = 'No' THEN %1 * %2 ELSE (%1 / 30 + 1) * %2 END").arg(days, term);

    // The items whose fee changes, with their new fee. An item whose amount
    // is paid, to within half a cent, draws no fee.
    const QString changes = QString("SELECT d.xNo AS xno, d.TenantID AS tenant, coalesce(d.LateFee, 0) AS old,"
                                    " %1 AS fee FROM baldetail d JOIN %2"
                                    " WHERE d.Paid = 'No' AND d.DateDue < :today AND b.%3 <> 0"
                                    " AND d.Amount - d.AmtPaid >= :half")
                                .arg(fee, bills, rate);

    UnitOfWork unit(store);
    // A fee is a charge: the stored balance moves by each change, as it does
    // by each posted item, without reading every item of the tenant again.
    Statement(store,
              QString("UPDATE balance SET Balance = Balance - c.delta FROM ("
                      " SELECT tenant, total(fee - old) AS delta FROM (%1) WHERE old IS NOT fee GROUP BY tenant"
                      ") c WHERE balance.TenantID = c.tenant")
                  .arg(changes))
        .bind(":today", Clock::today())
        .bind(":half", HalfCent)
        .exec();
    Statement(store,
              QString("UPDATE baldetail SET LateFee = c.fee FROM (%1) c"
                      " WHERE baldetail.xNo = c.xno AND c.old IS NOT c.fee")
                  .arg(changes))
        .bind(":today", Clock::today())
        .bind(":half", HalfCent)
        .exec();
    // An open item with nothing left to pay, amount and fee below half a
    // cent, is settled: it closes (a residue of an unrounded share, or an item
    // stored open before this rule).
    Statement(store,
              "UPDATE baldetail SET Paid = 'Yes' WHERE Paid = 'No'"
              " AND coalesce(Amount, 0) - coalesce(AmtPaid, 0) < :half"
              " AND coalesce(LateFee, 0) - coalesce(LFPaid, 0) < :half")
        .bind(":half", HalfCent)
        .exec();
    unit.commit();
}

} // namespace

void RecalculateGeneralLateFees(Store& store)
{
    runPass(store, "billtype b ON d.BillID = b.xCode", "LateFee");
}

void RecalculatePrivateLateFees(Store& store)
{
    runPass(store, "privatebill b ON d.BillID = b.BillID AND d.TenantID = b.TenantID", "Latefee");
}

void RecalculateLateFees(Store& store)
{
    UnitOfWork unit(store);
    DeferredBalances batch(store);
    RecalculateGeneralLateFees(store);
    RecalculatePrivateLateFees(store);
    // Asked for by the user ("Re-Calculate"): every balance, not only the
    // tenants whose fees changed.
    RecalculateBalances(store);
    batch.finish();
    unit.commit();
}
