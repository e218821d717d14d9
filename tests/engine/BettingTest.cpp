// SPDX-License-Identifier: GPL-3.0-or-later
// The betting part on its own: made from settings and fed the results of player 1's rows, it
// answers with the next bet and what the table must do and show.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "BettingFixture.h"

namespace qv {
namespace {

using test::BettingSettings;
using Armed = test::Bettor;

// Action codes that step, combination and tracking slots hold; the captions checked below tie each
// to its effect. Step and combination amounts are stored in halves of a unit: an amount of 2 shows
// as "by 1" or "to 1", and 4 with kMultiply shows as "by 2".
constexpr int kMultiply = 4, kSetTo = 1, kIncrease = 2, kDivide = 5, kNewShoe = 6;

TEST(Betting, WinsInARowStepRaisesTheBetAfterTheSecondWin) {
    // A $5 unit, no table minimum and a $250 table maximum, in the argument order every test here
    // uses.
    SettingsImage s = BettingSettings("5", 0, 250);
    // The only step is in the wins-in-a-row table at two wins, raising the bet by an amount of 2,
    // which is 1 unit.
    test::SetStep(s, prog::WinsInRow, 2, kIncrease, 2);
    Armed t(s);
    EXPECT_EQ(t.Bets().CurrentBet, 5);
    t.Settle({1});
    // One win finds no step, so the default action keeps the bet at 1 unit.
    EXPECT_EQ(t.Bets().CurrentBet, 5);
    EXPECT_EQ(t.Q(Ctl::Q1), "Took Default Action.");
    t.Settle({1});
    // The second win finds the step: 1 unit plus 1 is 2 units of $5.
    EXPECT_EQ(t.Bets().CurrentBet, 10);
    EXPECT_EQ(t.Q(Ctl::Q1), "Increased bet by 1");
    EXPECT_EQ(t.Q(Ctl::Q2), "after 2 won in  a row.");
}

TEST(Betting, DoubledWinCountedTwiceLooksUpTheCombinationOnceForTheFinalCounts) {
    SettingsImage s = BettingSettings();
    // With the doubled-win flag set, a result of 2 adds 2 to the streak and the sequence wins but
    // only 1 to the win count.
    s[kSpecialOffset + special::DWCount] = 1;
    test::SetCombination(s, 1, 0, kIncrease, 20); // must not be used
    test::SetCombination(s, 2, 0, kIncrease, 4);
    Armed t(s);
    t.Settle({2.0f});
    EXPECT_EQ(t.Bets().WinCount, 1);
    EXPECT_EQ(t.Bets().WinStreak, 2);
    EXPECT_EQ(t.Bets().SeqWins, 2);
    // The combination is looked up once, at 2 wins and 0 losses, and its amount of 4 adds 2 units
    // to the starting 1.
    EXPECT_EQ(t.Bets().BetUnits, 3);
    EXPECT_EQ(t.Q(Ctl::Q2), "after 2  won and 0 lost.");
}

TEST(Betting, MultiplyCapsAt255UnitsThenTheTableMaximumCutsTheBet) {
    // A $1 unit makes units and dollars the same number.
    SettingsImage s = BettingSettings("1", 0, 250);
    test::SetStep(s, prog::LossesInRow, 1, kMultiply, 4);
    Armed t(s);
    t.Money().BetUnits = 200;
    // 200 units doubled is 400, held to 255 units; $255 then passes the $250 maximum, and the cut
    // also brings the units down to 250.
    t.Settle({-1});
    EXPECT_EQ(t.Bets().CurrentBet, 250);
    EXPECT_EQ(t.Bets().BetUnits, 250);
    // Clearing the streak makes the next loss the first in a row again, so the same one-loss step
    // fires instead of a lookup at two losses.
    t.Money().LossStreak = 0;
    t.Settle({-1});
    EXPECT_EQ(t.Bets().CurrentBet, 250); // 255 units after the step, cut to $250
}

TEST(Betting, SetBetToEscapesTheTableMinimumOnce) {
    SettingsImage s = BettingSettings("10", 10, 250);
    // An amount of 1 sets the bet to half a unit, $5, below the $10 table minimum.
    test::SetStep(s, prog::LossesInRow, 1, kSetTo, 1);
    Armed t(s);
    t.Settle({-1});
    EXPECT_EQ(t.Bets().CurrentBet, 5);
    EXPECT_EQ(t.Q(Ctl::Q1), "Set bet to 0.5");
    t.Money().LossStreak = 5; // no step for six losses in a row
    t.Settle({-1});
    // The next deal takes the default action, and the $10 minimum holds the bet again.
    EXPECT_EQ(t.Bets().CurrentBet, 10);
}

TEST(Betting, CountsAboveNineLeaveTheCombinationIndex) {
    SettingsImage s = BettingSettings();
    // Sets the combination slot for 0 wins and 3 losses.
    test::SetCombination(s, 0, 3, kIncrease, 2);
    Armed t(s);
    t.Money().SeqWins = 12;
    t.Money().SeqLosses = 2;
    t.Money().WinStreak = 11; // no streak step applies
    t.Settle({-1});
    // After the loss the counts are 12 wins and 3 losses, yet the slot set for 0 wins and 3 losses
    // is the one that fires, raising 1 unit to 2, while the caption still shows the 12 wins.
    EXPECT_EQ(t.Bets().SeqLosses, 3);
    EXPECT_EQ(t.Bets().BetUnits, 2);
    EXPECT_EQ(t.Q(Ctl::Q2), "after 12  won and 3 lost.");
}

TEST(Betting, PercentUnitRoundsAHalfDown) {
    struct Case {
        const char* percent;
        float unit;
    };
    // Each percent is taken of a $1000 bankroll, as the 1% case giving $10 shows: .25% is $2.50, a
    // half that rounds down to $2; .26% is $2.60, which goes up to $3; .01% is $0.10, which still
    // makes a $1 unit.
    for (Case c : {Case{"1", 10}, Case{".25", 2}, Case{".01", 1}, Case{".26", 3}}) {
        SettingsImage s = BettingSettings("", 0, 250);
        // A BetUnit of 1 makes the unit a percent of the bankroll, read from the unit text.
        s[game::BetUnit] = 1;
        s.SetText(game::BetUnitText, c.percent);
        const Armed t(s);
        EXPECT_EQ(t.Bets().UnitSize, c.unit) << c.percent;
        // With no table minimum, the first bet is exactly one unit.
        EXPECT_EQ(t.Bets().CurrentBet, c.unit) << c.percent;
    }
}

TEST(Betting, PushMovesNothingButBetTracking) {
    SettingsImage s = BettingSettings();
    test::SetStep(s, prog::WinsInRow, 1, kIncrease, 2);
    test::SetTrack(s, track::BTEnable, 1);
    test::SetTrack(s, track::BetCeiling, 1); // the push still caps the bet at the ceiling
    Armed t(s);
    t.Money().BetUnits = 3;
    // A push fires no step and moves neither the win nor the loss count, yet bet tracking still
    // cuts the 3 units to the 1-unit ceiling.
    t.Settle({0});
    EXPECT_EQ(t.Bets().WinCount + t.Bets().LossCount, 0);
    EXPECT_EQ(t.Bets().BetUnits, 1);
    EXPECT_EQ(t.Q(Ctl::Q4), "Adjusted bet for bet tracking point.");
    EXPECT_EQ(t.Shown(BetNewsKind::TrackCount), 0);
}

TEST(Betting, BetTrackingCapAndResetPoint) {
    SettingsImage s = BettingSettings();
    // With progressions off, only bet tracking can move the bet.
    s[kProgressionOffset + prog::ProgEnable] = 0;
    test::SetTrack(s, track::BTEnable, 1);
    test::SetTrack(s, track::BetCeiling, 5);
    Armed t(s);
    t.Money().BetTrackCount = 2;
    t.Money().BetUnits = 4; // wins one unit at $10: count 3, and 3 + 4 would pass 5
    t.Settle({1});
    EXPECT_EQ(t.Bets().BetTrackCount, 3);
    // The bet is cut to what is left below the ceiling: 5 - 3 = 2 units, $20.
    EXPECT_EQ(t.Bets().CurrentBet, 20);
    EXPECT_EQ(t.Q(Ctl::Q4), "Adjusted bet for bet tracking point.");
    t.Settle({1}); // 2 units won: count 5 reaches the point
    EXPECT_EQ(t.Bets().BetTrackCount, 0);
    EXPECT_EQ(t.Q(Ctl::Q4), "Reset at bet tracking point.");
    // Reaching the point clears the count and brings the bet back to one unit, $10.
    EXPECT_EQ(t.Bets().CurrentBet, 10);
}

// Bets of a third of a unit more than a whole number: the count is kept in single precision,
// so three steps of 10/3 units make exactly 10, as the user counts them.
TEST(Betting, BetTrackingReachesItsResetPointInThirdsOfAUnit) {
    struct Case {
        const char* unit;
        // The unit text, the table minimum, the tracking ceiling and the round-off flag of each
        // case.
        int minimum, ceiling, roundOff;
        std::initializer_list<float> deals; // player 1's results, one deal each
        float count;                        // after the deals
        const char* q4;
    };
    // With a $3 unit and a $10 minimum each bet is 10/3 units, so three wins reach a ceiling of 10
    // and six wins a ceiling of 20; $6 against $20 gives the same ratio. A loss among the wins
    // leaves 20/3, three losses leave -10, and Q4 is blank for both. With round-off each sum is
    // cut to a whole number, so three wins stop at 9 and the bet is adjusted, and a fourth win
    // reaches the point.
    const Case cases[] = {
        {"3", 10, 10, 0, {1, 1, 1}, 0, "Reset at bet tracking point."},
        {"6", 20, 10, 0, {1, 1, 1}, 0, "Reset at bet tracking point."},
        {"3", 10, 20, 0, {1, 1, 1, 1, 1, 1}, 0, "Reset at bet tracking point."},
        {"3", 10, 10, 0, {1, -1, 1, 1}, 20.0f / 3, ""},
        {"3", 10, 10, 0, {-1, -1, -1}, -10, ""},
        {"3", 10, 10, 1, {1, 1, 1}, 9, "Adjusted bet for bet tracking point."}, // 3, 6, 9
        {"3", 10, 10, 1, {1, 1, 1, 1}, 0, "Reset at bet tracking point."},
    };
    for (const Case& c : cases) {
        SettingsImage s = BettingSettings(c.unit, c.minimum, 250);
        s[kProgressionOffset + prog::ProgEnable] = 0;
        test::SetTrack(s, track::BTEnable, 1);
        test::SetTrack(s, track::BetCeiling, c.ceiling);
        test::SetTrack(s, track::RoundOff, c.roundOff);
        Armed t(s);
        for (float result : c.deals)
            t.Settle({result});
        // The name tells the failing case apart in the test output.
        const std::string name = std::string("$") + c.unit + " units, ceiling " +
                                 std::to_string(c.ceiling) + ", round-off " +
                                 std::to_string(c.roundOff) + ", " +
                                 std::to_string(c.deals.size()) + " deals";
        EXPECT_EQ(t.Bets().BetTrackCount, c.count) << name;
        EXPECT_EQ(t.Q(Ctl::Q4), c.q4) << name;
        // The count shown at the table follows the stored one, 0 after a reset.
        EXPECT_EQ(t.Shown(BetNewsKind::TrackCount), c.count) << name;
    }
}

TEST(Betting, RoundOffTruncatesEachAddition) {
    struct Case {
        float start, result, expected;
    };
    // A $15 bet on a $10 unit settles 1.5 units, and round-off cuts each new count toward zero: 2
    // + 1.5 = 3.5 gives 3, 2 - 1.5 = 0.5 gives 0, -2 + 1.5 = -0.5 gives 0, and -2 - 1.5 = -3.5
    // gives -3.
    for (Case c : {Case{2, 1, 3}, Case{2, -1, 0}, Case{-2, 1, 0}, Case{-2, -1, -3}}) {
        SettingsImage s = BettingSettings("10", 0, 250);
        s[kProgressionOffset + prog::ProgEnable] = 0;
        test::SetTrack(s, track::BTEnable, 1);
        // A ceiling of 200 is far above every count these cases reach, so no reset interferes.
        test::SetTrack(s, track::BetCeiling, 200);
        test::SetTrack(s, track::RoundOff, 1);
        Armed t(s);
        t.Money().CurrentBet = 15; // 1.5 units settled
        t.Money().BetTrackCount = c.start;
        t.Settle({c.result});
        EXPECT_EQ(t.Bets().BetTrackCount, c.expected) << c.start << " " << c.result;
    }
}

TEST(Betting, WinLossTrackingActsAtEveryVisitOfACount) {
    SettingsImage s = BettingSettings();
    s[kProgressionOffset + prog::ProgEnable] = 0;
    test::SetTrack(s, track::WLEnable, 1);
    // Only the slot for a count of 2 acts; win/loss units are whole units, not halves.
    test::SetTrack(s, track::WLAction + 2, kIncrease);
    test::SetTrack(s, track::WLUnits + 2, 1);
    Armed t(s);
    // W, W, L, W give counts 1, 2, 1, 2, so the slot for 2 is visited twice and adds a unit each
    // time: 1, 2, 3.
    for (float r : {1.0f, 1.0f, -1.0f, 1.0f})
        t.Settle({r});
    EXPECT_EQ(t.Bets().WinLossCount, 2);
    EXPECT_EQ(t.Bets().BetUnits, 3);
    EXPECT_EQ(t.Q(Ctl::Q4), "Increased bet by 1");
    EXPECT_EQ(t.Q(Ctl::Q5), "at 2 win/loss tracking pt");
}

TEST(Betting, WinLossTrackingResetByShoesShowsShoe) {
    SettingsImage s = BettingSettings();
    s[kProgressionOffset + prog::ProgEnable] = 0;
    test::SetTrack(s, track::WLEnable, 1);
    // Resets win/loss tracking after one shoe.
    test::SetTrack(s, track::WLResetOn, 1);
    test::SetTrack(s, track::WLReset, 1);
    Armed t(s);
    t.Part().ShoeBegun();
    t.Money().SeqWins = 3;
    // One shoe has begun, so instead of counting this win on top of the 3 earlier wins, the count
    // and the shoe count go back to 0.
    t.Settle({1});
    EXPECT_TRUE(t.Bets().WLShoeReset);
    EXPECT_EQ(t.Bets().WinLossCount, 0);
    EXPECT_EQ(t.Bets().ShoeCount, 0);
    EXPECT_EQ(t.Q(Ctl::Q2), "Reset for 1 shoe count.");
}

TEST(Betting, UpperResetLimitMovesAroundTheBankrollAndKeepsTheLowerStop) {
    SettingsImage s = BettingSettings();
    // Group 2 with $100 makes a reset limit $100 above the $1000 bankroll; group 1 with $500 makes
    // a stop at $500.
    s[game::ULGroup] = 2;
    s.SetText(game::ULDollars, "100");
    s[game::LLGroup] = 1;
    s.SetText(game::LLDollars, "500");
    Armed t(s);
    EXPECT_EQ(t.Bets().UpperLimit, 1100);
    t.Money().CurrentBet = 100;
    // The $100 win brings the bankroll to the $1100 limit: the limit moves $100 above it to $1200,
    // the $500 stop stays, and the table is told to restart the shoe rather than stop.
    t.Settle({1});
    EXPECT_EQ(t.Bets().BankRoll, 1100);
    EXPECT_EQ(t.Bets().UpperLimit, 1200);
    EXPECT_EQ(t.Bets().LowerLimit, 500);
    EXPECT_EQ(t.Q(Ctl::Q1), "Reset after exceeding upper limit.");
    EXPECT_EQ(t.Told(BetNewsKind::StopAtUpperLimit) + t.Told(BetNewsKind::StopAtLowerLimit), 0);
    EXPECT_EQ(t.Told(BetNewsKind::RestartShoe), 1);
    EXPECT_EQ(t.Outcome().events.upperResets, 1);
}

TEST(Betting, StopLimitTellsTheTableToEndTheRun) {
    SettingsImage s = BettingSettings();
    s[game::LLGroup] = 1;
    // A stop at $995, $5 below the $1000 start.
    s.SetText(game::LLDollars, "995");
    Armed t(s);
    t.Settle({1});
    EXPECT_EQ(t.Told(BetNewsKind::StopAtLowerLimit), 0);
    t.Settle({-1});
    // With $10 bets the bankroll runs 1010, 1000, 990; only this last loss takes it below $995 and
    // tells the table to stop.
    t.Settle({-1});
    EXPECT_EQ(t.Told(BetNewsKind::StopAtLowerLimit), 1);
    EXPECT_EQ(t.Outcome().events.stop, StopLimit::Lower);
    EXPECT_EQ(t.Bets().BankRoll, 990);
}

TEST(Betting, ProgressionResetAfterDesignatedShoes) {
    SettingsImage s = BettingSettings();
    test::SetProg(s, prog::ProgReset, 2);
    test::SetStep(s, prog::LossesInRow, 1, kMultiply, 4);
    Armed t(s);
    // Two shoes counted, the number the reset asks for, so this loss resets the progression
    // instead of doubling the bet.
    t.Money().ShoeCount = 2;
    t.Settle({-1});
    EXPECT_EQ(t.Q(Ctl::Q1), "Reset at designated number of shoes.");
    EXPECT_EQ(t.Told(BetNewsKind::ResetWord), 1);
    EXPECT_EQ(t.Bets().BetUnits, 1);
    EXPECT_EQ(t.Bets().ShoeCount, 0);
    t.Settle({-1}); // the next step takes the word away
    EXPECT_EQ(t.Told(BetNewsKind::ResetWord), 0);
    EXPECT_GE(t.Told(BetNewsKind::ClearResetWord), 1);
}

TEST(Betting, WinningProgressionStepWithEndSeqClearsBothCounts) {
    SettingsImage s = BettingSettings();
    // Two wins in a row with an amount of 0 end the sequence; that ending counts one winning
    // progression, whose step sets the bet to an amount of 6, 3 units, and ends the sequence
    // again.
    test::SetStep(s, prog::WinsInRow, 2, kIncrease, 0, 1); // ends the sequence
    test::SetStep(s, prog::WinningProgs, 1, kSetTo, 6, 1);
    Armed t(s);
    // A losing-progression count that ending the sequence must clear as well.
    t.Money().LoseProgCount = 4;
    t.Settle({1});
    t.Settle({1});
    EXPECT_EQ(t.Bets().BetUnits, 3);
    EXPECT_EQ(t.Bets().WinProgCount, 0);
    EXPECT_EQ(t.Bets().LoseProgCount, 0);
    EXPECT_EQ(t.Bets().SeqWins, 0);
    EXPECT_EQ(t.Bets().WinStreak, 0);
    EXPECT_EQ(t.Q(Ctl::Q1), "Set bet to 3");
    EXPECT_EQ(t.Q(Ctl::Q2), "after 1 winning progression(s).");
    EXPECT_EQ(t.Q(Ctl::Q3), "Reset Progression.");
}

TEST(Betting, SplitDealsCountByTheirSum) {
    struct Case {
        std::initializer_list<float> rows;
        bool twice;
        int count;
    };
    // With both split flags on, each row counts once its way: two winning rows give 2, two losing
    // rows -2, a win and a loss 0, two wins and a loss 1. With the flags off, a split that wins or
    // loses counts once.
    const Case cases[] = {{{2.0f, 1.0f}, true, 2},    {{2.0f, 1.0f}, false, 1},
                          {{-1.0f, -1.0f}, true, -2}, {{-1.0f, -2.0f}, false, -1},
                          {{1.0f, -0.5f}, true, 0},   {{1.0f, 1.0f, -1.0f}, true, 1}};
    for (const Case& c : cases) {
        SettingsImage s = BettingSettings();
        s[kSpecialOffset + special::SWCount] = c.twice;
        s[kSpecialOffset + special::SLCount] = c.twice;
        Armed t(s);
        // Rows past the given count stay 0.
        std::array<float, 4> results{};
        std::copy(c.rows.begin(), c.rows.end(), results.begin());
        EXPECT_EQ(t.Part().TrackWinnings(results, static_cast<int>(c.rows.size())), c.count);
    }
}

TEST(Betting, ZeroUnitAndZeroDivisorKeepTheBetFinite) {
    SettingsImage s = BettingSettings("0", 0, 250);
    // A loss divides the units by an amount of 0; a win doubles them.
    test::SetStep(s, prog::LossesInRow, 1, kDivide, 0);
    test::SetStep(s, prog::WinsInRow, 1, kMultiply, 4);
    Armed t(s);
    for (float r : {-1.0f, 1.0f, -1.0f, 1.0f}) {
        t.Settle({r});
        EXPECT_TRUE(std::isfinite(t.Bets().BetUnits));
        EXPECT_TRUE(std::isfinite(t.Bets().CurrentBet));
        EXPECT_TRUE(std::isfinite(t.Bets().BankRoll));
    }
    // A $0 unit keeps the bet at $0 whatever the units are.
    EXPECT_EQ(t.Bets().CurrentBet, 0);
    EXPECT_EQ(t.Q(Ctl::Q1), "Multiplied bet by 2");
}

TEST(Betting, NewShoeActionResetsTheProgression) {
    SettingsImage s = BettingSettings();
    // Two losses in a row take the new-shoe action.
    test::SetStep(s, prog::LossesInRow, 2, kNewShoe, 0);
    Armed t(s);
    t.Settle({-1});
    EXPECT_EQ(t.Told(BetNewsKind::RestartShoe), 0);
    t.Settle({-1});
    EXPECT_EQ(t.Told(BetNewsKind::RestartShoe), 1);
    EXPECT_EQ(t.Bets().LossStreak, 0);
    EXPECT_EQ(t.Q(Ctl::Q1), "Reset variables.");
}

// A Martingale: double after every loss (up to ten in a row), back to one unit after a win,
// $10 unit, table limits $10 to $250. The bets and the final bankroll were worked out by hand.
TEST(Betting, MartingaleOverFiftyDeals) {
    SettingsImage s = BettingSettings();
    // Each of the first ten losses in a row doubles the bet.
    for (int n = 1; n <= 10; ++n)
        test::SetStep(s, prog::LossesInRow, n, kMultiply, 4);
    test::SetStep(s, prog::WinsInRow, 1, kSetTo, 2);
    Armed t(s);
    const std::string outcomes = "WLLWWLLLLLLLWPLWLLLWWWLLLLLLLLLLLWLWPWLLWLLLLLWWLW";
    // The bet after each deal: doubling from $10 reaches $320 on the sixth loss in a row, cut to
    // the $250 maximum, where later losses keep it.
    const float bets[50] = {10,  20,  40,  10,  10,  20,  40,  80, 160, 250, 250, 250, 10,
                            10,  20,  10,  20,  40,  80,  10,  10, 10,  20,  40,  80,  160,
                            250, 250, 250, 250, 250, 250, 250, 10, 20,  10,  10,  10,  20,
                            40,  10,  20,  40,  80,  160, 250, 10, 10,  20,  10};
    // The test's own run lengths; a push skips the update below, so a run goes on past it.
    int winRun = 0, lossRun = 0;
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const char o = outcomes[i];
        t.Settle({o == 'W' ? 1.0f : o == 'L' ? -1.0f : 0.0f});
        ASSERT_EQ(t.Bets().CurrentBet, bets[i]) << "deal " << i + 1;
        if (o == 'P') {
            EXPECT_EQ(t.Q(Ctl::Q1), "") << "deal " << i + 1;
            continue;
        }
        winRun = o == 'W' ? winRun + 1 : 0;
        lossRun = o == 'L' ? lossRun + 1 : 0;
        if (winRun == 1) {
            EXPECT_EQ(t.Q(Ctl::Q1), "Set bet to 1");
            EXPECT_EQ(t.Q(Ctl::Q2), "after 1 won in  a row.");
        } else if (lossRun >= 1 && lossRun <= 10) {
            EXPECT_EQ(t.Q(Ctl::Q1), "Multiplied bet by 2");
            EXPECT_EQ(t.Q(Ctl::Q2), "after " + std::to_string(lossRun) + " lost in a row.");
        } else {
            EXPECT_EQ(t.Q(Ctl::Q1), "Took Default Action.") << "deal " << i + 1;
        }
    }
    EXPECT_EQ(t.Bets().BankRoll, -1060);
    EXPECT_EQ(t.Bets().WinCount, 15);
    EXPECT_EQ(t.Bets().LossCount, 33);
}

// A betting part resumed from the state another reached bets on exactly as the other does: the
// state holds everything the next bets depend on, an ended sequence included.
TEST(Betting, PartResumedFromAStateBetsOnAsTheOriginal) {
    SettingsImage s = BettingSettings("5", 5, 250);
    test::SetStep(s, prog::LossesInRow, 2, kMultiply, 4, 1); // ends a sequence
    test::SetStep(s, prog::LosingProgs, 1, kIncrease, 2);
    test::SetCombination(s, 1, 2, kIncrease, 4);
    test::SetTrack(s, track::BTEnable, 1);
    test::SetTrack(s, track::BetCeiling, 40);
    test::SetProg(s, prog::ProgReset, 2); // reached at the fourth deal, after a sequence ended
    // The settings in the form the betting part takes, so a part can be built with no table around
    // it.
    const TestSetup setup = TestSetup::Of(s);
    const std::initializer_list<float> deals[] = {{1},  {-1}, {-1}, {2},  {-1, 1.5f},
                                                  {-2}, {0},  {1},  {-1}, {-1}};
    // Two shoes begin before the fourth deal, meeting the two-shoe reset.
    const auto shoes = [](std::size_t deal, Betting& betting) {
        if (deal == 3) {
            betting.ShoeBegun();
            betting.ShoeBegun();
        }
    };
    // Resume from every point, from before the first deal to before the last.
    for (std::size_t from = 0; from < std::size(deals); ++from) {
        Armed original(s);
        for (std::size_t k = 0; k < from; ++k) {
            shoes(k, original.Part());
            original.Settle(deals[k]);
        }
        // The resumed part starts from the state the original reached and nothing else.
        Betting resumed(setup.betting, original.Bets());
        BetNews news;
        DealOutcome outcome;
        for (std::size_t k = from; k < std::size(deals); ++k) {
            // Both parts see the same shoes, so their shoe counts stay equal.
            shoes(k, original.Part());
            shoes(k, resumed);
            original.Settle(deals[k]);
            std::array<float, 4> results{};
            std::copy(deals[k].begin(), deals[k].end(), results.begin());
            resumed.Settle(results, static_cast<int>(deals[k].size()), news, outcome);
            // The whole state must match after every deal, not only at the end.
            ASSERT_TRUE(resumed.State() == original.Bets()) << "from " << from << ", deal " << k;
        }
    }
}

} // namespace
} // namespace qv
