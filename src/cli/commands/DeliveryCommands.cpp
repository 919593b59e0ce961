// Tenants' bills delivered by mail or on paper: bills send.
#include "cli/Command.h"

#include "app/actions/DeliveryActions.h"
#include "app/actions/MailSettingsActions.h"
#include "mail/MailSender.h"
#include "store/Clock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using K = ValueKind;

// Case-insensitive: "EMAIL" gives Email. Both the usage check and billsSend call it, so an invalid
// --by is refused by whichever of the two runs first.
DeliveryKind deliveryKind(const Args& a)
{
    const QString by = a.text("by").toLower();
    if (by != "email" && by != "print")
        throw UsageError(QString("--by: '%1' is not email or print").arg(a.text("by")));
    return by == "email" ? DeliveryKind::Email : DeliveryKind::Print;
}

// Checks how the options combine: exactly one of --tenant and --all, --pdf required with print,
// and --pdf refused with email.
void billsSendUsage(const Args& a)
{
    // Equal presence means that both or neither were given, and either case is refused.
    if (a.has("tenant") == a.has("all"))
        throw UsageError("bills send needs one of --tenant ID and --all");
    const DeliveryKind kind = deliveryKind(a);
    if (kind == DeliveryKind::Print && !a.has("pdf"))
        throw UsageError("bills send --by print needs --pdf FILE");
    if (kind == DeliveryKind::Email && a.has("pdf"))
        throw UsageError("--pdf goes with --by print");
}

// Each tenant with its name, and the reason or the bill's number.
QJsonArray notesJson(const std::vector<DeliveryNote>& notes)
{
    // A note with a number above zero is printed with that bill number; any other note is printed
    // with its reason instead.
    QJsonArray rows;
    for (const DeliveryNote& n : notes) {
        QJsonObject row{{"TenantID", n.TenantID}, {"name", n.name}};
        if (n.number > 0)
            row["number"] = n.number;
        else
            row["reason"] = n.reason;
        rows.append(row);
    }
    return rows;
}

// Delivers as the send-bills wizard does; exits 1 when a chosen bill did not go.
void billsSend(Context& c)
{
    const DeliveryKind kind = deliveryKind(c.args);
    // The --tenant text is passed whether or not --tenant was given; PlanDelivery picks the
    // tenants for the chosen kind as of today.
    const DeliveryPlan plan = Books::PlanDelivery(c.store, kind, c.args.text("tenant"), Clock::today());
    DeliverySummary summary;
    // By e-mail, a MailSender is built from the stored mail settings; otherwise every planned bill
    // goes into the single PDF named by --pdf.
    if (kind == DeliveryKind::Email) {
        MailSender sender(Books::LoadMailSettingsToSend(c.store));
        summary = Books::DeliverByMail(c.store, plan, sender);
    } else {
        summary = Books::DeliverToPdf(c.store, plan, c.args.text("pdf"));
    }
    QJsonObject result;
    result["delivered"] = QJsonArray::fromStringList(summary.deliveredIds());
    result["bills"] = notesJson(summary.delivered);
    result["failed"] = notesJson(summary.failed);
    result["skipped"] = notesJson(summary.skipped);
    PrintJson(c.out, QJsonDocument(result));
    // The JSON is printed before the exit code is set, so the caller gets the full report even
    // when a bill failed.
    c.exitCode = summary.allWent() ? 0 : 1;
}

} // namespace

std::vector<Command> DeliveryCommands()
{
    return {
        {.name = "bills send",
         .description = "Delivers tenants' bills as \"Send/Print Bills\" does: to one tenant whatever the settings, "
                        "or to all tenants notified the chosen way who have a bill overdue or due within their days "
                        "of notice. Prints {\"delivered\", \"bills\", \"failed\", \"skipped\"}; exits 1 when a chosen "
                        "bill did not go.",
         .options = {{"tenant", K::Text, false, BlankTenant, "ID", "the one tenant to bill"},
                     flag("all", "every tenant notified the chosen way"),
                     option("by", "email|print", "by e-mail, or printed"),
                     option("pdf", "FILE", "with --by print: write the printed bills into this PDF file", K::File)},
         .run = billsSend,
         .requiredOptions = {"by"},
         .usage = billsSendUsage,
         .draws = true,
         .synopsis = "(--tenant ID | --all) --by email|print [--pdf FILE]"},
    };
}
