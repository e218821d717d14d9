// SPDX-License-Identifier: GPL-3.0-or-later
// quorvane-sim compare: options files (and flat betting) dealt the same sessions.

#include <memory>
#include <sstream>

#include "Commands.h"
#include "ProgressBar.h"
#include "ReportFiles.h"
#include "SystemFiles.h"
#include "engine/DealtShoe.h"
#include "engine/Rng.h"
#include "sim/Compare.h"
#include "sim/CompareReport.h"
#include "sim/DataFolder.h"
#include "sim/OptionsWords.h"
#include "sim/RunSetup.h"
#include "sim/SettingsOverrides.h"

namespace qv::sim {

namespace {

// The sides of the comparison, each checked as a run checks its file; flat betting on the
// first file's settings last when asked.
bool PrepareSides(const CompareOptions& options, const std::string& dataDir,
                  std::vector<CompareSide>& sides, std::vector<std::string>& rules,
                  std::ostream& err) {
    // hints stays index-aligned with files, one entry per file, so a file that fails to load can
    // print the hint OptionsFileNamed left for its word. An empty hint prints nothing.
    std::vector<std::string> files, hints;
    for (const std::string& word : options.optionsFiles) {
        hints.emplace_back();
        files.push_back(OptionsFileNamed(word, dataDir, hints.back()));
    }
    // With no words given, only the default file is compared. That makes a single side, which
    // passes the two-side check further on only when --flat adds a second.
    if (files.empty()) {
        files.push_back(DefaultOptionsPath(dataDir));
        hints.emplace_back();
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string& path = files[i];
        CompareSide side{path, {}};
        std::string rule;
        // The first side that fails to load or check stops the whole preparation with false, and
        // the caller returns at once.
        if (!LoadSettings(path, side.settings, err)) {
            if (!hints[i].empty()) err << "quorvane-sim: " << hints[i] << "\n";
            return false;
        }
        if (!CheckDealable(side.settings, path, err) ||
            !CheckChart(side.settings, dataDir, rule, err))
            return false;
        sides.push_back(std::move(side));
        rules.push_back(rule);
    }
    // The flat side copies the first side's settings and repeats its chart rule, so rules stays
    // paired with sides. It goes last, and MakeComparison relies on that when it picks the base.
    if (options.flat) {
        CompareSide flat{"flat betting on " + files.front(), sides.front().settings};
        SetFlatBets(flat.settings);
        sides.push_back(std::move(flat));
        rules.push_back(rules.front());
    }
    return true;
}

// Two sides meet the same cards from the same seed when nothing that decides which cards are
// drawn differs: the rules (and so the chart), the players, the decks and the cut card.
bool DealtAlike(const SettingsImage& a, const SettingsImage& b) {
    // Betting settings are left out of this test: they change the bets, not which cards come.
    const DealtShoe shoeA = ShoeOf(a), shoeB = ShoeOf(b);
    return RulesName(a) == RulesName(b) && a.NumPlayers() == b.NumPlayers() &&
           shoeA.decks == shoeB.decks && shoeA.cutCard == shoeB.cutCard;
}

ReportFile JsonFile(const CompareOptions& options) {
    return {options.jsonFile, "the JSON comparison"};
}

Comparison MakeComparison(const CompareRun& run, const std::vector<std::string>& rules,
                          bool flatBase) {
    Comparison c;
    const ComparePlan& plan = run.Plan();
    c.seed = plan.seed;
    c.dealsPerSession = plan.deals;
    c.sessionsAsked = plan.sessions;
    c.floor = plan.floor;
    // rules[i] belongs to plan.sides[i] because PrepareSides pushed both in the same order.
    for (std::size_t i = 0; i < plan.sides.size(); ++i)
        c.sides.push_back(
            {plan.sides[i].name, rules[i], OptionsHash(plan.sides[i].settings), run.Records(i)});
    // With --flat the flat side, appended last, is the base; otherwise the first file is. For
    // example, two files with --flat make three sides, and the base is index 2.
    c.base = flatBase ? plan.sides.size() - 1 : 0;
    // sameCards is only ever cleared here, by any side dealt unlike the first. Otherwise it keeps
    // Comparison's own starting value.
    for (const CompareSide& side : plan.sides)
        if (!DealtAlike(side.settings, plan.sides.front().settings)) c.sameCards = false;
    return c;
}

} // namespace

int CompareCommand(const CompareOptions& options, std::ostream& out, std::ostream& err) {
    std::string dataDir;
    if (!FindDataFolder(options.dataDir, dataDir, err)) return kExitFailure;
    ComparePlan plan;
    std::vector<std::string> rules;
    if (!PrepareSides(options, dataDir, plan.sides, rules, err)) return kExitFailure;
    std::vector<ReportFile> inputs;
    for (const CompareSide& side : plan.sides)
        inputs.push_back({side.name, "an options file compared"});
    // The report file is checked before the count of sides, so a bad --json-file path fails with
    // status 1 even on a command line that would also fail the usage check.
    if (!CheckReportFiles({JsonFile(options)}, inputs, err)) return kExitFailure;
    if (plan.sides.size() < 2) {
        err << "quorvane-sim: compare needs two options files, or one with --flat\n";
        return kExitUsage;
    }
    // bytes is what one session's records take across all sides. For example, three sides cost 3 ×
    // sizeof(SessionRecord), and RecordsFit weighs that against the number of sessions.
    const double bytes = static_cast<double>(plan.sides.size() * sizeof(SessionRecord));
    if (!RecordsFit(options.sessions, bytes, "compare fewer sessions", err)) return kExitFailure;
    plan.dataDir = dataDir;
    plan.seed = options.seedGiven ? options.seed : ClockSeed();
    // Printing a clock seed lets the same sessions be dealt again with that seed.
    if (!options.seedGiven) err << "quorvane-sim: seed " << plan.seed << " (from the clock)\n";
    plan.deals = options.deals;
    plan.sessions = options.sessions;
    plan.threads = ThreadCount(options.threads);
    plan.floor = options.floor;

    CompareRun run(std::move(plan));
    {
        // The bar lives in this inner scope, so it is destroyed as soon as Run returns, before any
        // report goes to out. Its total counts each side's sessions: for example, 1000 sessions
        // over 3 sides count 3000.
        std::unique_ptr<ProgressBar> bar;
        if (options.progress && ProgressBar::StderrIsTerminal())
            bar = std::make_unique<ProgressBar>(
                run.Progress(), run.Plan().sessions * run.Plan().sides.size(), run.Plan().deals);
        run.Run();
    }
    // A run that failed writes no report at all.
    if (!run.Error().empty()) {
        err << "quorvane-sim: " << run.Error() << "\n";
        return kExitFailure;
    }
    const Comparison comparison = MakeComparison(run, rules, options.flat);
    // --json sends only the JSON to out; jsonFile is then not written.
    if (options.json) {
        WriteCompareJson(out, comparison);
        return kExitOk;
    }
    WriteCompareText(out, comparison);
    if (options.jsonFile.empty()) return kExitOk;
    // The text has already gone to out, so a failed save still leaves the text written but makes
    // the status 1.
    std::ostringstream json;
    WriteCompareJson(json, comparison);
    return SaveReportFile(JsonFile(options), json.str(), err) ? kExitOk : kExitFailure;
}

} // namespace qv::sim
