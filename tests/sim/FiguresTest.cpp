// SPDX-License-Identifier: GPL-3.0-or-later
// The one table of figures: each report lists the figures the table gives it, in the table's
// order, with the table's keys and words, and writes each in its unit.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "sim/CompareReport.h"
#include "sim/Figures.h"
#include "sim/ReportJson.h"
#include "sim/ReportText.h"
#include "sim/SessionsCsv.h"

namespace qv::sim {
namespace {

// The cases show the formats. Count has one decimal, Money two and PerDeal four. Ratio is shown as
// a percent with three decimals, so -0.00268 becomes -0.268%. sign forces a leading +, and a
// nonzero width right-aligns the text with the % inside that width.
TEST(Figures, EachIsWrittenInItsUnit) {
    struct Case {
        Unit unit;
        double value;
        bool sign;
        int width;
        const char* text;
    };
    const Case cases[] = {
        {Unit::Count, 2000, false, 0, "2000.0"},
        {Unit::Count, 0, true, 0, "+0.0"},
        {Unit::Money, -58.4, false, 14, "        -58.40"},
        {Unit::Money, 240, true, 0, "+240.00"},
        {Unit::PerDeal, -0.0292, false, 14, "       -0.0292"},
        {Unit::Ratio, -0.00268, false, 14, "       -0.268%"}, // the "%" within the width
        {Unit::Ratio, 0.72, true, 0, "+72.000%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FigureText(c.unit, c.value, c.sign, c.width), c.text) << c.text;
}

// The deals and the total bet vary with the session number and final bankroll, so the rows differ.
// The lowest bankroll is the final one when it is below zero, else 600. The drawdown is measured
// from the peak of 1200.
SessionRecord Session(std::uint64_t number, double final) {
    SessionRecord r;
    r.session = number;
    r.deals = 100 + number;
    r.startBankroll = 1000;
    r.finalBankroll = final;
    r.initialUnit = 10;
    r.totalBet = 2000 + final;
    r.wins = 40;
    r.losses = 45;
    r.largestBet = 80;
    r.peakBankroll = 1200;
    r.lowestBankroll = final < 0 ? final : 600;
    r.deepestDrawdown = 1200 - r.lowestBankroll;
    return r;
}

// ordered_json keeps keys in the order they were written, so the result checks order as well as
// names.
std::vector<std::string> Keys(const nlohmann::ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items())
        keys.emplace_back(item.key());
    return keys;
}

// Whether the words appear in the text in their order.
void ExpectInOrder(const std::string& text, const std::vector<std::string>& words) {
    // A label must be found with two spaces before it and one after, beyond the previous match.
    // The first missing label stops the check.
    std::size_t at = 0;
    for (const std::string& w : words) {
        const std::size_t found = text.find("  " + w + " ", at);
        ASSERT_NE(found, std::string::npos) << "\"" << w << "\" missing or out of order in\n"
                                            << text;
        at = found + w.size();
    }
}

TEST(Figures, EveryReportListsTheFiguresOfTheTable) {
    Report report;
    report.header = {"my.sav", 1, "6sdn", 7, 200};
    for (std::uint64_t s = 0; s < 4; ++s)
        report.sessions.push_back(Session(s, 700 + 150.0 * static_cast<double>(s)));
    std::vector<std::string> keys, labels, comparedKeys, comparedLabels;
    for (const Figure* f : FiguresOverSessions()) {
        keys.emplace_back(f->key);
        labels.emplace_back(f->label);
    }
    for (const Figure* f : ComparedFigures()) {
        comparedKeys.emplace_back(f->key);
        comparedLabels.emplace_back(f->comparedLabel);
    }

    std::ostringstream json, text, csv;
    WriteJsonReport(json, report);
    WriteTextReport(text, report, false);
    WriteSessionsCsv(csv, report.sessions);
    // The JSON keys and text labels follow the table's order. The CSV header is session and seed,
    // then every key, then stop.
    EXPECT_EQ(Keys(nlohmann::ordered_json::parse(json.str()).at("over_sessions")), keys);
    ExpectInOrder(text.str().substr(text.str().find("Over 4 sessions")), labels);
    std::string header = "session,seed";
    for (const std::string& key : keys)
        header += "," + key;
    EXPECT_EQ(csv.str().substr(0, csv.str().find('\n')), header + ",stop");

    Comparison c;
    c.sides = {{"a", "6sdn", 1, report.sessions}, {"b", "6sdn", 2, report.sessions}};
    // Side b differs only in its first final bankroll, so the differences are not all zero.
    c.sides[1].sessions[0].finalBankroll = -100;
    c.baseIsFlat = true; // the edge is known: every compared figure is shown
    std::ostringstream compareJson, compareText;
    WriteCompareJson(compareJson, c);
    WriteCompareText(compareText, c);
    const auto doc = nlohmann::ordered_json::parse(compareJson.str());
    std::vector<std::string> sideKeys = Keys(doc.at("sides").at(0));
    // After these four fields come the compared figures in table order, then the percentiles last.
    sideKeys.erase(sideKeys.begin(), sideKeys.begin() + 4); // name, rules, hash, signature
    std::vector<std::string> expected = comparedKeys;
    expected.emplace_back("final_bankroll_percentiles");
    EXPECT_EQ(sideKeys, expected);
    std::vector<std::string> differenceKeys = Keys(doc.at("differences").at(0));
    differenceKeys.erase(differenceKeys.begin(), differenceKeys.begin() + 2); // side, less
    // Each difference entry holds every compared figure after the side and less fields.
    EXPECT_EQ(differenceKeys, comparedKeys);
    ExpectInOrder(compareText.str(), comparedLabels);
    // The labels must appear in order once for the sides and again in the B less A section.
    ExpectInOrder(compareText.str().substr(compareText.str().find("B less A")), comparedLabels);
}

} // namespace
} // namespace qv::sim
