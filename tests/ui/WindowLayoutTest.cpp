// SPDX-License-Identifier: GPL-3.0-or-later
// Every window opens centred on the screen, and shows each of its texts whole with the fonts
// the program ships with: no caption runs past its control or out of its panel, and no line
// of a text box wraps or falls below its bottom.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <initializer_list>
#include <vector>

#include "AppFixture.h"
#include "ui/AboutBox.h"
#include "ui/ChartsWindow.h"
#include "ui/GraphWindow.h"
#include "ui/HelpWindow.h"
#include "ui/SplashScreen.h"
#include "ui/StudyWindow.h"
#include "ui/SystemsWindow.h"

namespace qv::ui {
namespace {

class WindowLayout : public test::AppFixture {
protected:
    // The program's windows besides the table, and those a test adds.
    std::vector<std::pair<const char*, QWidget*>>
    Windows(std::initializer_list<std::pair<const char*, QWidget*>> more = {}) {
        std::vector<std::pair<const char*, QWidget*>> all = {
            {"splash", &splash},
            {"options", strategy.get()},
            {"progression", progression.get()},
            {"tracking", tracking.get()},
            {"combinations", special.get()},
            {"limit", hitLimit.get()},
            {"about", &about},
            {"charts", &charts},
            {"systems", &systems},
        };
        all.insert(all.end(), more);
        return all;
    }

    SplashScreen splash;
    AboutBox about;
    ChartsWindow charts;
    SystemsWindow systems;
};

// The width a control needs to show its text whole. A push button's own size hint keeps a
// minimum width of its style's, which says nothing of its text.
int NeededWidth(const QWidget* w, const QString& text) {
    if (const auto* button = qobject_cast<const QPushButton*>(w)) {
        QString plain = text;
        plain.remove('&');
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        return button->fontMetrics().horizontalAdvance(plain) + icon + 8;
    }
    return w->sizeHint().width();
}

// What is clipped of the shown texts of a window, one line per fault.
QString ClippedTexts(QWidget* window) {
    QStringList faults;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window)) continue;
        const QString name =
            w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName();
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->wordWrap())
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            text = button->text();
        if (!text.trimmed().isEmpty()) {
            if (NeededWidth(w, text) > w->width())
                faults << QString("%1 \"%2\" needs %3 pixels, has %4")
                              .arg(name, text)
                              .arg(NeededWidth(w, text))
                              .arg(w->width());
            if (!w->parentWidget()->rect().contains(w->geometry()))
                faults << QString("%1 \"%2\" reaches out of its panel").arg(name, text);
        }
        if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
            for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next())
                if (b.layout()->lineCount() > 1)
                    faults << QString("%1 line \"%2\" wraps").arg(name, b.text());
            QTextCursor end(memo->document());
            end.movePosition(QTextCursor::End);
            if (memo->cursorRect(end).bottom() > memo->viewport()->height())
                faults << QString("%1 line \"%2\" is cut at the bottom")
                              .arg(name, memo->document()->lastBlock().text());
        }
    }
    return faults.join('\n');
}

void ExpectCentredAndWhole(QWidget* window, const char* name) {
    window->show();
    QApplication::processEvents();
    const QPoint screenCentre = window->screen()->availableGeometry().center();
    const QPoint centre = window->frameGeometry().center();
    EXPECT_LE((centre - screenCentre).manhattanLength(), 2)
        << name << ": centre " << centre.x() << "," << centre.y() << " on a screen centred at "
        << screenCentre.x() << "," << screenCentre.y();
    EXPECT_EQ(ClippedTexts(window).toStdString(), "") << name;
    window->hide();
}

TEST_F(WindowLayout, EveryWindowOpensCentredWithItsTextsWhole) {
    // The table with the widest texts it shows: the quick look's longest explanations, the
    // caption of an automatic run and of a missing chart.
    form->QWindowClick();
    form->SetCaption(Ctl::Q1, "Reset at designated number of shoes.");
    form->SetCaption(Ctl::Q2, "after 10 winning progression(s).");
    form->SetCaption(Ctl::Q3, "Adjusted bet for bet tracking point.");
    form->SetCaption(Ctl::Q4, "after 99  won and 99 lost.");
    form->SetCaption(Ctl::Q5, "at -10 win/loss tracking pt");
    form->SetVisible(Ctl::Suspend, true);
    ExpectCentredAndWhole(form.get(), "table");
    form->SetCaption(Ctl::Suspend, "    Unable to Load Data. Please check OPTIONS.");
    ExpectCentredAndWhole(form.get(), "table, missing chart");

    strategy->LoadOptionsData(kDefaultOptionsFile);
    for (const auto& [name, window] : Windows())
        ExpectCentredAndWhole(window, name);
}

// On an 800 x 600 screen (the offscreen platform's) every window fits whole: one laid out
// larger scrolls or shrinks, and none of its buttons falls off it.
TEST_F(WindowLayout, EveryWindowFitsASmallScreen) {
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(room.size(), QSize(800, 600));
    form->Graph1Click();
    QString error;
    const std::optional<HelpGuide> guide = ReadHelpFile(kHelpFile, &error);
    ASSERT_TRUE(guide) << error.toStdString();
    HelpWindow help(*guide);
    StudyWindow study;
    for (const auto& [name, window] : Windows({{"table", form.get()},
                                               {"graph", form->Graph()},
                                               {"help", &help},
                                               {"study", &study}})) {
        SCOPED_TRACE(name);
        window->show();
        QApplication::processEvents();
        EXPECT_TRUE(room.contains(window->frameGeometry()))
            << window->frameGeometry().width() << " x " << window->frameGeometry().height();
        for (const QPushButton* button : window->findChildren<QPushButton*>()) {
            if (!button->isVisible() || button->window() != window) continue;
            if (auto* scroll = qobject_cast<QScrollArea*>(window->findChild<QScrollArea*>());
                scroll && scroll->widget()->isAncestorOf(button)) {
                // On a page that scrolls: the scroll bars reach every part of the page.
                const QSize page = scroll->widget()->size(), view = scroll->viewport()->size();
                EXPECT_GE(scroll->horizontalScrollBar()->maximum(), page.width() - view.width());
                EXPECT_GE(scroll->verticalScrollBar()->maximum(), page.height() - view.height());
                continue;
            }
            const QRect place(button->mapTo(window, QPoint(0, 0)), button->size());
            EXPECT_TRUE(window->rect().contains(place)) << button->text().toStdString();
        }
        window->hide();
    }
}

TEST_F(WindowLayout, EveryMenuOfTheTableWindowFitsItsBar) {
    form->show();
    QApplication::processEvents();
    const auto* bar = form->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    for (QAction* item : bar->actions()) {
        if (item->text().isEmpty()) continue; // the gaps between the menus
        const QRect place = bar->actionGeometry(item);
        EXPECT_FALSE(place.isEmpty()) << item->text().toStdString() << " is in the overflow";
        EXPECT_LE(place.right(), bar->width()) << item->text().toStdString();
    }
}

} // namespace
} // namespace qv::ui
