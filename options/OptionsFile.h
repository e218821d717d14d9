// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Options files: 663 raw bytes, game options, special combinations, tracking and progression.

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "AtomicFile.h"
#include "SettingsImage.h"

namespace qv {

// The default options file, relative to the data folder: the channel through which settings
// reach the table.
inline constexpr const char* kDefaultOptionsFile = "chartdata/o2l15xp6w472.sav";

// The first 663 bytes of a file (fewer when it is shorter). Empty with opened = false when the
// file cannot be opened, and error the system's reason (ENOENT, EACCES ...). Only a regular
// file is opened: a pipe would keep the reader waiting for a writer, a device has no end;
// notRegular then names what it is ("a pipe").
struct FileBytes {
    bool opened = false;
    int error = 0;
    const char* notRegular = nullptr;
    std::vector<std::uint8_t> bytes;
};
FileBytes ReadOptionsBytes(const std::string& path);

// The bytes of an options file laid over a settings image of zeros, with how many there were:
// a short file holds only the game-option fields that end within it.
struct OptionsBytes {
    explicit OptionsBytes(std::span<const std::uint8_t> bytes);
    bool Holds(const SettingsField& gameField) const {
        return static_cast<std::size_t>(gameField.offset + (gameField.IsText() ? kTextSize : 1)) <=
               length;
    }
    SettingsImage image;
    std::size_t length = 0;
};

// Reads a file into the image from its first byte: the bytes that exist replace the image's,
// the rest stay as they were. Returns the number of bytes taken, or -1 when the file cannot be
// opened.
int ReadSettingsImage(const std::string& path, SettingsImage& image);

} // namespace qv
