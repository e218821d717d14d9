// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

#include "ModalHelpers.h"
#include "engine/WholeNumber.h"
#include "ui/Jpeg.h"
#include "ui/Pictures.h"
#include "ui/Toolkit.h"
#include "ui/Window.h"

namespace qv::ui {
namespace {

// It counts its FormShow and FormClose calls, so a test can see each hook run once per opening and
// closing.
class CountingWindow : public Window {
public:
    int shows = 0;
    int closes = 0;

protected:
    void FormShow() override { ++shows; }
    void FormClose() override { ++closes; }
};

// The close count grows by one on each of three paths: a direct Close on a hidden window, a Close
// while shown modally, and a modal accept.
TEST(Toolkit, CloseHandlerRunsOnEveryPath) {
    CountingWindow w;
    w.Close(); // hidden, closed by code
    EXPECT_EQ(w.closes, 1);

    // A zero-delay timer fires only once ShowModal's event loop runs, so Close reaches the window
    // while it is modal.
    QTimer::singleShot(0, &w, [&w] { w.Close(); });
    EXPECT_EQ(ShowModal(w), QDialog::Rejected); // returns once the window has closed
    EXPECT_EQ(w.shows, 1);
    EXPECT_EQ(w.closes, 2);

    QTimer::singleShot(0, &w, [&w] { w.accept(); }); // a modal result closes it too
    EXPECT_EQ(ShowModal(w), QDialog::Accepted);
    EXPECT_EQ(w.closes, 3);
    EXPECT_FALSE(w.isVisible());
}

TEST(Toolkit, ProcessMessagesRunsPendingEventsNested) {
    int order = 0, ranAt = -1;
    // ranAt stays -1 if the timer never runs; reading 1 shows it ran inside ProcessMessages, after
    // order was set, and not before.
    QTimer::singleShot(0, [&] { ranAt = order; });
    order = 1;
    ProcessMessages();
    EXPECT_EQ(ranAt, 1);
}

TEST(Toolkit, ConversionErrorEndsTheHandlerAndIsShown) {
    bool after = false;
    const QStringList boxes = test::RunClosingMessageBoxes([&] {
        // The StrToInt failure leaves the lambda at once, so after stays false, and RunHandler
        // turns the failure into exactly one message box with this text.
        RunHandler([&] {
            StrToInt("7.5");
            after = true;
        });
    });
    EXPECT_FALSE(after);
    EXPECT_EQ(boxes, QStringList{"'7.5' is not a valid integer value"});
}

// The box is wide enough for its title, "Quorvane Progression Tester", to be read whole in a
// title bar beside the window manager's buttons.
TEST(Toolkit, ErrorBoxIsAsWideAsItsTitle) {
    int width = 0, titleWidth = 0;
    QTimer timer;
    timer.setInterval(10);
    // ShowError blocks until its box is closed, so a timer polling every 10 ms measures the box
    // and closes it with Ok; ticks that come before the box appears find no modal widget and
    // return.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        QFont bold = box->font();
        bold.setBold(true);
        // The title is measured in bold, and the box must be at least 120 pixels wider than that
        // width.
        titleWidth = QFontMetrics(bold).horizontalAdvance(box->windowTitle());
        width = box->width();
        box->done(QMessageBox::Ok);
    });
    timer.start();
    ShowError("No.");
    EXPECT_EQ(QApplication::applicationName(), "Quorvane Progression Tester");
    EXPECT_GE(width, titleWidth + 120);
}

TEST(Toolkit, TagIsAnIntegerOnEveryObject) {
    QObject o;
    // An object never tagged reads 0.
    EXPECT_EQ(Tag(&o), 0);
    SetTag(&o, 7);
    EXPECT_EQ(Tag(&o), 7);
}

TEST(Pictures, CorruptJpegIsReportedNotFatal) {
    QString why;
    const char notJpeg[] = "\xff\xd8\xff\xe0 not really a jpeg";
    // sizeof counts the array's closing zero, hence the minus one; the result must be a null image
    // with a reason set.
    EXPECT_TRUE(DecodeJpeg(QByteArray(notJpeg, sizeof notJpeg - 1), &why).isNull());
    EXPECT_FALSE(why.isEmpty());

    // A real picture cut short and one with its header damaged.
    QFile card(":/cards/AH.jpg");
    ASSERT_TRUE(card.open(QIODevice::ReadOnly));
    const QByteArray good = card.readAll();
    EXPECT_FALSE(DecodeJpeg(good, &why).isNull());
    QByteArray damaged = good;
    damaged[0] = 'X'; // no start-of-image marker
    EXPECT_TRUE(DecodeJpeg(damaged, &why).isNull());
    EXPECT_TRUE(why.contains("Not a JPEG file")) << qPrintable(why);
    EXPECT_TRUE(DecodeJpeg(good.left(20), &why).isNull()); // header cut short
    // A truncated JPEG decodes partially (libjpeg pads it) but must not crash.
    DecodeJpeg(good.left(good.size() / 2), &why);
}

TEST(Pictures, MissingOrCorruptFileGivesAnErrorBoxNamingIt) {
    QFile bad("broken.jpg");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("garbage that is no picture");
    bad.close();
    // A missing JPEG, a text file named as a JPEG and a missing BMP must each give no image and
    // exactly one box naming the file.
    for (const char* name : {"nothere.jpg", "broken.jpg", "nothere.bmp"}) {
        std::optional<QImage> image;
        const QStringList boxes =
            test::RunClosingMessageBoxes([&] { image = LoadPictureFile(name); });
        EXPECT_FALSE(image.has_value());
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].contains(name)) << qPrintable(boxes[0]);
    }
}

TEST(Pictures, EveryCardHasALargeAndASmallImage) {
    // 13 ranks by 4 suits make 52 cards; a name with X appended asks for the small image, which is
    // 15 x 26 for all but 2C, and 16 x 26 for 2C.
    for (char rank : std::string("23456789TJQKA")) {
        for (char suit : std::string("HDSC")) {
            const std::string name{rank, suit};
            const QImage large = CardImage(name);
            const QImage small = CardImage(name + "X");
            EXPECT_EQ(large.size(), QSize(30, 48)) << name;
            EXPECT_EQ(small.size(), name == "2C" ? QSize(16, 26) : QSize(15, 26)) << name;
        }
    }
}

} // namespace
} // namespace qv::ui
