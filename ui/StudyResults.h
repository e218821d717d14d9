// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table of a study's figures: each figure of the betting system, of flat betting on the
// same cards, and their difference session by session with its paired standard error, beside
// the standard error two separate studies would have given.

#include <QWidget>
#include <cstdint>
#include <vector>

#include "sim/SessionRecord.h"

class QGridLayout;
class QLabel;

namespace qv::ui {

class StudyResults : public QWidget {
    Q_OBJECT
public:
    // The columns; a cell's object name is "<figure>/<column>", e.g. "risk_of_ruin/system".
    enum Column { kSystem, kFlat, kDifference, kUnpaired, kColumns };

    explicit StudyResults(QWidget* parent = nullptr);

    // flat is empty when the study made no comparison; upperLimit says whether an upper stop
    // limit is set.
    void Show(const std::vector<sim::SessionRecord>& system,
              const std::vector<sim::SessionRecord>& flat, bool upperLimit);
    // While a study runs: the bust rate of the sessions finished so far.
    void ShowLive(std::uint64_t ruined, std::uint64_t sessions);
    void Clear();

    QLabel* Cell(const QString& figure, Column column) const;
    // The verdict of the comparison under the table; empty without one.
    QString Verdict() const;

private:
    void ShowCompared(int row, const std::vector<sim::SessionRecord>& system,
                      const std::vector<sim::SessionRecord>& flat);
    // The percentiles of the figure of the row above, from firstRow on.
    void ShowPercentiles(int firstRow, const std::vector<sim::SessionRecord>& system,
                         const std::vector<sim::SessionRecord>& flat);

    std::vector<std::vector<QLabel*>> cells_; // by row, then column
    QLabel* flatTitle_ = nullptr;
    QLabel* verdict_ = nullptr; // the comparison in plain words
};

} // namespace qv::ui
