// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <fstream>

#include "engine/StrategyChart.h"
#include "ui/ChartsWindow.h"

namespace qv::ui {
namespace {

// Each case pairs rule flags with the title and file name the window builds. The file name is the
// deck count, then h or s for hits, d or n for noDas, then l or n for surrender. For example, 6
// decks with hits 1, surrender 1 and noDas 1 gives 6hnl.
TEST(ChartsWindow, TitleAndFileFollowTheRules) {
    struct Case {
        int decks;
        char hits, surrender, noDas;
        const char* title;
        const char* file;
    };
    const Case cases[] = {
        {2, 0, 0, 0, "Basic Strategy Chart, 2 decks, S17, DAS, no surrender", "chartdata/2sdn.dat"},
        {6, 1, 1, 1, "Basic Strategy Chart, 6 decks, H17,NDAS, late surrender",
         "chartdata/6hnl.dat"},
        {6, 0, 1, 0, "Basic Strategy Chart, 6 decks, S17, DAS, late surrender",
         "chartdata/6sdl.dat"},
        {8, 1, 0, 1, "Basic Strategy Chart, 8 decks, H17,NDAS, no surrender", "chartdata/8hnn.dat"},
        {4, 0, 0, 1, "Basic Strategy Chart, 4 decks, S17,NDAS, no surrender", "chartdata/4snn.dat"},
    };
    // The window's helpers take surrender before noDas as chars, while the engine's ChartFileName
    // takes noDas before surrender as bools. Each case checks that both argument orders give one
    // name.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(ChartsWindow::ChartTitle(c.decks, c.hits, c.surrender, c.noDas), c.title);
        EXPECT_EQ(ChartsWindow::ChartFile(c.decks, c.hits, c.surrender, c.noDas), c.file);
        // The engine plays by the file of the same name.
        EXPECT_EQ(ChartFileName(c.decks, c.hits != 0, c.noDas != 0, c.surrender != 0), c.file);
    }
}

// Ten chart letters become twenty characters. From these cases, d becomes "Ds", r becomes "Ry" and
// Q becomes "Rs", while every other letter shown here is followed by a space.
TEST(ChartsWindow, CellTextWritesTwoCharactersPerLetter) {
    EXPECT_EQ(ChartsWindow::CellText("YYYYYYYYrr"), "Y Y Y Y Y Y Y Y RyRy");
    EXPECT_EQ(ChartsWindow::CellText("SdddddSSHH"), "S DsDsDsDsDsS S H H ");
    EXPECT_EQ(ChartsWindow::CellText("QhRDsqYNdr"), "Rsh R D s q Y N DsRy");
}

// The flags 6, 1, 1, 0 mean hits, late surrender and DAS, so the window must read
// chartdata/6hdl.dat. Each label is compared with CellText of the same row cut from that file.
TEST(ChartsWindow, FillsTheCellsFromTheChartFile) {
    ChartsWindow charts;
    ASSERT_TRUE(charts.FillChart(6, 1, 1, 0));
    EXPECT_EQ(charts.windowTitle(), "Basic Strategy Chart, 6 decks, H17, DAS, late surrender");
    StrategyChart chart;
    ASSERT_TRUE(ReadChartFile("chartdata/6hdl.dat", chart).Ok());
    // Row r is the letters from r*kChartColumns to kChartColumns further on, in the file's
    // row-major order.
    for (int r = 0; r < kChartRows; ++r) {
        const std::string row = chart.Letters().substr(r * kChartColumns, kChartColumns);
        EXPECT_EQ(charts.Cell(r)->text().toStdString(), ChartsWindow::CellText(row)) << r;
    }
    // The error label stays hidden when the chart was read.
    EXPECT_FALSE(charts.Message()->isVisibleTo(&charts));

    // Ten cells of 18 pixels, the width of a cell in the grid picture.
    QLabel* pairs = charts.Cell(0);
    // The expected pixel positions and widths pin each label to the grid, so a change of font or
    // layout shows up here.
    EXPECT_EQ(pairs->fontMetrics().horizontalAdvance(pairs->text()), 180);
    EXPECT_EQ(pairs->pos(), QPoint(99, 82));
    EXPECT_EQ(charts.Cell(17)->pos(), QPoint(392, 255));
    EXPECT_EQ(charts.Cell(27)->pos(), QPoint(390, 567));
    EXPECT_EQ(charts.Cell(2)->width(), 178);
}

TEST(ChartsWindow, UnreadableChartFileIsSaidInTheWindow) {
    QDir().mkpath("chartdata");
    {
        // Writes 279 bytes, one short of the 280 a chart holds.
        std::ofstream shortFile("chartdata/5sdn.dat", std::ios::binary);
        shortFile << std::string(279, 'H');
    }
    ChartsWindow charts;
    // A good chart is filled first, so each failed fill must clear the cells it had set rather
    // than find them already empty.
    ASSERT_TRUE(charts.FillChart(2, 0, 0, 0));
    for (const int decks : {5, 3}) { // too short; missing
        SCOPED_TRACE(decks);
        EXPECT_FALSE(charts.FillChart(decks, 0, 0, 0));
        const QString file = QString::fromStdString(ChartsWindow::ChartFile(decks, 0, 0, 0));
        EXPECT_TRUE(charts.Message()->isVisibleTo(&charts));
        EXPECT_EQ(charts.Message()->text(), "The chart file " + file + " could not be read.");
        // A failed fill still retitles the window with the rules asked for.
        EXPECT_EQ(charts.windowTitle().toStdString(), ChartsWindow::ChartTitle(decks, 0, 0, 0));
        for (int r = 0; r < kChartRows; ++r)
            EXPECT_TRUE(charts.Cell(r)->text().isEmpty()) << r;
    }
    // The short file is removed so that later tests in the same working folder don't read it.
    QFile::remove("chartdata/5sdn.dat");
}

// ChartData blocks while the dialog runs modally. The timer fires inside that loop, records
// modality and focus, then sends Escape to the focused widget.
TEST(ChartsWindow, ShowsModallyAndEscapeCloses) {
    ChartsWindow charts;
    bool modal = false, focused = false;
    QTimer::singleShot(50, [&] {
        modal = QApplication::activeModalWidget() == &charts;
        focused = charts.focusWidget() == charts.Button1();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(charts.focusWidget(), &escape);
    });
    charts.ChartData(2, 0, 0, 0);
    EXPECT_TRUE(modal);
    EXPECT_TRUE(focused);
    EXPECT_FALSE(charts.isVisible());
    // The result is Accepted, not the Rejected of a plain QDialog reject, so Escape must act as a
    // press of the focused close button.
    EXPECT_EQ(charts.result(), QDialog::Accepted);
    EXPECT_EQ(charts.size(), QSize(640, 480));
}

// Writes pictures of the viewer for 6 decks, H17, DAS and late surrender to /tmp/shots: the
// window as it opens, and the whole scrolled chart.
TEST(ChartsWindow, DISABLED_Screenshots) {
    // This is skipped unless disabled tests are asked for, and it writes outside the build folder.
    ChartsWindow charts;
    charts.FillChart(6, 1, 1, 0);
    charts.show();
    QDir().mkpath("/tmp/shots");
    EXPECT_TRUE(charts.grab().save("/tmp/shots/charts.png"));
    EXPECT_TRUE(charts.ScrollArea()->widget()->grab().save("/tmp/shots/charts-full.png"));
    // Three decks have no chart file, so the last picture shows the error message.
    charts.FillChart(3, 0, 0, 0);
    EXPECT_TRUE(charts.grab().save("/tmp/shots/charts-missing.png"));
}

} // namespace
} // namespace qv::ui
