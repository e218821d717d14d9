// SPDX-License-Identifier: GPL-3.0-or-later
#include "Verdict.h"

#include <cmath>
#include <cstdio>

#include "Figures.h"
#include "engine/TextFormat.h"

namespace qv::sim {

namespace {

// "-0.36%", with the true minus sign of running text.
std::string Percent(double share, int decimals = 2) {
    // Only the magnitude is formatted; the sign is added on the next line so that it can be the
    // typographic minus.
    const std::string text = Formatted(decimals == 1 ? "%.1f%%" : "%.2f%%", 100 * std::fabs(share));
    // The minus is added only when a digit other than 0 shows. So −0.00004 prints "0.00%" rather
    // than a negative zero.
    return (share < 0 && text.find_first_not_of("0.%") != std::string::npos ? "\u2212" : "") + text;
}

std::string PercentWithSe(const Estimate& e) {
    return Percent(e.value) + " \u00b1 " + Percent(e.se);
}

// "$21,337": whole dollars with thousands separated.
std::string Dollars(double value) {
    // The magnitude is rounded to whole dollars, for example 21336.6 to 21337. The sign is handled
    // apart.
    const long long whole = std::llround(std::fabs(value));
    std::string digits = std::to_string(whole);
    // Commas are inserted from the right, moving leftwards, so earlier inserts do not shift the
    // later positions. For "1234567": at 4 gives "1234,567", then at 1 gives "1,234,567". For
    // "21337" only at 2 is used.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    // A value that rounds to zero, such as −0.4, prints "$0" without a minus.
    return (value < 0 && whole != 0 ? "\u2212$" : "$") + digits;
}

std::string Whole(double value) {
    // Keeps what follows the dollar sign, dropping any minus with it. 21337 gives "21,337".
    return Dollars(value).substr(Dollars(value).find('$') + 1);
}

// A difference that is more than twice its standard error is not luck.
bool Differs(const Difference& d) {
    // The paired standard error is used when it is positive, otherwise the unpaired one.
    const double se = d.pairedSe > 0 ? d.pairedSe : d.unpairedSe;
    // For example, a difference of 0.3% with a standard error of 0.1% differs, since 0.3 > 0.2.
    return std::fabs(d.value) > 2 * se;
}

std::string Capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 32);
    return text;
}

std::string PerMoneyBet(const VerdictFigures& f) {
    const std::string both = " (" + PercentWithSe(f.side.perMoneyBet) + " and " +
                             PercentWithSe(f.base.perMoneyBet) + ").";
    if (!Differs(f.perMoneyBet)) {
        // With no telling difference, the sign of the two results summed chooses between "lose the
        // same" and "win the same".
        const bool losing = f.side.perMoneyBet.value + f.base.perMoneyBet.value < 0;
        return "Per dollar bet, " + f.side.name + " and " + f.base.name +
               (losing ? " lose the same" : " win the same") + both;
    }
    const bool better = f.perMoneyBet.value > 0;
    return "Per dollar bet, " + f.side.name +
           (better ? " does better than " : " does worse than ") + f.base.name + both;
}

std::string SessionsOf(const VerdictSide& s) {
    return Whole(s.deals.value) + " deals and " + Dollars(s.totalBet.value) + " bet";
}

std::string Bust(const VerdictFigures& f) {
    const std::string rates =
        Percent(f.side.bust.value, 1) + " against " + Percent(f.base.bust.value, 1);
    if (!Differs(f.bust))
        return Capitalised(f.side.name) + " and " + f.base.name + " go bust about as often (" +
               Percent(f.side.bust.value, 1) + " and " + Percent(f.base.bust.value, 1) + ").";
    // The sign of side less base decides between less and more often.
    const bool less = f.bust.value < 0;
    std::string text = Capitalised(f.side.name) + " goes bust " +
                       (less ? "less often" : "more often") + " here (" + rates + ")";
    // Shorter sessions are given as the reason only when the deals difference itself passes the
    // twice-the-standard-error test and is negative. Otherwise the session lengths are just
    // stated.
    const bool shorter = Differs(f.deals) && f.deals.value < 0;
    if (less && shorter)
        return text + " because its sessions end sooner: " + SessionsOf(f.side) + ", against " +
               SessionsOf(f.base) + ".";
    return text + "; its sessions play " + SessionsOf(f.side) + ", against " + SessionsOf(f.base) +
           ".";
}

std::string AtTheEdge(const VerdictFigures& f) {
    // The edge is present only when the base is flat betting. Otherwise no sentence is added.
    if (!f.edge) return {};
    const double edge = f.edge->value;
    const char* what = edge < 0 ? "an expected loss of " : "an expected gain of ";
    return " At the game's edge of " + PercentWithSe(*f.edge) + " (" + f.base.name +
           "'s result per dollar bet), what each bets is " + what +
           Dollars(std::fabs(edge * f.side.totalBet.value)) + " and " +
           Dollars(std::fabs(edge * f.base.totalBet.value)) + " a session.";
}

} // namespace

std::string VerdictOf(const VerdictFigures& f) {
    // `sessions` is the side's record count. Under 30 sessions, no difference is judged at all.
    if (f.sessions < kFewestSessionsToTell)
        return "Too few sessions to tell: " + std::to_string(f.sessions) +
               (f.sessions == 1 ? " session" : " sessions") + " cannot show whether " +
               f.side.name + " and " + f.base.name + " differ; study at least " +
               std::to_string(kFewestSessionsToTell) + ".";
    // AtTheEdge carries its own leading space, or is empty.
    return PerMoneyBet(f) + " " + Bust(f) + AtTheEdge(f);
}

VerdictFigures VerdictFiguresOf(const std::string& sideName, std::span<const SessionRecord> side,
                                const std::string& baseName, std::span<const SessionRecord> base,
                                bool baseIsFlat) {
    // The figures are looked up by name in the Figures table, and each is read both as an estimate
    // per side and as a paired difference.
    const Figure& perMoneyBet = *FindFigure("result_per_money_bet");
    const Figure& bust = *FindFigure("risk_of_ruin");
    const Figure& deals = *FindFigure("deals");
    const Figure& totalBet = *FindFigure("total_bet");
    auto sideOf = [&](const std::string& name, std::span<const SessionRecord> s) {
        return VerdictSide{name, EstimateOf(perMoneyBet, s), EstimateOf(bust, s),
                           EstimateOf(deals, s), EstimateOf(totalBet, s)};
    };
    VerdictFigures f;
    f.side = sideOf(sideName, side);
    f.base = sideOf(baseName, base);
    f.perMoneyBet = DifferenceOf(perMoneyBet, side, base);
    f.bust = DifferenceOf(bust, side, base);
    f.deals = DifferenceOf(deals, side, base);
    // The side's count is taken as the sessions; the differences pair side and base session by
    // session.
    f.sessions = side.size();
    // Flat betting's own result per money bet is taken as the game's edge.
    if (baseIsFlat) f.edge = f.base.perMoneyBet;
    return f;
}

} // namespace qv::sim
