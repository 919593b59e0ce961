#pragma once
#include "ledger/Tenants.h"

// Stores a tenant for a window. A new tenant under an ID whose deleted
// tenant's bills and payments are kept is stored only when the user agrees
// to give them to it (Confirmation, Yes/No); on No nothing is stored and
// false is returned, so the window stays where it is. Refusals and store
// errors reach the caller as StoreTenant raises them.
bool StoreTenantAsking(Store& store, const TenantRow& row, bool isNew,
                       const std::vector<PrivateBillRow>& newBills = {});
