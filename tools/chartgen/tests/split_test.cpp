// SPDX-License-Identifier: GPL-3.0-or-later
#include "split.h"

#include <gtest/gtest.h>

namespace chartgen {
namespace {

TEST(SplitHands, NoPairCardsLeftGivesTwoPlainHands) {
    const SplitHandCounts counts = expectedSplitHands(0, 300, kMaxHands);
    EXPECT_DOUBLE_EQ(counts.plain, 2.0);
    EXPECT_DOUBLE_EQ(counts.unsplit, 0.0);
}

TEST(SplitHands, OnlyPairCardsFillTheHandLimit) {
    // Every second card makes the pair: two resplits reach four hands, which all end as pairs.
    const SplitHandCounts counts = expectedSplitHands(50, 50, kMaxHands);
    EXPECT_DOUBLE_EQ(counts.plain, 0.0);
    EXPECT_DOUBLE_EQ(counts.unsplit, 4.0);
}

TEST(SplitHands, WithoutResplitsEachHandKeepsItsSecondCard) {
    // One pair card among four: each hand's second card is that card with 1/4.
    const SplitHandCounts counts = expectedSplitHands(1, 4, 2);
    EXPECT_DOUBLE_EQ(counts.unsplit, 0.5);
    EXPECT_DOUBLE_EQ(counts.plain, 1.5);
}

TEST(SplitHands, OneResplitAllowed) {
    // Three hands at most, two pair cards among ten cards.
    const SplitHandCounts counts = expectedSplitHands(2, 10, 3);
    // Hand 1 takes a pair card with 2/10 and splits: three hands then wait for a second card,
    // and the last pair card is one of the nine cards left.
    const double first = 0.2;
    const double afterResplit = 3 * (1.0 / 9);
    // Otherwise hand 2 takes a pair card with 2/9 and splits; two hands wait, one pair card is
    // among the eight cards left.
    const double secondSplits = 0.8 * (2.0 / 9);
    const double afterSecond = 2 * (1.0 / 8);
    const double expectedUnsplit = first * afterResplit + secondSplits * afterSecond;
    EXPECT_NEAR(counts.unsplit, expectedUnsplit, 1e-12);
    const double expectedHands = 2 + first + secondSplits;
    EXPECT_NEAR(counts.plain + counts.unsplit, expectedHands, 1e-12);
}

TEST(SplitValue, WithoutResplitIsTwoAverageHands) {
    SplitInputs in{0.1, -0.3, -0.5, 20, 300, false};
    EXPECT_DOUBLE_EQ(splitValue(in), 0.2);
    in.resplit = true;
    in.resplitCards = 0;
    EXPECT_DOUBLE_EQ(splitValue(in), 0.2);
}

TEST(SplitValue, HandsThatCannotSplitAgainTakeTheValueAtTheLimit) {
    // With two hands at most, each hand's second card makes the pair with 20/300, and such a
    // hand is worth pairAtLimit instead of pairCard.
    const SplitInputs in{0.1, -0.3, -0.5, 20, 300, true};
    const double p = 20.0 / 300;
    EXPECT_NEAR(splitValue(in, 2), 2 * 0.1 + 2 * p * (-0.5 - -0.3), 1e-12);
}

TEST(SplitValue, ResplittingAGoodPairAddsValue) {
    // When the pair card is a good start, resplits add hands worth more than a pair played on.
    const SplitInputs in{0.1, -0.3, -0.3, 20, 300, true};
    EXPECT_GT(splitValue(in), 0.2);
}

} // namespace
} // namespace chartgen
