#include "RecalculationActions.h"

#include "ledger/deposit/BalanceWrites.h"
#include "ledger/recalculation/LateFeeWrites.h"
#include "ledger/recalculation/StartupWrites.h"
#include "store/UnitOfWork.h"

namespace Books {

void RunStartup(Store& store)
{
    RunStartupRecalculations(store);
}

void Recalculate(Store& store)
{
    UnitOfWork unit(store);
    RecalculateLateFees(store);
    // Mends books where a removed payment left its day behind.
    RecalculateLatestPayments(store);
    unit.commit();
}

} // namespace Books
