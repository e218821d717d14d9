// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shoe a table deals from its settings: how many decks it holds and the card after which
// it is reshuffled. A test's setup is decoded with this (options/TestSetup.h), and the
// description of a settings file says what the table deals from it, so the two cannot
// disagree.

#include "options/SettingsImage.h"

namespace qv {

struct DealtShoe {
    int decks = 2;   // the decks in the shoe
    int cutCard = 0; // the shoe is reshuffled after a deal that goes past this card

    int Cards() const { return decks * 52; }
    // Reshuffled after every deal.
    bool Continuous() const { return cutCard == 0; }
    // The cut card lies past the last card: the shoe is dealt to its end.
    bool ToItsEnd() const { return cutCard >= Cards(); }
};

// The decks a table deals for a deck count in the settings: that count from 2 to 8, else 2.
inline int DealtDecks(int decks) {
    return decks < 2 || decks > 8 ? 2 : decks;
}

// The cut card is placed from the settings as written (a count of 0 decks places it at card 0,
// a count of 200 far past the shoe's end), before the deck count is held to what is dealt.
inline DealtShoe ShoeOf(const SettingsImage& s) {
    return {DealtDecks(s.NumDecks()), s.NumDecks() * s.Penetration() * 52 / 100};
}

} // namespace qv
