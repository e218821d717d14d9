// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "generator.h"

#include <ostream>
#include <string>
#include <vector>

namespace chartgen {

// The expected return of each chart, in percent of the initial bet.
void printReturns(std::ostream& out, const std::vector<GeneratedChart>& charts);

// The choices whose lead over the next best action (or, for 'D'/'d' and 'R'/'Q', whose fall-back
// lead) is below `limit` per hand, and the fall-backs that three-card hands would choose otherwise.
void printCloseCalls(std::ostream& out, const std::vector<GeneratedChart>& charts, double limit);

// Short name of a chart row, such as "8-8", "A-7" or "16".
std::string rowName(int row);

} // namespace chartgen
