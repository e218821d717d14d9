// SPDX-License-Identifier: GPL-3.0-or-later
#include "OptionsWords.h"

#include <cstdio>

#include "betting/BetAction.h"
#include "engine/DealtShoe.h"
#include "engine/StrategyChart.h"
#include "engine/WholeNumber.h"

namespace qv::sim {

namespace {
// `%g` gives the short form: 1.5 stays "1.5" and 2.0 becomes "2", to at most six significant
// digits.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}
} // namespace

std::string ActionWords(int action, double amount) {
    // Codes outside the action list are named as codes rather than used as an index into the list.
    if (action < 0 || action >= static_cast<int>(kBetActionItems.size()))
        return "action code " + std::to_string(action) + " (not in the list: does nothing)";
    std::string words = kBetActionItems[static_cast<std::size_t>(action)];
    // The cast to `BetAction` comes only after the range check, so only codes that are in the list
    // reach the switch.
    switch (static_cast<BetAction>(action)) {
    case BetAction::SetBetTo:
    case BetAction::IncreaseBetBy:
    case BetAction::DecreaseBetBy: return words + " " + Number(amount) + " units";
    case BetAction::MultiplyBetBy: return words + " " + Number(amount);
    case BetAction::DivideBetBy:
        return words + " " + Number(amount) +
               (amount == 0 ? " (a divisor of 0 leaves the bet as it is)" : "");
    // The remaining actions take no amount, so the amount is not shown.
    default: return words;
    }
}

std::string Printable(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Printable ASCII is copied as it is, except the backslash. Escaping the backslash keeps
        // every `\x` in the output an escape: a newline becomes "\x0a" and a backslash becomes
        // "\x5c".
        if (byte >= 0x20 && byte < 0x7f && c != '\\') {
            out += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            out += escaped;
        }
    }
    return out;
}

namespace {
std::string Decks(int n) {
    return std::to_string(n) + (n == 1 ? " deck" : " decks");
}
} // namespace

std::string DecksWords(const SettingsImage& s) {
    // `ShoeOf` gives what the table actually deals from these settings; it differs from the
    // written deck count only when that count is out of range.
    const DealtShoe shoe = ShoeOf(s);
    const std::string written = std::to_string(s.NumDecks());
    if (shoe.decks == s.NumDecks()) return written;
    return written + " (the table deals " + std::to_string(shoe.decks) + " decks)";
}

std::string PenetrationWords(const SettingsImage& s) {
    const DealtShoe shoe = ShoeOf(s);
    const std::string percent = std::to_string(s.Penetration()) + " percent";
    // A penetration of 0 is tested before the shoe, so it reads as the window's Continuous Shuffle
    // whatever the deck count is.
    if (s.Penetration() == 0) return "Continuous Shuffle";
    if (shoe.Continuous())
        return percent + " of " + Decks(s.NumDecks()) +
               " is no card: the table reshuffles after every deal";
    if (shoe.ToItsEnd())
        return percent + ": the cut card lies past the shoe's " + std::to_string(shoe.Cards()) +
               " cards, so the table deals each shoe to its end";
    if (shoe.decks == s.NumDecks()) return percent + ", then a reshuffle";
    return percent + " of " + Decks(s.NumDecks()) + ": the table reshuffles after card " +
           std::to_string(shoe.cutCard) + " of its " + std::to_string(shoe.Cards());
}

std::string RulesName(const SettingsImage& s) {
    const std::string file = ChartFileName(s.NumDecks(), s.DealerHitsSoft17(),
                                           s.NoDoubleAfterSplit(), s.LateSurrender());
    // "chartdata/6sdn.dat" -> "6sdn"
    return file.substr(10, 4);
}

namespace {
std::string Quoted(std::string_view text, const std::string& read) {
    std::string words(1, '"');
    words.append(Printable(text));
    words.append("\" (read as ");
    words.append(read);
    words.push_back(')');
    return words;
}
} // namespace

std::string WholeNumberText(std::string_view text) {
    // If printing the leading integer gives back the same text, the text is shown alone: "1000".
    // Otherwise both are shown: "12.5" (read as 12).
    const std::string read = std::to_string(LeadingInteger(text));
    return read == text ? read : Quoted(text, read);
}

std::string DecimalText(std::string_view text) {
    // A decimal is always shown with how it reads, even when the reading is exact.
    return Quoted(text, Number(LeadingDecimal(text)));
}

} // namespace qv::sim
