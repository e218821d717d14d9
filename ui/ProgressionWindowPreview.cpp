// SPDX-License-Identifier: GPL-3.0-or-later
// The preview beside the steps of the progression editor: what the saved progression bets
// through runs of losses and of wins, in units and dollars at the options window's unit and
// table limits. The betting engine works it out; this only shows it.

#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include "Fonts.h"
#include "ProgressionWindow.h"
#include "SpinButton.h"
#include "betting/ProgressionPreview.h"
#include "engine/NumberFormat.h"

namespace qv::ui {

namespace {

// Eleven rows: the first bet, then the bets after 1 to 10 results, matching the row headers
// "first", 1 … 10 built below.
constexpr int kRows = 11;
// A fixed row height, so the table's height can be worked out to show all eleven rows with its
// scroll bars off.
constexpr int kRowHeight = 20;

QString Number(float value) {
    return QString::fromStdString(FormatGeneral(value));
}

// The teens take "th" whatever their last digit. For example, 11 gives tens 1 and "11th"; 21 gives
// tens 2 and last 1, so "21st"; 112 gives 112 % 100 = 12, tens 1, so "112th".
QString Ordinal(int n) {
    const int tens = n % 100 / 10;
    const int last = n % 10;
    const char* suffix = tens == 1   ? "th"
                         : last == 1 ? "st"
                         : last == 2 ? "nd"
                         : last == 3 ? "rd"
                                     : "th";
    return QString::number(n) + suffix;
}

// What the table did to a bet: "$320 cut to the $250 maximum".
QString LimitWords(const PreviewBet& bet) {
    // A bet above what the table allowed was cut to the maximum; any other bet counts as raised to
    // the minimum. For example, unlimited 320 and dollars 250 give "$320 cut to the $250 maximum".
    return QStringLiteral("$%1 %2 the $%3 %4")
        .arg(Number(bet.unlimited), bet.unlimited > bet.dollars ? "cut to" : "raised to",
             Number(bet.dollars), bet.unlimited > bet.dollars ? "maximum" : "minimum");
}

// The unit and table limits of the settings, in words.
QString GameWords(const SettingsImage& s) {
    // The unit text is read with its explicit size, so it needs no terminating zero.
    const QString unit = QString::fromLatin1(
        s.Text(game::BetUnitText).data(), static_cast<qsizetype>(s.Text(game::BetUnitText).size()));
    // BetUnit 0 makes the unit a dollar amount; any other value makes it a share of the bankroll.
    // For example, unit text "5" reads "$5" or "5% of the bankroll".
    return QStringLiteral("At a unit of %1, table limits $%2 to $%3:")
        .arg(s[game::BetUnit] == 0 ? "$" + unit : unit + "% of the bankroll")
        .arg(s[game::BetLLim])
        .arg(s[game::BetULim]);
}

} // namespace

// Builds the 433-pixel panel from the top down: a title, the game line, the table, and a note that
// fills what is left under the table.
void ProgressionWindow::BuildPreview() {
    auto* frame = new QFrame(this);
    frame->setObjectName("PreviewPanel");
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    frame->setGeometry(kPreviewX, 10, kPreviewWidth, 433);
    auto* title = new QLabel("What the saved progression bets", frame);
    QFont bold = font();
    bold.setBold(true);
    title->setFont(bold);
    title->setGeometry(8, 4, kPreviewWidth - 16, 20);
    previewGame_ = new QLabel(frame);
    previewGame_->setObjectName("PreviewGame");
    previewGame_->setFont(SansFont(11));
    previewGame_->setGeometry(8, 24, kPreviewWidth - 16, 18);

    // The three columns, in order, are runs of losses, runs of wins, and a win after a number of
    // losses.
    preview_ = new QTableWidget(kRows, 3, frame);
    preview_->setObjectName("Preview");
    preview_->setFont(SansFont(11));
    preview_->setHorizontalHeaderLabels(
        {"Losses\nin a row", "Wins\nin a row", "Losses,\nthen a win"});
    QStringList rows{"first"};
    for (int n = 1; n < kRows; ++n)
        rows << QString::number(n);
    preview_->setVerticalHeaderLabels(rows);
    preview_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    preview_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    preview_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The table is only a display: no editing, selection or focus.
    preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    preview_->setSelectionMode(QAbstractItemView::NoSelection);
    preview_->setFocusPolicy(Qt::NoFocus);
    preview_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    preview_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The header, eleven rows and a 4-pixel margin. For example, a 30-pixel header gives 30 + 220
    // + 4 = 254, so every row shows without scrolling.
    const int height = preview_->horizontalHeader()->sizeHint().height() + kRows * kRowHeight + 4;
    preview_->setGeometry(6, 46, kPreviewWidth - 12, height);

    previewNote_ = new QLabel(frame);
    previewNote_->setObjectName("PreviewNote");
    previewNote_->setFont(SansFont(11));
    previewNote_->setWordWrap(true);
    previewNote_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The note begins 4 pixels under the table, which starts at y 46, and runs to the panel's
    // bottom. With a table height of 254, it starts at y 304 and is 433 − 56 − 254 = 123 pixels
    // tall.
    previewNote_->setGeometry(8, 50 + height, kPreviewWidth - 16, 433 - 56 - height);
}

void ProgressionWindow::SetGameSettingsSource(std::function<SettingsImage()> source) {
    // An empty function makes PreviewSettings fall back to DefaultSettings.
    gameSettings_ = std::move(source);
}

SettingsImage ProgressionWindow::PreviewSettings() const {
    SettingsImage s = gameSettings_ ? gameSettings_() : DefaultSettings();
    // The steps come from the saved record, so a step being edited and not yet saved does not
    // change the preview.
    std::copy(record_.begin(), record_.end(), s.bytes.begin() + kProgressionOffset);
    // These three values are read from the live controls, not from the record. A change to them
    // shows in the preview without a save. A checked box writes 7 and an unchecked one writes 0.
    s[kProgressionOffset + prog::ProgEnable] = progEnable_->isChecked() ? 7 : 0;
    s[kProgressionOffset + prog::StartBet] = static_cast<std::uint8_t>(sbUpDown_->Position());
    s[kProgressionOffset + prog::ProgReset] = static_cast<std::uint8_t>(prUpDown_->Position());
    return s;
}

// Rebuilds all 33 cells on each call. The table takes ownership of each new item set into it.
void ProgressionWindow::RefreshPreview() {
    const SettingsImage s = PreviewSettings();
    const ProgressionPreview preview = PreviewProgression(s);
    // The same order as the column headers.
    const PreviewRun* runs[3] = {&preview.losses, &preview.wins, &preview.winAfterLosses};
    for (int column = 0; column < 3; ++column) {
        const PreviewRun& run = *runs[column];
        // Only the row that FirstLimited reports is marked. A negative value, as tested in
        // ShowPreviewNote, matches no row, so nothing is marked.
        const int marked = FirstLimited(run);
        for (int n = 0; n < kRows; ++n) {
            // Each run is read at rows 0 to 10.
            const PreviewBet& bet = run[static_cast<std::size_t>(n)];
            auto* cell =
                new QTableWidgetItem(Number(bet.units) + "  \u00b7  $" + Number(bet.dollars));
            cell->setTextAlignment(Qt::AlignCenter);
            if (n == marked) {
                QFont f = preview_->font();
                f.setBold(true);
                cell->setFont(f);
                // The same red as the #be0000 used in the note lines.
                cell->setForeground(QColor(190, 0, 0));
                cell->setToolTip(LimitWords(bet));
            }
            preview_->setItem(n, column, cell);
        }
    }
    previewGame_->setText(GameWords(s));
    ShowPreviewNote(preview, s);
}

void ProgressionWindow::ShowPreviewNote(const ProgressionPreview& preview, const SettingsImage& s) {
    // The first line explains the cell format, "units · $dollars".
    QStringList lines{"units \u00b7 dollars of each bet."};
    if (s[kProgressionOffset + prog::ProgEnable] == 0)
        lines << "Progression testing is off: the progression makes no bet.";
    const int losses = FirstLimited(preview.losses);
    const int wins = FirstLimited(preview.wins);
    const int afterWin = FirstLimited(preview.winAfterLosses);
    // Row 0 is the first bet, so the ordinal is one more than the row. A limit at row 2 reads "the
    // 3rd bet".
    if (losses >= 0)
        lines << QStringLiteral("<font color=#be0000>Losses in a row: the %1 bet, %2.</font>")
                     .arg(Ordinal(losses + 1),
                          LimitWords(preview.losses[static_cast<std::size_t>(losses)]));
    if (wins >= 0)
        lines << QStringLiteral("<font color=#be0000>Wins in a row: the %1 bet, %2.</font>")
                     .arg(Ordinal(wins + 1),
                          LimitWords(preview.wins[static_cast<std::size_t>(wins)]));
    // Row n of this column is a win after n losses, so a mark at row 4 reads "after 4 losses". A
    // mark at row 0 gets no line here and is shown only in the table.
    if (afterWin > 0)
        lines << QStringLiteral("<font color=#be0000>A win after %1 losses: %2.</font>")
                     .arg(afterWin)
                     .arg(LimitWords(preview.winAfterLosses[static_cast<std::size_t>(afterWin)]));
    // The closing line appears only when no column has a marked row.
    if (losses < 0 && wins < 0 && afterWin < 0) lines << "No table limit changes these bets.";
    // The lines are joined with <br>, so together with the font tags the label shows them as rich
    // text.
    previewNote_->setText(lines.join("<br>"));
}

} // namespace qv::ui
