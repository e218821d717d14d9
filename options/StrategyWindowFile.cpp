// Saving the options window's settings to an options file and loading them back.

#include <QCheckBox>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <sstream>

#include "CombinationsWindow.h"
#include "StrategyWindow.h"
#include "options/OptionsFile.h"
#include "ui/RadioGroup.h"
#include "ui/Toolkit.h"

namespace qv::ui {

namespace {
// Only the low eight bits are written: 300 becomes 44, and an index of -1 becomes 255.
void PutByte(std::ostream& out, int value) {
    out.put(static_cast<char>(value & 0xff));
}

// Seven characters of the text and a zero, padded with zeros to eight bytes.
void PutText(std::ostream& out, const QLineEdit* edit) {
    // left(7) drops everything past the seventh character, so "12345678" is saved as "1234567"
    // followed by a zero; Latin-1 gives one byte per character.
    QByteArray text = edit->text().toLatin1().left(7);
    text.append(QByteArray(8 - text.size(), '\0'));
    out.write(text.constData(), 8);
}

// The byte is read as unsigned, so 200 comes back as 200 and not -56; at the end of the stream
// value stays as it was.
bool GetByte(std::istream& in, int& value) {
    char c = 0;
    if (!in.get(c)) return false;
    value = static_cast<unsigned char>(c);
    return true;
}

// Fails, leaving text as it was, when fewer than eight bytes remain; a field with no zero in it
// gives all eight characters.
bool GetText(std::istream& in, QString& text) {
    char bytes[8] = {};
    if (!in.read(bytes, 8)) return false;
    text = QString::fromLatin1(bytes, static_cast<qsizetype>(strnlen(bytes, 8)));
    return true;
}

// Any byte but 1, including 2 and 255, selects the first item.
int ZeroOrOne(int value) {
    return value == 1 ? 1 : 0;
}
// 255 is what PutByte writes for index -1, and it selects no item; 0 to 2 stand as they are, and 3
// to 254 become 2.
int LimitGroupItem(int value) {
    return value == 255 ? -1 : std::min(value, 2);
}
} // namespace

QString TStrategy::DefaultFile() const {
    return QString::fromLatin1(kDefaultOptionsFile);
}

// Nine bytes: the selected item, then only that item's box; any index but 0, including -1, saves
// the second box.
void TStrategy::WriteGroupData(std::ostream& out, RadioGroup* group, QLineEdit* first,
                               QLineEdit* second) const {
    const int index = group->ItemIndex();
    PutByte(out, index);
    PutText(out, index == 0 ? first : second);
}

// Any byte but 0, including 255, selects the second item. A text cut short still sets the item but
// not the box, and the false return stops the caller.
bool TStrategy::ReadGroupData(std::istream& in, RadioGroup* group, QLineEdit* first,
                              QLineEdit* second) {
    int index = 0;
    QString text;
    if (!GetByte(in, index)) return false;
    const bool gotText = GetText(in, text);
    if (index != 0) {
        if (gotText) second->setText(text);
        group->SetItemIndex(1);
    } else {
        if (gotText) first->setText(text);
        group->SetItemIndex(0);
    }
    return gotText;
}

// The game options come first, as 44 bytes in the order ReadGameOptions reads them: six single
// bytes, four groups of nine and two bet limits. The whole image is built in memory before the
// file is written.
bool TStrategy::SaveData(const QString& fileName) {
    RefreshCopies();
    std::ostringstream out;
    PutByte(out, NPUpDown->value());
    PutByte(out, NDUpDown->value());
    // A continuous shuffle is saved as penetration 0.
    PutByte(out, CShuffle->isChecked() ? 0 : Penetration->value());
    PutByte(out, DlrOptions->ItemIndex());
    PutByte(out, SurrOptions->ItemIndex());
    PutByte(out, DAS->ItemIndex());
    WriteGroupData(out, BankRoll, BRDollar, BRUnit);
    WriteGroupData(out, BetUnit, BUDollar, BUPercent);
    PutByte(out, ULGroup->ItemIndex());
    PutText(out, ULDollars);
    PutByte(out, LLGroup->ItemIndex());
    PutText(out, LLDollars);
    PutByte(out, BLLUpDown->value());
    PutByte(out, BULUpDown->value());
    WriteRecords(out);
    const std::string bytes = out.str();
    const std::string error = WriteFileAtomically(
        fileName.toStdString(),
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    if (!error.empty()) {
        ShowError(QString::fromStdString(error) +
                  "\nThe settings were not saved; the previous file is unchanged.");
        return false;
    }
    return true;
}

// The game options, in file order; false where the stream ends.
bool TStrategy::ReadGameOptions(std::istream& in) {
    // Each control is set as soon as its byte is read, so a stream that ends midway changes the
    // earlier controls and leaves the later ones as they were.
    int v = 0;
    if (!GetByte(in, v)) return false;
    NPUpDown->setValue(v);
    if (!GetByte(in, v)) return false;
    NDUpDown->setValue(v);
    if (!GetByte(in, v)) return false;
    if (v == 0) {
        CShuffle->setChecked(true); // the track bar keeps its position
        ShowPen(false);
    } else {
        Penetration->setValue(v);
        // The label shows the slider's value after setValue, which QSlider keeps within its range,
        // not the raw byte.
        PenText->setText(QString::number(Penetration->value()));
        ShowPen(true);
        CShuffle->setChecked(false);
    }
    for (RadioGroup* group : {DlrOptions, SurrOptions, DAS}) {
        if (!GetByte(in, v)) return false;
        group->SetItemIndex(ZeroOrOne(v));
    }
    if (!ReadGroupData(in, BankRoll, BRDollar, BRUnit)) return false;
    if (!ReadGroupData(in, BetUnit, BUDollar, BUPercent)) return false;
    QString text;
    for (auto [group, edit] : {std::pair{ULGroup, ULDollars}, std::pair{LLGroup, LLDollars}}) {
        if (!GetByte(in, v)) return false;
        group->SetItemIndex(LimitGroupItem(v));
        if (!GetText(in, text)) return false;
        edit->setText(text);
    }
    if (!GetByte(in, v)) return false;
    BLLUpDown->setValue(v);
    if (!GetByte(in, v)) return false;
    // An upper bet limit of 0 loads as 200.
    BULUpDown->setValue(v == 0 ? 200 : v);
    return true;
}

void TStrategy::LoadOptionsData(const QString& fileName, bool report) {
    const FileBytes file = ReadOptionsBytes(fileName.toStdString());
    if (!file.opened) {
        if (report)
            ShowError(QStringLiteral("Cannot open the options file \"%1\". No setting was changed.")
                          .arg(fileName));
        return;
    }
    std::istringstream in(std::string(file.bytes.begin(), file.bytes.end()));
    // The records are read only after all the game options were read.
    if (ReadGameOptions(in)) ReadRecords(in);
    RefreshCopies();
    // Only a file shorter than kSettingsSize bytes is reported, and only when report is set.
    if (report && file.bytes.size() < static_cast<std::size_t>(kSettingsSize))
        ShowError(QStringLiteral("The options file \"%1\" holds only %2 of %3 bytes: the settings "
                                 "after its end were left as they were.")
                      .arg(fileName)
                      .arg(file.bytes.size())
                      .arg(kSettingsSize));
}

} // namespace qv::ui
