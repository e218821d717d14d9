// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sessions of a report as a CSV table for a spreadsheet: a header row, then one row a
// session in session order, with the figures the report describes over sessions.

#include <ostream>
#include <vector>

#include "SessionRecord.h"

namespace qv::sim {

void WriteSessionsCsv(std::ostream& out, const std::vector<SessionRecord>& sessions);

} // namespace qv::sim
