#include "SettingsImage.h"

#include <algorithm>
#include <cstring>

namespace qv {

std::string_view SettingsImage::Text(int offset) const {
    const auto* p = reinterpret_cast<const char*>(bytes.data() + offset);
    return std::string_view(p, strnlen(p, game::TextSize - 1));
}

void SettingsImage::SetText(int offset, std::string_view text) {
    const std::size_t n = std::min<std::size_t>(text.size(), game::TextSize - 1);
    auto* p = bytes.data() + offset;
    std::fill(p, p + game::TextSize, std::uint8_t{0});
    std::memcpy(p, text.data(), n);
}

SettingsImage DefaultSettings() {
    SettingsImage s;
    s[game::NumPlayers] = 1;
    s[game::NumDecks] = 6;
    s[game::Penetration] = 75;
    s.SetText(game::BankRollText, "1000");
    s.SetText(game::BetUnitText, "10");
    s.SetText(game::ULDollars, "0");
    s.SetText(game::LLDollars, "0");
    s[game::BetLLim] = 10;
    s[game::BetULim] = 250;
    // Special combinations count once; tracking off with a reset point of 10 units and a shoe
    // reset after one shoe; progression off, starting from one unit.
    s[kTrackingOffset + 81] = 10;    // BetCeiling
    s[kTrackingOffset + 86] = 1;     // WLReset
    s[kTrackingOffset + 87] = 1;     // WLUnitsPos
    s[kProgressionOffset + 524] = 1; // StartBet
    return s;
}

} // namespace qv
