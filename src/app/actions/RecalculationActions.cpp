#include "RecalculationActions.h"

#include "ledger/recalculation/LateFees.h"
#include "ledger/recalculation/Startup.h"

namespace Books {

void RunStartup(Store& store)
{
    RunStartupRecalculations(store);
}

void Recalculate(Store& store)
{
    RecalculateLateFees(store);
}

} // namespace Books
