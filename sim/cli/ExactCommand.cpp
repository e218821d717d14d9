// SPDX-License-Identifier: GPL-3.0-or-later
// quorvane-sim exact: the chances of how sessions of a test end, computed deal by deal for a
// continuous shuffle instead of dealt.

#include <memory>
#include <sstream>

#include "Commands.h"
#include "ExactReport.h"
#include "ProgressBar.h"
#include "ReportFiles.h"
#include "SettingsChanges.h"
#include "SystemFiles.h"
#include "betting/Betting.h"
#include "engine/StrategyChart.h"
#include "exact/RuleSets.h"
#include "options/TestSetup.h"
#include "sim/DataFolder.h"
#include "sim/RunSetup.h"

namespace qv::sim {

namespace {

// The memory the states of a computation may take.
constexpr std::size_t kStateBytes = std::size_t{150} << 20;

// Settings the computation cannot answer for, or an empty text.
std::string Unanswerable(const TestSetup& setup, const StrategyChart& chart) {
    // The chart is checked first, so its problem is the one named when both reasons apply.
    const std::string chartProblem = exact::ChartProblem(chart);
    if (!chartProblem.empty()) return "the strategy chart cannot be followed: " + chartProblem;
    const BettingRules& rules = setup.betting;
    // Only a file that deals real shoes is refused for shoe-based resets. The same reset settings
    // pass when the file already uses a continuous shuffle.
    const bool readsShoes = rules.progReset != 0 || rules.wlResetOn;
    if (readsShoes && !setup.shoe.Continuous())
        return "the betting starts again after a number of shoes, and a continuous shuffle deals "
               "none";
    return {};
}

struct Prepared {
    std::string optionsFile;
    std::string rulesName;
    std::string dataDir;
    SettingsImage settings;
};

// The settings changes are applied before the checks, so what CheckDealable and CheckChart see
// includes --rules, --penetration, --players and --flat. Only OptionsFileNamed fills hint, so the
// default path never prints one.
bool Prepare(const ExactOptions& options, Prepared& p, std::ostream& err) {
    if (!FindDataFolder(options.dataDir, p.dataDir, err)) return false;
    std::string hint;
    p.optionsFile = options.optionsFile.empty()
                        ? DefaultOptionsPath(p.dataDir)
                        : OptionsFileNamed(options.optionsFile, p.dataDir, hint);
    if (!LoadSettings(p.optionsFile, p.settings, err)) {
        if (!hint.empty()) err << "quorvane-sim: " << hint << "\n";
        return false;
    }
    ApplySettingsChanges(options, p.settings);
    if (!CheckDealable(p.settings, p.optionsFile, err)) return false;
    if (!CheckChart(p.settings, p.dataDir, p.rulesName, err)) return false;
    const ReportFile json{options.jsonFile, "the JSON report"};
    // The JSON file is checked against the options file before any computation starts.
    return CheckReportFiles({json}, {{p.optionsFile, "the options file"}}, err);
}

// The computation, with a bar on a terminal.
exact::SessionDistribution Compute(exact::SessionPlan& plan, bool progress) {
    // counters is declared before bar, so the bar, destroyed first, never outlives the counters it
    // reads.
    ProgressCounters counters;
    std::unique_ptr<ProgressBar> bar;
    if (progress && ProgressBar::StderrIsTerminal()) {
        bar = std::make_unique<ProgressBar>(counters, 1, plan.deals, true);
        plan.progress = [&counters](std::uint64_t deals) {
            counters.deals.store(deals, std::memory_order_relaxed);
        };
    }
    exact::SessionDistribution result = exact::ComputeSessions(plan);
    // The counters are marked as one finished session of plan.deals deals, so the bar can show
    // completion before it is destroyed on return.
    counters.dealsOfDone.store(plan.deals);
    counters.sessionsDone.store(1);
    return result;
}

void Refuse(const std::string& why, std::ostream& err) {
    err << "quorvane-sim: the exact answer of these settings would be too large to compute (" << why
        << "); deal sessions with \"quorvane-sim run\" instead\n";
}

ExactReport ReportOf(const ExactOptions& options, const Prepared& p, const TestSetup& setup) {
    ExactReport r;
    r.optionsFile = p.optionsFile;
    r.rules = p.rulesName;
    // A continuous shuffle reports penetration 0, which WriteHeader treats as no cut-card note.
    r.penetration = setup.shoe.Continuous() ? 0 : setup.settings.Penetration();
    r.deals = options.deals;
    r.floor = options.floor;
    const BettingRules& rules = setup.betting;
    // Only limits used as Stop are recorded; any other use leaves ExactReport's own values, and
    // the text prints "none" for a negative one.
    if (rules.upper == LimitUse::Stop) r.upperStop = rules.upperLimit;
    if (rules.lower == LimitUse::Stop) r.lowerStop = rules.lowerLimit;
    r.firstBet = BettingAtStart(rules).CurrentBet;
    return r;
}

} // namespace

int ExactCommand(const ExactOptions& options, std::ostream& out, std::ostream& err) {
    Prepared p;
    if (!Prepare(options, p, err)) return kExitFailure;
    const TestSetup setup = TestSetup::Of(p.settings);
    StrategyChart chart;
    if (!ReadChartFile(setup.ChartPath(p.dataDir), chart).Ok()) {
        err << "quorvane-sim: cannot read the strategy chart " << setup.ChartPath(p.dataDir)
            << "\n";
        return kExitFailure;
    }
    if (const std::string why = Unanswerable(setup, chart); !why.empty()) {
        err << "quorvane-sim: no exact answer for these settings: " << why
            << "; deal sessions with \"quorvane-sim run\" instead\n";
        return kExitFailure;
    }
    // The result of one flat-bet deal is computed first. OutcomesToSettle turns it into the
    // outcomes the session computation settles under these betting rules.
    const exact::DealDistribution deal =
        exact::ComputeDealDistribution(exact::RulesOf(p.settings), chart);
    exact::SessionPlan plan;
    plan.rules = &setup.betting;
    plan.outcomes = exact::OutcomesToSettle(deal, setup.betting);
    plan.deals = options.deals;
    plan.floor = options.floor;
    plan.newShoeEachDeal = setup.shoe.Continuous();
    // The states of the computation are held to kStateBytes (150 × 2^20 bytes). When the result is
    // not Computed, its refusal text goes to Refuse.
    plan.memoryBytes = kStateBytes;
    ExactReport report = ReportOf(options, p, setup);
    report.dealMean = deal.Mean();
    report.dealDeviation = deal.StandardDeviation();
    // plan.negligible is not set here, so the report carries the plan's own threshold into the
    // text's closing line.
    report.negligible = plan.negligible;
    report.sessions = Compute(plan, options.progress);
    if (!report.sessions.Computed()) {
        Refuse(report.sessions.refusal, err);
        return kExitFailure;
    }
    std::ostringstream json;
    // The JSON is built once and serves both standard output and the file.
    if (options.json || !options.jsonFile.empty()) WriteExactJson(json, report);
    if (options.json)
        out << json.str();
    else
        WriteExactText(out, report);
    if (options.jsonFile.empty()) return kExitOk;
    return SaveReportFile({options.jsonFile, "the JSON report"}, json.str(), err) ? kExitOk
                                                                                  : kExitFailure;
}

} // namespace qv::sim
