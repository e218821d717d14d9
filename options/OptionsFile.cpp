// SPDX-License-Identifier: GPL-3.0-or-later
#include "OptionsFile.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sys/stat.h>

namespace qv {

FileBytes ReadOptionsBytes(const std::string& path) {
    FileBytes result;
    struct stat file {};
    // A failed stat, as for a missing file, falls through so the open below reports the reason,
    // such as ENOENT.
    if (::stat(path.c_str(), &file) == 0 && !S_ISREG(file.st_mode)) {
        result.error = S_ISDIR(file.st_mode) ? EISDIR : EINVAL;
        result.notRegular = S_ISDIR(file.st_mode)    ? "a folder"
                            : S_ISFIFO(file.st_mode) ? "a pipe"
                            : S_ISSOCK(file.st_mode) ? "a socket"
                                                     : "a device";
        return result;
    }
    // errno is cleared so a stale value is not reported; an open that sets none gives EIO.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.error = errno != 0 ? errno : EIO;
        return result;
    }
    result.opened = true;
    // At most kSettingsSize bytes are read, and gcount trims the vector. A 44-byte file yields 44
    // bytes; a longer file yields 663.
    result.bytes.resize(kSettingsSize);
    in.read(reinterpret_cast<char*>(result.bytes.data()), kSettingsSize);
    result.bytes.resize(static_cast<std::size_t>(in.gcount()));
    return result;
}

int ReadSettingsImage(const std::string& path, SettingsImage& image) {
    const FileBytes file = ReadOptionsBytes(path);
    // A file that is not regular or cannot be opened gives -1 and leaves the image untouched.
    if (!file.opened) return -1;
    std::copy(file.bytes.begin(), file.bytes.end(), image.bytes.begin());
    return static_cast<int>(file.bytes.size());
}

OptionsBytes::OptionsBytes(std::span<const std::uint8_t> bytes)
    : length(std::min<std::size_t>(bytes.size(), kSettingsSize)) {
    std::copy_n(bytes.begin(), length, image.bytes.begin());
}

} // namespace qv
