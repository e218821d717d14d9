// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A shipped system as the Study deals it in the checks of the exact answer: $1000, a $10 unit,
// a stop at $2000, a continuous shuffle, and a lower stop when one is given.

#include <gtest/gtest.h>

#include <string_view>

#include "betting/Systems.h"
#include "options/SettingsImage.h"

namespace qv::test {

inline SettingsImage StudySettings(std::string_view file, const char* lowerStop = nullptr) {
    for (const BettingSystem& system : ShippedSystems()) {
        if (system.file != file) continue;
        SettingsImage s = SystemSettings(system);
        s[game::Penetration] = 0;
        s[game::ULGroup] = 1;
        s.SetText(game::ULDollars, "2000");
        if (lowerStop) {
            s[game::LLGroup] = 1;
            s.SetText(game::LLDollars, lowerStop);
        }
        return s;
    }
    ADD_FAILURE() << "no shipped system " << file;
    return {};
}

} // namespace qv::test
