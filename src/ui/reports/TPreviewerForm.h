#pragma once
#include "reports/Csv.h"
#include "reports/ReportPages.h"
#include "ui/shell/TForm.h"

#include <QPrinter>
#include <functional>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPrintPreviewWidget;
class QPushButton;
class QToolButton;

// "Preview": the pages of one report in a page viewer, with zoom, page
// navigation, printing, export to PDF, CSV (UTF-8) and a spreadsheet
// (.xlsx), and a status line. It opens
// over the main window, at its position and size, showing the whole first
// page. Close reads "Cancel" while the report prints, and then cancels the
// printing instead of closing.
class TPreviewerForm : public TForm
{
    Q_OBJECT
public:
    // `table` reads the report's table when the user exports it as CSV or .xlsx.
    TPreviewerForm(ReportPages pages, std::function<CsvTable()> table, QWidget* parent = nullptr);
    ~TPreviewerForm() override;

    QPrintPreviewWidget* viewer() const { return m_viewer; }
    const ReportPages& pages() const { return m_pages; }
    // The zoom the viewer applies, in percent of the paper's real size.
    int zoomPercent() const;
    int currentPage() const;
    bool printing() const { return m_printing; }
    QString statusText() const;

    // The toolbar.
    void PrintButtonClick();
    void WholePageButtonClick();
    void PageWidthButtonClick();
    void ActualSizeButtonClick();
    void ZoomOutButtonClick();
    void ZoomInButtonClick();
    void ZoomEditReturn();
    void PageEditReturn();
    void ExportPdfButtonClick();
    void ExportCsvButtonClick();
    void ExportXlsxButtonClick();
    void CloseButtonClick();

    // The smallest and largest zoom the viewer takes, in percent.
    static constexpr int MinZoom = 10;
    static constexpr int MaxZoom = 800;

signals:
    // A page went to the printer (1-based); printing goes on after it.
    void pagePrinted(int page, int count);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    // The size the preview was last left at in this run; invalid before.
    static QSize& keptSize();
    void paintPages(QPrinter* printer);
    // Shows page `page` (1-based), the nearest page there is.
    void goToPage(int page);
    void drawAroundCurrentPage();
    QToolButton* tool(const QString& picture, const QString& name, const QString& hint);
    QLineEdit* numberBox(const QString& name, const QString& what, int width);
    void setZoom(int percent);
    void releaseZoomButtons();
    void showViewerState();
    void setPrinting(bool printing);
    void setStatus(const QString& text);
    bool scrollKey(int key);
    void exportTo(const QString& caption, const QString& suffix, const QString& filter,
                  const std::function<void(const QString&)>& write);

    ReportPages m_pages;
    std::function<CsvTable()> m_table;
    QPrinter m_screen;
    QPrintPreviewWidget* m_viewer;
    QButtonGroup* m_zoomButtons;
    QToolButton* m_wholePage;
    QToolButton* m_pageWidth;
    QToolButton* m_actualSize;
    QLineEdit* m_zoomEdit;
    QLineEdit* m_pageEdit;
    QPushButton* m_close;
    QLabel* m_status;
    QString m_message; // the last thing done (saved, printed), shown after the page
    // The pages drawn in the viewer (1-based); more are drawn as the user
    // comes within DrawnBefore or DrawnAfter pages of the edge.
    QSize m_openedSize; // as it opened: another was chosen by the landlord
    static constexpr int DrawnBefore = 3;
    static constexpr int DrawnAfter = 6;
    int m_drawnFrom = 1;
    int m_drawnTo = 2 * DrawnAfter + 1;
    bool m_redrawing = false;
    bool m_printing = false;
    bool m_cancelPrinting = false;
};
