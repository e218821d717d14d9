// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table window: the table picture with its cards, the labels, bars, panels, buttons and
// menu. It owns one engine table and shows it through the engine's view interface.

#include <QImage>
#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "AppWindows.h"
#include "Toolkit.h"
#include "Window.h"
#include "engine/Table.h"
#include "engine/TableView.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;

namespace qv::ui {

class TopBar;

class TableWindow : public Window, public TableView {
    Q_OBJECT
public:
    // Creating the table window starts a test from the default options file of the working
    // folder. The other windows are reached through windows (missing ones are skipped).
    TableWindow(AppWindows& windows, std::uint64_t seed, QWidget* parent = nullptr);
    ~TableWindow() override;

    Table& table() { return *table_; }

    // Handlers.
    void DealByHand();
    // A click on DEAL at that time of a monotonic clock, in whole seconds.
    void DealAt(std::int64_t nowSeconds);
    void ShuffleNow();
    // The options window, from the menu or the OPTIONS button: hands new settings over unless
    // it was left with "Exit Without Changing Settings".
    void Strategy1Click();
    void OptButtonClick() { Strategy1Click(); }
    // "Open a System": a shipped betting system chosen from a list is opened in the options
    // window, as its Open button opens a file, and handed over as any settings are.
    void OpenSystemClick();
    void Chart1Click();
    void About1Click();
    void ContentsClick();
    // Shuffles and shows the table (modally when asked).
    void ShuffleAndStart(bool modal);

    // The current table picture, cards included.
    const QImage& Picture() const { return picture_; }
    QLabel* Label(Ctl control) const;
    QPushButton* DealNow() const { return dealNow_; }
    QPushButton* AutoBtn() const { return autoBtn_; }

    // TableView
    void PaintCard(int x, int y, std::string_view image) override;
    bool LoadBackground(std::string_view file) override;
    void SetAutoPicture(std::string_view file) override;
    void SetCaption(Ctl control, std::string_view text) override;
    void SetNumber(Ctl control, double value) override;
    void SetVisible(Ctl control, bool visible) override;
    bool IsVisible(Ctl control) const;
    void SetChecked(MenuItem item, bool checked) override;
    void SetEnabled(MenuItem item, bool enabled) override;
    void ProcessMessages() override;
    void Alarm() override;
    void ChartRefused(std::string_view file, const ChartFault& fault, bool shipped) override;
    void SettingsRefused(std::string_view file, std::string_view why) override;

    // Writes the texts and numbers that were set while the window was busy.
    void FlushNumbers();

    // Handlers of the Auto button, the panels and the menu.
    void StartOrStopAuto();
    void Stats1Click();
    void QWindowClick();
    void TWindowClick();
    void Reset();
    void Exit1Click() { Close(); }
    // The bankroll graph of the current test (beyond the classic menu).
    void Graph1Click();
    // Brings an open graph up to date.
    void RefreshGraph();
    class GraphWindow* Graph() const {
        return graph_;
    }
    // The Study window, for the settings the table is testing (beyond the classic menu).
    void Study1Click();
    class StudyWindow* Study() const {
        return study_;
    }
    void ChooseTester();
    void ChooseNormalPlay();
    void BetBoxLeft();
    // Takes a bet typed into the bet box and not yet taken, as leaving the box does: every
    // button and menu command of the window does so before it acts, and does not act when the
    // text is no whole number (the error box has said so, once).
    bool TakeTypedBet();
    // Makes the next automatic run stop itself once this many deals were played, or once the
    // time has come (benchmarks and soak runs).
    void StopAutoAt(double deals) { stopAutoAt_ = deals; }
    void StopAutoBy(std::chrono::steady_clock::time_point when) { stopAutoBy_ = when; }

protected:
    void FormShow() override { FocusNextAction(); }
    void FormClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The last damaged chart the user was told of, so that each start of a test from it does
    // not say it again.
    QString chartRefusal_;
    // A slot for a button or menu command: the typed bet is taken, then the command runs, and
    // the focus goes where the next action is.
    template <class F> auto Command(F command) {
        return Handler([this, command] {
            if (!TakeTypedBet()) return;
            command();
            FocusNextAction();
        });
    }
    // The focus on the bet box in Normal Play, its text selected so that typing replaces it;
    // on DEAL otherwise. Never on RESET, where Enter or Space would start the test again.
    void FocusNextAction();
    bool TakeBet();
    // Opens the limit window that a deal asked for, once its figures are all on show.
    void OpenDueAlarm();
    QLineEdit* NextBet() const;
    void BuildClientArea();
    void BuildTopBars();
    void BuildTrackingPanel();
    void BuildPanels();
    void BuildButtons();
    void BuildMenu();
    void BuildOptionsMenu(QMenuBar* bar);
    void BuildModeMenus(QMenuBar* bar);
    // Connects a menu item to a handler, the typed bet taken first.
    void OnTrigger(QAction* item, void (TableWindow::*handler)());
    void ShowPicture();
    // Puts a text on a label or edit box at once.
    void WriteCaption(Ctl control, std::string_view text);
    QLabel* AddLabel(Ctl control, QWidget* parent, int x, int y, const QString& caption);

    QWidget* client_ = nullptr;
    QLabel* image1_ = nullptr;
    QImage picture_;
    QPushButton* dealNow_ = nullptr;
    QPushButton* autoBtn_ = nullptr;
    // Beside the bet box: a typed bet was held to a table limit.
    QLabel* heldBetNote_ = nullptr;
    // A stop limit was reached during the deal in progress: the limit window opens when the
    // deal, or the automatic run, has ended.
    bool alarmDue_ = false;
    // The error box of a typed bet is up: leaving the box for it takes nothing.
    bool betErrorShown_ = false;
    std::array<QWidget*, static_cast<std::size_t>(Ctl::Count)> controls_{};
    // While graphics are suspended, texts and numbers wait here and reach their labels when
    // the window next lets messages run.
    std::array<std::optional<double>, static_cast<std::size_t>(Ctl::Count)> pendingNumbers_{};
    std::array<std::string, static_cast<std::size_t>(Ctl::Count)> pendingTexts_{};
    std::array<bool, static_cast<std::size_t>(Ctl::Count)> textPending_{};
    std::chrono::steady_clock::time_point lastMessages_{};
    double stopAutoAt_ = 0; // a benchmark run stops itself after this many deals
    std::optional<std::chrono::steady_clock::time_point> stopAutoBy_;
    std::array<QAction*, static_cast<std::size_t>(MenuItem::Count)> menuItems_{};
    AppWindows& windows_;
    class GraphWindow* graph_ = nullptr;
    class StudyWindow* study_ = nullptr;
    // The two bars at the top: per hand, next bet and previous; current and counter.
    std::array<std::unique_ptr<TopBar>, 2> topBars_;
    std::unique_ptr<Table> table_;
};

} // namespace qv::ui
