// SPDX-License-Identifier: GPL-3.0-or-later
// Hands played to their end by the chart: decisions, splits, dealer play and settlement,
// as stacked-shoe scenarios against a chart made for each case.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RecordingView.h"
#include "StackedShoe.h"
#include "TableAccess.h"
#include "engine/Table.h"

namespace qv {
namespace {

using test::RecordingView;

// Chart rows by name.
int PairRow(char rank) {
    // Plays single hands for player 1 from a shoe stacked in deal order, against a chart filled
    // for the up-card only. It checks player 1's four rows, their action words and result
    // captions, the bankroll change in bets, and that the shoe was used exactly. The helpers map a
    // pair rank, a soft hand's non-ace sum or a hard total to a chart row, and an up-card to a
    // column; ConvertTens makes tens share one row and sorts the ace last. Further tests cover a
    // split 21 against a dealer 21, other seats carrying no money, and play with no chart loaded.
    return 59 - ConvertTens(rank);
}
// Pair rows are 59 less the converted rank, so the ace (';', code 59) is row 0, tens row 1 and 2
// row 9: the ten rows FillChart fills with NoSplit. Soft rows are 19 less the non-ace sum, so
// SoftRow(2) is 17.
int SoftRow(int nonAces) {
    return 19 - nonAces;
}
// Hard rows are 35 less the total: 16 is row 19 and 11 is row 24.
int HardRow(int total) {
    return 35 - total;
}
// Column 0 is up-card 2 and column 9 the ace.
int Column(char upCard) {
    return ConvertTens(upCard) - '2';
}

struct Cell {
    int row;
    char letter;
};

struct Rules {
    bool h17 = false;
    bool noDas = false;
    bool surrender = false;
};

struct Scenario {
    const char* name;
    const char* shoe;        // p1, up-card, hole card, p1, then the draws in order
    std::vector<Cell> cells; // chart letters against the up-card; the rest stand/no split
    Rules rules;
    std::vector<const char*> rows;    // player 1's rows 0..3 after the deal
    std::vector<const char*> words;   // action words of rows 0..3
    std::vector<const char*> results; // result texts of rows 0..3
    double moved;                     // bankroll change in bets
};

SettingsImage Settings(const Rules& r) {
    SettingsImage s = DefaultSettings();
    s[game::DlrOptions] = r.h17;
    s[game::DAS] = r.noDas;
    s[game::SurrOptions] = r.surrender;
    return s;
}

// Every cell first gets NoSplit in the pair rows and Stand elsewhere, so a hand does only what its
// listed cells say, and those are set only in the up-card's column. Each letter must be known to
// ActionOfLetter, since its result is dereferenced.
void FillChart(Table& table, char upCard, const std::vector<Cell>& cells) {
    StrategyChart& chart = test::Inside(table).Chart;
    for (int row = 0; row < kChartRows; ++row)
        for (int col = 0; col < kChartColumns; ++col)
            chart.Set(row, col, row < 10 ? ChartAction::NoSplit : ChartAction::Stand);
    for (const Cell& c : cells)
        chart.Set(c.row, Column(upCard), *ActionOfLetter(c.letter));
}

class Play : public ::testing::TestWithParam<Scenario> {};

TEST_P(Play, Scenario) {
    const Scenario& sc = GetParam();
    RecordingView view;
    Table table(view, 1, Settings(sc.rules));
    const auto cards = test::Cards(sc.shoe);
    // cards[1] is the up-card in the stacked order.
    FillChart(table, cards[1].rank, sc.cells);
    test::Inside(table).shoe.Stack(cards);
    const double before = table.Bets().BankRoll;
    table.DealCards();
    const Ctl words[] = {Ctl::text1, Ctl::text_s1, Ctl::text_s2, Ctl::text_s3};
    const Ctl results[] = {Ctl::dealer, Ctl::dealer2, Ctl::dealer3, Ctl::dealer4};
    for (std::size_t r = 0; r < 4; ++r) {
        // Rows not listed must be empty, so a hand that did not split leaves rows 1 to 3 clear.
        const char* row = r < sc.rows.size() ? sc.rows[r] : "";
        EXPECT_EQ(test::Row(table, static_cast<int>(r) * 10), row) << "row " << r;
        // Words and results are checked only for the rows the scenario lists.
        if (r < sc.words.size()) {
            EXPECT_EQ(view.Caption(words[r]), sc.words[r]) << "row " << r;
        }
        if (r < sc.results.size()) {
            EXPECT_EQ(view.Caption(results[r]), sc.results[r]) << "row " << r;
        }
    }
    EXPECT_EQ(table.Bets().BankRoll - before, sc.moved * table.Bets().CurrentBet);
    // Using exactly the stacked cards fixes how many cards the player and the dealer drew.
    EXPECT_EQ(test::Inside(table).shoe.CardPos, static_cast<int>(cards.size()))
        << "every stacked card is dealt";
}

// Letters as the cases use them: where a double is not allowed, D hits and d stands; where
// surrender is not allowed, R hits and Q stands; r surrenders with no word. Worked case: in
// DoubleOnTwoCards the player's 6 5 is 11, doubles and takes the 9 for 20; the dealer's 6 T draws
// the T and busts, so 2.0 bets are won and the rows read 659.
const Scenario kScenarios[] = {
    {"DoubleOnTwoCards",
     "6 6 T 5 9 T",
     {{HardRow(11), 'D'}},
     {},
     {"65"
      "9"},
     {"Double"},
     {"win: Dealer Busts!!"},
     2.0},
    {"DoubleOnThreeCardsHits",
     "2 6 T 4 5 T 9",
     {{HardRow(11), 'D'}},
     {},
     {"245T"},
     {"Stand"},
     {"win: Dealer Busts!!"},
     1.0},
    {"SoftDoubleOnThreeCardsStands",
     "2 T 7 4 5",
     {{HardRow(11), 'd'}},
     {},
     {"245"},
     {""},
     {"loss: Dealer wins"},
     -1.0},
    // A chart may split any hand. Split from three cards, the first hand is dealt again from
    // its second card: the ace there is replaced by the 7, and "47" is played as 11.
    {"SplitOfThreeCardsReplacesTheSecondCard",
     "4 T 9 A K 7 9 7",
     {{SoftRow(4), 'H'}, {HardRow(15), 'Y'}, {HardRow(11), 'H'}},
     {},
     {"479", "K7"},
     {"Stand", "Stand"},
     {"win: hand wins", "loss: Dealer wins"},
     0.0},
    {"DoubleAfterSplit",
     "8 6 T 8 3 T 3 T 9",
     {{PairRow('8'), 'Y'}, {HardRow(11), 'D'}},
     {},
     {"83T", "83T"},
     {"Double", "Double"},
     {"win: Dealer Busts!!", "win: Dealer Busts!!"},
     4.0},
    {"NoDoubleAfterSplitHits",
     "8 6 T 8 3 T 3 T 9",
     {{PairRow('8'), 'Y'}, {HardRow(11), 'D'}},
     {.noDas = true},
     {"83T", "83T"},
     {"Stand", "Stand"},
     {"win: Dealer Busts!!", "win: Dealer Busts!!"},
     2.0},
    {"NoDoubleAfterSplitSoftDoubleStands",
     "8 6 T 8 3 3 9",
     {{PairRow('8'), 'Y'}, {HardRow(11), 'd'}},
     {.noDas = true},
     {"83", "83"},
     {"", ""},
     {"win: Dealer Busts!!", "win: Dealer Busts!!"},
     2.0},
    {"SurrenderOnTwoCards",
     "T T 9 6",
     {{HardRow(16), 'R'}},
     {.surrender = true},
     {"T6"},
     {"Surrender"},
     {"loss: surrender"},
     -0.5},
    {"SurrenderMarkIgnoredWithoutTheRule",
     "T T 9 6",
     {{HardRow(16), 'Q'}},
     {},
     {"T6"},
     {"Surrender"},
     {"loss: Dealer wins"},
     -1.0},
    {"SurrenderOnThreeCardsHits",
     "T T 7 4 2 5",
     {{HardRow(16), 'R'}, {HardRow(14), 'H'}},
     {.surrender = true},
     {"T425"},
     {"Stand"},
     {"win: hand wins"},
     1.0},
    {"SurrenderAfterASplitHits",
     "7 T 9 7 9 5 T",
     {{PairRow('7'), 'Y'}, {HardRow(16), 'R'}},
     {.surrender = true},
     {"795", "7T"},
     {"Stand", "Stand"},
     {"win: hand wins", "loss: Dealer wins"},
     0.0},
    {"QAfterASplitStands",
     "7 T 9 7 9 9",
     {{PairRow('7'), 'Y'}, {HardRow(16), 'Q'}},
     {.surrender = true},
     {"79", "79"},
     {"", ""},
     {"loss: Dealer wins", "loss: Dealer wins"},
     -2.0},
    {"LowercaseRSurrendersSilentlyBeforeASplit",
     "T A 6 6",
     {{HardRow(16), 'r'}},
     {.surrender = true},
     {"T6"},
     {""},
     {"loss: surrender"},
     -0.5},
    {"SoftHandDrawsInsideSoftTotal",
     "A 6 T 2 3 2 T",
     {{SoftRow(2), 'H'}, {SoftRow(5), 'H'}},
     {},
     {"A232"},
     {"Stand"},
     {"win: Dealer Busts!!"},
     1.0},
    {"SoftSeventeenPlusFiveUsesHardTwelve",
     "A 5 T 6 5 7",
     {{SoftRow(6), 'H'}, {HardRow(12), 'S'}},
     {},
     {"A65"},
     {"Stand"},
     {"win: Dealer Busts!!"},
     1.0},
    {"SoftSeventeenPlusFourIsTwentyOne",
     "A 9 T 6 4",
     {{SoftRow(6), 'H'}},
     {},
     {"A64"},
     {"Stand"},
     {"win: hand wins"},
     1.0},
    {"KingQueenIsNoPair",
     "K 9 T Q",
     {{PairRow('K'), 'Y'}},
     {},
     {"KQ"},
     {"Stand"},
     {"win: hand wins"},
     1.0},
    {"KingKingSplits",
     "K 9 T K 8 9",
     {{PairRow('K'), 'Y'}},
     {},
     {"K8", "K9"},
     {"Stand", "Stand"},
     {"loss: Dealer wins", "Push"},
     -1.0},
    {"AceFiveFiveIsNoNatural",
     "5 9 T 5 A",
     {{HardRow(10), 'H'}},
     {},
     {"55A"},
     {""},
     {"win: hand wins"},
     1.0},
    {"SplitEightsResplitInRowOrder",
     "8 6 T 8 8 T 9 2 T",
     {{PairRow('8'), 'Y'}},
     {},
     {"8T", "89", "82"},
     {"Stand", "Stand", "Stand"},
     {"win: Dealer Busts!!", "win: Dealer Busts!!", "win: Dealer Busts!!"},
     3.0},
    {"FourthPairStands",
     "8 6 T 8 8 8 8 T T T T",
     {{PairRow('8'), 'Y'}},
     {},
     {"88", "8T", "8T", "8T"},
     {},
     {},
     4.0},
    {"SplitAcesOneCardEachAndNoThreeToTwo",
     "A 7 4 A K 9 T",
     {{PairRow('A'), 'Y'}},
     {},
     {"AK", "A9"},
     {"", ""},
     {"Push", "loss: Dealer wins"},
     -1.0},
    {"NaturalBeatsDealerTwenty",
     "A T K K",
     {},
     {},
     {"AK"},
     {"Blackjack!!"},
     {"win: hand wins"},
     1.5},
    {"DoubledPushMovesNothing",
     "6 T 7 5 6",
     {{HardRow(11), 'D'}},
     {},
     {"656"},
     {"Double"},
     {"Push"},
     0.0},
    {"DealerStandsOnSoftSeventeen", "T A 6 9", {}, {}, {"T9"}, {"Stand"}, {"win: hand wins"}, 1.0},
    {"DealerHitsSoftSeventeen",
     "T A 6 9 3",
     {},
     {.h17 = true},
     {"T9"},
     {"Stand"},
     {"loss: Dealer wins"},
     -1.0},
    {"BustDrawsNothingFromTheDealer",
     "T 6 T 6 9",
     {{HardRow(16), 'H'}},
     {},
     {"T69"},
     {""},
     {"loss: hand loses"},
     -1.0},
    {"LiveSplitRowMakesTheDealerDraw",
     "8 6 T 8 6 9 T 9",
     {{PairRow('8'), 'Y'}, {HardRow(14), 'H'}},
     {},
     {"869", "8T"},
     {"", "Stand"},
     {"loss: hand loses", "win: Dealer Busts!!"},
     0.0},
    {"TenCardsStand",
     "A 6 T A A A A A A A A A T",
     {{PairRow('A'), 'N'},
      {HardRow(17), 'H'},
      {SoftRow(2), 'H'},
      {SoftRow(3), 'H'},
      {SoftRow(4), 'H'},
      {SoftRow(5), 'H'},
      {SoftRow(6), 'H'},
      {SoftRow(7), 'H'},
      {SoftRow(8), 'H'},
      {SoftRow(9), 'H'}},
     {},
     {"AAAAAAAAAA"},
     {"Stand"},
     {"win: Dealer Busts!!"},
     1.0},
};

// Names each instance after its scenario, so a failure reads as Hands/Play.Scenario/<name>.
INSTANTIATE_TEST_SUITE_P(Hands, Play, ::testing::ValuesIn(kScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayOthers, SplitTwentyOneComparedWithDealerTwentyOnePushes) {
    // A two-card 21 on a split row against a dealer 21 of three cards.
    RecordingView view;
    Table table(view, 1);
    // Stack order: player 8, up-card 7, hole card 4, player 8, then row 0's 3 and T, row 1's A and
    // the dealer's T.
    const auto cards = test::Cards("8 7 4 8 3 T A T");
    FillChart(table, '7', {{PairRow('8'), 'Y'}, {HardRow(11), 'H'}});
    test::Inside(table).Chart.Set(PairRow('8'), Column('7'), ChartAction::Split);
    test::Inside(table).shoe.Stack(cards);
    table.DealCards();
    // row 0: 8,3 -> 11 hit T -> 21 (three cards); row 1: 8,A -> soft 19 stands; dealer 7,4,T.
    EXPECT_EQ(test::Row(table, 0), "83T");
    EXPECT_EQ(test::Row(table, 10), "8A");
    // The dealer caption holds row 0's result.
    EXPECT_EQ(view.Caption(Ctl::dealer), "Push");
}

TEST(PlayOthers, OtherPlayersCarryNoMoney) {
    SettingsImage s = DefaultSettings();
    s[game::NumPlayers] = 2;
    s[game::SurrOptions] = 1;
    RecordingView view;
    Table table(view, 1, s);
    FillChart(table, 'T', {{HardRow(16), 'R'}});
    // Stack order: seat 1 T, seat 2 T, the dealer's T up and 8 down, seat 1 9, seat 2 6; seat 2's
    // 16 meets the R cell with surrender on.
    test::Inside(table).shoe.Stack(test::Cards("T T T 8 9 6"));
    table.DealCards();
    // Player 1's 19 beats the dealer's 18; player 2 surrenders 16, which moves no money.
    EXPECT_EQ(test::Row(table, 40), "T6");
    // LastDeal lists only player 1's four rows: one win and three unused rows.
    EXPECT_EQ(table.LastDeal().rows, (std::array<float, 4>{1.0f, 0, 0, 0}));
    EXPECT_EQ(view.Caption(Ctl::text1), "Stand");
}

TEST(PlayOthers, NoChartLoadedStandsOnEightToSeventeen) {
    RecordingView view;
    Table table(view, 1);
    // An empty chart leaves nothing loaded, so play falls back to standing on fixed totals.
    table.UseChart({});
    // Stack order: player T, up-card 9, hole card 7, player 2, then the dealer's 4 for 20.
    test::Inside(table).shoe.Stack(test::Cards("T 9 7 2 4 T"));
    table.DealCards();
    EXPECT_FALSE(table.ChartInUse().Loaded());
    EXPECT_EQ(test::Row(table, 0), "T2"); // 12 is not looked up: it stands
    // No chart action is recorded for the end of row 0.
    EXPECT_EQ(test::Inside(table).EndAction[0], ChartAction::None);
}

} // namespace
} // namespace qv
