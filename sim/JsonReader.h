#pragma once
// A small JSON reader: the whole text into a tree of values. Numbers keep their text, so that
// a 64-bit integer or a double reads back exactly.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::sim {

struct JsonMember;

class JsonValue {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    Kind kind = Kind::Null;
    std::string text; // a string's characters, a number's text, "true" or "false"
    std::vector<JsonValue> items;
    std::vector<JsonMember> members; // an object's, in the order written

    // The member of that name, or null when this is not an object or has no such member.
    const JsonValue* Find(std::string_view key) const;
    // A number (or a string of digits) as the type asked for; nothing when it is not one.
    std::optional<double> AsDouble() const;
    std::optional<std::uint64_t> AsUnsigned() const;
};

struct JsonMember {
    std::string name;
    JsonValue value;
};

// Parses a complete JSON text. Nothing on failure, with `error` telling where and why.
std::optional<JsonValue> ParseJson(std::string_view text, std::string& error);

} // namespace qv::sim
