// SPDX-License-Identifier: GPL-3.0-or-later
// The simulator's report reader on any text, as merge reads a report made elsewhere: a report
// that reads is summed up and written back as text and as JSON, and the JSON written reads
// back as the same sessions.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "sim/ReportJson.h"
#include "sim/cli/Commands.h"
#include "sim/cli/ReportOutput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto report = qv::sim::ReadJsonReport(text, error);
    if (!report) return 0;
    std::ostringstream words;
    qv::sim::OutputOptions every;
    every.perSession = true;
    qv::sim::WriteReport(words, *report, every);
    std::ostringstream json;
    qv::sim::WriteJsonReport(json, *report);
    const auto again = qv::sim::ReadJsonReport(json.str(), error);
    if (!again || again->sessions.size() != report->sessions.size()) std::abort();
    return 0;
}
