// SPDX-License-Identifier: GPL-3.0-or-later
// The exact answer of a session: chances that add up, the two ways of following states
// agreeing, a walk small enough to check by hand, and the states the betting part treats
// alike.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "ContinuousTable.h"
#include "StudySettings.h"
#include "betting/AlikeState.h"
#include "betting/Records.h"
#include "betting/Settle.h"
#include "betting/Systems.h"
#include "exact/DealDistribution.h"
#include "exact/SessionDistribution.h"
#include "options/TestSetup.h"

namespace qv::exact::test {
namespace {

using qv::test::StudySettings;

struct Computed {
    TestSetup setup;
    SessionDistribution sessions;
};

Computed Compute(const SettingsImage& settings, std::uint64_t deals, bool statesAlone = false) {
    Computed c{TestSetup::Of(settings), {}};
    static const DealDistribution deal =
        ComputeDealDistribution(RulesOf(c.setup.settings), ShippedChart(c.setup.RulesName()));
    SessionPlan plan;
    plan.rules = &c.setup.betting;
    plan.outcomes = OutcomesToSettle(deal, c.setup.betting);
    plan.deals = deals;
    plan.statesAlone = statesAlone;
    c.sessions = ComputeSessions(plan);
    return c;
}

// Every deal's chances (states carried, sessions ended, sessions left out) add up to 1, and
// the two ways of following the states, by bankroll columns and one state at a time, give the
// same answer.
TEST(SessionDistribution, ChancesAddUpAndBothWaysAgree) {
    for (const char* file : {"martingale.sav", "1-3-2-6.sav"}) {
        SCOPED_TRACE(file);
        const SettingsImage settings = StudySettings(file, "150");
        const Computed columns = Compute(settings, 60);
        const Computed alone = Compute(settings, 60, true);
        for (const SessionDistribution* s : {&columns.sessions, &alone.sessions}) {
            ASSERT_TRUE(s->Computed()) << s->refusal;
            EXPECT_LT(s->largestStray, 1e-12);
            EXPECT_LT(s->leftOut, 1e-12);
            EXPECT_NEAR(s->ends.Total() + s->leftOut, 1.0, 1e-12);
            EXPECT_EQ(s->bustByDeals.size(), 61u);
        }
        const SessionDistribution& a = columns.sessions;
        const SessionDistribution& b = alone.sessions;
        EXPECT_NEAR(a.ends.floor, b.ends.floor, 1e-12);
        EXPECT_NEAR(a.ends.lowerStop, b.ends.lowerStop, 1e-12);
        EXPECT_NEAR(a.ends.upperStop, b.ends.upperStop, 1e-12);
        EXPECT_NEAR(a.meanFinalBankroll, b.meanFinalBankroll, 1e-8);
        EXPECT_NEAR(a.meanTotalBet, b.meanTotalBet, 1e-8);
        EXPECT_EQ(a.FinalPercentile(0.5), b.FinalPercentile(0.5));
        for (std::size_t d = 0; d < a.bustByDeals.size(); d += 10)
            EXPECT_NEAR(a.bustByDeals[d], b.bustByDeals[d], 1e-12) << d;
        EXPECT_GT(a.ends.lowerStop, 1e-9);
        // The Martingale's bet of $250 also meets the floor above the lower stop.
        if (std::string_view(file) == "martingale.sav") {
            EXPECT_GT(a.ends.floor, 1e-6);
        }
    }
}

// Flat bets of $10 from $30 with a stop at $50, a deal a fair coin: the walk 3 -> 0 or 5 of a
// gambler's ruin. Checked against the chances worked out deal by deal on five bankrolls.
TEST(SessionDistribution, GamblersRuinByHand) {
    SettingsImage s = DefaultSettings();
    s.SetText(game::BankRollText, "30");
    s.SetText(game::BetUnitText, "10");
    s[game::BetLLim] = 10;
    s[game::BetULim] = 250;
    s[game::ULGroup] = 1;
    s.SetText(game::ULDollars, "50");
    s[game::LLGroup] = 0;
    const TestSetup setup = TestSetup::Of(s);
    SessionPlan plan;
    plan.rules = &setup.betting;
    plan.outcomes = {{{1, 0, 0, 0}, 1, 0.5}, {{-1, 0, 0, 0}, 1, 0.5}};
    plan.deals = 7;
    for (const bool alone : {false, true}) {
        plan.statesAlone = alone;
        const SessionDistribution d = ComputeSessions(plan);
        // p[k]: the chance of $10k still going; the floor ends $0 before its deal.
        std::array<double, 6> p{0, 0, 0, 1, 0, 0};
        double ruined = 0, won = 0;
        for (std::uint64_t deal = 1; deal <= plan.deals; ++deal) {
            std::array<double, 6> next{};
            for (int k = 1; k <= 4; ++k) {
                next[k + 1] += p[k] / 2;
                next[k - 1] += p[k] / 2;
            }
            won += next[5];
            next[5] = 0;
            // $0 ends the session before the next deal; after the last the deal limit does.
            if (deal < plan.deals) {
                ruined += next[0];
                next[0] = 0;
            }
            p = next;
            EXPECT_NEAR(d.bustByDeals[deal], ruined, 1e-15) << deal;
        }
        EXPECT_NEAR(d.ends.floor, ruined, 1e-15);
        EXPECT_NEAR(d.ends.upperStop, won, 1e-15);
        EXPECT_NEAR(d.ends.dealLimit, p[0] + p[1] + p[2] + p[3] + p[4], 1e-15);
        EXPECT_NEAR(d.meanFinalBankroll, 50 * won + 10 * (p[1] + 2 * p[2] + 3 * p[3] + 4 * p[4]),
                    1e-12);
        // Every deal bets $10 while the session goes on.
        double going = 1, meanBet = 0;
        std::array<double, 6> q{0, 0, 0, 1, 0, 0};
        for (std::uint64_t deal = 1; deal <= plan.deals; ++deal) {
            meanBet += 10 * going;
            std::array<double, 6> next{};
            for (int k = 1; k <= 4; ++k) {
                next[k + 1] += q[k] / 2;
                next[k - 1] += q[k] / 2;
            }
            next[5] = next[0] = 0;
            q = next;
            going = q[1] + q[2] + q[3] + q[4];
        }
        EXPECT_NEAR(d.meanTotalBet, meanBet, 1e-12);
        EXPECT_EQ(d.FinalPercentile(0.0), 0.0);
        EXPECT_EQ(d.FinalPercentile(1.0), 50.0);
    }
}

// Outcomes the betting part cannot tell apart are settled once: split rows by their sum and
// their stakes; under bet tracking, which reads every row, they stay apart.
TEST(SessionDistribution, OutcomesGroupedByWhatTheBettingReads) {
    DealDistribution deal;
    deal.endings = {{{1, -1, 0, 0}, 2, 0.25},
                    {{-1, 1, 0, 0}, 2, 0.25},
                    {{2, -2, 0, 0}, 2, 0.25},
                    {{1, 0, 0, 0}, 1, 0.25}};
    BettingRules rules;
    const auto grouped = OutcomesToSettle(deal, rules);
    ASSERT_EQ(grouped.size(), 3u);
    EXPECT_DOUBLE_EQ(grouped[0].probability, 0.5);
    rules.betTracking = true;
    EXPECT_EQ(OutcomesToSettle(deal, rules).size(), 4u);
}

// A state held by AlikeState bets on exactly as the state it stands for: deal after deal of
// random outcomes (wins, losses, pushes, doubles, blackjacks, splits), the next bet and the
// bankroll agree, and the two states stay alike.
TEST(AlikeState, BetsOnAsTheStateItStandsFor) {
    const std::vector<std::pair<std::array<float, 4>, int>> outcomes = {
        {{1, 0, 0, 0}, 1}, {{-1, 0, 0, 0}, 1},   {{0, 0, 0, 0}, 1},
        {{2, 0, 0, 0}, 1}, {{-2, 0, 0, 0}, 1},   {{1.5, 0, 0, 0}, 1},
        {{1, 2, 0, 0}, 2}, {{-1, -2, -1, 0}, 3}, {{-0.5, 0, 0, 0}, 1}};
    for (const BettingSystem& system : ShippedSystems())
        for (const std::uint8_t twice : {0, 1}) {
            SCOPED_TRACE(std::string(system.file) + (twice ? ", special combinations twice" : ""));
            SettingsImage s = SystemSettings(system);
            for (int i = 0; i < special::Size; ++i)
                s[kSpecialOffset + i] = twice;
            const TestSetup setup = TestSetup::Of(s);
            const AlikeStates alike(setup.betting);
            Betting whole(setup.betting, BettingAtStart(setup.betting));
            Betting held(setup.betting, alike(whole.State()));
            std::mt19937 random(7);
            BetNews news;
            for (int deal = 0; deal < 3000; ++deal) {
                const auto& [rows, n] = outcomes[random() % outcomes.size()];
                DealOutcome a, b;
                whole.Settle(rows, n, news, a);
                held.Settle(rows, n, news, b);
                news.Clear();
                ASSERT_EQ(whole.State().CurrentBet, held.State().CurrentBet) << deal;
                ASSERT_EQ(whole.State().BankRoll, held.State().BankRoll) << deal;
                ASSERT_EQ(alike(whole.State()), alike(held.State())) << deal;
                ASSERT_EQ(BettingStateHash{}(alike(whole.State())),
                          BettingStateHash{}(alike(held.State())));
                held = Betting(setup.betting, alike(held.State()));
            }
        }
}

} // namespace
} // namespace qv::exact::test
