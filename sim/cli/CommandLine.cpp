// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <string_view>

#include "Commands.h"
#include "HelpFormatter.h"
#include "sim/SettingsOverrides.h"
#include "sim/TextWrap.h"
#include "sim/Version.h"

namespace qv::sim {

namespace {

// This is the program's description in the help, shown above the commands.
constexpr const char* kDescription =
    "quorvane-sim: the blackjack table of Quorvane without its windows. It deals the test an "
    "options file describes, as an automatic run in the table window does, for many sessions "
    "on all cores, and reports what the betting progression did to the bankroll.\n"
    "Wherever an options file is asked for, the name of a betting system will do: "
    "\"quorvane-sim systems\" lists those of the systems folder of the data folder "
    "(installed: /usr/share/quorvane/systems).";

// The leading "\n" sets the footer apart from the command list; the examples keep their own line
// breaks.
constexpr const char* kFooter =
    "\nA session starts from the settings' bankroll and deals until it has played its\n"
    "deals, a stop limit ends it, or its bankroll cannot cover the next bet\n"
    "(--no-floor lets it bet on below zero).\n"
    "\nExamples:\n"
    "  quorvane-sim systems\n"
    "  quorvane-sim run martingale --deals 10000 --sessions 1000 --seed 7\n"
    "  quorvane-sim run my.sav --sessions 200 --seed 7 --json r.json --html r.html\n"
    "  quorvane-sim run my.sav --seed 7 --sessions 9 --first-session 9 --json >b.json\n"
    "  quorvane-sim merge a.json b.json\n"
    "  quorvane-sim compare martingale --flat --sessions 1000 --deals 10000 --seed 7\n"
    "  quorvane-sim show my.sav\n"
    "  quorvane-sim exact martingale --deals 1000\n"
    "Run \"quorvane-sim COMMAND --help\" for the options of a command.";

// The largest uint64_t stands for "no upper bound"; WholeNumber then writes no bracketed range
// into the help.
constexpr std::uint64_t kNoMost = std::numeric_limits<std::uint64_t>::max();

// A whole number from `least` to `most`, in decimal digits. CLI11's own checks would read "-1"
// or a number past 2^64-1 as 2^64-1, and call "abc" out of range.
CLI::Validator WholeNumber(std::uint64_t least, std::uint64_t most = kNoMost) {
    // The help label reads "POSITIVE" for (1), "[1 - 7]" for (1, 7), and nothing for (0) with no
    // top.
    std::string range = least == 1 ? "POSITIVE" : "";
    if (most != kNoMost) range = "[" + std::to_string(least) + " - " + std::to_string(most) + "]";
    return CLI::Validator(
        [least, most](std::string& v) -> std::string {
            std::uint64_t n = 0;
            const char* end = v.data() + v.size();
            // from_chars for an unsigned type takes no sign, space or prefix. So "-1", "+3" and an
            // empty value fail here instead of wrapping.
            const auto [stop, ec] = std::from_chars(v.data(), end, n);
            // An overflowing value is told apart from a malformed one. "99999999999999999999" is
            // reported as more than 18446744073709551615.
            const bool tooLarge = ec == std::errc::result_out_of_range;
            // A value with anything after the digits, such as "12x", stops short of the end and is
            // rejected.
            if ((ec != std::errc{} && !tooLarge) || stop != end) return "not a whole number: " + v;
            if (tooLarge || n > most) return v + " is more than " + std::to_string(most);
            if (n < least) return v + " is less than " + std::to_string(least);
            // An empty message tells CLI11 that the value is accepted.
            return {};
        },
        range);
}

// A folder that can be read. A folder on the way that may not be entered is said to be so,
// with the system's reason, not to be missing.
CLI::Validator ReadableFolder() {
    return CLI::Validator(
        [](std::string& path) -> std::string {
            // The error_code overload reports through `ec` instead of throwing.
            std::error_code ec;
            const auto status = std::filesystem::status(path, ec);
            const std::string quoted = "\"" + path + "\"";
            // Not found is tested first, so a missing path is called missing whatever `ec` holds.
            // A folder on the way that cannot be entered gives another type with `ec` set,
            // reported with the system's message.
            if (status.type() == std::filesystem::file_type::not_found)
                return "the folder " + quoted + " does not exist";
            if (ec) return "the folder " + quoted + " cannot be read: " + ec.message();
            // An existing path that is a file, or anything else but a folder, is refused.
            if (!std::filesystem::is_directory(status)) return quoted + " is not a folder";
            return {};
        },
        "FOLDER");
}

// --json, with or without a file.
void AddJsonOption(CLI::App& command, std::string& file, const std::string& what) {
    // expected(0, 1) lets --json stand alone or take one value. TakeJsonFlag and RunParsed later
    // tell the two cases apart by the count and an empty file name.
    command
        .add_option("--json", file,
                    "Write " + what +
                        " as JSON: to FILE beside the text, or without FILE in "
                        "its place")
        ->expected(0, 1)
        ->option_text("[FILE]");
}

void AddOutputFlags(CLI::App& command, OutputOptions& o) {
    // `what` is spliced into the help sentence of --json.
    AddJsonOption(command, o.jsonFile, "the report, every session's record included,");
    command.add_flag("--per-session", o.perSession,
                     "List every session in the text report (by default only up to 20 "
                     "sessions are listed)");
    command.add_flag("--signature", o.signature,
                     "Print only the run's signature: a hash of every settlement, which changes "
                     "when the behaviour of a deal does");
}

void AddDataOption(CLI::App& command, std::string& dataDir) {
    command
        .add_option("--data", dataDir,
                    "Data folder holding chartdata/ and systems/ (default: the window program's "
                    "data folder, $QUORVANE_DATA_DIR or else ~/.local/share/quorvane, when it "
                    "holds chartdata/; else the data installed with the program)")
        ->check(ReadableFolder())
        ->option_text("DIR");
}

void AddProgressFlag(CLI::App& command, bool& progress) {
    // The callback ignores the count: the flag's presence sets the value false, and otherwise the
    // options struct keeps the value it starts with.
    command.add_flag(
        "--no-progress", [&progress](std::int64_t) { progress = false; },
        "No progress bar (it is drawn only when standard error is a terminal)");
}

// What a session is, and the switch of its floor.
constexpr const char* kSessionWords =
    "A session starts from the settings' bankroll and deals until it has played its deals, a "
    "stop limit ends it, or its bankroll cannot cover the next bet (the bet after the table's "
    "limits; --no-floor lets it bet on below zero). A deal once begun is played as the chart "
    "says, doubles and splits included, even when they take the bankroll below zero. A "
    "session is bust when it ended because it could not cover the bet, or at or below the "
    "lower stop limit.";

// As with --no-progress, the flag only clears `floor`; its default is the struct's own.
void AddFloorFlag(CLI::App& command, bool& floor) {
    command.add_flag(
        "--no-floor", [&floor](std::int64_t) { floor = false; },
        "Let a session bet on when its bankroll cannot cover the next bet, below zero, as the "
        "table window does");
}

// This is a template so that both run and exact, whose option structs each carry these fields, get
// the same settings changes.
template <class Options> void AddSettingsChanges(CLI::App& run, Options& o) {
    const std::string group = "Changes to the file's settings";
    // The validator returns an empty message for a name IsRulesName accepts, and the error text
    // otherwise.
    run.add_option("--rules", o.rules,
                   "Rule set as the chart files name it: decks 2/4/6/8, s|h soft 17, d|n double "
                   "after split, n|l surrender; e.g. 6sdn")
        ->check(CLI::Validator(
            [](std::string& v) { return IsRulesName(v) ? "" : "not a rule set such as 6sdn"; },
            "RULES"))
        ->option_text("RULES")
        ->group(group);
    // 0 is in range and stands for a continuous shuffle.
    run.add_option("--penetration", o.penetration,
                   "Percent of the shoe dealt before the reshuffle, 0 for a continuous shuffle")
        ->check(WholeNumber(0, 100))
        ->option_text("P")
        ->group(group);
    run.add_option("--players", o.players, "Players at the table, 1 to 7")
        ->check(WholeNumber(1, 7))
        ->option_text("N")
        ->group(group);
    run.add_flag("--flat", o.flat, "Flat betting: progression, trackings and bankroll limits off")
        ->group(group);
}

void AddReportFiles(CLI::App& run, RunOptions& o) {
    // Without --trace, no TraceWriter is made and --every has no effect.
    run.add_option("--trace", o.tracePath,
                   "Write each session's bankroll path to this CSV file (session,deal,bankroll)")
        ->option_text("FILE");
    // capture_default_str shows the field's current value in the help as the default.
    run.add_option("--every", o.traceEvery, "Deals between the rows of the trace")
        ->check(WholeNumber(1))
        ->option_text("K")
        ->capture_default_str();
    run.add_option("--sessions-csv", o.sessionsCsv,
                   "Write one row a session to this CSV file, for a spreadsheet")
        ->option_text("FILE");
    run.add_option("--html", o.htmlFile,
                   "Write a page to this file with the report, a histogram of the final "
                   "bankroll and a fan chart of the bankroll over the deals, readable offline")
        ->option_text("FILE");
}

void AddRunOptions(CLI::App& run, RunOptions& o) {
    // This is a positional argument: a bare word after "run" lands here.
    run.add_option("OPTIONS_FILE", o.optionsFile,
                   "The options file of the test (663 bytes), or a betting system's name; by "
                   "default the data folder's chartdata/o2l15xp6w472.sav, else the shipped one");
    run.add_option("--deals", o.deals,
                   "Deals per session, unless a stop limit or the floor ends it sooner")
        ->check(WholeNumber(1))
        ->option_text("N")
        ->capture_default_str();
    run.add_option("--sessions", o.sessions, "Independent sessions of the test")
        ->check(WholeNumber(1))
        ->option_text("R")
        ->capture_default_str();
    // The session number is the offset into the one master seed's stream, so runs with disjoint S
    // ranges can be merged.
    run.add_option("--first-session", o.firstSession,
                   "Number of the first session: runs split across machines take the session "
                   "numbers S.. of one master seed, and merge into the report of one run")
        ->check(WholeNumber(0))
        ->option_text("S")
        ->capture_default_str();
    run.add_option("--threads", o.threads, "Threads to deal on (default: one per core)")
        ->check(WholeNumber(1, 4096))
        ->option_text("T");
    // The seed has no captured default. Whether it was given is read afterwards from the option's
    // count.
    run.add_option("--seed", o.seed,
                   "Master seed; session n deals from output n of SplitMix64 started at it "
                   "(default: from the clock, printed)")
        ->check(WholeNumber(0))
        ->option_text("N");
    AddFloorFlag(run, o.floor);
    AddDataOption(run, o.dataDir);
    AddProgressFlag(run, o.progress);
    AddOutputFlags(run, o.output);
    AddReportFiles(run, o);
    AddSettingsChanges(run, o);
}

void AddCompareOptions(CLI::App& compare, CompareOptions& o) {
    // All remaining positional words are collected in order; the first is the base of the
    // comparison.
    compare.add_option("OPTIONS_FILES", o.optionsFiles,
                       "Options files or betting systems' names dealt the same sessions; the "
                       "first is the one the others are compared with (default: the default "
                       "options file)");
    compare.add_flag("--flat", o.flat,
                     "Also deal flat betting on the first file's settings (progression and "
                     "trackings off: one unit a deal, the same bankroll and stop limits), and "
                     "compare every file with it");
    compare
        .add_option("--deals", o.deals,
                    "Deals per session, unless a stop limit or the floor ends it sooner")
        ->check(WholeNumber(1))
        ->option_text("N")
        ->capture_default_str();
    compare.add_option("--sessions", o.sessions, "Sessions dealt to every side")
        ->check(WholeNumber(1))
        ->option_text("R")
        ->capture_default_str();
    compare.add_option("--threads", o.threads, "Threads to deal on (default: one per core)")
        ->check(WholeNumber(1, 4096))
        ->option_text("T");
    compare
        .add_option("--seed", o.seed,
                    "Master seed; session n of every side deals from output n of SplitMix64 "
                    "started at it, as in run (default: from the clock, printed)")
        ->check(WholeNumber(0))
        ->option_text("N");
    AddFloorFlag(compare, o.floor);
    AddDataOption(compare, o.dataDir);
    AddProgressFlag(compare, o.progress);
    AddJsonOption(compare, o.jsonFile, "the comparison");
}

void AddExactOptions(CLI::App& exact, ExactOptions& o) {
    exact.add_option("OPTIONS_FILE", o.optionsFile,
                     "The options file of the test, or a betting system's name (default: as run)");
    exact.add_option("--deals", o.deals, "Deals per session, unless the session ends sooner")
        ->check(WholeNumber(1))
        ->option_text("N")
        ->capture_default_str();
    AddFloorFlag(exact, o.floor);
    AddDataOption(exact, o.dataDir);
    AddProgressFlag(exact, o.progress);
    AddJsonOption(exact, o.jsonFile, "the answer");
    AddSettingsChanges(exact, o);
}

// CLI11 would only say that a command is required.
bool IsCommandOrOption(const CLI::App& app, const std::string& word) {
    if (word.empty() || word[0] == '-') return true;
    // The always-true filter returns every subcommand added to the app.
    const auto commands = app.get_subcommands([](const CLI::App*) { return true; });
    return std::any_of(commands.begin(), commands.end(),
                       [&](const CLI::App* c) { return c->get_name() == word; });
}

// The status of a command whose output has reached `out` whole: a write that failed (a full
// disk, a closed pipe) makes any command a failure, said on `err`.
int Delivered(int status, std::ostream& out, std::ostream& err) {
    // The flush is only tried on a stream still good. errno is cleared first so that a value set
    // by the failing write is the one reported.
    if (out.good()) {
        errno = 0;
        out.flush();
    }
    // Good after the flush: the command's own status stands.
    if (out.good()) return status;
    err << "quorvane-sim: cannot write the output";
    // A failure may leave errno at 0, and then no reason is printed.
    if (errno != 0) err << ": " << std::strerror(errno);
    err << "; what was written is incomplete\n";
    // Any status, success included, becomes a failure once the output is incomplete.
    return kExitFailure;
}

// The command line as typed, each word quoted for a shell where it needs to be.
std::string CommandAsTyped(int argc, const char* const* argv) {
    std::string line;
    for (int i = 0; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (i > 0) line += ' ';
        // A word is left bare only when every character is in this set. An empty word counts as
        // not plain and becomes ''.
        const bool plain =
            !word.empty() &&
            word.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                   "0123456789_-+=.,:/@%") == std::string_view::npos;
        if (plain) {
            line += word;
            continue;
        }
        line += '\'';
        for (char c : word)
            line += c == '\'' ? std::string("'\\''") : std::string(1, c);
        line += '\'';
    }
    return line;
}

// --json without a file takes standard output, which --signature takes too.
bool TakeJsonFlag(const CLI::App& command, OutputOptions& o, std::ostream& err) {
    // Only --json without a FILE writes JSON to standard output.
    o.json = command.count("--json") > 0 && o.jsonFile.empty();
    // --signature also prints to standard output, so the two together are a usage error.
    if (o.json && o.signature) {
        err << "quorvane-sim " << command.get_name()
            << ": --signature excludes --json without a FILE: both would take standard output\n";
        return false;
    }
    return true;
}

// CLI11 binds options to these fields by reference, so this struct must outlive parsing; it lives
// in Dispatch.
struct Parsed {
    RunOptions run;
    ShowOptions show;
    MergeOptions merge;
    CompareOptions compare;
    SystemsOptions systems;
    ExactOptions exact;
};

// The pointers belong to the CLI::App that made them and are valid as long as it is.
struct CommandApps {
    CLI::App* run;
    CLI::App* show;
    CLI::App* merge;
    CLI::App* compare;
    CLI::App* systems;
    CLI::App* exact;
};

// The commands are added in order and the option groups bound to the matching members of `p`.
CommandApps AddCommands(CLI::App& app, Parsed& p) {
    CommandApps c{};
    c.run = app.add_subcommand("run", "Deal the test an options file describes");
    c.run->footer(kSessionWords);
    AddRunOptions(*c.run, p.run);

    c.show = app.add_subcommand("show", "Print every setting of an options file in words");
    // show has no default file, unlike run and exact.
    c.show
        ->add_option("OPTIONS_FILE", p.show.optionsFile,
                     "The options file, or a betting "
                     "system's name")
        ->required();
    c.show->add_option("--data", p.show.dataDir, "Data folder to look for its chart in")
        ->check(ReadableFolder())
        ->option_text("DIR");

    c.merge = app.add_subcommand(
        "merge", "Combine the JSON reports of runs of one test into the report of one run");
    c.merge->add_option("REPORTS", p.merge.reports, "JSON reports of quorvane-sim run")->required();
    AddOutputFlags(*c.merge, p.merge.output);

    c.compare = app.add_subcommand(
        "compare", "Deal the same sessions to several options files, or to one and flat "
                   "betting, and report the paired differences");
    c.compare->footer(kSessionWords);
    AddCompareOptions(*c.compare, p.compare);

    c.systems = app.add_subcommand(
        "systems", "List the betting systems that run, show and compare take by name");
    AddDataOption(*c.systems, p.systems.dataDir);

    c.exact = app.add_subcommand(
        "exact", "Compute, for a continuous shuffle, how sessions of a test end: the bust "
                 "rate, the upper limit reached, the final bankroll, deal by deal");
    AddExactOptions(*c.exact, p.exact);
    return c;
}

// require_subcommand(1) ensures exactly one command was parsed, so merge is reached when none of
// the others matched.
int RunParsed(const CommandApps& c, Parsed& p, std::ostream& out, std::ostream& err) {
    if (c.run->parsed()) {
        // seedGiven comes from the count, since the seed's value alone cannot tell an omitted seed
        // from one given.
        p.run.seedGiven = c.run->count("--seed") > 0;
        if (!TakeJsonFlag(*c.run, p.run.output, err)) return kExitUsage;
        return RunCommand(p.run, out, err);
    }
    if (c.show->parsed()) return ShowCommand(p.show, out, err);
    if (c.compare->parsed()) {
        p.compare.seedGiven = c.compare->count("--seed") > 0;
        // compare and exact have no --signature, so their JSON flag needs no conflict check.
        p.compare.json = c.compare->count("--json") > 0 && p.compare.jsonFile.empty();
        return CompareCommand(p.compare, out, err);
    }
    if (c.systems->parsed()) return SystemsCommand(p.systems, out, err);
    if (c.exact->parsed()) {
        p.exact.json = c.exact->count("--json") > 0 && p.exact.jsonFile.empty();
        return ExactCommand(p.exact, out, err);
    }
    // merge has --signature, so it goes through the same check as run.
    if (!TakeJsonFlag(*c.merge, p.merge.output, err)) return kExitUsage;
    return MergeCommand(p.merge, out, err);
}

// Parses the command line and runs the command it names.
int Dispatch(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App app(kDescription, "quorvane-sim");
    // Help is laid out to the terminal's width, from 40 to 100 columns, or 80 when standard output
    // is not a terminal.
    app.formatter(std::make_shared<HelpFormatter>(OutputWidth()));
    app.set_help_flag("-h,--help", "Show this help and leave");
    app.footer(kFooter);
    // Exactly one command is required; with none, parsing fails and CLI11 reports it.
    app.require_subcommand(1);
    app.set_version_flag("--version", std::string("quorvane-sim ") + kProgramVersion,
                         "Show the version and leave");
    Parsed parsed;
    const CommandApps commands = AddCommands(app, parsed);
    // The typed command line is stored for run's report.
    parsed.run.commandLine = CommandAsTyped(argc, argv);

    // This runs before parsing so that a misspelt command gets a message naming all six. A bare
    // "quorvane-sim" is left to CLI11's missing-command error.
    if (argc > 1 && !IsCommandOrOption(app, argv[1])) {
        err << "quorvane-sim: unknown command \"" << argv[1]
            << "\"; the commands are run, show, merge, compare, systems and exact\n";
        return kExitUsage;
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // app.exit prints the help, the version or the parse error. Help and version return 0 and
        // map to success; every other parse error is a usage error.
        const int status = app.exit(e, out, err);
        return status == 0 ? kExitOk : kExitUsage;
    }
    // Exceptions the commands throw become a printed message and a failure status.
    try {
        return RunParsed(commands, parsed, out, err);
    } catch (const std::exception& e) { // for example, no memory for the sessions' records
        err << "quorvane-sim: " << e.what() << "\n";
        return kExitFailure;
    }
}

} // namespace

int RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    // errno is cleared so that a later failed write's reason is not mistaken for an older one.
    errno = 0; // a failed write says why
    // The output is checked even after a usage error or a failure, so a write that failed always
    // makes the status a failure.
    return Delivered(Dispatch(argc, argv, out, err), out, err);
}

} // namespace qv::sim
