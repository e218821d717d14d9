// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// AboutBox: the program's name, what it is for and its version.

#include "Window.h"

class QFrame;
class QPushButton;

namespace qv::ui {

class AboutBox : public Window {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

    void Okay1Click() { accept(); }

    QFrame* Panel1() const { return panel1_; }
    QPushButton* Okay1() const { return okay1_; }

protected:
    void FormShow() override;

private:
    QFrame* panel1_ = nullptr;
    QPushButton* okay1_ = nullptr;
};

} // namespace qv::ui
