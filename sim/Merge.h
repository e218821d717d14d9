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

// Nothing when the reports are of different tests or share a session number, with `error`
// saying which. Missing session numbers are allowed and listed in `notes`.
std::optional<Report> MergeReports(const std::vector<NamedReport>& reports, std::string& error,
                                   std::vector<std::string>& notes);

} // namespace qv::sim
