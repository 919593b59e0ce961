/*
 * Reads and writes the property and unit tables, and the columns of tenant and billtype rows that
 * place them in a property. Readers run a Statement and turn each row into a PropertyRow or
 * UnitRow. Lookups by name build on the list readers and compare names without regard to case. The
 * Named forms throw a Refusal where the Find forms return none. Each write opens a UnitOfWork
 * first, runs its existence, duplicate and dependency checks inside it, and commits only after its
 * statements ran, so a Refusal thrown on the way skips the commit.
 */
#include "Properties.h"
#include "PropertyWrites.h"

#include "ledger/bills/BillTypes.h"
#include "ledger/common/Refusal.h"
#include "ledger/tenants/Tenants.h"
#include "store/Statement.h"
#include "store/UnitOfWork.h"
#include "store/Words.h"

#include <QStringList>

namespace {

// Column order must match the property SELECTs: xNo, Name, Address.
PropertyRow propertyFrom(const Statement& q)
{
    return {q.integer(0), q.text(1), q.text(2)};
}

// Expects xNo, PropertyNo, Name in that order, as every unit SELECT here gives them.
UnitRow unitFrom(const Statement& q)
{
    return {q.integer(0), q.integer(1), q.text(2)};
}

QString unknownProperty(const QString& name)
{
    return Words::tr("Property %1 does not exist").arg(name.trimmed());
}

// A list of names for a refusal: "T01, T02 and 3 more".
QString someOf(const QStringList& names)
{
    constexpr int shown = 3;
    // Four names or fewer are joined whole, since "and 1 more" is no shorter than the name it
    // hides: four give "T01, T02, T03, T04", six give "T01, T02, T03 and 3 more".
    if (names.size() <= shown + 1)
        return names.join(", ");
    return Words::tr("%1 and %2 more").arg(names.mid(0, shown).join(", "), QString::number(names.size() - shown));
}

// Runs a query with a single :no parameter and collects its first column as text, in the query's
// own order; no matching row gives an empty list.
QStringList column(Store& store, const QString& sql, qint64 xNo)
{
    Statement q(store, sql);
    q.bind(":no", xNo).exec();
    QStringList out;
    while (q.next())
        out << q.text(0);
    return out;
}

} // namespace

std::vector<PropertyRow> Properties(Store& store)
{
    // Names equal but for case are ordered by xNo, so the order is fixed from one read to the
    // next.
    Statement q(store, "SELECT xNo, Name, Address FROM property ORDER BY lower(Name), xNo");
    q.exec();
    std::vector<PropertyRow> rows;
    while (q.next())
        rows.push_back(propertyFrom(q));
    return rows;
}

qint64 PropertyCount(Store& store)
{
    return TableRowCount(store, "property");
}

std::optional<PropertyRow> FindProperty(Store& store, const QString& name)
{
    const QString wanted = name.trimmed();
    // A blank name returns none without reading the table.
    if (wanted.isEmpty())
        return std::nullopt;
    // A landlord has a handful of houses; Qt folds every letter's case.
    for (PropertyRow& row : Properties(store))
        if (row.Name.compare(wanted, Qt::CaseInsensitive) == 0)
            return std::move(row);
    return std::nullopt;
}

std::optional<PropertyRow> FindProperty(Store& store, qint64 xNo)
{
    Statement q(store, "SELECT xNo, Name, Address FROM property WHERE xNo = :no");
    q.bind(":no", xNo).exec();
    if (!q.next())
        return std::nullopt;
    return propertyFrom(q);
}

PropertyRow PropertyNamed(Store& store, const QString& name)
{
    // The name goes on untrimmed; FindProperty and unknownProperty each trim it themselves.
    if (std::optional<PropertyRow> row = FindProperty(store, name))
        return *row;
    throw Refusal(unknownProperty(name), "Property");
}

QString PropertyName(Store& store, qint64 xNo)
{
    // 0 is not looked up, so 0 and a number no property has both give an empty name.
    const std::optional<PropertyRow> row = xNo ? FindProperty(store, xNo) : std::nullopt;
    return row ? row->Name : QString();
}

std::vector<UnitRow> Units(Store& store, qint64 propertyNo)
{
    // ":no = 0 OR" lets propertyNo 0 list every unit. The join drops units whose property row is
    // gone and sorts by the property's name first, so one property's units stay together: with
    // properties "Oak" and "ash", ash's units come first.
    Statement q(store,
                "SELECT u.xNo, u.PropertyNo, u.Name FROM unit u JOIN property p ON p.xNo = u.PropertyNo"
                " WHERE :no = 0 OR u.PropertyNo = :no ORDER BY lower(p.Name), p.xNo, lower(u.Name)");
    q.bind(":no", propertyNo).exec();
    std::vector<UnitRow> rows;
    while (q.next())
        rows.push_back(unitFrom(q));
    return rows;
}

std::optional<UnitRow> FindUnit(Store& store, qint64 xNo)
{
    Statement q(store, "SELECT xNo, PropertyNo, Name FROM unit WHERE xNo = :no");
    q.bind(":no", xNo).exec();
    if (!q.next())
        return std::nullopt;
    return unitFrom(q);
}

UnitRow UnitNamed(Store& store, const QString& unitName, const QString& propertyName)
{
    const QString wanted = unitName.trimmed();
    // A blank property name searches every property; a given one must exist, or PropertyNamed
    // refuses before any unit is read.
    const qint64 propertyNo = propertyName.trimmed().isEmpty() ? 0 : PropertyNamed(store, propertyName).xNo;
    std::vector<UnitRow> found;
    for (UnitRow& unit : Units(store, propertyNo))
        if (unit.Name.compare(wanted, Qt::CaseInsensitive) == 0)
            found.push_back(std::move(unit));
    if (found.empty())
        throw Refusal(propertyNo ? Words::tr("%1 has no unit %2").arg(PropertyName(store, propertyNo), wanted)
                                 : Words::tr("Unit %1 does not exist").arg(wanted),
                      "Unit");
    // This arises when no property narrows the search and two properties share a unit name. For
    // example, 1A in Elm and in Oak gives "Unit 1A is in more than one property (Elm, Oak)".
    if (found.size() > 1) {
        QStringList names;
        for (const UnitRow& unit : found)
            names << PropertyName(store, unit.PropertyNo);
        throw Refusal(
            Words::tr("Unit %1 is in more than one property (%2): name the property too").arg(wanted, names.join(", ")),
            "Unit");
    }
    return found.front();
}

PropertyRow StoreProperty(Store& store, const PropertyRow& entered)
{
    PropertyRow row = entered;
    // Trimmed before the checks, so the empty test and the width checks see the text that will be
    // stored.
    row.Name = row.Name.trimmed();
    row.Address = row.Address.trimmed();
    if (row.Name.isEmpty())
        throw Refusal(Words::tr("Property Name can not be empty"), "Name");
    RequireWidth("property", "Name", row.Name, Words::tr("Property Name"));
    RequireWidth("property", "Address", row.Address, Words::tr("Address"));

    UnitOfWork unit(store);
    // A nonzero xNo must name a stored property; otherwise the UPDATE below would change no row
    // and still return the row as if stored.
    if (row.xNo && !FindProperty(store, row.xNo))
        throw Refusal(Words::tr("Property %1 does not exist").arg(row.xNo));
    // The row itself (same xNo) is skipped, so renaming "elm" to "Elm" passes, while a new row
    // named "ELM" beside "Elm" is refused.
    if (const std::optional<PropertyRow> same = FindProperty(store, row.Name); same && same->xNo != row.xNo)
        throw Refusal(Words::tr("A property named %1 already exists").arg(same->Name), "Name");
    if (row.xNo) {
        Statement(store, "UPDATE property SET Name = :name, Address = :address WHERE xNo = :no", Writes{"property"})
            .bind(":name", row.Name)
            .bind(":address", row.Address)
            .bind(":no", row.xNo)
            .exec();
    } else {
        // The new number from lastInsertId goes into the returned row, so the caller holds the
        // stored xNo.
        row.xNo = Statement(store, "INSERT INTO property(Name, Address) VALUES(:name, :address)", Writes{"property"})
                      .bind(":name", row.Name)
                      .bind(":address", row.Address)
                      .exec()
                      .lastInsertId();
    }
    unit.commit();
    return row;
}

void DeleteProperty(Store& store, qint64 xNo)
{
    UnitOfWork unit(store);
    const std::optional<PropertyRow> row = FindProperty(store, xNo);
    if (!row)
        throw Refusal(Words::tr("Property %1 does not exist").arg(xNo));
    // Checked before any dependency, so a sole property is refused with this reason even while
    // tenants live in it.
    if (PropertyCount(store) == 1)
        throw Refusal(Words::tr("%1 is the only property: the books keep at least one").arg(row->Name));
    // Deleting the house must not leave its tenants or bill types nowhere.
    if (const QStringList tenants = column(store, "SELECT ID FROM tenant WHERE PropertyNo = :no ORDER BY ID", xNo);
        !tenants.isEmpty())
        throw Refusal(Words::tr("%1 is the home of tenant(s) %2: move them to another property first", nullptr,
                                int(tenants.size()))
                          .arg(row->Name, someOf(tenants)));
    // Dependencies are checked in a fixed order (tenants, bill types, expenses, bill payments);
    // only the first kind found is reported.
    if (const QStringList types = column(store, "SELECT xCode FROM billtype WHERE PropertyNo = :no ORDER BY xCode",
                                         xNo);
        !types.isEmpty())
        throw Refusal(
            Words::tr("Bill types of %1 (%2) must first go to another property").arg(row->Name, someOf(types)));
    // Its expenses and its payments of entered bills would drop out of the
    // tax form's figures while the statement still counted them.
    if (const QStringList expenses = column(store, "SELECT xNo FROM expense WHERE PropertyNo = :no ORDER BY xDate, xNo",
                                            xNo);
        !expenses.isEmpty())
        throw Refusal(
            Words::tr("Expenses of %1 (%2) must first go to another property").arg(row->Name, someOf(expenses)));
    if (const QStringList paid = column(store, "SELECT xNo FROM PayBill WHERE PropertyNo = :no ORDER BY xNo", xNo);
        !paid.isEmpty())
        throw Refusal(Words::tr("Payments of entered bills of %1 (%2) must first go to another property")
                          .arg(row->Name, someOf(paid)));
    // Units go before their property, and no check above looks at units, so a property's units are
    // deleted along with it.
    Statement(store, "DELETE FROM unit WHERE PropertyNo = :no", Writes{"unit"}).bind(":no", xNo).exec();
    Statement(store, "DELETE FROM property WHERE xNo = :no", Writes{"property"}).bind(":no", xNo).exec();
    unit.commit();
}

UnitRow StoreUnit(Store& store, const UnitRow& entered)
{
    UnitRow row = entered;
    row.Name = row.Name.trimmed();
    if (row.Name.isEmpty())
        throw Refusal(Words::tr("Unit Name can not be empty"), "Name");
    RequireWidth("unit", "Name", row.Name, Words::tr("Unit Name"));

    UnitOfWork unit(store);
    if (row.xNo) {
        const std::optional<UnitRow> stored = FindUnit(store, row.xNo);
        if (!stored)
            throw Refusal(Words::tr("Unit %1 does not exist").arg(row.xNo));
        // A stored unit keeps its stored PropertyNo whatever was entered, so a unit can be renamed
        // but never moved to another property.
        row.PropertyNo = stored->PropertyNo;
    }
    const QString property = PropertyName(store, row.PropertyNo);
    // A new unit with PropertyNo 0, or with a number no property has, gets an empty name here and
    // is refused.
    if (property.isEmpty())
        throw Refusal(Words::tr("Choose the property of the unit"), "Property");
    // Unit names are unique within one property without regard to case; the unit itself is
    // skipped, so a change of case alone is allowed.
    for (const UnitRow& other : Units(store, row.PropertyNo))
        if (other.xNo != row.xNo && other.Name.compare(row.Name, Qt::CaseInsensitive) == 0)
            throw Refusal(Words::tr("%1 already has a unit named %2").arg(property, other.Name), "Name");
    if (row.xNo) {
        Statement(store, "UPDATE unit SET Name = :name WHERE xNo = :no", Writes{"unit"})
            .bind(":name", row.Name)
            .bind(":no", row.xNo)
            .exec();
    } else {
        row.xNo = Statement(store, "INSERT INTO unit(PropertyNo, Name) VALUES(:property, :name)", Writes{"unit"})
                      .bind(":property", row.PropertyNo)
                      .bind(":name", row.Name)
                      .exec()
                      .lastInsertId();
    }
    unit.commit();
    return row;
}

void DeleteUnit(Store& store, qint64 xNo)
{
    UnitOfWork unit(store);
    const std::optional<UnitRow> row = FindUnit(store, xNo);
    if (!row)
        throw Refusal(Words::tr("Unit %1 does not exist").arg(xNo));
    // The refusal names the unit, its property and up to three tenant IDs, with a count for the
    // rest.
    if (const QStringList tenants = column(store, "SELECT ID FROM tenant WHERE UnitNo = :no ORDER BY ID", xNo);
        !tenants.isEmpty())
        throw Refusal(Words::tr("%1 of %2 is the home of tenant(s) %3: move them first", nullptr, int(tenants.size()))
                          .arg(row->Name, PropertyName(store, row->PropertyNo), someOf(tenants)));
    Statement(store, "DELETE FROM unit WHERE xNo = :no", Writes{"unit"}).bind(":no", xNo).exec();
    unit.commit();
}

TenantPlace PlaceOf(Store& store, const QString& tenantId)
{
    // An unknown tenant ID gives the default place, PropertyNo and UnitNo both 0.
    Statement q(store, "SELECT PropertyNo, UnitNo FROM tenant WHERE ID = :id");
    q.bind(":id", tenantId).exec();
    if (!q.next())
        return {};
    return {q.integer(0), q.integer(1)};
}

TenantPlace PlaceOfUnit(const UnitRow& unit)
{
    return {unit.PropertyNo, unit.xNo};
}

void PlaceTenant(Store& store, const QString& tenantId, const TenantPlace& place)
{
    UnitOfWork unit(store);
    if (!TenantExists(store, tenantId))
        throw Refusal(RefusalText::unknownTenant(tenantId));
    // A PropertyNo that names no stored property is refused, so a tenant is never moved to a
    // missing property.
    if (!FindProperty(store, place.PropertyNo))
        throw Refusal(Words::tr("Choose the property of tenant %1").arg(tenantId), "Property");
    // UnitNo 0 places the tenant in the property as a whole. Any other unit must exist and belong
    // to the property given.
    if (place.UnitNo) {
        const std::optional<UnitRow> home = FindUnit(store, place.UnitNo);
        if (!home || home->PropertyNo != place.PropertyNo)
            throw Refusal(Words::tr("%1 has no such unit").arg(PropertyName(store, place.PropertyNo)), "Unit");
    }
    // UnitNo 0 is written as a typed NULL, not 0, so an unplaced unit reads as no unit.
    Statement(store, "UPDATE tenant SET PropertyNo = :property, UnitNo = :unit WHERE ID = :id", Writes{"tenant"})
        .bind(":property", place.PropertyNo)
        .bind(":unit", place.UnitNo ? QVariant(place.UnitNo) : QVariant(QMetaType::fromType<qint64>()))
        .bind(":id", tenantId)
        .exec();
    unit.commit();
}

qint64 PropertyOfBillType(Store& store, const QString& code)
{
    // A NULL PropertyNo converts to 0 through QVariant::toLongLong, which the header reads as a
    // bill type serving every property.
    return Statement(store, "SELECT PropertyNo FROM billtype WHERE xCode = :code")
        .bind(":code", code)
        .scalar()
        .toLongLong();
}

void SetBillTypeProperty(Store& store, const QString& code, qint64 propertyNo)
{
    UnitOfWork unit(store);
    if (!BillTypeExists(store, code))
        throw Refusal(RefusalText::unknownBillType(code));
    // 0 is not looked up: it stands for every property and is stored as NULL below.
    if (propertyNo && !FindProperty(store, propertyNo))
        throw Refusal(Words::tr("Property %1 does not exist").arg(propertyNo), "Property");
    Statement(store, "UPDATE billtype SET PropertyNo = :property WHERE xCode = :code", Writes{"billtype"})
        .bind(":property", propertyNo ? QVariant(propertyNo) : QVariant(QMetaType::fromType<qint64>()))
        .bind(":code", code)
        .exec();
    unit.commit();
}

std::optional<TenantPlace> PlaceNamed(Store& store, const QString& propertyName, const QString& unitName)
{
    // A unit name takes precedence; the property name then only narrows which property's unit is
    // meant.
    if (!unitName.trimmed().isEmpty())
        return PlaceOfUnit(UnitNamed(store, unitName, propertyName));
    if (!propertyName.trimmed().isEmpty())
        return TenantPlace{PropertyNamed(store, propertyName).xNo, 0};
    return std::nullopt;
}

QStringList TenantsOfProperty(Store& store, qint64 propertyNo)
{
    return column(store, "SELECT ID FROM tenant WHERE PropertyNo = :no ORDER BY ID", propertyNo);
}

QString PropertyOfTenantSql(const QString& alias)
{
    // The subquery yields the lowest xNo only when the property table holds exactly one row. With
    // more rows, HAVING leaves no row, so a tenant with no PropertyNo stays NULL. For example,
    // alias "t" gives "coalesce(t.PropertyNo, (SELECT …))".
    return QString("coalesce(%1.PropertyNo, (SELECT min(xNo) FROM property HAVING count(*) = 1))").arg(alias);
}

TenantsPlaced PlacedTenants(Store& store)
{
    TenantsPlaced placed;
    // Tenants with no PropertyNo appear in neither map; a tenant's ID goes into byUnit only when
    // its UnitNo is nonzero.
    Statement q(store, "SELECT ID, PropertyNo, UnitNo FROM tenant WHERE PropertyNo IS NOT NULL ORDER BY ID");
    q.exec();
    while (q.next()) {
        placed.byProperty[q.integer(1)] << q.text(0);
        if (const qint64 unit = q.integer(2))
            placed.byUnit[unit] << q.text(0);
    }
    return placed;
}
