#pragma once
#include "app/actions/BillActions.h"
#include "app/actions/TenantActions.h"
#include "ledger/properties/Properties.h"

#include <optional>

class Store;

// The user's actions on the properties and their units, and on where a
// tenant lives and which property a bill type serves. Each is one unit of
// work, the same for the windows and the command line.
namespace Books {

PropertyRow SaveProperty(Store& store, const PropertyRow& row);
void RemoveProperty(Store& store, qint64 xNo);
UnitRow SaveUnit(Store& store, const UnitRow& row);
void RemoveUnit(Store& store, qint64 xNo);

// Refuses a new tenant without a place where the books hold more than one
// property; with one, the tenant lives there. The tenant wizard asks on the
// step that has the Property box.
void CheckNewTenantPlace(Store& store, const QString& id, const std::optional<TenantPlace>& place);

// A new tenant (AddTenant) placed in a property or unit (CheckNewTenantPlace).
void AddTenantAt(Store& store, const TenantRow& row, const std::optional<TenantPlace>& place,
                 const std::vector<PrivateBillRow>& bills = {}, bool takeOver = false);
// Changes a tenant (ChangeTenant) and, when given, where it lives; returns
// the tenant's new row version.
qint64 ChangeTenantAt(Store& store, const QString& id, const TenantChanges& changes,
                      const std::optional<TenantPlace>& place);

// A bill type added or changed with the property it serves (0: every
// property) when one is given; a change returns the type's new row version.
void AddBillTypeAt(Store& store, const BillTypeRow& row, std::optional<qint64> propertyNo);
qint64 ChangeBillTypeAt(Store& store, const QString& code, const BillTypeChanges& changes,
                        std::optional<qint64> propertyNo);

} // namespace Books
