// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Combining the reports of runs of one test (the same options, master seed and deal limit)
// made with different session numbers into the report of one run of all those sessions.

#include <optional>
#include <string>
#include <vector>

#include "Report.h"

namespace qv::sim {

struct NamedReport {
    std::string name; // where it came from, for messages
    Report report;
};

// A report whose records stand in a shared list of records, from begin to end, in increasing
// session order.
struct ReportPart {
    std::string name;
    RunHeader header;
    std::size_t begin = 0;
    std::size_t end = 0;
};

// Nothing when the reports are of different tests or share a session number, with `error`
// saying which. Missing session numbers are allowed and listed in `notes`. The records are
// sorted where they stand and become the merged report's: no second copy is made.
std::optional<Report> MergeReports(const std::vector<ReportPart>& parts,
                                   std::vector<SessionRecord>&& records, std::string& error,
                                   std::vector<std::string>& notes);
// The same for whole reports.
std::optional<Report> MergeReports(const std::vector<NamedReport>& reports, std::string& error,
                                   std::vector<std::string>& notes);

} // namespace qv::sim
