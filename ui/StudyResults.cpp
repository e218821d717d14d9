// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudyResults.h"

#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <optional>

#include "Fonts.h"
#include "sim/Figures.h"
#include "sim/PairedFigures.h"
#include "sim/Verdict.h"

namespace qv::ui {

namespace {

// Converts with the view's explicit length rather than relying on a terminating null, so a view
// cut out of a longer string converts only its own characters.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A row: a compared figure, or one of its percentiles.
struct Row {
    // Shared by a figure's own row and each of its percentile rows, so a percentile row still
    // knows the unit and key of its figure.
    const sim::Figure* figure;
    const sim::PercentileColumn* percentile; // null for the figure itself
    // Also the first half of every cell's object name in that row; a percentile row's key joins
    // the figure's key and the percentile's key with an underscore.
    QString key;                             // "risk_of_ruin", "final_bankroll_p5"
    QString label;
};

// The compared figures that the Study shows, in compare's order, each figure's percentiles
// below it.
const std::vector<Row>& Rows() {
    // Built once, on the first call, and never changed afterwards: a row's index here is its grid
    // row minus one and its index into cells_, so the order must stay fixed for the widget's life.
    static const std::vector<Row> rows = [] {
        std::vector<Row> list;
        for (const sim::Figure* f : sim::ComparedFigures()) {
            // Figures without a study label are left out of the table altogether.
            if (f->studyLabel.empty()) continue;
            list.push_back({f, nullptr, Text(f->key), Text(f->studyLabel)});
            if (!f->percentiles) continue;
            // Each percentile row follows its figure directly, in kPercentiles' order and with its
            // label indented by four spaces; ShowPercentiles depends on exactly this placement.
            for (const sim::PercentileColumn& p : sim::kPercentiles)
                list.push_back(
                    {f, &p, Text(f->key) + "_" + Text(p.key), "    " + Text(p.studyWords)});
        }
        return list;
    }();
    return rows;
}

// Finds only a figure's own row, skipping percentile rows that share its figure; gives -1 when no
// shown figure has that key.
int RowOf(std::string_view key) {
    const auto& rows = Rows();
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (!rows[r].percentile && rows[r].figure->key == key) return static_cast<int>(r);
    return -1;
}

// Indexed by the Column values, so this order must match the enum's: kSystem, kFlat, kDifference,
// kUnpaired.
constexpr const char* kColumnNames[] = {"system", "flat", "difference", "unpaired"};

// Formats in US English whatever the system locale, with the minus sign U+2212 and a plus only
// when sign is asked for and the value is above zero. For example, a percent unit with two window
// decimals turns -0.0123 into "−1.23%", and a dollar unit with sign turns 1234.5 into
// "+$1,234.50".
QString Figure(sim::Unit unit, double value, bool sign = false) {
    const sim::UnitFormat format = sim::FormatOf(unit);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QString plus = sign && value > 0 ? "+" : "";
    const QString minus = value < 0 ? "\u2212" : "";
    const double a = format.percent ? 100 * std::abs(value) : std::abs(value);
    return plus + minus + (format.dollars ? "$" : "") +
           english.toString(a, 'f', format.windowDecimals) + (format.percent ? "%" : "");
}

// The standard error never takes a sign, so only the value can show a plus.
QString WithSe(sim::Unit kind, double value, double se, bool sign = false) {
    return Figure(kind, value, sign) + " \u00b1 " + Figure(kind, se);
}

QLabel* Title(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = SansFont(12);
    font.setBold(true);
    label->setFont(font);
    // Right and bottom aligned so that a two-line title sits over the right-aligned numbers of its
    // column.
    label->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    label->setWordWrap(true);
    return label;
}

} // namespace

// Grid row 0 holds the column titles in grid columns 1 to 4; table row r goes to grid row r + 1,
// with its label in column 0.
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
    const auto& rows = Rows();
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        auto* label = new QLabel(rows[r].label, this);
        grid->addWidget(label, r + 1, 0);
        std::vector<QLabel*> row;
        for (int c = 0; c < kColumns; ++c) {
            auto* cell = new QLabel(this);
            // Cell finds a cell by this name, so changing the scheme breaks Cell and every caller
            // of it.
            cell->setObjectName(QString("%1/%2").arg(rows[r].key, kColumnNames[c]));
            cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            cell->setTextInteractionFlags(Qt::TextSelectableByMouse);
            cell->setMinimumWidth(c == kUnpaired ? 70 : 130);
            grid->addWidget(cell, r + 1, c + 1);
            row.push_back(cell);
        }
        // cells_ is indexed first by table row, then by Column.
        cells_.push_back(row);
    }
    // Only the label column takes extra width; the number columns keep their minimum widths.
    grid->setColumnStretch(0, 1);
    verdict_ = new QLabel(this);
    verdict_->setObjectName("Verdict");
    verdict_->setWordWrap(true);
    verdict_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The verdict spans the label column and all four figure columns, under the last row.
    grid->addWidget(verdict_, static_cast<int>(rows.size()) + 1, 0, 1, kColumns + 1);
}

QString StudyResults::Verdict() const {
    return verdict_->text();
}

// A lookup by object name, so the result is null for a figure key or column that has no cell.
QLabel* StudyResults::Cell(const QString& figure, Column column) const {
    return findChild<QLabel*>(figure + "/" + kColumnNames[column]);
}

// Empties the text of each cell and keeps the widgets, so the grid's layout is unchanged.
void StudyResults::Clear() {
    for (auto& row : cells_)
        for (QLabel* cell : row)
            cell->clear();
    verdict_->clear();
}

void StudyResults::ShowLive(std::uint64_t ruined, std::uint64_t sessions) {
    const int row = RowOf("risk_of_ruin");
    // With no sessions yet, an ellipsis stands in for the share, which would otherwise be 0 out of
    // 0.
    const sim::Share s = sim::ShareOf(ruined, sessions);
    cells_[row][kSystem]->setText(sessions ? WithSe(Rows()[row].figure->unit, s.share, s.se)
                                           : QString("\u2026"));
}

void StudyResults::Show(const std::vector<sim::SessionRecord>& system,
                        const std::vector<sim::SessionRecord>& flat, bool upperLimit) {
    // Clearing first matters: a figure that Shown rejects is skipped below and would otherwise
    // keep the last study's numbers.
    Clear();
    const auto& rows = Rows();
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        // Percentile rows are filled by their figure's pass, which starts at the row just below
        // the figure.
        if (rows[r].percentile) continue;
        ShowCompared(r, system, flat);
        if (rows[r].figure->percentiles) ShowPercentiles(r + 1, system, flat);
    }
    // Without an upper stop limit, the row for sessions stopped at it is emptied and its system
    // cell says so.
    if (!upperLimit) {
        const int row = RowOf("stopped_at_upper_limit");
        for (QLabel* cell : cells_[row])
            cell->clear();
        cells_[row][kSystem]->setText("no upper stop limit");
    }
    // The flat column's title is greyed when there was no comparison, and the verdict is written
    // only when there was one.
    flatTitle_->setEnabled(!flat.empty());
    if (!flat.empty())
        verdict_->setText(QString::fromStdString(sim::VerdictOf(
            sim::VerdictFiguresOf("the system", system, "flat betting", flat, true))));
}

void StudyResults::ShowCompared(int row, const std::vector<sim::SessionRecord>& system,
                                const std::vector<sim::SessionRecord>& flat) {
    const sim::Figure& f = *Rows()[row].figure;
    // The game's edge is flat betting's result per money bet.
    std::optional<sim::Estimate> edge;
    if (!flat.empty()) edge = sim::EstimateOf(*sim::FindFigure("result_per_money_bet"), flat);
    const sim::Estimate* at = edge ? &*edge : nullptr;
    // A figure that Shown rejects for this edge keeps all four cells empty.
    if (!sim::Shown(f, at)) return;
    const sim::Estimate s = sim::EstimateOf(f, system, at);
    cells_[row][kSystem]->setText(WithSe(f.unit, s.value, s.se));
    if (flat.empty()) return;
    const sim::Estimate b = sim::EstimateOf(f, flat, at);
    cells_[row][kFlat]->setText(WithSe(f.unit, b.value, b.se));
    // The paired difference compares the two sides session by session; the last column shows only
    // the standard error the difference would have had from unpaired samples.
    const sim::Difference d = sim::DifferenceOf(f, system, flat, at);
    cells_[row][kDifference]->setText(WithSe(f.unit, d.value, d.pairedSe, true));
    cells_[row][kUnpaired]->setText(Figure(f.unit, d.unpairedSe));
}

// Each percentile is read from the two Distributions through the member pointer held in
// kPercentiles.
void StudyResults::ShowPercentiles(int firstRow, const std::vector<sim::SessionRecord>& system,
                                   const std::vector<sim::SessionRecord>& flat) {
    const sim::Figure& f = *Rows()[firstRow].figure;
    const sim::Distribution s = sim::DescribeFigure(f, system);
    const sim::Distribution b = sim::DescribeFigure(f, flat);
    for (std::size_t i = 0; i < sim::kPercentiles.size(); ++i) {
        const auto value = sim::kPercentiles[i].value;
        const auto& cells = cells_[firstRow + static_cast<int>(i)];
        cells[kSystem]->setText(Figure(f.unit, s.*value));
        if (flat.empty()) continue;
        cells[kFlat]->setText(Figure(f.unit, b.*value));
        // The difference of two percentiles, each taken over its own side's sessions, not a
        // percentile of the differences, so it has no standard error.
        cells[kDifference]->setText(Figure(f.unit, s.*value - b.*value, true));
    }
}

} // namespace qv::ui
