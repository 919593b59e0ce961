// The log of password attempts and changes: log list, clear and delete.
#include "cli/Command.h"

#include "app/actions/SettingsActions.h"
#include "ledger/settings/Protection.h"
#include "store/Words.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// An invalid LogTime prints as JSON null; a valid one prints as an ISO date and time.
void logList(Context& c)
{
    QJsonArray rows;
    for (const LogRow& r : LogEntries(c.store))
        rows.append(
            QJsonObject{{"XNo", r.XNo},
                        {"LogTime", r.LogTime.isValid() ? QJsonValue(r.LogTime.toString(Qt::ISODate)) : QJsonValue()},
                        {"Status", r.Status},
                        {"CompUser", r.CompUser},
                        {"CompName", r.CompName}});
    PrintJson(c.out, QJsonDocument(rows));
}

} // namespace

// Clear prints the count that ClearLog returns. Delete takes the row's XNo as its argument.
std::vector<Command> LogCommands()
{
    return {
        {.name = "log list",
         .description = "Prints the password log, oldest first, as a JSON array of {\"XNo\", \"LogTime\", "
                        "\"Status\", \"CompUser\", \"CompName\"}.",
         .run = logList,
         .writes = false},
        {.name = "log clear",
         .description = "Deletes every row of the log and prints how many.",
         .run = [](Context& c) { c.out << Words::tr("%1 log entries deleted").arg(Books::ClearLog(c.store)) << '\n'; }},
        {.name = "log delete",
         .description = "Deletes one row of the log.",
         .arguments = {xNoArgument("the row's number")},
         .minPositional = 1,
         .maxPositional = 1,
         .run = [](Context& c) { Books::RemoveLogEntry(c.store, XNoArg(c)); }},
    };
}
