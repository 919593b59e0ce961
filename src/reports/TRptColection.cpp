/*
 * Builds the gallery's reports from the store, each both as a printable ReportDocument and as a
 * CsvTable. Document and table each run Check first, then branch on the report code. Each printed
 * builder sets column sets with relative widths, adds rows and closes with a totals block kept
 * with its rule. The two long reports (balances, payment history) compute their totals up front
 * and give their blocks lazily through blockSource, from a row vector and a CellTexts cache shared
 * by every call. The CSV side writes English header names, which Table then turns into translated
 * captions.
 */
#include "TRptColection.h"

#include "BillChart.h"
#include "ledger/common/Money.h"
#include "ledger/common/Refusal.h"
#include "ledger/common/StoredWords.h"
#include "ledger/deposit/Deposit.h"
#include "ledger/deposit/SecurityDeposits.h"
#include "ledger/properties/Properties.h"
#include "ledger/reports/IncomeStatement.h"
#include "ledger/reports/RentRoll.h"
#include "ledger/reports/ReportData.h"
#include "ledger/reports/TenantBill.h"
#include "ledger/tenants/Tenants.h"
#include "store/Clock.h"
#include "store/Schema.h"
#include "store/Words.h"

#include <QHash>
#include <QPageSize>
#include <algorithm>
#include <memory>

namespace {

// Every amount the builders print goes through this one formatter, so a total and the cached cell
// texts of CellTexts read alike for equal amounts.
QString money(Money amount)
{
    return FormatMoneyParens(amount);
}

// Short alias for the alignment of the amount columns in the column sets below.
constexpr Qt::Alignment Right = Qt::AlignRight;

// What a tenant owes less the deposit held: the stored balance, as due.
Money balanceDue(const TenantBill& t)
{
    // Used for the printed tenant line, the grand total and the CSV's Balance Due alike, so the
    // three always agree in sign.
    return -t.Balance;
}

// The texts of the amounts and dates a long report's rows repeat (rents,
// fees, due days), each made once: its lines are made again for each pass
// of the layout and for each page drawn.
class CellTexts
{
public:
    // Keyed by the amount in cents: every row with the same amount shares one text.
    QString money(Money amount)
    {
        return made(m_money, amount.cents(), [&] { return FormatMoneyParens(amount); });
    }
    // Keyed by the Julian day number, so equal dates share one text.
    QString date(const QDate& day)
    {
        return made(m_dates, day.toJulianDay(), [&] { return ReportDate(day); });
    }

private:
    // On a miss the text is made, stored and the stored copy returned. When the table already
    // holds 4096 texts it is emptied first: the 4097th distinct amount becomes the only entry, and
    // the next repeat of an earlier one is made again.
    template <class Make> static QString made(QHash<qint64, QString>& texts, qint64 key, Make make)
    {
        if (const auto it = texts.constFind(key); it != texts.constEnd())
            return *it;
        if (texts.size() >= 4096) // a report of many different amounts: no use keeping them all
            texts.clear();
        return *texts.insert(key, make());
    }

    // Two tables because cents and day numbers are both qint64 and could be equal while meaning
    // different texts.
    QHash<qint64, QString> m_money, m_dates;
};

// A tenant's line with the deposit held and the balance due, and under it
// every open item behind that balance, fee-only items too: the items' Owed
// less the deposit is the balance due.
ReportBlock tenantBalanceBlock(const TenantBill& t, CellTexts& texts)
{
    // Built afresh each time the block source is called, so it must depend only on the tenant's
    // row and the shared texts.
    ReportBlock block;
    // With no open items only the tenant row is held on its page; otherwise it stays with the
    // captions and the first item below it.
    block.keepTogether = t.lines.empty() ? 1 : 3;
    // Cells follow column set 0: ID, name, latest payment, deposit held (captioned Credit),
    // balance due.
    block.row({t.TenantID, t.name(), texts.date(t.LatestPayment), texts.money(t.Deposit), texts.money(balanceDue(t))},
              ReportLine::Bold);
    if (!t.lines.empty()) {
        // Captions of column set 1 head the items, since those columns differ from the tenant
        // line's.
        block.captions(1);
        // Item rows use set 1, whose first, empty column indents them under the tenant ID.
        for (const BillLine& item : t.lines)
            block.row({"", item.BillID, item.describedInFull(), texts.date(item.DateDue),
                       texts.money(item.amountOwed()), texts.money(item.feeOwed()), texts.money(item.owed())},
                      ReportLine::Plain, 1);
        // When the items run onto another page, that page opens with these two lines: the tenant
        // ID marked as continued, then set 1's captions again.
        block.continuation.push_back(
            {ReportLine::Row, 0, {Words::tr("%1 (continued)").arg(t.TenantID)}, ReportLine::Bold, 0});
        block.continuation.push_back({ReportLine::Captions, 1, {}, ReportLine::Bold, 0});
    }
    // A rule closes each tenant's block, with or without items.
    block.rule();
    return block;
}

// Every tenant's block (tenantBalanceBlock), then the grand totals. The
// blocks are made from the tenants' rows as the pages are laid out and
// drawn, so a report of every tenant holds their rows, not their lines.
ReportDocument currentBalances(Store& store, const ReportParams& p)
{
    // The grand totals are summed once over all tenants here; the tenant blocks are made later,
    // again for each layout pass and page drawn.
    ReportDocument doc(Words::tr("Balance Information Report"));
    // The tenant line's Balance Due and the items' Owed both end at the
    // right edge, so the sums read down one column.
    doc.columnSets = {{{Words::tr("Tenant ID"), 1.6},
                       ReportColumn::wrapping(Words::tr("Name"), 3),
                       {Words::tr("Latest Payment"), 1.8},
                       {Words::tr("Credit"), 1.6, Right},
                       {Words::tr("Balance Due"), 1.8, Right}},
                      {{"", 1},
                       {Words::tr("Bill ID", "the caption of a report's column of bill types"), 1.4},
                       ReportColumn::wrapping(Words::tr("Description"), 2.6),
                       {Words::tr("Date Due"), 1.4},
                       {Words::tr("Amount"), 1.5, Right},
                       {Words::tr("Late Fee"), 1.5, Right},
                       {Words::tr("Owed"), 1.6, Right}}};
    // Owed sums item.owed(), while balances sums each tenant's balance due, which by the comment
    // above also takes off the deposit.
    Money amounts, fees, owed, deposits, balances;
    // Shared so that every copy of the block source lambda reads the one vector, which lives as
    // long as the document does.
    auto tenants = std::make_shared<const std::vector<TenantBill>>(ReadTenantBills(store, p.propertyNo));
    for (const TenantBill& t : *tenants) {
        for (const BillLine& item : t.lines) {
            amounts += item.amountOwed();
            fees += item.feeOwed();
            owed += item.owed();
        }
        deposits += t.Deposit;
        balances += balanceDue(t);
    }
    ReportBlock total;
    // The double rule and both total rows stay on one page.
    total.keepTogether = 3;
    total.doubleRule();
    total.row({"", Words::tr("Open items"), "", "", money(amounts), money(fees), money(owed)}, ReportLine::Bold, 1);
    // The %n form lets a translation choose the plural for the tenant count.
    const QString counted = Words::tr("%n tenant(s)", nullptr, int(tenants->size()));
    total.row({Words::tr("Total"), counted, "", money(deposits), money(balances)}, ReportLine::Bold);
    // Gives the blocks from index `from` on, ending as soon as `take` returns false. Index i is
    // tenant i and index tenants->size() is the totals block, so a page can start at any tenant or
    // at the totals.
    doc.blockSource = [tenants, total, texts = std::make_shared<CellTexts>()](qsizetype from,
                                                                              const ReportDocument::Take& take) {
        for (size_t i = size_t(from); i < tenants->size(); ++i)
            if (!take(tenantBalanceBlock((*tenants)[i], *texts)))
                return;
        // The totals come when `from` is at most the tenant count. With 3 tenants, from 3 gives
        // only the totals block and from 4 gives nothing.
        if (size_t(from) <= tenants->size())
            take(total);
    };
    return doc;
}

// The line and the totals under it stay together.
ReportBlock totalsBlock(const QStringList& cells)
{
    // Two kept lines: the rule and the bold totals row.
    ReportBlock block;
    block.keepTogether = 2;
    block.rule();
    block.row(cells, ReportLine::Bold);
    return block;
}

// Returns the new totals row so that a caller can set more of it, as tenantPaidBills does with its
// underlines; it is used at once, before another block is added.
ReportLine& totals(ReportDocument& doc, const QStringList& cells)
{
    doc.blocks.push_back(totalsBlock(cells));
    return doc.blocks.back().lines.back();
}

// Only the payments' total is worked out now; each payment's row is made when its page is laid out
// or drawn.
ReportDocument paymentHistory(Store& store, const ReportParams& p)
{
    ReportDocument doc(Words::tr("Payment History"));
    doc.captions << PeriodCaption(p.period);
    doc.columnSets = {{{Words::tr("No"), 0.9, Right},
                       {Words::tr("Date"), 1.5},
                       {Words::tr("Tenant"), 1.4},
                       ReportColumn::wrapping(Words::tr("Name"), 2.2),
                       {Words::tr("Amount"), 1.7, Right},
                       {Words::tr("Method"), 1.1},
                       ReportColumn::wrapping(Words::tr("Note"), 3)}};
    // A payment's line is made as its page is laid out or drawn.
    auto payments = std::make_shared<const std::vector<PaymentLine>>(ReadPaymentHistory(store, p.period, p.propertyNo));
    Money total;
    for (const PaymentLine& r : *payments)
        total += r.Amount;
    // The closing totals block is built once and carried by copy in the lambda.
    doc.blockSource = [payments, last = totalsBlock({"", "", "", Words::tr("Total"), money(total), "", ""}),
                       texts = std::make_shared<CellTexts>()](qsizetype from, const ReportDocument::Take& take) {
        // One block reused for every payment: its lines are cleared each pass, so it holds just
        // that payment's row.
        ReportBlock line;
        for (size_t i = size_t(from); i < payments->size(); ++i) {
            const PaymentLine& r = (*payments)[i];
            line.lines.clear();
            // The method is shown in the reader's words here, while the CSV writes it as stored.
            line.row({QString::number(r.xNo), texts->date(r.xDate), r.TenantID, r.name, texts->money(r.Amount),
                      StoredWords::shown(r.Method), r.xNote});
            if (!take(line))
                return;
        }
        // As in currentBalances, index payments->size() stands for the totals block.
        if (size_t(from) <= payments->size())
            take(last);
    };
    return doc;
}

// Built all at once: every row is added to the document here.
ReportDocument billEntries(Store& store, const ReportParams& p)
{
    ReportDocument doc(Words::tr("Bill Entry"));
    doc.captions << PeriodCaption(p.period);
    doc.columnSets = {{{Words::tr("Date"), 1.6},
                       {Words::tr("Bill ID", "the caption of a report's column of bill types"), 2.2},
                       ReportColumn::wrapping(Words::tr("Description"), 3.8),
                       {Words::tr("Amount"), 2, Right},
                       {Words::tr("Date Due"), 1.6}}};
    Money total;
    for (const BillEntryLine& r : ReadBillEntries(store, p.period, p.propertyNo)) {
        doc.addRow({ReportDate(r.xDate), r.BillID, r.Description, money(r.Amount), ReportDate(r.xDueDate)});
        total += r.Amount;
    }
    totals(doc, {"", "", Words::tr("Total "), money(total), ""});
    return doc;
}

// Landscape for the month bars; the average and total read from the chart data go in the captions
// above the figure.
ReportDocument billChart(Store& store, const ReportParams& p)
{
    const BillChartData data = ReadBillChart(store, p.billId, p.year);
    ReportDocument doc(Words::tr("Bill Chart"));
    doc.pageLayout.setOrientation(QPageLayout::Landscape);
    doc.captions << Words::tr("Bill ID : %1,  Period : %2").arg(p.billId, QString::number(p.year))
                 << Words::tr("Average Rate : %1").arg(money(data.average()))
                 << Words::tr("Total : %1").arg(money(data.total()));
    // The chart data is copied into the figure, which draws it into whatever area the layout gives
    // it.
    doc.figure = [data](QPainter& painter, const QRectF& area) { DrawBillChart(painter, area, data); };
    return doc;
}

// "Tenant : A1 (Ann Lee)" and the period under the title.
void tenantCaptions(Store& store, ReportDocument& doc, const ReportParams& p)
{
    // Name from the store by ID, then the period caption for a tenant's report.
    doc.captions << TenantCaption(p.tenantId, ReadTenantName(store, p.tenantId)) << TenantPeriodCaption(p.period);
}

// Paid in is what the deposit received (`Debit`), Used what was taken from
// it (`Credit`): the words of a bank statement, not of the stored columns.
ReportDocument tenantDeposit(Store& store, const ReportParams& p)
{
    // Debit sums as Paid in and Credit as Used; the running Balance column is left blank in the
    // totals row.
    ReportDocument doc(Words::tr("Tenant's Deposit"));
    tenantCaptions(store, doc, p);
    doc.columnSets = {{{Words::tr("Date"), 1.6},
                       ReportColumn::wrapping(Words::tr("Description"), 4),
                       {Words::tr("Paid in"), 1.8, Right},
                       {Words::tr("Used"), 1.8, Right},
                       {Words::tr("Balance"), 1.8, Right}}};
    Money paidIn, used;
    for (const DepositLine& r : ReadTenantDeposit(store, p.tenantId, p.period)) {
        doc.addRow(
            {ReportDate(r.xDate), DepositText::shown(r.xDesc), money(r.Debit), money(r.Credit), money(r.Balance)});
        paidIn += r.Debit;
        used += r.Credit;
    }
    totals(doc, {Words::tr("Total"), "", money(paidIn), money(used), ""});
    return doc;
}

// Three amount columns are summed; the bill, due date and Shared columns stay blank in the totals.
ReportDocument tenantPaidBills(Store& store, const ReportParams& p)
{
    ReportDocument doc(Words::tr("Tenant's Paid Bill"));
    tenantCaptions(store, doc, p);
    doc.columnSets = {{{Words::tr("Bill"), 2.6},
                       {Words::tr("Due Date"), 1.8},
                       {Words::tr("Amount paid"), 2, Right},
                       {Words::tr("Fee paid"), 2, Right},
                       {Words::tr("Fee waived"), 2, Right},
                       {Words::tr("Shared"), 1.2}}};
    Money paid, fees, waived;
    for (const PaidBillLine& r : ReadTenantPaidBills(store, p.tenantId, p.period)) {
        doc.addRow({r.BillID, ReportDate(r.DateDue), money(r.AmtPaid), money(r.LFPaid), money(r.FeeWaived),
                    StoredWords::shown(YesNoText(r.Shared))});
        paid += r.AmtPaid;
        fees += r.LFPaid;
        waived += r.FeeWaived;
    }
    // Bits 2, 3 and 4 (value 28) underline the totals of the 0-based columns Amount paid, Fee paid
    // and Fee waived.
    totals(doc, {Words::tr("Total"), "", money(paid), money(fees), money(waived), ""}).underlined = (1u << 2)
        | (1u << 3) | (1u << 4);
    return doc;
}

// What the tenants paid by bill, the late fees paid on their own line, then
// the expenses by category with their line of the form, and the net.
ReportDocument incomeAndExpenses(Store& store, const ReportParams& p)
{
    // Four blocks: income, its totals, expenses with theirs, then the net under a double rule.
    const IncomeAndExpenses s = ReadIncomeAndExpenses(store, p.period, p.propertyNo);
    ReportDocument doc(Words::tr("Income and Expenses"));
    doc.captions << PeriodCaption(p.period);
    doc.columnSets = {{{Words::tr("Line"), 0.8, Right},
                       ReportColumn::wrapping(Words::tr("Description"), 4.5),
                       {Words::tr("Amount"), 2, Right}}};
    // The section heading stays with its first line.
    ReportBlock& income = doc.addBlock(2);
    income.row({"", Words::tr("Income")}, ReportLine::Bold);
    for (const IncomeLine& l : s.income)
        income.row({"", l.Description.isEmpty() ? l.BillID : l.BillID + " (" + l.Description + ")", money(l.Amount)});
    income.row({"", Words::tr("Late fees"), money(s.lateFees)});
    // Total income closes the income section as its own block, kept with its rule.
    totals(doc, {"", Words::tr("Total income"), money(s.totalIncome())});
    ReportBlock& expenses = doc.addBlock(2);
    expenses.row({"", Words::tr("Expenses")}, ReportLine::Bold);
    for (const ExpenseLine& l : s.expenses)
        expenses.row({QString::number(l.TaxLine), StoredWords::shown(l.Category), money(l.Amount)});
    totals(doc, {"", Words::tr("Total expenses"), money(s.totalExpenses())});
    ReportBlock& net = doc.addBlock(2);
    net.doubleRule();
    net.row({"", Words::tr("Net income"), money(s.net())}, ReportLine::Bold);
    return doc;
}

// The year's tax summary: the US form's, or where the region is in Germany the German one's.
ScheduleSummary taxSummary(Store& store, const ReportParams& p)
{
    // Both readers give a ScheduleSummary, so one builder and one CSV branch serve either form.
    return AnlageVInForce() ? ReadAnlageVSummary(store, p.period, p.propertyNo)
                            : ReadScheduleSummary(store, p.period, p.propertyNo);
}

// The form's lines down, a column per property across, and their total.
ReportDocument scheduleSummary(Store& store, const ReportParams& p)
{
    // The title follows the same test as taxSummary, so it names the figures it shows.
    const ScheduleSummary s = taxSummary(store, p);
    ReportDocument doc(AnlageVInForce() ? Words::tr("Anlage V summary") : Words::tr("Schedule E summary"));
    doc.captions << PeriodCaption(p.period);
    ReportColumns columns = {{Words::tr("Line"), 0.8, Right}, ReportColumn::wrapping(Words::tr("Description"), 3.5)};
    // One amount column per property, in the order of s.properties; each line's amounts are taken
    // in that order.
    for (const QString& name : s.properties)
        columns.push_back(ReportColumn{name, 1.8, Qt::AlignRight});
    // A Total column only for two or more properties: with one it would repeat that property's
    // column.
    if (s.properties.size() > 1)
        columns.push_back({Words::tr("Total"), 1.8, Qt::AlignRight});
    doc.columnSets = {columns};
    for (const ScheduleLine& l : s.lines) {
        // A line number of 0 leaves the cell empty, as for a heading line.
        QStringList cells = {l.line ? QString::number(l.line) : QString(), l.caption};
        Money total;
        for (const Money& m : l.amounts) {
            cells << money(m);
            total += m;
        }
        if (s.properties.size() > 1)
            cells << money(total);
        // A total line gets a block of its own, its rule kept with the bold row; other lines are
        // plain rows.
        if (l.total) {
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
    // Only the tenant caption here; a move-out date is added below only when one is known.
    ReportDocument doc(Words::tr("Security Deposit Statement"));
    doc.captions << TenantCaption(p.tenantId, ReadTenantName(store, p.tenantId));
    doc.columnSets = {{{Words::tr("Date"), 1.6},
                       ReportColumn::wrapping(Words::tr("Description"), 4.5),
                       {Words::tr("Amount"), 2, Right}}};
    const std::optional<SecurityDeposit> d = FindSecurityDeposit(store, p.tenantId);
    // No deposit found: one explanatory row and no totals.
    if (!d) {
        doc.addRow({"", Words::tr("No security deposit was received"), ""});
        return doc;
    }
    if (d->MoveOut.isValid())
        doc.captions << Words::tr("Moved out : %1").arg(ReportDate(d->MoveOut));
    doc.addRow({ReportDate(d->received), Words::tr("Security deposit received"), money(d->receivedAmount)});
    // Not yet returned: the amount held closes the statement and no deductions are shown.
    if (!d->returned) {
        totals(doc, {"", Words::tr("Held"), money(d->held())});
        return doc;
    }
    // Each deduction is dated at the return and printed negative, as is their total.
    for (const SecurityDeduction& x : d->deductions)
        doc.addRow({ReportDate(d->returnedOn), Words::tr("Deduction: %1").arg(x.name), money(-x.amount)});
    totals(doc, {"", Words::tr("Total deductions"), money(-d->deducted())});
    ReportBlock& result = doc.addBlock(2);
    result.doubleRule();
    result.row({ReportDate(d->returnedOn), Words::tr("Refund"), money(d->refund)}, ReportLine::Bold);
    // The Still owed row shows only when the deductions exceed what was received: 500 received and
    // 650 deducted show both the refund row and d->owed.
    if (d->deducted() > d->receivedAmount)
        result.row({"", Words::tr("Still owed"), money(d->owed)}, ReportLine::Bold);
    return doc;
}

// Every tenant with the lease's dates, this month's rent, the security
// deposit held, the credit and the balance due; their totals close it.
ReportDocument rentRoll(Store& store, const ReportParams& p)
{
    // The month is today's, not one from the parameters; the CSV reads the rent roll for today as
    // well.
    const QDate month = Clock::today();
    ReportDocument doc(Words::tr("Rent Roll"));
    // Nine columns: across the page, so that names and units keep to a line.
    doc.pageLayout.setOrientation(QPageLayout::Landscape);
    doc.captions << Words::tr("Month : %1 %2").arg(MonthName(month.month())).arg(month.year());
    doc.columnSets = {{{Words::tr("Tenant ID"), 1.4},
                       ReportColumn::wrapping(Words::tr("Name"), 2.2),
                       ReportColumn::wrapping(Words::tr("Unit"), 1.8),
                       {Words::tr("Move-in"), 1.4},
                       {Words::tr("Move-out"), 1.4},
                       {Words::tr("Rent"), 1.6, Right},
                       {Words::tr("Security Deposit"), 1.6, Right},
                       {Words::tr("Credit"), 1.5, Right},
                       {Words::tr("Balance Due"), 1.6, Right}}};
    Money rent, held, credit, due;
    const std::vector<RentRollLine> lines = ReadRentRoll(store, month, p.propertyNo);
    for (const RentRollLine& l : lines) {
        // Property and unit share one cell, "Property, Unit", or the property alone when the unit
        // is empty; the CSV keeps them apart.
        doc.addRow({l.TenantID, l.name, l.Unit.isEmpty() ? l.Property : l.Property + ", " + l.Unit,
                    ReportDate(l.MoveIn), ReportDate(l.MoveOut), money(l.rent), money(l.depositHeld), money(l.credit),
                    money(l.balanceDue)});
        rent += l.rent;
        held += l.depositHeld;
        credit += l.credit;
        due += l.balanceDue;
    }
    // The count sits in the Name column of the totals row.
    const QString counted = Words::tr("%n tenant(s)", nullptr, int(lines.size()));
    totals(doc, {Words::tr("Total"), counted, "", "", "", money(rent), money(held), money(credit), money(due)});
    return doc;
}

} // namespace

// A function-local static, built on the first call, so the pointers find returns stay valid. The
// titles are only marked for translation here; shownTitle translates them when shown. `asks`
// drives Check.
const std::vector<TRptColection::Report>& TRptColection::reports()
{
    static const std::vector<Report> all = {
        {"CURBAL", QT_TRANSLATE_NOOP("Words", "Balance Information Report"), ReportAsks::Nothing},
        {"PAYHIST", QT_TRANSLATE_NOOP("Words", "Payment History"), ReportAsks::Period},
        {"BELIST", QT_TRANSLATE_NOOP("Words", "Bill Entry"), ReportAsks::Period},
        {"BILLCHART", QT_TRANSLATE_NOOP("Words", "Bill Chart"), ReportAsks::BillChart},
        {"TNDEP", QT_TRANSLATE_NOOP("Words", "Tenant's Deposit"), ReportAsks::Tenant},
        {"PAIDBILL", QT_TRANSLATE_NOOP("Words", "Tenant's Paid Bill"), ReportAsks::Tenant},
        {"INCEXP", QT_TRANSLATE_NOOP("Words", "Income and Expenses"), ReportAsks::Period},
        {"SCHEDE", QT_TRANSLATE_NOOP("Words", "Schedule E summary"), ReportAsks::Period},
        {"SECDEP", QT_TRANSLATE_NOOP("Words", "Security Deposit Statement"), ReportAsks::TenantAlone},
        {"RENTROLL", QT_TRANSLATE_NOOP("Words", "Rent Roll"), ReportAsks::Nothing},
    };
    return all;
}

// A linear search of the ten reports; an unknown code gives nullptr.
const TRptColection::Report* TRptColection::find(const QString& code)
{
    for (const Report& r : reports())
        if (r.code == code)
            return &r;
    return nullptr;
}

// SCHEDE takes the German form's title whenever AnlageVInForce holds, matching scheduleSummary's
// title.
QString TRptColection::shownTitle(const Report& report)
{
    if (report.code == "SCHEDE" && AnlageVInForce())
        return Words::tr("Anlage V summary");
    return Words::tr(report.title.toUtf8().constData());
}

// Gallery texts arrive as stored English and are translated as they are shown; under Anlage V,
// text equal to the SCHEDE row's stored name or description is replaced by the German form's title
// and description.
QString TRptColection::galleryWords(const QString& stored)
{
    if (AnlageVInForce()) {
        const auto schedule = std::find_if(Schema::reportRows().begin(), Schema::reportRows().end(),
                                           [](const Schema::ReportRow& row) { return row.code == "SCHEDE"; });
        if (stored == schedule->name)
            return Words::tr("Anlage V summary");
        if (stored == schedule->description)
            return Words::tr("The figures of the German tax form for rental income (Anlage V), line by line, for each "
                             "property: rents and shared costs received, the expenses of each line, their total and "
                             "the surplus.");
    }
    return Words::tr(stored.toUtf8().constData());
}

// An unknown code passes without a refusal. Each refusal is thrown as a Refusal carrying the
// message shown to the user.
void TRptColection::Check(const QString& code, const ReportParams& params) const
{
    const Report* report = find(code);
    if (!report)
        return;
    switch (report->asks) {
    case ReportAsks::Nothing: return;
    // A whitespace-only ID counts as blank. Tenant reports need a period too, hence the
    // fall-through into the period check.
    case ReportAsks::Tenant:
        if (params.tenantId.trimmed().isEmpty())
            throw Refusal(Words::tr("Tenant ID can not be blank"));
        [[fallthrough]];
    case ReportAsks::Period: CheckPeriod(params.period); return;
    // The security deposit statement asks for no period, only the tenant.
    case ReportAsks::TenantAlone:
        if (params.tenantId.trimmed().isEmpty())
            throw Refusal(Words::tr("Tenant ID can not be blank"));
        return;
    // Only the bill ID is checked; the chart's year is not.
    case ReportAsks::BillChart:
        if (params.billId.trimmed().isEmpty())
            throw Refusal(Words::tr("Bill ID can not be blank"));
        return;
    }
}

void TRptColection::Check(Store& store, const QString& code, const ReportParams& params) const
{
    Check(code, params);
    // A tenant's report of an ID no tenant has (nor had: a deleted tenant's
    // bills are kept) would be empty; say so instead.
    const Report* report = find(code);
    // Refused only when the ID is neither a current tenant nor one with kept history.
    if (report && (report->asks == ReportAsks::Tenant || report->asks == ReportAsks::TenantAlone)
        && !TenantExists(store, params.tenantId) && !HasKeptHistory(store, params.tenantId))
        throw Refusal(RefusalText::unknownTenant(params.tenantId));
}

ReportDocument TRptColection::Document(Store& store, const QString& code, const ReportParams& params,
                                       const QDateTime& printedAt) const
{
    // Check runs first, so no builder sees an invalid parameter; a refusal leaves no document.
    Check(store, code, params);
    // An unknown code, which Check lets pass, leaves this default document, which still gets the
    // property caption and the footer below.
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
    else if (code == "RENTROLL")
        doc = rentRoll(store, params);
    // A report narrowed to one property says which.
    if (params.propertyNo)
        doc.captions << Words::tr("Property : %1").arg(PropertyName(store, params.propertyNo));
    // Every report says when it was printed (and its pages are numbered).
    doc.footer.printedAt = printedAt;
    return doc;
}

namespace {

// The English names of the tables' columns, marked here so that a
// spreadsheet in another language can give their captions.
[[maybe_unused]] const char* const columnNames[] = {
    QT_TRANSLATE_NOOP("Words", "Tenant ID"),      QT_TRANSLATE_NOOP("Words", "Tenant name"),
    QT_TRANSLATE_NOOP("Words", "Latest Payment"), QT_TRANSLATE_NOOP("Words", "Balance Due"),
    QT_TRANSLATE_NOOP("Words", "Bill ID"),        QT_TRANSLATE_NOOP("Words", "Description"),
    QT_TRANSLATE_NOOP("Words", "Date Due"),       QT_TRANSLATE_NOOP("Words", "Amount"),
    QT_TRANSLATE_NOOP("Words", "Late Fee"),       QT_TRANSLATE_NOOP("Words", "Owed"),
    QT_TRANSLATE_NOOP("Words", "Fee waived"),     QT_TRANSLATE_NOOP("Words", "No"),
    QT_TRANSLATE_NOOP("Words", "Date"),           QT_TRANSLATE_NOOP("Words", "Tenant"),
    QT_TRANSLATE_NOOP("Words", "Method"),         QT_TRANSLATE_NOOP("Words", "Note"),
    QT_TRANSLATE_NOOP("Words", "Section"),        QT_TRANSLATE_NOOP("Words", "Line"),
    QT_TRANSLATE_NOOP("Words", "Property"),       QT_TRANSLATE_NOOP("Words", "Unit"),
    QT_TRANSLATE_NOOP("Words", "Move-in"),        QT_TRANSLATE_NOOP("Words", "Move-out"),
    QT_TRANSLATE_NOOP("Words", "Rent"),           QT_TRANSLATE_NOOP("Words", "Credit"),
    QT_TRANSLATE_NOOP("Words", "Year"),           QT_TRANSLATE_NOOP("Words", "Month"),
    QT_TRANSLATE_NOOP("Words", "Paid in"),        QT_TRANSLATE_NOOP("Words", "Used"),
    QT_TRANSLATE_NOOP("Words", "Balance"),        QT_TRANSLATE_NOOP("Words", "Bill"),
    QT_TRANSLATE_NOOP("Words", "Due Date"),       QT_TRANSLATE_NOOP("Words", "Amount paid"),
    QT_TRANSLATE_NOOP("Words", "Fee paid"),       QT_TRANSLATE_NOOP("Words", "Shared"),
};

// The captions of a table's columns: each name's translation, and "Deposit
// Held" as what it holds, the security deposit in the rent roll, the credit
// (a deposit paid in advance) elsewhere.
QStringList captionsOf(const QString& code, const QStringList& names)
{
    // "Deposit Held" is captioned by report: in the rent roll's header, which also has a Credit
    // column, it becomes Security Deposit; in the balances table it becomes Credit, the name the
    // printed report gives that column.
    QStringList captions;
    for (const QString& name : names)
        captions << (name == "Deposit Held" ? (code == "RENTROLL" ? Words::tr("Security Deposit") : Words::tr("Credit"))
                                            : Words::tr(name.toUtf8().constData()));
    return captions;
}

} // namespace

// The header keeps the English names and `captions` holds their translations, so the two lists
// stay in step column by column.
CsvTable TRptColection::Table(Store& store, const QString& code, const ReportParams& p) const
{
    CsvTable t = table(store, code, p);
    t.captions = captionsOf(code, t.header);
    return t;
}

CsvTable TRptColection::table(Store& store, const QString& code, const ReportParams& p) const
{
    // The same checks as Document; an unknown code returns a table with no header and no rows.
    Check(store, code, p);
    CsvTable t;
    // Twelve columns, one of them Fee waived, which the printed report does not show.
    if (code == "CURBAL") {
        t.header = {"Tenant ID",   "Tenant name", "Latest Payment", "Deposit Held", "Balance Due", "Bill ID",
                    "Description", "Date Due",    "Amount",         "Late Fee",     "Owed",        "Fee waived"};
        for (const TenantBill& b : ReadTenantBills(store, p.propertyNo)) {
            const CsvRow tenant = {b.TenantID, b.name(), CsvDate(b.LatestPayment), CsvMoney(b.Deposit),
                                   CsvMoney(balanceDue(b))};
            // A tenant with no open items still gets a row: its five tenant cells plus seven empty
            // ones fill the twelve header columns.
            if (b.lines.empty())
                t.rows.push_back(tenant + CsvRow{"", "", "", "", "", "", ""});
            // One row per open item, each repeating the tenant's five cells.
            for (const BillLine& i : b.lines)
                t.rows.push_back(tenant
                                 + CsvRow{i.BillID, i.Description, CsvDate(i.DateDue), CsvMoney(i.amountOwed()),
                                          CsvMoney(i.feeOwed()), CsvMoney(i.owed()), CsvMoney(i.FeeWaived)});
        }
    } else if (code == "PAYHIST") {
        // The method is written as stored, not in shown words.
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
        const ScheduleSummary s = taxSummary(store, p);
        // One column per property and, unlike the printed report, no Total column.
        t.header = QStringList{"Line", "Description"} + s.properties;
        for (const ScheduleLine& l : s.lines) {
            // A line number of 0 gives an empty cell, as in print.
            CsvRow row = {l.line ? CsvNumber(l.line) : CsvCell{}, l.caption};
            for (const Money& m : l.amounts)
                row << CsvMoney(m);
            t.rows.push_back(row);
        }
    } else if (code == "RENTROLL") {
        t.header = {"Tenant ID", "Tenant name", "Property",     "Unit",   "Move-in",
                    "Move-out",  "Rent",        "Deposit Held", "Credit", "Balance Due"};
        // Read for today, like the printed rent roll.
        for (const RentRollLine& l : ReadRentRoll(store, Clock::today(), p.propertyNo))
            t.rows.push_back({l.TenantID, l.name, l.Property, l.Unit, CsvDate(l.MoveIn), CsvDate(l.MoveOut),
                              CsvMoney(l.rent), CsvMoney(l.depositHeld), CsvMoney(l.credit), CsvMoney(l.balanceDue)});
    } else if (code == "SECDEP") {
        // One row per line of the statement, deductions negative.
        t.header = {"Tenant ID", "Tenant name", "Date", "Description", "Amount"};
        // No deposit gives the header alone; one not yet returned gives only its received row; no
        // Held or Still owed row is written.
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
        // One row per bar, each repeating the bill ID and year.
        t.header = {"Bill ID", "Year", "Month", "Amount"};
        const BillChartData data = ReadBillChart(store, p.billId, p.year);
        for (const ChartBar& bar : data.bars)
            t.rows.push_back({data.BillID, CsvNumber(data.year), CsvNumber(bar.XMonth), CsvMoney(bar.Amount)});
    } else if (code == "TNDEP" || code == "PAIDBILL") {
        // Whose rows they are, on every row, as in the report's caption.
        const CsvRow tenant = {p.tenantId, ReadTenantName(store, p.tenantId)};
        if (code == "TNDEP") {
            t.header = {"Tenant ID", "Tenant name", "Date", "Description", "Paid in", "Used", "Balance"};
            // The description is written as stored, where the printed report shows it through
            // DepositText.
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
                                          CsvMoney(r.FeeWaived), YesNoText(r.Shared)});
        }
    }
    // Each branch fills header and rows together, so every row has as many cells as the header.
    return t;
}
