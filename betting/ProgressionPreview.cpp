// The preview of a progression: two tables fed the same scripted settlements, one at the
// settings' unit and table limits, the other counting in units at a table whose limits no bet
// reaches. The first bet at which they part is the first one a table limit changed.

#include "ProgressionPreview.h"

#include <cmath>

#include "engine/Table.h"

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

class PreviewTables {
public:
    explicit PreviewTables(const SettingsImage& settings)
        : table_(view_, 1, BettingOnly(settings)), open_(view_, 1, Unlimited(settings)) {}

    // Settles a deal of one hand with that result (1 won, -1 lost) at both tables, as the
    // deal engine hands it over.
    void Settle(float result) {
        for (Table* t : {&table_, &open_}) {
            t->SettleRows({result, 0, 0, 0});
        }
    }

    PreviewBet Bet() const {
        const float unit = table_.Bets().UnitSize;
        return {unit != 0 ? table_.Bets().CurrentBet / unit : table_.Bets().BetUnits,
                table_.Bets().CurrentBet, open_.Bets().CurrentBet * unit};
    }

private:
    NullView view_;
    Table table_;
    Table open_;
};

PreviewRun Streak(const SettingsImage& settings, float result) {
    PreviewTables tables(settings);
    PreviewRun run;
    run[0] = tables.Bet();
    for (std::size_t n = 1; n < run.size(); ++n) {
        tables.Settle(result);
        run[n] = tables.Bet();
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
    ProgressionPreview preview;
    preview.losses = Streak(settings, -1);
    preview.wins = Streak(settings, 1);
    preview.winAfterLosses[0] = preview.losses[0];
    for (std::size_t n = 1; n < preview.winAfterLosses.size(); ++n) {
        PreviewTables tables(settings);
        for (std::size_t i = 0; i < n; ++i)
            tables.Settle(-1);
        tables.Settle(1);
        preview.winAfterLosses[n] = tables.Bet();
    }
    return preview;
}

} // namespace qv
