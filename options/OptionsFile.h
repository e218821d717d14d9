#pragma once
// Options files: 663 raw bytes, game options, special combinations, tracking and progression.

#include <chrono>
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
// file cannot be opened, and error the system's reason (ENOENT, EACCES ...).
struct FileBytes {
    bool opened = false;
    int error = 0;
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
// A symbolic link is saved through: its target is replaced, the link stays. A file the user
// protected (no write permission) is not replaced. Returns an empty text on success, else
// what went wrong ("Cannot write \"path\": Permission denied" for a protected file as for a
// protected folder).
std::string WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

// A save's temporary file is named after the file it replaces, then this, then six random
// letters and digits.
inline constexpr const char* kSaveSuffix = ".saving-";

// Removes from the folder the temporary files of saves that were cut off (the program killed
// while saving) and are at least minAge old, a younger one possibly being another running
// program's save: files named as a save names them, and those of earlier versions of the
// program ("name.sav." and six random letters and digits, not all small letters). Returns how
// many were removed.
int RemoveStaleSaves(const std::string& folder, std::chrono::seconds minAge);

} // namespace qv
