// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chartgen {

// One rule set of the table, named like its chart file: deck digit, 's'/'h' (dealer stands on all
// 17s / hits soft 17), 'd'/'n' (double after split allowed or not), 'n'/'l' (no surrender / late
// surrender). Example: "6hdl".
struct RuleSet {
    int decks = 6;
    bool hitsSoft17 = false;
    bool doubleAfterSplit = true;
    bool lateSurrender = false;

    std::string name() const;
    static std::optional<RuleSet> fromName(std::string_view name);

    bool operator==(const RuleSet&) const = default;
};

inline constexpr int kDeckCounts[] = {2, 4, 6, 8};

// The 32 rule sets in file-name order.
std::vector<RuleSet> allRuleSets();

} // namespace chartgen
