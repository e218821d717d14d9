// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardByCardSplit.h"

#include "SplitShapes.h"

namespace qv::exact {

double CardByCardSplit::Chance(std::uint64_t out, int rank) const {
    const RankCounts shoe = Without(dealer_.Shoe(), out);
    return shoe.total > 0 ? static_cast<double>(shoe[rank]) / shoe.total : 0.0;
}

// The mean of a row that ends on these cards, the cards out being `out`.
double CardByCardSplit::RowMean(std::uint64_t out, int total, int stake, bool bust) {
    const DealerEnds& d = dealer_.EndsWithout(out);
    double mean = 0;
    for (int end = 0; end < kDealerEnds; ++end)
        mean += d[static_cast<std::size_t>(end)] *
                (bust ? -stake : RowResultAgainst(total, stake, end));
    return mean;
}

// Row `row` of `rows` takes its second card and plays on; then the next rows.
double CardByCardSplit::SecondCard(std::uint64_t out, int row, int rows) {
    if (row == rows) return 0.0;
    const Key key{out, row * 8 + rows};
    if (const auto it = memo_.find(key); it != memo_.end()) return it->second;
    double mean = 0;
    Level level;
    for (int x = 0; x < kRanks; ++x) {
        const double p = Chance(out, x);
        if (p == 0.0) continue;
        const std::uint64_t next = out + cardset::One(x);
        if (x == pair_ && rows < kMostRows)
            mean += p * SecondCard(next, row, rows + 1);
        else if (x == pair_)
            mean += p * (RowMean(next, HandOf({x}, {x}).Total(), 1, false) +
                         SecondCard(next, row + 1, rows));
        else
            level.emplace(cardset::One(x), std::pair{HandOf({x}, {pair_}), p});
    }
    // The row's hands, all orders of the same cards together, a card more at each step.
    while (!level.empty()) {
        Level next;
        for (const auto& [drawn, entry] : level)
            mean += Play(entry.first, out, row, rows, entry.second, next);
        level.swap(next);
    }
    memo_.emplace(key, mean);
    return mean;
}

// The row holding `hand` (its cards out too) makes its next move: the mean of the rows from
// here if it ends, else its hands a card on go to `next`.
double CardByCardSplit::Play(const RowHand& hand, std::uint64_t out, int row, int rows, double p,
                             Level& next) {
    const std::uint64_t now = out + hand.drawn;
    const RowMove move = NextMove(rules_, hand);
    if (move == RowMove::Stand || move == RowMove::Bust)
        return p * (RowMean(now, hand.Total(), 1, move == RowMove::Bust) +
                    SecondCard(now, row + 1, rows));
    double mean = 0;
    for (int r = 0; r < kRanks; ++r) {
        const double q = Chance(now, r);
        if (q == 0.0) continue;
        const RowHand on = hand.With(r);
        if (move == RowMove::Hit) {
            auto& entry = next[on.drawn];
            entry.first = on;
            entry.second += p * q;
            continue;
        }
        const std::uint64_t end = now + cardset::One(r);
        mean +=
            p * q * (RowMean(end, on.Total(), 2, on.hard > 21) + SecondCard(end, row + 1, rows));
    }
    return mean;
}

} // namespace qv::exact
