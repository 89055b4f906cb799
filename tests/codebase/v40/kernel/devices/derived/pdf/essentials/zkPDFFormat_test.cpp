/*
 * Checks the basic pieces of PDF syntax: numbers, arrays, streams, literal strings and filter
 * entries. Number formatting comes first because the arrays of doubles follow the same rules. Each
 * result is compared as a whole string, including separators and line ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "zkPDFConstants.h"
#include "zkPDFFormat.h"
#include "zkPDFStream.h"

using zkGRAPH::zkPDFConstants;
using zkGRAPH::zkPDFFormat;
using zkGRAPH::zkPDFStream;
using zkGRAPH::zkString_v3;

TEST(zkPDFFormat, NumbersNeverInExponentForm)
{
    // Ordinary values keep six significant digits without trailing zeros. Where that style would
    // switch to an exponent, six fixed decimals are used: 0.00005 becomes 0.000050, and 999999.5,
    // which would round up to 1e+06, becomes 999999.500000. Magnitudes below 0.000001 give 0
    // without a minus sign, and so do NaN and infinity, for which PDF has no notation.
    struct {
        double value;
        char const* text;
    } const cases[] = {
        {12.5, "12.5"}, {100.0, "100"}, {1.0 / 3.0, "0.333333"}, {3.14159265, "3.14159"},
        {2.0000004, "2"}, {1234567.0, "1234567.000000"}, {0.00005, "0.000050"},
        {0.0000015, "0.000002"}, {999999.5, "999999.500000"}, {-0.25, "-0.25"},
        {0.0000009, "0"}, {-0.0000009, "0"}, {-0.0, "0"}, {0.000001, "0.000001"},
        {1e6, "1000000.000000"}, {999999.0, "999999"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
        {std::numeric_limits<double>::infinity(), "0"},
    };
    for (auto const& c : cases)
        EXPECT_EQ(zkPDFFormat::toString(c.value).getStringSTL(), c.text) << c.value;
}

TEST(zkPDFFormat, Arrays)
{
    EXPECT_EQ(zkPDFFormat::toArray(std::vector<long>{}).getStringSTL(), "[]");
    EXPECT_EQ(zkPDFFormat::toArray(std::vector<unsigned long>{}).getStringSTL(), "[]");
    EXPECT_EQ(zkPDFFormat::toArray(std::vector<double>{}).getStringSTL(), "[]");
    EXPECT_EQ(zkPDFFormat::toArray(std::map<long, zkString_v3>{}).getStringSTL(), "[]");
    EXPECT_EQ(zkPDFFormat::toArray(std::vector<long>{7}).getStringSTL(), "[7]");
    EXPECT_EQ(zkPDFFormat::toArray(std::vector<long>{-3, 0, 250}).getStringSTL(), "[-3 0 250]");
    // The largest 32-bit value must not turn into -1 on its way through a signed type.
    EXPECT_EQ(zkPDFFormat::toArray(std::vector<unsigned long>{4294967295UL, 1}).getStringSTL(),
              "[4294967295 1]");
    EXPECT_EQ(zkPDFFormat::toArray(std::vector<double>{0.5, 1e6, 0.0000001}).getStringSTL(),
              "[0.5 1000000.000000 0]");
    // The entries are given out of order; std::map sorts them by key, which fixes the order of the
    // output.
    std::map<long, zkString_v3> const names = {
        {128, zkString_v3("/Euro")}, {32, zkString_v3("/space")}, {33, zkString_v3("/exclam")}};
    // Consecutive keys keep their own numbers.
    EXPECT_EQ(zkPDFFormat::toArray(names).getStringSTL(), "[32 /space 33 /exclam 128 /Euro]");
}

TEST(zkPDFFormat, StreamsAndLiteralStrings)
{
    EXPECT_EQ(std::string(zkPDFConstants::kEndOfLine), "\r\n");
    // The line end before endstream is added by the function and is not part of the content passed
    // in.
    EXPECT_EQ(zkPDFFormat::toStream(zkString_v3("q Q")).getStringSTL(),
              "stream\r\nq Q\r\nendstream");
    // Backslashes and both parentheses are escaped, so a\b() becomes (a\\b\(\)) once the C++
    // escapes are removed.
    EXPECT_EQ(zkPDFFormat::toPDFString(zkString_v3("a\\b()")).getStringSTL(),
              "(a\\\\b\\(\\))");
    EXPECT_EQ(zkPDFFormat::toPDFString(zkString_v3("")).getStringSTL(), "()");
    EXPECT_EQ(zkPDFFormat::toPDFString(zkString_v3("\\(")).getStringSTL(), "(\\\\\\()");
}

TEST(zkPDFFormat, FilterEntries)
{
    // An entry starts with a space so that it can be appended to an open dictionary. No filter and
    // unknown numbers both give an empty string, which leaves the dictionary unchanged.
    struct {
        long filter;
        char const* entry;
    } const cases[] = {
        {zkPDFStream::kFilterNone, ""},
        {zkPDFStream::kFilterASCIIHex, " /Filter /ASCIIHexDecode"},
        {zkPDFStream::kFilterASCII85, " /Filter /ASCII85Decode"},
        {zkPDFStream::kFilterLZW, " /Filter /LZWDecode"},
        {zkPDFStream::kFilterFlate, " /Filter /FlateDecode"},
        {zkPDFStream::kFilterRunLength, " /Filter /RunLengthDecode"},
        {zkPDFStream::kFilterCCITTFax, " /Filter /CCITTFaxDecode"},
        {zkPDFStream::kFilterJBIG2, " /Filter /JBIG2Decode"},
        {zkPDFStream::kFilterDCT, " /Filter /DCTDecode"},
        {42, ""},
        {-1, ""},
    };
    for (auto const& c : cases)
        EXPECT_EQ(zkPDFFormat::toFilter(c.filter).getStringSTL(), c.entry) << c.filter;
}
