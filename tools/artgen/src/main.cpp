// SPDX-License-Identifier: GPL-3.0-or-later
// artgen: renders the card faces, table and splash pictures, button pictures,
// chart grid and alarm sound that the program ships.
//
// Usage: artgen OUTPUT_RESOURCES_DIR
//        artgen --check RESOURCES_DIR
// Writes OUTPUT/cards, OUTPUT/pictures, OUTPUT/data and OUTPUT/icons; --check renders
// everything again and names each file of the folder that differs. The output depends only
// on this program and the DejaVu font files, so running it twice gives the same bytes.

#include "chart_grid_art.h"
#include "font_set.h"
#include "output_set.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <exception>

namespace {

int check(const std::vector<artgen::ArtFile>& files, const char* folder) {
    const auto differing = artgen::differingArtFiles(files, folder);
    for (const std::string& path : differing) {
        std::fprintf(stderr, "artgen: %s/%s is not what artgen renders\n", folder, path.c_str());
    }
    if (!differing.empty()) {
        std::fprintf(stderr, "artgen: run tools/artgen/regenerate.sh and commit the files\n");
        return 1;
    }
    std::printf("artgen: the %zu files below %s are what artgen renders\n", files.size(), folder);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const bool checking = argc == 3 && std::strcmp(argv[1], "--check") == 0;
    if (argc != 2 && !checking) {
        std::fprintf(stderr, "usage: %s OUTPUT_RESOURCES_DIR\n       %s --check RESOURCES_DIR\n",
                     argv[0], argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        const auto fonts = artgen::FontSet::load(artgen::defaultFontFolder());
        const auto files = artgen::renderAllArt(fonts);
        if (checking) return check(files, argv[2]);
        artgen::writeArtFiles(files, argv[1]);
        std::printf("artgen: wrote %zu files below %s\n", files.size(), argv[1]);
        std::printf("artgen: chart cell width %d px (two characters of 15-px DejaVu Sans Mono)\n",
                    artgen::chartCellWidth(fonts));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "artgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
