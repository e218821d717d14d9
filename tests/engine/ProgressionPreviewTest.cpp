// SPDX-License-Identifier: GPL-3.0-or-later
// The preview of what a progression bets, worked out by the betting engine.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "betting/ProgressionPreview.h"
#include "betting/Systems.h"
#include "options/OptionsFile.h"

namespace qv {
namespace {

SettingsImage System(std::string_view file, const char* unit = "10") {
    for (const BettingSystem& system : ShippedSystems())
        if (system.file == file) {
            SettingsImage s = SystemSettings(system);
            s.SetText(game::BetUnitText, unit);
            return s;
        }
    ADD_FAILURE() << file;
    return {};
}

std::vector<float> Dollars(const PreviewRun& run) {
    std::vector<float> dollars;
    for (const PreviewBet& bet : run)
        dollars.push_back(bet.dollars);
    return dollars;
}

TEST(ProgressionPreview, MartingaleAtATenDollarUnitIsCutAtItsSixthBet) {
    const ProgressionPreview p = PreviewProgression(System("martingale.sav"));
    EXPECT_EQ(Dollars(p.losses),
              (std::vector<float>{10, 20, 40, 80, 160, 250, 250, 250, 250, 250, 250}));
    EXPECT_EQ(FirstLimited(p.losses), 5); // the sixth bet: $320 cut to $250
    EXPECT_EQ(p.losses[5].unlimited, 320);
    EXPECT_EQ(p.losses[5].units, 25);
    EXPECT_EQ(Dollars(p.winAfterLosses), std::vector<float>(11, 10));
    EXPECT_EQ(FirstLimited(p.winAfterLosses), -1);
    EXPECT_EQ(Dollars(p.wins), std::vector<float>(11, 10));
}

TEST(ProgressionPreview, MarksTheFirstBetEachTableLimitChanges) {
    struct Case {
        const char* file;
        const char* unit;
        int losses, wins; // first limited bet of each run, -1 for none
    };
    // A $5 unit is raised to the $10 minimum from the first bet on.
    for (const Case& c : {Case{"martingale.sav", "5", 0, 0}, Case{"flat.sav", "10", -1, -1},
                          Case{"reverse-martingale.sav", "10", -1, 5},
                          Case{"dalembert.sav", "10", -1, 1}, Case{"paroli.sav", "100", -1, 2}}) {
        const ProgressionPreview p = PreviewProgression(System(c.file, c.unit));
        EXPECT_EQ(FirstLimited(p.losses), c.losses) << c.file << " $" << c.unit;
        EXPECT_EQ(FirstLimited(p.wins), c.wins) << c.file << " $" << c.unit;
    }
}

TEST(ProgressionPreview, BankrollLimitsDoNotEndTheRuns) {
    SettingsImage s = System("martingale.sav", "50");
    s[game::LLGroup] = 2; // a test restarts after losing $300: at the third loss of a run
    s.SetText(game::LLDollars, "300");
    const ProgressionPreview p = PreviewProgression(s);
    EXPECT_EQ(Dollars(p.losses),
              (std::vector<float>{50, 100, 200, 250, 250, 250, 250, 250, 250, 250, 250}));
}

} // namespace
} // namespace qv
