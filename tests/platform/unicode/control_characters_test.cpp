#include <zkplatform/control_characters.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using zkplatform::escapedControls;

// What a terminal would take for a command (an escape, a bell, a control sequence introducer,
// in their 7-bit, their UTF-8 and their lone 8-bit forms) is shown, and so is every byte that is
// no part of UTF-8; tab and line ends and every other character stay as they are.
TEST(ControlCharacters, BytesShowEachControlAndKeepEveryOtherByte)
{
    struct {
        std::string given, shown;
    } const cases[] = {
        {"plain.zkg", "plain.zkg"},
        {"\x1b]0;title\x07.zkg", "\\x1b]0;title\\x07.zkg"},
        {"\x1b[2J", "\\x1b[2J"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\x7f", "\\x7f"},
        {"\x01\x1f", "\\x01\\x1f"},
        {"tab\tline\nreturn\r", "tab\tline\nreturn\r"},
        {"\xc2\x80 \xc2\x9b" "2J \xc2\x9f", "\\x80 \\x9b2J \\x9f"},
        {"\xc2\xa0\xc3\xa4\xc3\x9f\xe2\x82\xac", "\xc2\xa0\xc3\xa4\xc3\x9f\xe2\x82\xac"},  // no-break space, ä, ß, €
        {"shot\xff.png", "shot\\xff.png"},
        {"no\x9b" "2J", "no\\x9b2J"},
        {"\x9b\xc2", "\\x9b\\xc2"},  // a stray continuation byte, a lead byte at the end
        {"\xc2\xc2\x9b", "\\xc2\\x9b"},
        {"\xc0\xa2", "\\xc0\\xa2"},  // an overlong quotation mark
    };
    for (auto const& c : cases)
        EXPECT_EQ(escapedControls(std::string_view(c.given)), c.shown) << c.shown;
}

TEST(ControlCharacters, CodePointsFollowTheSameRule)
{
    std::u32string const given = U"a\u001b[2J\u0007\u007f\u0080\u009b\u009f\u00a0\t\n\r\U0001F600";
    EXPECT_EQ(escapedControls(std::u32string_view(given)), U"a\\x1b[2J\\x07\\x7f\\x80\\x9b\\x9f\u00a0\t\n\r\U0001F600");
    for (char32_t c = 0; c < 0x100; ++c)
        EXPECT_EQ(zkplatform::isEscapedControl(c), (c < 0x20 && c != U'\t' && c != U'\n' && c != U'\r') ||
                                                        (c >= 0x7F && c <= 0x9F))
            << unsigned(c);
}

}  // namespace
