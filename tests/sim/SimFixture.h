// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scratch folder, options files written into it, and the command line run in-process.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "betting/Records.h"
#include "options/SettingsImage.h"
#include "sim/cli/CommandLine.h"

namespace qv::sim::test {

struct Outcome {
    int status = 0;
    std::string out;
    std::string err;
};

// Runs "quorvane-sim ARGS..." and collects what it printed.
inline Outcome Sim(std::vector<std::string> args) {
    args.insert(args.begin(), "quorvane-sim");
    std::vector<const char*> argv;
    for (const std::string& a : args)
        argv.push_back(a.c_str());
    std::ostringstream out, err;
    Outcome o;
    o.status = RunCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
    o.out = out.str();
    o.err = err.str();
    return o;
}

inline std::string ShippedData() {
    return QUORVANE_SHIPPED_DATA;
}
inline std::string ShippedOptions() {
    return ShippedData() + "/chartdata/o2l15xp6w472.sav";
}

// A small Martingale: double after each loss in a row (up to 6), back to one unit after a
// win; a $5 unit, table limits $5 to $250.
inline SettingsImage Martingale() {
    SettingsImage s = DefaultSettings();
    s.SetText(game::BetUnitText, "5");
    s[game::BetLLim] = 5;
    auto prog = [&](int offset, int value) {
        s[kProgressionOffset + offset] = static_cast<std::uint8_t>(value);
    };
    prog(prog::ProgEnable, 7);
    prog(prog::StartBet, 1);
    for (int n = 1; n <= 6; ++n) {
        prog(prog::LossesInRow + n, 4);      // multiply bet by
        prog(prog::LossesInRow + 10 + n, 4); // 2 (half units)
    }
    prog(prog::WinsInRow + 1, 1);  // set bet to
    prog(prog::WinsInRow + 11, 2); // 1 unit
    return s;
}

class SimTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "simtest.XXXXXX");
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    std::string WriteBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(Path(name), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        return Path(name);
    }
    std::string WriteSettings(const std::string& name, const SettingsImage& s) {
        return WriteBytes(name, {s.bytes.begin(), s.bytes.end()});
    }
    std::string WriteText(const std::string& name, const std::string& text) {
        std::ofstream(Path(name), std::ios::binary) << text;
        return Path(name);
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::filesystem::path dir_;
};

} // namespace qv::sim::test
