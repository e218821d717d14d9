// Resetting the betting state, and starting a test from the settings image.

#include <algorithm>

#include "betting/Records.h"
#include "engine/DealtShoe.h"
#include "engine/Table.h"
#include "engine/WholeNumber.h"

namespace qv {

void Table::ShowGraphicsText(Ctl control, std::string_view text) {
    if (!GraphicsOn()) return;
    view.SetCaption(control, text);
    if (control == Ctl::test8) Test8ShowsReset = text == "reset";
}

void Table::ClearTable() {
    if (!view.LoadBackground(BackgroundFile.data())) return;
    view.ProcessMessages();
    for (Ctl c :
         {Ctl::dealer, Ctl::Label1, Ctl::Label4, Ctl::newwinnings, Ctl::counter1, Ctl::test8})
        view.SetCaption(c, "");
    Test8ShowsReset = false;
    view.SetVisible(Ctl::Panel2, false);
    Vanish();
    view.ProcessMessages();
}

float Table::StartBetUnits() const {
    return ProgOn ? ProgByte(Settings, prog::StartBet) : 1.0f;
}

void Table::ResetVariables(int level) {
    ShoeCount = 0;
    WinStreak = LossStreak = WinProgCount = LoseProgCount = SeqWins = SeqLosses = 0;
    if (level > 3) return;
    shoe.CardPos = 0;
    LastWinLossCount = WinLossCount;
    WinLossCount = 0;
    BetUnits = StartBetUnits();
    if (GraphicsOn()) view.SetNumber(Ctl::Label1, CurrentBet);
    for (int i = 0; i < 3; ++i)
        Shuffle();
    if (level > 2) return;
    if (level == 0) {
        History.Clear();
        HandsDealt = 0;
        TotalWagered = 0;
        WinCount = LossCount = 0;
        BankRoll = StartBankRoll;
        // The limits are set up again around the bankroll, as a new test sets them: left at
        // 0, an upper stop limit would end every deal.
        SetUpLimits();
    }
    BetTrackCount = 0;
    GetUnit();
    WinLossCount = 0;
    shoe.CardPos = 0;
    if (GraphicsOn()) ClearTable();
}

void Table::SetUpLimits() {
    const int ulGroup = Settings[game::ULGroup];
    const int llGroup = Settings[game::LLGroup];
    UpperLimit = LowerLimit = 0;
    if (ulGroup == 1) UpperLimit = LeadingInteger(Settings.Text(game::ULDollars));
    if (ulGroup == 2) {
        UpperLimitStep = LeadingInteger(Settings.Text(game::ULDollars));
        UpperLimit = UpperLimitStep + StartBankRoll;
    }
    if (llGroup == 1) LowerLimit = LeadingInteger(Settings.Text(game::LLDollars));
    if (llGroup == 2) {
        LowerLimitStep = LeadingInteger(Settings.Text(game::LLDollars));
        LowerLimit = StartBankRoll - LowerLimitStep;
    }
}

void Table::FirstBet() {
    // A "set bet to" of the last settlement of the test before leaves no mark on this one:
    // the first bet is held within the table limits.
    ClampBet = true;
    if (UnitPercent != 0) CheckPercent();
    CurrentBet = CheckLimits(BetUnits * UnitSize);
}

void Table::StartTest() {
    // A table seats one to seven players; a file that says otherwise is held to that.
    Settings[game::NumPlayers] =
        static_cast<std::uint8_t>(std::clamp<int>(Settings.NumPlayers(), 1, 7));
    TakeEnableFlags();
    ResetVariables(0);
    const DealtShoe dealt = ShoeOf(Settings);
    CutCard = dealt.cutCard;
    BankRoll = StartBankRoll = LeadingInteger(Settings.Text(game::BankRollText));
    UnitPercent = 0;
    GetUnit();
    if (Settings[game::BankRollIn] == 1) {
        // A bankroll given in units becomes dollars, the start of the test included, so that
        // resets and the per-hand figures count in dollars.
        BankRoll *= CurrentBet;
        StartBankRoll = BankRoll;
    }
    SetUpLimits();
    GetChartData();
    FirstBet();
    view.SetCaption(Ctl::tracklabel, " ");
    if (BTOn) view.SetCaption(Ctl::tracklabel, "bet-track");
    if (WLOn) view.SetCaption(Ctl::tracklabel, "win-loss");
    shoe.SetDecks(dealt.decks);
    ResetDeck();
    for (int i = 0; i < 3; ++i)
        Shuffle();
    view.SetCaption(Ctl::bettotal, "");
    view.SetCaption(Ctl::ELabel, "");
}

} // namespace qv
