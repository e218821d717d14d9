// SPDX-License-Identifier: GPL-3.0-or-later
// Reports written as JSON and read back, and merged.

#include <gtest/gtest.h>

#include <sstream>

#include "sim/Hashing.h"
#include "sim/Merge.h"
#include "sim/ReportJson.h"

namespace qv::sim {
namespace {

// The largest 64-bit value, 2^64 - 1, so the header's seed and the session seeds made from it need
// all 64 bits to come back equal.
constexpr std::uint64_t kMasterSeed = 18446744073709551615ull;

// Figures that test the writer and reader: doubles with no short decimal form and a tiny negative,
// counts that differ by session yet agree with each other; session 0 has 430 wins and 480 losses
// within its 1000 deals, and a longest loss streak of 11 within those losses.
SessionRecord Record(std::uint64_t session, double final) {
    SessionRecord r;
    r.session = session;
    r.seed = SplitMix64(kMasterSeed, session); // beyond what a double holds exactly
    r.deals = 1000 + session;
    r.startBankroll = 1000;
    r.finalBankroll = final;
    r.initialUnit = 10;
    r.totalBet = 11234.5;
    r.sumSquares = 0.1 + 0.2; // not a short decimal
    r.flatResult = -1e-300;
    r.flatSquares = 1234.56789123456789;
    r.changeSpread = 0.1 + 0.7;
    r.flatSpread = 1e-3;
    r.wins = 430;
    r.losses = 480 + session;
    r.longestWinStreak = 9;
    r.longestLossStreak = 11;
    r.largestBet = 640;
    r.peakBankroll = 1500.25;
    r.lowestBankroll = -7.5;
    r.deepestDrawdown = 1507.75;
    // Sessions 0, 3, 6 and so on stop at the lower limit; the others have no stop.
    r.stop = session % 3 == 0 ? StopKind::Lower : StopKind::None;
    r.upperResets = 2;
    r.lowerResets = 1;
    // The product wraps modulo 2^64: session 0 gets 0x8000000000000001, its top bit set, and
    // session 1 gets 2.
    r.signature = 0x8000000000000001ull * (session + 1);
    return r;
}

// Sessions first to first + count - 1, each with a final bankroll of 700 + 17.25 times its number:
// SampleReport(4, 5) holds sessions 4 to 8, the first ending at 769.
Report SampleReport(std::uint64_t first, std::uint64_t count) {
    Report report;
    report.header = {"my.sav", 0xDEADBEEFCAFEF00Dull, "6sdn", kMasterSeed, 5000};
    for (std::uint64_t s = first; s < first + count; ++s)
        report.sessions.push_back(Record(s, 1000 + 17.25 * static_cast<double>(s) - 300));
    return report;
}

// The report as the text the writer produces, so that two reports can be compared as strings.
std::string Json(const Report& report) {
    std::ostringstream out;
    WriteJsonReport(out, report);
    return out.str();
}

TEST(ReportJson, ReadsBackExactlyWhatWasWritten) {
    const Report report = SampleReport(4, 5);
    const std::string text = Json(report);
    std::string error;
    // The result tests false on failure, and the reason is left in error.
    const auto back = ReadJsonReport(text, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->header.seed, report.header.seed);
    EXPECT_EQ(back->header.optionsHash, report.header.optionsHash);
    ASSERT_EQ(back->sessions.size(), report.sessions.size());
    for (std::size_t i = 0; i < report.sessions.size(); ++i) {
        const SessionRecord& a = report.sessions[i];
        const SessionRecord& b = back->sessions[i];
        EXPECT_EQ(b.seed, a.seed);
        // Doubles must be equal to the bit: 0.1 + 0.2 is 0.30000000000000004, which needs
        // seventeen digits written to read back the same.
        EXPECT_EQ(b.sumSquares, a.sumSquares);
        EXPECT_EQ(b.flatResult, a.flatResult);
        EXPECT_EQ(b.flatSquares, a.flatSquares);
        EXPECT_EQ(b.changeSpread, a.changeSpread);
        EXPECT_EQ(b.flatSpread, a.flatSpread);
        EXPECT_EQ(b.stop, a.stop);
        EXPECT_EQ(b.signature, a.signature);
    }
    // Everything, the summary computed again included, comes out the same.
    EXPECT_EQ(Json(*back), text);
}

TEST(ReportJson, RefusesWhatIsNotAReport) {
    const std::string good = Json(SampleReport(0, 2));
    // Only the first occurrence is replaced; for a record's field that is session 0's.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    struct Case {
        const char* name;
        std::string text;
        const char* says;
    };
    // Each case names the change, the text read and a part of the error expected; "lower" first
    // appears in session 0, whose number divides by 3, and 2 << 20 is 2097152 letters, twice the
    // longest value accepted.
    const Case cases[] = {
        {"not JSON", "session,deal,bankroll\n0,0,1000\n", "line 1"},
        {"cut short", good.substr(0, good.size() / 2), "line"},
        {"another program", replaced("\"quorvane-sim\"", "\"other\""), "not a report"},
        {"a later format", replaced("\"format\": 1", "\"format\": 2"), "format"},
        {"a record without its wins", replaced("\"wins\": 430, ", ""), "\"wins\""},
        {"a negative count", replaced("\"wins\": 430", "\"wins\": -430"), "\"wins\""},
        {"an unknown stop", replaced("\"stop\": \"lower\"", "\"stop\": \"maybe\""), "stop"},
        // refused where the value passes what any report holds, before it is kept whole
        {"a name of two million letters",
         replaced("\"my.sav\"", "\"" + std::string(2 << 20, 'a') + "\""),
         "line 5: a value longer than 1048576 characters"},
        {"an array for an object", "[" + good + "]", "not a report"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ReadJsonReport(c.text, error)) << c.name;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
    }
}

// The parts come out of order, c before a before b, and together cover sessions 0 to 8 with no
// gap, so the merge must sort them and leaves no note.
TEST(Merge, SplitRunsMakeTheReportOfOneRun) {
    const Report whole = SampleReport(0, 9);
    const std::vector<NamedReport> parts = {
        {"c", SampleReport(6, 3)}, {"a", SampleReport(0, 4)}, {"b", SampleReport(4, 2)}};
    std::string error;
    std::vector<std::string> notes;
    const auto merged = MergeReports(parts, error, notes);
    ASSERT_TRUE(merged) << error;
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(Json(*merged), Json(whole));
}

TEST(Merge, RefusesOverlapsAndOtherTestsAndNotesGaps) {
    // error and notes are reused across the calls; the gap comes last, after the refusals.
    std::string error;
    std::vector<std::string> notes;
    // Sessions 0 to 3 and 3 to 4 share session 3.
    EXPECT_FALSE(
        MergeReports({{"a", SampleReport(0, 4)}, {"b", SampleReport(3, 2)}}, error, notes));
    EXPECT_EQ(error, "session 3 is in both \"a\" and \"b\"");

    Report otherSeed = SampleReport(4, 2);
    otherSeed.header.seed = 8;
    EXPECT_FALSE(MergeReports({{"a", SampleReport(0, 4)}, {"b", otherSeed}}, error, notes));
    EXPECT_NE(error.find("master seeds differ"), std::string::npos) << error;

    Report otherOptions = SampleReport(4, 2);
    // Flipping the lowest bit of the options hash is enough for the settings to differ.
    otherOptions.header.optionsHash ^= 1;
    EXPECT_FALSE(MergeReports({{"a", SampleReport(0, 4)}, {"b", otherOptions}}, error, notes));
    EXPECT_NE(error.find("settings differ"), std::string::npos) << error;

    // Sessions 0, 1 and 5: the merge succeeds with three records and notes that 2, 3 and 4 are
    // missing.
    const auto gappy =
        MergeReports({{"a", SampleReport(0, 2)}, {"b", SampleReport(5, 1)}}, error, notes);
    ASSERT_TRUE(gappy);
    EXPECT_EQ(gappy->sessions.size(), 3u);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0], "sessions 2 to 4 are in no report");
}

// A record no session can leave: refused with the session and the field, before its figures
// are summed.
TEST(ReportJson, RefusesImpossibleRecords) {
    const std::string good = Json(SampleReport(0, 2));
    // A pattern missing from the good text is reported by name.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        const auto at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        t.replace(at, from.size(), to);
        return t;
    };
    struct Case {
        std::string text;
        const char* says;
    };
    // Each case breaks one rule: 1430 wins exceed session 0's 1000 deals; 2^64 - 1 losses plus 430
    // wins would wrap to 429 in 64 bits, yet must count as more; a final bankroll of 1600 lies
    // above the peak of 1500.25; a longest loss streak of 481 exceeds session 0's 480 losses;
    // session 7 cannot carry the seed made for session 1.
    const Case cases[] = {
        {replaced("\"deals\": 1000,", "\"deals\": 18446744073709551615,"),
         "session 0: \"deals\" 18446744073709551615 is more than the 5000 deals"},
        {replaced("\"wins\": 430,", "\"wins\": 1430,"), "line 53: session 0: \"wins\" 1430"},
        {replaced("\"losses\": 480,", "\"losses\": 18446744073709551615,"),
         "session 0: \"losses\" 18446744073709551615 and \"wins\" 430 are more than"},
        {replaced("\"final_bankroll\": 700,", "\"final_bankroll\": 1e308,"),
         "session 0: \"final_bankroll\" 1e+308 is beyond what a session reaches"},
        {replaced("\"final_bankroll\": 700,", "\"final_bankroll\": 1600,"),
         "do not hold the starting and final bankrolls"},
        {replaced("\"total_bet\": 11234.5,", "\"total_bet\": -672670,"),
         "\"total_bet\" -672670 is below zero"},
        {replaced("\"longest_loss_streak\": 11,", "\"longest_loss_streak\": 481,"),
         "\"longest_loss_streak\" is longer than its losses"},
        {replaced("\"session\": 1,", "\"session\": 0,"), "sessions are not in increasing order"},
        {replaced("\"session\": 1,", "\"session\": 7,"), "session 7: \"seed\" is not"},
        {replaced("\"sessions\": 2,", "\"sessions\": 3,"),
         "it says it holds 3 sessions and holds 2"},
        {replaced("\"upper_resets\": 2,", "\"upper_resets\": 2, \"upper_resets\": 2,"),
         "\"upper_resets\" given twice"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ReadJsonReport(c.text, error)) << c.says;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.says << "\n" << error;
    }
}

// Strings as JSON has them: a name re-written with \u escapes, as other programs write it, reads
// back as the same name; an escape JSON does not have is refused.
TEST(ReportJson, ReadsEveryEscapeOfJsonAndNoOther) {
    Report report = SampleReport(0, 1);
    // è as its two UTF-8 bytes, then a quote, a backslash and a tab, each of which the writer must
    // escape.
    report.header.optionsFile = "syst\xc3\xa8me \"\\\t.sav";
    const std::string text = Json(report);
    // The writer escapes the quote, the backslash and the tab, but keeps è as its raw bytes.
    EXPECT_NE(text.find("\"syst\xc3\xa8me \\\"\\\\\\t.sav\""), std::string::npos) << text;
    std::string escaped = text;
    escaped.replace(escaped.find("syst\xc3\xa8me"), 8, "syst\\u00e8me");
    std::string error;
    const auto back = ReadJsonReport(escaped, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->header.optionsFile, report.header.optionsFile);
    // Written again, the name comes out with è as raw bytes, the same text as before.
    EXPECT_EQ(Json(*back), text);

    for (const char* bad : {"\\x41", "\\u12", "\\ud800", "\\'"}) {
        std::string t = text;
        t.replace(t.find("syst"), 4, bad);
        EXPECT_FALSE(ReadJsonReport(t, error)) << bad;
        EXPECT_EQ(error.rfind("line ", 0), 0u) << bad << ": " << error;
    }
    // Bytes that are not UTF-8 in a name are written as U+FFFD: the report stays JSON.
    report.header.optionsFile = "caf\xe9.sav";
    EXPECT_TRUE(ReadJsonReport(Json(report), error)) << error;
}

} // namespace
} // namespace qv::sim
