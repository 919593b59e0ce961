#pragma once
#include <QDateTime>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QPainter;
class QRectF;

// A printed report before it is laid out on pages: the title and caption
// lines, the columns, the lines of the body in blocks, and the footer.
// ReportPages lays it out and draws it on any paged device (printer, PDF
// file, preview), so every output shows the same pages.
//
//     ReportDocument doc("Payment History");
//     doc.captions << "Period January 2024 -> March 2024";
//     doc.columnSets = {{{"No", 1, Qt::AlignRight}, {"Date", 2}, {"Amount", 2, Qt::AlignRight}}};
//     for (const PaymentLine& p : payments)
//         doc.addRow({QString::number(p.xNo), ReportDate(p.xDate), FormatMoneyParens(p.Amount)});
//     ReportBlock& total = doc.addBlock(2); // the line and the total stay together
//     total.rule();
//     total.row({"Total", "", FormatMoneyParens(sum)}, ReportLine::Bold);
//     WritePdf(ReportPages(std::move(doc)), "payments.pdf");
//
// A report of many lines gives its blocks from a `blockSource` instead, made
// from its rows as the layout asks for them, so that only the rows are held
// and each page's lines are made when the page is drawn and freed after it.
//
// Other printed pages are made the same way: a tenant's bill sets its own
// margins and type size (pageLayout.setMargins, fontPoints), puts its
// salutation in title and captions, and prints a paragraph (the note on
// bills) as a row of a one-column set, whose text wraps.

// Every column is as wide as its widest cell (and its caption), the room
// left shared by weight. Where that is wider than the page, the columns
// that do not wrap (amounts, dates, codes) keep their width and the wrapping
// ones (descriptions, notes, names) share the rest by weight, their cells
// wrapping onto more lines.
struct ReportColumn
{
    QString caption;
    double weight = 1; // share of the room, relative to the set's other columns
    Qt::Alignment align = Qt::AlignLeft;
    bool tick = false;  // drawn as a tick box for "Yes" (ticked) and "No"
    bool wraps = false; // a long text wraps onto more lines instead of widening the column

    // A column of text that wraps: descriptions, names, notes.
    static ReportColumn wrapping(const QString& caption, double weight)
    {
        ReportColumn column{caption, weight};
        column.wraps = true;
        return column;
    }
};
using ReportColumns = std::vector<ReportColumn>;

// A drawing given its area in points: the bill chart, which fills the body
// of the first page, or a picture in a line of its own (a bill's QR code).
using ReportFigure = std::function<void(QPainter& painter, const QRectF& area)>;

// One line of the body. A cell too wide for its column wraps onto more lines.
struct ReportLine
{
    enum Kind {
        Row,        // cells under the columns of `columnSet`
        Captions,   // the captions of `columnSet` (a sub-list's heading)
        Rule,       // a single line across the page
        DoubleRule, // a double line across the page
        Figure,     // `figure` drawn across the page, `figurePoints` high
    };
    enum Style { Plain = 0, Bold = 1 };

    Kind kind = Row;
    int columnSet = 0;
    QStringList cells;
    int style = Plain;
    quint32 underlined = 0; // bit n: cell n is underlined (totals)
    ReportFigure figure = {};
    double figurePoints = 0;
};

// Lines kept together where they fit on one page. A block longer than a page
// breaks after its first `keepTogether` lines at the earliest, and each page
// it runs on to starts with its `continuation` lines (the heading again).
struct ReportBlock
{
    std::vector<ReportLine> lines;
    int keepTogether = 1;
    std::vector<ReportLine> continuation;

    ReportLine& row(const QStringList& cells, int style = ReportLine::Plain, int columnSet = 0);
    void captions(int columnSet);
    void rule();
    void doubleRule();
    // A line `points` high drawn by `draw`.
    void figure(double points, const ReportFigure& draw);
};

struct ReportFooter
{
    QDateTime printedAt;     // at the left; none when invalid
    bool pageNumbers = true; // "Page N of M" at the right
    bool generatedBy = true; // the generated-by line, in the small size
};

class ReportDocument
{
public:
    explicit ReportDocument(const QString& title = {});

    QString title;        // top left, bold, in the title size, on every page
    QStringList captions; // lines under the title, on every page
    // Column sets; the captions of set 0 head every page between a single
    // line above and a double line below (unless pageCaptions is false).
    std::vector<ReportColumns> columnSets;
    bool pageCaptions = true;
    std::vector<ReportBlock> blocks;
    // Blocks made on demand, after `blocks`: gives the blocks from number
    // `from` (0 is its first) in order, each to `take`, until `take` returns
    // false or they end. It must give the same blocks every time it is asked.
    using Take = std::function<bool(const ReportBlock&)>;
    std::function<void(qsizetype from, const Take& take)> blockSource;
    ReportFigure figure; // fills the body of the first page
    ReportFooter footer;

    // The paper in force (PageSizeInForce), portrait, half-inch margins unless a report says otherwise.
    QPageLayout pageLayout;
    double fontPoints = 10;
    double titlePoints = 12;
    double footnotePoints = 8;

    ReportBlock& addBlock(int keepTogether = 1);
    // A row of its own (a block of one line).
    void addRow(const QStringList& cells, int style = ReportLine::Plain);
    // Every block from number `from` on (those held, then the source's), in
    // order, with its number, until `take` returns false.
    void forEachBlock(qsizetype from, const std::function<bool(qsizetype number, const ReportBlock&)>& take) const;
};

// Dates as the reports print them: 03/15/2024, or the region's form.
QString ReportDate(const QDate& date);
// The moment of printing in the footer: 03/15/2024 02:15 PM, or the region's form.
QString ReportMoment(const QDateTime& moment);
// The paper of the desk's preferences: Letter or A4.
QPageSize::PageSizeId PageSizeInForce();
// The line at the foot of every report and printed bill.
QString GeneratedByLine();
