// SPDX-License-Identifier: GPL-3.0-or-later
// The widgets of the table window, at their places.

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "Fonts.h"
#include "Pictures.h"
#include "TableWindow.h"
#include "Toolkit.h"
#include "TopBar.h"

namespace qv::ui {

namespace {
// Colours by RGB value, each used by the builders below for text or panel ground.
constexpr QColor kSilver(192, 192, 192);
constexpr QColor kNavy(0, 0, 128);
constexpr QColor kRed(255, 0, 0);
constexpr QColor kDarkTeal(0, 96, 96);
constexpr QColor kMaroon(128, 0, 0);
// Both the fixed width of each quick-look line and the width its font is fitted to, less 2 pixels,
// come from this value.
constexpr int kQuickLookWidth = 228; // a quick-look line, within its panel

// QLabel draws its text in the palette's WindowText colour, so this sets the text colour.
void SetColor(QWidget* w, QColor color) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, color);
    w->setPalette(p);
}

// The panel fills its own background, so the table picture under it does not show through.
QFrame* Panel(QWidget* parent, QRect geometry, QFrame::Shadow shadow) {
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | shadow);
    panel->setLineWidth(1);
    panel->setGeometry(geometry);
    panel->setAutoFillBackground(true);
    return panel;
}

// A label the engine cannot reach: it is not entered in controls_.
QLabel* StaticLabel(QWidget* parent, int x, int y, const QString& text, QColor color,
                    const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    SetColor(label, color);
    label->move(x, y);
    label->adjustSize();
    return label;
}
} // namespace

// Entering the label in controls_ is what lets SetCaption, SetNumber and SetVisible reach it by
// its Ctl; adjustSize fits it to the first caption.
QLabel* TableWindow::AddLabel(Ctl control, QWidget* parent, int x, int y, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->move(x, y);
    label->adjustSize();
    controls_[static_cast<std::size_t>(control)] = label;
    return label;
}

// The client area is fixed at 631 by 434; the picture label starts at y 20, under the top bars,
// which run from y -3 to 21 and overlap it by a pixel.
void TableWindow::BuildClientArea() {
    client_ = new QWidget(this);
    client_->setFixedSize(631, 434);
    client_->setFont(SansFont(14));
    image1_ = new QLabel(client_);
    image1_->setGeometry(0, 20, 632, 414);
    image1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    struct HandLabel {
        Ctl control;
        int x, y;
        const char* caption;
        bool visible;
    };
    // Each row: control, position, first caption and whether it shows at start; the first hand and
    // its dealer label show, the three split hands and their dealer labels start hidden.
    const HandLabel hands[] = {
        {Ctl::Label4, 377, 82, "0", true},         {Ctl::text_1, 365, 189, "0", true},
        {Ctl::text1, 385, 189, "start", true},     {Ctl::dealer, 350, 218, "dealer", true},
        {Ctl::Split1, 365, 258, "0", false},       {Ctl::text_s1, 385, 258, "start", false},
        {Ctl::dealer2, 350, 282, "dealer", false}, {Ctl::Split2, 365, 318, "0", false},
        {Ctl::text_s2, 385, 318, "start", false},  {Ctl::dealer3, 350, 342, "dealer", false},
        {Ctl::Split3, 365, 376, "0", false},       {Ctl::text_s3, 385, 376, "start", false},
        {Ctl::dealer4, 350, 400, "dealer", false},
    };
    const QFont small = SansFont(9);
    for (const HandLabel& h : hands) {
        QLabel* label = AddLabel(h.control, client_, h.x, h.y, h.caption);
        label->setFont(small);
        SetColor(label, kSilver);
        label->setVisible(h.visible);
    }
    auto* suspend = AddLabel(Ctl::Suspend, client_, 47, 250,
                             "Graphics suspended to increase speed of calculations.");
    suspend->setGeometry(47, 250, 520, 27);
    suspend->setAlignment(Qt::AlignCenter);
    // FitFont is given both texts listed and the label's width of 520.
    suspend->setFont(FitFont(SerifFont(24),
                             {"Graphics suspended to increase speed of calculations.",
                              "    Unable to Load Data. Please check OPTIONS."},
                             suspend->width()));
    // Dark teal on a light ground: on the green of the table it could hardly be read.
    SetColor(suspend, kDarkTeal);
    // A light ground of its own, painted because autoFill is on, behind the dark teal text.
    QPalette ground = suspend->palette();
    ground.setColor(QPalette::Window, QColor(250, 247, 232));
    suspend->setPalette(ground);
    suspend->setAutoFillBackground(true);
    suspend->hide();
}

void TableWindow::BuildTopBars() {
    // Starting one pixel left of and three above the client area, the panel's top and left frame
    // edges fall outside it; 358 wide, it ends at x 357.
    QFrame* panel2 = Panel(client_, QRect(-1, -3, 358, 24), QFrame::Sunken);
    controls_[static_cast<std::size_t>(Ctl::Panel2)] = panel2;
    QFont bold = SansFont(10);
    bold.setBold(true);
    const QFont figure = SansFont(13);
    QLabel* perHand = StaticLabel(panel2, 7, 4, "per hand:", kRed, bold);
    QLabel* ph = AddLabel(Ctl::PHLabel, panel2, 65, 4, "");
    ph->setFont(figure);
    SetColor(ph, kRed);
    QLabel* nextBet = StaticLabel(panel2, 127, 4, "next bet:", kNavy, bold);
    QLabel* bet = AddLabel(Ctl::Label1, panel2, 179, 4, "");
    // The bet box is placed over the Label1 figure and starts hidden; SetVisible on nextbet shows
    // it and arranges this bar again.
    auto* nextbet = new QLineEdit(panel2);
    nextbet->setObjectName("nextbet");
    nextbet->setGeometry(180, 3, 30, 18);
    nextbet->hide();
    controls_[static_cast<std::size_t>(Ctl::nextbet)] = nextbet;
    QLabel* previous = StaticLabel(panel2, 214, 4, "previous: $", kNavy, bold);
    QLabel* old = AddLabel(Ctl::oldwinnings, panel2, 280, 4, "");
    old->setFont(figure);
    SetColor(old, kNavy);
    // The flag marks the three labels whose text the engine sets.
    topBars_[0] = std::make_unique<TopBar>(panel2);
    for (QLabel* label : {perHand, ph, nextBet, bet, previous, old})
        topBars_[0]->Add(label, label == ph || label == bet || label == old);
    topBars_[0]->Cover(bet, nextbet);
    // Beside the bet box, on the table below the bar: a typed bet held to a table limit.
    heldBetNote_ = new QLabel(client_);
    heldBetNote_->setObjectName("HeldBetNote");
    QFont note = SansFont(12);
    note.setBold(true);
    heldBetNote_->setFont(note);
    SetColor(heldBetNote_, QColor(255, 236, 130));
    QPalette noteGround = heldBetNote_->palette();
    noteGround.setColor(QPalette::Window, QColor(20, 36, 28));
    heldBetNote_->setPalette(noteGround);
    heldBetNote_->setAutoFillBackground(true); // readable over the picture's lettering
    heldBetNote_->setContentsMargins(5, 1, 5, 2);
    // The note is a child of client_, not of the bar, so it can sit at y 22, just below the bar's
    // lower edge.
    heldBetNote_->move(120, 22);
    heldBetNote_->hide();

    // The second bar starts at x 357, where the first one's 358 pixels from x -1 end, and reaches
    // x 630 of the 631-pixel client area.
    QFrame* panel3 = Panel(client_, QRect(357, -3, 273, 24), QFrame::Sunken);
    QLabel* current = StaticLabel(panel3, 7, 6, "current: $", kNavy, bold);
    QLabel* bankroll = AddLabel(Ctl::newwinnings, panel3, 68, 6, "");
    QLabel* counter = StaticLabel(panel3, 143, 6, "counter:", kNavy, bold);
    QLabel* deals = AddLabel(Ctl::counter1, panel3, 192, 6, "");
    topBars_[1] = std::make_unique<TopBar>(panel3);
    for (QLabel* label : {current, bankroll, counter, deals})
        topBars_[1]->Add(label, label == bankroll || label == deals);
}

void TableWindow::BuildTrackingPanel() {
    // Within the felt: the table's rail at the right edge stays in view.
    QFrame* panel1 = Panel(client_, QRect(560, 152, 62, 257), QFrame::Raised);
    QPalette p = panel1->palette();
    p.setColor(QPalette::Window, kSilver);
    panel1->setPalette(p);
    controls_[static_cast<std::size_t>(Ctl::Panel1)] = panel1;
    const QFont font = SansFont(9);
    struct Item {
        std::optional<Ctl> control;
        int x, y;
        const char* caption;
    };
    // Entries without a control are fixed captions; those with one are figures the engine writes
    // to.
    const Item items[] = {
        {Ctl::tracklabel, 5, 7, "win/loss"},
        {{}, 5, 21, "count:"},
        {Ctl::test8, 5, 35, "n"},
        {{}, 3, 62, "WINS"},
        {Ctl::test1, 5, 74, "0"},
        {{}, 5, 92, "in row"},
        {Ctl::test3, 5, 104, "0"},
        {{}, 5, 122, "prog"},
        {Ctl::test5, 5, 138, "0"},
        {{}, 3, 158, "LOSSES"},
        {Ctl::test2, 5, 172, "0"},
        {{}, 5, 188, "in row"},
        {Ctl::test4, 5, 204, "0"},
        {{}, 5, 220, "prog"},
        {Ctl::test6, 5, 235, "0"},
    };
    for (const Item& item : items) {
        QLabel* label = item.control
                            ? AddLabel(*item.control, panel1, item.x, item.y, item.caption)
                            : StaticLabel(panel1, item.x, item.y, item.caption, Qt::black, font);
        // The figures in bold, so that they stand apart from the captions above them.
        QFont own = QString(item.caption) == "WINS" ? SansFont(11) : font;
        // Only the WINS caption is set in the larger size 11; every entry with a control is bold
        // except tracklabel, whose first caption is win/loss.
        own.setBold(item.control && *item.control != Ctl::tracklabel);
        label->setFont(own);
        SetColor(label, Qt::black);
        // A minimum width of 54 leaves room for longer figures: from x 5 they end at 59, inside
        // the 62-pixel panel.
        label->setMinimumWidth(54);
    }
}

void TableWindow::BuildPanels() {
    // The stats panel starts hidden and its Okay button hides it again.
    QFrame* stats = Panel(client_, QRect(120, 272, 393, 156), QFrame::Raised);
    stats->setLineWidth(2);
    controls_[static_cast<std::size_t>(Ctl::StatsPanel)] = stats;
    StaticLabel(stats, 20, 38, "Total Bet", Qt::black, SansFont(14));
    AddLabel(Ctl::bettotal, stats, 104, 38, "")->setMinimumWidth(200);
    StaticLabel(stats, 20, 70, "Winnings/Total Bet", Qt::black, SansFont(14));
    AddLabel(Ctl::ELabel, stats, 176, 70, "0")->setMinimumWidth(150);
    // Alt+O stays the Options menu's.
    auto* okay = new QPushButton("O&kay", stats);
    okay->setGeometry(163, 114, 75, 25);
    okay->setObjectName("Okay1");
    connect(okay, &QPushButton::clicked, stats, &QWidget::hide); // Okay1Click
    stats->hide();

    QFrame* qpanel = Panel(client_, QRect(392, 24, 240, 105), QFrame::Raised);
    QPalette p = qpanel->palette();
    p.setColor(QPalette::Window, kSilver);
    qpanel->setPalette(p);
    controls_[static_cast<std::size_t>(Ctl::QPanel)] = qpanel;
    // The five quick-look lines, 19 or 20 pixels apart from y 3 to 82.
    const Ctl lines[] = {Ctl::Q1, Ctl::Q2, Ctl::Q3, Ctl::Q4, Ctl::Q5};
    const int ys[] = {3, 22, 42, 62, 82};
    // The longest explanations, with counts of two digits, fit the panel.
    const QFont font = FitFont(
        SansFont(15),
        {"If there is no special progression", "action, no text will be displayed.",
         "Reset at designated number of shoes.", "Adjusted bet for bet tracking point.",
         "Reset after exceeding upper limit.", "after 10 winning progression(s).",
         "after 99  won and 99 lost.", "at -10 win/loss tracking pt", "Multiplied bet by 127.5"},
        kQuickLookWidth - 2);
    for (int i = 0; i < 5; ++i) {
        QLabel* q = AddLabel(lines[i], qpanel, 8, ys[i], "");
        q->setFont(font);
        SetColor(q, kMaroon);
        // A fixed width keeps a long text from widening the label: at x 8 and 228 wide, each line
        // ends at 236, inside the 240-pixel panel.
        q->setFixedWidth(kQuickLookWidth);
    }
    qpanel->hide();
}

void TableWindow::BuildButtons() {
    // Each entry names the pointer the new button is stored in, its geometry, a resource picture
    // and the text used when no picture loads.
    struct ButtonPlace {
        QPushButton** store;
        int x, y, w, h;
        QString picture;
        QString text;
    };
    QPushButton* reset = nullptr;
    QPushButton* options = nullptr;
    const ButtonPlace places[] = {
        {&reset, 176, 129, 65, 24, ":/pictures/btnreset.bmp", "RESET"},
        {&options, 248, 129, 81, 24, ":/pictures/btnoptions.bmp", "OPTIONS"},
        {&autoBtn_, 336, 129, 65, 24, "", "AUTO"},
        {&dealNow_, 408, 129, 65, 24, ":/pictures/btndeal.bmp", "DEAL"},
    };
    for (const ButtonPlace& b : places) {
        auto* button = new QPushButton(client_);
        button->setGeometry(b.x, b.y, b.w, b.h);
        // Tab focus only: a click on a button does not take the focus away from the bet box or
        // DEAL.
        button->setFocusPolicy(Qt::TabFocus);
        // AUTO has no resource picture, so it shows its text here; the constructor may later put
        // btnauto2.bmp on it.
        const QImage picture = b.picture.isEmpty() ? QImage() : QImage(b.picture);
        if (!picture.isNull()) {
            button->setIcon(QPixmap::fromImage(picture));
            button->setIconSize(picture.size());
        } else {
            button->setText(b.text);
        }
        *b.store = button;
    }
    reset->setObjectName("BitBtn1");
    options->setObjectName("OptButton");
    autoBtn_->setObjectName("AutoBtn");
    dealNow_->setObjectName("DealNow");
    // Enter deals, also from the bet box; it never resets the test.
    for (QPushButton* button : {reset, options, autoBtn_})
        button->setAutoDefault(false);
    dealNow_->setDefault(true);
    reset->setToolTip("Start the test again");
    options->setToolTip("Change the settings");
    autoBtn_->setToolTip("Deal hand after hand, the table not drawn, until clicked again (Alt+A)");
    dealNow_->setToolTip("Deal one hand (Alt+D, or Enter)");
    // The shortcuts click the buttons, so Alt+D and Alt+A go through the same Command slots as a
    // mouse click.
    const std::pair<QKeySequence, QPushButton*> keys[] = {{QKeySequence("Alt+D"), dealNow_},
                                                          {QKeySequence("Alt+A"), autoBtn_}};
    for (const auto& [key, button] : keys)
        connect(new QShortcut(key, this), &QShortcut::activated, button, &QPushButton::click);
    // A command whose typed bet is refused does not run at all.
    connect(dealNow_, &QPushButton::clicked, this, Command([this] { DealByHand(); }));
    connect(options, &QPushButton::clicked, this, Command([this] { OptButtonClick(); }));
    connect(autoBtn_, &QPushButton::clicked, this, Command([this] { StartOrStopAuto(); }));
    connect(reset, &QPushButton::clicked, this, Command([this] { Reset(); }));
    // Leaving the box uses Handler, not Command: it takes no typed bet first and does not move the
    // focus.
    connect(NextBet(), &QLineEdit::editingFinished, this, Handler([this] { BetBoxLeft(); }));
    // The filter catches Enter in the box, for eventFilter to take the bet and click DEAL.
    NextBet()->installEventFilter(this);
}

namespace {
// The gap between two entries of the menu bar: narrow enough that every entry, Study
// included, fits the table window's width.
void AddSpacer(QMenuBar* bar) {
    // An empty, disabled action: it takes a little room and cannot be chosen.
    bar->addAction(QString())->setEnabled(false);
}
} // namespace

void TableWindow::OnTrigger(QAction* item, void (TableWindow::*handler)()) {
    // A checkable item's mark is the handler's to set: undo Qt's own toggle first.
    connect(item, &QAction::triggered, this, Handler([this, item, handler] {
                // With Window Open unchecked, a click makes Qt check it; this line unchecks it,
                // and QWindowClick then sets the mark it decides on. If the typed bet is refused,
                // the mark stays as it was before the click.
                if (item->isCheckable()) item->setChecked(!item->isChecked());
                if (!TakeTypedBet()) return;
                (this->*handler)();
                FocusNextAction();
            }));
}

void TableWindow::BuildOptionsMenu(QMenuBar* bar) {
    // Configure, Open a System and Shuffle Now use Command; Exit goes through OnTrigger, which
    // does the same for an item that is not checkable.
    QMenu* options = bar->addMenu("&Options");
    connect(options->addAction("&Configure"), &QAction::triggered, this,
            Command([this] { Strategy1Click(); }));
    QAction* openSystem = options->addAction(QStringLiteral("Open a S&ystem\u2026"));
    openSystem->setObjectName("OpenSystem");
    connect(openSystem, &QAction::triggered, this, Command([this] { OpenSystemClick(); }));
    connect(options->addAction("&Shuffle Now"), &QAction::triggered, this,
            Command([this] { ShuffleNow(); }));
    options->addSeparator();
    OnTrigger(options->addAction("&Exit"), &TableWindow::Exit1Click);
}

void TableWindow::BuildModeMenus(QMenuBar* bar) {
    QMenu* mode = bar->addMenu("&Mode");
    // Tester starts checked and Normal Play not; they are in no action group and OnTrigger undoes
    // Qt's own toggle, so after a click their marks are what the handlers set.
    QAction* tester = mode->addAction("Tester");
    tester->setCheckable(true);
    tester->setChecked(true);
    QAction* normal = mode->addAction("Normal Play");
    normal->setCheckable(true);
    // Entered in menuItems_, the items can be checked, unchecked, enabled and disabled by the
    // engine through SetChecked and SetEnabled.
    menuItems_[static_cast<std::size_t>(MenuItem::Tester1)] = tester;
    menuItems_[static_cast<std::size_t>(MenuItem::NormalPlay1)] = normal;
    OnTrigger(tester, &TableWindow::ChooseTester);
    OnTrigger(normal, &TableWindow::ChooseNormalPlay);
    AddSpacer(bar);
    QMenu* quick = bar->addMenu("&Quick Look");
    QAction* qwindow = quick->addAction("Window Open");
    qwindow->setCheckable(true);
    menuItems_[static_cast<std::size_t>(MenuItem::QWindow)] = qwindow;
    OnTrigger(qwindow, &TableWindow::QWindowClick);
    // The menu's own action, so that SetEnabled on Quick1 acts on the whole Quick Look menu.
    menuItems_[static_cast<std::size_t>(MenuItem::Quick1)] = quick->menuAction();
}

// The bar's entries from left to right: Options, Charts, Tracking, Stats, Graph, Study, Help, Mode
// and Quick Look, with a spacer between neighbours.
void TableWindow::BuildMenu() {
    auto* bar = new QMenuBar(this);
    BuildOptionsMenu(bar);
    AddSpacer(bar);
    connect(bar->addAction("&Charts"), &QAction::triggered, this,
            Command([this] { Chart1Click(); }));
    AddSpacer(bar);
    QMenu* tracking = bar->addMenu("&Tracking");
    QAction* twindow = tracking->addAction("&Window Open");
    twindow->setCheckable(true);
    twindow->setChecked(true);
    menuItems_[static_cast<std::size_t>(MenuItem::TWindow)] = twindow;
    OnTrigger(twindow, &TableWindow::TWindowClick);
    AddSpacer(bar);
    OnTrigger(bar->addAction("&Stats"), &TableWindow::Stats1Click);
    AddSpacer(bar);
    OnTrigger(bar->addAction("&Graph"), &TableWindow::Graph1Click);
    AddSpacer(bar);
    OnTrigger(bar->addAction("St&udy\u2026"), &TableWindow::Study1Click);
    AddSpacer(bar);
    QMenu* help = bar->addMenu("&Help");
    connect(help->addAction("&Contents"), &QAction::triggered, this,
            Command([this] { ContentsClick(); }));
    connect(help->addAction("&About"), &QAction::triggered, this,
            Command([this] { About1Click(); }));
    AddSpacer(bar);
    BuildModeMenus(bar);

    // client_ is added to this layout, so BuildClientArea has to have run before BuildMenu.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The menu bar sits above client_, and SetFixedSize holds the window at the size of the two
    // together, so it cannot be resized.
    layout->setMenuBar(bar);
    layout->addWidget(client_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace qv::ui
