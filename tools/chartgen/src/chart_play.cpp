// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_play.h"

namespace chartgen {

ChartPlay::ChartPlay(DealerTable& table, const Composition& outOfPlay, const ChartColumn& column,
                     const RuleSet& rules, bool afterSplit)
    : context_(table, outOfPlay), column_(column), rules_(rules), afterSplit_(afterSplit) {
    memo_.reserve(1 << 12);
}

HandOptions ChartPlay::optionsFor(const Composition& hand) const {
    const bool twoCards = hand.size() == 2;
    // A hand may double only on its first two cards, and after a split only if doubleAfterSplit is
    // set. It may surrender only on two cards, never after a split, and only with lateSurrender.
    return HandOptions{twoCards && (!afterSplit_ || rules_.doubleAfterSplit),
                       twoCards && !afterSplit_ && rules_.lateSurrender};
}

double ChartPlay::play(const Composition& hand) {
    // Bust hands return before the memo lookup, so they never take up memo entries.
    if (hand.isBust()) {
        return context_.bust(hand);
    }
    // The key names the multiset, so the same cards drawn in any order share one entry. This works
    // because the column, the rules and the out-of-play cards are fixed for this object.
    const std::uint64_t key = hand.key();
    if (auto it = memo_.find(key); it != memo_.end()) {
        return it->second;
    }
    double value = 0.0;
    // totalAction never returns Split, so the default branch covers Stand.
    switch (totalAction(column_, hand, optionsFor(hand))) {
    case Action::Hit: value = hitValue(hand); break;
    case Action::Double: value = doubleValue(hand); break;
    case Action::Surrender: value = context_.surrender(hand); break;
    default: value = context_.stand(hand); break;
    }
    memo_.emplace(key, value);
    return value;
}

double ChartPlay::hitValue(const Composition& hand) {
    double value = 0.0;
    for (int rank = 0; rank < kRanks; ++rank) {
        const double p = context_.drawProbability(hand, rank);
        if (p > 0.0) {
            // Each recursive call adds one card, so the recursion ends when a hand busts or its
            // letter stops hitting.
            value += p * play(hand.with(rank));
        }
    }
    return value;
}

double ChartPlay::doubleValue(const Composition& hand) const {
    double value = 0.0;
    for (int rank = 0; rank < kRanks; ++rank) {
        const double p = context_.drawProbability(hand, rank);
        if (p > 0.0) {
            // A double takes exactly one card and then stands; stand values a bust itself. The sum
            // is multiplied by 2.0 because the stake is doubled.
            value += p * context_.stand(hand.with(rank));
        }
    }
    return 2.0 * value;
}

} // namespace chartgen
