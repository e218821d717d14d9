// Costs of the deal's building blocks on a table with no screen.

#include <benchmark/benchmark.h>

#include "engine/Shoe.h"
#include "engine/Table.h"

namespace {

void BM_DrawCard(benchmark::State& state) {
    qv::NullView view;
    qv::Table table(view, 42);
    for (auto _ : state) {
        table.DrawCard(0);
        if (table.shoe.CardPos >= 300) table.shoe.CardPos = 0;
        benchmark::DoNotOptimize(table.CardTable[0]);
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

void BM_DealCards(benchmark::State& state) {
    qv::SettingsImage settings = qv::DefaultSettings();
    settings[qv::game::NumPlayers] = static_cast<std::uint8_t>(state.range(0));
    settings[qv::game::Penetration] = static_cast<std::uint8_t>(state.range(1));
    qv::NullView view;
    qv::Table table(view, 42, settings);
    table.AutoRunning = 1;
    for (auto _ : state) {
        table.DealCards();
        benchmark::DoNotOptimize(table.BankRoll);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DealCards)->Args({1, 75})->Args({1, 0})->Args({7, 75});

} // namespace

BENCHMARK_MAIN();
