// SPDX-License-Identifier: GPL-3.0-or-later
// The dealer graph merges draw orders that reach the same cards; an unmerged recursion over
// every order of cards must give the same outcome probabilities.
#include "dealer.h"
#include "shoe.h"

#include <gtest/gtest.h>

#include <numeric>

namespace chartgen {
namespace {

// Plays out every order of draws from `shoe` for a dealer holding `hand`.
void playOut(Shoe shoe, const Composition& hand, bool hitsSoft17, double p, DealerOdds& odds) {
    const int total = hand.total();
    if (hand.size() == 2 && total == 21) {
        return; // dealer blackjack: not part of the odds
    }
    if (total > 21) {
        odds[kDealerBust] += p;
        return;
    }
    if (total > 17 || (total == 17 && !(hitsSoft17 && hand.isSoft()))) {
        odds[total] += p;
        return;
    }
    for (int rank = 0; rank < kRanks; ++rank) {
        if (shoe.count(rank) == 0) {
            continue;
        }
        Shoe rest = shoe;
        rest.remove(rank);
        playOut(rest, hand.with(rank), hitsSoft17, p * shoe.drawProbability(rank), odds);
    }
}

Shoe smallShoe(const Composition& removed) {
    return Shoe::ofDecks(1).without(removed);
}

struct DealerCase {
    int up;
    bool hitsSoft17;
    Composition removed; // the up-card and the player's cards
};

TEST(DealerGraph, MatchesEveryDrawOrder) {
    const DealerCase cases[] = {
        {kAce, false, {kAce, kTen, 5}}, {kAce, true, {kAce, kAce, 5}},
        {kTen, false, {kTen, kTen, 5}}, {kTen, true, {kTen, kAce, 1}},
        {5, true, {5, 7, 7}},           {5, false, {5, kAce, kAce, kAce}},
        {1, false, {1, 2, 2, 2, 2, 3}}, {8, true, {8, kTen, kTen, kTen, kTen}},
    };
    for (const DealerCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "up rank " << c.up << " hits soft 17 " << c.hitsSoft17);
        const Shoe shoe = smallShoe(c.removed);
        DealerOdds expected{};
        playOut(shoe, Composition{c.up}, c.hitsSoft17, 1.0, expected);
        const DealerOdds odds = DealerGraph(c.up, c.hitsSoft17).odds(shoe);
        for (std::size_t i = 0; i < odds.size(); ++i) {
            EXPECT_NEAR(odds[i], expected[i], 1e-12) << "outcome " << i;
        }
        EXPECT_NEAR(std::accumulate(odds.begin(), odds.end(), 0.0),
                    noBlackjackProbability(shoe, c.up), 1e-12);
    }
}

TEST(DealerGraph, SoftSeventeenRule) {
    // A shoe of one six and tens: the dealer's ace takes the six (soft 17) when it is not a
    // blackjack, then stands on it or, hitting, draws a ten to a hard 17.
    Shoe shoe = Shoe::ofDecks(1).without(Composition{kAce, kAce, kAce, kAce, 1, 1, 1, 1, 2, 2, 2, 2,
                                                     3,    3,    3,    3,    4, 4, 4, 4, 5, 5, 5, 6,
                                                     6,    6,    6,    7,    7, 7, 7, 8, 8, 8, 8});
    ASSERT_EQ(shoe.total(), 17);
    const DealerOdds stands = DealerGraph(kAce, false).odds(shoe);
    const DealerOdds hits = DealerGraph(kAce, true).odds(shoe);
    EXPECT_NEAR(stands[17], 1.0 / 17, 1e-12); // soft 17 stands
    EXPECT_NEAR(hits[17], 1.0 / 17, 1e-12);   // A-6-T is a hard 17
    EXPECT_DOUBLE_EQ(stands[kDealerBust] + hits[kDealerBust], 0.0);
}

TEST(StandValue, CountsWinsAndLosses) {
    DealerOdds odds{};
    for (int total = 17; total <= 21; ++total) {
        odds[total] = 0.1;
    }
    odds[kDealerBust] = 0.4;
    EXPECT_NEAR(standValue(odds, 16), 0.4 - 0.5, 1e-12);
    EXPECT_NEAR(standValue(odds, 17), 0.4 - 0.4, 1e-12);
    EXPECT_NEAR(standValue(odds, 19), 0.4 + 0.2 - 0.2, 1e-12);
    EXPECT_NEAR(standValue(odds, 21), 0.4 + 0.4, 1e-12);
}

} // namespace
} // namespace chartgen
