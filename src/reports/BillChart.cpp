#include "BillChart.h"

#include "ledger/common/Money.h"
#include "store/Words.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLocale>
#include <QPainter>
#include <QStackedBarSeries>
#include <algorithm>
#include <cmath>

namespace {

QFont chartFont(int points, bool bold = false)
{
    QFont font("DejaVu Sans");
    font.setPixelSize(points);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

const QColor barColours[] = {QColor(0x3F, 0x58, 0xB1), QColor(0xC0, 0x43, 0x46), QColor(0x3C, 0x96, 0x5A),
                             QColor(0xD8, 0x8C, 0x1E), QColor(0x7A, 0x4E, 0xB0), QColor(0x2A, 0x9D, 0xB5)};

} // namespace

QChart* MakeBillChart(const BillChartData& data)
{
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->hide();
    chart->setBackgroundVisible(false);
    chart->setMargins(QMargins(4, 18, 4, 4)); // room for the labels over the tallest bar

    // One set per entry, stacked on zeros elsewhere: each bar stands alone in
    // its month, in its own colour. Two entries of one month get a category each.
    const int n = int(data.bars.size());
    auto* series = new QStackedBarSeries;
    series->setBarWidth(0.6);
    QStringList months;
    const QLocale english = QLocale::c();
    for (int i = 0; i < n; ++i) {
        auto* set = new QBarSet(QString::number(data.bars[i].XMonth));
        for (int j = 0; j < n; ++j)
            *set << (i == j ? data.bars[i].Amount.toDouble() : 0.0);
        set->setColor(barColours[i % std::size(barColours)]);
        set->setBorderColor(Qt::black);
        series->append(set);
        const int number = data.bars[i].XMonth;
        QString month = number >= 1 && number <= 12 ? english.monthName(number, QLocale::ShortFormat)
                                                    : QString::number(number);
        while (months.contains(month))
            month += ' '; // the axis needs distinct categories; the space does not show
        months << month;
    }
    chart->addSeries(series);

    auto* x = new QBarCategoryAxis;
    x->append(months.isEmpty() ? QStringList{""} : months);
    x->setLabelsFont(chartFont(10));
    x->setTitleText(Words::tr("Month"));
    x->setTitleFont(chartFont(10, true));
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);

    // The axis in the money format of the bars' labels: grouped digits, two
    // decimals, at steps of 1, 2 or 5 times a power of ten.
    double top = 0;
    for (const ChartBar& bar : data.bars)
        top = std::max(top, bar.Amount.toDouble());
    const double rough = (top > 0 ? top * 1.1 : 1) / 5;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power;
    for (const double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= rough) {
            step = m * power;
            break;
        }
    auto* y = new QCategoryAxis;
    y->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // A label sits at the end of its category: a sliver below zero carries "$0.00".
    y->setStartValue(-step / 1000);
    const int steps = int(std::ceil((top > 0 ? top * 1.1 : 1) / step));
    for (int i = 0; i <= steps; ++i)
        y->append(FormatMoneyParens(Money::nearest(i * step)), i * step);
    y->setRange(0, steps * step);
    y->setLabelsFont(chartFont(10));
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);

    // The amounts over the bars, moved whenever the plot area changes.
    std::vector<QGraphicsSimpleTextItem*> labels;
    for (const ChartBar& bar : data.bars) {
        auto* label = new QGraphicsSimpleTextItem(FormatMoneyParens(bar.Amount), chart);
        label->setFont(chartFont(9));
        label->setBrush(Qt::black);
        labels.push_back(label);
    }
    QGraphicsSimpleTextItem* empty = nullptr;
    if (data.bars.empty()) {
        empty = new QGraphicsSimpleTextItem(
            Words::tr("No %1 bills entered in %2").arg(data.BillID, QString::number(data.year)), chart);
        empty->setFont(chartFont(12));
    }
    const std::vector<ChartBar> bars = data.bars;
    QObject::connect(chart, &QChart::plotAreaChanged, chart, [chart, series, labels, bars, empty](const QRectF& plot) {
        for (size_t i = 0; i < labels.size(); ++i) {
            const QPointF top = chart->mapToPosition(QPointF(double(i), std::max(0.0, bars[i].Amount.toDouble())),
                                                     series);
            const QRectF box = labels[i]->boundingRect();
            labels[i]->setPos(top.x() - box.width() / 2, top.y() - box.height() - 2);
        }
        if (empty) {
            const QRectF box = empty->boundingRect();
            empty->setPos(plot.center() - QPointF(box.width() / 2, box.height() / 2));
        }
    });
    return chart;
}

void DrawBillChart(QPainter& painter, const QRectF& area, const BillChartData& data)
{
    QGraphicsScene scene;
    QChart* chart = MakeBillChart(data);
    scene.addItem(chart);
    chart->setGeometry(QRectF(QPointF(0, 0), area.size()));
    chart->layout()->activate();
    scene.setSceneRect(QRectF(QPointF(0, 0), area.size()));
    scene.render(&painter, area, scene.sceneRect(), Qt::IgnoreAspectRatio);
}
