// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "RecordingView.h"
#include "StackedShoe.h"
#include "TableAccess.h"
#include "engine/Table.h"

namespace qv {
namespace {

using test::RecordingView;

// Checks how the table deals. A shoe is stacked in a known order and dealt through DealCards or
// DealByHand into a RecordingView. The tests then read back the rank rows on the table, the order,
// places and images of painted cards, captions, the bankroll and the shoe position. The settings
// helper starts from the default image and sets the seat count, deck count and penetration bytes,
// which the cut-card and reshuffle tests rely on. Automatic runs must paint nothing, and hand
// clicks are refused during a run, when the background fails, or when repeated at the same time.
SettingsImage Players(int n, int decks = 6, int penetration = 75) {
    SettingsImage s = DefaultSettings();
    s[game::NumPlayers] = static_cast<std::uint8_t>(n);
    s[game::NumDecks] = static_cast<std::uint8_t>(decks);
    s[game::Penetration] = static_cast<std::uint8_t>(penetration);
    return s;
}

// A painted card's place on the view, compared whole so a test can match the paint order against a
// list of places.
struct Place {
    int x, y;
    bool operator==(const Place&) const = default;
};

std::vector<Place> PaintOrder(const RecordingView& view) {
    std::vector<Place> order;
    for (const auto& p : view.painted)
        order.push_back({p.x, p.y});
    return order;
}

// The stacked order 9H 7D TC 7S goes to the player's first card, the dealer's up-card and hole
// card, then the player's second card, so row 0 reads 97 and the dealer row reads 7T.
TEST(Deal, OnePlayerOrderIsPlayerDealerDealerPlayer) {
    RecordingView view;
    Table table(view, 1, Players(1));
    test::Stack(table, "9H 7D TC 7S");
    table.DealCards();
    EXPECT_EQ(test::Row(table, 0), "97");
    EXPECT_EQ(test::Row(table, kDealerRow), "7T");
    // Player 1's first card sits at (200,150) and its second 25 to the right and 4 lower; the
    // dealer's two cards sit at (200,35) and (225,39).
    EXPECT_EQ(PaintOrder(view), (std::vector<Place>{{200, 150}, {200, 35}, {225, 39}, {225, 154}}));
    EXPECT_EQ(view.painted[0].image, "9H");
    EXPECT_EQ(view.painted[3].image, "7S");
}

// With three seats, all first cards go out in seat order, then the dealer's two, then the second
// cards in seat order: the seats take 2 3 4, the dealer T 7, and the seats 7 8 9.
TEST(Deal, ThreePlayersGetSecondCardsInSeatOrderAfterTheDealer) {
    RecordingView view;
    Table table(view, 1, Players(3));
    test::Stack(table, "2 3 4 T 7 7 8 9");
    table.DealCards();
    EXPECT_EQ(test::Row(table, 0), "27");
    // Each seat owns four rows of ten slots, so seat 2 starts at slot 40 and seat 3 at slot 80.
    EXPECT_EQ(test::Row(table, 40), "38");
    EXPECT_EQ(test::Row(table, 80), "49");
    EXPECT_EQ(test::Row(table, kDealerRow), "T7");
    EXPECT_EQ(
        PaintOrder(view),
        (std::vector<Place>{
            {200, 150}, {5, 5}, {5, 145}, {200, 35}, {225, 39}, {225, 154}, {21, 9}, {21, 149}}));
    // Other seats get the small image, marked by a trailing X; the stacked 3 carries no suit and
    // is painted with suit S.
    EXPECT_EQ(view.painted[1].image, "3SX");
}

// One dealer-natural deal for two seats: the stacked shoe, the expected dealer caption and player
// 1's bankroll change in bets.
struct NaturalCase {
    const char* shoe;
    const char* shown;
    double moved; // bets
};

class DealerNatural : public ::testing::TestWithParam<NaturalCase> {};

// Two seats take exactly six cards in the deal; a dealer natural ends the deal there, so CardPos
// stays at 6 and player 1 is settled at once.
TEST_P(DealerNatural, SecondCardsOnlyAndPlayerOneSettled) {
    RecordingView view;
    Table table(view, 1, Players(2));
    test::Stack(table, GetParam().shoe);
    const double before = table.Bets().BankRoll;
    table.DealCards();
    EXPECT_EQ(view.Caption(Ctl::dealer), GetParam().shown);
    EXPECT_TRUE(view.IsVisible(Ctl::dealer));
    EXPECT_EQ(table.Bets().BankRoll - before, GetParam().moved * table.Bets().CurrentBet);
    EXPECT_EQ(test::Inside(table).shoe.CardPos, 6); // nobody acts, the dealer draws nothing
    // The per-row results are expected to stay all zero after a dealer natural.
    EXPECT_EQ(test::Inside(table).HandResult, (std::array<float, 4>{}));
}

// First case: player 1 holds A K against the dealer's A K, a push. Second: 9 8 against A K loses
// one bet. Third: the dealer's ace is the hole card under a K up-card and still counts as a
// natural.
INSTANTIATE_TEST_SUITE_P(
    Cases, DealerNatural,
    ::testing::Values(NaturalCase{"A 5 A K K 5", "push", 0.0},
                      NaturalCase{"9 5 A K 8 5", "loss: Dealer Blackjack", -1.0},
                      NaturalCase{"5 5 K A 5 5", "loss: Dealer Blackjack", -1.0}));

// The four stacked cards leave CardPos at 4, and the shoe restarts only when that is strictly past
// the cut card. So cut 3 reshuffles (CardPos back to 0, ShoeCount 1) and cut 4 does not.
TEST(Deal, ShoeIsReshuffledAfterTheDealThatPassesTheCutCard) {
    for (int cut : {3, 4}) {
        RecordingView view;
        Table table(view, 1, Players(1));
        test::Stack(table, "T T 7 K"); // 20 against 17: four cards, nobody draws
        test::Inside(table).CutCard = cut;
        table.DealCards();
        const bool passed = 4 > cut;
        EXPECT_EQ(test::Inside(table).shoe.CardPos, passed ? 0 : 4) << "cut " << cut;
        EXPECT_EQ(table.Bets().ShoeCount, passed ? 1 : 0) << "cut " << cut;
    }
}

// Seven players at a 2-deck shoe dealt to 90% run out of cards in the middle of many deals.
// The cards on the table stay out of the new shoe, so no deal shows a card more often than
// the two decks hold, and each new shoe is counted.
TEST(Deal, ShoeThatRunsOutDuringADealKeepsTheTableCardsOutAndCountsAShoe) {
    RecordingView view;
    // Seed 11; the stack below lays out two copies of each of the 52 cards, 104 in all.
    Table table(view, 11, Players(7, 2, 90));
    std::string decks;
    for (int d = 0; d < 2; ++d)
        for (char suit : std::string("HDSC"))
            for (char rank : std::string("23456789TJQKA"))
                decks += std::string{rank, suit, ' '};
    test::Stack(table, decks);
    int runOuts = 0;
    for (int deal = 0; deal < 2000; ++deal) {
        // The view keeps every painting, so clearing it lets each deal be counted alone.
        view.painted.clear();
        const std::uint64_t shoesBefore = table.Bets().ShoeCount;
        table.DealCards();
        std::map<std::string, int> shown;
        for (const auto& card : view.painted)
            ASSERT_LE(++shown[card.image.substr(0, 2)], 2) << card.image << " in deal " << deal;
        if (test::Inside(table).shoe.RanOut()) {
            ++runOuts;
            EXPECT_EQ(table.Bets().ShoeCount, shoesBefore + 1);
        }
    }
    // A floor on run-outs, so the middle-of-deal path is exercised many times.
    EXPECT_GT(runOuts, 100);
}

// The expected cuts fit the shoe size times penetration over 100, rounded down: 312 at 75% is 234,
// 104 at 90% is 93.6, taken as 93, and 0% gives 0.
TEST(Deal, CutCardFollowsDecksAndPenetration) {
    struct Case {
        int decks, penetration, cut;
    };
    for (Case c : {Case{6, 75, 234}, Case{2, 50, 52}, Case{2, 90, 93}, Case{8, 0, 0}}) {
        NullView view;
        Table table(view, 1, Players(1, c.decks, c.penetration));
        EXPECT_EQ(test::Inside(table).CutCard, c.cut) << c.decks << " decks at " << c.penetration;
        EXPECT_EQ(test::Inside(table).shoe.Size(), c.decks * 52);
    }
}

// Penetration 0 puts the cut card at 0, so every deal passes it: the shoe restarts after each deal
// and ShoeCount rises by one each time.
TEST(Deal, ContinuousShuffleReshufflesAfterEveryDeal) {
    NullView view;
    Table table(view, 5, Players(3, 2, 0));
    for (int i = 1; i <= 20; ++i) {
        table.DealCards();
        EXPECT_EQ(test::Inside(table).shoe.CardPos, 0);
        EXPECT_EQ(table.Bets().ShoeCount, i);
    }
}

// A click at the same time value as the last accepted deal is refused and returns false; one unit
// later is accepted, and counter1 shows the deal count.
TEST(Deal, TwoClicksWithinOneSecondMakeOneDeal) {
    RecordingView view;
    Table table(view, 1, Players(1));
    EXPECT_TRUE(table.DealByHand(1000));
    EXPECT_FALSE(table.DealByHand(1000));
    EXPECT_EQ(table.Deals(), 1);
    EXPECT_TRUE(table.DealByHand(1001));
    EXPECT_EQ(table.Deals(), 2);
    EXPECT_EQ(view.Caption(Ctl::counter1), "2");
}

TEST(Deal, ClickIsRefusedDuringAnAutomaticRun) {
    RecordingView view;
    Table table(view, 1, Players(1));
    // The run state is set directly, with no run started.
    test::Inside(table).AutoRunning = AutoRun::Running;
    EXPECT_FALSE(table.DealByHand(50));
    EXPECT_EQ(table.Deals(), 0);
}

TEST(Deal, MissingBackgroundPlaysNoDeal) {
    RecordingView view;
    Table table(view, 1, Players(1));
    // The view reports that the background failed to load; the table has still asked for bg1.jpg
    // and then refuses the deal.
    view.backgroundOk = false;
    EXPECT_FALSE(table.DealByHand(50));
    EXPECT_EQ(table.Deals(), 0);
    EXPECT_EQ(view.backgrounds.back(), "bg1.jpg");
}

TEST(Deal, ClickClearsTheTableAndShowsTheFigures) {
    RecordingView view;
    Table table(view, 1, Players(1));
    // Old captions and a visible result are set first, so the test can see the click replace them.
    view.SetCaption(Ctl::text1, "Stand");
    view.SetVisible(Ctl::dealer, true);
    test::Stack(table, "9H 7D TC 8S"); // 17 against 17
    ASSERT_TRUE(table.DealByHand(10));
    // A push leaves the bankroll at its starting 1000, so the old and new winnings agree.
    EXPECT_EQ(view.Caption(Ctl::oldwinnings), "1000");
    EXPECT_EQ(view.Caption(Ctl::newwinnings), "1000");
    // A push of ordinary hands reads "Push", unlike the lower-case "push" shown when both sides
    // hold naturals.
    EXPECT_EQ(view.Caption(Ctl::dealer), "Push");
    EXPECT_EQ(view.Caption(Ctl::PHLabel), "$0.00");
    EXPECT_EQ(view.Caption(Ctl::test1), "0");
    EXPECT_TRUE(view.IsVisible(Ctl::Panel2));
    EXPECT_EQ(view.painted.size(), 4u);
}

TEST(Deal, NothingIsPaintedWhileGraphicsAreSuspended) {
    RecordingView view;
    // Seven seats and 50 deals give many chances to paint, and none may happen while AutoRunning
    // is Running; counter1 still tracks the deals.
    Table table(view, 1, Players(7));
    test::Inside(table).AutoRunning = AutoRun::Running;
    for (int i = 0; i < 50; ++i)
        table.DealCards();
    EXPECT_TRUE(view.painted.empty());
    EXPECT_EQ(view.Caption(Ctl::counter1), "50");
    test::Inside(table).AutoRunning =
        AutoRun::Stopping; // a stop request ends with the deal in progress
    table.DealCards();
    // One deal under Stopping finishes and turns the run Off.
    EXPECT_EQ(test::Inside(table).AutoRunning, AutoRun::Off);
}

TEST(Deal, AnAutomaticRunPaintsNothingAndTheNextDealPaintsEveryCard) {
    RecordingView view;
    Table table(view, 1, Players(3));
    // RunAutomatic returns how many deals it played, here all 500 asked for.
    EXPECT_EQ(table.RunAutomatic(500, [](const DealOutcome&) {}), 500u);
    EXPECT_TRUE(view.painted.empty());
    ASSERT_TRUE(table.DealByHand(10));
    const auto& cards = table.Cards();
    // Cards holds one char per slot, 0 when empty, so the count of nonzero slots is the number of
    // cards on the table; a hand deal paints each of them once.
    EXPECT_EQ(view.painted.size(), static_cast<std::size_t>(std::count_if(
                                       cards.begin(), cards.end(), [](char c) { return c != 0; })));
}

// The cards go and the shoe starts again; the test goes on, and its figures stay on show.
TEST(Deal, ShuffleNowClearsTheCardsAndRestartsTheShoe) {
    RecordingView view;
    Table table(view, 1, Players(1));
    table.DealByHand(10);
    const std::string previous = view.Caption(Ctl::oldwinnings);
    // After one hand deal, the shoe restarts, but the deal count and the previous winnings caption
    // are kept.
    table.ShuffleNow();
    EXPECT_EQ(test::Inside(table).shoe.CardPos, 0);
    EXPECT_EQ(table.Bets().ShoeCount, 0);
    EXPECT_TRUE(view.painted.empty());
    EXPECT_EQ(view.Caption(Ctl::dealer), "");
    EXPECT_EQ(view.Caption(Ctl::counter1), "1");
    EXPECT_EQ(view.Caption(Ctl::newwinnings), FormatGeneral(table.Bets().BankRoll));
    EXPECT_EQ(view.Caption(Ctl::Label1), FormatGeneral(table.Bets().CurrentBet));
    EXPECT_EQ(view.Caption(Ctl::oldwinnings), previous);
    EXPECT_TRUE(view.IsVisible(Ctl::Panel2));
    EXPECT_EQ(table.Deals(), 1);
}

// One slot, with the place and image size ShowCard must use for it.
struct SlotCase {
    int slot;
    int x, y;
    bool small;
};

TEST(Display, SlotPlacesAndImageSizes) {
    RecordingView view;
    Table table(view, 1, Players(1));
    test::Inside(table).shoe.CardPos = 1; // the card dealt last is "2H"
    // Slots run 40 to a seat and 10 to a row. Slots 0, 1, 8 and 9 are player 1's first row, 12 and
    // 33 its second and fourth rows, 41 seat 2, 161 seat 5, 274 and 275 seat 7's fourth row, and
    // 281 the dealer's second place. Player 1's cards step 25 across and alternate 4 down, except
    // its tenth place, which is small; other seats step 16.
    for (SlotCase c :
         {SlotCase{0, 200, 150, false}, SlotCase{1, 225, 154, false}, SlotCase{8, 400, 150, false},
          SlotCase{9, 425, 154, true}, SlotCase{281, 225, 39, false}, SlotCase{41, 21, 9, true},
          SlotCase{161, 511, 9, true}, SlotCase{12, 250, 220, false}, SlotCase{33, 275, 354, false},
          SlotCase{275, 575, 379, true}, SlotCase{274, 559, 375, true}}) {
        view.painted.clear();
        // ShowCard paints the card dealt last, so every slot shows 2H, with an X when small.
        TableTestAccess::ShowCard(table, c.slot);
        ASSERT_EQ(view.painted.size(), 1u);
        EXPECT_EQ(view.painted[0].x, c.x) << "slot " << c.slot;
        EXPECT_EQ(view.painted[0].y, c.y) << "slot " << c.slot;
        EXPECT_EQ(view.painted[0].image, c.small ? "2HX" : "2H") << "slot " << c.slot;
    }
}

} // namespace
} // namespace qv
