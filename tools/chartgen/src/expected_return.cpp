// SPDX-License-Identifier: GPL-3.0-or-later
#include "expected_return.h"

#include "chart_play.h"
#include "split_values.h"

#include <array>
#include <optional>

namespace chartgen {

namespace {

// RoundValue values each two-card deal for one chart column, and remembers split values per pair
// rank across deals.
class RoundValue {
public:
    RoundValue(DealerTable& table, const ChartColumn& column, const RuleSet& rules)
        : table_(table), column_(column), rules_(rules),
          play_(table, Composition{}, column, rules, false) {}

    // Value of being dealt `hand` (two cards) with the dealer's blackjack counted.
    double dealt(const Composition& hand) {
        const double noBlackjack = play_.context().noBlackjack(hand);
        // A+T pays 1.5 only when the dealer has no blackjack. Against a dealer blackjack it pushes
        // and adds nothing.
        if (hand.count(kAce) == 1 && hand.count(kTen) == 1) {
            return 1.5 * noBlackjack;
        }
        // firstDecision is in joint units. Subtracting 1 - noBlackjack adds the one bet lost
        // whenever the dealer has blackjack.
        return firstDecision(hand) - (1.0 - noBlackjack);
    }

private:
    double firstDecision(const Composition& hand) {
        const int pair = pairRank(hand);
        // Hands that are not pairs are played straight from their total row.
        if (pair < 0) {
            return play_.play(hand);
        }
        const double asPair = pairDecision(hand, pair);
        if (pair != kTen) {
            return asPair;
        }
        // Two ten-valued cards make a pair only when they are the same rank character.
        const double tens = play_.context().shoe().count(kTen);
        // This is the chance that the second ten shares the first's rank character, assuming the
        // tens are spread evenly over four characters. With 16 tens it is (4 - 1) / 15 = 0.2.
        // Fewer than two tens gives 0.
        const double same = tens > 1 ? (tens / kCardsPerRank - 1.0) / (tens - 1.0) : 0.0;
        return same * asPair + (1.0 - same) * play_.play(hand);
    }

    double pairDecision(const Composition& hand, int pair) {
        const char letter = column_[pairRow(pair)];
        // With late surrender, 'r' surrenders. Without it, 'r' falls through and splits like 'Y'.
        if (letter == 'r' && rules_.lateSurrender) {
            return play_.context().surrender(hand);
        }
        if (letter == 'Y' || letter == 'r') {
            return split(pair);
        }
        return play_.play(hand);
    }

    double split(int pair) {
        // A split value is computed once per pair rank and then reused for later deals.
        if (!splits_[pair]) {
            splits_[pair] = chartSplitValue(table_, column_, rules_, pair);
        }
        return *splits_[pair];
    }

    static int pairRank(const Composition& hand) {
        for (int rank = 0; rank < kRanks; ++rank) {
            // On a two-card hand, a rank counted twice means the hand is a pair.
            if (hand.count(rank) == 2) {
                return rank;
            }
        }
        return -1;
    }

    DealerTable& table_;
    const ChartColumn& column_;
    const RuleSet& rules_;
    ChartPlay play_;
    std::array<std::optional<double>, kRanks> splits_{};
};

} // namespace

double expectedReturnGivenUpCard(DealerTable& table, const ChartColumn& column,
                                 const RuleSet& rules) {
    RoundValue round(table, column, rules);
    // This context has no cards out of play, the same setting that play_ uses inside round.
    const HandContext context(table, Composition{});
    double total = 0.0;
    for (int a = 0; a < kRanks; ++a) {
        // Starting b at a lists each unordered two-card hand once. dealProbability counts both
        // orders of a mixed hand.
        for (int b = a; b < kRanks; ++b) {
            const Composition hand{a, b};
            total += context.dealProbability(hand) * round.dealt(hand);
        }
    }
    return total;
}

} // namespace chartgen
