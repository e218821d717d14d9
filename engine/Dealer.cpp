// SPDX-License-Identifier: GPL-3.0-or-later
// The dealer's play and the comparison of player 1's rows with the dealer.

#include "Table.h"

namespace qv {

namespace {
constexpr std::array<Ctl, 4> kTotalLabels = {Ctl::text_1, Ctl::Split1, Ctl::Split2, Ctl::Split3};
constexpr std::array<Ctl, 4> kActionLabels = {Ctl::text1, Ctl::text_s1, Ctl::text_s2, Ctl::text_s3};
constexpr std::array<Ctl, 4> kResultLabels = {Ctl::dealer, Ctl::dealer2, Ctl::dealer3,
                                              Ctl::dealer4};
} // namespace

// The end (exclusive) of the dealer's drawing: 290 while any row of any player is still in
// play, split rows included; 282 when every row is bust or a natural already paid.
int Table::PlayersBusted() {
    const int players = setup_.players;
    for (int p = 0; p < players; ++p) {
        // The player's hand rows; those in use come first.
        const RowCount* hands = &Rows[static_cast<std::size_t>(RowOf(PlayerStart(p)))];
        const bool split = hands[1].cards != 0;
        for (int h = 0; h < kHandRows && hands[h].cards != 0; ++h) {
            const int t = BestTotal(hands[h]);
            const bool natural = t == 21 && h == 0 && !split && hands[h].cards == 2;
            if (t <= 21 && !natural) return kSlots;
        }
    }
    return kDealerRow + 2;
}

void Table::DealerPlays() {
    const int end = PlayersBusted();
    const bool hitsSoft17 = setup_.hitsSoft17;
    // Once the dealer stands nothing more is drawn.
    int t = AddTotal(kDealerRow);
    for (int k = kDealerRow + 2; k < end && (t < 17 || (t == 17 && SoftAces > 0 && hitsSoft17));
         ++k) {
        DrawCard(k);
        t = AddTotal(kDealerRow);
    }
    DealerTotal = static_cast<signed char>(t);
    if (GraphicsOn()) {
        view.SetNumber(Ctl::Label4, DealerTotal);
        view.SetVisible(Ctl::Label4, true);
    }
    // Player 1's rows in use come first: the first empty one ends them.
    for (int r = 0; r < kHandRows && Rows[static_cast<std::size_t>(r)].cards != 0; ++r)
        CheckDealer(r, RowTotal(r * kRowSlots),
                    CardTable[static_cast<std::size_t>(r * kRowSlots + 2)]);
}

void Table::CheckDealer(int r, int t, char thirdCard) {
    if (t == 0) return;
    float& result = HandResult[r];
    // Only a natural of the first hand before any split wins outright; a two-card 21 on a
    // split row is compared with the dealer like any 21.
    const bool natural = t == 21 && thirdCard == 0 && r == 0 && CardTable[FirstHandRow(1)] == 0;
    if (result == -0.5f) {
        DealerSee(r, t, "loss: surrender");
    } else if (natural) {
        DealerSee(r, t, "win: hand wins");
    } else if (t > 21) {
        DealerSee(r, t, "loss: hand loses");
        result = -result;
    } else if (DealerTotal > 21) {
        DealerSee(r, t, "win: Dealer Busts!!");
        if (result == 0) result = 1.0f;
    } else if (t < DealerTotal) {
        DealerSee(r, t, "loss: Dealer wins");
        result = -result;
    } else if (t == DealerTotal) {
        DealerSee(r, t, "Push");
        result = 0;
    } else {
        DealerSee(r, t, "win: hand wins");
        if (result == 0) result = 1.0f;
    }
}

void Table::ShowSettlement(int row, int total, std::string_view text) {
    const auto r = static_cast<std::size_t>(row);
    view.SetCaption(kResultLabels[r], text);
    view.SetVisible(kResultLabels[r], true);
    view.SetVisible(kTotalLabels[r], true);
    view.SetVisible(kActionLabels[r], true);
    view.SetNumber(kTotalLabels[r], total);
}

void Table::ShowSpecialAction(int row, int other, std::string_view text) {
    if (other != 0 || row > 3 || row < 0) return;
    view.SetCaption(kActionLabels[static_cast<std::size_t>(row)], text);
}

} // namespace qv
