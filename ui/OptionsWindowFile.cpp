// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the options window's settings to an options file and loading them back.

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <algorithm>
#include <cstring>
#include <sstream>
#include <tuple>

#include "CombinationsWindow.h"
#include "OptionsWindow.h"
#include "RadioGroup.h"
#include "Toolkit.h"
#include "options/OptionsFile.h"
#include "options/TestSetup.h"

namespace qv::ui {

namespace {
// A text field as the window reads it: up to the first zero, at most eight characters.
QString TextAt(const SettingsImage& s, int offset) {
    // strnlen stops at kTextSize, so a field with no zero byte is read as kTextSize characters.
    const auto* p = reinterpret_cast<const char*>(s.bytes.data() + offset);
    return QString::fromLatin1(p, static_cast<qsizetype>(strnlen(p, kTextSize)));
}

// Seven characters of the edit's text, then zeros.
void SetTextFrom(SettingsImage& s, int offset, const QLineEdit* edit) {
    // At most kTextSize - 1 characters are kept, leaving room for the zero that ends the field.
    const QByteArray text = edit->text().toLatin1().left(kTextSize - 1);
    s.SetText(offset, std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

void SetIndex(SettingsImage& s, int offset, int index) {
    // Masking to a byte turns -1, meaning no item, into 255.
    s[offset] = static_cast<std::uint8_t>(index & 0xff); // no item chosen is 255
}

int ZeroOrOne(int value) {
    // Any stored value other than 1, 255 included, selects the first item.
    return value == 1 ? 1 : 0;
}
int LimitGroupItem(int value) {
    // 255 becomes -1, meaning no item; larger values are clamped to the third item, so 7 reads as
    // 2.
    return value == 255 ? -1 : std::min(value, 2);
}
} // namespace

QString OptionsWindow::DefaultFile() const {
    return QString::fromLatin1(kDefaultOptionsFile);
}

void OptionsWindow::RememberFile(const QString& fileName) {
    // The default file is never remembered; any other name is kept as an absolute path.
    if (fileName != DefaultFile()) lastFile_ = QFileInfo(fileName).absoluteFilePath();
}

void OptionsWindow::WriteGroupData(SettingsImage& s, const SettingsField& index,
                                   const SettingsField& text, RadioGroup* group, QLineEdit* first,
                                   QLineEdit* second) const {
    SetIndex(s, index, group->ItemIndex());
    // Item 0 takes its text from the first edit; any other index, including -1, takes it from the
    // second.
    SetTextFrom(s, text, group->ItemIndex() == 0 ? first : second);
}

void OptionsWindow::ReadGroupData(const OptionsBytes& file, const SettingsField& index,
                                  const SettingsField& text, RadioGroup* group, QLineEdit* first,
                                  QLineEdit* second) {
    // A file too short to hold the index leaves the group and both edits untouched.
    if (!file.Holds(index)) return;
    // Any nonzero byte, 255 included, selects the second item.
    const bool second_ = file.image[index] != 0;
    // The text goes only into the edit of the item chosen, and the other edit keeps its text.
    if (file.Holds(text)) (second_ ? second : first)->setText(TextAt(file.image, text));
    group->SetItemIndex(second_ ? 1 : 0);
}

SettingsImage OptionsWindow::SettingsFromControls() const {
    SettingsImage s;
    s[game::NumPlayers] = static_cast<std::uint8_t>(NPUpDown->value());
    s[game::NumDecks] = static_cast<std::uint8_t>(NDUpDown->value());
    s[game::Penetration] =
        static_cast<std::uint8_t>(CShuffle->isChecked() ? 0 : Penetration->value());
    SetIndex(s, game::DlrOptions, DlrOptions->ItemIndex());
    SetIndex(s, game::SurrOptions, SurrOptions->ItemIndex());
    SetIndex(s, game::DAS, DAS->ItemIndex());
    WriteGroupData(s, game::BankRollIn, game::BankRollText, BankRoll, BRDollar, BRUnit);
    WriteGroupData(s, game::BetUnit, game::BetUnitText, BetUnit, BUDollar, BUPercent);
    SetIndex(s, game::ULGroup, ULGroup->ItemIndex());
    SetTextFrom(s, game::ULDollars, ULDollars);
    SetIndex(s, game::LLGroup, LLGroup->ItemIndex());
    SetTextFrom(s, game::LLDollars, LLDollars);
    s[game::BetLLim] = static_cast<std::uint8_t>(BLLUpDown->value());
    s[game::BetULim] = static_cast<std::uint8_t>(BULUpDown->value());
    // The other windows write their records, in file order, after the game options.
    std::ostringstream out;
    WriteRecords(out);
    const std::string records = out.str();
    // The records begin at kSpecialOffset and are cut off at the end of the image if they run past
    // it.
    std::copy_n(records.begin(),
                std::min<std::size_t>(records.size(), kSettingsSize - kSpecialOffset),
                s.bytes.begin() + kSpecialOffset);
    return s;
}

bool OptionsWindow::SaveData(const QString& fileName) {
    // The window's copies are refreshed first so that they match what is written.
    RefreshCopies();
    const SettingsImage s = SettingsFromControls();
    // An empty string means the file was written.
    const std::string error = WriteFileAtomically(fileName.toStdString(), s.bytes);
    if (!error.empty()) {
        ShowError(QString::fromStdString(error) +
                  "\nThe settings were not saved; the previous file is unchanged.");
        return false;
    }
    // Only a file that was written is remembered.
    RememberFile(fileName);
    return true;
}

// The game options a file holds, field by field; a short file stops at its end.
void OptionsWindow::ReadGameOptions(const OptionsBytes& file) {
    const SettingsImage& s = file.image;
    if (file.Holds(game::NumPlayers)) NPUpDown->setValue(s[game::NumPlayers]);
    if (file.Holds(game::NumDecks)) NDUpDown->setValue(s[game::NumDecks]);
    if (file.Holds(game::Penetration)) {
        const int v = s[game::Penetration];
        if (v == 0) {
            CShuffle->setChecked(true); // the track bar keeps its position
            ShowPen(false);
        } else {
            Penetration->setValue(v);
            PenText->setText(QString::number(Penetration->value()));
            ShowPen(true);
            CShuffle->setChecked(false);
        }
    }
    const std::pair<const SettingsField*, RadioGroup*> rules[] = {
        {&game::DlrOptions, DlrOptions}, {&game::SurrOptions, SurrOptions}, {&game::DAS, DAS}};
    for (const auto& [field, group] : rules)
        if (file.Holds(*field)) group->SetItemIndex(ZeroOrOne(s[*field]));
    ReadGroupData(file, game::BankRollIn, game::BankRollText, BankRoll, BRDollar, BRUnit);
    ReadGroupData(file, game::BetUnit, game::BetUnitText, BetUnit, BUDollar, BUPercent);
    const std::tuple<const SettingsField*, const SettingsField*, RadioGroup*, QLineEdit*> limits[] =
        {{&game::ULGroup, &game::ULDollars, ULGroup, ULDollars},
         {&game::LLGroup, &game::LLDollars, LLGroup, LLDollars}};
    for (const auto& [group, text, radio, edit] : limits) {
        if (file.Holds(*group)) radio->SetItemIndex(LimitGroupItem(s[*group]));
        if (file.Holds(*text)) edit->setText(TextAt(s, *text));
    }
    if (file.Holds(game::BetLLim)) BLLUpDown->setValue(s[game::BetLLim]);
    if (file.Holds(game::BetULim))
        BULUpDown->setValue(s[game::BetULim] == 0 ? 200 : s[game::BetULim]);
}

void OptionsWindow::LoadOptionsBytes(std::span<const std::uint8_t> bytes) {
    const OptionsBytes options(bytes);
    ReadGameOptions(options);
    // Records are read only when the bytes reach past kSpecialOffset.
    if (bytes.size() > static_cast<std::size_t>(kSpecialOffset)) {
        std::istringstream in(std::string(bytes.begin() + kSpecialOffset, bytes.end()));
        ReadRecords(in);
    }
    // The copies are refreshed after the controls have changed.
    RefreshCopies();
}

SettingsImage OptionsWindow::SettingsShown() {
    // Loading the default file here is silent, just as in FormShow.
    if (DlrOptions->ItemIndex() == -1) LoadOptionsData(DefaultFile());
    return SettingsFromControls();
}

void OptionsWindow::LoadOptionsData(const QString& fileName, bool report) {
    const FileBytes file = ReadOptionsBytes(fileName.toStdString());
    if (!file.opened) {
        // An existing path that is no regular file is described by notRegular; otherwise the
        // system's text for the error number is used.
        const QString why =
            file.notRegular ? QStringLiteral("it is %1, not a regular file").arg(file.notRegular)
                            : QString::fromLocal8Bit(std::strerror(file.error));
        if (report)
            ShowError(QStringLiteral("Cannot open the options file \"%1\": %2. No setting was "
                                     "changed.")
                          .arg(fileName, why));
        return;
    }
    // The whole file is checked before any control is touched, so a refused file changes no
    // setting at all.
    if (const std::string why = TestSetup::Of(OptionsBytes(file.bytes).image).refusal;
        !why.empty()) {
        if (report)
            ShowError(QStringLiteral("The options file \"%1\" cannot be dealt: %2. No setting was "
                                     "changed.")
                          .arg(fileName, QString::fromStdString(why)));
        return;
    }
    LoadOptionsBytes(file.bytes);
    RememberFile(fileName);
    // A short file is still loaded field by field; only with report set is the user told how many
    // bytes it held.
    if (report && file.bytes.size() < static_cast<std::size_t>(kSettingsSize))
        ShowError(QStringLiteral("The options file \"%1\" holds only %2 of %3 bytes: the settings "
                                 "after its end were left as they were.")
                      .arg(fileName)
                      .arg(file.bytes.size())
                      .arg(kSettingsSize));
}

} // namespace qv::ui
