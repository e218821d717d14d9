// SPDX-License-Identifier: GPL-3.0-or-later
// Bad input gets a clear message and a non-zero exit status; where the data is found.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <unistd.h>

#include "SimFixture.h"
#include "sim/DataFolder.h"
#include "sim/Version.h"

namespace qv::sim {
namespace {

using test::Sim;

// The tests below call Path, WriteSettings, WriteBytes and WriteText unqualified; they come from
// test::SimTest.
class CommandLine : public test::SimTest {};

// Checks one run of the program. The exit status must match exactly, but the message only has to
// contain the expected phrase somewhere in the error stream. Standard output must stay empty, so a
// refused command prints nothing there.
void Expect(const std::vector<std::string>& args, int status, const std::string& says,
            const test::Outcome& o) {
    // The arguments are joined only to label a failure, so each ends in a space.
    std::string line;
    for (const std::string& a : args)
        line += a + " ";
    EXPECT_EQ(o.status, status) << line << "\n" << o.err;
    EXPECT_NE(o.err.find(says), std::string::npos) << line << "\n" << o.err;
    EXPECT_TRUE(o.out.empty()) << line << "\n" << o.out;
}

TEST_F(CommandLine, BadInputIsRefusedWithAClearMessage) {
    // The options file can hold 8 players, but the table refuses them: the tooMany case expects
    // byte 0 to be named, and --players stops at 7.
    SettingsImage players = DefaultSettings();
    players[game::NumPlayers] = 8;
    const std::string tooMany = WriteSettings("players.sav", players);
    // Forty bytes of value 1 are well short of the 663 bytes the message says an options file
    // holds.
    const std::string shortFile = WriteBytes("short.sav", std::vector<std::uint8_t>(40, 1));
    const std::string notJson = WriteText("a.json", "{\"program\": \"quorvane-sim\"");
    // nocharts has an empty chartdata folder. In damaged, the 6sdn chart is 20 bytes where a chart
    // holds 280. The 6hdn chart has the right size, but its first byte, 0xFF, is not a code the
    // pair rows allow.
    std::filesystem::create_directories(Path("nocharts/chartdata"));
    std::filesystem::create_directories(Path("damaged/chartdata"));
    WriteText("damaged/chartdata/6sdn.dat", std::string(20, 'H'));
    WriteText("damaged/chartdata/6hdn.dat", std::string(280, '\xff'));
    // The shipped options deal the 6sdn rules, so the nocharts and damaged cases look for 6sdn.dat
    // unless --rules names another set.
    const std::string good = test::ShippedOptions();

    struct Case {
        std::vector<std::string> args;
        int status;
        std::string says;
    };
    // Status 2 marks a refused command line. Status 1 marks input that parses but cannot be used:
    // files, charts, memory, the trace file. 18446744073709551616 is one past the largest 64-bit
    // unsigned value. Negative numbers are reported as not whole numbers. The largest value is
    // parsed for --sessions but refused for the memory its records need. As --first-session, it
    // leaves no room for a second session.
    const Case cases[] = {
        {{"run", Path("none.sav")},
         1,
         "the options file \"" + Path("none.sav") + "\" does not exist"},
        {{"run", shortFile},
         1,
         "\"" + shortFile +
             "\" is too short to be an options file: it "
             "holds 40 bytes, an options file 663; it ends in the game "
             "options"},
        {{"run", tooMany}, 1, "cannot be dealt: byte 0 (Number of Players) holds 8"},
        {{"run", good, "--data", Path("nocharts"), "--seed", "1"},
         1,
         "no strategy chart for the rules 6sdn: " + Path("nocharts") +
             "/chartdata/6sdn.dat is missing or unreadable"},
        {{"run", good, "--data", Path("damaged"), "--seed", "1"},
         1,
         "the strategy chart " + Path("damaged") +
             "/chartdata/6sdn.dat cannot be played by: it holds 20 bytes, a chart 280"},
        {{"run", good, "--data", Path("damaged"), "--rules", "6hdn"},
         1,
         "6hdn.dat cannot be played by: it holds the byte 0xFF at byte 0, row 0 (pair A-A) "
         "column 0 (dealer 2), where that row holds only Y, N or r"},
        {{"compare", good, "--flat", "--data", Path("damaged")},
         1,
         "6sdn.dat cannot be played by: it holds 20 bytes"},
        {{"run", good, "--deals", "0"}, 2, "--deals: 0 is less than 1"},
        {{"run", good, "--deals", "lots"}, 2, "--deals: not a whole number: lots"},
        {{"run", good, "--sessions", "-3"}, 2, "--sessions: not a whole number: -3"},
        {{"run", good, "--seed", "-1"}, 2, "--seed: not a whole number: -1"},
        {{"run", good, "--seed", "18446744073709551616"},
         2,
         "--seed: 18446744073709551616 is more than 18446744073709551615"},
        {{"run", good, "--threads", "0"}, 2, "--threads: 0 is less than 1"},
        {{"run", good, "--sessions", "18446744073709551615"},
         1,
         "GB for their records, more than half of this machine's"},
        {{"run", good, "--rules", "5sdn"}, 2, "not a rule set such as 6sdn"},
        {{"run", good, "--players", "8"}, 2, "--players: 8 is more than 7"},
        {{"run", good, "--data", Path("nowhere")}, 2, "--data"},
        {{"run", good, "--json", "--signature"}, 2, "excludes"},
        {{"run", good, "--first-session", "18446744073709551615", "--sessions", "2"},
         1,
         "passes the largest session number"},
        {{"run", good, "--seed", "1", "--deals", "5", "--trace", Path("no/such/dir/t.csv")},
         1,
         "cannot write the trace file"},
        {{"show"}, 2, "OPTIONS_FILE is required"},
        {{"merge", notJson}, 1, "is not a JSON report of quorvane-sim run: line 1"},
        {{"merge", Path("none.json")},
         1,
         "the report \"" + Path("none.json") + "\" does not exist"},
        {{"merge", Path("nocharts")}, 1, "\"" + Path("nocharts") + "\" is a folder, not a report"},
        {{"deal", "--seed", "1"},
         2,
         "unknown command \"deal\"; the commands are run, show, merge, compare, systems and exact"},
        {{}, 2, "A subcommand is required"},
    };
    // Each case is a separate run, so one refusal cannot affect the next.
    for (const Case& c : cases)
        Expect(c.args, c.status, c.says, Sim(c.args));
}

// A file in a folder that cannot be entered is unreadable, with the system's reason, not
// missing: a loop of links stops the superuser as well; a folder of mode 0 stops the others.
TEST_F(CommandLine, AFileBehindAFolderThatCannotBeEnteredIsUnreadableNotMissing) {
    // The link points to itself, so resolving anything beneath loop fails with a link loop.
    std::filesystem::create_directory_symlink(Path("loop"), Path("loop"));
    std::vector<std::string> folders = {Path("loop")};
    std::vector<std::string> reasons = {"Too many levels of symbolic links"};
    // Mode bits do not stop the superuser, so the locked folder is only tested under another user.
    if (::geteuid() != 0) {
        std::filesystem::create_directories(Path("locked/data/chartdata"));
        // The chartdata folder is created first, then the parent is closed to everyone. The data
        // folder therefore exists but cannot be reached.
        std::filesystem::permissions(Path("locked"), std::filesystem::perms::none);
        folders.push_back(Path("locked"));
        reasons.push_back("Permission denied");
    }
    // For each folder, five paths into it must name the system's reason: the options file of run
    // and of show, the report of merge, the data folder and the trace file. Only --data is refused
    // as a command-line error with status 2.
    for (std::size_t i = 0; i < folders.size(); ++i) {
        const std::string& in = folders[i];
        const std::string& why = reasons[i];
        Expect({"run", in + "/x.sav"}, 1,
               "the options file \"" + in + "/x.sav\" cannot be read: " + why,
               Sim({"run", in + "/x.sav"}));
        Expect({"show", in + "/x.sav"}, 1, "cannot be read: " + why, Sim({"show", in + "/x.sav"}));
        Expect({"merge", in + "/r.json"}, 1,
               "the report \"" + in + "/r.json\" cannot be read: " + why,
               Sim({"merge", in + "/r.json"}));
        const std::vector<std::string> data = {"run", test::ShippedOptions(), "--data",
                                               in + "/data"};
        Expect(data, 2, "--data: the folder \"" + in + "/data\" cannot be read: " + why, Sim(data));
        const std::vector<std::string> trace = {"run",     test::ShippedOptions(), "--seed", "1",
                                                "--trace", in + "/t.csv"};
        Expect(trace, 1, "cannot write the trace file \"" + in + "/t.csv\": " + why, Sim(trace));
    }
    // Gives the owner back the access that perms::none took away, so the tree under locked can be
    // entered again.
    if (::geteuid() != 0)
        std::filesystem::permissions(Path("locked"), std::filesystem::perms::owner_all);
}

// Not on a terminal, as here, the help fits 80 columns; the examples are the program's alone.
TEST_F(CommandLine, HelpFitsEightyColumnsAndGivesTheExamplesOnce) {
    // The empty string stands for the program's own help, without a subcommand.
    for (const char* command : {"", "run", "show", "merge", "compare", "systems"}) {
        std::vector<std::string> args = {command, "--help"};
        // With no command, only --help is passed.
        if (*command == 0) args.erase(args.begin());
        const test::Outcome o = Sim(args);
        EXPECT_EQ(o.status, 0) << command;
        std::istringstream lines(o.out);
        for (std::string line; std::getline(lines, line);)
            EXPECT_LE(line.size(), 80u) << command << ": " << line;
        // The Examples section appears in the program's own help and in no command's help.
        EXPECT_EQ(o.out.find("Examples:") != std::string::npos, *command == 0) << command;
        // Three newlines in a row would mean two blank lines together.
        EXPECT_EQ(o.out.find("\n\n\n"), std::string::npos) << command;
    }
}

TEST_F(CommandLine, VersionIsTheProjects) {
    // The same version must come from --version and from the version field of a JSON report.
    const test::Outcome version = Sim({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("quorvane-sim ") + kProgramVersion + "\n");
    const test::Outcome json =
        Sim({"run", "--data", test::ShippedData(), "--deals", "10", "--seed", "1", "--json"});
    EXPECT_NE(json.out.find(std::string("\"version\": \"") + kProgramVersion + "\""),
              std::string::npos);
}

TEST_F(CommandLine, HelpDescribesEveryCommand) {
    for (const char* command : {"run", "show", "merge"}) {
        const test::Outcome o = Sim({command, "--help"});
        EXPECT_EQ(o.status, 0);
        // Each command's help must name itself after the program name.
        EXPECT_NE(o.out.find(std::string("quorvane-sim ") + command), std::string::npos);
    }
    const test::Outcome run = Sim({"run", "--help"});
    // Every option that run accepts must appear in its help.
    for (const char* option : {"--deals", "--sessions", "--threads", "--seed", "--first-session",
                               "--trace", "--every", "--json", "--per-session", "--signature",
                               "--data", "--rules", "--flat", "--sessions-csv", "--html"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
}

// FindDataFolder takes a lookup function instead of the real environment, so each case can set the
// variables it needs. The cases give the order: QUORVANE_DATA_DIR, then XDG_DATA_HOME/quorvane,
// then HOME/.local/share/quorvane. A folder counts only if it holds a chartdata folder. When
// QUORVANE_DATA_DIR is set but lacks charts, the search goes straight to the shipped data.
TEST_F(CommandLine, TheDataFolderIsTheFirstThatHoldsCharts) {
    std::filesystem::create_directories(Path("explicit/chartdata"));
    std::filesystem::create_directories(Path("xdg/quorvane/chartdata"));
    std::filesystem::create_directories(Path("home/.local/share/quorvane/chartdata"));
    std::filesystem::create_directories(Path("empty"));
    struct Case {
        const char* dataDir;
        const char* xdg;
        const char* home;
        std::string expected;
    };
    const Case cases[] = {
        {"explicit", "xdg", "home", Path("explicit")},
        // The window program fills and uses the folder it is pointed at, so the charts that
        // count are the shipped ones, not those of another folder.
        {"empty", "xdg", "home", ShippedDataFolder()},
        {nullptr, "xdg", "home", Path("xdg/quorvane")},
        {nullptr, nullptr, "home", Path("home/.local/share/quorvane")},
        {nullptr, "empty", "empty", ShippedDataFolder()},
        {nullptr, nullptr, nullptr, ShippedDataFolder()},
    };
    for (const Case& c : cases) {
        // A name not in the map reads as unset, so the lookup returns null for it.
        std::map<std::string, std::string> env;
        if (c.dataDir) env["QUORVANE_DATA_DIR"] = Path(c.dataDir);
        if (c.xdg) env["XDG_DATA_HOME"] = Path(c.xdg);
        if (c.home) env["HOME"] = Path(c.home);
        const auto lookup = [&env](const char* name) -> const char* {
            const auto it = env.find(name);
            return it == env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(FindDataFolder(lookup), c.expected);
    }
    // The default options file: the data folder's own, else the shipped one.
    EXPECT_EQ(DefaultOptionsPath(Path("empty")), test::ShippedOptions());
    // After the shipped options are copied into explicit/chartdata under this name, that copy
    // becomes the folder's default. The empty folder has no such copy, so its default is the
    // shipped file.
    std::filesystem::copy_file(test::ShippedOptions(), Path("explicit/chartdata/o2l15xp6w472.sav"));
    EXPECT_EQ(DefaultOptionsPath(Path("explicit")),
              Path("explicit") + "/chartdata/o2l15xp6w472.sav");
}

// The shipped data is share/quorvane beside the program's bin folder, but only if it holds
// chartdata. The opt case has the folder without charts, and bare has no share folder; both give
// an empty path, as does an empty executable path.
TEST_F(CommandLine, TheShippedDataIsFoundBesideTheProgram) {
    std::filesystem::create_directories(Path("usr/share/quorvane/chartdata"));
    std::filesystem::create_directories(Path("opt/share/quorvane"));
    std::filesystem::create_directories(Path("bare/bin"));
    struct Case {
        std::filesystem::path executable;
        std::string expected;
    };
    const Case cases[] = {
        {Path("usr/bin/quorvane-sim"), Path("usr/share/quorvane")},
        {Path("opt/bin/quorvane-sim"), ""}, // a share/quorvane without charts is not the data
        {Path("bare/bin/quorvane-sim"), ""},
        // Run from the build folder, the source tree's data is the shipped data.
        {ExecutablePath(), test::ShippedData()},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShippedDataFolder(c.executable), c.expected) << c.executable;
}

} // namespace
} // namespace qv::sim
