// SPDX-License-Identifier: GPL-3.0-or-later
#include "hand_context.h"

namespace chartgen {

HandContext::HandContext(DealerTable& table, const Composition& outOfPlay)
    : table_(table), outOfPlay_(outOfPlay), shoe_(table.shoe().without(outOfPlay)) {}

double HandContext::stand(const Composition& hand) const {
    if (hand.isBust()) {
        return bust(hand);
    }
    // The dealer's odds are looked up with both the hand and the out-of-play cards removed from
    // the dealer's shoe.
    return standValue(table_.odds(hand.plus(outOfPlay_)), hand.total());
}

double HandContext::noBlackjack(const Composition& hand) const {
    // This is the same case split as noBlackjackProbability, but the hole card is drawn with the
    // hand's cards already removed.
    if (upRank() == kAce) {
        return 1.0 - drawProbability(hand, kTen);
    }
    if (upRank() == kTen) {
        return 1.0 - drawProbability(hand, kAce);
    }
    return 1.0;
}

double HandContext::drawProbability(const Composition& hand, int rank) const {
    // For example, one deck less a five up-card holds 51 cards. For hand {T, T}, left is 49 and
    // available is 16 - 2 = 14, giving 14 / 49.
    const int left = shoe_.total() - hand.size();
    const int available = shoe_.count(rank) - hand.count(rank);
    // The result is 0 when no cards remain or the rank is used up.
    if (left <= 0 || available <= 0) {
        return 0.0;
    }
    return static_cast<double>(available) / left;
}

double HandContext::dealProbability(const Composition& cards) const {
    double p = 1.0;
    Composition dealt;
    for (int rank = 0; rank < kRanks; ++rank) {
        for (int i = 0; i < cards.count(rank); ++i) {
            // The factor (dealt + 1) / (i + 1) counts the orders of the multiset.
            p *= drawProbability(dealt, rank) * (dealt.size() + 1) / (i + 1);
            dealt.add(rank);
        }
    }
    return p;
}

} // namespace chartgen
