// The tenant register: tenant add, edit, delete and search.
#include "cli/Command.h"

#include "app/actions/PropertyActions.h"
#include "app/actions/TenantActions.h"
#include "app/actions/TenantCsvActions.h"
#include "ledger/tenants/TenantSearch.h"
#include "store/Words.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using K = ValueKind;

// Shared by tenant add and tenant edit; add also gets --take-over, joined on with plus.
const std::vector<OptionDef> tenantOptions = {
    option("first", "S", "first name (a new tenant needs one)"),
    option("last", "S", "last name"),
    option("email", "S", "the e-mail address bills go to"),
    option("notify-by", "S", "how bills reach the tenant: E-mail, Printer or Printed, in any letter case"),
    option("notify-before", "N", "days of notice before a due date, 0 to 365; empty for none", K::IntegerOrEmpty),
    option("html", "yes|no", "send the bill as HTML mail", K::YesNo),
    option("move-in", "DATE",
           "the day the tenant moved in; empty (as unless given) for a tenant who lived here before"),
    option("move-out", "DATE", "the day the tenant moves out; empty for none"),
    option("payment-ref", "S", "the reference the tenant quotes with a bank transfer; empty for its ID"),
    option("unit", "UNIT", "the unit the tenant lives in"),
    option("property", "P", "the property the tenant lives in (of the unit, where two have a unit of that name)"),
};

// A date that may be given empty, to clear it.
std::optional<QDate> dateOrEmpty(const Args& a, const QString& name)
{
    // Absent gives nullopt and leaves the date alone. Given empty or only spaces, it gives an
    // invalid QDate, which clears it. Any other text is parsed, with "--move-in" or "--move-out"
    // named in errors.
    if (!a.has(name))
        return std::nullopt;
    const QString text = a.text(name).trimmed();
    return text.isEmpty() ? QDate() : Args::date(text, "--" + name);
}

// Where the options say the tenant lives; none when neither is given.
std::optional<TenantPlace> placeOption(Context& c)
{
    return PlaceNamed(c.store, c.args.text("property"), c.args.text("unit"));
}

// Each field stays unset when its option is absent, so only the options given are carried into the
// changes.
Books::TenantChanges tenantChanges(const Args& a)
{
    Books::TenantChanges changes;
    changes.FirstName = a.optText("first");
    changes.LastName = a.optText("last");
    changes.Email = a.optText("email");
    changes.NotifyBy = a.optText("notify-by");
    // The has() guard lets an empty --notify-before clear the days, while leaving it out keeps
    // NotifyBefore unset.
    if (a.has("notify-before"))
        changes.NotifyBefore = a.integerOrEmpty("notify-before");
    changes.SendHTML = a.optYesNo("html");
    changes.MoveIn = dateOrEmpty(a, "move-in");
    changes.MoveOut = dateOrEmpty(a, "move-out");
    changes.PayRef = a.optText("payment-ref");
    return changes;
}

void tenantAdd(Context& c)
{
    TenantRow row;
    // The ID comes from the positional argument; the options fill in the rest of the row.
    row.ID = c.arg(0);
    tenantChanges(c.args).applyTo(row);
    try {
        // The --take-over flag tells AddTenantAt to hand the history kept under the ID to the new
        // tenant.
        Books::AddTenantAt(c.store, row, placeOption(c), {}, c.args.has("take-over"));
    } catch (const KeptHistoryRefusal& e) {
        // Rewords the refusal so that it names the ID and the flag that gets past it.
        throw Refusal(
            Words::tr("%1 was used by a deleted tenant whose bills and payments are kept. Give them to this new "
                      "tenant with --take-over.")
                .arg(e.id()));
    }
}

// A tenant who owes or holds money is deleted only with --force: the
// windows ask first.
void tenantDelete(Context& c)
{
    try {
        // --force is passed through; without it, a tenant who owes or holds money comes back as
        // TenantPositionRefusal.
        Books::RemoveTenant(c.store, c.arg(0), c.args.has("force"));
    } catch (const Books::TenantPositionRefusal& e) {
        // Adds to RemoveTenant's message the way past it.
        throw Refusal(Words::tr("%1 Delete the tenant with --force.").arg(e.message()));
    }
}

// The tenant look-up's search: tenants whose ID or name begins with TEXT.
void tenantSearch(Context& c)
{
    // Stays nullopt without --property, which means no filter.
    std::optional<QStringList> living;
    if (c.args.has("property"))
        living = TenantsOfProperty(c.store, PropertyNamed(c.store, c.args.text("property")).xNo);
    QJsonArray rows;
    // A missing TEXT gives an empty string through value(0), the case that lists every tenant.
    // Each match is then kept only if it lives in the chosen property.
    for (const TenantListRow& t : SearchTenants(c.store, c.args.positional().value(0)))
        if (!living || living->contains(t.ID))
            rows.append(QJsonObject{{"ID", t.ID}, {"FirstName", t.FirstName}, {"LastName", t.LastName}});
    PrintJson(c.out, QJsonDocument(rows));
}

void tenantImport(Context& c)
{
    // --dry-run is passed through, and the summary is printed in the same shape either way.
    const Books::TenantImportSummary s = Books::ImportTenants(c.store, c.arg(0), c.args.has("dry-run"));
    QJsonArray tenants;
    for (const Books::TenantImportChange& t : s.tenants) {
        QJsonObject fields;
        for (const Books::TenantImportChange::Field& f : t.fields)
            fields.insert(f.name, t.added ? QJsonValue(f.to) : QJsonObject{{"from", f.from}, {"to", f.to}});
        tenants.append(QJsonObject{{"ID", t.ID}, {"action", t.added ? "add" : "change"}, {"fields", fields}});
    }
    // The three counts come from the summary itself, not from the length of the tenants array.
    PrintJson(c.out,
              QJsonDocument(QJsonObject{
                  {"added", s.added}, {"changed", s.changed}, {"unchanged", s.unchanged}, {"tenants", tenants}}));
}

} // namespace

std::vector<Command> TenantCommands()
{
    // tenant edit and tenant export run as lambdas; export only writes a file and prints the
    // count, so it is marked as not writing.
    return {
        {.name = "tenant add",
         .description =
             "Stores a new tenant with the checks of the tenant windows and posts its private bills. An "
             "ID under which a deleted tenant's bills, payments, deposit or bill-type assignments are "
             "kept is refused unless --take-over gives them to the new tenant. Where the books hold more than "
             "one property, --unit or --property says where the tenant lives.",
         .arguments = {argument("ID", "the new tenant's ID, up to 20 characters")},
         .options = plus(tenantOptions, {flag("take-over", "give the history kept under the ID to the new tenant")}),
         .minPositional = 1,
         .maxPositional = 1,
         .run = tenantAdd},
        {.name = "tenant edit",
         .description = "Changes a stored tenant with the same checks; only the options given change. A "
                        "notification stored before the list of choices existed is kept while it is not changed. A "
                        "move-out date cuts the private bills of the month moved out of to the days lived and takes "
                        "back those of later months already posted; what was paid on them goes to the deposit. "
                        "--unit or --property moves the tenant.",
         .arguments = {tenantArgument()},
         .options = tenantOptions,
         .minPositional = 1,
         .maxPositional = 1,
         .run = [](Context& c) { Books::ChangeTenantAt(c.store, c.arg(0), tenantChanges(c.args), placeOption(c)); }},
        {.name = "tenant delete",
         .description = "Deletes a tenant with its balance row and private bills; its bills, payments and deposit "
                        "stay under its ID, and its bill-type assignments end. A tenant who owes or holds money is "
                        "refused, naming what, unless --force.",
         .arguments = {tenantArgument()},
         .options = {flag("force", "delete a tenant who owes or holds money")},
         .minPositional = 1,
         .maxPositional = 1,
         .run = tenantDelete},
        {.name = "tenant search",
         .description = "Prints the tenants whose ID, first or last name begins with TEXT (every tenant without "
                        "it) as a JSON array of {\"ID\", \"FirstName\", \"LastName\"} in ID order, as the "
                        "\"Lookup\" dialog finds them; with --property, only the tenants living there.",
         .arguments = {argument("TEXT", "the beginning typed; a lower-case text also finds a capital letter")},
         .options = {option("property", "P", "only this property's tenants")},
         .minPositional = 0,
         .maxPositional = 1,
         .run = tenantSearch},
        {.name = "tenant export",
         .description =
             "Writes every tenant, in ID order, to a CSV file (UTF-8): ID, FirstName, LastName, Email, "
             "NotifyBy, NotifyBefore, SendHTML, Property, Unit, MoveIn, MoveOut, PayRef: every column tenant "
             "import reads, so that the file imported again changes nothing. Prints how many.",
         .arguments = {argument("FILE", "the CSV file to write", {}, K::File)},
         .minPositional = 1,
         .maxPositional = 1,
         .run = [](Context& c) { c.out << Books::TenantCount(Books::ExportTenants(c.store, c.arg(0))) << "\n"; },
         .writes = false},
        {.name = "tenant import",
         .description = "Reads tenants from a CSV file with a header row (the columns of tenant export, in any order; "
                        "ID needed): a row of a new ID adds the tenant, one of a stored ID changes the columns the "
                        "file has, each with the tenant windows' checks; a row equal to the stored tenant is left "
                        "alone. A file with any bad row changes nothing and is refused naming every bad row and "
                        "field. Prints {\"added\", \"changed\", \"unchanged\", \"tenants\"}: the counts, and each "
                        "tenant added or changed as {\"ID\", \"action\": \"add\" or \"change\", \"fields\"}, the "
                        "fields of a new tenant with their values, those of a changed one as {\"from\", \"to\"}.",
         .arguments = {argument("FILE", "the CSV file to read")},
         .options = {flag("dry-run", "only check the file and say what it would do; nothing is stored")},
         .minPositional = 1,
         .maxPositional = 1,
         .run = tenantImport},
    };
}
