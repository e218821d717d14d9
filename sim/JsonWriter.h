// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The layout of the program's JSON: containers one member a line, or on one line when asked;
// numbers in their shortest exact form. Strings are escaped by the JSON library.

#include <cstdint>
#include <ostream>
#include <string_view>
#include <vector>

namespace qv::sim {

class JsonWriter {
public:
    explicit JsonWriter(std::ostream& out) : out_(out) {}
    ~JsonWriter() = default;
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    void BeginObject(bool oneLine = false) { Open('{', oneLine); }
    void EndObject() { Close('}'); }
    void BeginArray(bool oneLine = false) { Open('[', oneLine); }
    void EndArray() { Close(']'); }
    void Key(std::string_view key);
    void String(std::string_view text);
    // The shortest text that reads back as the same double; null for a NaN or an infinity.
    void Number(double value);
    void Integer(std::uint64_t value);
    void Null();
    void Bool(bool value);

    // Key and value together.
    template <class F> void Member(std::string_view key, F&& writeValue) {
        Key(key);
        writeValue();
    }

private:
    struct Level {
        bool oneLine;
        bool empty = true;
    };
    void Open(char bracket, bool oneLine);
    void Close(char bracket);
    void BeforeValue();
    void Raw(std::string_view text);

    std::ostream& out_;
    std::vector<Level> levels_;
    bool afterKey_ = false;
};

} // namespace qv::sim
