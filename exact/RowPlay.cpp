// SPDX-License-Identifier: GPL-3.0-or-later
#include "RowPlay.h"

#include <unordered_map>

namespace qv::exact {

namespace {

constexpr int kMostRowCards = 10; // a row of the card table

// A hit on a row with no room for another card stands.
RowMove Hit(const RowHand& hand) {
    return hand.cards == kMostRowCards ? RowMove::Stand : RowMove::Hit;
}

// The chart's action for a hand that is not bust and not a soft 21; hard 18 and above stand
// and hard 7 and below hit without looking at the chart.
ChartAction ActionOf(const RowRules& rules, const RowHand& hand) {
    // Soft rows are indexed by the other cards' value, one ace counted as the soft one:
    // A,A looks at the hard-17 row.
    if (hand.Soft()) return rules.chart->At(20 - hand.hard, rules.upColumn);
    if (hand.hard > 17) return ChartAction::Stand;
    if (hand.hard < 8) return ChartAction::Hit;
    return rules.chart->At(35 - hand.hard, rules.upColumn);
}

} // namespace

RowHand HandOf(std::initializer_list<int> drawn, std::initializer_list<int> held) {
    RowHand hand;
    for (int r : held)
        hand = hand.With(r);
    hand.drawn = 0;
    hand.drawnCards = 0;
    for (int r : drawn)
        hand = hand.With(r);
    return hand;
}

bool PlayableTotalAction(ChartAction action) {
    switch (action) {
    case ChartAction::Hit:
    case ChartAction::Stand:
    case ChartAction::Double:
    case ChartAction::DoubleElseStand:
    case ChartAction::Surrender:
    case ChartAction::SurrenderElseStand: return true;
    default: return false;
    }
}

RowMove NextMove(const RowRules& rules, const RowHand& hand) {
    if (hand.hard > 21) return RowMove::Bust;
    if (hand.Soft() && hand.hard == 11) return RowMove::Stand; // a soft 21
    const bool twoCards = hand.cards == 2;
    const bool canDouble = twoCards && (!rules.afterSplit || rules.doubleAfterSplit);
    // A surrender is marked on a first hand of two cards and taken after everyone has played,
    // when the rules have it; without it the marked row stands.
    const bool canMark = twoCards && !rules.afterSplit;
    const RowMove surrender = rules.lateSurrender ? RowMove::Surrender : RowMove::Stand;
    switch (ActionOf(rules, hand)) {
    case ChartAction::Hit: return Hit(hand);
    case ChartAction::Double: return canDouble ? RowMove::Double : Hit(hand);
    case ChartAction::DoubleElseStand: return canDouble ? RowMove::Double : RowMove::Stand;
    case ChartAction::Surrender: return canMark ? surrender : Hit(hand);
    case ChartAction::SurrenderElseStand: return canMark ? surrender : RowMove::Stand;
    default: return RowMove::Stand;
    }
}

namespace {

class RowSweep {
public:
    RowSweep(const RowRules& rules, const RankCounts& shoe, int blackjackHole)
        : rules_(rules), shoe_(shoe), blackjackHole_(blackjackHole) {}

    void Add(const RowHand& hand, double probability) {
        auto& entry = level_[hand.drawn];
        entry.hand = hand;
        entry.probability += probability;
    }

    // Plays every hand of the current level (hands of one size) and moves to the next.
    bool Step() {
        if (level_.empty()) return false;
        Level now;
        now.swap(level_);
        for (const auto& [key, entry] : now)
            Play(entry.hand, entry.probability);
        return true;
    }

    RowEnds Ends() { return std::move(ends_); }

private:
    struct Entry {
        RowHand hand;
        double probability = 0;
    };
    using Level = std::unordered_map<std::uint64_t, Entry>;

    double DrawChance(const RowHand& hand, int rank) const {
        const int available = shoe_[rank] - cardset::Count(hand.drawn, rank);
        const int left = shoe_.total - hand.drawnCards;
        return available > 0 && left > 0 ? static_cast<double>(available) / left : 0.0;
    }
    double NoBlackjack(const RowHand& hand) const {
        return blackjackHole_ < 0 ? 1.0 : 1.0 - DrawChance(hand, blackjackHole_);
    }

    void Play(const RowHand& hand, double probability) {
        switch (NextMove(rules_, hand)) {
        case RowMove::Hit: Draw(hand, probability, 1); break;
        case RowMove::Double: Draw(hand, probability, 2); break;
        case RowMove::Stand: Stand(hand, 1, probability); break;
        case RowMove::Surrender: ends_.surrendered += probability * NoBlackjack(hand); break;
        case RowMove::Bust: ends_.bust[1] += probability * NoBlackjack(hand); break;
        }
    }

    // One more card: a hit plays on, a double stands on it.
    void Draw(const RowHand& hand, double probability, int stake) {
        for (int r = 0; r < kRanks; ++r) {
            const double p = DrawChance(hand, r);
            if (p == 0.0) continue;
            const RowHand next = hand.With(r);
            if (next.hard > 21)
                ends_.bust[static_cast<std::size_t>(stake)] += probability * p * NoBlackjack(next);
            else if (stake == 2)
                Stand(next, 2, probability * p);
            else
                Add(next, probability * p);
        }
    }

    void Stand(const RowHand& hand, int stake, double probability) {
        const std::uint64_t key = hand.drawn | (static_cast<std::uint64_t>(stake) << 62);
        const auto [it, added] = standIndex_.emplace(key, ends_.stands.size());
        if (added) ends_.stands.push_back({hand.drawn, hand.Total(), stake, 0.0});
        ends_.stands[it->second].probability += probability;
    }

    const RowRules& rules_;
    const RankCounts& shoe_;
    int blackjackHole_;
    Level level_;
    std::unordered_map<std::uint64_t, std::size_t> standIndex_;
    RowEnds ends_;
};

} // namespace

RowEnds PlayRows(const RowRules& rules, const RankCounts& shoe, int blackjackHole,
                 std::span<const RowStart> starts) {
    RowSweep sweep(rules, shoe, blackjackHole);
    for (const RowStart& start : starts)
        if (start.probability > 0.0) sweep.Add(start.hand, start.probability);
    while (sweep.Step()) {
    }
    return sweep.Ends();
}

} // namespace qv::exact
