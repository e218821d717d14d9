// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunSetup.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <thread>

#include <unistd.h>

#include "DataFolder.h"
#include "Hashing.h"
#include "OptionsCheck.h"
#include "OptionsLoad.h"
#include "OptionsWords.h"
#include "engine/StrategyChart.h"
#include "options/TestSetup.h"

namespace qv::sim {

// A folder given explicitly is used as is. Otherwise it is searched for from the process
// environment, and an empty result means none was found.
bool FindDataFolder(const std::string& asked, std::string& dataDir, std::ostream& err) {
    dataDir = asked.empty() ? FindDataFolder(ProcessEnvironment()) : asked;
    if (dataDir.empty()) err << "quorvane-sim: " << NoDataFolderMessage() << "\n";
    return !dataDir.empty();
}

bool LoadSettings(const std::string& path, SettingsImage& settings, std::ostream& err) {
    std::string error;
    auto loaded = LoadOptionsFile(path, error);
    if (!loaded) {
        err << "quorvane-sim: " << error << "\n";
        return false;
    }
    // A note is only reported; loading still succeeds.
    if (!loaded->note.empty()) err << "quorvane-sim: note: " << loaded->note << "\n";
    settings = loaded->settings;
    return true;
}

bool CheckDealable(const SettingsImage& settings, const std::string& path, std::ostream& err) {
    const auto findings = CheckSettings(settings);
    constexpr int kListed = 10;
    int listed = 0;
    // Notes are neither printed nor counted. listed keeps counting past kListed, so after the loop
    // it is the total of non-note findings. For example, 13 findings print 10 lines and then "3
    // more".
    for (const Finding& f : findings) {
        if (f.severity == Severity::Note || listed++ >= kListed) continue;
        err << "quorvane-sim: " << path << ": " << SeverityName(f.severity) << ": " << f.text
            << "\n";
    }
    if (listed > kListed)
        err << "quorvane-sim: " << path << ": " << listed - kListed
            << " more values out of range; see: quorvane-sim show " << path << "\n";
    // Only findings that HasUnusable reports refuse the settings; warnings alone let the run go
    // on.
    if (HasUnusable(findings)) {
        err << "quorvane-sim: these settings cannot be dealt; see: quorvane-sim show " << path
            << "\n";
        return false;
    }
    return true;
}

// rules is set before the chart is read, so it is filled even when the check fails. The chart
// itself is read only to check it and is then dropped.
bool CheckChart(const SettingsImage& settings, const std::string& dataDir, std::string& rules,
                std::ostream& err) {
    const TestSetup setup = TestSetup::Of(settings);
    rules = setup.RulesName();
    const std::string file = setup.ChartPath(dataDir);
    StrategyChart chart;
    const ChartFault fault = ReadChartFile(file, chart);
    if (fault.Ok()) return true;
    if (fault.kind == ChartFault::Kind::Unreadable)
        err << "quorvane-sim: no strategy chart for the rules " << rules << ": " << file
            << " is missing or unreadable\n";
    else
        err << "quorvane-sim: the strategy chart " << file << " cannot be played by: it "
            << DescribeChartFault(fault) << "\n";
    return false;
}

// Hashes every byte of the settings image, so any change to any setting changes the hash.
std::uint64_t OptionsHash(const SettingsImage& settings) {
    Fnv1a64 hash;
    hash.AddBytes(settings.bytes.data(), settings.bytes.size());
    return hash.Value();
}

// Zero asks for one thread per core. hardware_concurrency may return 0, hence the floor of 1.
unsigned ThreadCount(unsigned asked) {
    if (asked != 0) return asked;
    return std::max(1u, std::thread::hardware_concurrency());
}

bool RecordsFit(std::uint64_t sessions, double bytesPerSession, const char* advice,
                std::ostream& err) {
    // Physical memory is taken as pages × page size.
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return true; // not known: let the run try
    const double memory = static_cast<double>(pages) * static_cast<double>(pageSize);
    const double needed = static_cast<double>(sessions) * bytesPerSession;
    // The records may take up to half of physical memory. For example, on a 16e9-byte machine with
    // 200 bytes per session, 40 million sessions (8e9 bytes) still pass.
    if (needed <= memory / 2) return true;
    err << "quorvane-sim: " << sessions << " sessions need " << std::fixed << std::setprecision(1)
        << needed / 1e9 << " GB for their records, more than half of this machine's "
        << memory / 1e9 << " GB; " << advice << "\n";
    return false;
}

// For example, 100,000 sessions with 2 sides need 56e6 + 100,000 × 2 × 850 = 226e6 bytes.
double StudyBytes(std::uint64_t sessions, std::size_t sides) {
    return kStudyProgramBytes +
           static_cast<double>(sessions) * static_cast<double>(sides) * kStudyBytesPerSide;
}

// Zero sides count as one. With 1 side: (200e6 − 56e6) / 850 = 169,411 sessions after truncation.
// With 2 sides: 84,705.
std::uint64_t MostStudySessions(std::size_t sides) {
    const double perSession =
        static_cast<double>(std::max<std::size_t>(sides, 1)) * kStudyBytesPerSide;
    return static_cast<std::uint64_t>((kStudyMostBytes - kStudyProgramBytes) / perSession);
}

bool StudyFits(std::uint64_t sessions, std::size_t sides, std::ostream& err) {
    if (sessions <= MostStudySessions(sides)) return true;
    // The message always quotes the limits for both one and two sides, whatever sides is.
    err << "A study of " << sessions << " sessions" << (sides > 1 ? " with the comparison" : "")
        << " would need about " << std::llround(StudyBytes(sessions, sides) / 1e6)
        << " MB. The Study window studies up to " << MostStudySessions(2)
        << " sessions with the comparison, " << MostStudySessions(1) << " without, in about "
        << std::llround(kStudyMostBytes / 1e6) << " MB; study fewer sessions.";
    return false;
}

} // namespace qv::sim
