// SPDX-License-Identifier: GPL-3.0-or-later
#include "JsonWriter.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

namespace qv::sim {

void JsonWriter::Raw(std::string_view text) {
    out_.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// Writes what must precede a value. Right after a key it writes nothing, since Key already wrote
// `: `, and at top level it also writes nothing. In a one-line container it writes `, ` between
// items; otherwise a comma after earlier items, then a newline indented two spaces per open level.
// It also marks the current level as non-empty, which Close depends on.
void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (levels_.empty()) return;
    Level& level = levels_.back();
    const bool first = level.empty;
    level.empty = false;
    if (level.oneLine) {
        if (!first) Raw(", ");
        return;
    }
    if (!first) out_ << ',';
    out_ << '\n' << std::string(levels_.size() * 2, ' ');
}

void JsonWriter::Open(char bracket, bool oneLine) {
    BeforeValue();
    out_ << bracket;
    // A container inside a one-line container is forced onto one line too, so no newline breaks
    // its parent's line.
    const bool inherited = !levels_.empty() && levels_.back().oneLine;
    levels_.push_back({oneLine || inherited});
}

void JsonWriter::Close(char bracket) {
    const Level level = levels_.back();
    levels_.pop_back();
    // An empty or one-line container closes on the same line, giving `{}`; otherwise the bracket
    // goes on a new line at the parent's indent. Closing the outermost container ends the line.
    if (!level.empty && !level.oneLine) out_ << '\n' << std::string(levels_.size() * 2, ' ');
    out_ << bracket;
    if (levels_.empty()) out_ << '\n';
}

void JsonWriter::Key(std::string_view key) {
    // Keys go through String so they are escaped the same way; afterKey_ makes the next value skip
    // its separator.
    String(key);
    out_ << ": ";
    afterKey_ = true;
}

void JsonWriter::String(std::string_view text) {
    BeforeValue();
    // The library escapes as JSON asks; bytes that are not UTF-8 (a file name in another
    // encoding) become U+FFFD, so that what is written is always JSON.
    const std::string quoted = nlohmann::json(std::string(text))
                                   .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    Raw(quoted);
}

void JsonWriter::Number(double value) {
    if (!std::isfinite(value)) {
        Null();
        return;
    }
    BeforeValue();
    char text[40];
    // Whole numbers in full (100000, not 1e+05); others in their shortest exact form.
    const bool whole = std::fabs(value) < 1e15 && value == std::trunc(value);
    const auto end =
        whole ? std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr
              : std::to_chars(text, text + sizeof text, value).ptr;
    Raw({text, static_cast<std::size_t>(end - text)});
}

void JsonWriter::Integer(std::uint64_t value) {
    BeforeValue();
    char text[24];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    Raw({text, static_cast<std::size_t>(end - text)});
}

void JsonWriter::Null() {
    BeforeValue();
    Raw("null");
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    Raw(value ? "true" : "false");
}

} // namespace qv::sim
