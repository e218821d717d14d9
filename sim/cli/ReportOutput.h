// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a report as the command line asked: text, JSON or the signature alone.

#include <ostream>

#include "Commands.h"
#include "sim/Report.h"

namespace qv::sim {

void WriteReport(std::ostream& out, const Report& report, const OutputOptions& options);

} // namespace qv::sim
