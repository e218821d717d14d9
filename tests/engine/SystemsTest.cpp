// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped betting systems: their files are what the generator writes, and each, dealt
// from a stacked shoe, bets what the system's rules give for a run of wins and losses.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "RecordingView.h"
#include "StackedShoe.h"
#include "betting/Systems.h"
#include "engine/Table.h"
#include "options/OptionsFile.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

std::string SystemPath(std::string_view file) {
    return std::string(QUORVANE_SHIPPED_DATA) + "/" + std::string(kSystemsFolder) + "/" +
           std::string(file);
}

TEST(Systems, ShippedFilesAreWhatTheGeneratorWritesAndNothingElse) {
    std::set<std::string> files;
    for (const BettingSystem& system : ShippedSystems()) {
        files.insert(std::string(system.file));
        std::ifstream in(SystemPath(system.file), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        const SettingsImage expected = SystemSettings(system);
        EXPECT_TRUE(
            std::equal(bytes.begin(), bytes.end(), expected.bytes.begin(), expected.bytes.end()))
            << system.file << ": run optionsgen --systems resources/data/systems";
    }
    for (const auto& entry : fs::directory_iterator(SystemPath("")))
        EXPECT_TRUE(files.count(entry.path().filename().string())) << entry.path();
}

// One deal of player 1 against the dealer, four cards: player, up-card, hole card, player.
const char* Deal(char result) {
    switch (result) {
    case 'W': return "T 7 T 9 "; // 19 against 17
    case 'L': return "T T 9 7 "; // 17 against 19
    default: return "T T 8 8 ";  // 18 against 18
    }
}

struct ScriptedRun {
    const char* file;
    const char* results;      // W, L or P (a push), one a deal
    std::vector<float> units; // the bet of each deal and the one after the last
};

// Every bet worked out from the system's rules, at a $10 unit and a $250 table maximum
// (25 units).
const ScriptedRun kRuns[] = {
    {"flat.sav", "LLWWLW", {1, 1, 1, 1, 1, 1, 1}},
    {"martingale.sav", "LLPLWLLLLLLW", {1, 2, 4, 4, 8, 1, 2, 4, 8, 16, 25, 25, 1}},
    {"paroli.sav", "WWWWLWWLW", {1, 2, 4, 1, 2, 1, 2, 4, 1, 2}},
    {"reverse-martingale.sav", "WWWWWWLW", {1, 2, 4, 8, 16, 25, 25, 1, 2}},
    {"1-3-2-6.sav", "WWWWWLWWL", {1, 3, 2, 6, 1, 3, 1, 3, 2, 1}},
    {"dalembert.sav", "LLWWWL", {1, 2, 3, 2, 1, 1, 2}},
    {"dalembert.sav", "LLLLLLLLLLLLWW", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 12, 11}},
    {"fibonacci-to-21.sav", "LLLLLLLLLWL", {1, 1, 2, 3, 5, 8, 13, 21, 21, 21, 1, 1}},
    {"double-after-two-losses.sav", "LLLLWLW", {1, 1, 2, 4, 8, 1, 1, 1}},
};

TEST(Systems, EachBetsWhatItsRulesGive) {
    for (const ScriptedRun& run : kRuns) {
        SettingsImage settings;
        ASSERT_EQ(ReadSettingsImage(SystemPath(run.file), settings), kSettingsSize) << run.file;
        test::RecordingView view;
        Table table(view, 1, settings, QUORVANE_SHIPPED_DATA);
        std::string shoe;
        for (const char* r = run.results; *r != 0; ++r)
            shoe += Deal(*r);
        test::Stack(table, shoe);
        std::vector<float> bets{table.Bets().CurrentBet / 10};
        for (const char* r = run.results; *r != 0; ++r) {
            table.DealCards();
            bets.push_back(table.Bets().CurrentBet / 10);
        }
        EXPECT_EQ(bets, run.units) << run.file << " " << run.results;
    }
}

} // namespace
} // namespace qv
