// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "font_set.h"

#include <QImage>
#include <QRect>
#include <string_view>
#include <vector>

namespace artgen {

// One of the three tables of the strategy chart. The viewer writes each row's
// ten letters as one label of 15-px fixed-pitch text whose top-left corner is at
// (labelX, labelY[row]) in picture coordinates, two characters per cell.
struct ChartTableLayout {
    std::string_view title;
    int labelX;
    std::vector<int> labelY;
    std::vector<std::string_view> rowHeadings;
    int bottomLimit; // the lowest row ends above this y
};

std::vector<ChartTableLayout> chartTables();

// The width of one cell: the advance of two characters of DejaVu Sans Mono at
// 15 px, the font the viewer writes the letters in.
int chartCellWidth(const FontSet& fonts);

// The y of the horizontal lines of a table: its top, the boundaries between rows
// (half-way between the middles of consecutive labels) and its bottom.
std::vector<int> chartRowLines(const ChartTableLayout& table);

// Where the viewer lays its close button and legend boxes over the picture; the
// grid leaves it white.
inline constexpr QRect chartLegendArea(2, 326, 266, 124);

// The empty 550 x 590 chart: white, three tables with black grid lines, their
// titles, column headings (the dealer's up card) and row headings.
QImage renderChartGrid(const FontSet& fonts);

} // namespace artgen
