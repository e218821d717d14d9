// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped betting systems, each written into the progression's step tables.
//
// A system's rule that goes on for every loss (or win) of a run fills steps 1 to 10, and step
// 10 also ends the sequence: the streak then counts from one again, so the rule applies anew
// to the eleventh result and after.

#include "Systems.h"

#include <array>

#include "betting/BetAction.h"

namespace qv {

namespace {

constexpr auto kSet = static_cast<std::uint8_t>(BetAction::SetBetTo);
constexpr auto kAdd = static_cast<std::uint8_t>(BetAction::IncreaseBetBy);
constexpr auto kTake = static_cast<std::uint8_t>(BetAction::DecreaseBetBy);
constexpr auto kTimes = static_cast<std::uint8_t>(BetAction::MultiplyBetBy);
constexpr const SettingsField* kWins = &prog::WinsInRow;
constexpr const SettingsField* kLosses = &prog::LossesInRow;

constexpr SystemSteps kMartingale[] = {{kLosses, 1, 10, kTimes, 2, true}, {kWins, 1, 1, kSet, 1}};
constexpr SystemSteps kParoli[] = {
    {kWins, 1, 2, kTimes, 2}, {kWins, 3, 3, kSet, 1, true}, {kLosses, 1, 1, kSet, 1}};
constexpr SystemSteps kReverseMartingale[] = {{kWins, 1, 10, kTimes, 2, true},
                                              {kLosses, 1, 1, kSet, 1}};
constexpr SystemSteps kOneThreeTwoSix[] = {{kWins, 1, 1, kSet, 3},
                                           {kWins, 2, 2, kSet, 2},
                                           {kWins, 3, 3, kSet, 6},
                                           {kWins, 4, 4, kSet, 1, true},
                                           {kLosses, 1, 1, kSet, 1}};
// The table minimum of one unit keeps the bet from falling below one unit.
constexpr SystemSteps kDAlembert[] = {{kLosses, 1, 10, kAdd, 1, true},
                                      {kWins, 1, 10, kTake, 1, true}};
// 1, 1, 2, 3, 5, 8, 13, 21: each bet after a loss is the sum of the two before it. The next,
// 34, would need a step of 13 units, more than a step adds: the bet stays at 21 instead.
constexpr SystemSteps kFibonacciTo21[] = {{kLosses, 2, 3, kAdd, 1}, {kLosses, 4, 4, kAdd, 2},
                                          {kLosses, 5, 5, kAdd, 3}, {kLosses, 6, 6, kAdd, 5},
                                          {kLosses, 7, 7, kAdd, 8}, {kWins, 1, 1, kSet, 1}};
constexpr SystemSteps kDoubleAfterTwoLosses[] = {{kLosses, 2, 10, kTimes, 2},
                                                 {kWins, 1, 1, kSet, 1}};

constexpr std::array<BettingSystem, 8> kSystems = {{
    {"flat.sav", "Flat betting", "One unit on every deal: the progression is off.", {}},
    {"martingale.sav", "Martingale",
     "Double the bet after every loss; back to one unit after a win.", kMartingale},
    {"paroli.sav", "Paroli (three wins)",
     "Double after a win; back to one unit after three wins in a row or a loss.", kParoli},
    {"reverse-martingale.sav", "Reverse Martingale",
     "Double the bet after every win; back to one unit after a loss.", kReverseMartingale},
    {"1-3-2-6.sav", "1-3-2-6",
     "1, 3, 2, then 6 units on a run of wins; back to one unit after the fourth win or a loss.",
     kOneThreeTwoSix},
    {"dalembert.sav", "D'Alembert",
     "One unit more after a loss, one unit less after a win, never below one unit.", kDAlembert},
    {"fibonacci-to-21.sav", "Fibonacci to 21 units",
     "1, 1, 2, 3, 5, 8, 13, 21 units on a run of losses, then 21; one unit after a win.",
     kFibonacciTo21},
    {"double-after-two-losses.sav", "Double after two losses",
     "One unit until two losses in a row, then double after each loss; one unit after a win.",
     kDoubleAfterTwoLosses},
}};

} // namespace

std::span<const BettingSystem> ShippedSystems() {
    return kSystems;
}

SettingsImage SystemSettings(const BettingSystem& system) {
    SettingsImage s = DefaultSettings();
    s[kProgressionOffset + prog::ProgEnable] = system.steps.empty() ? 0 : 7;
    s[kProgressionOffset + prog::StartBet] = 1;
    for (const SystemSteps& steps : system.steps)
        for (int n = steps.first; n <= steps.last; ++n) {
            const int at = kProgressionOffset + steps.table->offset + n;
            s[at] = steps.action;
            s[at + prog::kStepAmount] = static_cast<std::uint8_t>(steps.units * 2);
            s[at + prog::kStepEndSeq] = steps.endSeq && n == steps.last ? 1 : 0;
        }
    return s;
}

} // namespace qv
