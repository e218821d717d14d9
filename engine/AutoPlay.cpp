// SPDX-License-Identifier: GPL-3.0-or-later
// Automatic play: deal after deal with the graphics suspended, until the Auto button is
// clicked again or a stop limit ends the run.

#include "NumberFormat.h"
#include "Table.h"

namespace qv {

// One click starts a run and a later click, arriving while the run is still dealing, ends it. The
// loop below deals until KeepDealing drops to 0, either through that second click or through a
// stop limit.
void Table::StartOrStopAuto() {
    ShowStatsPanel(false);
    if (NormalPlay()) {
        view.SetVisible(Ctl::Panel1, false);
        view.ProcessMessages();
        view.SetChecked(MenuItem::TWindow, false);
    }
    // A quick look that is open is closed, and its five lines are emptied before the run starts
    // dealing.
    if (QuickLookShown) {
        QuickLookArmed = 0;
        view.SetChecked(MenuItem::QWindow, false);
        ShowQuickLookPanel(false);
        for (Ctl q : {Ctl::Q1, Ctl::Q2, Ctl::Q3, Ctl::Q4, Ctl::Q5})
            view.SetCaption(q, "");
    }
    view.SetCaption(Ctl::Suspend, "Graphics suspended to increase speed of calculations");
    // Without a loaded chart no deal can be played. AutoRunning is set to Stopping even when no
    // run was going; the next DealCards turns Stopping back into Off.
    if (!Chart.Loaded()) {
        view.SetCaption(Ctl::Suspend, "    Unable to Load Data. Please check OPTIONS.");
        view.SetVisible(Ctl::Suspend, true);
        KeepDealing = 0;
        AutoRunning = AutoRun::Stopping;
        return;
    }
    if (AutoRunning != AutoRun::Off) {
        // A run is in progress and let this click through: ask it to stop after this deal.
        KeepDealing = 0;
        AutoRunning = AutoRun::Stopping;
        view.ProcessMessages();
        view.SetVisible(Ctl::Suspend, false);
        view.SetAutoPicture("btnauto2.bmp");
        view.SetNumber(Ctl::oldwinnings, Bets().BankRoll);
        ShowTrackingPanel();
        return;
    }
    // Starting a run: the bet bar and the result labels are hidden, and the Auto button shows the
    // stop picture while the run lasts.
    view.SetVisible(Ctl::Panel2, false);
    Vanish();
    view.SetVisible(Ctl::Suspend, true);
    view.SetAutoPicture("btnstop.bmp");
    // KeepDealing must be 1 before the loop and AutoRunning must be Running. DealCards sets any
    // other state back to Off at the end of a deal, so without Running the run would not carry on.
    KeepDealing = 1;
    AutoRunning = AutoRun::Running;
    shoe.CloseQuickDraws(false);
    while (KeepDealing != 0)
        DealCards();
    shoe.CloseQuickDraws(true);
    // The figures the suspended graphics left alone, of the deal the run ended with.
    view.SetNumber(Ctl::oldwinnings, Bets().BankRoll - Outcome.change);
    ShowTestFigures();
    view.SetVisible(Ctl::Panel2, true);
}

// This does nothing when the table is already in normal play. Otherwise it shows the bet box
// filled with the current bet, starts typed betting, and closes and disables the tester's panels
// and menus.
void Table::ChooseNormalPlay() {
    if (NormalPlay()) return;
    view.SetChecked(MenuItem::NormalPlay1, true);
    view.SetChecked(MenuItem::Tester1, false);
    mode_ = TableMode::NormalPlay;
    view.LoadBackground(BackgroundOf(mode_));
    view.SetVisible(Ctl::Panel2, true); // the bar that holds the bet box
    view.SetVisible(Ctl::nextbet, true);
    // TypedBet keeps the box's text, so that TakeTypedBet can tell whether the box must be
    // rewritten.
    TypedBet = FormatGeneral(Bets().CurrentBet);
    view.SetCaption(Ctl::nextbet, TypedBet);
    betting_.StartTypedBets();
    view.SetVisible(Ctl::Panel1, false);
    view.SetChecked(MenuItem::TWindow, false);
    view.SetEnabled(MenuItem::Quick1, false);
    view.SetChecked(MenuItem::QWindow, false);
    ShowQuickLookPanel(false);
    view.ProcessMessages();
}

// StatsShown is read after each hand dealt by hand. The figures are worked out only while the
// panel is shown.
void Table::ShowStatsPanel(bool shown) {
    StatsShown = shown;
    view.SetVisible(Ctl::StatsPanel, shown);
    if (!shown) return;
    ShowStatsFigures();
    ShowPerHand();
}

void Table::ShowQuickLookPanel(bool shown) {
    QuickLookShown = shown;
    view.SetVisible(Ctl::QPanel, shown);
}

// This only switches the menus, the mode and the background. ChooseTester also starts the tester's
// bets, and does so only when leaving normal play.
void Table::ShowTesterMode() {
    view.SetChecked(MenuItem::Tester1, true);
    view.SetChecked(MenuItem::NormalPlay1, false);
    view.SetEnabled(MenuItem::Quick1, true);
    mode_ = TableMode::Tester;
    view.LoadBackground(BackgroundOf(mode_));
    view.SetVisible(Ctl::nextbet, false);
}

void Table::ChooseTester() {
    if (!NormalPlay()) return;
    ShowTesterMode();
    betting_.StartTesterBets();
    view.SetNumber(Ctl::Label1, Bets().CurrentBet);
}

// The six tracking labels go back to "0" in both modes. Only normal play resets the betting
// variables and clears the wager and edge figures.
void Table::Reset() {
    for (Ctl c : {Ctl::test1, Ctl::test2, Ctl::test3, Ctl::test4, Ctl::test5, Ctl::test6})
        view.SetCaption(c, "0");
    if (NormalPlay()) {
        WithBetting([this] { betting_.ResetVariables(0, news_); });
        view.SetCaption(Ctl::bettotal, "");
        view.SetCaption(Ctl::ELabel, "");
    } else {
        ReturnData();
    }
}

// The typed amount is compared with the bet the betting part holds afterwards. The box is
// rewritten only when its text differs from that bet as formatted.
TypedBetHold Table::TakeTypedBet(std::string_view text) {
    const int typed = betting_.TakeTypedBet(text);
    const float bet = Bets().CurrentBet;
    TypedBet = FormatGeneral(bet);
    if (TypedBet != text) view.SetCaption(Ctl::nextbet, TypedBet);
    // For example, typing 500 when the bet holds 250 gives ToMaximum, and typing 1 when the bet
    // holds 5 gives ToMinimum.
    if (static_cast<float>(typed) > bet) return TypedBetHold::ToMaximum;
    if (static_cast<float>(typed) < bet) return TypedBetHold::ToMinimum;
    return TypedBetHold::AsTyped;
}

} // namespace qv
