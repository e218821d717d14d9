// SPDX-License-Identifier: GPL-3.0-or-later
#include "options.h"

#include <sstream>

namespace chartgen {

namespace {

// Splits the list at commas and maps each piece through RuleSet::fromName. One unknown piece
// rejects the whole list: "6sdn,2hdl" gives two rule sets, while "6sdn,x" gives none. A leading or
// doubled comma yields an empty piece, and fromName rejects it because it is not four characters
// long.
std::optional<std::vector<RuleSet>> parseRuleList(const std::string& list) {
    std::vector<RuleSet> rules;
    std::stringstream stream(list);
    std::string name;
    while (std::getline(stream, name, ',')) {
        const auto rule = RuleSet::fromName(name);
        if (!rule) {
            return std::nullopt;
        }
        rules.push_back(*rule);
    }
    // An empty argument yields no pieces from getline, so this is the check that rejects it.
    if (rules.empty()) {
        return std::nullopt;
    }
    return rules;
}

std::optional<double> parseNumber(const std::string& text) {
    // std::stod skips leading blanks and stops at the first character it cannot use, and comparing
    // `used` with the length rejects trailing text. For example, "4" and "0.01" pass and "4x"
    // fails. Non-numeric or out-of-range text throws, and the catch turns that into an empty
    // result.
    try {
        std::size_t used = 0;
        const double value = std::stod(text, &used);
        return used == text.size() ? std::optional<double>(value) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

// The text lists the three modes. Only --margins runs without a directory.
std::string usage() {
    return "usage: chartgen OUTDIR [--only 6sdn,2hdl,...] [--threads N]\n"
           "       chartgen --check DIR [--only ...] [--threads N]\n"
           "       chartgen --margins [--below 0.005] [--only ...] [--threads N]\n"
           "Writes (or checks against DIR) the chart files of the rule sets, all 32 by default,\n"
           "and prints the expected return of each chart. --margins lists the choices whose\n"
           "lead over the next best action is below the given value per hand.\n";
}

namespace {

// Applies the argument at `i` (and its value, moving `i` past it); false with `error` set when
// the argument is not understood.
bool applyArgument(const std::vector<std::string>& args, std::size_t& i, Options& options,
                   std::string& error) {
    const std::string& arg = args[i];
    // Options that take a value match only when a value follows. A trailing "--threads" falls
    // through to the unexpected-argument error, since it starts with '-'.
    const bool hasValue = i + 1 < args.size();
    if (arg == "--margins") {
        options.mode = Mode::Margins;
        return true;
    }
    if (arg == "--check" && hasValue) {
        options.mode = Mode::Check;
        // Pre-incrementing `i` consumes the value, so the caller's loop skips it. This replaces
        // any directory given before, and a later bare argument is then rejected.
        options.directory = args[++i];
        return true;
    }
    if (arg == "--only" && hasValue) {
        const auto rules = parseRuleList(args[++i]);
        if (rules) {
            options.rules = *rules;
        }
        // On success the error text is cleared. On failure, `options.rules` keeps its previous
        // list.
        error = rules ? "" : "bad rule set list: " + args[i];
        return rules.has_value();
    }
    if ((arg == "--threads" || arg == "--below") && hasValue) {
        const auto number = parseNumber(args[++i]);
        // Negative values are rejected and fractions are accepted. "--threads 2.7" is truncated to
        // 2 by the cast below.
        if (!number || *number < 0) {
            error = "bad number for " + arg + ": " + args[i];
            return false;
        }
        if (arg == "--threads") {
            options.threads = static_cast<int>(*number);
        } else {
            options.marginLimit = *number;
        }
        return true;
    }
    // A bare argument becomes the directory only while none is set. A second bare argument, an
    // empty one, or an unknown option reaches the error below.
    if (!arg.empty() && arg[0] != '-' && options.directory.empty()) {
        options.directory = arg;
        return true;
    }
    error = "unexpected argument: " + arg;
    return false;
}

} // namespace

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options options;
    // Every rule set is the default until --only replaces the list. With repeated --only, the last
    // one wins.
    options.rules = allRuleSets();
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (!applyArgument(args, i, options, error)) {
            return std::nullopt;
        }
    }
    // Write and Check need a directory. Margins accepts one but does not require it.
    if (options.mode != Mode::Margins && options.directory.empty()) {
        error = "no directory given";
        return std::nullopt;
    }
    return options;
}

} // namespace chartgen
