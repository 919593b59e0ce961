// A tenant's private bills: private add, edit and delete.
#include "cli/Command.h"

#include "app/actions/TenantActions.h"
#include "ledger/tenants/RentChanges.h"
#include "store/Words.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using K = ValueKind;

// Shared by private edit, change, history and delete. The third argument is the text used when the
// name is empty; private add declares its own BILL argument without it.
const OptionDef billArgument = argument("BILL", "the private bill's name", "Bill Name could not be empty");

// Used as-is by private add. Private edit adds --name on top through plus().
const std::vector<OptionDef> privateOptions = {
    option("amount", "X", "the amount charged every month", K::Money),
    option("day", "N", "the day of the month it falls due, 1 to 28", K::Integer),
    option("latefee", "X", "the late fee: an amount, or a rate with --pct yes", K::Number),
    option("pct", "yes|no", "the late fee is a percentage of the bill", K::YesNo),
    option("monthly", "yes|no", "charge the late fee per started 30 days (yes) or per day (no)", K::YesNo),
    option("grace", "N", "days after the due day before a late fee is charged (0: none)", K::Integer),
    option("cap", "X|X%", "the most the late fee comes to: an amount, or a percentage of the bill; empty for none"),
};

// Builds the changes for both add and edit. Each field is set only when its option was given, so
// an edit touches just those. BillID comes only from --name, which only private edit offers.
Books::PrivateBillChanges privateChanges(const Args& a)
{
    Books::PrivateBillChanges changes;
    changes.BillID = a.optText("name");
    changes.Amount = a.optMoney("amount", Words::tr("Amount"));
    changes.DateDue = a.optInteger("day");
    changes.Latefee = a.optNumber("latefee");
    changes.UsePct = a.optYesNo("pct");
    changes.OnceLF = a.optYesNo("monthly");
    changes.GraceDays = a.optInteger("grace");
    // ParseLateFeeCap gets the text only when --cap was given. The command help gives "X", "X%" or
    // empty as its forms.
    if (const std::optional<QString> cap = a.optText("cap"))
        changes.Cap = ParseLateFeeCap(*cap);
    return changes;
}

void privateAdd(Context& c)
{
    PrivateBillRow row;
    row.TenantID = c.arg(0);
    row.BillID = c.arg(1);
    row.DateDue = 0; // no day given: refused by the day check
    // applyTo copies the given options onto the new row. The amount and day come from here, which
    // is why private add lists them as neededOptions.
    privateChanges(c.args).applyTo(row);
    Books::AddPrivateBill(c.store, row);
}

// "2026-07": the month a changed amount holds from.
QDate monthOf(const QString& text)
{
    // "-01" is appended to make a full ISO date. For example, " 2026-07 " is trimmed to
    // "2026-07-01", which gives 1 July 2026. Text that gives no valid date, such as "2026-13", is
    // refused.
    const QDate month = QDate::fromString(text.trimmed() + "-01", Qt::ISODate);
    if (!month.isValid())
        throw Refusal(Words::tr("From must be a month, such as 2026-07"));
    return month;
}

void privateChange(Context& c)
{
    // Without --amount the value falls back to ZeroMoney, though private change lists amount among
    // its requiredOptions.
    const Money amount = c.args.optMoney("amount", Words::tr("Amount")).value_or(ZeroMoney);
    Books::ChangeRent(c.store, c.arg(0), c.arg(1), amount, monthOf(c.args.text("from")));
}

// The bill's amounts as the tenant's window shows them, oldest first.
void privateHistory(Context& c)
{
    // Checked first so that an unknown bill is refused. An empty array here means the amount never
    // changed, so it must not also stand for a missing bill.
    if (!FindPrivateBill(c.store, c.arg(0), c.arg(1)))
        throw Refusal(RefusalText::unknownPrivateBill(c.arg(0), c.arg(1)));
    QJsonArray rows;
    for (const RentChangeRow& change : RentHistory(c.store, c.arg(0), c.arg(1)))
        rows.append(QJsonObject{{"from", change.xFrom.isValid() ? change.xFrom.toString("yyyy-MM") : QJsonValue()},
                                {"Amount", change.Amount.toDouble()}});
    PrintJson(c.out, QJsonDocument(rows));
}

void privateEdit(Context& c)
{
    // ChangePrivateBill returns a message that is printed only when non-empty. Per the command's
    // description, that is the period a change waits for when this month's item is already paid.
    const QString message = Books::ChangePrivateBill(c.store, c.arg(0), c.arg(1), privateChanges(c.args));
    if (!message.isEmpty())
        c.out << message << '\n';
}

} // namespace

// Returns the private-bill command table. private history is the only entry marked writes = false,
// and private delete calls Books::RemovePrivateBill directly from its lambda.
std::vector<Command> PrivateCommands()
{
    return {
        {.name = "private add",
         .description = "Adds a private bill to a tenant and posts it for this month; its months are counted from "
                        "this one. Then the tenant's late fees are charged, as the private-bill wizard does.",
         .arguments = {argument("TENANT", "the tenant's ID"), argument("BILL", "the private bill's name")},
         .options = privateOptions,
         .minPositional = 2,
         .maxPositional = 2,
         .run = privateAdd,
         .neededOptions = {"amount", "day"}},
        {.name = "private edit",
         .description = "Changes a private bill; only the options given change. A changed amount is carried over "
                        "to its open items (unless this month's is paid: the change then waits for the next "
                        "period, which is printed), a new name to all its items.",
         .arguments = {tenantArgument(), billArgument},
         .options = plus(privateOptions, {option("name", "NEW", "a new name for the bill")}),
         .minPositional = 2,
         .maxPositional = 2,
         .run = privateEdit},
        {.name = "private change",
         .description = "Changes a private bill's amount from a month on, keeping its former amounts: months "
                        "posted before keep theirs, and the months caught up are each charged the amount in force "
                        "for it.",
         .arguments = {tenantArgument(), billArgument},
         .options = {option("amount", "X", "the new amount", K::Money),
                     option("from", "YYYY-MM", "the first month of the new amount")},
         .minPositional = 2,
         .maxPositional = 2,
         .run = privateChange,
         .requiredOptions = {"amount", "from"}},
        {.name = "private history",
         .description = "Prints a private bill's amounts, oldest first, as JSON: the month each holds from (null "
                        "for the amount before every change); empty while its amount never changed.",
         .arguments = {tenantArgument(), billArgument},
         .minPositional = 2,
         .maxPositional = 2,
         .run = privateHistory,
         .writes = false},
        {.name = "private delete",
         .description = "Deletes a private bill; its posted items stay.",
         .arguments = {tenantArgument(), billArgument},
         .minPositional = 2,
         .maxPositional = 2,
         .run = [](Context& c) { Books::RemovePrivateBill(c.store, c.arg(0), c.arg(1)); }},
    };
}
