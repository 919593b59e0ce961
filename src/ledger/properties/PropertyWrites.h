#pragma once
#include "ledger/properties/Properties.h"

// Stores a new property (xNo 0) or the changes to a stored one. Refuses an
// empty name, a name another property has and texts that do not fit their
// columns; writes nothing then. Returns the row as stored.
PropertyRow StoreProperty(Store& store, const PropertyRow& row);

// Deletes a property with its units. The last property, and one that tenants
// live in or bill types belong to, are refused.
void DeleteProperty(Store& store, qint64 xNo);

// A new unit (xNo 0) or a renamed one; a unit keeps its property.
UnitRow StoreUnit(Store& store, const UnitRow& row);

// Deletes a unit no tenant lives in.
void DeleteUnit(Store& store, qint64 xNo);

// Moves a stored tenant; a unit must belong to the property given.
void PlaceTenant(Store& store, const QString& tenantId, const TenantPlace& place);

// Sets the property a bill type belongs to (0: every property); an unknown
// type or property is refused.
void SetBillTypeProperty(Store& store, const QString& code, qint64 propertyNo);
