// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reports written to files beside the text on standard output (JSON, a table of sessions, a
// page). They are checked before a run deals, so that a long run is not dealt for a file that
// cannot be written, and saved through the one atomic save, so that a failed write leaves the
// file that was there as it was.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace qv::sim {

struct ReportFile {
    std::string path;
    std::string what; // "the JSON report"
};

// False, said on `err`, when a report cannot go to its file: the name ends in ".sav" (an
// options file's, which a report never replaces), its folder does not exist or cannot be
// written, or it is another of the files, or one of `others` (the run's inputs, the outputs
// written elsewhere). Files without a path are left out.
bool CheckReportFiles(const std::vector<ReportFile>& files, const std::vector<ReportFile>& others,
                      std::ostream& err);

// Writes the text to the file; false, said on `err`, when it could not be written whole.
bool SaveReportFile(const ReportFile& file, std::string_view text, std::ostream& err);

} // namespace qv::sim
