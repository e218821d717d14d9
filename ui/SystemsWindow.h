// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Open a System": the betting systems Quorvane ships, each by name with a line on what it
// bets. The one chosen is opened as an options file, as the options window opens one.

#include <QString>

#include "Window.h"

class QListWidget;
class QPushButton;

namespace qv::ui {

class SystemsWindow : public Window {
    Q_OBJECT
public:
    // Lists the systems whose options files are in the systems folder of the working folder.
    explicit SystemsWindow(QWidget* parent = nullptr);

    // The options file of the system chosen, relative to the working folder; empty when
    // none is chosen.
    QString ChosenFile() const;

    QListWidget* List() const { return list_; }

protected:
    void FormShow() override;

private:
    QListWidget* list_ = nullptr;
    QPushButton* open_ = nullptr;
};

} // namespace qv::ui
