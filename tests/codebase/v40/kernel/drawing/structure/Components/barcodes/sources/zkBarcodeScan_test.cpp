#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pdf417.h"
#include "zkBarcode1D.h"
#include "zkBarcodeTestSupport.h"
#include "zkFunction.h"

using zkGRAPH::zkBarcode1D;

namespace {

// Code 128 values are 11 modules wide, the final bar 3.
long code128Modules(std::string const& text)
{
    zkBarcodeStatement s(zkFunction::kBarcode1D, 0, 0, 1, 1);
    return 11 * static_cast<long>(zkBarcode1D(&s.statement).getValues_128(text).size()) - 8;
}

// Codabar widths are fractions of a unit: twelve cells a unit. The first bar of the start
// character is one unit wide.
long codabarCells(std::string const& text)
{
    zkBarcodeStatement s(zkFunction::kBarcode1D, 0, 0, 1.0e6f, 1);
    zkBarcode1D measure(&s.statement);
    measure.setText(zkGRAPH::zkString_v3(text));
    measure.setUpCode_Codabar();
    return static_cast<long>(1.0e6 / measure.getBars().front().getWidth() * 12.0 + 0.5);
}

// Each symbol painted with a quiet zone and read back by zbarimg.
TEST(BarcodeScan, ADecoderReadsEveryLinearSymbology)
{
    if (!zkHasBarcodeReader())
        GTEST_SKIP() << "zbarimg (Debian package zbar-tools) is not installed";
    std::string setB;
    for (int c = 32; c <= 126; ++c)
        setB += static_cast<char>(c);
    std::string setC;
    for (int v = 0; v <= 99; ++v)
        setC += std::to_string(v / 10) + std::to_string(v % 10);
    std::string const mixed = "Hello, World 123456";
    auto const code39 = [](bool checksum, bool extended) {
        return [=](zkBarcode1D& c) {
            c.setCode39Checksum(checksum);
            c.setCode39Extended(extended);
            c.setUpCode_39();
        };
    };
    auto const code128 = [](zkBarcode1D& c) { c.setUpCode_128(); };
    struct Case {
        std::string name;
        std::string text;
        std::function<void(zkBarcode1D&)> encode;
        long cells;  // the symbol's width in painted cells
        std::string read;
        std::string options = "";
        int scale = 3;
    };
    // Code 39 modules this wide get two light modules between characters: 17 a character.
    std::vector<Case> const cases = {
        {"ean13", "590123412345", [](zkBarcode1D& c) { c.setUpCode_EAN13(13); }, 95,
         "5901234123457"},
        {"upca", "03600029145", [](zkBarcode1D& c) { c.setUpCode_UPCA(); }, 95, "036000291452",
         "-Supca.enable"},
        {"code39", "CODE 39-1", code39(false, false), 11 * 17, "CODE 39-1"},
        {"code39upper", "code 39-1", code39(false, false), 11 * 17, "CODE 39-1"},
        {"code39check", "CODE39", code39(true, false), 9 * 17, "CODE39W"},
        // The full-ASCII form reads as its pairs of data characters.
        {"code39ext", "abc", code39(false, true), 8 * 17, "+A+B+C"},
        {"code128", mixed, code128, code128Modules(mixed), mixed},
        {"code128setB", setB, code128, code128Modules(setB), setB},
        {"code128setC", setC, code128, code128Modules(setC), setC},
        // In thirds of a unit: start, four pairs, stop.
        {"i25", "1234567", [](zkBarcode1D& c) { c.setUpCode_i25(); }, 4 + 4 * 18 + 6,
         "01234567"},
        {"codabar", "40156-$", [](zkBarcode1D& c) { c.setUpCode_Codabar(); },
         codabarCells("40156-$"), "A40156-$A", "-Scodabar.enable", 1},
    };
    for (Case const& c : cases) {
        zkBarcodeStatement s(zkFunction::kBarcode1D, 0, 0, static_cast<float>(c.cells), 10);
        zkBarcode1D code(&s.statement);
        code.setText(zkGRAPH::zkString_v3(c.text));
        c.encode(code);
        EXPECT_EQ(zkScanBars(code.getBars(), c.cells, c.name, c.options, c.scale), c.read)
            << c.name;
    }
}

// Each symbol painted with its quiet zone and read back by zxing-cpp: every compaction mode
// and sub-mode, all three clusters over many rows, narrow and wide symbols, lowest and
// highest correction levels.
TEST(BarcodeScan, ADecoderReadsPdf417)
{
    if (!zkHasPdf417Reader())
        GTEST_SKIP() << "zxing-cpp (Debian package libzxing-dev) was not found by the build";
    std::string bytes;
    for (int c = 128; c < 256; ++c)
        bytes += static_cast<char>(c);
    std::string prose;
    for (int i = 0; i < 8; ++i)
        prose += "Sales rose by 12% in Q" + std::to_string(i % 4 + 1) + "; see {note} [3]. ";
    struct Case {
        std::string name;
        std::string text;
        int32_t options = 0;
        int32_t columns = 0;
        int32_t level = 0;
    };
    std::vector<Case> const cases = {
        {"published", "PDF417"},
        {"mixed", "Hello, World 12345"},
        {"numeric", "12345678901234567890123456789012345678901234567890123"},
        {"digits in text", "ABC1234567890123DEF"},
        {"lower and punctuation", "a,b;c<>d@e [x] {y} 'q' ~!? \\ \"z\" | _ `"},
        {"alpha runs in lower", "abcDEFghiJKl"},
        {"controls", "line 1\r\nline 2\tend"},
        {"byte in text", "AB\xC8" "CDE"},
        {"bytes by six", std::string(12, '\x80')},
        {"bytes", bytes},
        {"many rows", prose, kFixedColumns, 3},
        {"one column", "ONE COLUMN", kFixedColumns, 1},
        {"thirty columns", "WIDE", kFixedColumns, 30},
        {"level 0", "LOW", kUseErrorLevel | kFixedColumns, 2, 0},
        {"level 8", "HIGH", kUseErrorLevel | kFixedColumns, 30, 8},
    };
    for (Case const& c : cases) {
        pdf417params p;
        pdf417init(&p);
        p.text = c.text.c_str();
        p.textLength = static_cast<int32_t>(c.text.size());
        p.options = c.options;
        p.columnCount = c.columns;
        p.errorLevel = c.level;
        paintCode(&p);
        ASSERT_EQ(p.error, kEncodeOk) << c.name;
        EXPECT_EQ(zkReadPdf417(zkPdf417Rows(p), 3), c.text) << c.name;
        pdf417free(&p);
    }
}

// A symbol whose error correction can mend one wrong codeword or two unreadable ones shows
// every data codeword value 0 to 899 at least three times in rows of each cluster, as byte
// groups: a wrong pattern anywhere in the three tables then makes the decoder fail or read
// other bytes. Symbols of 30 x 30: the length descriptor, 924, 179 groups of five, one pad
// and the two correction codewords of level 0.
TEST(BarcodeScan, EveryDataCodewordReadsInEveryCluster)
{
    if (!zkHasPdf417Reader())
        GTEST_SKIP() << "zxing-cpp (Debian package libzxing-dev) was not found by the build";
    int32_t const side = 30, groups = 179;
    // A group of five leading with a value above 428 would exceed 48 bits.
    int32_t const maxLeading = 428;
    std::vector<std::vector<int>> needed(3, std::vector<int>(900, 3));
    auto const anyNeeded = [&needed] {
        for (auto const& cluster : needed)
            for (int n : cluster)
                if (n > 0)
                    return true;
        return false;
    };
    int symbols = 0;
    while (anyNeeded()) {
        ASSERT_LT(++symbols, 20) << "the values should fit into a few symbols";
        pdf417params p;
        pdf417init(&p);
        p.options = kRawCodewords | kFixedSize | kUseErrorLevel;
        p.columnCount = side;
        p.rowCount = side;
        p.codewordCount = 2 + 5 * groups + 1;
        p.codewords[0] = p.codewordCount;
        p.codewords[1] = 924;
        std::string expected;
        for (int32_t g = 0; g < groups; ++g) {
            uint64_t value = 0;
            for (int32_t k = 0; k < 5; ++k) {
                int32_t const slot = 2 + 5 * g + k;
                std::vector<int>& cluster = needed[static_cast<std::size_t>(slot / side % 3)];
                int32_t const limit = k == 0 ? maxLeading : 899;
                int32_t chosen = 0;
                for (int32_t v = 0; v <= limit; ++v)
                    if (cluster[static_cast<std::size_t>(v)] > cluster[static_cast<std::size_t>(chosen)])
                        chosen = v;
                if (cluster[static_cast<std::size_t>(chosen)] > 0)
                    --cluster[static_cast<std::size_t>(chosen)];
                p.codewords[slot] = chosen;
                value = value * 900 + static_cast<uint64_t>(chosen);
            }
            for (int shift = 40; shift >= 0; shift -= 8)
                expected += static_cast<char>(value >> shift & 0xff);
        }
        p.codewords[p.codewordCount - 1] = 900;
        paintCode(&p);
        ASSERT_EQ(p.error, kEncodeOk);
        ASSERT_EQ(p.errorLevel, 0);
        EXPECT_EQ(zkReadPdf417(zkPdf417Rows(p), 3), expected) << "symbol " << symbols;
        pdf417free(&p);
    }
}

} // namespace
