// SPDX-License-Identifier: GPL-3.0-or-later
// Costs of the deal's building blocks on a table with no screen.

#include <benchmark/benchmark.h>

#include "betting/Records.h"
#include "engine/Shoe.h"
#include "engine/Table.h"
#include "tests/engine/TableAccess.h"

namespace {

void BM_DrawCard(benchmark::State& state) {
    qv::NullView view;
    qv::Table table(view, 42);
    qv::Shoe& shoe = qv::test::Inside(table).shoe; // dealt from its first 300 cards again and again
    shoe.CloseQuickDraws(false);                   // as an automatic run draws
    for (auto _ : state) {
        qv::TableTestAccess::DrawCard(table, 0);
        if (shoe.CardPos >= 300) shoe.CardPos = 0;
        benchmark::DoNotOptimize(table.Cards()[0]);
    }
}
BENCHMARK(BM_DrawCard);

// Three shuffles, as every caller makes them, and the next card: with dealing restarted at the
// first entry (every reshuffle of the game) and in the middle of a six-deck shoe.
void BM_ShuffleThreeTimes(benchmark::State& state) {
    qv::Shoe shoe(42);
    shoe.SetDecks(6);
    const int dealt = static_cast<int>(state.range(0));
    for (auto _ : state) {
        shoe.CardPos = dealt;
        for (int i = 0; i < 3; ++i)
            shoe.Shuffle();
        if (dealt == 0) shoe.CardPos = 0;
        benchmark::DoNotOptimize(shoe.Draw());
    }
}
BENCHMARK(BM_ShuffleThreeTimes)->Arg(0)->Arg(100);

// Deals, graphics suspended, on a table of those settings.
void PlayDeals(benchmark::State& state, const qv::SettingsImage& settings) {
    qv::NullView view;
    qv::Table table(view, 42, settings, QUORVANE_SHIPPED_DATA);
    for (auto _ : state) {
        table.RunAutomatic(1, [](const qv::DealOutcome&) {});
        benchmark::DoNotOptimize(table.Bets().BankRoll);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_DealCards(benchmark::State& state) {
    qv::SettingsImage settings = qv::DefaultSettings();
    settings[qv::game::NumPlayers] = static_cast<std::uint8_t>(state.range(0));
    settings[qv::game::Penetration] = static_cast<std::uint8_t>(state.range(1));
    PlayDeals(state, settings);
}
BENCHMARK(BM_DealCards)->Args({1, 75})->Args({1, 0})->Args({7, 75});

// Deals with the betting engine at work: 0 flat bets, 1 a Martingale-style progression
// (double after a loss, one unit after a win), 2 bet tracking, 3 win/loss tracking.
void BM_DealCardsBetting(benchmark::State& state) {
    using namespace qv;
    SettingsImage s = DefaultSettings();
    s[game::BetLLim] = 1;
    s.SetText(game::BetUnitText, "1");
    const int mode = static_cast<int>(state.range(0));
    if (mode == 1) {
        s[kProgressionOffset + prog::ProgEnable] = 7;
        for (int n = 1; n <= 10; ++n) {
            s[kProgressionOffset + prog::LossesInRow + n] = 4; // multiply by 2
            s[kProgressionOffset + prog::LossesInRow + 10 + n] = 4;
        }
        s[kProgressionOffset + prog::WinsInRow + 1] = 1; // set bet to 1
        s[kProgressionOffset + prog::WinsInRow + 11] = 2;
    } else if (mode == 2) {
        s[kTrackingOffset + track::BTEnable] = 1;
        s[kTrackingOffset + track::BetCeiling] = 20;
    } else if (mode == 3) {
        s[kTrackingOffset + track::WLEnable] = 1;
        s[kTrackingOffset + track::WLAction + 2] = 2; // increase by 1 at +2
        s[kTrackingOffset + track::WLUnits + 2] = 1;
        s[kTrackingOffset + track::WLAction - 2] = 1; // set to 1 at -2
        s[kTrackingOffset + track::WLUnits - 2] = 1;
    }
    PlayDeals(state, s);
}
BENCHMARK(BM_DealCardsBetting)->DenseRange(0, 3);

} // namespace

BENCHMARK_MAIN();
