// SPDX-License-Identifier: GPL-3.0-or-later
// Reports to share from one run: the JSON beside the text, a table of sessions for a
// spreadsheet and a page, each of the same sessions as the text; and the files a report is
// never written to.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "SimFixture.h"
#include "sim/ReportHtml.h"
#include "sim/ReportJson.h"

namespace qv::sim {
namespace {

using test::Sim;

class ReportFiles : public test::SimTest {
protected:
    // Every call yields the same run of six sessions of 3000 deals from master seed 5 on the
    // shipped data with the given options file, so two calls that differ only in the extra
    // arguments, placed at the end, must deal the same cards and print the same text.
    std::vector<std::string> RunOf(const std::string& options, std::vector<std::string> more) {
        std::vector<std::string> args = {"run",        options, "--data",       test::ShippedData(),
                                         "--deals",    "3000",  "--seed",       "5",
                                         "--sessions", "6",     "--no-progress"};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }
};

// Empty fields between separators are kept, but a trailing separator adds no empty part: "a\nb\n"
// gives two parts, so a table of a header and six rows, each ending in a newline, gives seven.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);)
        parts.push_back(part);
    return parts;
}

// The search restarts one character past each match, so overlapping matches count: "aa" occurs
// twice in "aaa".
std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// Three runs serve as references: the text alone, the JSON alone on standard output, and one run
// that writes the JSON, the table and the page to files while it prints the text.
TEST_F(ReportFiles, OneRunWritesTheTextAndEachFileOfTheSameSessions) {
    const std::string options = WriteSettings("martingale.sav", test::Martingale());
    const test::Outcome text = Sim(RunOf(options, {}));
    const test::Outcome json = Sim(RunOf(options, {"--json"}));
    const test::Outcome all = Sim(RunOf(options, {"--json", Path("r.json"), "--sessions-csv",
                                                  Path("s.csv"), "--html", Path("r.html")}));
    ASSERT_EQ(all.status, 0) << all.err;
    EXPECT_EQ(all.out, text.out) << "standard output keeps the text";
    // The JSON file must match, byte for byte, what --json prints when no path follows it.
    EXPECT_EQ(Read(Path("r.json")), json.out);

    // The table: a header, then each session's own figures, in session order.
    std::string error;
    // The JSON printed earlier gives each session's record, against which the table's cells are
    // checked.
    const auto report = ReadJsonReport(json.out, error);
    ASSERT_TRUE(report) << error;
    const std::vector<std::string> rows = Split(Read(Path("s.csv")), '\n');
    // One header row, then one row for each of the six sessions.
    ASSERT_EQ(rows.size(), 7u);
    // rfind at position 0 matches only at the start, so this fixes the leading columns and leaves
    // the later ones free.
    EXPECT_EQ(rows[0].rfind("session,seed,deals,final_bankroll,net,", 0), 0u) << rows[0];
    for (std::size_t i = 0; i < 6; ++i) {
        const SessionRecord& r = report->sessions[i];
        const std::vector<std::string> cells = Split(rows[i + 1], ',');
        // Every row has as many cells as the header, so no cell carries a comma of its own.
        ASSERT_EQ(cells.size(), Split(rows[0], ',').size()) << rows[i + 1];
        EXPECT_EQ(cells[0], std::to_string(r.session));
        EXPECT_EQ(cells[1], std::to_string(r.seed));
        // The cell must read back as exactly the same double, so the table has to be written with
        // enough digits for that.
        EXPECT_EQ(std::stod(cells[3]), r.finalBankroll) << rows[i + 1];
        EXPECT_EQ(cells.back(), StopName(r.stop));
    }

    // The page: self-contained, with the command, the seed, both charts and the text report.
    const std::string page = Read(Path("r.html"));
    // Exactly two SVG elements, one for each chart.
    EXPECT_EQ(Occurrences(page, "<svg"), 2u);
    EXPECT_NE(page.find("--sessions-csv " + Path("s.csv")), std::string::npos);
    EXPECT_NE(page.find("master seed 5"), std::string::npos);
    // The text report appears whole inside the page, escaped for HTML.
    EXPECT_NE(page.find(HtmlEscaped(text.out)), std::string::npos);
    // None of these may appear anywhere in the page, so it loads no image, script, style or link
    // from elsewhere; as the check covers the whole page, the escaped text report must hold none
    // of them either.
    for (const char* outside : {"src=", "href=", "<script", "<link", "url(", "@import"})
        EXPECT_EQ(page.find(outside), std::string::npos) << outside;

    // The signature alone on standard output, the JSON beside it.
    const test::Outcome signature = Sim(RunOf(options, {"--signature", "--json", Path("s.json")}));
    // With --signature the JSON still goes to its file, unchanged from the run without it.
    EXPECT_EQ(signature.status, 0) << signature.err;
    EXPECT_EQ(Read(Path("s.json")), json.out);
    // The output is one line: its first newline is its last character.
    EXPECT_EQ(signature.out.find('\n'), signature.out.size() - 1);
}

TEST_F(ReportFiles, MergeAndCompareWriteTheirJsonBesideTheText) {
    const std::string options = WriteSettings("martingale.sav", test::Martingale());
    // A whole run's JSON report, saved so that merge has one report to read.
    const std::string report = WriteText("part.json", Sim(RunOf(options, {"--json"})).out);
    const test::Outcome merged = Sim({"merge", report, "--json", Path("m.json")});
    ASSERT_EQ(merged.status, 0) << merged.err;
    EXPECT_EQ(merged.out, Sim({"merge", report}).out);
    EXPECT_EQ(Read(Path("m.json")), Sim({"merge", report, "--json"}).out);

    const std::vector<std::string> compare = {
        "compare",    options, "--flat", "--data", test::ShippedData(), "--deals", "500",
        "--sessions", "20",    "--seed", "3",      "--no-progress"};
    // Appends the extra arguments to the same compare command, so every call compares the same
    // settings over the same deals.
    auto with = [&](std::vector<std::string> more) {
        std::vector<std::string> args = compare;
        args.insert(args.end(), more.begin(), more.end());
        return Sim(args);
    };
    const test::Outcome both = with({"--json", Path("c.json")});
    ASSERT_EQ(both.status, 0) << both.err;
    EXPECT_EQ(both.out, with({}).out);
    const std::string json = with({"--json"}).out;
    EXPECT_EQ(Read(Path("c.json")), json);
    EXPECT_NE(json.find("\"version\""), std::string::npos);
}

// Each is refused before a deal is dealt, and the file that was there stays as it was.
TEST_F(ReportFiles, AReportIsNeverWrittenOverAnInputAnotherOutputOrAnOptionsFile) {
    const std::string options = WriteSettings("martingale.sav", test::Martingale());
    // With no .sav in its name, this file can be caught only as the same path as the options the
    // command reads, and the cases that use it expect that message.
    const std::string bare = WriteSettings("settings", test::Martingale()); // no .sav
    const std::string report = WriteText("part.json", Sim(RunOf(options, {"--json"})).out);
    // The arguments of one refused command and a part of the message it must give on standard
    // error.
    struct Case {
        std::vector<std::string> args;
        std::string said;
    };
    // The second case names the options file only after --json, with no options file to run, and
    // is still refused; the sixth writes into a directory that does not exist.
    const Case cases[] = {
        {RunOf(options, {"--json", options}), "not written over an options file"},
        {{"run", "--json", options, "--seed", "1"}, "not written over an options file"},
        {RunOf(bare, {"--html", bare}), "it is also the options file"},
        {RunOf(options, {"--json", Path("a"), "--html", Path("a")}), "it is also the JSON report"},
        {RunOf(options, {"--trace", Path("t.csv"), "--sessions-csv", Path("t.csv")}),
         "it is also the trace file"},
        {RunOf(options, {"--html", Path("no/such/r.html")}), "does not exist"},
        {{"merge", report, "--json", report}, "it is also a report merged"},
        {{"compare", bare, "--flat", "--json", bare}, "it is also an options file compared"},
    };
    // The three files' contents together, compared again after every case has run, so a case that
    // wrote over any of them shows.
    const std::string before = Read(options) + Read(bare) + Read(report);
    for (const Case& c : cases) {
        const test::Outcome o = Sim(c.args);
        EXPECT_EQ(o.status, 1) << c.said;
        EXPECT_NE(o.err.find(c.said), std::string::npos) << o.err;
        // Nothing on standard output: the refusal comes before any report.
        EXPECT_EQ(o.out, "") << c.said;
    }
    EXPECT_EQ(Read(options) + Read(bare) + Read(report), before);
    // The trace case named t.csv twice and was refused, so neither its trace nor its table may
    // have been created.
    EXPECT_FALSE(std::filesystem::exists(Path("t.csv")));
}

// A file the user protected is not replaced: the run says so and fails, its text shown.
TEST_F(ReportFiles, AFailedWriteIsAFailureAndLeavesTheFileAsItWas) {
    const std::string options = WriteSettings("martingale.sav", test::Martingale());
    const std::string kept = WriteText("kept.json", "the user's own");
    // Read-only for its owner, so opening it to write fails.
    std::filesystem::permissions(kept, std::filesystem::perms::owner_read);
    const test::Outcome o = Sim(RunOf(options, {"--json", kept}));
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.err.find("the JSON report was not written: Cannot write"), std::string::npos)
        << o.err;
    // The text report is still printed in full, the same as from a run with no JSON file.
    EXPECT_EQ(o.out, Sim(RunOf(options, {})).out);
    EXPECT_EQ(Read(kept), "the user's own");
}

} // namespace
} // namespace qv::sim
