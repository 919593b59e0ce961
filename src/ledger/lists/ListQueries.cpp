/*
 * Builds the ListQuery values behind the windows' lists: the named columns, the lower-case tables
 * each list reads, the SQL after the column list and the values of its named parameters. Nothing
 * here touches the store; each function only returns a description. Filtered variants start from
 * their base list's columns and reads, and replace the rest and values. A property number of 0
 * falls back to the unfiltered list. A window's chosen order is used only when it names one of the
 * list's own columns; otherwise a fixed column is used, with xNo breaking ties the same way.
 */
#include "ListQueries.h"

#include "ledger/delivery/BillArchive.h"

namespace {

// Every list names its columns: windows read them by name, and a column
// added to a table later changes no list.
const QStringList tenantColumns{"ID", "FirstName", "LastName", "Email", "NotifyBy", "NotifyBefore", "SendHTML"};
// Shared by Payments and PaymentsOf, and passed to orderBy as the set of names a window may sort
// by.
const QStringList paymentColumns{"xNo",    "xDate",   "TenantID", "Amount",  "Discount",
                                 "Method", "CheckNo", "xNote",    "xDueDate"};
const QStringList billEntryColumns{"xNo", "BillID", "Amount", "xDate", "xDueDate", "XMonth", "XYear", "xStatus"};

QVariantMap period(const QDate& from, const QDate& to)
{
    // Both ends are bound as ISO date text under :d1 and :d2, which the queries compare
    // inclusively.
    return {{":d1", from.toString(Qt::ISODate)}, {":d2", to.toString(Qt::ISODate)}};
}

// Only the list's own column names go into the statement.
QString orderBy(const QStringList& columns, const ListOrder& order, const QString& otherwise)
{
    const QString direction = order.ascending ? " asc" : " desc";
    // Ordering by "Amount" descending gives " order by Amount desc, xNo desc". A name the list
    // lacks, such as "Foo", sorts by the fallback column in the same direction.
    return " order by " + (columns.contains(order.column) ? order.column : otherwise) + direction + ", xNo" + direction;
}

} // namespace

namespace Lists {

ListQuery Tenants()
{
    return {.columns = tenantColumns, .reads = {"tenant"}, .rest = "from tenant order by ID"};
}

ListQuery TenantsOf(qint64 propertyNo)
{
    // Zero means every tenant, so the unfiltered list is returned unchanged.
    if (!propertyNo)
        return Tenants();
    return {.columns = tenantColumns,
            .reads = {"tenant"},
            .rest = "from tenant where PropertyNo = :p order by ID",
            .values = {{":p", propertyNo}}};
}

ListQuery TenantChoices()
{
    return {.columns = {"ID", "FirstName", "LastName"}, .reads = {"tenant"}, .rest = "from tenant order by ID"};
}

ListQuery BillTypes()
{
    return {.columns = {"xCode", "xDesc", "Shared", "LateFee", "UsePct", "OnceLF", "DivBy"},
            .reads = {"billtype"},
            .rest = "from billtype order by xCode"};
}

ListQuery BillTypesOf(qint64 propertyNo)
{
    if (!propertyNo)
        return BillTypes();
    ListQuery list = BillTypes();
    // Types with no property serve every property, so they stay in each property's list.
    list.rest = "from billtype where PropertyNo = :p or PropertyNo is null order by xCode";
    list.values = {{":p", propertyNo}};
    return list;
}

ListQuery BillTypeChoices()
{
    return {.columns = {"xCode", "xDesc"}, .reads = {"billtype"}, .rest = "from billtype order by xCode"};
}

ListQuery Balances()
{
    return {.columns = {"TenantID", "Balance", "LatestPayment"}, .reads = {"balance"}, .rest = "from balance"};
}

ListQuery Payments()
{
    return {.columns = paymentColumns, .reads = {"payentry"}, .rest = "from payentry"};
}

ListQuery PaymentsOf(const QDate& from, const QDate& to, const ListOrder& order, qint64 propertyNo)
{
    QVariantMap values = period(from, to);
    QStringList reads{"payentry"};
    QString narrowed;
    // The property filter goes through a subquery on tenant, so tenant joins the reads and the
    // list is read again when tenants change.
    if (propertyNo) {
        narrowed = " and TenantID in (select ID from tenant where PropertyNo = :p)";
        values[":p"] = propertyNo;
        reads << "tenant";
    }
    return {.columns = paymentColumns,
            .reads = reads,
            .rest = "from payentry where xDate >= :d1 and xDate <= :d2" + narrowed
                + orderBy(paymentColumns, order, "xDate"),
            .values = values};
}

ListQuery BillEntries()
{
    return {.columns = billEntryColumns, .reads = {"billentry"}, .rest = "from billentry"};
}

ListQuery BillEntriesOf(const QDate& from, const QDate& to)
{
    return {.columns = billEntryColumns,
            .reads = {"billentry"},
            .rest = "from billentry where xDate >= :d1 and xDate <= :d2 order by xNo",
            .values = period(from, to)};
}

ListQuery Log()
{
    return {.columns = {"XNo", "LogTime", "CompUser", "Status", "CompName"},
            .reads = {"log"},
            .rest = "from log order by XNo"};
}

ListQuery Reports()
{
    return {.columns = {"ReportCode", "ReportName", "Description"}, .reads = {"report"}, .rest = "from report"};
}

ListQuery BillArchive()
{
    return {.columns = {"xNo", "xDate", "Content", "Checked"},
            .reads = {"billarchive"},
            .rest = "from BillArchive order by xNo"};
}

ListQuery BillArchiveOf(const ArchivePeriod& period)
{
    // Columns and reads come from BillArchive. ArchivePeriodRest must use the :from and :until
    // parameters bound just below.
    const auto [from, until] = ArchivePeriodBounds(period);
    ListQuery list = BillArchive();
    list.rest = ArchivePeriodRest();
    list.values = {{":from", from}, {":until", until}};
    return list;
}

ListQuery BillIssuers()
{
    return {.columns = {"CompanyName", "Address1", "Address2", "City", "Zip", "State", "Phone", "Fax", "Email",
                        "ContactPerson", "URL"},
            .reads = {"billissuer"},
            .rest = "from BillIssuer order by CompanyName"};
}

ListQuery PayBills()
{
    return {.columns = {"xNo", "xDate", "DateBill", "Amount", "xStatus", "SettledDate", "PayType", "BillID"},
            .reads = {"paybill"},
            .rest = "from PayBill order by xNo"};
}

ListQuery AssignedTenants(const QString& code)
{
    return {.columns = {"TenantID"},
            .reads = {"tenantbill"},
            .rest = "from tenantbill where BillID = :id order by rowid",
            .values = {{":id", code}}};
}

} // namespace Lists
