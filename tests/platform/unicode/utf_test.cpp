#include <zkplatform/utf.h>

#include <zkplatform/control_characters.h>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <optional>
#include <vector>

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

// Every byte of an ill-formed text as \xHH, the way a message shows it.
std::string everyByteEscaped(std::string_view bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string shown;
  for (char b : bytes) {
    const auto c = static_cast<unsigned char>(b);
    shown += {'\\', 'x', kDigits[c >> 4], kDigits[c & 0xF]};
  }
  return shown;
}

// One sequence each: well formed (the value) or not (nothing); every byte of one that is not
// is no part of UTF-8, and every byte of one that is, is.
struct SequenceCase {
  const char* what;
  std::string bytes;
  std::optional<char32_t> value;
};

std::vector<SequenceCase> sequenceCases() {
  std::vector<SequenceCase> cases = {
      {"NUL", std::string(1, '\0'), U'\0'},
      {"last of one byte", "\x7F", 0x7F},
      {"first of two bytes", "\xC2\x80", 0x80},
      {"last of two bytes", "\xDF\xBF", 0x7FF},
      {"first of three bytes", "\xE0\xA0\x80", 0x800},
      {"last before the surrogates", "\xED\x9F\xBF", 0xD7FF},
      {"first after the surrogates", "\xEE\x80\x80", 0xE000},
      {"last of three bytes", "\xEF\xBF\xBF", 0xFFFF},
      {"first of four bytes", "\xF0\x90\x80\x80", 0x10000},
      {"last of Unicode", "\xF4\x8F\xBF\xBF", 0x10FFFF},
      {"overlong two bytes (NUL)", "\xC0\x80", std::nullopt},
      {"overlong two bytes (quotation mark)", "\xC0\xA2", std::nullopt},
      {"overlong two bytes (largest)", "\xC1\xBF", std::nullopt},
      {"overlong three bytes (NUL)", "\xE0\x80\x80", std::nullopt},
      {"overlong three bytes (largest)", "\xE0\x9F\xBF", std::nullopt},
      {"overlong four bytes (NUL)", "\xF0\x80\x80\x80", std::nullopt},
      {"overlong four bytes (largest)", "\xF0\x8F\xBF\xBF", std::nullopt},
      {"first surrogate", "\xED\xA0\x80", std::nullopt},
      {"last surrogate", "\xED\xBF\xBF", std::nullopt},
      {"a surrogate pair in three bytes each", "\xED\xA0\xBD\xED\xB8\x80", std::nullopt},
      {"first past U+10FFFF", "\xF4\x90\x80\x80", std::nullopt},
      {"lead F5", "\xF5\x80\x80\x80", std::nullopt},
      {"lead F7", "\xF7\xBF\xBF\xBF", std::nullopt},
      {"five bytes", "\xF8\x88\x80\x80\x80", std::nullopt},
      {"FE", "\xFE", std::nullopt},
      {"FF", "\xFF", std::nullopt},
      {"FF FE", "\xFF\xFE", std::nullopt},
      {"stray 80", "\x80", std::nullopt},
      {"stray BF", "\xBF", std::nullopt},
      {"stray 9B (the 8-bit control sequence introducer's byte)", "\x9B", std::nullopt},
      {"two bytes, second a lead", "\xC3\xC3", std::nullopt},
      {"three bytes, third a lead", "\xE2\x82\xE2", std::nullopt},
  };
  // Each well-formed sequence of more than one byte, cut after each of its bytes but the last.
  const std::size_t whole = cases.size();
  for (std::size_t i = 0; i < whole; ++i) {
    if (!cases[i].value || cases[i].bytes.size() < 2) continue;
    for (std::size_t keep = 1; keep < cases[i].bytes.size(); ++keep)
      cases.push_back({cases[i].what, cases[i].bytes.substr(0, keep), std::nullopt});
  }
  return cases;
}

TEST(UtfTest, OneRuleDecodesEncodesAndEscapesEverySequence) {
  for (const SequenceCase& c : sequenceCases()) {
    SCOPED_TRACE(std::string(c.what) + " " + everyByteEscaped(c.bytes));
    char32_t value = 0;
    const int length = decodeUtf8At(c.bytes, 0, value);
    std::u32string decoded;
    if (c.value) {
      EXPECT_EQ(length, int(c.bytes.size()));
      EXPECT_EQ(value, *c.value);
      EXPECT_TRUE(isUtf8(c.bytes));
      EXPECT_TRUE(decodeUtf8(c.bytes, decoded));
      std::string encoded;
      appendUtf8(*c.value, encoded);
      EXPECT_EQ(encoded, c.bytes);
      if (*c.value > 0x9F) {
        EXPECT_EQ(escapedControls(std::string_view(c.bytes)), c.bytes);
      }
    } else {
      EXPECT_EQ(length, 0);
      EXPECT_EQ(firstNonUtf8Byte(c.bytes), 0u);
      EXPECT_EQ(firstNonUtf8Byte("ok " + c.bytes), 3u);
      EXPECT_FALSE(decodeUtf8(c.bytes, decoded));
      EXPECT_EQ(escapedControls(std::string_view(c.bytes)), everyByteEscaped(c.bytes));
    }
  }
}

// What is written is what the decoder takes back: no surrogate and nothing past U+10FFFF, which
// become U+FFFD. The bit form alone keeps a surrogate, for the engine's lenient conversions.
TEST(UtfTest, TheEncoderWritesNoValueThatIsNoCharacter) {
  const struct {
    char32_t value;
    std::string written;
    std::string bits;  // empty: none
  } cases[] = {
      {0xD800, "\xEF\xBF\xBD", "\xED\xA0\x80"},
      {0xDFFF, "\xEF\xBF\xBD", "\xED\xBF\xBF"},
      {0x110000, "\xEF\xBF\xBD", ""},
      {0x7FFFFFFF, "\xEF\xBF\xBD", ""},
      {0xFFFD, "\xEF\xBF\xBD", "\xEF\xBF\xBD"},
  };
  for (const auto& c : cases) {
    std::string written;
    appendUtf8(c.value, written);
    EXPECT_EQ(written, c.written) << unsigned(c.value);
    char bits[4];
    EXPECT_EQ(std::string(bits, std::size_t(encodeUtf8(c.value, bits))), c.bits) << unsigned(c.value);
  }
  std::u16string units;
  for (char32_t c : {char32_t(0x41), char32_t(0xD800), char32_t(0x10FFFF), char32_t(0x110000)}) appendUtf16(c, units);
  EXPECT_EQ(units, (std::u16string{0x41, 0xD800, 0xDBFF, 0xDFFF, 0xFFFD}));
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

// The halves of a pair in wide elements join as in UTF-16; a value above U+FFFF is itself.
TEST(UtfTest, WideElementsJoinTheirPairsAsUtf16Does) {
  const std::u32string wide = {0xD83D, 0xDE00, 0xDE00, 0x1F600, 0x110000};
  std::vector<char32_t> read;
  for (std::size_t at = 0; at < wide.size();) read.push_back(decodeUtf16At(wide.data(), wide.size(), at, at));
  EXPECT_EQ(read, (std::vector<char32_t>{0x1F600, 0xFFFD, 0x1F600, 0x110000}));
  for (char32_t c : {char32_t(0xD800), char32_t(0xDFFF), char32_t(0x110000)}) EXPECT_EQ(wholeCharacter(c), 0xFFFDu);
  for (char32_t c : {char32_t(0), char32_t(0xD7FF), char32_t(0xE000), char32_t(0x10FFFF)}) EXPECT_EQ(wholeCharacter(c), c);
}

// Where a refused sequence fails: cut by the end, the last trailing byte that is no continuation,
// the second byte outside its lead's range, or the lead.
TEST(UtfTest, TheByteAtWhichASequenceFails) {
  const struct {
    std::string_view bytes;
    std::size_t at;
    bool cut;
    std::size_t told;
  } cases[] = {
      {"\xC3", 0, true, 0},
      {"a\xE2\x82", 1, true, 1},
      {"\xFF\x80\x80\x80\x80\x80", 0, false, 0},  // six announced, none read
      {"\x80x", 0, false, 0},                        // a continuation byte as lead
      {"\xC0\x80", 0, false, 0},                    // an overlong lead whose trail is fine
      {"\xC3x", 0, false, 1},
      {"\xE0\x80\x80", 0, false, 1},               // overlong
      {"\xED\xA0\x80", 0, false, 1},               // a surrogate
      {"\xF4\x90\x80\x80", 0, false, 1},          // above U+10FFFF
      {"\xF0xx\x80", 0, false, 2},                  // the last bad trailing byte first
      {"\xF0\x90x\x80", 0, false, 2},
      {"\xF0\x90\x80x", 0, false, 3},
      {"\xF5\x80\x80\x80", 0, false, 0},
  };
  for (const auto& c : cases) {
    const Utf8Fault fault = utf8FaultAt(c.bytes, c.at);
    EXPECT_EQ(fault.cut, c.cut) << escapedControls(c.bytes);
    EXPECT_EQ(fault.at, c.told) << escapedControls(c.bytes);
  }
}

}  // namespace
}  // namespace zkplatform
