#pragma once
#include "ledger/tenants/PrivateBills.h"

// Writes a checked new row and posts it for this month (PostNewPrivateBill),
// so its months are counted from now on (the fast editor's grid).
void InsertPrivateBill(Store& store, const PrivateBillRow& row);

// The wizard's store of a new bill: the row with its item of this month, then
// the tenant's posting.
void AddPrivateBill(Store& store, const PrivateBillRow& row);

// Stores a changed bill. A renamed bill takes the tenant's items of it along
// (those no general bill entry posted). When its amount differs from the
// stored one, ChangePrivateBillAmount runs; its message is returned.
QString UpdatePrivateBill(Store& store, const QString& originalName, const PrivateBillRow& row);

// Carries a new amount over to the open items of the bill, unless this
// month's item is already closed: then nothing changes and the returned
// message says the change waits for the next period. An open item of which
// the new amount or more is paid has its amount paid (it closes unless a late
// fee is left on it) and the excess goes to the deposit.
QString ChangePrivateBillAmount(Store& store, const QString& tenantId, const QString& billId, Money newAmount);

// Deletes the bill; its posted items stay.
void DeletePrivateBill(Store& store, const QString& tenantId, const QString& billId);
