// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules.h"

namespace chartgen {

std::string RuleSet::name() const {
    std::string name;
    // Writes one digit for the deck count. fromName accepts only 2, 4, 6 and 8, and this formula
    // is exact only for single digits.
    name += static_cast<char>('0' + decks);
    name += hitsSoft17 ? 'h' : 's';
    name += doubleAfterSplit ? 'd' : 'n';
    name += lateSurrender ? 'l' : 'n';
    return name;
}

std::optional<RuleSet> RuleSet::fromName(std::string_view name) {
    if (name.size() != 4) {
        return std::nullopt;
    }
    // Maps a character to its yes or no letter and gives an empty result for anything else. Case
    // matters, so "6HDL" is rejected.
    const auto pick = [](char c, char yes, char no) -> std::optional<bool> {
        if (c == yes) {
            return true;
        }
        if (c == no) {
            return false;
        }
        return std::nullopt;
    };
    const auto h17 = pick(name[1], 'h', 's');
    const auto das = pick(name[2], 'd', 'n');
    const auto ls = pick(name[3], 'l', 'n');
    // A non-digit gives a value outside the allowed deck counts, and the check below rejects it.
    const int decks = name[0] - '0';
    if (!h17 || !das || !ls || (decks != 2 && decks != 4 && decks != 6 && decks != 8)) {
        return std::nullopt;
    }
    return RuleSet{decks, *h17, *das, *ls};
}

std::vector<RuleSet> allRuleSets() {
    std::vector<RuleSet> all;
    // The loop nesting fixes the order: decks first, then 's' before 'h', 'd' before 'n', and 'n'
    // before 'l'. So the list starts "2sdn", "2sdl" and holds 4×2×2×2 = 32 sets.
    for (int decks : kDeckCounts) {
        for (bool h17 : {false, true}) {
            for (bool das : {true, false}) {
                for (bool ls : {false, true}) {
                    all.push_back(RuleSet{decks, h17, das, ls});
                }
            }
        }
    }
    return all;
}

} // namespace chartgen
