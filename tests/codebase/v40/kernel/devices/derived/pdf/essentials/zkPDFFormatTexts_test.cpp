/*
 * Checks how numbers, rectangles, names, characters, byte data and paths become PDF syntax. The
 * expected strings are compared exactly, so spacing, line ends and the case of hex digits are all
 * part of what is fixed here. Table-driven cases share one loop and print their input on a
 * mismatch where the text alone would not identify the case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zkPDFFormat.h"
#include "zkPath2D.h"
#include "zkPoint2D.h"
#include "zkRect2D.h"

using zkGRAPH::zkPDFFormat;
using zkGRAPH::zkPath2D;
using zkGRAPH::zkPoint2D;
using zkGRAPH::zkRect2D;
using zkGRAPH::zkString_v3;

namespace {
std::string stringOf(zkString_v3 const& s) { return s.getStringSTL(); }
}

TEST(zkPDFFormatTexts, PairsRectanglesNameArraysAndDictionaries)
{
    EXPECT_EQ(stringOf(zkPDFFormat::toString(2.0, -3.5)), "2 -3.5");
    // A magnitude too small for six decimals collapses to 0, and a million is written in fixed
    // notation instead of 1e+06.
    EXPECT_EQ(stringOf(zkPDFFormat::toString(zkPoint2D(0.0000001, 1e6))), "0 1000000.000000");
    EXPECT_EQ(stringOf(zkPDFFormat::toArray(zkRect2D(0, 0, 595, 842))), "[0 0 595 842]");
    // The rectangle holds an origin and a size, but the array holds two corners: 10 + 595.5 =
    // 605.5 and 20 + 842 = 862.
    EXPECT_EQ(stringOf(zkPDFFormat::toArray(zkRect2D(10, 20, 595.5, 842))), "[10 20 605.5 862]");
    EXPECT_EQ(stringOf(zkPDFFormat::toArray(std::vector<zkString_v3>{})), "[]");
    EXPECT_EQ(stringOf(zkPDFFormat::toArray(std::vector<zkString_v3>{"/PDF", "/ImageC"})),
              "[/PDF /ImageC]");
    EXPECT_EQ(stringOf(zkPDFFormat::toDictionary({})), "<< >>");
    EXPECT_EQ(stringOf(zkPDFFormat::toDictionary({"/Type /Pattern", "/PatternType 1"})),
              "<< /Type /Pattern /PatternType 1 >>");
}

TEST(zkPDFFormatTexts, SingleByteCodes)
{
    // Characters that Windows-1252 places from 0x80 to 0x9F have upper-case digits, such as 8A for
    // 0x0160, while the other codes are in lower case. The values 0x80 and 0x9F pass through
    // unchanged, so 0x0080 and the euro sign share the code 80.
    struct {
        wchar_t c;
        char const* code;
    } const cases[] = {
        {0x20AC, "80"}, {0x201A, "82"}, {0x2026, "85"}, {0x0160, "8A"}, {0x017D, "8E"},
        {0x2122, "99"}, {0x0178, "9F"}, {L'\n', "0a"}, {L'A', "41"}, {0x00E9, "e9"},
        {0x00AE, "ae"}, {0x0080, "80"}, {0x009F, "9f"}, {0x0000, "00"},
        // No single-byte code: a question mark.
        {0x0410, "3f"}, {0x1F600, "3f"},
    };
    for (auto const& c : cases)
        EXPECT_EQ(stringOf(zkPDFFormat::unicodeCharToHexCode(c.c)), c.code) << int(c.c);
    EXPECT_EQ(stringOf(zkPDFFormat::toHexCode(zkString_v3(L"Fig. "))), "<4669672e20>");
    EXPECT_EQ(stringOf(zkPDFFormat::toHexCode(zkString_v3(L"\u20ac "))), "<8020>");
    EXPECT_EQ(stringOf(zkPDFFormat::toHexCode(zkString_v3(L""))), "<>");
    EXPECT_EQ(stringOf(zkPDFFormat::toHexCode(zkString_v3(L"\t"))), "<09>");
    EXPECT_EQ(stringOf(zkPDFFormat::toHexCode(std::vector<unsigned char>{0x00, 0xAB})), "<00ab>");
    EXPECT_EQ(stringOf(zkPDFFormat::toHexCode(std::vector<unsigned char>{})), "<>");
}

TEST(zkPDFFormatTexts, TextStringsOutsideASCIIAreUTF16)
{
    // Plain ASCII text stays at one byte per character and gets no byte order mark.
    EXPECT_EQ(stringOf(zkPDFFormat::toTextString(zkString_v3(L"Chart"))), "<4368617274>");
    // The ellipsis and the euro sign would read as other characters in single bytes.
    EXPECT_EQ(stringOf(zkPDFFormat::toTextString(zkString_v3(L"A\u2026\u20ac\u00e9"))),
              "<feff0041202620ac00e9>");
    // Beyond 0xFFFF a surrogate pair is needed: 0x1F600 - 0x10000 = 0xF600, whose upper ten bits
    // 0x3D give d83d and lower ten bits 0x200 give de00.
    EXPECT_EQ(stringOf(zkPDFFormat::toTextString(zkString_v3(L"\U0001F600"))), "<feffd83dde00>");
}

TEST(zkPDFFormatTexts, HexStreams)
{
    std::vector<unsigned char> const bytes = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(stringOf(zkPDFFormat::toHexStream(bytes)),
              "stream\r\n010203040506070809\r\nendstream");
    // Each 16-bit value is written high byte first, whatever the byte order of the machine.
    EXPECT_EQ(stringOf(zkPDFFormat::toHexStream(std::vector<unsigned short>{0x0102, 0xABCD})),
              "stream\r\n0102abcd\r\nendstream");
    // From each whole group of size bytes, count bytes are kept, starting at offset first. With 4,
    // 1, 3 the nine bytes form two groups, and indices 3 and 7 give 04 and 08.
    struct {
        unsigned long size, count, first;
        char const* body;
    } const cases[] = {
        {4, 1, 3, "0408"},         // the alpha of two whole RGBA pixels; the ninth byte is dropped
        {4, 3, 0, "010203050607"}, // their colour
        {3, 0, 0, ""},
        {9, 2, 7, "0809"},
        {10, 1, 0, ""},            // no whole group
    };
    for (auto const& c : cases)
        EXPECT_EQ(stringOf(zkPDFFormat::toHexStream(bytes, c.size, c.count, c.first)),
                  std::string("stream\r\n") + c.body + "\r\nendstream")
            << c.size << " " << c.count << " " << c.first;
}

TEST(zkPDFFormatTexts, PathOperators)
{
    long const M = zkPath2D::kVerbMoveTo, L = zkPath2D::kVerbLineTo, H = zkPath2D::kVerbClose,
               Q = zkPath2D::kVerbQuadraticTo, C = zkPath2D::kVerbCubicTo;
    // Move and line take one point each, a quadratic two, a cubic three and a close none. In the
    // last case the cubic finds one point left, so nothing of it is written, not even the point it
    // has.
    struct {
        std::vector<long> verbs;
        std::vector<zkPoint2D> points;
        char const* operators;
    } const cases[] = {
        {{M, L, L, L, H}, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, "0 0 m 10 0 l 10 10 l 0 10 l h "},
        {{}, {}, ""},
        {{M, C}, {{1, 2}, {3, 4}, {5, 6}, {7, 8}}, "1 2 m 3 4 5 6 7 8 c "},
        // The quadratic from (1, 2) over (4, 5) to (7, 2) as the cubic of the same curve: its
        // control points lie two thirds of the way from each end towards (4, 5).
        {{M, Q}, {{1, 2}, {4, 5}, {7, 2}}, "1 2 m 3 4 5 4 7 2 c "},
        // After "h" the current point is the start of the subpath again.
        {{M, L, H, Q}, {{0, 0}, {9, 9}, {3, 0}, {3, 3}}, "0 0 m 9 9 l h 2 0 3 1 3 3 c "},
        // Verbs whose points are missing end the text.
        {{M, L, C}, {{0, 0}, {1, 1}, {2, 2}}, "0 0 m 1 1 l "},
    };
    for (auto const& c : cases) {
        zkPath2D path;
        path.set(c.verbs, c.points);
        EXPECT_EQ(stringOf(zkPDFFormat::toString(path)), c.operators);
    }
}
