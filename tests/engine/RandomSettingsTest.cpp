// SPDX-License-Identifier: GPL-3.0-or-later
// Invariants over random but valid settings: every rule, bankroll, unit, limit, progression
// table, tracking table and special combination a user can enter, thousands of deals each.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <string>

#include "BettingFixture.h"
#include "RecordingView.h"
#include "TableAccess.h"

namespace qv {
namespace {

// Every configuration comes from one mt19937 seeded once, so a seed always gives the same sequence
// of settings. Each Draw goes on from where the last one stopped, so configuration k depends on
// every draw before it.
class SettingsDraw {
public:
    explicit SettingsDraw(unsigned seed) : rng_(seed) {}

    SettingsImage Draw() {
        SettingsImage s = DefaultSettings();
        s[game::NumPlayers] = Byte(1, 7);
        // The deck count is always even, from 2 to 8.
        s[game::NumDecks] = static_cast<std::uint8_t>(2 * Int(1, 4));
        // One draw in four leaves penetration at 0; the rest get 50 to 90.
        s[game::Penetration] = Int(0, 3) == 0 ? 0 : Byte(50, 90);
        s[game::DlrOptions] = Byte(0, 1);
        s[game::SurrOptions] = Byte(0, 1);
        s[game::DAS] = Byte(0, 1);
        s[game::BankRollIn] = Byte(0, 1);
        s.SetText(game::BankRollText, std::to_string(Int(50, 200000)));
        // A bankroll given in one mode (BankRollIn 1) forces BetUnit 0, so the unit text is whole
        // dollars from 1 to 50. Otherwise BetUnit 1 gives a fraction such as ".37".
        s[game::BetUnit] = s[game::BankRollIn] == 1 ? 0 : Byte(0, 1);
        s.SetText(game::BetUnitText, s[game::BetUnit] == 0 ? std::to_string(Int(1, 50))
                                                           : "." + std::to_string(Int(1, 99)));
        s[game::ULGroup] = Byte(0, 2);
        s.SetText(game::ULDollars, std::to_string(Int(0, 5000)));
        s[game::LLGroup] = Byte(0, 2);
        s.SetText(game::LLDollars, std::to_string(Int(0, 5000)));
        s[game::BetLLim] = Byte(0, 100);
        s[game::BetULim] = Byte(1, 250);
        // Six special-combination bytes start at kSpecialOffset, and each is set to 0 or 1.
        for (int i = 0; i < 6; ++i)
            s[kSpecialOffset + i] = Byte(0, 1);
        DrawTracking(s);
        DrawProgression(s);
        return s;
    }

private:
    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    std::uint8_t Byte(int low, int high) { return static_cast<std::uint8_t>(Int(low, high)); }

    void DrawTracking(SettingsImage& s) {
        const int kind = Int(0, 2); // none, bet tracking, win/loss tracking
        test::SetTrack(s, track::BTEnable, kind == 1);
        test::SetTrack(s, track::WLEnable, kind == 2);
        test::SetTrack(s, track::BetCeiling, Int(1, 200));
        test::SetTrack(s, track::RoundOff, Int(0, 1));
        test::SetTrack(s, track::WLResetOn, Int(0, 1));
        test::SetTrack(s, track::WLReset, Int(1, 10));
        // Each win/loss count from -10 to 10 gets an action and a unit count only one time in
        // three. The rest keep what DefaultSettings gave them.
        for (int c = -10; c <= 10; ++c) {
            if (Int(0, 2) != 0) continue;
            test::SetTrack(s, track::WLAction + c, Int(0, 6));
            test::SetTrack(s, track::WLUnits + c, Int(1, 20));
        }
    }

    // A step as the editor stores it: a divide step never carries the amount 0.
    void Step(SettingsImage& s, int action, int amount, int endSeq) {
        // Action 5 is the divide step, so it alone draws its amount from 1 rather than 0. The
        // end-of-sequence flag is set one time in four.
        const int act = Int(0, 6);
        test::SetProg(s, action, act);
        test::SetProg(s, amount, act == 5 ? Int(1, 20) : Int(0, 20));
        test::SetProg(s, endSeq, Int(0, 3) == 0);
    }

    void DrawProgression(SettingsImage& s) {
        // Each of the four streak tables has steps 1 to 10, and a step is filled one time in
        // three. Its action sits at base+n, its amount at base+10+n and its end flag at base+20+n.
        for (int n = 1; n <= 10; ++n)
            for (int base :
                 {prog::WinsInRow, prog::LossesInRow, prog::WinningProgs, prog::LosingProgs})
                if (Int(0, 2) == 0) Step(s, base + n, base + 10 + n, base + 20 + n);
        // Win/loss steps 1 to 99 are each drawn one time in five, with a kind from 0 to 2.
        for (int i = 1; i < 100; ++i) {
            if (Int(0, 4) != 0) continue;
            Step(s, prog::WLAction + i, prog::WLAmount + i, prog::WLEndSeq + i);
            test::SetProg(s, prog::WLKind + i, Int(0, 2));
        }
        const int def = Int(0, 6);
        test::SetProg(s, prog::DefaultAction, def);
        // The default action follows the same rule as Step: action 5 never gets the amount 0.
        test::SetProg(s, prog::DefOption, def == 5 ? Int(1, 20) : Int(0, 20));
        test::SetProg(s, prog::ProgReset, Int(0, 10));
        test::SetProg(s, prog::StartBet, Int(0, 10));
        // The progression is switched off one time in four; otherwise its enable byte is 7.
        test::SetProg(s, prog::ProgEnable, Int(0, 3) == 0 ? 0 : 7);
    }

    std::mt19937 rng_;
};

// Counts ranks over the whole shoe up to Size, whatever CardPos is, so it measures the shoe's
// make-up rather than the cards dealt.
std::map<char, int> RankCounts(const Shoe& shoe) {
    std::map<char, int> counts;
    for (int i = 0; i < shoe.Size(); ++i)
        ++counts[shoe.Entries[i].rank];
    return counts;
}

TEST(RandomSettings, InvariantsHoldAfterEveryDeal) {
    SettingsDraw draw(20261212);
    for (int config = 0; config < 60; ++config) {
        const SettingsImage s = draw.Draw();
        NullView view;
        // The table is seeded with the configuration index, so a failure can be replayed from the
        // trace.
        Table table(view, static_cast<std::uint64_t>(config), s, QUORVANE_SHIPPED_DATA);
        ASSERT_TRUE(table.ChartInUse().Loaded());
        const auto inside = test::Inside(table);
        // The make-up is taken before any deal and is compared against later.
        const auto composition = RankCounts(inside.shoe);
        inside.AutoRunning = AutoRun::Running;
        for (int deal = 0; deal < 2000; ++deal) {
            SCOPED_TRACE("configuration " + std::to_string(config) + ", deal " +
                         std::to_string(deal));
            const double before = table.Bets().BankRoll;
            const float bet = table.Bets().CurrentBet;
            table.DealCards();
            // The bankroll must move by the bet times each row result. For example, a bet of 10
            // with rows {1.5} gives +15, and a split with rows {1, -1} gives 0. The check uses
            // exact equality.
            double expected = before;
            for (float r : table.LastDeal().rows)
                expected += bet * r;
            ASSERT_EQ(table.Bets().BankRoll, expected);
            for (double v : {table.Bets().BankRoll, table.Bets().TotalWagered,
                             double(table.Bets().CurrentBet), double(table.Bets().BetUnits),
                             double(table.Bets().UnitSize), double(table.Bets().BetTrackCount),
                             table.Bets().UpperLimit, table.Bets().LowerLimit})
                ASSERT_TRUE(std::isfinite(v));
            ASSERT_TRUE(table.Bets().BetUnits >= 0 && table.Bets().BetUnits <= 255);
            // Wins and losses together never outnumber the deals played.
            ASSERT_LE(table.Bets().WinCount + table.Bets().LossCount, table.Deals());
            // Every card slot is either empty (0) or holds a character that CardValue gives a
            // value for.
            for (char c : table.Cards())
                ASSERT_TRUE(c == 0 || CardValue(c) != 0);
            // The make-up is compared only when the dealing position is back at 0.
            if (inside.shoe.CardPos == 0) {
                ASSERT_EQ(RankCounts(inside.shoe), composition);
            }
            inside.AutoRunning = AutoRun::Running; // a stop limit ends a run; this test plays on
        }
    }
}

} // namespace
} // namespace qv
