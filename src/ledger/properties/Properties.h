#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class Store;

// The houses the landlord lets (`property`) and their rooms or flats
// (`unit`). Books always hold at least one property; while they hold only
// one, the windows show no choice of property and everything belongs to it.
struct PropertyRow
{
    qint64 xNo = 0; // 0 for a property not yet stored
    QString Name;
    QString Address;

    bool operator==(const PropertyRow&) const = default;
};

struct UnitRow
{
    qint64 xNo = 0;
    qint64 PropertyNo = 0;
    QString Name;

    bool operator==(const UnitRow&) const = default;
};

std::vector<PropertyRow> Properties(Store& store); // by name
qint64 PropertyCount(Store& store);
// Names compare without regard to letter case, as the landlord types them.
std::optional<PropertyRow> FindProperty(Store& store, const QString& name);
std::optional<PropertyRow> FindProperty(Store& store, qint64 xNo);
// The property named so; refused when there is none.
PropertyRow PropertyNamed(Store& store, const QString& name);

// The units of one property, or of every property (propertyNo 0), by
// property and name.
std::vector<UnitRow> Units(Store& store, qint64 propertyNo = 0);
std::optional<UnitRow> FindUnit(Store& store, qint64 xNo);
// The unit named `unitName`: in the property named `propertyName`, or, with
// that empty, in whichever property has a unit of that name (refused when
// none or several do).
UnitRow UnitNamed(Store& store, const QString& unitName, const QString& propertyName = {});

// Where a tenant lives: a property, and one of its units or none.
struct TenantPlace
{
    qint64 PropertyNo = 0; // 0: none recorded
    qint64 UnitNo = 0;     // 0: the property as a whole

    bool operator==(const TenantPlace&) const = default;
};
TenantPlace PlaceOf(Store& store, const QString& tenantId);
// The place of a unit, or of a property as a whole.
TenantPlace PlaceOfUnit(const UnitRow& unit);
// The property of a bill type; 0 when it serves every property.
qint64 PropertyOfBillType(Store& store, const QString& code);

// The name of a property, or "" for 0 and numbers no property has.
QString PropertyName(Store& store, qint64 xNo);

// The place named on the command line or chosen in a window: the unit
// `unitName` (of the property `propertyName` where given), else the property
// as a whole; none when both are empty.
std::optional<TenantPlace> PlaceNamed(Store& store, const QString& propertyName, const QString& unitName);

// The IDs of the tenants living in a property, in ID order.
QStringList TenantsOfProperty(Store& store, qint64 propertyNo);
// Every placed tenant's ID by its property and by its unit, in ID order,
// read in one pass (for lists of every property and unit).
struct TenantsPlaced
{
    QHash<qint64, QStringList> byProperty;
    QHash<qint64, QStringList> byUnit;
};
TenantsPlaced PlacedTenants(Store& store);

// SQL for the property of the tenant row `alias` in a query: its own, or for
// a deleted tenant (no row) the only property where there is one, so that
// books of one property narrowed to it read as the whole books.
QString PropertyOfTenantSql(const QString& alias);
