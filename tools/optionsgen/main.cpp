// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the shipped options files: the settings of a first test, and the betting systems.
//
//   optionsgen FILE               the default options file
//   optionsgen --systems FOLDER   one options file per betting system

#include <cstdio>
#include <cstring>
#include <string>

#include "betting/Systems.h"
#include "options/OptionsFile.h"
#include "options/SettingsImage.h"

namespace {

bool Write(const std::string& path, const qv::SettingsImage& settings) {
    const std::string error = qv::WriteFileAtomically(path, settings.bytes);
    if (error.empty()) return true;
    std::fprintf(stderr, "optionsgen: %s\n", error.c_str());
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--systems") != 0)
        return Write(argv[1], qv::DefaultSettings()) ? 0 : 1;
    if (argc == 3 && std::strcmp(argv[1], "--systems") == 0) {
        for (const qv::BettingSystem& system : qv::ShippedSystems())
            if (!Write(std::string(argv[2]) + "/" + std::string(system.file),
                       qv::SystemSettings(system)))
                return 1;
        return 0;
    }
    std::fputs("usage: optionsgen FILE\n       optionsgen --systems FOLDER\n", stderr);
    return 2;
}
