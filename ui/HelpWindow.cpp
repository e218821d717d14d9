// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpWindow.h"

#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "Fonts.h"
#include "Toolkit.h"

namespace qv::ui {

namespace {

// The item data role that holds the anchor name on each contents entry and each index entry;
// ShowTopic and MarkContentsEntry both go through it.
constexpr int kAnchorRole = Qt::UserRole;

QString PlainText(const QString& html) {
    // Drops tags, resolves entities and collapses white space, so "<b>Split\n  hands</b>" becomes
    // "Split hands".
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

// Every named anchor, and the keywords of each index comment for the anchor before it.
void ReadAnchorsAndKeywords(HelpGuide& guide) {
    // One pass finds both kinds of mark in text order. An anchor fills group 1 and an index
    // comment fills group 2; dot-matches-all lets a comment span several lines.
    static const QRegularExpression pattern(
        R"re(<a\s+name\s*=\s*"([^"]+)"|<!--\s*index:(.*?)-->)re",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QString anchor;
    for (auto it = pattern.globalMatch(guide.html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // capturedStart is -1 for a group that took no part in the match, which tells the two
        // branches apart.
        if (m.capturedStart(1) >= 0) {
            anchor = m.captured(1);
            guide.anchors.push_back(anchor);
            continue;
        }
        if (anchor.isEmpty()) continue; // keywords before any anchor lead nowhere
        // The keywords are split on ';' and stripped of markup, and empty pieces such as the one
        // after a trailing ';' are dropped. For example, "<!-- index: Double; doubling down -->"
        // after anchor "dbl" adds two entries that both lead to "dbl".
        for (const QString& word : m.captured(2).split(';')) {
            const QString keyword = PlainText(word);
            if (!keyword.isEmpty()) guide.index.push_back({keyword, anchor});
        }
    }
}

// Headings <h1>..<h3> that hold a named anchor, in the order of the text.
void ReadContents(HelpGuide& guide) {
    // The back reference \1 makes an <h2> close only at </h2>, and the lazy group stops at the
    // first such close.
    static const QRegularExpression heading(R"re(<h([1-3])\b[^>]*>(.*?)</h\1\s*>)re",
                                            QRegularExpression::CaseInsensitiveOption |
                                                QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression name(R"re(<a\s+name\s*=\s*"([^"]+)")re",
                                         QRegularExpression::CaseInsensitiveOption);
    for (auto it = heading.globalMatch(guide.html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Only the heading's own text is searched, so a heading without a named anchor gets no
        // contents entry.
        const QRegularExpressionMatch anchor = name.match(m.captured(2));
        if (!anchor.hasMatch()) continue;
        // Each entry holds the level, the plain title and the first anchor inside the heading.
        guide.contents.push_back(
            {m.captured(1).toInt(), PlainText(m.captured(2)), anchor.captured(1)});
    }
}

void SortIndex(std::vector<HelpKeyword>& index) {
    // The order ignores case; the stable sort keeps entries that compare equal in the order the
    // guide gives them.
    std::stable_sort(index.begin(), index.end(), [](const HelpKeyword& a, const HelpKeyword& b) {
        return QString::compare(a.keyword, b.keyword, Qt::CaseInsensitive) < 0;
    });
    const auto same = [](const HelpKeyword& a, const HelpKeyword& b) {
        return a.keyword == b.keyword && a.anchor == b.anchor;
    };
    // std::unique drops only neighbouring entries that are equal in both keyword (case counts
    // here) and anchor, such as a word listed twice for one section.
    index.erase(std::unique(index.begin(), index.end(), same), index.end());
}

} // namespace

// The index is sorted only after every keyword has been gathered, while the contents keep the
// order of the headings.
HelpGuide ParseHelp(const QString& html) {
    HelpGuide guide;
    guide.html = html;
    ReadAnchorsAndKeywords(guide);
    ReadContents(guide);
    SortIndex(guide.index);
    return guide;
}

// error is written without a null check on both failure paths, so callers must always pass one.
std::optional<HelpGuide> ReadHelpFile(const QString& fileName, QString* error) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Cannot open the help file \"%1\": %2.")
                     .arg(fileName, file.errorString());
        return std::nullopt;
    }
    // The file is read as UTF-8.
    const QString html = QString::fromUtf8(file.readAll());
    // A file holding only white space counts as empty.
    if (html.trimmed().isEmpty()) {
        *error = QStringLiteral("The help file \"%1\" is empty.").arg(fileName);
        return std::nullopt;
    }
    return ParseHelp(html);
}

// The guide is moved in and kept for the window's whole life, and both tabs are built from it.
HelpWindow::HelpWindow(HelpGuide guide, QWidget* parent)
    : Window(parent), guide_(std::move(guide)) {
    setObjectName("HelpWindow");
    setWindowTitle("Quorvane Progression Tester Help");
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setFont(SansFont(13));
    setMinimumSize(480, 360);
    resize(960, 660); // within the screen when it opens

    tabs_ = new QTabWidget;
    tabs_->setObjectName("HelpTabs");
    tabs_->addTab(BuildContentsTab(), "Co&ntents");
    tabs_->addTab(BuildIndexTab(), "&Index");

    browser_ = new QTextBrowser;
    browser_->setObjectName("Browser");
    browser_->document()->setDefaultFont(SansFont(14));
    browser_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // the text wraps
    // The whole guide is one document, and every topic is a named anchor within it.
    browser_->setHtml(guide_.html);
    // Each move of the browser, whether by a link, by Back or Forward, or by ShowTopic, selects
    // the matching contents entry.
    connect(browser_, &QTextBrowser::sourceChanged, this,
            [this](const QUrl& source) { MarkContentsEntry(source); });

    // The contents as wide as their longest entry needs; the guide takes the rest, and gives
    // up its room first on a small screen.
    auto* splitter = new QSplitter;
    splitter->addWidget(tabs_);
    splitter->addWidget(browser_);
    // The browser takes any extra width when the window grows.
    splitter->setStretchFactor(1, 1);
    // Neither pane can be dragged down to nothing.
    splitter->setChildrenCollapsible(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(splitter, 1);
    // BuildButtons connects to browser_, so it must run after the browser is made.
    layout->addWidget(BuildButtons());

    // Measured in the window's font, which the list has once it is in the window.
    contents_->ensurePolished();
    const QAbstractItemView* list = contents_; // where the width a column needs is public
    // The needed width is the widest entry, plus both frame edges, room for a vertical scroll bar
    // and 24 pixels of slack.
    const int contentsWidth = list->sizeHintForColumn(0) + 2 * contents_->frameWidth() +
                              contents_->verticalScrollBar()->sizeHint().width() + 24;
    // The contents pane gets at least 300 pixels; the splitter shares out the real width starting
    // from these sizes.
    splitter->setSizes({std::max(300, contentsWidth), 660});
}

QWidget* HelpWindow::BuildContentsTab() {
    contents_ = new QTreeWidget;
    contents_->setObjectName("HelpContents");
    contents_->setHeaderHidden(true);
    contents_->setRootIsDecorated(true);
    // An entry is never cut short: one wider than the list scrolls.
    contents_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    contents_->header()->setStretchLastSection(false);
    // The guide's title and its chapters (h1, h2) stand at the top; a section (h3) hangs under
    // the chapter before it.
    std::vector<std::pair<int, QTreeWidgetItem*>> open;
    for (const HelpTopic& topic : guide_.contents) {
        // h1 and h2 both count as depth 2, so both stand at the top level. For example, with h1
        // Title, h2 Rules, h3 Splits, h2 Tables: Title is top level; Rules pops Title and is top
        // level too; Splits hangs under Rules; and Tables pops Splits and Rules and is top level.
        const int depth = std::max(topic.level, 2);
        // Closes every entry at the same depth or deeper, so the parent becomes the nearest
        // shallower entry still open.
        while (!open.empty() && open.back().first >= depth)
            open.pop_back();
        auto* item =
            open.empty() ? new QTreeWidgetItem(contents_) : new QTreeWidgetItem(open.back().second);
        item->setText(0, topic.title);
        item->setToolTip(0, topic.title);
        item->setData(0, kAnchorRole, topic.anchor);
        open.emplace_back(depth, item);
    }
    contents_->expandAll();
    const auto openItem = [this](QTreeWidgetItem* item) {
        ShowTopic(item->data(0, kAnchorRole).toString());
    };
    // A click and an activation (Enter or a double-click) both open the topic.
    connect(contents_, &QTreeWidget::itemClicked, this, openItem);
    connect(contents_, &QTreeWidget::itemActivated, this, openItem);
    return contents_;
}

QWidget* HelpWindow::BuildIndexTab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 6, 4, 4);
    auto* prompt = new QLabel("&Type the first letters of a word:");
    filter_ = new QLineEdit;
    filter_->setObjectName("IndexFilter");
    filter_->setClearButtonEnabled(true);
    prompt->setBuddy(filter_);
    index_ = new QListWidget;
    index_->setObjectName("HelpIndex");
    for (const HelpKeyword& entry : guide_.index) {
        // Each keyword and anchor pair is its own item, so a word that leads to two sections
        // appears twice.
        auto* item = new QListWidgetItem(entry.keyword, index_);
        item->setData(kAnchorRole, entry.anchor);
    }
    layout->addWidget(prompt);
    layout->addWidget(filter_);
    layout->addWidget(index_, 1);
    // The list is filtered as each letter is typed.
    connect(filter_, &QLineEdit::textChanged, this, [this](const QString& t) { FilterIndex(t); });
    connect(filter_, &QLineEdit::returnPressed, this, [this] { OpenCurrentIndexEntry(); });
    const auto open = [this](QListWidgetItem* item) {
        ShowTopic(item->data(kAnchorRole).toString());
    };
    connect(index_, &QListWidget::itemClicked, this, open);
    connect(index_, &QListWidget::itemActivated, this, open);
    return page;
}

QWidget* HelpWindow::BuildButtons() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* back = new QPushButton("&Back");
    auto* forward = new QPushButton("&Forward");
    auto* close = new QPushButton("&Close");
    back->setObjectName("Back");
    forward->setObjectName("Forward");
    close->setObjectName("Close");
    // Both buttons stay disabled until the browser reports history to move through.
    back->setEnabled(false);
    forward->setEnabled(false);
    for (QPushButton* b : {back, forward, close})
        b->setAutoDefault(false);
    layout->addWidget(back);
    layout->addWidget(forward);
    layout->addStretch(1);
    layout->addWidget(close);
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    // Close accepts the dialog, which ends the modal run in ShowHelp.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    SetCancelButton(close);
    return row;
}

void HelpWindow::ShowTopic(const QString& anchor) {
    // A fragment-only URL scrolls the one loaded document to the anchor, and the browser records
    // the move for Back and Forward.
    browser_->setSource(QUrl("#" + anchor));
}

void HelpWindow::ShowContents() {
    // Puts the window in its starting state: the contents tab shown, the guide scrolled to the
    // top, and the first entry selected with focus.
    tabs_->setCurrentIndex(0);
    browser_->verticalScrollBar()->setValue(0);
    if (contents_->topLevelItemCount() > 0) contents_->setCurrentItem(contents_->topLevelItem(0));
    contents_->setFocus();
}

void HelpWindow::FilterIndex(const QString& text) {
    const QString wanted = text.trimmed();
    QListWidgetItem* best = nullptr;
    // Every item that contains the text stays visible. The current item becomes the first visible
    // one, replaced once by the first one that starts with the text. For example, "split" keeps
    // "Re-split aces" and "Split hands" visible and makes "Split hands" current; an empty text
    // shows every item and selects the first.
    for (int i = 0; i < index_->count(); ++i) {
        QListWidgetItem* item = index_->item(i);
        const bool shown = item->text().contains(wanted, Qt::CaseInsensitive);
        item->setHidden(!shown);
        if (!shown) continue;
        const bool starts = item->text().startsWith(wanted, Qt::CaseInsensitive);
        if (!best || (starts && !best->text().startsWith(wanted, Qt::CaseInsensitive))) best = item;
    }
    // When nothing matches, best is null and the current item is cleared.
    index_->setCurrentItem(best);
    if (best) index_->scrollToItem(best);
}

void HelpWindow::OpenCurrentIndexEntry() {
    // A hidden current item, left over from an earlier filter, is not opened.
    if (QListWidgetItem* item = index_->currentItem(); item && !item->isHidden())
        ShowTopic(item->data(kAnchorRole).toString());
}

void HelpWindow::MarkContentsEntry(const QUrl& source) {
    // The anchor is the URL's fragment. The first contents entry that carries it is selected; an
    // anchor with no heading entry leaves the selection as it was.
    const QString anchor = source.fragment();
    for (QTreeWidgetItemIterator it(contents_); *it; ++it) {
        if ((*it)->data(0, kAnchorRole).toString() == anchor) {
            contents_->setCurrentItem(*it);
            return;
        }
    }
}

void ShowHelp(QWidget* parent, const QString& fileName) {
    QString error;
    std::optional<HelpGuide> guide = ReadHelpFile(fileName, &error);
    // A file that cannot be read ends in an error box, and no window is shown.
    if (!guide) {
        ShowError(error);
        return;
    }
    HelpWindow window(std::move(*guide), parent);
    // The window opens on its contents tab at the top of the guide.
    window.ShowContents();
    ShowModal(window);
}

} // namespace qv::ui
