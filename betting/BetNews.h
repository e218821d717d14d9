// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the betting part answers its table with, besides the next bet: what the table must do
// (stop the run at a limit, restart the shoe, forget the deals, clear the cards away) and,
// when the table listens for them, the figures to show and the quick look's news, in the
// order they happened. The betting part words nothing: the table shows the news in its own
// words.

#include <array>
#include <cstdint>

namespace qv {

enum class BetNewsKind : std::uint8_t {
    // What the table must do.
    StopAtUpperLimit, // a bankroll stop limit was reached: the run ends after this deal
    StopAtLowerLimit,
    RestartShoe,    // the next card is the shoe's first, and the shoe is shuffled three times
    ForgetDeals,    // the deals of the test are forgotten: a new test begins
    ClearTable,     // the cards go; the figures of the test stay on show
    LetMessagesRun, // pending window messages run
    // Figures, while the graphics are live.
    ProgressionCounts, // count: winning progressions, other: losing progressions
    TrackCount,        // amount: the bet tracking count
    NextBet,           // amount: the bet in dollars, shown again by a reset
    ResetWord,         // the tracking count's place shows the word "reset"
    ClearResetWord,    // and the next step takes it away
    // The quick look's news.
    StepTaken,         // action and amount of a step applied; count 1: on the tracking line
    InARow,            // count: losses in a row, or other: wins in a row when count is 0
    WinsAndLosses,     // count: wins, other: losses of the sequence
    Progressions,      // count: progressions; other 1 winning, 0 losing
    DefaultAction,     // the default action was taken
    ProgressionReset,  // a sequence ended
    ShoesReset,        // the progression was reset at its number of shoes
    WinLossShoesReset, // count: the shoes the win/loss tracking was reset after
    WinLossPoint,      // count: the win/loss count the tracking acted at
    BetTrackReset,     // the bet tracking count reached its reset point
    BetTrackCap,       // the bet was cut so as not to pass the reset point
    UpperLimitReset,   // the test was reset after winning the upper limit's amount
    LowerLimitReset,   // or after losing the lower limit's amount
};

// The quick look's news, as against what the table must do and the figures to show.
constexpr bool IsQuickLook(BetNewsKind kind) {
    return kind >= BetNewsKind::StepTaken;
}

struct BetNewsItem {
    BetNewsKind kind{};
    std::uint8_t action = 0;
    float amount = 0;
    std::uint64_t count = 0; // a count, as two's complement when it is signed
    std::uint64_t other = 0;
};

class BetNews {
public:
    // What the table listens for besides what it must do: the figures (the graphics are live)
    // and the quick look's lines.
    bool graphics = false;
    bool quickLook = false;

    // Whether the table listens for anything but what it must do.
    bool Listened() const { return graphics || quickLook; }

    void Clear() { size_ = 0; }
    bool Empty() const { return size_ == 0; }
    const BetNewsItem* begin() const { return items_.data(); }
    const BetNewsItem* end() const { return items_.data() + size_; }

    void Add(BetNewsKind kind, std::uint64_t count = 0, std::uint64_t other = 0) {
        Add({kind, 0, 0, count, other});
    }
    void Add(const BetNewsItem& item) {
        // A settlement tells far fewer items than this: at most two passes of the counts,
        // each with a handful of steps and resets.
        if (size_ < items_.size()) items_[size_++] = item;
    }

private:
    std::array<BetNewsItem, 128> items_{};
    std::size_t size_ = 0;
};

} // namespace qv
