#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "zkgraph.h"

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return zkgraphMain(args, ec ? std::string(argv[0]) : self.string(), std::cout, std::cerr);
}
