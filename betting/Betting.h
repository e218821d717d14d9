#pragma once
// The betting part of a table: player 1's money, the unit and the bet, the progression, bet
// tracking and win/loss tracking, and the bankroll limits. The table owns one and hands it
// each settled deal; how the next bet is chosen is here and in the files of this folder:
//   Settle (Settle.cpp)          the money of a deal, then the counts and the steps below
//   WinLossAction (WinLossStep.h, Progression.cpp)  a step of the streak tables or of the
//                                win/loss combinations
//   TrackBets, TrackWinLoss      the two trackings (Tracking.cpp)
//   CheckLimits, LimitResets     the table limits and the bankroll limits (Limits.cpp)
//   ResetVariables, StartTest    starting betting again (Reset.cpp)

#include <array>
#include <string_view>

#include "BettingRules.h"
#include "BettingState.h"
#include "engine/TableView.h"

namespace qv {

class Table;
struct DealOutcome;

class Betting {
public:
    // The table whose deals it settles, and the view it writes its figures and quick-look
    // lines to.
    Betting(Table& table, TableView& view) : table_(table), view_(view) {}
    Betting(const Betting&) = delete;
    Betting& operator=(const Betting&) = delete;

    const BettingState& State() const { return s_; }

    // --- a test ---
    // The money of a new test from the settings: bankroll, unit, limits, first bet.
    void StartTest();
    // ProgOn, WLOn and BTOn from the settings' enable flags, and the rest of what a deal
    // reads of the settings decoded (BettingRules).
    void TakeEnableFlags();
    // Level 0 starts the test again, 1 and 2 follow the bankroll limits' resets, 3 the
    // trackings' resets, 4 and above only end the sequences.
    void ResetVariables(int level);
    void GetUnit();
    void CheckPercent();
    // The bet in units that betting starts from: the progression's start bet, or one unit.
    float StartBetUnits() const;
    // The bankroll limits of a new test, from the settings and StartBankRoll.
    void SetUpLimits();
    // The first bet of a test, or of betting in Tester mode again: BetUnits of the unit, held
    // within the table limits.
    void FirstBet();
    // Normal Play: the player's typed bet is the bet and the unit.
    void StartTypedBets();
    // Back in Tester mode: betting starts again from the settings.
    void StartTesterBets();
    // Leaving the typed-bet box with that text: the whole number typed, held within the table
    // limits, is the bet and the unit. Returns the number as typed.
    int nextbetExit(std::string_view text);

    // --- a deal ---
    // Settles player 1's rows of the deal in money and chooses the next bet; fills the
    // outcome's money, count, stop and reset fields. results holds the rows' results in bets,
    // the first `rows` of them in play (more than one after a split).
    void Settle(const std::array<float, 4>& results, int rows, DealOutcome& outcome);
    // What the deal counts as: +1 a win, -1 a loss, 2 or -2 for a special combination
    // counted twice, 0 neither.
    signed char TrackWinnings(const std::array<float, 4>& results, int rows) const;
    float CheckLimits(float bet) const;

    // --- the progression and the trackings ---
    // Defined in betting/WinLossStep.h.
    inline void WinLossAction();
    void WinLossProgAction();
    void TakeDefaultAction();
    void SetDoubleVars(int mode);
    // Defined in betting/WLChoices.h.
    inline bool WLChoices(int action, float amount);
    bool SeeWL(int action, Ctl label, float amount);
    void TrackBets(const std::array<float, 4>& results);
    void TrackWinLoss();

private:
    friend struct BettingTestAccess; // tests set up states directly

    // The counts of a settled deal walking the progression and the win/loss tracking.
    void CountNetWins();
    // The bankroll limits that stop a run, and those that reset the test.
    void StopAtLimits();
    void LimitResets(DealOutcome& outcome);
    // The reset after the progression's number of shoes.
    void ResetAtShoeCount();
    inline bool TakeStreakStep();
    void TakeCombinationStep();
    void QuickLook(Ctl line, std::string_view text);
    [[gnu::noinline, gnu::cold]] void QuickLookStreakStep(int action, float amount);
    [[gnu::noinline, gnu::cold]] void QuickLookCombinationStep(int action, float amount);
    [[gnu::noinline, gnu::cold]] void QuickLookProgressionStep(int action, float amount,
                                                               bool winning);

    Table& table_;
    TableView& view_;
    BettingState s_;
    BettingRules rules_;
};

} // namespace qv
