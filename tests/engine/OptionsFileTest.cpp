// SPDX-License-Identifier: GPL-3.0-or-later
// Options files read into the table, saved safely, and handed over to a test.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "FullDisk.h"
#include "RecordingView.h"
#include "TableAccess.h"
#include "betting/Records.h"
#include "engine/Table.h"
#include "options/OptionsFile.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Tests reading options files into a SettingsImage and the Table, and saving through
// WriteFileAtomically and AtomicFile in a temporary folder. Saves go through a temporary file
// beside the target. So the tests check that a failed, refused or abandoned save leaves the old
// file and no temporary file, that modes follow the umask or the replaced file, and that stale
// temporaries are swept. Started writes a default options file and calls ReturnData. The
// ReturnData tests then check what the table takes from it: cut card, limits, tracking, bankroll
// units, mode and refusals.
class TempFolder {
public:
    TempFolder() {
        // The process id and a per-process counter keep the folders of concurrent test processes
        // and of successive tests apart.
        path_ = fs::temp_directory_path() /
                ("quorvane-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        fs::create_directories(path_ / "chartdata");
        // The shipped chart files are copied in, so the folder always holds a chartdata entry,
        // which the no-temporary-file checks count on.
        for (const auto& chart :
             fs::directory_iterator(fs::path(QUORVANE_SHIPPED_DATA) / "chartdata"))
            fs::copy_file(chart.path(), path_ / "chartdata" / chart.path().filename());
    }
    // remove_all takes everything the test left behind, temporary files included.
    ~TempFolder() { fs::remove_all(path_); }
    std::string Path(const std::string& relative = "") const { return (path_ / relative).string(); }

private:
    static inline int counter_ = 0;
    fs::path path_;
};

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // trunc drops earlier content, so a test can reuse one file name.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file; a missing file gives an empty vector.
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(OptionsFile, ShippedDefaultFileHoldsTheDefaultSettings) {
    const auto bytes = ReadAll(std::string(QUORVANE_SHIPPED_DATA) + "/" + kDefaultOptionsFile);
    const SettingsImage defaults = DefaultSettings();
    // 663 bytes is the most the reader takes, as the 700-byte case below shows.
    ASSERT_EQ(bytes.size(), 663u);
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), defaults.bytes.begin()));
}

TEST(OptionsFile, TableTakesWhatTheFileHoldsAndKeepsTheRest) {
    TempFolder folder;
    const std::string file = folder.Path(kDefaultOptionsFile);
    struct Case {
        std::size_t size;
        int taken;
    };
    // An empty file gives nothing, a short file its whole length, and a long file only as many
    // bytes as the image holds.
    for (Case c : {Case{0, 0}, Case{100, 100}, Case{700, 663}}) {
        std::vector<std::uint8_t> bytes(c.size);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<std::uint8_t>(i % 7 + 9);
        WriteBytes(file, bytes);
        SettingsImage image;
        image.bytes.fill(0xAA);
        EXPECT_EQ(ReadSettingsImage(file, image), c.taken);
        for (int i = 0; i < kSettingsSize; ++i)
            ASSERT_EQ(image[i], i < c.taken ? bytes[static_cast<std::size_t>(i)] : 0xAA) << i;
    }
    SettingsImage untouched;
    // A missing file returns -1 and leaves the image as default-constructed.
    EXPECT_EQ(ReadSettingsImage(folder.Path("nothing.sav"), untouched), -1);
    EXPECT_EQ(untouched.bytes, SettingsImage{}.bytes);
}

TEST(OptionsFile, FailedSaveLeavesThePreviousFileIntact) {
    TempFolder folder;
    const std::string file = folder.Path("mine.sav");
    const std::vector<std::uint8_t> previous(663, 42);
    // An empty string means success; any failure returns a message.
    ASSERT_EQ(WriteFileAtomically(file, previous), "");
    EXPECT_EQ(ReadAll(file), previous);

    // A full disk: nothing past 100 bytes can be written.
    std::string error;
    {
        // The limit holds only inside this block, so the reads after it run under the old limit.
        const test::FullDisk full(100);
        error = WriteFileAtomically(file, std::vector<std::uint8_t>(663, 7));
    }
    // The message names the file that could not be written.
    EXPECT_NE(error.find("mine.sav"), std::string::npos) << error;
    EXPECT_EQ(ReadAll(file), previous);
    for (const auto& entry : fs::directory_iterator(folder.Path())) // no temporary file left
        EXPECT_TRUE(entry.path().filename() == "mine.sav" ||
                    entry.path().filename() == "chartdata");

    // A target in a folder that does not exist fails with a message.
    EXPECT_NE(WriteFileAtomically(folder.Path("no/such/folder.sav"), previous), "");
}

// A save replaces only a regular file the user has not protected: a pipe, a device, a folder
// (or a link to one) stays what it was, and the user is told why.
TEST(AtomicFile, ReplacesOnlyRegularFilesTheUserHasNotProtected) {
    TempFolder folder;
    const std::string pipe = folder.Path("pipe"), device = folder.Path("device");
    const std::string link = folder.Path("link"), locked = folder.Path("locked.sav");
    // Targets that are not plain writable files: a FIFO, a symlink to it, and a file with no write
    // bit.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    fs::create_symlink(pipe, link);
    WriteBytes(locked, {1, 2, 3});
    fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read);
    // A device node of our own (as /dev/null is), where the system lets us make one.
    const bool haveDevice = ::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    struct Case {
        std::string path;
        const char* says;
    };
    std::vector<Case> cases = {
        {pipe, "it is a pipe, not a regular file"},
        {link, "it is a pipe, not a regular file"},
        {folder.Path("chartdata"), "it is a folder, not a regular file"},
        {locked, "Permission denied"}, // for the superuser too
    };
    // The device case is checked only where mknod succeeded.
    if (haveDevice) cases.push_back({device, "it is a device, not a regular file"});
    for (const Case& c : cases) {
        // Each refusal reads Cannot write "path": reason; the link is reported as the pipe it
        // points to, so it is followed, not replaced.
        EXPECT_EQ(WriteFileAtomically(c.path, std::vector<std::uint8_t>(663, 7)),
                  "Cannot write \"" + c.path + "\": " + c.says);
    }
    // Each target keeps its kind, and the locked file keeps its bytes.
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_directory(folder.Path("chartdata")));
    EXPECT_EQ(ReadAll(locked), (std::vector<std::uint8_t>{1, 2, 3}));
    if (haveDevice) {
        EXPECT_TRUE(fs::is_character_file(device));
    }
    for (const auto& entry : fs::directory_iterator(folder.Path())) // no temporary file left
        EXPECT_EQ(entry.path().filename().string().find(kSaveSuffix), std::string::npos);
}

// A new file gets 0666 less the user's umask; a replaced file keeps its mode.
TEST(AtomicFile, NewFilesTakeTheUmaskAndReplacedFilesKeepTheirMode) {
    TempFolder folder;
    const std::vector<std::uint8_t> bytes(10, 1);
    // umask returns the old mask, kept so it can be restored; 0666 less 077 is 0600.
    const mode_t before = ::umask(077);
    EXPECT_EQ(WriteFileAtomically(folder.Path("private.csv"), bytes), "");
    ::umask(022);
    // Under 022 the new file gets 0644; its mode is then set to 0640 before the file is replaced.
    EXPECT_EQ(WriteFileAtomically(folder.Path("shared.csv"), bytes), "");
    fs::permissions(folder.Path("shared.csv"),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The replacement keeps 0640 rather than taking 0644 from the umask.
    EXPECT_EQ(WriteFileAtomically(folder.Path("shared.csv"), bytes), "");
    ::umask(before);
    const auto mode = [&](const char* name) {
        return static_cast<int>(fs::status(folder.Path(name)).permissions());
    };
    EXPECT_EQ(mode("private.csv"), 0600);
    EXPECT_EQ(mode("shared.csv"), 0640);
}

// A save that was cut off (the program killed) left its temporary file beside the file; the
// next save into that folder removes such files once they are old, and nothing else.
TEST(AtomicFile, SavingSweepsTheStaleTemporaryFilesOfCutOffSaves) {
    TempFolder folder;
    struct Case {
        const char* name;
        bool old, removed;
    };
    // Only old names of the form file.saving- with a six-character tail are removed; the fresh
    // one, the name without .saving- and the three-character tail all stay.
    const Case cases[] = {
        {"trace.csv.saving-Ab3dE9", true, true},   {"graph.png.saving-q7Rt2z", true, true},
        {"trace.csv.saving-Zz9Zz9", false, false}, // maybe another program's save going on
        {"notes.sav.k3Jd9Q", true, false},         // a name only the data folder's sweep knows
        {"report.json.saving-abc", true, false},
    };
    for (const Case& c : cases) {
        WriteBytes(folder.Path(c.name), {1});
        // Old means an hour before now; the other files are fresh.
        if (c.old)
            fs::last_write_time(folder.Path(c.name),
                                fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    // Saving an unrelated file into the folder is what triggers the sweep.
    EXPECT_EQ(WriteFileAtomically(folder.Path("new.csv"), std::vector<std::uint8_t>{2}), "");
    for (const Case& c : cases)
        EXPECT_EQ(fs::exists(folder.Path(c.name)), !c.removed) << c.name;
}

// A file written as a stream appears whole when committed, and not at all when abandoned.
TEST(AtomicFile, AStreamedFileReplacesTheOldOneOnlyWhenCommitted) {
    TempFolder folder;
    const std::string file = folder.Path("trace.csv");
    WriteBytes(file, {'o', 'l', 'd'});
    {
        // Destroyed without Commit, so the old file must stay as it was.
        AtomicFile abandoned;
        ASSERT_EQ(abandoned.Open(file), "");
        // 200000 bytes, far more than the target's three, are written and then dropped.
        abandoned.Stream() << std::string(200000, 'x');
    }
    EXPECT_EQ(ReadAll(file), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
    AtomicFile saved;
    ASSERT_EQ(saved.Open(file), "");
    saved.Stream() << "new";
    // Before Commit, the target still holds the old three bytes.
    EXPECT_EQ(ReadAll(file).size(), 3u);
    EXPECT_EQ(ReadAll(file)[0], 'o');
    EXPECT_EQ(saved.Commit(), "");
    EXPECT_EQ(ReadAll(file), (std::vector<std::uint8_t>{'n', 'e', 'w'}));
    // Two entries, trace.csv and chartdata: neither save left a temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 2);
}

// A test started from a default options file written for each case.
struct Started {
    // view is declared before table, so it is built before table is constructed with it.
    test::RecordingView view;
    Table table;
    // The table starts from seed 1 with no settings image; ReturnData then reads the file just
    // written, from DataDir.
    Started(TempFolder& folder, const SettingsImage& s) : table(view, 1) {
        WriteBytes(folder.Path(kDefaultOptionsFile), {s.bytes.begin(), s.bytes.end()});
        test::Inside(table).DataDir = folder.Path();
        table.ReturnData();
    }
};

TEST(ReturnData, CutCardBankrollLimitsAndTracking) {
    TempFolder folder;
    struct Case {
        int decks, penetration, cut;
    };
    // The same cuts as the deal tests, now reached through the options file.
    for (Case c : {Case{6, 75, 234}, Case{2, 50, 52}, Case{8, 0, 0}}) {
        SettingsImage s = DefaultSettings();
        s[game::NumDecks] = static_cast<std::uint8_t>(c.decks);
        s[game::Penetration] = static_cast<std::uint8_t>(c.penetration);
        Started t(folder, s);
        EXPECT_EQ(test::Inside(t.table).CutCard, c.cut);
        EXPECT_EQ(test::Inside(t.table).shoe.Size(), c.decks * 52);
    }
    struct Limits {
        const char* bankroll;
        int ulGroup;
        const char* ul;
        int llGroup;
        const char* ll;
        double upper, lower;
    };
    // Group 0 gives a limit of 0, group 1 takes the dollar figure as it stands, and group 2 counts
    // it from the bankroll: 100 plus 50 is 150 above, and 1000 less 200 is 800 below.
    for (Limits l : {Limits{"100", 2, "50", 0, "0", 150, 0}, Limits{"100", 1, "50", 0, "0", 50, 0},
                     Limits{"1000", 0, "0", 2, "200", 0, 800},
                     Limits{"1000", 1, "1500", 1, "500", 1500, 500}}) {
        SettingsImage s = DefaultSettings();
        s.SetText(game::BankRollText, l.bankroll);
        s[game::ULGroup] = static_cast<std::uint8_t>(l.ulGroup);
        s.SetText(game::ULDollars, l.ul);
        s[game::LLGroup] = static_cast<std::uint8_t>(l.llGroup);
        s.SetText(game::LLDollars, l.ll);
        Started t(folder, s);
        EXPECT_EQ(t.table.Bets().UpperLimit, l.upper) << l.bankroll << " " << l.ul;
        EXPECT_EQ(t.table.Bets().LowerLimit, l.lower) << l.bankroll << " " << l.ll;
    }
    for (int flags = 0; flags < 4; ++flags) {
        SettingsImage s = DefaultSettings();
        s[kTrackingOffset + track::BTEnable] = flags & 1;
        s[kTrackingOffset + track::WLEnable] = (flags >> 1) & 1;
        Started t(folder, s);
        // Bit 0 turns on bet tracking and bit 1 win-loss; with both on, the caption shows
        // win-loss.
        const char* expected[] = {" ", "bet-track", "win-loss", "win-loss"};
        EXPECT_EQ(t.view.Caption(Ctl::tracklabel), expected[flags]);
        EXPECT_EQ(t.table.Bets().BTOn, (flags & 1) != 0);
        EXPECT_EQ(t.table.Bets().WLOn, (flags & 2) != 0);
    }
}

TEST(ReturnData, BankrollInUnitsCountsInDollarsFromTheStart) {
    TempFolder folder;
    SettingsImage s = DefaultSettings();
    // BankRollIn 1 reads the bankroll in betting units: 100 units of $5 is $500, and the $50 lower
    // limit sits at 450.
    s[game::BankRollIn] = 1;
    s.SetText(game::BankRollText, "100");
    s.SetText(game::BetUnitText, "5");
    s[game::LLGroup] = 2;
    s.SetText(game::LLDollars, "50");
    Started t(folder, s);
    EXPECT_EQ(t.table.Bets().BankRoll, 500);
    EXPECT_EQ(t.table.Bets().StartBankRoll, 500);
    EXPECT_EQ(t.table.Bets().LowerLimit, 450);
    t.table.ChooseNormalPlay(); // RESET in Normal Play starts the betting again
    t.table.Reset();
    // Reset brings the bankroll back to the $500 start, not to 100.
    EXPECT_EQ(t.table.Bets().BankRoll, 500);
}

TEST(ReturnData, NormalPlayReturnsToTester) {
    TempFolder folder;
    Started t(folder, DefaultSettings());
    // From NormalPlay, ReturnData must bring back the tester: its background, its menu check, a
    // hidden next-bet control and a zero deal count.
    test::Inside(t.table).mode_ = TableMode::NormalPlay;
    t.table.ReturnData();
    EXPECT_FALSE(t.table.NormalPlay());
    EXPECT_EQ(t.view.backgrounds.back(), "bg1.jpg");
    EXPECT_TRUE(t.view.checked[static_cast<std::size_t>(MenuItem::Tester1)]);
    EXPECT_FALSE(t.view.IsVisible(Ctl::nextbet));
    EXPECT_EQ(t.table.Deals(), 0);
}

TEST(ReturnData, AUnitBelowZeroIsNotDealt) {
    TempFolder folder;
    for (const int percent : {0, 1}) {
        SettingsImage s = DefaultSettings();
        // BetUnit 0 reads the unit in dollars and 1 in percent, as the two messages show.
        s[game::BetUnit] = static_cast<std::uint8_t>(percent);
        s.SetText(game::BetUnitText, "-5");
        Started t(folder, s);
        // Exactly one refusal is shown for each start.
        ASSERT_EQ(t.view.refusals.size(), 1u);
        EXPECT_EQ(t.view.refusals[0], percent
                                          ? "the Betting Unit \"-5\" is below zero (-5 percent)"
                                          : "the Betting Unit \"-5\" is below zero (-5 dollars)");
        // The table keeps the settings it had and bets from them.
        EXPECT_EQ(t.table.Options().Text(game::BetUnitText),
                  DefaultSettings().Text(game::BetUnitText));
        EXPECT_GT(t.table.Bets().CurrentBet, 0);
    }
}

TEST(ReturnData, MissingFileKeepsThePreviousSettings) {
    TempFolder folder;
    SettingsImage s = DefaultSettings();
    s[game::NumDecks] = 2;
    Started t(folder, s);
    // With the file gone, ReturnData keeps the 2-deck settings it read before.
    fs::remove(folder.Path(kDefaultOptionsFile));
    t.table.ReturnData();
    EXPECT_EQ(t.table.Options().NumDecks(), 2);
}

} // namespace
} // namespace qv
