// SPDX-License-Identifier: GPL-3.0-or-later
// Betting systems by name: "quorvane-sim systems" lists them, and run, show and compare take a
// system's name wherever they take an options file, a path that exists winning over a name.

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "SimFixture.h"
#include "betting/Systems.h"

namespace qv::sim {
namespace {

using test::Sim;
namespace fs = std::filesystem;

class SystemNames : public test::SimTest {
protected:
    // A data folder of the user's: the shipped charts, and a systems folder of its own.
    std::string UserData() {
        // The symlink lets runs find the shipped charts without copying them. The systems folder
        // starts empty, so tests decide what it holds.
        fs::create_directories(Path("data/systems"));
        fs::create_directory_symlink(test::ShippedData() + "/chartdata", Path("data/chartdata"));
        return Path("data");
    }
    // Every call gets the same deal count and seed plus --signature, so runs of identical settings
    // print identical output. Comparing outputs therefore shows which file a name led to.
    static std::string Signature(std::vector<std::string> args) {
        for (const char* more : {"--deals", "2000", "--seed", "9", "--signature"})
            args.push_back(more);
        const test::Outcome o = Sim(args);
        EXPECT_EQ(o.status, 0) << o.err;
        return o.out;
    }
    static std::string Shipped(const char* system) {
        return test::ShippedData() + "/systems/" + system + ".sav";
    }
};

TEST_F(SystemNames, SystemsListsTheShippedOnesAndTheUsersOwn) {
    const std::string data = UserData();
    WriteSettings("data/systems/mine.sav", test::Martingale());
    const test::Outcome o = Sim({"systems", "--data", data});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_NE(o.out.find("Betting systems in " + data + "/systems"), std::string::npos) << o.out;
    for (const BettingSystem& system : ShippedSystems()) {
        // The listed name is the file name minus its four-character ".sav".
        const std::string name(system.file.substr(0, system.file.size() - 4));
        EXPECT_NE(o.out.find("\n  " + name + " "), std::string::npos) << name;
        // The description's first words, whatever the wrapping.
        EXPECT_NE(o.out.find(std::string(system.description.substr(0, 12))), std::string::npos);
    }
    // A file in the user's systems folder is listed under its own name, with a stock description.
    EXPECT_NE(o.out.find("  mine "), std::string::npos);
    EXPECT_NE(o.out.find("An options file of your own."), std::string::npos);
}

TEST_F(SystemNames, ANameStandsForItsFileAndAPathWins) {
    const std::string shipped = test::ShippedData();
    const std::string martingale = Signature({"run", Shipped("martingale"), "--data", shipped});
    const std::string flat = Signature({"run", Shipped("flat"), "--data", shipped});
    // The two signatures must differ, or the equality checks below could not tell which file was
    // used.
    ASSERT_NE(martingale, flat);
    // A bare name, with or without ".sav", leads to the shipped file.
    EXPECT_EQ(Signature({"run", "martingale", "--data", shipped}), martingale);
    EXPECT_EQ(Signature({"run", "martingale.sav", "--data", shipped}), martingale);

    // The user's own copy in the data folder comes first.
    const std::string data = UserData();
    // The user's martingale.sav actually holds flat, so getting flat's signature proves that the
    // user's data folder is searched first.
    fs::copy_file(Shipped("flat"), Path("data/systems/martingale.sav"));
    EXPECT_EQ(Signature({"run", "martingale", "--data", data}), flat);

    // A file of that name in the working folder wins over the system.
    const fs::path before = fs::current_path();
    fs::create_directory(Path("here"));
    fs::copy_file(Shipped("flat"), Path("here/martingale"));
    // The working folder is restored before the check. Signature reports failures with EXPECT,
    // which does not return early, so the restore always runs.
    fs::current_path(Path("here"));
    const std::string fromPath = Signature({"run", "martingale", "--data", shipped});
    fs::current_path(before);
    EXPECT_EQ(fromPath, flat);
}

TEST_F(SystemNames, ShowAndCompareTakeNamesAndAnUnknownNameIsSaidToBeNeither) {
    const std::string shipped = test::ShippedData();
    const test::Outcome show = Sim({"show", "paroli", "--data", shipped});
    EXPECT_EQ(show.status, 0) << show.err;
    // Show's first line names the file the name led to, here the shipped paroli.
    EXPECT_EQ(show.out.rfind("Options file " + Shipped("paroli") + "\n", 0), 0u) << show.out;
    const test::Outcome compare =
        Sim({"compare", "martingale", "paroli", "--data", shipped, "--deals", "200", "--sessions",
             "10", "--seed", "1", "--no-progress"});
    EXPECT_EQ(compare.status, 0) << compare.err;
    EXPECT_NE(compare.out.find(Shipped("paroli")), std::string::npos);

    // A misspelled name fails the same way in run, show and compare. Each exits 1 and gives both
    // messages on err: no such file, and no such system.
    for (std::vector<std::string> args : {std::vector<std::string>{"run", "martingal"},
                                          {"show", "martingal"},
                                          {"compare", "flat", "martingal", "--sessions", "1"}}) {
        args.insert(args.end(), {"--data", shipped});
        const test::Outcome o = Sim(args);
        EXPECT_EQ(o.status, 1) << args[0];
        EXPECT_NE(o.err.find("the options file \"martingal\" does not exist"), std::string::npos)
            << o.err;
        EXPECT_NE(o.err.find("\"martingal\" is not the name of a betting system either; "
                             "\"quorvane-sim systems\" lists them"),
                  std::string::npos)
            << o.err;
    }
}

} // namespace
} // namespace qv::sim
