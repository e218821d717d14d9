// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A comparison's report: each side's figures, and each side's difference from the base with
// the standard error of the paired sessions beside that of two separate studies. As text for
// people, or as JSON.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "SessionRecord.h"

namespace qv::sim {

class JsonWriter;

struct ComparedSide {
    std::string name;
    std::string rules; // e.g. "6sdn"
    std::uint64_t optionsHash = 0;
    std::vector<SessionRecord> sessions; // the same sessions on every side, in session order
};

struct Comparison {
    std::uint64_t seed = 0;
    std::uint64_t dealsPerSession = 0;
    std::uint64_t sessionsAsked = 0; // more than were dealt when the comparison was stopped
    std::vector<ComparedSide> sides;
    std::size_t base = 0; // the side the others are compared with
    // The sides play alike (the same rules, players, decks and penetration), so that the same
    // seeds deal them the same cards until a reset of one of them starts a new shoe.
    bool sameCards = true;
    bool floor = true; // sessions ended when the bankroll could not cover the next bet
};

void WriteCompareText(std::ostream& out, const Comparison& comparison);
void WriteCompareJson(std::ostream& out, const Comparison& comparison);
// The members of the JSON report, into an object the writer has open.
void WriteCompareMembers(JsonWriter& json, const Comparison& comparison);

} // namespace qv::sim
