/*
 * Reads report data from the store through Statement queries, copying each result row into a plain
 * line struct in the order the SQL sorts it. ReadCurrentBalances joins two queries in memory:
 * first the balances, then the open items attached to them by tenant ID. The period readers bind
 * the period's start and end as inclusive bounds, and tenantRows builds the query the per-tenant
 * readers share. BillChartData totals and averages its bars.
 */
#include "ReportData.h"

#include "ledger/Money.h"
#include "store/Statement.h"

#include <QHash>

std::vector<TenantBalance> ReadCurrentBalances(Store& store)
{
    std::vector<TenantBalance> tenants;
    Statement balances(store, "select TenantID, Balance, LatestPayment from balance order by TenantID");
    balances.exec();
    while (balances.next())
        tenants.push_back({balances.text(0), balances.number(1), balances.date(2), {}});

    // One pass over the open items, oldest due first, each handed to its
    // tenant; items of a tenant without a balance row are not listed.
    QHash<QString, size_t> byTenant;
    // Maps each tenant ID to its position in tenants. If an ID appeared twice, insert would keep
    // the later position.
    byTenant.reserve(qsizetype(tenants.size()));
    for (size_t i = 0; i < tenants.size(); ++i)
        byTenant.insert(tenants[i].TenantID, i);
    Statement items(store,
                    "select TenantID, BillID, Amount - AmtPaid, LateFee - LFPaid, DateDue from baldetail"
                    " where Paid = :no order by DateDue, xNo");
    // Binding "No" leaves out items marked paid. The selected amounts are what remains: the amount
    // less what was paid, and the fee less what was paid on it.
    items.bind(":no", "No").exec();
    // An item with nothing left to pay is not listed, should one read as open.
    while (items.next()) {
        const auto found = byTenant.constFind(items.text(0));
        const double amount = items.number(2);
        const double lateFee = items.number(3);
        // The remainders are tested after Money::nearest rounding, but the item keeps the
        // unrounded doubles. An item is listed when either its amount or its fee stays positive
        // after that rounding.
        if (found != byTenant.constEnd()
            && (Money::nearest(amount).isPositive() || Money::nearest(lateFee).isPositive()))
            tenants[*found].items.push_back({items.text(1), amount, lateFee, items.date(4)});
    }
    return tenants;
}

std::vector<PaymentLine> ReadPaymentHistory(Store& store, const ReportPeriod& period)
{
    std::vector<PaymentLine> rows;
    Statement q(store,
                "select xNo, xDate, TenantID, Amount, Method, xNote from payentry"
                " where xDate >= :d1 and xDate <= :d2 order by xDate, xNo");
    // Both bounds are inclusive, so a payment dated on the period's last day is listed.
    q.bind(":d1", period.start()).bind(":d2", period.end()).exec();
    while (q.next())
        rows.push_back({q.integer(0), q.date(1), q.text(2), q.number(3), q.text(4), q.text(5)});
    return rows;
}

std::vector<BillEntryLine> ReadBillEntries(Store& store, const ReportPeriod& period)
{
    std::vector<BillEntryLine> rows;
    Statement q(store,
                "select e.xDate, e.BillID, t.xDesc, e.Amount, e.xDueDate from billentry e"
                " left join billtype t on t.xCode = e.BillID"
                " where e.xDate >= :d1 and e.xDate <= :d2 order by e.xDate, e.xNo");
    q.bind(":d1", period.start()).bind(":d2", period.end()).exec();
    while (q.next())
        rows.push_back({q.date(0), q.text(1), q.text(2), q.number(3), q.date(4)});
    return rows;
}

double BillChartData::total() const
{
    double sum = 0;
    for (const ChartBar& bar : bars)
        sum += bar.Amount;
    return sum;
}

double BillChartData::average() const
{
    // With no bars the average is 0 instead of a division by zero. For example, bars of 100 and 50
    // give a total of 150 and an average of 75.
    return bars.empty() ? 0 : total() / double(bars.size());
}

BillChartData ReadBillChart(Store& store, const QString& billId, int year)
{
    BillChartData chart{billId, year, {}};
    Statement q(store,
                "select XMonth, Amount from billentry where BillID = :id and XYear = :year order by XMonth, xNo");
    q.bind(":id", billId).bind(":year", year).exec();
    while (q.next())
        chart.bars.push_back({int(q.integer(0)), q.number(1)});
    return chart;
}

namespace {

// One tenant's rows of a table whose date column lies in the period, in the
// order written.
Statement tenantRows(Store& store, const QString& columns, const QString& table, const QString& dateColumn,
                     const QString& tenantId, const ReportPeriod& period)
{
    // The columns, the table and the date column are substituted into the text with arg, %3
    // appearing in both bounds. The tenant ID and the dates are bound as values.
    Statement q(store,
                QString("select %1 from %2 where TenantID = :id and %3 >= :d1 and %3 <= :d2 order by xNo")
                    .arg(columns, table, dateColumn));
    q.bind(":id", tenantId).bind(":d1", period.start()).bind(":d2", period.end()).exec();
    // The statement is returned already executed, so callers only step through it with next().
    return q;
}

} // namespace

std::vector<DepositLine> ReadTenantDeposit(Store& store, const QString& tenantId, const ReportPeriod& period)
{
    std::vector<DepositLine> rows;
    Statement q = tenantRows(store, "xDate, xDesc, Credit, Debit, Balance", "deposit", "xDate", tenantId, period);
    while (q.next())
        rows.push_back({q.date(0), q.text(1), q.number(2), q.number(3), q.number(4)});
    return rows;
}

std::vector<PaidBillLine> ReadTenantPaidBills(Store& store, const QString& tenantId, const ReportPeriod& period)
{
    std::vector<PaidBillLine> rows;
    Statement q = tenantRows(store, "BillID, DateDue, AmtPaid, LFPaid, Shared", "baldetail", "DateDue", tenantId,
                             period);
    while (q.next())
        rows.push_back({q.text(0), q.date(1), q.number(2), q.number(3), q.text(4) == "Yes"});
    return rows;
}
