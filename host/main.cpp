#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <zkplatform/address_checker.h>

#include "zkgraph.h"

int main(int argc, char** argv)
{
    zkgraphEndOnSignals();
    std::vector<std::string> args(argv + 1, argv + argc);
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    int const status = zkgraphMain(args, ec ? std::string(argv[0]) : self.string(), std::cout, std::cerr);
#ifdef ZK_ADDRESS_CHECKER
    return status;  // the leak checker runs at exit
#else
    // Everything is written and the plug-in shut down: the static objects of the host, the
    // plug-in and their libraries hold only memory, which the system takes back with the
    // process. Destroying them one by one cost a one-chart process about 0.3 ms.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(status);
#endif
}
