#pragma once
#include "Csv.h"
#include "ReportDocument.h"
#include "ledger/reports/ReportPeriod.h"

#include <QString>
#include <vector>

class Store;

// What a report asks for before it runs (the page of the selection dialog).
// TenantAlone: a tenant without a period (the security deposit statement).
enum class ReportAsks { Nothing, Period, Tenant, BillChart, TenantAlone };

// The values chosen for a run; each report reads the ones it asks for.
struct ReportParams
{
    ReportPeriod period;
    QString tenantId;
    QString billId;
    int year = 0;
    // Narrows CURBAL, PAYHIST, BELIST, INCEXP, SCHEDE and RENTROLL to one property; 0 is every one.
    qint64 propertyNo = 0;
};

// The reports: their codes, titles and parameters, and for each run the
// data read afresh from the store, laid out for printing or as a table.
// The report gallery keeps one for the whole run; the command line makes
// its own. Window-free, so every report runs on the command line too.
//
//     TRptColection reports;
//     ReportParams params;
//     params.period = {1, 2024, 3, 2024};
//     reports.Check("PAYHIST", params);                  // throws Refusal
//     ReportPages pages(reports.Document(store, "PAYHIST", params));
class TRptColection
{
public:
    struct Report
    {
        QString code;
        QString title;
        ReportAsks asks;
    };
    // CURBAL, PAYHIST, BELIST, BILLCHART, TNDEP, PAIDBILL, INCEXP, SCHEDE, SECDEP, RENTROLL.
    static const std::vector<Report>& reports();
    // nullptr for a code that is none of them.
    static const Report* find(const QString& code);
    // A report's title as the desk reads it: in its language, and SCHEDE as
    // the German form's summary where the region is in Germany.
    static QString shownTitle(const Report& report);
    // The same of a name or description the report gallery keeps (in English).
    static QString galleryWords(const QString& stored);

    // Refuses what the selection dialog refuses: a blank tenant or bill
    // type, a period that ends before it begins.
    void Check(const QString& code, const ReportParams& params) const;
    // The same, and for a tenant's report a tenant ID that no tenant has (or
    // had: a deleted tenant's bills are kept) is refused. Document and Table
    // check so.
    void Check(Store& store, const QString& code, const ReportParams& params) const;

    // The report as printed, read now; the footer shows `printedAt` and the
    // page numbers.
    ReportDocument Document(Store& store, const QString& code, const ReportParams& params,
                            const QDateTime& printedAt) const;
    // The same report as a table: its detail lines, without totals, a tenant
    // named beside its ID; each column says what it holds (CsvKind).
    CsvTable Table(Store& store, const QString& code, const ReportParams& params) const;

private:
    // The table's names and rows.
    CsvTable table(Store& store, const QString& code, const ReportParams& params) const;
};
