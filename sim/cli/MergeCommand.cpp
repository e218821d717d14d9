// SPDX-License-Identifier: GPL-3.0-or-later
// quorvane-sim merge: the JSON reports of runs of one test, made apart, as one report.

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Commands.h"
#include "ReportFiles.h"
#include "ReportOutput.h"
#include "sim/InputFile.h"
#include "sim/Merge.h"
#include "sim/ReportJson.h"

namespace qv::sim {

namespace {

// A report's records are appended to `records` as they are read; only they are kept.
bool ReadReport(const std::string& path, ReportPart& part, std::vector<SessionRecord>& records,
                std::ostream& err) {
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
    std::string error;
    part.begin = records.size();
    if (!ReadJsonReport(in, part.header, records, error)) {
        err << "quorvane-sim: \"" << path
            << "\" is not a JSON report of quorvane-sim run: " << error << "\n";
        return false;
    }
    part.end = records.size();
    return true;
}

// Room for every record the reports can hold, taken at once: no record is copied as the list
// grows. A record takes over 300 characters of a report; the room not used is never touched.
void MakeRoom(const std::vector<std::string>& paths, std::vector<SessionRecord>& records) {
    constexpr std::uintmax_t kSmallestRecordText = 300;
    std::uintmax_t most = 0;
    for (const std::string& path : paths) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec))
            most += std::filesystem::file_size(path, ec) / kSmallestRecordText + 1;
    }
    records.reserve(static_cast<std::size_t>(std::min<std::uintmax_t>(most, records.max_size())));
}

} // namespace

int MergeCommand(const MergeOptions& options, std::ostream& out, std::ostream& err) {
    const ReportFile json{options.output.jsonFile, "the JSON report"};
    std::vector<ReportFile> reports;
    for (const std::string& path : options.reports)
        reports.push_back({path, "a report merged"});
    if (!CheckReportFiles({json}, reports, err)) return kExitFailure;
    std::vector<ReportPart> parts;
    std::vector<SessionRecord> records;
    MakeRoom(options.reports, records);
    for (const std::string& path : options.reports) {
        parts.push_back({path, {}, 0, 0});
        if (!ReadReport(path, parts.back(), records, err)) return kExitFailure;
    }
    std::string error;
    std::vector<std::string> notes;
    const auto merged = MergeReports(parts, std::move(records), error, notes);
    for (const std::string& note : notes)
        err << "quorvane-sim: note: " << note << "\n";
    if (!merged) {
        err << "quorvane-sim: " << error << "\n";
        return kExitFailure;
    }
    WriteReport(out, *merged, options.output);
    if (json.path.empty()) return kExitOk;
    std::ostringstream text;
    WriteJsonReport(text, *merged);
    return SaveReportFile(json, text.str(), err) ? kExitOk : kExitFailure;
}

} // namespace qv::sim
