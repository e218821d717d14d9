// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pieces the program's charts share: axes with round ticks, money as people read it, and the
// lines and bands drawn on a chart.

#include <QColor>
#include <QString>

class QAbstractSeries;
class QAreaSeries;
class QChart;
class QLineSeries;
class QValueAxis;

namespace qv::ui {

// Lays the axis from `from` to `to` with ticks at a step of 1, 2 or 5 times a power of ten
// that cuts it into about `parts` parts (never less than smallestStep); labels in thousands
// grouped.
void SetTicks(QValueAxis* axis, double from, double to, int parts, double smallestStep);

// "$1,234" or "-$1,234.50".
QString Money(double value);

QLineSeries* AddLine(QChart* chart, const QString& name, const QColor& color, qreal width,
                     Qt::PenStyle style);
// A band between two lines, filled with the colour.
QAreaSeries* AddBand(QChart* chart, const QString& name, const QColor& color);
void ShowInLegend(QChart* chart, QAbstractSeries* series, bool shown);
// A legend of the chart's visible series as rich text for a label that wraps: a sample of each
// line or band and its name, never broken between them.
QString LegendText(const QChart* chart);

} // namespace qv::ui
