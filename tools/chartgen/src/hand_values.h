// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "composition.h"
#include "hand_context.h"

#include <cstdint>
#include <unordered_map>

namespace chartgen {

// Values of the player's options for a hand given as its exact cards, with every later decision
// made optimally for the hand's exact composition (hit or stand once it holds three or more
// cards). Joint units, see HandContext.
class HandValues {
public:
    HandValues(DealerTable& table, const Composition& outOfPlay);

    double stand(const Composition& hand) const { return context_.stand(hand); }
    double hit(const Composition& hand);
    double doubleDown(const Composition& hand) const;
    double surrender(const Composition& hand) const { return context_.surrender(hand); }

    // Best of standing and hitting, for a hand that can no longer double or surrender.
    double bestHitOrStand(const Composition& hand);

    const HandContext& context() const { return context_; }

private:
    HandContext context_;
    std::unordered_map<std::uint64_t, double> hitMemo_;
};

} // namespace chartgen
