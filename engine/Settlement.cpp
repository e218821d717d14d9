// SPDX-License-Identifier: GPL-3.0-or-later
// What the betting part answers a settled deal (or a reset, or a new test) with, carried out
// by the table and shown in its own words.

#include "BetNewsWords.h"
#include "Table.h"

namespace qv {

void Table::Carry(const BetNews& news) {
    for (const BetNewsItem& item : news) {
        switch (item.kind) {
        case BetNewsKind::StopAtUpperLimit:
        case BetNewsKind::StopAtLowerLimit: StopAtLimit(); break;
        case BetNewsKind::RestartShoe: RestartShoe(); break;
        case BetNewsKind::ForgetDeals: ForgetDeals(); break;
        case BetNewsKind::ClearTable: ClearTable(); break;
        case BetNewsKind::LetMessagesRun: view.ProcessMessages(); break;
        case BetNewsKind::ProgressionCounts:
            view.SetNumber(Ctl::test5, static_cast<double>(item.count));
            view.SetNumber(Ctl::test6, static_cast<double>(item.other));
            break;
        case BetNewsKind::TrackCount: view.SetNumber(Ctl::test8, item.amount); break;
        case BetNewsKind::NextBet: view.SetNumber(Ctl::Label1, item.amount); break;
        case BetNewsKind::ResetWord: ShowGraphicsText(Ctl::test8, "reset"); break;
        case BetNewsKind::ClearResetWord: ClearTest8Reset(); break;
        default: {
            const QuickLookLine line = QuickLookWords(item);
            view.SetCaption(line.label, line.words);
        }
        }
    }
}

void Table::CarryNews() {
    Carry(news_);
    news_.Clear();
    // A stop at a limit turns the figures on for the rest of the operation; a view that shows
    // nothing still listens for nothing.
    if (quietView_) news_.graphics = news_.quickLook = false;
}

void Table::StopAtLimit() {
    AutoRunning = AutoRun::Off;
    KeepDealing = 0;
    view.SetAutoPicture("btnauto2.bmp");
    view.SetVisible(Ctl::Suspend, false);
    // The limit window opens over the bankroll that reached the limit.
    view.SetNumber(Ctl::newwinnings, Bets().BankRoll);
    view.Alarm();
}

void Table::RestartShoe() {
    shoe.CardPos = 0;
    for (int i = 0; i < 3; ++i)
        Shuffle();
}

void Table::ForgetDeals() {
    History.Clear();
    HandsDealt = 0;
    view.SetCaption(Ctl::oldwinnings, ""); // no deal of this test came before
}

void Table::ClearTest8Reset() {
    if (Test8ShowsReset && GraphicsOn()) {
        view.SetCaption(Ctl::test8, "");
        Test8ShowsReset = false;
    }
}

} // namespace qv
