// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportOutput.h"

#include "sim/ReportJson.h"
#include "sim/ReportText.h"

namespace qv::sim {

// The signature takes precedence over JSON, and JSON over text; perSession matters only for text.
void WriteReport(std::ostream& out, const Report& report, const OutputOptions& options) {
    if (options.signature)
        out << RunSignature(report.sessions) << "\n";
    else if (options.json)
        WriteJsonReport(out, report);
    else
        WriteTextReport(out, report, options.perSession);
}

} // namespace qv::sim
