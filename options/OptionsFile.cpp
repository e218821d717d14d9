#include "OptionsFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

namespace fs = std::filesystem;

FileBytes ReadOptionsBytes(const std::string& path) {
    FileBytes result;
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.error = errno != 0 ? errno : EIO;
        return result;
    }
    result.opened = true;
    result.bytes.resize(kSettingsSize);
    in.read(reinterpret_cast<char*>(result.bytes.data()), kSettingsSize);
    result.bytes.resize(static_cast<std::size_t>(in.gcount()));
    return result;
}

int ReadSettingsImage(const std::string& path, SettingsImage& image) {
    const FileBytes file = ReadOptionsBytes(path);
    if (!file.opened) return -1;
    std::copy(file.bytes.begin(), file.bytes.end(), image.bytes.begin());
    return static_cast<int>(file.bytes.size());
}

namespace {
std::string Failure(const char* what, const std::string& path) {
    return std::string(what) + " \"" + path + "\": " + std::strerror(errno);
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}
} // namespace

namespace {
// The file a save to path replaces: through symbolic links (a chain of them) to the file they
// point to, so that the link stays a link and its target gets the settings. Empty with errno
// set when the links do not end in a file or a missing name.
std::string SaveTarget(const std::string& path) {
    std::string target = path;
    for (int links = 0; links < 40; ++links) {
        std::error_code ec;
        if (!fs::is_symlink(target, ec)) return target;
        const fs::path next = fs::read_symlink(target, ec);
        if (ec) {
            errno = ec.value();
            return {};
        }
        target = (next.is_absolute() ? next : fs::path(target).parent_path() / next).string();
    }
    errno = ELOOP;
    return {};
}

// A file the user protected: no write permission for this user, or none for anyone (which
// also holds for the superuser, whom the system lets write anything).
bool Protected(const std::string& target, const struct stat& file) {
    return (file.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0;
}
} // namespace

std::string WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
    const std::string target = SaveTarget(path);
    if (target.empty()) return Failure("Cannot write", path);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && S_ISREG(old.st_mode) && Protected(target, old)) {
        errno = EACCES;
        return Failure("Cannot write", path);
    }
    std::string temp = target + kSaveSuffix + "XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return Failure("Cannot write", path);
    ::fchmod(fd, exists ? (old.st_mode & 07777) : 0644);
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const int savedErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        errno = written ? errno : savedErrno;
        std::string error = Failure("Cannot write", path);
        ::unlink(temp.c_str());
        return error;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        std::string error = Failure("Cannot replace", path);
        ::unlink(temp.c_str());
        return error;
    }
    return {};
}

namespace {
// Six characters as mkstemp makes them.
bool RandomPart(std::string_view text) {
    return text.size() == 6 && std::all_of(text.begin(), text.end(),
                                           [](unsigned char c) { return std::isalnum(c) != 0; });
}

bool NamedAsStaleSave(const std::string& name) {
    const std::size_t n = name.size();
    const std::string_view suffix = kSaveSuffix;
    if (n > suffix.size() + 6 && name.compare(n - 6 - suffix.size(), suffix.size(), suffix) == 0)
        return RandomPart(std::string_view(name).substr(n - 6));
    // Earlier versions: "name.sav.XXXXXX". A name such as "x.sav.backup" is the user's.
    const std::string_view random = n > 11 ? std::string_view(name).substr(n - 6) : "";
    return n > 11 && name.compare(n - 11, 5, ".sav.") == 0 && RandomPart(random) &&
           std::any_of(random.begin(), random.end(),
                       [](unsigned char c) { return std::isdigit(c) || std::isupper(c); });
}
} // namespace

int RemoveStaleSaves(const std::string& folder, std::chrono::seconds minAge) {
    int removed = 0;
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        std::error_code fileError;
        if (!entry.is_regular_file(fileError) || entry.is_symlink(fileError)) continue;
        if (!NamedAsStaleSave(entry.path().filename().string())) continue;
        const auto written = entry.last_write_time(fileError);
        if (fileError || now - written < minAge) continue;
        if (fs::remove(entry.path(), fileError)) ++removed;
    }
    return removed;
}

OptionsBytes::OptionsBytes(std::span<const std::uint8_t> bytes)
    : length(std::min<std::size_t>(bytes.size(), kSettingsSize)) {
    std::copy_n(bytes.begin(), length, image.bytes.begin());
}

} // namespace qv
