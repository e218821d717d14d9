// SPDX-License-Identifier: GPL-3.0-or-later
#include "output_set.h"

#include "alarm_sound.h"
#include "app_icon_art.h"
#include "bmp_writer.h"
#include "button_art.h"
#include "card_art.h"
#include "chart_grid_art.h"
#include "icon_art.h"
#include "jpeg_writer.h"
#include "png_writer.h"
#include "splash_art.h"
#include "table_art.h"
#include "wav_writer.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace artgen {
namespace {

// Cards are tiny: full chroma resolution and a high quality keep the red and
// black edges clean.
constexpr JpegSettings cardJpeg{95, ChromaSampling::Full444};

// Writes one JPEG per entry of allCards, named by cardFileName below cards/.
void addCards(std::vector<ArtFile>& files, const FontSet& fonts) {
    for (const CardFace& card : allCards()) {
        files.push_back(
            {"cards/" + cardFileName(card), encodeJpeg(renderCard(card, fonts), cardJpeg)});
    }
}

// The Tester table becomes bg1.jpg and the NormalPlay table becomes bg2.jpg.
void addTables(std::vector<ArtFile>& files, const FontSet& fonts) {
    constexpr JpegSettings tableJpeg{92, ChromaSampling::Full444};
    files.push_back({"data/bg1.jpg", encodeJpeg(renderTable(TableMode::Tester, fonts), tableJpeg)});
    files.push_back(
        {"data/bg2.jpg", encodeJpeg(renderTable(TableMode::NormalPlay, fonts), tableJpeg)});
}

// Names the output path, the printed word, the picture size and the text colour of one word
// button.
struct WordButton {
    const char* path;
    const char* word;
    QSize size;
    QColor ink;
};

// Pictures sit inside the button's border: 57 x 18 on a 65 x 24 button and
// 73 x 18 on the 81 x 24 options button.
void addButtons(std::vector<ArtFile>& files, const FontSet& fonts) {
    const WordButton words[] = {
        {"data/btnauto2.bmp", "AUTO", {57, 18}, QColor(24, 74, 170)},
        {"data/btnstop.bmp", "STOP", {57, 18}, QColor(196, 24, 24)},
        {"pictures/btnreset.bmp", "RESET", {57, 18}, QColor(150, 76, 0)},
        {"pictures/btnoptions.bmp", "OPTIONS", {73, 18}, QColor(70, 44, 130)},
        {"pictures/btndeal.bmp", "DEAL", {57, 18}, QColor(16, 112, 40)},
    };
    for (const WordButton& button : words) {
        files.push_back({button.path, encodeBmp24(renderWordButton(button.word, button.size,
                                                                   button.ink, fonts))});
    }
    // Icon buttons are encoded as 24-bit BMPs, the same format as the word buttons.
    const std::pair<const char*, Icon> icons[] = {
        {"pictures/btnsave.bmp", Icon::Save},
        {"pictures/btnopen.bmp", Icon::Open},
        {"pictures/btnrun.bmp", Icon::Run},
        {"pictures/btnexit.bmp", Icon::Exit},
    };
    for (const auto& [path, icon] : icons) {
        files.push_back({path, encodeBmp24(renderIcon(icon))});
    }
}

// Uses quality 92 like the tables, below the 95 used for cards and the chart grid.
void addSplash(std::vector<ArtFile>& files, const FontSet& fonts) {
    constexpr JpegSettings splashJpeg{92, ChromaSampling::Full444};
    files.push_back({"pictures/splash.jpg", encodeJpeg(renderSplash(fonts), splashJpeg)});
}

void addChartGrid(std::vector<ArtFile>& files, const FontSet& fonts) {
    constexpr JpegSettings gridJpeg{95, ChromaSampling::Full444};
    files.push_back({"pictures/chartgrid.jpg", encodeJpeg(renderChartGrid(fonts), gridJpeg)});
}

// The same sample rate goes to the renderer and to the WAV encoder, so the header matches the
// samples.
void addAlarm(std::vector<ArtFile>& files) {
    files.push_back(
        {"data/alarm.wav", encodeWavMono16(renderAlarm(alarmSampleRate), alarmSampleRate)});
}

// Adds one PNG for each size in appIconSizes, at the path appIconPath gives for that size.
void addAppIcons(std::vector<ArtFile>& files, const FontSet& fonts) {
    for (const int size : appIconSizes) {
        files.push_back({appIconPath(size), encodePng(renderAppIcon(size, fonts))});
    }
}

// Qt's raster engine picks its blending code by the processor it runs on, so a
// gradient or a turned glyph can come out a shade different on another machine.
// A PNG counts as the same when every pixel is within a few levels of the
// rendered one; every other file must match byte for byte.
bool samePicture(const ByteBuffer& stored, const ByteBuffer& rendered) {
    // Either buffer failing to decode as a PNG, or the two sizes differing, counts as a mismatch.
    QImage a;
    QImage b;
    if (!a.loadFromData(stored.data(), static_cast<int>(stored.size()), "PNG") ||
        !b.loadFromData(rendered.data(), static_cast<int>(rendered.size()), "PNG") ||
        a.size() != b.size()) {
        return false;
    }
    // Both images are converted to ARGB32, so each pixel is four bytes whatever format was stored;
    // the tolerance then applies to every channel on its own, so 200 against 205 passes and 200
    // against 207 fails.
    a = a.convertToFormat(QImage::Format_ARGB32);
    b = b.convertToFormat(QImage::Format_ARGB32);
    constexpr int tolerance = 6;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const unsigned char*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const unsigned char*>(b.constScanLine(y));
        for (int i = 0; i < a.width() * 4; ++i) {
            if (std::abs(rowA[i] - rowB[i]) > tolerance) return false;
        }
    }
    return true;
}

// Only a .png path gets the tolerant comparison; a .jpg, .bmp or .wav that differs by a single
// byte is reported.
bool sameArt(const std::string& path, const ByteBuffer& stored, const ByteBuffer& rendered) {
    if (stored == rendered) return true;
    return path.ends_with(".png") && samePicture(stored, rendered);
}

} // namespace

// For size 48 this gives "icons/hicolor/48x48/apps/quorvane.png".
std::string appIconPath(int size) {
    const std::string side = std::to_string(size);
    return "icons/hicolor/" + side + "x" + side + "/apps/quorvane.png";
}

// Files come out in this order (cards, tables, buttons, splash, chart grid, alarm, app icons), and
// writeArtFiles and differingArtFiles walk them in that order.
std::vector<ArtFile> renderAllArt(const FontSet& fonts) {
    std::vector<ArtFile> files;
    addCards(files, fonts);
    addTables(files, fonts);
    addButtons(files, fonts);
    addSplash(files, fonts);
    addChartGrid(files, fonts);
    addAlarm(files);
    addAppIcons(files, fonts);
    return files;
}

// The parent folder is created for every file; create_directories does nothing when the folder
// already exists.
void writeArtFiles(const std::vector<ArtFile>& files, const std::filesystem::path& folder) {
    for (const ArtFile& file : files) {
        const std::filesystem::path target = folder / file.relativePath;
        std::filesystem::create_directories(target.parent_path());
        writeBytes(target, file.bytes);
    }
}

std::vector<std::string> differingArtFiles(const std::vector<ArtFile>& files,
                                           const std::filesystem::path& folder) {
    std::vector<std::string> differing;
    for (const ArtFile& file : files) {
        // A missing file leaves the stream closed and the buffer empty, and the is_open test
        // reports it even when the rendered file is also empty.
        std::ifstream in(folder / file.relativePath, std::ios::binary);
        const ByteBuffer stored{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
        if (!in.is_open() || !sameArt(file.relativePath, stored, file.bytes)) {
            differing.push_back(file.relativePath);
        }
    }
    return differing;
}

} // namespace artgen
