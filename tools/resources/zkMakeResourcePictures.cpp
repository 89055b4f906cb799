// Writes the engine's resource pictures into a folder: zkmakeresources <folder>.

#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "zkResourcePictures.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: zkmakeresources <folder>\n";
        return 2;
    }
    std::string const folder = argv[1];
    std::error_code ec;
    // An existing folder also makes the call return false, so only ec tells a real failure.
    std::filesystem::create_directories(folder, ec);
    std::string failed;
    if (ec || !zkResourcePictures::writeAll(folder, failed)) {
        // When ec is set, writeAll never ran and failed is still empty, so the message names the
        // folder.
        std::cerr << "zkmakeresources: cannot write " << (ec ? folder : failed) << "\n";
        return 1;
    }
    return 0;
}
