// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A run's report as one web page that needs nothing else: the command and the seed, a
// histogram of the final bankroll and a fan chart of the bankroll over the deals as inline
// SVG, and the text report. No script, no style sheet, font or picture from elsewhere.

#include <ostream>
#include <string_view>
#include <vector>

#include "FanChart.h"
#include "Report.h"

namespace qv::sim {

struct HtmlPage {
    const Report& report;
    const std::vector<FanPoint>& fan; // the bankroll over the deals
    std::string_view command;         // as typed
    bool perSession = false;          // every session listed in the text report
};

void WriteHtmlReport(std::ostream& out, const HtmlPage& page);

// The text with the characters HTML gives a meaning to written as references.
std::string HtmlEscaped(std::string_view text);

} // namespace qv::sim
