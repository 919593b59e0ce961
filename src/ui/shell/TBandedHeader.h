#pragma once
#include <QColor>
#include <QHeaderView>
#include <QList>

// A column header of two rows: a band caption such as "Late Fee" spans a run
// of columns in the upper row, their own captions sit under it; the captions
// of the other columns fill both rows.
//
//     auto* header = new TBandedHeader(table);
//     header->addBand(3, 4, "Late Fee");
//     table->setHorizontalHeader(header);
class TBandedHeader : public QHeaderView
{
    Q_OBJECT
    // The rule under a band caption; the style sheet sets it.
    Q_PROPERTY(QColor bandRuleColor READ bandRuleColor WRITE setBandRuleColor)
public:
    explicit TBandedHeader(QWidget* parent = nullptr);

    // Columns first to last (logical indexes, shown side by side) share `caption`.
    void addBand(int first, int last, const QString& caption);
    // The band caption over a column; empty when it has none.
    QString bandOf(int logicalIndex) const;

    QColor bandRuleColor() const { return m_ruleColor; }
    void setBandRuleColor(const QColor& color) { m_ruleColor = color; }

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    struct Band
    {
        int first;
        int last;
        QString caption;
    };
    const Band* band(int logicalIndex) const;
    QList<Band> m_bands;
    QColor m_ruleColor = Qt::white;
};
