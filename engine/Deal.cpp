// SPDX-License-Identifier: GPL-3.0-or-later
// The Deal button and one complete deal.

#include "NumberFormat.h"
#include "Table.h"
#include "betting/Settle.h"

namespace qv {

// This returns true only when a deal was made. It refuses while an auto run is dealing and within
// a second of the last accepted call: with the last deal at 100, a call at 100 is refused and one
// at 101 is taken. The time is stored before the background check, so a failed picture load still
// starts the one-second wait.
bool Table::DealByHand(std::int64_t nowSeconds) {
    if (AutoRunning == AutoRun::Running) return false;
    if (nowSeconds - LastDealTime < 1) return false;
    LastDealTime = nowSeconds;
    for (Ctl q : {Ctl::Q1, Ctl::Q2, Ctl::Q3, Ctl::Q4, Ctl::Q5})
        view.SetCaption(q, "");
    if (NormalPlay()) {
        view.SetVisible(Ctl::Panel1, false);
        view.ProcessMessages();
        view.SetChecked(MenuItem::TWindow, false);
    }
    KeepDealing = 0;
    view.SetVisible(Ctl::Suspend, false);
    // The picture is checked first so that a missing file leaves the last deal on show.
    if (!view.LoadBackground(BackgroundOf(mode_))) return false;
    Vanish();
    view.ProcessMessages();
    // The old figure is the bankroll before this deal; DealCards writes the new one after
    // settling.
    view.SetNumber(Ctl::oldwinnings, Bets().BankRoll);
    view.SetVisible(Ctl::Panel2, true);
    DealCards();
    ShowPerHand();
    if (StatsShown) ShowStatsFigures();
    ShowTrackingPanel();
    return true;
}

// The net result divided by the deals, or 0 before any deal. For example, a bankroll that goes
// from 1000 to 1030 in 60 deals gives 0.5.
float PerHand(const Table& table) {
    const BettingState& bets = table.Bets();
    const float d = static_cast<float>(bets.BankRoll - bets.StartBankRoll);
    return table.Deals() != 0 ? d / static_cast<float>(table.Deals()) : 0.0f;
}

void Table::ShowPerHand() {
    view.SetCaption(Ctl::PHLabel, FormatTotals(3, PerHand(*this)));
}

// The edge is the net result over the total wagered; with nothing wagered the label is left as it
// was. For example, -15 net on 1000 wagered gives -0.015.
void Table::ShowStatsFigures() {
    const BettingState& b = Bets();
    view.SetCaption(Ctl::bettotal, FormatTotals(3, static_cast<float>(b.TotalWagered)));
    if (b.TotalWagered != 0)
        view.SetCaption(Ctl::ELabel,
                        FormatTotals(5, static_cast<float>(b.BankRoll - b.StartBankRoll) /
                                            static_cast<float>(b.TotalWagered)));
}

// test8 shows the win/loss count, or "shoe" for a shoe reset. When bet tracking is on, its count
// is written after and overwrites it.
void Table::ShowTrackingPanel() {
    view.SetNumber(Ctl::test1, static_cast<double>(Bets().WinCount));
    view.SetNumber(Ctl::test2, static_cast<double>(Bets().LossCount));
    view.SetNumber(Ctl::test3, static_cast<double>(Bets().WinStreak));
    view.SetNumber(Ctl::test4, static_cast<double>(Bets().LossStreak));
    if (Bets().WLOn) {
        if (Bets().WLShoeReset)
            view.SetCaption(Ctl::test8, "shoe");
        else
            view.SetNumber(Ctl::test8, static_cast<double>(Bets().WinLossCount));
    }
    if (Bets().BTOn) view.SetNumber(Ctl::test8, Bets().BetTrackCount);
}

// Player 1 and each other player get one card, then the dealer gets two. Only after that is the
// dealer's total known, and it decides whether anyone plays.
void Table::DealCards() {
    CountUp(HandsDealt);
    shoe.BeginDeal();
    ClearCardTable();
    EndAction.fill(ChartAction::None);
    EndSlot.fill(0);

    const int players = setup_.players;
    DrawCard(0);
    for (int p = 2; p <= players; ++p)
        DrawCard(PlayerStart(p - 1));
    DrawCard(kDealerRow);
    DrawCard(kDealerRow + 1);
    DealerTotal = static_cast<signed char>(RowTotal(kDealerRow));

    // A dealer 21 on two cards ends the deal. Each player only gets a second card, and player 1
    // pushes with 21 or else loses one bet.
    if (DealerTotal == 21) {
        for (int p = 1; p <= players; ++p)
            DrawCard(PlayerStart(p - 1) + 1);
        const int t = RowTotal(0);
        view.SetNumber(Ctl::text_1, t);
        if (GraphicsOn()) {
            view.SetCaption(Ctl::dealer, t == 21 ? "push" : "loss: Dealer Blackjack");
            view.SetVisible(Ctl::dealer, true);
        }
        if (t < 21) HandResult[0] = -1.0f;
    } else {
        PlayRemainingCards(1);
        for (int p = 2; p <= players; ++p)
            PlayRemainingCards(PlayerStart(p - 1) + 1);
        // Surrender is offered only here, after the dealer is known to have no blackjack, and only
        // for player 1's four rows.
        if (setup_.lateSurrender)
            for (int r = 0; r < 4; ++r)
                SurrenderNoDealerBJ(r);
        DealerPlays();
    }
    AdjustWinnings();
    // The history is added after settling, so it holds the bankroll at the end of the deal.
    if (KeepHistory) History.Add(Bets().BankRoll);
    if (!quietView_) {
        view.SetNumber(Ctl::counter1, static_cast<double>(HandsDealt));
        view.SetNumber(Ctl::newwinnings, Bets().BankRoll);
    }
    // A shoe that ran out during the deal began a new shoe, as the cut card does.
    if (shoe.RanOut()) betting_.ShoeBegun();
    if (shoe.CardPos > CutCard) {
        for (int i = 0; i < 3; ++i)
            Shuffle();
        betting_.ShoeBegun();
        shoe.CardPos = 0;
    }
    // A Stopping run or a single deal returns to Off. A Running run stays Running, so the auto
    // loop keeps dealing.
    if (AutoRunning != AutoRun::Running) AutoRunning = AutoRun::Off;
}

// Rows past the first are counted only when a split row holds a card. Settle reads HandResult and
// fills Outcome, then the results are copied out and zeroed.
void Table::AdjustWinnings() {
    // Player 1's rows in use come first; the others hold no result and no bet.
    int rows = 1;
    if (CardTable[FirstHandRow(1)] != 0) [[unlikely]]
        for (int hand = 1; hand < kHandRows; ++hand)
            rows += CardTable[FirstHandRow(hand)] != 0;
    // A blackjack of player 1 gives the window a moment to show it.
    if (!quietView_) [[unlikely]]
        for (int r = 0; r < rows; ++r)
            if (HandResult[static_cast<std::size_t>(r)] == 1.5f) view.ProcessMessages();
    WithBetting([this, rows] { betting_.Settle(HandResult, rows, news_, Outcome); });
    if (!quietView_ && GraphicsOn()) [[unlikely]]
        view.SetNumber(Ctl::Label1, Bets().CurrentBet); // the next bet
    Outcome.rows = HandResult;
    // This zeroing is needed because CheckDealer sets a win to 1 only when the row's result is
    // still 0. A leftover value would change the next deal.
    HandResult.fill(0.0f);
}

} // namespace qv
