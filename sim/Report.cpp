// SPDX-License-Identifier: GPL-3.0-or-later
#include "Report.h"

#include "Hashing.h"

namespace qv::sim {

std::string_view FloorWords(bool floor) {
    return floor ? "A session ends when its bankroll cannot cover the next bet."
                 : "Sessions bet on below zero (no floor).";
}

std::uint64_t RunSignature(const std::vector<SessionRecord>& sessions) {
    Fnv1a64 hash;
    // Each session's signature is added as one word in session order, so reordering the sessions
    // changes the run's signature too.
    for (const SessionRecord& r : sessions)
        hash.AddWord(r.signature);
    return hash.Value();
}

} // namespace qv::sim
