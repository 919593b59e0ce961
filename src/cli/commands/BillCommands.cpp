// The general bills entered: bill enter, revise, remove and list.
#include "cli/Command.h"

#include "app/actions/BillActions.h"
#include "ledger/bills/BillEntryEditing.h"
#include "ledger/common/Dates.h"
#include "ledger/properties/Properties.h"
#include "store/Clock.h"
#include "store/Words.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using K = ValueKind;

// Defined once and listed in the options of both bill enter and bill revise, the two commands
// whose dates are read through optNearDate.
const OptionDef anyDate = flag("any-date",
                               "accept a date more than a year from today (refused otherwise, as a slip of the year)");

// Builds a BillEntryInput from the bill type's code (the one positional argument) and the options,
// then hands it to Books::EnterBill and prints the entry number it returns.
void billEnter(Context& c)
{
    BillEntryInput entry;
    entry.BillID = c.arg(0);
    // When an option is absent, value_or fills in ZeroMoney for the amount and today for the due
    // date, although the command table lists both under neededOptions.
    entry.Amount = c.args.optMoney("amount", Words::tr("Bill Amount")).value_or(ZeroMoney);
    entry.xDueDate = c.args.optNearDate("due", Words::tr("Due Date")).value_or(Clock::today());
    // The status is trimmed and upper-cased before any check, so " paid" is stored and checked as
    // "PAID".
    entry.xStatus = c.args.text("status").trimmed().toUpper();
    entry.again = c.args.has("again");
    // An invalid QDate stands for a bound that was not given; by the command's description, the
    // covered period then falls back to the due date's month.
    entry.xFrom = c.args.optDate("from").value_or(QDate());
    entry.xTo = c.args.optDate("to").value_or(QDate());
    if (c.args.has("status")) // given, it must be one; left out, none is chosen
        CheckBillStatus(entry.xStatus);
    // Everything beyond the status check is left to EnterBill: dividing the bill among tenants,
    // late fees and the second-entry refusal that --again lifts.
    c.out << Books::EnterBill(c.store, entry) << '\n';
}

// Only the options given become values in BillEntryChanges; the others stay nullopt, so ReviseBill
// keeps the bill's former values for them.
void billRevise(Context& c)
{
    // Aggregate initialisation is positional, so the order amount, due, date must match the order
    // of the members of BillEntryChanges.
    const Books::BillEntryChanges changes{c.args.optMoney("amount", Words::tr("Bill Amount")),
                                          c.args.optNearDate("due", Words::tr("Due Date")),
                                          c.args.optNearDate("date", Words::tr("Date"))};
    // XNoArg reads the entered bill's number from the positional argument, and the new entry's
    // number is printed.
    c.out << Books::ReviseBill(c.store, XNoArg(c), changes) << '\n';
}

// The entered bills of a period of entry dates, the current month unless given.
void billList(Context& c)
{
    // Today is read once, so both default bounds come from the same month: on the 15th of a 30-day
    // month, from is the 1st and to is the 30th.
    const QDate today = Clock::today();
    const QDate from = c.args.optDate("from").value_or(FirstDayOfMonth(today));
    const QDate to = c.args.optDate("to").value_or(LastDayOfMonth(today));
    // A propertyNo of 0 means that no --property was given, and then the filter below lets every
    // row through.
    const qint64 propertyNo = c.args.has("property") ? PropertyNamed(c.store, c.args.text("property")).xNo : 0;
    QJsonArray rows;
    // A row is skipped only when a property was asked for, its bill type belongs to a property (of
    // is non-zero), and that property is a different one. With propertyNo 3, a type with of 0 or
    // of 3 is kept and a type with of 5 is skipped.
    for (const BillEntryRow& e : BillEntriesEnteredIn(c.store, from, to)) {
        // A property's bills are its types' and those of the types serving every property.
        if (const qint64 of = PropertyOfBillType(c.store, e.BillID); propertyNo && of && of != propertyNo)
            continue;
        // The amount goes out as a JSON double and both dates as ISO text, one object per entry,
        // in the order BillEntriesEnteredIn yields them.
        rows.append(QJsonObject{{"xNo", e.xNo},
                                {"BillID", e.BillID},
                                {"Amount", e.Amount.toDouble()},
                                {"xDate", e.xDate.toString(Qt::ISODate)},
                                {"xDueDate", e.xDueDate.toString(Qt::ISODate)},
                                {"xStatus", e.xStatus}});
    }
    // The whole array is printed at once, after the loop, as a single JSON document.
    PrintJson(c.out, QJsonDocument(rows));
}

} // namespace

// The table of the four bill commands. Each entry ties a name to its arguments and options, to the
// count of positional arguments it takes, and to the function that runs it; bill list sets writes
// to false because it only reads.
std::vector<Command> BillCommands()
{
    return {
        {.name = "bill enter",
         .description =
             "Enters a general bill with the bill entry wizard's checks, divides it among the type's "
             "tenants (the shares add up to the bill; by the days each lived there in the bill's period for a type "
             "divided by days occupied), charges the late fees of the type's open items "
             "and prints the entry's number. A second entry of the type in the month is refused unless "
             "--again.",
         .arguments = {argument("CODE", "the bill type's code")},
         .options = {option("amount", "X", "the bill's amount", K::Money),
                     option("due", "DATE", "its due date (today unless given)", K::Date),
                     option("status", "UNPAID|PAID|PARTIAL",
                            "the landlord's own status of the bill; none unless given"),
                     flag("again", "enter a second bill of the type in the month"), anyDate,
                     option("from", "DATE", "the first day the bill covers (the due date's month unless given)",
                            K::Date),
                     option("to", "DATE", "the last day the bill covers (the due date's month unless given)", K::Date)},
         .minPositional = 1,
         .maxPositional = 1,
         .run = billEnter,
         .neededOptions = {"amount", "due"}},
        {.name = "bill revise",
         .description = "Corrects an entered bill (values not given stay): it is removed as by bill remove, divided "
                        "again among the tenants assigned now and entered anew with its former status; prints the "
                        "new entry's number.",
         .arguments = {xNoArgument("the entered bill's number")},
         .options = {option("amount", "X", "the bill's amount", K::Money),
                     option("due", "DATE", "its due date", K::Date), option("date", "DATE", "its entry date", K::Date),
                     anyDate},
         .minPositional = 1,
         .maxPositional = 1,
         .run = billRevise},
        {.name = "bill remove",
         .description = "Removes an entered bill with its items; what the tenants had paid on them goes back to "
                        "their deposits.",
         .arguments = {xNoArgument("the entered bill's number")},
         .minPositional = 1,
         .maxPositional = 1,
         .run = [](Context& c) { Books::RemoveBill(c.store, XNoArg(c)); }},
        {.name = "bill list",
         .description =
             "Prints the bills entered in a period (by entry date; the current month unless given) as "
             "JSON, as the \"Edit Entered Bills\" page lists them; with --property, those of the property's bill "
             "types and of the types serving every property.",
         .options = {option("from", "DATE", "the period's first day", K::Date),
                     option("to", "DATE", "the period's last day", K::Date),
                     option("property", "P", "only this property's")},
         .run = billList,
         .writes = false},
    };
}
