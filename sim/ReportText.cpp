// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportText.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "Figures.h"
#include "Report.h"
#include "Summary.h"
#include "engine/TextFormat.h"

namespace qv::sim {

namespace {

// Converts to unsigned long long so every count matches the %llu conversions below, whichever
// integer type std::uint64_t is on the platform.
unsigned long long Whole(std::uint64_t n) {
    return n;
}

// A share of sessions; "±" takes two bytes and one column.
std::string ShareLine(const char* label, const Share& s) {
    // Both the share and its standard error are fractions scaled to percent here. For example,
    // share 0.0125 and se 0.003 print as "1.25% ± 0.30%", followed by the count of sessions.
    return Formatted("  %-34s %7.2f%% ± %5.2f%%  %llu sessions\n", label, 100 * s.share, 100 * s.se,
                     Whole(s.count));
}

// The first line is always written. With no sessions, a second line says so and nothing more
// follows. WriteTextReport stops there too.
void WriteHeader(std::ostream& out, const Report& report) {
    const RunHeader& h = report.header;
    out << "quorvane-sim: " << h.optionsFile << " (rules " << h.rules << "), seed " << h.seed
        << "\n";
    const auto& s = report.sessions;
    if (s.empty()) {
        out << "no sessions\n";
        return;
    }
    // The numbers shown are those of the first and last records in the vector, as stored.
    out << s.size() << (s.size() == 1 ? " session" : " sessions");
    if (s.size() == 1)
        out << " (number " << s.front().session << ")";
    else
        out << " (numbers " << s.front().session << " to " << s.back().session << ")";
    out << " of up to " << h.dealsPerSession << " deals; signature " << RunSignature(s) << "\n";
    out << FloorWords(h.floor) << "\n";
}

// One row per record under a fixed header. The two streaks share a column as "won/lost", and
// StopName's text is copied into a std::string so that %s gets a terminated string.
void WriteSessionLines(std::ostream& out, const std::vector<SessionRecord>& sessions) {
    out << "\nSessions\n"
        << Formatted("%8s %10s %12s %12s %9s %13s %9s %8s %8s %7s %10s %12s %11s %6s %6s\n",
                     "session", "deals", "final", "net", "per deal", "total bet", "per $ bet",
                     "wins", "losses", "streaks", "largest", "peak", "drawdown", "stop", "resets");
    for (const SessionRecord& r : sessions)
        out << Formatted("%8llu %10llu %12.2f %12.2f %9.4f %13.2f %8.3f%% %8llu %8llu %3llu/%-3llu "
                         "%10.2f %12.2f %11.2f %6s %6llu\n",
                         Whole(r.session), Whole(r.deals), r.finalBankroll, r.Net(), r.PerDeal(),
                         r.totalBet, 100 * r.PerMoneyBet(), Whole(r.wins), Whole(r.losses),
                         Whole(r.longestWinStreak), Whole(r.longestLossStreak), r.largestBet,
                         r.peakBankroll, r.deepestDrawdown, std::string(StopName(r.stop)).c_str(),
                         Whole(r.Resets()));
}

void WriteTotals(std::ostream& out, const Summary& s) {
    // Divisor for the win, loss and push percentages. With zero deals it is 1, so those lines
    // print 0.00% instead of dividing by zero.
    const double deals = s.deals ? static_cast<double>(s.deals) : 1;
    out << "\nOver all " << s.deals << " deals\n"
        << Formatted("  %-26s %14.2f dollars\n", "net result", s.net)
        << Formatted("  %-26s %14.4f ± %.4f dollars\n", "result per deal", s.perDeal, s.perDealSe)
        << Formatted("  %-26s %14.2f dollars\n", "total bet", s.totalBet)
        << Formatted("  %-26s %13.3f%%   of the total bet\n", "result per money bet",
                     100 * s.perMoneyBet)
        << Formatted("  %-26s %13.3f%%   of the initial unit, a deal\n", "result per initial unit",
                     100 * s.perUnitPerDeal)
        << Formatted("  %-26s %13.3f%% ± %.3f%%   (the same cards at one bet a deal)\n",
                     "flat-bet result per deal", 100 * s.flatPerDeal, 100 * s.flatPerDealSe)
        << Formatted("  %-26s %llu / %llu / %llu   (%.2f%% / %.2f%% / %.2f%%)\n",
                     "wins / losses / pushes", Whole(s.wins), Whole(s.losses), Whole(s.pushes),
                     100 * static_cast<double>(s.wins) / deals,
                     100 * static_cast<double>(s.losses) / deals,
                     100 * static_cast<double>(s.pushes) / deals)
        << Formatted("  %-26s %llu after winning, %llu after losing\n", "resets",
                     Whole(s.upperResets), Whole(s.lowerResets));
}

// s.figures[i] is read as the distribution of FiguresOverSessions()[i]. Summary must therefore
// hold its figures in the same order and number as that list.
void WriteFigures(std::ostream& out, const Summary& s) {
    out << "\nOver " << s.sessions << " sessions\n"
        << Formatted("  %-24s %13s %12s %13s %13s %13s %13s %13s %13s\n", "", "mean", "± SE", "SD",
                     "5%", "25%", "50%", "75%", "95%");
    const auto& figures = FiguresOverSessions();
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const Unit unit = figures[i]->unit;
        const Distribution& d = s.figures[i];
        // Each cell is formatted in the figure's own unit, at the width of its column.
        const auto column = [unit](double value, int width) {
            return FigureText(unit, value, false, width);
        };
        out << Formatted("  %-24s", std::string(figures[i]->label).c_str()) << column(d.mean, 14)
            << column(d.se, 12) << column(d.sd, 14) << column(d.p5, 14) << column(d.p25, 14)
            << column(d.p50, 14) << column(d.p75, 14) << column(d.p95, 14) << "\n";
    }
    // After the bust and broke shares comes one line per way a session can end. s.ends[i] is
    // paired with SessionEnds()[i] by index, and each label is indented four spaces under
    // "sessions ended".
    out << "\n"
        << ShareLine("risk of ruin (bust)", s.ruined)
        << ShareLine("  lost the whole bankroll", s.wentBroke) << "  sessions ended\n";
    for (std::size_t i = 0; i < s.ends.size(); ++i)
        out << ShareLine(("    " + std::string(SessionEnds()[i]->endLabel)).c_str(), s.ends[i]);
}

void WriteOneSession(std::ostream& out, const SessionRecord& r) {
    out << "\nSession " << r.session << " (seed " << r.seed << ")\n"
        << Formatted("  %-26s %llu", "deals played", Whole(r.deals));
    // A record whose stop is None gets no "(ended …)" note. Otherwise there is a note for each end
    // figure that is nonzero for this record.
    for (const Figure* end : SessionEnds())
        if (r.stop != StopKind::None && end->of(r) != 0)
            out << "   (ended " << end->endLabel << ")";
    out << "\n"
        << Formatted("  %-26s %14.2f dollars (from %.2f)\n", "final bankroll", r.finalBankroll,
                     r.startBankroll)
        << Formatted("  %-26s %llu / %llu / %llu\n", "wins / losses / pushes", Whole(r.wins),
                     Whole(r.losses), Whole(r.Pushes()))
        << Formatted("  %-26s %llu won, %llu lost\n", "longest streaks", Whole(r.longestWinStreak),
                     Whole(r.longestLossStreak))
        << Formatted("  %-26s %14.2f dollars\n", "largest bet", r.largestBet)
        << Formatted("  %-26s %14.2f dollars\n", "peak bankroll", r.peakBankroll)
        << Formatted("  %-26s %14.2f dollars\n", "lowest bankroll", r.lowestBankroll)
        << Formatted("  %-26s %14.2f dollars\n", "deepest drawdown", r.deepestDrawdown)
        << Formatted("  %-26s %llu after winning, %llu after losing\n", "resets",
                     Whole(r.upperResets), Whole(r.lowerResets));
}

} // namespace

// Order is: header, then either the single session's details and the totals, or the optional
// session list, the totals and the figures over sessions.
void WriteTextReport(std::ostream& out, const Report& report, bool listSessions) {
    WriteHeader(out, report);
    if (report.sessions.empty()) return;
    // Computed once, from all records, and shared by the totals and the figures.
    const Summary summary = Summarise(report.sessions);
    // One session has no spread to report, so the figures over sessions are left out.
    if (report.sessions.size() == 1) {
        WriteOneSession(out, report.sessions.front());
        WriteTotals(out, summary);
        return;
    }
    // With kListedSessions at 20, a run of 20 sessions is listed and a run of 21 is listed only
    // when listSessions is set.
    if (listSessions || report.sessions.size() <= kListedSessions)
        WriteSessionLines(out, report.sessions);
    WriteTotals(out, summary);
    WriteFigures(out, summary);
}

} // namespace qv::sim
