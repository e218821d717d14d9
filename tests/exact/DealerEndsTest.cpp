// SPDX-License-Identifier: GPL-3.0-or-later
// The dealer's ends from the merged states against every order of draws followed one by one.

#include <gtest/gtest.h>

#include "exact/DealerEnds.h"

namespace qv::exact {
namespace {

// The dealer's rule as the table plays it, card by card: draw below 17 and on a soft 17 when
// the dealer hits it, never past ten cards; a hole card making a blackjack is left out.
void EveryOrder(int hard, int aces, int cards, const RankCounts& shoe, double p, bool hitsSoft17,
                int upRank, DealerEnds& ends) {
    const bool soft = aces > 0 && hard <= 11;
    const int total = soft ? hard + 10 : hard;
    if (cards >= 2) {
        if (total > 21) {
            ends[kDealerBust] += p;
            return;
        }
        const bool draws = total < 17 || (total == 17 && soft && hitsSoft17);
        if (!draws || cards == 10) {
            ends[static_cast<std::size_t>(total)] += p;
            return;
        }
    }
    for (int r = 0; r < kRanks; ++r) {
        if (shoe[r] == 0) continue;
        if (cards == 1 && r == BlackjackHoleRank(upRank)) continue;
        RankCounts less = shoe;
        less.Remove(r);
        EveryOrder(hard + HardValueOf(r), aces + (r == kAce), cards + 1, less,
                   p * shoe[r] / shoe.total, hitsSoft17, upRank, ends);
    }
}

DealerEnds Reference(int upRank, const RankCounts& shoe, bool hitsSoft17) {
    DealerEnds ends{};
    EveryOrder(HardValueOf(upRank), upRank == kAce, 1, shoe, 1.0, hitsSoft17, upRank, ends);
    return ends;
}

void ExpectSame(const DealerEnds& got, const DealerEnds& want) {
    for (std::size_t e = 0; e < got.size(); ++e)
        EXPECT_NEAR(got[e], want[e], 1e-14) << "end " << e;
}

TEST(DealerEnds, EveryUpCardAndRuleAgreesWithEveryOrderOfDraws) {
    RankCounts shoe = RankCounts::Decks(1);
    shoe.Remove(kTen, 5); // an uneven shoe, so that removal shows
    shoe.Remove(5, 2);
    std::vector<double> work;
    for (bool hitsSoft17 : {false, true})
        for (int up = 0; up < kRanks; ++up) {
            SCOPED_TRACE(testing::Message() << "up " << up << " h17 " << hitsSoft17);
            RankCounts less = shoe;
            less.Remove(up);
            DealerEnds ends{};
            DealerDraws(up, hitsSoft17).Ends(less, ends, work);
            ExpectSame(ends, Reference(up, less, hitsSoft17));
        }
}

TEST(DealerEnds, AddUpToTheChanceOfNoBlackjack) {
    const RankCounts shoe = RankCounts::Decks(6);
    std::vector<double> work;
    for (int up : {kTen, kAce, 4}) {
        RankCounts less = shoe;
        less.Remove(up);
        DealerEnds ends{};
        DealerDraws(up, true).Ends(less, ends, work);
        double sum = 0;
        for (double p : ends)
            sum += p;
        const int hole = BlackjackHoleRank(up);
        const double noBlackjack = hole < 0 ? 1.0 : 1.0 - double(less[hole]) / less.total;
        EXPECT_NEAR(sum, noBlackjack, 1e-14) << "up " << up;
    }
}

TEST(DealerEnds, ATenCardHandStandsBelowSeventeen) {
    // Twos and aces only: a 2 up, then 2,2,2,2,2,A,A,A,A is a hard 16 of ten cards.
    RankCounts shoe;
    shoe.count[kAce] = 8;
    shoe.count[0] = 8;
    shoe.total = 16;
    std::vector<double> work;
    DealerEnds ends{};
    DealerDraws(0, false).Ends(shoe, ends, work);
    double belowSeventeen = 0;
    for (int t = 0; t < 17; ++t)
        belowSeventeen += ends[static_cast<std::size_t>(t)];
    EXPECT_GT(belowSeventeen, 0.0);
    ExpectSame(ends, Reference(0, shoe, false));
}

} // namespace
} // namespace qv::exact
