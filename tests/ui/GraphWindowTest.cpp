// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QAreaSeries>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QValueAxis>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "engine/BankrollHistory.h"
#include "tests/engine/FullDisk.h"
#include "tests/ui/ModalHelpers.h"
#include "ui/GraphWindow.h"

namespace qv::ui {
namespace {

// Returns empty bytes when the file cannot be opened.
QByteArray ReadBytes(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A test as the table plays it: from a starting bankroll, won or lost bets of smallest..largest
// a deal.
struct Walk {
    // Holds one bankroll per deal, without the start.
    BankrollHistory history;
    // Low and high begin at the start, so they cover the starting bankroll as well as every deal.
    double start = 1000, final = 1000, low = 1000, high = 1000;
};

// Each deal draws a coin, then a bet from smallest to largest, and adds or subtracts the bet. The
// fixed order of draws makes a seed give the same walk every time.
Walk RandomWalk(int deals, unsigned seed, int smallest = 1, int largest = 10) {
    Walk walk;
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> bet(smallest, largest), won(0, 1);
    double bankroll = walk.start;
    for (int i = 0; i < deals; ++i) {
        bankroll += won(gen) != 0 ? bet(gen) : -bet(gen);
        walk.low = std::min(walk.low, bankroll);
        walk.high = std::max(walk.high, bankroll);
        walk.history.Add(bankroll);
    }
    walk.final = bankroll;
    return walk;
}

// Gives the lowest and highest y. It expects at least one point, since it dereferences what
// minmax_element returns.
std::pair<double, double> YRange(const QList<QPointF>& points) {
    const auto [low, high] = std::minmax_element(
        points.begin(), points.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); });
    return {low->y(), high->y()};
}

// The history merges deals into at most kMaxBuckets buckets. The line has one point per bucket
// plus the starting point at deal 0.
TEST(GraphWindow, DrawsAHundredThousandDealsInABoundedNumberOfPoints) {
    const Walk walk = RandomWalk(100'000, 3);
    GraphWindow graph;
    graph.show(); // open while the table plays, as the user has it
    QApplication::processEvents();
    graph.Refresh(walk.history, walk.start, 1500, 500);
    QApplication::processEvents();

    const QList<QPointF> line = graph.BankrollLine()->points();
    const QList<QPointF> high = graph.Band()->upperSeries()->points();
    const QList<QPointF> low = graph.Band()->lowerSeries()->points();
    const auto buckets = static_cast<qsizetype>(walk.history.Buckets().size());
    // This bound holds however many deals were played.
    EXPECT_LE(line.size(), static_cast<qsizetype>(BankrollHistory::kMaxBuckets) + 1);
    EXPECT_EQ(line.size(), buckets + 1);
    EXPECT_EQ(high.size(), buckets + 1);
    EXPECT_EQ(low.size(), buckets + 1);
    // From the starting bankroll at deal 0 to the last bankroll at the last deal, every point
    // of the line inside the band, and the band reaching the very lowest and highest values.
    EXPECT_EQ(line.front(), QPointF(0, walk.start));
    EXPECT_EQ(line.back(), QPointF(100'000, walk.final));
    // Point i of each series shares its x, so the band brackets the line at every bucket.
    for (qsizetype i = 0; i < line.size(); ++i) {
        ASSERT_EQ(line[i].x(), high[i].x()) << i;
        ASSERT_EQ(line[i].x(), low[i].x()) << i;
        ASSERT_LE(low[i].y(), line[i].y()) << i;
        ASSERT_LE(line[i].y(), high[i].y()) << i;
    }
    // The band's extremes equal the walk's, so merged buckets keep the min and max of every deal
    // they cover.
    EXPECT_EQ(YRange(low).first, walk.low);
    EXPECT_EQ(YRange(high).second, walk.high);

    EXPECT_EQ(graph.DealsAxis()->min(), 0);
    EXPECT_EQ(graph.DealsAxis()->max(), 100'000);
    // The axis reaches past both the data and the limits of 1500 and 500.
    EXPECT_LT(graph.BankrollAxis()->min(), std::min(walk.low, 500.0));
    EXPECT_GT(graph.BankrollAxis()->max(), std::max(walk.high, 1500.0));
    // The deal count is written with thousands separators.
    EXPECT_EQ(graph.Summary()->text().left(14), "100,000 deals ");

    // A new test starts with the window open.
    graph.Refresh(BankrollHistory(), walk.start, 1500, 500);
    QApplication::processEvents();
    // An empty history leaves only the start point, and the deals axis still spans 0 to 10.
    EXPECT_EQ(graph.BankrollLine()->count(), 1);
    EXPECT_EQ(graph.DealsAxis()->max(), 10);
}

// A limit of 0 means none is set, and its line is hidden. A visible level is a two-point
// horizontal line from deal 0 to the last deal, 500.
TEST(GraphWindow, LevelLinesAtTheStartAndAtTheLimitsThatAreSet) {
    const Walk walk = RandomWalk(500, 4);
    GraphWindow graph;
    struct Case {
        double upper, lower;
    };
    for (const Case c : {Case{1200, 800}, Case{0, 800}, Case{1200, 0}, Case{0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.upper << " " << c.lower);
        graph.Refresh(walk.history, walk.start, c.upper, c.lower);
        const struct {
            QLineSeries* series;
            double value;
        } levels[] = {{graph.StartLine(), walk.start},
                      {graph.UpperLine(), c.upper},
                      {graph.LowerLine(), c.lower}};
        // The start line is hidden only when the start itself is 0. None of these cases has a
        // start of 0.
        for (const auto& level : levels) {
            EXPECT_EQ(level.series->isVisible(), level.value != 0)
                << level.series->name().toStdString();
            if (level.value == 0) continue;
            const QList<QPointF> points = level.series->points();
            ASSERT_EQ(points.size(), 2);
            EXPECT_EQ(points[0], QPointF(0, level.value));
            EXPECT_EQ(points[1], QPointF(500, level.value));
        }
    }
    // A new test: nothing but the starting bankroll.
    graph.Refresh(BankrollHistory(), 2000, 0, 0);
    // A new test shows the new start alone, and the axis still pads around it.
    EXPECT_EQ(graph.BankrollLine()->points(), QList<QPointF>{QPointF(0, 2000)});
    EXPECT_TRUE(graph.StartLine()->isVisible());
    EXPECT_LT(graph.BankrollAxis()->min(), 2000);
    EXPECT_GT(graph.BankrollAxis()->max(), 2000);
}

TEST(GraphWindow, DataFileHasTheHeaderAndOneLinePerBucket) {
    BankrollHistory history;
    for (const double bankroll : {1010.0, 1002.5, 990.0, 995.0, 1001.0})
        history.Add(bankroll);
    // This adds 3000 deals for a total of 3005. Deal 3005 is i = 2999, and 2999 % 7 = 3, so its
    // value is 1003. Since 3005 is odd, the last bucket holds that one deal.
    for (int i = 0; i < 3000; ++i) // merges: the buckets become two deals wide
        history.Add(1000 + i % 7);
    QTemporaryDir dir;
    const QString file = dir.filePath("bankroll.csv");
    ASSERT_TRUE(GraphWindow::WriteData(history.Buckets(), file));
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    std::vector<std::string> lines;
    for (const QString& line : QString::fromUtf8(in.readAll()).split('\n'))
        lines.push_back(line.toStdString());
    // The expected count is one line per bucket, plus the header, plus the empty piece after the
    // final newline.
    ASSERT_EQ(lines.size(), history.Buckets().size() + 2);
    EXPECT_EQ(lines[0], "deal_first,deal_last,min,max,last");
    // Deals 1 and 2 (1010 and 1002.5) give min 1002.5, max 1010 and last 1002.5.
    EXPECT_EQ(lines[1], "1,2,1002.5,1010,1002.5");
    EXPECT_EQ(lines[2], "3,4,990,995,995");
    EXPECT_EQ(lines[lines.size() - 2], "3005,3005,1003,1003,1003");
    EXPECT_EQ(lines.back(), ""); // the last line ends too

    // A folder that does not exist makes WriteData return false.
    EXPECT_FALSE(GraphWindow::WriteData(history.Buckets(), dir.filePath("missing/bankroll.csv")));
}

TEST(GraphWindow, SavesThePictureOfTheChart) {
    const Walk walk = RandomWalk(2000, 5);
    GraphWindow graph;
    graph.Refresh(walk.history, walk.start, 0, 900);
    graph.show();
    QTemporaryDir dir;
    const QString file = dir.filePath("graph.png");
    ASSERT_TRUE(graph.SavePicture(file));
    const QImage picture(file);
    ASSERT_FALSE(picture.isNull());
    // The saved image is in device pixels, the view's size times its pixel ratio.
    EXPECT_EQ(picture.size(), graph.ChartView()->size() * graph.ChartView()->devicePixelRatio());
    EXPECT_FALSE(graph.SavePicture(dir.filePath("missing/graph.png")));
}

// The picture and the data are saved as every file is: a failed write (a full disk, as the
// file-size limit makes it) leaves the previous file whole, a protected file keeps its bytes
// and its mode, and a pipe is not replaced by a file.
TEST(GraphWindow, SavesReplaceOnlyRegularFilesAndNeverBreakThePreviousOne) {
    const Walk walk = RandomWalk(2000, 5);
    GraphWindow graph;
    graph.Refresh(walk.history, walk.start, 0, 900);
    graph.show();
    QTemporaryDir dir;
    const QString picture = dir.filePath("graph.png");
    ASSERT_TRUE(graph.SavePicture(picture));
    const QByteArray good = ReadBytes(picture);

    bool savedOnFullDisk = true, newOnFullDisk = true;
    {
        // While the guard lives, writes past its limit fail. Both saves must return false, the old
        // picture must keep its bytes and new.png must not be left behind.
        const test::FullDisk full(1000);
        savedOnFullDisk = graph.SavePicture(picture);
        newOnFullDisk = graph.SavePicture(dir.filePath("new.png"));
    }
    EXPECT_FALSE(savedOnFullDisk);
    EXPECT_FALSE(newOnFullDisk);
    EXPECT_EQ(ReadBytes(picture), good);
    EXPECT_FALSE(QFile::exists(dir.filePath("new.png")));

    const auto readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const QString data = dir.filePath("bankroll.csv");
    for (const QString& file : {picture, data}) {
        // Opening to append creates the empty data file; the picture already exists.
        QFile(file).open(QIODevice::Append); // makes the data file
        ASSERT_TRUE(QFile::setPermissions(file, readOnly));
    }
    const QByteArray dataBefore = ReadBytes(data);
    EXPECT_FALSE(graph.SavePicture(picture)); // for the superuser too
    EXPECT_FALSE(graph.SaveData(data));
    // The mode stays 0444, so a refused save neither changes the mode nor puts a new file with
    // another mode in its place.
    for (const QString& file : {picture, data}) // still 0444
        EXPECT_EQ(std::filesystem::status(file.toStdString()).permissions(),
                  std::filesystem::perms(0444))
            << file.toStdString();
    EXPECT_EQ(ReadBytes(picture), good);
    EXPECT_EQ(ReadBytes(data), dataBefore);

    const QString pipe = dir.filePath("pipe");
    // Nothing reads this pipe, so a plain open of it for writing would block. Both saves must
    // refuse it, and it must still be a pipe afterwards.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    EXPECT_FALSE(graph.SavePicture(pipe));
    EXPECT_FALSE(graph.SaveData(pipe));
    EXPECT_TRUE(std::filesystem::is_fifo(pipe.toStdString()));
}

TEST(GraphWindow, SaveButtonsAskForAFileAndSayWhenItCannotBeWritten) {
    const Walk walk = RandomWalk(300, 6);
    GraphWindow graph;
    graph.Refresh(walk.history, walk.start, 0, 0);
    graph.show();
    EXPECT_EQ(graph.SavePictureButton()->text(), "Save &Picture\u2026");
    EXPECT_EQ(graph.SaveDataButton()->text(), "Save &Data\u2026");
    QTemporaryDir dir;
    QString filter;

    // A save says where the file went.
    EXPECT_EQ(test::ClickAndSaveAs(graph.SavePictureButton(), dir.filePath("shot"), &filter),
              QStringList{"Saved the picture to " + dir.filePath("shot.png") + "."});
    EXPECT_EQ(filter, "PNG pictures (*.png)");
    // The name typed had no extension. The saved file has .png added, and the message names that
    // full path.
    EXPECT_FALSE(QImage(dir.filePath("shot.png")).isNull());

    EXPECT_EQ(test::ClickAndSaveAs(graph.SaveDataButton(), dir.filePath("deals"), &filter),
              QStringList{"Saved the data to " + dir.filePath("deals.csv") + "."});
    EXPECT_EQ(filter, "CSV files (*.csv)");
    QFile data(dir.filePath("deals.csv"));
    ASSERT_TRUE(data.open(QIODevice::ReadOnly));
    EXPECT_EQ(data.readLine(), "deal_first,deal_last,min,max,last\n");

    // The folder chosen is gone when the file is written.
    QDir(dir.path()).mkdir("gone");
    const QString missing = dir.filePath("gone/deals.csv");
    // The callback deletes the chosen folder, so the write fails after the file name was accepted.
    const QStringList errors = test::ClickAndSaveAs(graph.SaveDataButton(), missing, &filter, [&] {
        QDir(dir.filePath("gone")).removeRecursively();
    });
    // The error names the file and says why.
    ASSERT_EQ(errors.size(), 1);
    const QString named = "The data could not be saved to " + missing + ".\n";
    EXPECT_TRUE(errors[0].startsWith(named)) << errors[0].toStdString();
    // More than five characters after the file name show that a reason follows.
    EXPECT_GT(errors[0].size(), named.size() + 5) << errors[0].toStdString();
    // A failed save keeps the graph window open.
    EXPECT_TRUE(graph.isVisible());
}

// The window is modeless: it shows without becoming the active modal widget, and it can be
// resized.
TEST(GraphWindow, IsAModelessResizableWindowThatCloses) {
    GraphWindow graph;
    graph.show();
    EXPECT_EQ(graph.windowTitle(), "Bankroll Graph");
    EXPECT_FALSE(graph.isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    const QSize before = graph.size();
    graph.resize(before + QSize(200, 100));
    EXPECT_EQ(graph.size(), before + QSize(200, 100));
    EXPECT_EQ(graph.DealsAxis()->titleText(), "Deals");
    EXPECT_EQ(graph.BankrollAxis()->titleText(), "Bankroll ($)");
    graph.CloseButton()->click();
    EXPECT_FALSE(graph.isVisible());
}

// Writes the picture of the window after a test of 100,000 deals with a lower limit of $500
// to /tmp/shots/graph.png.
TEST(GraphWindow, DISABLED_Screenshot) {
    // With smallest and largest both 10, every bet is exactly 10.
    const Walk walk = RandomWalk(100'000, 11, 10, 10);
    GraphWindow graph;
    graph.Refresh(walk.history, walk.start, 0, 500);
    graph.show();
    QDir().mkpath("/tmp/shots");
    EXPECT_TRUE(graph.grab().save("/tmp/shots/graph.png"));
}

} // namespace
} // namespace qv::ui
