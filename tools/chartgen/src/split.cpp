// SPDX-License-Identifier: GPL-3.0-or-later
#include "split.h"

#include <algorithm>

namespace chartgen {

namespace {

struct SplitChain {
    double resplitCards;
    int cardsLeft;
    int maxHands;

    // Counts from a state with `hands` hands, `pending` of them still waiting for their second
    // card, after `pairs` pair cards and `others` other cards have been dealt as second cards.
    SplitHandCounts from(int hands, int pending, int pairs, int others) const {
        if (pending == 0) {
            return {};
        }
        const int left = cardsLeft - pairs - others;
        const double p = left > 0 ? std::clamp((resplitCards - pairs) / left, 0.0, 1.0) : 0.0;
        SplitHandCounts counts = from(hands, pending - 1, pairs, others + 1);
        counts.plain = (1.0 - p) * (counts.plain + 1.0);
        counts.unsplit *= 1.0 - p;
        if (p > 0.0) {
            SplitHandCounts pair;
            if (hands < maxHands) {
                pair = from(hands + 1, pending + 1, pairs + 1, others);
            } else {
                pair = from(hands, pending - 1, pairs + 1, others);
                pair.unsplit += 1.0;
            }
            counts.plain += p * pair.plain;
            counts.unsplit += p * pair.unsplit;
        }
        return counts;
    }
};

} // namespace

SplitHandCounts expectedSplitHands(double resplitCards, int cardsLeft, int maxHands) {
    return SplitChain{resplitCards, cardsLeft, maxHands}.from(2, 2, 0, 0);
}

double splitValue(const SplitInputs& in, int maxHands) {
    const double p = in.cardsLeft > 0 ? in.resplitCards / in.cardsLeft : 0.0;
    if (!in.resplit || p <= 0.0) {
        return 2.0 * in.averageHand;
    }
    // A hand whose second card does not make the pair.
    const double otherCard = p < 1.0 ? (in.averageHand - p * in.pairCard) / (1.0 - p) : 0.0;
    const SplitHandCounts counts = expectedSplitHands(in.resplitCards, in.cardsLeft, maxHands);
    return counts.plain * otherCard + counts.unsplit * in.pairAtLimit;
}

} // namespace chartgen
