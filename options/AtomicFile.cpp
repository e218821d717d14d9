// SPDX-License-Identifier: GPL-3.0-or-later
#include "AtomicFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <streambuf>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

namespace fs = std::filesystem;

namespace {

std::string Failure(const char* what, const std::string& path, const std::string& reason) {
    return std::string(what) + " \"" + path + "\": " + reason;
}

bool WriteAll(int fd, const char* bytes, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The file a save to path replaces: through symbolic links (a chain of them) to the file they
// point to, so that the link stays a link and its target gets the contents. Empty with errno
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

// What a name that is not a regular file names, for the message that refuses it.
const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    return "something other";
}

std::string RandomPart() {
    static constexpr char kChars[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::string part(6, ' ');
    for (char& c : part)
        c = kChars[device() % (sizeof kChars - 1)];
    return part;
}

// Six characters as a save makes them.
bool IsRandomPart(std::string_view text) {
    return text.size() == 6 && std::all_of(text.begin(), text.end(),
                                           [](unsigned char c) { return std::isalnum(c) != 0; });
}

bool NamedAsStaleSave(const std::string& name, bool earlierNames) {
    const std::size_t n = name.size();
    const std::string_view suffix = kSaveSuffix;
    if (n > suffix.size() + 6 && name.compare(n - 6 - suffix.size(), suffix.size(), suffix) == 0)
        return IsRandomPart(std::string_view(name).substr(n - 6));
    if (!earlierNames) return false;
    // Earlier versions: "name.sav.XXXXXX". A name such as "x.sav.backup" is the user's.
    const std::string_view random = n > 11 ? std::string_view(name).substr(n - 6) : "";
    return n > 11 && name.compare(n - 11, 5, ".sav.") == 0 && IsRandomPart(random) &&
           std::any_of(random.begin(), random.end(),
                       [](unsigned char c) { return std::isdigit(c) || std::isupper(c); });
}

} // namespace

// A buffer that writes into a file descriptor, and remembers why a write failed.
class AtomicFile::Buffer : public std::streambuf {
public:
    explicit Buffer(int fd) : fd_(fd) { setp(data_, data_ + sizeof data_); }
    int Error() const { return error_; }

protected:
    int_type overflow(int_type c) override {
        if (!Drain()) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return Drain() ? 0 : -1; }

private:
    bool Drain() {
        if (error_ != 0) return false;
        const auto size = static_cast<std::size_t>(pptr() - pbase());
        if (size > 0 && !WriteAll(fd_, pbase(), size)) {
            error_ = errno;
            return false;
        }
        setp(data_, data_ + sizeof data_);
        return true;
    }

    int fd_;
    int error_ = 0;
    char data_[1 << 16];
};

AtomicFile::AtomicFile() = default;

std::string AtomicFile::Failed(const char* what, const std::string& reason) {
    reason_ = reason;
    return Failure(what, path_, reason);
}

AtomicFile::~AtomicFile() {
    Abandon();
}

std::string AtomicFile::Open(const std::string& path) {
    Abandon();
    path_ = path;
    reason_.clear();
    target_ = SaveTarget(path);
    if (target_.empty()) return Failed("Cannot write", std::strerror(errno));
    struct stat old {};
    const bool exists = ::stat(target_.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return Failed("Cannot write",
                      std::string("it is ") + KindOf(old.st_mode) + ", not a regular file");
    if (exists && Protected(target_, old)) return Failed("Cannot write", std::strerror(EACCES));
    // Saves cut off here before (the program killed while saving) left their temporary files.
    const fs::path folder = fs::path(target_).parent_path();
    RemoveStaleSaves(folder.empty() ? "." : folder.string(), kStaleSaveAge, false);
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        temp_ = target_ + kSaveSuffix + RandomPart();
        // A new file gets 0666 less the user's umask, as any program's new file does.
        fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) {
        temp_.clear();
        return Failed("Cannot write", std::strerror(errno));
    }
    if (exists) { // the replaced file's owner and mode; an owner that cannot be given stays
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
            [[maybe_unused]] const int given = ::fchown(fd_, old.st_uid, old.st_gid);
        }
        ::fchmod(fd_, old.st_mode & 07777);
    }
    buffer_ = std::make_unique<Buffer>(fd_);
    stream_ = std::make_unique<std::ostream>(buffer_.get());
    return {};
}

std::ostream& AtomicFile::Stream() {
    return *stream_;
}

std::string AtomicFile::Commit() {
    if (fd_ < 0) return Failed("Cannot write", std::strerror(EBADF));
    stream_->flush();
    int error = buffer_->Error();
    if (error == 0 && stream_->fail()) error = EIO;
    if (error == 0 && ::fsync(fd_) != 0) error = errno;
    if (::close(fd_) != 0 && error == 0) error = errno;
    fd_ = -1;
    if (error != 0) {
        Abandon();
        return Failed("Cannot write", std::strerror(error));
    }
    if (::rename(temp_.c_str(), target_.c_str()) != 0) {
        std::string failure = Failed("Cannot replace", std::strerror(errno));
        Abandon();
        return failure;
    }
    temp_.clear();
    stream_.reset();
    buffer_.reset();
    return {};
}

void AtomicFile::Abandon() {
    stream_.reset();
    buffer_.reset();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
}

std::string WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
    AtomicFile file;
    if (std::string error = file.Open(path); !error.empty()) return error;
    file.Stream().write(reinterpret_cast<const char*>(bytes.data()),
                        static_cast<std::streamsize>(bytes.size()));
    return file.Commit();
}

int RemoveStaleSaves(const std::string& folder, std::chrono::seconds minAge, bool earlierNames) {
    int removed = 0;
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        std::error_code fileError;
        if (!entry.is_regular_file(fileError) || entry.is_symlink(fileError)) continue;
        if (!NamedAsStaleSave(entry.path().filename().string(), earlierNames)) continue;
        struct stat file {};
        if (::lstat(entry.path().c_str(), &file) != 0 || file.st_uid != ::geteuid()) continue;
        const auto written = entry.last_write_time(fileError);
        if (fileError || now - written < minAge) continue;
        if (fs::remove(entry.path(), fileError)) ++removed;
    }
    return removed;
}

bool SameFile(const std::string& a, const std::string& b) {
    struct stat first {
    }, second{};
    if (::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0)
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    std::error_code errorA, errorB;
    const auto pathA = std::filesystem::weakly_canonical(a, errorA);
    const auto pathB = std::filesystem::weakly_canonical(b, errorB);
    return !errorA && !errorB && pathA == pathB;
}

} // namespace qv
