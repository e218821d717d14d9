// SPDX-License-Identifier: GPL-3.0-or-later
// quorvane-sim run: sessions of the test an options file describes.

#include <cstring>
#include <sstream>
#include <vector>

#include "Batch.h"
#include "Commands.h"
#include "ProgressBar.h"
#include "ReportFiles.h"
#include "ReportOutput.h"
#include "SettingsChanges.h"
#include "SystemFiles.h"
#include "engine/Rng.h"
#include "options/AtomicFile.h"
#include "sim/DataFolder.h"
#include "sim/ReportHtml.h"
#include "sim/ReportJson.h"
#include "sim/RunSetup.h"
#include "sim/SessionsCsv.h"

namespace qv::sim {

namespace {

// The settings a run deals with, or an error said on `err`.
bool PrepareSettings(const RunOptions& options, const std::string& path, SettingsImage& settings,
                     std::ostream& err) {
    if (!LoadSettings(path, settings, err)) return false;
    ApplySettingsChanges(options, settings);
    return CheckDealable(settings, path, err);
}

// The CSV file of the bankroll paths, saved as every file is: into a temporary file that
// replaces the named one only once the run has written it whole.
class TraceFile {
public:
    bool Open(const std::string& path, std::ostream& err) {
        if (file_.Open(path).empty()) return true;
        Failed("cannot write", path, err, file_.Reason());
        return false;
    }
    std::ostream& Stream() { return file_.Stream(); }
    // The last rows written and the file in place: false, said on err, when that failed.
    bool Close(const std::string& path, std::ostream& err) {
        if (file_.Commit().empty()) return true;
        Failed("cannot finish", path, err, file_.Reason());
        return false;
    }
    static void Failed(const char* what, const std::string& path, std::ostream& err,
                       const std::string& reason) {
        err << "quorvane-sim: " << what << " the trace file \"" << path << "\": " << reason << "\n";
    }

private:
    AtomicFile file_;
};

// A trace must not replace what the run reads: its options file or its strategy chart.
bool TraceOverInput(const std::string& trace, const std::vector<std::string>& inputs,
                    std::ostream& err) {
    for (const std::string& input : inputs)
        if (SameFile(trace, input)) {
            err << "quorvane-sim: the trace file \"" << trace << "\" is \"" << input
                << "\", which the run reads; name another file for the trace\n";
            return true;
        }
    return false;
}

BatchPlan MakePlan(const RunOptions& options, const SettingsImage& settings,
                   const std::string& dataDir, std::uint64_t seed) {
    BatchPlan plan;
    plan.session = {settings, dataDir, seed, options.deals, options.floor};
    plan.firstSession = options.firstSession;
    plan.sessions = options.sessions;
    plan.threads = ThreadCount(options.threads);
    plan.traceEvery = options.traceEvery;
    plan.progressBar = options.progress && ProgressBar::StderrIsTerminal();
    return plan;
}

// The report's files beside the text: each with a path only when it was asked for.
std::vector<ReportFile> FilesOf(const RunOptions& options) {
    return {{options.output.jsonFile, "the JSON report"},
            {options.sessionsCsv, "the table of sessions"},
            {options.htmlFile, "the report page"}};
}

// The fan chart of a page: the bankroll path of every session at this many intervals.
constexpr unsigned kFanIntervals = 100;

// Writes the report's files; false, said on `err`, when one of them could not be written.
bool SaveFiles(const RunOptions& options, const Report& report, const BatchResult& result,
               std::ostream& err) {
    bool saved = true;
    const std::vector<ReportFile> files = FilesOf(options);
    if (!options.output.jsonFile.empty()) {
        std::ostringstream text;
        WriteJsonReport(text, report);
        saved = SaveReportFile(files[0], text.str(), err) && saved;
    }
    if (!options.sessionsCsv.empty()) {
        std::ostringstream text;
        WriteSessionsCsv(text, report.sessions);
        saved = SaveReportFile(files[1], text.str(), err) && saved;
    }
    if (!options.htmlFile.empty()) {
        const auto fan = FanOfPaths(result.paths, result.checkpoints, options.deals);
        std::ostringstream text;
        WriteHtmlReport(text, {report, fan, options.commandLine, options.output.perSession});
        saved = SaveReportFile(files[2], text.str(), err) && saved;
    }
    return saved;
}

// Reads the options file a run names (a path, a system's name or the default) into the
// report's header and `settings`; false, said on `err`, when it cannot be dealt.
bool PrepareRun(const RunOptions& options, const std::string& dataDir, RunHeader& header,
                SettingsImage& settings, std::ostream& err) {
    std::string hint;
    header.optionsFile = options.optionsFile.empty()
                             ? DefaultOptionsPath(dataDir)
                             : OptionsFileNamed(options.optionsFile, dataDir, hint);
    if (!PrepareSettings(options, header.optionsFile, settings, err)) {
        if (!hint.empty()) err << "quorvane-sim: " << hint << "\n";
        return false;
    }
    if (!CheckChart(settings, dataDir, header.rules, err)) return false;
    if (!CheckReportFiles(
            FilesOf(options),
            {{header.optionsFile, "the options file"}, {options.tracePath, "the trace file"}}, err))
        return false;
    header.optionsHash = OptionsHash(settings);
    header.seed = options.seedGiven ? options.seed : ClockSeed();
    header.dealsPerSession = options.deals;
    header.floor = options.floor;
    if (!options.seedGiven) err << "quorvane-sim: seed " << header.seed << " (from the clock)\n";
    return true;
}

} // namespace

int RunCommand(const RunOptions& options, std::ostream& out, std::ostream& err) {
    // The last session is firstSession + sessions - 1, which may be the largest number itself.
    if (options.sessions - 1 > UINT64_MAX - options.firstSession) {
        err << "quorvane-sim: --first-session plus --sessions passes the largest session "
               "number\n";
        return kExitFailure;
    }
    const double paths =
        options.htmlFile.empty()
            ? 0
            : static_cast<double>(SpaceCheckpoints(options.deals, kFanIntervals).points *
                                  sizeof(float));
    if (!RecordsFit(options.sessions, sizeof(SessionRecord) + paths,
                    "split the run with --first-session and merge the reports", err))
        return kExitFailure;
    std::string dataDir;
    if (!FindDataFolder(options.dataDir, dataDir, err)) return kExitFailure;
    Report report;
    SettingsImage settings;
    if (!PrepareRun(options, dataDir, report.header, settings, err)) return kExitFailure;

    BatchPlan plan = MakePlan(options, settings, dataDir, report.header.seed);
    if (!options.htmlFile.empty()) plan.checkpoints = kFanIntervals;
    TraceFile trace;
    if (!options.tracePath.empty()) {
        const std::string chart = dataDir + "/chartdata/" + report.header.rules + ".dat";
        if (TraceOverInput(options.tracePath, {report.header.optionsFile, chart}, err) ||
            !trace.Open(options.tracePath, err))
            return kExitFailure;
        plan.trace = &trace.Stream();
    }
    BatchResult result = RunBatch(plan);
    if (!result.error.empty()) {
        err << "quorvane-sim: " << result.error << "\n";
        return kExitFailure;
    }
    if (result.traceWriteError != 0) {
        TraceFile::Failed("cannot write", options.tracePath, err,
                          std::strerror(result.traceWriteError));
        err << "quorvane-sim: the run was stopped; it wrote no report\n";
        return kExitFailure;
    }
    if (plan.trace && !trace.Close(options.tracePath, err)) return kExitFailure;
    report.sessions = std::move(result.sessions);
    WriteReport(out, report, options.output); // checked when the command has ended
    return SaveFiles(options, report, result, err) ? kExitOk : kExitFailure;
}

} // namespace qv::sim
