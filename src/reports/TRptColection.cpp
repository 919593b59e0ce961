#include "TRptColection.h"

#include "BillChart.h"
#include "ReportData.h"
#include "ledger/Money.h"
#include "ledger/Refusal.h"
#include "ledger/Tenants.h"

#include <QPageSize>

namespace {

QString money(double amount)
{
    return FormatMoneyParens(amount);
}

constexpr Qt::Alignment Right = Qt::AlignRight;

ReportDocument currentBalances(Store& store)
{
    ReportDocument doc("Balance Information Report");
    // The tenant line's Balance stands over the items' Amount, and Latest
    // Payment over Late Fee, so the two kinds of line read as one table.
    doc.columnSets = {
        {{"Tenant ID", 3}, {"Balance", 2, Right}, {"Latest Payment", 2, Right}, {"", 2}},
        {{"", 0.6}, {"Bill ID", 2.4}, {"Amount", 2, Right}, {"Late Fee", 2, Right}, {"Date Due", 2, Right}}};
    for (const TenantBalance& t : ReadCurrentBalances(store)) {
        ReportBlock& block = doc.addBlock(t.items.empty() ? 1 : 3);
        block.row({t.TenantID, money(t.Balance), ReportDate(t.LatestPayment)}, ReportLine::Bold);
        if (!t.items.empty()) {
            block.captions(1);
            for (const OpenItem& item : t.items)
                block.row({"", item.BillID, money(item.Amount), money(item.LateFee), ReportDate(item.DateDue)},
                          ReportLine::Plain, 1);
            block.continuation.push_back({ReportLine::Row, 0, {t.TenantID + " (continued)"}, ReportLine::Bold, 0});
            block.continuation.push_back({ReportLine::Captions, 1, {}, ReportLine::Bold, 0});
        }
        block.rule();
    }
    doc.addBlock().doubleRule();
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
    doc.columnSets = {
        {{"No", 1.3, Right}, {"Date", 1.6}, {"Tenant", 2.1}, {"Amount", 1.9, Right}, {"Method", 1.2}, {"Note", 3.9}}};
    double total = 0;
    for (const PaymentLine& r : ReadPaymentHistory(store, p.period)) {
        doc.addRow({QString::number(r.xNo), ReportDate(r.xDate), r.TenantID, money(r.Amount), r.Method, r.xNote});
        total += r.Amount;
    }
    totals(doc, {"", "", "Total", money(total), "", ""});
    return doc;
}

ReportDocument billEntries(Store& store, const ReportParams& p)
{
    ReportDocument doc("Bill Entry");
    doc.captions << PeriodCaption(p.period);
    doc.columnSets = {{{"Date", 1.6}, {"Bill ID", 2.2}, {"Description", 3.8}, {"Amount", 2, Right}, {"Date Due", 1.6}}};
    double total = 0;
    for (const BillEntryLine& r : ReadBillEntries(store, p.period)) {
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
    // The average and total in the money format of the user's settings.
    doc.captions << "Bill ID : " + p.billId + ",  Period : " + QString::number(p.year)
                 << "Average Rate : " + FormatMoney(data.average()) << "Total : " + FormatMoney(data.total());
    doc.figure = [data](QPainter& painter, const QRectF& area) { DrawBillChart(painter, area, data); };
    doc.footer.pageNumbers = false;
    return doc;
}

ReportDocument tenantDeposit(Store& store, const ReportParams& p)
{
    ReportDocument doc("Tenant's Deposit");
    doc.captions << TenantCaption(p.tenantId) << TenantPeriodCaption(p.period);
    doc.columnSets = {
        {{"Date", 1.6}, {"Description", 4}, {"Credit", 1.8, Right}, {"Debit", 1.8, Right}, {"Balance", 1.8, Right}}};
    for (const DepositLine& r : ReadTenantDeposit(store, p.tenantId, p.period))
        doc.addRow({ReportDate(r.xDate), r.xDesc, money(r.Credit), money(r.Debit), money(r.Balance)});
    doc.addBlock().rule();
    return doc;
}

ReportDocument tenantPaidBills(Store& store, const ReportParams& p)
{
    ReportDocument doc("Tenant's Paid Bill");
    doc.captions << TenantCaption(p.tenantId) << TenantPeriodCaption(p.period);
    ReportColumn shared{"Shared", 1.2};
    shared.tick = true;
    doc.columnSets = {{{"Bill", 2.6}, {"Due Date", 1.8}, {"Amount", 2, Right}, {"Late Fee", 2, Right}, shared}};
    double paid = 0, fees = 0;
    for (const PaidBillLine& r : ReadTenantPaidBills(store, p.tenantId, p.period)) {
        doc.addRow({r.BillID, ReportDate(r.DateDue), money(r.AmtPaid), money(r.LFPaid), r.Shared ? "Yes" : "No"});
        paid += r.AmtPaid;
        fees += r.LFPaid;
    }
    totals(doc, {"Total", "", money(paid), money(fees), ""}).underlined = (1u << 2) | (1u << 3);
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
    if (report && report->asks == ReportAsks::Tenant && !TenantExists(store, params.tenantId)
        && !HasKeptHistory(store, params.tenantId))
        throw Refusal(RefusalText::unknownTenant(params.tenantId));
}

ReportDocument TRptColection::Document(Store& store, const QString& code, const ReportParams& params,
                                       const QDateTime& printedAt) const
{
    Check(store, code, params);
    ReportDocument doc;
    if (code == "CURBAL")
        doc = currentBalances(store);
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
    // The balance report and the chart show no print date.
    if (code != "CURBAL" && code != "BILLCHART")
        doc.footer.printedAt = printedAt;
    return doc;
}

CsvTable TRptColection::Table(Store& store, const QString& code, const ReportParams& p) const
{
    Check(store, code, p);
    CsvTable t;
    if (code == "CURBAL") {
        t.header = {"Tenant ID", "Balance", "Latest Payment", "Bill ID", "Amount", "Late Fee", "Date Due"};
        for (const TenantBalance& b : ReadCurrentBalances(store)) {
            const CsvRow tenant = {b.TenantID, CsvMoney(b.Balance), CsvDate(b.LatestPayment)};
            if (b.items.empty())
                t.rows.push_back(tenant + CsvRow{"", "", "", ""});
            for (const OpenItem& i : b.items)
                t.rows.push_back(tenant
                                 + CsvRow{i.BillID, CsvMoney(i.Amount), CsvMoney(i.LateFee), CsvDate(i.DateDue)});
        }
    } else if (code == "PAYHIST") {
        t.header = {"No", "Date", "Tenant", "Amount", "Method", "Note"};
        for (const PaymentLine& r : ReadPaymentHistory(store, p.period))
            t.rows.push_back({CsvNumber(r.xNo), CsvDate(r.xDate), r.TenantID, CsvMoney(r.Amount), r.Method, r.xNote});
    } else if (code == "BELIST") {
        t.header = {"Date", "Bill ID", "Description", "Amount", "Date Due"};
        for (const BillEntryLine& r : ReadBillEntries(store, p.period))
            t.rows.push_back({CsvDate(r.xDate), r.BillID, r.Description, CsvMoney(r.Amount), CsvDate(r.xDueDate)});
    } else if (code == "BILLCHART") {
        t.header = {"Bill ID", "Year", "Month", "Amount"};
        const BillChartData data = ReadBillChart(store, p.billId, p.year);
        for (const ChartBar& bar : data.bars)
            t.rows.push_back({data.BillID, CsvNumber(data.year), CsvNumber(bar.XMonth), CsvMoney(bar.Amount)});
    } else if (code == "TNDEP") {
        t.header = {"Date", "Description", "Credit", "Debit", "Balance"};
        for (const DepositLine& r : ReadTenantDeposit(store, p.tenantId, p.period))
            t.rows.push_back({CsvDate(r.xDate), r.xDesc, CsvMoney(r.Credit), CsvMoney(r.Debit), CsvMoney(r.Balance)});
    } else if (code == "PAIDBILL") {
        t.header = {"Bill", "Due Date", "Amount", "Late Fee", "Shared"};
        for (const PaidBillLine& r : ReadTenantPaidBills(store, p.tenantId, p.period))
            t.rows.push_back(
                {r.BillID, CsvDate(r.DateDue), CsvMoney(r.AmtPaid), CsvMoney(r.LFPaid), r.Shared ? "Yes" : "No"});
    }
    return t;
}
