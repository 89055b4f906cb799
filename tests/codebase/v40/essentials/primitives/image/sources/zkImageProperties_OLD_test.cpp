#include <gtest/gtest.h>

#include "zkImageProperties_OLD.h"

using zkGRAPH::zkImageProperties_OLD;

TEST(zkImageProperties_OLD, ByteCountsFollowTheSize)
{
    zkImageProperties_OLD empty;
    EXPECT_EQ(empty.getBitsPerPixel(), 32u);
    EXPECT_EQ(empty.getBytesPerRow(), 0u);
    EXPECT_EQ(empty.getNumOfBytes(), 0u);

    zkImageProperties_OLD picture(10, 3);
    EXPECT_EQ(picture.getBytesPerRow(), 40u);
    EXPECT_EQ(picture.getNumOfBytes(), 120u);
    EXPECT_DOUBLE_EQ(picture.getSize().getWidth(), 10.0);
    EXPECT_NE(picture, empty);
    zkImageProperties_OLD copy(picture);
    EXPECT_EQ(copy, picture);
    EXPECT_TRUE(picture.serialize(0, 0, 0, 0, zkGRAPH::zkString_v3()).getWStringSTL().empty());
}
