// SPDX-License-Identifier: GPL-3.0-or-later
// The figures on the table window belong to the test on show and are never blank while they
// have a value: at start, after Shuffle Now, after a new test, after an automatic run, and
// when the limit window opens over the deal that reached a limit.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "../engine/TableAccess.h"
#include "AppFixture.h"
#include "engine/NumberFormat.h"

namespace qv::ui {
namespace {

class TableFigures : public test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        form->show();
    }
    QString Text(Ctl c) const { return form->Label(c)->text(); }
    void Click(QPushButton* button) {
        test::Inside(form->table()).LastDealTime -= 10; // a deal a second at most
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QPushButton* Reset() { return form->findChild<QPushButton*>("BitBtn1"); }
    // The figures of the test as the table holds them, and as the window shows them.
    QStringList Expected() {
        const Table& t = form->table();
        return {QString::fromStdString(FormatGeneral(t.Bets().BankRoll)),
                QString::number(t.Deals()),
                QString::fromStdString(FormatGeneral(t.Bets().CurrentBet)),
                QString::fromStdString(FormatTotals(3, PerHand(t))),
                QString::number(t.Bets().WinCount),
                QString::number(t.Bets().LossCount)};
    }
    QStringList Shown() {
        return {Text(Ctl::newwinnings), Text(Ctl::counter1), Text(Ctl::Label1),
                Text(Ctl::PHLabel),     Text(Ctl::test1),    Text(Ctl::test2)};
    }
};

TEST_F(TableFigures, NoFigureIsBlankWhileItHasAValue) {
    EXPECT_EQ(Shown(), Expected()) << "at start";
    EXPECT_TRUE(form->IsVisible(Ctl::Panel2));
    Click(form->DealNow());
    Click(form->DealNow());
    const QString previous = Text(Ctl::oldwinnings);
    EXPECT_FALSE(previous.isEmpty());
    Trigger("&Shuffle Now");
    EXPECT_EQ(Shown(), Expected()) << "after Shuffle Now";
    EXPECT_TRUE(form->IsVisible(Ctl::Panel2));
    EXPECT_EQ(Text(Ctl::oldwinnings), previous); // the same test goes on

    Click(Reset()); // a new test: nothing of the last one stays
    EXPECT_EQ(Shown(), Expected()) << "after RESET";
    EXPECT_EQ(Text(Ctl::oldwinnings), "");

    QTimer::singleShot(200, form->AutoBtn(), [this] { form->AutoBtn()->click(); });
    Click(form->AutoBtn());
    EXPECT_EQ(Shown(), Expected()) << "after AUTO and STOP";
    const Table& t = form->table();
    EXPECT_EQ(Text(Ctl::oldwinnings).toStdString(),
              FormatGeneral(t.Bets().BankRoll - t.LastDeal().change));
}

// A lower stop limit above the bankroll: every deal reaches it.
void StopAtEveryDeal(const char* file) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    bytes[game::LLGroup] = 1;
    bytes.replace(game::LLDollars, 8, QByteArray("9999999\0", 8));
    f.seek(0);
    f.write(bytes);
}

TEST_F(TableFigures, TheLimitWindowOpensOverTheSettledDeal) {
    StopAtEveryDeal(kDefaultOptionsFile);
    Click(form->DealNow());
    Click(Reset()); // reads the limit in, and the figures of the last test go
    for (QPushButton* button : {form->DealNow(), form->AutoBtn()}) {
        SCOPED_TRACE(button->objectName().toStdString());
        QStringList atAlarm;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (QApplication::activeModalWidget() != hitLimit.get() || !atAlarm.isEmpty()) return;
            atAlarm = Shown();
            QTest::mouseClick(hitLimit->OKButton(), Qt::LeftButton);
        });
        timer.start(10);
        Click(button);
        EXPECT_EQ(atAlarm, Expected());
        EXPECT_EQ(Shown(), Expected());
    }
}

// The win and loss panel leaves the table's rail in view, and its figures, in bold, stand
// apart from the captions above them; a count of nine digits fits it.
TEST_F(TableFigures, TheWinAndLossPanelLeavesTheRailAndShowsItsFiguresApart) {
    const QWidget* panel = form->Label(Ctl::test1)->parentWidget();
    EXPECT_LE(panel->geometry().right(), 622); // the rail starts at x 624 of the picture
    form->SetCaption(Ctl::test2, "123456789");
    for (const QLabel* label : panel->findChildren<QLabel*>()) {
        const bool figure = label == form->Label(Ctl::test1) || label == form->Label(Ctl::test2) ||
                            label == form->Label(Ctl::test8);
        if (label->text() == "count:" || label->text() == "WINS" || figure) {
            EXPECT_EQ(label->font().bold(), figure) << label->text().toStdString();
        }
        EXPECT_LE(label->x() + label->fontMetrics().horizontalAdvance(label->text()),
                  panel->width())
            << label->text().toStdString();
    }
}

// The caption of an automatic run reads clearly: its text stands on a plain light ground,
// not on the green of the table.
TEST_F(TableFigures, TheSuspendedGraphicsCaptionIsReadable) {
    QLabel* suspend = form->Label(Ctl::Suspend);
    form->SetVisible(Ctl::Suspend, true);
    const QImage shot = form->grab().toImage();
    const QPoint corner = suspend->mapTo(form.get(), QPoint(2, 2));
    const auto luminance = [](QColor c) {
        const auto channel = [](double v) {
            v /= 255;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
    };
    const double text = luminance(suspend->palette().color(QPalette::WindowText));
    const double ground = luminance(shot.pixelColor(corner * shot.devicePixelRatio()));
    EXPECT_GE((std::max(text, ground) + 0.05) / (std::min(text, ground) + 0.05), 4.5);
}

} // namespace
} // namespace qv::ui
