// The program entry of the Quorvane window application.

#include <QDir>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <string>

#include "Application.h"
#include "DataFolder.h"
#include "TForm1.h"
#include "Toolkit.h"
#include "betting/HitLimitWindow.h"
#include "engine/Rng.h"

namespace {

struct Arguments {
    std::string snapshot; // write a picture of the table window to this file and leave
    int deals = 0;        // deals to play before the snapshot
    bool seeded = false;
    std::uint64_t seed = 0;
};

void PrintHelp() {
    std::puts("Usage: quorvane [--seed N] [--snapshot FILE.png [--deals N]]\n"
              "\n"
              "Opens the Quorvane table window. The program works in its data folder\n"
              "($QUORVANE_DATA_DIR, or $XDG_DATA_HOME/quorvane, or ~/.local/share/quorvane).\n"
              "\n"
              "  --seed N           deal a repeatable sequence of shoes\n"
              "  --snapshot FILE    play --deals N deals (default 1), save a picture of the\n"
              "                     table window to FILE and leave\n"
              "  --help             show this text");
}

// Returns false when the program should leave with the given code.
bool Parse(int argc, char** argv, Arguments& args, int& exitCode) {
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(a, "--help") || !std::strcmp(a, "-h")) {
            PrintHelp();
            exitCode = 0;
            return false;
        } else if (!std::strcmp(a, "--snapshot") && hasValue) {
            args.snapshot = argv[++i];
        } else if (!std::strcmp(a, "--deals") && hasValue) {
            args.deals = std::atoi(argv[++i]);
        } else if (!std::strcmp(a, "--seed") && hasValue) {
            args.seed = std::strtoull(argv[++i], nullptr, 10);
            args.seeded = true;
        } else {
            std::fprintf(stderr, "quorvane: unknown argument '%s' (try --help)\n", a);
            exitCode = 2;
            return false;
        }
    }
    return true;
}

int Snapshot(qv::ui::TForm1& form, const Arguments& args) {
    form.show();
    for (int i = 0; i < std::max(args.deals, 1); ++i) {
        form.table().LastDealTime -= 10; // the one-second guard is for people, not for this
        form.DealNowClick();
    }
    qv::ui::ProcessMessages();
    const bool saved = form.grab().save(QString::fromStdString(args.snapshot));
    if (!saved) std::fprintf(stderr, "quorvane: cannot write %s\n", args.snapshot.c_str());
    return saved ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    Arguments args;
    int exitCode = 0;
    if (!Parse(argc, argv, args, exitCode)) return exitCode;
    if (!qv::ui::DisplayAvailable()) {
        std::fputs("quorvane: no display found (DISPLAY is not set). Run it on a desktop, or\n"
                   "without one under a virtual display: xvfb-run -a build/quorvane\n",
                   stderr);
        return 1;
    }
    qv::ui::Application app(argc, argv);
    const QString error = qv::ui::EnterDataFolder(qv::ui::DataFolderPath());
    if (!error.isEmpty()) {
        qv::ui::ShowError(error);
        return 1;
    }
    const std::uint64_t seed = args.seeded ? args.seed : qv::ClockSeed();
    qv::ui::AppWindows windows;
    qv::ui::THitLimit hitLimit;
    windows.HitLimit = &hitLimit;
    qv::ui::TForm1 form(windows, seed);
    windows.Form1 = &form;
    if (!args.snapshot.empty()) return Snapshot(form, args);
    form.ShuffleAndStart(false);
    return app.exec();
}
