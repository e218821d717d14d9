// SPDX-License-Identifier: GPL-3.0-or-later
#include "hand_values.h"

#include <algorithm>

namespace chartgen {

HandValues::HandValues(DealerTable& table, const Composition& outOfPlay)
    : context_(table, outOfPlay) {
    hitMemo_.reserve(1 << 12);
}

// Hit values are remembered per multiset of cards.
double HandValues::hit(const Composition& hand) {
    const std::uint64_t key = hand.key();
    if (auto it = hitMemo_.find(key); it != hitMemo_.end()) {
        return it->second;
    }
    double value = 0.0;
    for (int rank = 0; rank < kRanks; ++rank) {
        const double p = context_.drawProbability(hand, rank);
        if (p > 0.0) {
            // After a hit, the hand can no longer double or surrender, so each next card is valued
            // by bestHitOrStand.
            value += p * bestHitOrStand(hand.with(rank));
        }
    }
    hitMemo_.emplace(key, value);
    return value;
}

double HandValues::bestHitOrStand(const Composition& hand) {
    if (hand.isBust()) {
        return context_.bust(hand);
    }
    // A total of 21 stands without valuing a hit, which also ends the recursion there.
    if (hand.total() == 21) {
        return stand(hand);
    }
    return std::max(stand(hand), hit(hand));
}

double HandValues::doubleDown(const Composition& hand) const {
    double value = 0.0;
    for (int rank = 0; rank < kRanks; ++rank) {
        const double p = context_.drawProbability(hand, rank);
        if (p > 0.0) {
            // A double takes one card and stands, and stand values a bust itself. The sum is
            // multiplied by 2.0 for the doubled stake.
            value += p * stand(hand.with(rank));
        }
    }
    return 2.0 * value;
}

} // namespace chartgen
