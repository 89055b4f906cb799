// The value texts, byte buffers and text attributes of the v40 SVG writers, as exact text.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "zkColor.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkFontFamily.h"
#include "zkFontSize.h"
#include "zkFontStyle.h"
#include "zkLength.h"
#include "zkPath2D.h"
#include "zkPoint2D.h"
#include "zkRect2D.h"
#include "zkSVGConstants.h"
#include "zkSVGFormat.h"
#include "zkSVGStream.h"
#include "zkSVGTestSupport.h"
#include "zkSVGText.h"
#include "zkTextAnchor.h"
#include "zkTextFixedLength.h"
#include "zkTextKerning.h"
#include "zkTextLayoutAnchor.h"
#include "zkTextRun.h"
#include "zkTextTruncation.h"

using namespace zkGRAPH;
using zkSVGTest::narrow;
using zkSVGTest::kPlain;
using zkSVGTest::kMinified;

namespace {

// Values are rounded to the given decimals and then written with six significant digits, so
// 1234.5678 becomes 1234.568 and then 1234.57. Where that form would need an exponent, as for
// 2500000 or 0.00005, six fixed decimals are written instead. This is why 999999.4 gives 999999
// but 999999.6, which would round up to a million, gives 999999.600000.
TEST(zkSVGFormat, Numbers)
{
    struct Case {
        double value;
        long decimals;
        char const* text;
    } const cases[] = {
        {12.5, 3, "12.5"},
        {300, 3, "300"},
        {1234.5678, 3, "1234.57"},
        {0.0015, 3, "0.002"},
        {0.0004, 3, "0"},
        {-2.5, 3, "-2.5"},
        {2500000, 3, "2500000.000000"},
        {0.00005, 6, "0.000050"},
        {0.0000009, 3, "0"},
        // Rounded to 0 before it is written.
        {0.0000015, 3, "0"},
        {999999.4, 3, "999999"},
        {999999.6, 3, "999999.600000"},
        {123456.789, 3, "123457"},
        {2.25, 1, "2.3"},
        // Beyond the 32-bit range of the engine's rounding at six decimals.
        {3000, 6, "3000"},
        {-4321.5, 6, "-4321.5"},
        {std::nan(""), 3, "0"},
        {INFINITY, 3, "0"},
    };
    // The half in 2.25 is rounded away from zero, to 2.3. Values that are not finite come out as
    // 0, so no "nan" or "inf" can end up in the drawing.
    for (auto const& c : cases)
        EXPECT_EQ(narrow(kPlain.toString(c.value, c.decimals)), c.text) << c.value;
}

TEST(zkSVGFormat, PointsListsRectanglesColoursAndCodes)
{
    // Points and number lists use single spaces between values and none at the ends, and an empty
    // list gives empty text.
    EXPECT_EQ(narrow(kPlain.toString(zkPoint2D(12.5, 30))), "12.5 30");
    EXPECT_EQ(narrow(kPlain.toString(std::vector<double>{1, 0.5, -2}, 3)), "1 0.5 -2");
    EXPECT_EQ(narrow(kPlain.toString(std::vector<double>{}, 3)), "");
    EXPECT_EQ(narrow(kPlain.toPoint(zkPoint2D(1.25, -3))), "x=\"1.25\" y=\"-3\"");
    // Each coordinate is rounded by itself to three decimals, so 20.0004 becomes 20 while 200.5
    // stays as it is.
    EXPECT_EQ(narrow(kPlain.toRect(zkRect2D(10, 20.0004, 300, 200.5))),
              "x=\"10\" y=\"20\" width=\"300\" height=\"200.5\"");
    // The opacity is not part of the hex text: 255, 128 and 0 give ff, 80 and 00, and the 0.5 has
    // to be fetched separately with toOpacity.
    EXPECT_EQ(narrow(kPlain.toRGBColor(zkColor(255ul, 128ul, 0ul, 0.5))), "#ff8000");
    EXPECT_EQ(narrow(kPlain.toOpacity(zkColor(255ul, 128ul, 0ul, 0.5))), "0.5");
    EXPECT_EQ(narrow(kPlain.toOpacity(zkColor(0ul, 0ul, 0ul, 1.0))), "1");
    // Character codes become numeric references with lower-case hex digits padded to four places,
    // so 0xE9 is written as 00e9.
    EXPECT_EQ(narrow(kPlain.toHexCode({0x41, 0xE9})), "&#x0041;&#x00e9;");
    EXPECT_EQ(narrow(kPlain.toHexCode({})), "");
    EXPECT_EQ(narrow(kPlain.optionalTab()), "\t");
    EXPECT_EQ(narrow(kPlain.optionalLineBreak()), "\n");
    EXPECT_EQ(narrow(kMinified.optionalTab()), "");
    EXPECT_EQ(narrow(kMinified.optionalLineBreak()), "");
}

// The verbs and points as given, without the path model's own tidying.
zkPath2D pathOf(std::vector<std::pair<long, std::vector<zkPoint2D>>> const& steps)
{
    // Verbs and points are kept in two parallel lists, and a verb takes as many points as it needs
    // from the front: one for a move or line, two for a quadratic curve, three for a cubic and
    // none for a close. The steps must therefore be flattened in order.
    std::vector<long> verbs;
    std::vector<zkPoint2D> points;
    for (auto const& [verb, owned] : steps) {
        verbs.push_back(verb);
        points.insert(points.end(), owned.begin(), owned.end());
    }
    zkPath2D path;
    path.set(verbs, points);
    return path;
}

// A line is compared with the point before it. From 0 0 to 0 20 x is unchanged, giving V 20; from
// there to 30 20 y is unchanged, giving H 30. A line that changes both stays an L. Minified data
// drops the space on either side of a command letter but keeps those between numbers.
TEST(zkSVGFormat, PathData)
{
    long const M = zkPath2D::kVerbMoveTo, L = zkPath2D::kVerbLineTo,
               Q = zkPath2D::kVerbQuadraticTo, C = zkPath2D::kVerbCubicTo,
               Z = zkPath2D::kVerbClose;
    struct Case {
        zkPath2D path;
        char const* plain;
        char const* minified;
    } const cases[] = {
        {zkPath2D(), "d=\"\"", "d=\"\""},
        {pathOf({{M, {{0, 0}}}, {L, {{0, 20}}}, {L, {{30, 20}}}}), "d=\"M 0 0 V 20 H 30\"",
         "d=\"M0 0V20H30\""},
        {pathOf({{M, {{1, 2}}}, {Z, {}}}), "d=\"M 1 2 Z\"", "d=\"M1 2Z\""},
        // After a close the sub-path start is the point a line is measured from.
        {pathOf({{M, {{0, 0}}}, {L, {{10, 0}}}, {L, {{10, 10}}}, {Z, {}}, {L, {{10, 30}}}}),
         "d=\"M 0 0 H 10 V 10 Z L 10 30\"", "d=\"M0 0H10V10ZL10 30\""},
        // An x that moves less than a ten-thousandth makes the line vertical.
        {pathOf({{M, {{5, 5}}}, {L, {{5.00005, 9}}}}), "d=\"M 5 5 V 9\"", "d=\"M5 5V9\""},
        {pathOf({{M, {{0, 0}}}, {Q, {{1, 2}, {3, 4}}}, {C, {{5, 6}, {7, 8}, {9.5, 10}}},
                 {M, {{20, 20}}}, {L, {{25, 26}}}}),
         "d=\"M 0 0 Q 1 2 3 4 C 5 6 7 8 9.5 10 M 20 20 L 25 26\"",
         "d=\"M0 0Q1 2 3 4C5 6 7 8 9.5 10M20 20L25 26\""},
        // A path that does not start with a move is measured from the origin.
        {pathOf({{L, {{0, 7}}}}), "d=\" V 7\"", "d=\"V7\""},
    };
    for (auto const& c : cases) {
        EXPECT_EQ(narrow(kPlain.toPath(c.path)), c.plain);
        EXPECT_EQ(narrow(kMinified.toPath(c.path)), c.minified);
    }
    // A verb without its points: the path's own index error passes through.
    zkPath2D lacking;
    // The cubic needs three points, yet only one is left after the move. The path accepts this
    // when it is set, and the error appears only when the data is written.
    lacking.set({M, C}, {zkPoint2D(0, 0), zkPoint2D(1, 1)});
    EXPECT_THROW(kPlain.toPath(lacking), zkException);
}

// An id is a prefix for the kind followed by the number in decimal, with a short prefix when
// minified. The number 0 is accepted like the others.
TEST(zkSVGFormat, DefinitionIds)
{
    using C = zkSVGConstants;
    struct Case {
        long kind;
        unsigned long number;
        char const* plain;
        char const* minified;
    } const cases[] = {
        {C::kTagTypeTextPath, 1, "_text_path_1", "_tp1"},
        {C::kTagTypeClipPath, 2, "_clip_path_2", "_cp2"},
        {C::kTagTypeClipMask, 10, "_clip_mask_10", "_cm10"},
        {C::kTagTypeGradient, 3, "_gradient_3", "_g3"},
        {C::kTagTypePattern, 4, "_pattern_4", "_p4"},
        {C::kTagTypeEffects, 5, "_effect_5", "_e5"},
        {C::kTagTypeResult, 0, "_result_0", "_r0"},
    };
    for (auto const& c : cases) {
        EXPECT_EQ(narrow(kPlain.toTagID(c.kind, c.number)), c.plain);
        EXPECT_EQ(narrow(kMinified.toTagID(c.kind, c.number)), c.minified);
    }
    // Neither 0 nor 8 is a known kind. Both must be refused with an error that carries its id, the
    // function name and the value that was passed in.
    for (long const kind : {0L, 8L}) {
        try {
            kPlain.toTagID(kind, 1);
            // Without this line a call that wrongly succeeds would leave the try block quietly and
            // the test would pass.
            ADD_FAILURE() << "kind " << kind << " was accepted";
        } catch (zkException const& e) {
            EXPECT_EQ(e.getErrorID(), zkErrorConstants::kSVGTagTypeInvalid);
            EXPECT_STREQ(e.getFunctionName(), "toTagID");
            // This has to be an assertion that ends the test, because the next line reads the
            // property and relies on it being there.
            ASSERT_TRUE(e.getInfo().hasProperty(zkString_v3("tagType")));
            EXPECT_EQ(narrow(e.getInfo().getProperty(zkString_v3("tagType"))), std::to_string(kind));
        }
    }
}

// Both forms keep existing references and escape "<" and lone ampersands; the attribute form also
// escapes double quotes, which would otherwise end the value. In "&;" there is no name between the
// two signs, so it counts as a lone ampersand. The control character 1 is not allowed in XML and
// is replaced by U+FFFD, three bytes in UTF-8.
TEST(zkSVGFormat, OutsideTextsAreMadeSafeForTheirPlace)
{
    struct Case {
        std::wstring text;
        char const* data;
        char const* attribute;
    } const cases[] = {
        {L"Sales 2024", "Sales 2024", "Sales 2024"},
        // References stay references; a lone ampersand and "<" are escaped.
        {L"&#x00e9; &amp; & a<b", "&#x00e9; &amp; &amp; a&lt;b", "&#x00e9; &amp; &amp; a&lt;b"},
        {L"say \"hi\"", "say \"hi\"", "say &quot;hi&quot;"},
        {std::wstring(L"a") + wchar_t(0x1) + L"b", "a\xEF\xBF\xBD" "b", "a\xEF\xBF\xBD" "b"},
        {L"&;", "&amp;;", "&amp;;"},
    };
    for (auto const& c : cases) {
        // Compares the UTF-8 bytes directly, so the replacement character can be checked in the
        // byte form it has in the output.
        auto bytes = [](zkString_v3 const& s) {
            std::vector<unsigned char> const& u = s.getUTF8();
            return std::string(u.begin(), u.end());
        };
        EXPECT_EQ(bytes(zkSVGFormat::toCharacterData(zkString_v3(c.text))), c.data);
        EXPECT_EQ(bytes(zkSVGFormat::toAttributeValue(zkString_v3(c.text))), c.attribute);
    }
}

TEST(zkSVGStream, HoldsUtf8BytesAndLineFeeds)
{
    zkSVGStream stream;
    EXPECT_TRUE(stream.isEmpty());
    // The letter U+00E9 takes two bytes in UTF-8, so the stream counts bytes and not characters.
    stream.addString(zkString_v3(L"\u00e9"));
    EXPECT_EQ(stream.getData(), (std::vector<unsigned char>{0xC3, 0xA9}));
    stream.addLineBreak();
    stream.addData({'<', '/'});
    // Two bytes for the letter, one for the line feed and two for the added data make 5. The line
    // feed therefore sits at index 2, as the next line checks.
    EXPECT_EQ(stream.getNumOfBytes(), 5u);
    EXPECT_EQ(stream.getData()[2], 0x0A);
    zkSVGStream copy(stream);
    // Assigning a stream to itself must leave its bytes intact.
    copy = copy;
    EXPECT_EQ(copy.getData(), stream.getData());
    // Setting data replaces the whole content, whereas addData appends to it, so one byte is left.
    stream.setData({'x'});
    EXPECT_EQ(stream.getNumOfBytes(), 1u);
    stream.clear();
    EXPECT_TRUE(stream.isEmpty());
    // The copy holds its own bytes: replacing and clearing the original leaves its 5 untouched.
    EXPECT_EQ(copy.getNumOfBytes(), 5u);
    EXPECT_NE(narrow(copy.serialize(2, 3, 1, 0, zkString_v3())).find("5"), std::string::npos);
}

// Builds a run with fixed text and default paint and stroke, so that only the font, the style and
// the kerning can affect the result. The size has no unit here; the writer adds px.
zkTextRun runOf(std::vector<zkString_v3> const& families, double size, zkFontStyle const& style,
                zkTextKerning const& kerning = zkTextKerning({}, {}, {}, {}))
{
    zkTextFont const font(zkFontFamily(families), zkFontSize(zkLength(size, zkLength::kUnitNumber)),
                          style);
    return zkTextRun(zkString_v3("Sales"), font, zkTextPaint(), zkTextStroke(), kerning);
}

// With the second format flag set the result is attributes, each with a leading space; without it,
// style declarations that end in a semicolon. A default font style adds nothing in either reading
// of the text.
TEST(zkSVGText, FontAndStyleAttributes)
{
    zkSVGText const attributes(kPlain);
    zkSVGFormat const declarations(false, false);
    zkSVGFormat const minifiedDeclarations(true, false);
    zkTextRun const arial = runOf({zkString_v3("Arial")}, 10, zkFontStyle());
    EXPECT_EQ(narrow(attributes.getFont(arial)), " font-family=\"'Arial'\" font-size=\"10px\"");
    EXPECT_EQ(narrow(zkSVGText(declarations).getFont(arial)), "font-family:'Arial'; font-size:10px;");
    EXPECT_EQ(narrow(zkSVGText(minifiedDeclarations).getFont(arial)), "font-family:'Arial';font-size:10px;");
    EXPECT_EQ(narrow(attributes.getStyle(arial)), "");

    // One string sets three independent properties, and each becomes its own attribute or
    // declaration, in the order weight, style, decoration.
    zkFontStyle const all(zkString_v3("bold italic underline"));
    zkTextRun const styled = runOf({zkString_v3("Times"), zkString_v3("Serif")}, 12.25, all);
    EXPECT_EQ(narrow(attributes.getStyle(styled)),
              " font-weight=\"bold\" font-style=\"italic\" text-decoration=\"underline\"");
    EXPECT_EQ(narrow(zkSVGText(declarations).getStyle(styled)),
              " font-weight:bold; font-style:italic; text-decoration:underline;");
    EXPECT_EQ(narrow(zkSVGText(minifiedDeclarations).getStyle(styled)),
              "font-weight:bold;font-style:italic;text-decoration:underline;");
    // Family names are quoted one by one and joined with a comma and no space, so a name
    // containing spaces stays in one piece.
    EXPECT_EQ(narrow(attributes.getFont(styled)), " font-family=\"'Times','Serif'\" font-size=\"12.25px\"");
    // A family name cannot end the attribute it stands in.
    zkTextRun const odd = runOf({zkString_v3("A\"B<C")}, 9, zkFontStyle());
    EXPECT_EQ(narrow(attributes.getFont(odd)), " font-family=\"'A&quot;B&lt;C'\" font-size=\"9px\"");
}

TEST(zkSVGText, FixedLengthRotationAndTextPathIds)
{
    zkSVGText text(kPlain);
    struct Case {
        zkTextFixedLength length;
        char const* style;
    } const cases[] = {
        {zkTextFixedLength(), ""},
        {zkTextFixedLength(120, true, true), "textLength=\"120px\" lengthAdjust=\"spacingAndGlyphs\" "},
        {zkTextFixedLength(99.5, true, false), "textLength=\"99.5px\" lengthAdjust=\"spacing\" "},
        {zkTextFixedLength(120, false, true), "textLength=\"120px\" lengthAdjust=\"\" "},
    };
    // Unlike the font attributes, this text ends with a space instead of starting with one, so it
    // belongs before other attributes. The third argument picks glyph stretching or spacing alone,
    // but it counts only when the second is true; otherwise lengthAdjust is empty.
    for (auto const& c : cases)
        EXPECT_EQ(narrow(text.getKerningStyle(zkTextKerning(c.length))), c.style);

    zkTextAnchor const anchor(zkPoint2D(0, 0), 1, 1, -1, 0);
    zkTextLayoutAnchor const level(anchor, 0.0, zkTextTruncation());
    EXPECT_EQ(narrow(text.getTransformation(&level)), "");
    // The angle is held in radians and written in degrees: minus half of pi becomes -90. The pivot
    // follows as the centre of rotation, 50 25.5. A level text, with angle 0, and a null anchor
    // both give no transform.
    zkTextLayoutAnchor turned(anchor, -M_PI / 2, zkTextTruncation());
    turned.setPivotPoint(zkPoint2D(50, 25.5));
    EXPECT_EQ(narrow(text.getTransformation(&turned)), " transform=\"rotate(-90 50 25.5)\"");
    EXPECT_EQ(narrow(text.getTransformation(nullptr)), "");

    // Reading the id does not change it. Each of the two path definitions raises the number even
    // though its text is empty, so it goes from 0 to 2.
    EXPECT_EQ(narrow(text.getElementID()), "_text_path_0");
    EXPECT_EQ(narrow(text.getPathDefinition(&level)), "");
    EXPECT_EQ(narrow(text.getPathDefinition(&turned)), "");
    EXPECT_EQ(narrow(text.getElementID()), "_text_path_2");
    EXPECT_EQ(narrow(zkSVGText(kMinified).getElementID()), "_tp0");
    EXPECT_EQ(narrow(text.serialize(2, 3, 0, 0, zkString_v3())), "");
    std::string const dump = narrow(text.serialize(2, 3, 1, 0, zkString_v3()));
    EXPECT_NE(dump.find("zkSVGText"), std::string::npos);
    EXPECT_NE(dump.find("mTagIDTextPath"), std::string::npos);
}

} // namespace
