#include <gtest/gtest.h>

#include <string>

#include "zkLatin1.h"

namespace {

struct zkCharCase {
    wchar_t wide;
    char narrow;    // zkLatin1::narrow
    char truncated; // zkLatin1::truncateLow8
};

// Each character beyond Latin-1 narrows to '?'; truncation keeps the low byte
// unless that byte is NUL, '/' or ':'.
zkCharCase const kCharCases[] = {
    { L'A', 'A', 'A' },
    { 0x00, '\0', '\0' },
    { 0x7F, '\x7F', '\x7F' },
    { 0x80, '\x80', '\x80' },
    { 0xE9, '\xE9', '\xE9' },
    { 0xFF, '\xFF', '\xFF' },
    { 0x0100, '?', '?' },    // low byte NUL would end a C text early
    { 0x012F, '?', '?' },    // low byte '/' would forge a path separator
    { 0x013A, '?', '?' },    // low byte ':' would forge an old-style separator
    { 0x012E, '?', '.' },
    { 0x20AC, '?', '\xAC' }, // euro keeps its low byte
    { 0x1F600, '?', '?' },   // low byte 0x00
    { 0x1F62F, '?', '?' },   // low byte '/'
    { static_cast<wchar_t>(-1), '?', '\xFF' },
};

TEST(zkLatin1Test, SingleCharacterTable)
{
    for (zkCharCase const& c : kCharCases) {
        SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<unsigned>(c.wide));
        EXPECT_EQ(zkLatin1::narrow(c.wide), c.narrow);
        EXPECT_EQ(zkLatin1::truncateLow8(c.wide), c.truncated);
    }
}

TEST(zkLatin1Test, EveryByteWidensUnsignedAndNarrowsBack)
{
    for (int b = 0; b < 256; ++b) {
        char const c = static_cast<char>(b);
        wchar_t const w = zkLatin1::widen(c);
        EXPECT_EQ(static_cast<int>(w), b);
        EXPECT_EQ(zkLatin1::narrow(w), c);
        EXPECT_EQ(zkLatin1::truncateLow8(w), c);
    }
}

TEST(zkLatin1Test, StringsKeepEveryCharacterEmbeddedNulsIncluded)
{
    std::string const narrow("a\0\xE9z", 4);
    std::wstring const wide = zkLatin1::widen(narrow);
    ASSERT_EQ(wide.size(), 4u);
    EXPECT_EQ(wide, (std::wstring{ L'a', 0, 0xE9, L'z' }));
    EXPECT_EQ(zkLatin1::narrow(wide), narrow);

    std::wstring const mixed{ L'x', 0x20AC, 0x0100, 0x012F, L'y' };
    EXPECT_EQ(zkLatin1::narrow(mixed), "x???y");
    EXPECT_EQ(zkLatin1::truncateLow8(mixed), "x\xAC??y");
    EXPECT_EQ(zkLatin1::widen(std::string()), L"");
    EXPECT_EQ(zkLatin1::narrow(std::wstring()), "");
}

} // namespace
