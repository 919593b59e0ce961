#pragma once
#include "ledger/tenants/Tenants.h"

// Stores a new or changed tenant, normalized and checked by CheckTenant.
// A new tenant gets its balance row (0) and
// `newBills` — private bills entered with it that were kept in memory — in
// the same unit of work; then its private bills are posted. A new tenant
// under an ID with kept history is refused (KeptHistoryRefusal) unless
// `takeOver`: then the kept items, payments and assignments become its own.
// A changed move-in or move-out re-bills the private items of the months
// posted whose days lived it changes: an open item takes the new amount, a
// paid one stays and a raise is charged beside it, what was paid beyond a
// lowered amount goes to the deposit, and a month no longer lived in is
// taken back; then the tenant's private late fees are counted again.
void StoreTenant(Store& store, const TenantRow& row, bool isNew, const std::vector<PrivateBillRow>& newBills = {},
                 bool takeOver = false);

// Deletes the tenant with its balance row and private bills and ends its
// bill-type assignments (each type's sharers recounted). Its items, payments
// and deposit ledger stay under its ID, for a tenant who takes them over.
// Whoever deletes a tenant who owes or holds money asks first
// (TenantText::deleteQuestion).
void DeleteTenant(Store& store, const QString& id);
