// SPDX-License-Identifier: GPL-3.0-or-later
// What quorvane-sim writes for a terminal: text wrapped to its width, and a progress bar
// that sends no escape sequence to a dumb terminal.

#include <gtest/gtest.h>

#include "sim/TextWrap.h"
#include "sim/cli/ProgressBar.h"

namespace qv::sim {
namespace {

TEST(TextWrap, WrapsWordsWithinTheWidthAndKeepsLineBreaks) {
    struct Case {
        const char* text;
        std::size_t width, indent, start;
        const char* wrapped;
    };
    const Case cases[] = {
        {"one two three four", 9, 0, 0, "one two\nthree\nfour"},
        {"one two three", 9, 2, 0, "one two\n  three"},
        {"a unbreakable-word b", 6, 0, 0, "a\nunbreakable-word\nb"},
        {"first line\nsecond", 40, 0, 0, "first line\nsecond"},
        {"  spaced   words  ", 40, 0, 0, "spaced words"},
        {"one two", 6, 0, 3, "one\ntwo"}, // the first line starts at column 3
    };
    for (const Case& c : cases)
        EXPECT_EQ(WrapText(c.text, c.width, c.indent, c.start), c.wrapped) << c.text;
}

TEST(TextWrap, ColumnsPutTheDescriptionBesideOrBelowItsName) {
    EXPECT_EQ(Columns("  --a", "one two three four five", 10, 26),
              "  --a     one two three\n          four five\n");
    EXPECT_EQ(Columns("  --longer-name", "text", 10, 26), "  --longer-name\n          text\n");
    EXPECT_EQ(Columns("  --a", "", 10, 26), "  --a\n");
}

TEST(ProgressLine, ADumbTerminalGetsNoEscapeSequence) {
    for (const char* term : {"dumb", "", static_cast<const char*>(nullptr)})
        EXPECT_TRUE(IsDumbTerminal(term)) << (term ? term : "unset");
    EXPECT_FALSE(IsDumbTerminal("xterm-256color"));

    const std::string dumb = RedrawLine("[##..] 50%", 14, true);
    EXPECT_EQ(dumb.find('\033'), std::string::npos);
    EXPECT_EQ(dumb, "\r[##..] 50%    "); // spaces over the rest of the longer line before
    EXPECT_EQ(RedrawLine("[##..] 50%", 14, false), "\r\033[K[##..] 50%");
}

} // namespace
} // namespace qv::sim
