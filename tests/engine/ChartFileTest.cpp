// SPDX-License-Identifier: GPL-3.0-or-later
// Strategy chart files: only a whole chart whose every cell holds a letter its row may hold is
// played by; a damaged one is said, and the chart shipped for the same rules stands in.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "RecordingView.h"
#include "TableAccess.h"
#include "engine/Table.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// The whole shipped chart for a rule set as bytes; when the file cannot be opened the stream reads
// nothing and the string is empty.
std::string ShippedChart(const std::string& rules) {
    std::ifstream in(std::string(QUORVANE_SHIPPED_DATA) + "/chartdata/" + rules + ".dat",
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class ChartFile : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the XXXXXX with a new name and creates the folder, so each test gets
        // its own chart folder.
        std::string pattern = (fs::temp_directory_path() / "charttest.XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        fs::create_directories(dir_ / "chartdata");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Writes the bytes as the chart file for a rule set, replacing any earlier one, and returns
    // its path.
    std::string Write(const std::string& rules, const std::string& bytes) const {
        const fs::path path = dir_ / "chartdata" / (rules + ".dat");
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    std::string Folder() const { return dir_.string(); }

private:
    fs::path dir_;
};

TEST_F(ChartFile, OnlyAWholeChartOfItsRowsLettersIsRead) {
    const std::string good = ShippedChart("6sdn");
    // 280 bytes: 28 rows of 10 dealer cards, the cell at row × 10 + column, as the byte positions
    // checked below show.
    ASSERT_EQ(good.size(), 280u);
    // A fixed seed makes the noise the same on every run.
    std::mt19937 random(5);
    std::string noise(280, 0);
    for (char& c : noise)
        c = static_cast<char>(random());
    std::string pairSplitAsHit = good;
    // Row 3, column 4 is byte 3 × 10 + 4 = 34: a pair row given a letter that only hard rows hold.
    pairSplitAsHit[3 * 10 + 4] = 'H'; // 8-8 against a 6
    std::string hardAsSplit = good;
    hardAsSplit[19 * 10 + 9] = 'Y'; // hard 16 against an ace
    struct Case {
        const char* name;
        std::string bytes;
        const char* says; // empty: read
    };
    // A file shorter than 280 bytes is refused for its length before any letter is read; one line
    // end after a whole chart is still read.
    const Case cases[] = {
        {"20 bytes", good.substr(0, 20), "holds 20 bytes, a chart 280"},
        {"100 bytes", good.substr(0, 100), "holds 100 bytes, a chart 280"},
        {"279 bytes", good.substr(0, 279), "holds 279 bytes, a chart 280"},
        {"empty", "", "holds 0 bytes, a chart 280"},
        {"random bytes", noise, "at byte 0, row 0 (pair A-A) column 0 (dealer 2)"},
        {"all 0xFF", std::string(280, '\xff'),
         "holds the byte 0xFF at byte 0, row 0 (pair A-A) column 0 (dealer 2), where that row "
         "holds only Y, N or r"},
        {"small letters", std::string(280, 'h'), "holds 'h' at byte 0"},
        {"a pair row with H", pairSplitAsHit,
         "holds 'H' at byte 34, row 3 (pair 8-8) column 4 (dealer 6), where that row holds only "
         "Y, N or r"},
        {"a hard row with Y", hardAsSplit,
         "holds 'Y' at byte 199, row 19 (hard 16) column 9 (dealer ace), where that row holds "
         "only H, S, D, d, R or Q"},
        {"whole", good, ""},
        {"whole, and a line end after it", good + "\n", ""},
    };
    for (const Case& c : cases) {
        StrategyChart chart;
        // Filling with Stand first shows that a refused file leaves every cell as it was.
        chart.cells.fill(ChartAction::Stand);
        const ChartFault fault = ReadChartFile(Write("6sdn", c.bytes), chart);
        if (*c.says == 0) {
            EXPECT_TRUE(fault.Ok()) << c.name << ": " << DescribeChartFault(fault);
            EXPECT_EQ(chart.Letters(), good) << c.name;
            continue;
        }
        EXPECT_FALSE(fault.Ok()) << c.name;
        EXPECT_NE(DescribeChartFault(fault).find(c.says), std::string::npos)
            << c.name << ": " << DescribeChartFault(fault);
        EXPECT_EQ(chart.Letters(), std::string(280, 'S')) << c.name;
    }
    StrategyChart chart;
    // A missing file writes nothing into the chart, which stays unloaded.
    const ChartFault missing = ReadChartFile(Folder() + "/chartdata/2sdn.dat", chart);
    EXPECT_EQ(DescribeChartFault(missing), "does not exist");
    EXPECT_FALSE(chart.Loaded());
}

// The view records what the table tells it of a damaged chart.
struct ChartView : test::RecordingView {
    // The shipped flag marks that the shipped chart stood in.
    void ChartRefused(std::string_view file, const ChartFault& fault, bool shipped) override {
        told.push_back(std::string(file) + ": " + DescribeChartFault(fault) +
                       (shipped ? " (shipped)" : ""));
    }
    std::vector<std::string> told;
};

TEST_F(ChartFile, ADamagedChartGivesWayToTheShippedOneAndIsLeftAsItIs) {
    const std::string damaged = ShippedChart("6sdn").substr(0, 20);
    const std::string path = Write("6sdn", damaged);
    ChartView view;
    // The folder holds only the damaged 6sdn chart; the shipped folder gives the table a whole one
    // to use instead.
    Table table(view, 1, DefaultSettings(), Folder(), QUORVANE_SHIPPED_DATA);
    EXPECT_EQ(table.ChartInUse().Letters(), ShippedChart("6sdn"));
    EXPECT_EQ(DescribeChartFault(TableTestAccess::ChartFileFault(table)),
              "holds 20 bytes, a chart 280");
    ASSERT_EQ(view.told.size(), 1u);
    EXPECT_EQ(view.told[0], path + ": holds 20 bytes, a chart 280 (shipped)");
    // Reading the file again shows the table left the damaged bytes as they were.
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged);

    // Without a shipped folder (the batch simulator) nothing stands in: no chart is loaded.
    ChartView alone;
    Table plain(alone, 1, DefaultSettings(), Folder());
    EXPECT_FALSE(plain.ChartInUse().Loaded());
    EXPECT_EQ(alone.told.size(), 1u);
}

} // namespace
} // namespace qv
