// quorvane-sim: the batch simulator.

#include <iostream>

#include "CommandLine.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    // The exit status is RunCommandLine's own result.
    return qv::sim::RunCommandLine(argc, argv, std::cout, std::cerr);
}
