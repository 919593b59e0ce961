#pragma once
#include "ledger/bookkeeping/PayBills.h"

// Stores a new payment (xNo 0; it must name an entered bill that is not yet
// paid) or the changes to a stored one, and sets the status of the entered
// bills whose payments changed (see EntryStatusFromPayments). A stored row
// that did not change is not written. Refusals name the field and write
// nothing. Returns the row's xNo.
qint64 SavePayBill(Store& store, const PayBillRow& row);

// Removes a payment; the entered bill it paid takes the status its other
// payments give it ("UNPAID" when none is left).
void RemovePayBill(Store& store, qint64 xNo);

// A revised entered bill is stored anew: its payments follow it.
void MovePayBills(Store& store, qint64 fromEntry, qint64 toEntry);
