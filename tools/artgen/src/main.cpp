// artgen: renders the card faces, table and splash pictures, button pictures,
// chart grid and alarm sound that the program ships.
//
// Usage: artgen OUTPUT_RESOURCES_DIR
// Writes OUTPUT/cards, OUTPUT/pictures and OUTPUT/data. The output depends only
// on this program and the DejaVu font files, so running it twice gives the same
// bytes.

#include "chart_grid_art.h"
#include "font_set.h"
#include "output_set.h"

#include <QGuiApplication>
#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_RESOURCES_DIR\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        const auto fonts = artgen::FontSet::load(artgen::defaultFontFolder());
        const auto files = artgen::renderAllArt(fonts);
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
