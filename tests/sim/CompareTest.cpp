// SPDX-License-Identifier: GPL-3.0-or-later
// Comparisons: sides dealt the same sessions meet the same cards, a side compared with itself
// differs by nothing, pairing makes the difference more precise, a stopped comparison keeps
// the sessions of a smaller one, and the checkpoints of the fan chart follow the bankroll.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <thread>

#include "../engine/TableAccess.h"
#include "SimFixture.h"
#include "engine/Table.h"
#include "sim/Compare.h"
#include "sim/PairedFigures.h"
#include "sim/SessionWatch.h"
#include "sim/SettingsOverrides.h"

namespace qv::sim {
namespace {

using test::Sim;

class Compare : public test::SimTest {};

// Both sides use the shipped data, seed 21 and two threads. Callers choose the number of sessions
// and the deals per session.
ComparePlan TwoSides(const SettingsImage& a, const SettingsImage& b, std::uint64_t sessions,
                     std::uint64_t deals) {
    ComparePlan plan;
    plan.sides = {{"a", a}, {"b", b}};
    plan.dataDir = test::ShippedData();
    plan.seed = 21;
    plan.deals = deals;
    plan.sessions = sessions;
    plan.threads = 2;
    return plan;
}

// Works on a copy, so the caller's settings keep their bets.
SettingsImage Flat(SettingsImage s) {
    SetFlatBets(s);
    return s;
}

// The difference and paired standard error are compared with exact equality, not a tolerance. Two
// sides dealing alike must produce bit-identical records, not merely close ones.
TEST_F(Compare, SidesThatDealAlikeDifferByExactlyNothing) {
    const std::string martingale = WriteSettings("martingale.sav", test::Martingale());
    // The shipped defaults bet flat already: flat betting on them deals the same money.
    const std::vector<std::vector<std::string>> cases = {{martingale, martingale},
                                                         {test::ShippedOptions(), "--flat"}};
    // The second case passes one file plus --flat, so the shipped options are compared with their
    // flat-betting self.
    for (const auto& files : cases) {
        std::vector<std::string> args = {"compare", "--sessions", "30", "--deals",
                                         "1500",    "--seed",     "5",  "--json"};
        // The options files go right after the command word, before the flags.
        args.insert(args.begin() + 1, files.begin(), files.end());
        const test::Outcome o = Sim(args);
        ASSERT_EQ(o.status, 0) << o.err;
        const auto doc = nlohmann::json::parse(o.out);
        const auto& sides = doc.at("sides");
        ASSERT_EQ(sides.size(), 2u);
        EXPECT_EQ(sides[0].at("signature"), sides[1].at("signature"));
        const auto& difference = doc.at("differences").at(0);
        for (const Figure* f : ComparedFigures()) {
            const auto& d = difference.at(std::string(f->key));
            EXPECT_EQ(d.at("difference").get<double>(), 0.0) << f->key << " " << files[1];
            EXPECT_EQ(d.at("paired_se").get<double>(), 0.0) << f->key << " " << files[1];
        }
    }
}

TEST_F(Compare, AProgressionMeetsTheCardsOfFlatBettingAndPairingIsMorePrecise) {
    // Both bet on below zero, so that both play every deal.
    ComparePlan plan = TwoSides(test::Martingale(), Flat(test::Martingale()), 200, 3000);
    plan.floor = false;
    // When Run returns, every session has finished, as the count of 200 confirms.
    CompareRun run(std::move(plan));
    run.Run();
    ASSERT_EQ(run.Finished(), 200u);
    // Records of the two sides line up by session: entry i on each side has the same seed.
    const auto system = run.Records(0);
    const auto flat = run.Records(1);
    // Without resets nothing the bets do moves the shoe: every deal settles alike in bets.
    for (std::size_t i = 0; i < system.size(); ++i) {
        // The flat result and the longest losing streak depend only on cards and play, not on the
        // size of the bets, so they must match deal for deal.
        ASSERT_EQ(system[i].flatResult, flat[i].flatResult) << i;
        ASSERT_EQ(system[i].longestLossStreak, flat[i].longestLossStreak) << i;
        ASSERT_EQ(system[i].seed, flat[i].seed);
    }
    // The progression's largest bet exceeds the flat one, which shows the two sides really bet
    // differently.
    EXPECT_GT(system.front().largestBet, flat.front().largestBet);
    for (std::string_view key :
         {"final_bankroll", "result_per_deal", "result_per_money_bet", "deepest_drawdown"}) {
        // Both sides meet the same cards, so their results move together. Pairing by session must
        // then give a nonzero standard error smaller than treating the sides as unrelated.
        const Difference d = DifferenceOf(*FindFigure(key), system, flat);
        EXPECT_GT(d.pairedSe, 0) << key;
        EXPECT_LT(d.pairedSe, d.unpairedSe) << key;
    }
}

// Sides that differ in what decides the cards start from the same seeds but do not meet the
// same cards: the report says so; sides that differ only in their bets do not need it said.
TEST_F(Compare, TheReportSaysWhenTheSidesDoNotMeetTheSameCards) {
    const std::string martingale = WriteSettings("martingale.sav", test::Martingale());
    // Writes a copy of the Martingale settings with a single byte changed.
    auto changed = [&](const char* name, int offset, int value) {
        SettingsImage s = test::Martingale();
        s[offset] = static_cast<std::uint8_t>(value);
        return WriteSettings(name, s);
    };
    const std::string said = "The sides differ in their rules, players, decks or penetration";
    // Flat betting and a different bet limit change only the bets. Decks, players, the dealer
    // option and penetration change which cards are dealt, and the report must say so.
    const std::pair<std::string, bool> cases[] = {
        {"--flat", false},
        {changed("decks.sav", game::NumDecks, 8), true},
        {changed("players.sav", game::NumPlayers, 3), true},
        {changed("soft17.sav", game::DlrOptions, 1), true},
        {changed("depth.sav", game::Penetration, 60), true},
        {changed("limits.sav", game::BetULim, 100), false},
    };
    for (const auto& [other, differ] : cases) {
        const test::Outcome o = Sim({"compare", martingale, other, "--sessions", "3", "--deals",
                                     "100", "--seed", "2", "--no-progress"});
        ASSERT_EQ(o.status, 0) << other << o.err;
        EXPECT_EQ(o.out.find(said) != std::string::npos, differ) << other << "\n" << o.out;
    }
}

TEST_F(Compare, TheReportDoesNotDependOnTheNumberOfThreads) {
    const std::string file = WriteSettings("martingale.sav", test::Martingale());
    auto with = [&](const char* threads, const char* form) {
        // JSON and plain text output must both be byte-identical whatever the thread count.
        const test::Outcome o = Sim({"compare", file, "--flat", "--sessions", "9", "--deals",
                                     "2000", "--seed", "4", "--threads", threads, form});
        EXPECT_EQ(o.status, 0) << o.err;
        return o.out;
    };
    EXPECT_EQ(with("1", "--json"), with("3", "--json"));
    EXPECT_EQ(with("1", "--no-progress"), with("2", "--no-progress"));
    // One options file without --flat gives only one side, which is refused as a command-line
    // error.
    const test::Outcome alone = Sim({"compare", file, "--seed", "4"});
    EXPECT_EQ(alone.status, 2);
    EXPECT_NE(alone.err.find("two options files, or one with --flat"), std::string::npos);
}

TEST_F(Compare, AStoppedComparisonKeepsTheSessionsOfASmallerOne) {
    // Far more sessions are asked for than can finish before the stopper acts.
    ComparePlan plan = TwoSides(test::Martingale(), Flat(test::Martingale()), 100000, 20000);
    CompareRun run(plan);
    // The stopper polls Finished from its own thread while Run works and calls Stop once three
    // sessions are done.
    std::thread stopper([&run] {
        while (run.Finished() < 3)
            std::this_thread::yield();
        run.Stop();
    });
    run.Run();
    stopper.join();
    EXPECT_TRUE(run.Stopped());
    const std::uint64_t kept = run.Finished();
    ASSERT_GE(kept, 3u);
    // Fewer than the planned sessions confirms that Stop cut the run short.
    ASSERT_LT(kept, plan.sessions);

    // The same plan, cut to the count kept, must give the same signatures session by session. A
    // stopped comparison therefore keeps exactly the sessions of a smaller complete one.
    plan.sessions = kept;
    CompareRun smaller(plan);
    smaller.Run();
    EXPECT_FALSE(smaller.Stopped());
    for (std::size_t side = 0; side < 2; ++side) {
        const auto a = run.Records(side);
        const auto b = smaller.Records(side);
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i)
            EXPECT_EQ(a[i].signature, b[i].signature) << side << " " << i;
    }
}

TEST_F(Compare, CheckpointsFollowTheBankrollAndHoldTheEndOfAShortSession) {
    // Stop limits end the session between two checkpoints.
    SettingsImage s = test::Martingale();
    // An upper stop at 1300 and a lower stop at 700 around the starting 1000 end the session
    // early.
    s[game::ULGroup] = 1;
    s.SetText(game::ULDollars, "1300");
    s[game::LLGroup] = 1;
    s.SetText(game::LLDollars, "700");
    const SessionPlan plan{s, test::ShippedData(), 8, 100000};
    // Point 0 holds the start and point k the bankroll after deal 5k, so 101 points cover 500
    // deals. The -1 shows any point left unwritten.
    std::vector<float> points(101, -1);
    SessionWatch watch(nullptr, points, 5);
    SessionHooks hooks;
    hooks.watch = &watch;
    // Session number 2 is dealt with the watch attached.
    const SessionRecord r = RunSession(plan, 2, hooks);
    ASSERT_NE(r.stop, StopKind::None);
    // With more than 15 deals, several checkpoints come from play. With fewer than 495, points
    // remain after the end to check.
    ASSERT_GT(r.deals, 5u * 3);
    ASSERT_LT(r.deals, 5u * 99);

    // A table built from the session's seed and settings, running automatically, replays the same
    // deals. Its bankroll after every fifth deal must equal the checkpoint.
    NullView view;
    Table table(view, r.seed, s, plan.dataDir);
    const auto inside = qv::test::Inside(table);
    inside.AutoRunning = 1;
    inside.AutoBtnTag = 1;
    // The starting bankroll of these settings is 1000.
    EXPECT_EQ(points[0], 1000);
    for (std::uint64_t deal = 1; deal <= r.deals; ++deal) {
        table.DealCards();
        if (deal % 5 == 0) {
            EXPECT_EQ(points[deal / 5], static_cast<float>(table.Bets().BankRoll));
        }
    }
    EXPECT_EQ(table.Bets().BankRoll, r.finalBankroll);
    // Points after the end hold the final bankroll rather than -1. For example, a session of 37
    // deals fills points 1 to 7 from play and points 8 to 100 with its end.
    for (std::size_t i = r.deals / 5 + 1; i < points.size(); ++i)
        EXPECT_EQ(points[i], static_cast<float>(r.finalBankroll)) << i;
}

} // namespace
} // namespace qv::sim
