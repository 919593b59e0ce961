#pragma once
#include <QDate>
#include <QStringList>
#include <QVariantMap>

struct ArchivePeriod;

// The statement of a list a window shows through a read-only list model: the
// columns it names, the tables it reads, what follows the columns ("from ...
// where ... order by ...") and the values of its named parameters. Windows
// write no SQL: every list they show is one of these.
struct ListQuery
{
    QStringList columns;
    // Lower case. The list is read again when one of them changes; on a file
    // SQLite checks the declaration as it reads the list.
    QStringList reads;
    QString rest;
    QVariantMap values;
};

// The order a window chose for a list: one of its columns, then the rows'
// numbers (xNo) the same way. A column the list does not name sorts by the
// list's own first choice.
struct ListOrder
{
    QString column;
    bool ascending = true;
};

namespace Lists {

ListQuery Tenants();                    // the tenant page, by ID
ListQuery TenantsOf(qint64 propertyNo); // the same, of one property (0: every tenant)
ListQuery TenantChoices();              // the tenant drop-downs: ID and names
ListQuery BillTypes();                  // the bill-type page, by code
// The same, of one property and the types serving every property (0: every type).
ListQuery BillTypesOf(qint64 propertyNo);
ListQuery BillTypeChoices(); // the bill-type drop-downs: code and description
ListQuery Balances();
// Every payment, and those of a period of payment dates (both ends
// included), by payment date unless ordered otherwise.
ListQuery Payments();
// With propertyNo, only those of the tenants living in that property.
ListQuery PaymentsOf(const QDate& from, const QDate& to, const ListOrder& order = {}, qint64 propertyNo = 0);
// Every entered bill, and those entered in a period (by entry date).
ListQuery BillEntries();
ListQuery BillEntriesOf(const QDate& from, const QDate& to);
ListQuery Log();
ListQuery Reports();
// The sent-bill archive, and the bills of a period, oldest first.
ListQuery BillArchive();
ListQuery BillArchiveOf(const ArchivePeriod& period);
ListQuery BillIssuers();
ListQuery PayBills();
// The tenants assigned to a bill type, in the order assigned.
ListQuery AssignedTenants(const QString& code);

} // namespace Lists

// The pages that draw their rows from the ledger's reads rather than from one
// of the lists above declare the tables those reads read: each page reads
// again when one of them changed.
namespace PageReads {

inline const QStringList Expenses{"expense", "category", "property"};
inline const QStringList Properties{"property", "unit", "tenant"};
inline const QStringList SecurityDeposits{"secdeposit", "tenant", "baldetail"};

} // namespace PageReads
