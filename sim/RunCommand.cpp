// quorvane-sim run: sessions of the test an options file describes.

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <memory>
#include <thread>

#include <unistd.h>

#include "Batch.h"
#include "Commands.h"
#include "CountingView.h"
#include "DataFolder.h"
#include "Hashing.h"
#include "OptionsCheck.h"
#include "OptionsLoad.h"
#include "OptionsWords.h"
#include "Progress.h"
#include "ReportOutput.h"
#include "SettingsOverrides.h"
#include "engine/Rng.h"
#include "engine/Table.h"

namespace qv::sim {

namespace {

// The settings a run deals with, or an error said on `err`.
bool PrepareSettings(const RunOptions& options, const std::string& path, SettingsImage& settings,
                     std::ostream& err) {
    std::string error;
    auto loaded = LoadOptionsFile(path, error);
    if (!loaded) {
        err << "quorvane-sim: " << error << "\n";
        return false;
    }
    if (!loaded->note.empty()) err << "quorvane-sim: note: " << loaded->note << "\n";
    settings = loaded->settings;
    ApplyOverrides(options, settings);
    const auto findings = CheckSettings(settings);
    constexpr int kListed = 10;
    int listed = 0;
    for (const Finding& f : findings) {
        if (f.severity == Severity::Note || listed++ >= kListed) continue;
        err << "quorvane-sim: " << path << ": " << SeverityName(f.severity) << ": " << f.text
            << "\n";
    }
    if (listed > kListed)
        err << "quorvane-sim: " << path << ": " << listed - kListed
            << " more values out of range; see: quorvane-sim show " << path << "\n";
    if (HasUnusable(findings)) {
        err << "quorvane-sim: these settings cannot be dealt; see: quorvane-sim show " << path
            << "\n";
        return false;
    }
    return true;
}

// A table started from the settings must find its strategy chart; the rule set's name then
// comes from the table's own settings.
bool CheckChart(const SettingsImage& settings, const std::string& dataDir, std::string& rules,
                std::ostream& err) {
    CountingView view;
    const Table table(view, 0, settings, dataDir);
    rules = RulesName(table.Settings);
    if (table.Chart.Loaded()) return true;
    err << "quorvane-sim: no strategy chart for the rules " << rules << ": "
        << table.DataPath("chartdata/" + rules + ".dat") << " is missing or unreadable\n";
    return false;
}

std::uint64_t OptionsHash(const SettingsImage& settings) {
    Fnv1a64 hash;
    hash.AddBytes(settings.bytes.data(), settings.bytes.size());
    return hash.Value();
}

unsigned ThreadCount(unsigned asked) {
    if (asked != 0) return asked;
    return std::max(1u, std::thread::hardware_concurrency());
}

// The CSV file of the bankroll paths, written through a large buffer.
class TraceFile {
public:
    bool Open(const std::string& path, std::ostream& err) {
        buffer_ = std::make_unique<char[]>(kBufferSize);
        out_.rdbuf()->pubsetbuf(buffer_.get(), kBufferSize);
        errno = 0;
        out_.open(path, std::ios::binary | std::ios::trunc);
        if (!out_) Failed("cannot write", path, err);
        return static_cast<bool>(out_);
    }
    std::ostream& Stream() { return out_; }
    // The last rows written and the file closed: false, said on err, when that failed.
    bool Close(const std::string& path, std::ostream& err) {
        errno = 0;
        out_.close();
        if (!out_) Failed("cannot finish", path, err);
        return static_cast<bool>(out_);
    }
    static void Failed(const char* what, const std::string& path, std::ostream& err,
                       int reason = errno) {
        err << "quorvane-sim: " << what << " the trace file \"" << path << "\"";
        if (reason != 0) err << ": " << std::strerror(reason);
        err << "\n";
    }

private:
    static constexpr std::size_t kBufferSize = 1 << 20;
    std::unique_ptr<char[]> buffer_;
    std::ofstream out_;
};

// Every session's record is kept for the report's percentiles. A run whose records would take
// more than half the machine's memory is refused before it starts, rather than failing when
// the memory runs out.
bool RecordsFit(std::uint64_t sessions, std::ostream& err) {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return true; // not known: let the run try
    const double memory = static_cast<double>(pages) * static_cast<double>(pageSize);
    const double needed = static_cast<double>(sessions) * sizeof(SessionRecord);
    if (needed <= memory / 2) return true;
    err << "quorvane-sim: " << sessions << " sessions need " << std::fixed << std::setprecision(1)
        << needed / 1e9 << " GB for their records, more than half of this machine's "
        << memory / 1e9 << " GB; split the run with --first-session and merge the reports\n";
    return false;
}

BatchPlan MakePlan(const RunOptions& options, const SettingsImage& settings,
                   const std::string& dataDir, std::uint64_t seed) {
    BatchPlan plan;
    plan.session = {settings, dataDir, seed, options.deals};
    plan.firstSession = options.firstSession;
    plan.sessions = options.sessions;
    plan.threads = ThreadCount(options.threads);
    plan.traceEvery = options.traceEvery;
    plan.progressBar = options.progress && ProgressBar::StderrIsTerminal();
    return plan;
}

} // namespace

int RunCommand(const RunOptions& options, std::ostream& out, std::ostream& err) {
    if (options.firstSession > UINT64_MAX - options.sessions) {
        err << "quorvane-sim: --first-session plus --sessions passes the largest session "
               "number\n";
        return kExitFailure;
    }
    if (!RecordsFit(options.sessions, err)) return kExitFailure;
    std::string dataDir = options.dataDir;
    if (dataDir.empty()) dataDir = FindDataFolder(ProcessEnvironment());
    if (dataDir.empty()) {
        err << "quorvane-sim: " << NoDataFolderMessage() << "\n";
        return kExitFailure;
    }
    Report report;
    RunHeader& header = report.header;
    header.optionsFile =
        options.optionsFile.empty() ? DefaultOptionsPath(dataDir) : options.optionsFile;
    SettingsImage settings;
    if (!PrepareSettings(options, header.optionsFile, settings, err) ||
        !CheckChart(settings, dataDir, header.rules, err))
        return kExitFailure;
    header.optionsHash = OptionsHash(settings);
    header.seed = options.seedGiven ? options.seed : ClockSeed();
    header.dealsPerSession = options.deals;
    if (!options.seedGiven) err << "quorvane-sim: seed " << header.seed << " (from the clock)\n";

    BatchPlan plan = MakePlan(options, settings, dataDir, header.seed);
    TraceFile trace;
    if (!options.tracePath.empty()) {
        if (!trace.Open(options.tracePath, err)) return kExitFailure;
        plan.trace = &trace.Stream();
    }
    BatchResult result = RunBatch(plan);
    if (!result.error.empty()) {
        err << "quorvane-sim: " << result.error << "\n";
        return kExitFailure;
    }
    if (result.traceWriteError != 0) {
        TraceFile::Failed("cannot write", options.tracePath, err, result.traceWriteError);
        err << "quorvane-sim: the run was stopped; it wrote no report\n";
        return kExitFailure;
    }
    if (plan.trace && !trace.Close(options.tracePath, err)) return kExitFailure;
    report.sessions = std::move(result.sessions);
    WriteReport(out, report, options.output); // checked when the command has ended
    return kExitOk;
}

} // namespace qv::sim
