#include "Merge.h"

#include <algorithm>

namespace qv::sim {

namespace {

// What differs between the tests of two reports, or nothing.
std::string Difference(const RunHeader& a, const RunHeader& b) {
    if (a.optionsHash != b.optionsHash) return "their settings differ";
    if (a.seed != b.seed)
        return "their master seeds differ (" + std::to_string(a.seed) + " and " +
               std::to_string(b.seed) + ")";
    if (a.dealsPerSession != b.dealsPerSession)
        return "their deal limits differ (" + std::to_string(a.dealsPerSession) + " and " +
               std::to_string(b.dealsPerSession) + ")";
    return {};
}

void NoteGaps(const std::vector<SessionRecord>& sessions, std::vector<std::string>& notes) {
    for (std::size_t i = 1; i < sessions.size(); ++i) {
        const std::uint64_t from = sessions[i - 1].session + 1;
        const std::uint64_t to = sessions[i].session - 1;
        if (from > to) continue;
        notes.push_back(from == to ? "session " + std::to_string(from) + " is in no report"
                                   : "sessions " + std::to_string(from) + " to " +
                                         std::to_string(to) + " are in no report");
    }
}

} // namespace

std::optional<Report> MergeReports(const std::vector<NamedReport>& reports, std::string& error,
                                   std::vector<std::string>& notes) {
    if (reports.empty()) {
        error = "no reports to merge";
        return std::nullopt;
    }
    struct Source {
        std::uint64_t session;
        std::size_t report;
        std::size_t index;
    };
    std::vector<Source> sources;
    const RunHeader& first = reports.front().report.header;
    for (std::size_t r = 0; r < reports.size(); ++r) {
        const std::string difference = Difference(first, reports[r].report.header);
        if (!difference.empty()) {
            error = "\"" + reports[r].name + "\" and \"" + reports.front().name +
                    "\" are runs of different tests: " + difference;
            return std::nullopt;
        }
        const auto& sessions = reports[r].report.sessions;
        for (std::size_t i = 0; i < sessions.size(); ++i)
            sources.push_back({sessions[i].session, r, i});
    }
    std::stable_sort(sources.begin(), sources.end(),
                     [](const Source& a, const Source& b) { return a.session < b.session; });
    Report merged;
    merged.header = first;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        if (i > 0 && sources[i].session == sources[i - 1].session) {
            error = "session " + std::to_string(sources[i].session) + " is in both \"" +
                    reports[sources[i - 1].report].name + "\" and \"" +
                    reports[sources[i].report].name + "\"";
            return std::nullopt;
        }
        merged.sessions.push_back(reports[sources[i].report].report.sessions[sources[i].index]);
    }
    NoteGaps(merged.sessions, notes);
    return merged;
}

} // namespace qv::sim
