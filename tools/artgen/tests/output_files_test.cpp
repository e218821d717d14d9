// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_icon_art.h"
#include "bmp_writer.h"
#include "card_art.h"
#include "chart_grid_art.h"
#include "output_set.h"
#include "test_fonts.h"

#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>

namespace artgen {
namespace {

// Qt picks the decoder from the bytes; undecodable data gives a null image.
QImage decode(const ByteBuffer& bytes) {
    return QImage::fromData(bytes.data(), static_cast<int>(bytes.size()));
}

// Every shipped picture path with the exact size it must decode to.
std::map<std::string, QSize> expectedPictures() {
    std::map<std::string, QSize> sizes;
    for (const CardFace& card : allCards()) {
        sizes["cards/" + cardFileName(card)] = cardPixelSize(card);
    }
    // Chained assignment gives both table backgrounds 640 x 414.
    sizes["data/bg1.jpg"] = sizes["data/bg2.jpg"] = {640, 414};
    sizes["data/btnauto2.bmp"] = sizes["data/btnstop.bmp"] = {57, 18};
    sizes["pictures/btnreset.bmp"] = sizes["pictures/btndeal.bmp"] = {57, 18};
    sizes["pictures/btnoptions.bmp"] = {73, 18};
    for (const char* icon : {"save", "open", "run", "exit"}) {
        sizes[std::string("pictures/btn") + icon + ".bmp"] = {32, 32};
    }
    sizes["pictures/splash.jpg"] = {640, 480};
    sizes["pictures/chartgrid.jpg"] = {550, 590};
    for (const int side : appIconSizes) {
        sizes[appIconPath(side)] = {side, side};
    }
    return sizes;
}

class ArtFilesTest : public ::testing::Test {
protected:
    // Renders all art once for the whole suite; every TEST_F reads the same list, which is freed
    // in TearDownTestSuite.
    static void SetUpTestSuite() { files_ = new std::vector<ArtFile>(renderAllArt(testFonts())); }
    static void TearDownTestSuite() { delete files_; }
    static const std::vector<ArtFile>& files() { return *files_; }

private:
    static inline std::vector<ArtFile>* files_ = nullptr;
};

// Throws instead of returning a pointer, so EXPECT_NO_THROW can check that a path is present and
// other tests stop on a missing file.
const ArtFile& findFile(const std::vector<ArtFile>& files, const std::string& path) {
    const auto it = std::find_if(files.begin(), files.end(),
                                 [&](const ArtFile& file) { return file.relativePath == path; });
    if (it == files.end()) {
        throw std::runtime_error("no file " + path);
    }
    return *it;
}

TEST_F(ArtFilesTest, EveryShippedPictureDecodesAtItsExactSize) {
    const auto expected = expectedPictures();
    std::size_t pictures = 0;
    for (const ArtFile& file : files()) {
        // The alarm is the one non-picture file; it is checked for presence at the end.
        if (file.relativePath == "data/alarm.wav") {
            continue;
        }
        ++pictures;
        const auto it = expected.find(file.relativePath);
        // Any file not in the expected map fails the test.
        ASSERT_NE(it, expected.end()) << "unexpected file " << file.relativePath;
        const QImage image = decode(file.bytes);
        ASSERT_FALSE(image.isNull()) << file.relativePath;
        EXPECT_EQ(image.size(), it->second) << file.relativePath;
        if (file.relativePath.ends_with(".jpg")) {
            // A 24-bit colour JPEG decodes to Format_RGB32, which is what this checks.
            EXPECT_EQ(image.format(), QImage::Format_RGB32) << "not 24-bit " << file.relativePath;
        }
        if (file.relativePath.ends_with(".bmp")) {
            // Offset 28 of a BMP holds the 2-byte bits-per-pixel field and offset 30 the low byte
            // of the compression field, where 0 means uncompressed.
            EXPECT_EQ(file.bytes[28] | file.bytes[29] << 8, 24) << file.relativePath;
            EXPECT_EQ(file.bytes[30], 0) << "compressed " << file.relativePath;
        }
    }
    // The count must match the map, so every expected picture was produced.
    EXPECT_EQ(pictures, expected.size());
    EXPECT_NO_THROW(findFile(files(), "data/alarm.wav"));
}

// The icon is a rounded tile: clear in its corners, solid where the cards lie, at every size.
TEST_F(ArtFilesTest, AppIconIsClearInItsCornersAndSolidInItsMiddle) {
    for (const int side : appIconSizes) {
        const QImage icon = decode(findFile(files(), appIconPath(side)).bytes);
        ASSERT_TRUE(icon.hasAlphaChannel()) << side;
        const int last = side - 1;
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)}) {
            EXPECT_EQ(qAlpha(icon.pixel(corner)), 0)
                << side << " at " << corner.x() << "," << corner.y();
        }
        // The centre pixel must be fully opaque at every icon size.
        EXPECT_EQ(qAlpha(icon.pixel(side / 2, side / 2)), 255) << side;
    }
}

// Rendering must be deterministic: same order, same paths, same bytes.
TEST_F(ArtFilesTest, RenderingAgainGivesTheSameBytes) {
    const std::vector<ArtFile> again = renderAllArt(testFonts());
    ASSERT_EQ(again.size(), files().size());
    for (std::size_t i = 0; i < again.size(); ++i) {
        EXPECT_EQ(again[i].relativePath, files()[i].relativePath);
        // EXPECT_TRUE on == keeps gtest from printing whole byte buffers on failure.
        EXPECT_TRUE(again[i].bytes == files()[i].bytes) << again[i].relativePath;
    }
}

TEST_F(ArtFilesTest, JpegKeepsTheChartGridLinesClean) {
    const QImage original = renderChartGrid(testFonts());
    const QImage decoded = decode(findFile(files(), "pictures/chartgrid.jpg").bytes)
                               .convertToFormat(QImage::Format_RGB32);
    int worst = 0;
    double total = 0.0;
    for (int y = 0; y < original.height(); ++y) {
        for (int x = 0; x < original.width(); ++x) {
            const QRgb a = original.pixel(x, y);
            const QRgb b = decoded.pixel(x, y);
            // A pixel's error is its largest channel difference.
            const int error =
                std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                          std::abs(qBlue(a) - qBlue(b))});
            worst = std::max(worst, error);
            total += error;
        }
    }
    const double mean = total / (original.width() * original.height());
    std::printf("chart grid JPEG error: mean %.3f, worst %d of 255\n", mean, worst);
    // Mean error under one level and no pixel off by 64 or more.
    EXPECT_LT(mean, 1.0);
    EXPECT_LT(worst, 64);
}

TEST(BmpWriter, RoundTripsPixelsOfAnOddWidthImage) {
    // 5 px of 3 bytes need one byte of padding per row; rows are stored bottom-up.
    QImage image(5, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            // Each channel varies with x or y differently, so a flipped row order or swapped
            // channels would show.
            image.setPixel(x, y, qRgb(x * 50, y * 100, 255 - x * 40));
        }
    }
    const ByteBuffer bytes = encodeBmp24(image);
    // 5 x 3 = 15 bytes per row, padded to 16; three rows give 48, plus the 54-byte header.
    EXPECT_EQ(bytes.size(), 54u + 3u * 16u);
    const QImage decoded = decode(bytes).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(decoded.size(), image.size());
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(decoded.pixel(x, y), image.pixel(x, y)) << x << "," << y;
        }
    }
}

} // namespace
} // namespace artgen
