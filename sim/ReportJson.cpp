// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportJson.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Figures.h"
#include "Hashing.h"
#include "JsonWriter.h"
#include "Summary.h"
#include "sim/Version.h"

namespace qv::sim {

namespace {

// The program name and the format number are written into every report and checked by the reader;
// a report carrying any other format number is refused.
constexpr const char* kProgram = "quorvane-sim";
constexpr std::uint64_t kFormat = 1;

// The stored fields of a session record, shared by the writer and the reader.
struct WholeField {
    // The key and the pointer to a member let one table drive writing, reading, the duplicate
    // check and the missing-key check.
    const char* key;
    std::uint64_t SessionRecord::*member;
    bool asText; // 64-bit values that a reader would round as a double
};
struct MoneyField {
    const char* key;
    double SessionRecord::*member;
};
// The position of each entry here, then in `kMoneyFields`, is the bit that `ReportReader` sets
// when it sees that key. Inserting a field moves the bits of every field after it.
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
// All eleven of these must be present in a record. The sums of squares among them are bounded by
// `kMostSquares` and the rest by `kMostMoney`.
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
// The spreads about each session's means; a report of an earlier version has none, and they
// are then taken from the sums of squares.
constexpr std::array<MoneyField, 2> kSpreadFields = {{
    {"squares_about_mean", &SessionRecord::changeSpread},
    {"flat_squares_about_mean", &SessionRecord::flatSpread},
}};

// A 64-bit value is written as a decimal string. The reader's `string` handler takes digit-only
// strings back as whole numbers, so no digits are lost to a double.
void WriteText(JsonWriter& json, std::uint64_t value) {
    json.String(std::to_string(value));
}

void WriteRecord(JsonWriter& json, const SessionRecord& r) {
    json.BeginObject(true);
    // `Member` is not used here, because each whole field is written either as text or as an
    // integer.
    for (const WholeField& f : kWholeFields) {
        json.Key(f.key);
        if (f.asText)
            WriteText(json, r.*f.member);
        else
            json.Integer(r.*f.member);
    }
    for (const MoneyField& f : kMoneyFields)
        json.Member(f.key, [&] { json.Number(r.*f.member); });
    // The spreads come after the eleven required money fields. The reader does not require them: a
    // record without them has them computed from its sums of squares.
    for (const MoneyField& f : kSpreadFields)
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
    // `ends` and `SessionEnds()` share one index order, so entry `i` is written under the key of
    // end `i`.
    for (std::size_t i = 0; i < s.ends.size(); ++i)
        WriteShare(json, std::string(SessionEnds()[i]->key).c_str(), s.ends[i]);
    WriteShare(json, "lost_starting_bankroll", s.wentBroke);
    WriteShare(json, "risk_of_ruin", s.ruined);
    json.Member("upper_resets", [&] { json.Integer(s.upperResets); });
    json.Member("lower_resets", [&] { json.Integer(s.lowerResets); });
    json.EndObject();
}

void WriteFigures(JsonWriter& json, const Summary& s) {
    json.Key("over_sessions");
    json.BeginObject();
    const auto& figures = FiguresOverSessions();
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const Distribution& d = s.figures[i];
        json.Key(figures[i]->key);
        json.BeginObject(true);
        // With fewer than two sessions there is no sample spread, so `se` and `sd` are written as
        // null rather than as a number.
        const bool spread = d.count >= 2;
        json.Member("mean", [&] { json.Number(d.mean); });
        json.Member("se", [&] { spread ? json.Number(d.se) : json.Null(); });
        json.Member("sd", [&] { spread ? json.Number(d.sd) : json.Null(); });
        json.Member("min", [&] { json.Number(d.min); });
        for (const PercentileColumn& p : kPercentiles)
            json.Member(p.key, [&] { json.Number(d.*p.value); });
        json.Member("max", [&] { json.Number(d.max); });
        json.EndObject();
    }
    json.EndObject();
}

} // namespace

void WriteJsonReport(std::ostream& out, const Report& report,
                     const std::function<void(JsonWriter&)>& more) {
    const RunHeader& h = report.header;
    // The totals and figures are always recomputed from the session records. A report made by
    // merging runs therefore gets totals that agree with its records.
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
    json.Member("floor", [&] { json.Bool(h.floor); });
    json.Member("first_session", [&] {
        // A run with no sessions writes 0 as its first session.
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
    // `more` lets the caller add its own members to the top object before it is closed.
    if (more) more(json);
    json.EndObject();
}

namespace {

// No session reaches these: bets are single-precision dollars (at most 3.4e38) and a session
// deals at most 2^64 - 1 deals, so no bankroll, bet or total passes 1e60 dollars; a sum of
// squares stays below its square. Past them the report's totals would not be finite.
constexpr double kMostMoney = 1e60;
// The bound on sums of squares is the square of `kMostMoney`.
constexpr double kMostSquares = 1e120;

std::string Quoted(const char* key) {
    return std::string("\"") + key + "\"";
}

// What makes a record impossible: counts past its deals, money past what any session reaches,
// a bankroll outside its own peak and low. Empty when there is nothing.
std::string RecordFault(const SessionRecord& r) {
    const auto number = [](double v) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", v);
        return std::string(text);
    };
    // Wins are checked first so that `deals - wins` in the next test cannot wrap below zero. For
    // example, 10 deals and 6 wins leave room for at most 4 losses.
    if (r.wins > r.deals) return "\"wins\" " + std::to_string(r.wins) + " is more than its deals";
    if (r.losses > r.deals - r.wins)
        return "\"losses\" " + std::to_string(r.losses) + " and \"wins\" " +
               std::to_string(r.wins) + " are more than its " + std::to_string(r.deals) + " deals";
    if (r.longestWinStreak > r.wins) return "\"longest_win_streak\" is longer than its wins";
    if (r.longestLossStreak > r.losses) return "\"longest_loss_streak\" is longer than its losses";
    if (r.upperResets > r.deals || r.lowerResets > r.deals)
        return "more resets than deals (\"upper_resets\", \"lower_resets\")";
    for (const MoneyField& f : kMoneyFields) {
        const double v = r.*f.member;
        const bool squares =
            f.member == &SessionRecord::sumSquares || f.member == &SessionRecord::flatSquares;
        // The test is written negated so that a NaN also fails it, since every comparison with NaN
        // is false.
        if (!(std::fabs(v) <= (squares ? kMostSquares : kMostMoney)))
            return Quoted(f.key) + " " + number(v) + " is beyond what a session reaches";
        // Sums of squares, bets and the drawdown cannot be negative; the bankroll fields and
        // `flat_result` can be.
        if ((squares || f.member == &SessionRecord::totalBet ||
             f.member == &SessionRecord::largestBet ||
             f.member == &SessionRecord::deepestDrawdown) &&
            v < 0)
            return Quoted(f.key) + " " + number(v) + " is below zero";
    }
    for (const MoneyField& f : kSpreadFields)
        if (!(r.*f.member >= 0 && r.*f.member <= kMostSquares))
            return Quoted(f.key) + " " + number(r.*f.member) + " is no spread of a session";
    // Both the starting and the final bankroll must lie between the lowest and the peak bankroll.
    if (r.lowestBankroll > std::min(r.startBankroll, r.finalBankroll) ||
        r.peakBankroll < std::max(r.startBankroll, r.finalBankroll))
        return "\"lowest_bankroll\" and \"peak_bankroll\" do not hold the starting and final "
               "bankrolls between them";
    if (r.deepestDrawdown > r.peakBankroll - r.lowestBankroll)
        return "\"deepest_drawdown\" is deeper than the peak less the lowest bankroll";
    const double deals = static_cast<double>(r.deals);
    // Over 100 deals, `flat_result` may be at most 800 in size and `flat_squares` at most 6400.
    if (std::fabs(r.flatResult) > 8 * deals || r.flatSquares > 64 * deals)
        return "\"flat_result\" or \"flat_squares\" is more than 8 bets a deal pay";
    return {};
}

// A record of an earlier version holds its sums of squares only.
void TakeSpreadsFromSquares(SessionRecord& r) {
    // A record with no deals keeps its spreads as read, which also keeps the division below from
    // dividing by zero.
    if (r.deals == 0) return;
    const double n = static_cast<double>(r.deals);
    // The sum of squares about the mean is the sum of x² less (sum of x)² / n. For example, 20 −
    // 8·8/4 = 4. `max` keeps rounding from giving a negative spread.
    r.changeSpread = std::max(0.0, r.sumSquares - r.Net() * r.Net() / n);
    r.flatSpread = std::max(0.0, r.flatSquares - r.flatResult * r.flatResult / n);
}

// A report read member by member as the JSON library parses it: only the header and the
// session records are kept, each record checked as soon as it ends. Anything else (the
// summary, unknown members) is passed over without being kept.
class ReportReader : public nlohmann::json_sax<nlohmann::json> {
public:
    // `first_` is the vector's size when reading starts. Records are appended after any already in
    // the vector, and only those appended here are counted, ordered and checked.
    ReportReader(RunHeader& header, std::vector<SessionRecord>& records)
        : header_(header), records_(records), first_(records.size()) {}

    // A null, like a boolean, goes on as a value with neither number nor text, so it fails
    // wherever a record field needs one.
    bool null() override { return Scalar(Value{}); }
    bool boolean(bool on) override {
        // `floor` is read only as a member of the top object.
        if (depth_ == 1 && key_ == "floor") header_.floor = on;
        return Scalar(Value{});
    }
    // A negative integer is kept only as a number, never as a whole number, so it is refused for
    // counts, seeds and signatures.
    bool number_integer(number_integer_t v) override {
        Value value;
        value.number = static_cast<double>(v);
        value.isNumber = true;
        return Scalar(value);
    }
    // A non-negative integer serves both as a whole number and as a number.
    bool number_unsigned(number_unsigned_t v) override {
        Value value;
        value.whole = v;
        value.isWhole = value.isNumber = true;
        value.number = static_cast<double>(v);
        return Scalar(value);
    }
    // A value written with a fraction or an exponent, such as 12.0, is never whole, so it is
    // refused for a whole field.
    bool number_float(number_float_t v, const string_t&) override {
        Value value;
        value.number = v;
        value.isNumber = true;
        return Scalar(value);
    }
    // The text is pointed to, not copied; `Scalar` uses it before this call returns.
    bool string(string_t& text) override {
        Value value;
        value.text = &text;
        std::uint64_t whole = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), whole);
        // A string counts as whole only if every character is a digit and the value fits in 64
        // bits: "42" does, while "", "42x", "-1" and a value past 2^64 − 1 do not.
        value.isWhole = !text.empty() && ec == std::errc() && end == text.data() + text.size();
        value.whole = whole;
        return Scalar(value);
    }
    // A binary value has no place in a report.
    bool binary(binary_t&) override { return Fail("not a report of quorvane-sim"); }
    bool start_object(std::size_t) override { return Open(true); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override { return Close(); }
    // `key_` holds the last key seen, so the next value or container knows which member it is.
    bool key(string_t& name) override {
        key_ = name;
        // Inside a record, each required key sets its bit, and a second use of it fails. Keys not
        // in the list, such as the derived figures or the spreads, set no bit here.
        if (depth_ == 3 && inRecords_) {
            for (std::size_t i = 0; i < kRecordKeys; ++i)
                if (name == RecordKey(i)) {
                    if (seen_ & (1ull << i)) return Fail(Quoted(RecordKey(i)) + " given twice");
                    seen_ |= 1ull << i;
                }
        }
        return true;
    }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& e) override {
        // Only the first error is kept. The library's prefix, up to and including the first ": ",
        // is cut off.
        if (error_.empty()) {
            std::string what = e.what();
            // "[json.exception.parse_error.101] parse error at line 1, column 2: syntax
            // error ..." -> "syntax error ..."
            if (const auto at = what.find(": "); at != std::string::npos) what.erase(0, at + 2);
            error_ = what;
        }
        return false;
    }

    // After the parse: the header complete and every record of this test.
    bool Finish() {
        // The checks run in this order, so the message names the first problem found: wrong
        // program, then format, then header, then records.
        if (!program_) return Fail("not a report of quorvane-sim");
        if (!format_) return Fail("a report format this program does not read");
        // All five header bits (options file, rules, hash, seed, deals per session) must be set.
        if (headerSeen_ != kHeaderKeys) return Fail("the report's header is incomplete");
        if (!recordsSeen_) return Fail("no per-session records (\"per_session\")");
        const std::uint64_t read = records_.size() - first_;
        // A "sessions" member is optional, but when one is given it must equal the number of
        // records read.
        if (claimed_ && *claimed_ != read)
            return Fail("it says it holds " + std::to_string(*claimed_) + " sessions and holds " +
                        std::to_string(read));
        for (std::size_t i = first_; i < records_.size(); ++i) {
            const SessionRecord& r = records_[i];
            const std::string where = "session " + std::to_string(r.session) + ": ";
            // Every record must fit the run: no more deals than a session of the run plays, and a
            // seed that `SplitMix64` derives from the master seed and the session number.
            if (r.deals > header_.dealsPerSession)
                return Fail(where + "\"deals\" " + std::to_string(r.deals) + " is more than the " +
                            std::to_string(header_.dealsPerSession) +
                            " deals a session of this run plays");
            if (r.seed != SplitMix64(header_.seed, r.session))
                return Fail(where + "\"seed\" is not that session's seed of the master seed " +
                            std::to_string(header_.seed));
        }
        return true;
    }
    const std::string& Error() const { return error_; }

private:
    struct Value {
        bool isNumber = false, isWhole = false;
        double number = 0;
        std::uint64_t whole = 0;
        const std::string* text = nullptr;
    };
    // Nesting deeper than this is refused before it can grow the parser's stack.
    static constexpr int kMaxDepth = 64;
    // Whole fields, money fields, "stop" and "signature": 9 + 11 + 2 = 22 bits, well within the 64
    // of `seen_`.
    static constexpr std::size_t kRecordKeys = kWholeFields.size() + kMoneyFields.size() + 2;
    // One bit for each of the five required header members.
    static constexpr unsigned kHeaderKeys = 0x1f;

    // Maps a bit index to its key in the same order the bits are set: whole fields, then money
    // fields, then "stop", then "signature".
    static const char* RecordKey(std::size_t i) {
        if (i < kWholeFields.size()) return kWholeFields[i].key;
        i -= kWholeFields.size();
        if (i < kMoneyFields.size()) return kMoneyFields[i].key;
        return i == kMoneyFields.size() ? "stop" : "signature";
    }

    // Always returns false, so a handler can return `Fail(...)` to stop the parse.
    bool Fail(const std::string& what) {
        if (error_.empty()) error_ = what;
        return false;
    }

    // Depth 1 is the top object, depth 2 is a member's container such as the "per_session" array,
    // depth 3 is one record, and depth 4 would be a container inside a record field.
    bool Open(bool object) {
        if (++depth_ > kMaxDepth) return Fail("nested too deeply");
        if (depth_ == 1 && !object) return Fail("not a report of quorvane-sim");
        // "per_session" must be an array, and it may appear only once.
        if (depth_ == 2 && key_ == "per_session") {
            if (object) return Fail("no per-session records (\"per_session\")");
            if (recordsSeen_) return Fail("\"per_session\" given twice");
            recordsSeen_ = inRecords_ = true;
        } else if (depth_ == 3 && inRecords_) {
            if (!object) return Fail(RecordName() + "a record is an object");
            // Each record starts from an empty record and no keys or spreads seen.
            record_ = {};
            seen_ = 0;
            spreadsSeen_ = 0;
        } else if (depth_ == 4 && inRecords_) {
            // A record field must be a plain value, never an array or an object.
            return Fail(RecordName() + "\"" + key_ + "\" holds more than a value");
        }
        return true;
    }

    bool Close() {
        --depth_;
        // Closing any container that is a member of the top object ends the records, including the
        // "per_session" array itself.
        if (depth_ == 1) inRecords_ = false;
        if (depth_ != 2 || !inRecords_) return true;
        // A record has ended.
        for (std::size_t i = 0; i < kRecordKeys; ++i)
            if (!(seen_ & (1ull << i)))
                return Fail(RecordName() +
                            (i < kWholeFields.size()                         ? "no whole number "
                             : i < kWholeFields.size() + kMoneyFields.size() ? "no number "
                                                                             : "no ") +
                            Quoted(RecordKey(i)));
        // Only when both spreads were given (bits 1 and 2, together 3) are they kept. Otherwise
        // both are recomputed from the sums of squares.
        if (spreadsSeen_ != 3) TakeSpreadsFromSquares(record_);
        if (const std::string fault = RecordFault(record_); !fault.empty())
            return Fail("session " + std::to_string(record_.session) + ": " + fault);
        // Session numbers must strictly increase among the records read here.
        if (records_.size() > first_ && records_.back().session >= record_.session)
            return Fail(RecordName() + "sessions are not in increasing order");
        records_.push_back(record_);
        return true;
    }

    std::string RecordName() const {
        // Counted from 1: the record being read, or the one just read, before it is appended.
        return "session record " + std::to_string(records_.size() - first_ + 1) + ": ";
    }

    // Values are routed by depth: top-object members go to the header and record members to the
    // record. Anything inside other members, such as the summary, is passed over.
    bool Scalar(const Value& v) {
        if (depth_ == 1) return Header(v);
        if (depth_ == 3 && inRecords_) return Field(v);
        // A plain value directly in the "per_session" array is not a record.
        if (depth_ == 2 && inRecords_) return Fail(RecordName() + "a record is an object");
        // A JSON text that is a single value, not an object, is not a report.
        if (depth_ == 0) return Fail("not a report of quorvane-sim");
        return true;
    }

    bool Header(const Value& v) {
        const auto text = [&] { return v.text ? *v.text : std::string(); };
        if (key_ == "program") {
            if (!v.text || *v.text != kProgram) return Fail("not a report of quorvane-sim");
            program_ = true;
        } else if (key_ == "format") {
            // The format must be a JSON integer equal to `kFormat`. `isNumber` rules out the text
            // "1", which would otherwise count as whole.
            if (!v.isWhole || !v.isNumber || v.whole != kFormat)
                return Fail("a report format this program does not read");
            format_ = true;
        } else if (key_ == "options_file" && v.text) {
            header_.optionsFile = text();
            headerSeen_ |= 1;
        } else if (key_ == "rules" && v.text) {
            header_.rules = text();
            headerSeen_ |= 2;
        } else if (key_ == "options_hash" && v.isWhole) {
            // The hash and the seed are taken either as digit strings, as the writer writes them,
            // or as JSON integers.
            header_.optionsHash = v.whole;
            headerSeen_ |= 4;
        } else if (key_ == "seed" && v.isWhole) {
            header_.seed = v.whole;
            headerSeen_ |= 8;
        } else if (key_ == "deals_per_session" && v.isWhole) {
            header_.dealsPerSession = v.whole;
            headerSeen_ |= 16;
        } else if (key_ == "sessions" && v.isWhole && v.isNumber) {
            claimed_ = v.whole;
        } else if (key_ == "per_session") {
            return Fail("no per-session records (\"per_session\")");
        }
        return true;
    }

    bool Field(const Value& v) {
        for (const WholeField& f : kWholeFields)
            if (key_ == f.key) {
                // Whole fields take a non-negative JSON integer or a digit string.
                if (!v.isWhole) return Fail(RecordName() + "no whole number " + Quoted(f.key));
                record_.*f.member = v.whole;
                return true;
            }
        for (const MoneyField& f : kMoneyFields)
            if (key_ == f.key) {
                // Money fields take any JSON number but not a string.
                if (!v.isNumber) return Fail(RecordName() + "no number " + Quoted(f.key));
                record_.*f.member = v.number;
                return true;
            }
        for (std::size_t i = 0; i < kSpreadFields.size(); ++i)
            if (key_ == kSpreadFields[i].key) {
                if (!v.isNumber) return Fail(RecordName() + "no number " + Quoted(key_.c_str()));
                record_.*kSpreadFields[i].member = v.number;
                // Each spread sets its own bit (1 and 2), so `Close` can tell whether both were
                // given.
                spreadsSeen_ |= 1u << i;
                return true;
            }
        // "stop" must be text that `ParseStop` accepts.
        if (key_ == "stop" && !(v.text && ParseStop(*v.text, record_.stop)))
            return Fail(RecordName() + "no \"stop\" or \"signature\"");
        if (key_ == "signature") {
            if (!v.isWhole) return Fail(RecordName() + "no \"stop\" or \"signature\"");
            record_.signature = v.whole;
        }
        // Unknown keys and the derived figures fall through here and are ignored.
        return true;
    }

    RunHeader& header_;
    std::vector<SessionRecord>& records_;
    std::size_t first_;
    std::string key_;
    std::string error_;
    int depth_ = 0;
    bool program_ = false, format_ = false, recordsSeen_ = false, inRecords_ = false;
    // Bits 1, 2, 4, 8 and 16 stand for the five required header members, set in `Header`.
    unsigned headerSeen_ = 0;
    std::optional<std::uint64_t> claimed_;
    SessionRecord record_;
    // The required keys seen in the current record, one bit each in `RecordKey` order.
    std::uint64_t seen_ = 0;
    unsigned spreadsSeen_ = 0;
};

// The characters of a stream, for the JSON library, with the line they are on. A run of more
// than kLongestValue characters without a comma, colon or bracket is no value of a report:
// the text ends there, before it costs memory.
class ReportInput {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = char;

    // This limit is 1,048,576 characters.
    static constexpr std::size_t kLongestValue = 1 << 20;
    struct State {
        std::streambuf* buffer = nullptr;
        std::uint64_t line = 1;
        std::size_t run = 0;
        bool cut = false;
    };

    ReportInput() = default;
    explicit ReportInput(State& state) : state_(&state) {}
    // `sgetc` looks at the next character without taking it.
    char operator*() const { return static_cast<char>(state_->buffer->sgetc()); }
    ReportInput& operator++() {
        // Commas, colons and brackets end a run of characters. Once a run passes the limit, `cut`
        // is set and the iterator reports the end, so the parser stops reading there.
        const int c = state_->buffer->sbumpc();
        if (c == '\n') ++state_->line;
        if (c == ',' || c == ':' || c == '{' || c == '}' || c == '[' || c == ']')
            state_->run = 0;
        else if (++state_->run > kLongestValue)
            state_->cut = true;
        return *this;
    }
    // Two iterators compare equal when both are at the end or both are not. A default-built
    // iterator is always at the end, so it serves as the end of the input.
    bool operator==(const ReportInput& other) const { return AtEnd() == other.AtEnd(); }
    bool operator!=(const ReportInput& other) const { return !(*this == other); }

private:
    bool AtEnd() const {
        return state_ == nullptr || state_->cut ||
               state_->buffer->sgetc() == std::char_traits<char>::eof();
    }
    State* state_ = nullptr;
};

} // namespace

bool ReadJsonReport(std::istream& in, RunHeader& header, std::vector<SessionRecord>& records,
                    std::string& error) {
    const std::size_t first = records.size();
    // A report without a "floor" member keeps `false`.
    header.floor = false; // unless the report says otherwise
    ReportReader reader(header, records);
    ReportInput::State state;
    state.buffer = in.rdbuf();
    // A stream without a buffer is not parsed at all; it fails with the "not JSON" message.
    const bool parsed = state.buffer != nullptr &&
                        nlohmann::json::sax_parse(ReportInput(state), ReportInput(), &reader);
    if (parsed && reader.Finish()) return true;
    // Records appended by a failed read are removed, so the caller's vector is left as it was. The
    // header may still hold members that were read before the failure.
    records.resize(first);
    // A parse that stopped early is placed by its line. A cut is reported as an over-long value,
    // and any other failure as the reader's own error or as "not JSON".
    if (parsed) // the text is whole; what is wrong is in its header or across its records
        error = reader.Error();
    else if (state.cut)
        error = "line " + std::to_string(state.line) + ": a value longer than " +
                std::to_string(ReportInput::kLongestValue) + " characters, which no report holds";
    else
        error = "line " + std::to_string(state.line) + ": " +
                (reader.Error().empty() ? "not JSON" : reader.Error());
    return false;
}

std::optional<Report> ReadJsonReport(std::string_view text, std::string& error) {
    // The text is copied into a string stream and read through the stream reader, so both
    // overloads share one path.
    std::istringstream in{std::string(text)};
    Report report;
    if (!ReadJsonReport(in, report.header, report.sessions, error)) return std::nullopt;
    return report;
}

} // namespace qv::sim
