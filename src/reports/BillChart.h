#pragma once
#include "ReportData.h"

#include <QRectF>

class QChart;
class QPainter;

// The bar chart of one bill type's year, drawn with Qt Charts: one bar per
// entry in its own colour, the month's name on the horizontal axis, and each
// bar's amount written above it in the money format of the axis. The bill entry
// wizard shows it in a QChartView; the "BILLCHART" report draws it on paper.
// Needs a QApplication (charts are graphics widgets).
QChart* MakeBillChart(const BillChartData& data);

// Draws the chart into `area` of a painter on any device; `area` is in
// points (the chart's type is sized in points).
void DrawBillChart(QPainter& painter, const QRectF& area, const BillChartData& data);
