// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator.h"

#include "dealer_table.h"
#include "expected_return.h"
#include "hand_values.h"
#include "shoe.h"
#include "split_values.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace chartgen {

namespace {

// One unit of work: one up-card for the rule sets of one deck count and dealer rule.
struct ColumnTask {
    std::vector<int> ruleIndices;
    int upRank = 0;
};

struct ColumnResult {
    ColumnChoice choice;
    double returnShare = 0.0; // expected return times the up-card's probability
};

// Rule sets are grouped by deck count and dealer rule, in order of first appearance. Each group
// gets ten tasks, one per up-card rank.
std::vector<ColumnTask> planTasks(const std::vector<RuleSet>& rules) {
    std::vector<ColumnTask> tasks;
    std::vector<bool> planned(rules.size(), false);
    for (std::size_t i = 0; i < rules.size(); ++i) {
        // This rule set already belongs to an earlier group.
        if (planned[i]) {
            continue;
        }
        std::vector<int> group;
        // The scan starts at j = i, so the group always contains i itself.
        for (std::size_t j = i; j < rules.size(); ++j) {
            if (rules[j].decks == rules[i].decks && rules[j].hitsSoft17 == rules[i].hitsSoft17) {
                group.push_back(static_cast<int>(j));
                planned[j] = true;
            }
        }
        for (int up = 0; up < kRanks; ++up) {
            tasks.push_back(ColumnTask{group, up});
        }
    }
    return tasks;
}

// Results in the order of task.ruleIndices.
std::vector<ColumnResult> runTask(const ColumnTask& task, const std::vector<RuleSet>& rules) {
    // Every rule set in a task shares decks and hitsSoft17, so the first one is enough to build
    // the shared shoe, table and values.
    const RuleSet& first = rules[task.ruleIndices.front()];
    Shoe shoe = Shoe::ofDecks(first.decks);
    // The up-card's probability is taken from the full shoe, before the up-card is removed.
    const double upProbability = shoe.drawProbability(task.upRank);
    shoe.remove(task.upRank);
    DealerTable table(shoe, task.upRank, first.hitsSoft17);
    HandValues values(table, Composition{});
    const OptimalSplitValues splits = optimalSplitValues(table, first.decks);
    std::vector<ColumnResult> results;
    for (int index : task.ruleIndices) {
        const RuleSet& r = rules[index];
        ColumnResult result;
        result.choice = reduceColumn(
            values, r.doubleAfterSplit ? splits.doubleAfterSplit : splits.noDoubleAfterSplit, r);
        result.returnShare =
            upProbability * expectedReturnGivenUpCard(table, result.choice.letters, r);
        results.push_back(result);
    }
    return results;
}

} // namespace

std::vector<GeneratedChart> generateCharts(const std::vector<RuleSet>& rules, int threads) {
    const std::vector<ColumnTask> tasks = planTasks(rules);
    std::vector<std::vector<ColumnResult>> done(tasks.size());
    // next++ is an atomic fetch-add, so each task index goes to exactly one thread. Each done[t]
    // is therefore written by one thread only, without a lock.
    std::atomic<std::size_t> next{0};
    const auto worker = [&] {
        for (std::size_t t = next++; t < tasks.size(); t = next++) {
            done[t] = runTask(tasks[t], rules);
        }
    };
    std::vector<std::thread> pool;
    // Only threads - 1 extra threads start, because the calling thread also runs worker. A thread
    // count of zero or less runs everything on the caller.
    for (int i = 1; i < std::max(1, threads); ++i) {
        pool.emplace_back(worker);
    }
    worker();
    // All threads are joined before done is read.
    for (auto& thread : pool) {
        thread.join();
    }

    std::vector<GeneratedChart> charts(rules.size());
    for (std::size_t i = 0; i < rules.size(); ++i) {
        charts[i].rules = rules[i];
    }
    for (std::size_t t = 0; t < tasks.size(); ++t) {
        const int column = columnOfUpCard(tasks[t].upRank);
        for (std::size_t k = 0; k < tasks[t].ruleIndices.size(); ++k) {
            GeneratedChart& chart = charts[tasks[t].ruleIndices[k]];
            // Each task fills one column of every chart in its group. A chart's ten tasks
            // therefore fill all ten columns.
            chart.chart.setColumn(column, done[t][k].choice.letters);
            chart.columns[column] = done[t][k].choice;
            // expectedReturn starts at 0 and collects one share per up-card rank.
            chart.expectedReturn += done[t][k].returnShare;
        }
    }
    return charts;
}

} // namespace chartgen
