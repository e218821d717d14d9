// The program entry of the Quorvane window application.

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "Application.h"
#include "DataFolder.h"
#include "Snapshot.h"
#include "Startup.h"
#include "Toolkit.h"

namespace {

void PrintHelp() {
    std::puts(
        "Usage: quorvane [--seed N] [--snapshot FILE.png [--window NAME] [--deals N]\n"
        "                [--until-split]] [--bench-auto N] [--bench-seconds S]\n"
        "                [--bench-stop] [--bench-study N [--bench-alone] [--bench-quiet]]\n"
        "\n"
        "Opens the Quorvane Progression Tester on its splash window; a click or a key leads to\n"
        "the table. The program works in its data folder ($QUORVANE_DATA_DIR, or\n"
        "$XDG_DATA_HOME/quorvane, or ~/.local/share/quorvane), which receives the shipped\n"
        "files on first start.\n"
        "\n"
        "  --seed N           deal a repeatable sequence of shoes\n"
        "  --snapshot FILE    save a picture of a window to FILE and leave; with --deals N the\n"
        "                     table plays N single deals first (--until-split: until player 1\n"
        "                     splits); --window is one of table, splash, options, progression,\n"
        "                     tracking, special, charts, about, help, limit, stats, quicklook,\n"
        "                     graph (after an automatic run of --deals N), study (after a\n"
        "                     study of the table's settings)\n"
        "  --bench-auto N     run N deals with the Auto button in the real window and print\n"
        "                     deals per second\n"
        "  --bench-seconds S  the same, for S seconds\n"
        "  --bench-stop       start an automatic run, click Auto a second later and print how\n"
        "                     soon the run ended\n"
        "  --bench-study N    run a study of N sessions of 10,000 deals (or --deals) of the "
        "table's\n"
        "                     settings in the real Study window and print deals per second;\n"
        "                     --bench-alone: without the comparison with flat betting;\n"
        "                     --bench-quiet: without live updates\n"
        "  --help             show this text");
}

bool Parse(int argc, char** argv, qv::ui::StartOptions& options, int& exitCode) {
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(a, "--help") || !std::strcmp(a, "-h")) {
            PrintHelp();
            exitCode = 0;
            return false;
        } else if (!std::strcmp(a, "--snapshot") && hasValue) {
            options.snapshot = argv[++i];
        } else if (!std::strcmp(a, "--window") && hasValue) {
            options.window = argv[++i];
        } else if (!std::strcmp(a, "--deals") && hasValue) {
            options.deals = std::atoi(argv[++i]);
        } else if (!std::strcmp(a, "--until-split")) {
            options.untilSplit = true;
        } else if (!std::strcmp(a, "--bench-seconds") && hasValue) {
            options.benchSeconds = std::atof(argv[++i]);
        } else if (!std::strcmp(a, "--bench-study") && hasValue) {
            options.benchStudy = std::atoi(argv[++i]);
        } else if (!std::strcmp(a, "--bench-alone")) {
            options.benchAlone = true;
        } else if (!std::strcmp(a, "--bench-quiet")) {
            options.benchQuiet = true;
        } else if (!std::strcmp(a, "--bench-stop")) {
            options.benchStop = true;
        } else if (!std::strcmp(a, "--bench-auto") && hasValue) {
            options.benchDeals = std::atof(argv[++i]);
        } else if (!std::strcmp(a, "--seed") && hasValue) {
            options.seed = std::strtoull(argv[++i], nullptr, 10);
            options.seeded = true;
        } else {
            std::fprintf(stderr, "quorvane: unknown argument '%s' (try --help)\n", a);
            exitCode = 2;
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    qv::ui::StartOptions options;
    int exitCode = 0;
    if (!Parse(argc, argv, options, exitCode)) return exitCode;
    if (!qv::ui::DisplayAvailable()) {
        std::fputs("quorvane: no display found (DISPLAY is not set). Run it on a desktop, or\n"
                   "without one under a virtual display: xvfb-run -a build/quorvane\n",
                   stderr);
        return 1;
    }
    // The program works in its data folder: a snapshot is named from where it was started.
    std::error_code noPath;
    const auto snapshot = std::filesystem::absolute(options.snapshot, noPath);
    if (!options.snapshot.empty() && !noPath) options.snapshot = snapshot.string();
    qv::ui::Application app(argc, argv);
    try {
        const QString error = qv::ui::EnterDataFolder(qv::ui::DataFolderPath());
        if (!error.isEmpty()) {
            // Said on the terminal too; a snapshot has no one to close the box.
            std::fprintf(stderr, "quorvane: %s\n", qPrintable(error));
            if (options.snapshot.empty()) qv::ui::ShowError(error);
            return 1;
        }
        return qv::ui::RunProgram(app, options);
    } catch (const std::exception& e) {
        qv::ui::ShowError(QString::fromUtf8(e.what()));
        return 1;
    }
}
