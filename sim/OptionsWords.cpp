#include "OptionsWords.h"

#include <cstdio>

#include "betting/BetAction.h"
#include "engine/StrategyChart.h"
#include "engine/WholeNumber.h"

namespace qv::sim {

namespace {
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}
} // namespace

std::string ActionWords(int action, double amount) {
    if (action < 0 || action >= static_cast<int>(kBetActionItems.size()))
        return "action code " + std::to_string(action) + " (not in the list: does nothing)";
    std::string words = kBetActionItems[static_cast<std::size_t>(action)];
    switch (static_cast<BetAction>(action)) {
    case BetAction::SetBetTo:
    case BetAction::IncreaseBetBy:
    case BetAction::DecreaseBetBy: return words + " " + Number(amount) + " units";
    case BetAction::MultiplyBetBy: return words + " " + Number(amount);
    case BetAction::DivideBetBy:
        return words + " " + Number(amount) +
               (amount == 0 ? " (a divisor of 0 leaves the bet as it is)" : "");
    default: return words;
    }
}

std::string Printable(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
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
    const std::string read = std::to_string(LeadingInteger(text));
    return read == text ? read : Quoted(text, read);
}

std::string DecimalText(std::string_view text) {
    return Quoted(text, Number(LeadingDecimal(text)));
}

} // namespace qv::sim
