// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace chartgen {

// The chart file: 280 bytes, 28 records of 10 letters, record n = row n, byte c = column c.
inline constexpr std::size_t kChartFileSize = kChartRows * kChartColumns;
using ChartBytes = std::array<char, kChartFileSize>;

ChartBytes toBytes(const Chart& chart);
Chart fromBytes(const ChartBytes& bytes);

// File name of a rule set's chart, e.g. "6sdn.dat".
std::string chartFileName(const std::string& ruleName);

// Writes the chart; false when the file cannot be written.
bool writeChartFile(const std::filesystem::path& path, const Chart& chart);

// Reads a chart file; nothing when it cannot be opened or is not exactly 280 bytes long.
std::optional<ChartBytes> readChartFile(const std::filesystem::path& path);

} // namespace chartgen
