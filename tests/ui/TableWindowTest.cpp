#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "ModalHelpers.h"
#include "ui/TForm1.h"

namespace qv::ui {
namespace {

TEST(TableWindow, HasItsSizeCaptionAndLabels) {
    AppWindows windows;
    TForm1 form(windows, 1);
    EXPECT_EQ(form.windowTitle(), "Quorvane");
    EXPECT_EQ(form.Label(Ctl::text1)->pos(), QPoint(385, 189));
    EXPECT_EQ(form.Label(Ctl::text_1)->text(), "0");
    EXPECT_EQ(form.Label(Ctl::Q3)->pos(), QPoint(8, 42));
    EXPECT_FALSE(form.IsVisible(Ctl::Split1));
    EXPECT_EQ(form.DealNow()->geometry(), QRect(408, 129, 65, 24));
}

TEST(TableWindow, DealPaintsCardsAndSetsLabels) {
    AppWindows windows;
    TForm1 form(windows, 7);
    form.show();
    const QImage before = form.Picture();
    form.DealNow()->click();
    const QImage after = form.Picture();
    // Player 1's first card at (200,150) and the dealer's up-card at (200,35) are painted.
    EXPECT_NE(after.copy(200, 150, 30, 48), before.copy(200, 150, 30, 48));
    EXPECT_NE(after.copy(200, 35, 30, 48), before.copy(200, 35, 30, 48));
    EXPECT_EQ(after.copy(200, 250, 30, 48), before.copy(200, 250, 30, 48)); // no split hand
    EXPECT_EQ(form.Label(Ctl::counter1)->text(), "1");
    EXPECT_EQ(form.Label(Ctl::oldwinnings)->text(), "1000");
    EXPECT_FALSE(form.Label(Ctl::newwinnings)->text().isEmpty());
    EXPECT_TRUE(form.IsVisible(Ctl::Panel2));
    EXPECT_EQ(form.table().HandsDealt, 1);
}

TEST(TableWindow, MissingBackgroundIsReportedAndNoDealIsPlayed) {
    AppWindows windows;
    TForm1 form(windows, 7);
    form.table().BackgroundFile[2] = '9'; // "bg9.jpg" does not exist
    const QStringList boxes = test::RunClosingMessageBoxes([&] { form.DealNow()->click(); });
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains("bg9.jpg"));
    EXPECT_EQ(form.table().HandsDealt, 0);
}

} // namespace
} // namespace qv::ui
