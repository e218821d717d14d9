// SPDX-License-Identifier: GPL-3.0-or-later
#include "SystemFiles.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "betting/Systems.h"
#include "options/DataFolders.h"

namespace qv::sim {

namespace fs = std::filesystem;

namespace {

// Names get this ending added by FileOfSystem, and NameOf strips it from file names.
constexpr std::string_view kEnding = ".sav";

// The error_code overload makes a path that cannot be inspected count as no file, instead of
// throwing.
bool IsFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

fs::path FolderOf(const std::string& dataDir) {
    return fs::path(dataDir) / std::string(kSystemsFolder);
}

// Empty when there is no shipped data folder, and FileOfSystem then skips it.
std::string ShippedFolder() {
    const std::string shipped = ShippedDataFolder();
    return shipped.empty() ? std::string() : FolderOf(shipped).string();
}

// The file of a system named `name` (the ".sav" may be given), in the data folder's systems
// folder, else the shipped one; empty when there is none.
std::string FileOfSystem(std::string name, const std::string& dataDir) {
    // A name with a slash or a leading dot (such as "..") is never looked up, so only files
    // directly inside a systems folder are found.
    if (name.empty() || name.find('/') != std::string::npos || name.front() == '.') return {};
    // "paroli" becomes "paroli.sav"; "paroli.sav" stays as it is.
    if (!name.ends_with(kEnding)) name += kEnding;
    // The data folder is tried before the shipped one, so the user's copy of a shipped system
    // wins.
    for (const std::string& folder : {FolderOf(dataDir).string(), ShippedFolder()})
        if (!folder.empty() && IsFile(fs::path(folder) / name))
            return (fs::path(folder) / name).string();
    return {};
}

// Expects a name that ends in ".sav" and is longer than that: "martingale.sav" gives "martingale".
std::string NameOf(std::string_view file) {
    return std::string(file.substr(0, file.size() - kEnding.size()));
}

// The options files in the folder that the program does not ship, sorted by name.
std::vector<SystemFile> OwnSystems(const fs::path& folder) {
    std::vector<SystemFile> own;
    std::error_code ec;
    // With the error_code overload, a missing or unreadable folder gives no entries rather than an
    // exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        const std::string file = entry.path().filename().string();
        std::error_code fileError;
        // Skips files without the ending, a bare ".sav" whose name would be empty, and entries
        // that are not regular files.
        if (!file.ends_with(kEnding) || file.size() == kEnding.size() ||
            !entry.is_regular_file(fileError))
            continue;
        // A file with a shipped system's name is left out, because ListSystems has already listed
        // it with its description.
        const auto shipped = ShippedSystems();
        if (std::none_of(shipped.begin(), shipped.end(),
                         [&](const BettingSystem& s) { return s.file == file; }))
            own.push_back({NameOf(file), entry.path().string(), {}});
    }
    // Plain string order, so capital letters sort before small ones.
    std::sort(own.begin(), own.end(),
              [](const SystemFile& a, const SystemFile& b) { return a.name < b.name; });
    return own;
}

} // namespace

// Falls back to the data folder's path even when it does not exist, so messages still name a
// folder.
std::string SystemsFolder(const std::string& dataDir) {
    std::error_code ec;
    const fs::path own = FolderOf(dataDir);
    if (fs::is_directory(own, ec)) return own.string();
    const std::string shipped = ShippedFolder();
    return shipped.empty() ? own.string() : shipped;
}

std::vector<SystemFile> ListSystems(const std::string& dataDir) {
    std::vector<SystemFile> systems;
    // Shipped systems keep their shipped order, and one whose file is in neither folder is
    // dropped.
    for (const BettingSystem& system : ShippedSystems()) {
        const std::string name = NameOf(system.file);
        const std::string path = FileOfSystem(name, dataDir);
        if (!path.empty()) systems.push_back({name, path, std::string(system.description)});
    }
    const std::vector<SystemFile> own = OwnSystems(FolderOf(dataDir));
    systems.insert(systems.end(), own.begin(), own.end());
    return systems;
}

std::string OptionsFileNamed(const std::string& word, const std::string& dataDir,
                             std::string& hint) {
    std::error_code ec;
    // symlink_status lets a link that points nowhere still count as a path, so it is returned as
    // given.
    if (fs::exists(fs::symlink_status(word, ec))) return word;
    const std::string system = FileOfSystem(word, dataDir);
    if (!system.empty()) return system;
    // A word with a slash was meant as a path, so it gets no hint.
    if (!word.empty() && word.find('/') == std::string::npos)
        hint = "\"" + word +
               "\" is not the name of a betting system either; \"quorvane-sim "
               "systems\" lists them";
    return word;
}

} // namespace qv::sim
