// The landlord's houses and their rooms or flats: property and unit add,
// edit, delete and list.
#include "cli/Command.h"

#include "app/actions/PropertyActions.h"
#include "ledger/common/Refusal.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Shared by property edit and delete, which look the property up with PropertyNamed. The third
// text is used when the name is empty.
const OptionDef propertyArgument = argument("NAME", "the property's name, in any letter case",
                                            "Property Name can not be empty");
// Shared by unit edit and unit delete, which pass the name to UnitNamed together with --property.
const OptionDef unitArgument = argument("NAME", "the unit's name, in any letter case", "Unit Name can not be empty");
// Used where the unit name alone could match units in two properties.
const OptionDef propertyOption = option("property", "P",
                                        "the property the unit is in (needed where two have a unit of that name)");

// The property a new unit goes to: the one named, else the only one.
qint64 propertyForNewUnit(Context& c)
{
    // A named property is resolved with PropertyNamed, whatever the number of properties.
    if (const std::optional<QString> name = c.args.optText("property"))
        return PropertyNamed(c.store, *name).xNo;
    const std::vector<PropertyRow> all = Properties(c.store);
    // Without --property, the sole property's number is used. With zero or several properties, 0
    // is passed on, and SaveUnit decides what follows.
    return all.size() == 1 ? all.front().xNo : 0;
}

void propertyAdd(Context& c)
{
    PropertyRow row;
    row.Name = c.arg(0);
    row.Address = c.args.text("address");
    // Prints the xNo of the row SaveProperty returns.
    c.out << Books::SaveProperty(c.store, row).xNo << '\n';
}

void propertyEdit(Context& c)
{
    // The stored row is loaded first, so a field whose option is absent keeps its current value.
    PropertyRow row = PropertyNamed(c.store, c.arg(0));
    if (const std::optional<QString> name = c.args.optText("name"))
        row.Name = *name;
    if (const std::optional<QString> address = c.args.optText("address"))
        row.Address = *address;
    Books::SaveProperty(c.store, row);
}

void propertyList(Context& c)
{
    // Read once and then looked up per property, instead of querying tenants inside the loop.
    const TenantsPlaced placed = PlacedTenants(c.store);
    QJsonArray rows;
    for (const PropertyRow& p : Properties(c.store)) {
        QJsonArray units;
        // The listing holds only the unit names. Use unit list for their numbers and tenants.
        for (const UnitRow& u : Units(c.store, p.xNo))
            units.append(u.Name);
        rows.append(QJsonObject{{"xNo", p.xNo},
                                {"Name", p.Name},
                                {"Address", p.Address},
                                {"units", units},
                                {"tenants", QJsonArray::fromStringList(placed.byProperty.value(p.xNo))}});
    }
    PrintJson(c.out, QJsonDocument(rows));
}

void unitAdd(Context& c)
{
    UnitRow row;
    row.PropertyNo = propertyForNewUnit(c);
    row.Name = c.arg(0);
    c.out << Books::SaveUnit(c.store, row).xNo << '\n';
}

void unitEdit(Context& c)
{
    // --property is passed as text even when absent, leaving UnitNamed to settle the match. --name
    // is required, so the new name is always taken from it.
    UnitRow row = UnitNamed(c.store, c.arg(0), c.args.text("property"));
    row.Name = c.args.text("name");
    Books::SaveUnit(c.store, row);
}

void unitList(Context& c)
{
    // Without --property, the number passed is 0. Per the command's description, that lists the
    // units of every property.
    const qint64 propertyNo = c.args.has("property") ? PropertyNamed(c.store, c.args.text("property")).xNo : 0;
    const TenantsPlaced placed = PlacedTenants(c.store);
    QJsonArray rows;
    for (const UnitRow& u : Units(c.store, propertyNo))
        rows.append(QJsonObject{{"xNo", u.xNo},
                                {"Property", PropertyName(c.store, u.PropertyNo)},
                                {"Name", u.Name},
                                {"tenants", QJsonArray::fromStringList(placed.byUnit.value(u.xNo))}});
    PrintJson(c.out, QJsonDocument(rows));
}

} // namespace

// Returns the property and unit command table. Delete entries resolve the name to a number in
// their lambda before calling the Books action. The list entries set writes = false.
std::vector<Command> PropertyCommands()
{
    return {
        {.name = "property add",
         .description = "Adds a property the landlord lets; prints its number. The name may not be empty, and a "
                        "name another property has, in any letter case, is refused.",
         .arguments = {argument("NAME", "the property's name, up to 40 characters")},
         .options = {option("address", "S", "its address")},
         .minPositional = 1,
         .maxPositional = 1,
         .run = propertyAdd},
        {.name = "property edit",
         .description = "Renames a property or changes its address; only the options given change.",
         .arguments = {propertyArgument},
         .options = {option("name", "NEW", "a new name"), option("address", "S", "its address")},
         .minPositional = 1,
         .maxPositional = 1,
         .run = propertyEdit},
        {.name = "property delete",
         .description = "Deletes a property with its units. The only property, and one that tenants live in or "
                        "bill types belong to, are refused.",
         .arguments = {propertyArgument},
         .minPositional = 1,
         .maxPositional = 1,
         .run = [](Context& c) { Books::RemoveProperty(c.store, PropertyNamed(c.store, c.arg(0)).xNo); }},
        {.name = "property list",
         .description = "Prints the properties in name order as a JSON array of {\"xNo\", \"Name\", \"Address\", "
                        "\"units\", \"tenants\"}.",
         .run = propertyList,
         .writes = false},
        {.name = "unit add",
         .description = "Adds a unit (a room or flat) to a property; prints its number. Where the books hold one "
                        "property the unit is added to it; otherwise --property is needed. A property holds one "
                        "unit of a name.",
         .arguments = {argument("NAME", "the unit's name, up to 20 characters (\"Room 2\", \"Flat B\")")},
         .options = {option("property", "P", "the property")},
         .minPositional = 1,
         .maxPositional = 1,
         .run = unitAdd},
        {.name = "unit edit",
         .description = "Renames a unit.",
         .arguments = {unitArgument},
         .options = {propertyOption, option("name", "NEW", "the new name")},
         .minPositional = 1,
         .maxPositional = 1,
         .run = unitEdit,
         .requiredOptions = {"name"}},
        {.name = "unit delete",
         .description = "Deletes a unit no tenant lives in.",
         .arguments = {unitArgument},
         .options = {propertyOption},
         .minPositional = 1,
         .maxPositional = 1,
         .run =
             [](Context& c) { Books::RemoveUnit(c.store, UnitNamed(c.store, c.arg(0), c.args.text("property")).xNo); }},
        {.name = "unit list",
         .description = "Prints the units, by property and name, as a JSON array of {\"xNo\", \"Property\", "
                        "\"Name\", \"tenants\"}; one property's with --property.",
         .options = {option("property", "P", "the property")},
         .run = unitList,
         .writes = false},
    };
}
