/*
 * Decodes a settings image into the BettingRules the betting part reads: the bankroll limits'
 * uses, the table limits, the special counts, the four ten-step tables, the hundred entries of the
 * wins-and-losses table, the default step and the tracking bytes.
 */
#include "betting/BettingRules.h"

namespace qv {

namespace {
std::array<BetStep, 11> StepTable(const SettingsImage& s, int base) {
    // Entry 0 stays value-initialized with action 0, so StepOf and any count of 0 read a step that
    // does nothing.
    std::array<BetStep, 11> steps{};
    for (int n = 1; n <= 10; ++n)
        steps[static_cast<std::size_t>(n)] = BetStep::Of(TableStep(s, base, n));
    return steps;
}
} // namespace

BettingRules BettingRules::Of(const SettingsImage& s) {
    BettingRules r;
    // A group byte above 2 names no LimitUse and is read as None: 3 gives None, 2 gives Reset.
    r.upper = static_cast<LimitUse>(s[game::ULGroup] <= 2 ? s[game::ULGroup] : 0);
    r.lower = static_cast<LimitUse>(s[game::LLGroup] <= 2 ? s[game::LLGroup] : 0);
    r.bankrollLimits = r.upper != LimitUse::None || r.lower != LimitUse::None;
    r.betLow = s[game::BetLLim];
    r.betHigh = s[game::BetULim];
    r.blackjackTwice = SpecialByte(s, special::BJCount) != 0;
    r.doubleWinTwice = SpecialByte(s, special::DWCount) != 0;
    r.doubleLossTwice = SpecialByte(s, special::DLCount) != 0;
    // The three counts that apply to a deal that was not split; the split counts stay apart.
    r.anyTwice = r.blackjackTwice || r.doubleWinTwice || r.doubleLossTwice;
    r.splitWinTwice = SpecialByte(s, special::SWCount) != 0;
    r.splitLossTwice = SpecialByte(s, special::SLCount) != 0;
    r.winsInRow = StepTable(s, prog::WinsInRow);
    r.lossesInRow = StepTable(s, prog::LossesInRow);
    r.winningProgs = StepTable(s, prog::WinningProgs);
    r.losingProgs = StepTable(s, prog::LosingProgs);
    for (int i = 0; i < 100; ++i)
        r.combinations[static_cast<std::size_t>(i)] = BetStep::Of(CombinationStep(s, i));
    r.defaultStep = BetStep::Of({ProgByte(s, prog::DefaultAction), ProgByte(s, prog::DefOption)});
    r.progReset = ProgByte(s, prog::ProgReset);
    r.roundOff = TrackByte(s, track::RoundOff) != 0;
    r.betCeiling = TrackByte(s, track::BetCeiling);
    r.wlResetOn = TrackByte(s, track::WLResetOn) != 0;
    r.wlReset = TrackByte(s, track::WLReset);
    // Counts -10..+10 map to slots 0..20: a count of -10 lands in slot 0, 0 in slot 10, +10 in
    // slot 20.
    for (int c = -10; c <= 10; ++c) {
        r.wlAction[static_cast<std::size_t>(c + 10)] = TrackByte(s, track::WLAction + c);
        r.wlUnits[static_cast<std::size_t>(c + 10)] = TrackByte(s, track::WLUnits + c);
    }
    return r;
}

} // namespace qv
