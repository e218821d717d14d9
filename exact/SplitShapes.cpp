// SPDX-License-Identifier: GPL-3.0-or-later
#include "SplitShapes.h"

namespace qv::exact {

SplitShoe::SplitShoe(const RankCounts& shoe, int pair, int decks)
    : shoe_(shoe), pair_(pair), decks_(decks) {
    shoe_.Remove(pair, 2);
}

RankCounts SplitShoe::Less(int pairCards) const {
    RankCounts shoe = shoe_;
    shoe.Remove(pair_, pairCards - 2);
    return shoe;
}

double SplitShoe::PairCardsLeft(int pairCards) const {
    const RankCounts shoe = Less(pairCards);
    if (pair_ != kTen) return shoe[pair_];
    // Each ten of the shoe is of the pair's character with the chance that the pair's character
    // has among the tens whose character is unknown.
    const int sameTens = 4 * decks_ - pairCards;
    return sameTens <= 0 ? 0.0
                         : static_cast<double>(sameTens) * shoe[kTen] / (16 * decks_ - pairCards);
}

std::vector<SplitShape> SplitShoe::Shapes() const {
    std::vector<SplitShape> shapes;
    Shapes(SplitShape{}, 0, shapes);
    return shapes;
}

// The second cards of row `row` on: the rows' cards in between change no chances of them.
void SplitShoe::Shapes(SplitShape shape, int row, std::vector<SplitShape>& out) const {
    if (row == shape.rows) {
        out.push_back(shape);
        return;
    }
    const int left = Less(shape.pairCards).total - shape.otherSeconds;
    const double again = left > 0 ? PairCardsLeft(shape.pairCards) / left : 0.0;
    if (again > 0.0) {
        SplitShape next = shape;
        next.pairCards += 1;
        next.probability *= again;
        if (next.rows < kMostRows) {
            next.rows += 1;
            Shapes(next, row, out);
        } else {
            next.standsOnPair[static_cast<std::size_t>(row)] = true;
            Shapes(next, row + 1, out);
        }
    }
    if (again < 1.0) {
        shape.otherSeconds += 1;
        shape.probability *= 1.0 - again;
        Shapes(shape, row + 1, out);
    }
}

} // namespace qv::exact
