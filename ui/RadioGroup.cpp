// SPDX-License-Identifier: GPL-3.0-or-later
#include "RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

#include "Toolkit.h"

namespace qv::ui {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)) {
    auto* layout = new QVBoxLayout(this);
    // A captioned frame needs a larger top margin to clear its title.
    layout->setContentsMargins(8, caption.isEmpty() ? 4 : 14, 8, 4);
    layout->setSpacing(6);
    // The stretch is added first, and each button is inserted at its own index before it. This
    // keeps the items at the top, in order.
    layout->addStretch(1);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        group_->addButton(button, i);
        layout->insertWidget(i, button);
        buttons_.push_back(button);
    }
    connect(group_, &QButtonGroup::idClicked, this, [this](int) {
        if (onClick_) RunHandler(onClick_);
    });
}

int RadioGroup::ItemIndex() const {
    return group_->checkedId();
}

void RadioGroup::SetItemIndex(int index) {
    if (index == ItemIndex()) return;
    // An exclusive group will not let its checked button be unchecked, so exclusivity is lifted
    // while every button is cleared.
    if (index < 0 || index >= Count()) {
        group_->setExclusive(false);
        for (QRadioButton* b : buttons_)
            b->setChecked(false);
        group_->setExclusive(true);
    } else {
        buttons_[static_cast<std::size_t>(index)]->setChecked(true);
    }
    // Unlike a user click, this runs the handler only when the index actually changed, because of
    // the early return above.
    if (onClick_) RunHandler(onClick_);
}

} // namespace qv::ui
