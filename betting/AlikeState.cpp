// SPDX-License-Identifier: GPL-3.0-or-later
#include "AlikeState.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace qv {

namespace {

// The wins-and-losses table reads the counts of a sequence up to 9; 10 or more add nothing.
constexpr std::uint64_t kPastTheCombinations = 10;

bool Empty(const BetStep& step) {
    return step.action == 0 && step.endSeq == 0;
}

// A ten-step table reads a count after it has grown by one (a pending second count takes one
// back, never below where the deal found it), and acts only at its steps that do something:
// every count at or past the last of them bets on alike. The count held there stays above 0,
// which is read as a streak or a progression in progress.
std::int64_t PastTheSteps(const std::array<BetStep, 11>& table) {
    std::int64_t last = 0;
    for (std::int64_t n = 1; n <= 10; ++n)
        if (!Empty(table[static_cast<std::size_t>(n)])) last = n;
    return std::max<std::int64_t>(last, 1);
}

template <class T> void HoldAt(T& count, T most) {
    count = std::min(count, most);
}

// Mixes one value into a hash: a multiply and a shift, as in MurmurHash3's finaliser.
std::uint64_t Mix(std::uint64_t h, std::uint64_t value) {
    h = (h ^ value) * 0xff51afd7ed558ccdULL;
    return h ^ (h >> 32);
}

// +0 and -0 compare equal, and so must hash alike.
std::uint64_t Bits(double x) {
    return std::bit_cast<std::uint64_t>(x == 0 ? 0.0 : x);
}
std::uint64_t Bits(float x) {
    return std::bit_cast<std::uint32_t>(x == 0 ? 0.0f : x);
}

} // namespace

AlikeStates::AlikeStates(const BettingRules& rules)
    : winStreak_(PastTheSteps(rules.winsInRow)), lossStreak_(PastTheSteps(rules.lossesInRow)),
      winProgs_(static_cast<std::uint64_t>(PastTheSteps(rules.winningProgs))),
      loseProgs_(static_cast<std::uint64_t>(PastTheSteps(rules.losingProgs))) {
    // The shoe count is read by the progression's reset after shoes and the win/loss
    // tracking's. Past the larger of the two it is equal to neither again until a reset.
    if (rules.progReset != 0) {
        shoesRead_ = true;
        lastShoe_ = static_cast<std::uint64_t>(rules.progReset);
    }
    if (rules.wlResetOn) {
        shoesRead_ = true;
        lastShoe_ = std::max(lastShoe_, static_cast<std::uint64_t>(rules.wlReset));
    }
}

BettingState AlikeStates::operator()(BettingState s) const {
    s.TotalWagered = 0;
    s.WinCount = s.LossCount = 0;
    s.LastWinLossCount = 0;
    s.WLShoeReset = false;
    if (s.ProgOn) {
        HoldAt(s.WinStreak, winStreak_);
        HoldAt(s.LossStreak, lossStreak_);
        HoldAt(s.WinProgCount, winProgs_);
        HoldAt(s.LoseProgCount, loseProgs_);
    } else {
        // Only the progression reads the streaks and its counts.
        s.WinStreak = s.LossStreak = 0;
        s.WinProgCount = s.LoseProgCount = 0;
    }
    // The win/loss tracking reads the difference of the two counts, however large they are;
    // the wins-and-losses table reads each up to 9.
    if (!s.WLOn && s.ProgOn) {
        HoldAt(s.SeqWins, kPastTheCombinations);
        HoldAt(s.SeqLosses, kPastTheCombinations);
    } else if (!s.WLOn) {
        s.SeqWins = s.SeqLosses = 0;
    }
    if (!shoesRead_)
        s.ShoeCount = 0;
    else if (lastShoe_ < UINT64_MAX && s.ShoeCount > lastShoe_)
        s.ShoeCount = lastShoe_ + 1;
    return s;
}

std::size_t BettingStateHash::operator()(const BettingState& s) const {
    // The fields that tell states of one test apart; == compares the rest.
    std::uint64_t h = Bits(s.BankRoll);
    h = Mix(h, Bits(s.BetUnits) | Bits(s.CurrentBet) << 32);
    h = Mix(h, static_cast<std::uint64_t>(s.WinStreak) ^
                   static_cast<std::uint64_t>(s.LossStreak) << 32 ^ s.SeqWins << 8 ^
                   s.SeqLosses << 40 ^ s.WinProgCount << 16 ^ s.LoseProgCount << 48);
    if (s.UnitPercent != 0 || s.BTOn || s.WLOn) [[unlikely]]
        h = Mix(h, Bits(s.UnitSize) ^ Bits(s.BetTrackCount) << 32 ^
                       static_cast<std::uint64_t>(s.WinLossCount) << 16);
    h = Mix(h, Bits(s.UpperLimit) ^ Bits(s.LowerLimit) ^ s.ShoeCount);
    return static_cast<std::size_t>(h);
}

} // namespace qv
