// SPDX-License-Identifier: GPL-3.0-or-later
#include "Figures.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace qv::sim {

namespace {

double AsDouble(std::uint64_t n) {
    return static_cast<double>(n);
}

double Deals(const SessionRecord& r) {
    return AsDouble(r.deals);
}

double Net(const SessionRecord& r) {
    return r.Net();
}

double FinalBankroll(const SessionRecord& r) {
    return r.finalBankroll;
}

double TotalBet(const SessionRecord& r) {
    return r.totalBet;
}

// An indicator, 1 or 0, so its mean over sessions is the share of sessions that ended that way.
double EndedAs(const SessionRecord& r, StopKind end) {
    return r.stop == end ? 1.0 : 0.0;
}

// A new figure is one entry here. The order is that of the table over sessions; compareRow
// places a compared figure in compare's table.
constexpr Figure kTable[] = {
    {.key = "deals",
     .unit = Unit::Count,
     .of = Deals,
     .label = "deals played",
     .comparedLabel = "deals played, mean",
     .compareRow = 10,
     .studyLabel = "Deals played (mean)"},
    {.key = "final_bankroll",
     .unit = Unit::Money,
     .of = FinalBankroll,
     .label = "final bankroll",
     .comparedLabel = "final bankroll, mean",
     .compareRow = 6,
     .studyLabel = "Final bankroll: mean",
     .percentiles = true},
    {.key = "net", .unit = Unit::Money, .of = Net, .label = "net result"},
    {.key = "result_per_deal",
     .unit = Unit::PerDeal,
     .of = Net,
     .per = Deals,
     .label = "result per deal",
     .comparedLabel = "net result per deal",
     .compareRow = 7,
     .studyLabel = "Net result per deal"},
    {.key = "total_bet",
     .unit = Unit::Money,
     .of = TotalBet,
     .label = "total bet",
     .comparedLabel = "total bet, mean",
     .compareRow = 9,
     .studyLabel = "Total bet (mean)"},
    {.key = "result_per_money_bet",
     .unit = Unit::Ratio,
     .of = Net,
     .per = TotalBet,
     .label = "result per money bet",
     .comparedLabel = "net result per money bet",
     .compareRow = 8,
     .studyLabel = "Net result per money bet"},
    {.key = "result_per_unit_per_deal",
     .unit = Unit::Ratio,
     .of = [](const SessionRecord& r) { return r.PerUnitPerDeal(); },
     .label = "result per initial unit"},
    {.key = "wins",
     .unit = Unit::Count,
     .of = [](const SessionRecord& r) { return AsDouble(r.wins); },
     .label = "wins"},
    {.key = "losses",
     .unit = Unit::Count,
     .of = [](const SessionRecord& r) { return AsDouble(r.losses); },
     .label = "losses"},
    {.key = "longest_win_streak",
     .unit = Unit::Count,
     .of = [](const SessionRecord& r) { return AsDouble(r.longestWinStreak); },
     .label = "longest winning streak"},
    {.key = "longest_loss_streak",
     .unit = Unit::Count,
     .of = [](const SessionRecord& r) { return AsDouble(r.longestLossStreak); },
     .label = "longest losing streak",
     .comparedLabel = "longest losing streak, mean",
     .compareRow = 12,
     .studyLabel = "Longest losing streak (mean)"},
    {.key = "largest_bet",
     .unit = Unit::Money,
     .of = [](const SessionRecord& r) { return r.largestBet; },
     .label = "largest bet",
     .comparedLabel = "largest bet, mean",
     .compareRow = 11,
     .studyLabel = "Largest bet (mean of sessions)"},
    {.key = "peak_bankroll",
     .unit = Unit::Money,
     .of = [](const SessionRecord& r) { return r.peakBankroll; },
     .label = "peak bankroll"},
    {.key = "lowest_bankroll",
     .unit = Unit::Money,
     .of = [](const SessionRecord& r) { return r.lowestBankroll; },
     .label = "lowest bankroll"},
    {.key = "deepest_drawdown",
     .unit = Unit::Money,
     .of = [](const SessionRecord& r) { return r.deepestDrawdown; },
     .label = "deepest drawdown",
     .comparedLabel = "deepest drawdown, mean",
     .compareRow = 13,
     .studyLabel = "Deepest drawdown (mean)"},
    {.key = "resets",
     .unit = Unit::Count,
     .of = [](const SessionRecord& r) { return AsDouble(r.Resets()); },
     .label = "resets"},
    {.key = "risk_of_ruin",
     .unit = Unit::Ratio,
     .of = [](const SessionRecord& r) { return r.Ruined() ? 1.0 : 0.0; },
     .comparedLabel = "bust rate (risk of ruin)",
     .compareRow = 1,
     .studyLabel = "Bust rate (risk of ruin)"},
    {.key = "ended_at_floor",
     .unit = Unit::Ratio,
     .of = [](const SessionRecord& r) { return EndedAs(r, StopKind::Floor); },
     .comparedLabel = "ended: could not cover the bet",
     .compareRow = 2,
     .studyLabel = "Ended: could not cover the bet",
     .endLabel = "at the floor (bet not covered)"},
    {.key = "ended_at_lower_limit",
     .unit = Unit::Ratio,
     .of = [](const SessionRecord& r) { return EndedAs(r, StopKind::Lower); },
     .comparedLabel = "ended at the lower limit",
     .compareRow = 3,
     .studyLabel = "Ended at the lower stop limit",
     .endLabel = "at the lower stop limit"},
    {.key = "stopped_at_upper_limit",
     .unit = Unit::Ratio,
     .of = [](const SessionRecord& r) { return EndedAs(r, StopKind::Upper); },
     .comparedLabel = "reached the upper limit",
     .compareRow = 4,
     .studyLabel = "Reached the upper stop limit",
     .endLabel = "at the upper stop limit"},
    {.key = "ended_at_deal_limit",
     .unit = Unit::Ratio,
     .of = [](const SessionRecord& r) { return EndedAs(r, StopKind::None); },
     .comparedLabel = "played every deal",
     .compareRow = 5,
     .studyLabel = "Played every deal",
     .endLabel = "at the deal limit"},
};

// Compared figures take the rows 1, 2, ... each once, and have their words; the Study shows
// compared figures only; compare names the rows of a figure's percentiles after its label;
// keys are unique.
constexpr bool TableHolds() {
    // Counts the figures that have a compare row, so the last loop can require the rows to run
    // from 1 to that count.
    int compared = 0;
    for (const Figure& f : kTable) {
        // A compare row and its compared words must be set together.
        if ((f.compareRow > 0) != !f.comparedLabel.empty()) return false;
        // The Study shows compared figures only, so a Study label needs a compare row.
        if (!f.studyLabel.empty() && f.compareRow == 0) return false;
        // Percentile rows are named after the label and placed in compare's table, so both are
        // needed.
        if (f.percentiles && (f.compareRow == 0 || f.label.empty())) return false;
        // Session ends are counted from 1-or-0 indicators, so they must be plain ratios without a
        // `per`.
        if (!f.endLabel.empty() && (f.unit != Unit::Ratio || f.per)) return false;
        compared += f.compareRow > 0;
        // Pairwise check over the whole table, run at compile time: no two figures share a key or
        // a positive compare row.
        for (const Figure& g : kTable)
            if (&f != &g && (f.key == g.key || (f.compareRow > 0 && f.compareRow == g.compareRow)))
                return false;
    }
    // With the rows positive and distinct, none above the count means they are exactly 1 to the
    // count, with no gaps.
    for (const Figure& f : kTable)
        if (f.compareRow > compared) return false;
    return true;
}
// A table entry that breaks any of these rules stops the build.
static_assert(TableHolds());

// Column order is the order in which compare and the Study list the percentiles.
constexpr PercentileColumn kPercentileTable[] = {
    {&Distribution::p5, "p5", "5%", "5th percentile"},
    {&Distribution::p25, "p25", "25%", "25th percentile"},
    {&Distribution::p50, "p50", "median", "median"},
    {&Distribution::p75, "p75", "75%", "75th percentile"},
    {&Distribution::p95, "p95", "95%", "95th percentile"},
};

} // namespace

// These spans give other files the anonymous-namespace arrays.
const std::span<const Figure> kFigures{kTable};
const std::span<const PercentileColumn> kPercentiles{kPercentileTable};

// Report decimals and Study-window decimals: counts 1 and 1, money 2 and 2, per-deal 4 and 4,
// ratios 3 and 2 written as a percent.
UnitFormat FormatOf(Unit unit) {
    switch (unit) {
    case Unit::Count: return {1, 1, false, false};
    case Unit::Money: return {2, 2, true, false};
    case Unit::PerDeal: return {4, 4, true, false};
    case Unit::Ratio: return {3, 2, false, true};
    }
    // Reached only for a value outside the enumerators; it gives a zero format (no decimals, no
    // dollars, no percent).
    return {};
}

std::string FigureText(Unit unit, double value, bool sign, int width) {
    const UnitFormat format = FormatOf(unit);
    // A percent is scaled by 100 and padded one column less, to keep room for the '%'. Example:
    // ratio 0.0123 at width 8 becomes "%7.3f" of 1.23, "  1.230", then "  1.230%", 8 columns.
    if (format.percent) {
        value *= 100;
        width = std::max(0, width - 1);
    }
    char buffer[64];
    // The width and decimals come in through the `*` arguments; "+" puts a sign on positive values
    // as well.
    const int n = std::snprintf(buffer, sizeof buffer, sign ? "%+*.*f" : "%*.*f", width,
                                format.decimals, value);
    // snprintf returns the length it would have written, so the count is clamped to what the
    // buffer holds; an error, a negative return, gives empty text.
    std::string text(buffer, n > 0 ? std::min<std::size_t>(n, sizeof buffer - 1) : 0);
    if (format.percent) text += '%';
    return text;
}

// Each list is built once, on first call, in a function-local static, and the reference returned
// stays valid for the rest of the program.
const std::vector<const Figure*>& FiguresOverSessions() {
    static const std::vector<const Figure*> figures = [] {
        std::vector<const Figure*> list;
        for (const Figure& f : kFigures)
            if (!f.label.empty()) list.push_back(&f);
        return list;
    }();
    return figures;
}

const std::vector<const Figure*>& ComparedFigures() {
    static const std::vector<const Figure*> figures = [] {
        std::vector<const Figure*> list;
        for (const Figure& f : kFigures)
            if (f.compareRow > 0) list.push_back(&f);
        // Sorting by compare row puts row r at index r - 1, since TableHolds makes the rows
        // exactly 1 to the count.
        std::sort(list.begin(), list.end(),
                  [](const Figure* a, const Figure* b) { return a->compareRow < b->compareRow; });
        return list;
    }();
    return figures;
}

// Kept in kTable's order, which is the order the reports list the ways a session ends.
const std::vector<const Figure*>& SessionEnds() {
    static const std::vector<const Figure*> figures = [] {
        std::vector<const Figure*> list;
        for (const Figure& f : kFigures)
            if (!f.endLabel.empty()) list.push_back(&f);
        return list;
    }();
    return figures;
}

// A linear search over the table; an unknown key gives null.
const Figure* FindFigure(std::string_view key) {
    const auto found = std::find_if(kFigures.begin(), kFigures.end(),
                                    [key](const Figure& f) { return f.key == key; });
    return found == kFigures.end() ? nullptr : &*found;
}

// A zero denominator gives 0 rather than a division by zero: a session with no money bet has a
// result per money bet of 0.
double SessionValue(const Figure& figure, const SessionRecord& session) {
    if (!figure.per) return figure.of(session);
    const double per = figure.per(session);
    return per != 0 ? figure.of(session) / per : 0;
}

// Each session's value is taken through SessionValue, so `per` figures use the same zero rule, and
// the vector is moved into Describe.
Distribution DescribeFigure(const Figure& figure, std::span<const SessionRecord> sessions) {
    std::vector<double> values;
    values.reserve(sessions.size());
    for (const SessionRecord& r : sessions)
        values.push_back(SessionValue(figure, r));
    return Describe(std::move(values));
}

} // namespace qv::sim
