// SPDX-License-Identifier: GPL-3.0-or-later
#include "StrategyChart.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace qv {

std::string ChartFileName(int numDecks, bool hitsSoft17, bool noDoubleAfterSplit,
                          bool lateSurrender) {
    // The template holds the defaults, and each flag replaces one letter: index 10 is the deck
    // digit, 11 to 13 the three rule letters. The digit is '0' + numDecks, so only one to nine
    // decks give a digit. For example, 6 decks with hitting soft 17 and late surrender give
    // "chartdata/6hdl.dat".
    std::string name = "chartdata/2sdn.dat";
    name[10] = static_cast<char>('0' + numDecks);
    if (hitsSoft17) name[11] = 'h';
    if (noDoubleAfterSplit) name[12] = 'n';
    if (lateSurrender) name[13] = 'l';
    return name;
}

std::string_view ChartRowLetters(int row) {
    return row < 10 ? "YNr" : "HSDdRQ";
}

std::string StrategyChart::Letters() const {
    std::string letters(kChartBytes, '\0');
    for (int i = 0; i < kChartBytes; ++i)
        letters[i] = LetterOf(cells[i]);
    return letters;
}

std::optional<StrategyChart> ChartOfLetters(std::string_view letters) {
    // Only exactly 280 letters are read, and the first letter with no action rejects the whole
    // chart. Which letters a row may hold is not checked here; CheckChartLetters does that.
    if (letters.size() != kChartBytes) return std::nullopt;
    StrategyChart chart;
    for (int i = 0; i < kChartBytes; ++i) {
        const std::optional<ChartAction> action = ActionOfLetter(letters[i]);
        if (!action) return std::nullopt;
        chart.cells[i] = *action;
    }
    return chart;
}

ChartFault CheckChartLetters(std::string_view letters) {
    // The scan goes row by row, so the fault it reports is the one at the lowest byte. letters
    // must hold at least 280 bytes, as no length is checked.
    for (int row = 0; row < kChartRows; ++row)
        for (int column = 0; column < kChartColumns; ++column) {
            const char letter = letters[row * kChartColumns + column];
            if (letter != 0 && ChartRowLetters(row).find(letter) != std::string_view::npos)
                continue;
            ChartFault fault;
            fault.kind = ChartFault::Kind::BadLetter;
            fault.row = row;
            fault.column = column;
            fault.letter = letter;
            return fault;
        }
    return {};
}

ChartFault ReadChartFile(const std::string& path, StrategyChart& chart) {
    ChartFault fault;
    // errno is cleared first so that a failed open reports its own cause, or EIO when the open set
    // none.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        fault.kind = ChartFault::Kind::Unreadable;
        fault.error = errno != 0 ? errno : EIO;
        return fault;
    }
    std::string letters(kChartBytes, '\0');
    in.read(letters.data(), kChartBytes);
    if (in.gcount() < kChartBytes) {
        fault.kind = ChartFault::Kind::Short;
        fault.bytes = static_cast<int>(in.gcount());
        return fault;
    }
    fault = CheckChartLetters(letters);
    if (fault.Ok()) chart = *ChartOfLetters(letters);
    return fault;
}

namespace {
// "pair 7-7", "soft A-6", "hard 12" for a row; "dealer 2", "dealer ten", "dealer ace" for a
// column.
std::string RowWords(int row) {
    static constexpr const char* kPairs[] = {"A-A", "T-T", "9-9", "8-8", "7-7",
                                             "6-6", "5-5", "4-4", "3-3", "2-2"};
    if (row < 10) return std::string("pair ") + kPairs[row];
    // Rows 10 to 17 count down the second card: row 10 gives A-9 and row 17 gives A-2.
    if (row < 18) return "soft A-" + std::to_string(19 - row);
    // Row 18 gives hard 17 and row 27 gives hard 8.
    return "hard " + std::to_string(35 - row);
}

std::string ColumnWords(int column) {
    if (column == 8) return "dealer ten";
    if (column == 9) return "dealer ace";
    // Columns 0 to 7 are the up-cards 2 to 9.
    return "dealer " + std::to_string(column + 2);
}

std::string LetterWords(char letter) {
    const auto byte = static_cast<unsigned char>(letter);
    // Printable characters other than space are quoted. Space, control bytes and bytes from 127 up
    // are shown in hex, so a zero byte reads "the byte 0x00".
    if (byte > 32 && byte < 127) return std::string("'") + letter + "'";
    char text[16];
    std::snprintf(text, sizeof text, "the byte 0x%02X", byte);
    return text;
}

std::string LetterList(std::string_view letters) {
    std::string list;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        // Commas go between letters, with " or " before the last: "YNr" gives "Y, N or r".
        if (i > 0) list += i + 1 == letters.size() ? " or " : ", ";
        list += letters[i];
    }
    return list;
}
} // namespace

std::string DescribeChartFault(const ChartFault& fault) {
    switch (fault.kind) {
    case ChartFault::Kind::None: return "is a whole chart";
    case ChartFault::Kind::Unreadable:
        // A missing file gets its own words; any other error takes the system's message for its
        // code.
        if (fault.error == ENOENT) return "does not exist";
        return std::string("cannot be read: ") + std::strerror(fault.error);
    case ChartFault::Kind::Short:
        return "holds " + std::to_string(fault.bytes) + " bytes, a chart " +
               std::to_string(kChartBytes);
    case ChartFault::Kind::BadLetter: break;
    }
    // The byte index is row × 10 + column: row 18, column 9 is byte 189.
    return "holds " + LetterWords(fault.letter) + " at byte " +
           std::to_string(fault.row * kChartColumns + fault.column) + ", row " +
           std::to_string(fault.row) + " (" + RowWords(fault.row) + ") column " +
           std::to_string(fault.column) + " (" + ColumnWords(fault.column) +
           "), where that row holds only " + LetterList(ChartRowLetters(fault.row));
}

} // namespace qv
