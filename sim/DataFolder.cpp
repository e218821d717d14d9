// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFolder.h"

#include <filesystem>
#include <system_error>

#include "options/OptionsFile.h"

namespace qv::sim {

namespace {
// The error_code overload makes a missing or unreadable path count as no file instead of throwing.
bool IsFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}
} // namespace

std::string FindDataFolder(const Environment& environment) {
    const std::string own = UserDataFolder(environment);
    return HoldsChartData(own) ? own : ShippedDataFolder();
}

std::string NoDataFolderMessage() {
    return "cannot find the data Quorvane ships: \"" +
           InstalledDataFolder(ExecutablePath()).string() +
           "\" holds no chartdata folder; name a data folder with --data";
}

std::string DefaultOptionsPath(const std::string& dataFolder) {
    const std::string own = dataFolder + "/" + kDefaultOptionsFile;
    const std::string shipped = ShippedDataFolder();
    // The data folder's own file is preferred; when nothing ships, its path is returned even if no
    // file is there, so the caller still has a path to name.
    if (IsFile(own) || shipped.empty()) return own;
    return shipped + "/" + kDefaultOptionsFile;
}

} // namespace qv::sim
