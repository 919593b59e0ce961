/*
 * Posts the private bills, then recalculates the late fees, while the deferred batch collects the
 * balance updates and is finished before the single commit.
 */
#include "StartupWrites.h"

#include "ledger/bills/PostingWrites.h"
#include "ledger/deposit/BalanceWrites.h"
#include "ledger/recalculation/LateFeeWrites.h"
#include "store/UnitOfWork.h"

void RunStartupRecalculations(Store& store)
{
    DeferredCheckpoint deferred(store);
    UnitOfWork unit(store);
    DeferredBalances batch(store);
    PostAllPrivateBills(store);
    RecalculateAllLateFees(store);
    batch.finish();
    unit.commit();
}
