#pragma once
#include "ledger/properties/Properties.h"
#include "ledger/tenants/Tenants.h"

#include <functional>
#include <optional>

// Runs one unit of work for a window (Perform, or ConflictRetry::run), which
// may run it again; false when it failed and said so.
using TenantRun = std::function<bool(const std::function<void(Store&)>&)>;

// Stores a tenant for a window through `run`. A new tenant under an ID whose
// deleted tenant's bills and payments are kept is stored only when the user
// agrees to give them to it (Confirmation, Yes/No), asked between two units
// of work, never inside one; on No nothing is stored and false is returned,
// so the window stays where it is. Refusals and store errors reach `run` as
// Books::AddTenantAt and Books::ChangeTenantAt raise them; `place`, where
// given, is where the tenant lives. `version`, where given, holds the row
// version of the stored tenant as the window read it (a tenant changed by
// someone else since is refused); once stored, the tenant's new version.
bool StoreTenantAsking(const TenantRun& run, const TenantRow& row, bool isNew,
                       const std::vector<PrivateBillRow>& newBills = {},
                       const std::optional<TenantPlace>& place = std::nullopt, qint64* version = nullptr);

// Asks before a window deletes a tenant (Confirmation, Yes/No, with `what`
// under it): the window's `question`, or, when the tenant owes or holds
// money, the question that names it ("H12-R3 owes $120.00 and holds $50.00
// in deposit. Delete the tenant?"). An empty `question` (the window asked
// already) asks only about money. True when the tenant may go.
bool AskDeleteTenant(Store& store, const QString& id, const QString& question, const QString& what);
