// SPDX-License-Identifier: GPL-3.0-or-later
#include "RuleSets.h"

#include "engine/DealtShoe.h"
#include "engine/StrategyChart.h"

namespace qv::exact {

// The settings hold a no-doubling-after-split flag, so doubling after a split is its negation. The
// deck count comes through DealtDecks.
GameRules RulesOf(const SettingsImage& settings) {
    return {DealtDecks(settings.NumDecks()), settings.DealerHitsSoft17(),
            !settings.NoDoubleAfterSplit(), settings.LateSurrender()};
}

void SetRules(SettingsImage& settings, const GameRules& rules) {
    settings[game::NumDecks] = static_cast<std::uint8_t>(rules.decks);
    settings[game::DlrOptions] = rules.hitsSoft17 ? 1 : 0;
    // DAS stores 1 when doubling after a split is not allowed, the reverse of the rule's flag.
    settings[game::DAS] = rules.doubleAfterSplit ? 0 : 1;
    settings[game::SurrOptions] = rules.lateSurrender ? 1 : 0;
}

std::vector<std::string> ChartRuleSets() {
    std::vector<std::string> all;
    // The surrender letter varies fastest, so the list runs "2sdn", "2sdl", "2snn", and so on:
    // four deck counts times two times two times two.
    for (char decks : {'2', '4', '6', '8'})
        for (char dealer : {'s', 'h'})
            for (char das : {'d', 'n'})
                for (char surrender : {'n', 'l'})
                    all.push_back({decks, dealer, das, surrender});
    return all;
}

std::optional<GameRules> RulesNamed(std::string_view name) {
    // The deck count is the first character's digit value, any from 2 to 8.
    if (name.size() != 4 || name[0] < '2' || name[0] > '8') return std::nullopt;
    const auto either = [](char c, char a, char b) { return c == a || c == b; };
    if (!either(name[1], 's', 'h') || !either(name[2], 'd', 'n') || !either(name[3], 'n', 'l'))
        return std::nullopt;
    return GameRules{name[0] - '0', name[1] == 'h', name[2] == 'd', name[3] == 'l'};
}

std::string ChartFileOf(const GameRules& rules) {
    // ChartFileName takes the no-doubling flag, hence the negation.
    return ChartFileName(rules.decks, rules.hitsSoft17, !rules.doubleAfterSplit,
                         rules.lateSurrender);
}

} // namespace qv::exact
