// SPDX-License-Identifier: GPL-3.0-or-later
#include "Merge.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <utility>

namespace qv::sim {

namespace {

// What differs between the tests of two reports, or nothing.
std::string Difference(const RunHeader& a, const RunHeader& b) {
    // Checked in this order, so only the first difference is reported.
    if (a.optionsHash != b.optionsHash) return "their settings differ";
    if (a.seed != b.seed)
        return "their master seeds differ (" + std::to_string(a.seed) + " and " +
               std::to_string(b.seed) + ")";
    if (a.dealsPerSession != b.dealsPerSession)
        return "their deal limits differ (" + std::to_string(a.dealsPerSession) + " and " +
               std::to_string(b.dealsPerSession) + ")";
    if (a.floor != b.floor)
        return "one ended its sessions when the bankroll could not cover the next bet and the "
               "other did not";
    return {};
}

// Expects sessions sorted by number. Neighbours 3 and 7 give "sessions 4 to 6 are in no report", 3
// and 5 give "session 4 is in no report", and 3 and 4 give nothing. Numbers before the first
// session or after the last are not noted.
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

namespace {

// The first session number two reports share, walking all of them in session order at once;
// with the two reports' indexes.
struct Shared {
    std::uint64_t session = 0;
    std::size_t first = 0, second = 0;
};
std::optional<Shared> FirstShared(const std::vector<ReportPart>& parts,
                                  const std::vector<SessionRecord>& records) {
    using Next = std::pair<std::uint64_t, std::size_t>; // session, part
    // A k-way merge: the min-heap holds each part's next session, so all sessions come out in
    // overall order and equal numbers are popped one after the other. This finds the smallest
    // shared number without sorting all records, but relies on each part being increasing. With
    // parts 1,4 and 2,4,5 the pops are 1, 2, 4, 4, giving session 4 in parts 0 and 1.
    std::priority_queue<Next, std::vector<Next>, std::greater<>> heads;
    std::vector<std::size_t> at(parts.size());
    for (std::size_t p = 0; p < parts.size(); ++p) {
        at[p] = parts[p].begin;
        if (at[p] < parts[p].end) heads.push({records[at[p]].session, p});
    }
    std::optional<Next> previous;
    while (!heads.empty()) {
        const Next next = heads.top();
        heads.pop();
        if (previous && previous->first == next.first)
            return Shared{next.first, previous->second, next.second};
        previous = next;
        if (++at[next.second] < parts[next.second].end)
            heads.push({records[at[next.second]].session, next.second});
    }
    return std::nullopt;
}

} // namespace

std::optional<Report> MergeReports(const std::vector<ReportPart>& parts,
                                   std::vector<SessionRecord>&& records, std::string& error,
                                   std::vector<std::string>& notes) {
    if (parts.empty()) {
        error = "no reports to merge";
        return std::nullopt;
    }
    const RunHeader& first = parts.front().header;
    // Every header is compared with the first, which is enough to make all of them equal.
    for (const ReportPart& part : parts) {
        const std::string difference = Difference(first, part.header);
        if (!difference.empty()) {
            error = "\"" + part.name + "\" and \"" + parts.front().name +
                    "\" are runs of different tests: " + difference;
            return std::nullopt;
        }
    }
    // Both failure paths return before `records` is touched, so on failure the caller's records
    // are left unsorted and in place, and no notes are added.
    if (const auto shared = FirstShared(parts, records)) {
        error = "session " + std::to_string(shared->session) + " is in both \"" +
                parts[shared->first].name + "\" and \"" + parts[shared->second].name + "\"";
        return std::nullopt;
    }
    // A plain sort is enough here, since session numbers are now known to be unique.
    std::sort(records.begin(), records.end(),
              [](const SessionRecord& a, const SessionRecord& b) { return a.session < b.session; });
    Report merged;
    merged.header = first;
    merged.sessions = std::move(records);
    NoteGaps(merged.sessions, notes);
    return merged;
}

std::optional<Report> MergeReports(const std::vector<NamedReport>& reports, std::string& error,
                                   std::vector<std::string>& notes) {
    std::vector<ReportPart> parts;
    std::vector<SessionRecord> records;
    for (const NamedReport& r : reports) {
        // Each report's sessions are appended to one shared list, and its part records that range;
        // end is filled in after the insert.
        parts.push_back({r.name, r.report.header, records.size(), 0});
        records.insert(records.end(), r.report.sessions.begin(), r.report.sessions.end());
        parts.back().end = records.size();
    }
    return MergeReports(parts, std::move(records), error, notes);
}

} // namespace qv::sim
