#include "dealer.h"

#include "composition.h"

#include <map>

namespace chartgen {

namespace {

// Terminal codes stored in State::next as -1 - code.
constexpr int kBlackjackCode = kDealerOutcomes;

// Terminal code of a dealer hand, or -1 while the dealer must draw.
int classify(const Composition& hand, bool hitsSoft17) {
    const int total = hand.total();
    if (hand.size() == 2 && total == 21) {
        return kBlackjackCode;
    }
    if (total > 21) {
        return kDealerBust;
    }
    if (total > 17 || (total == 17 && !(hitsSoft17 && hand.isSoft()))) {
        return total - 17;
    }
    return -1;
}

} // namespace

DealerGraph::DealerGraph(int upRank, bool hitsSoft17) : upRank_(upRank) {
    build(hitsSoft17);
}

void DealerGraph::build(bool hitsSoft17) {
    std::map<std::uint64_t, int> index;
    std::vector<Composition> drawn{Composition{}};
    states_.push_back(State{});
    index.emplace(0, 0);
    // States are appended in order of cards drawn, so a forward sweep visits parents first.
    for (std::size_t s = 0; s < states_.size(); ++s) {
        for (int rank = 0; rank < kRanks; ++rank) {
            Composition next = drawn[s].with(rank);
            const int code = classify(next.with(upRank_), hitsSoft17);
            if (code >= 0) {
                states_[s].next[rank] = static_cast<std::int16_t>(-1 - code);
                continue;
            }
            auto [it, inserted] = index.emplace(next.key(), static_cast<int>(states_.size()));
            if (inserted) {
                State state;
                for (int r = 0; r < kRanks; ++r) {
                    state.drawn[r] = static_cast<std::uint8_t>(next.count(r));
                }
                state.drawnCount = next.size();
                states_.push_back(state);
                drawn.push_back(next);
            }
            states_[s].next[rank] = static_cast<std::int16_t>(it->second);
        }
    }
}

DealerOdds DealerGraph::odds(const Shoe& shoe) const {
    DealerOdds result{};
    std::vector<double> mass(states_.size(), 0.0);
    mass[0] = 1.0;
    for (std::size_t s = 0; s < states_.size(); ++s) {
        const State& state = states_[s];
        const int left = shoe.total() - state.drawnCount;
        if (mass[s] == 0.0 || left <= 0) {
            continue;
        }
        const double share = mass[s] / left;
        for (int rank = 0; rank < kRanks; ++rank) {
            const int available = shoe.count(rank) - state.drawn[rank];
            if (available <= 0) {
                continue;
            }
            const double q = share * available;
            const int next = state.next[rank];
            if (next >= 0) {
                mass[next] += q;
            } else if (-1 - next != kBlackjackCode) {
                result[-1 - next] += q;
            }
        }
    }
    return result;
}

double standValue(const DealerOdds& odds, int playerTotal) {
    double value = odds[kDealerBust];
    for (int i = 0; i < kDealerBust; ++i) {
        const int dealerTotal = 17 + i;
        if (playerTotal > dealerTotal) {
            value += odds[i];
        } else if (playerTotal < dealerTotal) {
            value -= odds[i];
        }
    }
    return value;
}

double noBlackjackProbability(const Shoe& shoe, int upRank) {
    if (upRank == kAce) {
        return 1.0 - shoe.drawProbability(kTen);
    }
    if (upRank == kTen) {
        return 1.0 - shoe.drawProbability(kAce);
    }
    return 1.0;
}

} // namespace chartgen
