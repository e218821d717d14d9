#include "SvgCharts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Histogram.h"

namespace qv::sim {

namespace {

constexpr double kWidth = 720, kHeight = 330;
constexpr double kLeft = 78, kRight = 16, kTop = 14, kBottom = 52;

std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

// Round steps between ticks: 1, 2, 2.5 or 5 times a power of ten.
double TickStep(double range, int ticks) {
    const double rough = std::max(range, 1e-9) / ticks;
    const double power = std::pow(10, std::floor(std::log10(rough)));
    for (double f : {1.0, 2.0, 2.5, 5.0})
        if (f * power >= rough) return f * power;
    return 10 * power;
}

// The multiples of the step from low to high (no more than a few dozen).
std::vector<double> Ticks(double low, double high, double step) {
    std::vector<double> ticks;
    const double first = std::ceil(low / step) * step;
    for (int i = 0; i < 40; ++i) {
        const double v = first + step * i;
        if (v > high + step * 1e-9) break;
        ticks.push_back(v);
    }
    return ticks;
}

std::string TickLabel(double value, double step) {
    const int decimals = std::clamp(static_cast<int>(-std::floor(std::log10(step) + 1e-9)), 0, 6);
    char text[40];
    std::snprintf(text, sizeof text, "%.*f", decimals, std::abs(value) < step / 2 ? 0 : value);
    return text;
}

// The plot area and its scales; each chart draws into it.
class Plot {
public:
    Plot(double xLow, double xHigh, double yLow, double yHigh)
        : xLow_(xLow), xHigh_(xHigh > xLow ? xHigh : xLow + 1), yLow_(yLow),
          yHigh_(yHigh > yLow ? yHigh : yLow + 1) {}

    double X(double v) const {
        return kLeft + (v - xLow_) / (xHigh_ - xLow_) * (kWidth - kLeft - kRight);
    }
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
        const double xStep = TickStep(xHigh_ - xLow_, 6), yStep = TickStep(yHigh_ - yLow_, 5);
        for (double v : Ticks(xLow_, xHigh_, xStep))
            s += "<line x1=\"" + Number(X(v)) + "\" y1=\"" + Number(kHeight - kBottom) +
                 "\" x2=\"" + Number(X(v)) + "\" y2=\"" + Number(kHeight - kBottom + 5) +
                 "\" stroke=\"#444\"/><text x=\"" + Number(X(v)) + "\" y=\"" +
                 Number(kHeight - kBottom + 19) + "\" text-anchor=\"middle\">" +
                 TickLabel(v, xStep) + "</text>\n";
        for (double v : Ticks(yLow_, yHigh_, yStep))
            s += "<line x1=\"" + Number(kLeft) + "\" y1=\"" + Number(Y(v)) + "\" x2=\"" +
                 Number(kWidth - kRight) + "\" y2=\"" + Number(Y(v)) +
                 "\" stroke=\"#ddd\"/><text x=\"" + Number(kLeft - 6) + "\" y=\"" +
                 Number(Y(v) + 4) + "\" text-anchor=\"end\">" + TickLabel(v, yStep) + "</text>\n";
        s += "<rect x=\"" + Number(kLeft) + "\" y=\"" + Number(kTop) + "\" width=\"" +
             Number(kWidth - kLeft - kRight) + "\" height=\"" + Number(kHeight - kTop - kBottom) +
             "\" fill=\"none\" stroke=\"#444\"/>\n";
        s += "<text x=\"" + Number((kLeft + kWidth - kRight) / 2) + "\" y=\"" +
             Number(kHeight - 10) + "\" text-anchor=\"middle\">" + xName + "</text>\n";
        s += "<text transform=\"translate(16 " + Number((kTop + kHeight - kBottom) / 2) +
             ") rotate(-90)\" text-anchor=\"middle\">" + yName + "</text>\n";
        return s;
    }

    std::string VerticalLine(double x) const {
        return "<line x1=\"" + Number(X(x)) + "\" y1=\"" + Number(kTop) + "\" x2=\"" +
               Number(X(x)) + "\" y2=\"" + Number(kHeight - kBottom) +
               "\" stroke=\"#555\" stroke-width=\"1.5\" stroke-dasharray=\"6 4\"/>\n";
    }
    std::string LevelLine(double y) const {
        return "<line x1=\"" + Number(kLeft) + "\" y1=\"" + Number(Y(y)) + "\" x2=\"" +
               Number(kWidth - kRight) + "\" y2=\"" + Number(Y(y)) +
               "\" stroke=\"#555\" stroke-width=\"1.5\" stroke-dasharray=\"6 4\"/>\n";
    }

private:
    double xLow_, xHigh_, yLow_, yHigh_;
};

double Margin(double low, double high) {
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
    int most = 1;
    for (int count : bins.system)
        most = std::max(most, count);
    const double high = bins.from + bins.width * static_cast<double>(bins.system.size());
    const double margin = Margin(bins.from, high);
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
    s += plot.VerticalLine(start);
    return s + "</svg>\n";
}

std::string FanChartSvg(const std::vector<FanPoint>& fan, double start) {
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
    s += Band(plot, fan, &FanPoint::p95, &FanPoint::p5, kOuterBandColour);
    s += Band(plot, fan, &FanPoint::p75, &FanPoint::p25, kInnerBandColour);
    std::string median;
    for (const FanPoint& f : fan)
        median += Number(plot.X(f.deal)) + "," + Number(plot.Y(f.p50)) + " ";
    s += "<polyline points=\"" + median + "\" fill=\"none\" stroke=\"" + kBarColour +
         "\" stroke-width=\"2\"/>\n";
    s += plot.LevelLine(start);
    return s + "</svg>\n";
}

} // namespace qv::sim
