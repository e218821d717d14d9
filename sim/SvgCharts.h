// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The charts of a report as SVG, drawn by any browser without a script or a network: a
// histogram of the sessions' final bankroll and a fan chart of the bankroll over the deals,
// each with the starting bankroll marked.

#include <span>
#include <string>
#include <vector>

#include "FanChart.h"

namespace qv::sim {

// The colours of the charts, as the Study window draws them.
inline constexpr const char* kBarColour = "#14468c";
inline constexpr const char* kOuterBandColour = "#a5bedf";
inline constexpr const char* kInnerBandColour = "#6d93c8";

std::string HistogramSvg(std::span<const double> finalBankrolls, double start);
std::string FanChartSvg(const std::vector<FanPoint>& fan, double start);

} // namespace qv::sim
