// SPDX-License-Identifier: GPL-3.0-or-later
#include "CompareReport.h"

#include <cstdio>

#include "Figures.h"
#include "JsonWriter.h"
#include "PairedFigures.h"
#include "Report.h"
#include "TextWrap.h"
#include "Verdict.h"
#include "engine/TextFormat.h"
#include "sim/Version.h"

namespace qv::sim {

namespace {

// Every cell is right-aligned in 24 columns.
constexpr int kColumn = 24;

// A cell of a column; "±" takes two bytes and one column.
std::string Cell(const std::string& text) {
    // "1.5 ± 0.2" is 10 bytes but 9 columns, so 15 spaces lead it; text of 24 columns or more
    // still gets one space, so cells never touch.
    const auto width =
        static_cast<int>(text.size()) - static_cast<int>(text.find("\u00b1") != std::string::npos);
    return std::string(static_cast<std::size_t>(std::max(1, kColumn - width)), ' ') + text;
}

std::string SideLetter(std::size_t i) {
    // Letters run from A to Z and then start again: side 26 is A.
    return std::string(1, static_cast<char>('A' + i % 26));
}

void WriteHeader(std::ostream& out, const Comparison& c) {
    // The session count is taken from the first side; fewer sessions than were asked is reported
    // as a stop.
    const std::size_t n = c.sides.front().sessions.size();
    out << "quorvane-sim compare: " << n << (n == 1 ? " session" : " sessions") << " of up to "
        << c.dealsPerSession << " deals, seed " << c.seed
        << "; every side is dealt the same sessions\n"
        << FloorWords(c.floor) << "\n";
    if (!c.sameCards)
        out << "The sides differ in their rules, players, decks or penetration: they start from "
               "the same seeds,\nbut their cards part at the first deal they play differently, "
               "so their sessions are not\ndealt the same cards.\n";
    if (n < c.sessionsAsked)
        out << "stopped: " << n << " of the " << c.sessionsAsked << " sessions were dealt\n";
    for (std::size_t i = 0; i < c.sides.size(); ++i)
        out << "  " << SideLetter(i) << ": " << c.sides[i].name << " (rules " << c.sides[i].rules
            << "), signature " << RunSignature(c.sides[i].sessions) << "\n";
}

// The percentiles of a figure on each side.
void WritePercentiles(std::ostream& out, const Comparison& c, const Figure& f) {
    // Each side's distribution is computed once; then each percentile is a row whose cells read,
    // from every side's distribution, the field that p.value points to.
    std::vector<Distribution> spreads;
    for (const ComparedSide& side : c.sides)
        spreads.push_back(DescribeFigure(f, side.sessions));
    for (const PercentileColumn& p : kPercentiles) {
        const std::string label = std::string(f.label) + ", " + std::string(p.words);
        out << Formatted("  %-30s", label.c_str());
        for (const Distribution& d : spreads)
            out << Cell(FigureText(f.unit, d.*p.value));
        out << "\n";
    }
}

void WriteFigures(std::ostream& out, const Comparison& c) {
    out << "\nFigures over sessions, with their standard errors\n" << Formatted("  %-30s", "");
    for (std::size_t i = 0; i < c.sides.size(); ++i)
        out << Cell(SideLetter(i));
    out << "\n";
    // When there is no edge, a null pointer is passed both to Shown, which can hide a figure, and
    // to EstimateOf.
    const std::optional<Estimate> edge = EdgeOf(c);
    const Estimate* at = edge ? &*edge : nullptr;
    for (const Figure* f : ComparedFigures()) {
        if (!Shown(*f, at)) continue;
        out << Formatted("  %-30s", std::string(f->comparedLabel).c_str());
        for (const ComparedSide& side : c.sides) {
            // Each cell holds the value and its standard error, such as "1.5 ± 0.2".
            const Estimate e = EstimateOf(*f, side.sessions, at);
            out << Cell(FigureText(f->unit, e.value) + " \u00b1 " + FigureText(f->unit, e.se));
        }
        out << "\n";
    }
    // The percentile rows follow all the estimate rows, for the figures that have percentiles.
    for (const Figure* f : ComparedFigures())
        if (f->percentiles) WritePercentiles(out, c, *f);
    // This is written only when EdgeOf found a flat-betting base.
    if (edge)
        out << "\nThe game's edge is taken as flat betting's net result per money bet, "
            << FigureText(Unit::Ratio, edge->value) << " \u00b1 "
            << FigureText(Unit::Ratio, edge->se)
            << ";\nthe expected result at the edge is that edge times the total bet.\n";
}

void WriteDifferences(std::ostream& out, const Comparison& c) {
    // Each side but the base gets its own table of differences from the base, showing the same
    // figures as WriteFigures.
    const ComparedSide& base = c.sides[c.base];
    const std::optional<Estimate> edge = EdgeOf(c);
    const Estimate* at = edge ? &*edge : nullptr;
    for (std::size_t i = 0; i < c.sides.size(); ++i) {
        if (i == c.base) continue;
        out << "\n"
            << SideLetter(i) << " less " << SideLetter(c.base) << ", session by session\n"
            << Formatted("  %-30s", "") << Cell("difference") << Cell("paired SE")
            << Cell("unpaired SE") << "\n";
        for (const Figure* f : ComparedFigures()) {
            if (!Shown(*f, at)) continue;
            // This side's sessions go first and the base's second, as the heading "X less base"
            // reads.
            const Difference d = DifferenceOf(*f, c.sides[i].sessions, base.sessions, at);
            out << Formatted("  %-30s", std::string(f->comparedLabel).c_str())
                << Cell(FigureText(f->unit, d.value, true)) << Cell(FigureText(f->unit, d.pairedSe))
                << Cell(FigureText(f->unit, d.unpairedSe)) << "\n";
        }
    }
    // The note is written only when there is a side besides the base.
    if (c.sides.size() > 1)
        out << "\nThe paired standard error is that of the differences of the sessions dealt the "
               "same cards;\nthe unpaired one is what two separate studies of this size would "
               "give.\n";
}

// An object holding the estimate's value and standard error, under the given key.
void WriteEstimate(JsonWriter& json, std::string_view key, const Estimate& e) {
    json.Key(key);
    json.BeginObject(true);
    json.Member("value", [&] { json.Number(e.value); });
    json.Member("se", [&] { json.Number(e.se); });
    json.EndObject();
}

void WriteSide(JsonWriter& json, const ComparedSide& side, const Estimate* edge) {
    json.BeginObject();
    json.Member("name", [&] { json.String(side.name); });
    json.Member("rules", [&] { json.String(side.rules); });
    // The options hash and the run signature are written as decimal strings from to_string, not as
    // JSON numbers.
    json.Member("options_hash", [&] { json.String(std::to_string(side.optionsHash)); });
    json.Member("signature", [&] { json.String(std::to_string(RunSignature(side.sessions))); });
    // The same Shown filter as the text report applies, so both list the same figures.
    for (const Figure* f : ComparedFigures())
        if (Shown(*f, edge)) WriteEstimate(json, f->key, EstimateOf(*f, side.sessions, edge));
    for (const Figure* f : ComparedFigures()) {
        if (!f->percentiles) continue;
        const Distribution d = DescribeFigure(*f, side.sessions);
        // Each figure with percentiles gets its own object, keyed by its key plus "_percentiles",
        // with one member per percentile column.
        json.Key(std::string(f->key) + "_percentiles");
        json.BeginObject(true);
        for (const PercentileColumn& p : kPercentiles)
            json.Member(p.key, [&] { json.Number(d.*p.value); });
        json.EndObject();
    }
    json.EndObject();
}

void WriteDifference(JsonWriter& json, const Comparison& c, std::size_t index,
                     const Estimate* edge) {
    const ComparedSide& side = c.sides[index];
    const ComparedSide& base = c.sides[c.base];
    json.BeginObject();
    // The side and the base are named by index: "B less A" is side 1, less 0.
    json.Member("side", [&] { json.Integer(index); });
    json.Member("less", [&] { json.Integer(c.base); });
    for (const Figure* f : ComparedFigures()) {
        if (!Shown(*f, edge)) continue;
        const Difference d = DifferenceOf(*f, side.sessions, base.sessions, edge);
        json.Key(f->key);
        json.BeginObject(true);
        json.Member("difference", [&] { json.Number(d.value); });
        json.Member("paired_se", [&] { json.Number(d.pairedSe); });
        json.Member("unpaired_se", [&] { json.Number(d.unpairedSe); });
        json.EndObject();
    }
    json.EndObject();
}

// What the verdict calls a side: the system and flat betting when the comparison is of the two,
// else the options file's name without its folder and ".sav".
std::string VerdictName(const Comparison& c, std::size_t i) {
    // Two sides with a flat base are called the system and flat betting; with more sides only the
    // base gets a fixed name.
    if (c.baseIsFlat && c.sides.size() == 2) return i == c.base ? "flat betting" : "the system";
    if (c.baseIsFlat && i == c.base) return "flat betting";
    std::string name = c.sides[i].name;
    // With no slash, find_last_of gives npos and npos + 1 wraps to 0, which keeps the whole name;
    // "runs/sys.sav" becomes "sys", while ".sav" alone stays as it is.
    name = name.substr(name.find_last_of('/') + 1);
    if (name.size() > 4 && name.substr(name.size() - 4) == ".sav") name.resize(name.size() - 4);
    return name;
}

} // namespace

std::optional<Estimate> EdgeOf(const Comparison& c) {
    // There is no edge without a flat-betting base that has a valid index and at least one
    // session.
    if (!c.baseIsFlat || c.base >= c.sides.size() || c.sides[c.base].sessions.empty())
        return std::nullopt;
    // The edge is estimated from the base's sessions alone, without an edge passed in.
    return EstimateOf(*FindFigure("result_per_money_bet"), c.sides[c.base].sessions);
}

std::vector<std::string> VerdictsOf(const Comparison& c) {
    std::vector<std::string> verdicts;
    // There is no verdict without sides or sessions; otherwise there is one for each side but the
    // base, in side order.
    if (c.sides.empty() || c.sides.front().sessions.empty()) return verdicts;
    for (std::size_t i = 0; i < c.sides.size(); ++i)
        if (i != c.base)
            verdicts.push_back(VerdictOf(VerdictFiguresOf(VerdictName(c, i), c.sides[i].sessions,
                                                          VerdictName(c, c.base),
                                                          c.sides[c.base].sessions, c.baseIsFlat)));
    return verdicts;
}

void WriteCompareText(std::ostream& out, const Comparison& c) {
    if (c.sides.empty()) return;
    WriteHeader(out, c);
    // Without sessions only the header is written.
    if (c.sides.front().sessions.empty()) return;
    WriteFigures(out, c);
    WriteDifferences(out, c);
    const std::vector<std::string> verdicts = VerdictsOf(c);
    if (verdicts.empty()) return;
    out << "\nVerdict\n";
    for (const std::string& verdict : verdicts)
        out << "  " << WrapText(verdict, 80, 2, 2) << "\n";
}

void WriteCompareMembers(JsonWriter& json, const Comparison& c) {
    // With no sides the session count is 0, and every member is still written.
    const std::size_t n = c.sides.empty() ? 0 : c.sides.front().sessions.size();
    json.Member("seed", [&] { json.String(std::to_string(c.seed)); });
    json.Member("deals_per_session", [&] { json.Integer(c.dealsPerSession); });
    json.Member("floor", [&] { json.Bool(c.floor); });
    json.Member("sessions", [&] { json.Integer(n); });
    json.Member("sessions_asked", [&] { json.Integer(c.sessionsAsked); });
    const std::optional<Estimate> edge = EdgeOf(c);
    const Estimate* at = edge ? &*edge : nullptr;
    // The edge key is always written, as null when EdgeOf finds no edge.
    json.Key("edge");
    if (edge) {
        json.BeginObject(true);
        json.Member("value", [&] { json.Number(edge->value); });
        json.Member("se", [&] { json.Number(edge->se); });
        json.Member("from", [&] { json.String("flat betting's net result per money bet"); });
        json.EndObject();
    } else {
        json.Null();
    }
    json.Key("sides");
    json.BeginArray();
    for (const ComparedSide& side : c.sides)
        WriteSide(json, side, at);
    json.EndArray();
    json.Key("differences");
    json.BeginArray();
    for (std::size_t i = 0; i < c.sides.size(); ++i)
        if (i != c.base) WriteDifference(json, c, i, at);
    json.EndArray();
    std::string verdict;
    // The verdicts are joined into one string with a newline between each two, and it is empty
    // when there are none.
    for (const std::string& v : VerdictsOf(c))
        verdict += (verdict.empty() ? "" : "\n") + v;
    json.Member("verdict", [&] { json.String(verdict); });
}

void WriteCompareJson(std::ostream& out, const Comparison& c) {
    JsonWriter json(out);
    // The program, format, version and command members come first, then the comparison's own.
    json.BeginObject();
    json.Member("program", [&] { json.String("quorvane-sim"); });
    json.Member("format", [&] { json.Integer(1); });
    json.Member("version", [&] { json.String(kProgramVersion); });
    json.Member("command", [&] { json.String("compare"); });
    WriteCompareMembers(json, c);
    json.EndObject();
}

} // namespace qv::sim
