// SPDX-License-Identifier: GPL-3.0-or-later
#include "SystemsWindow.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "Fonts.h"
#include "betting/Systems.h"

namespace qv::ui {

namespace {

// The view's length is passed along, so the text is converted as UTF-8 without needing a
// terminating null.
QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The same path is tested for existence in the constructor and stored in the row, so ChosenFile
// hands back exactly the path that was found.
QString FilePath(const BettingSystem& system) {
    return FromView(kSystemsFolder) + "/" + FromView(system.file);
}

// A row of the list: the name in bold over its line of description.
void AddRow(QListWidget* list, const BettingSystem& system) {
    auto* item = new QListWidgetItem(list);
    item->setData(Qt::UserRole, FilePath(system));
    // The item itself carries no text, since the label covers it; the name is given here for
    // accessibility.
    item->setData(Qt::AccessibleTextRole, FromView(system.name));
    // Escaping makes a name or description containing < or & show as written rather than as
    // markup.
    auto* label = new QLabel(QStringLiteral("<b>%1</b><br>%2")
                                 .arg(FromView(system.name).toHtmlEscaped(),
                                      FromView(system.description).toHtmlEscaped()));
    label->setContentsMargins(6, 4, 6, 4);
    // Clicks pass through the label to the list, so pressing a row selects it and a double click
    // reaches itemDoubleClicked.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    item->setSizeHint(label->sizeHint());
    list->setItemWidget(item, label);
}

} // namespace

SystemsWindow::SystemsWindow(QWidget* parent) : Window(parent) {
    setObjectName("Systems");
    setWindowTitle("Open a System");
    setFont(SansFont(12));

    list_ = new QListWidget(this);
    list_->setObjectName("SystemList");
    // Systems whose file is absent are skipped, so the list may end up empty.
    for (const BettingSystem& system : ShippedSystems())
        if (QFileInfo::exists(FilePath(system))) AddRow(list_, system);
    auto* heading =
        new QLabel(list_->count() > 0 ? "Choose a betting system. It opens in the options window "
                                        "on the default game, where \"Run Test With New "
                                        "Settings\" starts it."
                                      : "No betting system was found in the systems folder of the "
                                        "data folder.",
                   this);
    heading->setWordWrap(true);

    open_ = new QPushButton("&Open", this);
    open_->setObjectName("Open");
    open_->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("Cancel");
    SetCancelButton(cancel);
    // With no current row ChosenFile is empty and the click does nothing.
    connect(open_, &QPushButton::clicked, this, [this] {
        if (!ChosenFile().isEmpty()) accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
    // Row -1 means no current row.
    connect(list_, &QListWidget::currentRowChanged, this,
            [this](int row) { open_->setEnabled(row >= 0); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(open_);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(list_);
    layout->addLayout(buttons);
    list_->setMinimumWidth(list_->sizeHintForColumn(0) + 24);
    // The first row's height stands for every row: 3 rows of 40 pixels give 3 * 42 + 4 = 130,
    // enough to show them all.
    list_->setMinimumHeight(list_->count() * (list_->sizeHintForRow(0) + 2) + 4);
    // On an empty list no row is selected, and the next line keeps Open disabled.
    list_->setCurrentRow(0);
    open_->setEnabled(list_->count() > 0);
}

QString SystemsWindow::ChosenFile() const {
    const QListWidgetItem* item = list_->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void SystemsWindow::FormShow() {
    list_->setFocus();
}

} // namespace qv::ui
