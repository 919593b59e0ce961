/*
 * Each action passes its arguments unchanged to the matching archive write and returns what that
 * write returns.
 */
#include "ArchiveActions.h"
#include "ledger/delivery/BillArchiveWrites.h"

namespace Books {

void TickArchivedBill(Store& store, qint64 xNo, bool checked)
{
    SetArchiveChecked(store, xNo, checked);
}

int RemoveArchivedBill(Store& store, qint64 xNo)
{
    return DeleteArchivedBill(store, xNo);
}

int RemoveArchivedBills(Store& store, const ArchivePeriod& period, bool checkedOnly)
{
    return DeleteArchivePeriod(store, period, checkedOnly);
}

} // namespace Books
