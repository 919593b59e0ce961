#include "LateFees.h"

#include "Balances.h"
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

    UnitOfWork unit(store);
    Statement(store,
              QString("UPDATE baldetail SET LateFee = f.fee FROM ("
                      " SELECT d.xNo AS xno, %1 AS fee FROM baldetail d JOIN %2"
                      " WHERE d.Paid = 'No' AND d.DateDue < :today AND b.%3 <> 0"
                      ") f WHERE baldetail.xNo = f.xno AND baldetail.LateFee IS NOT f.fee")
                  .arg(fee, bills, rate))
        .bind(":today", Clock::today())
        .exec();
    RecalculateBalances(store);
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
    batch.finish();
    unit.commit();
}
