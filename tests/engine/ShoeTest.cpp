// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/Shoe.h"

namespace qv {
namespace {

std::map<std::pair<char, char>, int> Composition(const Shoe& shoe) {
    std::map<std::pair<char, char>, int> counts;
    for (int i = 0; i < shoe.Size(); ++i)
        ++counts[{shoe.Entries[i].rank, shoe.Entries[i].suit}];
    return counts;
}

TEST(Shoe, ResetDeckDealsEightOrderedDecksInOrder) {
    Shoe shoe(1);
    shoe.SetDecks(2);
    const std::vector<std::string> expected = {"2H", "3H", "4H", "5H"};
    for (const auto& name : expected) {
        const CardName c = shoe.Draw();
        EXPECT_EQ(std::string({c.rank, c.suit}), name);
    }
    EXPECT_EQ(shoe.Entries[12], (CardName{'A', 'H'}));
    EXPECT_EQ(shoe.Entries[13], (CardName{'2', 'D'}));
    EXPECT_EQ(shoe.Entries[51], (CardName{'A', 'C'}));
    EXPECT_EQ(shoe.Entries[52], (CardName{'2', 'H'}));
    EXPECT_EQ(shoe.Entries[415], (CardName{'A', 'C'}));
}

TEST(Shoe, EndOfTheCardsInPlayReshufflesThemAndKeepsTheirComposition) {
    Shoe shoe(7);
    shoe.SetDecks(2);
    const auto before = Composition(shoe);
    shoe.CardPos = 103;
    shoe.Draw(); // the last card in play
    EXPECT_EQ(shoe.CardPos, 104);
    shoe.Draw(); // past the end: reshuffled, dealing starts again
    EXPECT_EQ(shoe.CardPos, 1);
    for (int i = 0; i < 500; ++i)
        shoe.Draw();
    EXPECT_EQ(Composition(shoe), before);
    // The decks that are not in play are never touched.
    EXPECT_EQ(shoe.Entries[104], (CardName{'2', 'H'}));
    EXPECT_EQ(shoe.Entries[415], (CardName{'A', 'C'}));
}

TEST(Shoe, RunningOutDuringADealShufflesOnlyTheCardsOffTheTable) {
    Shoe shoe(7);
    shoe.SetDecks(2);
    shoe.Shuffle();
    for (int i = 0; i < 100; ++i)
        shoe.Draw();
    shoe.BeginDeal();
    std::map<std::pair<char, char>, int> dealt; // the deal's cards, then every card after
    for (int i = 0; i < 4 + 100; ++i) {         // four on the table, then a new shoe of 100
        const CardName c = shoe.Draw();
        ++dealt[{c.rank, c.suit}];
    }
    EXPECT_TRUE(shoe.RanOut());
    EXPECT_EQ(dealt, Composition(shoe)); // two decks exactly: no card of the table came back
    // The next deal that runs out takes the cards held back before into its new shoe.
    shoe.BeginDeal();
    EXPECT_FALSE(shoe.RanOut());
    for (int i = 0; i < 104; ++i)
        shoe.Draw();
    EXPECT_TRUE(shoe.RanOut());
    EXPECT_EQ(Composition(shoe), dealt);
}

TEST(Shoe, ShuffleAfterCardsWereDealtMixesThemBackIn) {
    Shoe shoe(3);
    shoe.SetDecks(2);
    shoe.Shuffle();
    for (int i = 0; i < 60; ++i)
        shoe.Draw();
    const auto before = Composition(shoe);
    shoe.Shuffle();
    shoe.CardPos = 0;
    int dealtAgain = 0; // cards of the first 60 positions come back within a full shoe
    for (int i = 0; i < shoe.Size(); ++i)
        dealtAgain += shoe.Draw().rank != 0;
    EXPECT_EQ(dealtAgain, 104);
    EXPECT_EQ(Composition(shoe), before);
}

// Every card is equally likely at every position: card-by-position counts over many seeded
// shuffles against a chi-square bound (df = 103; the bound is far beyond the 99.99th
// percentile, about 160, so only a biased shuffle fails).
TEST(Shoe, ShuffleIsUniformOverCardsAndPositions) {
    constexpr int kCards = 104;
    constexpr int kTrials = kCards * 300;
    const std::array<int, 4> positions = {0, 1, 52, 103};
    std::array<std::array<int, kCards>, 4> counts{};
    Shoe shoe(12345);
    shoe.SetDecks(2);
    for (int t = 0; t < kTrials; ++t) {
        shoe.ResetDeck();
        shoe.CardPos = 0;
        // Tag each entry with its original index through its name.
        for (int i = 0; i < kCards; ++i)
            shoe.Entries[i] = CardName{static_cast<char>(i / 52 + 1), static_cast<char>(i % 52)};
        for (int k = 0; k < 3; ++k)
            shoe.Shuffle();
        for (int p = 0, next = 0; p < kCards; ++p) {
            const CardName c = shoe.Draw();
            if (next < 4 && p == positions[next]) {
                ++counts[next][(c.rank - 1) * 52 + c.suit];
                ++next;
            }
        }
    }
    const double expected = static_cast<double>(kTrials) / kCards;
    for (const auto& perPosition : counts) {
        double chi2 = 0;
        for (int n : perPosition)
            chi2 += (n - expected) * (n - expected) / expected;
        EXPECT_LT(chi2, 175.0);
    }
}

TEST(Shoe, ClosedQuickDrawsDealTheSameCards) {
    // Across shuffles, the end of the cards in play and a reshuffle in the middle of a deal.
    Shoe open(5), closed(5);
    closed.CloseQuickDraws(true);
    for (Shoe* s : {&open, &closed}) {
        s->SetDecks(2);
        s->Shuffle();
    }
    for (int i = 0; i < 1000; ++i) {
        for (Shoe* s : {&open, &closed}) {
            if (i % 150 == 0) s->Shuffle();
            if (i % 40 == 0) s->BeginDeal();
        }
        ASSERT_EQ(open.Draw(), closed.Draw()) << "card " << i;
    }
}

TEST(Shoe, SameSeedDealsTheSameCards) {
    Shoe a(99), b(99), c(100);
    for (Shoe* s : {&a, &b, &c}) {
        s->SetDecks(6);
        s->Shuffle();
    }
    int same = 0, differ = 0;
    for (int i = 0; i < 300; ++i) {
        const CardName x = a.Draw();
        same += x == b.Draw();
        differ += !(x == c.Draw());
    }
    EXPECT_EQ(same, 300);
    EXPECT_GT(differ, 200);
}

} // namespace
} // namespace qv
