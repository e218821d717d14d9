// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis's splits against splits followed card by card.

#include <gtest/gtest.h>

#include <string>

#include "ContinuousTable.h"
#include "exact/CardByCardSplit.h"
#include "exact/SplitRows.h"

namespace qv::exact {
namespace {

struct SplitCase {
    const char* rules;
    int up;
    int pair;
};

TEST(SplitRows, MeanAgreesWithSplitsFollowedCardByCard) {
    // 8-8 against a 6 and 7-7 against a 6 (late surrender) from two decks, where the cards out
    // matter most; 9-9 against a 5 from eight.
    for (const SplitCase c :
         {SplitCase{"2sdn", 4, 6}, SplitCase{"2snl", 4, 5}, SplitCase{"8sdn", 3, 7}}) {
        SCOPED_TRACE(c.rules);
        const std::string name = c.rules;
        const StrategyChart chart = test::ShippedChart(name);
        ASSERT_EQ(chart.At(9 - c.pair, c.up), ChartAction::Split);
        const int decks = name[0] - '0';
        RankCounts shoe = RankCounts::Decks(decks);
        shoe.Remove(c.up);
        DealerTable dealer(shoe, c.up, name[1] == 'h');
        const RowRules rules{&chart, c.up, true, name[2] == 'd', name[3] == 'l'};
        EndingTally tally;
        AddSplits({c.pair, 1.0}, rules, decks, dealer, tally);
        const double cardByCard = CardByCardSplit(rules, c.pair, dealer).Mean();
        EXPECT_NEAR(tally.Distribution().Mean(), cardByCard, 2e-5);
    }
}

} // namespace
} // namespace qv::exact
