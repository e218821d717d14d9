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
    UpdateRandomEnd();
}

void Shoe::SetDecks(int numDecks) {
    size_ = std::clamp(numDecks, 1, 8) * 52;
    UpdateRandomEnd();
}

void Shoe::Shuffle() {
    random_ = true;
    mixDealt_ = true;
    UpdateRandomEnd();
}

CardName Shoe::DrawOther() {
    if (CardPos >= size_) {
        Shuffle();
        CardPos = 0;
    }
    if (mixDealt_) MixDealtCards();
    if (random_) return Draw(); // now a draw on the quick path
    return Entries[CardPos++];
}

void Shoe::MixDealtCards() {
    // Dealing restarts from the first entry after almost every shuffle, and then drawing at
    // random is the whole shuffle. Otherwise the cards already dealt join the rest first.
    mixDealt_ = false;
    UpdateRandomEnd();
    if (CardPos == 0) return;
    for (int i = size_ - 1; i > 0; --i)
        std::swap(Entries[i], Entries[rng_.Below(static_cast<std::uint32_t>(i + 1))]);
}

void Shoe::Stack(std::span<const CardName> cards) {
    std::copy(cards.begin(), cards.begin() + std::min<std::size_t>(cards.size(), kCapacity),
              Entries.begin());
    CardPos = 0;
    random_ = false;
    mixDealt_ = false;
    UpdateRandomEnd();
}

} // namespace qv
