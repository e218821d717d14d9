// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A comparison's answer in plain words: whether a side and the base it is compared with lose
// (or win) the same per money bet, whether one goes bust more often and why, or that there are
// too few sessions to tell. Every claim is one the figures and their standard errors support:
// two figures differ when their difference is more than twice its standard error.

#include <cstdint>
#include <optional>
#include <string>

#include "PairedFigures.h"

namespace qv::sim {

// The figures of one side that the verdict reads.
struct VerdictSide {
    std::string name;     // "the system", "flat betting"
    Estimate perMoneyBet; // net result per money bet
    Estimate bust;        // share of sessions that went bust
    Estimate deals;       // deals played, mean of sessions
    Estimate totalBet;    // money bet, mean of sessions
};

struct VerdictFigures {
    VerdictSide side;
    VerdictSide base;
    Difference perMoneyBet; // side less base, session by session
    Difference bust;
    Difference deals;
    std::uint64_t sessions = 0;
    // The game's edge per money bet, when it is known (flat betting's result per money bet).
    std::optional<Estimate> edge;
};

// Fewer sessions than this tell nothing about a share of them.
inline constexpr std::uint64_t kFewestSessionsToTell = 30;

std::string VerdictOf(const VerdictFigures& figures);

// The figures of `side` against `base` as the verdict reads them; `edge` is taken from the
// base when it is flat betting.
VerdictFigures VerdictFiguresOf(const std::string& sideName, std::span<const SessionRecord> side,
                                const std::string& baseName, std::span<const SessionRecord> base,
                                bool baseIsFlat);

} // namespace qv::sim
