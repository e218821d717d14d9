// SPDX-License-Identifier: GPL-3.0-or-later
#include "GraphWindow.h"

#include <QAreaSeries>
#include <QChartView>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <string>

#include "ChartParts.h"
#include "Fonts.h"
#include "Pictures.h"
#include "Toolkit.h"
#include "engine/NumberFormat.h"
#include "options/AtomicFile.h"

namespace qv::ui {

// Sets up a resizable, modeless window. It then draws an empty history, so the chart has sensible
// axes before the table's first Refresh.
GraphWindow::GraphWindow(QWidget* parent) : Window(parent) {
    setObjectName("Graph");
    setWindowTitle("Bankroll Graph");
    setModal(false);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setSizeGripEnabled(true);
    SetCentredOnScreen(false); // a graph kept open stays where the user put it
    setMinimumSize(480, 320);
    resize(800, 520);
    setFont(SansFont(12));
    // Reserved once at the largest bucket count a history can hold, so copying the buckets in each
    // Refresh never has to grow the vector.
    buckets_.reserve(BankrollHistory::kMaxBuckets);

    // The layout is installed before BuildButtons runs, because BuildButtons reaches it through
    // layout() and adds its row below the chart.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    // BuildChart creates view_, which must exist before it is added to the layout on the next
    // line.
    BuildChart();
    layout->addWidget(view_, 1);
    BuildButtons();
    Refresh(BankrollHistory(), 0, 0, 0);
}

// --- layout ---

void GraphWindow::BuildChart() {
    // The chart is created without a parent; the QChartView made at the end of this method takes
    // ownership of it.
    chart_ = new QChart;
    chart_->setAnimationOptions(QChart::NoAnimation);
    chart_->setBackgroundRoundness(0);
    chart_->setMargins(QMargins(6, 6, 12, 6));
    chart_->legend()->setAlignment(Qt::AlignBottom);
    chart_->legend()->setFont(SansFont(12));

    // Drawn in this order: the band under the bankroll line, the level lines on top.
    band_ = AddBand(chart_, "Low\u2013high range", QColor(66, 133, 214, 70));
    line_ = AddLine(chart_, "Bankroll", QColor(20, 70, 140), 1.2, Qt::SolidLine);
    startLine_ = AddLine(chart_, "Starting bankroll", QColor(90, 90, 90), 1.5, Qt::DashLine);
    upperLine_ = AddLine(chart_, "Upper limit", QColor(30, 130, 60), 1.5, Qt::DashLine);
    lowerLine_ = AddLine(chart_, "Lower limit", QColor(200, 40, 40), 1.5, Qt::DashLine);

    QFont titleFont = SansFont(13);
    titleFont.setBold(true);
    dealsAxis_ = new QValueAxis;
    dealsAxis_->setTitleText("Deals");
    bankrollAxis_ = new QValueAxis;
    bankrollAxis_->setTitleText("Bankroll ($)");
    // Both axes get the same fonts, a light grid and dynamic ticks anchored at 0, so the tick
    // values count from zero.
    for (QValueAxis* axis : {dealsAxis_, bankrollAxis_}) {
        axis->setTitleFont(titleFont);
        axis->setLabelsFont(SansFont(11));
        axis->setGridLineColor(QColor(225, 225, 225));
        axis->setMinorTickCount(0);
        axis->setTickType(QValueAxis::TicksDynamic);
        axis->setTickAnchor(0);
    }
    chart_->addAxis(dealsAxis_, Qt::AlignBottom);
    chart_->addAxis(bankrollAxis_, Qt::AlignLeft);
    // Every series the chart holds is bound to both axes. This must follow the addAxis calls,
    // because a series can only attach an axis the chart already has.
    for (QAbstractSeries* series : chart_->series()) {
        series->attachAxis(dealsAxis_);
        series->attachAxis(bankrollAxis_);
    }

    // Ownership of the chart passes to the view, and the view is parented to this window.
    view_ = new QChartView(chart_, this);
    view_->setObjectName("ChartView");
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
}

void GraphWindow::BuildButtons() {
    summary_ = new QLabel(this);
    summary_->setObjectName("Summary");
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    savePicture_ = new QPushButton("Save &Picture\u2026", this);
    savePicture_->setObjectName("SavePicture");
    saveData_ = new QPushButton("Save &Data\u2026", this);
    saveData_->setObjectName("SaveData");
    close_ = new QPushButton("&Close", this);
    close_->setObjectName("CloseButton");
    for (QPushButton* button : {savePicture_, saveData_, close_})
        button->setAutoDefault(false);
    close_->setDefault(true);
    SetCancelButton(close_);
    connect(savePicture_, &QPushButton::clicked, this, Handler([this] { SavePictureClick(); }));
    connect(saveData_, &QPushButton::clicked, this, Handler([this] { SaveDataClick(); }));
    connect(close_, &QPushButton::clicked, this, Handler([this] { CloseClick(); }));

    auto* row = new QHBoxLayout;
    row->addWidget(summary_, 1);
    row->addWidget(savePicture_);
    row->addWidget(saveData_);
    row->addSpacing(12);
    row->addWidget(close_);
    // The cast holds because the constructor gives this window a QVBoxLayout before it calls
    // BuildButtons.
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

// --- drawing ---

void GraphWindow::Refresh(const BankrollHistory& history, double start, double upper,
                          double lower) {
    const auto buckets = history.Buckets();
    // The buckets are copied, so the window can redraw, summarise and save its data after the
    // history goes on changing.
    buckets_.assign(buckets.begin(), buckets.end());
    deals_ = history.Deals();
    DrawSeries(start);
    // The band shows a spread only when a bucket covers more than one deal. With one deal per
    // bucket, low, high and last coincide, so the band's legend entry is hidden.
    ShowInLegend(chart_, band_, history.DealsPerBucket() > 1);
    // The axes must be set before the level lines, because DrawLevel stretches each line from the
    // deals axis's minimum to its maximum.
    SetAxes(start, upper, lower);
    DrawLevel(startLine_, start, true);
    // A limit of 0 means no limit is set, so its line is hidden and dropped from the legend.
    DrawLevel(upperLine_, upper, upper != 0);
    DrawLevel(lowerLine_, lower, lower != 0);
    WriteSummary(start);
}

// One point per bucket at its last deal, after the starting bankroll at deal 0.
void GraphWindow::DrawSeries(double start) {
    QList<QPointF> last, high, low;
    for (QList<QPointF>* points : {&last, &high, &low}) {
        points->reserve(static_cast<qsizetype>(buckets_.size()) + 1);
        // All three series start at deal 0 with the starting bankroll, so the line and the band
        // join the start level at the left edge.
        points->append(QPointF(0, start));
    }
    for (const BankrollBucket& b : buckets_) {
        // Each bucket is drawn at its last deal: its low and high bound the band, and its last
        // value goes on the line.
        const auto x = static_cast<double>(b.LastDeal());
        last.append(QPointF(x, b.last));
        high.append(QPointF(x, b.high));
        low.append(QPointF(x, b.low));
    }
    line_->replace(last);
    band_->upperSeries()->replace(high);
    band_->lowerSeries()->replace(low);
}

// The deals from 0 to the last one; the bankrolls of the test and the levels drawn, with a
// margin above and below.
void GraphWindow::SetAxes(double start, double upper, double lower) {
    // Starting from the start bankroll keeps the start line inside the axis even when every bucket
    // lies above or below it.
    double low = start, high = start;
    for (const BankrollBucket& b : buckets_) {
        low = std::min(low, b.low);
        high = std::max(high, b.high);
    }
    for (const double level : {upper, lower}) {
        if (level == 0) continue;
        low = std::min(low, level);
        high = std::max(high, level);
    }
    // The margin is 5% of the span: bankrolls from 900 to 1100 give a margin of 10, so the axis
    // runs from 890 to 1110.
    double margin = (high - low) * 0.05;
    // When everything lies at one value the span is zero. The margin then becomes 5% of that
    // value, but at least 1: a flat 1000 gives an axis from 950 to 1050, and a flat 0 gives -1 to
    // 1.
    if (margin == 0) margin = std::max(1.0, std::abs(high) * 0.05);
    SetTicks(bankrollAxis_, low - margin, high + margin, 8, 0.01);
    // The deals axis reaches at least 10, so an empty or very short test still has a visible span.
    SetTicks(dealsAxis_, 0, std::max(static_cast<double>(deals_), 10.0), 8, 1);
}

void GraphWindow::DrawLevel(QLineSeries* series, double value, bool shown) {
    // Two points are enough for a flat line across the whole deals axis.
    series->replace({QPointF(dealsAxis_->min(), value), QPointF(dealsAxis_->max(), value)});
    series->setVisible(shown);
    ShowInLegend(chart_, series, shown);
}

void GraphWindow::WriteSummary(double start) {
    // With no buckets only the start is known, as after the constructor's empty Refresh.
    if (buckets_.empty()) {
        summary_->setText("No deals yet. Starting bankroll " + Money(start) + ".");
        return;
    }
    // High and Low here cover the dealt buckets only, unlike the axis, which also takes in the
    // start and the limits.
    double low = buckets_.front().low, high = buckets_.front().high;
    for (const BankrollBucket& b : buckets_) {
        low = std::min(low, b.low);
        high = std::max(high, b.high);
    }
    // A fixed English locale groups the deal count with commas whatever the system locale is:
    // 1234567 reads "1,234,567 deals", and the word is singular only when exactly one deal was
    // made.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QString deals = english.toString(static_cast<qulonglong>(deals_));
    summary_->setText(QString("%1 %2    Bankroll %3    High %4    Low %5")
                          .arg(deals, deals_ == 1 ? "deal" : "deals", Money(buckets_.back().last),
                               Money(high), Money(low)));
}

// --- files ---

bool GraphWindow::SavePicture(const QString& fileName, QString* error) {
    // grab() renders the chart view as it stands on screen, legend and axes included, at the
    // view's current size.
    const QString failure = WritePictureFile(view_->grab().toImage(), fileName, "PNG");
    // error may be null; the return value alone then tells whether the save worked.
    if (error) *error = failure;
    return failure.isEmpty();
}

bool GraphWindow::SaveData(const QString& fileName, QString* error) const {
    return WriteData(buckets_, fileName, error);
}

bool GraphWindow::WriteData(std::span<const BankrollBucket> buckets, const QString& fileName,
                            QString* error) {
    // The columns follow the header: the bucket's first and last deal, then its low, high and last
    // bankroll, each written by FormatGeneral.
    std::string text = "deal_first,deal_last,min,max,last\n";
    for (const BankrollBucket& b : buckets) {
        text += std::to_string(b.firstDeal) + ',' + std::to_string(b.LastDeal()) + ',' +
                FormatGeneral(b.low) + ',' + FormatGeneral(b.high) + ',' + FormatGeneral(b.last) +
                '\n';
    }
    // The whole text goes to WriteFileAtomically in one call, with the file name in the local file
    // name encoding; an empty message back means success.
    const std::string failure =
        WriteFileAtomically(QFile::encodeName(fileName).toStdString(),
                            {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    if (error) *error = QString::fromStdString(failure);
    return failure.empty();
}

void GraphWindow::SavePictureClick() {
    const QString file =
        AskSaveFileName(this, "Save Picture", "bankroll.png", "PNG pictures (*.png)", "png");
    QString error;
    if (!file.isEmpty() && !SavePicture(file, &error))
        ShowError("The picture could not be saved to " + file + ".\n" + error);
    else if (!file.isEmpty())
        ShowSaved("the picture", file);
}

void GraphWindow::SaveDataClick() {
    const QString file =
        AskSaveFileName(this, "Save Data", "bankroll.csv", "CSV files (*.csv)", "csv");
    QString error;
    if (!file.isEmpty() && !SaveData(file, &error))
        ShowError("The data could not be saved to " + file + ".\n" + error);
    else if (!file.isEmpty())
        ShowSaved("the data", file);
}

} // namespace qv::ui
