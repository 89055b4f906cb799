/*
 * Checks zkEncodeAscii85 in both directions: known encodings, line breaks, round trips, and input
 * the decoder has to refuse.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zkEncodeAscii85.h"
#include "zkException.h"

using namespace zkGRAPH;

namespace {

using Bytes = std::vector<unsigned char>;

Bytes bytesOf(std::string const& text) { return Bytes(text.begin(), text.end()); }
std::string textOf(Bytes const& bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST(zkEncodeAscii85, KnownEncodings)
{
    // Four bytes become five characters, and a rest of n bytes becomes n + 1, so \"Man\" gives
    // four. A group of four zero bytes is shortened to z.
    struct Case {
        Bytes in;
        unsigned long start;
        std::string out;
    } const cases[] = {
        {{0, 0, 0, 0}, 0, "<~z~>"},
        {bytesOf("Man "), 0, "<~9jqo^~>"},
        {bytesOf("Man"), 0, "<~9jqo~>"},
        {bytesOf("M"), 0, "<~9`~>"},
        {bytesOf("xxMan "), 2, "<~9jqo^~>"},
        {bytesOf("ab"), 2, ""},
        {{}, 0, ""},
    };
    for (auto const& c : cases) {
        zkEncodeAscii85 encoder;
        Bytes out;
        encoder.encode(out, c.in, c.start, 0);
        EXPECT_EQ(textOf(out), c.out);
    }
}

TEST(zkEncodeAscii85, LineLengthBreaksLines)
{
    zkEncodeAscii85 encoder;
    Bytes out;
    // The opening delimiter counts towards the line: <~9jqo fills the six places, and the fifth
    // character of the group moves to the next line.
    encoder.encode(out, bytesOf("Man Man "), 0, 6);
    EXPECT_EQ(textOf(out), "<~9jqo\n^9jqo^\n~>");
    // A break never falls between the two characters of the closing delimiter.
    Bytes whole;
    // The encoded line has nine characters and exceeds the limit of 8, because ~> is kept
    // together.
    encoder.encode(whole, bytesOf("Man "), 0, 8);
    EXPECT_EQ(textOf(whole), "<~9jqo^~>");
}

TEST(zkEncodeAscii85, RoundTripsAndSkipsWhiteSpace)
{
    Bytes all;
    for (int i = 0; i < 256; ++i)
        all.push_back(static_cast<unsigned char>(i));
    // The sizes cover whole groups and rests of one, two and three bytes; 255 is 63 groups and
    // three bytes.
    for (std::size_t size : {0u, 1u, 2u, 3u, 4u, 5u, 255u, 256u}) {
        Bytes const in(all.begin(), all.begin() + static_cast<long>(size));
        zkEncodeAscii85 encoder;
        Bytes encoded;
        encoder.encode(encoded, in, 0, 10);
        Bytes back;
        encoder.decode(back, encoded, 0);
        EXPECT_EQ(back, in) << size;
    }
    zkEncodeAscii85 decoder;
    Bytes back;
    // Text outside the delimiters is ignored, as is white space within a group.
    decoder.decode(back, bytesOf("junk <~9j qo\r\n^\t~> more"), 0);
    EXPECT_EQ(textOf(back), "Man ");
}

TEST(zkEncodeAscii85, BadInputThrows)
{
    // In order: a z inside a group, a ~ without its >, a character above the range, and an end
    // right after the ~.
    for (std::string const text : {"<~9jzqo~>", "<~9jqo~x", "<~9jqo{~>", "<~9jqo~"}) {
        zkEncodeAscii85 decoder;
        Bytes out;
        EXPECT_THROW(decoder.decode(out, bytesOf(text), 0), zkException) << text;
    }
    zkEncodeAscii85 decoder;
    Bytes out;
    decoder.decode(out, bytesOf("no delimiter"), 0);
    EXPECT_TRUE(out.empty());
}

}  // namespace
