// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figures of a comparison. Each is estimated over sessions, as a mean or as a ratio of two
// sums (the result per deal is the net result of all sessions over all their deals), with its
// standard error over sessions. Two sides dealt the same sessions are compared session by
// session: the standard error of their difference comes from the differences of the pairs,
// and the one two separate studies of the same size would have is given beside it.

#include <span>

#include "Figures.h"
#include "SessionRecord.h"

namespace qv::sim {

struct Estimate {
    double value = 0;
    double se = 0;
};

struct Difference {
    double value = 0;      // side minus base
    double pairedSe = 0;   // from the differences of the paired sessions
    double unpairedSe = 0; // sqrt(se(side)^2 + se(base)^2): two separate studies
};

// The figure over the sessions of one side. A figure times the game's edge is taken at `edge`
// (its standard error from both); without an edge it is 0 and is not shown.
Estimate EstimateOf(const Figure& figure, std::span<const SessionRecord> side,
                    const Estimate* edge = nullptr);
// The figure of `side` less that of `base`, the two dealt the same sessions (same length, same
// order). The edge is the same for both sides: its error does not enter the difference's.
Difference DifferenceOf(const Figure& figure, std::span<const SessionRecord> side,
                        std::span<const SessionRecord> base, const Estimate* edge = nullptr);
// Whether the figure can be shown: a figure times the edge needs the edge.
inline bool Shown(const Figure& figure, const Estimate* edge) {
    return !figure.timesEdge || edge != nullptr;
}

} // namespace qv::sim
