#pragma once
// The screen of a table that a batch run deals on: it shows nothing and counts the alarms of
// the bankroll stop limits.

#include "engine/TableView.h"

namespace qv::sim {

class CountingView final : public TableView {
public:
    void PaintCard(int, int, std::string_view) override {}
    bool LoadBackground(std::string_view) override { return true; }
    void SetAutoPicture(std::string_view) override {}
    void SetCaption(Ctl, std::string_view) override {}
    void SetNumber(Ctl, double) override {}
    void SetVisible(Ctl, bool) override {}
    bool IsVisible(Ctl) const override { return false; }
    void SetChecked(MenuItem, bool) override {}
    void SetEnabled(MenuItem, bool) override {}
    std::string EditText(Ctl) const override { return {}; }
    void ProcessMessages() override {}
    void Alarm() override { ++alarms; }

    int alarms = 0;
};

} // namespace qv::sim
