// SPDX-License-Identifier: GPL-3.0-or-later
#include "Report.h"

#include "Hashing.h"

namespace qv::sim {

std::uint64_t RunSignature(const std::vector<SessionRecord>& sessions) {
    Fnv1a64 hash;
    for (const SessionRecord& r : sessions)
        hash.AddWord(r.signature);
    return hash.Value();
}

} // namespace qv::sim
