// SPDX-License-Identifier: GPL-3.0-or-later
// The table window's Auto button, panels, modes and reset.

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "GraphWindow.h"
#include "StudyWindow.h"
#include "TableWindow.h"
#include "Toolkit.h"

namespace qv::ui {

void TableWindow::StartOrStopAuto() {
    if (alarmDue_) return; // the run that reached a limit is still finishing its deal
    table_->StartOrStopAuto();
    FlushNumbers();
    RefreshGraph();
    OpenDueAlarm();
}

void TableWindow::Graph1Click() {
    if (!graph_) graph_ = new GraphWindow(this);
    graph_->show();
    graph_->raise();
    graph_->activateWindow();
    RefreshGraph();
}

void TableWindow::Study1Click() {
    if (!study_) study_ = new StudyWindow(this);
    // A copy of exactly what the table is testing, and the data folder it reads its charts
    // from (the working folder, unless the table was given one).
    const QString folder = table_->DataFolder().empty()
                               ? QDir::currentPath()
                               : QString::fromStdString(table_->DataFolder());
    study_->TakeSettings(table_->Options(), folder);
    study_->show();
    study_->raise();
    study_->activateWindow();
}

void TableWindow::RefreshGraph() {
    if (!graph_ || !graph_->isVisible()) return;
    const Table& t = *table_;
    graph_->Refresh(t.BankrollPath(), t.Bets().StartBankRoll, t.Bets().UpperLimit,
                    t.Bets().LowerLimit);
}

void TableWindow::Stats1Click() {
    Table& t = *table_;
    t.ShowStatsPanel(true);
    if (!t.GraphicsOn()) {
        FlushNumbers();
        ui::ProcessMessages();
        Wait(2000);
        t.ShowStatsPanel(false);
    }
}

void TableWindow::QWindowClick() {
    QAction* item = menuItems_[static_cast<std::size_t>(MenuItem::QWindow)];
    if (item->isChecked()) {
        item->setChecked(false);
        table_->ShowQuickLookPanel(false);
        return;
    }
    SetCaption(Ctl::Q1, "If there is no special progression");
    SetCaption(Ctl::Q2, "action, no text will be displayed.");
    for (Ctl q : {Ctl::Q3, Ctl::Q4, Ctl::Q5})
        SetCaption(q, "");
    item->setChecked(true);
    table_->OpenQuickLook();
    ProcessMessages();
}

void TableWindow::TWindowClick() {
    QAction* item = menuItems_[static_cast<std::size_t>(MenuItem::TWindow)];
    const bool open = !item->isChecked();
    item->setChecked(open);
    SetVisible(Ctl::Panel1, open);
}

void TableWindow::Reset() {
    table_->Reset();
    FlushNumbers();
    RefreshGraph();
}

void TableWindow::ChooseTester() {
    table_->ChooseTester();
    FlushNumbers();
}

void TableWindow::ChooseNormalPlay() {
    table_->ChooseNormalPlay();
    FlushNumbers();
}

QLineEdit* TableWindow::NextBet() const {
    return qobject_cast<QLineEdit*>(controls_[static_cast<std::size_t>(Ctl::nextbet)]);
}

void TableWindow::BetBoxLeft() {
    TakeBet();
}

bool TableWindow::TakeBet() {
    // The error box takes the focus from the bet box, which Qt reports as leaving it.
    if (betErrorShown_) return false;
    QLineEdit* edit = NextBet();
    TypedBetHold held = TypedBetHold::AsTyped;
    try {
        held = table_->TakeTypedBet(edit->text().toStdString());
    } catch (const std::exception& e) {
        betErrorShown_ = true;
        ShowError(QString::fromUtf8(e.what()));
        betErrorShown_ = false;
        return false;
    }
    edit->setModified(false);
    FlushNumbers();
    const QString limit = held == TypedBetHold::ToMaximum ? "maximum" : "minimum";
    heldBetNote_->setText(QStringLiteral("held to the table %1, $%2").arg(limit, edit->text()));
    heldBetNote_->adjustSize();
    heldBetNote_->setVisible(held != TypedBetHold::AsTyped);
    return true;
}

bool TableWindow::TakeTypedBet() {
    // A click on a button or a menu leaves the focus in the box, so Qt does not report that
    // the box was left.
    const QLineEdit* edit = NextBet();
    if (!edit->isHidden() && edit->isModified()) return TakeBet();
    return true;
}

void TableWindow::FocusNextAction() {
    QLineEdit* edit = NextBet();
    if (!table_->NormalPlay()) heldBetNote_->hide(); // no typed bet outside Normal Play
    if (table_->NormalPlay() && edit->isVisibleTo(this)) {
        edit->setFocus();
        edit->selectAll();
    } else {
        dealNow_->setFocus();
    }
}

} // namespace qv::ui
