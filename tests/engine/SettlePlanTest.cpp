// SPDX-License-Identifier: GPL-3.0-or-later
// The shorter ways a deal is settled under settings that ask for less (flat bets, a
// progression of the streak tables alone) bet exactly as the whole settlement does: two
// betting parts of the same settings, one made to take the whole settlement, are fed the same
// random deals and must agree on every figure and every piece of news.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "BettingFixture.h"

namespace qv {
namespace {

using test::BettingSettings;

// Settings of one of the shorter plans, drawn at random.
SettingsImage RandomSettings(std::mt19937& g, bool progression) {
    const int unit = static_cast<int>(g() % 21);
    const int low = static_cast<int>(g() % 30);
    SettingsImage s =
        BettingSettings(std::to_string(unit).c_str(), low, low + static_cast<int>(g() % 250));
    if (!progression) {
        s[kProgressionOffset + prog::ProgEnable] = 0;
        // Flat bets may count special combinations twice.
        for (int offset : {special::BJCount, special::DWCount, special::DLCount, special::SWCount,
                           special::SLCount})
            s[kSpecialOffset + offset] = static_cast<std::uint8_t>(g() % 2);
        return s;
    }
    test::SetProg(s, prog::StartBet, static_cast<int>(g() % 4));
    for (int table : {prog::WinsInRow, prog::LossesInRow})
        for (int n = 1; n <= 10; ++n)
            if (g() % 3 != 0)
                test::SetStep(s, table, n, static_cast<int>(g() % 7), static_cast<int>(g() % 9));
    return s;
}

// Player 1's rows of a deal: mostly one row, sometimes a split.
std::vector<float> RandomRows(std::mt19937& g) {
    static constexpr float kOne[] = {-2, -1, -1, -0.5f, 0, 1, 1, 1.5f, 2};
    static constexpr float kSplit[] = {-2, -1, 0, 1, 2};
    if (g() % 20 != 0) return {kOne[g() % std::size(kOne)]};
    std::vector<float> rows(2 + g() % 3);
    for (float& r : rows)
        r = kSplit[g() % std::size(kSplit)];
    return rows;
}

void ExpectSameNews(const BetNews& a, const BetNews& b, const std::string& where) {
    ASSERT_EQ(b.end() - b.begin(), a.end() - a.begin()) << where;
    for (const BetNewsItem *x = a.begin(), *y = b.begin(); x != a.end(); ++x, ++y) {
        EXPECT_EQ(x->kind, y->kind) << where;
        EXPECT_EQ(x->action, y->action) << where;
        EXPECT_EQ(x->amount, y->amount) << where;
        EXPECT_EQ(x->count, y->count) << where;
        EXPECT_EQ(x->other, y->other) << where;
    }
}

TEST(SettlePlan, ShorterSettlementsBetAsTheWholeOne) {
    std::mt19937 g(7);
    for (int k = 0; k < 400; ++k) {
        const bool progression = k % 2 == 1;
        const TestSetup setup = TestSetup::Of(RandomSettings(g, progression));
        ASSERT_EQ(setup.betting.plan, progression ? SettlePlan::Streaks : SettlePlan::Flat);
        BettingRules whole = setup.betting;
        whole.plan = SettlePlan::Steps;
        Betting shorter(setup.betting), steps(whole);
        BetNews news, wholeNews;
        shorter.StartTest(news);
        steps.StartTest(wholeNews);
        DealOutcome outcome, wholeOutcome;
        for (int deal = 0; deal < 60; ++deal) {
            const std::vector<float> rows = RandomRows(g);
            std::array<float, 4> results{};
            std::copy(rows.begin(), rows.end(), results.begin());
            news.Clear();
            wholeNews.Clear();
            news.graphics = wholeNews.graphics = g() % 4 == 0;
            news.quickLook = wholeNews.quickLook = g() % 4 == 0;
            if (g() % 50 == 0) {
                shorter.ShoeBegun();
                steps.ShoeBegun();
            }
            const int n = static_cast<int>(rows.size());
            shorter.Settle(results, n, news, outcome);
            steps.Settle(results, n, wholeNews, wholeOutcome);
            const std::string where =
                "settings " + std::to_string(k) + ", deal " + std::to_string(deal);
            ASSERT_TRUE(shorter.State() == steps.State()) << where;
            EXPECT_EQ(outcome.counted, wholeOutcome.counted) << where;
            EXPECT_EQ(outcome.bet, wholeOutcome.bet) << where;
            EXPECT_EQ(outcome.change, wholeOutcome.change) << where;
            ExpectSameNews(news, wholeNews, where);
        }
    }
}

} // namespace
} // namespace qv
