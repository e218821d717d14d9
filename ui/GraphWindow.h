// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// GraphWindow: the bankroll after every deal of the current test. The bankroll at the end of each
// stretch of deals is drawn as a line over the band between its lowest and highest values,
// with lines at the starting bankroll and at the stop limits that are set. The window is
// modeless; the table refreshes it after each single deal and at the end of an automatic run.

#include <QString>
#include <span>
#include <vector>

#include "engine/BankrollHistory.h"
#include "ui/Window.h"

class QAreaSeries;
class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QPushButton;
class QValueAxis;

namespace qv::ui {

class GraphWindow : public Window {
    Q_OBJECT
public:
    explicit GraphWindow(QWidget* parent = nullptr);

    // Draws the history anew. start is the bankroll the test started with; upper and lower
    // are the stop limits, 0 where none is set.
    void Refresh(const BankrollHistory& history, double start, double upper, double lower);

    // The picture of the chart as a PNG file; the series drawn as CSV. Both return whether
    // the file was written.
    bool SavePicture(const QString& fileName, QString* error = nullptr);
    bool SaveData(const QString& fileName, QString* error = nullptr) const;
    // The CSV file: a header line "deal_first,deal_last,min,max,last" and one line per bucket.
    static bool WriteData(std::span<const BankrollBucket> buckets, const QString& fileName,
                          QString* error = nullptr);

    // Handlers.
    void SavePictureClick();
    void SaveDataClick();
    void CloseClick() { Close(); }

    QChartView* ChartView() const { return view_; }
    QLineSeries* BankrollLine() const { return line_; }
    QAreaSeries* Band() const { return band_; }
    QLineSeries* StartLine() const { return startLine_; }
    QLineSeries* UpperLine() const { return upperLine_; }
    QLineSeries* LowerLine() const { return lowerLine_; }
    QValueAxis* DealsAxis() const { return dealsAxis_; }
    QValueAxis* BankrollAxis() const { return bankrollAxis_; }
    QLabel* Summary() const { return summary_; }
    QPushButton* SavePictureButton() const { return savePicture_; }
    QPushButton* SaveDataButton() const { return saveData_; }
    QPushButton* CloseButton() const { return close_; }

private:
    void BuildChart();
    void BuildButtons();
    void DrawSeries(double start);
    void SetAxes(double start, double upper, double lower);
    void DrawLevel(QLineSeries* series, double value, bool shown);
    void WriteSummary(double start);

    std::vector<BankrollBucket> buckets_;
    std::uint64_t deals_ = 0;
    QChart* chart_ = nullptr;
    QChartView* view_ = nullptr;
    QLineSeries* line_ = nullptr;
    QAreaSeries* band_ = nullptr;
    QLineSeries* startLine_ = nullptr;
    QLineSeries* upperLine_ = nullptr;
    QLineSeries* lowerLine_ = nullptr;
    QValueAxis* dealsAxis_ = nullptr;
    QValueAxis* bankrollAxis_ = nullptr;
    QLabel* summary_ = nullptr;
    QPushButton* savePicture_ = nullptr;
    QPushButton* saveData_ = nullptr;
    QPushButton* close_ = nullptr;
};

} // namespace qv::ui
