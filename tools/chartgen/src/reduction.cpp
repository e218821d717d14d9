// SPDX-License-Identifier: GPL-3.0-or-later
#include "reduction.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace chartgen {

namespace {

constexpr double kImpossible = -std::numeric_limits<double>::infinity();

// The pair rows and the hard rows depend on each other (a pair that is not split is played by
// its hard row); they settle within a few rounds.
constexpr int kMaxRounds = 4;

double actionValue(HandValues& values, const Composition& hand, Action action) {
    switch (action) {
    case Action::Hit: return values.hit(hand);
    case Action::Double: return values.doubleDown(hand);
    case Action::Surrender: return values.surrender(hand);
    default: return values.stand(hand);
    }
}

// Probability-weighted option values over the hands of one row.
struct RowValues {
    double stand = 0.0;
    double hit = 0.0;
    double doubleDown = 0.0;
    double surrender = 0.0;
    double weight = 0.0; // probability of the row's hands with no dealer blackjack

    void add(HandValues& values, const Composition& hand, double p) {
        stand += p * values.stand(hand);
        hit += p * values.hit(hand);
        doubleDown += p * values.doubleDown(hand);
        surrender += p * values.surrender(hand);
        weight += p * values.context().noBlackjack(hand);
    }
};

struct Choice {
    char letter;
    double margin;
};

// The best of several lettered values, and its lead over the next best.
Choice best(const std::vector<std::pair<char, double>>& options, double weight) {
    Choice choice{options.front().first, 0.0};
    double top = kImpossible;
    double second = kImpossible;
    for (const auto& [letter, value] : options) {
        if (value > top) {
            second = top;
            top = value;
            choice.letter = letter;
        } else if (value > second) {
            second = value;
        }
    }
    choice.margin = weight > 0.0 ? (top - second) / weight : 0.0;
    return choice;
}

// Hitting less standing over the three-card hands of a total, per hand.
double threeCardHitMargin(HandValues& values, int total, bool soft) {
    double hit = 0.0;
    double stand = 0.0;
    double weight = 0.0;
    for (int a = 0; a < kRanks; ++a) {
        for (int b = a; b < kRanks; ++b) {
            for (int c = b; c < kRanks; ++c) {
                const Composition hand{a, b, c};
                if (hand.total() != total || hand.isSoft() != soft) {
                    continue;
                }
                const double p = values.context().dealProbability(hand);
                hit += p * values.hit(hand);
                stand += p * values.stand(hand);
                weight += p * values.context().noBlackjack(hand);
            }
        }
    }
    return weight > 0.0 ? (hit - stand) / weight : 0.0;
}

class ColumnReducer {
public:
    ColumnReducer(HandValues& values, const std::array<double, kRanks>& splitValues,
                  const RuleSet& rules)
        : values_(values), splitValues_(splitValues), rules_(rules) {
        result_.letters.fill('Y');
    }

    ColumnChoice run() {
        for (int round = 0; round < kMaxRounds; ++round) {
            for (int x = 2; x <= 9; ++x) {
                chooseTotal(softRow(x), 11 + x, true, {Composition{kAce, rankOfValue(x)}});
            }
            for (int total = 8; total <= 17; ++total) {
                chooseTotal(hardRow(total), total, false, hardHands(total));
            }
            if (!choosePairs()) {
                break;
            }
        }
        return result_;
    }

private:
    // Two-card hard hands of a total: no ace, and pairs only where the chart plays them as
    // totals.
    std::vector<Composition> hardHands(int total) const {
        std::vector<Composition> hands;
        for (int a = 1; a < kRanks; ++a) {
            const int b = rankOfValue(total - cardValue(a));
            if (b < a || b >= kRanks) {
                continue;
            }
            if (a != b || result_.letters[pairRow(a)] == 'N') {
                hands.push_back(Composition{a, b});
            }
        }
        return hands;
    }

    void chooseTotal(int row, int total, bool soft, const std::vector<Composition>& hands) {
        RowValues sum;
        for (const Composition& hand : hands) {
            sum.add(values_, hand, values_.context().dealProbability(hand));
        }
        std::vector<std::pair<char, double>> options{
            {'S', sum.stand}, {'H', sum.hit}, {'D', sum.doubleDown}};
        if (rules_.lateSurrender) {
            options.emplace_back('R', sum.surrender);
        }
        Choice choice = best(options, sum.weight);
        result_.fallbackMargin[row] = 0.0;
        result_.multiCardMargin[row] = 0.0;
        if (choice.letter == 'D' || choice.letter == 'R') {
            // The fall-back is the row's own choice when the option does not exist.
            const double fallback = (sum.hit - sum.stand) / sum.weight;
            if (fallback < 0.0) {
                choice.letter = choice.letter == 'D' ? 'd' : 'Q';
            }
            result_.fallbackMargin[row] = fallback;
            result_.multiCardMargin[row] = threeCardHitMargin(values_, total, soft);
        }
        result_.letters[row] = choice.letter;
        result_.margin[row] = choice.margin;
    }

    // Chooses the pair rows; true when any of them changed.
    bool choosePairs() {
        bool changed = false;
        for (int rank = 0; rank < kRanks; ++rank) {
            const int row = pairRow(rank);
            const Choice choice = choosePair(rank);
            changed = changed || choice.letter != result_.letters[row];
            result_.letters[row] = choice.letter;
            result_.margin[row] = choice.margin;
        }
        return changed;
    }

    Choice choosePair(int rank) {
        const Composition hand{rank, rank};
        const double weight = values_.context().noBlackjack(hand);
        const double split = splitValues_[rank];
        const auto asTotal = [&](bool canSurrender) {
            const HandOptions options{true, canSurrender};
            return actionValue(values_, hand, totalAction(result_.letters, hand, options));
        };
        const double played = asTotal(false);
        if (rules_.lateSurrender) {
            const double surrender = values_.surrender(hand);
            const double fallback = std::max(split, played);
            if (surrender > fallback) {
                // 'r' falls back on splitting. When playing the total beats splitting, the pair
                // is played as its total and its surrender comes from the total's row.
                return Choice{split >= played ? 'r' : 'N', (surrender - fallback) / weight};
            }
            return best({{'Y', split}, {'N', asTotal(true)}}, weight);
        }
        return best({{'Y', split}, {'N', played}}, weight);
    }

    HandValues& values_;
    const std::array<double, kRanks>& splitValues_;
    const RuleSet& rules_;
    ColumnChoice result_;
};

} // namespace

ColumnChoice reduceColumn(HandValues& values, const std::array<double, kRanks>& splitValues,
                          const RuleSet& rules) {
    return ColumnReducer(values, splitValues, rules).run();
}

} // namespace chartgen
