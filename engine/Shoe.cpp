// SPDX-License-Identifier: GPL-3.0-or-later
#include "Shoe.h"

#include <algorithm>

namespace qv {

Shoe::Shoe(std::uint64_t seed) : rng_(seed) {
    ResetDeck();
}

void Shoe::ResetDeck() {
    constexpr auto deck = DeckTemplate();
    for (int k = 0; k < 8; ++k)
        std::copy(deck.begin(), deck.end(), Entries.begin() + k * 52);
    random_ = false;
    drawEnd_ = size_;
    UpdateRandomEnd();
}

void Shoe::SetDecks(int numDecks) {
    size_ = drawEnd_ = std::clamp(numDecks, 1, 8) * 52;
    UpdateRandomEnd();
}

void Shoe::Shuffle() {
    random_ = true;
    mixDealt_ = true;
    drawEnd_ = size_;
    UpdateRandomEnd();
}

CardName Shoe::DrawOther() {
    if (CardPos >= drawEnd_) RunOut();
    if (mixDealt_) MixDealtCards();
    if (random_) return DrawQuickly(); // the shoe is now in order for it
    return Entries[CardPos++];
}

void Shoe::RunOut() {
    // The cards of this deal, from dealStart_ to the end of the shoe, stay on the table: they
    // move to the back, and every other card (the cards held back when the shoe last ran out
    // included, now that their deal is over) makes the new shoe. A deal that has every card
    // on the table can only go on with all of them.
    const auto first = Entries.begin();
    const int start = std::min(dealStart_, drawEnd_);
    const int onTable = ranOut_ ? size_ : drawEnd_ - start;
    std::rotate(first + start, first + drawEnd_, first + size_);
    Shuffle();
    if (onTable < size_) drawEnd_ = size_ - onTable;
    CardPos = 0;
    mixDealt_ = false; // drawing at random from the first entry is the whole shuffle
    UpdateRandomEnd();
    dealStart_ = 0;
    ranOut_ = true;
}

void Shoe::MixDealtCards() {
    // Dealing restarts from the first entry after almost every shuffle, and then drawing at
    // random is the whole shuffle. Otherwise the cards already dealt join the rest first.
    mixDealt_ = false;
    UpdateRandomEnd();
    if (CardPos == 0) return;
    for (int i = drawEnd_ - 1; i > 0; --i)
        std::swap(Entries[i], Entries[rng_.Below(static_cast<std::uint32_t>(i + 1))]);
}

void Shoe::Stack(std::span<const CardName> cards) {
    std::copy(cards.begin(), cards.begin() + std::min<std::size_t>(cards.size(), kCapacity),
              Entries.begin());
    CardPos = 0;
    random_ = false;
    mixDealt_ = false;
    drawEnd_ = size_;
    UpdateRandomEnd();
}

} // namespace qv
