#include "LateFees.h"

#include "Balances.h"
#include "Money.h"
#include "store/Clock.h"
#include "store/Statement.h"
#include "store/UnitOfWork.h"

#include <QSet>

namespace {

// `bills` names the bill table and the condition that pairs it with item d;
// `rate` the bill's rate column.
void runPass(Store& store, const QString& bills, const QString& rate)
{
    const QString days = "CAST(julianday(:today) - julianday(d.DateDue) AS INTEGER)";
    const QString term = QString("(CASE WHEN b.UsePct = 'Yes' THEN d.Amount * b.%1 / 100 ELSE b.%1 END)").arg(rate);
    const QString fee = QString("CASE WHEN b.OnceLF = 'No' THEN %1 * %2 ELSE (%1 / 30 + 1) * %2 END").arg(days, term);

    UnitOfWork unit(store);
    // An item whose amount is paid, to within half a cent, draws no fee.
    Statement charge(store,
                     QString("UPDATE baldetail SET LateFee = f.fee FROM ("
                             " SELECT d.xNo AS xno, %1 AS fee FROM baldetail d JOIN %2"
                             " WHERE d.Paid = 'No' AND d.DateDue < :today AND b.%3 <> 0"
                             " AND d.Amount - d.AmtPaid >= :half"
                             ") f WHERE baldetail.xNo = f.xno AND baldetail.LateFee IS NOT f.fee"
                             " RETURNING baldetail.TenantID")
                         .arg(fee, bills, rate));
    charge.bind(":today", Clock::today()).bind(":half", HalfCent).exec();
    // Only the balances of tenants whose fees changed move.
    QSet<QString> changed;
    while (charge.next())
        changed.insert(charge.text(0));
    // An open item with nothing left to pay, amount and fee below half a
    // cent, is settled: it closes (a residue of an unrounded share, or an item
    // stored open before this rule).
    Statement(store,
              "UPDATE baldetail SET Paid = 'Yes' WHERE Paid = 'No'"
              " AND coalesce(Amount, 0) - coalesce(AmtPaid, 0) < :half"
              " AND coalesce(LateFee, 0) - coalesce(LFPaid, 0) < :half")
        .bind(":half", HalfCent)
        .exec();
    RecalculateBalances(store, QStringList(changed.begin(), changed.end()));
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
