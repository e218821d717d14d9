// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis plays a row as the table does: its moves against a small chart, and every row
// of many dealt deals replayed card by card.

#include <gtest/gtest.h>

#include "ContinuousTable.h"
#include "exact/DealerTable.h"
#include "exact/RowPlay.h"

namespace qv::exact {
namespace {

// Stand everywhere but: hard 11 'D', hard 10 'd', hard 16 'R', hard 15 'Q', A-6 'D', A-7 'd',
// A-2 'H'; against every up-card. A-A looks at the hard-17 row, set to 'H'.
StrategyChart SmallChart() {
    // Only rows 10 and up are set here; the pair rows above them keep what a new chart holds.
    StrategyChart chart;
    for (int row = 10; row < kChartRows; ++row)
        for (int column = 0; column < kChartColumns; ++column) {
            // Rows 18 and up hold hard totals, 35 - row (row 18 is hard 17, row 24 hard 11); rows
            // 10 to 17 hold soft hands, A and 19 - row (row 13 is A-6, row 17 is A-2).
            const int hard = 35 - row, soft = 19 - row;
            char letter = 'S';
            if (row >= 18)
                letter = hard == 11   ? 'D'
                         : hard == 10 ? 'd'
                         : hard == 16 ? 'R'
                         : hard == 15 ? 'Q'
                         : hard == 17 ? 'H'
                                      : 'S';
            else
                letter = soft == 6 ? 'D' : soft == 7 ? 'd' : soft == 2 ? 'H' : 'S';
            // Every column gets the same letter, so a move never depends on the up-card.
            chart.Set(row, column, *ActionOfLetter(letter));
        }
    return chart;
}

// One hand, the split and rule flags it is played under, and the move NextMove must give for it.
struct MoveCase {
    const char* name;
    RowHand hand;
    bool afterSplit;
    bool doubleAfterSplit;
    bool lateSurrender;
    RowMove move;
};

// Rank indexes as HandOf and ChartColumn count them, a 2 being 0; kTen and kAce come from the
// header.
constexpr int k2 = 0, k3 = 1, k4 = 2, k5 = 3, k6 = 4, k7 = 5, k9 = 7;

// D falls back to a hit and d to a stand on three cards or after a split without DAS; R hits after
// a split or on three cards and stands without surrender; Q stands. The two-list HandOf builds a
// split row, as ReplayRow does.
TEST(RowPlay, MovesFollowTheLettersAndTheirFallBacks) {
    const StrategyChart chart = SmallChart();
    const MoveCase cases[] = {
        {"5,6 D doubles", HandOf({k5, k6}), false, true, false, RowMove::Double},
        {"2,4,5 D hits", HandOf({k2, k4, k5}), false, true, false, RowMove::Hit},
        {"5,6 D after a split doubles with DAS", HandOf({k6}, {k5}), true, true, false,
         RowMove::Double},
        {"5,6 D after a split hits without DAS", HandOf({k6}, {k5}), true, false, false,
         RowMove::Hit},
        {"4,6 d doubles", HandOf({k4, k6}), false, false, false, RowMove::Double},
        {"2,3,5 d stands", HandOf({k2, k3, k5}), false, true, false, RowMove::Stand},
        {"4,6 d after a split stands without DAS", HandOf({k6}, {k4}), true, false, false,
         RowMove::Stand},
        {"7,9 R surrenders", HandOf({k7, k9}), false, true, true, RowMove::Surrender},
        {"7,9 R without surrender stands", HandOf({k7, k9}), false, true, false, RowMove::Stand},
        {"7,9 R after a split hits", HandOf({k9}, {k7}), true, true, true, RowMove::Hit},
        {"2,5,9 R hits", HandOf({k2, k5, k9}), false, true, true, RowMove::Hit},
        {"6,9 Q surrenders", HandOf({k6, k9}), false, true, true, RowMove::Surrender},
        {"2,4,9 Q stands", HandOf({k2, k4, k9}), false, true, true, RowMove::Stand},
        {"A,6 D doubles", HandOf({kAce, k6}), false, true, false, RowMove::Double},
        {"A,A,5 is A-6: D hits on three cards", HandOf({kAce, kAce, k5}), false, true, false,
         RowMove::Hit},
        {"A,7 d doubles", HandOf({kAce, k7}), false, true, false, RowMove::Double},
        {"A,2 H hits", HandOf({kAce, k2}), false, true, false, RowMove::Hit},
        {"A,A looks at hard 17: H", HandOf({kAce, kAce}), false, true, false, RowMove::Hit},
        {"A,5,5 soft 21 stands", HandOf({kAce, k5, k5}), false, true, false, RowMove::Stand},
        {"A,5,kTen hard 16 R hits on three cards", HandOf({kAce, k5, kTen}), false, true, true,
         RowMove::Hit},
        {"3,4 hard 7 hits", HandOf({k3, k4}), false, true, false, RowMove::Hit},
        {"9,9 hard 18 stands", HandOf({k9, k9}), false, true, false, RowMove::Stand},
        {"ten,5,9 busts", HandOf({kTen, k5, k9}), false, true, false, RowMove::Bust},
        {"ten cards that would hit stand",
         HandOf({kAce, kAce, kAce, kAce, k2, k2, k2, k2, kAce, kAce}), false, true, false,
         RowMove::Stand},
    };
    for (const MoveCase& c : cases) {
        // The up-card column 3 is arbitrary, since SmallChart is alike in every column.
        const RowRules rules{&chart, 3, c.afterSplit, c.doubleAfterSplit, c.lateSurrender};
        EXPECT_EQ(NextMove(rules, c.hand), c.move) << c.name;
    }
}

// --- every row of dealt deals replayed -------------------------------------------------------

int RankOf(char c) {
    // A card's character maps to the same rank index the chart's columns use.
    return ChartColumn(c);
}

// Folds the dealer's cards from kDealerRow up to the first empty slot; a hard total past 21 is
// kDealerBust, anything else the best total, soft ones counted high.
int DealerEnd(const std::array<char, kSlots>& cards) {
    RowHand dealer;
    for (int s = kDealerRow; s < kSlots && cards[s] != 0; ++s)
        dealer = dealer.With(RankOf(cards[s]));
    return dealer.hard > 21 ? kDealerBust : dealer.Total();
}

// Replays player 1's row `row` from its second card as the analysis plays it and returns the
// result it settles at; fails the test where the table's row goes another way.
float ReplayRow(const RowRules& rules, const char* row, int dealerEnd) {
    // n is the number of cards the table dealt this row, up to the first empty slot.
    int n = 0;
    while (n < kRowSlots && row[n] != 0)
        ++n;
    RowHand hand = rules.afterSplit ? HandOf({RankOf(row[1])}, {RankOf(row[0])})
                                    : HandOf({RankOf(row[0]), RankOf(row[1])});
    // Each hit takes the next card the table actually dealt this row, so every decision of the
    // analysis meets the real card order; a hit beyond the row's last card means the table stood
    // sooner.
    for (;;) {
        const RowMove move = NextMove(rules, hand);
        if (move == RowMove::Hit) {
            if (hand.cards >= n) {
                ADD_FAILURE() << "the analysis hits where the table stood: " << std::string(row, n);
                return 0;
            }
            hand = hand.With(RankOf(row[hand.cards]));
            continue;
        }
        // A double takes exactly one more card, the row's third, and stakes 2, so a double that
        // busts gives -2.
        const int stake = move == RowMove::Double ? 2 : 1;
        if (move == RowMove::Double) hand = hand.With(RankOf(row[2]));
        // Any ending move must have used every card the table dealt, or the table went on where
        // the analysis stopped.
        EXPECT_EQ(hand.cards, n) << "the row ends elsewhere: " << std::string(row, n);
        // A surrender settles at -0.5 whatever the dealer ends on, and a bust loses its stake
        // before the dealer's end counts.
        if (move == RowMove::Surrender) return -0.5f;
        if (hand.hard > 21) return static_cast<float>(-stake);
        return static_cast<float>(RowResultAgainst(hand.Total(), stake, dealerEnd));
    }
}

// The rows of a split: each starts with the pair's card; a row dealt the pair again holds it
// only when four rows stand; split aces take one card each.
void ReplaySplit(const RowRules& rules, const std::array<char, kSlots>& cards, int rows,
                 int dealerEnd, const DealOutcome& deal) {
    // The first row's first card is the pair every split row starts from.
    const char pair = cards[0];
    for (int r = 0; r < rows; ++r) {
        const char* row = &cards[static_cast<std::size_t>(r * kRowSlots)];
        ASSERT_EQ(row[0], pair);
        // A row dealt the pair again, aces aside, was not split further, which happens only once
        // four rows stand; such a row and every split ace hold two cards and are settled on that
        // total at stake 1.
        const bool onPair = row[1] == pair && pair != 'A';
        if (pair == 'A' || onPair) {
            EXPECT_EQ(row[2], 0);
            if (onPair) {
                EXPECT_EQ(rows, 4);
            }
            const int total = HandOf({RankOf(row[1])}, {RankOf(row[0])}).Total();
            EXPECT_EQ(deal.rows[r], RowResultAgainst(total, 1, dealerEnd));
            continue;
        }
        EXPECT_EQ(deal.rows[r], ReplayRow(rules, row, dealerEnd));
    }
}

// Counts the rows as the table filled them and checks the deal by its kind: a dealer blackjack, a
// split, a player's blackjack, or one row played out.
void ReplayDeal(const StrategyChart& chart, bool das, bool surrender,
                const std::array<char, kSlots>& cards, const DealOutcome& deal) {
    const int up = RankOf(cards[kDealerRow]);
    int rows = 0;
    while (rows < kHandRows && cards[static_cast<std::size_t>(rows * kRowSlots)] != 0)
        ++rows;
    // Taken from the first two cards of row 0 whether or not they were split.
    const bool natural = HandOf({RankOf(cards[0]), RankOf(cards[1])}).Total() == 21;
    // A dealer row of exactly two cards totalling 21 ends the deal at one row: a push against a
    // player's blackjack, -1 otherwise.
    if (cards[kDealerRow + 2] == 0 && DealerEnd(cards) == 21) { // the dealer's blackjack
        EXPECT_EQ(rows, 1);
        EXPECT_EQ(deal.rows[0], natural ? 0.0f : -1.0f);
        return;
    }
    const RowRules rules{&chart, up, rows > 1, das, surrender};
    if (rows > 1) {
        // A pair's chart row is 9 minus its rank index, a pair of 2s being row 9; a split must
        // come from an 'P' there.
        EXPECT_EQ(chart.At(9 - RankOf(cards[0]), up), ChartAction::Split);
        ReplaySplit(rules, cards, rows, DealerEnd(cards), deal);
    } else if (natural && cards[2] == 0) {
        EXPECT_EQ(deal.rows[0], 1.5f);
    } else {
        // An unsplit row must not be a pair the chart would have split.
        EXPECT_FALSE(cards[0] == cards[1] &&
                     chart.At(9 - RankOf(cards[0]), up) == ChartAction::Split);
        EXPECT_EQ(deal.rows[0], ReplayRow(rules, cards.data(), DealerEnd(cards)));
    }
}

// Four rule sets, two players, 100000 deals each; the code reads name[2] == 'd' as doubling after
// a split and name[3] == 'l' as late surrender.
TEST(RowPlay, TheTablePlaysEveryRowOfItsDealsAsTheAnalysisDoes) {
    for (const char* name : {"2sdl", "4hnl", "6hdn", "8snn"}) {
        SCOPED_TRACE(name);
        NullView view;
        Table table(view, 29, test::ContinuousShuffle(name, 2), QUORVANE_SHIPPED_DATA);
        // The table must have read the rule set's chart from the data folder, or no row would be
        // played by it.
        ASSERT_TRUE(table.ChartInUse().Loaded());
        int failures = 0;
        table.RunAutomatic(100000, [&](const DealOutcome& deal) {
            // HasFailure stays true for the rest of the test once anything failed, so from the
            // first failing deal on each checked deal adds one and checking stops after six.
            if (failures > 5) return; // enough to see what is wrong
            ReplayDeal(table.ChartInUse(), name[2] == 'd', name[3] == 'l', table.Cards(), deal);
            failures += testing::Test::HasFailure() ? 1 : 0;
        });
    }
}

} // namespace
} // namespace qv::exact
