// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one table of the reports' figures. Each figure is written here once: its JSON key, its
// words in each report, its unit (which says how it is written), what a session measures and
// how it is estimated over sessions (which says how its standard error is taken). The text
// and JSON reports, the table of sessions, compare and the Study window all read it: a new
// figure is one entry in Figures.cpp, plus the code that measures it into the session's record.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "SessionRecord.h"
#include "Statistics.h"

namespace qv::sim {

// What a figure counts, and so how it is written: a count, dollars, dollars per deal, or a
// ratio shown in percent.
enum class Unit : std::uint8_t { Count, Money, PerDeal, Ratio };

struct UnitFormat {
    int decimals;       // in the reports
    int windowDecimals; // in the Study window
    bool dollars;       // the window writes "$" before it
    bool percent;       // written as a percent: times 100, followed by "%"
};
UnitFormat FormatOf(Unit unit);

// A value as the reports write it: "%.2f", with its sign when `sign` is set, right-aligned in
// `width` columns (the "%" of a percent included).
std::string FigureText(Unit unit, double value, bool sign = false, int width = 0);

struct Figure {
    std::string_view key; // its JSON name, its column in the table of sessions
    Unit unit;
    // A session's figure is `of`, or `of` per `per` when there is a `per` (0 when that is 0).
    // Over sessions, the reports describe the spread of the sessions' figures (mean, SD and
    // percentiles). Compare and the Study estimate the figure: one without `per` as the mean
    // of the sessions' figures, its standard error their SD over sqrt(n); one with a `per` as
    // the sum of `of` over the sum of `per` (the net result of all deals over all deals), its
    // standard error taken over sessions by the delta method.
    double (*of)(const SessionRecord&);
    double (*per)(const SessionRecord&) = nullptr;
    // Its words in the text report's table over sessions; empty when the figure is not in
    // that table (nor in the JSON report's "over_sessions" or the table of sessions).
    std::string_view label = {};
    // Its words in compare's table and its row there, from 1; 0 and empty when not compared.
    std::string_view comparedLabel = {};
    int compareRow = 0;
    // Its words in the Study window, which shows compared figures only; empty when not shown.
    std::string_view studyLabel = {};
    // Compare lists the figure's percentiles after the figures, the Study below its row.
    bool percentiles = false;
    // A way a session ends (the figure is 1 for a session that ended so, else 0): its words in
    // the reports' count of how the sessions ended, and its key there in the JSON report's
    // totals. Empty for every other figure.
    std::string_view endLabel = {};
    // Compare and the Study show the figure times the game's edge, when they know the edge:
    // the expected result of what was bet.
    bool timesEdge = false;
};

// Every figure, in the order of the table over sessions.
extern const std::span<const Figure> kFigures;

// The figures of the table over sessions, in their order.
const std::vector<const Figure*>& FiguresOverSessions();
// The figures compare shows, in the order of their rows.
const std::vector<const Figure*>& ComparedFigures();
// The ways a session ends, in the order of the reports.
const std::vector<const Figure*>& SessionEnds();
// The figure of that key; null when there is none.
const Figure* FindFigure(std::string_view key);

// The session's figure.
double SessionValue(const Figure& figure, const SessionRecord& session);
// The spread of the figure over sessions.
Distribution DescribeFigure(const Figure& figure, std::span<const SessionRecord> sessions);

// The percentiles that compare and the Study show of a figure.
struct PercentileColumn {
    double Distribution::*value;
    std::string_view key;        // "p5", in JSON
    std::string_view words;      // "5%", in compare's table
    std::string_view studyWords; // "5th percentile", in the Study window
};
extern const std::span<const PercentileColumn> kPercentiles;

} // namespace qv::sim
