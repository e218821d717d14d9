// quorvane-sim merge: the JSON reports of runs of one test, made apart, as one report.

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "Commands.h"
#include "InputFile.h"
#include "Merge.h"
#include "ReportFiles.h"
#include "ReportJson.h"
#include "ReportOutput.h"

namespace qv::sim {

namespace {

// Missing paths and folders are caught first, so they get a clearer message than a stream failure.
// errno is cleared before opening so a stale value is not reported, and EIO is shown when the open
// failed without setting it. The whole file is read into memory before it is parsed.
bool ReadReport(const std::string& path, Report& report, std::ostream& err) {
    if (const std::string wrong = MissingOrFolder(path, "a report"); !wrong.empty()) {
        err << "quorvane-sim: " << wrong << "\n";
        return false;
    }
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        err << "quorvane-sim: the report \"" << path
            << "\" cannot be read: " << std::strerror(errno != 0 ? errno : EIO) << "\n";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    auto read = ReadJsonReport(text.str(), error);
    if (!read) {
        err << "quorvane-sim: \"" << path
            << "\" is not a JSON report of quorvane-sim run: " << error << "\n";
        return false;
    }
    report = std::move(*read);
    return true;
}

} // namespace

int MergeCommand(const MergeOptions& options, std::ostream& out, std::ostream& err) {
    const ReportFile json{options.output.jsonFile, "the JSON report"};
    std::vector<ReportFile> reports;
    for (const std::string& path : options.reports)
        reports.push_back({path, "a report merged"});
    // Every path is checked before any report is read, and every report is read before the merge,
    // so the first bad input stops the command before anything is written.
    if (!CheckReportFiles({json}, reports, err)) return kExitFailure;
    std::vector<NamedReport> inputs;
    for (const std::string& path : options.reports) {
        inputs.push_back({path, {}});
        if (!ReadReport(path, inputs.back().report, err)) return kExitFailure;
    }
    std::string error;
    std::vector<std::string> notes;
    const auto merged = MergeReports(inputs, error, notes);
    // Notes are printed even when the merge then fails.
    for (const std::string& note : notes)
        err << "quorvane-sim: note: " << note << "\n";
    if (!merged) {
        err << "quorvane-sim: " << error << "\n";
        return kExitFailure;
    }
    // The text report always goes to `out`; the JSON copy is built in memory and saved only when a
    // path was given.
    WriteReport(out, *merged, options.output);
    if (json.path.empty()) return kExitOk;
    std::ostringstream text;
    WriteJsonReport(text, *merged);
    return SaveReportFile(json, text.str(), err) ? kExitOk : kExitFailure;
}

} // namespace qv::sim
