// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What is wrong or odd in the settings of an options file.

#include <string>
#include <vector>

#include "options/SettingsImage.h"

namespace qv::sim {

enum class Severity {
    Note,       // legal, but likely not what was meant
    OutOfRange, // a value the options window never writes; the table still deals with it
    Unusable,   // the table cannot deal with it
};

struct Finding {
    Severity severity;
    std::string text;
};

std::vector<Finding> CheckSettings(const SettingsImage& settings);

bool HasUnusable(const std::vector<Finding>& findings);
bool HasOutOfRange(const std::vector<Finding>& findings); // out of range or unusable
std::string SeverityName(Severity severity);

} // namespace qv::sim
