// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableWindow.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <chrono>

#include "LimitAlarm.h"
#include "OptionsWindow.h"
#include "Pictures.h"
#include "SplashScreen.h"
#include "Toolkit.h"
#include "TopBar.h"
#include "engine/NumberFormat.h"
#include "options/DataFolders.h"
#include "options/OptionsFile.h"

namespace qv::ui {

namespace {
// Whole seconds of the steady clock: its epoch is unspecified, so only differences between two
// readings mean anything.
std::int64_t MonotonicSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(steady_clock::now().time_since_epoch()).count();
}

QString ToQString(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::size_t Index(Ctl c) {
    return static_cast<std::size_t>(c);
}
} // namespace

// The widgets are built before the table, which is handed this window as its view, so controls_
// and topBars_ are filled by the time the table can set a caption.
TableWindow::TableWindow(AppWindows& windows, std::uint64_t seed, QWidget* parent)
    : Window(parent), windows_(windows) {
    setWindowTitle("Quorvane");
    setObjectName("TableWindow");
    BuildClientArea();
    BuildTopBars();
    BuildTrackingPanel();
    BuildPanels();
    BuildButtons();
    BuildMenu();
    // A plain green picture of the table's size stays in place when bg1.jpg cannot be read.
    picture_ = QImage(640, 414, QImage::Format_RGB32);
    picture_.fill(QColor(0, 100, 40));
    table_ =
        std::make_unique<Table>(*this, seed, DefaultSettings(), std::string(), ShippedDataFolder());
    const PictureResult background = ReadPictureFile("bg1.jpg");
    if (background.error.isEmpty())
        picture_ = background.image.convertToFormat(QImage::Format_RGB32);
    ShowPicture();
    const PictureResult autoPicture = ReadPictureFile("btnauto2.bmp");
    // The AUTO text is replaced by the picture only when it was read.
    if (autoPicture.error.isEmpty()) {
        autoBtn_->setText("");
        autoBtn_->setIcon(QPixmap::fromImage(autoPicture.image));
        autoBtn_->setIconSize(autoPicture.image.size());
    }
    // Any numbers set by then are written here, since SetNumber only stores them.
    table_->ReturnData();
    FlushNumbers();
}

TableWindow::~TableWindow() = default;

void TableWindow::DealByHand() {
    DealAt(MonotonicSeconds());
}

void TableWindow::DealAt(std::int64_t nowSeconds) {
    if (alarmDue_) return; // the deal that reached a limit is still finishing
    table_->DealByHand(nowSeconds);
    // Figures first, then the graph, and only then the limit window, so that it opens over a table
    // that already shows the deal.
    FlushNumbers();
    RefreshGraph();
    OpenDueAlarm();
}

void TableWindow::ShuffleNow() {
    table_->ShuffleNow();
    FlushNumbers();
}

void TableWindow::ShuffleAndStart(bool modal) {
    table_->ShuffleAndStart();
    if (windows_.splash) windows_.splash->hide();
    if (modal)
        ShowModal(*this);
    else
        show();
}

QLabel* TableWindow::Label(Ctl control) const {
    return qobject_cast<QLabel*>(controls_[Index(control)]);
}

void TableWindow::ShowPicture() {
    image1_->setPixmap(QPixmap::fromImage(picture_));
}

// The card is drawn into picture_ itself, so it stays in Picture() until a new background replaces
// the whole image.
void TableWindow::PaintCard(int x, int y, std::string_view image) {
    const QImage card = CardImage(image);
    QPainter painter(&picture_);
    painter.drawImage(x, y, card);
    painter.end();
    ShowPicture();
}

// On failure the old picture, cards included, is kept and false returned.
bool TableWindow::LoadBackground(std::string_view file) {
    const std::optional<QImage> loaded = LoadPictureFile(ToQString(file));
    if (!loaded) return false;
    picture_ = loaded->convertToFormat(QImage::Format_RGB32);
    ShowPicture();
    return true;
}

void TableWindow::SetAutoPicture(std::string_view file) {
    const std::optional<QImage> loaded = LoadPictureFile(ToQString(file));
    if (!loaded) return;
    autoBtn_->setText("");
    autoBtn_->setIcon(QPixmap::fromImage(*loaded));
    autoBtn_->setIconSize(loaded->size());
}

void TableWindow::SetCaption(Ctl control, std::string_view text) {
    const std::size_t i = Index(control);
    // Dropping a waiting number keeps a later flush from overwriting this text with an older
    // figure.
    pendingNumbers_[i].reset();
    if (table_ && !table_->GraphicsOn()) {
        pendingTexts_[i].assign(text);
        textPending_[i] = true;
        return;
    }
    textPending_[i] = false;
    WriteCaption(control, text);
}

void TableWindow::WriteCaption(Ctl control, std::string_view text) {
    QWidget* w = controls_[Index(control)];
    if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(ToQString(text));
        label->adjustSize();
        // The bar that holds the label is arranged again after the label took the new text's size.
        for (const auto& bar : topBars_)
            if (bar && bar->Holds(label)) bar->Arrange();
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(ToQString(text));
    }
}

// Never written at once: the value waits for FlushNumbers, and a second value before then replaces
// the first.
void TableWindow::SetNumber(Ctl control, double value) {
    pendingNumbers_[Index(control)] = value;
}

void TableWindow::FlushNumbers() {
    for (std::size_t i = 0; i < pendingNumbers_.size(); ++i) {
        const auto control = static_cast<Ctl>(i);
        // The text goes first and the number after, so a number set after a text wins:
        // SetCaption(c, "a") with graphics off, then SetNumber(c, 2.5), ends with the formatted
        // 2.5 on show.
        if (textPending_[i]) WriteCaption(control, pendingTexts_[i]);
        textPending_[i] = false;
        if (pendingNumbers_[i]) WriteCaption(control, FormatGeneral(*pendingNumbers_[i]));
        pendingNumbers_[i].reset();
    }
}

void TableWindow::SetVisible(Ctl control, bool visible) {
    if (QWidget* w = controls_[Index(control)]) w->setVisible(visible);
    if (control == Ctl::nextbet && topBars_[0]) topBars_[0]->Arrange(); // the box takes room
}

bool TableWindow::IsVisible(Ctl control) const {
    const QWidget* w = controls_[Index(control)];
    // isHidden, not isVisible: a control not hidden counts as visible even while the window itself
    // is not shown.
    return w && !w->isHidden();
}

void TableWindow::SetChecked(MenuItem item, bool checked) {
    if (QAction* a = menuItems_[static_cast<std::size_t>(item)]) a->setChecked(checked);
}

void TableWindow::SetEnabled(MenuItem item, bool enabled) {
    if (QAction* a = menuItems_[static_cast<std::size_t>(item)]) a->setEnabled(enabled);
}

void TableWindow::Alarm() {
    // The rest of the deal is still to be settled and shown: the window waits for it.
    alarmDue_ = true;
}

void TableWindow::OpenDueAlarm() {
    if (!alarmDue_) return;
    // The flag is cleared before anything else, so DealAt accepts deals again even when no limit
    // window exists.
    alarmDue_ = false;
    FlushNumbers();
    if (!windows_.limitAlarm) return;
    // The check reads the options window each time it runs, so the alarm setting in force at that
    // moment decides.
    windows_.limitAlarm->SetAudibleCheck(
        [this] { return windows_.options == nullptr || windows_.options->AlarmOn(); });
    windows_.limitAlarm->Alarm();
}

void TableWindow::ChartRefused(std::string_view file, const ChartFault& fault, bool shipped) {
    QString text = QStringLiteral("The strategy chart \"%1\" %2.")
                       .arg(ToQString(file), QString::fromStdString(DescribeChartFault(fault)));
    text += shipped ? QStringLiteral("\nThe table plays by the chart Quorvane ships for these "
                                     "rules; your file is left as it is.")
                    : QStringLiteral("\nThe table has no chart for these rules.");
    // The same message as last time is not shown again; a different one replaces it as the one
    // remembered.
    if (text == chartRefusal_) return;
    chartRefusal_ = text;
    ShowError(text);
}

void TableWindow::SettingsRefused(std::string_view file, std::string_view why) {
    ShowError(QStringLiteral("The options file \"%1\" cannot be dealt: %2.\nThe table keeps the "
                             "settings it had.")
                  .arg(ToQString(file), ToQString(why)));
}

void TableWindow::Strategy1Click() {
    if (!windows_.options) return;
    // The tag is cleared before the dialog and read after it: the table takes the settings only
    // when it is still 0.
    SetTag(0);
    ShowModal(*windows_.options);
    if (Tag() == 0) table_->ReturnData();
    FlushNumbers();
    RefreshGraph();
}

void TableWindow::FormClose() {
    table_->StopAutomatic(); // a run in progress ends with its deal
    // A nonzero tag on the options window makes it save its settings to the default options file.
    if (windows_.options && windows_.options->Tag() != 0)
        windows_.options->SaveData(QString::fromLatin1(kDefaultOptionsFile));
    if (windows_.splash) windows_.splash->close();
}

bool TableWindow::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the bet box takes the bet and deals, as DEAL does.
    if (watched == NextBet() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            RunHandler([this] {
                if (TakeTypedBet()) dealNow_->click();
            });
            // The key is consumed, so Enter deals once and is not passed on to the box.
            return true;
        }
    }
    return Window::eventFilter(watched, event);
}

void TableWindow::ProcessMessages() {
    // During an automatic run the engine asks for this thousands of times a second: let the
    // messages run at most every 20 ms, which still sees a click on Auto at once.
    if (table_ && !table_->GraphicsOn()) {
        // A stop count of 0 means no count; each stop condition is checked on every call, before
        // the 20 ms throttle.
        const bool enoughDeals = stopAutoAt_ > 0 && table_->Deals() >= stopAutoAt_;
        const auto now = std::chrono::steady_clock::now();
        const bool timeUp = stopAutoBy_ && now >= *stopAutoBy_;
        if ((enoughDeals || timeUp) && table_->Running()) {
            // Both limits are cleared before the run is stopped, so each stops one run only.
            stopAutoAt_ = 0;
            stopAutoBy_.reset();
            table_->StartOrStopAuto();
        }
        // Calls closer than 20 ms to the last pass return here; with graphics on, every call
        // flushes and lets messages run.
        if (now - lastMessages_ < std::chrono::milliseconds(20)) return;
        lastMessages_ = now;
    }
    FlushNumbers();
    ui::ProcessMessages();
}

} // namespace qv::ui
