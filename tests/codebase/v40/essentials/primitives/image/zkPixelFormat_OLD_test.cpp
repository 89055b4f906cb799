/*
 * Checks a pixel format object whose numeric id decides the component count, bit depth, colour
 * type and byte size that its getters answer. The id comes from the constructor or from
 * setFormatID, which can be chained into a getter. A table covers the answers for each id, and two
 * further tests cover the upper limit of the byte count and the debug listing.
 */
#include "zkPixelFormat_OLD.h"
#include "zkSerialize.h"

#include <gtest/gtest.h>

#include <string>

using zkGRAPH::zkPixelFormat_OLD;

TEST(zkPixelFormat_OLD, AnswersOfEachFormat)
{
    // Partly used bytes round up: 10 one-bit pixels take 2 bytes, and 3 four-bit pixels are 12
    // bits, also 2 bytes. Ids 0 and 7 are kept as given but answer zeros and the undefined type.
    struct Case {
        long id;
        long components, bits, type;
        unsigned long w, h, bytes;
    } const cases[] = {
        {zkPixelFormat_OLD::kFormat1bppIndexed, 1, 1, zkPixelFormat_OLD::kTypeIndexed, 10, 1, 2},
        {zkPixelFormat_OLD::kFormat1bppIndexed, 1, 1, zkPixelFormat_OLD::kTypeIndexed, 8, 2, 2},
        {zkPixelFormat_OLD::kFormat4bppIndexed, 1, 4, zkPixelFormat_OLD::kTypeIndexed, 3, 1, 2},
        {zkPixelFormat_OLD::kFormat8bppIndexed, 1, 8, zkPixelFormat_OLD::kTypeIndexed, 3, 5, 15},
        {zkPixelFormat_OLD::kFormat24bppRGB, 3, 8, zkPixelFormat_OLD::kTypeRGB, 2, 2, 12},
        {zkPixelFormat_OLD::kFormat32bppARGB, 4, 8, zkPixelFormat_OLD::kTypeRGBWithAlpha, 2, 3, 24},
        {zkPixelFormat_OLD::kFormat32bppRGBA, 4, 8, zkPixelFormat_OLD::kTypeRGBWithAlpha, 2, 3, 24},
        {0, 0, 0, zkPixelFormat_OLD::kTypeUndefined, 10, 10, 0},
        {7, 0, 0, zkPixelFormat_OLD::kTypeUndefined, 10, 10, 0},
    };
    for (const auto& c : cases) {
        const zkPixelFormat_OLD f(c.id);
        EXPECT_EQ(f.getFormatID(), c.id);
        EXPECT_EQ(f.getNumOfComponents(), c.components) << c.id;
        EXPECT_EQ(f.getNumOfBitsPerComponent(), c.bits) << c.id;
        EXPECT_EQ(f.getColorType(), c.type) << c.id;
        EXPECT_EQ(f.getNumOfBytes(c.w, c.h), c.bytes) << c.id << " " << c.w << "x" << c.h;
    }
}

TEST(zkPixelFormat_OLD, ByteCountsThatDoNotFitAreRefused)
{
    zkPixelFormat_OLD f(zkPixelFormat_OLD::kFormat8bppIndexed);
    // 65536 * 65535 stays just under 2^32 and is returned, while 65536 * 65536 is exactly 2^32 and
    // gives 0. At 4 bytes per pixel, 32768 * 32768 reaches the same 2^32.
    EXPECT_EQ(f.getNumOfBytes(65536, 65535), 4294901760ul);
    EXPECT_EQ(f.getNumOfBytes(65536, 65536), 0ul);
    EXPECT_EQ(f.setFormatID(zkPixelFormat_OLD::kFormat32bppRGBA).getNumOfBytes(32768, 32768), 0ul);
}

TEST(zkPixelFormat_OLD, DiagnosticListing)
{
    const std::string text = zkPixelFormat_OLD(5)
                                 .serialize(zkGRAPH::zkSerialize::kTargetDebug,
                                            zkGRAPH::zkSerialize::kAddVariablesAndConstants, 1, 0, "")
                                 .getStringSTL();
    for (const char* part : {"kFormat1bppIndexed", "kTypeMaskAlpha", "mFormatID"})
        EXPECT_NE(text.find(part), std::string::npos) << part << '\n' << text;
}
