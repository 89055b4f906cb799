/*
 * Pins the bit and byte layout of the building blocks of an SWF file: numbers, colours, strings,
 * rectangles, matrices and tag headers, then the bit vector and the conversion to twips. Most
 * tests are tables whose rows run one write on an empty stream and compare all the bytes it
 * leaves. Whole numbers are stored low byte first, while bit fields are packed from the high bit
 * down and padded to a full byte. A value that does not fit its field throws and must leave the
 * stream as it was.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "zkColor.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkRect2D.h"
#include "zkSWFBitVector.h"
#include "zkSWFFormat.h"
#include "zkSWFStream.h"
#include "zkTransform2D.h"

using namespace zkGRAPH;

namespace {

using Bytes = std::vector<unsigned char>;

// A new stream for every call keeps the bytes of one row from reaching the next.
Bytes written(std::function<void(zkSWFStream&)> const& write)
{
    zkSWFStream stream;
    write(stream);
    return stream.getData();
}

TEST(zkSWFStream, IntegersFixedPointColoursAndStrings)
{
    // The argument's type picks the encoding. A double given to addUInt16 is stored as 8.8 fixed
    // point: -1.5 * 256 is -384, or 0xFE80, written 80 FE. A double given to addUInt32 is 16.16:
    // 1.25 * 65536 is 0x14000.
    struct Case {
        char const* what;
        std::function<void(zkSWFStream&)> write;
        // Lists are written element after element with no count in front. addRGB drops the alpha.
        // Strings are UTF-8 with a closing zero byte, so the empty string still takes one byte.
        Bytes bytes;
    } const cases[] = {
        {"UI8 255", [](zkSWFStream& s) { s.addUInt8(255ul); }, {0xFF}},
        {"UI16 0x1234", [](zkSWFStream& s) { s.addUInt16(0x1234ul); }, {0x34, 0x12}},
        {"UI32 1", [](zkSWFStream& s) { s.addUInt32(1ul); }, {0x01, 0x00, 0x00, 0x00}},
        {"UI32 max", [](zkSWFStream& s) { s.addUInt32(4294967295ul); }, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"SI8 -128", [](zkSWFStream& s) { s.addSInt8(-128l); }, {0x80}},
        {"SI8 127", [](zkSWFStream& s) { s.addSInt8(127l); }, {0x7F}},
        {"SI16 -2", [](zkSWFStream& s) { s.addSInt16(-2l); }, {0xFE, 0xFF}},
        {"SI32 -1", [](zkSWFStream& s) { s.addSInt32(-1l); }, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"UI16 {1,2}", [](zkSWFStream& s) { s.addUInt16(std::vector<unsigned long>{1, 2}); },
         {0x01, 0x00, 0x02, 0x00}},
        {"SI16 {-1,3}", [](zkSWFStream& s) { s.addSInt16(std::vector<long>{-1, 3}); },
         {0xFF, 0xFF, 0x03, 0x00}},
        {"FIXED8 12", [](zkSWFStream& s) { s.addFixed8(12.0); }, {0x00, 0x0C}},
        {"FIXED8 -1.5", [](zkSWFStream& s) { s.addUInt16(-1.5); }, {0x80, 0xFE}},
        {"FIXED 0.5", [](zkSWFStream& s) { s.addFixed16(0.5); }, {0x00, 0x80, 0x00, 0x00}},
        {"FIXED 1.25", [](zkSWFStream& s) { s.addUInt32(1.25); }, {0x00, 0x40, 0x01, 0x00}},
        {"RGBA red", [](zkSWFStream& s) { s.addRGBA(zkColor(255ul, 0ul, 0ul, 1.0)); },
         {0xFF, 0x00, 0x00, 0xFF}},
        {"ARGB red", [](zkSWFStream& s) { s.addARGB(zkColor(255ul, 0ul, 0ul, 1.0)); },
         {0xFF, 0xFF, 0x00, 0x00}},
        {"RGB half", [](zkSWFStream& s) { s.addRGB(zkColor(0ul, 128ul, 255ul, 0.5)); },
         {0x00, 0x80, 0xFF}},
        {"STRING ab", [](zkSWFStream& s) { s.addString(zkString_v3("ab")); }, {0x61, 0x62, 0x00}},
        {"STRING empty", [](zkSWFStream& s) { s.addString(zkString_v3("")); }, {0x00}},
        {"STRING e-acute", [](zkSWFStream& s) { s.addString(zkString_v3(L"\u00e9")); },
         {0xC3, 0xA9, 0x00}},
    };
    for (auto const& c : cases)
        EXPECT_EQ(written(c.write), c.bytes) << c.what;
}

TEST(zkSWFStream, AValueTooWideForItsFieldIsRefusedAndWritesNothing)
{
    struct Case {
        char const* what;
        std::function<void(zkSWFStream&)> write;
        // The three texts are the properties the exception carries: the field's width, the refused
        // value and the bits that value needs. Fixed point reports the scaled number, so 128.0 in
        // 8.8 appears as 128 * 256 = 32768.
        char const* max;
        char const* value;
        // For signed values the sign is not counted. 128 therefore reports 8 against a maximum of
        // 8 and is still refused, since the sign needs a ninth bit.
        char const* width;
    } const cases[] = {
        {"UI8 256", [](zkSWFStream& s) { s.addUInt8(256ul); }, "8", "256", "9"},
        {"UI16 65536", [](zkSWFStream& s) { s.addUInt16(65536ul); }, "16", "65536", "17"},
        {"SI8 128", [](zkSWFStream& s) { s.addSInt8(128l); }, "8", "128", "8"},
        {"SI8 -129", [](zkSWFStream& s) { s.addSInt8(-129l); }, "8", "-129", "8"},
        {"FIXED8 128", [](zkSWFStream& s) { s.addFixed8(128.0); }, "16", "32768", "16"},
        {"UI16 {1,65536}", [](zkSWFStream& s) { s.addUInt16(std::vector<unsigned long>{1, 65536}); },
         "16", "65536", "17"},
        {"tag code 1024", [](zkSWFStream& s) { s.addTagHeader(1024, 0); }, "10", "1024", "11"},
        {"tag length", [](zkSWFStream& s) { s.addTagHeader(1, 1ul << 33); }, "32", "8589934592",
         "34"},
    };
    for (auto const& c : cases) {
        zkSWFStream stream;
        // One byte is already there, so the check after the catch sees both an unwanted addition
        // and a loss of earlier data. In the row {1, 65536} the first element would fit, yet it
        // must not be written either.
        stream.addUInt8(7ul);
        try {
            c.write(stream);
            // Reached only if the write did not throw.
            ADD_FAILURE() << c.what << " was written";
        } catch (zkException const& e) {
            EXPECT_EQ(e.getErrorID(), zkErrorConstants::kValueOutOfRange) << c.what;
            EXPECT_EQ(e.getInfo().getProperty(zkString_v3("maxNumOfBits")).getStringSTL(), c.max) << c.what;
            EXPECT_EQ(e.getInfo().getProperty(zkString_v3("value")).getStringSTL(), c.value) << c.what;
            EXPECT_EQ(e.getInfo().getProperty(zkString_v3("i")).getStringSTL(), c.width) << c.what;
        }
        EXPECT_EQ(stream.getData(), Bytes{7}) << c.what;
    }
}

TEST(zkSWFStream, RectanglesInTwips)
{
    struct Case {
        // The arguments are x, y, width and height, but the record holds Xmin, Xmax, Ymin, Ymax.
        // All four share one width, that of the widest value: 6000 twips need 14 bits, so 200
        // units take 14 as well.
        zkRect2D rect;
        Bytes bytes;
    } const cases[] = {
        {zkRect2D(0, 0, 300, 200), {0x70, 0x00, 0x0B, 0xB8, 0x00, 0x00, 0x7D, 0x00}},
        {zkRect2D(0, 0, 0, 0), {0x10, 0x00}},
        // Xmin -1 twip, Xmax 0, Ymin 0, Ymax 1: Nbits 2.
        {zkRect2D(-0.05, 0, 0.05, 0.05), {0x16, 0x08}},
    };
    for (auto const& c : cases)
        EXPECT_EQ(written([&](zkSWFStream& s) { s.addRect(c.rect); }), c.bytes);
    // 2^30 twips and more need more than the 31 bits a RECT field can name.
    zkSWFStream stream;
    // 60,000,000 units are 1,200,000,000 twips, above 2^30 = 1,073,741,824, so the signed field
    // would need 32 bits.
    EXPECT_THROW(stream.addRect(zkRect2D(0, 0, 60000000, 10)), zkException);
    EXPECT_TRUE(stream.getData().empty());
}

TEST(zkSWFStream, Matrices)
{
    struct Case {
        char const* what;
        zkTransform2D transform;
        // The identity shrinks to a single zero byte, but once a scale or shear is present, a zero
        // translation still takes two bits per term. In the shear row the third constructor
        // argument, 0.5, is written before the second, -0.5.
        Bytes bytes;
    } const cases[] = {
        {"identity", zkTransform2D(), {0x00}},
        // 0 0 01010 0011001000 0110010000, five bits of padding.
        {"translation", zkTransform2D(1, 0, 0, 1, 10, 20), {0x14, 0x64, 0x32, 0x00}},
        // HasScale, NScaleBits 18, 1.5 and 0.75 as 16.16 (0x18000, 0xC000: 0.75 is three
        // quarters of 65536), no rotation, NTranslateBits 2 with two zeros.
        {"scale", zkTransform2D(1.5, 0, 0, 0.75, 0, 0), {0xC9, 0x80, 0x00, 0x30, 0x00, 0x02, 0x00}},
        // HasRotate, NRotateBits 17, 0.5 and -0.5 (0x8000, -0x8000), translation 2 bits.
        {"shear", zkTransform2D(1, -0.5, 0.5, 1, 0, 0), {0x62, 0x80, 0x00, 0xC0, 0x00, 0x08, 0x00}},
    };
    for (auto const& c : cases)
        EXPECT_EQ(written([&](zkSWFStream& s) { s.addMatrix(c.transform); }), c.bytes) << c.what;
}

TEST(zkSWFStream, TagHeaders)
{
    struct Case {
        // The header is code * 64 + length in 16 bits: 69 * 64 + 4 = 0x1144, written 44 11. From a
        // length of 63 on, the low six bits are all set and the real length follows in 32 bits.
        // 1023 is the largest code ten bits can hold.
        unsigned long code, length;
        Bytes bytes;
    } const cases[] = {
        {1, 0, {0x40, 0x00}},
        {69, 4, {0x44, 0x11}},
        {9, 3, {0x43, 0x02}},
        {0, 62, {0x3E, 0x00}},
        {32, 63, {0x3F, 0x08, 0x3F, 0x00, 0x00, 0x00}},
        {32, 100, {0x3F, 0x08, 0x64, 0x00, 0x00, 0x00}},
        {1023, 0, {0xC0, 0xFF}},
    };
    for (auto const& c : cases)
        EXPECT_EQ(written([&](zkSWFStream& s) { s.addTagHeader(c.code, c.length); }), c.bytes)
            << c.code << " " << c.length;
}

TEST(zkSWFBitVector, PackingWidthsAndFlips)
{
    // The second argument puts the first bit at the high end of a byte, the third is the initial
    // number of bits. The bits 1, 0, 1 become 10100000, or 0xA0.
    zkSWFBitVector fields(false, true, 0);
    fields.add(std::vector<unsigned char>{1, 0, 1});
    EXPECT_EQ(fields.getByteData(), Bytes{0xA0});
    EXPECT_EQ(fields.getData().size(), 8u);  // the padding stays
    zkSWFBitVector lowFirst(false, false, 0);
    lowFirst.add(std::vector<unsigned char>{1, 0, 1});
    // With the low end first the same bits count 1 + 4 = 5.
    EXPECT_EQ(lowFirst.getByteData(), Bytes{0x05});

    zkSWFBitVector bits(false, true, 4);
    // Writing four bits at position 2 runs past the initial four, so the vector grows to six.
    bits.set(2, std::vector<unsigned char>{1, 1, 1, 1});
    EXPECT_EQ(bits.getData(), (Bytes{0, 0, 1, 1, 1, 1}));
    // The arguments are a start and a count: the first three bits 0, 0, 1 turn into 1, 1, 0.
    bits.flip(0, 3);
    EXPECT_EQ(bits.getData(), (Bytes{1, 1, 0, 1, 1, 1}));
    // Bits 4 to 6 are asked for and bit 6 does not exist. Unlike set, flip does not grow the
    // vector.
    EXPECT_THROW(bits.flip(4, 3), std::out_of_range);
    // A field's leading bits keep what they held.
    bits.set(0, 6, 1ul);
    EXPECT_EQ(bits.getData(), (Bytes{1, 1, 0, 1, 1, 1}));

    // The literal's suffix picks the overload. Unsigned zero takes 1 bit, signed zero 2, as signed
    // widths include a sign: 6000 takes 13 + 1 = 14. Byte counts round up, so 9 bits need 2 bytes.
    struct Width {
        unsigned long got, expected;
    } const widths[] = {
        {zkSWFBitVector::getNumOfBits(0ul), 1},     {zkSWFBitVector::getNumOfBits(1ul), 1},
        {zkSWFBitVector::getNumOfBits(255ul), 8},   {zkSWFBitVector::getNumOfBits(256ul), 9},
        {zkSWFBitVector::getNumOfBits(0l), 2},      {zkSWFBitVector::getNumOfBits(1l), 2},
        {zkSWFBitVector::getNumOfBits(-1l), 2},     {zkSWFBitVector::getNumOfBits(6000l), 14},
        {zkSWFBitVector::getNumOfBits(-129l), 9},   {zkSWFBitVector::getNumOfBits(1l << 30), 32},
        {zkSWFBitVector::getNumOfBits(-(1l << 30) - 1), 32},
        {zkSWFBitVector::getNumOfBits(1.5), 18},    {zkSWFBitVector::getNumOfBits(-0.5), 18},
        {zkSWFBitVector::getNumOfBits(0l, 0l), 16}, {zkSWFBitVector::getNumOfBits(1l, 0l), 18},
        {zkSWFBitVector::getNumOfBits(0l, -1l), 2}, {zkSWFBitVector::getNumOfBits(-4l, 100l), 12},
        {zkSWFBitVector::getNumOfBytes(0), 0},      {zkSWFBitVector::getNumOfBytes(9), 2},
    };
    // Rows have no name, so a failure reports the row's index.
    for (std::size_t i = 0; i < std::size(widths); ++i)
        EXPECT_EQ(widths[i].got, widths[i].expected) << i;
}

TEST(zkSWFFormat, TwipsRoundHalfAwayFromZero)
{
    // A unit is 20 twips: 0.025 gives exactly half a twip and rounds to 1, its negative to -1, and
    // 0.024 gives 0.48 and rounds to 0. Results beyond 32 bits are held at the limits and do not
    // wrap.
    struct Case {
        double points;
        long twips;
    } const cases[] = {
        {12.3, 246}, {0.025, 1}, {-0.025, -1}, {0.024, 0}, {100.03, 2001}, {0, 0},
        {1e12, 2147483647}, {-1e12, -2147483647 - 1},
    };
    for (auto const& c : cases)
        EXPECT_EQ(zkSWFFormat::toTwips(c.points), c.twips) << c.points;
}

} // namespace
