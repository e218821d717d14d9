// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartCommandLine.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "sim/TextWrap.h"
#include "sim/Version.h"

namespace qv::ui {

namespace {

// The help text starts with this usage summary.
constexpr const char* kUsage =
    "Usage: quorvane [--seed N] [--snapshot FILE.png [--window NAME] [--deals N]\n"
    "                [--until-split]] [--bench-auto N] [--bench-seconds S]\n"
    "                [--bench-stop] [--bench-study N [--bench-alone] [--bench-quiet]]\n";

constexpr const char* kAbout =
    "Opens the Quorvane Progression Tester on its splash window; a click or a key leads to the "
    "table. The program works in its data folder ($QUORVANE_DATA_DIR, or "
    "$XDG_DATA_HOME/quorvane, or ~/.local/share/quorvane), which receives the shipped files on "
    "first start.";

struct OptionHelp {
    const char* option;
    const char* text;
};
// Each row becomes one entry of the help, the option beside its text.
constexpr OptionHelp kOptions[] = {
    {"--seed N", "deal a repeatable sequence of shoes"},
    {"--snapshot FILE",
     "save a picture of a window to FILE and leave; with --deals N the table plays N single "
     "deals first (--until-split: until player 1 splits); --window is one of table, splash, "
     "options, progression, tracking, special, charts, about, help, limit, stats, quicklook, "
     "graph (after an automatic run of --deals N), study (after a study of the table's "
     "settings)"},
    {"--bench-auto N", "run N deals with the Auto button in the real window and print deals "
                       "per second"},
    {"--bench-seconds S", "the same, for S seconds"},
    {"--bench-stop", "start an automatic run, click Auto a second later and print how soon the "
                     "run ended"},
    {"--bench-study N",
     "run a study of N sessions of 10,000 deals (or --deals) of the table's settings in the "
     "real Study window and print deals per second; --bench-alone: without the comparison with "
     "flat betting; --bench-quiet: without live updates"},
    {"--version", "show the version"},
    {"--help", "show this text"},
};

// The help, wrapped to the width of the terminal it is shown on.
std::string HelpText() {
    // The about paragraph is wrapped to the terminal width; the option table follows it.
    const std::size_t width = sim::OutputWidth();
    std::string text = std::string(kUsage) + "\n" + sim::WrapText(kAbout, width) + "\n\n";
    for (const OptionHelp& o : kOptions)
        text += sim::Columns(std::string("  ") + o.option, o.text, 21, width);
    return text;
}

// The names --window accepts; the help text and the error message in TakeValue list them again by
// hand, so all three must change together.
constexpr std::array<std::string_view, 14> kWindows = {
    "table", "splash", "options", "progression", "tracking",  "special", "charts",
    "about", "help",   "limit",   "stats",       "quicklook", "graph",   "study"};

// A whole number from 0 to top, all of the text.
bool Whole(std::string_view text, std::uint64_t top, std::uint64_t& value) {
    // from_chars into an unsigned value rejects a sign or leading spaces, and a number too large
    // for 64 bits is an error. The end check rejects trailing text such as "12x".
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size() &&
           value <= top;
}

// A number of seconds above 0, all of the text.
bool Seconds(std::string_view text, double& value) {
    // from_chars can read "inf" or "nan", and isfinite turns them away. The value > 0 test rejects
    // "0" and "-3".
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size() &&
           std::isfinite(value) && value > 0;
}

// Takes the value of option argv[i]; false, with the reason in err, when it is not one the
// option takes.
bool TakeValue(std::string_view option, std::string_view value, StartOptions& o, std::string& err) {
    // 1,000,000,000 fits in an int, so the casts of deals and sessions below keep their values.
    constexpr std::uint64_t kMostDeals = 1'000'000'000;
    std::uint64_t n = 0;
    if (option == "--seed") {
        if (!Whole(value, std::numeric_limits<std::uint64_t>::max(), n)) {
            err = "--seed takes a whole number from 0 to 18446744073709551615";
            return false;
        }
        o.seed = n;
        // The flag tells an explicit --seed 0 apart from no seed at all.
        o.seeded = true;
    } else if (option == "--deals" || option == "--bench-auto") {
        const bool bench = option == "--bench-auto";
        // --deals may be 0, meaning no deals are played before the snapshot; --bench-auto needs at
        // least one deal.
        if (!Whole(value, kMostDeals, n) || (bench && n == 0)) {
            err = std::string(option) + " takes a whole number of deals from " +
                  (bench ? "1" : "0") + " to 1000000000";
            return false;
        }
        if (bench)
            o.benchDeals = static_cast<double>(n);
        else
            o.deals = static_cast<int>(n);
    } else if (option == "--bench-study") {
        if (!Whole(value, kMostDeals, n) || n == 0) {
            err = "--bench-study takes a whole number of sessions from 1 to 1000000000";
            return false;
        }
        o.benchStudy = static_cast<int>(n);
    } else if (option == "--bench-seconds") {
        if (!Seconds(value, o.benchSeconds)) {
            err = "--bench-seconds takes a number of seconds above 0";
            return false;
        }
    } else if (option == "--window") {
        bool known = false;
        for (std::string_view name : kWindows)
            known = known || name == value;
        if (!known) {
            err = "--window takes one of table, splash, options, progression, tracking, "
                  "special, charts, about, help, limit, stats, quicklook, graph, study";
            return false;
        }
        // A later --window replaces an earlier one; the same holds for every option that takes a
        // value.
        o.window = value;
    } else { // --snapshot
        if (value.empty()) {
            err = "--snapshot takes the name of a picture file";
            return false;
        }
        o.snapshot = value;
    }
    return true;
}

} // namespace

// Arguments are read left to right and the first error or request ends the scan: "--bogus --help"
// returns 2, while "--help --bogus" returns 0.
int ParseCommandLine(int argc, const char* const* argv, StartOptions& options, std::string& out,
                     std::string& err) {
    constexpr std::array<std::string_view, 7> kWithValue = {
        "--seed",       "--snapshot",      "--window",     "--deals",
        "--bench-auto", "--bench-seconds", "--bench-study"};
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--help" || a == "-h") {
            out = HelpText();
            return 0;
        }
        if (a == "--version") {
            out = std::string("quorvane ") + kProgramVersion + "\n";
            return 0;
        }
        // These four flags take no value; repeating one has no further effect.
        if (bool* flag = a == "--until-split"   ? &options.untilSplit
                         : a == "--bench-stop"  ? &options.benchStop
                         : a == "--bench-alone" ? &options.benchAlone
                         : a == "--bench-quiet" ? &options.benchQuiet
                                                : nullptr) {
            *flag = true;
            continue;
        }
        bool takesValue = false;
        for (std::string_view option : kWithValue)
            takesValue = takesValue || option == a;
        std::string reason;
        // "--deals abc" ends as "quorvane: --deals takes a whole number of deals from 0 to
        // 1000000000, not 'abc' (try --help)".
        if (!takesValue)
            reason = "unknown option '" + std::string(a) + "'";
        else if (i + 1 >= argc)
            reason = std::string(a) + " needs a value";
        else if (!TakeValue(a, argv[i + 1], options, reason))
            reason += ", not '" + std::string(argv[i + 1]) + "'";
        if (!reason.empty()) {
            err = "quorvane: " + reason + " (try --help)\n";
            return 2;
        }
        // Skips the value just taken, whatever it looks like, so "--snapshot --seed" uses "--seed"
        // as the file name.
        ++i;
    }
    // -1 tells the caller to start the program with the options as read.
    return -1;
}

} // namespace qv::ui
