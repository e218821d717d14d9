#pragma once
// Options files: 663 raw bytes, game options, special combinations, tracking and progression.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "SettingsImage.h"

namespace qv {

// The default options file, relative to the data folder: the channel through which settings
// reach the table.
inline constexpr const char* kDefaultOptionsFile = "chartdata/o2l15xp6w472.sav";

// The first 663 bytes of a file (fewer when it is shorter). Empty with opened = false when the
// file cannot be opened.
struct FileBytes {
    bool opened = false;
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

// Writes the bytes to a temporary file beside the target and renames it over the target, so
// that a write that fails (a full disk, no permission) leaves the previous file as it was.
// Returns an empty text on success, else what went wrong.
std::string WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

} // namespace qv
