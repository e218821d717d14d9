// SPDX-License-Identifier: GPL-3.0-or-later
#include "OptionsLoad.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "InputFile.h"
#include "options/OptionsFile.h"

namespace qv::sim {

namespace {

// Which record a file of that many bytes ends in.
std::string WhereItEnds(std::size_t size) {
    // The offsets are tried one after another, and the first one the size falls short of names the
    // record the bytes stop in. A size at or past the progression offset names the progression
    // settings.
    if (size < static_cast<std::size_t>(kSpecialOffset)) return "the game options";
    if (size < static_cast<std::size_t>(kTrackingOffset)) return "the special combinations";
    if (size < static_cast<std::size_t>(kProgressionOffset)) return "the tracking settings";
    return "the progression settings";
}

} // namespace

std::optional<LoadedOptions> LoadOptionsFile(const std::string& path, std::string& error) {
    // The quoted path goes into every message below, so the user sees the name exactly as it was
    // given.
    const std::string quoted = "\"" + path + "\"";
    // A non-empty answer means the path names no file or names a folder; the load ends there with
    // that message.
    error = MissingOrFolder(path, "an options file");
    if (!error.empty()) return std::nullopt;
    const FileBytes file = ReadOptionsBytes(path);
    // `notRegular` is tested as a flag and also spliced into the message as the words for what the
    // path is instead of a file.
    if (file.notRegular) {
        error = quoted + " is " + file.notRegular + ", not an options file";
        return std::nullopt;
    }
    if (!file.opened) {
        // `file.error` holds the system error code of the failed open; `strerror` turns it into
        // words.
        error = "the options file " + quoted + " cannot be read: " + std::strerror(file.error);
        return std::nullopt;
    }
    const std::size_t size = file.bytes.size();
    // A file shorter than the settings image is refused. An empty file gets no "it ends in" tail,
    // because it holds no record at all.
    if (size < static_cast<std::size_t>(kSettingsSize)) {
        error = quoted + " is too short to be an options file: it holds " + std::to_string(size) +
                " bytes, an options file " + std::to_string(kSettingsSize) +
                (size == 0 ? "" : "; it ends in " + WhereItEnds(size));
        return std::nullopt;
    }
    LoadedOptions loaded;
    // The bytes read fill the settings image from its first byte.
    std::copy(file.bytes.begin(), file.bytes.end(), loaded.settings.bytes.begin());
    std::error_code ec;
    // The size is asked for separately, only to tell whether the file holds more than the settings
    // image. An error here just leaves the note empty and never fails the load.
    const auto fullSize = std::filesystem::file_size(path, ec);
    if (!ec && fullSize > static_cast<std::uintmax_t>(kSettingsSize))
        loaded.note = quoted + " holds " + std::to_string(fullSize) +
                      " bytes, more than an options file's " + std::to_string(kSettingsSize) +
                      ": only the first " + std::to_string(kSettingsSize) + " bytes count";
    return loaded;
}

} // namespace qv::sim
