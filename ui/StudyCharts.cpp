// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudyCharts.h"

#include <QAreaSeries>
#include <QChartView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "ChartParts.h"
#include "Fonts.h"
#include "options/TestSetup.h"
#include "sim/Histogram.h"

namespace qv::ui {

namespace {

// The same two colours mark this system and flat betting in both charts.
const QColor kSystem(20, 70, 140);
const QColor kFlat(220, 120, 20);

using sim::Bins;
using sim::MakeBins;

// The outline of the bars: a step up and down at each bin's edges.
QList<QPointF> Steps(const Bins& b, const std::vector<int>& bins) {
    // From 0 with width 10, bins {3, 5} give (0,0) (0,3) (10,3) (10,5) (20,5) (20,0). With no bins
    // the outline is empty.
    QList<QPointF> points;
    if (bins.empty()) return points;
    points.append(QPointF(b.from, 0));
    for (std::size_t i = 0; i < bins.size(); ++i) {
        const double left = b.from + static_cast<double>(i) * b.width;
        points.append(QPointF(left, bins[i]));
        points.append(QPointF(left + b.width, bins[i]));
    }
    points.append(QPointF(b.from + static_cast<double>(bins.size()) * b.width, 0));
    return points;
}

// Low 800 and high 1200 give a margin of 16; an empty range such as 1000 to 1000 gives max(1, 50)
// = 50, and 0 to 0 gives 1.
double Margin(double low, double high) {
    const double margin = (high - low) * 0.04;
    return margin > 0 ? margin : std::max(1.0, std::abs(high) * 0.05);
}

} // namespace

// Only a limit whose use is LimitUse::Stop is marked; any other use leaves that level empty, and
// its line stays hidden.
StudyLevels LevelsOf(const TestSetup& setup) {
    const BettingRules& rules = setup.betting;
    StudyLevels levels;
    levels.start = rules.startBankroll;
    if (rules.upper == LimitUse::Stop) levels.upper = rules.upperLimit;
    if (rules.lower == LimitUse::Stop) levels.lower = rules.lowerLimit;
    return levels;
}

StudyCharts::StudyCharts(QWidget* parent) : QWidget(parent) {
    BuildHistogram();
    BuildFan();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    // Each view gets a wrapping rich-text label under it; the label's pointer is written through
    // the tuple into the member.
    for (auto [view, legend, name] :
         {std::tuple{histogramView_, &histogramLegend_, "HistogramLegend"},
          std::tuple{fanView_, &fanLegend_, "FanLegend"}}) {
        *legend = new QLabel(this);
        (*legend)->setObjectName(name);
        (*legend)->setWordWrap(true);
        (*legend)->setTextFormat(Qt::RichText);
        (*legend)->setFont(SansFont(11));
        (*legend)->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        auto* column = new QVBoxLayout;
        column->setSpacing(2);
        column->addWidget(view, 1);
        column->addWidget(*legend);
        row->addLayout(column, 1);
    }
    // Drawing with no data leaves both charts blank, with their axes hidden, until the first
    // results come in.
    Clear();
}

StudyCharts::Chart StudyCharts::MakeChart(const QString& title, const QString& xTitle,
                                          const QString& yTitle) {
    Chart c;
    c.chart = new QChart;
    c.chart->setAnimationOptions(QChart::NoAnimation);
    c.chart->setBackgroundRoundness(0);
    c.chart->setMargins(QMargins(4, 4, 10, 4));
    QFont titleFont = SansFont(13);
    titleFont.setBold(true);
    c.chart->setTitleFont(titleFont);
    c.chart->setTitle(title);
    c.chart->legend()->hide(); // the label under the chart wraps where this one cuts short
    c.x = new QValueAxis;
    c.x->setTitleText(xTitle);
    c.y = new QValueAxis;
    c.y->setTitleText(yTitle);
    for (QValueAxis* axis : {c.x, c.y}) {
        axis->setTitleFont(SansFont(12));
        axis->setLabelsFont(SansFont(11));
        axis->setGridLineColor(QColor(225, 225, 225));
        axis->setMinorTickCount(0);
        // With dynamic ticks anchored at 0, ticks fall at 0 plus whole multiples of the interval
        // that SetTicks chooses.
        axis->setTickType(QValueAxis::TicksDynamic);
        axis->setTickAnchor(0);
    }
    c.chart->addAxis(c.x, Qt::AlignBottom);
    c.chart->addAxis(c.y, Qt::AlignLeft);
    return c;
}

QChartView* StudyCharts::MakeView(QChart* chart, const QString& name) {
    for (QAbstractSeries* series : chart->series()) {
        // Only series already added to the chart are attached to its axes, so each Build method
        // adds all its series before calling MakeView.
        series->attachAxis(static_cast<QValueAxis*>(chart->axes(Qt::Horizontal).first()));
        series->attachAxis(static_cast<QValueAxis*>(chart->axes(Qt::Vertical).first()));
    }
    auto* view = new QChartView(chart, this);
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    view->setMinimumSize(360, 260);
    return view;
}

void StudyCharts::BuildHistogram() {
    histogram_ = MakeChart("Final bankroll", "Final bankroll ($)", "Sessions");
    QColor fill = kSystem;
    fill.setAlpha(90);
    systemBars_ = AddBand(histogram_.chart, "This system", fill);
    systemBars_->setPen(QPen(kSystem, 1.2));
    flatBars_ = AddLine(histogram_.chart, "Flat betting", kFlat, 2, Qt::SolidLine);
    // Slots 0, 1 and 2 hold start, upper and lower, the same order MarkLevels reads the levels in.
    histogramLevels_[0] = AddLine(histogram_.chart, "Start", QColor(90, 90, 90), 1.5, Qt::DashLine);
    histogramLevels_[1] =
        AddLine(histogram_.chart, "Upper limit", QColor(30, 130, 60), 1.5, Qt::DashLine);
    histogramLevels_[2] =
        AddLine(histogram_.chart, "Lower limit", QColor(200, 40, 40), 1.5, Qt::DashLine);
    histogramView_ = MakeView(histogram_.chart, "Histogram");
}

void StudyCharts::BuildFan() {
    fan_ = MakeChart("Bankroll over the deals", "Deals", "Bankroll ($)");
    outerBand_ = AddBand(fan_.chart, "Middle 90%", QColor(66, 133, 214, 60));
    innerBand_ = AddBand(fan_.chart, "Middle 50%", QColor(66, 133, 214, 120));
    median_ = AddLine(fan_.chart, "Median", kSystem, 2, Qt::SolidLine);
    flatMedian_ = AddLine(fan_.chart, "Flat median", kFlat, 2, Qt::DashLine);
    fanLevels_[0] = AddLine(fan_.chart, "Start", QColor(90, 90, 90), 1.2, Qt::DotLine);
    fanLevels_[1] = AddLine(fan_.chart, "Upper limit", QColor(30, 130, 60), 1.5, Qt::DashLine);
    fanLevels_[2] = AddLine(fan_.chart, "Lower limit", QColor(200, 40, 40), 1.5, Qt::DashLine);
    fanView_ = MakeView(fan_.chart, "FanChart");
}

void StudyCharts::ShowOrBlank(const Chart& c, QLabel* legend, bool drawn) {
    // When drawn is true, series visibility stays as the Draw methods set it; when it is false,
    // every series is hidden, the level lines included.
    c.x->setVisible(drawn);
    c.y->setVisible(drawn);
    if (!drawn)
        for (QAbstractSeries* series : c.chart->series())
            series->setVisible(false);
    legend->setText(drawn ? LegendText(c.chart) : QString());
}

void StudyCharts::Clear() {
    DrawHistogram({}, {}, {});
    DrawFan({}, {}, {});
}

// A level as a line across the chart: upright on the histogram, level on the fan chart.
void StudyCharts::MarkLevels(const Chart& c, QLineSeries* const lines[3], const StudyLevels& levels,
                             bool vertical) {
    const std::optional<double> values[3] = {levels.start, levels.upper, levels.lower};
    for (int i = 0; i < 3; ++i) {
        // The start line shows only for a nonzero start, and the upper and lower lines only when a
        // limit is present; a start of 0 hides the start line.
        const bool shown = values[i].has_value() && (i > 0 || levels.start != 0);
        const double v = values[i].value_or(0);
        // The line spans the axis's current range, so the Draw methods call MarkLevels only after
        // SetTicks.
        if (vertical)
            lines[i]->replace({QPointF(v, c.y->min()), QPointF(v, c.y->max())});
        else
            lines[i]->replace({QPointF(c.x->min(), v), QPointF(c.x->max(), v)});
        lines[i]->setVisible(shown);
    }
}

void StudyCharts::DrawHistogram(std::span<const double> system, std::span<const double> flat,
                                const StudyLevels& levels) {
    const Bins bins = MakeBins(system, flat, levels.start);
    systemBars_->setVisible(!system.empty());
    systemBars_->upperSeries()->replace(Steps(bins, bins.system));
    flatBars_->replace(Steps(bins, bins.flat));
    flatBars_->setVisible(!flat.empty());
    // Starting from 1 keeps the y axis at least 0 to 1.08 when every bin is empty.
    int most = 1;
    for (const auto* counts : {&bins.system, &bins.flat})
        for (int c : *counts)
            most = std::max(most, c);
    // The x range covers the system bins and is widened to take in any upper or lower limit.
    // Starting bankroll 1000, bins from 600 with width 50 and 16 bins, and an upper limit 1500
    // give 600 to 1500.
    double low = bins.from, high = bins.from + bins.width * static_cast<double>(bins.system.size());
    for (const std::optional<double>& level : {levels.upper, levels.lower})
        if (level) {
            low = std::min(low, *level);
            high = std::max(high, *level);
        }
    // With no system results the range collapses to the start, and Margin then pads it by max(1,
    // 5% of the start).
    if (system.empty()) low = high = levels.start;
    const double margin = Margin(low, high);
    SetTicks(histogram_.x, low - margin, high + margin, 6, 0.01);
    // Eight percent of headroom keeps the tallest bar below the top of the chart.
    SetTicks(histogram_.y, 0, most * 1.08, 5, 1);
    MarkLevels(histogram_, histogramLevels_, levels, true);
    ShowOrBlank(histogram_, histogramLegend_, !system.empty());
}

void StudyCharts::DrawFan(const std::vector<sim::FanPoint>& system,
                          const std::vector<sim::FanPoint>& flat, const StudyLevels& levels) {
    QList<QPointF> p5, p25, p50, p75, p95, flat50;
    // With no points, the x axis still spans 0 to 10 deals. Starting low and high at the start
    // bankroll keeps the start inside the y range.
    double low = levels.start, high = levels.start, deals = 10;
    for (const sim::FanPoint& f : system) {
        p5.append({f.deal, f.p5});
        p25.append({f.deal, f.p25});
        p50.append({f.deal, f.p50});
        p75.append({f.deal, f.p75});
        p95.append({f.deal, f.p95});
        // The 5th and 95th percentiles are the outermost series, so they alone bound the system's
        // part of the range.
        low = std::min(low, f.p5);
        high = std::max(high, f.p95);
        deals = std::max(deals, f.deal);
    }
    for (const sim::FanPoint& f : flat) {
        flat50.append({f.deal, f.p50});
        low = std::min(low, f.p50);
        high = std::max(high, f.p50);
    }
    outerBand_->upperSeries()->replace(p95);
    outerBand_->lowerSeries()->replace(p5);
    innerBand_->upperSeries()->replace(p75);
    innerBand_->lowerSeries()->replace(p25);
    median_->replace(p50);
    // The list is typed explicitly because it mixes QAreaSeries and QLineSeries pointers, from
    // which a plain braced list could not deduce one type.
    for (QAbstractSeries* series :
         std::initializer_list<QAbstractSeries*>{outerBand_, innerBand_, median_})
        series->setVisible(!system.empty());
    flatMedian_->replace(flat50);
    flatMedian_->setVisible(!flat.empty());
    for (const std::optional<double>& level : {levels.upper, levels.lower})
        if (level) {
            low = std::min(low, *level);
            high = std::max(high, *level);
        }
    const double margin = Margin(low, high);
    SetTicks(fan_.x, 0, deals, 5, 1);
    SetTicks(fan_.y, low - margin, high + margin, 6, 0.01);
    MarkLevels(fan_, fanLevels_, levels, false);
    // The fan legend is filled only when system results exist, matching the histogram's rule.
    ShowOrBlank(fan_, fanLegend_, !system.empty());
}

} // namespace qv::ui
