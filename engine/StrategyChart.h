// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The basic-strategy chart: 28 rows of 10 actions, read from a chart data file of 280 letters.
//
// Rows 0-9 are the pairs A-A, T-T, 9-9 .. 2-2; rows 10-17 the soft hands A-9 .. A-2; rows
// 18-27 the hard totals 17 .. 8. Columns are the dealer's up-card 2..9, ten, ace.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "ChartAction.h"

namespace qv {

inline constexpr int kChartRows = 28;
inline constexpr int kChartColumns = 10;
inline constexpr int kChartBytes = kChartRows * kChartColumns;

struct StrategyChart {
    std::array<ChartAction, kChartBytes> cells{};

    ChartAction At(int row, int column) const { return cells[row * kChartColumns + column]; }
    void Set(int row, int column, ChartAction action) {
        cells[row * kChartColumns + column] = action;
    }
    // A chart counts as loaded when the ten-ten pair against a dealer 3 holds an action.
    bool Loaded() const { return cells[1 * kChartColumns + 1] != ChartAction::None; }
    // The chart as its file spells it: 280 letters, row by row.
    std::string Letters() const;
};

// The chart a file's 280 letters spell; none when a letter is not a chart's.
std::optional<StrategyChart> ChartOfLetters(std::string_view letters);

// "chartdata/" + deck digit + ('s'|'h') + ('d'|'n') + ('n'|'l') + ".dat".
std::string ChartFileName(int numDecks, bool hitsSoft17, bool noDoubleAfterSplit,
                          bool lateSurrender);

// Why a chart file cannot be played by: it cannot be read, it is shorter than a chart, or a
// cell holds a letter its row may not hold (the first such cell).
struct ChartFault {
    enum class Kind { None, Unreadable, Short, BadLetter };
    Kind kind = Kind::None;
    int error = 0; // the system's reason, for an unreadable file
    int bytes = 0; // what a short file holds
    int row = 0;
    int column = 0;
    char letter = 0;

    bool Ok() const { return kind == Kind::None; }
};

// The letters a row may hold: Y, N or r on a pair row, H, S, D, d, R or Q on the others.
std::string_view ChartRowLetters(int row);

// The first of a chart file's 280 letters that its row may not hold, or no fault.
ChartFault CheckChartLetters(std::string_view letters);

// Reads a chart file into the chart when it is whole (its first 280 bytes) and every cell
// holds a letter its row may hold. Otherwise the chart stays as it was, and the fault says
// what is wrong.
ChartFault ReadChartFile(const std::string& path, StrategyChart& chart);

// The fault in words, after the file's name: "holds 20 bytes, a chart 280", "does not exist",
// "holds 'x' at byte 189, row 18 (hard 17) column 9 (dealer ace), where that row holds only
// H, S, D, d, R or Q".
std::string DescribeChartFault(const ChartFault& fault);

} // namespace qv
