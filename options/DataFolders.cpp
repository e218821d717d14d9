// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFolders.h"

#include <cstdlib>
#include <system_error>

namespace qv {

namespace fs = std::filesystem;

namespace {
// An unset variable and one set to an empty value both come back as an empty string, so callers
// treat the two alike.
std::string Variable(const Environment& environment, const char* name) {
    const char* value = environment(name);
    return value ? value : "";
}

// The folder is resolved through links and dots, the file is compared as spelled. For example,
// with base /b/build, the file /b/build/app/q gives "app/q" and counts as inside, while /b/other/q
// gives "../other/q" and does not. Paths that cannot be related give an empty result and count as
// outside.
bool IsInside(const fs::path& file, const fs::path& folder) {
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(folder, ec);
    if (ec || base.empty()) return false;
    const fs::path relative = file.lexically_relative(base);
    return !relative.empty() && *relative.begin() != "..";
}
} // namespace

Environment ProcessEnvironment() {
    return [](const char* name) -> const char* { return std::getenv(name); };
}

fs::path ExecutablePath() {
    std::error_code ec;
    // /proc/self/exe exists only where the system provides it; on any error the path is empty.
    fs::path path = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : path;
}

fs::path InstalledDataFolder(const fs::path& executable) {
    // lexically_normal collapses any ".." left by joining the folder to the executable's
    // directory.
    return (executable.parent_path() / QUORVANE_DATA_FROM_BIN).lexically_normal();
}

std::string ShippedDataFolder(const fs::path& executable) {
    if (executable.empty()) return {};
    const std::string installed = InstalledDataFolder(executable).string();
    // The installed folder wins; the source tree is used only for a program lying inside the build
    // folder.
    if (HoldsChartData(installed)) return installed;
    if (IsInside(executable, QUORVANE_BUILD_DIR) && HoldsChartData(QUORVANE_SOURCE_DATA))
        return QUORVANE_SOURCE_DATA;
    return {};
}

std::string ShippedDataFolder() {
    return ShippedDataFolder(ExecutablePath());
}

std::string UserDataFolder(const Environment& environment) {
    // The explicit variable overrides XDG_DATA_HOME and HOME.
    const std::string explicitFolder = Variable(environment, "QUORVANE_DATA_DIR");
    if (!explicitFolder.empty()) return explicitFolder;
    std::string base = Variable(environment, "XDG_DATA_HOME");
    if (base.empty()) {
        const std::string home = Variable(environment, "HOME");
        if (home.empty()) return {};
        base = home + "/.local/share";
    }
    return base + "/quorvane";
}

bool HoldsChartData(const std::string& folder) {
    std::error_code ec;
    // The error_code overload makes a missing or unreadable folder give false instead of throwing.
    return !folder.empty() && fs::is_directory(folder + "/chartdata", ec);
}

} // namespace qv
