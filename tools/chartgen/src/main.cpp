// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_file.h"
#include "generator.h"
#include "options.h"
#include "report.h"

#include <chrono>
#include <filesystem>
#include <iostream>
#include <thread>

namespace {

using chartgen::GeneratedChart;

int writeCharts(const std::vector<GeneratedChart>& charts, const std::filesystem::path& dir) {
    std::error_code ec;
    // Errors from creating the directory are held in ec and not reported here. If the directory is
    // missing, each write below fails and is counted instead.
    std::filesystem::create_directories(dir, ec);
    int failures = 0;
    for (const GeneratedChart& chart : charts) {
        const auto path = dir / chartgen::chartFileName(chart.rules.name());
        if (!chartgen::writeChartFile(path, chart.chart)) {
            std::cerr << "cannot write " << path << "\n";
            ++failures;
        }
    }
    // The exit status is 1 when any chart file could not be written.
    return failures == 0 ? 0 : 1;
}

int checkCharts(const std::vector<GeneratedChart>& charts, const std::filesystem::path& dir) {
    int failures = 0;
    for (const GeneratedChart& chart : charts) {
        const auto path = dir / chartgen::chartFileName(chart.rules.name());
        // The expected file name comes from the same chartFileName used by writeCharts.
        const auto bytes = chartgen::readChartFile(path);
        if (!bytes) {
            std::cerr << "missing or not 280 bytes: " << path << "\n";
            ++failures;
        } else if (*bytes != chartgen::toBytes(chart.chart)) {
            std::cerr << "differs from the computed chart: " << path << "\n";
            ++failures;
        }
    }
    std::cout << (charts.size() - failures) << " of " << charts.size() << " chart files match\n";
    // The exit status is 1 when any file is missing, has the wrong size or differs.
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    std::string error;
    // The options are the arguments after the program name. On failure, parseOptions leaves a
    // message in error.
    const auto options = chartgen::parseOptions({argv + 1, argv + argc}, error);
    if (!options) {
        std::cerr << error << "\n" << chartgen::usage();
        // Bad options give exit status 2, which sets them apart from the status 1 of a failed
        // write or check.
        return 2;
    }
    // A thread count of zero or less means hardware_concurrency. That call may report 0, so the
    // result is raised to at least 1.
    const int threads = options->threads > 0
                            ? options->threads
                            : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const auto start = std::chrono::steady_clock::now();
    const auto charts = chartgen::generateCharts(options->rules, threads);
    // The timing covers only chart generation.
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    // Returns are printed in every mode, before the mode's own work.
    chartgen::printReturns(std::cout, charts);
    std::cout << "computed " << charts.size() << " charts in " << elapsed.count() << " s on "
              << threads << " threads\n";
    switch (options->mode) {
    case chartgen::Mode::Write: return writeCharts(charts, options->directory);
    case chartgen::Mode::Check: return checkCharts(charts, options->directory);
    case chartgen::Mode::Margins:
        chartgen::printCloseCalls(std::cout, charts, options->marginLimit);
        return 0;
    }
    // This line is reached only if mode is none of the three handled values.
    return 0;
}
