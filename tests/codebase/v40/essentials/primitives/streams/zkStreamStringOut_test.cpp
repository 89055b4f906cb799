/*
 * Checks the text stream by writing through its inserters, raw writes and setString, then reading
 * the result back with getString, getBuffer or getSize. Each test works on streams of its own, so
 * base, notation, width and write position can't leak from one test to the next. The expected
 * texts are Latin-1 bytes or wide strings, which is why the accented letter appears as 0xE9 in
 * both.
 */
#include <gtest/gtest.h>

#include <locale>
#include <string>
#include <ostream>

#include "zkStreamConstants.h"
#include "zkStreamStringOut.h"
#include "zkException.h"
#include <functional>
#include <vector>

using namespace zkGRAPH;

namespace {

TEST(zkStreamStringOut, AppendsEveryKindOfValue)
{
    zkStreamStringOut out;
    // Inserting a null text must add nothing: the newline follows 1.23457e+06 directly. A plain
    // standard stream gives no such guarantee for a null char pointer.
    char const* nothing = nullptr;
    out << zkString_v3(L"caf\u00E9") << " " << 'x' << -12L << " " << 0.1 << " " << 1234567.0
        << nothing << std::endl << 2.5;
    zkString_v3 const text = out.getString();
    EXPECT_EQ(std::wstring(L"caf\u00E9 x-12 0.1 1.23457e+06\n2.5"), text.getWStringSTL());
    EXPECT_EQ(zkString_v3::kEncodingUndefined, text.getEncoding());
}

// Held by the std::locale it is passed to, which deletes it with the last locale that uses it.
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // One group size of three, so a stream using this facet would print 1000000 as 1.000.000.
    std::string do_grouping() const override { return "\3"; }
};

TEST(zkStreamStringOut, NumbersIgnoreTheGlobalLocale)
{
    // A global locale with a decimal comma and grouping must not reach the text.
    std::locale const previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    // Must be built while the comma locale is global, since standard streams pick up the global
    // locale at construction.
    zkStreamStringOut out;
    out << 1.5 << " " << 1000000L;
    // Put back before the check, so that neither the comparison nor later tests run under the
    // comma locale.
    std::locale::global(previous);
    EXPECT_EQ("1.5 1000000", out.getString().getStringSTL());
}

TEST(zkStreamStringOut, StartsEmpty)
{
    zkStreamStringOut const out;
    EXPECT_TRUE(out.getString().isEmpty());
}

TEST(zkStreamStringOut, FormattingSettings)
{
    struct Case {
        std::function<void(zkStreamStringOut&)> write;
        std::string text;
    };
    // Base 7 and notation 9 are no known settings and leave the default output, 255 and 0.5. Width
    // 5 pads just the next insertion: the first 42 becomes 00042, while the blank and the second
    // 42 stay unpadded.
    Case const cases[] = {
        {[](zkStreamStringOut& o) { o.setPrecision(6); o << 0.1; }, "0.1"},
        {[](zkStreamStringOut& o) { o.setNotation(zkStreamConstants::kFixed); o.setPrecision(2); o << 3.14159; },
         "3.14"},
        {[](zkStreamStringOut& o) {
             o.setNotation(zkStreamConstants::kScientific);
             o.setPrecision(2);
             o << 3.14159;
         },
         "3.14e+00"},
        {[](zkStreamStringOut& o) { o.setBase(zkStreamConstants::kHex); o << 255L; }, "ff"},
        {[](zkStreamStringOut& o) { o.setBase(zkStreamConstants::kOct); o << 8UL; }, "10"},
        {[](zkStreamStringOut& o) { o.setBase(7); o << 255L; }, "255"},
        {[](zkStreamStringOut& o) { o.setNotation(9); o << 0.5; }, "0.5"},
        {[](zkStreamStringOut& o) {
             o.saveFlags();
             o.setNotation(zkStreamConstants::kFixed);
             o.restoreFlags();
             o << 0.5;
         },
         "0.5"},
        {[](zkStreamStringOut& o) {
             o.setFieldWidth(5);
             o.setFillCharacter('0');
             o << 42L << ' ' << 42L;
         },
         "00042 42"},
        {[](zkStreamStringOut& o) { o << static_cast<unsigned char>(0xE9); }, "\xE9"},
    };
    for (Case const& c : cases) {
        zkStreamStringOut out;
        c.write(out);
        EXPECT_EQ(out.getString().getStringSTL(), c.text);
    }
}

TEST(zkStreamStringOut, UnformattedWrites)
{
    zkStreamStringOut out;
    // The explicit length decides, not the literal: zero bytes are written and the call still
    // succeeds.
    EXPECT_TRUE(out.write("ab\0c", 0));
    EXPECT_TRUE(out.write(std::vector<unsigned char>()));
    EXPECT_EQ(out.getSize(), 0u);
    // Three bytes including the NUL, then two from the vector, make the size of 5 below.
    EXPECT_TRUE(out.write("a\0b", 3));
    EXPECT_TRUE(out.write(std::vector<unsigned char>{'x', 'y'}));
    EXPECT_EQ(out.getSize(), 5u);
    EXPECT_EQ(out.getBuffer()->str(), std::string("a\0bxy", 5));
}

TEST(zkStreamStringOut, AppendingAnotherStreamTakesItsWholeText)
{
    zkStreamStringOut other;
    other << "abc";
    zkStreamStringOut out;
    out << "1";
    EXPECT_TRUE(out.write(other));
    // The second append gets the full text again, so reading the source neither consumes it nor
    // moves its start.
    EXPECT_TRUE(out.write(other));
    EXPECT_EQ(out.getString().getStringSTL(), "1abcabc");
    EXPECT_EQ(other.getSize(), 3u);
}

TEST(zkStreamStringOut, SetStringRewritesFromTheStart)
{
    zkStreamStringOut out;
    out << "something";
    out.setString(zkString_v3(L"abc"));
    EXPECT_EQ(out.getSize(), 3u);
    // After setString the write position is at the start, so X replaces the a instead of following
    // the c.
    out << 'X';
    EXPECT_EQ(out.getString().getStringSTL(), "Xbc");
}

}  // namespace
