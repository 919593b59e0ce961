/*
 * Reads the rows of the reports. Each reader runs one query with bound parameters and maps every
 * result row into its line struct. BillChartData adds a total and a rounded average over its bars.
 * tenantRows builds the shared query by tenant and date range that the deposit and paid-bill
 * readers step through.
 */
#include "ReportData.h"

#include "ledger/common/StoredFlag.h"
#include "ledger/properties/Properties.h"
#include "ledger/reports/TenantBill.h"
#include "store/Statement.h"

namespace {

// A stored money column, brought to its cent once as it is read.
Money money(const Statement& q, int column)
{
    return q.money(column);
}

} // namespace

std::vector<PaymentLine> ReadPaymentHistory(Store& store, const ReportPeriod& period, qint64 propertyNo)
{
    std::vector<PaymentLine> rows;
    Statement q(store,
                "select p.xNo, p.xDate, p.TenantID, t.FirstName, t.LastName, p.Amount, p.Method, p.xNote"
                " from payentry p left join tenant t on t.ID = p.TenantID"
                " where p.xDate >= :d1 and p.xDate <= :d2 and (:p = 0 or "
                    + PropertyOfTenantSql("t")
                    + " = :p)"
                      " order by p.xDate, p.xNo");
    q.bind(":d1", period.start()).bind(":d2", period.end()).bind(":p", propertyNo).exec();
    while (q.next())
        rows.push_back(
            {q.integer(0), q.date(1), q.text(2), TenantName(q.text(3), q.text(4)), money(q, 5), q.text(6), q.text(7)});
    return rows;
}

std::vector<BillEntryLine> ReadBillEntries(Store& store, const ReportPeriod& period, qint64 propertyNo)
{
    std::vector<BillEntryLine> rows;
    Statement q(store,
                "select e.xDate, e.BillID, t.xDesc, e.Amount, e.xDueDate from billentry e"
                " left join billtype t on t.xCode = e.BillID"
                " where e.xDate >= :d1 and e.xDate <= :d2"
                " and (:p = 0 or t.PropertyNo = :p or t.PropertyNo is null)"
                " order by e.xDate, e.xNo");
    q.bind(":d1", period.start()).bind(":d2", period.end()).bind(":p", propertyNo).exec();
    while (q.next())
        rows.push_back({q.date(0), q.text(1), q.text(2), money(q, 3), q.date(4)});
    return rows;
}

Money BillChartData::total() const
{
    Money sum;
    for (const ChartBar& bar : bars)
        sum += bar.Amount;
    return sum;
}

Money BillChartData::average() const
{
    if (bars.empty())
        return ZeroMoney;
    // Half a cent goes away from zero, counted in whole cents.
    const qint64 n = qint64(bars.size());
    const qint64 cents = total().cents();
    // Rounds half a cent away from zero in whole cents. For example, 10.01 over 2 entries is 1001
    // cents: (2002 + 2) / 4 = 501, so 5.01. A total of -10.01 gives -5.01.
    const qint64 away = (2 * (cents < 0 ? -cents : cents) + n) / (2 * n);
    return Money::fromCents(cents < 0 ? -away : away);
}

BillChartData ReadBillChart(Store& store, const QString& billId, int year)
{
    BillChartData chart{billId, year, {}};
    Statement q(store,
                "select XMonth, Amount from billentry where BillID = :id and XYear = :year order by XMonth, xNo");
    q.bind(":id", billId).bind(":year", year).exec();
    while (q.next())
        chart.bars.push_back({int(q.integer(0)), money(q, 1)});
    return chart;
}

QString ReadTenantName(Store& store, const QString& tenantId)
{
    Statement q(store, "select FirstName, LastName from tenant where ID = :id");
    q.bind(":id", tenantId).exec();
    // An ID that no tenant has gives an empty name.
    return q.next() ? TenantName(q.text(0), q.text(1)) : QString();
}

namespace {

// One tenant's rows of a table whose date column lies in the period, in the
// order written.
Statement tenantRows(Store& store, const QString& columns, const QString& table, const QString& dateColumn,
                     const QString& tenantId, const ReportPeriod& period)
{
    // The columns, table and date column are pasted into the SQL text, while the tenant and the
    // dates are bound. The statement is returned already executed, and the caller steps through it
    // with next().
    Statement q(store,
                QString("select %1 from %2 where TenantID = :id and %3 >= :d1 and %3 <= :d2 order by xNo")
                    .arg(columns, table, dateColumn));
    q.bind(":id", tenantId).bind(":d1", period.start()).bind(":d2", period.end()).exec();
    return q;
}

} // namespace

std::vector<DepositLine> ReadTenantDeposit(Store& store, const QString& tenantId, const ReportPeriod& period)
{
    std::vector<DepositLine> rows;
    Statement q = tenantRows(store, "xDate, xDesc, Credit, Debit, Balance", "deposit", "xDate", tenantId, period);
    while (q.next())
        rows.push_back({q.date(0), q.text(1), money(q, 2), money(q, 3), money(q, 4)});
    return rows;
}

std::vector<PaidBillLine> ReadTenantPaidBills(Store& store, const QString& tenantId, const ReportPeriod& period)
{
    std::vector<PaidBillLine> rows;
    Statement q = tenantRows(store,
                             "BillID, DateDue, AmtPaid, LFPaid, Shared,"
                             " (SELECT coalesce(sum(w.Amount), 0) FROM waiver w WHERE w.ItemNo = baldetail.xNo)",
                             "baldetail", "DateDue", tenantId, period);
    while (q.next())
        rows.push_back({q.text(0), q.date(1), money(q, 2), money(q, 3), money(q, 5), StoredFlag::from(q.text(4))});
    return rows;
}
