#include "StudyResults.h"

#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <algorithm>
#include <cmath>

#include "Fonts.h"
#include "sim/PairedFigures.h"
#include "sim/Statistics.h"

namespace qv::ui {

namespace {

// A row: a figure compared session by session, or a percentile of the final bankroll.
struct Row {
    const char* key;
    const char* label;
    double percentile; // < 0 for a compared figure
};
constexpr Row kRows[] = {
    {"risk_of_ruin", "Bust rate (risk of ruin)", -1},
    {"stopped_at_upper_limit", "Reached the upper stop limit", -1},
    {"final_bankroll", "Final bankroll: mean", -1},
    {"final_p5", "    5th percentile", 5},
    {"final_p25", "    25th percentile", 25},
    {"final_p50", "    median", 50},
    {"final_p75", "    75th percentile", 75},
    {"final_p95", "    95th percentile", 95},
    {"result_per_deal", "Net result per deal", -1},
    {"result_per_money_bet", "Net result per money bet", -1},
    {"largest_bet", "Largest bet (mean of sessions)", -1},
    {"longest_loss_streak", "Longest losing streak (mean)", -1},
    {"deepest_drawdown", "Deepest drawdown (mean)", -1},
};
constexpr const char* kColumnNames[] = {"system", "flat", "difference", "unpaired"};

const sim::ComparedFigure& Compared(std::string_view key) {
    return *std::find_if(sim::kComparedFigures.begin(), sim::kComparedFigures.end(),
                         [key](const sim::ComparedFigure& f) { return f.key == key; });
}

QString Figure(sim::FigureKind kind, double value, bool sign = false) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QString plus = sign && value > 0 ? "+" : "";
    const QString minus = value < 0 ? "\u2212" : "";
    const double a = std::abs(value);
    switch (kind) {
    case sim::FigureKind::Count: return plus + minus + english.toString(a, 'f', 1);
    case sim::FigureKind::Money: return plus + minus + "$" + english.toString(a, 'f', 2);
    case sim::FigureKind::PerDeal: return plus + minus + "$" + english.toString(a, 'f', 4);
    case sim::FigureKind::Ratio: return plus + minus + english.toString(100 * a, 'f', 2) + "%";
    }
    return {};
}

QString WithSe(sim::FigureKind kind, double value, double se, bool sign = false) {
    return Figure(kind, value, sign) + " \u00b1 " + Figure(kind, se);
}

QLabel* Title(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = SansFont(12);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    label->setWordWrap(true);
    return label;
}

} // namespace

StudyResults::StudyResults(QWidget* parent) : QWidget(parent) {
    setFont(SansFont(12));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(3);
    grid->addWidget(Title("This system", this), 0, 1);
    flatTitle_ = Title("Flat betting,\nsame cards", this);
    grid->addWidget(flatTitle_, 0, 2);
    grid->addWidget(Title("Difference \u00b1\npaired SE", this), 0, 3);
    grid->addWidget(Title("Unpaired\nSE", this), 0, 4);
    for (int r = 0; r < static_cast<int>(std::size(kRows)); ++r) {
        auto* label = new QLabel(kRows[r].label, this);
        grid->addWidget(label, r + 1, 0);
        std::vector<QLabel*> row;
        for (int c = 0; c < kColumns; ++c) {
            auto* cell = new QLabel(this);
            cell->setObjectName(QString("%1/%2").arg(kRows[r].key, kColumnNames[c]));
            cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            cell->setTextInteractionFlags(Qt::TextSelectableByMouse);
            cell->setMinimumWidth(c == kUnpaired ? 70 : 130);
            grid->addWidget(cell, r + 1, c + 1);
            row.push_back(cell);
        }
        cells_.push_back(row);
    }
    grid->setColumnStretch(0, 1);
}

QLabel* StudyResults::Cell(const QString& figure, Column column) const {
    return findChild<QLabel*>(figure + "/" + kColumnNames[column]);
}

void StudyResults::Clear() {
    for (auto& row : cells_)
        for (QLabel* cell : row)
            cell->clear();
}

void StudyResults::ShowLive(std::uint64_t ruined, std::uint64_t sessions) {
    const sim::Share s = sim::ShareOf(ruined, sessions);
    cells_[0][kSystem]->setText(sessions ? WithSe(sim::FigureKind::Ratio, s.share, s.se)
                                         : QString("\u2026"));
}

void StudyResults::Show(const std::vector<sim::SessionRecord>& system,
                        const std::vector<sim::SessionRecord>& flat, bool upperLimit) {
    Clear();
    std::vector<double> systemFinals, flatFinals;
    for (const auto& r : system)
        systemFinals.push_back(r.finalBankroll);
    for (const auto& r : flat)
        flatFinals.push_back(r.finalBankroll);
    std::sort(systemFinals.begin(), systemFinals.end());
    std::sort(flatFinals.begin(), flatFinals.end());
    for (int r = 0; r < static_cast<int>(std::size(kRows)); ++r) {
        if (kRows[r].percentile >= 0)
            ShowPercentile(r, systemFinals, flatFinals);
        else
            ShowCompared(r, system, flat);
    }
    if (!upperLimit) {
        const int row = 1;
        for (QLabel* cell : cells_[row])
            cell->clear();
        cells_[row][kSystem]->setText("no upper stop limit");
    }
    flatTitle_->setEnabled(!flat.empty());
}

void StudyResults::ShowCompared(int row, const std::vector<sim::SessionRecord>& system,
                                const std::vector<sim::SessionRecord>& flat) {
    const sim::ComparedFigure& f = Compared(kRows[row].key);
    const sim::Estimate s = sim::EstimateOf(f, system);
    cells_[row][kSystem]->setText(WithSe(f.kind, s.value, s.se));
    if (flat.empty()) return;
    const sim::Estimate b = sim::EstimateOf(f, flat);
    cells_[row][kFlat]->setText(WithSe(f.kind, b.value, b.se));
    const sim::Difference d = sim::DifferenceOf(f, system, flat);
    cells_[row][kDifference]->setText(WithSe(f.kind, d.value, d.pairedSe, true));
    cells_[row][kUnpaired]->setText(Figure(f.kind, d.unpairedSe));
}

void StudyResults::ShowPercentile(int row, const std::vector<double>& system,
                                  const std::vector<double>& flat) {
    const double p = kRows[row].percentile;
    const double s = sim::Percentile(system, p);
    cells_[row][kSystem]->setText(Figure(sim::FigureKind::Money, s));
    if (flat.empty()) return;
    const double b = sim::Percentile(flat, p);
    cells_[row][kFlat]->setText(Figure(sim::FigureKind::Money, b));
    cells_[row][kDifference]->setText(Figure(sim::FigureKind::Money, s - b, true));
}

} // namespace qv::ui
