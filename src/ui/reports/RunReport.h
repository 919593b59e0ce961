#pragma once
#include "reports/ReportPages.h"
#include "reports/TRptColection.h"

class QWidget;
class TDM;

// Where a report goes: the preview window or the printer.
enum class ReportDevice { Screen, Printer };

// The report gallery's Preview and Print: "CURBAL" is made at once; the
// other reports first ask for their values in TSelectionForm, whose OK makes
// them. A code that is none of the six does nothing.
void RunReport(TDM& dm, const TRptColection& reports, const QString& code, ReportDevice device,
               QWidget* parent = nullptr);

// Makes a report whose values are known and shows it in TPreviewerForm or
// prints it (after the print dialog). A refusal or a store failure is shown
// to the user; returns whether the report was made. The bill entry wizard's
// "&Print" previews its chart so:
//     ReportParams p;
//     p.billId = code;
//     p.year = Clock::today().year();
//     ProduceReport(dm, TRptColection(), "BILLCHART", p, ReportDevice::Screen, this);
bool ProduceReport(TDM& dm, const TRptColection& reports, const QString& code, const ReportParams& params,
                   ReportDevice device, QWidget* parent = nullptr);

// Prints a report's pages after the print dialog (through the message
// service), the pages chosen there or all; `progress` as for
// ReportPages::print. Returns whether the user chose to print and the
// printing ran to its end.
PrintOutcome PrintReport(const ReportPages& pages, const ReportPages::Progress& progress = {});
// Several documents as one print job (the printed bills of a delivery). With
// `wholeJob` no page range is offered: every page is printed.
PrintOutcome PrintReport(const std::vector<const ReportPages*>& job, const ReportPages::Progress& progress = {},
                         bool wholeJob = false);
