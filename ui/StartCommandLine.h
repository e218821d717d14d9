// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window program's command line.

#include <string>

#include "Startup.h"

namespace qv::ui {

// Reads the command line into options. Returns -1 when the program is to start, else its exit
// status: 0 after --help or --version (the text is in out), 2 for a command line it refuses (an
// unknown option, a value that is missing or not one the option takes; the reason is in err).
int ParseCommandLine(int argc, const char* const* argv, StartOptions& options, std::string& out,
                     std::string& err);

} // namespace qv::ui
