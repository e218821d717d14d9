// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text laid out for a terminal: words wrapped to a width, and the width of the terminal.

#include <cstddef>
#include <string>
#include <string_view>

namespace qv::sim {

// The text's words in lines of at most `width` columns (a longer word stands alone), each
// line after the first indented by `indent` spaces; the first line is taken to start at
// column `start`. Line breaks in the text are kept. No final line break.
std::string WrapText(std::string_view text, std::size_t width, std::size_t indent = 0,
                     std::size_t start = 0);

// Two columns: `left` with `right` beside it from column `column`, wrapped within `width`
// (leaving `right` at least 16 columns); `right` starts on a line of its own when `left`
// reaches the column. Ends with a line break.
std::string Columns(std::string_view left, std::string_view right, std::size_t column,
                    std::size_t width);

// The columns of standard output when it is a terminal (no more than 100, no fewer than 40),
// else 80.
std::size_t OutputWidth();

} // namespace qv::sim
