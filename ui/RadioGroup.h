// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A radio group: a frame of exclusive items with an item index (-1 when none is chosen).
// Choosing an item, by the user or from code, runs the group's click handler.

#include <QGroupBox>
#include <QStringList>
#include <functional>
#include <vector>

class QButtonGroup;
class QRadioButton;

namespace qv::ui {

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& caption, const QStringList& items, QWidget* parent);

    int ItemIndex() const;
    // Chooses an item (-1: none). The click handler runs when the item changes.
    void SetItemIndex(int index);
    void SetOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }
    QRadioButton* Item(int index) const { return buttons_.at(static_cast<std::size_t>(index)); }
    int Count() const { return static_cast<int>(buttons_.size()); }

private:
    QButtonGroup* group_ = nullptr;
    std::vector<QRadioButton*> buttons_;
    std::function<void()> onClick_;
};

} // namespace qv::ui
