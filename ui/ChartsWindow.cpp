// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartsWindow.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTextDocument>
#include <algorithm>

#include "Fonts.h"
#include "Pictures.h"
#include "Toolkit.h"

namespace qv::ui {

namespace {

// Where the cell labels lie: the pairs, the soft totals and the hard totals.
struct CellColumn {
    // Index in cells_ of the column's first label; the column's other labels take the following
    // indices in order.
    int firstRow;
    int x;
    // Top edge of each label; only the first rows entries are used.
    std::array<int, 10> y;
    int rows;
};
// Pairs take cells_ 0 to 9, soft totals 10 to 17 (their two zero y values are unused) and hard
// totals 18 to 27.
constexpr std::array<CellColumn, 3> kCellColumns = {{
    {0, 99, {82, 106, 134, 158, 182, 208, 234, 258, 282, 308}, 10},
    {10, 392, {82, 106, 130, 154, 181, 207, 232, 255, 0, 0}, 8},
    {18, 390, {357, 382, 405, 426, 450, 474, 498, 522, 547, 567}, 10},
}};

// Returns a single character so that it can replace one placeholder in the title and the file
// name; 10 decks or a negative count give '?'.
char DeckDigit(int decks) {
    return decks >= 0 && decks <= 9 ? static_cast<char>('0' + decks) : '?';
}

// Closes up the letters of a box's text just enough that its widest line fits unbroken.
void FitLines(QPlainTextEdit* memo, const QStringList& lines) {
    QFont font = memo->font();
    // Room is the inner width: the widget width less the frame and the document margin on both
    // sides, less one pixel. Because it depends on the geometry, AddMemo sets the geometry first.
    const int room = memo->width() - 2 * memo->frameWidth() -
                     2 * static_cast<int>(memo->document()->documentMargin()) - 1;
    const QFontMetrics metrics(font);
    qreal tighten = 0;
    for (const QString& line : lines) {
        // Each overflowing line asks for its excess spread over its characters; for example, 20
        // pixels over on a 40-character line is 0.5 pixels per letter. The largest such demand is
        // applied to the whole box, and one-character lines are left out.
        const int over = metrics.horizontalAdvance(line) - room;
        if (over > 0 && line.size() > 1) tighten = std::max(tighten, qreal(over) / line.size());
    }
    // The font is only ever tightened, and a box whose lines all fit keeps its font unchanged.
    if (tighten > 0) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, -tighten);
        memo->setFont(font);
    }
}

QPlainTextEdit* AddMemo(const QString& name, const QStringList& lines, const QRect& where,
                        const QColor& paper, const QColor& ink, QWidget* parent) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(name);
    memo->setGeometry(where);
    memo->setReadOnly(true);
    // The box is display-only: no focus, no scroll bars and no wrapping, so FitLines alone decides
    // whether long lines fit.
    memo->setFocusPolicy(Qt::NoFocus);
    memo->setFrameStyle(QFrame::Box | QFrame::Plain);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->document()->setDocumentMargin(1);
    memo->setFont(SansFont(10));
    QPalette p = memo->palette();
    p.setColor(QPalette::Base, paper);
    p.setColor(QPalette::Text, ink);
    memo->setPalette(p);
    memo->setPlainText(lines.join('\n'));
    FitLines(memo, lines);
    return memo;
}

} // namespace

ChartsWindow::ChartsWindow(QWidget* parent) : Window(parent) {
    setObjectName("Charts");
    setWindowTitle("Basic Strategy Charts");
    // The window stays 640 by 480 while its content is 590 high, so the scroll area scrolls
    // vertically only.
    setFixedSize(640, 480);
    setFont(SansFont(11));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);

    scroll_ = new QScrollArea(this);
    scroll_->setGeometry(0, 0, 640, 480);
    scroll_->setFrameStyle(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // the chart is narrower
    scroll_->setWidget(BuildContent());
}

// --- layout ---

QWidget* ChartsWindow::BuildContent() {
    auto* content = new QWidget;
    content->setFixedSize(610, 590);
    content->setAutoFillBackground(true);
    auto* image1 = new QLabel(content);
    image1->setObjectName("Image1");
    image1->setGeometry(30, 0, 550, 590);
    image1->setPixmap(QPixmap::fromImage(BuiltInPicture("chartgrid.jpg")));
    BuildCells(content);
    BuildLegend(content);

    // Created after the cells, the message label lies above them where they overlap. It stays
    // hidden until a chart file cannot be read.
    message_ = new QLabel(content);
    message_->setObjectName("Message");
    message_->setGeometry(60, 130, 490, 64);
    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);
    message_->setFont(SansFont(16));
    message_->setFrameStyle(QFrame::Box | QFrame::Plain);
    message_->setAutoFillBackground(true);
    QPalette p = message_->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    message_->setPalette(p);
    message_->hide();
    return content;
}

void ChartsWindow::BuildCells(QWidget* content) {
    for (std::size_t t = 0; t < kCellColumns.size(); ++t) {
        const CellColumn& column = kCellColumns[t];
        for (int r = 0; r < column.rows; ++r) {
            auto* label = new QLabel(content);
            // Names run c1r1 to c3r10, column first, while the label's index in cells_ is firstRow
            // plus the row.
            label->setObjectName(QString("c%1r%2").arg(t + 1).arg(r + 1));
            label->setFont(MonospaceFont(15));
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            QPalette p = label->palette();
            p.setColor(QPalette::WindowText, Qt::black);
            label->setPalette(p);
            label->move(column.x, column.y[static_cast<std::size_t>(r)]);
            cells_[static_cast<std::size_t>(column.firstRow + r)] = label;
        }
    }
    // The one label of fixed width; its height is the font's, so that no letter is cut.
    cells_[2]->setFixedSize(178, cells_[2]->fontMetrics().height());
}

void ChartsWindow::BuildLegend(QWidget* content) {
    button1_ = new QPushButton("&Close Charts", content);
    button1_->setObjectName("Button1");
    button1_->setGeometry(32, 326, 129, 35);
    button1_->setToolTip("close charts");
    SetCancelButton(button1_);
    QPalette p = button1_->palette();
    p.setColor(QPalette::ButtonText, Qt::red);
    button1_->setPalette(p);
    connect(button1_, &QPushButton::clicked, this, Handler([this] { Button1Click(); }));

    // The boxes tile the legend area; where they meet, the later one lies on top.
    AddMemo("Memo1", {"", "Y = Yes, split the pair", "N = No, don't split the pair", ""},
            QRect(32, 358, 129, 59), QColor(185, 255, 255), Qt::black, content);
    AddMemo(
        "Memo2",
        {"H = Hit", "S = Stand", "D = Double; if unable, Hit", "Ds = Double; if unable, ", "Stand"},
        QRect(160, 326, 137, 83), QColor(240, 225, 193), Qt::black, content);
    AddMemo("Memo3",
            {"R = Surrender; if unable, Hit ", "Rs = Surrender; if unable, Stand ",
             "Ry = Surrender; if unable, Split "},
            QRect(32, 406, 265, 43), QColor(128, 128, 0), Qt::white, content);
    // Memo1 starts at y 358, above the button's bottom edge at 361, and was created later, so the
    // button is raised back on top.
    button1_->raise();
}

// --- texts ---

std::string ChartsWindow::ChartTitle(int decks, char dealerHits, char surrender, char noDas) {
    std::string title = "Basic Strategy Chart,   decks, S17, DAS, ";
    title += surrender != 0 ? "late surrender" : "no surrender";
    // The template's placeholders are patched by index: 22 is the space before decks, 31 the S of
    // S17 and 35 the character before DAS. For example, 6 decks with the dealer hitting reads ", 6
    // decks, H17, DAS, ". Any nonzero char counts as set.
    title[22] = DeckDigit(decks);
    if (dealerHits != 0) title[31] = 'H';
    if (noDas != 0) title[35] = 'N';
    return title;
}

std::string ChartsWindow::ChartFile(int decks, char dealerHits, char surrender, char noDas) {
    std::string name = "chartdata/2sdn.dat";
    // Positions 10 to 13 are the four letters after "chartdata/". Six decks, dealer hits, double
    // after split and surrender give chartdata/6hdl.dat, while zeros keep s, d and n.
    name[10] = DeckDigit(decks);
    if (dealerHits != 0) name[11] = 'h';
    if (noDas != 0) name[12] = 'n';
    if (surrender != 0) name[13] = 'l';
    return name;
}

std::string ChartsWindow::CellText(std::string_view row) {
    std::string text;
    text.reserve(2 * kChartColumns);
    // Each chart letter becomes two characters, so the columns stay aligned in the monospace
    // label. r, Q and d are spelled Ry, Rs and Ds, and any other letter is followed by a space;
    // for example, HdQ gives "H DsRs".
    for (const char letter : row.substr(0, kChartColumns)) {
        switch (letter) {
        case 'r': text += "Ry"; break;
        case 'Q': text += "Rs"; break;
        case 'd': text += "Ds"; break;
        default: text += letter; text += ' ';
        }
    }
    return text;
}

// --- filling and showing ---

bool ChartsWindow::FillChart(int decks, char dealerHits, char surrender, char noDas) {
    // The title follows the requested rules even when the file cannot be read.
    setWindowTitle(QString::fromLatin1(ChartTitle(decks, dealerHits, surrender, noDas)));
    const std::string file = ChartFile(decks, dealerHits, surrender, noDas);
    StrategyChart chart;
    // On a failed read every cell is emptied rather than showing the chart object's letters.
    const bool read = ReadChartFile(file, chart).Ok();
    const std::string letters = chart.Letters();
    for (int r = 0; r < kChartRows; ++r) {
        const std::string_view row =
            std::string_view(letters).substr(r * kChartColumns, kChartColumns);
        QLabel* label = Cell(r);
        label->setText(read ? QString::fromLatin1(CellText(row)) : QString());
        // Row 2 keeps its fixed size; the others shrink or grow to fit their new text.
        if (r != 2) label->adjustSize();
    }
    // The message is always set but shown only when the read failed.
    message_->setText(
        QString("The chart file %1 could not be read.").arg(QString::fromLatin1(file)));
    message_->setVisible(!read);
    return read;
}

void ChartsWindow::ChartData(int decks, char dealerHits, char surrender, char noDas) {
    // The window is shown modally even when the file could not be read; the message then accounts
    // for the empty chart.
    FillChart(decks, dealerHits, surrender, noDas);
    ProcessMessages();
    ShowModal(*this);
}

void ChartsWindow::Button1Click() {
    accept();
}

void ChartsWindow::FormShow() {
    // Each showing starts at the top of the chart with the close button focused.
    scroll_->ensureVisible(0, 0);
    button1_->setFocus();
}

} // namespace qv::ui
