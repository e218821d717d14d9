#pragma once
// The basic-strategy chart: 28 rows of 10 action letters, exactly a chart data file.
//
// Rows 0-9 are the pairs A-A, T-T, 9-9 .. 2-2; rows 10-17 the soft hands A-9 .. A-2; rows
// 18-27 the hard totals 17 .. 8. Columns are the dealer's up-card 2..9, ten, ace.

#include <array>
#include <string>
#include <string_view>

namespace qv {

inline constexpr int kChartRows = 28;
inline constexpr int kChartColumns = 10;
inline constexpr int kChartBytes = kChartRows * kChartColumns;

struct StrategyChart {
    std::array<char, kChartBytes> cells{};

    char At(int row, int column) const { return cells[row * kChartColumns + column]; }
    void Set(int row, int column, char letter) { cells[row * kChartColumns + column] = letter; }
    // A chart counts as loaded when the ten-ten pair against a dealer 3 holds a letter.
    bool Loaded() const { return cells[1 * kChartColumns + 1] != 0; }
};

// "chartdata/" + deck digit + ('s'|'h') + ('d'|'n') + ('n'|'l') + ".dat".
std::string ChartFileName(int numDecks, bool hitsSoft17, bool noDoubleAfterSplit,
                          bool lateSurrender);

// Reads up to 280 bytes of the file into the chart, from the first row. A missing or short
// file leaves the rows that were not read as they were. Returns the number of bytes read.
int ReadChartFile(const std::string& path, StrategyChart& chart);

} // namespace qv
