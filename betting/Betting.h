// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The betting part: player 1's money, the unit and the bet, the progression, bet tracking and
// win/loss tracking, and the bankroll limits. It knows no table: it is made from a test's
// decoded settings, and each settled deal is handed to it as player 1's row results; it
// answers with the next bet and, in the news, what the table must do and show. How the next
// bet is chosen is here and in the files of this folder:
//   Settle (Settle.h)            the money of a deal, then the counts and the steps by the
//                                plan of the settings: flat bets and a progression of the
//                                streak tables alone inline, the whole settlement
//                                (SettleSteps, Progression.cpp) for everything else
//   WinLossAction (WinLossStep.h, Progression.cpp)  a step of the streak tables or of the
//                                win/loss combinations
//   TrackBets, TrackWinLoss      the two trackings (Tracking.cpp)
//   CheckLimits, LimitResets     the table limits and the bankroll limits (Limits.cpp)
//   ResetVariables, StartTest    starting betting again (Reset.cpp)
//
// A betting part is cheap to copy: it holds its settings by reference and its state by value,
// and a copy, or a part resumed from a state, bets on exactly as the original would.

#include <array>
#include <string_view>

#include "BetNews.h"
#include "BettingRules.h"
#include "BettingState.h"

namespace qv {

struct DealOutcome;

class Betting {
public:
    // Betting by those settings, which must outlive it. Nothing is bet before StartTest.
    explicit Betting(const BettingRules& rules) : rules_(&rules) {
        s_.StartBankRoll = rules.startBankroll;
    }

    // Betting by those settings from a state that betting by them reached.
    Betting(const BettingRules& rules, const BettingState& state) : rules_(&rules), s_(state) {}

    const BettingState& State() const { return s_; }
    const BettingRules& Rules() const { return *rules_; }

    // --- a test ---
    // A new test: the counts and the money from the settings, the first bet.
    void StartTest(BetNews& news);
    // Level 0 starts the test's counts and money again (the RESET of Normal Play), 1 and 2
    // follow the bankroll limits' resets, 3 the trackings' reset points.
    void ResetVariables(int level, BetNews& news);
    // Normal Play: the bet on show is the bet and the unit until the player types another,
    // and betting starts again from the settings on the way back to Tester mode.
    void StartTypedBets();
    void StartTesterBets();
    // Leaving the typed-bet box with that text: the whole number typed, held within the table
    // limits, is the bet and the unit. Returns the number as typed; a text that is no whole
    // number raises ConversionError and changes nothing.
    int TakeTypedBet(std::string_view text);
    // The table began a new shoe.
    void ShoeBegun();

    // --- a deal ---
    // Settles player 1's rows of the deal in money and chooses the next bet; fills the
    // outcome's bet, money, count, stop and reset fields. results holds the rows' results in
    // bets, the first `rows` of them in play (more than one after a split). Defined in
    // betting/Settle.h, inline, and inlined wherever it is called: it runs on every deal.
    [[gnu::always_inline]] inline void Settle(const std::array<float, 4>& results, int rows,
                                              BetNews& news, DealOutcome& outcome);
    // What the deal counts as: +1 a win, -1 a loss, 2 or -2 for a special combination
    // counted twice, 0 neither.
    [[gnu::always_inline]] inline signed char TrackWinnings(const std::array<float, 4>& results,
                                                            int rows) const;
    // The bet held within the table limits, unless a "set bet to" step has freed it.
    [[gnu::always_inline]] inline float CheckLimits(float bet) const;
    // A size of bet held within the table limits: above the maximum the maximum, below the
    // minimum the minimum.
    [[gnu::always_inline]] inline float HeldWithinLimits(float size) const;

private:
    friend struct BettingTestAccess; // tests set up states directly

    // --- a deal (Settle.h, inline, then Progression.cpp for the whole of it) ---
    // The hot parts of the settlement are inlined into the table's deal and the cold ones
    // kept out of its way, so that the deal's own code stays as the compiler best lays it out.
    // The money of a deal's rows at that bet.
    [[gnu::always_inline]] inline void PayRows(const std::array<float, 4>& results, int rows,
                                               float bet);
    // The settlement of flat bets (SettlePlan::Flat): the counts and the streaks; the bet
    // stays as it is once it has settled.
    [[gnu::always_inline]] inline void SettleFlat(signed char count, DealOutcome& outcome);
    inline void SteadyNextBet();
    // The settlement of a progression of the streak tables alone (SettlePlan::Streaks). The two
    // short ways are taken while the table listens for neither figures nor quick look.
    [[gnu::always_inline]] inline void SettleStreaks(signed char count, DealOutcome& outcome);
    // The whole of the settlement: the counts of the deal walking the progression and the
    // win/loss tracking, the trackings and the bankroll limits.
    [[gnu::noinline]] void SettleSteps(signed char count, const std::array<float, 4>& results,
                                       DealOutcome& outcome);
    // A deal counted once, a win or a loss.
    void CountOnce(signed char count, DealOutcome& outcome);
    // A deal counted twice (a special combination): the second count waits while the first
    // takes its step.
    void CountTwice(signed char count, DealOutcome& outcome);
    // One count of the deal walking the streaks, the progression and the win/loss tracking.
    inline void TakeCount(bool won);
    [[gnu::always_inline]] inline void NextBet();

    // --- the progression and the trackings (WinLossStep.h, Progression.cpp, Tracking.cpp) ---
    inline void WinLossAction();
    // The step of the streak tables for the streak in progress, if it has one that acts, with
    // its news for the quick look when that is open.
    [[gnu::always_inline]] inline bool TakeStreakStep(bool quickLook);
    void TakeCombinationStep();
    // The step of the wins-and-losses table when it has none: the default action.
    [[gnu::always_inline]] inline void TakeDefaultStep(bool quickLook);
    [[gnu::noinline]] void WinLossProgAction();
    [[gnu::noinline]] void TakeDefaultAction();
    [[gnu::noinline]] void SetDoubleVars(int mode);
    [[gnu::noinline]] void ResetAtShoeCount();
    // Defined in betting/WLChoices.h.
    [[gnu::always_inline]] inline bool WLChoices(int action, float amount);
    void TrackBets(const std::array<float, 4>& results);
    void TrackWinLoss();
    // The quick look's news of a step taken; kept out of the deal's way.
    [[gnu::noinline, gnu::cold]] void NewsOfStreakStep(int action, float amount);
    [[gnu::noinline, gnu::cold]] void NewsOfCombinationStep(int action, float amount);
    [[gnu::noinline, gnu::cold]] void NewsOfProgressionStep(int action, float amount, bool winning);
    void NewsOfStep(int action, float amount, bool tracking);
    // News for the quick look's lines, and a figure to show, when the table listens for them.
    void QuickLook(BetNewsKind kind, std::uint64_t count = 0, std::uint64_t other = 0) {
        if (QuickLookOpen()) [[unlikely]]
            news_->Add(kind, count, other);
    }
    void Figure(BetNewsKind kind, float amount = 0) {
        if (FiguresShown()) [[unlikely]]
            news_->Add({kind, 0, amount, 0, 0});
    }

    // ResetVariables within an operation (Reset.cpp).
    [[gnu::noinline]] void Reset(int level);

    // --- the unit and the limits (Unit.cpp, Limits.cpp) ---
    void GetUnit();
    void CheckPercent();
    float StartBetUnits() const;
    void SetUpLimits();
    void FirstBet();
    void StopAtLimits(DealOutcome& outcome);
    void LimitResets(DealOutcome& outcome);

    const BettingRules* rules_;
    BettingState s_;
    // Where the news of the operation in progress goes, and what the table listens for: the
    // figures (its graphics are live) and the quick look's lines.
    BetNews* news_ = nullptr;
    void Listen(BetNews& news) { news_ = &news; }
    bool FiguresShown() const { return news_->graphics; }
    bool QuickLookOpen() const { return news_->quickLook; }
    // The working values of the settlement in progress.
    float settledUnits_ = 0; // the settled bet in units, kept while bet tracking is on
    bool clampBet_ = true;   // false once a "set bet to" step has freed the bet of the limits
    bool lookAhead_ = false;
    // Flat bets: the last settlement left the bet as it found it, and so will the next.
    bool steadyBet_ = false;
};

// The betting state a test of those settings starts with: its bankroll, unit, first bet and
// limits.
BettingState BettingAtStart(const BettingRules& rules);

} // namespace qv
