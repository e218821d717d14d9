// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the options window, at their places.

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>

#include "Fonts.h"
#include "OptionsWindow.h"
#include "Pictures.h"
#include "RadioGroup.h"
#include "Toolkit.h"
#include "options/SettingsFields.h"

namespace qv::ui {

namespace {
// The menu bar built in BuildMenu is 22 pixels high, so content rows start 4 pixels below it.
constexpr int kTop = 26; // below the menu bar

// Makes a 56×24 spin box limited to [low, high]. QSpinBox clamps any value into that range, so the
// box shows low until the caller sets another value.
QSpinBox* Spin(QWidget* parent, const char* name, int x, int y, int low, int high, int step) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(low, high);
    spin->setSingleStep(step);
    spin->setGeometry(x, y, 56, 24);
    spin->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    spin->findChild<QLineEdit*>()->setReadOnly(true); // changed only by its arrows
    return spin;
}

// A label whose top-left corner is at (x, y) and whose size is fitted to its text by adjustSize,
// so callers give no width.
QLabel* Text(QWidget* parent, const QString& text, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->move(x, y);
    label->adjustSize();
    return label;
}

// An edit standing in the gap of a radio item's caption (its run of blanks). The gap is widened
// with more blanks where the font would make it narrower than the edit.
QLineEdit* GapEdit(RadioGroup* group, int item, const char* name, int width = 64) {
    auto* edit = new QLineEdit(group);
    edit->setObjectName(name);
    edit->setMaxLength(7);
    QRadioButton* button = group->Item(item);
    QString text = button->text();
    // Index of the first non-blank character. Leading blanks of a caption, as in "   As Dollar
    // Amount:", are skipped, so they are never taken for the gap.
    const auto words = static_cast<qsizetype>(text.indexOf(QRegularExpression("\\S")));
    // The gap is the first run of three blanks after the first word. The single blanks between
    // words, as in "In Dollars:", are passed over.
    const auto gap = static_cast<qsizetype>(text.indexOf("   ", words));
    const QFontMetrics metrics = button->fontMetrics();
    // The run of blanks from the gap to the next non-blank character is measured in the button's
    // font. One blank at a time is inserted until the run is at least width + 10 pixels: 74 pixels
    // for the default width of 64, or 19 blanks if a blank measures 4 pixels.
    while (metrics.horizontalAdvance(
               text.mid(gap, text.indexOf(QRegularExpression("\\S"), gap) - gap)) < width + 10)
        text.insert(gap, ' ');
    button->setText(text);
    // Lays the group out again so the button's x, y and height, read below, match the lengthened
    // caption.
    group->layout()->activate();
    // Edit x = button's left edge + 22 pixels taken as the indicator's room + the width of the
    // caption's text before the gap + 2.
    const int x = button->x() + 22 + metrics.horizontalAdvance(text.left(gap)) + 2;
    // The 20-pixel-high edit is centred vertically on its radio button.
    edit->setGeometry(x, button->y() + (button->height() - 20) / 2, width, 20);
    // Keeps the edit stacked above the radio button it overlaps, so it is drawn and clicked on
    // top.
    edit->raise();
    return edit;
}
} // namespace

// Builds the player and deck spins, the penetration edit and slider, the continuous-shuffle box,
// and the dealer, surrender and double-after-split groups. Each group's click copies its checked
// item's index into a member field: 0 for the first caption, 1 for the second.
void OptionsWindow::BuildGameControls() {
    // The blanks in the caption put "Number of Decks" above the second spin at x 150, with the
    // first spin under "Number of Players".
    Text(this, "Number of Players    Number of Decks ", 16, kTop + 6);
    NPUpDown = Spin(this, "NPUpDown", 24, kTop + 26, game::NumPlayers.minimum,
                    game::NumPlayers.maximum, 1);
    NDUpDown =
        Spin(this, "NDUpDown", 150, kTop + 26, game::NumDecks.minimum, game::NumDecks.maximum, 2);
    NPUpDown->setValue(1);
    NDUpDown->setValue(2);
    // Connected after setValue(2), so the starting value does not pass through this handler. Only
    // later changes reach numDecks.
    connect(NDUpDown, &QSpinBox::valueChanged, this, [this](int v) { numDecks = v; });

    Label5 = Text(this, "Deck Penetration", 16, kTop + 62);
    PenText = new QLineEdit(this);
    PenText->setObjectName("PenText");
    PenText->setGeometry(130, kTop + 58, 40, 24);
    // PenText's events go to this window's eventFilter before the edit handles them.
    PenText->installEventFilter(this);
    PenLabel = Text(this, "percent", 176, kTop + 62);
    Penetration = new QSlider(Qt::Horizontal, this);
    Penetration->setObjectName("Penetration");
    // The slider covers the same bounds as the game::Penetration setting. Ticks are drawn every 5,
    // and both arrow and page steps move by 10.
    Penetration->setRange(game::Penetration.minimum, game::Penetration.maximum);
    Penetration->setTickInterval(5);
    Penetration->setTickPosition(QSlider::TicksBelow);
    Penetration->setSingleStep(10);
    Penetration->setPageStep(10);
    Penetration->setGeometry(16, kTop + 86, 220, 28);
    connect(Penetration, &QSlider::valueChanged, this, [this] { PenetrationChange(); });
    CShuffle = new QCheckBox("Continuous Shuffle", this);
    CShuffle->setObjectName("CShuffle");
    CShuffle->setGeometry(16, kTop + 118, 200, 22);
    connect(CShuffle, &QCheckBox::toggled, this, Handler([this] { CShuffleClick(); }));

    // dlrOptions becomes 0 for "stands on all 17's" and 1 for "hits on soft 17". The surrender and
    // DAS groups below follow the same index rule.
    DlrOptions = new RadioGroup("Dealer Options",
                                {"Dealer Stands on all 17's", "Dealer Hits on soft 17"}, this);
    DlrOptions->setObjectName("DlrOptions");
    DlrOptions->setGeometry(330, kTop + 2, 294, 66);
    DlrOptions->SetOnClick([this] { dlrOptions = DlrOptions->ItemIndex(); });
    SurrOptions = new RadioGroup("Surrender Options", {"No Surrender", "Late Surrender"}, this);
    SurrOptions->setObjectName("SurrOptions");
    SurrOptions->setGeometry(330, kTop + 72, 144, 66);
    SurrOptions->SetOnClick([this] { surrOptions = SurrOptions->ItemIndex(); });
    DAS = new RadioGroup("Double After Split", {"DAS Allowed", "DAS Not Allowed"}, this);
    DAS->setObjectName("DAS");
    DAS->setGeometry(480, kTop + 72, 144, 66);
    DAS->SetOnClick([this] { das = DAS->ItemIndex(); });
}

// Builds the bankroll and betting-unit groups. Each radio item carries a GapEdit set into the
// blanks of its caption, and the group's click goes to BankRollClick or BetUnitClick.
void OptionsWindow::BuildMoneyControls() {
    BankRoll = new RadioGroup(
        "Starting Bankroll",
        {"In Dollars:                     dollars", "In Units:                        units"},
        this);
    BankRoll->setObjectName("BankRoll");
    BankRoll->setGeometry(16, kTop + 146, 300, 66);
    BRDollar = GapEdit(BankRoll, 0, "BRDollar");
    BRUnit = GapEdit(BankRoll, 1, "BRUnit");
    BRDollar->setText("1");
    BRUnit->setText("1");
    BankRoll->SetOnClick([this] { BankRollClick(); });

    // The first caption's leading blanks lie before its first word. GapEdit starts its search
    // after them, so its edit goes into the blanks before "dollars".
    BetUnit = new RadioGroup("Betting Unit",
                             {"   As Dollar Amount:                         dollars",
                              "As Percent of Bankroll:                    percent"},
                             this);
    BetUnit->setObjectName("BetUnit");
    BetUnit->setGeometry(16, kTop + 216, 300, 66);
    BUDollar = GapEdit(BetUnit, 0, "BUDollar");
    BUPercent = GapEdit(BetUnit, 1, "BUPercent");
    BUDollar->setText("1");
    // The percent box starts at ".1", that is one tenth of a percent of the bankroll.
    BUPercent->setText(".1");
    // A unit below zero would bet negative amounts: the unit's boxes take no minus sign.
    for (QLineEdit* unit : {BUDollar, BUPercent})
        unit->setValidator(new QRegularExpressionValidator(QRegularExpression("[^-]*"), unit));
    BetUnit->SetOnClick([this] { BetUnitClick(); });
}

// Builds the table-limit spins inside a group box, the alarm check box, and the upper- and
// lower-limit groups. In each limit group, one amount edit serves both its second and third items.
void OptionsWindow::BuildLimitControls() {
    auto* limits = new QGroupBox("Table Limits", this);
    limits->setObjectName("GroupBox1");
    limits->setGeometry(330, kTop + 146, 294, 76);
    // Kept only to measure text in the label's font, which the limits box passes down to its
    // children.
    const QLabel* minimum = Text(limits, "Bet Minimum                       dollars", 10, 22);
    Text(limits, "Bet Maximum                     dollars", 10, 46);
    // The spin edits stand in the gaps of the two captions.
    const int spinX = 10 + minimum->fontMetrics().horizontalAdvance("Bet Maximum") + 6;
    // Both spins share spinX, 6 pixels past the width of "Bet Maximum", so they line up under each
    // other in the two captions' blanks.
    BLLUpDown =
        Spin(limits, "BLLUpDown", spinX, 18, game::BetLLim.minimum, game::BetLLim.maximum, 1);
    BULUpDown =
        Spin(limits, "BULUpDown", spinX, 42, game::BetULim.minimum, game::BetULim.maximum, 1);
    BLLUpDown->setValue(0);
    BULUpDown->setValue(200);

    Alarm = new QCheckBox("Audible Alarm ON", this);
    Alarm->setObjectName("Alarm");
    Alarm->setChecked(true);
    Alarm->setGeometry(340, kTop + 236, 200, 22);

    // Both limit groups have no title. The blanks in the second and third captions are widened by
    // GapEdit to the same 52-pixel room.
    ULGroup =
        new RadioGroup("",
                       {"No Upper Limit", "Stop Test at Upper Limit of                   Dollars",
                        "Reset Test after Winning                      Dollars"},
                       this);
    ULGroup->setObjectName("ULGroup");
    ULGroup->setGeometry(16, kTop + 288, 300, 82);
    ULDollars = GapEdit(ULGroup, 1, "ULDollars", 52);
    // Making this edit only widens the third caption's gap; the edit itself is hidden and no
    // pointer is kept.
    GapEdit(ULGroup, 2, "ULGap", 52)->hide(); // the same room in the third item
    // Moves the edit down by half the second item's height plus 1 pixel. This sets it on the line
    // between the second and third captions, whose gaps are then both beside it.
    ULDollars->move(ULDollars->x(), ULDollars->y() + ULGroup->Item(1)->height() / 2 + 1);
    ULDollars->setText("0");
    LLGroup =
        new RadioGroup("",
                       {"No Lower Limit", "Stop Test at Lower Limit of                Dollars",
                        "Reset Test after Losing                       Dollars"},
                       this);
    LLGroup->setObjectName("LLGroup");
    LLGroup->setGeometry(330, kTop + 288, 294, 82);
    LLDollars = GapEdit(LLGroup, 1, "LLDollars", 52);
    GapEdit(LLGroup, 2, "LLGap", 52)->hide();
    LLDollars->move(LLDollars->x(), LLDollars->y() + LLGroup->Item(1)->height() / 2 + 1);
    LLDollars->setText("0");
}

// Buttons are built from two tables. For each row, a button is made, placed at its x, wired to the
// member function in the row, and stored through the row's pointer-to-member field, so that field
// points to it after the call.
void OptionsWindow::BuildButtons() {
    struct Named {
        QPushButton** store;
        const char* name;
        const char* text;
        const char* hint;
        int x, w;
        void (OptionsWindow::*click)();
    };
    // Text buttons span x 16–186, 194–344 and 352–552, all on one row 28 pixels high at kTop +
    // 376.
    const Named buttons[] = {
        {&Button1, "Button1", "&Progression Systems", "Program Win-Loss Sequences", 16, 170,
         &OptionsWindow::Button1Click},
        {&Button2, "Button2", "&Tracking Systems", "Win-Loss Tracking, Bet Tracking", 194, 150,
         &OptionsWindow::Button2Click},
        {&Button3, "Button3", "Special Card Combinations", "blackjack, doubles, etc", 352, 200,
         &OptionsWindow::Button3Click},
    };
    for (const Named& b : buttons) {
        auto* button = new QPushButton(b.text, this);
        button->setObjectName(b.name);
        button->setToolTip(b.hint);
        button->setGeometry(b.x, kTop + 376, b.w, 28);
        // The member-function pointer is captured by value, so each lambda calls its own row's
        // method after the loop has moved on.
        connect(button, &QPushButton::clicked, this,
                Handler([this, click = b.click] { (this->*click)(); }));
        *b.store = button;
    }
    struct Picture {
        QToolButton** store;
        const char* name;
        const char* picture;
        const char* hint;
        int x;
        void (OptionsWindow::*click)();
    };
    // Picture buttons are 42 pixels square at x 16, 62, 532 and 578. The save and open buttons sit
    // at the left, and run and exit at the right.
    const Picture pictures[] = {
        {&SaveAs, "SaveAs", "btnsave.bmp", "Save Data in a File", 16, &OptionsWindow::SaveAsClick},
        {&Open2, "Open2", "btnopen.bmp", "Open a File", 62, &OptionsWindow::Open2Click},
        {&BitBtn1, "BitBtn1", "btnrun.bmp", "Run Test With New Settings", 532,
         &OptionsWindow::BitBtn1Click},
        {&BitBtn2, "BitBtn2", "btnexit.bmp", "Exit Without Changing Settings", 578,
         &OptionsWindow::BitBtn2Click},
    };
    for (const Picture& p : pictures) {
        auto* button = new QToolButton(this);
        button->setObjectName(p.name);
        button->setToolTip(p.hint);
        const QImage image = BuiltInPicture(p.picture);
        button->setIcon(QPixmap::fromImage(image));
        // The icon size is set to the picture's own size, so Qt draws the picture at full size
        // instead of its default icon size.
        button->setIconSize(image.size());
        button->setGeometry(p.x, kTop + 410, 42, 42);
        connect(button, &QToolButton::clicked, this,
                Handler([this, click = p.click] { (this->*click)(); }));
        *p.store = button;
    }
}

// Builds the menu bar: File (Save As, Open File), Special, Testing (Progression, Tracking) and
// Help. Each entry calls the same handler as the matching button, or the Help handlers.
void OptionsWindow::BuildMenu() {
    auto* bar = new QMenuBar(this);
    bar->setGeometry(0, 0, 640, 22);
    // Adds a disabled action whose text is three blanks, which only puts space between the bar's
    // entries.
    auto spacer = [bar] { bar->addAction(QStringLiteral("   "))->setEnabled(false); };
    QMenu* file = bar->addMenu("&File");
    connect(file->addAction("&Save As"), &QAction::triggered, this,
            Handler([this] { SaveAsClick(); }));
    connect(file->addAction("&Open File"), &QAction::triggered, this,
            Handler([this] { Open2Click(); }));
    spacer();
    // "Special" is an action on the bar itself, not a menu, so choosing it runs Button3Click at
    // once.
    connect(bar->addAction("&Special"), &QAction::triggered, this,
            Handler([this] { Button3Click(); }));
    spacer();
    QMenu* testing = bar->addMenu("&Testing");
    connect(testing->addAction("Progression"), &QAction::triggered, this,
            Handler([this] { Button1Click(); }));
    connect(testing->addAction("Tracking"), &QAction::triggered, this,
            Handler([this] { Button2Click(); }));
    spacer();
    QMenu* help = bar->addMenu("&Help");
    connect(help->addAction("&Contents"), &QAction::triggered, this,
            Handler([this] { Contents1Click(); }));
    connect(help->addAction("&About"), &QAction::triggered, this,
            Handler([this] { About1Click(); }));
}

} // namespace qv::ui
