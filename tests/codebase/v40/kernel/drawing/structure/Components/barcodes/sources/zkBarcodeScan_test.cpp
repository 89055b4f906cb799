#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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

} // namespace
