// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A report as text for people: the run, each session when there are few (or when asked),
// the figures over all deals, and the figures over sessions.

#include <ostream>

#include "Report.h"

namespace qv::sim {

// Sessions are listed one a line up to this many, unless asked otherwise.
inline constexpr std::size_t kListedSessions = 20;

void WriteTextReport(std::ostream& out, const Report& report, bool listSessions);

} // namespace qv::sim
