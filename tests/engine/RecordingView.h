// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A view that remembers what the engine showed, for tests.

#include <array>
#include <string>
#include <vector>

#include "engine/NumberFormat.h"
#include "engine/TableView.h"

namespace qv::test {

struct PaintedCard {
    int x;
    int y;
    std::string image;
};

// Stores each engine call in public fields for tests to read, and draws nothing.
class RecordingView : public TableView {
public:
    void PaintCard(int x, int y, std::string_view image) override {
        painted.push_back({x, y, std::string(image)});
    }
    // Every file asked for is recorded, even a refused one. When backgroundOk is false, loading
    // fails and the painted cards stay. When it succeeds, they are cleared.
    bool LoadBackground(std::string_view file) override {
        backgrounds.emplace_back(file);
        if (!backgroundOk) return false;
        painted.clear();
        return true;
    }
    void SetAutoPicture(std::string_view file) override { autoPicture = file; }
    void SetCaption(Ctl c, std::string_view text) override { captions[Index(c)] = text; }
    // Numbers are kept as FormatGeneral text, so tests compare them as strings through Caption.
    void SetNumber(Ctl c, double value) override { captions[Index(c)] = FormatGeneral(value); }
    void SetVisible(Ctl c, bool v) override { visible[Index(c)] = v; }
    bool IsVisible(Ctl c) const { return visible[Index(c)]; }
    void SetChecked(MenuItem m, bool v) override { checked[static_cast<std::size_t>(m)] = v; }
    void SetEnabled(MenuItem m, bool v) override { enabled[static_cast<std::size_t>(m)] = v; }
    void ProcessMessages() override { ++messageRuns; }
    void SettingsRefused(std::string_view, std::string_view why) override {
        refusals.emplace_back(why);
    }
    void Alarm() override {
        ++alarms;
        // Takes the newwinnings caption at the moment the alarm fires, which shows whether the
        // bankroll was updated before the alarm.
        bankrollAtAlarm = Caption(Ctl::newwinnings);
    }

    const std::string& Caption(Ctl c) const { return captions[Index(c)]; }

    std::vector<PaintedCard> painted;
    std::vector<std::string> backgrounds;
    std::string autoPicture;
    bool backgroundOk = true;
    int messageRuns = 0;
    int alarms = 0;
    std::vector<std::string> refusals; // settings the table would not deal, and why
    std::string bankrollAtAlarm;       // what "current" showed when the limit window opened
    // These arrays are indexed by enum value, sized by Ctl::Count and MenuItem::Count, and start
    // out empty or false.
    std::array<std::string, static_cast<std::size_t>(Ctl::Count)> captions{};
    std::array<bool, static_cast<std::size_t>(Ctl::Count)> visible{};
    std::array<bool, static_cast<std::size_t>(MenuItem::Count)> checked{};
    std::array<bool, static_cast<std::size_t>(MenuItem::Count)> enabled{};

private:
    static std::size_t Index(Ctl c) { return static_cast<std::size_t>(c); }
};

} // namespace qv::test
