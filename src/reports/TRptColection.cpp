#include "TRptColection.h"

#include "BillChart.h"
#include "ledger/common/Money.h"
#include "ledger/common/Refusal.h"
#include "ledger/deposit/SecurityDeposits.h"
#include "ledger/properties/Properties.h"
#include "ledger/reports/IncomeStatement.h"
#include "ledger/reports/ReportData.h"
#include "ledger/reports/TenantBill.h"
#include "ledger/tenants/Tenants.h"

#include <QPageSize>

namespace {

QString money(Money amount)
{
    return FormatMoneyParens(amount);
}

constexpr Qt::Alignment Right = Qt::AlignRight;

// What a tenant owes less the deposit held: the stored balance, as due.
Money balanceDue(const TenantBill& t)
{
    return -t.Balance;
}

// Each tenant's line with the deposit held and the balance due, and under
// it every open item behind that balance, fee-only items too: the items'
// Owed less the deposit is the balance due. The grand totals close it.
ReportDocument currentBalances(Store& store, const ReportParams& p)
{
    ReportDocument doc("Balance Information Report");
    // The tenant line's Balance Due and the items' Owed both end at the
    // right edge, so the sums read down one column.
    doc.columnSets = {{{"Tenant ID", 1.6},
                       ReportColumn::wrapping("Name", 3),
                       {"Latest Payment", 1.8},
                       {"Deposit Held", 1.6, Right},
                       {"Balance Due", 1.8, Right}},
                      {{"", 1},
                       {"Bill ID", 1.4},
                       ReportColumn::wrapping("Description", 2.6),
                       {"Date Due", 1.4},
                       {"Amount", 1.5, Right},
                       {"Late Fee", 1.5, Right},
                       {"Owed", 1.6, Right}}};
    Money amounts, fees, owed, deposits, balances;
    const std::vector<TenantBill> tenants = ReadTenantBills(store, p.propertyNo);
    for (const TenantBill& t : tenants) {
        ReportBlock& block = doc.addBlock(t.lines.empty() ? 1 : 3);
        block.row({t.TenantID, t.name(), ReportDate(t.LatestPayment), money(t.Deposit), money(balanceDue(t))},
                  ReportLine::Bold);
        if (!t.lines.empty()) {
            block.captions(1);
            for (const BillLine& item : t.lines) {
                block.row({"", item.BillID, item.describedInFull(), ReportDate(item.DateDue), money(item.amountOwed()),
                           money(item.feeOwed()), money(item.owed())},
                          ReportLine::Plain, 1);
                amounts += item.amountOwed();
                fees += item.feeOwed();
                owed += item.owed();
            }
            block.continuation.push_back({ReportLine::Row, 0, {t.TenantID + " (continued)"}, ReportLine::Bold, 0});
            block.continuation.push_back({ReportLine::Captions, 1, {}, ReportLine::Bold, 0});
        }
        block.rule();
        deposits += t.Deposit;
        balances += balanceDue(t);
    }
    ReportBlock& total = doc.addBlock(3);
    total.doubleRule();
    total.row({"", "Open items", "", "", money(amounts), money(fees), money(owed)}, ReportLine::Bold, 1);
    const QString counted = tenants.size() == 1 ? QString("1 tenant") : QString("%1 tenants").arg(tenants.size());
    total.row({"Total", counted, "", money(deposits), money(balances)}, ReportLine::Bold);
    return doc;
}

// The line and the totals under it stay together.
ReportLine& totals(ReportDocument& doc, const QStringList& cells)
{
    ReportBlock& block = doc.addBlock(2);
    block.rule();
    return block.row(cells, ReportLine::Bold);
}

ReportDocument paymentHistory(Store& store, const ReportParams& p)
{
    ReportDocument doc("Payment History");
    doc.captions << PeriodCaption(p.period);
    doc.columnSets = {{{"No", 0.9, Right},
                       {"Date", 1.5},
                       {"Tenant", 1.4},
                       ReportColumn::wrapping("Name", 2.2),
                       {"Amount", 1.7, Right},
                       {"Method", 1.1},
                       ReportColumn::wrapping("Note", 3)}};
    Money total;
    for (const PaymentLine& r : ReadPaymentHistory(store, p.period, p.propertyNo)) {
        doc.addRow(
            {QString::number(r.xNo), ReportDate(r.xDate), r.TenantID, r.name, money(r.Amount), r.Method, r.xNote});
        total += r.Amount;
    }
    totals(doc, {"", "", "", "Total", money(total), "", ""});
    return doc;
}

ReportDocument billEntries(Store& store, const ReportParams& p)
{
    ReportDocument doc("Bill Entry");
    doc.captions << PeriodCaption(p.period);
    doc.columnSets = {{{"Date", 1.6},
                       {"Bill ID", 2.2},
                       ReportColumn::wrapping("Description", 3.8),
                       {"Amount", 2, Right},
                       {"Date Due", 1.6}}};
    Money total;
    for (const BillEntryLine& r : ReadBillEntries(store, p.period, p.propertyNo)) {
        doc.addRow({ReportDate(r.xDate), r.BillID, r.Description, money(r.Amount), ReportDate(r.xDueDate)});
        total += r.Amount;
    }
    totals(doc, {"", "", "Total ", money(total), ""});
    return doc;
}

ReportDocument billChart(Store& store, const ReportParams& p)
{
    const BillChartData data = ReadBillChart(store, p.billId, p.year);
    ReportDocument doc("Bill Chart");
    doc.pageLayout.setOrientation(QPageLayout::Landscape);
    doc.captions << "Bill ID : " + p.billId + ",  Period : " + QString::number(p.year)
                 << "Average Rate : " + money(data.average()) << "Total : " + money(data.total());
    doc.figure = [data](QPainter& painter, const QRectF& area) { DrawBillChart(painter, area, data); };
    return doc;
}

// "Tenant : A1 (Ann Lee)" and the period under the title.
void tenantCaptions(Store& store, ReportDocument& doc, const ReportParams& p)
{
    doc.captions << TenantCaption(p.tenantId, ReadTenantName(store, p.tenantId)) << TenantPeriodCaption(p.period);
}

// Paid in is what the deposit received (`Debit`), Used what was taken from
// it (`Credit`): the words of a bank statement, not of the stored columns.
ReportDocument tenantDeposit(Store& store, const ReportParams& p)
{
    ReportDocument doc("Tenant's Deposit");
    tenantCaptions(store, doc, p);
    doc.columnSets = {{{"Date", 1.6},
                       ReportColumn::wrapping("Description", 4),
                       {"Paid in", 1.8, Right},
                       {"Used", 1.8, Right},
                       {"Balance", 1.8, Right}}};
    Money paidIn, used;
    for (const DepositLine& r : ReadTenantDeposit(store, p.tenantId, p.period)) {
        doc.addRow({ReportDate(r.xDate), r.xDesc, money(r.Debit), money(r.Credit), money(r.Balance)});
        paidIn += r.Debit;
        used += r.Credit;
    }
    totals(doc, {"Total", "", money(paidIn), money(used), ""});
    return doc;
}

ReportDocument tenantPaidBills(Store& store, const ReportParams& p)
{
    ReportDocument doc("Tenant's Paid Bill");
    tenantCaptions(store, doc, p);
    doc.columnSets = {{{"Bill", 2.6},
                       {"Due Date", 1.8},
                       {"Amount paid", 2, Right},
                       {"Fee paid", 2, Right},
                       {"Fee waived", 2, Right},
                       {"Shared", 1.2}}};
    Money paid, fees, waived;
    for (const PaidBillLine& r : ReadTenantPaidBills(store, p.tenantId, p.period)) {
        doc.addRow({r.BillID, ReportDate(r.DateDue), money(r.AmtPaid), money(r.LFPaid), money(r.FeeWaived),
                    r.Shared ? "Yes" : "No"});
        paid += r.AmtPaid;
        fees += r.LFPaid;
        waived += r.FeeWaived;
    }
    totals(doc, {"Total", "", money(paid), money(fees), money(waived), ""}).underlined = (1u << 2) | (1u << 3)
        | (1u << 4);
    return doc;
}

// What the tenants paid by bill, the late fees paid on their own line, then
// the expenses by category with their line of the form, and the net.
ReportDocument incomeAndExpenses(Store& store, const ReportParams& p)
{
    const IncomeAndExpenses s = ReadIncomeAndExpenses(store, p.period, p.propertyNo);
    ReportDocument doc("Income and Expenses");
    doc.captions << PeriodCaption(p.period);
    doc.columnSets = {{{"Line", 0.8, Right}, ReportColumn::wrapping("Description", 4.5), {"Amount", 2, Right}}};
    ReportBlock& income = doc.addBlock(2);
    income.row({"", "Income"}, ReportLine::Bold);
    for (const IncomeLine& l : s.income)
        income.row({"", l.Description.isEmpty() ? l.BillID : l.BillID + " (" + l.Description + ")", money(l.Amount)});
    income.row({"", "Late fees", money(s.lateFees)});
    totals(doc, {"", "Total income", money(s.totalIncome())});
    ReportBlock& expenses = doc.addBlock(2);
    expenses.row({"", "Expenses"}, ReportLine::Bold);
    for (const ExpenseLine& l : s.expenses)
        expenses.row({QString::number(l.TaxLine), l.Category, money(l.Amount)});
    totals(doc, {"", "Total expenses", money(s.totalExpenses())});
    ReportBlock& net = doc.addBlock(2);
    net.doubleRule();
    net.row({"", "Net income", money(s.net())}, ReportLine::Bold);
    return doc;
}

// The form's lines down, a column per property across, and their total.
ReportDocument scheduleSummary(Store& store, const ReportParams& p)
{
    const ScheduleSummary s = ReadScheduleSummary(store, p.period, p.propertyNo);
    ReportDocument doc("Schedule E summary");
    doc.captions << PeriodCaption(p.period);
    ReportColumns columns = {{"Line", 0.8, Right}, ReportColumn::wrapping("Description", 3.5)};
    for (const QString& name : s.properties)
        columns.push_back(ReportColumn{name, 1.8, Qt::AlignRight});
    if (s.properties.size() > 1)
        columns.push_back({"Total", 1.8, Qt::AlignRight});
    doc.columnSets = {columns};
    for (const ScheduleLine& l : s.lines) {
        QStringList cells = {QString::number(l.line), l.caption};
        Money total;
        for (const Money& m : l.amounts) {
            cells << money(m);
            total += m;
        }
        if (s.properties.size() > 1)
            cells << money(total);
        if (l.line >= 20) {
            ReportBlock& block = doc.addBlock(2);
            block.rule();
            block.row(cells, ReportLine::Bold);
        } else {
            doc.addRow(cells);
        }
    }
    return doc;
}

// The tenant's latest security deposit: what was received, each deduction,
// and the refund or what is still owed; before the return, what is held.
ReportDocument securityDeposit(Store& store, const ReportParams& p)
{
    ReportDocument doc("Security Deposit Statement");
    doc.captions << TenantCaption(p.tenantId, ReadTenantName(store, p.tenantId));
    doc.columnSets = {{{"Date", 1.6}, ReportColumn::wrapping("Description", 4.5), {"Amount", 2, Right}}};
    const std::optional<SecurityDeposit> d = FindSecurityDeposit(store, p.tenantId);
    if (!d) {
        doc.addRow({"", "No security deposit was received", ""});
        return doc;
    }
    if (d->MoveOut.isValid())
        doc.captions << "Moved out : " + ReportDate(d->MoveOut);
    doc.addRow({ReportDate(d->received), "Security deposit received", money(d->receivedAmount)});
    if (!d->returned) {
        totals(doc, {"", "Held", money(d->held())});
        return doc;
    }
    for (const SecurityDeduction& x : d->deductions)
        doc.addRow({ReportDate(d->returnedOn), "Deduction: " + x.name, money(-x.amount)});
    totals(doc, {"", "Total deductions", money(-d->deducted())});
    ReportBlock& result = doc.addBlock(2);
    result.doubleRule();
    result.row({ReportDate(d->returnedOn), "Refund", money(d->refund)}, ReportLine::Bold);
    if (d->deducted() > d->receivedAmount)
        result.row({"", "Still owed", money(d->owed)}, ReportLine::Bold);
    return doc;
}

} // namespace

const std::vector<TRptColection::Report>& TRptColection::reports()
{
    static const std::vector<Report> all = {
        {"CURBAL", "Balance Information Report", ReportAsks::Nothing},
        {"PAYHIST", "Payment History", ReportAsks::Period},
        {"BELIST", "Bill Entry", ReportAsks::Period},
        {"BILLCHART", "Bill Chart", ReportAsks::BillChart},
        {"TNDEP", "Tenant's Deposit", ReportAsks::Tenant},
        {"PAIDBILL", "Tenant's Paid Bill", ReportAsks::Tenant},
        {"INCEXP", "Income and Expenses", ReportAsks::Period},
        {"SCHEDE", "Schedule E summary", ReportAsks::Period},
        {"SECDEP", "Security Deposit Statement", ReportAsks::TenantAlone},
    };
    return all;
}

const TRptColection::Report* TRptColection::find(const QString& code)
{
    for (const Report& r : reports())
        if (r.code == code)
            return &r;
    return nullptr;
}

void TRptColection::Check(const QString& code, const ReportParams& params) const
{
    const Report* report = find(code);
    if (!report)
        return;
    switch (report->asks) {
    case ReportAsks::Nothing: return;
    case ReportAsks::Tenant:
        if (params.tenantId.trimmed().isEmpty())
            throw Refusal("Tenant ID can not be blank");
        [[fallthrough]];
    case ReportAsks::Period: CheckPeriod(params.period); return;
    case ReportAsks::TenantAlone:
        if (params.tenantId.trimmed().isEmpty())
            throw Refusal("Tenant ID can not be blank");
        return;
    case ReportAsks::BillChart:
        if (params.billId.trimmed().isEmpty())
            throw Refusal("Bill ID can not be blank");
        return;
    }
}

void TRptColection::Check(Store& store, const QString& code, const ReportParams& params) const
{
    Check(code, params);
    // A tenant's report of an ID no tenant has (nor had: a deleted tenant's
    // bills are kept) would be empty; say so instead.
    const Report* report = find(code);
    if (report && (report->asks == ReportAsks::Tenant || report->asks == ReportAsks::TenantAlone)
        && !TenantExists(store, params.tenantId) && !HasKeptHistory(store, params.tenantId))
        throw Refusal(RefusalText::unknownTenant(params.tenantId));
}

ReportDocument TRptColection::Document(Store& store, const QString& code, const ReportParams& params,
                                       const QDateTime& printedAt) const
{
    Check(store, code, params);
    ReportDocument doc;
    if (code == "CURBAL")
        doc = currentBalances(store, params);
    else if (code == "PAYHIST")
        doc = paymentHistory(store, params);
    else if (code == "BELIST")
        doc = billEntries(store, params);
    else if (code == "BILLCHART")
        doc = billChart(store, params);
    else if (code == "TNDEP")
        doc = tenantDeposit(store, params);
    else if (code == "PAIDBILL")
        doc = tenantPaidBills(store, params);
    else if (code == "INCEXP")
        doc = incomeAndExpenses(store, params);
    else if (code == "SCHEDE")
        doc = scheduleSummary(store, params);
    else if (code == "SECDEP")
        doc = securityDeposit(store, params);
    // A report narrowed to one property says which.
    if (params.propertyNo)
        doc.captions << "Property : " + PropertyName(store, params.propertyNo);
    // Every report says when it was printed (and its pages are numbered).
    doc.footer.printedAt = printedAt;
    return doc;
}

CsvTable TRptColection::Table(Store& store, const QString& code, const ReportParams& p) const
{
    Check(store, code, p);
    CsvTable t;
    if (code == "CURBAL") {
        t.header = {"Tenant ID",   "Tenant name", "Latest Payment", "Deposit Held", "Balance Due", "Bill ID",
                    "Description", "Date Due",    "Amount",         "Late Fee",     "Owed",        "Fee waived"};
        for (const TenantBill& b : ReadTenantBills(store, p.propertyNo)) {
            const CsvRow tenant = {b.TenantID, b.name(), CsvDate(b.LatestPayment), CsvMoney(b.Deposit),
                                   CsvMoney(balanceDue(b))};
            if (b.lines.empty())
                t.rows.push_back(tenant + CsvRow{"", "", "", "", "", "", ""});
            for (const BillLine& i : b.lines)
                t.rows.push_back(tenant
                                 + CsvRow{i.BillID, i.Description, CsvDate(i.DateDue), CsvMoney(i.amountOwed()),
                                          CsvMoney(i.feeOwed()), CsvMoney(i.owed()), CsvMoney(i.FeeWaived)});
        }
    } else if (code == "PAYHIST") {
        t.header = {"No", "Date", "Tenant", "Tenant name", "Amount", "Method", "Note"};
        for (const PaymentLine& r : ReadPaymentHistory(store, p.period, p.propertyNo))
            t.rows.push_back(
                {CsvNumber(r.xNo), CsvDate(r.xDate), r.TenantID, r.name, CsvMoney(r.Amount), r.Method, r.xNote});
    } else if (code == "BELIST") {
        t.header = {"Date", "Bill ID", "Description", "Amount", "Date Due"};
        for (const BillEntryLine& r : ReadBillEntries(store, p.period, p.propertyNo))
            t.rows.push_back({CsvDate(r.xDate), r.BillID, r.Description, CsvMoney(r.Amount), CsvDate(r.xDueDate)});
    } else if (code == "INCEXP") {
        // One row per line of the statement: what it is, its line of the form, the amount.
        t.header = {"Section", "Line", "Description", "Amount"};
        const IncomeAndExpenses s = ReadIncomeAndExpenses(store, p.period, p.propertyNo);
        for (const IncomeLine& l : s.income)
            t.rows.push_back({"Income", "", l.Description.isEmpty() ? l.BillID : l.BillID + " (" + l.Description + ")",
                              CsvMoney(l.Amount)});
        t.rows.push_back({"Income", "", "Late fees", CsvMoney(s.lateFees)});
        for (const ExpenseLine& l : s.expenses)
            t.rows.push_back({"Expense", CsvNumber(l.TaxLine), l.Category, CsvMoney(l.Amount)});
    } else if (code == "SCHEDE") {
        const ScheduleSummary s = ReadScheduleSummary(store, p.period, p.propertyNo);
        t.header = QStringList{"Line", "Description"} + s.properties;
        for (const ScheduleLine& l : s.lines) {
            CsvRow row = {CsvNumber(l.line), l.caption};
            for (const Money& m : l.amounts)
                row << CsvMoney(m);
            t.rows.push_back(row);
        }
    } else if (code == "SECDEP") {
        // One row per line of the statement, deductions negative.
        t.header = {"Tenant ID", "Tenant name", "Date", "Description", "Amount"};
        const CsvRow tenant = {p.tenantId, ReadTenantName(store, p.tenantId)};
        if (const std::optional<SecurityDeposit> d = FindSecurityDeposit(store, p.tenantId)) {
            t.rows.push_back(tenant
                             + CsvRow{CsvDate(d->received), "Security deposit received", CsvMoney(d->receivedAmount)});
            if (d->returned) {
                for (const SecurityDeduction& x : d->deductions)
                    t.rows.push_back(tenant
                                     + CsvRow{CsvDate(d->returnedOn), "Deduction: " + x.name, CsvMoney(-x.amount)});
                t.rows.push_back(tenant + CsvRow{CsvDate(d->returnedOn), "Refund", CsvMoney(d->refund)});
            }
        }
    } else if (code == "BILLCHART") {
        t.header = {"Bill ID", "Year", "Month", "Amount"};
        const BillChartData data = ReadBillChart(store, p.billId, p.year);
        for (const ChartBar& bar : data.bars)
            t.rows.push_back({data.BillID, CsvNumber(data.year), CsvNumber(bar.XMonth), CsvMoney(bar.Amount)});
    } else if (code == "TNDEP" || code == "PAIDBILL") {
        // Whose rows they are, on every row, as in the report's caption.
        const CsvRow tenant = {p.tenantId, ReadTenantName(store, p.tenantId)};
        if (code == "TNDEP") {
            t.header = {"Tenant ID", "Tenant name", "Date", "Description", "Paid in", "Used", "Balance"};
            for (const DepositLine& r : ReadTenantDeposit(store, p.tenantId, p.period))
                t.rows.push_back(
                    tenant
                    + CsvRow{CsvDate(r.xDate), r.xDesc, CsvMoney(r.Debit), CsvMoney(r.Credit), CsvMoney(r.Balance)});
        } else {
            t.header = {"Tenant ID",   "Tenant name", "Bill",       "Due Date",
                        "Amount paid", "Fee paid",    "Fee waived", "Shared"};
            for (const PaidBillLine& r : ReadTenantPaidBills(store, p.tenantId, p.period))
                t.rows.push_back(tenant
                                 + CsvRow{r.BillID, CsvDate(r.DateDue), CsvMoney(r.AmtPaid), CsvMoney(r.LFPaid),
                                          CsvMoney(r.FeeWaived), r.Shared ? "Yes" : "No"});
        }
    }
    return t;
}
