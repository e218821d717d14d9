// SPDX-License-Identifier: GPL-3.0-or-later
// Runs of the batch simulator: the same engine as the window, results independent of the
// number of threads, split runs that merge into one run, the trace.

#include <gtest/gtest.h>

#include <charconv>
#include <nlohmann/json.hpp>

#include "../engine/TableAccess.h"
#include "SimFixture.h"
#include "engine/Table.h"
#include "sim/Hashing.h"
#include "sim/SessionRunner.h"

namespace qv::sim {
namespace {

using test::Sim;

class Run : public test::SimTest {};

TEST_F(Run, ASessionIsAnAutomaticRunOfTheTableFromItsOwnSeed) {
    // The record of a session against a table dealt by hand, as the Auto button deals. With
    // the floor, the hand stops before a deal whose bet the bankroll cannot cover.
    for (const bool floor : {false, true}) {
        SCOPED_TRACE(floor ? "floor" : "no floor");
        SessionPlan plan{test::Martingale(), test::ShippedData(), 99, 5000, floor};
        const SessionRecord r = RunSession(plan, 3);
        EXPECT_EQ(r.seed, SplitMix64(99, 3));

        NullView view;
        Table table(view, r.seed, plan.settings, plan.dataDir);
        ASSERT_TRUE(table.ChartInUse().Loaded());
        const auto inside = qv::test::Inside(table);
        inside.AutoRunning = 1;
        inside.AutoBtnTag = 1;
        double largest = 0;
        std::uint64_t deals = 0;
        for (; deals < 5000 && inside.AutoBtnTag != 0; ++deals) {
            if (floor && table.Bets().BankRoll < table.Bets().CurrentBet) break;
            largest = std::max(largest, static_cast<double>(table.Bets().CurrentBet));
            table.DealCards();
        }
        // Without the floor this Martingale plays every deal, far below zero; with it, it
        // ends early, with less than the bet it would have made.
        EXPECT_EQ(r.deals, deals);
        EXPECT_EQ(r.deals == 5000, !floor);
        EXPECT_EQ(r.stop, floor ? StopKind::Floor : StopKind::None);
        if (floor) EXPECT_LT(r.finalBankroll, table.Bets().CurrentBet);
        if (!floor) EXPECT_LT(r.lowestBankroll, 0);
        EXPECT_TRUE(r.Ruined());
        EXPECT_EQ(r.finalBankroll, table.Bets().BankRoll);
        EXPECT_EQ(r.totalBet, table.Bets().TotalWagered);
        EXPECT_EQ(r.wins, static_cast<std::uint64_t>(table.Bets().WinCount));
        EXPECT_EQ(r.losses, static_cast<std::uint64_t>(table.Bets().LossCount));
        EXPECT_EQ(r.largestBet, largest);
        EXPECT_GT(r.largestBet, 5 * 8); // the progression doubled at least three times
        EXPECT_GE(r.longestLossStreak, 4u);
        EXPECT_LE(r.lowestBankroll, r.finalBankroll);
        EXPECT_GE(r.peakBankroll, r.finalBankroll);
    }
}

TEST_F(Run, StopLimitsEndSessionsAndResetsAreCounted) {
    SettingsImage stop = test::Martingale();
    stop[game::ULGroup] = 1;
    stop.SetText(game::ULDollars, "1100");
    stop[game::LLGroup] = 1;
    stop.SetText(game::LLDollars, "900");
    SessionPlan plan{stop, test::ShippedData(), 5, 1000000};
    for (std::uint64_t s = 0; s < 4; ++s) {
        const SessionRecord r = RunSession(plan, s);
        ASSERT_NE(r.stop, StopKind::None);
        EXPECT_LT(r.deals, plan.deals);
        if (r.stop == StopKind::Upper) {
            EXPECT_GE(r.finalBankroll, 1100);
        } else {
            EXPECT_LE(r.finalBankroll, 900);
        }
        EXPECT_EQ(r.Ruined(), r.stop == StopKind::Lower);
    }

    // Resets after winning or losing an amount, every one counted, told apart by the limit
    // the bankroll crossed. The oracle follows the rules of the two resets deal by deal. With
    // an amount of 0 both resets can come in one deal, and the lower one comes every deal.
    for (const int amount : {50, 0}) {
        SCOPED_TRACE(amount);
        SettingsImage reset = test::Martingale();
        reset[game::ULGroup] = 2;
        reset.SetText(game::ULDollars, std::to_string(amount));
        reset[game::LLGroup] = 2;
        reset.SetText(game::LLDollars, std::to_string(amount));
        plan = {reset, test::ShippedData(), 5, 20000};
        const SessionRecord r = RunSession(plan, 0);
        NullView view;
        Table table(view, r.seed, reset, plan.dataDir);
        qv::test::Inside(table).AutoRunning = 1;
        std::uint64_t upper = 0, lower = 0;
        for (int d = 0; d < 20000; ++d) {
            const double upperLimit = table.Bets().UpperLimit;
            double lowerLimit = table.Bets().LowerLimit;
            table.DealCards();
            if (table.Bets().BankRoll >= upperLimit) {
                ++upper;
                lowerLimit = table.Bets().BankRoll - amount;
            }
            if (table.Bets().BankRoll <= lowerLimit) ++lower;
        }
        EXPECT_EQ(r.stop, StopKind::None);
        EXPECT_EQ(r.deals, 20000u);
        EXPECT_GT(upper, 10u);
        EXPECT_GT(lower, 10u);
        if (amount == 0) {
            EXPECT_EQ(lower, 20000u);
        }
        EXPECT_EQ(r.upperResets, upper);
        EXPECT_EQ(r.lowerResets, lower);
    }
}

TEST_F(Run, TheReportDoesNotDependOnTheNumberOfThreads) {
    const std::string file = WriteSettings("martingale.sav", test::Martingale());
    const std::vector<std::string> base = {"run",        file, "--deals", "4000",
                                           "--sessions", "7",  "--seed",  "7"};
    auto with = [&](std::vector<std::string> extra) {
        std::vector<std::string> args = base;
        args.insert(args.end(), extra.begin(), extra.end());
        const test::Outcome o = Sim(args);
        EXPECT_EQ(o.status, 0) << o.err;
        return o.out;
    };
    const std::string json1 = with({"--threads", "1", "--json"});
    EXPECT_EQ(with({"--threads", "3", "--json"}), json1);
    EXPECT_EQ(with({"--threads", "8", "--json"}), json1);
    EXPECT_EQ(with({"--threads", "1"}), with({"--threads", "4"}));
    const std::string signature = with({"--threads", "1", "--signature"});
    EXPECT_EQ(with({"--threads", "5", "--signature"}), signature);
    EXPECT_NE(json1.find("\"signature\": \"" + signature.substr(0, signature.size() - 1) + "\""),
              std::string::npos);
    // Another seed deals other cards.
    EXPECT_NE(
        Sim({"run", file, "--deals", "4000", "--sessions", "7", "--seed", "8", "--signature"}).out,
        signature);
}

TEST_F(Run, SplitRunsMergeIntoTheReportOfOneRun) {
    const std::string file = WriteSettings("martingale.sav", test::Martingale());
    auto run = [&](const char* first, const char* sessions, const char* output) {
        const test::Outcome o =
            Sim({"run", file, "--deals", "3000", "--seed", "11", "--first-session", first,
                 "--sessions", sessions, "--json", "--threads", "2"});
        EXPECT_EQ(o.status, 0) << o.err;
        return WriteText(output, o.out);
    };
    const std::string whole = run("0", "9", "whole.json");
    const std::string a = run("0", "4", "a.json");
    const std::string b = run("4", "1", "b.json");
    const std::string c = run("5", "4", "c.json");

    const test::Outcome merged = Sim({"merge", c, a, b, "--json"});
    ASSERT_EQ(merged.status, 0) << merged.err;
    EXPECT_EQ(merged.out, Read(whole));
    EXPECT_EQ(Sim({"merge", a, b, c}).out, Sim({"merge", whole}).out);
    EXPECT_EQ(Sim({"merge", a, b, c, "--signature"}).out, Sim({"merge", whole, "--signature"}).out);

    const test::Outcome overlap = Sim({"merge", whole, b});
    EXPECT_EQ(overlap.status, 1);
    EXPECT_NE(overlap.err.find("session 4 is in both"), std::string::npos) << overlap.err;
}

// The largest session number can be dealt, alone or as the last of a run, with its trace.
TEST_F(Run, TheLastSessionNumbersCanBeDealt) {
    const std::string file = WriteSettings("martingale.sav", test::Martingale());
    for (const char* first : {"18446744073709551615", "18446744073709551612"}) {
        const std::string sessions = first[19] == '5' ? "1" : "4";
        const test::Outcome o =
            Sim({"run", file, "--deals", "50", "--seed", "2", "--first-session", first,
                 "--sessions", sessions, "--threads", "2", "--trace", Path("t.csv"), "--json"});
        ASSERT_EQ(o.status, 0) << first << "\n" << o.err;
        EXPECT_NE(o.out.find(std::string("\"first_session\": ") + first), std::string::npos);
        EXPECT_NE(Read(Path("t.csv")).find("\n18446744073709551615,0,"), std::string::npos);
    }
}

TEST_F(Run, TraceHoldsEachSessionsPathInSessionOrder) {
    const std::string file = WriteSettings("martingale.sav", test::Martingale());
    auto trace = [&](const char* threads, const char* name) {
        const test::Outcome o =
            Sim({"run", file, "--deals", "2500", "--sessions", "5", "--seed", "3", "--trace",
                 Path(name), "--every", "1000", "--threads", threads, "--json", "--no-floor"});
        EXPECT_EQ(o.status, 0) << o.err;
        return std::make_pair(Read(Path(name)), o.out);
    };
    const auto [one, json] = trace("1", "one.csv");
    EXPECT_EQ(trace("4", "four.csv").first, one);

    const auto report = nlohmann::json::parse(json);
    std::string expected = "session,deal,bankroll\n";
    for (const auto& s : report.at("per_session")) {
        const std::string n = std::to_string(s.at("session").get<std::uint64_t>());
        char text[40];
        const std::string final(
            text,
            std::to_chars(text, text + sizeof text, s.at("final_bankroll").get<double>()).ptr);
        expected += n + ",0,1000\n";
        // Rows every 1000 deals, whose bankrolls the report does not hold, then the end.
        const std::size_t at = one.find(n + ",1000,");
        ASSERT_NE(at, std::string::npos);
        const std::size_t afterSecond = one.find('\n', one.find(n + ",2000,", at)) + 1;
        expected += one.substr(at, afterSecond - at);
        expected += n + ",2500," + final + "\n";
    }
    EXPECT_EQ(one, expected);
}

} // namespace
} // namespace qv::sim
