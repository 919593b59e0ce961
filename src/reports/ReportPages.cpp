#include "ReportPages.h"
#include "store/Words.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <QSet>
#include <QTextLayout>
#include <algorithm>
#include <mutex>

namespace {

// Layout units per point: fonts are sized in whole units, so a tenth of a
// point keeps 8, 9, 10 and 12 point type exact.
constexpr double Unit = 10;
constexpr double CellPad = 4 * Unit;     // left and right inside a column
constexpr double RowPad = 1.5 * Unit;    // above and below a row's text
constexpr double RuleHeight = 4 * Unit;  // a single line, with room around it
constexpr double DoubleGap = 1.6 * Unit; // between the two lines of a double line
constexpr double Pen = 0.6 * Unit;
// The measured texts kept at most: the repeated ones (dates, amounts, bill
// names) are measured again at once, and a long report's memory stays flat.
constexpr qsizetype MaxMeasured = 1 << 15;

QFont reportFont(double points, bool bold)
{
    QFont font("DejaVu Sans");
    font.setPixelSize(qRound(points * Unit));
    font.setBold(bold);
    // Unhinted, so that widths scale exactly from the layout to any device.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QTextOption cellOption(Qt::Alignment align, bool caption = false)
{
    QTextOption option(align | Qt::AlignTop);
    // A caption breaks between its words only ("Säumnis-/gebühr" never);
    // a cell's long word may break anywhere rather than run into the next.
    option.setWrapMode(caption ? QTextOption::WordWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// The widest word of a caption: the least a column needs for it to wrap
// between its words.
double widestWord(const QFontMetricsF& fm, const QString& text)
{
    double widest = 0;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts))
        widest = std::max(widest, fm.horizontalAdvance(word));
    return widest;
}

} // namespace

struct ReportPages::Metrics
{
    QFont font, bold, title, small;
    double lineSpacing = 0;
    double ascent = 0;
    double width = 0, height = 0;                  // the printable area
    double bodyTop = 0;                            // where the lines start on every page
    double footerTop = 0;                          // where they must end
    std::vector<std::vector<double>> left, widths; // per column set
    // Per column set: the columns wide enough for every cell, whose cells
    // need no measuring again.
    std::vector<std::vector<bool>> oneLine;
    // Widths of the texts measured so far, plain and bold: reports repeat
    // the same dates, amounts and names, and shaping text is what costs.
    QHash<QString, double> plainWidths, boldWidths;
    // Lines a text wraps onto, by font and width: the same notes and
    // descriptions wrap alike on every row.
    QHash<QString, int> wrapped;
    // Texts drawn on one line, shaped into glyphs once, by font (the key's
    // first character) and text, with the ascent of their line.
    struct Shaped
    {
        QList<QGlyphRun> runs;
        double ascent = 0;
    };
    QHash<QString, Shaped> shaped;
    QSet<QString> seenOnce; // drawn once: shaped only when drawn again

    // The width of `text` in the body font `f` (plain or bold).
    double advance(const QFont& f, const QString& text)
    {
        QHash<QString, double>& cache = f.bold() ? boldWidths : plainWidths;
        auto it = cache.constFind(text);
        if (it != cache.constEnd())
            return *it;
        if (cache.size() >= MaxMeasured)
            cache.clear();
        return *cache.insert(text, QFontMetricsF(f).horizontalAdvance(text));
    }
};

namespace {

// Whether any installed font draws `c`: shaped alone, with the fallback
// fonts Qt finds for it, a missing glyph has index 0.
bool drawable(char32_t c, const QFont& font)
{
    static std::mutex lock;
    static QHash<char32_t, bool> known; // fallback depends on the character, not the size
    const std::lock_guard<std::mutex> guard(lock);
    auto it = known.constFind(c);
    if (it != known.constEnd())
        return *it;
    QTextLayout layout(QString::fromUcs4(&c, 1), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    bool drawn = true;
    for (const QGlyphRun& run : layout.glyphRuns())
        for (const quint32 glyph : run.glyphIndexes())
            drawn = drawn && glyph != 0;
    return *known.insert(c, drawn);
}

void collectUndrawable(const QString& text, const QFont& font, QList<char32_t>& found)
{
    if (std::all_of(text.begin(), text.end(), [](QChar ch) { return ch.unicode() <= 0x7e; }))
        return; // most cells of most reports
    for (const char32_t c : text.toUcs4())
        if (c > 0x7e && QChar::isPrint(c) && !found.contains(c) && !drawable(c, font))
            found << c;
}

// The characters no font draws in the texts every page repeats: title,
// captions, column captions.
void collectUndrawableHeadings(const ReportDocument& doc, const QFont& font, QList<char32_t>& found)
{
    collectUndrawable(doc.title, font, found);
    for (const QString& caption : doc.captions)
        collectUndrawable(caption, font, found);
    for (const ReportColumns& set : doc.columnSets)
        for (const ReportColumn& column : set)
            collectUndrawable(column.caption, font, found);
}

// Every line of a block, its continuation lines too.
template <class Visit> void forEachLine(const ReportBlock& block, Visit visit)
{
    for (const std::vector<ReportLine>* lines : {&block.lines, &block.continuation})
        for (const ReportLine& line : *lines)
            visit(line);
}

} // namespace

QList<char32_t> UndrawableCharacters(const ReportDocument& doc)
{
    const QFont font = reportFont(doc.fontPoints, false);
    QList<char32_t> found;
    collectUndrawableHeadings(doc, font, found);
    doc.forEachBlock(0, [&](qsizetype, const ReportBlock& block) {
        forEachLine(block, [&](const ReportLine& line) {
            for (const QString& cell : line.cells)
                collectUndrawable(cell, font, found);
        });
        return true;
    });
    return found;
}

QString UndrawableNote(const QList<char32_t>& characters)
{
    QStringList named;
    for (const char32_t c : characters.mid(0, 8))
        named << QString("%1 (U+%2)")
                     .arg(QString::fromUcs4(&c, 1), QString::number(uint(c), 16).toUpper().rightJustified(4, '0'));
    if (characters.size() > 8)
        named << Words::tr("and %1 more").arg(characters.size() - 8);
    return Words::tr("No installed font has %1, printed as empty boxes: install a font that has them (Noto has "
                     "most).")
        .arg(named.join(", "));
}

ReportPages::ReportPages(ReportDocument document) :
    m_doc(std::make_unique<ReportDocument>(std::move(document))), m(std::make_unique<Metrics>())
{
    layOut();
}

ReportPages::~ReportPages() = default;
ReportPages::ReportPages(ReportPages&&) noexcept = default;
ReportPages& ReportPages::operator=(ReportPages&&) noexcept = default;

void ReportPages::layOut()
{
    const ReportDocument& doc = *m_doc;
    m->font = reportFont(doc.fontPoints, false);
    m->bold = reportFont(doc.fontPoints, true);
    m->title = reportFont(doc.titlePoints, true);
    m->small = reportFont(doc.footnotePoints, false);
    const QFontMetricsF fm(m->font);
    m->lineSpacing = fm.lineSpacing();
    m->ascent = fm.ascent();

    const QRectF area = doc.pageLayout.paintRect(QPageLayout::Point);
    m->width = area.width() * Unit;
    m->height = area.height() * Unit;

    // One reading of every line: what each column needs to hold its widest
    // cell on one line (and its caption where the set's captions are drawn),
    // and the characters no installed font draws.
    const size_t sets = doc.columnSets.size();
    std::vector<std::vector<double>> need(sets);
    std::vector<bool> captioned(sets, false);
    for (size_t set = 0; set < sets; ++set)
        need[set].assign(doc.columnSets[set].size(), 0);
    if (sets > 0)
        captioned[0] = doc.pageCaptions;
    QList<char32_t> undrawable;
    collectUndrawableHeadings(doc, m->font, undrawable);
    doc.forEachBlock(0, [&](qsizetype, const ReportBlock& block) {
        forEachLine(block, [&](const ReportLine& line) {
            for (const QString& cell : line.cells)
                collectUndrawable(cell, m->font, undrawable);
            if (line.columnSet < 0 || size_t(line.columnSet) >= sets)
                return;
            if (line.kind == ReportLine::Captions)
                captioned[size_t(line.columnSet)] = true;
            if (line.kind != ReportLine::Row)
                return;
            const ReportColumns& columns = doc.columnSets[size_t(line.columnSet)];
            std::vector<double>& needed = need[size_t(line.columnSet)];
            const QFont& font = line.style & ReportLine::Bold ? m->bold : m->font;
            for (int c = 0; c < line.cells.size() && c < int(columns.size()); ++c)
                if (!columns[size_t(c)].tick && !line.cells[c].isEmpty())
                    needed[size_t(c)] = std::max(needed[size_t(c)], m->advance(font, line.cells[c]) + 2 * CellPad);
        });
        return true;
    });
    // Said on every page, so that a name printed as boxes is not taken for
    // the name.
    if (!undrawable.isEmpty())
        m_doc->captions << UndrawableNote(undrawable);

    for (size_t set = 0; set < sets; ++set) {
        std::vector<bool> oneLine;
        std::vector<double> widths = fitColumns(int(set), need[set], captioned[set], oneLine);
        m->oneLine.push_back(oneLine);
        std::vector<double> left;
        double x = 0;
        for (const double w : widths) {
            left.push_back(x);
            x += w;
        }
        m->left.push_back(left);
        m->widths.push_back(widths);
    }

    // Title, caption lines, then the column captions between their lines.
    double top = QFontMetricsF(m->title).lineSpacing() + doc.captions.size() * m->lineSpacing + 6 * Unit;
    if (doc.pageCaptions && !doc.columnSets.empty())
        top += RuleHeight + captionLines(0) * m->lineSpacing + 2 * RowPad + RuleHeight + DoubleGap;
    m->bodyTop = top;
    double footer = 4 * Unit + QFontMetricsF(m->small).lineSpacing();
    if (doc.footer.printedAt.isValid() || doc.footer.pageNumbers)
        footer += m->lineSpacing + 2 * Unit;
    m->footerTop = m->height - footer;

    // Where each page begins; the pages are laid out again from there when drawn.
    m_starts.assign(1, PageStart{});
    walk(
        0,
        [this](PageStart start) {
            m_starts.push_back(start);
            return true;
        },
        [](const ReportLine&, double, double) { return true; });
}

// A block goes whole onto the page where it fits, else whole onto the next;
// only a block longer than a page breaks, after its first lines.
void ReportPages::walk(int first, const std::function<bool(PageStart)>& onPage,
                       const std::function<bool(const ReportLine&, double, double)>& onLine) const
{
    const PageStart from = first > 0 && first < count() ? m_starts[size_t(first)] : PageStart{};
    const double room = m->footerTop - m->bodyTop;
    double y = m->bodyTop;
    int onThisPage = 0;
    auto newPage = [&](qsizetype block, qsizetype line) {
        y = m->bodyTop;
        onThisPage = 0;
        return onPage({block, line});
    };
    auto place = [&](const ReportLine& line, double h) {
        const bool going = onLine(line, y, h);
        y += h;
        ++onThisPage;
        return going;
    };
    auto placeContinuation = [&](const ReportBlock& block) {
        for (const ReportLine& again : block.continuation)
            if (!place(again, lineHeight(again)))
                return false;
        return true;
    };
    std::vector<double> heights;
    m_doc->forEachBlock(from.block, [&](qsizetype number, const ReportBlock& block) {
        heights.clear();
        double whole = 0;
        for (const ReportLine& line : block.lines) {
            heights.push_back(lineHeight(line));
            whole += heights.back();
        }
        qsizetype i = 0;
        bool placedHere = false;
        if (number == from.block && from.line > 0) {
            // The page begins part-way through a block longer than a page.
            if (!placeContinuation(block))
                return false;
            i = from.line;
            placedHere = true;
        } else {
            if (y + whole > m->footerTop && whole <= room && !newPage(number, 0))
                return false;
            if (y + whole <= m->footerTop) {
                for (size_t k = 0; k < block.lines.size(); ++k)
                    if (!place(block.lines[k], heights[k]))
                        return false;
                return true;
            }
            // Longer than a page: its first lines together, then line by line,
            // each new page opening with the block's continuation lines.
            double kept = 0;
            for (int k = 0; k < std::min<int>(block.keepTogether, int(heights.size())); ++k)
                kept += heights[size_t(k)];
            if (y + kept > m->footerTop && onThisPage > 0 && !newPage(number, 0))
                return false;
        }
        for (; i < qsizetype(block.lines.size()); ++i) {
            const bool inKept = i < block.keepTogether;
            if (!inKept && placedHere && y + heights[size_t(i)] > m->footerTop
                && !(newPage(number, i) && placeContinuation(block)))
                return false;
            if (!place(block.lines[size_t(i)], heights[size_t(i)]))
                return false;
            placedHere = true;
        }
        return true;
    });
}

std::vector<double> ReportPages::fitColumns(int set, std::vector<double> need, bool captioned,
                                            std::vector<bool>& oneLine) const
{
    const ReportColumns& columns = m_doc->columnSets[size_t(set)];
    const size_t n = columns.size();
    double weights = 0;
    for (const ReportColumn& c : columns)
        weights += c.weight;

    // A caption takes its whole width where the page has room, else wraps
    // between its words: its widest word is what its column needs at least.
    // A column that does not wrap keeps its widest cell on one line (a date,
    // an amount); a wrapping one its caption's widest word.
    const QFontMetricsF boldMetrics(m->bold);
    std::vector<double> cells = need, hard(n, 0), whole(n, 0);
    for (size_t c = 0; c < n; ++c) {
        const bool hasCaption = captioned && !columns[c].caption.isEmpty();
        const double word = hasCaption ? widestWord(boldMetrics, columns[c].caption) + 2 * CellPad : 0;
        whole[c] = hasCaption ? m->advance(m->bold, columns[c].caption) + 2 * CellPad : 0;
        hard[c] = columns[c].wraps ? word : std::max(cells[c], word);
        need[c] = std::max(hard[c], cells[c]);
    }
    auto sum = [](const std::vector<double>& v) {
        double total = 0;
        for (const double x : v)
            total += x;
        return total;
    };

    // Everything fits with whole captions: each column its need, the room
    // left shared by weight.
    std::vector<double> widths(n, 0);
    for (size_t c = 0; c < n; ++c)
        widths[c] = std::max(need[c], whole[c]);
    oneLine.assign(n, true);
    if (const double room = m->width - sum(widths); room >= 0) {
        for (size_t c = 0; c < n; ++c)
            widths[c] += weights > 0 ? room * columns[c].weight / weights : 0;
        return widths;
    }
    // Too wide: every column its least; the wrapping ones then share what is
    // left by weight, none given more than its cells need (what it leaves
    // goes to the others); then captions are given their whole width, in
    // turn, as far as the room goes.
    widths = hard;
    double left = m->width - sum(widths);
    std::vector<size_t> wanting;
    for (size_t c = 0; c < n; ++c)
        if (columns[c].wraps && widths[c] < need[c])
            wanting.push_back(c);
    while (left > 0 && !wanting.empty()) {
        double share = 0;
        for (const size_t c : wanting)
            share += columns[c].weight;
        std::vector<size_t> still;
        double given = 0;
        for (const size_t c : wanting) {
            const double more = share > 0 ? left * columns[c].weight / share : left / double(wanting.size());
            const double taken = std::min(more, need[c] - widths[c]);
            widths[c] += taken;
            given += taken;
            if (widths[c] < need[c])
                still.push_back(c);
        }
        left -= given;
        if (still.size() == wanting.size())
            break; // every one took its whole share
        wanting = std::move(still);
    }
    for (size_t c = 0; c < n && left > 0; ++c) {
        const double taken = std::min(left, std::max(0.0, whole[c] - widths[c]));
        widths[c] += taken;
        left -= taken;
    }
    // Not even that fits: everything shrinks alike.
    if (const double excess = sum(widths) - m->width; excess > 0)
        for (double& w : widths)
            w *= m->width / (m->width + excess);
    for (size_t c = 0; c < n; ++c)
        oneLine[c] = widths[c] >= cells[c];
    return widths;
}

int ReportPages::captionLines(int set) const
{
    if (set >= int(m_doc->columnSets.size()))
        return 1;
    int lines = 1;
    const ReportColumns& columns = m_doc->columnSets[set];
    for (int c = 0; c < int(columns.size()); ++c)
        lines = std::max(lines, textLines(columns[c].caption, m->bold, columnWidth(set, c) - 2 * CellPad, true));
    return lines;
}

int ReportPages::cellLines(const QString& text, const QFont& font, double width) const
{
    return textLines(text, font, width, false);
}

int ReportPages::textLines(const QString& text, const QFont& font, double width, bool caption) const
{
    if (text.isEmpty())
        return 1;
    if (m->advance(font, text) <= width)
        return 1;
    const QString key = QString::number(font.bold()) + QString::number(caption) + QString::number(width) + '\n' + text;
    if (const auto known = m->wrapped.constFind(key); known != m->wrapped.constEnd())
        return *known;
    QTextLayout layout(text, font);
    layout.setTextOption(cellOption(Qt::AlignLeft, caption));
    layout.beginLayout();
    int lines = 0;
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    if (m->wrapped.size() >= MaxMeasured)
        m->wrapped.clear();
    return *m->wrapped.insert(key, std::max(1, lines));
}

// Reports repeat the same dates, amounts, names and headings on every page,
// and shaping a text into glyphs is much of what drawing it into a PDF file
// costs: each text is shaped once and its glyphs drawn wherever it appears.
void ReportPages::drawText(QPainter& p, const QFont& font, const QPointF& baseline, const QString& text) const
{
    // Only a PDF file takes glyphs as text; a picture (the preview) would
    // record them as outlines.
    if (!p.paintEngine() || p.paintEngine()->type() != QPaintEngine::Pdf) {
        p.setFont(font);
        p.drawText(baseline, text);
        return;
    }
    const QChar which = &font == &m->bold ? 'b' : &font == &m->title ? 't' : &font == &m->small ? 's' : 'p';
    const QString key = which + text;
    auto it = m->shaped.constFind(key);
    if (it == m->shaped.constEnd() && !m->seenOnce.contains(key)) {
        // Most texts of a long report repeat, some never do (a payment's
        // number): only a text met again is worth keeping shaped.
        if (m->seenOnce.size() >= MaxMeasured)
            m->seenOnce.clear();
        m->seenOnce.insert(key);
        p.setFont(font);
        p.drawText(baseline, text);
        return;
    }
    if (it == m->shaped.constEnd()) {
        // Laid out as QPainter::drawText lays out a line: left to right.
        QTextLayout layout(text, font);
        QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
        option.setWrapMode(QTextOption::NoWrap);
        option.setTextDirection(Qt::LeftToRight);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(1e6);
        layout.endLayout();
        if (m->shaped.size() >= MaxMeasured)
            m->shaped.clear();
        it = m->shaped.insert(key, {layout.glyphRuns(), line.ascent()});
    }
    for (const QGlyphRun& run : it->runs)
        p.drawGlyphRun(baseline - QPointF(0, it->ascent), run);
}

double ReportPages::lineHeight(const ReportLine& line) const
{
    switch (line.kind) {
    case ReportLine::Rule: return RuleHeight;
    case ReportLine::DoubleRule: return RuleHeight + DoubleGap;
    case ReportLine::Captions: return captionLines(line.columnSet) * m->lineSpacing + 2 * RowPad + Pen;
    case ReportLine::Figure: return line.figurePoints * Unit;
    case ReportLine::Row: break;
    }
    const QFont& font = line.style & ReportLine::Bold ? m->bold : m->font;
    int lines = 1;
    if (line.columnSet < int(m->widths.size())) {
        const ReportColumns& set = m_doc->columnSets[line.columnSet];
        const std::vector<bool>& oneLine = m->oneLine[line.columnSet];
        for (int c = 0; c < line.cells.size() && c < int(set.size()); ++c)
            if (!set[c].tick && !oneLine[c])
                lines = std::max(lines, cellLines(line.cells[c], font, columnWidth(line.columnSet, c) - 2 * CellPad));
    }
    return lines * m->lineSpacing + 2 * RowPad;
}

double ReportPages::columnLeft(int set, int column) const
{
    return m->left[set][column];
}

double ReportPages::columnWidth(int set, int column) const
{
    return m->widths[set][column];
}

void ReportPages::paint(QPainter& p, int index, double deviceDpiX, double deviceDpiY) const
{
    if (index < 0 || index >= count())
        return;
    p.save();
    p.scale(deviceDpiX / (72 * Unit), deviceDpiY / (72 * Unit));
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QPen(Qt::black, Pen));
    drawHeader(p, index);
    walk(
        index, [](PageStart) { return false; },
        [&](const ReportLine& line, double top, double height) {
            drawLine(p, line, top, height);
            return true;
        });
    if (index == 0 && m_doc->figure) {
        // The figure draws in points.
        const QRectF area(0, m->bodyTop / Unit, m->width / Unit, (m->footerTop - m->bodyTop) / Unit - 2);
        p.save();
        p.scale(Unit, Unit);
        m_doc->figure(p, area);
        p.restore();
    }
    drawFooter(p, index);
    p.restore();
}

void ReportPages::drawHeader(QPainter& p, int) const
{
    const ReportDocument& doc = *m_doc;
    const QFontMetricsF titleMetrics(m->title);
    p.setFont(m->title);
    drawText(p, m->title, QPointF(0, titleMetrics.ascent()), doc.title);
    double y = titleMetrics.lineSpacing();
    p.setFont(m->font);
    for (const QString& caption : doc.captions) {
        drawText(p, m->font, QPointF(0, y + m->ascent), caption);
        y += m->lineSpacing;
    }
    y += 6 * Unit;
    if (!doc.pageCaptions || doc.columnSets.empty())
        return;
    y += RuleHeight / 2;
    p.drawLine(QPointF(0, y), QPointF(m->width, y));
    y += RuleHeight / 2;
    QStringList captions;
    for (const ReportColumn& c : doc.columnSets[0])
        captions << c.caption;
    drawCells(p, -1, captions, m->bold, y, 0, true);
    y += captionLines(0) * m->lineSpacing + 2 * RowPad + RuleHeight / 2;
    p.drawLine(QPointF(0, y), QPointF(m->width, y));
    p.drawLine(QPointF(0, y + DoubleGap), QPointF(m->width, y + DoubleGap));
}

void ReportPages::drawLine(QPainter& p, const ReportLine& line, double top, double height) const
{
    switch (line.kind) {
    case ReportLine::Rule: {
        const double y = top + RuleHeight / 2;
        p.drawLine(QPointF(0, y), QPointF(m->width, y));
        return;
    }
    case ReportLine::DoubleRule: {
        const double y = top + RuleHeight / 2;
        p.drawLine(QPointF(0, y), QPointF(m->width, y));
        p.drawLine(QPointF(0, y + DoubleGap), QPointF(m->width, y + DoubleGap));
        return;
    }
    case ReportLine::Captions: {
        QStringList captions;
        int firstCaption = -1;
        const ReportColumns& set = m_doc->columnSets[line.columnSet];
        for (int c = 0; c < int(set.size()); ++c) {
            captions << set[c].caption;
            if (firstCaption < 0 && !set[c].caption.isEmpty())
                firstCaption = c;
        }
        drawCells(p, line.columnSet, captions, m->bold, top, 0, true);
        // A thin line under a sub-list's captions, from its first caption on.
        const double y = top + height - Pen;
        const double x = firstCaption < 0 ? 0 : columnLeft(line.columnSet, firstCaption);
        p.save();
        p.setPen(QPen(Qt::black, Pen / 2));
        p.drawLine(QPointF(x, y), QPointF(m->width, y));
        p.restore();
        return;
    }
    case ReportLine::Row:
        drawCells(p, line.columnSet, line.cells, line.style & ReportLine::Bold ? m->bold : m->font, top,
                  line.underlined);
        return;
    case ReportLine::Figure:
        if (!line.figure)
            return;
        // The figure draws in points.
        p.save();
        p.scale(Unit, Unit);
        line.figure(p, QRectF(0, top / Unit, m->width / Unit, line.figurePoints));
        p.restore();
        return;
    }
}

// Cells of one row with `top` at the row's top; set -1 is set 0's page captions.
void ReportPages::drawCells(QPainter& p, int columnSet, const QStringList& cells, const QFont& font, double top,
                            quint32 underlined, bool captions) const
{
    const bool pageCaptions = columnSet < 0;
    const int set = pageCaptions ? 0 : columnSet;
    if (set >= int(m_doc->columnSets.size()))
        return;
    const ReportColumns& columns = m_doc->columnSets[set];
    const QFontMetricsF fm(font);
    p.setFont(font);
    const double textTop = top + RowPad;
    for (int c = 0; c < cells.size() && c < int(columns.size()); ++c) {
        const ReportColumn& column = columns[c];
        const double left = columnLeft(set, c) + CellPad;
        const double width = columnWidth(set, c) - 2 * CellPad;
        const QString& text = cells[c];
        if (column.tick && !pageCaptions) {
            // A tick box, centred in its column; a cell that is neither
            // "Yes" nor "No" (a totals line) has none.
            if (text != "Yes" && text != "No")
                continue;
            const double side = m->ascent * 0.8;
            const QRectF box(left + (width - side) / 2, textTop + m->ascent - side, side, side);
            p.drawRect(box);
            if (text == "Yes") {
                const QPointF tick[] = {{box.left() + side * 0.2, box.top() + side * 0.55},
                                        {box.left() + side * 0.42, box.top() + side * 0.8},
                                        {box.left() + side * 0.82, box.top() + side * 0.2}};
                p.drawPolyline(tick, 3);
            }
            continue;
        }
        if (text.isEmpty())
            continue;
        const Qt::Alignment align = column.tick ? Qt::AlignHCenter : column.align;
        // A cell of a column wide enough for all its cells is placed at its
        // left edge without measuring.
        const bool fits = m->oneLine[size_t(set)][size_t(c)];
        const bool measured = !fits || (align & (Qt::AlignRight | Qt::AlignHCenter)) || (underlined & (1u << c));
        const double advance = measured ? m->advance(font, text) : 0;
        double textWidth = advance;
        double x = left;
        if (fits || advance <= width) {
            if (align & Qt::AlignRight)
                x = left + width - advance;
            else if (align & Qt::AlignHCenter)
                x = left + (width - advance) / 2;
            drawText(p, font, QPointF(x, textTop + fm.ascent()), text);
        } else {
            QTextLayout layout(text, font);
            layout.setTextOption(cellOption(align & Qt::AlignHorizontal_Mask, captions));
            layout.beginLayout();
            double y = 0;
            textWidth = 0;
            while (true) {
                QTextLine line = layout.createLine();
                if (!line.isValid())
                    break;
                line.setLineWidth(width);
                line.setPosition(QPointF(0, y));
                y += m->lineSpacing;
                textWidth = std::max(textWidth, line.naturalTextWidth());
            }
            layout.endLayout();
            layout.draw(&p, QPointF(left, textTop));
            if (align & Qt::AlignRight)
                x = left + width - textWidth;
        }
        if (underlined & (1u << c)) {
            const double y = textTop + fm.ascent() + fm.descent() * 0.6;
            p.drawLine(QPointF(x, y), QPointF(x + textWidth, y));
        }
    }
}

QStringList ReportPages::cutTexts() const
{
    QStringList cut;
    const auto check = [&](int page, int set, const QStringList& cells, const QFont& font, double height,
                           bool captions) {
        const ReportColumns& columns = m_doc->columnSets[set];
        const QFontMetricsF fm(font);
        for (int c = 0; c < cells.size() && c < int(columns.size()); ++c) {
            if (cells[c].isEmpty() || (columns[c].tick && !captions))
                continue;
            const double width = columnWidth(set, c) - 2 * CellPad;
            QString why;
            if (captions && widestWord(fm, cells[c]) > width)
                why = "a word is wider than its column";
            else if (!captions && !columns[c].wraps && m->advance(font, cells[c]) > width)
                why = "it does not fit on one line";
            else if (textLines(cells[c], font, width, captions) * m->lineSpacing > height - 2 * RowPad + 0.5)
                why = "its lines are higher than its row";
            if (!why.isEmpty())
                cut << QString("page %1: \"%2\": %3").arg(page).arg(cells[c], why);
        }
    };
    const auto captionsOf = [this](int set) {
        QStringList captions;
        for (const ReportColumn& column : m_doc->columnSets[set])
            captions << column.caption;
        return captions;
    };
    // The pages as they are drawn: laid out again from the first.
    int page = 1;
    const auto pageCaptions = [&] {
        if (m_doc->pageCaptions && !m_doc->columnSets.empty())
            check(page, 0, captionsOf(0), m->bold, captionLines(0) * m->lineSpacing + 2 * RowPad, true);
    };
    pageCaptions();
    walk(
        0,
        [&](PageStart) {
            ++page;
            pageCaptions();
            return true;
        },
        [&](const ReportLine& line, double, double height) {
            if (line.columnSet < 0 || line.columnSet >= int(m_doc->columnSets.size()))
                return true;
            if (line.kind == ReportLine::Captions)
                check(page, line.columnSet, captionsOf(line.columnSet), m->bold, height - Pen, true);
            else if (line.kind == ReportLine::Row)
                check(page, line.columnSet, line.cells, line.style & ReportLine::Bold ? m->bold : m->font, height,
                      false);
            return true;
        });
    return cut;
}

void ReportPages::drawFooter(QPainter& p, int index) const
{
    const ReportFooter& footer = m_doc->footer;
    double y = m->footerTop + 4 * Unit;
    p.setFont(m->font);
    const QFontMetricsF fm(m->font);
    if (footer.printedAt.isValid() || footer.pageNumbers) {
        if (footer.printedAt.isValid())
            drawText(p, m->font, QPointF(0, y + fm.ascent()), ReportMoment(footer.printedAt));
        if (footer.pageNumbers) {
            const QString number = Words::tr("Page %1 of %2").arg(index + 1).arg(count());
            drawText(p, m->font, QPointF(m->width - fm.horizontalAdvance(number), y + fm.ascent()), number);
        }
        y += m->lineSpacing + 2 * Unit;
    }
    if (footer.generatedBy) {
        const QFontMetricsF small(m->small);
        const QString line = GeneratedByLine();
        p.setFont(m->small);
        drawText(p, m->small, QPointF((m->width - small.horizontalAdvance(line)) / 2, y + small.ascent()), line);
    }
}

bool ReportPages::print(QPagedPaintDevice& device, const Progress& progress, int from, int to) const
{
    return print(device, std::vector<const ReportPages*>{this}, progress, from, to);
}

bool ReportPages::print(QPagedPaintDevice& device, const std::vector<const ReportPages*>& job, const Progress& progress,
                        int from, int to)
{
    int count = 0;
    for (const ReportPages* pages : job)
        count += pages->count();
    if (job.empty())
        return false;
    device.setPageLayout(job.front()->m_doc->pageLayout);
    const int first = from > 0 ? std::min(from, count) : 1;
    const int last = to > 0 ? std::min(to, count) : count;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    int page = 0; // of the whole job, 1-based
    for (const ReportPages* pages : job) {
        for (int index = 0; index < pages->count(); ++index) {
            if (++page < first || page > last)
                continue;
            if (progress && !progress(page, count)) {
                // A printer drops the job rather than print part of it.
                if (auto* printer = dynamic_cast<QPrinter*>(&device))
                    printer->abort();
                painter.end();
                return false;
            }
            if (page > first)
                device.newPage();
            pages->paint(painter, index, device.logicalDpiX(), device.logicalDpiY());
        }
    }
    return painter.end();
}
