// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of quorvane-sim: parses it and runs the command it names.

#include <ostream>

namespace qv::sim {

// Returns the program's exit status; help, reports and messages go to the given streams. An
// output that could not be written whole (a full disk, a closed pipe) makes the status 1.
int RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

} // namespace qv::sim
