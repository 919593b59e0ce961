/*
 * Turns a report code into a preview window or a printout. RunReport looks the code up and either
 * makes the report at once or opens the selection form, whose callback runs ProduceReport with the
 * chosen values and the form as parent. ProduceReport builds the pages in one store operation,
 * then prints them or hands them to the preview, together with a callback that rebuilds the report
 * as a table for exports. Both PrintReport overloads end in the job version, which counts the
 * pages, shows the print dialog, prepares an output file and prints.
 */
#include "RunReport.h"

#include "TPreviewerForm.h"
#include "TSelectionForm.h"
#include "app/TDM.h"
#include "ledger/common/OutputFile.h"
#include "ledger/common/Refusal.h"
#include "store/Clock.h"
#include "ui/shell/BusyCursor.h"
#include "ui/shell/MessageService.h"
#include "ui/shell/ModalRun.h"
#include "ui/shell/Operation.h"

#include <QFile>
#include <QPrinter>
#include <optional>

void RunReport(TDM& dm, const TRptColection& reports, const QString& code, ReportDevice device, QWidget* parent)
{
    const TRptColection::Report* report = TRptColection::find(code);
    if (!report)
        return;
    if (report->asks == ReportAsks::Nothing) {
        ProduceReport(dm, reports, code, {}, device, parent);
        return;
    }
    // The callback captures selection by reference and passes it as parent, so a report made from
    // the form is parented to the form.
    TSelectionForm selection(
        dm, report->asks,
        [&](const ReportParams& params) { return ProduceReport(dm, reports, code, params, device, &selection); },
        parent);
    RunModal(selection);
}

bool ProduceReport(TDM& dm, const TRptColection& reports, const QString& code, const ReportParams& params,
                   ReportDevice device, QWidget* parent)
{
    std::optional<ReportPages> pages;
    {
        BusyCursor busy;
        if (!Perform(dm, [&](Store& store) {
                 pages.emplace(reports.Document(store, code, params, Clock::now()));
             }).done())
            return false;
    }
    if (device == ReportDevice::Printer) {
        std::optional<BusyCursor> busy; // from the first page on, not over the print dialog
        // The progress callback always answers true, so nothing here stops the printing.
        PrintReport(*pages, [&busy](int, int) {
            if (!busy)
                busy.emplace();
            return true;
        });
        return true;
    }
    // The preview sits over the main window, whichever window asked for it.
    QWidget* over = parent ? parent->window() : nullptr;
    // A window that has a parent sits over another; one step up from the selection form reaches
    // the main window.
    if (over && over->parentWidget())
        over = over->parentWidget()->window();
    TPreviewerForm preview(
        std::move(*pages), [&dm, &reports, code, params] { return reports.Table(dm.store(), code, params); }, over);
    RunModal(preview);
    return true;
}

PrintOutcome PrintReport(const ReportPages& pages, const ReportPages::Progress& progress)
{
    return PrintReport(std::vector<const ReportPages*>{&pages}, progress);
}

PrintOutcome PrintReport(const std::vector<const ReportPages*>& job, const ReportPages::Progress& progress,
                         bool wholeJob)
{
    if (job.empty())
        return PrintOutcome::NotChosen;
    // For example, two bills of 3 and 2 pages make a count of 5, offered in the dialog as pages 1
    // to 5.
    int count = 0;
    for (const ReportPages* pages : job)
        count += pages->count();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(job.front()->document().title);
    printer.setPageLayout(job.front()->document().pageLayout);
    if (!wholeJob)
        printer.setFromTo(1, count);
    if (!Messages().choosePrinter(printer))
        return PrintOutcome::NotChosen;
    // Printed to a file, it is a file the program writes: never the books,
    // and for its owner alone, as it holds tenants' data. The print dialog
    // asked before replacing it.
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
    if (toFile) {
        try {
            PrepareOwnerOnlyFile(printer.outputFileName());
        } catch (const Refusal& e) {
            ShowMsgDlg(e.message(), MsgKind::Information, MsgButtons::Ok);
            return PrintOutcome::NotChosen;
        }
    }
    const bool range = !wholeJob && printer.printRange() == QPrinter::PageRange;
    // The page bounds are passed only for a chosen page range; otherwise both are 0.
    const bool done = ReportPages::print(printer, job, progress, range ? printer.fromPage() : 0,
                                         range ? printer.toPage() : 0);
    // Part of a job is no printout: a file cut short goes.
    if (!done && toFile)
        QFile::remove(printer.outputFileName());
    return done ? PrintOutcome::Printed : PrintOutcome::Stopped;
}
