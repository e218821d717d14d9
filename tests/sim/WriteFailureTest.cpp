// SPDX-License-Identifier: GPL-3.0-or-later
// Output that cannot be written whole: a full disk (/dev/full) makes every command fail with
// status 1 and a message, never a truncated report with status 0.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "../engine/FullDisk.h"
#include "SimFixture.h"

namespace qv::sim {
namespace {

class WriteFailure : public test::SimTest {};

// Runs the command with its output going to a full disk.
test::Outcome SimToFullDisk(std::vector<std::string> args) {
    args.insert(args.begin(), "quorvane-sim");
    std::vector<const char*> argv;
    for (const std::string& a : args)
        argv.push_back(a.c_str());
    std::ofstream full("/dev/full");
    std::ostringstream err;
    test::Outcome o;
    o.status = RunCommandLine(static_cast<int>(argv.size()), argv.data(), full, err);
    o.err = err.str();
    return o;
}

TEST_F(WriteFailure, EveryCommandsOutputToAFullDiskIsAFailure) {
    const std::string options = WriteSettings("martingale.sav", test::Martingale());
    const std::string report = Path("report.json");
    const std::string data = test::ShippedData();
    std::ofstream(report) << test::Sim({"run", options, "--data", data, "--deals", "100",
                                        "--sessions", "2", "--seed", "1", "--json"})
                                 .out;
    const std::vector<std::vector<std::string>> commands = {
        {"run", options, "--data", data, "--deals", "100", "--seed", "1"},
        {"run", options, "--data", data, "--deals", "100", "--seed", "1", "--json"},
        {"run", options, "--data", data, "--deals", "100", "--seed", "1", "--signature"},
        // a report much larger than any buffer fails in the middle
        {"run", options, "--data", data, "--deals", "10", "--sessions", "3000", "--seed", "1",
         "--json", "--per-session"},
        {"merge", report},
        {"merge", report, "--json"},
        {"show", options, "--data", data},
        {"--help"},
    };
    for (const auto& args : commands) {
        std::string line;
        for (const std::string& a : args)
            line += a + " ";
        const test::Outcome o = SimToFullDisk(args);
        EXPECT_EQ(o.status, 1) << line;
        EXPECT_NE(o.err.find("cannot write the output: No space left on device"), std::string::npos)
            << line << "\n"
            << o.err;
    }
}

// A full disk under the trace, as the file-size limit makes one: the run stops, writes no
// report, and leaves no file behind.
TEST_F(WriteFailure, TraceToAFullDiskStopsTheRun) {
    const std::string options = WriteSettings("martingale.sav", test::Martingale());
    struct Case {
        const char* deals; // rows of the trace: few wait in its buffer until the end
        const char* said;
    };
    const std::string trace = Path("trace.csv");
    for (const Case& c : {Case{"10", "cannot finish the trace file \""},
                          Case{"400000", "cannot write the trace file \""}}) {
        test::Outcome o;
        {
            const qv::test::FullDisk full(200);
            o = test::Sim({"run", options, "--data", test::ShippedData(), "--deals", c.deals,
                           "--sessions", "4", "--threads", "2", "--seed", "1", "--every", "1",
                           "--trace", trace, "--no-progress"});
        }
        EXPECT_EQ(o.status, 1) << c.deals;
        EXPECT_NE(o.err.find(c.said + trace + "\": File too large"), std::string::npos) << o.err;
        EXPECT_EQ(o.out, "") << "no report of a run whose trace is incomplete";
        EXPECT_FALSE(std::filesystem::exists(trace));
    }
}

// The trace replaces only a regular file the user has not protected, and never a file the run
// reads: its options file (under any name) or its strategy chart.
TEST_F(WriteFailure, TheTraceNeverReplacesAnInputOrAProtectedFile) {
    const std::string options = WriteSettings("martingale.sav", test::Martingale());
    std::filesystem::create_symlink(options, Path("alias.sav"));
    std::filesystem::copy(test::ShippedData(), Path("data"),
                          std::filesystem::copy_options::recursive);
    const std::string chart = Path("data/chartdata/6sdn.dat");
    const std::string locked = WriteText("locked.csv", "mine");
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read);
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0644), 0);
    struct Case {
        std::string trace;
        std::string says;
    };
    const Case cases[] = {
        {options, "the trace file \"" + options + "\" is \"" + options + "\", which the run reads"},
        {Path("alias.sav"), "which the run reads"},
        {chart, "is \"" + chart + "\", which the run reads"},
        {locked, "cannot write the trace file \"" + locked + "\": Permission denied"},
        {Path("pipe"),
         "cannot write the trace file \"" + Path("pipe") + "\": it is a pipe, not a regular file"},
    };
    const std::string before = Read(options), chartBefore = Read(chart);
    for (const Case& c : cases) {
        const test::Outcome o = test::Sim({"run", options, "--data", Path("data"), "--deals", "20",
                                           "--seed", "1", "--trace", c.trace, "--no-progress"});
        EXPECT_EQ(o.status, 1) << c.trace;
        EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
    }
    EXPECT_EQ(Read(options), before);
    EXPECT_EQ(Read(chart), chartBefore);
    EXPECT_EQ(Read(locked), "mine");
    EXPECT_TRUE(std::filesystem::is_fifo(Path("pipe")));
}

// The program itself, its standard output on a full disk, as a shell redirection makes it.
TEST_F(WriteFailure, TheProgramExitsWithStatusOneWhenItsOutputIsLost) {
    const std::string command = std::string(QUORVANE_SIM_PROGRAM) + " run --data " +
                                test::ShippedData() +
                                " --deals 1000 --seed 1 --json >/dev/full 2>" + Path("err.txt");
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(Read(Path("err.txt")).find("cannot write the output: No space left on device"),
              std::string::npos)
        << Read(Path("err.txt"));
}

} // namespace
} // namespace qv::sim
