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
// and a PDF file break the pages at the same lines. Only where each page
// begins is kept: a page is laid out again from there when it is drawn, its
// lines (from a document's block source, made then) gone once it is, so the
// memory does not grow with the pages.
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
    int count() const { return int(m_starts.size()); }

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
    // Where a page begins: at the first line of a block, or part-way through
    // a block longer than a page, after the block's continuation lines.
    struct PageStart
    {
        qsizetype block = 0;
        qsizetype line = 0;
    };
    struct Metrics;

    void layOut();
    // Lays the lines out from the start of page `first` (0-based) on, calling
    // `onLine` for each line placed with its top and height, and `onPage` as
    // each later page begins; either returning false ends the walk.
    void walk(int first, const std::function<bool(PageStart)>& onPage,
              const std::function<bool(const ReportLine& line, double top, double height)>& onLine) const;
    // The widths of a column set's columns from what each needs to hold its
    // widest cell (ReportColumn says how they share the page), and which of
    // them hold every cell on one line; `captioned`: the set's captions are drawn.
    std::vector<double> fitColumns(int set, std::vector<double> need, bool captioned, std::vector<bool>& oneLine) const;
    double lineHeight(const ReportLine& line) const;
    int cellLines(const QString& text, const QFont& font, double width) const;
    // The lines `text` takes in `width`; a caption breaks between words only.
    int textLines(const QString& text, const QFont& font, double width, bool caption) const;
    // The lines the captions of a column set take, the most of any column.
    int captionLines(int set) const;
    void drawHeader(QPainter& p, int index) const;
    void drawLine(QPainter& p, const ReportLine& line, double top, double height) const;
    // `text` on one line in one of the report's fonts, its baseline's left end at `baseline`.
    void drawText(QPainter& p, const QFont& font, const QPointF& baseline, const QString& text) const;
    void drawCells(QPainter& p, int columnSet, const QStringList& cells, const QFont& font, double top,
                   quint32 underlined, bool captions = false) const;
    void drawFooter(QPainter& p, int index) const;
    double columnLeft(int set, int column) const;
    double columnWidth(int set, int column) const;

    std::unique_ptr<ReportDocument> m_doc;
    std::unique_ptr<Metrics> m;
    std::vector<PageStart> m_starts; // one for each page
};
