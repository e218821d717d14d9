// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the table is played, and where its automatic run stands.

namespace qv {

// Tester deals with the bet the progression chooses; Normal Play lets the player type each
// bet. Each has its own table picture.
enum class TableMode { Tester, NormalPlay };

constexpr const char* BackgroundOf(TableMode mode) {
    return mode == TableMode::NormalPlay ? "bg2.jpg" : "bg1.jpg";
}

// The automatic run: off (the table is drawn deal by deal), dealing, or asked to stop after
// the deal in progress.
enum class AutoRun : signed char { Stopping = -1, Off = 0, Running = 1 };

} // namespace qv
