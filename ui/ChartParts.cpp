// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartParts.h"

#include <QAreaSeries>
#include <QChart>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPen>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace qv::ui {

namespace {

// A step of 1, 2 or 5 times a power of ten that cuts the span into about that many parts.
double NiceStep(double span, int parts) {
    const double raw = span / parts;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double leading = raw / magnitude;
    const double nice = leading <= 1 ? 1 : leading <= 2 ? 2 : leading <= 5 ? 5 : 10;
    return nice * magnitude;
}

// A sample of the series drawn in text: a block of a band's colour (as it shows on white), or
// a short line of a line's colour and dashes.
QString Sample(const QAbstractSeries* series) {
    if (const auto* band = qobject_cast<const QAreaSeries*>(series)) {
        const QColor c = band->brush().color();
        const double a = c.alphaF();
        const QColor onWhite = QColor::fromRgbF(static_cast<float>(c.redF() * a + 1 - a),
                                                static_cast<float>(c.greenF() * a + 1 - a),
                                                static_cast<float>(c.blueF() * a + 1 - a));
        return QString("<span style=\"color:%1\">\u2588\u2588</span>").arg(onWhite.name());
    }
    const auto* line = qobject_cast<const QLineSeries*>(series);
    if (!line) return {};
    const Qt::PenStyle style = line->pen().style();
    const QString dash = style == Qt::DashLine  ? QString("\u254d\u254d")
                         : style == Qt::DotLine ? QString("\u2505\u2505")
                                                : QString("\u2501\u2501");
    return QString("<span style=\"color:%1\">%2</span>").arg(line->pen().color().name(), dash);
}

} // namespace

// The axis lays out its ticks at each change; the range and the step are changed in the order
// that never asks it for more ticks than before or after (a wide range with the step of a
// narrow one would be thousands or millions of ticks).
void SetTicks(QValueAxis* axis, double from, double to, int parts, double smallestStep) {
    const double step = std::max(NiceStep(to - from, parts), smallestStep);
    if (step >= axis->tickInterval()) {
        axis->setTickInterval(step);
        axis->setRange(from, to);
    } else {
        axis->setRange(from, to);
        axis->setTickInterval(step);
    }
    axis->setLabelFormat(step < 1 ? "%'.2f" : "%'.0f"); // thousands grouped
}

QString Money(double value) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const int decimals = value == std::floor(value) ? 0 : 2;
    return (value < 0 ? "-$" : "$") + english.toString(std::abs(value), 'f', decimals);
}

QLineSeries* AddLine(QChart* chart, const QString& name, const QColor& color, qreal width,
                     Qt::PenStyle style) {
    auto* series = new QLineSeries;
    series->setName(name);
    QPen pen(color);
    pen.setWidthF(width);
    pen.setStyle(style);
    series->setPen(pen);
    chart->addSeries(series);
    return series;
}

QAreaSeries* AddBand(QChart* chart, const QString& name, const QColor& color) {
    auto* band = new QAreaSeries(new QLineSeries, new QLineSeries);
    band->setName(name);
    band->setPen(Qt::NoPen);
    band->setBrush(color);
    chart->addSeries(band);
    return band;
}

QString LegendText(const QChart* chart) {
    QStringList entries;
    for (const QAbstractSeries* series : chart->series())
        if (series->isVisible() && !series->name().isEmpty())
            entries << Sample(series) + "&nbsp;" +
                           series->name().toHtmlEscaped().replace(" ", "&nbsp;");
    return entries.join(" &nbsp; ");
}

void ShowInLegend(QChart* chart, QAbstractSeries* series, bool shown) {
    for (QLegendMarker* marker : chart->legend()->markers(series))
        marker->setVisible(shown);
}

} // namespace qv::ui
