// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Betting systems by name. A system is an options file in the systems folder of the data
// folder, named as the file is without its ".sav": the systems Quorvane ships ("martingale",
// "paroli" ...) and any options file the user puts there.

#include <string>
#include <vector>

namespace qv::sim {

struct SystemFile {
    std::string name;        // "martingale"
    std::string path;        // its options file
    std::string description; // one line; empty for a file the program does not ship
};

// The systems folder of the data folder, else the shipped one when the data folder has none.
std::string SystemsFolder(const std::string& dataDir);

// The systems of the data folder: those the program ships, in their order, then the user's
// own options files in the folder by name. A shipped system missing from the user's folder
// is taken from the shipped data.
std::vector<SystemFile> ListSystems(const std::string& dataDir);

// The options file a word on the command line names: the word itself when something exists at
// that path (a path wins), else the system of that name in the data folder; the word as it is
// when it is neither, with `hint` then saying where names are listed.
std::string OptionsFileNamed(const std::string& word, const std::string& dataDir,
                             std::string& hint);

} // namespace qv::sim
