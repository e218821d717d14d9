// SPDX-License-Identifier: GPL-3.0-or-later
// The window program's command line: values it takes, and lines it refuses with status 2.

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "sim/Version.h"
#include "ui/StartCommandLine.h"

namespace qv::ui {
namespace {

// Collects what one call of ParseCommandLine gives back: its status, the options it filled in, and
// the texts it wrote to standard output and to standard error.
struct Parsed {
    int status;
    StartOptions options;
    std::string out, err;
};

// Adds the program name in front as argv[0], so each case lists only its arguments; the vector of
// string literals then acts as the argv array that ParseCommandLine reads.
Parsed Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "quorvane");
    Parsed p;
    p.status =
        ParseCommandLine(static_cast<int>(args.size()), args.data(), p.options, p.out, p.err);
    return p;
}

TEST(StartCommandLine, RefusesWhatItCannotTakeWithStatusTwo) {
    struct Case {
        std::vector<const char*> args;
        const char* said;
    };
    // Each case pairs a refused line with a fragment that the error text must contain. The seed
    // cases test the edges of a 64-bit unsigned number: 18446744073709551616 is one more than the
    // largest value and must be refused, not wrapped, and "12x" shows that trailing characters
    // fail the whole value.
    const Case cases[] = {
        {{"--seed", "abc"},
         "--seed takes a whole number from 0 to 18446744073709551615, not 'abc'"},
        {{"--seed", "-1"}, "not '-1'"},
        {{"--seed", "18446744073709551616"}, "not '18446744073709551616'"},
        {{"--seed", "12x"}, "not '12x'"},
        {{"--bench-seconds", "-1"}, "--bench-seconds takes a number of seconds above 0, not '-1'"},
        {{"--bench-seconds", "0"}, "not '0'"},
        {{"--bench-seconds", "nan"}, "not 'nan'"},
        {{"--bench-auto", "0"}, "--bench-auto takes a whole number of deals from 1"},
        {{"--deals", "3.5"}, "--deals takes a whole number of deals from 0 to 1000000000"},
        {{"--snapshot", "t.png", "--window", "nonsense"}, "--window takes one of table,"},
        {{"--seed"}, "--seed needs a value"},
        {{"--speed", "3"}, "unknown option '--speed'"},
        {{"table.sav"}, "unknown option 'table.sav'"},
    };
    // Every refusal has to end with status 2 and has to point to --help. The trace names the case
    // by its first argument.
    for (const Case& c : cases) {
        const Parsed p = Parse(c.args);
        EXPECT_EQ(p.status, 2) << c.args[0];
        EXPECT_NE(p.err.find(c.said), std::string::npos) << p.err;
        EXPECT_NE(p.err.find("(try --help)"), std::string::npos) << p.err;
    }
}

TEST(StartCommandLine, TakesTheValuesItKnows) {
    // The seed here is exactly the largest 64-bit unsigned value, the top of the accepted range.
    Parsed p = Parse({"--seed", "18446744073709551615", "--snapshot", "t.png", "--window", "graph",
                      "--deals", "40", "--until-split"});
    // -1 marks a line that was taken and lets the program go on, which sets it apart from --help
    // and --version, which end with 0.
    EXPECT_EQ(p.status, -1) << p.err;
    EXPECT_TRUE(p.options.seeded);
    EXPECT_EQ(p.options.seed, 18446744073709551615u);
    EXPECT_EQ(p.options.snapshot, "t.png");
    EXPECT_EQ(p.options.window, "graph");
    EXPECT_EQ(p.options.deals, 40);
    EXPECT_TRUE(p.options.untilSplit);

    p = Parse({"--bench-seconds", "2.5", "--bench-auto", "1000", "--bench-stop"});
    EXPECT_EQ(p.status, -1) << p.err;
    EXPECT_EQ(p.options.benchSeconds, 2.5);
    EXPECT_EQ(p.options.benchDeals, 1000);
    EXPECT_TRUE(p.options.benchStop);

    p = Parse({"--seed", "abc", "--help"}); // read in order: the bad value first
    EXPECT_EQ(p.status, 2);
    // With --help first, parsing ends with status 0 before the bad seed is ever read.
    p = Parse({"--help", "--seed", "abc"});
    EXPECT_EQ(p.status, 0);
    EXPECT_NE(p.out.find("Usage: quorvane"), std::string::npos);
    std::istringstream lines(p.out); // not on a terminal, as here: 80 columns
    for (std::string line; std::getline(lines, line);)
        EXPECT_LE(line.size(), 80u) << line;

    p = Parse({"--version"});
    EXPECT_EQ(p.status, 0);
    // --version writes exactly one line: the program name, a space and kProgramVersion.
    EXPECT_EQ(p.out, std::string("quorvane ") + kProgramVersion + "\n");
}

} // namespace
} // namespace qv::ui
