// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "../engine/BettingAccess.h"
#include "../engine/TableAccess.h"
#include "ModalHelpers.h"
#include "ui/TableWindow.h"

namespace qv::ui {
namespace {

// A window just built carries the program's title, its labels in fixed places, text_1 reading "0"
// and Split1 hidden.
TEST(TableWindow, HasItsSizeCaptionAndLabels) {
    AppWindows windows;
    TableWindow form(windows, 1);
    EXPECT_EQ(form.windowTitle(), "Quorvane");
    EXPECT_EQ(form.Label(Ctl::text1)->pos(), QPoint(385, 189));
    EXPECT_EQ(form.Label(Ctl::text_1)->text(), "0");
    EXPECT_EQ(form.Label(Ctl::Q3)->pos(), QPoint(8, 42));
    EXPECT_FALSE(form.IsVisible(Ctl::Split1));
    EXPECT_EQ(form.DealNow()->geometry(), QRect(408, 129, 65, 24));
}

TEST(TableWindow, DealPaintsCardsAndSetsLabels) {
    AppWindows windows;
    TableWindow form(windows, 7);
    form.show();
    // Pictures are taken before and after one click; each compared 30 x 48 region is the size of a
    // large card image, as the card test checks.
    const QImage before = form.Picture();
    form.DealNow()->click();
    const QImage after = form.Picture();
    // Player 1's first card at (200,150) and the dealer's up-card at (200,35) are painted.
    EXPECT_NE(after.copy(200, 150, 30, 48), before.copy(200, 150, 30, 48));
    EXPECT_NE(after.copy(200, 35, 30, 48), before.copy(200, 35, 30, 48));
    EXPECT_EQ(after.copy(200, 250, 30, 48), before.copy(200, 250, 30, 48)); // no split hand
    // After one deal the counter reads 1, and oldwinnings shows the bankroll as it stood before
    // the deal (the top-bar test checks this with set values), so 1000 is this window's starting
    // bankroll.
    EXPECT_EQ(form.Label(Ctl::counter1)->text(), "1");
    EXPECT_EQ(form.Label(Ctl::oldwinnings)->text(), "1000");
    EXPECT_FALSE(form.Label(Ctl::newwinnings)->text().isEmpty());
    EXPECT_TRUE(form.IsVisible(Ctl::Panel2));
    EXPECT_EQ(form.table().Deals(), 1);
}

TEST(TableWindow, MissingBackgroundIsReportedAndNoDealIsPlayed) {
    AppWindows windows;
    TableWindow form(windows, 7);
    // The table's picture goes missing after the window has started.
    ASSERT_TRUE(QFile::rename("bg1.jpg", "bg1.jpg.away"));
    const QStringList boxes = test::RunClosingMessageBoxes([&] { form.DealNow()->click(); });
    // The file is renamed back before the box count is asserted, because a failing ASSERT leaves
    // the test at once and would leave the picture missing for every later test.
    ASSERT_TRUE(QFile::rename("bg1.jpg.away", "bg1.jpg"));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains("bg1.jpg"));
    // Deals stays 0, so no deal is counted when the picture cannot be loaded.
    EXPECT_EQ(form.table().Deals(), 0);
}

// Every label of a top bar lies whole inside the bar, apart from the others, in a font of at
// least 8 pixels.
void ExpectReadable(const QWidget* bar, const char* name) {
    std::vector<const QLabel*> labels;
    for (const QLabel* label : bar->findChildren<QLabel*>())
        if (!label->isHidden() && !label->text().isEmpty()) labels.push_back(label);
    // With the labels sorted by left edge, each one needs comparing only with its right-hand
    // neighbour.
    std::sort(labels.begin(), labels.end(),
              [](const QLabel* a, const QLabel* b) { return a->x() < b->x(); });
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const QLabel* label = labels[i];
        const std::string text = label->text().toStdString();
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()))
            << name << text;
        // QFont::pixelSize is -1 for a font sized in points, so this check also requires each
        // label's font to be set in pixels.
        EXPECT_GE(label->font().pixelSize(), 8) << name << text;
        EXPECT_LE(label->geometry().right(), bar->width()) << name << text;
        if (i + 1 < labels.size()) {
            // right() is x + width - 1, so a label at x 10 that is 40 wide ends at 49, and the
            // next label may start at 50.
            EXPECT_LT(label->geometry().right(), labels[i + 1]->x())
                << name << text << " runs into " << labels[i + 1]->text().toStdString();
        }
    }
}

TEST(TableWindow, TopBarsShowTheFiguresOfAnyRunWhole) {
    struct Case {
        std::uint64_t deals;
        double bankroll;
        float bet;
    };
    // The last case starts at UINT64_MAX - 1, so the one deal below lifts the count exactly to
    // UINT64_MAX.
    for (const Case& c : {Case{0, 1000, 10}, Case{9'999'999'999, -123'456'789.5, 250},
                          Case{123'456'789'012'345, -98'765'432'109'876.5, 127.5f},
                          Case{UINT64_MAX - 1, -3.6e29, 2.55e9f}}) {
        AppWindows windows;
        TableWindow form(windows, 7);
        form.show();
        // The count, bankroll and bet are forced into the table before the click, so both bars
        // show figures from the deal that follows.
        test::Inside(form.table()).HandsDealt = c.deals;
        test::Money(form.table()).BankRoll = c.bankroll;
        test::Money(form.table()).CurrentBet = c.bet;
        form.DealNow()->click();
        ExpectReadable(form.Label(Ctl::oldwinnings)->parentWidget(), "previous bar: ");
        ExpectReadable(form.Label(Ctl::counter1)->parentWidget(), "current bar: ");
        // Whole up to 10^15 deals; past that (years of dealing) to six digits at least.
        const double shown = form.Label(Ctl::counter1)->text().toDouble();
        const auto dealt = static_cast<double>(form.table().Deals());
        // A double holds every whole number up to 2^53, about 9 x 10^15, so below 10^15 the text
        // compares exactly: 123,456,789,012,345 takes this branch and UINT64_MAX - 1 the other.
        if (c.deals < 1'000'000'000'000'000)
            EXPECT_EQ(shown, dealt);
        else
            EXPECT_NEAR(shown / dealt, 1, 1e-5);
        // The bankroll set before the deal, even -3.6e29, must read back from oldwinnings as
        // exactly the same double.
        EXPECT_EQ(form.Label(Ctl::oldwinnings)->text().toDouble(), c.bankroll);
        // Setting TOPBAR_SHOTS to a folder saves a picture of each case, named by its starting
        // deal count.
        if (const char* dir = std::getenv("TOPBAR_SHOTS"))
            form.grab().save(QString("%1/topbars-%2.png").arg(dir).arg(c.deals));
    }
}

} // namespace
} // namespace qv::ui
