#pragma once
#include "ledger/bills/BillEntryEditing.h"

// Removes an entered bill with its items. What a tenant had paid on an item,
// amount and late fee, goes back into the tenant's deposit ("Bill : <code> was
// removed"). Items carry the number of their entry; items stored before they
// did are found by bill type and due date, and then every entry of that type
// and due date whose items carry no number is removed with them. The
// balances of the tenants who had items of the entry are recalculated.
void RemoveBillEntry(Store& store, qint64 entryNo);

// Corrects an entered bill by removing it (RemoveBillEntry: refunds reach the deposits first),
// dividing it again with the new amount and due date among the tenants
// assigned to the type now (the deposits pay the new items at once), and
// writing a new entry with the new values that keeps the former xStatus.
// One unit of work; returns the new entry's xNo. The new items start without
// late fees until the next late-fee pass; what was waived of a tenant's fee
// stays waived on the tenant's new item.
qint64 ReviseBillEntry(Store& store, const BillEntryRow& stored, Money amount, const QDate& dueDate,
                       const QDate& entryDate);
