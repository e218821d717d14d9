// SPDX-License-Identifier: GPL-3.0-or-later
#include "InputFile.h"

#include <filesystem>
#include <system_error>

namespace qv::sim {

std::string MissingOrFolder(const std::string& path, std::string_view kind) {
    const std::string quoted = "\"" + path + "\"";
    // "the" in place of the article: the report "a.json", the options file "b.sav".
    const std::string the = "the " + std::string(kind.substr(kind.find(' ') + 1)) + " " + quoted;
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (status.type() == std::filesystem::file_type::not_found) return the + " does not exist";
    // A folder on the way that may not be entered, a loop of links: the system says why.
    if (ec) return the + " cannot be read: " + ec.message();
    if (std::filesystem::is_directory(status))
        return quoted + " is a folder, not " + std::string(kind);
    return {};
}

} // namespace qv::sim
