/*
 * Carries out the bill-issuer and bill-payment commands of the command line. Each handler takes
 * the parsed Args, builds or loads a row, lays the given options over it and passes it to the
 * Books save or remove calls; the list commands write all rows as indented JSON. The issuerFields
 * table ties each issuer option to its row member and its JSON column, so applyIssuerOptions and
 * issuerList work from one list, and issuerOptions must declare the same names for Args to accept
 * them.
 */
#include "BookKeeping.h"

#include "app/actions/BookKeepingActions.h"
#include "ledger/common/Refusal.h"
#include "store/Clock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace BookKeepingCli {

namespace {

// The options of an issuer, with the column each one sets.
struct IssuerOption
{
    const char* option;
    // A pointer to the QString member of BillIssuerRow that this option sets, applied as
    // row.*member.
    QString BillIssuerRow::*member;
    const char* column;
};
const IssuerOption issuerFields[] = {
    {"address1", &BillIssuerRow::Address1, "Address1"},
    {"address2", &BillIssuerRow::Address2, "Address2"},
    {"city", &BillIssuerRow::City, "City"},
    {"zip", &BillIssuerRow::Zip, "Zip"},
    {"state", &BillIssuerRow::State, "State"},
    {"phone", &BillIssuerRow::Phone, "Phone"},
    {"fax", &BillIssuerRow::Fax, "Fax"},
    {"email", &BillIssuerRow::Email, "Email"},
    {"contact", &BillIssuerRow::ContactPerson, "ContactPerson"},
    {"url", &BillIssuerRow::URL, "URL"},
};

void applyIssuerOptions(BillIssuerRow& row, const Args& args)
{
    // Only options that were given overwrite the row, so an edit leaves the other fields as
    // stored; a value given as empty still sets its field to empty.
    for (const IssuerOption& f : issuerFields)
        if (const std::optional<QString> value = args.optText(f.option))
            row.*f.member = *value;
}

QJsonValue dateJson(const QDate& d)
{
    // An invalid date, such as an unset one, is written as JSON null rather than an empty string.
    return d.isValid() ? QJsonValue(d.toString(Qt::ISODate)) : QJsonValue();
}

qint64 xNoOf(const Args& args)
{
    // The first positional argument is read as the payment number, so the command's minimum number
    // of positional arguments must be at least one.
    return Args::integer(args.positional()[0], "XNO");
}

// Takes the entered bill --entry names, as choosing it in the window's Bill ID box does.
void takeEntryOption(Store& store, PayBillRow& row, const Args& args)
{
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
    if (const std::optional<QDate> d = args.optNearDate("date", "Date"))
        row.xDate = *d;
    if (const std::optional<Money> a = args.optMoney("amount", "Amount"))
        row.Amount = *a;
    if (const std::optional<QString> s = args.optText("status"))
        row.xStatus = *s;
    if (const std::optional<QString> t = args.optText("type"))
        row.PayType = *t;
    if (const std::optional<QDate> d = args.optNearDate("settled", "Settled Date"))
        row.SettledDate = *d;
    else if (row.xStatus.compare(statusBefore, Qt::CaseInsensitive) != 0)
        row.SettledDate = SettledDateFor(row.xStatus);
}

} // namespace

const std::vector<OptionDef> issuerOptions = {{"address1"}, {"address2"}, {"city"},  {"zip"},     {"state"},
                                              {"phone"},    {"fax"},      {"email"}, {"contact"}, {"url"}};
const std::vector<OptionDef> payBillOptions = {
    {"entry", ValueKind::Integer}, {"amount", ValueKind::Money}, {"status"}, {"type"}, {"date", ValueKind::Date},
    {"settled", ValueKind::Date},  {"any-date", ValueKind::Flag}};

void issuerAdd(Store& store, QTextStream&, const Args& args)
{
    BillIssuerRow row;
    row.CompanyName = args.positional()[0];
    applyIssuerOptions(row, args);
    Books::SaveBillIssuer(store, row);
}

void issuerEdit(Store& store, QTextStream&, const Args& args)
{
    const std::optional<BillIssuerRow> stored = FindBillIssuer(store, args.positional()[0]);
    if (!stored)
        throw Refusal(QString("Bill issuer %1 does not exist").arg(args.positional()[0].trimmed()));
    BillIssuerRow row = *stored;
    if (const std::optional<QString> name = args.optText("name"))
        row.CompanyName = *name;
    applyIssuerOptions(row, args);
    // The stored name is passed as well, since --name may have changed row.CompanyName.
    Books::SaveBillIssuer(store, row, stored->CompanyName);
}

void issuerDelete(Store& store, QTextStream&, const Args& args)
{
    Books::RemoveBillIssuer(store, args.positional()[0]);
}

void issuerList(Store& store, QTextStream& out, const Args&)
{
    QJsonArray rows;
    for (const BillIssuerRow& issuer : BillIssuers(store)) {
        QJsonObject row;
        row["CompanyName"] = issuer.CompanyName;
        for (const IssuerOption& f : issuerFields)
            row[f.column] = issuer.*f.member;
        rows.append(row);
    }
    out << QJsonDocument(rows).toJson(QJsonDocument::Indented);
}

void payBillAdd(Store& store, QTextStream& out, const Args& args)
{
    PayBillRow row;
    row.xDate = Clock::today();
    takeEntryOption(store, row, args);
    // The status after --entry is the one compared, so only a --status that differs from it sets
    // the settled date.
    const QString taken = row.xStatus; // the bill's own status
    applyPayBillOptions(row, taken, args);
    out << Books::SavePayBill(store, row) << '\n';
}

void payBillEdit(Store& store, QTextStream&, const Args& args)
{
    const qint64 xNo = xNoOf(args);
    const std::optional<PayBillRow> stored = FindPayBill(store, xNo);
    if (!stored)
        throw Refusal(QString("Bill payment %1 does not exist").arg(xNo));
    PayBillRow row = *stored;
    // The settled date is judged against the status stored before the edit, so a status taken from
    // --entry can also reset it.
    takeEntryOption(store, row, args);
    applyPayBillOptions(row, stored->xStatus, args);
    Books::SavePayBill(store, row);
}

void payBillRemove(Store& store, QTextStream&, const Args& args)
{
    Books::RemovePayBill(store, xNoOf(args));
}

void payBillList(Store& store, QTextStream& out, const Args&)
{
    QJsonArray rows;
    for (const PayBillRow& p : PayBills(store)) {
        QJsonObject row;
        row["xNo"] = p.xNo;
        row["xDate"] = dateJson(p.xDate);
        row["BillID"] = p.BillID;
        // A payment without an entry number gets null.
        row["EntryNo"] = p.EntryNo ? QJsonValue(*p.EntryNo) : QJsonValue();
        row["DateBill"] = dateJson(p.DateBill);
        row["PayType"] = p.PayType;
        row["Amount"] = p.Amount.toDouble();
        row["xStatus"] = p.xStatus;
        row["SettledDate"] = dateJson(p.SettledDate);
        rows.append(row);
    }
    out << QJsonDocument(rows).toJson(QJsonDocument::Indented);
}

} // namespace BookKeepingCli
