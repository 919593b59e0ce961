// Tenants' payments: pay, payment edit and remove, and the late fees waived
// with them (waiver list).
#include "cli/Command.h"

#include "app/actions/PaymentActions.h"
#include "ledger/common/Refusal.h"
#include "ledger/payments/Waivers.h"
#include "store/Clock.h"
#include "store/Words.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using K = ValueKind;

// Shared by payment edit and payment remove; waivedOption reads it, and its presence turns waived
// late fees back into owed ones.
const OptionDef undoWaivers = flag("undo-waivers", "make the late fees waived with the payment owed again");

// "cash" and "check" in any letter case; anything else is left for the ledger to refuse.
std::optional<QString> methodOption(const Args& a)
{
    const std::optional<QString> method = a.optText("method");
    // A match returns the fixed spelling, so "CASH" or "check" become "Cash" or "Check". Any other
    // text, such as "card", is returned as typed. With no --method the result is nullopt, which
    // pay turns into "Cash" and payment edit leaves as no change.
    if (method)
        for (const char* known : {"Cash", "Check"})
            if (method->compare(known, Qt::CaseInsensitive) == 0)
                return QString(known);
    return method;
}

// The default is Waived::Keep, so an edit or removal leaves the waived late fees waived unless
// --undo-waivers is given.
Waived waivedOption(const Args& a)
{
    return a.has("undo-waivers") ? Waived::TakeBack : Waived::Keep;
}

// Divides, ticks "Remove Late Fee" on the rows named by --waive (1-based, in
// the order given) and posts, as the payment wizard does; --dry-run only divides.
void pay(Context& c)
{
    PayEntryRow payment;
    // The tenant and the amount are the two required positionals. Args::money parses the amount
    // and names it "AMOUNT" and "Payment Amount" for its refusal.
    payment.TenantID = c.arg(0);
    payment.Amount = Args::money(c.arg(1), "AMOUNT", Words::tr("Payment Amount"));
    // Without --date the payment falls on Clock::today().
    payment.xDate = c.args.optNearDate("date", Words::tr("Payment Date")).value_or(Clock::today());
    payment.Method = methodOption(c.args).value_or("Cash");
    payment.CheckNo = c.args.text("check-no");
    payment.xNote = c.args.text("note");
    // The --waive values are kept as given: 1-based, in the order written, and each parsed by
    // Args::integer under the name --waive. For example, "--waive 3 --waive 1" gives {3, 1}.
    std::vector<int> waive;
    for (const QString& n : c.args.all("waive"))
        waive.push_back(Args::integer(n, "--waive"));

    // Divided and posted in one unit of work: on a server, another desk's
    // change to the tenant's bills meanwhile makes the whole command run
    // again (a division nobody reviewed is simply made anew).
    QJsonValue xNo;
    // Both branches fill division. Only the posting branch sets xNo, so a dry run prints "xNo" as
    // null.
    PaymentDivision division;
    if (c.args.has("dry-run")) {
        // A dry run only computes the split and stores nothing. The 1-based row numbers are
        // shifted here before RemoveLateFee, so --waive 1 ticks row index 0.
        division = Books::DividePayment(c.store, payment);
        for (int n : waive)
            RemoveLateFee(division, n - 1);
    } else {
        // Books::Pay gets the 1-based numbers unchanged. It divides, ticks the rows and posts,
        // then returns the stored number with the division it used.
        const PostedPayment posted = Books::Pay(c.store, payment, {.waive = waive});
        xNo = posted.xNo;
        division = posted.division;
    }
    // Printed as {"xNo", "division"}, where division is the row array built by DivisionJson.
    PrintJson(c.out, QJsonDocument(QJsonObject{{"xNo", xNo}, {"division", DivisionJson(division)}}));
}

void paymentEdit(Context& c)
{
    // Each field is an optional filled only from an option actually given, so unnamed values reach
    // ChangePayment empty.
    Books::PaymentChanges changes;
    changes.Amount = c.args.optMoney("amount", Words::tr("Amount"));
    changes.Discount = c.args.optMoney("discount", Words::tr("Discount"));
    changes.CheckNo = c.args.optText("check-no");
    // Goes through methodOption, so a typed "cash" is stored as "Cash".
    changes.Method = methodOption(c.args);
    changes.xNote = c.args.optText("note");
    // XNoArg reads the payment number from the single positional. waivedOption decides whether
    // fees waived with the payment stay waived.
    Books::ChangePayment(c.store, XNoArg(c), changes, waivedOption(c.args));
}

// The late fees waived with payments, as JSON.
void waiverList(Context& c)
{
    QJsonArray rows;
    // Without --tenant, an empty QString is passed to Waivers.
    for (const WaiverRow& w : Waivers(c.store, c.args.optText("tenant").value_or(QString())))
        rows.append(QJsonObject{{"xNo", w.xNo},
                                {"TenantID", w.TenantID},
                                {"xDate", w.xDate.toString(Qt::ISODate)},
                                {"Amount", w.Amount.toDouble()},
                                {"ItemNo", w.ItemNo},
                                {"BillID", w.BillID},
                                {"DateDue", w.DateDue.toString(Qt::ISODate)},
                                {"PayNo", w.PayNo}});
    PrintJson(c.out, QJsonDocument(rows));
}

} // namespace

// Defined outside the anonymous namespace, so it has external linkage. It writes one object per
// division row, in the division's order. Money is written as doubles, RMLateFee as YesNoText and
// DateDue through DateJson.
QJsonArray DivisionJson(const PaymentDivision& division)
{
    QJsonArray rows;
    for (const PayDivisionRow& r : division.rows)
        rows.append(QJsonObject{{"BillID", r.BillID},
                                {"Amount", r.Amount.toDouble()},
                                {"LateFee", r.LateFee.toDouble()},
                                {"AmtPaid", r.AmtPaid.toDouble()},
                                {"LFPaid", r.LFPaid.toDouble()},
                                {"RMLateFee", YesNoText(r.RMLateFee)},
                                {"DateDue", DateJson(r.DateDue)}});
    return rows;
}

// Returns the payment command table. Each entry's run receives the Context holding the parsed
// arguments, the store and the output stream. The waiver listing alone sets writes = false.
std::vector<Command> PaymentCommands()
{
    return {
        {.name = "pay",
         .description = "Divides a payment over the tenant's open bills (oldest first; the rest to the deposit), "
                        "waives the late fee of the division rows given with --waive, stores it and prints "
                        "{\"xNo\", \"division\"} with the deposit row last.",
         .arguments = {argument("TENANT", "the paying tenant's ID"),
                       argument("AMOUNT", "the amount paid", {}, K::Money)},
         .options = {option("date", "DATE", "the payment's date (today unless given)", K::Date),
                     option("method", "Cash|Check", "how it was paid (Cash unless given)"),
                     option("check-no", "S", "the check's number"),
                     option("note", "S", "a note"),
                     {"waive", K::Integer, true, {}, "N", "tick \"Remove Late Fee\" on division row N (from 1)"},
                     flag("dry-run", "only show the division; nothing is stored"),
                     flag("any-date", "accept a date more than a year from today")},
         .minPositional = 2,
         .maxPositional = 2,
         .run = pay},
        {.name = "payment edit",
         .description = "Corrects a payment (values not given stay): a raised value (amount and discount) is divided "
                        "over the open bills, a lowered one taken back. The late fees waived with it stay waived "
                        "unless --undo-waivers.",
         .arguments = {xNoArgument("the payment's number")},
         .options = {option("amount", "X", "the amount paid", K::Money),
                     option("discount", "X", "a discount, which counts as paid", K::Money),
                     option("check-no", "S", "the check's number"), option("method", "Cash|Check", "how it was paid"),
                     option("note", "S", "a note"), undoWaivers},
         .minPositional = 1,
         .maxPositional = 1,
         .run = paymentEdit},
        {.name = "payment remove",
         .description = "Removes a payment and takes its value back from the deposit and the bills it paid. The "
                        "late fees waived with it stay waived unless --undo-waivers.",
         .arguments = {xNoArgument("the payment's number")},
         .options = {undoWaivers},
         .minPositional = 1,
         .maxPositional = 1,
         .run = [](Context& c) { Books::RemovePayment(c.store, XNoArg(c), waivedOption(c.args)); }},
        {.name = "waiver list",
         .description = "Prints the late fees waived, in the order made, as a JSON array of {\"xNo\", "
                        "\"TenantID\", \"xDate\", \"Amount\", \"ItemNo\", \"BillID\", \"DateDue\", \"PayNo\"}.",
         .options = {{"tenant", K::Text, false, BlankTenant, "ID", "only this tenant's"}},
         .run = waiverList,
         .writes = false},
    };
}
