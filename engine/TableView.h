// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the engine shows, and the only way it reaches the screen.
//
// The table window implements this with real widgets; the batch simulator and most tests use
// NullView, and tests that check what is shown use a recording implementation.

#include <cstdint>
#include <string>
#include <string_view>

#include "StrategyChart.h"

namespace qv {

// Controls of the table window that the engine writes or reads.
enum class Ctl : std::uint8_t {
    // per-hand labels of player 1 and the dealer
    Label4,
    text_1,
    text1,
    dealer,
    Split1,
    text_s1,
    dealer2,
    Split2,
    text_s2,
    dealer3,
    Split3,
    text_s3,
    dealer4,
    Suspend,
    // top bars
    Panel2,
    PHLabel,
    Label1,
    oldwinnings,
    newwinnings,
    counter1,
    nextbet,
    // win and loss panel
    Panel1,
    tracklabel,
    test1,
    test2,
    test3,
    test4,
    test5,
    test6,
    test8,
    // statistics and quick look
    StatsPanel,
    bettotal,
    ELabel,
    QPanel,
    Q1,
    Q2,
    Q3,
    Q4,
    Q5,
    Count
};

// Menu items whose check mark or enabled state the engine changes.
enum class MenuItem : std::uint8_t { TWindow, QWindow, Tester1, NormalPlay1, Quick1, Count };

class TableView {
public:
    virtual ~TableView() = default;

    // Paints the card image of that name (e.g. "AH", small "AHX") with its top-left corner at
    // (x, y) of the table picture.
    virtual void PaintCard(int x, int y, std::string_view image) = 0;
    // Replaces the table picture with the named file. False when it could not be loaded (the
    // view has told the user which file and why).
    virtual bool LoadBackground(std::string_view file) = 0;
    // Loads the named picture file onto the Auto button.
    virtual void SetAutoPicture(std::string_view file) = 0;

    virtual void SetCaption(Ctl control, std::string_view text) = 0;
    // A number in the general format; the view may format it when it next paints.
    virtual void SetNumber(Ctl control, double value) = 0;
    virtual void SetVisible(Ctl control, bool visible) = 0;
    virtual void SetChecked(MenuItem item, bool checked) = 0;
    virtual void SetEnabled(MenuItem item, bool enabled) = 0;

    // Lets pending window messages run (repaints, clicks, menu commands), nested.
    virtual void ProcessMessages() = 0;

    // A bankroll stop limit was reached: sound the alarm and show the limit window.
    virtual void Alarm() = 0;

    // The data folder's chart file of the test's rules cannot be played by (the fault says
    // why); `shipped` says whether the chart the program ships for those rules stands in.
    virtual void ChartRefused(std::string_view file, const ChartFault& fault, bool shipped) {
        (void)file, (void)fault, (void)shipped;
    }

    // The options file cannot be dealt (why says what is wrong); the table keeps the settings
    // it had.
    virtual void SettingsRefused(std::string_view file, std::string_view why) {
        (void)file, (void)why;
    }

    // False for a view that shows nothing: the table then sends it nothing on each deal.
    virtual bool ShowsAnything() const { return true; }
};

// A view that shows nothing.
class NullView : public TableView {
public:
    void PaintCard(int, int, std::string_view) override {}
    bool LoadBackground(std::string_view) override { return true; }
    void SetAutoPicture(std::string_view) override {}
    void SetCaption(Ctl, std::string_view) override {}
    void SetNumber(Ctl, double) override {}
    void SetVisible(Ctl, bool) override {}
    void SetChecked(MenuItem, bool) override {}
    void SetEnabled(MenuItem, bool) override {}
    void ProcessMessages() override {}
    void Alarm() override {}
    bool ShowsAnything() const override { return false; }
};

} // namespace qv
