#pragma once
#include "ledger/payments/Waivers.h"

struct OpenItem;

// Waives the item's unpaid late fee with payment `payNo`: the fee is lowered
// to what is paid of it and the waiver recorded. Returns what was waived
// (0, and nothing written, when no fee was unpaid). Writes the fee only: the
// caller updates the item's other columns and the balance.
Money WaiveLateFee(Store& store, const QString& tenantId, const OpenItem& item, qint64 payNo);

// Takes back the waivers made with payment `payNo`: each item still kept
// owes its fee again (the fee rises by what was waived and the item
// reopens), the waiver rows go, and the tenants' balances are recalculated.
void TakeBackWaivers(Store& store, qint64 payNo);
