#pragma once
// A report as JSON, and back. The summary is written for readers; reading takes only the
// header and the per-session records, from which the summary is computed again.

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "Report.h"

namespace qv::sim {

class JsonWriter;

// `more` may write further members at the end of the report's object.
void WriteJsonReport(std::ostream& out, const Report& report,
                     const std::function<void(JsonWriter&)>& more = {});

// Nothing when the text is not a report of this program, with `error` saying why.
std::optional<Report> ReadJsonReport(std::string_view text, std::string& error);

} // namespace qv::sim
