/*
 * Exercises a bitmap's pixel buffer: zeroed on sizing, absent after a negative size, duplicated by
 * a copy and dropped by a reset. Each test builds its own bitmaps and shares no state with the
 * others.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "zkBitmap_OLD.h"
#include "zkImage_OLD.h"

TEST(zkBitmap_OLD, SizingGivesAZeroedBuffer)
{
    zkBitmap_OLD bitmap(100, 50);
    EXPECT_EQ(bitmap.getNumOfRows(), 50);
    EXPECT_EQ(bitmap.getNumOfColumns(), 100);
    // Four bytes a pixel: 100 * 50 * 4 = 20000. The scan below reads exactly that many bytes, so a
    // wrong size must stop the test here.
    ASSERT_EQ(bitmap.getBufferSize(), 20000);
    unsigned char* bytes = bitmap.getBitmap();
    ASSERT_NE(bytes, nullptr);
    EXPECT_TRUE(std::all_of(bytes, bytes + 20000, [](unsigned char b) { return b == 0; }));
    EXPECT_EQ(bitmap.getFormatID(), zkImage_OLD::kUnknown);

    zkBitmap_OLD empty(0, 0);
    EXPECT_EQ(empty.getBufferSize(), 0);
    EXPECT_FALSE(empty.isError());
}

TEST(zkBitmap_OLD, UnallocatableSizesAreErrors)
{
    zkBitmap_OLD bitmap;
    bitmap.set(-10, 5);
    EXPECT_TRUE(bitmap.isError());
    EXPECT_EQ(bitmap.getBitmap(), nullptr);
}

TEST(zkBitmap_OLD, CopiesAndReset)
{
    zkBitmap_OLD source(4, 2);
    // Byte 5 lies within the 4 * 2 * 4 = 32 bytes and now differs from the zero fill, so a copy of
    // the size alone would not pass.
    source.getBitmap()[5] = 77;
    source.setInterpolationMode(zkBitmap_OLD::kBicubic);
    zkBitmap_OLD copy(&source);
    EXPECT_EQ(copy.getBufferSize(), 32);
    EXPECT_EQ(copy.getBitmap()[5], 77);
    EXPECT_NE(copy.getBitmap(), source.getBitmap());
    EXPECT_EQ(copy.getInterpolationMode(), zkBitmap_OLD::kBicubic);

    // A reset keeps the sizes but no bytes, so no size of bytes either.
    copy.set(static_cast<zkBitmap_OLD*>(nullptr));
    EXPECT_EQ(copy.getBitmap(), nullptr);
    EXPECT_EQ(copy.getBufferSize(), 0);
    EXPECT_EQ(copy.getWidth(), 4);

    zkBitmap_OLD fresh;
    long size[2];
    fresh.getDimension(size);
    EXPECT_EQ(size[0], -1);
    EXPECT_EQ(fresh.getResolution(), 72);
    EXPECT_EQ(fresh.getInterpolationMode(), zkBitmap_OLD::kBilinear);
}
