#include <zkplatform/utf.h>

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace zkplatform {
namespace {

struct Utf8Case {
  std::string_view bytes;
  std::size_t at;
  int length;  // 0: not well formed
  char32_t value;
};

// The shaper reads each character where a cluster starts; the strict check reads them one after
// the other: both take the same lengths.
const Utf8Case kUtf8Cases[] = {
    {"a", 0, 1, U'a'},
    {"x\xC3\xA9y", 1, 2, U'\u00E9'},
    {"\xE4\xB8\xAD\xE6\x96\x87", 3, 3, U'\u6587'},
    {"\xF0\x9F\x98\x80", 0, 4, U'\U0001F600'},
    {"\xF4\x8F\xBF\xBF", 0, 4, U'\U0010FFFF'},
    {"\xE4\xB8", 0, 0, 0},          // cut by the end
    {"\xC3(", 0, 0, 0},             // no continuation byte
    {"\xC0\xAF", 0, 0, 0},          // overlong
    {"\xE0\x80\xAF", 0, 0, 0},      // overlong
    {"\xED\xA0\x80", 0, 0, 0},      // a surrogate
    {"\xF4\x90\x80\x80", 0, 0, 0},  // above U+10FFFF
    {"\x80", 0, 0, 0},              // a continuation byte first
    {"a", 1, 0, 0},                 // past the end
};

TEST(UtfTest, Utf8SequencesAndTheirLengths) {
  for (const Utf8Case& c : kUtf8Cases) {
    char32_t value = 0;
    EXPECT_EQ(decodeUtf8At(c.bytes, c.at, value), c.length) << testing::PrintToString(std::string(c.bytes));
    if (c.length > 0) {
      EXPECT_EQ(value, c.value);
    }
  }
}

TEST(UtfTest, WholeTextsDecodeOrFail) {
  std::u32string out;
  EXPECT_TRUE(decodeUtf8("a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80", out));
  EXPECT_EQ(out, U"a\u00E9\u4E2D\U0001F600");
  std::string back;
  for (char32_t c : out) appendUtf8(c, back);
  EXPECT_EQ(back, "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80");
  EXPECT_FALSE(decodeUtf8("ok\xE4\xB8", out));
}

struct Utf16Case {
  std::u16string units;
  std::size_t at;
  char32_t value;
  std::size_t next;
};

const Utf16Case kUtf16Cases[] = {
    {u"a", 0, U'a', 1},
    {u"\u4E2D\u6587", 1, U'\u6587', 2},
    {u"x\xD83D\xDE00", 1, U'\U0001F600', 3},
    {std::u16string{0xD83D}, 0, 0xFFFD, 1},             // a lead at the end
    {std::u16string{0xD83D, u'a'}, 0, 0xFFFD, 1},       // a lead without its trail
    {std::u16string{0xDE00, 0xD83D}, 0, 0xFFFD, 1},     // a trail first
    {std::u16string{0xD83D, 0xD83D, 0xDE00}, 1, U'\U0001F600', 3},
};

TEST(UtfTest, Utf16CharactersAndLoneSurrogates) {
  for (const Utf16Case& c : kUtf16Cases) {
    std::size_t next = 0;
    EXPECT_EQ(decodeUtf16At(c.units.data(), c.units.size(), c.at, next), c.value);
    EXPECT_EQ(next, c.next);
  }
}

}  // namespace
}  // namespace zkplatform
