/*
 * Maps the user's property, unit, tenant-place and bill-type actions onto the ledger's writes. The
 * four property and unit calls hand straight to the ledger. The tenant and bill-type calls open
 * one UnitOfWork, run the ledger's add or change first and the placement second, and commit only
 * after both, so the record and its place are committed together.
 */
#include "PropertyActions.h"

#include "ledger/common/Refusal.h"
#include "ledger/properties/PropertyWrites.h"
#include "store/UnitOfWork.h"
#include "store/Words.h"

namespace Books {

PropertyRow SaveProperty(Store& store, const PropertyRow& row)
{
    return StoreProperty(store, row);
}

void RemoveProperty(Store& store, qint64 xNo)
{
    DeleteProperty(store, xNo);
}

UnitRow SaveUnit(Store& store, const UnitRow& row)
{
    return StoreUnit(store, row);
}

void RemoveUnit(Store& store, qint64 xNo)
{
    DeleteUnit(store, xNo);
}

void CheckNewTenantPlace(Store& store, const QString& id, const std::optional<TenantPlace>& place)
{
    // With several properties a tenant stored without one would be in none.
    if (!place && PropertyCount(store) > 1)
        throw Refusal(Words::tr("Choose the property of tenant %1").arg(id.trimmed()), "Property");
}

void AddTenantAt(Store& store, const TenantRow& row, const std::optional<TenantPlace>& place,
                 const std::vector<PrivateBillRow>& bills, bool takeOver)
{
    UnitOfWork unit(store);
    // The ID as NormalizedTenant makes it, the form AddTenant works with, so that the check and
    // PlaceTenant name the tenant just added.
    const QString id = NormalizedTenant(row).ID;
    // Checked before AddTenant, so a missing place refuses before the tenant is written.
    CheckNewTenantPlace(store, id, place);
    AddTenant(store, row, bills, takeOver);
    if (place)
        PlaceTenant(store, id, *place);
    unit.commit();
}

qint64 ChangeTenantAt(Store& store, const QString& id, const TenantChanges& changes,
                      const std::optional<TenantPlace>& place)
{
    UnitOfWork unit(store);
    const qint64 version = ChangeTenant(store, id, changes);
    // With no place given the tenant stays where it lives.
    if (place)
        PlaceTenant(store, id.trimmed(), *place);
    unit.commit();
    return version;
}

void AddBillTypeAt(Store& store, const BillTypeRow& row, std::optional<qint64> propertyNo)
{
    UnitOfWork unit(store);
    AddBillType(store, row);
    // A propertyNo of 0 ties the bill type to every property; with none given the type's property
    // is left alone.
    if (propertyNo)
        SetBillTypeProperty(store, row.xCode.trimmed(), *propertyNo);
    unit.commit();
}

qint64 ChangeBillTypeAt(Store& store, const QString& code, const BillTypeChanges& changes,
                        std::optional<qint64> propertyNo)
{
    UnitOfWork unit(store);
    // The version comes from the change itself; setting the property afterwards does not alter the
    // value returned.
    const qint64 version = ChangeBillType(store, code, changes);
    if (propertyNo)
        SetBillTypeProperty(store, code.trimmed(), *propertyNo);
    unit.commit();
    return version;
}

} // namespace Books
