/*
 * Checks how a bitmap mask is read from text: a pattern name, a pattern number, or a bitmask or
 * bytemask call with its digits. The parser does its work in the constructor, and each test then
 * reads the mask and the error information from the finished object. The flag given to
 * sourceSettings chooses silent fallbacks, which suppress some errors but not others.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../../zkMarkupValueTestSupport.h"
#include "zkParsingBitmapMask.h"
#include "zkPatternBitmap.h"

using namespace zkGRAPH;
using zkMarkupValueTest::sourceSettings;
using zkMarkupValueTest::textOf;

namespace {

using Bytes = std::vector<uint8_t>;

Bytes pattern(long id)
{
    return zkPatternBitmap::getPredefinedPattern(id);
}

std::string call(char const* name, std::string const& argument)
{
    return std::string(name) + "(" + argument + ")";
}

} // namespace

TEST(zkParsingBitmapMask, ReadsNamesNumbersAndMasks)
{
    // Pattern 7 is what an empty text yields, and the refused texts below also end up with it.
    Bytes const gray50 = pattern(7);
    std::string const ones(64, '1');
    std::string const zeros(64, '0');
    // Mask digits are inverted on reading: "10000001" becomes the bits 01111110, which is 0x7E. In
    // a bitmask each digit stands for one bit, so 256 digits give 32 bytes, and the hex digit "a"
    // counts as set. In a bytemask each digit fills a whole byte, "0" with 0xFF and "1" with 0x00.
    struct Case {
        std::string text;
        Bytes mask;
    } const cases[] = {
        {"", gray50},
        {"white", Bytes(8, 0xFF)},
        {"black", Bytes(8, 0x00)},
        {"gray10", {0x7F, 0xFF, 0xFF, 0xFF, 0xF7, 0xFF, 0xFF, 0xFF}},
        {"7", gray50},
        {"64", pattern(64)},
        {call("bitmask", zeros), Bytes(8, 0xFF)},
        {call("bitmask", ones), Bytes(8, 0x00)},
        {call("bitmask", std::string(64, 'a')), Bytes(8, 0x00)},
        {call("bitmask", "10000001" + std::string(56, '0')), {0x7E, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {call("bitmask", std::string(256, '1')), Bytes(32, 0x00)},
        {call("bytemask", "01010101"), {0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00}},
        {call("bytemask", std::string(128, '0')), Bytes(128, 0xFF)},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.text);
        zkParsingBitmapMask const parser(sourceSettings(false), zkString_v3(c.text));
        EXPECT_TRUE(parser.isStatusOkay()) << textOf(parser.getErrorInfo());
        EXPECT_EQ(parser.getBitmapMask(), c.mask);
    }
}

// A refused text keeps the default pattern.
TEST(zkParsingBitmapMask, RefusedTexts)
{
    // Pattern numbers run from 1 to 64 without leading zeros, so "0", "65" and "07" are refused.
    // Digit counts matter too: 63 bitmask digits or 9 bytemask digits give 3105, whereas a wrong
    // character gives 3104 in a bitmask and 3103 in a bytemask.
    struct Case {
        std::string text;
        bool silent;
        char const* info;
    } const cases[] = {
        {"0", false, "errorCode: 1010\nfnName: \n"},
        {"65", false, "errorCode: 1010\nfnName: \n"},
        {"07", false, "errorCode: 1010\nfnName: \n"},
        {"gray95", false, "errorCode: 1010\nfnName: \n"},
        {"gray95", true, ""},
        {"mask(1)", false, "errorCode: 1010\nfnName: mask\n"},
        {"bitmask(", false, "errorCode: 1100\n"},
        {"bitmask(0101;1010)", false, "errorCode: 1101\n"},
        {"bitmask(0101;1010)", true, ""},
        {"bitmask(01;/)", false, "errorCode: 1000\nvalue: \n"},
        {call("bitmask", std::string(64, '0')) + "x", false, "errorCode: 1000\nvalue: x\n"},
        // The content of a mask is refused even under silent fallbacks.
        {call("bitmask", std::string(63, '0')), true, "errorCode: 3105\n"},
        {"bitmask()", true, "errorCode: 3105\n"},
        {"bitmask(g)", true, "errorCode: 3104\n"},
        {call("bitmask", std::string(63, '0') + "%"), false, "errorCode: 3104\n"},
        {"bytemask(01010102)", true, "errorCode: 3103\n"},
        {"bytemask(010101010)", false, "errorCode: 3105\n"},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.text + (c.silent ? " silent" : ""));
        zkParsingBitmapMask const parser(sourceSettings(c.silent), zkString_v3(c.text));
        EXPECT_EQ(textOf(parser.getErrorInfo()), c.info);
        // This also holds for silent cases with empty error information, where the default pattern
        // is returned without any message to show that the text was refused.
        EXPECT_EQ(parser.getBitmapMask(), pattern(7));
    }
}
