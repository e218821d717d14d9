// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commands of quorvane-sim, each given its parsed options and its output streams.
// Each returns the program's exit status.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace qv::sim {

// How a report is written.
struct OutputOptions {
    bool json = false;    // the JSON on standard output in place of the text
    std::string jsonFile; // the JSON to this file, the text on standard output
    bool perSession = false;
    bool signature = false; // only the signature
};

struct RunOptions {
    std::string optionsFile; // a path or a betting system's name; empty: the default file
    std::string dataDir;     // empty: found as FindDataFolder says
    std::uint64_t deals = 100000;
    std::uint64_t sessions = 1;
    std::uint64_t firstSession = 0;
    unsigned threads = 0; // 0: one per core
    bool seedGiven = false;
    std::uint64_t seed = 0;
    std::string tracePath;
    std::uint64_t traceEvery = 1000;
    std::string sessionsCsv; // one row a session, for a spreadsheet
    std::string htmlFile;    // a page with the report and its charts
    std::string commandLine; // as typed, for the page
    bool progress = true;    // on a terminal only
    bool floor = true;       // a session ends when the bankroll cannot cover the next bet
    OutputOptions output;
    // Changes to the file's settings, for quick tests of the rules.
    std::string rules;    // e.g. "6sdn"
    int penetration = -1; // percent, 0 continuous shuffle; -1 keeps the file's
    int players = 0;      // 0 keeps the file's
    bool flat = false;    // progressions, trackings and bankroll limits off
};

struct ShowOptions {
    std::string optionsFile;
    std::string dataDir;
};

struct CompareOptions {
    std::vector<std::string> optionsFiles; // paths or systems' names; empty: the default file
    std::string dataDir;
    std::uint64_t deals = 10000;
    std::uint64_t sessions = 1000;
    unsigned threads = 0;
    bool seedGiven = false;
    std::uint64_t seed = 0;
    bool flat = false; // flat betting on the first file's settings, the others compared with it
    bool progress = true;
    bool floor = true;    // a session ends when the bankroll cannot cover the next bet
    bool json = false;    // the JSON on standard output in place of the text
    std::string jsonFile; // the JSON to this file, the text on standard output
};

struct SystemsOptions {
    std::string dataDir;
};

// The exact answer of a session with a continuous shuffle (quorvane-sim exact).
struct ExactOptions {
    std::string optionsFile; // a path or a betting system's name; empty: the default file
    std::string dataDir;
    std::uint64_t deals = 1000;
    bool floor = true; // a session ends when the bankroll cannot cover the next bet
    bool progress = true;
    bool json = false;    // the JSON on standard output in place of the text
    std::string jsonFile; // the JSON to this file, the text on standard output
    // Changes to the file's settings, as run takes them.
    std::string rules;
    int penetration = -1;
    int players = 0;
    bool flat = false;
};

struct MergeOptions {
    std::vector<std::string> reports;
    OutputOptions output;
};

int RunCommand(const RunOptions& options, std::ostream& out, std::ostream& err);
int ShowCommand(const ShowOptions& options, std::ostream& out, std::ostream& err);
int CompareCommand(const CompareOptions& options, std::ostream& out, std::ostream& err);
int MergeCommand(const MergeOptions& options, std::ostream& out, std::ostream& err);
int SystemsCommand(const SystemsOptions& options, std::ostream& out, std::ostream& err);
int ExactCommand(const ExactOptions& options, std::ostream& out, std::ostream& err);

// Exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1; // bad input files, missing chart, failed write
inline constexpr int kExitUsage = 2;   // a command line that does not parse

} // namespace qv::sim
