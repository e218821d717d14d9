// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressionWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <istream>
#include <ostream>

#include "Fonts.h"
#include "Palette.h"
#include "SpinButton.h"
#include "Toolkit.h"
#include "betting/BetAction.h"
#include "options/SettingsFields.h"

namespace qv::ui {

namespace {

// Combo item indexes are compared directly with BetAction values throughout this file. Item k of
// the action list stands for BetAction value k.
constexpr int kDivide = static_cast<int>(BetAction::DivideBetBy);
// NewShoe is the highest action code. ActionItem shows no item for any stored byte above it.
constexpr int kLastAction = static_cast<int>(BetAction::NewShoe);

// Layout: every row of controls is 22 pixels high; buttons sit at the right of their row.
constexpr int kRowHeight = 22;
constexpr int kEditX = 452;
constexpr int kSaveX = 530;
constexpr int kButtonWidth = 70;

// The label is sized to its text and centred vertically in a 22-pixel row whose top is y.
QLabel* AddLabel(const QString& text, QWidget* parent, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->adjustSize();
    label->move(x, y + (kRowHeight - label->height()) / 2);
    return label;
}

QLineEdit* AddBox(const QString& name, QWidget* parent, int x, int y, int width, bool readOnly) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(x, y, width, kRowHeight);
    box->setReadOnly(readOnly);
    box->setAlignment(Qt::AlignRight);
    return box;
}

// A box with its spin button at its right, bound so that the box shows the position.
SpinButton* AddCount(const QString& boxName, const QString& name, int minimum, int maximum,
                     QWidget* parent, int x, int y) {
    QLineEdit* box = AddBox(boxName, parent, x, y, 30, false);
    auto* upDown = new SpinButton(minimum, maximum, parent);
    upDown->setObjectName(name);
    upDown->setGeometry(x + 30, y, 17, kRowHeight);
    upDown->Bind(box);
    return upDown;
}

// Buttons are 70×26. Turning auto-default off keeps a button from becoming the default that Enter
// would press.
QPushButton* AddButton(const QString& caption, const QString& name, QWidget* parent, int x, int y) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(x, y, kButtonWidth, 26);
    button->setAutoDefault(false);
    return button;
}

// An amount in half units as the amount box shows it.
QString HalfUnits(int position) {
    // Positions count half units: 3 shows "1.5", 2 shows "1", 1 shows "0.5".
    return QString::number(position * 0.5, 'g', 6);
}

// Bytes 0..kLastAction are item indexes. Any larger byte, such as 255, maps to -1, which leaves
// the combo with no item chosen.
int ActionItem(std::uint8_t code) {
    return code <= kLastAction ? code : -1;
}

} // namespace

// Builds every row, then fixes the default row's offsets. The default step has no end-sequence or
// kind bytes, so those offsets are -1; StoreStep returns for group 0 before it would use them.
ProgressionWindow::ProgressionWindow(QWidget* parent) : Window(parent) {
    setObjectName("Progression");
    setWindowTitle("Progression Programming");
    setFixedSize(kPreviewX + kPreviewWidth + 8, 453);
    setFont(SansFont(12));
    UseSettingsPalette(this);

    BuildTopLine();
    BuildDefaultRow();
    BuildGroups();
    BuildBottom();
    BuildPreview();
    shown_[0] = {prog::DefaultAction, prog::DefOption, -1, -1};
    ScrollOnSmallScreens(); // the preview at the right is wider than a small screen has room
}

// --- layout ---

void ProgressionWindow::BuildTopLine() {
    constexpr int y = 10;
    AddLabel("Start each progression at", this, 16, y);
    // Each click of the start-bet arrows refreshes the preview, so the preview follows the
    // starting bet at once.
    sbUpDown_ = AddCount("SBEdit", "SBUpDown", prog::StartBet.minimum, prog::StartBet.maximum, this,
                         176, y);
    AddLabel("unit bet.", this, 228, y);
    connect(sbUpDown_, &SpinButton::Clicked, this, Handler([this] { RefreshPreview(); }));
    AddLabel("Reset Progression after", this, 338, y);
    // The reset spin has no handler. Its position reaches record_ only in FormClose and
    // SaveDefaultClick.
    prUpDown_ = AddCount("ProgReset", "PRUpDown", prog::ProgReset.minimum, prog::ProgReset.maximum,
                         this, 486, y);
    AddLabel("shoes.", this, 538, y);
}

void ProgressionWindow::BuildDefaultRow() {
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    frame->setGeometry(8, 42, 616, 40);
    constexpr int y = 9;
    AddLabel("Default Action:", frame, 10, y);
    // The default row is group 0 of groups_, built with an empty suffix. The names set below
    // replace the ones BuildAmount gave it.
    BuildAmount(0, frame, 118, y, "");
    Group& row = groups_[0];
    row.action->setObjectName("DefaultAction");
    row.amount->setObjectName("DefOption");
    row.amountUpDown->setObjectName("DefUpDown");
    row.units->setObjectName("unit6");
    // The default row's amount and arrows stay disabled until its Edit button is pressed.
    row.amount->setEnabled(false);
    row.amountUpDown->setEnabled(false);
    auto* edit = AddButton("Edit", "EditDefault", frame, kEditX, y - 2);
    auto* save = AddButton("Save", "SaveDefault", frame, kSaveX, y - 2);
    connect(edit, &QPushButton::clicked, this, Handler([this] { EditClick(0); }));
    connect(save, &QPushButton::clicked, this, Handler([this] { SaveDefaultClick(); }));
}

// The action list, the amount box with its spin button and the "units" label of a row.
void ProgressionWindow::BuildAmount(int group, QWidget* parent, int x, int y,
                                    const QString& suffix) {
    // The action list holds every kBetActionItems entry. The row stays disabled until Edit; its
    // action and arrow changes go to ActionChange and AmountUpDownClick.
    Group& row = groups_[static_cast<std::size_t>(group)];
    row.action = new QComboBox(parent);
    row.action->setObjectName("Action" + suffix);
    for (const char* item : kBetActionItems)
        row.action->addItem(item);
    row.action->setGeometry(x, y, 150, kRowHeight);
    row.action->setEnabled(false);
    // An amount is typed in units or stepped by half a unit, with the arrows beside the box or
    // the arrow keys in it.
    row.amount = AddBox("Option" + suffix, parent, x + 158, y, 40, false);
    row.amountUpDown = new SpinButton(prog::WLAmount.minimum, prog::WLAmount.maximum, parent);
    row.amountUpDown->setObjectName("UpDown" + suffix);
    row.amountUpDown->setGeometry(x + 198, y, 17, kRowHeight);
    row.amountUpDown->Bind(row.amount, 0.5);
    row.units = AddLabel("units", parent, x + 220, y);
    row.units->setObjectName("unit" + suffix);
    row.units->hide();
    connect(row.action, &QComboBox::currentIndexChanged, this,
            Handler([this, group] { ActionChange(group); }));
    connect(row.amountUpDown, &SpinButton::Clicked, this,
            Handler([this, group] { AmountUpDownClick(group); }));
}

// Groups 1–5 are framed at y 88, 151, 214, 277 and 340. Each frame is 58 high, leaving 5 pixels
// between frames.
void ProgressionWindow::BuildGroups() {
    for (int g = 1; g <= 5; ++g)
        BuildGroupFrame(g, 88 + (g - 1) * 63);
}

void ProgressionWindow::BuildGroupFrame(int group, int y) {
    // Index 0 is unused because group 0, the default row, has no frame.
    static const char* const kCountText[6] = {"",
                                              "Wins and",
                                              "Wins In a Row",
                                              "Losses In a Row",
                                              "Winning Progressions",
                                              "Losing Progressions"};
    const QString suffix = QString::number(group);
    Group& row = groups_[static_cast<std::size_t>(group)];
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    frame->setGeometry(8, y, 616, 58);

    constexpr int line1 = 5, line2 = 31;
    AddLabel("After", frame, 10, line1);
    // Combinations count wins 0..9 beside losses; the tables, steps 1..10.
    const SettingsField& table = group == 1 ? prog::WinsInRow : *prog::kStepTables[group - 2];
    // Group 1's wins range up to the tens digit of WLAction.last, and its losses, in
    // BuildLossCount, up to the units digit. This matches Offsets' index of wins * 10 + losses.
    row.count = AddCount("Num" + suffix, "Num" + suffix + "UpDown", group == 1 ? 0 : table.first,
                         group == 1 ? prog::WLAction.last / 10 : table.last, frame, 48, line1);
    AddLabel(kCountText[group], frame, 102, line1);
    connect(row.count, &SpinButton::Clicked, this, Handler([this, group] { CountClick(group); }));
    if (group == 1) BuildLossCount(frame, line1);

    BuildAmount(group, frame, 10, line2, suffix);
    row.endSeq = new QCheckBox("EndSequence", frame);
    row.endSeq->setObjectName(group == 1 ? QString("EndSeq") : "EndSeq" + suffix);
    row.endSeq->setGeometry(280, line2, 110, kRowHeight);
    row.endSeq->setEnabled(false);
    if (group == 1) BuildProgKind(frame, line2);
    // Groups 2–5 get a save-to-last button spanning both button columns: 530 + 70 − 452 = 148
    // pixels wide.
    if (group >= 2) {
        QPushButton* toLast = saveToLast_[static_cast<std::size_t>(group)] =
            AddButton("", "SaveToLast" + suffix, frame, kEditX, line2 - 2);
        toLast->setFixedWidth(kSaveX + kButtonWidth - kEditX);
        connect(toLast, &QPushButton::clicked, this,
                Handler([this, group] { SaveToLastStep(group); }));
    }
    auto* edit = AddButton("Edit", "Edit" + suffix, frame, kEditX, line1 - 2);
    auto* save = AddButton("Save", "Save" + suffix, frame, kSaveX, line1 - 2);
    connect(edit, &QPushButton::clicked, this, Handler([this, group] { EditClick(group); }));
    connect(save, &QPushButton::clicked, this, Handler([this, group] { SaveButton(group); }));
}

// Group 1 counts losses besides wins.
void ProgressionWindow::BuildLossCount(QWidget* frame, int y) {
    lossUpDown_ = AddCount("NumLoss", "LossUpDown", 0, prog::WLAction.last % 10, frame, 164, y);
    AddLabel("Losses", frame, 218, y);
    connect(lossUpDown_, &SpinButton::Clicked, this, Handler([this] { LossUpDownClick(); }));
}

// Group 1 steps can count their sequence as a winning or a losing progression.
void ProgressionWindow::BuildProgKind(QWidget* frame, int y) {
    // At most one of the two boxes stays checked; WinProgClick and LoseProgClick uncheck the
    // other. StoreStep writes 1 for winning, 2 for losing and 0 for neither.
    winProg_ = new QCheckBox("Winning Prog?", frame);
    winProg_->setObjectName("WinProg");
    winProg_->setGeometry(kEditX - 62, y, 116, kRowHeight);
    loseProg_ = new QCheckBox("Losing Prog?", frame);
    loseProg_->setObjectName("LoseProg");
    loseProg_->setGeometry(kSaveX - 22, y, 104, kRowHeight);
    winProg_->setEnabled(false);
    loseProg_->setEnabled(false);
    connect(winProg_, &QCheckBox::toggled, this, Handler([this] { WinProgClick(); }));
    connect(loseProg_, &QCheckBox::toggled, this, Handler([this] { LoseProgClick(); }));
}

void ProgressionWindow::BuildBottom() {
    constexpr int y = 412;
    progEnable_ = new QCheckBox("Enable Progression Testing", this);
    progEnable_->setObjectName("ProgEnable");
    progEnable_->setGeometry(16, y, 240, 28);
    connect(progEnable_, &QCheckBox::toggled, this, Handler([this] { ProgEnableClick(); }));
    auto* clear = new QPushButton("&Clear Data", this);
    clear->setObjectName("Clear1");
    clear->setGeometry(404, y, 100, 28);
    clear->setAutoDefault(false);
    connect(clear, &QPushButton::clicked, this, Handler([this] { Clear1Click(); }));
    exit1_ = new QPushButton("&Exit", this);
    exit1_->setObjectName("Exit1");
    exit1_->setGeometry(516, y, 100, 28);
    exit1_->setAutoDefault(false);
    connect(exit1_, &QPushButton::clicked, this, Handler([this] { Exit1Click(); }));
}

// --- the record on a stream ---

void ProgressionWindow::GetProgressionData(std::istream& in) {
    // Bytes are taken until the stream ends.
    char byte = 0;
    // Reads at most record_.size() bytes. On a short stream the remaining bytes keep their earlier
    // values.
    for (std::size_t i = 0; i < record_.size() && in.get(byte); ++i)
        record_[i] = static_cast<std::uint8_t>(byte);

    // Only the default row, the reset and the start bet are shown here. Groups 1–5 are loaded from
    // record_ by SetSequence when the window is shown.
    progEnable_->setChecked(record_[prog::ProgEnable] != 0);
    groups_[0].action->setCurrentIndex(ActionItem(record_[prog::DefaultAction]));
    groups_[0].amountUpDown->SetPosition(record_[prog::DefOption]);
    prUpDown_->SetPosition(record_[prog::ProgReset]);
    sbUpDown_->SetPosition(record_[prog::StartBet]);
}

void ProgressionWindow::SetProgressionData(std::ostream& out) const {
    // Writes the whole record byte by byte, in the order GetProgressionData reads it back.
    for (const std::uint8_t byte : record_)
        out.put(static_cast<char>(byte));
}

// --- operations ---

ProgressionWindow::StepOffsets ProgressionWindow::Offsets(int group) const {
    if (group == 1) {
        // Wins and losses pick one combination: 3 wins and 2 losses give i = 32, and all four
        // bytes are read at their field's base + 32.
        const int i = groups_[1].count->Position() * 10 + lossUpDown_->Position();
        return {prog::WLAction + i, prog::WLAmount + i, prog::WLEndSeq + i, prog::WLKind + i};
    }
    return TableOffsets(group, groups_[static_cast<std::size_t>(group)].count->Position());
}

ProgressionWindow::StepOffsets ProgressionWindow::TableOffsets(int group, int n) const {
    // A table step n (1..10) keeps its action at base + n, its amount at base + 10 + n and its end
    // flag at base + 20 + n, with no kind byte. For n = 4 these are base + 4, + 14 and + 24.
    const int base = kTableBase[static_cast<std::size_t>(group)];
    return {base + n, base + 10 + n, base + 20 + n, -1};
}

// Loads the step picked by the group's count into its controls, locks the row, and forgets any
// edit in progress. For a count of 7 the button reads "Save to steps 7–10"; for 10 it reads "Save
// to step 10".
void ProgressionWindow::SetSequence(int group) {
    if (group == 1)
        RestoreWLSettings();
    else
        RestoreSettings(group);
    SetUnits(group);
    const auto g = static_cast<std::size_t>(group);
    shown_[g] = Offsets(group);
    editing_[g] = false;
    startAmount_[g] = 0;
    if (QPushButton* toLast = saveToLast_[g]) {
        const int n = groups_[g].count->Position();
        toLast->setText(n < 10 ? QStringLiteral("Save to steps %1\u201310").arg(n)
                               : QStringLiteral("Save to step 10"));
    }
}

void ProgressionWindow::RestoreWLSettings() {
    const StepOffsets at = Offsets(1);
    Group& row = groups_[1];
    row.action->setCurrentIndex(ActionItem(record_[static_cast<std::size_t>(at.action)]));
    row.amountUpDown->SetPosition(record_[static_cast<std::size_t>(at.amount)]);
    ShowAmount(1);
    row.endSeq->setChecked(record_[static_cast<std::size_t>(at.endSeq)] != 0);
    // A kind of 1 checks "Winning Prog?", 2 checks "Losing Prog?", and any other value leaves both
    // unchecked.
    const std::uint8_t kind = record_[static_cast<std::size_t>(at.kind)];
    winProg_->setChecked(kind == 1);
    loseProg_->setChecked(kind == 2);
    EnableGroup(1, false);
}

void ProgressionWindow::RestoreSettings(int group) {
    const StepOffsets at = Offsets(group);
    Group& row = groups_[static_cast<std::size_t>(group)];
    row.action->setCurrentIndex(ActionItem(record_[static_cast<std::size_t>(at.action)]));
    row.amountUpDown->SetPosition(record_[static_cast<std::size_t>(at.amount)]);
    ShowAmount(group);
    row.endSeq->setChecked(record_[static_cast<std::size_t>(at.endSeq)] != 0);
    row.action->setEnabled(false);
    row.amount->setEnabled(false);
    row.amountUpDown->setEnabled(false);
}

// endSeq is tested because the default row never creates one. Only group 1 has the two
// progression-kind boxes.
void ProgressionWindow::EnableGroup(int group, bool on) {
    Group& row = groups_[static_cast<std::size_t>(group)];
    row.action->setEnabled(on);
    row.amount->setEnabled(on);
    row.amountUpDown->setEnabled(on);
    if (row.endSeq != nullptr) row.endSeq->setEnabled(on);
    if (group == 1) {
        winProg_->setEnabled(on);
        loseProg_->setEnabled(on);
    }
}

void ProgressionWindow::SetUnits(int group) {
    const int a = groups_[static_cast<std::size_t>(group)].action->currentIndex();
    // The amount is shown for every action except DoNothing and NewShoe. The "units" label is
    // shown only for SetBetTo through DecreaseBetBy.
    const bool amount = a != static_cast<int>(BetAction::DoNothing) && a != kLastAction;
    const bool units = a >= static_cast<int>(BetAction::SetBetTo) &&
                       a <= static_cast<int>(BetAction::DecreaseBetBy);
    SeeGroup(group, amount, units);
}

void ProgressionWindow::SeeGroup(int group, bool amountVisible, bool unitsVisible) {
    Group& row = groups_[static_cast<std::size_t>(group)];
    row.amount->setVisible(amountVisible);
    row.amountUpDown->setVisible(amountVisible);
    row.units->setVisible(unitsVisible);
}

// Writes the step the group's controls show at the offsets given (group 0: the default action).
void ProgressionWindow::StoreStep(int group, const StepOffsets& at) {
    const Group& row = groups_[static_cast<std::size_t>(group)];
    // An item index is stored as its low 8 bits.
    record_[static_cast<std::size_t>(at.action)] =
        static_cast<std::uint8_t>(row.action->currentIndex());
    record_[static_cast<std::size_t>(at.amount)] =
        static_cast<std::uint8_t>(row.amountUpDown->Position());
    if (group == 0) return;
    record_[static_cast<std::size_t>(at.endSeq)] = row.endSeq->isChecked() ? 1 : 0;
    // If both kind boxes were checked, losing (2) would win; the click handlers keep that from
    // happening.
    if (group == 1)
        record_[static_cast<std::size_t>(at.kind)] = loseProg_->isChecked()  ? 2
                                                     : winProg_->isChecked() ? 1
                                                                             : 0;
}

// Writes the step the count points to and locks the row. Checking the enable box also runs
// ProgEnableClick, which sets the enable byte to 7.
void ProgressionWindow::SaveButton(int group) {
    StoreStep(group, Offsets(group));
    EnableGroup(group, false);
    editing_[static_cast<std::size_t>(group)] = false;
    startAmount_[static_cast<std::size_t>(group)] = 0;
    progEnable_->setChecked(true);
    RefreshPreview();
}

void ProgressionWindow::SaveToLastStep(int group) {
    // Writes the shown step to every step from the current count through 10: a count of 7 fills
    // steps 7, 8, 9 and 10. SaveButton then rewrites step 7 and locks the row.
    for (int n = groups_[static_cast<std::size_t>(group)].count->Position(); n <= 10; ++n)
        StoreStep(group, TableOffsets(group, n));
    SaveButton(group);
}

// With "divide bet by" chosen, an amount of 0 becomes half a unit, so that no step divides by 0.
void ProgressionWindow::DivideGuard(int group) {
    Group& row = groups_[static_cast<std::size_t>(group)];
    if (row.action->currentIndex() == kDivide && row.amountUpDown->Position() == 0) {
        // Position 1 is half a unit. The text is set directly as ".5" instead of through
        // ShowAmount.
        row.amountUpDown->SetPosition(1);
        row.amount->setText(".5");
    }
}

void ProgressionWindow::StartAmount(int group) {
    const auto g = static_cast<std::size_t>(group);
    Group& row = groups_[g];
    const int action = row.action->currentIndex();
    const int position = row.amountUpDown->Position();
    // A new start amount is set only while the row is being edited and an action is chosen.
    if (!editing_[g] || action < 0 || action > kLastAction) return;
    // An amount the user set, one that is neither 0 nor the last start amount, survives a change
    // of action. For example, an amount stepped to 5 stays 5, but a start of 2 is replaced.
    if (position != 0 && position != startAmount_[g]) return; // the user's amount stays
    // In half units: 1 unit to set, increase or decrease by, a factor of 2 to multiply by.
    // Divide starts at 0, which the divide guard makes half a unit.
    static constexpr std::array<int, kLastAction + 1> kStart = {0, 2, 2, 2, 4, 0, 0};
    startAmount_[g] = kStart[static_cast<std::size_t>(action)];
    row.amountUpDown->SetPosition(startAmount_[g]);
    ShowAmount(group);
}

void ProgressionWindow::ShowAmount(int group) {
    const Group& row = groups_[static_cast<std::size_t>(group)];
    row.amount->setText(HalfUnits(row.amountUpDown->Position()));
}

// --- handlers ---

void ProgressionWindow::FormShow() {
    ShowAmount(0);
    SetUnits(0);
    for (int g = 1; g <= 5; ++g)
        SetSequence(g);
    editing_[0] = false;
    RefreshPreview();
    exit1_->setFocus();
}

void ProgressionWindow::FormClose() {
    // Only the checked state is written here. Unchecking has already zeroed the byte in
    // ProgEnableClick.
    if (progEnable_->isChecked()) record_[prog::ProgEnable] = 7;
    record_[prog::ProgReset] = static_cast<std::uint8_t>(prUpDown_->Position());
    record_[prog::StartBet] = static_cast<std::uint8_t>(sbUpDown_->Position());
}

// Marks the row as being edited, so StartAmount may change its amount. Group 0 has only an action,
// an amount and arrows to enable.
void ProgressionWindow::EditClick(int group) {
    editing_[static_cast<std::size_t>(group)] = true;
    if (group != 0) {
        EnableGroup(group, true);
        return;
    }
    Group& row = groups_[0];
    row.action->setEnabled(true);
    row.amount->setEnabled(true);
    row.amountUpDown->setEnabled(true);
}

void ProgressionWindow::ActionChange(int group) {
    // StartAmount runs first so that divide's start of 0 reaches DivideGuard and becomes half a
    // unit. SetUnits then shows the controls that fit the action.
    StartAmount(group);
    DivideGuard(group);
    SetUnits(group);
}

void ProgressionWindow::AmountUpDownClick(int group) {
    DivideGuard(group);
    ShowAmount(group);
}

void ProgressionWindow::SaveDefaultClick() {
    Group& row = groups_[0];
    // The default step always goes to its fixed offsets. The reset and start-bet positions are
    // saved with it.
    StoreStep(0, shown_[0]);
    editing_[0] = false;
    startAmount_[0] = 0;
    record_[prog::ProgReset] = static_cast<std::uint8_t>(prUpDown_->Position());
    record_[prog::StartBet] = static_cast<std::uint8_t>(sbUpDown_->Position());
    row.action->setEnabled(false);
    row.amount->setEnabled(false);
    row.amountUpDown->setEnabled(false);
    progEnable_->setChecked(true);
    RefreshPreview();
}

void ProgressionWindow::WinProgClick() {
    if (winProg_->isChecked()) loseProg_->setChecked(false);
}

void ProgressionWindow::LoseProgClick() {
    if (loseProg_->isChecked()) winProg_->setChecked(false);
}

void ProgressionWindow::ProgEnableClick() {
    // The record marks enabled testing with 7 and disabled with 0.
    record_[prog::ProgEnable] = progEnable_->isChecked() ? 7 : 0;
    RefreshPreview();
}

void ProgressionWindow::Clear1Click() {
    // Clears only the bytes before prog::ProgReset. The reset, the start bet and any later bytes
    // keep their values.
    std::fill(record_.begin(), record_.begin() + prog::ProgReset, std::uint8_t{0});
    for (int g = 1; g <= 5; ++g) {
        SpinButton* count = groups_[static_cast<std::size_t>(g)].count;
        count->SetPosition(count->Minimum());
    }
    lossUpDown_->SetPosition(0);
    groups_[0].action->setCurrentIndex(0);
    SeeGroup(0, false, false);
    progEnable_->setChecked(false);
    // Handles pending events before the rows are reloaded from the cleared record.
    ProcessMessages();
    for (int g = 1; g <= 5; ++g)
        SetSequence(g);
    editing_[0] = false;
    RefreshPreview();
}

void ProgressionWindow::Exit1Click() {
    close();
}

} // namespace qv::ui
