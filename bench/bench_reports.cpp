// Times one report on an existing store: reading and laying it out, writing
// it as a PDF file, or showing its first page in the previewer. Each run is
// its own process, so the peak memory is that report's.
// A period is the twelve months ending this month (the demo books end then).
// Usage: bench_reports STORE_FILE CODE (pdf | preview)
#include "reports/ReportExport.h"
#include "reports/ReportPages.h"
#include "reports/TRptColection.h"
#include "store/Clock.h"
#include "store/Store.h"
#include "ui/reports/TPreviewerForm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

namespace {

long peakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: bench_reports STORE_FILE CODE (pdf | preview)\n");
        return 2;
    }
    const QString code = argv[2];
    const bool preview = QString(argv[3]) == "preview";
    const QDate first = Clock::today().addMonths(-11);
    ReportParams params;
    params.period = {first.month(), first.year(), Clock::today().month(), Clock::today().year()};

    QElapsedTimer timer;
    timer.start();
    Store store(argv[1]);
    const TRptColection reports;
    ReportPages pages(reports.Document(store, code, params, Clock::now()));
    const qint64 layoutMs = timer.restart();
    qsizetype lines = 0;
    pages.document().forEachBlock(0, [&](qsizetype, const ReportBlock& block) {
        lines += qsizetype(block.lines.size());
        return true;
    });

    if (preview) {
        TPreviewerForm form(std::move(pages), [] { return CsvTable(); });
        form.show();
        QCoreApplication::processEvents();
        const qint64 shownMs = timer.elapsed();
        std::printf("%s  lines %lld  pages %d  read and laid out %lld ms  preview shows page 1 after %lld ms "
                    "(%lld ms in all)  peak %ld MiB\n",
                    qPrintable(code), (long long)lines, form.viewer()->pageCount(), (long long)layoutMs,
                    (long long)shownMs, (long long)(layoutMs + shownMs), peakMiB());
        return 0;
    }
    QTemporaryDir dir;
    WritePdf(pages, dir.filePath("report.pdf"));
    const qint64 pdfMs = timer.elapsed();
    std::printf("%s  lines %lld  pages %d  read and laid out %lld ms  PDF %lld ms  (%.2f s in all, %.2f ms per 100 "
                "lines)  peak %ld MiB\n",
                qPrintable(code), (long long)lines, pages.count(), (long long)layoutMs, (long long)pdfMs,
                (layoutMs + pdfMs) / 1000.0, lines ? (layoutMs + pdfMs) * 100.0 / double(lines) : 0.0, peakMiB());
    return 0;
}
