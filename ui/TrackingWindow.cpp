// SPDX-License-Identifier: GPL-3.0-or-later
#include "TrackingWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <istream>
#include <ostream>

#include "Fonts.h"
#include "Palette.h"
#include "SpinButton.h"
#include "Toolkit.h"
#include "betting/BetAction.h"

namespace qv::ui {

namespace {

// Each control is centred within a row of this height.
constexpr int kRowHeight = 22;
constexpr int kPanelTop = 8;
constexpr int kPanelHeight = 246;
constexpr int kMemoTop = 262;
constexpr int kMemoHeight = 148;

QFrame* AddPanel(QWidget* parent, int x, int width) {
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    frame->setGeometry(x, kPanelTop, width, kPanelHeight);
    return frame;
}

QLabel* AddLabel(const QString& text, QWidget* parent, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->adjustSize();
    // A label 16 pixels high is moved down (22 - 16) / 2 = 3 pixels.
    label->move(x, y + (kRowHeight - label->height()) / 2);
    return label;
}

QCheckBox* AddCheck(const QString& caption, const QString& name, QWidget* parent, int x, int y) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->adjustSize();
    box->move(x, y + (kRowHeight - box->height()) / 2);
    return box;
}

// A read-only box with its spin button at its right; bound, the box shows the position.
SpinButton* AddSpin(const QString& boxName, const QString& name, int minimum, int maximum,
                    bool bound, QWidget* parent, int x, int y) {
    // The box is 38 pixels wide and the spin button starts right after it, so the pair spans 55
    // pixels; only the spin button is returned, and its box is reached by object name or through
    // Box().
    auto* box = new QLineEdit(parent);
    box->setObjectName(boxName);
    box->setGeometry(x, y, 38, kRowHeight);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight);
    auto* upDown = new SpinButton(minimum, maximum, parent);
    upDown->setObjectName(name);
    upDown->setGeometry(x + 38, y, 17, kRowHeight);
    if (bound) upDown->Bind(box);
    return upDown;
}

QPushButton* AddButton(const QString& caption, const QString& name, QWidget* parent, int x, int y,
                       int width) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(x, y, width, 26);
    // Not auto-default, so a button does not become the one Enter presses in a dialog just because
    // it has the focus.
    button->setAutoDefault(false);
    return button;
}

QPlainTextEdit* AddMemo(const QString& name, const QString& text, QWidget* parent, int x,
                        int width) {
    // Read-only, unfocusable and without wrapping or scroll bars, the memo only shows its fixed
    // text.
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(name);
    memo->setGeometry(x, kMemoTop, width, kMemoHeight);
    memo->setReadOnly(true);
    memo->setFocusPolicy(Qt::NoFocus);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setPlainText(text);
    return memo;
}

} // namespace

// The window has a fixed size because every control is placed at absolute pixel positions.
TrackingWindow::TrackingWindow(QWidget* parent) : Window(parent) {
    setObjectName("Tracking");
    setWindowTitle("Tracking Systems");
    setFixedSize(632, 453);
    setFont(SansFont(12));
    UseSettingsPalette(this);

    BuildBetTracking();
    BuildWinLossTracking();
    BuildMemos();
    exit1_ = AddButton("&Exit", "Exit1", this, 524, 418, 100);
    connect(exit1_, &QPushButton::clicked, this, Handler([this] { Exit1Click(); }));
}

// --- layout ---

void TrackingWindow::BuildBetTracking() {
    QFrame* panel = AddPanel(this, 8, 300);
    btEnable_ = AddCheck("Bet Tracking Enabled", "BTEnable", panel, 12, 12);
    AddLabel("Bet Tracking Reset Point at", panel, 12, 54);
    bcUpDown_ = AddSpin("BetCeiling", "BCUpDown", track::BetCeiling.minimum,
                        track::BetCeiling.maximum, false, panel, 190, 54);
    // This box is not bound to its spin button, so it is found by its object name and given its
    // text by BCUpDownClick and GetTrackingData.
    betCeiling_ = bcUpDown_->parentWidget()->findChild<QLineEdit*>("BetCeiling");
    betCeiling_->setText("1");
    AddLabel("units", panel, 252, 54);
    roundOff_ = AddCheck("Round Off Bets for Tracking", "RoundOff", panel, 12, 96);
    connect(btEnable_, &QCheckBox::toggled, this, Handler([this] { BTEnableClick(); }));
    connect(bcUpDown_, &SpinButton::Clicked, this, Handler([this] { BCUpDownClick(); }));
}

void TrackingWindow::BuildWinLossTracking() {
    QFrame* panel = AddPanel(this, 316, 308);
    wlEnable_ = AddCheck("Win/Loss Tracking Enabled", "WLEnable", panel, 12, 12);
    AddLabel("On Count of:", panel, 12, 54);
    // The count spin runs over the range of win/loss counts; its position picks which action and
    // amount entry the controls below show.
    wlUpDown_ = AddSpin("WLCount", "WLUpDown", track::WLAction.first, track::WLAction.last, true,
                        panel, 100, 54);
    wlUpDown_->SetPosition(0);

    // The action list stays disabled until Edit is pressed.
    wlAction_ = new QComboBox(panel);
    wlAction_->setObjectName("WLAction");
    for (const char* item : kBetActionItems)
        wlAction_->addItem(item);
    wlAction_->setGeometry(12, 90, 150, kRowHeight);
    wlAction_->setEnabled(false);
    wluUpDown_ = AddSpin("WLUnits", "WLUUpDown", track::WLUnitsPos.minimum,
                         track::WLUnitsPos.maximum, true, panel, 172, 90);
    wlUnits_ = wluUpDown_->Box();
    unit2_ = AddLabel("units", panel, 234, 90);
    unit2_->setObjectName("unit2");
    // The units controls start hidden; WLTracking and WLActionChange decide when they show.
    ShowUnits(false);

    auto* edit = AddButton("Edit", "Edit2", panel, 12, 128, 80);
    auto* save = AddButton("Save", "Save2", panel, 100, 128, 80);
    auto* clear = AddButton("Clear Data", "Clear2", panel, 188, 128, 100);

    reset1_ = AddCheck("Reset Win/Loss Tracking after", "Reset1", panel, 12, 180);
    wlrUpDown_ = AddSpin("WLReset", "WLRUpDown", track::WLReset.minimum, track::WLReset.maximum,
                         true, panel, 32, 210);
    AddLabel("shoes", panel, 94, 210);

    connect(wlEnable_, &QCheckBox::toggled, this, Handler([this] { WLEnableClick(); }));
    connect(wlUpDown_, &SpinButton::Clicked, this, Handler([this] { WLUpDownClick(); }));
    connect(wlAction_, &QComboBox::currentIndexChanged, this,
            Handler([this] { WLActionChange(); }));
    connect(edit, &QPushButton::clicked, this, Handler([this] { Edit2Click(); }));
    connect(save, &QPushButton::clicked, this, Handler([this] { Save2Click(); }));
    connect(clear, &QPushButton::clicked, this, Handler([this] { Clear2Click(); }));
}

void TrackingWindow::BuildMemos() {
    AddMemo("Memo1",
            "\n"
            "  For Bet Tracking purposes,\n"
            "  add the units won to the \n"
            "  units you are down.\n"
            "   \n"
            "  For example, you bet 4 units at\n"
            "  -10 and win.  Add 4 to -10.\n"
            "  You are now at -6 count.\n",
            this, 8, 300);
    AddMemo("Memo2",
            "\n"
            "  For Win-Loss Tracking purposes,\n"
            "  the count is the number of hands won\n"
            "  less the number of hands the dealer\n"
            "  has won.\n"
            "\n"
            "  For example, a count of -2 means the \n"
            "  dealer has won 2 more hands than you.\n",
            this, 316, 308);
}

// --- the record on a stream ---

void TrackingWindow::GetTrackingData(std::istream& in) {
    // Bytes are taken until the stream ends.
    int n = 0;
    char byte = 0;
    // A stream that ends early leaves the remaining bytes of record_ as they were, so the action
    // table keeps its earlier entries.
    while (n < track::Size && in.get(byte))
        record_[static_cast<std::size_t>(n++)] = static_cast<std::uint8_t>(byte);

    // Only the controls whose bytes were read take a value.
    auto read = [n](int offset) { return offset < n; };
    if (read(track::BetCeiling)) {
        bcUpDown_->SetPosition(record_[track::BetCeiling]);
        // The text comes from Position() after the position is set, so the box shows what the spin
        // button actually holds.
        betCeiling_->setText(QString::number(bcUpDown_->Position()));
    }
    if (read(track::BTEnable)) btEnable_->setChecked(record_[track::BTEnable] != 0);
    if (read(track::RoundOff)) roundOff_->setChecked(record_[track::RoundOff] != 0);
    if (read(track::WLEnable)) wlEnable_->setChecked(record_[track::WLEnable] != 0);
    if (read(track::WLResetOn)) reset1_->setChecked(record_[track::WLResetOn] != 0);
    if (read(track::WLReset)) wlrUpDown_->SetPosition(record_[track::WLReset]);
    if (read(track::WLUnitsPos)) wluUpDown_->SetPosition(record_[track::WLUnitsPos]);
}

void TrackingWindow::SetTrackingData(std::ostream& out) {
    auto flag = [](const QCheckBox* box) { return static_cast<std::uint8_t>(box->isChecked()); };
    record_[track::BetCeiling] = static_cast<std::uint8_t>(bcUpDown_->Position());
    record_[track::BTEnable] = flag(btEnable_);
    record_[track::RoundOff] = flag(roundOff_);
    record_[track::WLEnable] = flag(wlEnable_);
    record_[track::WLResetOn] = flag(reset1_);
    record_[track::WLReset] = static_cast<std::uint8_t>(wlrUpDown_->Position());
    record_[track::WLUnitsPos] = static_cast<std::uint8_t>(wluUpDown_->Position());
    // The whole record is written, including the action and amount bytes that were loaded or
    // stored by Save2Click.
    for (const std::uint8_t byte : record_)
        out.put(static_cast<char>(byte));
}

// --- operations and handlers ---

int TrackingWindow::Count() const {
    // The count can be negative; Memo2 gives -2 as an example.
    return wlUpDown_->Position();
}

void TrackingWindow::ShowUnits(bool visible) {
    unit2_->setVisible(visible);
    wlUnits_->setVisible(visible);
    wluUpDown_->setVisible(visible);
}

void TrackingWindow::WLTracking() {
    const int c = Count();
    // The count is an offset from track::WLAction, so a count of -2 reads the byte two places
    // before that offset.
    const std::uint8_t action = record_[static_cast<std::size_t>(track::WLAction + c)];
    // A stored byte above the last action leaves the list with no item selected.
    wlAction_->setCurrentIndex(action <= static_cast<int>(BetAction::NewShoe) ? action : -1);
    wluUpDown_->SetPosition(record_[static_cast<std::size_t>(track::WLUnits + c)]);
    wlAction_->setEnabled(false);
    wlUnits_->setEnabled(false);
    // The entry is only displayed here; Edit2Click unlocks it for changes.
    wluUpDown_->setEnabled(false);
    // Only "do nothing" hides the units here; choosing "new shoe/reshuffle" hides them too.
    ShowUnits(action != static_cast<int>(BetAction::DoNothing));
}

void TrackingWindow::FormShow() {
    // The entry for the current count is shown first, and pending events run before the Exit
    // button takes the focus.
    WLTracking();
    ProcessMessages();
    exit1_->setFocus();
}

void TrackingWindow::Edit2Click() {
    wlAction_->setEnabled(true);
    wlUnits_->setEnabled(true);
    wluUpDown_->setEnabled(true);
}

void TrackingWindow::Save2Click() {
    // The entry is stored under the count the spin button shows now, overwriting whatever was
    // there.
    const int c = Count();
    // An item index is stored as its low 8 bits.
    record_[static_cast<std::size_t>(track::WLAction + c)] =
        static_cast<std::uint8_t>(wlAction_->currentIndex());
    record_[static_cast<std::size_t>(track::WLUnits + c)] =
        static_cast<std::uint8_t>(wluUpDown_->Position());
    wlAction_->setEnabled(false);
    wlUnits_->setEnabled(false);
    // The controls lock again until Edit is pressed.
    wluUpDown_->setEnabled(false);
}

void TrackingWindow::WLActionChange() {
    const int a = wlAction_->currentIndex();
    // The units show only for actions that take an amount.
    ShowUnits(a != static_cast<int>(BetAction::DoNothing) &&
              a != static_cast<int>(BetAction::NewShoe));
}

void TrackingWindow::Clear2Click() {
    // Every action and every amount but the one of count +20 (offset 80); the flags stay.
    std::fill(record_.begin(), record_.begin() + 80, std::uint8_t{0});
    // After the table is cleared, the count returns to 0 and that entry is shown again.
    wlUpDown_->SetPosition(0);
    WLTracking();
}

void TrackingWindow::BTEnableClick() {
    // Checking one kind of tracking unchecks the other, so at most one is checked; unchecking one
    // leaves the other as it is.
    if (btEnable_->isChecked()) wlEnable_->setChecked(false);
}

void TrackingWindow::WLEnableClick() {
    if (wlEnable_->isChecked()) btEnable_->setChecked(false);
}

void TrackingWindow::BCUpDownClick() {
    // The unbound box has to be given the spin button's position by hand after each click.
    betCeiling_->setText(QString::number(bcUpDown_->Position()));
}

void TrackingWindow::Exit1Click() {
    // The window only closes; the settings stay in the controls and record_ until the next
    // SetTrackingData.
    close();
}

} // namespace qv::ui
