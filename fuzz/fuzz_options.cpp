// SPDX-License-Identifier: GPL-3.0-or-later
// An options file of any bytes handed to the table, then a few hundred deals played from it.

#include <cstddef>
#include <cstdint>

#include "FuzzTable.h"
#include "options/SettingsImage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qv::SettingsImage image; // all zero, as before the first read
    for (std::size_t i = 0; i < size && i < image.bytes.size(); ++i)
        image.bytes[i] = data[i];
    qv::NullView view;
    qv::Table table(view, 7, image, QUORVANE_SHIPPED_DATA);
    qv::fuzz::PlayDeals(table, 300);
    return 0;
}
