// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudyWindow.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>
#include <sstream>
#include <thread>

#include "ChartParts.h"
#include "Fonts.h"
#include "StudyCharts.h"
#include "StudyResults.h"
#include "Toolkit.h"
#include "betting/Betting.h"
#include "engine/Rng.h"
#include "options/OptionsFile.h"
#include "options/TestSetup.h"
#include "sim/Compare.h"
#include "sim/CompareReport.h"
#include "sim/FanChart.h"
#include "sim/OptionsWords.h"
#include "sim/Progress.h"
#include "sim/ReportJson.h"
#include "sim/RunSetup.h"
#include "sim/SettingsOverrides.h"

namespace qv::ui {

namespace {

// The timer's period: progress and the live bust rate refresh ten times a second.
constexpr int kPollMs = 100;

// Builds the one-sentence summary over the inputs. With only an upper limit set, the limits read
// as "stop limits" with the upper in money and "none" for the lower; with neither, "no stop
// limits".
QString Describe(const TestSetup& setup) {
    const int players = setup.players;
    const StudyLevels levels = LevelsOf(setup);
    const BettingState start = BettingAtStart(setup.betting);
    QString limits = "no stop limits";
    if (levels.upper || levels.lower)
        limits = QString("stop limits %1 and %2")
                     .arg(levels.upper ? Money(*levels.upper) : QString("none"),
                          levels.lower ? Money(*levels.lower) : QString("none"));
    QStringList betting;
    // Each tracking that is on at the start is listed; when none is on, the sentence says "flat
    // bets" instead.
    if (start.ProgOn) betting << "progression";
    if (start.BTOn) betting << "bet tracking";
    if (start.WLOn) betting << "win/loss tracking";
    // The rules name fills %1 and the player count %2 in calls of their own, since the
    // multi-argument arg takes only strings; the last call fills %3 to %7 in order.
    return QString("The table's settings: rules %1, %2 %3, bankroll %4, unit %5, %6, %7.")
        .arg(QString::fromStdString(setup.RulesName()))
        .arg(players)
        .arg(players == 1 ? "player" : "players", Money(start.StartBankRoll), Money(start.UnitSize),
             betting.isEmpty() ? QString("flat bets") : betting.join(", ") + " on", limits);
}

} // namespace

// Top to bottom: the settings sentence, the inputs, the progress row, a scrolling page with
// figures, charts and command, then the buttons.
TStudy::TStudy(QWidget* parent) : Window(parent) {
    setObjectName("Study");
    setWindowTitle("Study");
    setModal(false);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setSizeGripEnabled(true);
    SetCentredOnScreen(false);
    setFont(SansFont(12));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(8);
    settingsLine_ = new QLabel(this);
    settingsLine_->setObjectName("Settings");
    settingsLine_->setWordWrap(true);
    layout->addWidget(settingsLine_);
    layout->addWidget(BuildInputs());
    layout->addWidget(BuildProgress());
    // The figures, the charts and the commands scroll on a screen too small for them; the
    // inputs above and the buttons below stay in view.
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget(scroll);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(8);
    results_ = new StudyResults(page);
    pageLayout->addWidget(results_);
    charts_ = new StudyCharts(page);
    pageLayout->addWidget(charts_, 1);
    command_ = new QLabel(page);
    command_->setObjectName("Command");
    command_->setFont(MonospaceFont(11));
    command_->setWordWrap(true);
    command_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    pageLayout->addWidget(command_);
    scroll->setWidget(page);
    layout->addWidget(scroll, 1);
    layout->addWidget(BuildButtons());

    poll_ = new QTimer(this);
    poll_->setInterval(kPollMs);
    connect(poll_, &QTimer::timeout, this, Handler([this] { Poll(); }));
    // A clock seed fills the field so Start works at once; SetRunning(false) with no run yet
    // leaves both save buttons disabled.
    NewSeedClick();
    SetRunning(false);
    // As large as the charts want, within the screen: the buttons at the bottom stay in
    // reach on a small one.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    constexpr int kFrame = 40; // the window manager's title bar and borders
    // With a screen of 768 available pixels, for example, the height becomes 728 rather than 860.
    resize(std::min(1000, screen.width()), std::min(860, screen.height() - kFrame));
}

// The worker's lambda uses this object, and destroying a joinable std::thread calls
// std::terminate, so the run is told to stop and the thread joined before the members go.
TStudy::~TStudy() {
    if (run_) run_->Stop();
    if (worker_.joinable()) worker_.join();
}

QWidget* TStudy::BuildInputs() {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout;
    auto addField = [&](const QString& label, QWidget* field) {
        auto* caption = new QLabel(label, box);
        // The buddy makes the caption's & shortcut move focus to the field.
        caption->setBuddy(field);
        row->addWidget(caption);
        row->addWidget(field);
        row->addSpacing(10);
    };
    sessions_ = new QSpinBox(box);
    sessions_->setObjectName("Sessions");
    sessions_->setRange(1, 10'000'000);
    sessions_->setValue(1000);
    sessions_->setGroupSeparatorShown(true);
    addField("Sess&ions", sessions_);
    deals_ = new QSpinBox(box);
    deals_->setObjectName("Deals");
    deals_->setRange(1, 100'000'000);
    deals_->setValue(10000);
    deals_->setGroupSeparatorShown(true);
    addField("&Deals per session", deals_);
    seed_ = new QLineEdit(box);
    seed_->setObjectName("Seed");
    // Up to 20 digits are accepted as typed, but 20 digits can exceed the 64-bit range, so
    // ReadInputs checks the value again at Start.
    seed_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{1,20}"), seed_));
    seed_->setMinimumWidth(170);
    addField("S&eed", seed_);
    auto* newSeed = new QPushButton("&New Seed", box);
    newSeed->setObjectName("NewSeed");
    // Not an auto-default button, so Enter in the window still reaches Start, the default button.
    newSeed->setAutoDefault(false);
    connect(newSeed, &QPushButton::clicked, this, Handler([this] { NewSeedClick(); }));
    row->addWidget(newSeed);
    row->addStretch(1);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(row);
    compare_ = new QCheckBox("Compare with &flat betting on the same cards", box);
    compare_->setObjectName("CompareFlat");
    compare_->setChecked(true);
    column->addWidget(compare_);
    floor_ = new QCheckBox("End a session when the bankroll cannot cover the ne&xt bet", box);
    floor_->setObjectName("Floor");
    floor_->setToolTip("Off, a session bets on below zero, as the table does.");
    floor_->setChecked(true);
    column->addWidget(floor_);
    return box;
}

QWidget* TStudy::BuildProgress() {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    start_ = new QPushButton("&Start", box);
    start_->setObjectName("Start");
    start_->setDefault(true);
    stop_ = new QPushButton("S&top", box);
    stop_->setObjectName("Stop");
    stop_->setAutoDefault(false);
    connect(start_, &QPushButton::clicked, this, Handler([this] { StartClick(); }));
    connect(stop_, &QPushButton::clicked, this, Handler([this] { StopClick(); }));
    progress_ = new QProgressBar(box);
    progress_->setObjectName("Progress");
    // The bar counts in tenths of a percent; ShowProgress multiplies the share done by 1000 to
    // match.
    progress_->setRange(0, 1000);
    progress_->setTextVisible(false);
    status_ = new QLabel(box);
    status_->setObjectName("Status");
    // A fixed minimum width keeps the bar from resizing as the status text changes length.
    status_->setMinimumWidth(380);
    row->addWidget(start_);
    row->addWidget(stop_);
    row->addWidget(progress_, 1);
    row->addWidget(status_);
    return box;
}

QWidget* TStudy::BuildButtons() {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    saveReport_ = new QPushButton("Save &Report\u2026", box);
    saveReport_->setObjectName("SaveReport");
    savePicture_ = new QPushButton("Save &Picture\u2026", box);
    savePicture_->setObjectName("SavePicture");
    auto* close = new QPushButton("&Close", box);
    close->setObjectName("CloseButton");
    for (QPushButton* b : {saveReport_, savePicture_, close})
        b->setAutoDefault(false);
    connect(saveReport_, &QPushButton::clicked, this, Handler([this] { SaveReportClick(); }));
    connect(savePicture_, &QPushButton::clicked, this, Handler([this] { SavePictureClick(); }));
    connect(close, &QPushButton::clicked, this, Handler([this] { CloseClick(); }));
    SetCancelButton(close);
    row->addWidget(saveReport_);
    row->addWidget(savePicture_);
    row->addStretch(1);
    row->addWidget(close);
    return box;
}

// Only a copy is kept: a running study deals the copy placed in its own plan, so taking new
// settings during a run does not change it.
void TStudy::TakeSettings(const SettingsImage& settings, const QString& dataFolder) {
    settings_ = settings;
    dataFolder_ = dataFolder;
    settingsLine_->setText(Describe(TestSetup::Of(settings_)));
}

void TStudy::NewSeedClick() {
    seed_->setText(QString::number(static_cast<qulonglong>(ClockSeed())));
}

// Inputs are locked during a run; the save buttons need a run that has stopped with at least one
// finished session.
void TStudy::SetRunning(bool running) {
    start_->setEnabled(!running);
    stop_->setEnabled(running);
    for (QWidget* w : std::initializer_list<QWidget*>{sessions_, deals_, seed_, compare_, floor_})
        w->setEnabled(!running);
    const bool results = !running && run_ && run_->Finished() > 0;
    saveReport_->setEnabled(results);
    savePicture_->setEnabled(results);
}

// The seed is read as a decimal whole number; an empty field, a value above the 64-bit range, or
// trailing characters are refused with a message, and the study does not start.
bool TStudy::ReadInputs(std::uint64_t& seed) {
    const std::string text = seed_->text().toStdString();
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) {
        ShowError("The seed must be a whole number from 0 to 18446744073709551615.");
        return false;
    }
    return true;
}

} // namespace qv::ui
