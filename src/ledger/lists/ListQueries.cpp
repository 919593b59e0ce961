#include "ListQueries.h"

#include "ledger/delivery/BillArchive.h"

namespace {

// Every list names its columns: windows read them by name, and a column
// added to a table later changes no list.
const QStringList tenantColumns{"ID", "FirstName", "LastName", "Email", "NotifyBy", "NotifyBefore", "SendHTML"};
const QStringList paymentColumns{"xNo",    "xDate",   "TenantID", "Amount",  "Discount",
                                 "Method", "CheckNo", "xNote",    "xDueDate"};
const QStringList billEntryColumns{"xNo", "BillID", "Amount", "xDate", "xDueDate", "XMonth", "XYear", "xStatus"};

QVariantMap period(const QDate& from, const QDate& to)
{
    return {{":d1", from.toString(Qt::ISODate)}, {":d2", to.toString(Qt::ISODate)}};
}

// Only the list's own column names go into the statement.
QString orderBy(const QStringList& columns, const ListOrder& order, const QString& otherwise)
{
    const QString direction = order.ascending ? " asc" : " desc";
    return " order by " + (columns.contains(order.column) ? order.column : otherwise) + direction + ", xNo" + direction;
}

} // namespace

namespace Lists {

ListQuery Tenants()
{
    return {tenantColumns, "from tenant order by ID", {}};
}

ListQuery TenantsOf(qint64 propertyNo)
{
    if (!propertyNo)
        return Tenants();
    return {tenantColumns, "from tenant where PropertyNo = :p order by ID", {{":p", propertyNo}}};
}

ListQuery TenantChoices()
{
    return {{"ID", "FirstName", "LastName"}, "from tenant order by ID", {}};
}

ListQuery BillTypes()
{
    return {{"xCode", "xDesc", "Shared", "LateFee", "UsePct", "OnceLF", "DivBy"}, "from billtype order by xCode", {}};
}

ListQuery BillTypesOf(qint64 propertyNo)
{
    if (!propertyNo)
        return BillTypes();
    ListQuery list = BillTypes();
    list.rest = "from billtype where PropertyNo = :p or PropertyNo is null order by xCode";
    list.values = {{":p", propertyNo}};
    return list;
}

ListQuery BillTypeChoices()
{
    return {{"xCode", "xDesc"}, "from billtype order by xCode", {}};
}

ListQuery Balances()
{
    return {{"TenantID", "Balance", "LatestPayment"}, "from balance", {}};
}

ListQuery Payments()
{
    return {paymentColumns, "from payentry", {}};
}

ListQuery PaymentsOf(const QDate& from, const QDate& to, const ListOrder& order, qint64 propertyNo)
{
    QVariantMap values = period(from, to);
    QString narrowed;
    if (propertyNo) {
        narrowed = " and TenantID in (select ID from tenant where PropertyNo = :p)";
        values[":p"] = propertyNo;
    }
    return {paymentColumns,
            "from payentry where xDate >= :d1 and xDate <= :d2" + narrowed + orderBy(paymentColumns, order, "xDate"),
            values};
}

ListQuery BillEntries()
{
    return {billEntryColumns, "from billentry", {}};
}

ListQuery BillEntriesOf(const QDate& from, const QDate& to)
{
    return {billEntryColumns, "from billentry where xDate >= :d1 and xDate <= :d2 order by xNo", period(from, to)};
}

ListQuery Optional()
{
    return {{"NoteOnBill", "MailServer", "EmailAddress", "EmailName", "Address", "City", "Zip", "State", "avgcost",
             "newversion", "internet", "Phone", "RSMessage", "FirstName", "LastName"},
            "from optional",
            {}};
}

// The hashes of the passwords and the answer stay in the store.
ListQuery User()
{
    return {{"enabled", "passquestion", "tgl", "LockTrayIcon"}, "from \"user\"", {}}; // quoted: a keyword on the server
}

ListQuery Log()
{
    return {{"XNo", "LogTime", "CompUser", "Status", "CompName"}, "from log order by XNo", {}};
}

ListQuery Reports()
{
    return {{"ReportCode", "ReportName", "Description"}, "from report", {}};
}

ListQuery BillArchive()
{
    return {{"xNo", "xDate", "Content", "Checked"}, "from BillArchive order by xNo", {}};
}

ListQuery BillArchiveOf(const ArchivePeriod& period)
{
    const auto [from, until] = ArchivePeriodBounds(period);
    return {BillArchive().columns, ArchivePeriodRest(), {{":from", from}, {":until", until}}};
}

ListQuery BillIssuers()
{
    return {{"CompanyName", "Address1", "Address2", "City", "Zip", "State", "Phone", "Fax", "Email", "ContactPerson",
             "URL"},
            "from BillIssuer order by CompanyName",
            {}};
}

ListQuery PayBills()
{
    return {{"xNo", "xDate", "DateBill", "Amount", "xStatus", "SettledDate", "PayType", "BillID"},
            "from PayBill order by xNo",
            {}};
}

ListQuery AssignedTenants(const QString& code)
{
    return {{"TenantID"}, "from tenantbill where BillID = :id order by rowid", {{":id", code}}};
}

} // namespace Lists
