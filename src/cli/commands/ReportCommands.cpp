// The reports written to a file: report.
#include "cli/Command.h"

#include "ledger/properties/Properties.h"
#include "ledger/reports/ReportPeriod.h"
#include "reports/Csv.h"
#include "reports/ReportExport.h"
#include "reports/ReportPages.h"
#include "reports/TRptColection.h"
#include "reports/Xlsx.h"
#include "store/Clock.h"
#include "store/Words.h"

#include <QRegularExpression>

namespace {

using K = ValueKind;

// "2024-03": the month and year of --from or --to.
std::pair<int, int> monthOption(const Args& a, const QString& name)
{
    const QString text = a.text(name);
    // Takes a four-digit year and a one- or two-digit month. For example, "2024-3" gives {3,
    // 2024}; note that the month comes first in the result.
    static const QRegularExpression form("^(\\d{4})-(\\d{1,2})$");
    const QRegularExpressionMatch m = form.match(text);
    // Read before the check. On a failed match both are 0, but !hasMatch refuses first. "0000-05"
    // is caught by year < 1.
    const int year = m.captured(1).toInt();
    const int month = m.captured(2).toInt();
    if (!m.hasMatch() || year < 1 || month < 1 || month > 12)
        throw UsageError(QString("--%1: '%2' is not a month (YYYY-MM)").arg(name, text));
    return {month, year};
}

// Codes in TRptColection::reports() order. They are used in the argument's help and in the
// unknown-code message.
QStringList reportCodes()
{
    QStringList codes;
    for (const TRptColection::Report& r : TRptColection::reports())
        codes << r.code;
    return codes;
}

const TRptColection::Report& reportOf(const Args& a)
{
    // The code is upper-cased before the lookup, so "curbal" finds CURBAL. The error quotes the
    // text as typed.
    const QString code = a.positional()[0].toUpper();
    const TRptColection::Report* report = TRptColection::find(code);
    if (!report)
        throw UsageError(QString("unknown report '%1' (one of %2)").arg(a.positional()[0], reportCodes().join(' ')));
    return *report;
}

// Each report takes exactly the options its selection page asks for.
void reportUsage(const Args& a)
{
    const TRptColection::Report& report = reportOf(a);
    QStringList needed;
    // Maps what the report's selection page asks for to the options it needs. For example,
    // ReportAsks::Tenant needs --tenant, --from and --to.
    switch (report.asks) {
    case ReportAsks::Nothing: break;
    case ReportAsks::Period: needed = {"from", "to"}; break;
    case ReportAsks::Tenant: needed = {"tenant", "from", "to"}; break;
    case ReportAsks::BillChart: needed = {"bill", "year"}; break;
    case ReportAsks::TenantAlone: needed = {"tenant"}; break;
    }
    // Refuses both a missing and an unwanted option. For example, a report that asks for BillChart
    // refused with --from gives "takes no --from".
    for (const char* option : {"from", "to", "tenant", "bill", "year"}) {
        if (needed.contains(option) && !a.has(option))
            throw UsageError(QString("%1 needs --%2").arg(report.code, option));
        if (!needed.contains(option) && a.has(option))
            throw UsageError(QString("%1 takes no --%2").arg(report.code, option));
    }
    // Only these six codes accept --property.
    if (a.has("property")
        && !QStringList{"CURBAL", "PAYHIST", "BELIST", "INCEXP", "SCHEDE", "RENTROLL"}.contains(report.code))
        throw UsageError(QString("%1 takes no --property").arg(report.code));
    // Exactly one output is allowed. --pdf with --csv sums to 2 and is refused, and so is giving
    // none.
    if (int(a.has("pdf")) + int(a.has("csv")) + int(a.has("xlsx")) != 1)
        throw UsageError("report needs one of --pdf FILE, --csv FILE and --xlsx FILE");
    // Every case needing --from also needs --to, so both are parsed here to refuse a bad month
    // before the report runs.
    if (a.has("from")) {
        monthOption(a, "from");
        monthOption(a, "to");
    }
}

// The same report as the gallery previews, written to a PDF, CSV or .xlsx file.
void report(Context& c)
{
    const TRptColection::Report& report = reportOf(c.args);
    ReportParams params;
    if (c.args.has("from")) {
        // The months are parsed again because reportUsage keeps no results. The period is stored
        // as {fromMonth, fromYear, toMonth, toYear}.
        const auto [fromMonth, fromYear] = monthOption(c.args, "from");
        const auto [toMonth, toYear] = monthOption(c.args, "to");
        params.period = {fromMonth, fromYear, toMonth, toYear};
    }
    // Tenant and bill are copied as text whether given or not.
    params.tenantId = c.args.text("tenant");
    params.billId = c.args.text("bill");
    if (c.args.has("year"))
        params.year = ParseYear(c.args.text("year"));
    // --property is resolved to its number with PropertyNamed.
    if (c.args.has("property"))
        params.propertyNo = PropertyNamed(c.store, c.args.text("property")).xNo;

    const TRptColection reports;
    if (c.args.has("csv") || c.args.has("xlsx")) {
        // CSV and spreadsheet both start from the same table. Only the .xlsx file also gets the
        // report's shown title.
        const CsvTable table = reports.Table(c.store, report.code, params);
        const QString file = c.args.text(c.args.has("csv") ? "csv" : "xlsx");
        if (c.args.has("csv"))
            WriteCsv(table, file);
        else
            WriteXlsx(table, TRptColection::shownTitle(report), file);
        // %n picks the plural form. For example, a 3-row table written to out.csv prints "out.csv:
        // 3 row(s)".
        c.out << Words::tr("%1: %n row(s)", nullptr, int(table.rows.size())).arg(file) << '\n';
    } else {
        // The PDF path builds the document with Clock::now() and writes its pages. The page count
        // is printed the same way as rows.
        const ReportPages pages(reports.Document(c.store, report.code, params, Clock::now()));
        WritePdf(pages, c.args.text("pdf"));
        c.out << Words::tr("%1: %n page(s)", nullptr, int(pages.count())).arg(c.args.text("pdf")) << '\n';
    }
}

} // namespace

// The single report command. It sets draws = true and writes = false, and uses reportUsage for its
// option checks.
std::vector<Command> ReportCommands()
{
    return {
        {.name = "report",
         .description =
             "Writes one of the reports, with the values the gallery's selection dialog asks for, "
             "as a PDF file (the preview's pages), a CSV table or a spreadsheet, and prints the file "
             "with its page or row count. CURBAL takes no options; PAYHIST and BELIST --from and --to; "
             "TNDEP and PAIDBILL --tenant, --from and --to; BILLCHART --bill and --year; INCEXP and SCHEDE --from "
             "and --to; SECDEP --tenant; RENTROLL (this month's rent roll) none. --property narrows CURBAL, "
             "PAYHIST, BELIST, INCEXP, SCHEDE and RENTROLL to one property.",
         .arguments = {argument("CODE", "the report: " + reportCodes().join(' '))},
         .options = {option("from", "YYYY-MM", "the period's first month"),
                     option("to", "YYYY-MM", "the period's last month"), option("tenant", "ID", "the tenant"),
                     option("bill", "CODE", "the bill type"), option("year", "YYYY", "the year", K::Integer),
                     option("property", "P", "only this property's"),
                     option("pdf", "FILE", "write a PDF file", K::File),
                     option("csv", "FILE", "write a CSV table (UTF-8)", K::File),
                     option("xlsx", "FILE", "write a spreadsheet (.xlsx)", K::File)},
         .minPositional = 1,
         .maxPositional = 1,
         .run = report,
         .usage = reportUsage,
         .writes = false,
         .draws = true,
         .synopsis = "CODE [--from YYYY-MM] [--to YYYY-MM] [--tenant ID] [--bill CODE] [--year YYYY] [--property P] "
                     "(--pdf FILE | --csv FILE | --xlsx FILE)"},
    };
}
