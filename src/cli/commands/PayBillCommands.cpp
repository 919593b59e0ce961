// The landlord's payments of entered bills: paybill add, edit, remove and list.
#include "cli/Command.h"

#include "ledger/bookkeeping/BillIssuers.h"

#include "app/actions/BookKeepingActions.h"
#include "app/actions/ExpenseActions.h"
#include "ledger/common/Refusal.h"
#include "ledger/properties/Properties.h"
#include "store/Clock.h"
#include "store/Words.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

namespace {

using K = ValueKind;

// Add and edit share these options. Add requires entry, amount, status and type.
const std::vector<OptionDef> payBillOptions = {
    option("entry", "XNO", "the entered bill paid: its type, date, status and amount are taken", K::Integer),
    option("amount", "X", "the amount paid", K::Money),
    option("status", "UNPAID|PAID|PARTIAL", "the payment's status, which the bill's follows"),
    option("type", "Cash|\"Credit Card\"|Check", "how it was paid"),
    option("date", "DATE", "the day of the record (today unless given)", K::Date),
    option("settled", "DATE", "the day it was settled (PAID: today unless given)", K::Date),
    flag("any-date", "accept a date more than a year from today"),
    option("category", "C", "the category of expense it counts under (Utilities unless given)"),
    option("property", "P", "the property it counts under (its bill type's unless given)")};

// Absent, it gives nullopt and the save keeps its own choice. A name given is looked up with
// CategoryNamed, and its xNo is passed on.
std::optional<qint64> categoryOption(Context& c)
{
    if (const std::optional<QString> name = c.args.optText("category"))
        return CategoryNamed(c.store, *name).xNo;
    return std::nullopt;
}

std::optional<qint64> propertyOption(Context& c)
{
    if (const std::optional<QString> name = c.args.optText("property"))
        return PropertyNamed(c.store, *name).xNo;
    return std::nullopt;
}

// Takes the entered bill --entry names, as choosing it in the window's Bill ID box does.
void takeEntryOption(Store& store, PayBillRow& row, const Args& args)
{
    // Without --entry the row is left as it is. An unknown entry number is refused.
    const std::optional<int> entryNo = args.optInteger("entry");
    if (!entryNo)
        return;
    const std::optional<BillEntryRow> entry = FindBillEntry(store, *entryNo);
    if (!entry)
        throw Refusal(RefusalText::unknownBillEntry(*entryNo));
    TakeBillEntry(row, *entry);
}

// The given values over the row; a status that changes sets the settled
// date as the window does (today for PAID, none otherwise) unless --settled
// gives it.
void applyPayBillOptions(PayBillRow& row, const QString& statusBefore, const Args& args)
{
    // The status is set before the settled date is decided, so the comparison sees the new status.
    // Statuses are compared in any letter case, so "paid" after "PAID" is no change. For example,
    // PARTIAL changed to PAID without --settled takes SettledDateFor("PAID").
    if (const std::optional<QDate> d = args.optNearDate("date", Words::tr("Date")))
        row.xDate = *d;
    if (const std::optional<Money> a = args.optMoney("amount", Words::tr("Amount")))
        row.Amount = *a;
    if (const std::optional<QString> s = args.optText("status"))
        row.xStatus = *s;
    if (const std::optional<QString> t = args.optText("type"))
        row.PayType = *t;
    if (const std::optional<QDate> d = args.optNearDate("settled", Words::tr("Settled Date")))
        row.SettledDate = *d;
    else if (row.xStatus.compare(statusBefore, Qt::CaseInsensitive) != 0)
        row.SettledDate = SettledDateFor(row.xStatus);
}

// The date defaults to today before the entry is taken. The status the entry brings is the
// baseline, so only a --status that differs from the bill's own resets the settled date. The
// number the save returns is printed.
void payBillAdd(Context& c)
{
    PayBillRow row;
    row.xDate = Clock::today();
    takeEntryOption(c.store, row, c.args);
    const QString taken = row.xStatus; // the bill's own status
    applyPayBillOptions(row, taken, c.args);
    c.out << Books::SavePayBillAt(c.store, row, categoryOption(c), propertyOption(c)) << '\n';
}

// The baseline status is the stored one, even when --entry brings another bill's status. Unlike
// add, edit prints nothing.
void payBillEdit(Context& c)
{
    const qint64 xNo = XNoArg(c);
    const std::optional<PayBillRow> stored = FindPayBill(c.store, xNo);
    if (!stored)
        throw Refusal(Words::tr("Bill payment %1 does not exist").arg(xNo));
    PayBillRow row = *stored;
    takeEntryOption(c.store, row, c.args);
    applyPayBillOptions(row, stored->xStatus, c.args);
    Books::SavePayBillAt(c.store, row, categoryOption(c), propertyOption(c));
}

// Only bill types with a company go into the map, so every other type prints a null Issuer. A
// payment with no category of its own shows the default bill category.
void payBillList(Context& c)
{
    QMap<QString, QString> issuers; // by bill type: the company that sends it
    for (const auto& [code, company] : BillTypeIssuers(c.store))
        if (!company.isEmpty())
            issuers.insert(code, company);
    QJsonArray rows;
    for (const PayBillRow& p : PayBills(c.store)) {
        const PayBillPlace place = PlaceOfPayBill(c.store, p.xNo);
        const std::optional<CategoryRow> category = FindCategory(
            c.store, place.CategoryNo ? place.CategoryNo : DefaultBillCategory(c.store));
        rows.append(QJsonObject{{"xNo", p.xNo},
                                {"xDate", DateJson(p.xDate)},
                                {"BillID", p.BillID},
                                {"Issuer", issuers.contains(p.BillID) ? QJsonValue(issuers[p.BillID]) : QJsonValue()},
                                {"EntryNo", p.EntryNo ? QJsonValue(*p.EntryNo) : QJsonValue()},
                                {"DateBill", DateJson(p.DateBill)},
                                {"PayType", p.PayType},
                                {"Amount", p.Amount.toDouble()},
                                {"xStatus", p.xStatus},
                                {"SettledDate", DateJson(p.SettledDate)},
                                {"Category", category ? category->Name : QString()},
                                {"Property", PropertyName(c.store, place.PropertyNo)}});
    }
    PrintJson(c.out, QJsonDocument(rows));
}

// Shared by edit and remove.
const OptionDef payBillNumber = xNoArgument("the payment's number");

} // namespace

// Add takes no positional argument and requires its four options. List alone is marked as not
// writing.
std::vector<Command> PayBillCommands()
{
    return {
        {.name = "paybill add",
         .description = "Records the landlord's payment of an entered bill (Book Keeping > Pay Bill) and prints "
                        "its number. The bill's status follows its payments; a bill already PAID is refused.",
         .options = payBillOptions,
         .run = payBillAdd,
         .requiredOptions = {"entry", "amount", "status", "type"}},
        {.name = "paybill edit",
         .description = "Corrects a payment (values not given stay); --entry moves it to another entered bill, "
                        "taking that bill's date, status and amount before the other options apply. A changed "
                        "status sets the settled date as the window does unless --settled gives it.",
         .arguments = {payBillNumber},
         .options = payBillOptions,
         .minPositional = 1,
         .maxPositional = 1,
         .run = payBillEdit},
        {.name = "paybill remove",
         .description = "Removes a payment; the bill's status follows its other payments.",
         .arguments = {payBillNumber},
         .minPositional = 1,
         .maxPositional = 1,
         .run = [](Context& c) { Books::RemovePayBill(c.store, XNoArg(c)); }},
        {.name = "paybill list",
         .description =
             "Prints the payments in number order as a JSON array of {\"xNo\", \"xDate\", \"BillID\", "
             "\"Issuer\", \"EntryNo\", \"DateBill\", \"PayType\", \"Amount\", \"xStatus\", \"SettledDate\", "
             "\"Category\", \"Property\"} (Issuer: the company that sends the bill's type; Property: the one "
             "chosen for it).",
         .run = payBillList,
         .writes = false},
    };
}
