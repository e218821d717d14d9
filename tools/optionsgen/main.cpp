// Writes the shipped default options file: the settings of a first test.
//
//   optionsgen FILE

#include <cstdio>

#include "options/OptionsFile.h"
#include "options/SettingsImage.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: optionsgen FILE\n", stderr);
        return 2;
    }
    const qv::SettingsImage defaults = qv::DefaultSettings();
    const std::string error = qv::WriteFileAtomically(argv[1], defaults.bytes);
    if (!error.empty()) {
        std::fprintf(stderr, "optionsgen: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
