#include "InputFile.h"

#include <filesystem>
#include <system_error>

namespace qv::sim {

std::string MissingOrFolder(const std::string& path, std::string_view kind) {
    const std::string quoted = "\"" + path + "\"";
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        // "the" in place of the article: the report "a.json", the options file "b.sav".
        const std::string_view name = kind.substr(kind.find(' ') + 1);
        return "the " + std::string(name) + " " + quoted + " does not exist";
    }
    if (std::filesystem::is_directory(path, ec))
        return quoted + " is a folder, not " + std::string(kind);
    return {};
}

} // namespace qv::sim
