#include "TBandedHeader.h"

#include <QPainter>
#include <QStyleOptionHeader>

TBandedHeader::TBandedHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setDefaultAlignment(Qt::AlignCenter);
    setSectionsClickable(false);
    setHighlightSections(false);
}

void TBandedHeader::addBand(int first, int last, const QString& caption)
{
    m_bands.append({first, last, caption});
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
        size.setHeight(2 * size.height());
    return size;
}

void TBandedHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    const Band* b = band(logicalIndex);
    if (!b) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    const int upperHeight = rect.height() / 2;
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.section = logicalIndex;
    option.textAlignment = Qt::AlignCenter;

    // The lower row: the column's own caption.
    option.rect = QRect(rect.left(), rect.top() + upperHeight, rect.width(), rect.height() - upperHeight);
    option.text = model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    style()->drawControl(QStyle::CE_Header, &option, painter, this);

    // The upper row: this column's share of the band, drawn as one caption
    // across the whole band and clipped to the column.
    const int left = sectionViewportPosition(b->first);
    const int right = sectionViewportPosition(b->last) + sectionSize(b->last);
    painter->save();
    painter->setClipRect(QRect(rect.left(), rect.top(), rect.width(), upperHeight));
    option.rect = QRect(left, rect.top(), right - left, upperHeight);
    option.text = b->caption;
    option.position = QStyleOptionHeader::OnlyOneSection;
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->restore();
}
