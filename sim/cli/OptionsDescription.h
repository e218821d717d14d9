// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every setting of an options file in words, for `quorvane-sim show`.

#include <ostream>
#include <string>

#include "options/SettingsImage.h"

namespace qv::sim {

// Describes the settings, with the strategy chart looked up in dataDir and the figures the
// table starts a test with.
void DescribeSettings(std::ostream& out, const SettingsImage& settings, const std::string& dataDir);

} // namespace qv::sim
