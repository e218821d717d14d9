// SPDX-License-Identifier: GPL-3.0-or-later
// Where cards go on the table picture, which image shows them, and clearing the table.

#include <array>

#include "Table.h"

namespace qv {

namespace {
// The pixel where a row's first card is painted.
struct RowPlace {
    int x;
    int y;
};

// Player 1's four rows run down the middle at x 200, twelve side rows lie along each edge, and the
// last row sits at the top middle.
constexpr std::array<RowPlace, 29> MakeRowPlaces() {
    std::array<RowPlace, 29> rows{};
    rows[0] = {200, 150};
    rows[1] = {200, 220};
    rows[2] = {200, 283};
    rows[3] = {200, 350};
    constexpr std::array<int, 12> sideY = {5, 35, 65, 95, 145, 175, 205, 235, 285, 315, 345, 375};
    for (int i = 0; i < 12; ++i) {
        rows[4 + i] = {5, sideY[i]};    // players 2..4 down the left edge
        rows[16 + i] = {495, sideY[i]}; // players 5..7 down the right edge
    }
    rows[28] = {200, 35};
    return rows;
}
constexpr auto kRowPlaces = MakeRowPlaces();
} // namespace

// Player 1's slots and the dealer's row step 25 pixels per card and the side rows 16; odd slots
// sit 4 pixels lower. For example, position 2 of a row at x 200 is painted at 250.
void Table::GetImage(int slot) {
    const int row = RowOf(slot);
    const int position = PlaceInRow(slot);
    const int step = (slot < kPlayerSlots || row == RowOf(kDealerRow)) ? 25 : 16;
    CardX = kRowPlaces[row].x + position * step;
    CardY = kRowPlaces[row].y + (slot % 2 == 1 ? 4 : 0);
}

// This paints the card drawn last. Cards left of 200 or right of 400 use the small image, whose
// name ends in 'X'.
void Table::UpDateJpgs() {
    const CardName card = shoe.Entries[shoe.CardPos - 1];
    const bool small = CardX < 200 || CardX > 400;
    const char name[4] = {card.rank, card.suit, small ? 'X' : '\0', '\0'};
    view.PaintCard(CardX, CardY, name);
    view.ProcessMessages();
}

void Table::Vanish() {
    for (Ctl c : {Ctl::dealer, Ctl::dealer2, Ctl::dealer3, Ctl::dealer4, Ctl::Label4, Ctl::text1,
                  Ctl::text_1, Ctl::text_s1, Ctl::text_s2, Ctl::text_s3, Ctl::Split1, Ctl::Split2,
                  Ctl::Split3})
        view.SetVisible(c, false);
    for (Ctl c : {Ctl::text1, Ctl::text_s1, Ctl::text_s2, Ctl::text_s3})
        view.SetCaption(c, "");
}

void Table::ShowGraphicsText(Ctl control, std::string_view text) {
    if (!GraphicsOn()) return;
    view.SetCaption(control, text);
    // Records whether test8 now reads "reset".
    if (control == Ctl::test8) Test8ShowsReset = text == "reset";
}

void Table::ClearTable() {
    // If the background cannot be loaded, the table is left exactly as it is.
    if (!view.LoadBackground(BackgroundOf(mode_))) return;
    view.ProcessMessages();
    for (Ctl c : {Ctl::dealer, Ctl::Label4, Ctl::test8})
        view.SetCaption(c, "");
    Test8ShowsReset = false;
    Vanish();
    // The cards go; the figures of the test stay on show, and with them the bet box.
    ShowTestFigures();
    view.ProcessMessages();
}

// A quiet view skips all of this.
void Table::ShowTestFigures() {
    if (quietView_) return;
    view.SetNumber(Ctl::newwinnings, Bets().BankRoll);
    view.SetNumber(Ctl::counter1, static_cast<double>(HandsDealt));
    view.SetNumber(Ctl::Label1, Bets().CurrentBet);
    ShowPerHand();
    view.SetNumber(Ctl::test5, static_cast<double>(Bets().WinProgCount));
    view.SetNumber(Ctl::test6, static_cast<double>(Bets().LoseProgCount));
    ShowTrackingPanel();
}

} // namespace qv
