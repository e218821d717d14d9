// SPDX-License-Identifier: GPL-3.0-or-later
#include "CombinationsWindow.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <istream>
#include <ostream>

#include "Fonts.h"

namespace qv::ui {

// Builds a fixed-size window: a text column of captions, with five editable combos placed beside
// its lines. No combo has an item chosen until GetSpecialData sets one.
CombinationsWindow::CombinationsWindow(QWidget* parent) : Window(parent) {
    setObjectName("Special");
    setWindowTitle("Blackjack and Multiple Wins or Losses");
    setFixedSize(433, 329);
    setFont(SansFont(14));

    auto* memo = new QPlainTextEdit(this);
    memo->setObjectName("Memo1");
    // Its lines stand beside the combos, the last one too, and none of them wraps.
    memo->setGeometry(16, 0, 180, 284);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setReadOnly(true);
    memo->setFocusPolicy(Qt::NoFocus);
    memo->setFrameStyle(QFrame::NoFrame);
    memo->viewport()->setAutoFillBackground(false);
    memo->setFont(SansFont(14));
    // One line per combo, laid out to stand beside it.
    memo->setPlainText(
        "\nCount Blackjack as\n\n\nCount Double Win as\n\n\nCount Double Loss as\n\n\n"
        "If Money Won in Split\nCount as\n\n"
        "If Money Lost in Split\nCount as");

    // One combo: its object name, its two items, and its top edge in pixels, which lines it up
    // with its caption in the text column.
    struct Combo {
        const char* name;
        const char* first;
        const char* second;
        int y;
    };
    const Combo combos[] = {
        {"BJCount", "1 Win", "2 Wins", 20},
        {"DWCount", "1 Win", "2 Wins", 70},
        {"DLCount", "1 Loss", "2 Losses", 120},
        {"SWCount", "Always 1 Win", "2 Wins if greater than 1 Unit", 185},
        {"SLCount", "Always 1 Loss", "2 Losses if greater than 1 Unit", 236},
    };
    // combos_ and the combos table both hold five entries, so each box is stored at the index that
    // the accessors BJCount to SLCount read.
    for (std::size_t i = 0; i < combos_.size(); ++i) {
        auto* box = new QComboBox(this);
        box->setObjectName(combos[i].name);
        box->setEditable(true);
        box->addItems({combos[i].first, combos[i].second});
        // Index -1 leaves the box empty; SetSpecialData writes such a box as 255.
        box->setCurrentIndex(-1);
        box->setGeometry(200, combos[i].y, 215, 24);
        combos_[i] = box;
    }
    auto* okay = new QPushButton("&Okay", this);
    okay->setObjectName("Okay1");
    okay->setGeometry(179, 288, 75, 25);
    okay->setDefault(true);
    connect(okay, &QPushButton::clicked, this, [this] { Okay1Click(); });
}

int CombinationsWindow::GetData(int value) {
    // For example, 0 and 1 stay as they are, while 255 (an empty box written by SetSpecialData)
    // and any other byte come back as 1.
    return value >= 0 && value <= 2 ? value : 1;
}

void CombinationsWindow::GetSpecialData(std::istream& in) {
    char bytes[6] = {};
    // Values are taken until the stream ends; a short file leaves the rest as they were.
    const int order[6] = {0, -1, 1, 2, 3, 4};
    for (int i = 0; i < 6; ++i) {
        // A failed read returns at once, so this combo and the later ones keep what they showed.
        if (!in.get(bytes[i])) return;
        if (order[i] >= 0)
            combos_[static_cast<std::size_t>(order[i])]->setCurrentIndex(
                GetData(static_cast<unsigned char>(bytes[i])));
    }
}

void CombinationsWindow::SetSpecialData(std::ostream& out) const {
    // An empty box (index -1) becomes 255; items 0 and 1 are written as themselves.
    auto item = [](const QComboBox* box) {
        const int index = box->currentIndex();
        return static_cast<char>(index < 0 ? 255 : index);
    };
    // The blackjack byte is written here and again as the first byte of the loop, which gives the
    // six bytes GetSpecialData expects.
    out.put(item(combos_[0]));
    for (const QComboBox* box : combos_)
        out.put(item(box));
}

} // namespace qv::ui
