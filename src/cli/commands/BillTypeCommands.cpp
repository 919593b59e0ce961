// The general bill types and their tenants: billtype add, edit, assign,
// unassign, delete and show.
#include "cli/Command.h"

#include "app/actions/BillActions.h"
#include "app/actions/PropertyActions.h"
#include "ledger/common/Refusal.h"
#include "store/Words.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using K = ValueKind;

// Shared by billtype add and billtype edit. Edit appends a "shared" option through plus(), while
// add goes without one.
const std::vector<OptionDef> billTypeOptions = {
    option("desc", "S", "the description (a new type needs one)"),
    option("latefee", "X", "the late fee: an amount, or a rate with --pct yes", K::Number),
    option("pct", "yes|no", "the late fee is a percentage of the bill", K::YesNo),
    option("monthly", "yes|no", "charge the late fee per started 30 days (yes) or per day (no)", K::YesNo),
    option("grace", "N", "days after the due day before a late fee is charged (0: none)", K::Integer),
    option("cap", "X|X%", "the most the late fee comes to: an amount, or a percentage of the bill; empty for none"),
    option("divide", "equal|days",
           "divide a shared type's bills equally, or by the days each tenant lived there in the bill's period"),
    option("property", "P", "the property the type serves; empty: every property"),
};

// The property --property names: 0 for every property when it is empty.
std::optional<qint64> propertyOption(Context& c)
{
    // There are three outcomes: nullopt when --property is absent, 0 when it is given but blank or
    // only spaces (the type then serves every property), and otherwise the number of the property
    // found by that name.
    const std::optional<QString> name = c.args.optText("property");
    if (!name)
        return std::nullopt;
    return name->trimmed().isEmpty() ? 0 : PropertyNamed(c.store, *name).xNo;
}

// Turns the options into a BillTypeChanges in which only the given options carry values. The same
// object updates a blank row for add through applyTo, and is passed whole to ChangeBillTypeAt for
// edit.
Books::BillTypeChanges billTypeChanges(const Args& a)
{
    Books::BillTypeChanges changes;
    changes.xDesc = a.optText("desc");
    // The late fee is set only when --latefee is given, so an absent option leaves LateFee
    // untouched.
    if (const std::optional<double> rate = a.optNumber("latefee"))
        changes.LateFee = rate;
    changes.UsePct = a.optYesNo("pct");
    changes.OnceLF = a.optYesNo("monthly");
    changes.GraceDays = a.optInteger("grace");
    // --cap is parsed by ParseLateFeeCap, which takes either an amount or a percentage of the
    // bill, as the option's help describes.
    if (const std::optional<QString> cap = a.optText("cap"))
        changes.Cap = ParseLateFeeCap(*cap);
    changes.Shared = a.optYesNo("shared");
    // --divide is trimmed and lower-cased before the check: " Days " gives ByDays true, "equal"
    // gives false, and any other word raises a Refusal.
    if (const std::optional<QString> divide = a.optText("divide")) {
        const QString how = divide->trimmed().toLower();
        if (how != "equal" && how != "days")
            throw Refusal(Words::tr("Divide must be equal or days"));
        changes.ByDays = how == "days";
    }
    return changes;
}

// The new row starts with only its code set; applyTo fills in the given options, and AddBillTypeAt
// receives the property choice from propertyOption.
void billTypeAdd(Context& c)
{
    BillTypeRow row{.xCode = c.arg(0)};
    billTypeChanges(c.args).applyTo(row);
    Books::AddBillTypeAt(c.store, row, propertyOption(c));
}

// Exactly one of --all and a list of tenant IDs is required. With both, or with neither, the two
// sides of the comparison are equal and a UsageError is thrown.
void billTypeAssign(Context& c)
{
    const bool all = c.args.has("all");
    if (all == (c.args.positional().size() > 1))
        throw UsageError("billtype assign needs tenant IDs or --all");
    // Positional 0 is the bill type's code, so mid(1) passes every argument after it as a tenant
    // ID.
    if (all)
        Books::AssignAllTenants(c.store, c.arg(0));
    else
        Books::AssignTenants(c.store, c.arg(0), c.args.positional().mid(1));
}

// A bill type and the tenants assigned to it, as the general-bill windows show it.
void billTypeShow(Context& c)
{
    // An unknown code is refused before anything is printed.
    const std::optional<BillTypeRow> row = FindBillType(c.store, c.arg(0));
    if (!row)
        throw Refusal(RefusalText::unknownBillType(c.arg(0)));
    QJsonArray tenants;
    for (const QString& id : AssignedTenants(c.store, row->xCode))
        tenants.append(id);
    // Turns an optional number into a JSON number, or into JSON null when it holds no value, for
    // DivBy and LateFee.
    const auto number = [](const auto& v) { return v ? QJsonValue(double(*v)) : QJsonValue(); };
    // Yes/no fields are printed as text through YesNoText; the cap is rendered by LateFeeCapText
    // from the amount and the percent flag; the property is looked up from the type's code.
    PrintJson(c.out,
              QJsonDocument(QJsonObject{{"xCode", row->xCode},
                                        {"xDesc", row->xDesc},
                                        {"Shared", YesNoText(row->Shared)},
                                        {"DivBy", number(row->DivBy)},
                                        {"LateFee", number(row->LateFee)},
                                        {"UsePct", YesNoText(row->UsePct)},
                                        {"OnceLF", YesNoText(row->OnceLF)},
                                        {"ByDays", YesNoText(row->ByDays)},
                                        {"GraceDays", row->GraceDays},
                                        {"LateFeeCap", LateFeeCapText(row->LateFeeCap, row->CapPct)},
                                        {"Property", PropertyName(c.store, PropertyOfBillType(c.store, row->xCode))},
                                        {"tenants", tenants}}));
}

} // namespace

// The table of the six bill type commands; billtype show alone is marked as not writing. Assign
// takes any number of positional arguments (maxPositional -1), and unassign takes exactly two.
std::vector<Command> BillTypeCommands()
{
    return {
        {.name = "billtype add",
         .description = "Adds a general bill type, with the general-bill wizard's checks.",
         .arguments = {argument("CODE", "the new type's code, up to 20 characters")},
         .options = billTypeOptions,
         .minPositional = 1,
         .maxPositional = 1,
         .run = billTypeAdd,
         .neededOptions = {"desc"}},
        {.name = "billtype edit",
         .description = "Changes a bill type; only the options given change. A changed late fee is charged on the "
                        "type's open items at once.",
         .arguments = {codeArgument()},
         .options = plus(billTypeOptions, {option("shared", "yes|no", "divide its bills among its tenants", K::YesNo)}),
         .minPositional = 1,
         .maxPositional = 1,
         .run =
             [](Context& c) {
                 // The property choice is passed separately from the other changes; when
                 // --property is absent it is nullopt.
                 Books::ChangeBillTypeAt(c.store, c.arg(0), billTypeChanges(c.args), propertyOption(c));
             }},
        {.name = "billtype assign",
         .description = "Assigns tenants to a bill type and recounts its sharers with them; an ID that is no "
                        "tenant is refused, one already assigned is passed over.",
         .arguments = {codeArgument(), tenantArgument("the tenants' IDs")},
         .options = {flag("all", "assign every tenant not yet assigned")},
         .minPositional = 1,
         .maxPositional = -1,
         .run = billTypeAssign,
         .synopsis = "CODE (TENANT ... | --all)"},
        {.name = "billtype unassign",
         .description = "Removes an assignment (also one kept from a deleted tenant) and recounts the sharers; an "
                        "ID not assigned is refused.",
         .arguments = {codeArgument(), tenantArgument()},
         .minPositional = 2,
         .maxPositional = 2,
         .run = [](Context& c) { Books::UnassignTenant(c.store, c.arg(0), c.arg(1)); }},
        {.name = "billtype delete",
         .description = "Deletes a bill type and its assignments; its items and entered bills stay.",
         .arguments = {codeArgument()},
         .minPositional = 1,
         .maxPositional = 1,
         .run = [](Context& c) { Books::RemoveBillType(c.store, c.arg(0)); }},
        {.name = "billtype show",
         .description = "Prints a bill type with its late fee, its number of sharers and the tenants assigned to "
                        "it, as JSON.",
         .arguments = {codeArgument()},
         .minPositional = 1,
         .maxPositional = 1,
         .run = billTypeShow,
         .writes = false},
    };
}
