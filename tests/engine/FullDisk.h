// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A full disk, as the file-size limit makes one: while it lives, nothing past `bytes` can be
// written to any file (the write fails with EFBIG instead of raising SIGXFSZ).

#include <csignal>
#include <sys/resource.h>

namespace qv::test {

class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit small = old_;
        small.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() { ::setrlimit(RLIMIT_FSIZE, &old_); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit old_{};
};

} // namespace qv::test
