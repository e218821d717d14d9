#include "OptionsFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

FileBytes ReadOptionsBytes(const std::string& path) {
    FileBytes result;
    std::ifstream in(path, std::ios::binary);
    if (!in) return result;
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

std::string WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return Failure("Cannot write", path);
    struct stat old {};
    ::fchmod(fd, ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const int savedErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        errno = written ? errno : savedErrno;
        std::string error = Failure("Cannot write", path);
        ::unlink(temp.c_str());
        return error;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        std::string error = Failure("Cannot replace", path);
        ::unlink(temp.c_str());
        return error;
    }
    return {};
}

OptionsBytes::OptionsBytes(std::span<const std::uint8_t> bytes)
    : length(std::min<std::size_t>(bytes.size(), kSettingsSize)) {
    std::copy_n(bytes.begin(), length, image.bytes.begin());
}

} // namespace qv
