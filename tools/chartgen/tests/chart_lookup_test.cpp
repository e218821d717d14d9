// SPDX-License-Identifier: GPL-3.0-or-later
// How a hand finds its letter in a chart column and what the letter makes it do.
#include "chart.h"

#include <gtest/gtest.h>

#include <vector>

namespace chartgen {
namespace {

// A column with a single letter in every row lets a test see only what the hand's total decides,
// whatever row it lands on.
ChartColumn columnOf(char letter) {
    ChartColumn column;
    column.fill(letter);
    return column;
}

// Takes card values, with 11 for an ace. Tens go through rankOfValue(10), like the other values.
Composition cards(std::initializer_list<int> values) {
    Composition hand;
    for (int value : values) {
        hand.add(value == 11 ? kAce : rankOfValue(value));
    }
    return hand;
}

TEST(ChartLookup, RowOfEachHand) {
    struct Case {
        const char* what;
        Composition hand;
        int row;
    };
    // Multi-card hands are placed by total and softness. For example, A-2-3 is soft 16 and uses
    // the A-5 row, while A-6-5 counts the ace as 1 and lands on hard 12.
    const std::vector<Case> cases = {
        {"A-9 is the first soft row", cards({11, 9}), kFirstSoftRow},
        {"A-2 is the last soft row", cards({11, 2}), 17},
        {"A-2-3 is soft 16, the A-5 row", cards({11, 2, 3}), softRow(5)},
        {"A-A-5 is soft 17, the A-6 row", cards({11, 11, 5}), softRow(6)},
        {"A-A is looked up in the hard-17 row", cards({11, 11}), kFirstHardRow},
        {"A-6-5 is no longer soft: hard 12", cards({11, 6, 5}), hardRow(12)},
        {"hard 17 is the first hard row", cards({10, 7}), kFirstHardRow},
        {"hard 8 is the last row", cards({5, 3}), kChartRows - 1},
        {"8-8 as a total is hard 16", cards({8, 8}), hardRow(16)},
    };
    for (const Case& c : cases) {
        // ASSERT ends the test before the next line dereferences an empty result.
        ASSERT_TRUE(totalRow(c.hand).has_value()) << c.what;
        EXPECT_EQ(*totalRow(c.hand), c.row) << c.what;
    }
    // Totals outside the chart, such as soft 21, hard 18 and hard 7, have no row at all.
    EXPECT_FALSE(totalRow(cards({11, 5, 5})).has_value()) << "soft 21 stands";
    EXPECT_FALSE(totalRow(cards({10, 8})).has_value()) << "hard 18 stands";
    EXPECT_FALSE(totalRow(cards({4, 3})).has_value()) << "hard 7 hits";
}

// Outside the chart the letters are ignored. An all-'H' column still stands on hard 18 and soft
// 21, and an all-'S' column still hits hard 7, including the three-card 2-2-3.
TEST(ChartLookup, TotalsOutsideTheChartDecideThemselves) {
    EXPECT_EQ(totalAction(columnOf('H'), cards({10, 8}), {}), Action::Stand);
    EXPECT_EQ(totalAction(columnOf('H'), cards({11, 5, 5}), {}), Action::Stand);
    EXPECT_EQ(totalAction(columnOf('S'), cards({4, 3}), {}), Action::Hit);
    EXPECT_EQ(totalAction(columnOf('S'), cards({2, 2, 3}), {}), Action::Hit);
}

// Pair rows run from aces down: aces 0, tens 1, nines 2, twos 9. Columns run from 2 at 0 to the
// ace at 9.
TEST(ChartLookup, PairRowsAndUpCardColumns) {
    EXPECT_EQ(pairRow(kAce), 0);
    EXPECT_EQ(pairRow(kTen), 1);
    EXPECT_EQ(pairRow(rankOfValue(9)), 2);
    EXPECT_EQ(pairRow(rankOfValue(2)), 9);
    EXPECT_EQ(columnOfUpCard(rankOfValue(2)), 0);
    EXPECT_EQ(columnOfUpCard(rankOfValue(9)), 7);
    EXPECT_EQ(columnOfUpCard(kTen), 8);
    EXPECT_EQ(columnOfUpCard(kAce), 9);
}

// Each letter is checked with both options available and with neither. 'D' and 'R' fall back to
// hitting, while 'd' and 'Q' fall back to standing.
TEST(ChartLookup, LettersWithAndWithoutTheirOption) {
    struct Case {
        char letter;
        Action withOption;
        Action without;
    };
    const std::vector<Case> cases = {
        {'H', Action::Hit, Action::Hit},       {'S', Action::Stand, Action::Stand},
        {'D', Action::Double, Action::Hit},    {'d', Action::Double, Action::Stand},
        {'R', Action::Surrender, Action::Hit}, {'Q', Action::Surrender, Action::Stand},
    };
    for (const Case& c : cases) {
        // The first flag allows doubling and the second allows surrender.
        EXPECT_EQ(letterAction(c.letter, {true, true}), c.withOption) << c.letter;
        EXPECT_EQ(letterAction(c.letter, {false, false}), c.without) << c.letter;
    }
    // Doubling and surrender are separate options.
    EXPECT_EQ(letterAction('D', {false, true}), Action::Hit);
    // With doubling allowed but surrender not, 'R' still hits.
    EXPECT_EQ(letterAction('R', {true, false}), Action::Hit);
}

} // namespace
} // namespace chartgen
