// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mean result of a split followed card by card: every card of every row drawn in turn
// from the shoe less every card before it, resplits to four rows, a pair dealt to a fourth row
// standing. Slow (seconds for a small pair from two decks), and only the mean: the measure
// against which the analysis's splits are checked. Pairs of tens are not followed (their
// characters would matter).
//
// The mean of a row's result given the cards out when it ends is exact, whatever the rows
// after it draw: their cards come between it and the dealer, which leaves the dealer's chances
// as they were.

#include <cstdint>
#include <unordered_map>

#include "DealerTable.h"
#include "RowPlay.h"

namespace qv::exact {

class CardByCardSplit {
public:
    // `rules.afterSplit` is set; `dealer` holds the shoe less the up-card.
    CardByCardSplit(const RowRules& rules, int pair, DealerTable& dealer)
        : rules_(rules), pair_(pair), dealer_(dealer) {}

    // The mean of the rows' results together, joint with "no dealer blackjack" (as the
    // analysis's endings of a split add up).
    double Mean() { return SecondCard(2 * cardset::One(pair_), 0, 2); }

private:
    using Level = std::unordered_map<std::uint64_t, std::pair<RowHand, double>>;

    double Chance(std::uint64_t out, int rank) const;
    double RowMean(std::uint64_t out, int total, int stake, bool bust);
    double SecondCard(std::uint64_t out, int row, int rows);
    double Play(const RowHand& hand, std::uint64_t out, int row, int rows, double p, Level& next);

    struct Key {
        std::uint64_t out;
        int rows;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<std::uint64_t>{}(k.out * 31 + static_cast<std::uint64_t>(k.rows));
        }
    };

    const RowRules& rules_;
    int pair_;
    DealerTable& dealer_;
    std::unordered_map<Key, double, KeyHash> memo_;
};

} // namespace qv::exact
