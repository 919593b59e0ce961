#pragma once
#include "ledger/common/Money.h"
#include "ledger/reports/ReportPeriod.h"

#include <QDate>
#include <QString>
#include <vector>

class Store;

// The rows of the reports, read from the store with parameters. Each
// read is one pass over what it lists, in the order the report prints it.

// "CURBAL" reads every tenant's account with ReadTenantBills (TenantBill.h).

// A property (its xNo) narrows a report to what belongs to it; 0 is every
// property.

// "PAYHIST": payments received in the period, by payment date; of the
// tenants living in the property, when one is given.
struct PaymentLine
{
    qint64 xNo = 0;
    QDate xDate;
    QString TenantID;
    QString name; // the tenant's first and last name
    Money Amount;
    QString Method;
    QString xNote;
};
std::vector<PaymentLine> ReadPaymentHistory(Store& store, const ReportPeriod& period, qint64 propertyNo = 0);

// "BELIST": bills entered in the period, by entry date. The description is
// the bill type's; empty for a code that is no bill type. A property's are
// those of its bill types and of the types that serve every property.
struct BillEntryLine
{
    QDate xDate;
    QString BillID;
    QString Description;
    Money Amount;
    QDate xDueDate;
};
std::vector<BillEntryLine> ReadBillEntries(Store& store, const ReportPeriod& period, qint64 propertyNo = 0);

// "BILLCHART": the entries of one bill type in one year, by month.
struct ChartBar
{
    int XMonth = 0;
    Money Amount;
};
struct BillChartData
{
    QString BillID;
    int year = 0;
    std::vector<ChartBar> bars;
    Money total() const;
    Money average() const; // to the nearest cent; 0 without entries
};
BillChartData ReadBillChart(Store& store, const QString& billId, int year);

// The first and last name of a tenant; empty for an ID no tenant has.
QString ReadTenantName(Store& store, const QString& tenantId);

// "TNDEP": one tenant's deposit movements in the period, in the order written.
struct DepositLine
{
    QDate xDate;
    QString xDesc;
    Money Credit; // money used from the deposit
    Money Debit;  // money paid into it
    Money Balance;
};
std::vector<DepositLine> ReadTenantDeposit(Store& store, const QString& tenantId, const ReportPeriod& period);

// "PAIDBILL": one tenant's items due in the period, paid or not, in the order posted,
// with the late fees waived on each.
struct PaidBillLine
{
    QString BillID;
    QDate DateDue;
    Money AmtPaid;
    Money LFPaid;
    Money FeeWaived; // late fees waived on the item (the stored LateFee is what is left)
    bool Shared = false;
};
std::vector<PaidBillLine> ReadTenantPaidBills(Store& store, const QString& tenantId, const ReportPeriod& period);
