// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsImage.h"

#include <algorithm>
#include <cstring>

namespace qv {

std::string_view SettingsImage::Text(int offset) const {
    const auto* p = reinterpret_cast<const char*>(bytes.data() + offset);
    // The read stops at the first zero or after seven bytes, so a field without a zero still ends
    // inside its eight bytes.
    return std::string_view(p, strnlen(p, kTextSize - 1));
}

void SettingsImage::SetText(int offset, std::string_view text) {
    const std::size_t n = std::min<std::size_t>(text.size(), kTextSize - 1);
    auto* p = bytes.data() + offset;
    // All eight bytes are zeroed first, so no earlier characters linger and the eighth byte is
    // always zero.
    std::fill(p, p + kTextSize, std::uint8_t{0});
    std::memcpy(p, text.data(), n);
}

SettingsImage DefaultSettings() {
    SettingsImage s;
    for (const SettingsRecord& record : kRecords)
        for (const SettingsField* field : record.fields) {
            // For example, track::BetCeiling lands at 50 + 81 = 131 and gets 10. Fields with more
            // than one entry keep their bytes from a fresh SettingsImage.
            const int at = record.offset + field->offset;
            if (field->IsText())
                s.SetText(at, field->initialText);
            else if (field->Entries() == 1)
                s[at] = static_cast<std::uint8_t>(field->initial);
        }
    return s;
}

} // namespace qv
