// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_file.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

namespace chartgen {

ChartBytes toBytes(const Chart& chart) {
    ChartBytes bytes{};
    for (int row = 0; row < kChartRows; ++row) {
        for (int column = 0; column < kChartColumns; ++column) {
            // The layout is row-major, so row 2, column 3 lands at byte 2 * 10 + 3 = 23.
            bytes[row * kChartColumns + column] = chart.at(row, column);
        }
    }
    return bytes;
}

Chart fromBytes(const ChartBytes& bytes) {
    // The constructor fills every cell with 'S', but the loop below overwrites all ten columns.
    Chart chart;
    for (int column = 0; column < kChartColumns; ++column) {
        ChartColumn letters{};
        for (int row = 0; row < kChartRows; ++row) {
            // This uses the same row * kChartColumns + column index as toBytes, so
            // fromBytes(toBytes(c)) rebuilds c.
            letters[row] = bytes[row * kChartColumns + column];
        }
        chart.setColumn(column, letters);
    }
    return chart;
}

std::string chartFileName(const std::string& ruleName) {
    return ruleName + ".dat";
}

bool writeChartFile(const std::filesystem::path& path, const Chart& chart) {
    // The file is truncated, so an older and longer file leaves no trailing bytes behind.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        return false;
    }
    const ChartBytes bytes = toBytes(chart);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The stream's state after the write reports a failed write as false.
    return static_cast<bool>(out);
}

std::optional<ChartBytes> readChartFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // The whole file is read, so a file longer than 280 bytes is rejected by the size check
    // instead of being cut short.
    const std::vector<char> data{std::istreambuf_iterator<char>(in),
                                 std::istreambuf_iterator<char>()};
    if (data.size() != kChartFileSize) {
        return std::nullopt;
    }
    ChartBytes bytes{};
    // The size was just checked to equal kChartFileSize, so the copy fills bytes exactly.
    std::copy(data.begin(), data.end(), bytes.begin());
    return bytes;
}

} // namespace chartgen
