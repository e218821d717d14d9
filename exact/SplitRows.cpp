// SPDX-License-Identifier: GPL-3.0-or-later
#include "SplitRows.h"

#include <algorithm>

#include "RowTable.h"
#include "SplitShapes.h"

namespace qv::exact {

namespace {

// Split aces take one card each and stand: both rows and the dealer are dealt exactly.
void AddAceSplits(double probability, DealerTable& dealer, EndingTally& tally) {
    RankCounts shoe = dealer.Shoe();
    shoe.Remove(kAce, 2);
    const std::uint64_t aces = 2 * cardset::One(kAce);
    for (int x = 0; x < kRanks; ++x) {
        const double px = static_cast<double>(shoe[x]) / shoe.total;
        for (int y = 0; y < kRanks && px > 0; ++y) {
            const double py = static_cast<double>(shoe[y] - (y == x)) / (shoe.total - 1);
            if (py <= 0) continue;
            const DealerEnds& d = dealer.EndsWithout(aces + cardset::One(x) + cardset::One(y));
            const int first = HandOf({x}, {kAce}).Total();
            const int second = HandOf({y}, {kAce}).Total();
            for (int end = 0; end < kDealerEnds; ++end)
                tally.Add({static_cast<float>(RowResultAgainst(first, 1, end)),
                           static_cast<float>(RowResultAgainst(second, 1, end)), 0, 0},
                          2, probability * px * py * d[static_cast<std::size_t>(end)]);
        }
    }
}

// A row's tables with a number of pair cards out: given each second card that is not of the
// pair, and over them all; and the table of a row standing on the pair.
struct PairCardsOut {
    std::array<double, kRanks> second{}; // the chance of each second card, not of the pair
    std::array<RowTable, kRanks> given{};
    RowTable other{};
    RowTable onPair{};
};

class PairSplits {
public:
    PairSplits(const RowRules& rules, int pair, int decks, DealerTable& dealer);
    void AddTo(EndingTally& tally, double probability);

private:
    PairCardsOut Tables(int pairCards);
    RowTable RowGiven(const RankCounts& shoe, std::uint64_t out, int second);
    RowTable Corrected(const RowTable& two, const RowTable& three, const SplitShape& shape,
                       int hiddenSeconds) const;
    void AddTwoRows(const SplitShape& shape, EndingTally& tally);
    void AddShape(const SplitShape& shape, EndingTally& tally);

    const RowRules& rules_;
    int pair_;
    DealerTable& dealer_;
    SplitShoe shoe_;
    // The tables with two pair cards out and, when a pair card is left, with three.
    std::array<PairCardsOut, 2> tables_;
};

PairSplits::PairSplits(const RowRules& rules, int pair, int decks, DealerTable& dealer)
    : rules_(rules), pair_(pair), dealer_(dealer), shoe_(dealer.Shoe(), pair, decks) {
    tables_[0] = Tables(2);
    tables_[1] = shoe_.Resplits() ? Tables(3) : tables_[0];
}

PairCardsOut PairSplits::Tables(int pairCards) {
    const RankCounts shoe = shoe_.Less(pairCards);
    const std::uint64_t out = static_cast<std::uint64_t>(pairCards) * cardset::One(pair_);
    const double same = shoe_.PairCardsLeft(pairCards);
    PairCardsOut t;
    for (int x = 0; x < kRanks; ++x) {
        const auto i = static_cast<std::size_t>(x);
        const double count = shoe[x] - (x == pair_ ? same : 0.0);
        if (count <= 0.0) continue;
        t.second[i] = count / (shoe.total - same);
        t.given[i] = RowGiven(shoe, out, x);
        AddScaled(t.other, t.given[i], t.second[i]);
    }
    AddResult(t.onPair, HandOf({pair_}, {pair_}).Total(), 1, 1.0, dealer_.EndsWithout(out));
    return t;
}

// The table of a row whose second card is `second`, played by the chart from `shoe` (the
// cards `out` besides the up-card already taken from it).
RowTable PairSplits::RowGiven(const RankCounts& shoe, std::uint64_t out, int second) {
    const RowStart start{HandOf({second}, {pair_}), 1.0};
    const RowEnds ends = PlayRows(rules_, shoe, BlackjackHoleRank(dealer_.UpRank()), {&start, 1});
    RowTable table{};
    for (const StandEnd& stand : ends.stands)
        AddResult(table, stand.total, stand.stake, stand.probability,
                  dealer_.EndsWithout(out + stand.drawn));
    // The busts take what is left of the dealer's ends: the dealer's cards come after the
    // row's, so over all the row's ends they are those of the shoe less the second card.
    AddBusts(table, dealer_.EndsWithout(out + cardset::One(second)), ends.bust);
    return table;
}

// A row's table with the shape's pair cards out and the second cards of `hiddenSeconds` other
// rows out too: cards unknown but for not being of the pair. The tables are taken as linear in
// the pair cards out, through those of two and three. A hidden card then counts as a share of
// a pair card put back: with n pair cards among N cards, a row whose second card is not of the
// pair, with one such card hidden, has exactly the table T - n / (N - 1 - n) * (T' - T), T' the
// table with one pair card fewer (taking out a card of any rank at random changes no chances);
// each further hidden card adds its share with one card fewer.
RowTable PairSplits::Corrected(const RowTable& two, const RowTable& three, const SplitShape& shape,
                               int hiddenSeconds) const {
    const double n = shoe_.PairCardsLeft(shape.pairCards);
    const double others = shoe_.Less(shape.pairCards).total - n;
    double c = 0;
    for (int j = 1; j <= hiddenSeconds && others > j; ++j)
        c += n / (others - j);
    return Extrapolated(two, three, shape.pairCards - 2 - c);
}

// Two rows that took second cards not of the pair: the second cards are dealt together, as
// they come from the shoe, and the dealer's ends are those of the shoe less both; the rows are
// then taken as independent of each other given the dealer's end.
void PairSplits::AddTwoRows(const SplitShape& shape, EndingTally& tally) {
    std::array<RowTable, kRanks> given{};
    for (std::size_t x = 0; x < kRanks; ++x)
        if (tables_[0].second[x] > 0.0)
            given[x] =
                GivenTheDealer(Corrected(tables_[0].given[x], tables_[1].given[x], shape, 1));
    const std::uint64_t out = 2 * cardset::One(pair_);
    const double same = shoe_.PairCardsLeft(2);
    const double others = shoe_.Less(2).total - same;
    std::array<double, kResults * kResults> joint{};
    for (int x = 0; x < kRanks; ++x)
        for (int y = 0; y < kRanks; ++y) {
            const double px = tables_[0].second[static_cast<std::size_t>(x)];
            const double countY = tables_[0].second[static_cast<std::size_t>(y)] * others;
            const double py = (countY - (x == y)) / (others - 1);
            if (px <= 0.0 || py <= 0.0) continue;
            const DealerEnds& d = dealer_.EndsWithout(out + cardset::One(x) + cardset::One(y));
            JoinTwo(given[static_cast<std::size_t>(x)], given[static_cast<std::size_t>(y)], d,
                    px * py, joint);
        }
    for (std::size_t index = 0; index < joint.size(); ++index)
        tally.Add({static_cast<float>(static_cast<int>(index % kResults) - 2),
                   static_cast<float>(static_cast<int>(index / kResults) - 2), 0, 0},
                  2, joint[index] * shape.probability);
}

// The rows of any other shape: each row's chances are right against the dealer's end; the
// rows are joined as independent of each other given that end.
void PairSplits::AddShape(const SplitShape& shape, EndingTally& tally) {
    const auto rows = static_cast<std::size_t>(shape.rows);
    std::array<RowTable, kMostRows> given{};
    std::size_t baseRow = 0;
    while (baseRow + 1 < rows && shape.standsOnPair[baseRow])
        ++baseRow;
    DealerEnds base{};
    for (std::size_t r = 0; r < rows; ++r) {
        const bool onPair = shape.standsOnPair[r];
        const RowTable t =
            onPair ? Corrected(tables_[0].onPair, tables_[1].onPair, shape, shape.otherSeconds)
                   : Corrected(tables_[0].other, tables_[1].other, shape, shape.otherSeconds - 1);
        given[r] = GivenTheDealer(t);
        if (r == baseRow) base = DealerEndsOf(t);
    }
    const std::vector<double> joint = JoinGivenTheDealer(given, rows, base);
    for (std::size_t index = 0; index < joint.size(); ++index) {
        if (joint[index] == 0.0) continue;
        std::array<float, 4> results{};
        for (std::size_t r = 0, i = index; r < rows; ++r, i /= kResults)
            results[r] = static_cast<float>(static_cast<int>(i % kResults) - 2);
        tally.Add(results, shape.rows, joint[index] * shape.probability);
    }
}

void PairSplits::AddTo(EndingTally& tally, double probability) {
    EndingTally split;
    for (const SplitShape& shape : shoe_.Shapes()) {
        const bool twoOthers = shape.rows == 2 && shape.otherSeconds == 2;
        if (twoOthers)
            AddTwoRows(shape, split);
        else
            AddShape(shape, split);
    }
    // The chance of a split with no dealer blackjack is known exactly (the dealer's hole card
    // may as well come after the rows): the shares and extrapolations above miss it by a hair.
    double noBlackjack = 0;
    for (double p : dealer_.EndsWithout(2 * cardset::One(pair_)))
        noBlackjack += p;
    const double total = split.Total();
    if (total > 0.0) tally.AddAll(split, probability * noBlackjack / total);
}

} // namespace

void AddSplits(const PairDealt& pair, const RowRules& rules, int decks, DealerTable& dealer,
               EndingTally& tally) {
    if (pair.probability == 0.0) return;
    if (pair.rank == kAce) {
        AddAceSplits(pair.probability, dealer, tally);
        return;
    }
    PairSplits(rules, pair.rank, decks, dealer).AddTo(tally, pair.probability);
}

} // namespace qv::exact
