#pragma once
#include "ledger/delivery/BillArchive.h"

class Store;

// The user's actions on the sent-bill archive, the same for its window and
// the command line.
namespace Books {

// Stores the tick of one archived bill; an xNo no longer stored is refused.
void TickArchivedBill(Store& store, qint64 xNo, bool checked);
// Deletes one archived bill; returns how many went (1).
int RemoveArchivedBill(Store& store, qint64 xNo);
// Deletes the period's archived bills, or only the ticked ones; returns how many went.
int RemoveArchivedBills(Store& store, const ArchivePeriod& period, bool checkedOnly);

} // namespace Books
