/*
 * Runs zkEncodeBase64 in both directions through two string helpers that fill a fresh vector on
 * each call, so an expectation sees the output of just that call. The cases cover padding, line
 * breaks, characters outside the alphabet, start offsets, and a round trip of all 256 byte values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zkEncodeBase64.h"
#include "zkEncodeConstants.h"

using namespace zkGRAPH;

namespace {

std::vector<unsigned char> bytes(std::string const& text)
{
    return std::vector<unsigned char>(text.begin(), text.end());
}

std::string encoded(std::string const& text, unsigned long lineLength, unsigned long start = 0)
{
    std::vector<unsigned char> out;
    zkEncodeBase64().encode(out, bytes(text), start, lineLength);
    return std::string(out.begin(), out.end());
}

std::string decoded(std::string const& text, unsigned long start = 0)
{
    std::vector<unsigned char> out;
    zkEncodeBase64().decode(out, bytes(text), start);
    return std::string(out.begin(), out.end());
}

} // namespace

TEST(zkEncodeBase64, EncodesGroupsWithPadding)
{
    struct Case {
        char const* text;
        char const* base64;
    } const cases[] = {{"Man", "TWFu"}, {"Ma", "TWE="}, {"M", "TQ=="}, {"", ""}};
    for (auto const& c : cases) {
        EXPECT_EQ(encoded(c.text, zkEncodeConstants::kInsertNoLineBreaks), c.base64);
        // With line length 76 even a short last line ends in a newline, so "TWFu" becomes
        // "TWFu\n", while empty input gives no newline at all.
        EXPECT_EQ(encoded(c.text, 76), *c.text ? std::string(c.base64) + "\n" : "");
        EXPECT_EQ(decoded(c.base64), c.text);
    }
}

TEST(zkEncodeBase64, LineBreaksFollowWholeGroups)
{
    // 57 bytes are 19 groups of 3, and 19 * 4 = 76 characters fill one line exactly; the newline
    // makes 77.
    std::string const line = encoded(std::string(57, 'a'), 76);
    EXPECT_EQ(line.size(), 77u);
    EXPECT_EQ(line.back(), '\n');
    std::string const twoLines = encoded(std::string(58, 'a'), 76);
    ASSERT_EQ(twoLines.size(), 77u + 5u);
    EXPECT_EQ(twoLines.substr(77), "YQ==\n");
    // A line shorter than one group still holds one group.
    EXPECT_EQ(encoded("ManMan", 2), "TWFu\nTWFu\n");
}

TEST(zkEncodeBase64, DecodingSkipsCharactersOutsideTheAlphabet)
{
    EXPECT_EQ(decoded("TWE=\n"), "Ma");
    EXPECT_EQ(decoded("TW\nE=\r\n"), "Ma");
    EXPECT_EQ(decoded("TWFu"), "Man");
    // The lone trailing T carries just 6 bits, too few for a byte, so it adds nothing.
    EXPECT_EQ(decoded("TWFuT"), "Man");
}

TEST(zkEncodeBase64, StartAtOrPastTheEndAppendsNothing)
{
    EXPECT_EQ(encoded("Man", 0, 3), "");
    EXPECT_EQ(encoded("Man", 0, 9), "");
    EXPECT_EQ(decoded("TWFu", 4), "");
    EXPECT_EQ(encoded("xMan", 0, 1), "TWFu");
}

TEST(zkEncodeBase64, RoundTripOfEveryByteValue)
{
    std::vector<unsigned char> all;
    for (int i = 0; i < 256; ++i)
        all.push_back(static_cast<unsigned char>(i));
    std::vector<unsigned char> text;
    // 256 bytes are 85 whole groups and one byte over, so this text has both line breaks and "=="
    // padding for the decoder to handle.
    zkEncodeBase64().encode(text, all, 0, 64);
    std::vector<unsigned char> back;
    zkEncodeBase64().decode(back, text, 0);
    EXPECT_EQ(back, all);
}
