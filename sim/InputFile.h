// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The first words on an input file that cannot be read: missing, or a folder.

#include <string>
#include <string_view>

namespace qv::sim {

// Empty when `path` names something other than a folder; else what is wrong with it, for
// example `the report "a.json" does not exist`, `the report "a.json" cannot be read:
// Permission denied` (in a folder that may not be entered) or `"runs" is a folder, not a
// report`. `kind` names the file with its article: "an options file", "a report".
std::string MissingOrFolder(const std::string& path, std::string_view kind);

} // namespace qv::sim
