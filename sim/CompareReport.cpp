#include "CompareReport.h"

#include <cstdio>

#include "JsonWriter.h"
#include "PairedFigures.h"
#include "Report.h"
#include "Summary.h"
#include "sim/Version.h"

namespace qv::sim {

namespace {

constexpr int kColumn = 24;

template <class... Args> std::string Format(const char* format, Args... args) {
    char buffer[256];
    const int n = std::snprintf(buffer, sizeof buffer, format, args...);
    return std::string(buffer, n > 0 ? std::min<std::size_t>(n, sizeof buffer - 1) : 0);
}

std::string Number(FigureKind kind, double value, bool sign = false) {
    switch (kind) {
    case FigureKind::Count: return Format(sign ? "%+.1f" : "%.1f", value);
    case FigureKind::Money: return Format(sign ? "%+.2f" : "%.2f", value);
    case FigureKind::PerDeal: return Format(sign ? "%+.4f" : "%.4f", value);
    case FigureKind::Ratio: return Format(sign ? "%+.3f%%" : "%.3f%%", 100 * value);
    }
    return {};
}

// A cell of a column; "±" takes two bytes and one column.
std::string Cell(const std::string& text) {
    const auto width =
        static_cast<int>(text.size()) - static_cast<int>(text.find("\u00b1") != std::string::npos);
    return std::string(static_cast<std::size_t>(std::max(1, kColumn - width)), ' ') + text;
}

std::string SideLetter(std::size_t i) {
    return std::string(1, static_cast<char>('A' + i % 26));
}

void WriteHeader(std::ostream& out, const Comparison& c) {
    const std::size_t n = c.sides.front().sessions.size();
    out << "quorvane-sim compare: " << n << (n == 1 ? " session" : " sessions") << " of up to "
        << c.dealsPerSession << " deals, seed " << c.seed
        << "; every side is dealt the same sessions\n";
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

void WriteFigures(std::ostream& out, const Comparison& c) {
    out << "\nFigures over sessions, with their standard errors\n" << Format("  %-30s", "");
    for (std::size_t i = 0; i < c.sides.size(); ++i)
        out << Cell(SideLetter(i));
    out << "\n";
    for (const ComparedFigure& f : kComparedFigures) {
        out << Format("  %-30s", std::string(f.label).c_str());
        for (const ComparedSide& side : c.sides) {
            const Estimate e = EstimateOf(f, side.sessions);
            out << Cell(Number(f.kind, e.value) + " \u00b1 " + Number(f.kind, e.se));
        }
        out << "\n";
    }
    static constexpr std::pair<const char*, double Distribution::*> kPercentiles[] = {
        {"final bankroll, 5%", &Distribution::p5},
        {"final bankroll, 25%", &Distribution::p25},
        {"final bankroll, median", &Distribution::p50},
        {"final bankroll, 75%", &Distribution::p75},
        {"final bankroll, 95%", &Distribution::p95}};
    std::vector<Distribution> finals;
    for (const ComparedSide& side : c.sides)
        finals.push_back(Summarise(side.sessions).figures[1]);
    for (const auto& [label, member] : kPercentiles) {
        out << Format("  %-30s", label);
        for (const Distribution& d : finals)
            out << Cell(Number(FigureKind::Money, d.*member));
        out << "\n";
    }
}

void WriteDifferences(std::ostream& out, const Comparison& c) {
    const ComparedSide& base = c.sides[c.base];
    for (std::size_t i = 0; i < c.sides.size(); ++i) {
        if (i == c.base) continue;
        out << "\n"
            << SideLetter(i) << " less " << SideLetter(c.base) << ", session by session\n"
            << Format("  %-30s", "") << Cell("difference") << Cell("paired SE")
            << Cell("unpaired SE") << "\n";
        for (const ComparedFigure& f : kComparedFigures) {
            const Difference d = DifferenceOf(f, c.sides[i].sessions, base.sessions);
            out << Format("  %-30s", std::string(f.label).c_str())
                << Cell(Number(f.kind, d.value, true)) << Cell(Number(f.kind, d.pairedSe))
                << Cell(Number(f.kind, d.unpairedSe)) << "\n";
        }
    }
    if (c.sides.size() > 1)
        out << "\nThe paired standard error is that of the differences of the sessions dealt the "
               "same cards;\nthe unpaired one is what two separate studies of this size would "
               "give.\n";
}

void WriteEstimate(JsonWriter& json, std::string_view key, const Estimate& e) {
    json.Key(key);
    json.BeginObject(true);
    json.Member("value", [&] { json.Number(e.value); });
    json.Member("se", [&] { json.Number(e.se); });
    json.EndObject();
}

void WriteSide(JsonWriter& json, const ComparedSide& side) {
    json.BeginObject();
    json.Member("name", [&] { json.String(side.name); });
    json.Member("rules", [&] { json.String(side.rules); });
    json.Member("options_hash", [&] { json.String(std::to_string(side.optionsHash)); });
    json.Member("signature", [&] { json.String(std::to_string(RunSignature(side.sessions))); });
    for (const ComparedFigure& f : kComparedFigures)
        WriteEstimate(json, f.key, EstimateOf(f, side.sessions));
    const Distribution d = Summarise(side.sessions).figures[1];
    json.Key("final_bankroll_percentiles");
    json.BeginObject(true);
    json.Member("p5", [&] { json.Number(d.p5); });
    json.Member("p25", [&] { json.Number(d.p25); });
    json.Member("p50", [&] { json.Number(d.p50); });
    json.Member("p75", [&] { json.Number(d.p75); });
    json.Member("p95", [&] { json.Number(d.p95); });
    json.EndObject();
    json.EndObject();
}

void WriteDifference(JsonWriter& json, const Comparison& c, std::size_t index) {
    const ComparedSide& side = c.sides[index];
    const ComparedSide& base = c.sides[c.base];
    json.BeginObject();
    json.Member("side", [&] { json.Integer(index); });
    json.Member("less", [&] { json.Integer(c.base); });
    for (const ComparedFigure& f : kComparedFigures) {
        const Difference d = DifferenceOf(f, side.sessions, base.sessions);
        json.Key(f.key);
        json.BeginObject(true);
        json.Member("difference", [&] { json.Number(d.value); });
        json.Member("paired_se", [&] { json.Number(d.pairedSe); });
        json.Member("unpaired_se", [&] { json.Number(d.unpairedSe); });
        json.EndObject();
    }
    json.EndObject();
}

} // namespace

void WriteCompareText(std::ostream& out, const Comparison& c) {
    if (c.sides.empty()) return;
    WriteHeader(out, c);
    if (c.sides.front().sessions.empty()) return;
    WriteFigures(out, c);
    WriteDifferences(out, c);
}

void WriteCompareMembers(JsonWriter& json, const Comparison& c) {
    const std::size_t n = c.sides.empty() ? 0 : c.sides.front().sessions.size();
    json.Member("seed", [&] { json.String(std::to_string(c.seed)); });
    json.Member("deals_per_session", [&] { json.Integer(c.dealsPerSession); });
    json.Member("sessions", [&] { json.Integer(n); });
    json.Member("sessions_asked", [&] { json.Integer(c.sessionsAsked); });
    json.Key("sides");
    json.BeginArray();
    for (const ComparedSide& side : c.sides)
        WriteSide(json, side);
    json.EndArray();
    json.Key("differences");
    json.BeginArray();
    for (std::size_t i = 0; i < c.sides.size(); ++i)
        if (i != c.base) WriteDifference(json, c, i);
    json.EndArray();
}

void WriteCompareJson(std::ostream& out, const Comparison& c) {
    JsonWriter json(out);
    json.BeginObject();
    json.Member("program", [&] { json.String("quorvane-sim"); });
    json.Member("format", [&] { json.Integer(1); });
    json.Member("version", [&] { json.String(kProgramVersion); });
    json.Member("command", [&] { json.String("compare"); });
    WriteCompareMembers(json, c);
    json.EndObject();
}

} // namespace qv::sim
