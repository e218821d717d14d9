// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One blackjack table: the shoe, the card table, the deal and player 1's money.
//
// A table is a self-contained object; many can run at once. Its state is its own: the front
// ends read what they show through the accessors below and change it only through the
// table's operations. The state keeps the names the rest of the system uses for it
// (CardTable, CardPos, HandResult, AutoRunning ...).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "BankrollHistory.h"
#include "Counter.h"
#include "DealOutcome.h"
#include "HandTotals.h"
#include "RowCount.h"
#include "Shoe.h"
#include "Slots.h"
#include "StrategyChart.h"
#include "TableMode.h"
#include "TableView.h"
#include "betting/Betting.h"
#include "options/TestSetup.h"

namespace qv {

// What became of a bet typed in Normal Play.
enum class TypedBetHold : std::uint8_t { AsTyped, ToMaximum, ToMinimum };

class Table {
public:
    // A table ready for a test of the given settings; dataDir is the folder its data files
    // (the strategy charts, the default options file) are read from, empty for the working
    // folder. A chart there that cannot be played by is replaced by the one of the same rules
    // in shippedCharts, the folder of the data the program ships, when one is given.
    Table(TableView& view, std::uint64_t seed, const SettingsImage& settings = DefaultSettings(),
          std::string dataDir = {}, std::string shippedCharts = {});
    // The betting part holds the settings by reference: a table stays where it was made.
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    // --- deal driver ---
    // The Deal button. nowSeconds is a monotonic clock in whole seconds. Returns false when
    // the click was refused (automatic run, same second, background picture missing).
    bool DealByHand(std::int64_t nowSeconds);
    // One complete deal, from the first card to the settled money.
    void DealCards();
    // The Auto button: starts a run of deals, or asks a run in progress to stop.
    void StartOrStopAuto();
    // Deals as the Auto button does, graphics suspended, until `deals` deals are dealt or a
    // stop limit or StopAutomatic() ends the run, handing each deal's outcome to onDeal.
    // Returns the number of deals dealt.
    template <class OnDeal> std::uint64_t RunAutomatic(std::uint64_t deals, OnDeal&& onDeal);
    // Ends an automatic run after the deal in progress.
    void StopAutomatic() { KeepDealing = 0; }
    // What the last deal did.
    const DealOutcome& LastDeal() const { return Outcome; }
    // A table that draws no graph keeps no bankroll history.
    void KeepNoHistory() { KeepHistory = false; }
    // The Mode menu.
    void ChooseNormalPlay();
    void ChooseTester();
    // The RESET button: a new test from the settings in Tester mode, a reset of the betting
    // state in Normal Play.
    void Reset();
    // The start-up shuffle, before the table is first shown.
    void ShuffleAndStart();
    // Prepares a test from the settings: cut card, bankroll, bet, shoe refilled and shuffled.
    void StartTest();
    // Reads the default options file into Settings (what the file holds; the rest stays) and
    // starts a test from them, back in Tester mode.
    void ReturnData();
    // The "Shuffle Now" menu command.
    void ShuffleNow();

    // --- the state of play ---
    bool NormalPlay() const { return mode_ == TableMode::NormalPlay; }
    bool GraphicsOn() const { return AutoRunning == AutoRun::Off; }
    // An automatic run is dealing and has not been asked to stop.
    bool Running() const { return AutoRunning == AutoRun::Running; }

    // --- panels and the typed-bet box ---
    void ShowStatsPanel(bool shown);
    void ShowQuickLookPanel(bool shown);
    // The quick-look window opened: its lines are written from now on.
    void OpenQuickLook() {
        QuickLookArmed = 1;
        ShowQuickLookPanel(true);
    }
    // Leaving the typed-bet box with that text. A bet outside the table limits is held to the
    // nearer limit, and the box shows the bet taken.
    TypedBetHold TakeTypedBet(std::string_view text);

    // --- what the front ends show of the table ---
    // The settings of the test the table is dealing, as a table deals them (one to seven
    // players, a deck count it deals).
    const SettingsImage& Options() const { return setup_.settings; }
    // The folder data files are read from; empty for the working folder.
    const std::string& DataFolder() const { return DataDir; }
    // The chart the players play by, and another chart to play by from the next deal on.
    const StrategyChart& ChartInUse() const { return Chart; }
    void UseChart(const StrategyChart& chart) { Chart = chart; }
    // The cards on the table, row by row; 0 marks an empty slot.
    const std::array<char, kSlots>& Cards() const { return CardTable; }
    // Deals dealt in the current test.
    std::uint64_t Deals() const { return HandsDealt; }
    // The bankroll after every deal of the current test, for the graph.
    const BankrollHistory& BankrollPath() const { return History; }

    // --- betting: player 1's money, the progression and the trackings ---
    const BettingState& Bets() const { return betting_.State(); }
    // The text of the typed-bet box.
    const std::string& TypedBetText() const { return TypedBet; }

private:
    // A data file's path: relative to DataDir, or to the working folder when DataDir is empty.
    std::string DataPath(const std::string& relative) const;
    friend struct TableTestAccess; // tests set up states directly

    // ===== the steps of a deal (Deal.cpp, Decisions.cpp, ShowAction.cpp, Splits.cpp,
    // Dealer.cpp, Display.cpp) =====
    // --- shoe and cards ---
    // The table shows each card it draws while the graphics are on; an automatic run opens
    // the shoe's quick draws, which show nothing.
    void DrawCard(int slot) { DrawCardInRow(slot, RowOf(slot)); }
    void Shuffle() { shoe.Shuffle(); }
    void ResetDeck() { shoe.ResetDeck(); }

    // --- hand totals (sets SoftAces) ---
    int AddTotal(int rowStart);
    // The same total, for the callers that have no use for SoftAces.
    int RowTotal(int rowStart) const {
        return BestTotal(Rows[static_cast<std::size_t>(RowOf(rowStart))]);
    }
    signed char AddNonAces(int rowStart) const;

    // --- strategy chart and decisions ---
    // Reads the chart file of the current rules into StrategyChart when it is whole and holds
    // only the letters of its rows; otherwise the shipped chart of those rules, said to the
    // view, and with no shipped folder the chart stays as it was.
    void GetChartData();
    void ChooseAction(int rowStart);
    ChartAction Pairs(int rowStart) const;
    ChartAction HardTotal(int rowStart);
    ChartAction SoftTotal(int rowStart, int nonAces, int emptySlot);
    // Carries out HandAction for the row of CurSlot: 0 when the row draws another card,
    // non-zero when it is finished.
    int ShowAction() { return ShowActionInRow(RowOf(CurSlot)); }
    void SurrenderNoDealerBJ(int row);

    // --- splits ---
    void PlayRemainingCards(int slot);
    void OneSplit(int playerStart);
    void TwoSplit(int rowStart, int playerStart);
    void ThreeSplit(int rowStart, int playerStart);
    void SplitsVisible(int newRowStart);

    // --- dealer and settlement ---
    void DealerPlays();
    int PlayersBusted();
    void CheckDealer(int row, int total, char thirdCard);
    void AdjustWinnings();

    // --- display ---
    void GetImage(int slot);
    void UpDateJpgs();
    void Vanish();
    // Shows an action word on the action label of player 1's row (rows 0..3 only). The
    // action labels are hidden while the graphics are suspended, and the next deal shown
    // empties them: then there is nothing to write.
    void SpecialAction(int row, int other, std::string_view text) {
        if (GraphicsOn()) [[unlikely]]
            ShowSpecialAction(row, other, text);
    }
    // Shows the settlement of player 1's row: its total, result text and action label.
    void DealerSee(int row, int total, std::string_view text) {
        if (AutoRunning == AutoRun::Off) [[unlikely]]
            ShowSettlement(row, total, text);
    }
    // Writes the win and loss panel: the counts, the streaks and the tracking count.
    void ShowTrackingPanel();

    // ===== the table's state =====

    TableView& view;
    TestSetup setup_;
    Shoe shoe;
    StrategyChart Chart;
    // Folder that relative data files (the charts) are read from; empty for the working folder.
    std::string DataDir;
    // The shipped data's folder, whose chart stands in for a damaged one; empty for none.
    std::string ShippedCharts;
    ChartFault chartFault_;

    std::array<char, kSlots> CardTable{};
    // The running count of each row of CardTable.
    std::array<RowCount, kSlots / kRowSlots> Rows{};
    int CutCard = 0;
    int CurSlot = 0;
    ChartAction HandAction = ChartAction::None;
    signed char DealerTotal = 0;
    signed char SoftAces = 0;
    std::array<float, 4> HandResult{};
    DealOutcome Outcome; // the last deal, as it was settled
    std::array<ChartAction, 4> EndAction{};
    std::array<char, 4> EndSlot{};
    int SplitSource = 0;
    AutoRun AutoRunning = AutoRun::Off;
    int KeepDealing = 0;
    std::uint64_t HandsDealt = 0;
    std::int64_t LastDealTime = INT64_MIN / 2;
    int CardX = 0;
    int CardY = 0;
    TableMode mode_ = TableMode::Tester;

    // The bankroll after every deal of the current test, in a bounded number of buckets, for
    // the graph; a batch run, which draws none, turns KeepHistory off.
    BankrollHistory History;
    bool KeepHistory = true;
    // Whether the quick-look lines are written (kept as the tag of Q1).
    int QuickLookArmed = 0;
    // What the table shows besides the cards, kept here and mirrored by the view: the
    // statistics panel, the quick-look panel, and the text of the typed-bet box as last set by
    // the table or left by the player.
    bool StatsShown = false;
    bool QuickLookShown = false;
    std::string TypedBet;
    // test8 shows the word "reset".
    bool Test8ShowsReset = false;

    void ShowPerHand();
    // The statistics panel's total bet and result per money bet.
    void ShowStatsFigures();

    // --- what the betting part answers with, carried out and shown (Settlement.cpp) ---
    // Runs an operation of the betting part, then carries out its news: also what was done
    // before the operation failed (a typed bet that is no whole number).
    template <class Operation> void WithBetting(Operation&& operation) {
        Listen();
        try {
            operation();
        } catch (...) {
            CarryNews();
            throw;
        }
        if (!news_.Empty()) [[unlikely]]
            CarryNews();
    }
    // What the table listens for: the figures while its graphics are live, the quick look's
    // lines while that is open. A view that shows nothing listens for neither.
    void Listen() {
        if (quietView_) [[likely]]
            return;
        news_.graphics = GraphicsOn();
        news_.quickLook = QuickLookArmed != 0;
    }
    // Carries out the news and empties it.
    void CarryNews();
    void Carry(const BetNews& news);
    // A bankroll limit that stops a run was reached: the run ends after this deal, and the
    // view shows the bankroll that reached it and sounds the alarm.
    void StopAtLimit();
    // The next card is the shoe's first, and the shoe is shuffled three times.
    void RestartShoe();
    // The deals of the test forgotten: the bankroll history cleared, the deal count 0.
    void ForgetDeals();
    // The word "reset" that test8 shows is taken away when the next step is taken.
    void ClearTest8Reset();
    // Writes the text on that control while the graphics are on (test8 remembers whether it
    // shows the word "reset").
    void ShowGraphicsText(Ctl control, std::string_view text);
    // The table picture reloaded and the cards and per-hand labels removed; the figures of the
    // test stay on show.
    void ClearTable();
    // Writes every figure of the test as it stands: bankroll, deals, next bet, per hand and
    // the win and loss panel.
    void ShowTestFigures();

    void ShowSpecialAction(int row, int other, std::string_view text);
    void ShowSettlement(int row, int total, std::string_view text);
    int UpCardColumn() const { return ChartColumn(CardTable[kDealerRow]); }
    void Split(int rowStart, int playerStart);
    void Double(int row, bool other);
    int RecordingPath(int row, bool other);
    int DrawAnother(int rowStart) const;
    // ShowAction for the letters other than hit and stand.
    int OtherAction(int row, bool other);
    void PutCard(int slot, char rank) { PutCardInRow(slot, RowOf(slot), rank); }
    void PutCardInRow(int slot, int row, char rank) {
        CardTable[static_cast<std::size_t>(slot)] = rank;
        AddCard(Rows[static_cast<std::size_t>(row)], rank);
    }
    // DrawCard, for a caller that knows the slot's row.
    [[gnu::always_inline]] void DrawCardInRow(int slot, int row) {
        if (shoe.QuickDrawOpen()) [[likely]]
            PutCardInRow(slot, row, shoe.DrawQuickly().rank);
        else
            DrawAndShowCard(slot);
    }
    // ShowAction, for a caller that knows the row of CurSlot.
    int ShowActionInRow(int row);
    // Empties a slot; its card, or 0 when it held none.
    char TakeCard(int slot);
    [[gnu::noinline]] void DrawAndShowCard(int slot);
    void ClearCardTable();
    // Empties `Count` rows from firstSlot on.
    template <int Count> void ClearRows(int firstSlot);
    Betting betting_{setup_.betting};
    // What the betting part answered its last operation with.
    BetNews news_;
    // A split put cards in the split rows since they were last cleared.
    bool splitRowsUsed_ = true;
    // The view shows nothing (a batch run): the per-deal figures are not sent to it.
    bool quietView_ = false;
    // The menu marks, picture and typed-bet box of Tester mode.
    void ShowTesterMode();
};

template <class OnDeal> std::uint64_t Table::RunAutomatic(std::uint64_t deals, OnDeal&& onDeal) {
    AutoRunning = AutoRun::Running;
    KeepDealing = 1;
    shoe.CloseQuickDraws(false);
    std::uint64_t dealt = 0;
    while (KeepDealing != 0 && dealt < deals) {
        DealCards();
        ++dealt;
        onDeal(static_cast<const DealOutcome&>(Outcome));
    }
    shoe.CloseQuickDraws(true);
    AutoRunning = AutoRun::Off;
    KeepDealing = 0;
    return dealt;
}

// The per-hand figure, (bankroll - start) / deals, in single precision.
float PerHand(const Table& table);

} // namespace qv
