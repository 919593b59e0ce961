#include "Startup.h"

#include "ledger/bills/Posting.h"
#include "ledger/deposit/Balances.h"
#include "ledger/recalculation/LateFees.h"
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
