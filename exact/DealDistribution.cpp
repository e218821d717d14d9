// SPDX-License-Identifier: GPL-3.0-or-later
#include "DealDistribution.h"

#include <cmath>
#include <stdexcept>

#include "DealerTable.h"
#include "EndingTally.h"
#include "RowPlay.h"
#include "SplitRows.h"

namespace qv::exact {

// Adds up every ending's probability; Mean and StandardDeviation below weight by these
// probabilities without dividing by this sum.
double DealDistribution::TotalProbability() const {
    double total = 0;
    for (const DealEnding& e : endings)
        total += e.probability;
    return total;
}

double DealDistribution::Mean() const {
    double mean = 0;
    for (const DealEnding& e : endings)
        mean += e.probability * e.Result();
    return mean;
}

// The variance is taken about Mean() and weighted by each ending's probability, so it also has no
// division by the total probability.
double DealDistribution::StandardDeviation() const {
    const double mean = Mean();
    double variance = 0;
    for (const DealEnding& e : endings)
        variance += e.probability * (e.Result() - mean) * (e.Result() - mean);
    return std::sqrt(variance);
}

namespace {

// Rows 0-9 are the pairs (AddStart reads the pair of rank a at row 9 - a), and ChartProblem leaves
// those rows unchecked.
constexpr int kFirstSoftRow = 10; // rows 10-17 are the soft hands, 18-27 the hard totals

// Row 10 gives "A-9" and row 17 gives "A-2"; row 18 gives "hard 17" and row 27 gives "hard 8".
std::string HandOfRow(int row) {
    if (row < 18) return "A-" + std::to_string(19 - row);
    return "hard " + std::to_string(35 - row);
}

std::string UpCardName(int column) {
    return column == kAce ? "A" : std::to_string(HardValueOf(column));
}

} // namespace

// Scans the soft rows and then the hard rows, column by column, and reports only the first cell
// that cannot be played; it returns empty text when every cell passes.
std::string ChartProblem(const StrategyChart& chart) {
    for (int row = kFirstSoftRow; row < kChartRows; ++row)
        for (int column = 0; column < kChartColumns; ++column) {
            const ChartAction action = chart.At(row, column);
            if (PlayableTotalAction(action)) continue;
            const char letter = LetterOf(action);
            // A letter outside the printable range '!'..'~' is shown as "no letter" rather than as
            // a raw character.
            const std::string shown =
                letter >= 0x21 && letter <= 0x7e ? std::string("'") + letter + "'" : "no letter";
            return "the chart holds " + shown + " for " + HandOfRow(row) + " against " +
                   UpCardName(column) + "; only H, S, D, d, R and Q can be played there";
        }
    return {};
}

namespace {

// The endings of deals of one row: busts, surrenders, and stands against the dealer's ends.
void AddStands(const RowEnds& ends, DealerTable& dealer, EndingTally& tally) {
    // The index into bust is the stake, so a busted doubled row loses two bets.
    tally.AddOneRow(-1, ends.bust[1]);
    tally.AddOneRow(-2, ends.bust[2]);
    tally.AddOneRow(-0.5f, ends.surrendered);
    for (const StandEnd& stand : ends.stands) {
        const DealerEnds& d = dealer.EndsWithout(stand.drawn);
        // The dealer's ends leave out the blackjack hole card, so these three sums are joint with
        // "no dealer blackjack".
        std::array<double, 3> byResult{}; // loss, push, win
        for (int end = 0; end < kDealerEnds; ++end) {
            const int result = RowResultAgainst(stand.total, 1, end);
            // RowResultAgainst with a stake of 1 gives -1, 0 or 1, and adding one turns that into
            // an index for loss, push or win.
            byResult[static_cast<std::size_t>(result + 1)] += d[static_cast<std::size_t>(end)];
        }
        // The stake is applied only here, so a doubled stand is tallied at -2, 0 or 2.
        const auto stake = static_cast<float>(stand.stake);
        tally.AddOneRow(-stake, stand.probability * byResult[0]);
        tally.AddOneRow(0, stand.probability * byResult[1]);
        tally.AddOneRow(stake, stand.probability * byResult[2]);
    }
}

// Every deal with this up-card: the dealer's blackjack, player 1's natural, hands played as
// totals and pairs split.
class UpCardDeals {
public:
    UpCardDeals(const GameRules& rules, const StrategyChart& chart, int up)
        : rules_(rules), chart_(chart), up_(up), full_(RankCounts::Decks(rules.decks)),
          dealer_(Less(full_, up), up, rules.hitsSoft17) {}

    void AddTo(EndingTally& tally);

private:
    static RankCounts Less(RankCounts shoe, int rank) {
        shoe.Remove(rank);
        return shoe;
    }
    // The chance of being dealt a and b (in either order) and this up-card.
    double DealtChance(int a, int b) const;
    // The share of two tens that are the same ten (a pair): the tens' characters are alike.
    double SameTenShare() const { return (4.0 * rules_.decks - 1) / (16.0 * rules_.decks - 1); }
    void AddStart(int a, int b, EndingTally& tally);

    const GameRules& rules_;
    const StrategyChart& chart_;
    int up_;
    RankCounts full_;
    DealerTable dealer_;
    std::vector<RowStart> starts_;
    std::array<double, kRanks> pairs_{}; // the chance of splitting each pair
};

// Draws a, then the up-card, then b, each from what the earlier cards leave. With one deck and
// aces for a, b and the up-card this is 4/52 · 3/51 · 2/50. The factor 2 counts both orders when a
// differs from b.
double UpCardDeals::DealtChance(int a, int b) const {
    const double n = full_.total;
    const double pa = full_[a] / n;
    const double pu = (full_[up_] - (up_ == a)) / (n - 1);
    const double pb = (full_[b] - (b == a) - (b == up_)) / (n - 2);
    return (a == b ? 1.0 : 2.0) * pa * pu * pb;
}

void UpCardDeals::AddStart(int a, int b, EndingTally& tally) {
    const double p = DealtChance(a, b);
    if (p <= 0.0) return;
    const bool natural = (a == kAce && b == kTen) || (a == kTen && b == kAce);
    // A negative rank means this up-card cannot make a blackjack.
    const int blackjackHole = BlackjackHoleRank(up_);
    if (blackjackHole >= 0) {
        // The dealer's blackjack ends the deal: player 1's natural pushes, anything else loses.
        const RankCounts shoe = Without(dealer_.Shoe(), cardset::One(a) + cardset::One(b));
        // The hole card is drawn from the shoe less the up-card and both player cards.
        const double blackjack = static_cast<double>(shoe[blackjackHole]) / shoe.total;
        tally.AddOneRow(natural ? 0.0f : -1.0f, p * blackjack);
        if (natural) tally.AddOneRow(1.5f, p * (1.0 - blackjack));
    } else if (natural) {
        tally.AddOneRow(1.5f, p);
    }
    if (natural) return;
    double split = 0;
    // For tens, only the share that is a true pair splits. With one deck SameTenShare gives
    // (4-1)/(16-1) = 0.2.
    if (a == b && chart_.At(9 - a, up_) == ChartAction::Split)
        split = a == kTen ? SameTenShare() : 1.0;
    pairs_[static_cast<std::size_t>(a)] += p * split;
    // Whatever is not split is played as a total.
    starts_.push_back({HandOf({a, b}), p * (1.0 - split)});
}

void UpCardDeals::AddTo(EndingTally& tally) {
    // An up-card rank that is missing from the shoe has no deals.
    if (full_[up_] == 0) return;
    for (int a = 0; a < kRanks; ++a)
        for (int b = a; b < kRanks; ++b)
            AddStart(a, b, tally);
    // The same rules are played first for the unsplit rows and then, with afterSplit set, for
    // every pair, so this order must be kept.
    RowRules rules{&chart_, up_, false, rules_.doubleAfterSplit, rules_.lateSurrender};
    AddStands(PlayRows(rules, dealer_.Shoe(), BlackjackHoleRank(up_), starts_), dealer_, tally);
    rules.afterSplit = true;
    for (int pair = 0; pair < kRanks; ++pair)
        AddSplits({pair, pairs_[static_cast<std::size_t>(pair)]}, rules, rules_.decks, dealer_,
                  tally);
}

} // namespace

DealDistribution ComputeDealDistribution(const GameRules& rules, const StrategyChart& chart) {
    // The chart is checked before any tally is built.
    if (const std::string problem = ChartProblem(chart); !problem.empty())
        throw std::invalid_argument(problem);
    EndingTally tally;
    for (int up = 0; up < kRanks; ++up)
        UpCardDeals(rules, chart, up).AddTo(tally);
    return tally.Distribution();
}

} // namespace qv::exact
