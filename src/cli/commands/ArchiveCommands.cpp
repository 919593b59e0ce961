// The sent-bill archive: archive list, check and delete.
#include "cli/Command.h"

#include "app/actions/ArchiveActions.h"
#include "store/Words.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using K = ValueKind;

// A missing --from or --to becomes an invalid QDate, leaving that end of the period open.
ArchivePeriod archivePeriod(const Args& a)
{
    return {a.optDate("from").value_or(QDate()), a.optDate("to").value_or(QDate())};
}

void archiveList(Context& c)
{
    QJsonArray rows;
    for (const ArchivedBill& b : ReadBillArchive(c.store, archivePeriod(c.args)))
        rows.append(QJsonObject{
            {"xNo", b.xNo}, {"xDate", b.xDate.toString(Qt::ISODate)}, {"Checked", b.Checked}, {"Content", b.Content}});
    PrintJson(c.out, QJsonDocument(rows));
}

void archiveCheck(Context& c)
{
    // Compared in lower case, so "YES" and "No" are accepted too.
    const QString yesNo = c.arg(1).toLower();
    if (yesNo != "yes" && yesNo != "no")
        throw UsageError(QString("archive check: '%1' is not yes or no").arg(c.arg(1)));
    Books::TickArchivedBill(c.store, XNoArg(c), yesNo == "yes");
}

// One row by number, or the rows of a period (only the ticked ones with --checked).
void archiveDelete(Context& c)
{
    // Any of --from, --to or --checked selects deleting by period.
    const bool byPeriod = c.args.has("from") || c.args.has("to") || c.args.has("checked");
    // Exactly one selection is allowed. XNO with --from makes both sides true, and nothing at all
    // makes both false; either case is a usage error.
    if (byPeriod == !c.args.positional().isEmpty())
        throw UsageError("archive delete needs XNO, or a period (--from, --to, --checked)");
    const int deleted = byPeriod ? Books::RemoveArchivedBills(c.store, archivePeriod(c.args), c.args.has("checked"))
                                 : Books::RemoveArchivedBill(c.store, XNoArg(c));
    // %n picks the plural form from the count the removal returned.
    c.out << Words::tr("%n archived bill(s) deleted", nullptr, deleted) << '\n';
}

// Shared by archive list and archive delete, which adds --checked to it.
const std::vector<OptionDef> period = {option("from", "DATE", "from the start of this day", K::Date),
                                       option("to", "DATE", "through the end of this day", K::Date)};

} // namespace

std::vector<Command> ArchiveCommands()
{
    return {
        {.name = "archive list",
         .description = "Prints the sent-bill archive of a period (either end open when not given) as a JSON array "
                        "of {\"xNo\", \"xDate\", \"Checked\", \"Content\"}.",
         .options = period,
         .run = archiveList,
         .writes = false},
        {.name = "archive check",
         .description = "Ticks or clears an archived bill.",
         .arguments = {xNoArgument("the archived bill's number"), argument("yes|no", "tick it, or clear it")},
         .minPositional = 2,
         .maxPositional = 2,
         .run = archiveCheck},
        {.name = "archive delete",
         .description = "Deletes one archived bill, or every one of a period (only the ticked ones with "
                        "--checked), and prints how many.",
         .arguments = {xNoArgument("the archived bill's number")},
         .options = plus(period, {flag("checked", "only the ticked bills of the period")}),
         .minPositional = 0,
         .maxPositional = 1,
         .run = archiveDelete,
         .synopsis = "(XNO | [--from DATE] [--to DATE] [--checked])"},
    };
}
