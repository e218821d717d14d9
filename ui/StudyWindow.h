// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TStudy: many sessions of what the table is testing, dealt on all cores by the batch
// simulator's own session runner, and the answer to "what does this betting system do to my
// bankroll": the bust rate, the final bankroll, a histogram and a fan chart, and beside them
// flat betting dealt the same sessions with the same seeds (so the same cards), with the
// paired difference of every figure. The window is modeless and stays responsive while the
// study runs in worker threads; Stop ends it at once, keeping the sessions finished.

#include <QString>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "options/SettingsImage.h"
#include "ui/Window.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTimer;

namespace qv::sim {
class CompareRun;
}

namespace qv::ui {

class StudyCharts;
class StudyResults;

class TStudy : public Window {
    Q_OBJECT
public:
    explicit TStudy(QWidget* parent = nullptr);
    ~TStudy() override;

    // The settings the next study deals: a copy of what the table is testing, and the data
    // folder whose strategy charts (and default options file) it plays by.
    void TakeSettings(const SettingsImage& settings, const QString& dataFolder);

    // Handlers.
    void StartClick();
    void StopClick();
    void NewSeedClick();
    void SaveReportClick();
    void SavePictureClick();
    void CloseClick() { Close(); }

    bool Running() const { return worker_.joinable(); }
    // The report of the last study: the JSON of "quorvane-sim run --json" for its seed, and
    // with the comparison, the comparison's JSON as its member "comparison". False when it
    // could not be written (an earlier file of that name is then left as it was).
    // False, with what went wrong in error when asked, when the report was not saved.
    bool SaveReport(const QString& fileName, std::string* error = nullptr) const;
    // Whether a study shows what it has done so far while it runs (benchmarks turn it off).
    void SetLiveUpdates(bool on) { liveUpdates_ = on; }
    // The deals per second of the last study, from its start to its end.
    double DealsPerSecond() const { return dealsPerSecond_; }

    StudyResults* Results() const { return results_; }
    StudyCharts* Charts() const { return charts_; }

protected:
    void FormClose() override;

private:
    QWidget* BuildInputs();
    QWidget* BuildProgress();
    QWidget* BuildButtons();
    void Poll();
    void ShowProgress();
    void Finish();
    void ShowResults();
    void SetRunning(bool running);
    const SettingsImage& Studied() const;
    class QDir StudiedFolder() const;
    QString OptionsFileOfSettings() const;
    QString Command() const;
    bool ReadInputs(std::uint64_t& seed);

    SettingsImage settings_;
    QString dataFolder_;
    std::unique_ptr<sim::CompareRun> run_;
    std::thread worker_;
    std::atomic<bool> workerDone_{false};
    std::chrono::steady_clock::time_point started_;
    double seconds_ = 0;
    double dealsPerSecond_ = 0;
    bool liveUpdates_ = true;
    std::uint64_t liveSeen_ = 0;
    std::uint64_t liveRuined_ = 0;
    std::string rules_;

    QLabel* settingsLine_ = nullptr;
    QSpinBox* sessions_ = nullptr;
    QSpinBox* deals_ = nullptr;
    QLineEdit* seed_ = nullptr;
    QCheckBox* compare_ = nullptr;
    QCheckBox* floor_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* stop_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* status_ = nullptr;
    StudyResults* results_ = nullptr;
    StudyCharts* charts_ = nullptr;
    QLabel* command_ = nullptr;
    QPushButton* saveReport_ = nullptr;
    QPushButton* savePicture_ = nullptr;
    QTimer* poll_ = nullptr;
};

} // namespace qv::ui
