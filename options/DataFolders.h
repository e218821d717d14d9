// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where Quorvane's data is: the folder the program ships, and the user's own data folder.
// One lookup for the window program and the batch simulator.

#include <filesystem>
#include <functional>
#include <string>

namespace qv {

// Reads an environment variable: null when it is not set.
using Environment = std::function<const char*(const char*)>;
// The environment of this process.
Environment ProcessEnvironment();

// The running program's own file (symbolic links resolved); empty where the system does not
// say.
std::filesystem::path ExecutablePath();

// Where an installed program keeps the data it ships: share/quorvane beside its bin/ folder.
std::filesystem::path InstalledDataFolder(const std::filesystem::path& executable);

// The data the program at `executable` ships: its installed folder when that holds
// chartdata/, else, for a program inside the build folder it was built in, the source tree's
// resources/data. Empty when neither holds it.
std::string ShippedDataFolder(const std::filesystem::path& executable);
// The same for this program.
std::string ShippedDataFolder();

// The user's data folder: $QUORVANE_DATA_DIR if set, else $XDG_DATA_HOME/quorvane, else
// $HOME/.local/share/quorvane; empty when none of them is set.
std::string UserDataFolder(const Environment& environment);

bool HoldsChartData(const std::string& folder);

} // namespace qv
