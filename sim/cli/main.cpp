// SPDX-License-Identifier: GPL-3.0-or-later
// quorvane-sim: the batch simulator.

#include <cerrno>
#include <cstring>
#include <iostream>
#include <unistd.h>

#include "CommandLine.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    int status = qv::sim::RunCommandLine(argc, argv, std::cout, std::cerr);
    // The output is flushed; closing it is its last chance to fail (a file on a network disk
    // reports a full disk here). A failure to close what is already failed is said once.
    if (::close(STDOUT_FILENO) != 0 && errno != EBADF && status != 1) {
        std::cerr << "quorvane-sim: cannot write the output: " << std::strerror(errno)
                  << "; what was written is incomplete\n";
        status = 1;
    }
    return status;
}
