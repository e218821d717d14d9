// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextWrap.h"

#include <algorithm>
#include <sys/ioctl.h>
#include <unistd.h>

namespace qv::sim {

namespace {

// One paragraph (no line break in it), wrapped.
void WrapParagraph(std::string_view text, std::size_t width, std::size_t indent,
                   std::size_t& column, std::string& out) {
    // at is the scan position in the paragraph. lineEmpty is true until a word is placed on the
    // current line, even when column already starts past zero. So the first word of a paragraph is
    // never moved to a new line, however far along the caller's `start` column is.
    std::size_t at = 0;
    bool lineEmpty = true;
    while (at < text.size()) {
        const std::size_t begin = text.find_first_not_of(' ', at);
        if (begin == std::string_view::npos) break;
        // find returns npos for the last word, and the min clamps it to the paragraph's end. For
        // "a bc", the word "bc" runs from 2 to 4.
        const std::size_t end = std::min(text.find(' ', begin), text.size());
        const std::string_view word = text.substr(begin, end - begin);
        // A break comes only when the line already holds a word, so a word longer than `width` is
        // placed alone and overflows. Example: width 20, column 15, word "bankroll" (8): 15 + 1 +
        // 8 = 24 > 20, so the word opens a new line.
        if (!lineEmpty && column + 1 + word.size() > width) {
            out += '\n';
            out.append(indent, ' ');
            column = indent;
            lineEmpty = true;
        }
        if (!lineEmpty) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
        lineEmpty = false;
        at = end;
    }
}

} // namespace

std::string WrapText(std::string_view text, std::size_t width, std::size_t indent,
                     std::size_t start) {
    std::string out;
    std::size_t column = start;
    for (std::size_t at = 0;;) {
        // Text without '\n' is one paragraph. Empty text gives one empty paragraph and an empty
        // result.
        const std::size_t end = std::min(text.find('\n', at), text.size());
        WrapParagraph(text.substr(at, end - at), width, indent, column, out);
        if (end == text.size()) break;
        // A kept line break opens an indented line, just as a wrapped one does, and resets the
        // column to match.
        out += '\n';
        out.append(indent, ' ');
        column = indent;
        at = end + 1;
    }
    return out;
}

std::string Columns(std::string_view left, std::string_view right, std::size_t column,
                    std::size_t width) {
    std::string out(left);
    if (right.empty()) return out + '\n';
    // `left` needs at least one space before `column`. With column 20, a left of 19 characters (19
    // + 1 >= 20) moves `right` to its own line. A left of 18 gets 2 spaces.
    if (left.size() + 1 >= column) {
        out += '\n';
        out.append(column, ' ');
    } else {
        out.append(column - left.size(), ' ');
    }
    // `right` starts at `column`, so `start` is `column`. The width is raised so that `right`
    // keeps 16 columns: column 70 with width 80 wraps at 86.
    return out + WrapText(right, std::max(width, column + 16), column, column) + '\n';
}

std::size_t OutputWidth() {
    winsize size{};
    // Output that is not a terminal, a failed size query, or a reported width of zero all fall
    // back to 80.
    if (::isatty(STDOUT_FILENO) != 1 || ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 ||
        size.ws_col == 0)
        return 80;
    // A terminal of 200 columns gives 100, and one of 30 gives 40.
    return std::clamp<std::size_t>(size.ws_col, 40, 100);
}

} // namespace qv::sim
