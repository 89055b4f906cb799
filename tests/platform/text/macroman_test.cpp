/*
 * Checks the Mac Roman conversion in both directions: single bytes against known characters, all
 * 256 bytes there and back, and text that the set cannot hold. Encoding reports through an
 * optional flag whether every character found a byte.
 */
#include <zkplatform/macroman.h>

#include <gtest/gtest.h>

namespace zkplatform {
namespace {

TEST(MacRoman, UpperHalfFollowsTheCurrentMapping) {
  struct Case {
    unsigned char byte;
    char32_t character;
  };
  // 0xDB gives the euro sign, which is why the currency sign U+00A4 counts as outside the set
  // further down.
  const Case cases[] = {{0x41, U'A'},      {0x7F, 0x7F},      {0x80, 0x00C4}, {0xA5, 0x2022},
                        {0xBD, 0x03A9},    {0xC6, 0x2206},    {0xCA, 0x00A0}, {0xDB, 0x20AC},
                        {0xDE, 0xFB01},    {0xF0, 0xF8FF},    {0xF5, 0x0131}, {0xFF, 0x02C7}};
  for (const auto& c : cases) EXPECT_EQ(macRomanToUnicode(c.byte), c.character) << int(c.byte);
}

TEST(MacRoman, EveryByteRoundTrips) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  std::u16string text = decodeMacRoman(all);
  ASSERT_EQ(text.size(), 256u);
  // Starts false, so the true expected below has to be written by the call.
  bool complete = false;
  EXPECT_EQ(encodeMacRoman(text, '?', &complete), all);
  EXPECT_TRUE(complete);
}

TEST(MacRoman, CharactersOutsideTheSetAreReplaced) {
  struct Case {
    std::u16string text;
    std::string bytes;
  };
  const Case cases[] = {
      {u"a\u00A4b", "a?b"},              // currency sign: not in the set
      {u"\u0100", "?"},
      {u"x\U0001F600y", "x?y"},          // a pair is one character
      {std::u16string{0xD800}, "?"},     // lone surrogate
      {std::u16string{0xDC00, u'z'}, "?z"},
  };
  for (const auto& c : cases) {
    // Starts true for the opposite reason: only the call can make it false.
    bool complete = true;
    EXPECT_EQ(encodeMacRoman(c.text, '?', &complete), c.bytes);
    EXPECT_FALSE(complete);
  }
  // The replacement is '#' here, and must not appear because the euro sign has a byte.
  EXPECT_EQ(encodeMacRoman(u"\u20AC", '#'), "\xDB");
}

}  // namespace
}  // namespace zkplatform
