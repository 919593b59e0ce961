/*
 * Draws a two-row horizontal header. addBand records runs of columns with a caption, and sizeHint
 * doubles the height once any band exists. paintSection draws a banded column's own caption in the
 * lower half and the band caption across the upper half. Band lookup is a linear search, so when
 * runs overlap, the first band added that covers a column wins.
 */
#include "TBandedHeader.h"

#include <QPainter>
#include <QStyleOptionHeader>

TBandedHeader::TBandedHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(false);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignCenter);
}

void TBandedHeader::addBand(int first, int last, const QString& caption)
{
    m_bands.append({first, last, caption});
    // On the first band, the height hint changes from the plain height to twice that height, so
    // the layout must be told, not just the viewport repainted.
    updateGeometry();
    viewport()->update();
}

QString TBandedHeader::bandOf(int logicalIndex) const
{
    const Band* b = band(logicalIndex);
    return b ? b->caption : QString();
}

const TBandedHeader::Band* TBandedHeader::band(int logicalIndex) const
{
    for (const Band& b : m_bands)
        if (logicalIndex >= b.first && logicalIndex <= b.last)
            return &b;
    return nullptr;
}

QSize TBandedHeader::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    if (!m_bands.isEmpty())
        size.setHeight(size.height() * 2);
    return size;
}

void TBandedHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    const Band* b = band(logicalIndex);
    if (!b) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    const int half = rect.height() / 2;
    const QRect lower(rect.left(), rect.top() + half, rect.width(), rect.height() - half);
    QHeaderView::paintSection(painter, lower, logicalIndex);

    // The band is drawn whole over every column it spans, each column showing
    // its own slice, so the caption stays centred however wide they are.
    int left = sectionViewportPosition(b->first);
    int right = left;
    // Example: column 3 at 100 and 80 wide and column 4 at 180 and 60 wide give right = 240. Each
    // of the two sections paints the same 140-pixel band, and only its clip decides which slice
    // shows.
    for (int i = b->first; i <= b->last; ++i)
        if (!isSectionHidden(i))
            right = std::max(right, sectionViewportPosition(i) + sectionSize(i));
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = QRect(left, rect.top(), right - left, half);
    option.text = b->caption;
    option.textAlignment = Qt::AlignCenter;
    option.section = logicalIndex;
    option.position = QStyleOptionHeader::Middle;
    painter->save();
    painter->setClipRect(QRect(rect.left(), rect.top(), rect.width(), half));
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->setPen(m_ruleColor);
    // The rule sits on the last pixel row of the upper half, inside the clip set above.
    painter->drawLine(rect.left(), rect.top() + half - 1, rect.right(), rect.top() + half - 1);
    painter->restore();
}
