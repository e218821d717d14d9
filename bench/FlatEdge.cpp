// SPDX-License-Identifier: GPL-3.0-or-later
// Expected return of flat betting one chart: plays many deals on a table with no screen and
// prints player 1's mean result per deal, in bets, with its standard error.
//
//   flat_edge [--deals N] [--decks D] [--h17] [--nodas] [--ls] [--penetration P]
//             [--players K] [--seed S] [--data DIR]

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/Table.h"

int main(int argc, char** argv) {
    long long deals = 10'000'000;
    qv::SettingsImage s = qv::DefaultSettings();
    s[qv::game::Penetration] = 0;
    std::uint64_t seed = 1;
    std::string data = QUORVANE_SHIPPED_DATA;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : "0";
        if (a == "--deals")
            deals = std::atoll(v), ++i;
        else if (a == "--decks")
            s[qv::game::NumDecks] = static_cast<std::uint8_t>(std::atoi(v)), ++i;
        else if (a == "--penetration")
            s[qv::game::Penetration] = static_cast<std::uint8_t>(std::atoi(v)), ++i;
        else if (a == "--players")
            s[qv::game::NumPlayers] = static_cast<std::uint8_t>(std::atoi(v)), ++i;
        else if (a == "--seed")
            seed = std::strtoull(v, nullptr, 10), ++i;
        else if (a == "--data")
            data = v, ++i;
        else if (a == "--h17")
            s[qv::game::DlrOptions] = 1;
        else if (a == "--nodas")
            s[qv::game::DAS] = 1;
        else if (a == "--ls")
            s[qv::game::SurrOptions] = 1;
        else {
            std::fprintf(stderr, "flat_edge: unknown argument %s\n", a.c_str());
            return 2;
        }
    }
    qv::NullView view;
    qv::Table table(view, seed, s, data);
    if (!table.ChartInUse().Loaded()) {
        std::fprintf(stderr, "flat_edge: no chart in %s\n", data.c_str());
        return 1;
    }
    double sum = 0, sumSq = 0;
    const auto start = std::chrono::steady_clock::now();
    table.RunAutomatic(static_cast<std::uint64_t>(deals), [&](const qv::DealOutcome& deal) {
        double r = 0;
        for (float x : deal.rows)
            r += x;
        sum += r;
        sumSq += r * r;
    });
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double n = static_cast<double>(deals);
    const double mean = sum / n;
    const double se = std::sqrt((sumSq / n - mean * mean) / n);
    std::printf("deals %lld  result per deal %+.4f%%  standard error %.4f%%  (%.1f M deals/s)\n",
                deals, 100 * mean, 100 * se, n / seconds / 1e6);
    return 0;
}
