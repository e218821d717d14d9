// SPDX-License-Identifier: GPL-3.0-or-later
#include "split_values.h"

#include "chart_play.h"
#include "hand_values.h"
#include "split.h"

#include <algorithm>

namespace chartgen {

namespace {

// Averages a split hand's value over its second card and fills the resplit inputs.
template <typename SecondCardValue>
SplitInputs splitInputs(const HandContext& context, int pairRank, int decks,
                        SecondCardValue&& valueWith) {
    // The split hand holds one card of the pair. Each possible second card is weighted by the
    // context's chance of drawing it next.
    const Composition first{pairRank};
    SplitInputs in;
    for (int rank = 0; rank < kRanks; ++rank) {
        const double p = context.drawProbability(first, rank);
        if (p > 0.0) {
            in.averageHand += p * valueWith(first.with(rank));
        }
    }
    // This is the hand whose second card makes the pair again, valued without another split.
    // pairAtLimit starts as the same value, and chartSplitValue may override it.
    in.pairCard = valueWith(first.with(pairRank));
    in.pairAtLimit = in.pairCard;
    // The resplit inputs come from the context's shoe with one pair card taken out.
    const Shoe shoeAfterPair = context.shoe().without(first);
    in.resplitCards = resplitCards(shoeAfterPair, pairRank, decks);
    in.cardsLeft = shoeAfterPair.total();
    // Aces are never split again, so splitValue returns twice averageHand for them.
    in.resplit = pairRank != kAce;
    return in;
}

} // namespace

double resplitCards(const Shoe& shoeAfterPair, int pairRank, int decks) {
    // For every rank but tens, all remaining cards of that rank make the pair again.
    if (pairRank != kTen) {
        return shoeAfterPair.count(pairRank);
    }
    // The ten-valued cards left, less the three other rank characters' full share.
    const double others = (kTensPerDeck - kCardsPerRank) * decks;
    // Subtracts the other ten-valued characters' full share per deck, clamped at zero once enough
    // tens have left the shoe.
    return std::max(0.0, shoeAfterPair.count(kTen) - others);
}

// For each pair rank, one HandValues serves both doubling rules. A split hand takes its best of
// standing and hitting, plus doubling when doubling after split is allowed. Split aces only stand.
OptimalSplitValues optimalSplitValues(DealerTable& table, int decks) {
    OptimalSplitValues result;
    for (int pair = 0; pair < kRanks; ++pair) {
        HandValues values(table, Composition{pair});
        for (bool das : {true, false}) {
            const auto valueWith = [&](const Composition& hand) {
                if (pair == kAce) {
                    return values.stand(hand); // split aces take one card each
                }
                double best = std::max(values.stand(hand), values.hit(hand));
                return das ? std::max(best, values.doubleDown(hand)) : best;
            };
            // The result goes into the array for the doubling rule of this pass.
            const double split = splitValue(splitInputs(values.context(), pair, decks, valueWith));
            (das ? result.doubleAfterSplit : result.noDoubleAfterSplit)[pair] = split;
        }
    }
    return result;
}

double chartSplitValue(DealerTable& table, const ChartColumn& column, const RuleSet& rules,
                       int pairRank) {
    ChartPlay play(table, Composition{pairRank}, column, rules, true);
    const auto valueWith = [&](const Composition& hand) {
        return pairRank == kAce ? play.context().stand(hand) : play.play(hand);
    };
    SplitInputs in = splitInputs(play.context(), pairRank, rules.decks, valueWith);
    const char letter = column[pairRow(pairRank)];
    // A pair made again is split again only when the column's own pair letter splits it, 'Y' or
    // 'r'. Otherwise that hand is played like any other second card.
    in.resplit = in.resplit && (letter == 'Y' || letter == 'r');
    if (in.resplit) {
        // A pair that the chart splits, dealt when the player already holds four hands, stands.
        in.pairAtLimit = play.context().stand(Composition{pairRank, pairRank});
    }
    // Uses the default hand limit of kMaxHands.
    return splitValue(in);
}

} // namespace chartgen
