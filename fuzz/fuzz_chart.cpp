// SPDX-License-Identifier: GPL-3.0-or-later
// A chart of any actions (the table's own bust and blackjack among them, empty cells, short
// charts) played by up to seven players under rules taken from the first byte.

#include <cstddef>
#include <cstdint>

#include "FuzzTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qv::SettingsImage s = qv::DefaultSettings();
    std::size_t start = 0;
    if (size > 0) {
        const std::uint8_t rules = data[0];
        s[qv::game::NumPlayers] = static_cast<std::uint8_t>(1 + rules % 7);
        s[qv::game::DlrOptions] = (rules >> 3) & 1;
        s[qv::game::DAS] = (rules >> 4) & 1;
        s[qv::game::SurrOptions] = (rules >> 5) & 1;
        s[qv::game::Penetration] = (rules >> 6) & 1 ? 0 : 90;
        start = 1;
    }
    qv::NullView view;
    qv::Table table(view, 11, s, "/nonexistent");
    qv::StrategyChart chart{};
    for (std::size_t i = start; i < size && i - start < chart.cells.size(); ++i)
        chart.cells[i - start] = static_cast<qv::ChartAction>(data[i] % 12);
    table.UseChart(chart);
    qv::fuzz::PlayDeals(table, 300);
    return 0;
}
