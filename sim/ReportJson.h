// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A report as JSON, and back. The summary is written for readers; reading takes only the
// header and the per-session records, from which the summary is computed again.

#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "Report.h"

namespace qv::sim {

class JsonWriter;

// `more` may write further members at the end of the report's object.
void WriteJsonReport(std::ostream& out, const Report& report,
                     const std::function<void(JsonWriter&)>& more = {});

// Reads a report as a stream: its header into `header` and its session records appended to
// `records`, each checked as it is read (counts within its deals, money within what a session
// reaches, the seed of its session number). Only the records are kept, whatever the size of
// the text, and a text that is not a report is refused at its first wrong value. False, with
// the records of this report taken off again and `error` saying where and why, when it is
// not a report of this program.
bool ReadJsonReport(std::istream& in, RunHeader& header, std::vector<SessionRecord>& records,
                    std::string& error);
// The same from a text.
std::optional<Report> ReadJsonReport(std::string_view text, std::string& error);

} // namespace qv::sim
