// SPDX-License-Identifier: GPL-3.0-or-later
// The whole-number and decimal text readers on any text.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/WholeNumber.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        (void)qv::StrToInt(text);
    } catch (const qv::ConversionError&) {
    }
    (void)qv::LeadingInteger(text);
    (void)qv::LeadingDecimal(text);
    return 0;
}
