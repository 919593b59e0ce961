/*
 * Runs every tenant's bill posting and the late-fee pass in one unit, with balances batched until
 * finish runs before commit.
 */
#include "Startup.h"

#include "Balances.h"
#include "LateFees.h"
#include "Posting.h"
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
