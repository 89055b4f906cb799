/*
 * Checks zkConverter_MAC, which turns engine geometry, texts, fonts, image types, paths and
 * clipboard contents into the platform's values, and strings back again. Most tests walk a table
 * of cases, and errorOf reduces a thrown zkException to its id, so one table can hold successes,
 * written as 0, next to refusals. unitsOf and bytesOf show a result as raw UTF-16 or UTF-8, where
 * a wrong unit or byte is visible. The tests on zkConverter_MACWorld work on files below a test
 * volume and on a clipboard that putItems has to fill before createClipboardRef opens it for
 * reading.
 */
#include "zkConverter_MAC.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <optional>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <zkplatform/system.h>

#include "../../essentials/externals/zkExternalsTestSupport.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkFontFamily.h"
#include "zkFontSize.h"
#include "zkFontStyle.h"
#include "zkImageProperties.h"
#include "zkLength.h"
#include "zkPoint2D.h"
#include "zkRect2D.h"
#include "zkSize2D.h"
#include "zkTransform2D.h"
#include "zkSerialize.h"

using namespace zkGRAPH;
namespace fs = std::filesystem;

namespace {

// As a length this asks for everything up to the end. It is also the value that makes start +
// length overflow: 2 + ULONG_MAX wraps to 1.
unsigned long const kAll = ULONG_MAX;

// The error id of what the call throws; 0 when it throws nothing.
template <typename Call>
long errorOf(Call call, std::string* dump = nullptr)
{
    // Only a zkException is turned into an id. Any other exception leaves this function and fails
    // the test that called it.
    try {
        call();
    } catch (zkException const& e) {
        // The dump is written only when something is thrown. It includes the variables and
        // constants of the error, so a test can look for the name of the method or argument that
        // was refused.
        if (dump != nullptr)
            *dump = e.serialize(zkSerialize::kTargetXML, zkSerialize::kAddVariablesAndConstants, 1,
                                0, zkString_v3())
                        .getStringSTL();
        return e.getErrorID();
    }
    return 0;
}

// Copies unit by unit, because the engine keeps unsigned short where the expected values are
// char16_t. Surrogates stay as they are, so a lone half can be compared too.
std::u16string unitsOf(zkString_v3 const& text)
{
    std::vector<unsigned short> const& units = text.getUTF16();
    return std::u16string(units.begin(), units.end());
}

// The bytes are compared undecoded, so a replacement character or a wrong sequence cannot hide
// behind a conversion back to characters.
std::string bytesOf(zkString_v3 const& text)
{
    std::vector<unsigned char> const& bytes = text.getUTF8();
    return std::string(bytes.begin(), bytes.end());
}

zkUTF16String cfString(std::u16string units) { return zkUTF16String(std::move(units)); }

} // namespace

TEST(zkConverter_MAC, GeometryKeepsItsValues)
{
    // Four different numbers, so that two exchanged fields would show.
    zkplatform::DrawRect const rect = zkConverter_MAC::toRect(zkRect2D(10, 20, 30, 40));
    EXPECT_EQ((std::vector<double>{rect.x, rect.y, rect.width, rect.height}), (std::vector<double>{10, 20, 30, 40}));
    zkplatform::DrawRect const placed = zkConverter_MAC::toRect(zkPoint2D(1.5, -2), zkSize2D(3, 4));
    EXPECT_EQ((std::vector<double>{placed.x, placed.y, placed.width, placed.height}),
              (std::vector<double>{1.5, -2, 3, 4}));
    // Without a position the rectangle lies at the origin, whether the size comes as two numbers
    // or as a zkSize2D.
    for (zkplatform::DrawRect const& r : {zkConverter_MAC::toRect(7, 8), zkConverter_MAC::toRect(zkSize2D(7, 8))})
        EXPECT_EQ((std::vector<double>{r.x, r.y, r.width, r.height}), (std::vector<double>{0, 0, 7, 8}));
    // A point read as a size gives its x as the width and its y as the height.
    zkConverter_MAC::Size const fromPoint = zkConverter_MAC::toSize(zkPoint2D(5, 6));
    EXPECT_EQ(fromPoint.width, 5);
    EXPECT_EQ(fromPoint.height, 6);
    EXPECT_EQ(zkConverter_MAC::toPoint(zkPoint2D(5, 6)).y, 6);
}

// The two shear factors change their sign on the way to the platform, while scale and translation
// are kept. In the third case the second argument, 0.25, arrives as c = -0.25 and the third,
// -0.75, as b = 0.75. A zero shear may become -0.0, which still compares equal to 0.
TEST(zkConverter_MAC, TransformsChangeTheSignOfTheirShear)
{
    struct Case {
        zkTransform2D transform;
        std::vector<double> expected;  // a, b, c, d, tx, ty
    };
    zkTransform2D shearX;
    shearX.setToShear(0.5, 0.0);
    Case const cases[] = {
        {zkTransform2D(), {1, 0, 0, 1, 0, 0}},
        {shearX, {1, -0.5, 0, 1, 0, 0}},
        {zkTransform2D(2, 0.25, -0.75, 3, 10, 20), {2, 0.75, -0.25, 3, 10, 20}},
    };
    for (Case const& c : cases) {
        zkplatform::DrawTransform const t = zkConverter_MAC::toTransform(c.transform);
        EXPECT_EQ((std::vector<double>{t.a, t.b, t.c, t.d, t.tx, t.ty}), c.expected);
    }
}

TEST(zkConverter_MAC, EngineTextsBecomeStringsOfTheirCharacters)
{
    struct Case {
        std::wstring text;
        std::u16string units;
    };
    // The last case lies outside the basic plane: U+1D11E has to arrive as the two units D834
    // DD1E, so the string is one unit longer than its count of characters.
    Case const cases[] = {
        {L"", u""},
        {L"Sales 2026", u"Sales 2026"},
        {L"Gr\u00fc\u00dfe \u20ac", u"Gr\u00fc\u00dfe \u20ac"},
        {L"\U0001D11E clef", u"\U0001D11E clef"},
    };
    for (Case const& c : cases) {
        // The caller owns the new string, and the unique_ptr frees it at the end of each round.
        std::unique_ptr<zkUTF16String> const string = zkConverter_MAC::createCFString(zkString_v3(c.text));
        ASSERT_NE(string, nullptr);
        EXPECT_EQ(string->getUnits(), c.units);
    }
}

// A text is refused as a null pointer when it cannot be written as, or read from, well-formed
// UTF-8. The wide text ends in half a surrogate pair, which has no UTF-8 form, and the dump has to
// name both the method and its argument.
TEST(zkConverter_MAC, TextsWithoutAUTF8FormAreRefused)
{
    std::string dump;
    EXPECT_EQ(zkErrorConstants::kNullPointer,
              errorOf([] { zkConverter_MAC::createCFString(zkString_v3(std::wstring(L"ab\xD800"))); },
                      &dump));
    EXPECT_NE(dump.find("createCFString"), std::string::npos);
    EXPECT_NE(dump.find("string"), std::string::npos);

    struct Case {
        char const* bytes;
        long error;
    };
    // Each refused sequence breaks another rule: C3 needs a continuation byte and 28 is none, ED
    // A0 80 would decode to the surrogate D800, and C0 AF spells the slash in two bytes where one
    // is enough. A null pointer gives the same error id.
    Case const cases[] = {
        {"plain", 0},
        {"caf\xC3\xA9", 0},
        {"bad \xC3\x28", zkErrorConstants::kNullPointer},
        {"\xED\xA0\x80 encoded surrogate", zkErrorConstants::kNullPointer},
        {"\xC0\xAF overlong", zkErrorConstants::kNullPointer},
        {nullptr, zkErrorConstants::kNullPointer},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.bytes ? c.bytes : "null");
        EXPECT_EQ(c.error, errorOf([&] { zkConverter_MAC::createCFString(c.bytes); }));
    }
    EXPECT_EQ(zkConverter_MAC::createCFString("caf\xC3\xA9")->getUnits(), u"caf\u00e9");
}

TEST(zkConverter_MAC, RangesAreCutAtTheEndOfTheString)
{
    // "h\u00e9llo" then a clef: 7 units, the clef a surrogate pair at 5 and 6.
    zkUTF16String const string = cfString(u"h\u00e9llo\U0001D11E");
    struct Case {
        unsigned long start;
        unsigned long length;
        std::u16string expected;
    };
    // Start and length count UTF-16 units. From 2 there are five units left, so both 100 and kAll
    // give those five; a start of 7 is just behind the last unit and is allowed.
    Case const cases[] = {
        {0, 0, u""},
        {0, kAll, u"h\u00e9llo\U0001D11E"},
        {1, 3, u"\u00e9ll"},
        {2, 100, u"llo\U0001D11E"},
        {2, kAll, u"llo\U0001D11E"},
        {7, 1, u""},
        {7, kAll, u""},
        // Past the end: nothing, instead of a length that wraps around.
        {8, 1, u""},
        {kAll, kAll, u""},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + "+" + std::to_string(c.length));
        // Both conversions take the same cases, so the range is cut in the same way whatever the
        // target encoding is.
        EXPECT_EQ(unitsOf(zkConverter_MAC::fromCFStringToUTF16(string, c.start, c.length)), c.expected);
        EXPECT_EQ(unitsOf(zkConverter_MAC::fromCFStringToUTF8(string, c.start, c.length)), c.expected);
    }
    // One unit is asked for and two bytes come back, which shows that the range is applied before
    // the text is encoded.
    EXPECT_EQ(bytesOf(zkConverter_MAC::fromCFStringToUTF8(string, 1, 1)), "\xC3\xA9");
}

TEST(zkConverter_MAC, LoneSurrogatesBecomeQuestionMarksInUTF8)
{
    struct Case {
        std::u16string units;
        std::string utf8;
    };
    // Each lone half becomes one question mark. DC00 D800 has its halves in the wrong order, so it
    // is no pair and gives two, while D834 DD1E is a pair and gives its four bytes.
    Case const cases[] = {
        {u"a\xD800z", "a?z"},
        {u"a\xDC00", "a?"},
        {u"\xD800", "?"},
        {u"\xDC00\xD800", "??"},
        {u"\xD834\xDD1E", "\xF0\x9D\x84\x9E"},
    };
    for (Case const& c : cases)
        EXPECT_EQ(bytesOf(zkConverter_MAC::fromCFStringToUTF8(cfString(c.units), 0, kAll)), c.utf8);
    // A range that splits a pair leaves a lone half.
    EXPECT_EQ(bytesOf(zkConverter_MAC::fromCFStringToUTF8(cfString(u"x\U0001D11E"), 0, 2)), "x?");
}

// Unlike the conversion to UTF-8, this one puts nothing in place of a character that Mac Roman
// lacks: it fails with kStringFailure. Only the characters within the range count, so the same
// text can fail from 0 and pass from 5.
TEST(zkConverter_MAC, MacRomanTakesOnlyCharactersItHas)
{
    struct Case {
        std::u16string units;
        unsigned long start;
        long error;
        std::string bytes;
    };
    Case const cases[] = {
        {u"caf\u00e9 \u20ac", 0, 0, "caf\x8E \xDB"},
        {u"\u00c4\u00d6\u00dc\u00df", 0, 0, "\x80\x85\x86\xA7"},
        {u"ab\u65e5", 0, zkErrorConstants::kStringFailure, ""},
        // The character that has no byte lies outside the range.
        {u"ab\u65e5", 5, 0, ""},
        {u"\U0001D11E", 0, zkErrorConstants::kStringFailure, ""},
    };
    for (Case const& c : cases) {
        // The comparison of the bytes sits inside the call, after the conversion, so it is skipped
        // when the conversion throws. The bytes of the failing cases are therefore never looked
        // at.
        long const error = errorOf([&] {
            zkString_v3 const result = zkConverter_MAC::fromCFStringToMacOSRoman(cfString(c.units), c.start, kAll);
            EXPECT_EQ(result.getStringSTL(), c.bytes);
        });
        EXPECT_EQ(error, c.error);
    }
}

TEST(zkConverter_MAC, PascalStringsHoldUTF8BehindTheirLength)
{
    unsigned char buffer[256] = {};
    // The result is the number of text bytes without the length byte: F and e take one each, the
    // two letters between them two each, which makes 6.
    EXPECT_EQ(6, zkConverter_MAC::toPascalString(zkString_v3(L"F\u00fc\u00dfe"), buffer, sizeof buffer));
    // The text starts behind the length byte. The literal is split before the e because a hex
    // escape takes every hex digit that follows, and would read 9Fe as one number.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer + 1), 6), "F\xC3\xBC\xC3\x9F" "e");
    EXPECT_EQ(zkConverter_MAC::fromPascalString(buffer).getWStringSTL(), L"F\u00fc\u00dfe");
    // The overload for unsigned char takes the first byte as the length, whereas the one for char
    // reads plain text; the 6 at the front must not turn up in the result.
    EXPECT_EQ(zkConverter_MAC::createCFString(static_cast<unsigned char const*>(buffer))->getUnits(),
              u"F\u00fc\u00dfe");

    // 255 bytes fit a buffer of 256; one more byte, or a smaller buffer, does not.
    std::string const longest(255, 'x');
    // 255 is the largest number the single length byte can hold, so a bigger buffer could not take
    // a longer text either.
    EXPECT_EQ(255, zkConverter_MAC::toPascalString(zkString_v3(longest), buffer, 256));
    EXPECT_EQ(zkConverter_MAC::fromPascalString(buffer).getStringSTL(), longest);
    struct Case {
        std::wstring text;
        unsigned long bufferSize;
        bool nullBuffer;
    };
    // The limit is on bytes plus the length byte: \"abc\" needs 4, so a buffer of 3 is refused. A
    // missing buffer and a text without a UTF-8 form are reported with the same kOutOfMemory, not
    // with the null pointer error that createCFString gives.
    Case const refused[] = {
        {std::wstring(256, L'x'), 256, false},
        {std::wstring(128, L'\u00e9'), 256, false},  // 128 characters, 256 bytes
        {L"abc", 3, false},
        {L"abc", 256, true},
        {std::wstring(L"a\xD800"), 256, false},
    };
    for (Case const& c : refused)
        EXPECT_EQ(zkErrorConstants::kOutOfMemory, errorOf([&] {
                      zkConverter_MAC::toPascalString(zkString_v3(c.text), c.nullBuffer ? nullptr : buffer,
                                                      c.bufferSize);
                  }));

    unsigned char const empty[] = {0};
    EXPECT_TRUE(zkConverter_MAC::fromPascalString(empty).isEmpty());
    // The length is right and the two bytes behind it are not UTF-8. Both ways of reading a Pascal
    // string have to refuse them.
    unsigned char const notUTF8[] = {2, 0xC3, 0x28};
    EXPECT_EQ(zkErrorConstants::kNullPointer, errorOf([&] { zkConverter_MAC::fromPascalString(notUTF8); }));
    EXPECT_EQ(zkErrorConstants::kNullPointer, errorOf([] { zkConverter_MAC::fromPascalString(nullptr); }));
    EXPECT_EQ(zkErrorConstants::kNullPointer, errorOf([&] { zkConverter_MAC::createCFString(notUTF8); }));
}

TEST(zkConverter_MAC, FontsComeFromTheFirstInstalledFamily)
{
    zkFontSize const size(zkLength(12.0, zkLength::kUnitNumber));
    auto font = [&](std::vector<zkString_v3> const& names, char const* style) {
        return zkConverter_MAC::createCTFont(zkFontFamily(names), size, zkFontStyle(zkString_v3(style)));
    };
    // The expected family and file come from the platform itself, so the test does not depend on
    // which font file stands for Arial. The assertion has to come first, since the optional is
    // dereferenced further down.
    std::optional<zkplatform::FontHandle> const arial = zkplatform::findFamily("Arial", 12.0);
    ASSERT_TRUE(arial.has_value()) << "the Arial stand-in is not installed";
    zkplatform::FontHandle const system = zkplatform::systemFont(12.0);

    // The first name is not installed and is passed over without an error.
    zkplatform::FontHandle const second = font({"No Such Family", "Arial"}, "");
    EXPECT_EQ(second->family, (*arial)->family);
    EXPECT_EQ(second->size, 12.0);
    EXPECT_FALSE(second->bold || second->italic);

    // When no name fits, or there are none at all, the system font is used. The style asked for is
    // bold italic, yet the file has to be that of the plain system font.
    for (auto const& names : {std::vector<zkString_v3>{"No Such Family", "Nor This"}, std::vector<zkString_v3>{}}) {
        // The system font takes no style.
        zkplatform::FontHandle const fallback = font(names, "bold italic");
        EXPECT_EQ(fallback->family, system->family);
        EXPECT_EQ(fallback->file, system->file);
    }

    // The family has a face of its own for bold italic, so neither property may be marked as
    // synthetic.
    zkplatform::FontHandle const boldItalic = font({"Arial"}, "bold italic");
    EXPECT_TRUE(boldItalic->bold && boldItalic->italic);
    EXPECT_FALSE(boldItalic->syntheticBold || boldItalic->syntheticItalic);
    // An underline is no property of a face: the same file as for the plain style is expected.
    zkplatform::FontHandle const underlined = font({"Arial"}, "underline");
    EXPECT_EQ(underlined->file, (*arial)->file);
}

// Widths depend on the installed font, so the bounds are loose: the plain line is wider than 20 at
// size 10, and the bold one is wider than the plain one.
TEST(zkConverter_MAC, LinesAreMeasuredInTheirFont)
{
    zkFontFamily const family(zkString_v3("Arial"));
    zkFontSize const size(zkLength(10.0, zkLength::kUnitNumber));
    zkplatform::LineMeasure const plain =
        zkConverter_MAC::createCTLine(family, size, zkFontStyle(), zkString_v3("Sample"));
    zkplatform::LineMeasure const bold =
        zkConverter_MAC::createCTLine(family, size, zkFontStyle(zkString_v3("bold")), zkString_v3("Sample"));
    EXPECT_GT(plain.width, 20.0);
    EXPECT_GT(plain.ascent, 0.0);
    EXPECT_GT(bold.width, plain.width);
    EXPECT_EQ(zkConverter_MAC::createCTLine(family, size, zkFontStyle(), zkString_v3()).width, 0.0);
}

TEST(zkConverter_MAC, ImageTypesHaveTheirIdentifiers)
{
    struct Case {
        long type;
        char const* identifier;
    };
    // Formats without an identifier of their own share the general public.image, and so do numbers
    // that are no format at all, such as 99 and -100.
    Case const cases[] = {
        {zkImageProperties::kImageFormatUnknown, ""},
        {zkImageProperties::kImageFormatPDF, "com.adobe.pdf"},
        {zkImageProperties::kImageFormatBMP, "com.microsoft.bmp"},
        {zkImageProperties::kImageFormatGIF, "com.compuserve.gif"},
        {zkImageProperties::kImageFormatPNG, "public.png"},
        {zkImageProperties::kImageFormatTIF, "public.tiff"},
        {zkImageProperties::kImageFormatJPG, "public.jpeg"},
        {zkImageProperties::kImageFormatPCT, "public.image"},
        {zkImageProperties::kImageFormatRaw, "public.image"},
        {zkImageProperties::kImageFormatEMF, "public.image"},
        {zkImageProperties::kImageFormatSVG, "public.image"},
        {zkImageProperties::kImageFormatJS, "public.image"},
        {99, "public.image"},
        {-100, "public.image"},
    };
    for (Case const& c : cases)
        EXPECT_EQ(zkConverter_MAC::convertImageTypeIDToUTI(c.type).getStringSTL(), c.identifier) << c.type;
}

TEST(zkConverter_MAC, TheMediaToolkitCountsFromVersionSixPointFourFinal)
{
    struct Case {
        zkplatform::SystemFactAnswer answer;
        bool available;
    };
    // The first two values differ by one and mark the border: 0x06408000 is the lowest that
    // counts. The last case has a high enough value but an error code, and the error decides.
    Case const cases[] = {
        {{zkplatform::kFactNoError, 0x06407FFF}, false},
        {{zkplatform::kFactNoError, 0x06408000}, true},
        {{zkplatform::kFactNoError, 0x07608000}, true},
        {{zkplatform::kFactNoError, 0}, false},
        {{zkplatform::kFactUnknownSelector, 0x07608000}, false},
    };
    // The checks in this loop must not be assertions that end the test, or the override would stay
    // in place after a failure.
    for (Case const& c : cases) {
        zkplatform::overrideSystemFact(zkplatform::kFactMediaVersion, c.answer);
        EXPECT_EQ(zkConverter_MAC::isQuickTimeAvailable(), c.available) << std::hex << c.answer.value;
    }
    // Takes the override back, so that tests running later in the same process do not see the last
    // answer of the table.
    zkplatform::overrideSystemFact(zkplatform::kFactMediaVersion, std::nullopt);
}

namespace {

// A volume root with the volume "Disk" and a clipboard of the test's own.
class zkConverter_MACWorld : public zkExternalsTest::World {
protected:
    // The length comes from strlen, so test data cannot contain a zero byte.
    static std::vector<uint8_t> bytes(char const* text) { return std::vector<uint8_t>(text, text + std::strlen(text)); }

    // Items in order, each a list of (flavour, data).
    static void putItems(std::vector<std::vector<std::pair<char const*, char const*>>> const& items)
    {
        // Clearing first makes each call replace what an earlier one left. This object goes away
        // at the end, but the contents stay for the clipboard that a test opens afterwards.
        zkplatform::Pasteboard clipboard;
        clipboard.clear();
        // Items are numbered from 1 in the order of the list, and the flavours of one item share
        // its number. Both orders matter to the tests that ask for the first match.
        uint32_t id = 1;
        for (auto const& item : items) {
            for (auto const& flavour : item)
                clipboard.putFlavor(id, flavour.first, bytes(flavour.second));
            ++id;
        }
    }
};

} // namespace

TEST_F(zkConverter_MACWorld, PathsOfEachStyleNameTheirFile)
{
    writeFile(disk("Folder/chart.png"), "PNGDATA");
    struct Case {
        char const* path;
        long style;
    };
    // Has to live as long as the table, which keeps only a pointer to its characters.
    std::string const posix = disk("Folder/chart.png");
    // Two spellings of one file: slashes from the root, or colons starting with the name of the
    // volume. Both must lead to the same POSIX path.
    Case const cases[] = {
        {posix.c_str(), zkConverter_MAC::kPathStylePOSIX},
        {"Disk:Folder:chart.png", zkConverter_MAC::kPathStyleHFS},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(zkConverter_MAC::createCFURL(zkString_v3(c.path), c.style).path, posix);
        zkConverter_MAC::DataProvider const data = zkConverter_MAC::createCGDataProvider(zkString_v3(c.path), c.style);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(std::string(data->begin(), data->end()), "PNGDATA");
    }
    // A location need not exist; reading it does.
    EXPECT_EQ(zkConverter_MAC::createCFURL(zkString_v3("Disk:Folder:later.png"), 1).path,
              disk("Folder/later.png"));
    EXPECT_EQ(zkErrorConstants::kNullPointer,
              errorOf([] { zkConverter_MAC::createCGDataProvider(zkString_v3("Disk:Folder:later.png"), 1); }));
    // A folder exists but has no data to read, so it fails just as the missing file does.
    EXPECT_EQ(zkErrorConstants::kNullPointer,
              errorOf([] { zkConverter_MAC::createCGDataProvider(zkString_v3("Disk:Folder"), 1); }));
}

TEST_F(zkConverter_MACWorld, RefusedPathsNameThePathInTheError)
{
    struct Case {
        std::wstring path;
        long style;
    };
    // A parent step is refused in either style, also where the path is otherwise well formed. The
    // last two fail for other reasons: 7 is no path style, and half a surrogate pair has no UTF-8
    // form.
    Case const cases[] = {
        {L"", 0},
        {L"Disk:..:..:etc:passwd", 1},
        {L"/tmp/../etc/passwd", 0},
        {L"Disk:Folder:chart.png", 7},
        {std::wstring(L"Disk:a\xD800"), 1},
    };
    for (Case const& c : cases) {
        std::string dump;
        EXPECT_EQ(zkErrorConstants::kNullPointer,
                  errorOf([&] { zkConverter_MAC::createCFURL(zkString_v3(c.path), c.style); }, &dump));
        EXPECT_NE(dump.find("path"), std::string::npos) << dump;
        EXPECT_NE(dump.find("createCFURL"), std::string::npos);
    }
}

TEST_F(zkConverter_MACWorld, ClipboardDataIsTheFirstConformingFlavour)
{
    struct Case {
        char const* name;
        std::vector<std::vector<std::pair<char const*, char const*>>> items;
        long type;
        long error;
        char const* data;
    };
    // Items are searched in order, and the flavours within an item in order. A request for PNG
    // passes over the text and the JPEG to reach P; a request for a format that maps to
    // public.image takes the first image of whatever kind, here the TIFF before the PNG. PDF does
    // not count as an image and is found only when asked for by its own type.
    Case const cases[] = {
        {"empty clipboard", {}, zkImageProperties::kImageFormatPNG, zkErrorConstants::kClipboardError, ""},
        {"text only", {{{"public.utf16-plain-text", "t"}, {"public.utf8-plain-text", "t"}}},
         zkImageProperties::kImageFormatPNG, zkErrorConstants::kClipboardError, ""},
        {"text only, any image", {{{"public.utf8-plain-text", "t"}}}, zkImageProperties::kImageFormatPCT,
         zkErrorConstants::kClipboardError, ""},
        {"second item", {{{"public.utf8-plain-text", "t"}}, {{"public.jpeg", "J"}, {"public.png", "P"}}},
         zkImageProperties::kImageFormatPNG, 0, "P"},
        {"first of the item", {{{"public.png", "P1"}, {"public.png.other", "x"}}, {{"public.png", "P2"}}},
         zkImageProperties::kImageFormatPNG, 0, "P1"},
        {"any image", {{{"public.utf8-plain-text", "t"}, {"public.tiff", "T"}, {"public.png", "P"}}},
         zkImageProperties::kImageFormatSVG, 0, "T"},
        {"PDF is no image", {{{"com.adobe.pdf", "D"}}}, zkImageProperties::kImageFormatEMF,
         zkErrorConstants::kClipboardError, ""},
        {"PDF", {{{"public.png", "P"}, {"com.adobe.pdf", "D"}}}, zkImageProperties::kImageFormatPDF, 0, "D"},
        {"unknown type", {{{"public.png", "P"}}}, zkImageProperties::kImageFormatUnknown,
         zkErrorConstants::kClipboardError, ""},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        putItems(c.items);
        std::unique_ptr<zkplatform::Pasteboard> const clipboard = zkConverter_MAC::createClipboardRef();
        ASSERT_NE(clipboard, nullptr);
        zkConverter_MAC::DataProvider data;
        EXPECT_EQ(c.error, errorOf([&] { data = zkConverter_MAC::createCGDataProvider(*clipboard, c.type); }));
        // After an error nothing was assigned to the provider, so it must not be dereferenced.
        if (c.error == 0) {
            ASSERT_NE(data, nullptr);
            EXPECT_EQ(std::string(data->begin(), data->end()), c.data);
        }
    }
}

TEST_F(zkConverter_MACWorld, UnreadableClipboardDataIsAClipboardError)
{
    putItems({{{"public.png", "P"}}});
    std::unique_ptr<zkplatform::Pasteboard> const clipboard = zkConverter_MAC::createClipboardRef();
    // Another writer left a folder where the flavour's data belongs.
    for (fs::directory_entry const& entry : fs::recursive_directory_iterator(mRoot + "/pasteboard")) {
        if (entry.is_regular_file() && entry.path().filename().string().find("public.png") != std::string::npos) {
            // A copy of the path, needed because the file behind the entry is removed next.
            fs::path const flavour = entry.path();
            fs::remove(flavour);
            fs::create_directory(flavour);
            // The tree has just been changed below the iterator, so the walk must not go on.
            break;
        }
    }
    std::vector<std::string> flavours;
    // The flavour is still listed although its data cannot be read. This makes sure that the error
    // below comes from the reading and not from a flavour that was not found.
    ASSERT_EQ(clipboard->flavors(1, flavours), zkplatform::kPasteboardNoError);
    ASSERT_EQ(flavours, std::vector<std::string>{"public.png"});
    EXPECT_EQ(zkErrorConstants::kClipboardError,
              errorOf([&] { zkConverter_MAC::createCGDataProvider(*clipboard, zkImageProperties::kImageFormatPNG); }));
}

// A provider holds the data as it was when it was made. The inner block destroys the clipboard
// object and putItems then replaces the contents, and the provider must still give \"first\".
TEST_F(zkConverter_MACWorld, ProvidersOutliveTheClipboardAndItsChanges)
{
    putItems({{{"public.png", "first"}}});
    zkConverter_MAC::DataProvider data;
    {
        std::unique_ptr<zkplatform::Pasteboard> const clipboard = zkConverter_MAC::createClipboardRef();
        data = zkConverter_MAC::createCGDataProvider(*clipboard, zkImageProperties::kImageFormatPNG);
    }
    putItems({{{"public.png", "second"}}});
    EXPECT_EQ(std::string(data->begin(), data->end()), "first");
}
