// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "ModalHelpers.h"
#include "ui/AboutBox.h"
#include "ui/HelpWindow.h"
#include "ui/SplashScreen.h"
#include "ui/Toolkit.h"

namespace qv::ui {
namespace {

// ---- Splash window -------------------------------------------------------------------------

TEST(SplashScreen, KeysThatTypeACharacterStartTheTableOthersDoNot) {
    // A row gives the key, the text the platform types for it, its modifiers, and whether the
    // start callback should run.
    struct Row {
        const char* name;
        int key;
        const char* text; // what the platform types for the key
        Qt::KeyboardModifiers modifiers;
        bool starts;
    };
    const Row rows[] = {
        {"Enter", Qt::Key_Return, "\r", Qt::NoModifier, true},
        {"keypad Enter", Qt::Key_Enter, "\r", Qt::KeypadModifier, true},
        {"Escape", Qt::Key_Escape, "\x1b", Qt::NoModifier, true},
        {"Space", Qt::Key_Space, " ", Qt::NoModifier, true},
        {"letter", Qt::Key_Q, "q", Qt::NoModifier, true},
        {"digit", Qt::Key_7, "7", Qt::NoModifier, true},
        {"Left", Qt::Key_Left, "", Qt::KeypadModifier, false},
        {"F1", Qt::Key_F1, "", Qt::NoModifier, false},
        {"Shift", Qt::Key_Shift, "", Qt::ShiftModifier, false},
        {"Ctrl", Qt::Key_Control, "", Qt::ControlModifier, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a fresh splash so one key's starts cannot carry into the next.
        SplashScreen splash;
        int starts = 0;
        splash.SetStart([&starts] { ++starts; });
        splash.show();
        // The rows show that keys typing text start the table, while Left, F1 and the bare
        // modifiers, which type no text, do not.
        QKeyEvent press(QEvent::KeyPress, row.key, row.modifiers, QString::fromLatin1(row.text));
        QApplication::sendEvent(&splash, &press);
        EXPECT_EQ(starts, row.starts ? 1 : 0);
        // No key closes the window by itself: Escape in particular starts, it does not cancel.
        EXPECT_TRUE(splash.isVisible());
    }
}

TEST(SplashScreen, AClickOnThePictureStartsTheTable) {
    SplashScreen splash;
    EXPECT_EQ(splash.size(), QSize(640, 480));
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    ASSERT_FALSE(splash.Image1()->pixmap().isNull());
    EXPECT_EQ(splash.Image1()->pixmap().size(), QSize(640, 480));

    // What the table's start does: hide the splash and run the table modally.
    int starts = 0;
    // Runs a nested modal dialog inside the start callback. The timer accepts it, so sendEvent
    // returns, and the test checks that the splash was hidden and started exactly once.
    splash.SetStart([&] {
        ++starts;
        splash.hide();
        QDialog table;
        QTimer::singleShot(10, &table, [&table] { table.accept(); });
        ShowModal(table);
    });
    splash.show();
    const QPointF centre(320, 240);
    QMouseEvent press(QEvent::MouseButtonPress, centre, centre, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, centre, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    // Press and release are both sent to the picture label, not to the window.
    QApplication::sendEvent(splash.Image1(), &press);
    QApplication::sendEvent(splash.Image1(), &release);
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(splash.isVisible());
}

// ---- About window --------------------------------------------------------------------------

TEST(AboutBox, OpensAndClosesAnyNumberOfTimes) {
    AboutBox about;
    EXPECT_EQ(about.windowTitle(), "Quorvane Progression Tester");
    EXPECT_EQ(about.size(), QSize(435, 337));
    EXPECT_EQ(about.Panel1()->geometry(), QRect(32, 20, 361, 229));
    EXPECT_EQ(about.Okay1()->geometry(), QRect(184, 271, 75, 25));
    // Three rounds show that the same AboutBox can be shown modally again after OK closes it.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        bool modalWithFocus = false;
        // The timer fires inside ShowModal's event loop, while the box is the active modal widget.
        QTimer::singleShot(20, &about, [&] {
            modalWithFocus =
                QApplication::activeModalWidget() == &about && about.focusWidget() == about.Okay1();
            about.Okay1()->click();
        });
        EXPECT_EQ(ShowModal(about), QDialog::Accepted);
        EXPECT_TRUE(modalWithFocus);
        EXPECT_FALSE(about.isVisible());
    }
}

// ---- Help ----------------------------------------------------------------------------------

TEST(HelpFile, ContentsAndIndexComeFromHeadingsAnchorsAndKeywordComments) {
    // Only headings whose first child is a named anchor are listed, at the heading's level, with
    // entities decoded. An index comment attaches to the last anchor before it, so "apple" goes to
    // "inner" and the keyword before any anchor is dropped. Keywords split on semicolons, trimmed
    // with inner spaces collapsed, and empty pieces dropped.
    const HelpGuide guide = ParseHelp(R"(
        <!-- index: lost keyword -->
        <h1><a name="top"></a>Guide</h1>
        <h2 class="x"><a name="one"></a>Rules &amp; limits</h2>
        <!-- index: zebra; Apple;  spaced   out ; -->
        <h3><a name="one-a"></a>Detail</h3>
        <p><a name="inner"></a>text</p> <!-- index: apple -->
        <h2>No anchor, not listed</h2>
        <h2><a name="two"></a>Two</h2> <!-- index: zebra -->
    )");
    ASSERT_EQ(guide.contents.size(), 4u);
    const std::vector<std::pair<int, QString>> expected = {
        {1, "Guide"}, {2, "Rules & limits"}, {3, "Detail"}, {2, "Two"}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(guide.contents[i].level, expected[i].first);
        EXPECT_EQ(guide.contents[i].title, expected[i].second);
    }
    // Entries keep their anchor, which lets the window scroll to the heading.
    EXPECT_EQ(guide.contents[1].anchor, "one");

    QStringList index;
    for (const HelpKeyword& k : guide.index)
        index << k.keyword + "=" + k.anchor;
    // Alphabetical whatever the case; keywords that differ only in case keep the text's order.
    EXPECT_EQ(index.join(", ").toStdString(),
              "Apple=one, apple=inner, spaced out=one, zebra=one, zebra=two");
}

TEST(HelpFile, EveryLinkContentsAndIndexEntryOfTheShippedGuideLeadsToAnAnchor) {
    QString error;
    const std::optional<HelpGuide> guide = ReadHelpFile(kHelpFile, &error);
    ASSERT_TRUE(guide) << error.toStdString();
    // A set of the anchors is smaller than the list when a name repeats; the check fails in that
    // case.
    const QSet<QString> anchors(guide->anchors.begin(), guide->anchors.end());
    EXPECT_EQ(anchors.size(), static_cast<qsizetype>(guide->anchors.size())) << "repeated anchor";

    // Only in-page links, href="#...", are captured; the group is the anchor name.
    static const QRegularExpression link(R"re(href="#([^"]+)")re");
    for (auto it = link.globalMatch(guide->html); it.hasNext();) {
        const QString target = it.next().captured(1);
        EXPECT_TRUE(anchors.contains(target)) << "link to #" << target.toStdString();
    }
    for (const HelpTopic& topic : guide->contents)
        EXPECT_TRUE(anchors.contains(topic.anchor)) << topic.title.toStdString();
    QSet<QString> keywords;
    for (const HelpKeyword& entry : guide->index) {
        EXPECT_TRUE(anchors.contains(entry.anchor)) << entry.keyword.toStdString();
        // Keywords are compared in lower case, so "Apple" and "apple" in one index would fail
        // here.
        EXPECT_FALSE(keywords.contains(entry.keyword.toLower()))
            << "index entry twice: " << entry.keyword.toStdString();
        keywords.insert(entry.keyword.toLower());
    }
    // The topics the program and the guide itself send the user to.
    for (const char* anchor :
         {"first-test", "martingale", "paroli", "options", "bankroll-limits",
          "default-options-file", "leaving-options", "special", "bet-tracking", "win-loss-tracking",
          "normal-play", "charts", "quick-look", "stats", "win-loss-panel", "batch-simulator"})
        EXPECT_TRUE(anchors.contains(anchor)) << anchor;
}

// The top of the line that holds the anchor, in document coordinates.
int AnchorTop(QTextBrowser& browser, const QString& anchor) {
    // Walks every text fragment for one carrying the anchor name and returns its block's top. It
    // returns -1 when the anchor is absent, which the callers' checks against 0 catch.
    QTextDocument* doc = browser.document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorNames().contains(anchor))
                return qRound(doc->documentLayout()->blockBoundingRect(block).top());
        }
    }
    return -1;
}

TEST(HelpWindow, IndexAndContentsEntriesShowTheirTopic) {
    QString error;
    std::optional<HelpGuide> guide = ReadHelpFile(kHelpFile, &error);
    ASSERT_TRUE(guide) << error.toStdString();
    HelpWindow help(std::move(*guide));
    help.show();
    help.ShowContents();
    // Lets layout and scrolling finish before the scroll bar is read.
    ProcessMessages();
    QScrollBar* scroll = help.Browser()->verticalScrollBar();
    ASSERT_EQ(scroll->value(), 0);

    // Typing in the index's box picks the entry; Enter shows it.
    help.Tabs()->setCurrentIndex(1);
    // Typing a prefix selects the first matching index entry without pressing Enter.
    help.IndexFilter()->setText("paro");
    ASSERT_TRUE(help.Index()->currentItem());
    EXPECT_EQ(help.Index()->currentItem()->text(), "Paroli");
    emit help.IndexFilter()->returnPressed();
    ProcessMessages();
    const int paroli = AnchorTop(*help.Browser(), "paroli");
    ASSERT_GT(paroli, 0);
    // The target is capped at the scroll maximum, since a topic near the end cannot scroll to the
    // top.
    EXPECT_EQ(scroll->value(), std::min(paroli, scroll->maximum()));
    EXPECT_GT(scroll->value(), 0);

    // A click on a contents entry shows its topic.
    QTreeWidgetItem* martingale = nullptr;
    for (QTreeWidgetItemIterator it(help.Contents()); *it; ++it)
        if ((*it)->text(0) == "Example: a Martingale") martingale = *it;
    ASSERT_TRUE(martingale);
    emit help.Contents()->itemClicked(martingale, 0);
    ProcessMessages();
    EXPECT_EQ(scroll->value(),
              std::min(AnchorTop(*help.Browser(), "martingale"), scroll->maximum()));
    // A value unlike the Paroli one shows that the click moved the view.
    EXPECT_NE(scroll->value(), std::min(paroli, scroll->maximum()));
}

TEST(HelpWindow, ShowHelpOpensTheShippedGuideOnItsContents) {
    int topics = 0, keywords = 0, tab = -1, scrolled = -1;
    bool modal = false;
    QStringList cut;
    int sideways = -1;
    // ShowHelp runs the window modally, so its state is read from a timer that then presses Close.
    QTimer::singleShot(50, [&] {
        auto* help = qobject_cast<HelpWindow*>(QApplication::activeModalWidget());
        if (!help) return;
        modal = true;
        // Every entry of the contents is shown whole, without scrolling sideways.
        QTreeWidget* contents = help->Contents();
        for (QTreeWidgetItemIterator it(contents); *it; ++it) {
            ++topics;
            const int text = contents->fontMetrics().horizontalAdvance((*it)->text(0));
            // An entry counts as cut when its row is narrower than the width of its text in the
            // tree's font.
            if (contents->visualItemRect(*it).width() < text) cut << (*it)->text(0);
        }
        sideways = contents->horizontalScrollBar()->maximum();
        keywords = help->Index()->count();
        tab = help->Tabs()->currentIndex();
        scrolled = help->Browser()->verticalScrollBar()->value();
        help->findChild<QPushButton*>("Close")->click();
    });
    ShowHelp(nullptr);
    ASSERT_TRUE(modal);
    EXPECT_GT(topics, 20);
    EXPECT_EQ(cut.join(" | ").toStdString(), "");
    EXPECT_EQ(sideways, 0);
    EXPECT_GT(keywords, 100);
    EXPECT_EQ(tab, 0); // the contents
    EXPECT_EQ(scrolled, 0);
}

TEST(HelpWindow, AMissingHelpFileIsReportedByName) {
    const QString aside = QStringLiteral("%1.aside").arg(kHelpFile);
    // Moves the guide aside. Restore's destructor renames it back even when an ASSERT ends the
    // test early.
    ASSERT_TRUE(QFile::rename(kHelpFile, aside));
    struct Restore {
        QString from, to;
        ~Restore() { QFile::rename(from, to); }
    } restore{aside, kHelpFile};

    // ShowHelp must raise exactly one message box, closed by the helper, whose text names the
    // missing file.
    const QStringList boxes = test::RunClosingMessageBoxes([] { ShowHelp(nullptr); });
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains("\"Quorvane.hlp\"")) << boxes[0].toStdString();
    // After the box, no help window remains modal.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr); // no help window was left open
}

} // namespace
} // namespace qv::ui
