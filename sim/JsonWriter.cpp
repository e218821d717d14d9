#include "JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace qv::sim {

void JsonWriter::Raw(std::string_view text) {
    out_.write(text.data(), static_cast<std::streamsize>(text.size()));
}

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
    const bool inherited = !levels_.empty() && levels_.back().oneLine;
    levels_.push_back({oneLine || inherited});
}

void JsonWriter::Close(char bracket) {
    const Level level = levels_.back();
    levels_.pop_back();
    if (!level.empty && !level.oneLine) out_ << '\n' << std::string(levels_.size() * 2, ' ');
    out_ << bracket;
    if (levels_.empty()) out_ << '\n';
}

void JsonWriter::Key(std::string_view key) {
    String(key);
    out_ << ": ";
    afterKey_ = true;
}

void JsonWriter::String(std::string_view text) {
    BeforeValue();
    out_ << '"';
    for (char c : text) {
        switch (c) {
        case '"': Raw("\\\""); break;
        case '\\': Raw("\\\\"); break;
        case '\n': Raw("\\n"); break;
        case '\t': Raw("\\t"); break;
        case '\r': Raw("\\r"); break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                Raw(escaped);
            } else {
                out_ << c;
            }
        }
    }
    out_ << '"';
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

} // namespace qv::sim
