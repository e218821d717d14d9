// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The quick look's words for the betting part's news.

#include <string>

#include "TableView.h"
#include "betting/BetNews.h"

namespace qv {

struct QuickLookLine {
    Ctl label = Ctl::Q1;
    std::string words;
};

// The line of the quick look a piece of news is written on, and its words: "Increased bet by 1"
// on Q1, "after 2 won in  a row." on Q2 ...
QuickLookLine QuickLookWords(const BetNewsItem& item);

} // namespace qv
