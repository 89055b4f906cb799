/*
 * Drives the one-dimensional barcode encoder through its public calls and checks the bars, values
 * and errors that come back. Most cases build a statement that gives the rectangle, set the text,
 * run one setUpCode_ call and then read the bars as a string of modules, 1 for dark and 0 for
 * light. The width of the rectangle is usually chosen so that a module is a round fraction of a
 * unit, and text offsets then equal module positions. Lower-level calls for check values, code
 * patterns and text expansion are tested directly, without bars.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zkBarcode1D.h"
#include "zkBarcodeTestSupport.h"
#include "zkErrorConstants.h"
#include "zkFunction.h"
#include "zkGObject_OLD.h"
#include "zkRect2D.h"

using zkGRAPH::zkBarcode1D;
using zkGRAPH::zkRect2D;

namespace {

// A barcode whose rectangle is `width` units wide from 0, encoding text.
struct Symbol {
    // Must stay declared before code: members are initialised in declaration order, and code is
    // built from the address of s.statement.
    zkBarcodeStatement s;
    zkBarcode1D code;
    Symbol(std::string const& text, double width)
        : s(zkFunction::kBarcode1D, 0, 0, static_cast<float>(width), 10), code(&s.statement)
    {
        code.setText(zkGRAPH::zkString_v3(text));
    }
    // Samples at one unit per module from the left edge 0, so the width given to the constructor
    // must equal the module count of the symbol, such as 95 for EAN.
    std::string modules(long count) const { return zkModulesOf(code.getBars(), 0, 1, count); }
};

TEST(Barcode1D, TakesItsRectangleAndTypeFromTheStatementAndDrawsNothing)
{
    zkBarcodeStatement s(zkFunction::kBarcode1D, 5, 6, 70, 80);
    zkBarcode1D omitted(&s.statement);
    // With no parameter in the statement the type falls back to Code 39. The 6 is added only
    // afterwards, so the second barcode reads it from the same statement.
    EXPECT_EQ(omitted.getType(), zkBarcode1D::kTypeCode39);
    s.statement.addShort(6);
    zkBarcode1D code(&s.statement);
    EXPECT_EQ(code.getID(), zkGObject_OLD::kBarcode1D);
    EXPECT_EQ(code.getType(), 6);
    EXPECT_TRUE(code.getText().isEmpty());
    EXPECT_TRUE(code.getBars().empty());
    float box[4];
    code.getBounds(box);
    EXPECT_FLOAT_EQ(box[0], 5);
    EXPECT_FLOAT_EQ(box[1], 6);
    // The box holds edges, not sizes: 5 + 70 = 75 on the right and 6 + 80 = 86 at the bottom.
    EXPECT_FLOAT_EQ(box[2], 75);
    EXPECT_FLOAT_EQ(box[3], 86);
    EXPECT_EQ(code.getBounds(), nullptr);
    float centre[2];
    code.getBoundsCenter(centre);
    // Even the centre of its own rectangle does not count as a hit.
    EXPECT_FALSE(code.contains(centre[0], centre[1]));
    EXPECT_FALSE(code.getSpecs(nullptr));
    code.translate(100.0f, 100.0f);
    code.draw(nullptr);
    EXPECT_FLOAT_EQ(code.getLeft(), 5);

    code.setLeft(10);
    code.setWidth(20);
    // A negative height is stored as 0.
    code.setHeight(-5);
    code.getBounds(box);
    EXPECT_FLOAT_EQ(box[0], 10);
    EXPECT_FLOAT_EQ(box[2], 30);
    EXPECT_FLOAT_EQ(code.getHeight(), 0);

    zkBarcode1D copy(&code);
    EXPECT_EQ(copy.getType(), 6);
    EXPECT_FLOAT_EQ(copy.getWidth(), 20);
}

TEST(Barcode1D, ScalesItsBarsAboutTheirCentres)
{
    Symbol symbol("1", 11);
    symbol.code.setUpCode_i25();
    // Kept as a copy, because scaleBars changes the bars that the barcode holds.
    std::vector<zkRect2D> before = symbol.code.getBars();
    symbol.code.scaleBars(2, 1);
    ASSERT_EQ(symbol.code.getBars().size(), before.size());
    zkRect2D const& bar = symbol.code.getBars().front();
    EXPECT_DOUBLE_EQ(bar.getWidth(), 2 * before.front().getWidth());
    EXPECT_DOUBLE_EQ(bar.getMidX(), before.front().getMidX());
}

// Each call maps its own bars from the rectangle's left edge into its width, spaces and
// bars alike; bars of earlier calls stay where they were.
TEST(Barcode1D, FitsEachSymbolIntoTheRectangleFromItsLeftEdge)
{
    // "123" in Interleaved 2 of 5 is 46 thirds of a unit: in 46 points each third is one.
    zkBarcodeStatement s(zkFunction::kBarcode1D, 50, 5, 46, 10);
    zkBarcode1D code(&s.statement);
    code.setText(zkGRAPH::zkString_v3("123"));
    code.setUpCode_i25();
    std::vector<zkRect2D> const first = code.getBars();
    // Two start bars, five bars for each of the two digit pairs and two stop bars: 2 + 2 x 5 + 2 =
    // 14.
    ASSERT_EQ(first.size(), 14u);
    EXPECT_DOUBLE_EQ(first.front().getLeft(), 50);
    EXPECT_NEAR(first.front().getWidth(), 1, 1e-9);
    EXPECT_DOUBLE_EQ(first.front().getTop(), 5);
    EXPECT_DOUBLE_EQ(first.front().getHeight(), 10);
    // The stop's wide bar takes three points, and a narrow space ends the symbol.
    EXPECT_NEAR(first[12].getLeft(), 90, 1e-9);
    EXPECT_NEAR(first[12].getWidth(), 3, 1e-9);
    // The rectangle ends at 96, but its last third is the closing light space, so the last bar
    // ends at 95. The start and the digits take 4 + 2 x 18 = 40 thirds, which puts the stop at 50
    // + 40 = 90.
    EXPECT_NEAR(first.back().getRight(), 95, 1e-9);
    std::string const m = zkModulesOf(first, 50, 1, 46);
    EXPECT_EQ(m.substr(0, 4), "1010");
    EXPECT_EQ(m.substr(40), "111010");
    code.setUpCode_i25();
    ASSERT_EQ(code.getBars().size(), 28u);
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_DOUBLE_EQ(code.getBars()[i].getLeft(), first[i].getLeft()) << i;
        EXPECT_DOUBLE_EQ(code.getBars()[i].getWidth(), first[i].getWidth()) << i;
        // The second run's bars follow the first 14, so index i + 14 holds the twin of bar i, at
        // the same position.
        EXPECT_DOUBLE_EQ(code.getBars()[i + 14].getLeft(), first[i].getLeft()) << i;
    }
}

TEST(Barcode1D, EanAndUpcAppendTheirCheckDigit)
{
    struct Case {
        std::string text;
        long length;
        std::string encoded;  // the digits the symbol carries
    };
    // The check digit weighs the twelve digits 1, 3, 1, 3 and so on from the left. For
    // 590123412345 that is 17 + 3 x 22 = 83, and 7 completes it to 90. Shorter text is filled with
    // zeros on the left, so the eleven UPC digits gain one leading zero and an empty text becomes
    // all zeros.
    std::vector<Case> const cases = {
        {"590123412345", 13, "5901234123457"},
        {"03600029145", 12, "0036000291452"},
        {"", 13, "0000000000000"},
        {"99590123412345", 13, "5901234123457"},  // the last twelve digits
    };
    for (Case const& c : cases) {
        // 95 units for 95 modules: 3 for the start, 6 x 7 for the left half, 5 for the middle, 6 x
        // 7 for the right half and 3 for the stop. The guards therefore sit at 0, 45 and 92.
        Symbol symbol(c.text, 95);
        symbol.code.setUpCode_EAN13(c.length);
        std::string const m = symbol.modules(95);
        EXPECT_EQ(m.substr(0, 3), "101") << c.text;
        EXPECT_EQ(m.substr(45, 5), "01010") << c.text;
        EXPECT_EQ(m.substr(92, 3), "101") << c.text;
        EXPECT_EQ(static_cast<char>('0' + symbol.code.getCheckDigit(c.encoded)), c.encoded[12]);
        // Every digit takes seven modules: the first of the left half starts light, the
        // first of the right half dark.
        for (int d = 0; d < 6; ++d) {
            EXPECT_EQ(m[3 + 7 * d], '0') << c.text << " digit " << d;
            EXPECT_EQ(m[50 + 7 * d], '1') << c.text << " digit " << d;
        }
    }
    Symbol upc("03600029145", 95);
    upc.code.setUpCode_UPCA();
    Symbol ean("0036000291452", 95);
    // This text already carries its check digit 2, so it is passed with a length of 14, and the
    // symbol must match the one UPC-A builds from the eleven digits.
    ean.code.setUpCode_EAN13(14);
    EXPECT_EQ(upc.modules(95), ean.modules(95));
}

TEST(Barcode1D, TestsAGivenCheckDigit)
{
    zkBarcodeStatement s(zkFunction::kBarcode1D, 0, 0, 95, 10);
    zkBarcode1D code(&s.statement);
    EXPECT_NO_THROW(code.testCheckDigit("5901234123457"));
    zkBarcodeFailure const f = zkBarcodeFailureOf([&] { code.testCheckDigit("5901234123458"); });
    EXPECT_EQ(f.errorID, zkGRAPH::zkErrorConstants::kBarcodeInvalidCharacter);
    EXPECT_EQ(f.function, "testCheckDigit");
    EXPECT_NE(f.dump.find("5901234123458"), std::string::npos) << f.dump;
    // Text too short to hold the digits raises std::out_of_range, not the barcode error that a
    // wrong check digit gives.
    EXPECT_THROW(code.testCheckDigit("590123"), std::out_of_range);
    EXPECT_THROW(code.getCheckDigit("590123"), std::out_of_range);
}

TEST(Barcode1D, Code39FramesTheTextWithStartAndStop)
{
    zkBarcodeStatement s(zkFunction::kBarcode1D, 0, 0, 10, 10);
    zkBarcode1D code(&s.statement);
    // The values 12, 24, 13, 14, 3 and 9 add up to 75, and 75 mod 43 is 32, the value of W.
    EXPECT_EQ(code.getChecksum_39("CODE39"), 'W');
    EXPECT_EQ(code.getChecksum_39(""), '0');
    EXPECT_EQ(code.encodeCode39Extended("abc"), "+A+B+C");
    // The explicit length 4 keeps the leading zero byte, which a plain C string would end at.
    EXPECT_EQ(code.encodeCode39Extended(std::string("\0!a\x7f", 4)), "%U/A+A%T");
    // Three of the nine elements are wide: 6 + 3 x 3 = 15 modules at 3:1, and 6 + 3 x 2 = 12 in
    // the narrower form below.
    EXPECT_EQ(code.getCodeData_39Wide('*'), "100010111011101");
    EXPECT_EQ(code.getCodeData_39('*'), "100101101101");
    EXPECT_EQ(code.translate("abc", "ab", "xy"), "xyc");
    EXPECT_EQ(code.translate("abc", "", ""), "abc");

    // "*+A+B+C*" at 3:1 with one light module between characters: 8 x 16 modules of a
    // quarter unit each, narrow enough to keep the single gap.
    Symbol symbol("abc", 32);
    symbol.code.setUpCode_39();
    std::string const m = zkModulesOf(symbol.code.getBars(), 0, 0.25, 128);
    EXPECT_EQ(m.substr(0, 16), "1000101110111010");
    EXPECT_EQ(m.substr(16, 16), "1000101000100010") << "'+' at 3:1";
    EXPECT_EQ(m.substr(112, 16), "1000101110111010");
    symbol.code.setUpCode_39();
    EXPECT_EQ(zkModulesOf(symbol.code.getBars(), 0, 0.25, 128), m)
        << "a second run replaces the bars";
}

TEST(Barcode1D, Code39WithWideModulesLeavesTwoLightModulesBetweenCharacters)
{
    // One module would be 45/48 units wide: wider than 0.29, so the gap doubles.
    Symbol symbol("a", 45);
    // Without the extended set, the lower-case a is encoded as a plain A instead of the pair +A.
    // That leaves three characters with their gaps: 3 x (15 + 2) = 51 modules.
    symbol.code.setCode39Extended(false);
    symbol.code.setUpCode_39();
    double const module = 45.0 / 51.0;
    EXPECT_EQ(zkModulesOf(symbol.code.getBars(), 0, module, 51),
              "100010111011101" "00" "111010100010111" "00" "100010111011101" "00");
}

TEST(Barcode1D, Code128SwitchesCodeSets)
{
    zkBarcodeStatement s(zkFunction::kBarcode1D, 0, 0, 10, 10);
    zkBarcode1D code(&s.statement);
    using V = std::vector<unsigned char>;
    struct Case {
        std::string text;
        V values;
    };
    // Each row is a start value, the data with its set switches, the check value, then 106 and 107
    // for the stop. In the first row 101 is the check value: 103 + 33 + 2 x 34 + 3 x 99 + 4 x 12 +
    // 5 x 34 = 719, and 719 mod 103 = 101. In the third row the same 101 is a switch to set A.
    std::vector<Case> const cases = {
        {"AB1234", {103, 33, 34, 99, 12, 34, 101, 106, 107}},
        {"abc", {104, 65, 66, 67, 90, 106, 107}},
        {"12345", {105, 12, 34, 101, 21, 57, 106, 107}},
        // A lower-case run stops in front of four digits; a control character needs set A.
        {"ab1234\t", {104, 65, 66, 99, 12, 34, 101, 73, 0, 106, 107}},
    };
    for (Case const& c : cases) {
        V values = code.getValues_128(c.text);
        if (c.text == "ab1234\t") {
            // Check value computed here: (104 + 65 + 2*66 + 3*99 + 4*12 + 5*34 + 6*101 + 7*73) % 103.
            EXPECT_EQ(values[values.size() - 3], (104 + 65 + 132 + 297 + 48 + 170 + 606 + 511) % 103);
            // The check value stands just before 106 and 107. It has been tested on its own, so it
            // is zeroed to match the placeholder in the table.
            values[values.size() - 3] = 0;
        }
        EXPECT_EQ(values, c.values) << c.text;
    }
    // The first byte is the start value and counts once, like the byte after it; later bytes are
    // weighted by their position.
    EXPECT_EQ(code.getChecksum_128("AB"), (65 + 66) % 103);
    // Bytes count unsigned.
    EXPECT_EQ(code.getChecksum_128("\xC8"), 200 % 103);
    EXPECT_THROW(code.getChecksum_128(""), std::out_of_range);
    EXPECT_EQ(code.getCodeData_128(static_cast<char>(107)), (std::vector<int32_t>{2, 1}));
    EXPECT_THROW(code.getCodeData_128(static_cast<char>(108)), std::out_of_range);

    // 9 values: 11 x 9 - 8 = 91 modules; Start A is 211412.
    Symbol symbol("AB1234", 91);
    symbol.code.setUpCode_128();
    std::string const m = symbol.modules(91);
    EXPECT_EQ(m.substr(0, 11), "11010000100");
    // Seven values of eleven modules come before the stop, hence offset 77. The stop's eleven
    // modules are followed by the two-module closing bar of value 107 and one light module.
    EXPECT_EQ(m.substr(77, 13), "1100011101011");
    EXPECT_EQ(m[90], '0');
}

TEST(Barcode1D, Code128PatternsAreElevenModulesWithEvenBars)
{
    zkBarcodeStatement s(zkFunction::kBarcode1D, 0, 0, 10, 10);
    zkBarcode1D code(&s.statement);
    // Ends at 106 because 107 is the closing bar, which has two widths instead of six. Start A,
    // 211412, shows the rule: its bars 2 + 1 + 1 make 4, an even number, and all six widths make
    // 11.
    for (int v = 0; v <= 106; ++v) {
        std::vector<int32_t> const w = code.getCodeData_128(static_cast<char>(v));
        ASSERT_EQ(w.size(), 6u) << v;
        EXPECT_EQ(w[0] + w[1] + w[2] + w[3] + w[4] + w[5], 11) << v;
        EXPECT_EQ((w[0] + w[2] + w[4]) % 2, 0) << v;
    }
}

TEST(Barcode1D, Interleaved2Of5AndCodabarFrameTheirDigits)
{
    // "123" is encoded as "0123": start (4 narrow), two pairs of 6 units, stop (3 units
    // and a narrow space): 46 thirds.
    Symbol i25("123", 46);
    i25.code.setUpCode_i25();
    std::string const m = i25.modules(46);
    EXPECT_EQ(m.substr(0, 4), "1010");
    EXPECT_EQ(m.substr(40), "111010");
    Symbol empty("", 46);
    empty.code.setUpCode_i25();
    // Empty text gives no bars at all, not even start and stop, whereas Codabar below still draws
    // its frame.
    EXPECT_TRUE(empty.code.getBars().empty());
    i25.code.setUpCode_i25();
    EXPECT_EQ(i25.code.getBars().size(), 2 * 14u) << "a second run appends";

    // Start and stop alone: two characters of four bars each.
    Symbol codabar("", 10);
    codabar.code.setUpCode_Codabar();
    EXPECT_EQ(codabar.code.getBars().size(), 8u);
    EXPECT_DOUBLE_EQ(codabar.code.getBars().front().getLeft(), 0.0);
    // Lower-case letters are upper-cased with the start and stop characters around them.
    Symbol lower("a12b", 10);
    lower.code.setUpCode_Codabar();
    Symbol upper("A12B", 10);
    upper.code.setUpCode_Codabar();
    EXPECT_EQ(lower.code.getBars().size(), 6 * 4u);
    // Samples the full 10 units in steps of 0.01, so the two symbols can be compared without
    // knowing their module width.
    EXPECT_EQ(zkModulesOf(lower.code.getBars(), 0, 0.01, 1000),
              zkModulesOf(upper.code.getBars(), 0, 0.01, 1000));
}

TEST(Barcode1D, EncodersNameTheCharacterTheyCannotEncode)
{
    struct Case {
        std::string text;
        std::function<void(zkBarcode1D&)> encode;
        std::string function;
        std::string detail;
    };
    // The error names the helper that met the character, so its place in the text matters. An X
    // among the last six EAN digits fails in getCodeC, while one in second place fails in
    // getCodeA.
    std::vector<Case> const cases = {
        {"59012341234X", [](zkBarcode1D& c) { c.setUpCode_EAN13(13); }, "getCodeC", "X"},
        {"5X0123412345", [](zkBarcode1D& c) { c.setUpCode_EAN13(13); }, "getCodeA", "X"},
        {"a_b",
         [](zkBarcode1D& c) {
             // Switched off so that the text reaches verifyCodeChars unexpanded; the next case
             // leaves it on and fails during the expansion.
             c.setCode39Extended(false);
             c.setUpCode_39();
         },
         "verifyCodeChars", "_"},
        {"a\xC8", [](zkBarcode1D& c) { c.setUpCode_39(); }, "encodeCode39Extended", "\xC8"},
        {"12x4", [](zkBarcode1D& c) { c.setUpCode_i25(); }, "getCodeData_i25", "x"},
        {"1#", [](zkBarcode1D& c) { c.setUpCode_Codabar(); }, "getCodeData_Codabar", "#"},
        // A byte no code set holds would leave the set selection without progress.
        {"ab\x7f", [](zkBarcode1D& c) { c.setUpCode_128(); }, "setUpCode_128", "\x7f"},
        {"ab\xC8", [](zkBarcode1D& c) { c.setUpCode_128(); }, "setUpCode_128", "\xC8"},
    };
    for (Case const& c : cases) {
        Symbol symbol(c.text, 100);
        zkBarcodeFailure const f = zkBarcodeFailureOf([&] { c.encode(symbol.code); });
        EXPECT_EQ(f.errorID, zkGRAPH::zkErrorConstants::kBarcodeInvalidCharacter) << c.text;
        EXPECT_EQ(f.function, c.function) << c.text;
        // The expected character takes a round trip through zkString_v3, so a byte such as \xC8 is
        // searched for in the form that conversion gives it.
        EXPECT_NE(f.dump.find(zkGRAPH::zkString_v3(c.detail).getStringSTL()), std::string::npos)
            << c.text << "\n" << f.dump;
    }
}

} // namespace
