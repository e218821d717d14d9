// SPDX-License-Identifier: GPL-3.0-or-later
#include "AboutBox.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "Fonts.h"
#include "sim/Version.h"

namespace qv::ui {

namespace {

// Serves both as the window title and as the large caption in the panel.
constexpr const char* kTitle = "Quorvane Progression Tester";

// A child widget does not paint its own background unless auto-fill is on, so the Window colour
// alone would not show on the panel.
void Fill(QWidget* widget, QColor colour) {
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, colour);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

// The label is parented at once and wraps its text at the width the panel's layout gives it.
QLabel* CentredLabel(const QString& text, const QFont& font, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace

AboutBox::AboutBox(QWidget* parent) : Window(parent) {
    setObjectName("AboutBox");
    setWindowTitle(kTitle);
    setFixedSize(435, 337);
    Fill(this, QColor(167, 164, 208));

    panel1_ = new QFrame(this);
    panel1_->setObjectName("Panel1");
    panel1_->setGeometry(32, 20, 361, 229);
    panel1_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Fill(panel1_, QColor(182, 173, 203));

    // The caption stands in the middle of the panel, the smaller lines below it.
    auto* layout = new QVBoxLayout(panel1_);
    layout->setContentsMargins(16, 16, 16, 16);
    // Spare height is split 3 to 2 between this stretch and the one before the version line. Three
    // fifths of it therefore lie above the caption and two fifths between the description and the
    // version.
    layout->addStretch(3);
    auto* caption = CentredLabel(kTitle, SerifFont(21), panel1_);
    caption->setObjectName("Caption");
    layout->addWidget(caption);
    layout->addSpacing(14);
    layout->addWidget(CentredLabel("A blackjack simulator for testing\nbetting progressions",
                                   SansFont(13), panel1_));
    layout->addStretch(2);
    layout->addWidget(CentredLabel(QString("Version ") + kProgramVersion, SansFont(12), panel1_));

    // The ampersand makes Alt+O the shortcut, and as the default button Okay answers the Enter
    // key. Either way, Okay1Click accepts the dialog.
    okay1_ = new QPushButton("&Okay", this);
    okay1_->setObjectName("Okay1");
    okay1_->setGeometry(184, 271, 75, 25);
    okay1_->setDefault(true);
    connect(okay1_, &QPushButton::clicked, this, [this] { Okay1Click(); });
}

void AboutBox::FormShow() {
    okay1_->setFocus();
}

} // namespace qv::ui
