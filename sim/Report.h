// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A run's report: what was run, and the records of its sessions. A run and a merge of runs
// both make one; the text and JSON forms are written from it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "SessionRecord.h"

namespace qv::sim {

struct RunHeader {
    std::string optionsFile;       // as it was named
    std::uint64_t optionsHash = 0; // FNV-1a 64 of the 663 bytes the sessions were dealt with
    std::string rules;             // e.g. "6sdn": the strategy chart's rule set
    std::uint64_t seed = 0;        // master seed
    std::uint64_t dealsPerSession = 0;
    // Sessions ended when the bankroll could not cover the next bet; a report that does not
    // say so was dealt by a version that bet on below zero.
    bool floor = true;
};

struct Report {
    RunHeader header;
    std::vector<SessionRecord> sessions; // in session order
};

// What the sessions did when the bankroll could not cover the next bet, in a sentence.
std::string_view FloorWords(bool floor);

// The run's signature: FNV-1a 64 over the sessions' signatures (as words) in session order. Each of
// those hashes every settlement of its session, so the signature changes when any deal does.
std::uint64_t RunSignature(const std::vector<SessionRecord>& sessions);

} // namespace qv::sim
