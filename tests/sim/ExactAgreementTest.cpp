// SPDX-License-Identifier: GPL-3.0-or-later
// The exact answer of a session against sessions dealt by the table from a continuous shuffle:
// the chances of going bust (at the floor, or at a lower stop limit) and of reaching the upper
// stop limit agree within three standard errors.

#include <gtest/gtest.h>

#include <cmath>

#include "../exact/StudySettings.h"
#include "betting/Systems.h"
#include "engine/StrategyChart.h"
#include "exact/DealDistribution.h"
#include "exact/RuleSets.h"
#include "exact/SessionDistribution.h"
#include "options/TestSetup.h"
#include "sim/SessionRunner.h"

namespace qv::sim {
namespace {

// Within three standard errors of a share of n sessions.
void ExpectWithinThreeSe(double exact, std::uint64_t count, std::uint64_t n, const char* what) {
    const double share = static_cast<double>(count) / static_cast<double>(n);
    const double se = std::sqrt(exact * (1 - exact) / static_cast<double>(n));
    EXPECT_LE(std::fabs(share - exact), 3 * se)
        << what << ": exact " << exact << ", dealt " << share << " +- " << se;
}

TEST(ExactAgreement, StopLimitsAsDealt) {
    const std::string data = QUORVANE_SHIPPED_DATA;
    // Bust at the floor, as the Study deals; and at a lower stop, the floor off.
    struct Case {
        const char* file;
        std::uint64_t sessions;
        const char* lowerStop;
    };
    for (const Case& c :
         {Case{"martingale.sav", 100000, nullptr}, Case{"1-3-2-6.sav", 20000, "200"}}) {
        SCOPED_TRACE(c.file);
        const bool floor = c.lowerStop == nullptr;
        const SettingsImage settings = qv::test::StudySettings(c.file, c.lowerStop);
        const TestSetup setup = TestSetup::Of(settings);
        StrategyChart chart;
        ASSERT_TRUE(ReadChartFile(setup.ChartPath(data), chart).Ok());
        exact::SessionPlan plan;
        plan.rules = &setup.betting;
        plan.outcomes = exact::OutcomesToSettle(
            exact::ComputeDealDistribution(exact::RulesOf(settings), chart), setup.betting);
        plan.deals = 1000;
        plan.floor = floor;
        const exact::SessionDistribution exact = exact::ComputeSessions(plan);
        ASSERT_TRUE(exact.Computed());

        const SessionPlan dealt{settings, data, 29, plan.deals, floor};
        std::uint64_t upper = 0, bust = 0;
        for (std::uint64_t i = 0; i < c.sessions; ++i) {
            const SessionRecord r = RunSession(dealt, i);
            upper += r.stop == StopKind::Upper;
            bust += r.stop == StopKind::Lower || r.stop == StopKind::Floor;
        }
        ExpectWithinThreeSe(exact.ends.upperStop, upper, c.sessions, "upper stop");
        ExpectWithinThreeSe(exact.ends.Bust(), bust, c.sessions, "bust");
    }
}

} // namespace
} // namespace qv::sim
