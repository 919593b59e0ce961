#pragma once
#include "ReportDocument.h"

#include <QFont>
#include <functional>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPainter;

// The characters of a document that no installed font draws (they would
// print as empty boxes), each once, in the order they first appear; and the
// line a report prints to say so, which ReportPages adds to the captions.
QList<char32_t> UndrawableCharacters(const ReportDocument& doc);
QString UndrawableNote(const QList<char32_t>& characters);

// How a printing went: printed, the print dialog closed, or stopped part-way.
enum class PrintOutcome { NotChosen, Printed, Stopped };

// The layout engine: a ReportDocument laid out on pages once, then drawn
// page by page on any paged device. Layout works in device-free units (a
// tenth of a point) with fonts sized in those units, so a preview, a printer
// and a PDF file break the pages at the same lines.
//
//     ReportPages pages(std::move(doc));
//     QPdfWriter pdf(&file);
//     pages.print(pdf);
//     // or, for a preview that draws one page at a time:
//     pages.paint(painter, 3);
class ReportPages
{
public:
    explicit ReportPages(ReportDocument document);
    ~ReportPages();
    ReportPages(ReportPages&&) noexcept;
    ReportPages& operator=(ReportPages&&) noexcept;

    const ReportDocument& document() const { return *m_doc; }
    int count() const { return int(m_pages.size()); }

    // Draws page `index` (0-based) with the painter's origin at the top left
    // of the printable area, on a device of the given resolution.
    void paint(QPainter& painter, int index, double deviceDpiX, double deviceDpiY) const;

    // The texts laid out where they do not fit their cells, each said with its
    // page: a caption whose word is wider than its column, a cell of a column
    // that does not wrap (a date, an amount) wider than it, a text whose
    // lines are higher than its row. Empty for a sound layout.
    QStringList cutTexts() const;

    // Called before each page is drawn (page 1-based, page count); returning
    // false stops the printing.
    using Progress = std::function<bool(int page, int count)>;
    // Gives the device the document's page layout and draws every page (or
    // the pages from..to, 1-based, when given). Returns false when stopped
    // by `progress` or when the device could not be drawn on.
    bool print(QPagedPaintDevice& device, const Progress& progress = {}, int from = 0, int to = 0) const;

    // Several documents printed one after another as one job (the bills of a
    // delivery), each with its own page numbers; `from`, `to` and the
    // progress count the pages of the whole job. The device takes the first
    // document's page layout.
    static bool print(QPagedPaintDevice& device, const std::vector<const ReportPages*>& job,
                      const Progress& progress = {}, int from = 0, int to = 0);

private:
    struct Placed
    {
        const ReportLine* line;
        double y;
        double height;
    };
    struct Page
    {
        std::vector<Placed> lines;
    };
    struct Metrics;

    void layOut();
    // The widths of a column set's columns (ReportColumn says how they share
    // the page), and which of them hold every cell on one line.
    std::vector<double> fitColumns(int set, std::vector<bool>& oneLine) const;
    double lineHeight(const ReportLine& line) const;
    int cellLines(const QString& text, const QFont& font, double width) const;
    // The lines `text` takes in `width`; a caption breaks between words only.
    int textLines(const QString& text, const QFont& font, double width, bool caption) const;
    // The lines the captions of a column set take, the most of any column.
    int captionLines(int set) const;
    void drawHeader(QPainter& p, int index) const;
    void drawLine(QPainter& p, const Placed& placed) const;
    void drawCells(QPainter& p, int columnSet, const QStringList& cells, const QFont& font, double top,
                   quint32 underlined, bool captions = false) const;
    void drawFooter(QPainter& p, int index) const;
    double columnLeft(int set, int column) const;
    double columnWidth(int set, int column) const;

    std::unique_ptr<ReportDocument> m_doc;
    std::unique_ptr<Metrics> m;
    std::vector<Page> m_pages;
};
