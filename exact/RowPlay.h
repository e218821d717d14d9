// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One row of player 1 played by the chart as the table plays it, for every card it can draw:
// the decision at each card (hit, stand, double, surrender, with the fall-backs of the letters
// when a double or a surrender is not allowed), and a row of ten cards standing. Pairs are the
// caller's: a row played here is never split.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "RankCounts.h"
#include "engine/StrategyChart.h"

namespace qv::exact {

struct RowRules {
    const StrategyChart* chart = nullptr;
    int upColumn = 0;        // the dealer's up-card: the chart column, which is its rank
    bool afterSplit = false; // the player has split: no surrender, doubling only if allowed
    bool doubleAfterSplit = true;
    bool lateSurrender = false;
};

enum class RowMove : std::uint8_t { Hit, Stand, Double, Surrender, Bust };

// A row's hand: the cards it drew from the shoe it is played from (a set), and the hand they
// make with a card it held before (a split row's first card).
struct RowHand {
    std::uint64_t drawn = 0;
    int drawnCards = 0;
    int cards = 0;
    int hard = 0; // aces counted as 1
    int aces = 0;

    RowHand With(int rank) const {
        return {drawn + cardset::One(rank), drawnCards + 1, cards + 1, hard + HardValueOf(rank),
                aces + (rank == kAce ? 1 : 0)};
    }
    bool Soft() const { return aces > 0 && hard <= 11; }
    int Total() const { return Soft() ? hard + 10 : hard; }
};

// A hand of the given cards, all drawn from the shoe; `held` are cards the row had before.
RowHand HandOf(std::initializer_list<int> drawn, std::initializer_list<int> held = {});

// What the chart makes the row do next.
RowMove NextMove(const RowRules& rules, const RowHand& hand);

// The actions a chart may hold in its rows of totals for the analysis to follow it.
bool PlayableTotalAction(ChartAction action);

// A row that stands: its cards, total and bets at stake, and its chance.
struct StandEnd {
    std::uint64_t drawn = 0;
    int total = 0;
    int stake = 1;
    double probability = 0;
};

// How rows end. Busts and surrenders are joint with "the dealer has no blackjack" (their
// chance is multiplied by it, the row's cards out); stands are not yet: the dealer's ends of
// the shoe less their cards carry that.
struct RowEnds {
    std::vector<StandEnd> stands; // one per set of cards and stake
    std::array<double, 3> bust{}; // by stake (1 or 2)
    double surrendered = 0;
};

struct RowStart {
    RowHand hand;
    double probability = 0;
};

// Plays rows from their starts (two cards each) to their ends, every card drawn from `shoe`
// less the cards the row drew. `blackjackHole` is the hole card's rank that gives the dealer
// a blackjack, or -1.
RowEnds PlayRows(const RowRules& rules, const RankCounts& shoe, int blackjackHole,
                 std::span<const RowStart> starts);

} // namespace qv::exact
