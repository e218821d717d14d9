// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Start-up: the windows created in their order, the splash leading to the table.

#include <cstdint>
#include <string>

class QApplication;

namespace qv::ui {

struct StartOptions {
    bool seeded = false;
    std::uint64_t seed = 0;
    std::string snapshot; // a picture of a window, then leave
    std::string window = "table";
    int deals = 0;
    bool untilSplit = false;
    double benchDeals = 0;   // an automatic run of this many deals, timed
    bool benchStop = false;  // how soon a click on Auto ends a run
    double benchSeconds = 0; // an automatic run of this many seconds
    int benchStudy = 0;      // a study of this many sessions, timed
    bool benchAlone = false; // ... without the comparison with flat betting
    bool benchQuiet = false; // ... without live updates
};

// Creates every window, runs the message loop until the main window closes, and returns the
// program's exit code.
int RunProgram(QApplication& app, const StartOptions& options);

} // namespace qv::ui
