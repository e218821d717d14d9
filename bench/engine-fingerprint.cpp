// SPDX-License-Identifier: GPL-3.0-or-later
// Fingerprints of how the engine plays: for each of a range of random tables, one hash over
// every deal's card table, settlement, bankroll, total wagered, bet and win and loss counts.
// bench/compare-engine.sh builds this against two versions of the engine and compares.
//
// Table k is made from seed k: one to seven players, any rule set and penetration (a third of
// them a continuous shuffle), the default settings or the Martingale of bench/martingale.sav,
// and the shipped chart as it is (kind 0), with a few cells changed (kind 1), or with every
// cell drawn from the chart letters (kind 2), so that unusual paths are played too.
//
//   engine-fingerprint FIRST COUNT DEALS DATA_DIR MARTINGALE_SAV   ->  "k kind hash" lines

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string_view>
#include <type_traits>

#include "engine/Table.h"
// This checkout's hash, whichever engine the program is built against.
#include "../sim/Hashing.h"

// Player 1's money, wherever the table of this engine keeps it.
template <class T> const auto& Money(const T& table) {
#if __has_include("betting/BettingState.h")
    return table.Bets();
#else
    return table;
#endif
}

// The cards on the table, wherever this engine lets them be read.
template <class T> const auto& CardsOnTable(const T& table) {
    if constexpr (requires { table.Cards(); })
        return table.Cards();
    else
        return table.CardTable;
}

namespace {

// Every table's hash, of the bytes of each figure in turn.
template <class T> void Add(qv::sim::Fnv1a64& hash, const T& value) {
    hash.AddBytes(&value, sizeof value);
}

qv::SettingsImage RandomSettings(std::mt19937_64& g, const qv::SettingsImage& martingale) {
    qv::SettingsImage s = g() % 2 ? martingale : qv::DefaultSettings();
    s[qv::game::NumPlayers] = static_cast<std::uint8_t>(1 + g() % 7);
    s[qv::game::DlrOptions] = g() % 2;
    s[qv::game::DAS] = g() % 2;
    s[qv::game::SurrOptions] = g() % 2;
    constexpr int kDecks[] = {2, 4, 6, 8};
    s[qv::game::NumDecks] = static_cast<std::uint8_t>(kDecks[g() % 4]);
    s[qv::game::Penetration] = static_cast<std::uint8_t>(g() % 3 == 0 ? 0 : 50 + g() % 41);
    return s;
}

// Changes cells of the chart; returns the kind of table.
// The cell for a chart letter, in an engine whose charts hold letters or one whose charts hold
// actions (numbered in the order of kActionLetters).
template <class Cell> Cell CellOf(char letter) {
    if constexpr (std::is_same_v<Cell, char>) {
        return letter;
    } else {
        static constexpr std::string_view kActionLetters("\0HSDdRQYNrXB", 12);
        return static_cast<Cell>(kActionLetters.find(letter));
    }
}

int ChangeChart(std::mt19937_64& g, qv::StrategyChart& chart) {
    using Cell = std::remove_cvref_t<decltype(chart.cells[0])>;
    static constexpr char kLetters[] = "HHHHHSSSSSDdRQrYYBXNN";
    const int kind = static_cast<int>(g() % 3);
    const std::size_t changes = kind == 0 ? 0 : kind == 1 ? 1 + g() % 5 : chart.cells.size();
    for (std::size_t i = 0; i < changes; ++i)
        chart.cells[g() % chart.cells.size()] = CellOf<Cell>(kLetters[g() % (sizeof kLetters - 1)]);
    return kind;
}

// Changes cells of the chart the table plays by, whichever way this engine lets it be changed;
// returns the kind of table.
template <class T> int ChangeTableChart(std::mt19937_64& g, T& table) {
    if constexpr (requires { table.UseChart(table.ChartInUse()); }) {
        qv::StrategyChart chart = table.ChartInUse();
        const int kind = ChangeChart(g, chart);
        table.UseChart(chart);
        return kind;
    } else {
        return ChangeChart(g, table.Chart);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s FIRST COUNT DEALS DATA_DIR MARTINGALE_SAV\n", argv[0]);
        return 2;
    }
    const long first = std::atol(argv[1]);
    const long count = std::atol(argv[2]);
    const long deals = std::atol(argv[3]);
    qv::SettingsImage martingale = qv::DefaultSettings();
    std::ifstream in(argv[5], std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(martingale.bytes.data()), qv::kSettingsSize)) {
        std::fprintf(stderr, "cannot read the options file %s\n", argv[5]);
        return 1;
    }
    for (long k = first; k < first + count; ++k) {
        std::mt19937_64 g(static_cast<std::uint64_t>(k));
        qv::NullView view;
        qv::Table table(view, static_cast<std::uint64_t>(k), RandomSettings(g, martingale),
                        argv[4]);
        const int kind = ChangeTableChart(g, table);
        qv::sim::Fnv1a64 hash;
        const auto addDeal = [&](const std::array<float, 4>& rows) {
            Add(hash, CardsOnTable(table));
            Add(hash, rows);
            Add(hash, Money(table).BankRoll);
            Add(hash, Money(table).TotalWagered);
            Add(hash, Money(table).CurrentBet);
            // Counted as 64 bits, whatever width the table keeps them in.
            Add(hash, static_cast<std::int64_t>(Money(table).WinCount));
            Add(hash, static_cast<std::int64_t>(Money(table).LossCount));
        };
#if __has_include("engine/DealOutcome.h")
        table.RunAutomatic(static_cast<std::uint64_t>(deals),
                           [&](const qv::DealOutcome& deal) { addDeal(deal.rows); });
#else
        // An engine from before tables reported each deal's outcome.
        table.AutoRunning = 1;
        table.AutoBtnTag = 1;
        for (long d = 0; d < deals && table.AutoBtnTag != 0; ++d) {
            table.DealCards();
            addDeal(table.SettledResult);
        }
#endif
        std::printf("%ld %d %016llx\n", k, kind, static_cast<unsigned long long>(hash.Value()));
    }
    return 0;
}
