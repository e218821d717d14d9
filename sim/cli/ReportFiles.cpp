// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportFiles.h"

#include <filesystem>
#include <span>
#include <system_error>
#include <unistd.h>

#include "options/AtomicFile.h"

namespace qv::sim {

namespace fs = std::filesystem;

namespace {

// What keeps a report from its file, or nothing.
std::string Obstacle(const ReportFile& file) {
    // Checks the name first, then the folder; a bare file name has an empty parent and is checked
    // in ".".
    if (file.path.ends_with(".sav"))
        return "a report is not written over an options file (a name ending in .sav)";
    const fs::path folder = fs::path(file.path).parent_path();
    const std::string name = folder.empty() ? "." : folder.string();
    std::error_code ec;
    if (!fs::is_directory(name, ec)) return "the folder \"" + name + "\" does not exist";
    if (::access(name.c_str(), W_OK) != 0) return "the folder \"" + name + "\" cannot be written";
    return {};
}

} // namespace

// seen starts as others and grows with each checked file, so a file that is the same as an earlier
// one in files is caught too. The first obstacle found ends the check.
bool CheckReportFiles(const std::vector<ReportFile>& files, const std::vector<ReportFile>& others,
                      std::ostream& err) {
    std::vector<ReportFile> seen = others;
    for (const ReportFile& file : files) {
        if (file.path.empty()) continue;
        std::string obstacle = Obstacle(file);
        for (const ReportFile& other : seen)
            if (obstacle.empty() && !other.path.empty() && SameFile(file.path, other.path))
                obstacle = "it is also " + other.what;
        if (!obstacle.empty()) {
            err << "quorvane-sim: cannot write " << file.what << " to \"" << file.path
                << "\": " << obstacle << "\n";
            return false;
        }
        // Later files are compared against this one as well.
        seen.push_back(file);
    }
    return true;
}

// The text's bytes are passed as a uint8_t span; an empty error string means the file was written.
bool SaveReportFile(const ReportFile& file, std::string_view text, std::ostream& err) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const std::string error = WriteFileAtomically(file.path, std::span(bytes, text.size()));
    if (error.empty()) return true;
    err << "quorvane-sim: " << file.what << " was not written: " << error << "\n";
    return false;
}

} // namespace qv::sim
