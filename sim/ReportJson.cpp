#include "ReportJson.h"

#include <array>

#include "JsonReader.h"
#include "JsonWriter.h"
#include "Summary.h"
#include "sim/Version.h"

namespace qv::sim {

namespace {

constexpr const char* kProgram = "quorvane-sim";
constexpr std::uint64_t kFormat = 1;

// The stored fields of a session record, shared by the writer and the reader.
struct WholeField {
    const char* key;
    std::uint64_t SessionRecord::*member;
    bool asText; // 64-bit values that a reader would round as a double
};
struct MoneyField {
    const char* key;
    double SessionRecord::*member;
};
constexpr std::array<WholeField, 9> kWholeFields = {{
    {"session", &SessionRecord::session, false},
    {"seed", &SessionRecord::seed, true},
    {"deals", &SessionRecord::deals, false},
    {"wins", &SessionRecord::wins, false},
    {"losses", &SessionRecord::losses, false},
    {"longest_win_streak", &SessionRecord::longestWinStreak, false},
    {"longest_loss_streak", &SessionRecord::longestLossStreak, false},
    {"upper_resets", &SessionRecord::upperResets, false},
    {"lower_resets", &SessionRecord::lowerResets, false},
}};
constexpr std::array<MoneyField, 11> kMoneyFields = {{
    {"start_bankroll", &SessionRecord::startBankroll},
    {"final_bankroll", &SessionRecord::finalBankroll},
    {"initial_unit", &SessionRecord::initialUnit},
    {"total_bet", &SessionRecord::totalBet},
    {"largest_bet", &SessionRecord::largestBet},
    {"peak_bankroll", &SessionRecord::peakBankroll},
    {"lowest_bankroll", &SessionRecord::lowestBankroll},
    {"deepest_drawdown", &SessionRecord::deepestDrawdown},
    {"flat_result", &SessionRecord::flatResult},
    {"sum_squares", &SessionRecord::sumSquares},
    {"flat_squares", &SessionRecord::flatSquares},
}};

void WriteText(JsonWriter& json, std::uint64_t value) {
    json.String(std::to_string(value));
}

void WriteRecord(JsonWriter& json, const SessionRecord& r) {
    json.BeginObject(true);
    for (const WholeField& f : kWholeFields) {
        json.Key(f.key);
        if (f.asText)
            WriteText(json, r.*f.member);
        else
            json.Integer(r.*f.member);
    }
    for (const MoneyField& f : kMoneyFields)
        json.Member(f.key, [&] { json.Number(r.*f.member); });
    json.Member("stop", [&] { json.String(StopName(r.stop)); });
    json.Member("signature", [&] { WriteText(json, r.signature); });
    // Derived figures, for readers of the file; they are computed again when it is read.
    json.Member("net", [&] { json.Number(r.Net()); });
    json.Member("result_per_deal", [&] { json.Number(r.PerDeal()); });
    json.Member("result_per_money_bet", [&] { json.Number(r.PerMoneyBet()); });
    json.Member("result_per_unit_per_deal", [&] { json.Number(r.PerUnitPerDeal()); });
    json.Member("flat_result_per_deal", [&] { json.Number(r.FlatPerDeal()); });
    json.EndObject();
}

void WriteEstimate(JsonWriter& json, const char* key, double value, double se) {
    json.Key(key);
    json.BeginObject(true);
    json.Member("value", [&] { json.Number(value); });
    json.Member("se", [&] { json.Number(se); });
    json.EndObject();
}

void WriteShare(JsonWriter& json, const char* key, const Share& s) {
    json.Key(key);
    json.BeginObject(true);
    json.Member("count", [&] { json.Integer(s.count); });
    json.Member("share", [&] { json.Number(s.share); });
    json.Member("se", [&] { json.Number(s.se); });
    json.EndObject();
}

void WriteTotals(JsonWriter& json, const Summary& s) {
    json.Key("totals");
    json.BeginObject();
    json.Member("deals", [&] { json.Integer(s.deals); });
    json.Member("total_bet", [&] { json.Number(s.totalBet); });
    json.Member("net", [&] { json.Number(s.net); });
    WriteEstimate(json, "result_per_deal", s.perDeal, s.perDealSe);
    json.Member("result_per_money_bet", [&] { json.Number(s.perMoneyBet); });
    json.Member("result_per_unit_per_deal", [&] { json.Number(s.perUnitPerDeal); });
    WriteEstimate(json, "flat_result_per_deal", s.flatPerDeal, s.flatPerDealSe);
    json.Member("wins", [&] { json.Integer(s.wins); });
    json.Member("losses", [&] { json.Integer(s.losses); });
    json.Member("pushes", [&] { json.Integer(s.pushes); });
    WriteShare(json, "stopped_at_upper_limit", s.stoppedUpper);
    WriteShare(json, "ended_at_lower_limit", s.stoppedLower);
    WriteShare(json, "lost_starting_bankroll", s.wentBroke);
    WriteShare(json, "risk_of_ruin", s.ruined);
    json.Member("upper_resets", [&] { json.Integer(s.upperResets); });
    json.Member("lower_resets", [&] { json.Integer(s.lowerResets); });
    json.EndObject();
}

void WriteFigures(JsonWriter& json, const Summary& s) {
    json.Key("over_sessions");
    json.BeginObject();
    for (std::size_t i = 0; i < kSessionFigures.size(); ++i) {
        const Distribution& d = s.figures[i];
        json.Key(kSessionFigures[i].key);
        json.BeginObject(true);
        const bool spread = d.count >= 2;
        json.Member("mean", [&] { json.Number(d.mean); });
        json.Member("se", [&] { spread ? json.Number(d.se) : json.Null(); });
        json.Member("sd", [&] { spread ? json.Number(d.sd) : json.Null(); });
        json.Member("min", [&] { json.Number(d.min); });
        json.Member("p5", [&] { json.Number(d.p5); });
        json.Member("p25", [&] { json.Number(d.p25); });
        json.Member("p50", [&] { json.Number(d.p50); });
        json.Member("p75", [&] { json.Number(d.p75); });
        json.Member("p95", [&] { json.Number(d.p95); });
        json.Member("max", [&] { json.Number(d.max); });
        json.EndObject();
    }
    json.EndObject();
}

} // namespace

void WriteJsonReport(std::ostream& out, const Report& report,
                     const std::function<void(JsonWriter&)>& more) {
    const RunHeader& h = report.header;
    const Summary summary = Summarise(report.sessions);
    JsonWriter json(out);
    json.BeginObject();
    json.Member("program", [&] { json.String(kProgram); });
    json.Member("format", [&] { json.Integer(kFormat); });
    json.Member("version", [&] { json.String(kProgramVersion); });
    json.Member("options_file", [&] { json.String(h.optionsFile); });
    json.Member("options_hash", [&] { WriteText(json, h.optionsHash); });
    json.Member("rules", [&] { json.String(h.rules); });
    json.Member("seed", [&] { WriteText(json, h.seed); });
    json.Member("deals_per_session", [&] { json.Integer(h.dealsPerSession); });
    json.Member("first_session", [&] {
        json.Integer(report.sessions.empty() ? 0 : report.sessions.front().session);
    });
    json.Member("sessions", [&] { json.Integer(report.sessions.size()); });
    json.Member("signature", [&] { WriteText(json, RunSignature(report.sessions)); });
    WriteTotals(json, summary);
    WriteFigures(json, summary);
    json.Key("per_session");
    json.BeginArray();
    for (const SessionRecord& r : report.sessions)
        WriteRecord(json, r);
    json.EndArray();
    if (more) more(json);
    json.EndObject();
}

namespace {

bool ReadRecord(const JsonValue& v, SessionRecord& r, std::string& error) {
    for (const WholeField& f : kWholeFields) {
        const JsonValue* field = v.Find(f.key);
        const auto value = field ? field->AsUnsigned() : std::nullopt;
        if (!value) {
            error = std::string("no whole number \"") + f.key + "\"";
            return false;
        }
        r.*f.member = *value;
    }
    for (const MoneyField& f : kMoneyFields) {
        const JsonValue* field = v.Find(f.key);
        const auto value = field ? field->AsDouble() : std::nullopt;
        if (!value) {
            error = std::string("no number \"") + f.key + "\"";
            return false;
        }
        r.*f.member = *value;
    }
    const JsonValue* stop = v.Find("stop");
    const JsonValue* signature = v.Find("signature");
    const auto hash = signature ? signature->AsUnsigned() : std::nullopt;
    if (!stop || !ParseStop(stop->text, r.stop) || !hash) {
        error = "no \"stop\" or \"signature\"";
        return false;
    }
    r.signature = *hash;
    if (r.wins + r.losses > r.deals) {
        error = "more wins and losses than deals";
        return false;
    }
    return true;
}

bool ReadHeader(const JsonValue& doc, RunHeader& h, std::string& error) {
    const JsonValue* program = doc.Find("program");
    const JsonValue* format = doc.Find("format");
    if (!program || program->text != kProgram) {
        error = "not a report of quorvane-sim";
        return false;
    }
    if (!format || format->AsUnsigned() != kFormat) {
        error = "a report format this program does not read";
        return false;
    }
    const JsonValue* file = doc.Find("options_file");
    const JsonValue* rules = doc.Find("rules");
    const JsonValue* hash = doc.Find("options_hash");
    const JsonValue* seed = doc.Find("seed");
    const JsonValue* deals = doc.Find("deals_per_session");
    if (!file || !rules || !hash || !hash->AsUnsigned() || !seed || !seed->AsUnsigned() || !deals ||
        !deals->AsUnsigned()) {
        error = "the report's header is incomplete";
        return false;
    }
    h.optionsFile = file->text;
    h.rules = rules->text;
    h.optionsHash = *hash->AsUnsigned();
    h.seed = *seed->AsUnsigned();
    h.dealsPerSession = *deals->AsUnsigned();
    return true;
}

} // namespace

std::optional<Report> ReadJsonReport(std::string_view text, std::string& error) {
    const auto doc = ParseJson(text, error);
    if (!doc) return std::nullopt;
    Report report;
    if (!ReadHeader(*doc, report.header, error)) return std::nullopt;
    const JsonValue* sessions = doc->Find("per_session");
    if (!sessions || sessions->kind != JsonValue::Kind::Array) {
        error = "no per-session records (\"per_session\")";
        return std::nullopt;
    }
    for (const JsonValue& item : sessions->items) {
        SessionRecord r;
        if (!ReadRecord(item, r, error)) {
            error = "session record " + std::to_string(report.sessions.size() + 1) + ": " + error;
            return std::nullopt;
        }
        report.sessions.push_back(r);
    }
    return report;
}

} // namespace qv::sim
