// quorvane-sim run: sessions of the test an options file describes.

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>

#include "Batch.h"
#include "Commands.h"
#include "DataFolder.h"
#include "Progress.h"
#include "ReportOutput.h"
#include "RunSetup.h"
#include "SettingsOverrides.h"
#include "engine/Rng.h"

namespace qv::sim {

namespace {

// The settings a run deals with, or an error said on `err`.
bool PrepareSettings(const RunOptions& options, const std::string& path, SettingsImage& settings,
                     std::ostream& err) {
    // Overrides are applied after loading and before the check, so the values checked are the ones
    // actually dealt.
    if (!LoadSettings(path, settings, err)) return false;
    ApplyOverrides(options, settings);
    return CheckDealable(settings, path, err);
}

// The CSV file of the bankroll paths, written through a large buffer.
class TraceFile {
public:
    // The buffer is installed before the file is opened. It is held in buffer_, which lives as
    // long as out_. errno is cleared so that Failed reports only what the open itself set.
    bool Open(const std::string& path, std::ostream& err) {
        buffer_ = std::make_unique<char[]>(kBufferSize);
        out_.rdbuf()->pubsetbuf(buffer_.get(), kBufferSize);
        errno = 0;
        out_.open(path, std::ios::binary | std::ios::trunc);
        if (!out_) Failed("cannot write", path, err);
        return static_cast<bool>(out_);
    }
    // The returned stream is handed to the batch plan; it stays valid only while this TraceFile
    // exists.
    std::ostream& Stream() { return out_; }
    // The last rows written and the file closed: false, said on err, when that failed.
    bool Close(const std::string& path, std::ostream& err) {
        // Closing flushes the buffered rows, so a write failure may first show here. errno is
        // cleared for the same reason as in Open.
        errno = 0;
        out_.close();
        if (!out_) Failed("cannot finish", path, err);
        return static_cast<bool>(out_);
    }
    // reason defaults to errno at the call. When it is zero, the line carries no system message.
    static void Failed(const char* what, const std::string& path, std::ostream& err,
                       int reason = errno) {
        err << "quorvane-sim: " << what << " the trace file \"" << path << "\"";
        if (reason != 0) err << ": " << std::strerror(reason);
        err << "\n";
    }

private:
    // One mebibyte, so that rows reach the file in large writes.
    static constexpr std::size_t kBufferSize = 1 << 20;
    std::unique_ptr<char[]> buffer_;
    std::ofstream out_;
};

// The progress bar is drawn only when it was asked for and stderr is a terminal. Each session gets
// the settings, data folder, seed and deals per session.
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
    // Checks first + count for overflow without computing the sum. For example, with 10 sessions,
    // any first session above UINT64_MAX − 10 is refused.
    if (options.firstSession > UINT64_MAX - options.sessions) {
        err << "quorvane-sim: --first-session plus --sessions passes the largest session "
               "number\n";
        return kExitFailure;
    }
    // The memory check comes before any file is read or any session is dealt, so a run too large
    // stops at once.
    if (!RecordsFit(options.sessions, sizeof(SessionRecord),
                    "split the run with --first-session and merge the reports", err))
        return kExitFailure;
    std::string dataDir;
    if (!FindDataFolder(options.dataDir, dataDir, err)) return kExitFailure;
    Report report;
    RunHeader& header = report.header;
    header.optionsFile =
        options.optionsFile.empty() ? DefaultOptionsPath(dataDir) : options.optionsFile;
    SettingsImage settings;
    if (!PrepareSettings(options, header.optionsFile, settings, err) ||
        !CheckChart(settings, dataDir, header.rules, err))
        return kExitFailure;
    header.optionsHash = OptionsHash(settings);
    // A seed from the clock is announced on err so that the run can be repeated with it.
    header.seed = options.seedGiven ? options.seed : ClockSeed();
    header.dealsPerSession = options.deals;
    if (!options.seedGiven) err << "quorvane-sim: seed " << header.seed << " (from the clock)\n";

    BatchPlan plan = MakePlan(options, settings, dataDir, header.seed);
    TraceFile trace;
    // The trace file is opened before dealing, so a path that cannot be written stops the run
    // before any work.
    if (!options.tracePath.empty()) {
        if (!trace.Open(options.tracePath, err)) return kExitFailure;
        plan.trace = &trace.Stream();
    }
    BatchResult result = RunBatch(plan);
    if (!result.error.empty()) {
        err << "quorvane-sim: " << result.error << "\n";
        return kExitFailure;
    }
    // A trace write error during the batch discards the whole run: no report is written.
    if (result.traceWriteError != 0) {
        TraceFile::Failed("cannot write", options.tracePath, err, result.traceWriteError);
        err << "quorvane-sim: the run was stopped; it wrote no report\n";
        return kExitFailure;
    }
    // The file is closed only when it was opened. A failure to flush its last rows also fails the
    // command.
    if (plan.trace && !trace.Close(options.tracePath, err)) return kExitFailure;
    report.sessions = std::move(result.sessions);
    WriteReport(out, report, options.output); // checked when the command has ended
    return kExitOk;
}

} // namespace qv::sim
