#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "pdf417.h"
#include "zkBarcodeTestSupport.h"

namespace {

// An encoder record with the text, set up as a caller does; frees its bitmap when done.
struct Encoder {
    pdf417params p;
    std::string text;
    explicit Encoder(std::string t, int32_t options = 0) : text(std::move(t))
    {
        pdf417init(&p);
        p.text = text.c_str();
        p.textLength = static_cast<int32_t>(text.size());
        p.options = options;
    }
    ~Encoder() { pdf417free(&p); }
    std::vector<int32_t> data() const
    {
        return std::vector<int32_t>(p.codewords, p.codewords + p.codewords[0]);
    }
    // Module m of row r, true for a bar.
    bool module(int32_t r, int32_t m) const
    {
        int32_t const bytesPerRow = (p.bitsPerRow - 1) / 8 + 1;
        return (p.bitmap[r * bytesPerRow + m / 8] >> (7 - m % 8) & 1) != 0;
    }
    std::string row(int32_t r, int32_t from, int32_t count) const
    {
        std::string s;
        for (int32_t m = from; m < from + count; ++m)
            s += module(r, m) ? '1' : '0';
        return s;
    }
};

// The example of the symbology standard: "PDF417" is the length descriptor 5 and the data
// codewords 453 178 121 239; level 1 adds 452 327 657 619.
TEST(Pdf417, EncodesThePublishedExample)
{
    Encoder e("PDF417", kUseErrorLevel | kFixedSize);
    e.p.errorLevel = 1;
    e.p.columnCount = 3;
    e.p.rowCount = 3;
    paintCode(&e.p);
    ASSERT_EQ(e.p.error, kEncodeOk);
    EXPECT_EQ(e.p.errorLevel, 1);
    EXPECT_EQ(e.p.codewordCount, 9);
    EXPECT_EQ(std::vector<int32_t>(e.p.codewords, e.p.codewords + 9),
              (std::vector<int32_t>{5, 453, 178, 121, 239, 452, 327, 657, 619}));

    // The same correction from the codewords given raw.
    Encoder raw("", kRawCodewords | kUseErrorLevel | kFixedSize);
    int32_t const given[] = {5, 453, 178, 121, 239};
    std::copy(given, given + 5, raw.p.codewords);
    raw.p.codewordCount = 5;
    raw.p.errorLevel = 1;
    raw.p.columnCount = 3;
    raw.p.rowCount = 3;
    paintCode(&raw.p);
    EXPECT_EQ(std::vector<int32_t>(raw.p.codewords + 5, raw.p.codewords + 9),
              (std::vector<int32_t>{452, 327, 657, 619}));
}

TEST(Pdf417, PaintsRowsBetweenStartAndStopPatterns)
{
    Encoder e("PDF417", kUseErrorLevel | kFixedSize);
    e.p.errorLevel = 1;
    e.p.columnCount = 3;
    e.p.rowCount = 3;
    paintCode(&e.p);
    ASSERT_NE(e.p.bitmap, nullptr);
    EXPECT_EQ(e.p.bitsPerRow, 17 * 3 + 69);
    EXPECT_EQ(e.p.bitmapSize, 15 * 3);
    for (int32_t r = 0; r < 3; ++r) {
        EXPECT_EQ(e.row(r, 0, 17), "11111111010101000") << r;
        EXPECT_EQ(e.row(r, 17 * 3 + 51, 18), "111111101000101001") << r;
    }
    // Row 0 of three rows opens with the left indicator 0: in cluster 0 the codeword 0.
    EXPECT_EQ(e.row(0, 17, 17), "11101010111000000");

    Encoder inverted("PDF417", kUseErrorLevel | kFixedSize | kInvertBitmap);
    inverted.p.errorLevel = 1;
    inverted.p.columnCount = 3;
    inverted.p.rowCount = 3;
    paintCode(&inverted.p);
    for (int32_t i = 0; i < e.p.bitmapSize; ++i)
        EXPECT_EQ(inverted.p.bitmap[i], static_cast<unsigned char>(~e.p.bitmap[i])) << i;
}

// Every pattern of a cluster is a distinct run of four bars and four spaces over 17 modules,
// none wider than six, whose bar widths b1..b4 give the cluster: (b1 - b2 + b3 - b4 + 9) mod 9.
// A one-column symbol shows its codewords 1, 2 and 3 in rows of the clusters 3, 6 and 0.
TEST(Pdf417, ClusterPatternsFollowTheirCluster)
{
    std::vector<std::vector<std::string>> seen(3);
    for (int32_t codeword = 0; codeword < 929; ++codeword) {
        Encoder e("", kRawCodewords | kFixedColumns);
        int32_t const given[] = {4, codeword, codeword, codeword};
        std::copy(given, given + 4, e.p.codewords);
        e.p.codewordCount = 4;
        e.p.columnCount = 1;
        paintCode(&e.p);
        ASSERT_EQ(e.p.error, kEncodeOk);
        for (int32_t row = 1; row <= 3; ++row) {
            std::string const pattern = e.row(row, 34, 17);
            std::vector<int> widths{1};
            for (std::size_t m = 1; m < pattern.size(); ++m) {
                if (pattern[m] == pattern[m - 1])
                    ++widths.back();
                else
                    widths.push_back(1);
            }
            ASSERT_EQ(widths.size(), 8u) << codeword << " row " << row;
            EXPECT_EQ(pattern.front(), '1');
            EXPECT_EQ(pattern.back(), '0');
            for (int w : widths)
                EXPECT_LE(w, 6) << codeword;
            int const cluster = (widths[0] - widths[2] + widths[4] - widths[6] + 9) % 9;
            EXPECT_EQ(cluster, 3 * (row % 3)) << codeword << " row " << row;
            seen[static_cast<std::size_t>(row % 3)].push_back(pattern);
        }
    }
    for (auto& patterns : seen) {
        std::sort(patterns.begin(), patterns.end());
        EXPECT_EQ(std::unique(patterns.begin(), patterns.end()), patterns.end());
    }
}

TEST(Pdf417, AnEmptyTextIsOneColumnOfNineRows)
{
    pdf417params p;
    p.rowCount = 77;
    p.codewordCount = 500;
    pdf417init(&p);
    EXPECT_EQ(p.rowCount, 0);
    EXPECT_EQ(p.codewordCount, 0);
    paintCode(&p);
    EXPECT_EQ(p.error, kEncodeOk);
    EXPECT_EQ(p.columnCount, 1);
    EXPECT_EQ(p.rowCount, 9);
    EXPECT_EQ(p.errorLevel, 2);
    EXPECT_EQ(p.codewords[0], 1);
    EXPECT_EQ(p.codewordCount, 9);
    pdf417free(&p);
    EXPECT_EQ(p.bitmap, nullptr);
    pdf417free(&p);

    // A ratio that is not a number is taken as the default.
    pdf417init(&p);
    p.aspectRatio = std::numeric_limits<float>::quiet_NaN();
    paintCode(&p);
    EXPECT_EQ(p.columnCount, 1);
    EXPECT_EQ(p.rowCount, 9);
    pdf417free(&p);
}

TEST(Pdf417, CompactsDigitsTextAndBytes)
{
    std::string const bytes12(12, '\x80');
    std::string const bytes13(13, '\x80');
    struct Case {
        std::string text;
        std::vector<int32_t> data;  // after the length descriptor
    };
    std::vector<Case> const cases = {
        // Twelve digits alone become one numeric segment: 1000000000001 in base 900.
        {"000000000001", {902, 1, 471, 667, 811, 101}},
        {"ABC", {1, 89}},
        // Letters, thirteen digits, letters: text, numeric, text.
        {"ABC1234567890123DEF", {1, 89, 902, 17, 110, 836, 811, 223, 900, 94, 179}},
        // One byte between text is shifted inside the text.
        {"AB\xC8" "CDE", {1, 913, 200, 63, 149}},
        {"\xE9" "ABCDE", {913, 233, 1, 63, 149}},
        // Lower, then the comma from Mixed, then back to Lower.
        {"a,b", {810, 853, 811}},
        // Three punctuation marks latch to Punctuation; the letter after them costs 29 first.
        {"A;<>B", {28, 750, 32, 871}},
        {bytes12, {924, 215, 312, 558, 104, 768, 215, 312, 558, 104, 768}},
        {bytes13, {901, 215, 312, 558, 104, 768, 215, 312, 558, 104, 768, 128}},
    };
    for (Case const& c : cases) {
        Encoder e(c.text);
        paintCode(&e.p);
        ASSERT_EQ(e.p.error, kEncodeOk) << c.text;
        std::vector<int32_t> expected{static_cast<int32_t>(c.data.size() + 1)};
        expected.insert(expected.end(), c.data.begin(), c.data.end());
        EXPECT_EQ(e.data(), expected) << c.text;
    }
}

// The segments go to the trace log, never into the output of the program that draws.
TEST(Pdf417, WritesNothingToTheStandardOutput)
{
    Encoder e("ABC1234567890123DEF\xC8");
    testing::internal::CaptureStdout();
    paintCode(&e.p);
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(e.p.error, kEncodeOk);
}

TEST(Pdf417, ChoosesSizeAndLevel)
{
    struct Case {
        int32_t options;
        int32_t columns, rows, level;
        int32_t wantColumns, wantRows;
    };
    std::vector<Case> const cases = {
        {kFixedSize, 40, 40, 0, 29, 32},
        {kFixedSize, 20, 50, 0, 16, 58},
        {kFixedSize, 10, 100, 0, 10, 90},
        {kFixedColumns, 4, 0, 0, 4, 3},
        {kFixedRows, 0, 5, 0, 3, 5},  // 4 data and 8 correction codewords
    };
    for (Case const& c : cases) {
        Encoder e("ABCDEF", c.options);
        e.p.columnCount = c.columns;
        e.p.rowCount = c.rows;
        paintCode(&e.p);
        EXPECT_EQ(e.p.columnCount, c.wantColumns) << c.columns << "x" << c.rows;
        EXPECT_EQ(e.p.rowCount, c.wantRows) << c.columns << "x" << c.rows;
        EXPECT_EQ(e.p.codewordCount, c.wantColumns * c.wantRows);
    }
    // A level beyond the room is capped, a negative one raised to 0; the level then rises
    // to fill the symbol.
    for (int32_t level : {9, -1}) {
        Encoder e("ABCDEF", kUseErrorLevel);
        e.p.errorLevel = level;
        paintCode(&e.p);
        EXPECT_EQ(e.p.error, kEncodeOk);
        EXPECT_GE(e.p.errorLevel, 0);
        EXPECT_LE(e.p.errorLevel, 8);
        EXPECT_EQ(e.p.codewords[0] + (2 << e.p.errorLevel), e.p.codewordCount);
    }
}

TEST(Pdf417, RefusesWhatDoesNotFit)
{
    Encoder tooLong(std::string(5421, 'A'));
    paintCode(&tooLong.p);
    EXPECT_EQ(tooLong.p.error, kEncodeTextTooLong);
    EXPECT_EQ(tooLong.p.bitmap, nullptr);
    Encoder manyDigits(std::string(5420, '7'));
    paintCode(&manyDigits.p);
    EXPECT_EQ(manyDigits.p.error, kEncodeTextTooLong);

    struct Raw {
        int32_t count, first, value;
    };
    // A count outside 1..926, one that differs from the descriptor, a codeword that has no
    // pattern.
    for (Raw const r : {Raw{0, 0, 1}, Raw{927, 927, 1}, Raw{3, 4, 1}, Raw{3, 3, 929},
                        Raw{3, 3, -1}}) {
        Encoder e("", kRawCodewords);
        e.p.codewordCount = r.count;
        e.p.codewords[0] = r.first;
        e.p.codewords[1] = r.value;
        e.p.codewords[2] = 0;
        paintCode(&e.p);
        EXPECT_EQ(e.p.error, kEncodeBadParameters) << r.count << " " << r.value;
        EXPECT_EQ(e.p.bitmap, nullptr);
    }
}

} // namespace
