// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures of the windows for people without a desktop, and a timed automatic run.

#include "AppWindows.h"
#include "Startup.h"

namespace qv::ui {

// Shows the chosen window (after the table has played the asked deals), saves its picture and
// returns the exit code.
int SaveSnapshot(AppWindows& windows, const StartOptions& options);

// Runs deals with the Auto button in the real window until about that many were played, or
// for about that many seconds (0: no such bound); prints the deals per second.
int BenchAutomaticRun(TableWindow& form, double deals, double seconds = 0);

// A study of the table's settings in the real window, options.benchStudy sessions of 10,000
// deals (or options.deals) (with the comparison and live updates unless told otherwise); prints the
// deals per second.
int BenchStudy(TableWindow& form, const StartOptions& options);

// Starts an automatic run, clicks Auto a second later and prints how long the run took to end.
int BenchStopLatency(TableWindow& form);

} // namespace qv::ui
