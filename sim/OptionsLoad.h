// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading an options file for a run or a description, with clear words for a file that is
// not one.

#include <optional>
#include <string>

#include "options/SettingsImage.h"

namespace qv::sim {

struct LoadedOptions {
    SettingsImage settings;
    std::string note; // e.g. that only the first 663 bytes of a longer file count
};

// Nothing when the file is missing, unreadable or shorter than an options file, with
// `error` saying which.
std::optional<LoadedOptions> LoadOptionsFile(const std::string& path, std::string& error);

} // namespace qv::sim
