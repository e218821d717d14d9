// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shoe: up to eight decks of card names and the index of the next card.
//
// Only the first NumDecks x 52 entries are in play. Shuffling is done one step per card:
// after Shuffle, each card drawn is chosen uniformly from the undealt part of the shoe,
// which deals the same sequences with the same probabilities as a full Fisher-Yates
// shuffle done in advance, and makes a reshuffle cost nothing however often it happens.

#include <array>
#include <cstdint>
#include <span>

#include "Cards.h"
#include "Rng.h"

namespace qv {

class Shoe {
public:
    static constexpr int kCapacity = 416;

    explicit Shoe(std::uint64_t seed);

    // Refills the shoe with eight ordered decks; cards are then dealt in order until the
    // next shuffle. The next-card index is not changed.
    void ResetDeck();

    // Sets how many decks are in play (2..8): the part that is shuffled and dealt.
    void SetDecks(int numDecks);
    int Size() const { return size_; }

    // Shuffles the cards in play.
    void Shuffle();

    // Marks the start of a deal: the cards drawn from here on lie on the table until the deal
    // ends.
    void BeginDeal() {
        dealStart_ = CardPos;
        ranOut_ = false;
    }
    // Whether the shoe ran out during this deal and a new shoe was shuffled.
    bool RanOut() const { return ranOut_; }

    // The next card. Reaching the end of the cards in play shuffles a new shoe from every card
    // but those on the table, and starts again from the first entry.
    CardName Draw() { return QuickDrawOpen() ? DrawQuickly() : DrawOther(); }

    // The usual case, a shuffled shoe with undealt cards, is told by one comparison; its
    // owner may close it while it wants to see every draw (Draw then takes the full path).
    bool QuickDrawOpen() const { return CardPos < randomEnd_; }
    void CloseQuickDraws(bool closed) {
        quickClosed_ = closed;
        UpdateRandomEnd();
    }
    // Draw when QuickDrawOpen(), or after DrawOther put the shoe in order for it.
    CardName DrawQuickly() {
        const auto pos = static_cast<unsigned>(CardPos);
        const unsigned j = pos + rng_.Below(static_cast<unsigned>(drawEnd_) - pos);
        const CardName card = Entries[j];
        Entries[j] = Entries[pos];
        Entries[pos] = card;
        CardPos = static_cast<int>(pos + 1);
        return card;
    }

    // Puts the given cards at the front of the shoe, to be dealt in this order from the
    // first entry, with no shuffling until the next Shuffle. For scripted deals.
    void Stack(std::span<const CardName> cards);

    std::array<CardName, kCapacity> Entries{};
    int CardPos = 0; // index of the next card to deal

private:
    // The end of the shoe reached during a deal.
    void RunOut();
    // A shuffle made while cards had been dealt mixes them back in before the next draw.
    void MixDealtCards();
    // Draw() at the end of the shoe, after a shuffle or with the cards in order.
    [[gnu::noinline]] CardName DrawOther();
    // Where the draw of a shuffled shoe may take its quick path: size_ once the dealt cards
    // are mixed back in, 0 while the cards are in order, a mix is pending or the owner closed
    // the quick path.
    void UpdateRandomEnd() { randomEnd_ = random_ && !mixDealt_ && !quickClosed_ ? drawEnd_ : 0; }

    Rng rng_;
    int size_ = kCapacity;
    // The end of the cards this shoe deals: size_, less the cards that were on the table when
    // the last shoe ran out (they lie at the back until the next shuffle).
    int drawEnd_ = kCapacity;
    int dealStart_ = 0; // CardPos when the deal in progress began
    bool ranOut_ = false;
    bool random_ = false;
    bool mixDealt_ = false;
    bool quickClosed_ = false;
    int randomEnd_ = 0;
};

} // namespace qv
