/*
 * Exercises the host's value types without a running host: text kept as UTF-16 units, numbers,
 * containers of typed entries, and the data value that offers one content as text, number or
 * container. Rows of a table go through one conversion and name themselves when they fail, while
 * the other tests change a single object step by step, so the order of their statements matters.
 * Expected values are written out as units or bytes and not computed, which keeps a conversion
 * from being checked against itself. The last tests pin down what a caller gets when it asks past
 * the end of a list or has no host.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <zkplatform/fmx.h>

using namespace zkplatform;

namespace {

// assignWide gets a bare pointer, so a zero character inside the text would end it there; no row
// may hold one.
HostText wide(std::wstring const& text)
{
    HostText t;
    t.assignWide(text.c_str());
    return t;
}

HostData textData(std::string const& utf8)
{
    HostData d;
    d.setAsText(HostText::fromUTF8(utf8), HostLocale(), HostData::kNativeText);
    return d;
}

} // namespace

TEST(HostText, WideCharactersBecomeValidUTF16)
{
    struct Case {
        char const* name;
        std::wstring in;
        std::u16string units;
    };
    // The casts need a wchar_t of 32 bits. U+1F600 less 0x10000 is 0xF600: its upper ten bits,
    // 0x3D, give 0xD83D and its lower ten, 0x200, give 0xDE00. A half without its partner becomes
    // one U+FFFD, so two halves in the wrong order become two.
    std::vector<Case> const cases = {
        {"latin and euro", L"a\u00E9\u20AC", u"a\u00E9\u20AC"},
        {"character above the BMP becomes a pair", std::wstring(1, wchar_t(0x1F600)), u"\xD83D\xDE00"},
        {"pair given as two halves stays", std::wstring{wchar_t(0xD83D), wchar_t(0xDE00)}, u"\xD83D\xDE00"},
        {"lone high half", std::wstring{L'x', wchar_t(0xD83D)}, u"x\xFFFD"},
        {"lone low half", std::wstring{wchar_t(0xDE00), L'y'}, u"\xFFFDy"},
        {"halves in the wrong order", std::wstring{wchar_t(0xDE00), wchar_t(0xD83D)}, u"\xFFFD\xFFFD"},
        {"beyond Unicode", std::wstring(1, wchar_t(0x110000)), u"\xFFFD"},
    };
    for (Case const& c : cases)
        EXPECT_EQ(wide(c.in).units(), c.units) << c.name;
}

TEST(HostText, UTF8BothWays)
{
    struct Case {
        char const* name;
        std::u16string units;
        std::string utf8;
    };
    std::vector<Case> const cases = {
        {"ascii", u"abc", "abc"},
        {"two and three bytes", u"\u00E9\u20AC", "\xC3\xA9\xE2\x82\xAC"},
        {"pair joined to four bytes", u"\xD83D\xDE00", "\xF0\x9F\x98\x80"},
    };
    // Each row runs in both directions, so only text that survives the round trip belongs in the
    // table; lossy input is checked below it.
    for (Case const& c : cases) {
        EXPECT_EQ(HostText(c.units).toUTF8(), c.utf8) << c.name;
        EXPECT_EQ(HostText::fromUTF8(c.utf8).units(), c.units) << c.name;
    }
    EXPECT_EQ(HostText(u"a\xD800").toUTF8(), "a\xEF\xBF\xBD") << "lone half leaves as U+FFFD";
    EXPECT_EQ(HostText::fromUTF8("a\xC3").units(), u"a\xFFFD") << "cut sequence";
    // The z also ends the hex escape: a letter from a to f there would be read as part of the
    // number.
    EXPECT_EQ(HostText::fromUTF8("\xFFz").units(), u"\xFFFDz") << "invalid lead byte";
    // One U+FFFD for each byte that is no part of UTF-8, as a message shows each as \xHH.
    EXPECT_EQ(HostText::fromUTF8("\xED\xA0\x80").units(), u"\xFFFD\xFFFD\xFFFD") << "encoded surrogate";
    // Decoded loosely, C0 A2 would be 0x22, a plain quotation mark.
    EXPECT_EQ(HostText::fromUTF8("\xC0\xA2").units(), u"\xFFFD\xFFFD") << "overlong quotation mark";
}

TEST(HostText, FindDeleteAndCopyStayInRange)
{
    HostText text(u"name( a ; b )");
    HostText open;
    open.assign("(", HostText::kEncodingNative);
    // The bracket is unit 4, so a search from 5 misses it, and a start past the end finds nothing.
    EXPECT_EQ(text.find(open, 0), 4u);
    EXPECT_EQ(text.find(open, 5), HostText::kNotFound);
    EXPECT_EQ(text.find(open, 99), HostText::kNotFound);
    text.deleteText(4, text.getSize() - 4);
    EXPECT_EQ(text.units(), u"name");
    text.deleteText(10, 3);
    EXPECT_EQ(text.units(), u"name");

    HostText copy;
    // The count is cut to the four units left after position 2; a start past the end, as below,
    // leaves the target empty, not with its old "cdef".
    copy.setText(HostText(u"abcdef"), 2, 100);
    EXPECT_EQ(copy.units(), u"cdef");
    copy.setText(HostText(u"abc"), 7, 1);
    EXPECT_EQ(copy.getSize(), 0u);

    // The nines are sentinels: from position 1 only y is left, though four units are asked for.
    uint16_t buffer[4] = {9, 9, 9, 9};
    HostText(u"xy").getUnicode(buffer, 1, 4);
    EXPECT_EQ(buffer[0], u'y');
    EXPECT_EQ(buffer[1], 9) << "nothing written past the text";
}

TEST(HostData, NumberViewOfTexts)
{
    struct Case {
        char const* text;
        double number;
        int32_t asLong;
    };
    // The longest numeric beginning counts, after leading spaces, and none gives 0. The whole
    // number drops the fraction towards zero, so -2.75 gives -2 and not -3, and 1e300 stops at
    // INT32_MAX.
    std::vector<Case> const cases = {
        {"12", 12, 12},       {"-3", -3, -3},     {" 2.75", 2.75, 2},  {"-2.75", -2.75, -2},
        {"1e3", 1000, 1000},  {"abc", 0, 0},      {"", 0, 0},          {"7px", 7, 7},
        {"1e300", 1e300, INT32_MAX},
    };
    for (Case const& c : cases) {
        HostFixed const n = textData(c.text).getAsNumber();
        EXPECT_DOUBLE_EQ(n.asDouble(), c.number) << c.text;
        EXPECT_EQ(n.asLong(), c.asLong) << c.text;
    }
}

TEST(HostData, TextViewOfNumbersAndStoredValuesReplaceEachOther)
{
    HostData d;
    HostFixed n;
    n.assignDouble(3);
    d.setAsNumber(n, HostData::kNativeNumber);
    EXPECT_EQ(d.getAsText().toUTF8(), "3");
    n.assignDouble(0.5);
    d.setAsNumber(n, HostData::kNativeNumber);
    EXPECT_EQ(d.getAsText().toUTF8(), "0.5");

    ContainerData c;
    c.add(TypeCode::fromText("JPEG"), 2, "ab");
    d.setBinaryData(c, true);
    EXPECT_EQ(d.getKind(), HostData::Kind::Binary);
    EXPECT_EQ(d.getAsText().getSize(), 0u);
    d.setAsText(HostText(u"t"), d.getLocale(), HostData::kNativeText);
    EXPECT_EQ(d.getBinaryData().getCount(), 0) << "the text replaced the container";

    // A container handed over holds what a copied one holds, and replaces the text too.
    ContainerData handed = c;
    d.setBinaryData(std::move(handed), true);
    EXPECT_EQ(d.getKind(), HostData::Kind::Binary);
    ASSERT_EQ(d.getBinaryData().getCount(), 1);
    EXPECT_EQ(d.getBinaryData().entries()[0].type, TypeCode::fromText("JPEG"));
    EXPECT_EQ(d.getBinaryData().entries()[0].bytes, (std::vector<uint8_t>{'a', 'b'}));
    EXPECT_EQ(d.getAsText().getSize(), 0u);
}

TEST(ContainerData, EntriesInOrderWithSizeAndFileName)
{
    ContainerData c;
    EXPECT_EQ(c.getIndex(TypeCode::fromText("PDF ")), -1);
    EXPECT_EQ(c.add(TypeCode::fromText("PDF "), 3, "pdf"), kHostNoError);
    EXPECT_EQ(c.add(TypeCode::fromText("JPEG"), 0, nullptr), kHostNoError);
    // Four bytes announced with a null pointer are refused, whereas the empty entry above is
    // accepted. The count of 4 below shows that the refusal added nothing.
    EXPECT_NE(c.add(TypeCode::fromText("PNGf"), 4, nullptr), kHostNoError);
    EXPECT_EQ(c.addSIZEData(int16_t(400), int16_t(-2)), kHostNoError);
    EXPECT_EQ(c.addFNAMData(HostText(u"caf\u00E9")), kHostNoError);
    ASSERT_EQ(c.getCount(), 4);
    EXPECT_EQ(c.getIndex(TypeCode::fromText("JPEG")), 1);
    EXPECT_EQ(c.getIndex(TypeCode::fromText("SIZE")), 2);
    // Two 16-bit values, high byte first: 400 is 0x0190 and -2 is 0xFFFE.
    EXPECT_EQ(c.entries()[2].bytes, (std::vector<uint8_t>{0x01, 0x90, 0xFF, 0xFE}));
    EXPECT_EQ(c.entries()[3].bytes, (std::vector<uint8_t>{'c', 'a', 'f', 0xC3, 0xA9}));
}

TEST(HostDataList, PositionsPastTheEndThrow)
{
    HostDataList list;
    EXPECT_TRUE(list.isEmpty());
    list.push(textData("5"));
    EXPECT_EQ(list.atAsNumber(0).asLong(), 5);
    EXPECT_THROW(list.atAsText(1), std::out_of_range);
}

TEST(CalcEnv, WithoutHostEveryRequestFails)
{
    CalcEnv env(nullptr);
    HostData result;
    EXPECT_EQ(env.evaluate(HostText(u"Get(FilePath)"), result), kHostUnknownCalculation);
    EXPECT_NE(env.registerExternalFunction(TypeCode('z', 'k', 'G', 'R'), 0, HostText(), HostText(), 0,
                                           0, 0, nullptr),
              kHostNoError);
}
