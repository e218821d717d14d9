// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the strategy charts and the default options file are found.

#include <ostream>
#include <string>

#include "options/DataFolders.h"

namespace qv::sim {

// The data folder when none is named: the user's data folder (as the window program finds
// it) if it holds chartdata/, else the folder the program ships; empty when there is neither.
std::string FindDataFolder(const Environment& environment);

// What to tell the user when FindDataFolder finds nothing.
std::string NoDataFolderMessage();

// The default options file: the data folder's, else the shipped one.
std::string DefaultOptionsPath(const std::string& dataFolder);

} // namespace qv::sim
