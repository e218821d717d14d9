#pragma once
// Where the strategy charts and the default options file are found.

#include <functional>
#include <string>

namespace qv::sim {

// The folder the program ships its data in (it holds chartdata/).
std::string ShippedDataFolder();

// Reads an environment variable: null when it is not set.
using Environment = std::function<const char*(const char*)>;
// The environment of this process.
Environment ProcessEnvironment();

// The data folder when none is named: $QUORVANE_DATA_DIR if it holds chartdata/, else the
// user's data folder ($XDG_DATA_HOME/quorvane, by default ~/.local/share/quorvane) if it holds
// chartdata/, else the shipped folder.
std::string FindDataFolder(const Environment& environment);

bool HoldsChartData(const std::string& folder);

// The default options file: the data folder's, else the shipped one.
std::string DefaultOptionsPath(const std::string& dataFolder);

} // namespace qv::sim
