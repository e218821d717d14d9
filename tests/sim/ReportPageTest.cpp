// SPDX-License-Identifier: GPL-3.0-or-later
// The report page as a person sees it: Debian's chromium, headless and with every network
// address out of reach, opens the page of a run and takes a screenshot, in which the
// histogram's bars and the fan chart's bands must be drawn, one above the other.

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <cstdlib>

#include "sim/SvgCharts.h"

namespace {

// The pixels of a colour (within a small tolerance for smoothing) and their mean height.
struct Patch {
    int pixels = 0;
    double meanY = 0;
};

Patch PatchOf(const QImage& image, const char* colour) {
    const QColor target(colour);
    Patch patch;
    double sumY = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - target.red()) + std::abs(c.green() - target.green()) +
                    std::abs(c.blue() - target.blue()) <=
                12) {
                ++patch.pixels;
                sumY += y;
            }
        }
    if (patch.pixels > 0) patch.meanY = sumY / patch.pixels;
    return patch;
}

bool RunProgram(const QString& program, const QStringList& arguments, QString& said) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool ended = process.waitForFinished(120000);
    said = QString::fromLocal8Bit(process.readAll());
    return ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

TEST(ReportPage, ABrowserDrawsItsChartsWithoutANetwork) {
    const QString chromium = QStandardPaths::findExecutable("chromium");
    ASSERT_FALSE(chromium.isEmpty()) << "chromium is not installed (scripts/install-deps.sh)";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString page = dir.filePath("page.html"), shot = dir.filePath("shot.png");
    QString said;
    ASSERT_TRUE(RunProgram(QUORVANE_SIM_PROGRAM,
                           {"run", "martingale", "--deals", "2000", "--sessions", "200", "--seed",
                            "7", "--no-progress", "--data", QUORVANE_SHIPPED_DATA, "--html", page},
                           said))
        << said.toStdString();
    ASSERT_TRUE(RunProgram(chromium,
                           {"--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars",
                            "--proxy-server=http://127.0.0.1:9",
                            "--user-data-dir=" + dir.filePath("p"), "--window-size=1000,1400",
                            "--screenshot=" + shot, QUrl::fromLocalFile(page).toString()},
                           said))
        << said.toStdString();
    const QImage image(shot);
    ASSERT_FALSE(image.isNull()) << "no screenshot: " << said.toStdString();
    const Patch bars = PatchOf(image, qv::sim::kBarColour);
    const Patch outer = PatchOf(image, qv::sim::kOuterBandColour);
    const Patch inner = PatchOf(image, qv::sim::kInnerBandColour);
    EXPECT_GT(bars.pixels, 10000) << "the histogram's bars are not drawn";
    EXPECT_GT(outer.pixels, 5000) << "the fan chart's outer band is not drawn";
    EXPECT_GT(inner.pixels, 5000) << "the fan chart's inner band is not drawn";
    EXPECT_LT(bars.meanY, outer.meanY) << "the histogram is not above the fan chart";
}

} // namespace
