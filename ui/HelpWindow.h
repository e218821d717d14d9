// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help: the user's guide "Quorvane.hlp" (one HTML file in the working folder) shown in a
// window with its contents and its index beside the text.
//
// The guide marks what the window needs in plain HTML:
// - a contents entry is a heading <h1>..<h3> that holds a named anchor, <a name="x"></a>; the
//   contents list shows <h1> and <h2> at the top and each <h3> under the <h2> before it;
// - index keywords follow a named anchor in a comment, <!-- index: one; two -->, and lead to
//   that anchor.

#include <QString>
#include <optional>
#include <vector>

#include "Window.h"

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;

namespace qv::ui {

inline constexpr const char* kHelpFile = "Quorvane.hlp";

struct HelpTopic {
    int level = 1; // 1..3, from the heading
    QString title;
    QString anchor;
};

struct HelpKeyword {
    QString keyword;
    QString anchor;
};

struct HelpGuide {
    QString html;
    std::vector<HelpTopic> contents; // in the order of the text
    std::vector<HelpKeyword> index;  // alphabetical, without repeats
    std::vector<QString> anchors;    // every named anchor of the text
};

// Finds the contents, the index and the anchors of a guide.
HelpGuide ParseHelp(const QString& html);

// Reads a guide file; without a value when it cannot be read, with the reason in *error.
std::optional<HelpGuide> ReadHelpFile(const QString& fileName, QString* error);

// The help window: contents and index on the left, the guide on the right.
class HelpWindow : public Window {
    Q_OBJECT
public:
    explicit HelpWindow(HelpGuide guide, QWidget* parent = nullptr);

    // Shows the guide at that anchor, as a link to it would.
    void ShowTopic(const QString& anchor);
    // Shows the contents page: the contents list and the top of the guide.
    void ShowContents();

    const HelpGuide& Guide() const { return guide_; }
    QTabWidget* Tabs() const { return tabs_; }
    QTreeWidget* Contents() const { return contents_; }
    QListWidget* Index() const { return index_; }
    QLineEdit* IndexFilter() const { return filter_; }
    QTextBrowser* Browser() const { return browser_; }

private:
    QWidget* BuildContentsTab();
    QWidget* BuildIndexTab();
    QWidget* BuildButtons();
    void FilterIndex(const QString& text);
    void OpenCurrentIndexEntry();
    void MarkContentsEntry(const QUrl& source);

    HelpGuide guide_;
    QTabWidget* tabs_ = nullptr;
    QTreeWidget* contents_ = nullptr;
    QListWidget* index_ = nullptr;
    QLineEdit* filter_ = nullptr;
    QTextBrowser* browser_ = nullptr;
};

// Opens the help file of the working folder on its contents and index, modally, over parent.
// A help file that cannot be read is reported in the error box, which names it.
void ShowHelp(QWidget* parent, const QString& fileName = kHelpFile);

} // namespace qv::ui
