// SPDX-License-Identifier: GPL-3.0-or-later
#include "BetNewsWords.h"

#include <cstdio>

#include "betting/BetAction.h"
#include "engine/TextFormat.h"

namespace qv {

namespace {

// Converts the count for a %lld format.
long long Signed(std::uint64_t n) {
    return static_cast<long long>(n);
}

// Converts the count for a %llu format; unsigned long long is the type that format reads.
unsigned long long Whole(std::uint64_t n) {
    return n;
}

// What a step did to the bet.
std::string StepWords(int action, float amount) {
    // %g reads a double, so the amount is widened once here.
    const double a = amount;
    // The action arrives as an int. A value that matches no case gives empty words.
    switch (static_cast<BetAction>(action)) {
    case BetAction::SetBetTo: return Formatted("Set bet to %g", a);
    case BetAction::IncreaseBetBy: return Formatted("Increased bet by %g", a);
    case BetAction::DecreaseBetBy: return Formatted("Decreased bet by %g", a);
    case BetAction::MultiplyBetBy: return Formatted("Multiplied bet by %g", a);
    case BetAction::DivideBetBy: return Formatted("Divided bet by %g", a);
    case BetAction::NewShoe: return "Reset variables.";
    default: return {};
    }
}

} // namespace

// The meaning of count and other depends on the kind. For InARow and Progressions, other only
// chooses between won and lost (or winning and losing); for WinsAndLosses it is the loss count.
QuickLookLine QuickLookWords(const BetNewsItem& item) {
    const std::uint64_t n = item.count;
    switch (item.kind) {
    case BetNewsKind::StepTaken:
        // A step with a zero count goes on Q1 and any other step on Q4. For example, count 0 with
        // IncreaseBetBy 1 writes "Increased bet by 1" on Q1.
        return {n != 0 ? Ctl::Q4 : Ctl::Q1, StepWords(item.action, item.amount)};
    case BetNewsKind::InARow:
        return {Ctl::Q2, item.other != 0 ? Formatted("after %lld won in  a row.", Signed(n))
                                         : Formatted("after %lld lost in a row.", Signed(n))};
    case BetNewsKind::WinsAndLosses:
        return {Ctl::Q2, Formatted("after %llu  won and %llu lost.", Whole(n), Whole(item.other))};
    case BetNewsKind::Progressions:
        return {Ctl::Q2, item.other != 0
                             ? Formatted("after %llu winning progression(s).", Whole(n))
                             : Formatted("after %llu losing progression(s).", Whole(n))};
    case BetNewsKind::DefaultAction: return {Ctl::Q1, "Took Default Action."};
    case BetNewsKind::ProgressionReset: return {Ctl::Q3, "Reset Progression."};
    case BetNewsKind::ShoesReset: return {Ctl::Q1, "Reset at designated number of shoes."};
    case BetNewsKind::WinLossShoesReset:
        // The shoe count is narrowed to int for the %d format.
        return {Ctl::Q2, Formatted("Reset for %d shoe count.", static_cast<int>(n))};
    case BetNewsKind::WinLossPoint:
        return {Ctl::Q5, Formatted("at %lld win/loss tracking pt", Signed(n))};
    case BetNewsKind::BetTrackReset: return {Ctl::Q4, "Reset at bet tracking point."};
    case BetNewsKind::BetTrackCap: return {Ctl::Q4, "Adjusted bet for bet tracking point."};
    case BetNewsKind::UpperLimitReset: return {Ctl::Q1, "Reset after exceeding upper limit."};
    case BetNewsKind::LowerLimitReset: return {Ctl::Q1, "Reset after exceeding lower limit."};
    // A kind that matches no case gives Q1 with empty words.
    default: return {};
    }
}

} // namespace qv
