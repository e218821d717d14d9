/*
 * Parses a whole JSON text into a JsonValue tree in one recursive-descent pass, then answers
 * lookups on that tree. Parser walks a string_view with a single cursor. Value looks at the next
 * character and hands off to Object, Array, String or Number, each of which moves the cursor past
 * what it read and fills the JsonValue passed down by reference. Only the first failure message is
 * kept, so Document reports the innermost cause with the line the cursor stopped on. Numbers are
 * stored as their text and converted only when AsDouble or AsUnsigned is called.
 */
#include "JsonReader.h"

#include <charconv>
#include <utility>

namespace qv::sim {

namespace {

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    // Succeeds only when one value parses and nothing but whitespace follows it. Trailing text
    // such as `{} x` gets the generic message, because no deeper call set one.
    std::optional<JsonValue> Document(std::string& error) {
        JsonValue value;
        if (!Value(value, 0) || (SkipSpace(), pos_ != text_.size())) {
            if (error_.empty()) error_ = "unexpected text after the end";
            error = Where() + error_;
            return std::nullopt;
        }
        return value;
    }

private:
    // Bounds the recursion on nested input. The top value is at depth 0 and each array or object
    // adds one, so any value at depth 65 fails.
    static constexpr int kMaxDepth = 64;

    std::string Where() const {
        int line = 1;
        for (std::size_t i = 0; i < pos_ && i < text_.size(); ++i)
            line += text_[i] == '\n';
        return "line " + std::to_string(line) + ": ";
    }
    // Returns false in every case, so callers can write `return Fail(...)`. Keeping only the first
    // message stops an outer caller from overwriting the inner cause as the recursion unwinds.
    bool Fail(const char* what) {
        if (error_.empty()) error_ = what;
        return false;
    }
    void SkipSpace() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\n' ||
                                       text_[pos_] == '\r' || text_[pos_] == '\t'))
            ++pos_;
    }
    // Skips whitespace before looking, so punctuation after spaces still matches. On no match the
    // cursor stays after the skipped space.
    bool Eat(char c) {
        SkipSpace();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    // Compares the literal at the cursor without skipping whitespace; Value has already skipped
    // it.
    bool Word(std::string_view word) {
        if (text_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }

    bool Value(JsonValue& v, int depth) {
        if (depth > kMaxDepth) return Fail("nested too deeply");
        SkipSpace();
        if (pos_ >= text_.size()) return Fail("unexpected end of the text");
        const char c = text_[pos_];
        if (c == '{') return Object(v, depth);
        if (c == '[') return Array(v, depth);
        if (c == '"') {
            v.kind = JsonValue::Kind::String;
            return String(v.text);
        }
        if (Word("null")) {
            v.kind = JsonValue::Kind::Null;
            return true;
        }
        for (const char* word : {"true", "false"})
            if (Word(word)) {
                v.kind = JsonValue::Kind::Bool;
                v.text = word;
                return true;
            }
        // Anything else is tried as a number. When no number character is present, this also
        // produces the "expected a value" message.
        return Number(v);
    }

    bool Number(JsonValue& v) {
        const std::size_t start = pos_;
        // Takes the longest run of number characters without checking their order, then lets
        // from_chars decide: `1.2.3` is taken whole and fails as malformed instead of stopping
        // after `1.2`.
        while (pos_ < text_.size() &&
               std::string_view("+-0123456789.eE").find(text_[pos_]) != std::string_view::npos)
            ++pos_;
        if (pos_ == start) return Fail("expected a value");
        v.kind = JsonValue::Kind::Number;
        v.text = std::string(text_.substr(start, pos_ - start));
        double check = 0;
        // The parsed double is discarded; the text is kept, so that AsUnsigned can later read a
        // 64-bit integer exactly.
        const auto [end, ec] = std::from_chars(v.text.data(), v.text.data() + v.text.size(), check);
        if (ec != std::errc() || end != v.text.data() + v.text.size())
            return Fail("malformed number");
        return true;
    }

    bool String(std::string& out) {
        // Called with the cursor on the opening quote; characters are appended to `out`, which
        // every caller passes empty.
        ++pos_; // the opening quote
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (c == '"') return true;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= text_.size()) break;
            const char e = text_[pos_++];
            switch (e) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'u': {
                unsigned code = 0;
                const auto digits = text_.substr(pos_, 4);
                const auto r =
                    std::from_chars(digits.data(), digits.data() + digits.size(), code, 16);
                if (digits.size() != 4 || r.ptr != digits.data() + 4) return Fail("bad \\u escape");
                pos_ += 4;
                if (code >= 0x80) return Fail("only ASCII \\u escapes are read");
                out += static_cast<char>(code);
                break;
            }
            // Any other escaped character is taken as itself.
            default: out += e; // \" \\ \/
            }
        }
        // Reached when the text ends inside the string, including right after a backslash.
        return Fail("unterminated string");
    }

    bool Array(JsonValue& v, int depth) {
        ++pos_;
        v.kind = JsonValue::Kind::Array;
        // Eat skips whitespace, so `[ ]` is empty as well. After a comma another value is
        // required, so `[1,]` fails with "expected a value".
        if (Eat(']')) return true;
        do {
            v.items.emplace_back();
            if (!Value(v.items.back(), depth + 1)) return false;
        } while (Eat(','));
        return Eat(']') || Fail("expected ',' or ']'");
    }

    bool Object(JsonValue& v, int depth) {
        ++pos_;
        v.kind = JsonValue::Kind::Object;
        if (Eat('}')) return true;
        do {
            SkipSpace();
            if (pos_ >= text_.size() || text_[pos_] != '"') return Fail("expected a member name");
            std::string key;
            if (!String(key)) return false;
            if (!Eat(':')) return Fail("expected ':'");
            // The member is appended before its value is parsed, so the value is built in place.
            // Repeated names are all kept in order, and Find returns the first.
            v.members.push_back({std::move(key), JsonValue{}});
            if (!Value(v.members.back().value, depth + 1)) return false;
        } while (Eat(','));
        return Eat('}') || Fail("expected ',' or '}'");
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::string error_;
};

} // namespace

// Linear scan. For anything but an object, members is empty and the result is null.
const JsonValue* JsonValue::Find(std::string_view key) const {
    for (const auto& [name, value] : members)
        if (name == key) return &value;
    return nullptr;
}

std::optional<double> JsonValue::AsDouble() const {
    if (kind != Kind::Number) return std::nullopt;
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// Accepts a String too, so a 64-bit number written in quotes reads back. Only plain digits pass:
// `-1` gives nothing, and so does `1e3`, since parsing stops before the `e`.
std::optional<std::uint64_t> JsonValue::AsUnsigned() const {
    if (kind != Kind::Number && kind != Kind::String) return std::nullopt;
    std::uint64_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// Parser holds only a view of `text`, which must stay alive for the call; the returned tree holds
// its own strings.
std::optional<JsonValue> ParseJson(std::string_view text, std::string& error) {
    return Parser(text).Document(error);
}

} // namespace qv::sim
