/*
 * Checks that the zkEncodePNG overload taking a path writes the same bytes to disk as the one
 * filling a vector, and that a path into a missing folder raises a zkException. Everything happens
 * in a temporary folder of its own.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "zkEncodePNG.h"
#include "zkException.h"

using namespace zkGRAPH;

namespace {

TEST(zkEncodePNG, WritesTheSamePngToAFile)
{
    char pattern[] = "/tmp/zkpng-XXXXXX";
    // mkdtemp replaces the X characters inside pattern, so the folder name can be copied only
    // after this call.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    std::string const folder = pattern;
    zkImageProperties properties;
    properties.setWidth(2);
    properties.setHeight(1);
    std::vector<unsigned char> const pixels{255, 0, 0, 0, 255, 0};
    std::vector<unsigned char> inMemory;
    zkEncodePNG encoder;
    encoder.encode(inMemory, pixels, properties);

    // The name is spelled here in UTF-8 bytes and below as the wide character U+00E9; both must
    // reach the same file, whose former text has to vanish.
    std::string const path = folder + "/caf\xC3\xA9.png";
    { std::ofstream(path) << "former"; }
    encoder.encode(zkString_v3(std::wstring(folder.begin(), folder.end()) + L"/caf\u00E9.png"), pixels,
                   properties);
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> const written{std::istreambuf_iterator<char>(in),
                                             std::istreambuf_iterator<char>()};
    EXPECT_EQ(written, inMemory);

    try {
        encoder.encode(zkString_v3(std::wstring(folder.begin(), folder.end()) + L"/none/x.png"), pixels,
                       properties);
        FAIL() << "no exception";
    } catch (zkException const& e) {
        EXPECT_EQ(e.getErrorID(), 4000);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
