#include "DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "options/OptionsFile.h"

namespace qv::sim {

namespace {
bool IsFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::string Variable(const Environment& environment, const char* name) {
    const char* value = environment(name);
    return value ? value : "";
}
} // namespace

Environment ProcessEnvironment() {
    return [](const char* name) -> const char* { return std::getenv(name); };
}

std::string ShippedDataFolder() {
    return QUORVANE_SHIPPED_DATA;
}

bool HoldsChartData(const std::string& folder) {
    std::error_code ec;
    return !folder.empty() && std::filesystem::is_directory(folder + "/chartdata", ec);
}

std::string FindDataFolder(const Environment& environment) {
    const std::string explicitFolder = Variable(environment, "QUORVANE_DATA_DIR");
    if (HoldsChartData(explicitFolder)) return explicitFolder;
    std::string base = Variable(environment, "XDG_DATA_HOME");
    if (base.empty()) {
        const std::string home = Variable(environment, "HOME");
        if (!home.empty()) base = home + "/.local/share";
    }
    if (!base.empty() && HoldsChartData(base + "/quorvane")) return base + "/quorvane";
    return ShippedDataFolder();
}

std::string DefaultOptionsPath(const std::string& dataFolder) {
    const std::string own = dataFolder + "/" + kDefaultOptionsFile;
    if (IsFile(own)) return own;
    return ShippedDataFolder() + "/" + kDefaultOptionsFile;
}

} // namespace qv::sim
