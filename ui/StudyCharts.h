// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two charts of a study: the histogram of the sessions' final bankrolls, and the fan chart
// of their bankroll over the deals (the median, and the bands holding the middle half and the
// middle 90 % of the sessions). Flat betting on the same cards is drawn beside the system
// when the study compares them; the starting bankroll and the stop limits are marked. They are
// drawn again as the sessions finish, and stay blank until the first have.

#include <QWidget>
#include <optional>
#include <span>
#include <vector>

#include "sim/FanChart.h"

class QAreaSeries;
class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QValueAxis;

namespace qv {
struct TestSetup;
}

namespace qv::ui {

// The bankroll levels marked on both charts.
struct StudyLevels {
    double start = 0;
    std::optional<double> upper; // a stop limit, when one is set
    std::optional<double> lower;
};
// Those of a test of those settings.
StudyLevels LevelsOf(const TestSetup& setup);

class StudyCharts : public QWidget {
    Q_OBJECT
public:
    explicit StudyCharts(QWidget* parent = nullptr);

    // flat is empty when the study made no comparison.
    void DrawHistogram(std::span<const double> system, std::span<const double> flat,
                       const StudyLevels& levels);
    void DrawFan(const std::vector<sim::FanPoint>& system, const std::vector<sim::FanPoint>& flat,
                 const StudyLevels& levels);
    void Clear();

    QChartView* HistogramView() const { return histogramView_; }
    QChartView* FanView() const { return fanView_; }
    QLabel* HistogramLegend() const { return histogramLegend_; }
    QLabel* FanLegend() const { return fanLegend_; }

private:
    struct Chart {
        QChart* chart = nullptr;
        QValueAxis* x = nullptr;
        QValueAxis* y = nullptr;
    };
    Chart MakeChart(const QString& title, const QString& xTitle, const QString& yTitle);
    QChartView* MakeView(QChart* chart, const QString& name);
    void BuildHistogram();
    void BuildFan();
    void MarkLevels(const Chart& chart, QLineSeries* const lines[3], const StudyLevels& levels,
                    bool vertical);
    // Before the first sessions a chart is blank: no axes, no lines, no legend.
    static void ShowOrBlank(const Chart& chart, QLabel* legend, bool drawn);

    Chart histogram_;
    QAreaSeries* systemBars_ = nullptr;
    QLineSeries* flatBars_ = nullptr;
    QLineSeries* histogramLevels_[3] = {}; // start, upper, lower
    Chart fan_;
    QAreaSeries* outerBand_ = nullptr;
    QAreaSeries* innerBand_ = nullptr;
    QLineSeries* median_ = nullptr;
    QLineSeries* flatMedian_ = nullptr;
    QLineSeries* fanLevels_[3] = {};
    QChartView* histogramView_ = nullptr;
    QChartView* fanView_ = nullptr;
    // Under each chart, a legend that wraps rather than cutting its names short.
    QLabel* histogramLegend_ = nullptr;
    QLabel* fanLegend_ = nullptr;
};

} // namespace qv::ui
