// SPDX-License-Identifier: GPL-3.0-or-later
#include "SvgCharts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Histogram.h"

namespace qv::sim {

namespace {

// Chart size in SVG units; the margins leave a plot area 626 wide (720 - 78 - 16) and 264 high
// (330 - 14 - 52).
constexpr double kWidth = 720, kHeight = 330;
constexpr double kLeft = 78, kRight = 16, kTop = 14, kBottom = 52;

std::string Number(double v) {
    char text[32];
    // Every coordinate is written with two decimals.
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

// Round steps between ticks: 1, 2, 2.5 or 5 times a power of ten.
double TickStep(double range, int ticks) {
    // The 1e-9 floor keeps log10 finite for a zero range. For range 730 and 6 ticks: rough 121.67,
    // power 100, 1 × 100 is too small, so the step is 200.
    const double rough = std::max(range, 1e-9) / ticks;
    const double power = std::pow(10, std::floor(std::log10(rough)));
    for (double f : {1.0, 2.0, 2.5, 5.0})
        if (f * power >= rough) return f * power;
    // When rough is between 5 and 10 times power, the next power of ten is used.
    return 10 * power;
}

// The multiples of the step from low to high (no more than a few dozen).
std::vector<double> Ticks(double low, double high, double step) {
    std::vector<double> ticks;
    // The first multiple of step at or above low: low -35 with step 20 gives ceil(-1.75) × 20 =
    // -20.
    const double first = std::ceil(low / step) * step;
    // The loop is capped at 40 ticks, so a step far smaller than the range cannot run away.
    for (int i = 0; i < 40; ++i) {
        const double v = first + step * i;
        // The small tolerance keeps a tick that lands on high despite rounding.
        if (v > high + step * 1e-9) break;
        ticks.push_back(v);
    }
    return ticks;
}

std::string TickLabel(double value, double step) {
    // Decimals follow the step: 200 gives 0, and 0.5 gives 1. The 1e-9 keeps a step of 0.1, whose
    // log10 may come out just above -1, at 1 decimal.
    const int decimals = std::clamp(static_cast<int>(-std::floor(std::log10(step) + 1e-9)), 0, 6);
    char text[40];
    // A value within half a step of zero prints as 0, so a residue like -1e-17 does not show as
    // "-0.0".
    std::snprintf(text, sizeof text, "%.*f", decimals, std::abs(value) < step / 2 ? 0 : value);
    return text;
}

std::string Line(double x1, double y1, double x2, double y2, const std::string& style) {
    return "<line x1=\"" + Number(x1) + "\" y1=\"" + Number(y1) + "\" x2=\"" + Number(x2) +
           "\" y2=\"" + Number(y2) + "\" " + style + "/>\n";
}

std::string Text(double x, double y, const char* anchor, const std::string& text) {
    return "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" text-anchor=\"" + anchor + "\">" +
           text + "</text>\n";
}

// Stroke style for the dashed starting-bankroll line.
constexpr const char* kDashed = "stroke=\"#555\" stroke-width=\"1.5\" stroke-dasharray=\"6 4\"";

// The plot area and its scales; each chart draws into it.
class Plot {
public:
    // An empty or inverted range is widened by one unit, so X and Y never divide by zero.
    Plot(double xLow, double xHigh, double yLow, double yHigh)
        : xLow_(xLow), xHigh_(xHigh > xLow ? xHigh : xLow + 1), yLow_(yLow),
          yHigh_(yHigh > yLow ? yHigh : yLow + 1) {}

    // Maps xLow_ to the frame's left edge (78) and xHigh_ to its right edge (704).
    double X(double v) const {
        return kLeft + (v - xLow_) / (xHigh_ - xLow_) * (kWidth - kLeft - kRight);
    }
    // SVG y grows downward, so yLow_ maps to the bottom edge (278) and yHigh_ to the top (14).
    double Y(double v) const {
        return kHeight - kBottom - (v - yLow_) / (yHigh_ - yLow_) * (kHeight - kTop - kBottom);
    }

    std::string Open(const std::string& title) const {
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + Number(kWidth) + " " +
               Number(kHeight) + "\" width=\"" + Number(kWidth) + "\" height=\"" + Number(kHeight) +
               "\" role=\"img\" font-family=\"sans-serif\" font-size=\"12\"><title>" + title +
               "</title>\n";
    }

    // The frame, the ticks with their labels and grid lines, and the axes' names.
    std::string Axes(const std::string& xName, const std::string& yName) const {
        std::string s;
        const double bottom = kHeight - kBottom, right = kWidth - kRight;
        // The steps aim at about 6 ticks across and 5 up.
        const double xStep = TickStep(xHigh_ - xLow_, 6), yStep = TickStep(yHigh_ - yLow_, 5);
        // Tick marks hang 5 units below the frame, with labels centred 19 below it.
        for (double v : Ticks(xLow_, xHigh_, xStep))
            s += Line(X(v), bottom, X(v), bottom + 5, "stroke=\"#444\"") +
                 Text(X(v), bottom + 19, "middle", TickLabel(v, xStep));
        // Y ticks become light grid lines across the whole plot, with labels right-aligned 6 units
        // left of the frame.
        for (double v : Ticks(yLow_, yHigh_, yStep))
            s += Line(kLeft, Y(v), right, Y(v), "stroke=\"#ddd\"") +
                 Text(kLeft - 6, Y(v) + 4, "end", TickLabel(v, yStep));
        // The frame is drawn after the grid lines, so it lies on top of them.
        s += "<rect x=\"" + Number(kLeft) + "\" y=\"" + Number(kTop) + "\" width=\"" +
             Number(right - kLeft) + "\" height=\"" + Number(bottom - kTop) +
             "\" fill=\"none\" stroke=\"#444\"/>\n";
        s += Text((kLeft + right) / 2, kHeight - 10, "middle", xName);
        // The y axis name is rotated about a point 16 units from the left edge, centred on the
        // frame's height.
        s += "<text transform=\"translate(16 " + Number((kTop + bottom) / 2) +
             ") rotate(-90)\" text-anchor=\"middle\">" + yName + "</text>\n";
        return s;
    }

    // The starting bankroll, dashed: upright at x, or level at y.
    std::string Upright(double x) const {
        // Runs the full height of the plot area.
        return Line(X(x), kTop, X(x), kHeight - kBottom, kDashed);
    }
    std::string Level(double y) const { return Line(kLeft, Y(y), kWidth - kRight, Y(y), kDashed); }

private:
    double xLow_, xHigh_, yLow_, yHigh_;
};

double Margin(double low, double high) {
    // Pads 4% of the range on each side; when all values are equal, it pads 5% of |high|, at least
    // 1: all at 1000 gives 50.
    const double margin = (high - low) * 0.04;
    return margin > 0 ? margin : std::max(1.0, std::abs(high) * 0.05);
}

// A closed band between two of the fan's percentiles.
std::string Band(const Plot& plot, const std::vector<FanPoint>& fan, double FanPoint::*upper,
                 double FanPoint::*lower, const char* colour) {
    std::string points;
    for (const FanPoint& f : fan)
        points += Number(plot.X(f.deal)) + "," + Number(plot.Y(f.*upper)) + " ";
    for (auto f = fan.rbegin(); f != fan.rend(); ++f)
        points += Number(plot.X(f->deal)) + "," + Number(plot.Y((*f).*lower)) + " ";
    return "<polygon points=\"" + points + "\" fill=\"" + colour + "\"/>\n";
}

} // namespace

std::string HistogramSvg(std::span<const double> finalBankrolls, double start) {
    const Bins bins = MakeBins(finalBankrolls, {}, start);
    // Starting at 1 gives an empty histogram a y range of at least 0 to 1.08.
    int most = 1;
    for (int count : bins.system)
        most = std::max(most, count);
    // The right edge of the last bin.
    const double high = bins.from + bins.width * static_cast<double>(bins.system.size());
    const double margin = Margin(bins.from, high);
    // The y range reaches 8% above the tallest bar.
    const Plot plot(bins.from - margin, high + margin, 0, most * 1.08);
    std::string s = plot.Open("Sessions by final bankroll");
    s += plot.Axes("Final bankroll ($)", "Sessions");
    for (std::size_t i = 0; i < bins.system.size(); ++i) {
        const double left = bins.from + bins.width * static_cast<double>(i);
        const double top = plot.Y(bins.system[i]);
        s += "<rect x=\"" + Number(plot.X(left)) + "\" y=\"" + Number(top) + "\" width=\"" +
             Number(plot.X(left + bins.width) - plot.X(left)) + "\" height=\"" +
             Number(plot.Y(0) - top) + "\" fill=\"" + kBarColour +
             "\" stroke=\"#fff\" stroke-width=\"0.5\"/>\n";
    }
    // The dashed starting bankroll is drawn last, so it shows over the bars.
    s += plot.Upright(start);
    return s + "</svg>\n";
}

std::string FanChartSvg(const std::vector<FanPoint>& fan, double start) {
    // The ranges start from start, so the dashed level always lies inside the plot; deals begins
    // at 10, so an empty or short fan still has an x range.
    double low = start, high = start, deals = 10;
    for (const FanPoint& f : fan) {
        low = std::min(low, f.p5);
        high = std::max(high, f.p95);
        deals = std::max(deals, f.deal);
    }
    const double margin = Margin(low, high);
    const Plot plot(0, deals, low - margin, high + margin);
    std::string s = plot.Open("Bankroll over the deals: median and percentiles over the sessions");
    s += plot.Axes("Deals", "Bankroll ($)");
    // Outer band first, the inner band over it, then the median line and the start level on top.
    s += Band(plot, fan, &FanPoint::p95, &FanPoint::p5, kOuterBandColour);
    s += Band(plot, fan, &FanPoint::p75, &FanPoint::p25, kInnerBandColour);
    std::string median;
    for (const FanPoint& f : fan)
        median += Number(plot.X(f.deal)) + "," + Number(plot.Y(f.p50)) + " ";
    s += "<polyline points=\"" + median + "\" fill=\"none\" stroke=\"" + kBarColour +
         "\" stroke-width=\"2\"/>\n";
    s += plot.Level(start);
    return s + "</svg>\n";
}

} // namespace qv::sim
