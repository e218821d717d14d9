// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules.h"

#include <optional>
#include <string>
#include <vector>

namespace chartgen {

enum class Mode { Write, Check, Margins };

struct Options {
    Mode mode = Mode::Write;
    std::string directory;      // where the chart files are written or checked
    std::vector<RuleSet> rules; // all 32 unless --only narrows them
    int threads = 0;            // 0: one per core
    double marginLimit = 0.005; // --margins lists choices closer than this
};

// Parses the command line (without the program name); on failure, `error` tells why.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);

std::string usage();

} // namespace chartgen
