// SPDX-License-Identifier: GPL-3.0-or-later
// The verdict of a comparison, from figures given by hand: what it says and what it refuses to
// say.

#include <gtest/gtest.h>

#include "sim/Verdict.h"

namespace qv::sim {
namespace {

VerdictSide Side(const char* name, Estimate perMoneyBet, Estimate bust, double deals,
                 double totalBet) {
    // The errors of deals and total bet are fixed at a fortieth of the value. For example, 73.2
    // deals gets an error of 1.83.
    return {name, perMoneyBet, bust, {deals, deals / 40}, {totalBet, totalBet / 40}};
}

// Every string in says must appear in the verdict, and no string in saysNot may appear.
struct Case {
    const char* name;
    VerdictFigures figures;
    std::vector<std::string> says;
    std::vector<std::string> saysNot;
};

TEST(Verdict, SaysWhatTheFiguresAndTheirErrorsSupport) {
    const VerdictSide martingale =
        Side("the system", {-0.0036, 0.0002}, {0.470, 0.0158}, 73.2, 2739.07);
    const VerdictSide flat =
        Side("flat betting", {-0.0037, 0.0001}, {0.581, 0.0156}, 1896.6, 21336.68);
    // The expected losses in the first case come from total bet times the loss per dollar: 2739.07
    // × 0.0036 ≈ $10 and 21336.68 × 0.0037 ≈ $79. Its bust difference of -0.111 is many times its
    // errors of about 0.02, so the verdict says "less often". The third case's -0.02 lies within
    // those errors, so it says "about as often". The fourth case's 12 sessions are fewer than the
    // 30 the verdict asks for, so it gives no other judgement.
    const Case cases[] = {
        {"same per money bet, bust less because sessions end sooner",
         {martingale,
          flat,
          {0.0001, 0.0002, 0.0002},
          {-0.111, 0.0207, 0.0222},
          {-1823.4, 48.8, 48.8},
          1000,
          Estimate{-0.0037, 0.0001}},
         {"Per dollar bet, the system and flat betting lose the same (\u22120.36% \u00b1 0.02% and "
          "\u22120.37% \u00b1 0.01%).",
          "The system goes bust less often here (47.0% against 58.1%) because its sessions end "
          "sooner: 73 deals and $2,739 bet, against 1,897 deals and $21,337 bet.",
          "an expected loss of $10 and $79 a session"},
         {"does worse", "more often"}},
        {"truly different per money bet, and bust more often over as many deals",
         {Side("a", {-0.0150, 0.0010}, {0.70, 0.014}, 10000, 400000),
          Side("b", {-0.0040, 0.0005}, {0.40, 0.015}, 10000, 100000),
          {-0.0110, 0.0009, 0.0011},
          {0.30, 0.018, 0.02},
          {0, 0, 0},
          1000,
          std::nullopt},
         {"Per dollar bet, a does worse than b",
          "A goes bust more often here (70.0% against 40.0%); "
          "its sessions play 10,000 deals and $400,000 bet, against 10,000 deals and $100,000 "
          "bet."},
         {"lose the same", "sooner", "edge"}},
        {"no difference in bust rate within its error",
         {martingale,
          flat,
          {0.0001, 0.0002, 0.0002},
          {-0.02, 0.0207, 0.0222},
          {-1823.4, 48.8, 48.8},
          1000,
          std::nullopt},
         {"go bust about as often (47.0% and 58.1%)"},
         {"less often", "more often"}},
        {"too few sessions to tell",
         {martingale,
          flat,
          {0.0001, 0.0002, 0.0002},
          {-0.111, 0.0207, 0.0222},
          {-1823.4, 48.8, 48.8},
          12,
          Estimate{-0.0037, 0.0001}},
         {"Too few sessions to tell: 12 sessions cannot show whether the system and flat betting "
          "differ; study at least 30."},
         {"Per dollar bet", "bust"}},
    };
    for (const Case& c : cases) {
        // Each case builds the verdict once and then checks every phrase in it.
        const std::string verdict = VerdictOf(c.figures);
        for (const std::string& words : c.says)
            EXPECT_NE(verdict.find(words), std::string::npos) << c.name << "\n" << verdict;
        for (const std::string& words : c.saysNot)
            EXPECT_EQ(verdict.find(words), std::string::npos) << c.name << "\n" << verdict;
    }
}

} // namespace
} // namespace qv::sim
