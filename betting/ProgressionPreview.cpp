// SPDX-License-Identifier: GPL-3.0-or-later
// The preview of a progression: two betting parts fed the same scripted settlements, one at
// the settings' unit and table limits, the other counting in units at a table whose limits no
// bet reaches. The first bet at which they part is the first one a table limit changed.

#include "ProgressionPreview.h"

#include <cmath>

#include "betting/Settle.h"
#include "engine/DealOutcome.h"
#include "options/TestSetup.h"

namespace qv {

namespace {

// A test that only bets: no bankroll limit stops or restarts it.
SettingsImage BettingOnly(SettingsImage s) {
    s[game::ULGroup] = 0;
    s[game::LLGroup] = 0;
    return s;
}

// The same test counted in units: a $1 unit, and limits of $0 and $255, which no bet of 0 to
// 255 units passes.
SettingsImage Unlimited(SettingsImage s) {
    s[game::BetUnit] = 0;
    s.SetText(game::BetUnitText, "1");
    s[game::BetLLim] = 0;
    s[game::BetULim] = 255;
    return BettingOnly(s);
}

// The two tests' settings, decoded once for all the runs of a preview.
struct PreviewSetups {
    explicit PreviewSetups(const SettingsImage& settings)
        : limited(TestSetup::Of(BettingOnly(settings))), open(TestSetup::Of(Unlimited(settings))) {}
    TestSetup limited;
    TestSetup open;
};

class PreviewBetting {
public:
    explicit PreviewBetting(const PreviewSetups& setups)
        : limited_(setups.limited.betting), open_(setups.open.betting) {
        limited_.StartTest(news_);
        open_.StartTest(news_);
    }

    // Settles a deal of one hand with that result (1 won, -1 lost) in both, as a table hands
    // it over.
    void Settle(float result) {
        for (Betting* b : {&limited_, &open_}) {
            news_.Clear();
            b->Settle({result, 0, 0, 0}, 1, news_, outcome_);
        }
    }

    PreviewBet Bet() const {
        const BettingState& s = limited_.State();
        const float unit = s.UnitSize;
        return {unit != 0 ? s.CurrentBet / unit : s.BetUnits, s.CurrentBet,
                open_.State().CurrentBet * unit};
    }

private:
    // A table that shows nothing: the news is only what it would have to do.
    BetNews news_;
    DealOutcome outcome_;
    Betting limited_;
    Betting open_;
};

PreviewRun Streak(const PreviewSetups& setups, float result) {
    PreviewBetting betting(setups);
    PreviewRun run;
    run[0] = betting.Bet();
    for (std::size_t n = 1; n < run.size(); ++n) {
        betting.Settle(result);
        run[n] = betting.Bet();
    }
    return run;
}

} // namespace

bool PreviewBet::Limited() const {
    return std::fabs(dollars - unlimited) > 0.005f;
}

int FirstLimited(const PreviewRun& run) {
    for (std::size_t n = 0; n < run.size(); ++n)
        if (run[n].Limited()) return static_cast<int>(n);
    return -1;
}

ProgressionPreview PreviewProgression(const SettingsImage& settings) {
    const PreviewSetups setups(settings);
    ProgressionPreview preview;
    preview.losses = Streak(setups, -1);
    preview.wins = Streak(setups, 1);
    preview.winAfterLosses[0] = preview.losses[0];
    for (std::size_t n = 1; n < preview.winAfterLosses.size(); ++n) {
        PreviewBetting betting(setups);
        for (std::size_t i = 0; i < n; ++i)
            betting.Settle(-1);
        betting.Settle(1);
        preview.winAfterLosses[n] = betting.Bet();
    }
    return preview;
}

} // namespace qv
