// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionRecord.h"

namespace qv::sim {

std::string_view StopName(StopKind stop) {
    switch (stop) {
    case StopKind::Upper: return "upper";
    case StopKind::Lower: return "lower";
    case StopKind::Floor: return "floor";
    case StopKind::None: break;
    }
    // StopKind::None breaks out to this shared return, so None, and any value outside the four
    // cases, is named "none".
    return "none";
}

bool ParseStop(std::string_view name, StopKind& stop) {
    // Tries each kind through StopName, so only the four names StopName writes are accepted; on
    // false, stop is left as it was.
    for (StopKind k : {StopKind::None, StopKind::Upper, StopKind::Lower, StopKind::Floor})
        if (StopName(k) == name) {
            stop = k;
            return true;
        }
    return false;
}

} // namespace qv::sim
