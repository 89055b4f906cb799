#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <ios>
#include <string>
#include <vector>

#include "zkStreamParserBinary.h"

using zkGRAPH::zkStreamParserBinary;
using zkGRAPH::zkString_v3;

namespace {
std::string writeFile(std::vector<unsigned char> const& bytes)
{
    std::string const path = ::testing::TempDir() + "zkStreamParserBinary_test.bin";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<char const*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path;
}
} // namespace

TEST(zkStreamParserBinary, ByteOrdersAndSigns)
{
    std::string const path = writeFile({0x12, 0x34, 0xFF, 0xFF, 0xFE, 0x80, 0x00, 0x00, 0x01});
    zkStreamParserBinary swapped(zkString_v3(path), true), plain(zkString_v3(path), false);
    EXPECT_EQ(swapped.readUInt16(), 0x1234UL);
    EXPECT_EQ(plain.readUInt16(), 0x3412UL);
    EXPECT_EQ(swapped.readSInt8(), -1);
    EXPECT_EQ(swapped.readUInt8(), 255UL);
    EXPECT_EQ(swapped.readSInt16(), static_cast<long>(int16_t(0xFE80)));
    plain.setPointerAbs(2);
    EXPECT_EQ(plain.readUInt32(), 0x80FEFFFFUL);
    EXPECT_EQ(plain.readSInt32(), 0L); // only three bytes were left
    EXPECT_FALSE(plain.isGood());
    plain.resetPointer();
    EXPECT_TRUE(plain.isGood());
    EXPECT_EQ(plain.readUInt8(), 0x12UL);
    EXPECT_EQ(plain.getSize(), 9UL);
    EXPECT_EQ(plain.readUInt8(), 0x34UL); // getSize kept the position
    plain.setPointerRel(0);
    EXPECT_EQ(plain.readUInt8(), 0xFFUL);
}

TEST(zkStreamParserBinary, FixedPointAndTexts)
{
    std::string const path = writeFile({0xFF, 0xF3, 0x80, 0x00, 0x00, 0x01, 0x00, 0x00, 0x41,
                                        0x42, 0x00, 0x43, 0x44, 0x41, 0x00, 0xE9, 0x42, 0x03,
                                        0x61, 0x62, 0x63, 0x58});
    zkStreamParserBinary parser(zkString_v3(path), true);
    EXPECT_DOUBLE_EQ(parser.readFixed(), -12.5);
    EXPECT_DOUBLE_EQ(parser.readFixed(), 1.0);
    EXPECT_EQ(parser.readString(5).getStringSTL(), "AB");
    EXPECT_EQ(parser.readWString(4).getWStringSTL(), L"A\u00e9B");
    EXPECT_EQ(parser.readPString().getStringSTL(), "abc");
    EXPECT_EQ(parser.readString(3).getStringSTL(), "");
    EXPECT_FALSE(parser.isGood());
}

TEST(zkStreamParserBinary, BlocksWholeFilesAndMissingFiles)
{
    std::string const path = writeFile({0xB1, 0xB2, 0xB3, 0xB4});
    zkStreamParserBinary parser(zkString_v3(path), false);
    std::vector<unsigned char> block;
    parser.readBlock(4, block, 2);
    EXPECT_EQ(block, (std::vector<unsigned char>{0, 0, 0xB1, 0xB2, 0xB3, 0xB4}));
    std::vector<unsigned char> all = {9};
    parser.readAll(all);
    EXPECT_EQ(all, (std::vector<unsigned char>{0xB1, 0xB2, 0xB3, 0xB4}));
    EXPECT_THROW(parser.readUInt8(), std::ios_base::failure);

    zkStreamParserBinary missing(zkString_v3(::testing::TempDir() + "no/such/file"), false);
    EXPECT_FALSE(missing.isOpen());
    EXPECT_FALSE(missing.isGood());
    EXPECT_EQ(missing.readUInt32(), 0UL);
    missing.close();
}
