/*
 * Checks the byte counts that follow from an image's width and height, and the exact text its
 * serialization writes. The size is fixed at construction, and the counts are derived from it and
 * the bits per pixel.
 */
#include <gtest/gtest.h>

#include "zkImageProperties_OLD.h"
#include "zkSerialize.h"

#include <string>

using zkGRAPH::zkImageProperties_OLD;

TEST(zkImageProperties_OLD, ByteCountsFollowTheSize)
{
    zkImageProperties_OLD empty;
    // The pixel depth is set even for an image of no size; only the byte counts drop to 0.
    EXPECT_EQ(empty.getBitsPerPixel(), 32u);
    EXPECT_EQ(empty.getBytesPerRow(), 0u);
    EXPECT_EQ(empty.getNumOfBytes(), 0u);

    zkImageProperties_OLD picture(10, 3);
    // 10 pixels of 32 bits are 320 bits or 40 bytes, with no padding at the row's end; three rows
    // make 120.
    EXPECT_EQ(picture.getBytesPerRow(), 40u);
    EXPECT_EQ(picture.getNumOfBytes(), 120u);
    EXPECT_DOUBLE_EQ(picture.getSize().getWidth(), 10.0);
    EXPECT_NE(picture, empty);
    zkImageProperties_OLD copy(picture);
    EXPECT_EQ(copy, picture);
    EXPECT_TRUE(picture.serialize(0, 0, 0, 0, zkGRAPH::zkString_v3()).getWStringSTL().empty());
}

// The five fields in their order, all unsigned, and no constants.
TEST(zkImageProperties_OLD, SerializeWritesTheFiveFields)
{
    using zkGRAPH::zkSerialize;
    using zkGRAPH::zkString_v3;
    zkImageProperties_OLD const picture(10, 3);
    // The second argument chooses the content: 3 writes the variables, while 2, used at the end,
    // leaves just the class frame.
    EXPECT_EQ(picture.serialize(zkSerialize::kTargetXML, 3, 1, 0, zkString_v3()).getStringSTL(),
              "<class name=\"zkImageProperties_OLD.cpp\">\n"
              "   <variable name=\"mBitsPerByte\" type=\"tUInt\">8</variable>\n"
              "   <variable name=\"mBitsPerComponent\" type=\"tUInt\">8</variable>\n"
              "   <variable name=\"mBitsPerPixel\" type=\"tUInt\">32</variable>\n"
              "   <variable name=\"mWidth\" type=\"tUInt\">10</variable>\n"
              "   <variable name=\"mHeight\" type=\"tUInt\">3</variable>\n"
              "</class>\n");
    std::string const debug =
        picture.serialize(zkSerialize::kTargetDebug, 3, 1, 0, zkString_v3("parent"))
            .getStringSTL();
    // The text passed last is put before the class name, joined by a slash.
    EXPECT_NE(debug.find("parent/zkImageProperties_OLD.cpp\n"), std::string::npos) << debug;
    EXPECT_NE(debug.find("   tUInt mWidth: 10\n   tUInt mHeight: 3\n"), std::string::npos)
        << debug;
    // Constants only: the class frame alone.
    EXPECT_EQ(picture.serialize(zkSerialize::kTargetXML, 2, 1, 0, zkString_v3()).getStringSTL(),
              "<class name=\"zkImageProperties_OLD.cpp\">\n</class>\n");
}
