// The element texts of the SVG writer: coordinates, styles, definitions, drawing operations
// and marker symbols, as exact text.
#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "zkBasicPaint.h"
#include "zkBasicStroke.h"
#include "zkBasicSymbol.h"
#include "zkDeviceSVG_OLD.h"
#include "zkFont_OLD.h"
#include "zkGObject2D.h"
#include "zkLinearGradient.h"
#include "zkPath2D_OLD.h"
#include "zkPoint2D.h"
#include "zkRadialGradient.h"
#include "zkRect2D.h"
#include "zkShadow_OLD.h"
#include "zkText_OLD.h"
#include "zkTexturePaint_OLD.h"

namespace {

using Verbs = std::vector<short>;
using Floats = std::vector<float>;

// How many points a verb takes from the coordinate lists matters to the cases below: move and line
// take one, a quadratic two, a cubic three, while a close takes none and an arc is passed over
// without using a point.
constexpr short kMove = zkPath2D_OLD::kVerbMoveTo;
constexpr short kLine = zkPath2D_OLD::kVerbLineTo;
constexpr short kQuad = zkPath2D_OLD::kVerbQuadraticTo;
constexpr short kCubic = zkPath2D_OLD::kVerbCubicTo;
constexpr short kClose = zkPath2D_OLD::kVerbClose;
constexpr short kArc = zkPath2D_OLD::kVerbArcTo;

// The search resumes one character after each hit, not after the whole part, so overlapping
// occurrences count separately. The parts searched for here, such as "<path" or "\t<line ", cannot
// overlap themselves.
std::size_t count(std::wstring const& text, std::wstring const& part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::wstring::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// A document whose head is already written; tests read what the drawing calls add.
struct Drawing {
    // The device keeps clips, ids and the texts it has already made, so a test that needs fresh
    // numbering or an unused device builds another Drawing.
    zkDeviceSVG_OLD device{nullptr};
    std::size_t head = 0;
    Drawing()
    {
        // The size is set before open(), and head is measured after it, so whatever opening writes
        // stays out of the compared text.
        device.setWidth(200);
        device.setHeight(100);
        device.open();
        head = device.getDocument().size();
    }
    // Takes a fresh copy from the fixed offset at each call, so text fetched earlier does not show
    // later drawing. It relies on the document only growing after open().
    std::wstring added() const { return device.getDocument().substr(head); }
};

// A line becomes V when its x equals the previous point's, otherwise H when its y does, otherwise
// L. In the first case (0, 0) to (10, 0) gives "H 10", and on to (10, 5) gives "V 5". Curves are
// written with all their points.
TEST(SvgCoordinates, PathData)
{
    struct Case {
        Verbs verbs;
        Floats xs, ys;
        // Added to every point before it is written: with 10 and 20 the point (1, 2) becomes "11
        // 22".
        float dx, dy;
        // Blanks are part of the expected text. Each number is followed by one but Z is not, hence
        // "ZV 30" where a line follows a close.
        std::wstring expected;
    } const cases[] = {
        {{kMove, kLine, kLine, kClose}, {0, 10, 10}, {0, 0, 5}, 0, 0, L"d=\"M 0 0 H 10 V 5 Z\" "},
        // The first line is compared with (0, 0); a line back to the same point is vertical.
        {{kLine}, {0}, {7}, 0, 0, L"d=\"V 7 \" "},
        {{kLine}, {3}, {0}, 0, 0, L"d=\"H 3 \" "},
        {{kMove, kLine}, {4, 4}, {5, 5}, 0, 0, L"d=\"M 4 5 V 5 \" "},
        {{kMove, kLine}, {1, 3}, {2, 4}, 0, 0, L"d=\"M 1 2 L 3 4 \" "},
        // After a close the sub-path start is the point compared with.
        {{kMove, kLine, kLine, kClose, kLine}, {0, 10, 10, 0}, {0, 0, 10, 30}, 0, 0,
         L"d=\"M 0 0 H 10 V 10 ZV 30 \" "},
        {{kMove, kQuad}, {1, 3, 5}, {2, 4, 6}, 10, 20, L"d=\"M 11 22 Q 13 24 15 26 \" "},
        {{kMove, kCubic}, {0, 1, 2, 3}, {0, 1, 2, 3}, 0, 0, L"d=\"M 0 0 C 1 1 2 2 3 3 \" "},
        {{kMove, kArc, kLine}, {0, 5}, {0, 5}, 0, 0, L"d=\"M 0 0 L 5 5 \" "},
        {{}, {}, {}, 0, 0, L"d=\"\" "},
        // Verbs that ask for more points than the lists hold end the path there.
        {{kMove, kLine, kCubic, kLine}, {0, 9, 1}, {0, 9, 1}, 0, 0, L"d=\"M 0 0 L 9 9 \" "},
        {{kMove, kLine}, {0, 9}, {0}, 0, 0, L"d=\"M 0 0 \" "},
    };
    // In the case with the cubic only (1, 1) is left of the three points it needs, so the path
    // stops after "L 9 9" and the line verb behind the cubic is not tried with that leftover
    // point.
    for (auto const& c : cases)
        EXPECT_EQ(zkDeviceSVG_OLD::getPathCoords(c.verbs, c.xs, c.ys, c.dx, c.dy), c.expected)
            << c.expected;
}

// Polygons share the number format of paths but not the H and V short forms: the side from (1.5,
// -1) to (1.5, 2) is written "L 1.5 2" although x stays the same.
TEST(SvgCoordinates, PolygonsLinesCirclesAndRectangles)
{
    // One point makes no polygon, so the result is empty text and not an empty d attribute.
    EXPECT_EQ(zkDeviceSVG_OLD::getPolygonCoords({1}, {1}, 0, 0, true), L"");
    EXPECT_EQ(zkDeviceSVG_OLD::getPolygonCoords({0, 4}, {0, 3}, 0, 0, false), L"d=\"M 0 0 L 4 3 \" ");
    // With three x values and two y values, only the two complete points are used. A closed
    // polygon ends in Z directly before the quote, an open one in a blank.
    EXPECT_EQ(zkDeviceSVG_OLD::getPolygonCoords({0, 4, 4}, {0, 3}, 0, 0, true), L"d=\"M 0 0 L 4 3 Z\" ");
    EXPECT_EQ(zkDeviceSVG_OLD::getPolygonCoords({0, 0}, {0, 3}, 1.5f, -1, true),
              L"d=\"M 1.5 -1 L 1.5 2 Z\" ");
    EXPECT_EQ(zkDeviceSVG_OLD::getLineCoords(10, 20, 30.25f, 40), L"x1=\"10\" y1=\"20\" x2=\"30.25\" y2=\"40\" ");
    EXPECT_EQ(zkDeviceSVG_OLD::getCircleCoords(1, 2, 3.5f), L"cx=\"1\" cy=\"2\" r=\"3.5\" ");
    EXPECT_EQ(zkDeviceSVG_OLD::getEllipseCoords(1, 2, 3, 4), L"cx=\"1\" cy=\"2\" rx=\"3\" ry=\"4\" ");
    // A coordinate as small as 1e-7 is written as 0, which keeps exponents out of the attribute.
    EXPECT_EQ(zkDeviceSVG_OLD::getRectCoords(0, 1e-7f, 5, 6), L"x=\"0\" y=\"0\" width=\"5\" height=\"6\" ");
    // Unlike getRectCoords, this form has no blank at the end, so a caller that appends another
    // attribute must supply one.
    EXPECT_EQ(zkDeviceSVG_OLD::getRect(1, 2, 3, 4), L"x=\"1\" y=\"2\" width=\"3\" height=\"4\"");
}

// Values equal to SVG's own defaults are left out: a width of 1, a flat cap, a miter join and a
// miter limit of 4. The default stroke differs in cap and limit, so those two are written for it.
TEST(SvgStyles, LineAndOutlineStyles)
{
    zkBasicPaint black(short(0), short(0), short(0));
    // An opacity of 128 out of 255 is written as 128 / 255 = 0.501961; a fully opaque paint gets
    // no opacity property.
    zkBasicPaint half(short(255), short(128), short(0), short(128));
    zkTexturePaint_OLD texture;
    zkBasicStroke plain;
    // A dashed stroke writes no cap whichever one it has: this one is square and the beveled one
    // below is round, and neither style holds stroke-linecap.
    zkBasicStroke wide(2, zkStroke_OLD::kCapSquare, zkStroke_OLD::kJoinRound, 1);
    zkBasicStroke beveled(1, zkStroke_OLD::kCapRound, zkStroke_OLD::kJoinBevel, 8);
    zkBasicStroke hairline(0, zkStroke_OLD::kCapFlat, zkStroke_OLD::kJoinMiter);
    // A limit of 4 is what SVG assumes anyway, so together with the flat cap it leaves the
    // hairline with its width alone. Zero width is written out, since leaving it off would mean 1.
    hairline.setMiterLimit(4);
    struct Case {
        zkStroke_OLD* stroke;
        zkPaint_OLD* paint;
        std::wstring expected;
    } const cases[] = {
        {&plain, &black,
         L"style=\"stroke: #000000; stroke-linecap: square; stroke-miterlimit: 10; fill: none;\" "},
        {&wide, &black,
         L"style=\"stroke: #000000; stroke-width: 2; stroke-dasharray: 5 2; "
         L"stroke-linejoin: round; fill: none;\" "},
        {&beveled, &half,
         L"style=\"stroke: #ff8000; stroke-opacity: 0.501961; "
         L"stroke-dasharray: 10 2 2 2 2 2; stroke-linejoin: bevel; fill: none;\" "},
        {&hairline, &texture, L"style=\"stroke-width: 0; fill: none;\" "},
    };
    // A new device for each case, so no style text kept from an earlier case can take part. The
    // texture paint has no single colour, and its style therefore has no stroke property.
    for (auto const& c : cases)
        EXPECT_EQ(Drawing().device.getLineStyle(c.stroke, c.paint), c.expected);
    zkBasicStroke dashed(1, zkStroke_OLD::kCapRound, zkStroke_OLD::kJoinMiter, 4);
    EXPECT_EQ(zkDeviceSVG_OLD::getDashStyle(&dashed), L"stroke-dasharray: 2 2; ");
    // The dash pattern suppresses the cap here as well, so the round cap of this stroke gives
    // empty text.
    EXPECT_EQ(zkDeviceSVG_OLD::getLineCap(&dashed), L"");
}

// A device keeps the text of the last plain line style: each change of what the style reads
// (colour, opacity, width, cap, join, miter limit, clip) makes it anew, so a device that
// drew other lines before writes what a fresh one writes.
TEST(SvgStyles, ARepeatedLineStyleIsTheSameText)
{
    // These objects are altered in place by the steps, so the device sees the same addresses with
    // different contents. A kept text matched by pointer alone would be out of date from the
    // "colour" step on.
    zkBasicPaint paint(short(0), short(0), short(0));
    zkBasicStroke stroke;
    zkBasicStroke dashed(1, zkStroke_OLD::kCapRound, zkStroke_OLD::kJoinMiter, 4);
    zkTexturePaint_OLD texture;
    // This one device lives through the whole test and is the one that may reuse a text; the
    // devices it is compared with are made anew at each step.
    Drawing d;
    struct Step {
        const char* name;
        // Changes add up, since nothing is undone between steps: the width set to zero still holds
        // when the cap, the join and the miter limit change after it. Reordering the steps changes
        // what the later ones cover.
        std::function<void()> change;
        zkStroke_OLD* stroke;
        zkPaint_OLD* paint;
    };
    // Negative zero compares equal to zero, so a comparison with == would reuse the text of the
    // step before it. That is only right if a fresh device writes the same text for both. The
    // dashed and texture steps put other styles between two uses of the plain one.
    const Step steps[] = {
        {"first", [] {}, &stroke, &paint},
        {"again", [] {}, &stroke, &paint},
        {"colour", [&] { paint.set(short(255), short(0), short(0)); }, &stroke, &paint},
        {"opacity", [&] { paint.set(short(255), short(0), short(0), short(100)); }, &stroke, &paint},
        {"opaque again", [&] { paint.set(short(255), short(0), short(0)); }, &stroke, &paint},
        {"width", [&] { stroke.setLineWidth(2.5f); }, &stroke, &paint},
        {"zero width", [&] { stroke.setLineWidth(0.0f); }, &stroke, &paint},
        {"negative zero width", [&] { stroke.setLineWidth(-0.0f); }, &stroke, &paint},
        {"cap", [&] { stroke.setLineCap(zkStroke_OLD::kCapRound); }, &stroke, &paint},
        {"join", [&] { stroke.setLineJoin(zkStroke_OLD::kJoinBevel); }, &stroke, &paint},
        {"miter join", [&] { stroke.setLineJoin(zkStroke_OLD::kJoinMiter); }, &stroke, &paint},
        {"miter limit", [&] { stroke.setMiterLimit(4.0f); }, &stroke, &paint},
        {"dashed", [] {}, &dashed, &paint},
        {"texture", [] {}, &stroke, &texture},
        {"back", [] {}, &stroke, &paint},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        // The expected text comes from a device that has drawn nothing, so the comparison holds
        // whatever the style's exact wording is. That wording is pinned down in
        // LineAndOutlineStyles.
        EXPECT_EQ(d.device.getLineStyle(step.stroke, step.paint),
                  Drawing().device.getLineStyle(step.stroke, step.paint));
    }
    // Taken after the last step, this is the text without a clip. Below, substr(7) drops its
    // leading style=" (seven characters), so the clip can be put in front of the same properties.
    std::wstring const plain = d.device.getLineStyle(&stroke, &paint);
    d.device.setClipRect(1, 2, 30, 40, 0);
    EXPECT_EQ(d.device.getLineStyle(&stroke, &paint),
              L"style=\"clip-path: url(#clipPath1); " + plain.substr(7));
    // Only the width differs from the clip before, 20 instead of 30, yet it gets a new id, and the
    // line style has to follow it although stroke and paint are unchanged.
    d.device.setClipRect(1, 2, 20, 40, 0);
    EXPECT_EQ(d.device.getLineStyle(&stroke, &paint),
              L"style=\"clip-path: url(#clipPath2); " + plain.substr(7));
    // Once the clip is gone, the style must lose its reference again and match the text from
    // before the clips exactly.
    d.device.resetClipRegion();
    EXPECT_EQ(d.device.getLineStyle(&stroke, &paint), plain);
}

// The same for the last text style of a colour: font family, size and style, alignment,
// colour, opacity and clip each make it anew.
TEST(SvgStyles, ARepeatedTextStyleIsTheSameText)
{
    // Paint and font are changed in place between calls, as in the line style test, so their
    // addresses stay the same while their contents differ.
    zkBasicPaint paint(short(0), short(0), short(0));
    // It has no colour stops and is never defined in either device. It stands for a paint that is
    // not a plain colour, coming between two uses of one that is.
    zkLinearGradient gradient(0.5, true);
    zkFont_OLD font(L"Helvetica", 12, 0);
    Drawing d;
    struct Step {
        const char* name;
        std::function<void()> change;
        zkPaint_OLD* paint;
        short alignment;
    };
    // The font style is a set of bits: 1 is bold, 6 is italic and underlined together, and 7 in
    // the next test turns on all three. Each change stays in force for the steps after it.
    const Step steps[] = {
        {"first", [] {}, &paint, zkText_OLD::kHLeft},
        {"again", [] {}, &paint, zkText_OLD::kHLeft},
        {"centred", [] {}, &paint, zkText_OLD::kHCenter},
        {"right", [] {}, &paint, zkText_OLD::kHRight},
        {"size", [&] { font.setSize(9.5f); }, &paint, zkText_OLD::kHRight},
        {"bold", [&] { font.setStyle(1); }, &paint, zkText_OLD::kHRight},
        {"italic and underlined", [&] { font.setStyle(6); }, &paint, zkText_OLD::kHRight},
        {"family", [&] { font.setName(L"Times"); }, &paint, zkText_OLD::kHRight},
        {"colour", [&] { paint.set(short(0), short(0), short(255)); }, &paint, zkText_OLD::kHRight},
        {"opacity", [&] { paint.set(short(0), short(0), short(255), short(9)); }, &paint,
         zkText_OLD::kHRight},
        {"gradient", [] {}, &gradient, zkText_OLD::kHRight},
        {"back", [] {}, &paint, zkText_OLD::kHRight},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        // The alignment is an argument and not part of the font or the paint, so it has to be
        // compared too: the first three steps that change something or nothing differ in it alone.
        EXPECT_EQ(d.device.getTextStyle(&font, step.paint, step.alignment),
                  Drawing().device.getTextStyle(&font, step.paint, step.alignment));
    }
    // This goes back to left alignment, which the steps had left behind early on, so the text for
    // right alignment must not be returned. The same seven leading characters are cut off below.
    std::wstring const plain = d.device.getTextStyle(&font, &paint, zkText_OLD::kHLeft);
    d.device.setClipRect(1, 2, 30, 40, 0);
    EXPECT_EQ(d.device.getTextStyle(&font, &paint, zkText_OLD::kHLeft),
              L"style=\"clip-path: url(#clipPath1); " + plain.substr(7));
    d.device.resetClipRegion();
    EXPECT_EQ(d.device.getTextStyle(&font, &paint, zkText_OLD::kHLeft), plain);
}

TEST(SvgStyles, FillAndTextStyles)
{
    Drawing d;
    // Blue at 128 / 255, which both the fill style and the text styles below write as 0.501961.
    zkBasicPaint half(short(0), short(0), short(255), short(128));
    short const components[] = {255, 0, 0};
    zkBasicPaint patterned(3, components, 3);
    EXPECT_EQ(d.device.getFillStyle(&half, zkGObject2D::kWindingEvenOdd),
              L"style=\"fill: #0000ff; fill-opacity: 0.501961; fill-rule: evenodd; \" ");
    EXPECT_EQ(d.device.getFill(&patterned), L"fill: #ff0000; fill-opacity: 0.5; ");
    EXPECT_EQ(d.device.getTextColor(&patterned), L"fill: #ff0000; ");

    zkFont_OLD plain(L"Helvetica", 12, 0);
    // The family list holds the font's own name, then a replacement family, then the generic one,
    // so a viewer without the first still finds a face. Left alignment is SVG's default and gets
    // no text-anchor.
    EXPECT_EQ(d.device.getTextStyle(&plain, &half, zkText_OLD::kHLeft),
              L"style=\"font-family: '" + zkDeviceSVG_OLD::convertString(plain.getName()) + L"', '" +
                  zkDeviceSVG_OLD::convertString(L"Liberation Sans") +
                  L"', sans-serif; font-size: 12px; fill: #0000ff; fill-opacity: 0.501961; stroke: none;\" ");
    // Style 7 sets bold, italic and underline at once; the properties are expected next to each
    // other and in this order.
    zkFont_OLD styled(L"Times", 9.5f, 7);
    std::wstring const style = d.device.getTextStyle(&styled, &half, zkText_OLD::kHCenter);
    EXPECT_NE(style.find(L"font-size: 9.5px; font-weight: bold; font-style: italic; "
                         L"text-decoration: underline; text-anchor: middle; "),
              std::wstring::npos);
    EXPECT_NE(d.device.getTextStyle(&plain, &half, zkText_OLD::kHRight).find(L"text-anchor: end; "),
              std::wstring::npos);
}

TEST(SvgStyles, FontNamesCannotLeaveTheirCssString)
{
    // Family names come from the font table; a font whose name holds CSS syntax anyway.
    struct OddFont : zkFont_OLD {
        // The base is built with an ordinary name and size; only the name the device reads through
        // getName() is odd.
        OddFont() : zkFont_OLD(L"Helvetica", 10, 0) {}
        const std::wstring& getName() const override
        {
            // The function returns a reference, so the string must outlive the call, hence the
            // static.
            static const std::wstring name = L"A'; x: \\";
            return name;
        }
    } font;
    Drawing d;
    zkBasicPaint black(short(0), short(0), short(0));
    std::wstring const style = d.device.getTextStyle(&font, &black, zkText_OLD::kHLeft);
    // The quote and the backslash each get a backslash first, and only then is the name turned
    // into character references. References alone would not do: an XML reader resolves them before
    // the CSS is read, so a bare quote would end the string there.
    EXPECT_NE(style.find(L"font-family: '" + zkDeviceSVG_OLD::convertString(L"A\\'; x: \\\\") + L"', '"),
              std::wstring::npos)
        << style;
    // The next text's family is its own, and the first one's again after it.
    zkFont_OLD plain(L"Helvetica", 10, 0);
    // Size, style, paint and alignment equal those of the odd font, so the name is the one thing
    // that tells the two texts apart.
    std::wstring const plainStyle = d.device.getTextStyle(&plain, &black, zkText_OLD::kHLeft);
    EXPECT_NE(plainStyle.find(L"font-family: '" + zkDeviceSVG_OLD::convertString(plain.getName()) + L"', '"),
              std::wstring::npos)
        << plainStyle;
    EXPECT_EQ(plainStyle.find(zkDeviceSVG_OLD::convertString(L"A\\'")), std::wstring::npos);
    // The first font again after another one: its escaped name has to come back complete and
    // escaped just once.
    EXPECT_EQ(d.device.getTextStyle(&font, &black, zkText_OLD::kHLeft), style);
}

TEST(SvgDefinitions, GradientsAndTheirIds)
{
    Drawing d;
    // Built with false, the gradient is written in the drawing's own units, taken from the shape's
    // bounds. Built with true, like the radial one below, it has no gradientUnits and its numbers
    // are fractions of the shape's box.
    zkLinearGradient linear(0, false);
    linear.addColor(255, 0, 0, 0.0f);
    // The fourth number is the opacity and the last the offset: 128 gives stop-opacity 0.501961.
    // The opaque stop before it has no such attribute.
    linear.addColor(255, 128, 0, 128, 0.5f);
    zkBasicPaint black(short(0), short(0), short(0));
    // Left, top, right and bottom. At angle 0 the gradient runs from x 10 to x 110 along the top
    // edge, so y1 and y2 are both 20.
    float const bounds[4] = {10, 20, 110, 70};
    d.device.fillPolygon2D(&linear, {10, 110, 110}, {20, 20, 70}, bounds, zkGObject2D::kWindingNonZero);
    std::wstring const first = d.added();
    // The definition must come before the path that uses it, so cutting at the first "<path"
    // leaves the defs block alone.
    EXPECT_EQ(first.substr(0, first.find(L"<path")),
              L"<defs>\n<linearGradient id=\"lg1\"\n"
              L"\tgradientUnits=\"userSpaceOnUse\"\n"
              L"\tx1=\"10\" y1=\"20\" x2=\"110\" y2=\"20\" \n"
              L"\tspreadMethod=\"pad\">\n"
              L"\t<stop offset=\"0\" stop-color=\"#ff0000\" />\n"
              L"\t<stop offset=\"0.5\" stop-color=\"#ff8000\" stop-opacity=\"0.501961\" />\n"
              L"</linearGradient>\n</defs>\n\n");
    EXPECT_NE(first.find(L"style=\"fill: url(#lg1); fill-rule: nonzero; \" />"), std::wstring::npos);

    // The centre is also written as the focal point, and the radius of 0.5 comes out as 0.3535,
    // which is 0.5 times 0.707.
    zkRadialGradient radial(zkGRAPH::zkPoint2D(0.5, 0.25), 0.5, true);
    radial.addColor(0, 0, 0, 0, 1.0f);
    radial.setSpread(zkGradientPaint::kReflect);
    // Marks where the next call starts to write. The search for "<path" also begins here, as the
    // document already holds the path of the linear fill.
    std::size_t const before = d.device.getDocument().size();
    d.device.fillPolygon2D(&radial, {0, 1, 1}, {0, 0, 1}, nullptr, zkGObject2D::kWindingEvenOdd);
    EXPECT_EQ(d.device.getDocument().substr(before, d.device.getDocument().find(L"<path", before) - before),
              L"<defs>\n<radialGradient id=\"rg1\"\n"
              L"\tcx=\"0.5\" cy=\"0.25\" r=\"0.3535\" fx=\"0.5\" fy=\"0.25\" \n"
              L"\tspreadMethod=\"reflect\">\n"
              L"\t<stop offset=\"1\" stop-color=\"#000000\" stop-opacity=\"0\" />\n"
              L"</radialGradient>\n</defs>\n\n");
    // Painting with the same gradient object again writes a second definition, since its
    // coordinates depend on the shape being filled.
    d.device.fillPolygon2D(&linear, {0, 1, 1}, {0, 0, 1}, nullptr, zkGObject2D::kWindingEvenOdd);
    // A gradient is referred to by the newest id of its kind. Linear and radial ids are counted
    // apart, so lg2 does not disturb rg1.
    EXPECT_EQ(d.device.getFill(&linear), L"fill: url(#lg2); ");
    EXPECT_EQ(d.device.getStrokeColor(&radial), L"stroke: url(#rg1); ");
    EXPECT_EQ(count(d.device.getDocument(), L"id=\"lg"), 2u);
}

// SVG raises an offset smaller than the one before it to that earlier value, so stops written from
// 1 down to 0 would lose the transition.
TEST(SvgDefinitions, StopsAreWrittenInOffsetOrder)
{
    zkLinearGradient gradient(90, false);
    gradient.addColor(255, 0, 0, 0.0f);
    gradient.addColor(0, 0, 255, 1.0f);
    // Turns the stored list round, so that the writer has to put the stops in order itself instead
    // of following the list.
    gradient.reverseColorStopList();
    Drawing d;
    // Defines the gradient without drawing a shape, with the rectangle in place of a shape's
    // bounds.
    d.device.defineLinearGradient(&gradient, zkGRAPH::zkRect2D(0, 0, 10, 10));
    std::wstring const text = d.added();
    std::size_t const low = text.find(L"<stop offset=\"0\"");
    std::size_t const high = text.find(L"<stop offset=\"1\"");
    // Both must be found before they are compared: npos is the largest value there is, so a
    // missing second stop would otherwise still pass as being after the first.
    ASSERT_NE(low, std::wstring::npos);
    ASSERT_NE(high, std::wstring::npos);
    EXPECT_LT(low, high);
}

TEST(SvgDefinitions, ClipsGetIdsOfTheirOwnAndStylesNameTheNewest)
{
    Drawing d;
    d.device.setClipRect(1, 2, 30, 40, 0);
    // The one-rectangle form, the one the layers use, clips like the others.
    float const rect[4] = {5, 5, 25, 15};
    d.device.setClipRect(rect);
    // Each clip is written out when it is set, before anything is drawn with it. The clipPath and
    // the rect inside it carry ids of their own.
    EXPECT_EQ(d.added(),
              L"<defs>\n<clipPath id=\"clipPath1\">\n\t<rect id=\"rect1\"\n"
              L"\t\tx=\"1\" y=\"2\" width=\"30\" height=\"40\"/>\n</clipPath>\n</defs>\n\n"
              L"<defs>\n<clipPath id=\"clipPath2\">\n\t<rect id=\"rect2\"\n"
              L"\t\tx=\"5\" y=\"5\" width=\"20\" height=\"10\"/>\n</clipPath>\n</defs>\n\n");
    EXPECT_EQ(d.device.getClipPath(), L"clip-path: url(#clipPath2); ");
    zkBasicPaint black(short(0), short(0), short(0));
    // A result of 0 from rfind with start 0 means the text begins with this part: the clip comes
    // ahead of the fill properties.
    EXPECT_EQ(d.device.getFillStyle(&black, 1).rfind(L"style=\"clip-path: url(#clipPath2); ", 0), 0u);

    // Out of range, a layer's unlimited rectangle too: ignored, the clip in force stays.
    std::size_t const size = d.device.getDocument().size();
    // A width of 40000 is beyond what is accepted as a clip. Both array forms are tried with the
    // unlimited rectangle, as they are separate overloads.
    d.device.setClipRect(0, 0, 40000, 10, 0);
    float const unlimited[4] = {-FLT_MAX, -FLT_MAX, FLT_MAX, FLT_MAX};
    d.device.setClipRect(unlimited);
    d.device.setClipRect(unlimited, 0);
    // An ignored rectangle writes nothing and uses up no number either: the next clip below is
    // clipPath3.
    EXPECT_EQ(d.device.getDocument().size(), size);
    EXPECT_EQ(d.device.getClipPath(), L"clip-path: url(#clipPath2); ");

    // After a reset there is no clip at all; the older ones do not come back into force.
    d.device.resetClipRegion();
    EXPECT_EQ(d.device.getClipPath(), L"");
    d.device.setClipRegion({kMove, kLine, kLine, kClose}, {0, 10, 10}, {0, 0, 10}, 1, 0);
    // Paths inside clips have their own numbering, starting at path1, while the clipPath ids carry
    // on from the rectangles. Two regions in a row show both counts moving.
    d.device.setClipRegion({kMove, kLine}, {0, 5}, {0, 5}, 1, 0);
    EXPECT_NE(d.added().find(L"<clipPath id=\"clipPath3\">\n\t<path id=\"path1\"\n\t\td=\"M 0 0 H 10 V 10 Z\" />\n"),
              std::wstring::npos);
    EXPECT_NE(d.added().find(L"<clipPath id=\"clipPath4\">\n\t<path id=\"path2\"\n"), std::wstring::npos);
    EXPECT_EQ(d.device.getClipPath(), L"clip-path: url(#clipPath4); ");
}

TEST(SvgDrawing, ALineIsThreeLines)
{
    Drawing d;
    zkBasicStroke stroke;
    zkBasicPaint black(short(0), short(0), short(0));
    d.device.drawLine2D(&stroke, &black, 10, 20, 30, 40, nullptr);
    // The blank before the first line break belongs to the coordinate text, and an empty line
    // closes the element. Other tests count elements by that ending.
    EXPECT_EQ(d.added(), L"<line x1=\"10\" y1=\"20\" x2=\"30\" y2=\"40\" \n"
                         L"\tstyle=\"stroke: #000000; stroke-linecap: square; stroke-miterlimit: 10; fill: none;\" />\n\n");
}

// A coordinate written again takes the text it had, whatever came between: repeats near and
// far, zero, neighbouring floats and signs, values off the short road and more values than
// the writer keeps, each line against the same line's coordinates written on their own.
TEST(SvgDrawing, CoordinatesWrittenAgainKeepTheirTexts)
{
    // Chosen in awkward pairs: 76.3333 with its negative and its next lower float, 0 with -0, and
    // values close to powers of ten, where rounding to the written digits can change the length.
    std::vector<float> values = {0.0f, 26.0f, 630.0f, 451.5f, 456.5f, 76.3333f, -76.3333f,
                                 std::nextafter(76.3333f, 0.0f), 0.5f, 2000000.0f, 12345.25f,
                                 99999.96f, 1.0f, 999999.5f, -0.0f, 1e-7f};
    // From 1.3 in steps of a quarter up to 900000 makes 61 rounds of three values: the number, its
    // negative and its next higher float. With the 16 above that is 199 values.
    for (float v = 1.3f; v < 900000.0f; v *= 1.25f)
        values.insert(values.end(), {v, -v, std::nextafter(v, 1e9f)});
    std::size_t const n = values.size();
    std::vector<std::array<float, 4>> lines;
    // The first pass goes forwards and the second backwards, so values near the end come again at
    // once, while the first one returns only after hundreds of lines.
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < n; ++i) {
            std::size_t const k = pass == 0 ? i : n - 1 - i;
            // 7 and 199 have no common factor, so multiplying by 7 still reaches every value once
            // per pass, only in another order than x does.
            float const y = values[(k * 7) % n];
            // The end point takes the next value in the list for x and a shifted y, so one line
            // mixes repeated texts with others.
            lines.push_back({values[k], y, values[(k + 1) % n], y + 3.5f});
        }
    Drawing d;
    zkBasicStroke stroke;
    zkBasicPaint black(short(0), short(0), short(0));
    for (auto const& l : lines)
        d.device.drawLine2D(&stroke, &black, l[0], l[1], l[2], l[3], nullptr);
    std::wstring const document = d.added();
    // The position moves past each element found, so the lines of the document are matched one to
    // one, in order, with the calls. A line left out would shift the later ones and show up.
    std::size_t at = 0;
    for (auto const& l : lines) {
        at = document.find(L"<line ", at);
        ASSERT_NE(at, std::wstring::npos);
        std::size_t const end = document.find(L'\n', at);
        // The cut stops before the line break but keeps the blank in front of it, which
        // getLineCoords writes as well.
        EXPECT_EQ(document.substr(at, end - at),
                  L"<line " + zkDeviceSVG_OLD::getLineCoords(l[0], l[1], l[2], l[3]))
            << l[0] << " " << l[1] << " " << l[3];
        at = end;
    }
}

// Coordinates of every length of text, from whole and short ones to the largest floats in
// full and values written as 0, in curves of one long path (the document grows many times
// within it) and in lines: each against its coordinates written on their own.
TEST(SvgDrawing, CoordinatesOfEveryLengthInLongPathsAndLines)
{
    float const big = std::numeric_limits<float>::max();
    // The ends of the range are the largest float in full, at 39 digits before any point, and
    // values written as 0. Infinity and NaN are there too, with whatever text toString gives them.
    std::vector<float> const values = {-big, big, 1e38f, -1e30f, 123456789.0f, 2000000.5f,
                                       999999.5f, -76.3333f, 454.0f, 0.5f, 1.5e-5f, -2.5e-4f,
                                       1e-7f, -0.0f, std::numeric_limits<float>::infinity(),
                                       std::nanf("")};
    std::size_t const n = values.size();
    // Indexes wrap round the 16 values, so callers can use any index.
    auto value = [&](std::size_t k) { return values[k % n]; };
    auto text = [](float v) { return zkDeviceSVG_OLD::toString(v); };
    Verbs verbs;
    Floats xs, ys;
    std::wstring expected;
    // Builds the verbs and points for the device and the expected text side by side, so the two
    // cannot drift apart. The text comes from toString, number by number, with a blank after each
    // letter and number.
    auto add = [&](wchar_t letter, short verb, std::size_t first, int points) {
        verbs.push_back(verb);
        expected += letter;
        expected += L' ';
        for (int p = 0; p < points; ++p) {
            xs.push_back(value(first + 2 * p));
            ys.push_back(value(first + 2 * p + 1));
            expected += text(xs.back()) + L' ' + text(ys.back()) + L' ';
        }
    };
    // Each turn adds one move, one cubic and one quadratic, that is six points, so 12 rounds of 16
    // turns give 1152 points in one path. Adding the round shifts which values meet in a curve.
    for (std::size_t round = 0; round < 12; ++round)
        for (std::size_t k = 0; k < n; ++k) {
            // There are no line verbs in this path, because the writer may shorten those to H or V
            // and the plain expected text would not match.
            add(L'M', kMove, k + round, 1);
            add(L'C', kCubic, 3 * k + round, 3);
            add(L'Q', kQuad, 5 * k + round, 2);
            verbs.push_back(kClose);
            expected += L'Z';
        }
    zkBasicStroke stroke;
    zkBasicPaint black(short(0), short(0), short(0));
    Drawing d;
    d.device.fillPath2D(&black, verbs, xs, ys, nullptr, 1);
    for (std::size_t k = 0; k < n; ++k)
        d.device.drawLine2D(&stroke, &black, value(k), value(k + 3), value(k + 7), value(k + 11),
                            nullptr);
    std::wstring const document = d.added();
    // Looking for d=" works because nothing here has an id: id=" contains the same three
    // characters, so a clip or gradient in this drawing would be found first.
    std::size_t at = document.find(L"d=\"");
    ASSERT_NE(at, std::wstring::npos);
    EXPECT_EQ(document.substr(at + 3, document.find(L'"', at + 3) - at - 3), expected);
    // The search goes on from the path, so the lines are met in the order they were drawn. Moving
    // one character past the "<" at the end of each turn makes the next search find the next line.
    for (std::size_t k = 0; k < n; ++k) {
        at = document.find(L"<line ", at);
        ASSERT_NE(at, std::wstring::npos);
        EXPECT_EQ(document.substr(at, document.find(L'\n', at) - at),
                  L"<line x1=\"" + text(value(k)) + L"\" y1=\"" + text(value(k + 3)) + L"\" x2=\"" +
                      text(value(k + 7)) + L"\" y2=\"" + text(value(k + 11)) + L"\" ")
            << k;
        ++at;
    }
}

// A single line is dropped when it is too short to see or when its stroke or paint leaves no mark.
TEST(SvgDrawing, LinesThatDrawNothing)
{
    zkBasicStroke stroke;
    zkBasicStroke invisible(0.0f);
    zkBasicPaint black(short(0), short(0), short(0));
    zkBasicPaint clear(short(0), short(0), short(0), short(0));
    zkLinearGradient gradient(0, false);
    // A gradient whose only stop has opacity 0 counts as invisible, just like a plain paint with
    // opacity 0.
    gradient.addColor(0, 0, 0, 0, 0.0f);
    struct Case {
        zkStroke_OLD* stroke;
        zkPaint_OLD* paint;
        // The lines start at x 10, so the first two are 0.0005 and 0.002 long: the limit below
        // which a line is dropped lies between them.
        float x2;
        bool written;
    } const cases[] = {
        {&stroke, &black, 10.0005f, false}, {&stroke, &black, 10.002f, true},
        {&invisible, &black, 50, false},    {&stroke, &clear, 50, false},
        {&stroke, &gradient, 50, false},
    };
    for (auto const& c : cases) {
        Drawing d;
        d.device.drawLine2D(c.stroke, c.paint, 10, 10, c.x2, 10, nullptr);
        EXPECT_EQ(!d.added().empty(), c.written) << c.x2;
    }
    // An outline with an invisible stroke is still written.
    Drawing d;
    d.device.drawPolygon2D(&invisible, &black, {0, 1}, {0, 1}, nullptr, false);
    EXPECT_EQ(count(d.added(), L"<path"), 1u);
}

// Points are taken two by two as separate segments and are not joined into a polyline. An odd last
// point is dropped, and the shorter list sets the count: six x and four y values give two
// segments.
TEST(SvgDrawing, LineArraysPairTheirPoints)
{
    zkBasicStroke stroke;
    zkBasicPaint black(short(0), short(0), short(0));
    struct Case {
        Floats xs, ys;
        std::size_t segments;
    } const cases[] = {
        {{}, {}, 0}, {{1}, {1}, 0}, {{0, 1}, {0, 1}, 1}, {{0, 1, 2, 3}, {0, 1, 2, 3}, 2},
        {{0, 1, 2, 3, 4, 5}, {0, 1, 2, 3}, 2}, {{0, 1, 2}, {0, 1, 2}, 1},
    };
    for (auto const& c : cases) {
        Drawing d;
        d.device.drawLineArray2D(&stroke, &black, c.xs, c.ys, nullptr);
        // The tab in front of the element tells lines inside a group from lines drawn singly,
        // which start without one.
        EXPECT_EQ(count(d.added(), L"\t<line "), c.segments);
        // When there is no complete pair not even an empty group is written.
        EXPECT_EQ(count(d.added(), L"<g style="), c.segments ? 1u : 0u);
    }
    Drawing d;
    d.device.drawLineArray2D(&stroke, &black, {0, 1, 2, 3}, {0, 1, 2, 3}, nullptr);
    // The style stands once on the group and the lines carry coordinates alone, so a long array
    // does not repeat it.
    EXPECT_EQ(d.added(), L"<g style=\"stroke: #000000; stroke-linecap: square; stroke-miterlimit: 10; fill: none;\" >\n"
                         L"\t<line x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\" />\n"
                         L"\t<line x1=\"2\" y1=\"2\" x2=\"3\" y2=\"3\" />\n"
                         L"</g>\n");
}

// A shadow is a paint that wraps another paint and an offset. The device adds the offset to the
// coordinates and takes the colour from the wrapped paint, so (10, 10) becomes (13, 13).
TEST(SvgDrawing, ShadowsAreTheShapeMovedInTheShadowPaint)
{
    zkBasicStroke stroke(2.0f);
    zkBasicPaint gray(short(128), short(128), short(128));
    zkShadow_OLD shadow(&gray, 3, 3);
    Drawing d;
    d.device.drawLine2D(&stroke, &shadow, 10, 10, 50, 10, nullptr);
    EXPECT_EQ(d.added().rfind(L"<line x1=\"13\" y1=\"13\" x2=\"53\" y2=\"13\" \n\tstyle=\"stroke: #808080; ", 0), 0u);

    Drawing fill;
    fill.device.fillPolygon2D(&shadow, {0, 10, 10}, {0, 0, 10}, nullptr, zkGObject2D::kWindingEvenOdd);
    EXPECT_EQ(fill.added(), L"<path\n\td=\"M 3 3 L 13 3 L 13 13 Z\" \n"
                            L"\tstyle=\"fill: #808080; fill-rule: evenodd; \" />\n\n");

    // Outlines do not ask the shadow; texts cast none.
    zkBasicPaint clear(short(0), short(0), short(0), short(0));
    zkShadow_OLD off(&clear, 3, 3);
    Drawing outline;
    // This shadow has a fully transparent paint, yet the outline is written. Compare the symbol
    // test at the end, where such a shadow leaves nothing.
    outline.device.drawPolygon2D(&stroke, &off, {0, 1}, {0, 1}, nullptr, true);
    EXPECT_EQ(count(outline.added(), L"<path"), 1u);
    zkFont_OLD font(L"Helvetica", 12, 0);
    float const bounds[4] = {0, 0, 50, 20};
    Drawing text;
    // The gray, visible shadow is used here, so the empty result comes from drawing text and not
    // from the paint.
    text.device.drawText2D(L"A", &font, &shadow, bounds, 1, 1, 0, 0, 0);
    EXPECT_EQ(text.added(), L"");
}

TEST(SvgDrawing, PathsAndTexturesWithoutAPicture)
{
    zkBasicStroke stroke;
    zkBasicPaint black(short(0), short(0), short(0));
    Drawing d;
    d.device.drawPath2D(&stroke, &black, {kMove, kLine}, {0, 5}, {0, 5}, nullptr);
    EXPECT_EQ(d.added(), L"<path\n\td=\"M 0 0 L 5 5 \" \n\tstyle=\"stroke: #000000; stroke-linecap: square; "
                         L"stroke-miterlimit: 10; fill: none;\" />\n\n");
    // A texture that was given no picture has nothing to fill with, and both ways of filling skip
    // the whole element instead of writing a path without a fill, which SVG would show black.
    zkTexturePaint_OLD texture;
    Drawing t;
    t.device.fillPath2D(&texture, {kMove, kLine}, {0, 5}, {0, 5}, nullptr, 1);
    t.device.fillPolygon2D(&texture, {0, 5, 5}, {0, 0, 5}, nullptr, 1);
    EXPECT_EQ(t.added(), L"");
}

// An outline drawn over the fill of the same path repeats its coordinates; the same path
// moved by a shadow, a path with one point changed, and the first path again each have
// their own.
TEST(SvgDrawing, EachPathHasItsOwnCoordinates)
{
    zkBasicStroke stroke;
    zkBasicPaint black(short(0), short(0), short(0));
    zkShadow_OLD shadow(&black, 2, 3);
    Verbs const box = {kMove, kLine, kLine, kLine, kClose};
    Floats const xs = {1, 4, 4, 1}, ys = {1, 1, 6, 6};
    Floats moved = xs;
    // Only the third point moves, from x 4 to 4.5. The line to it is then no longer vertical and
    // becomes "L 4.5 6", while the last side, still at y 6, stays "H 1".
    moved[2] = 4.5f;
    Drawing d;
    d.device.fillPath2D(&black, box, xs, ys, nullptr, 1);
    // The same verbs and points as the fill just before, so the coordinate text must be the same
    // although the element and its style differ.
    d.device.drawPath2D(&stroke, &black, box, xs, ys, nullptr);
    // Same lists again but offset by (2, 3): the first point (1, 1) becomes (3, 4). Text kept for
    // the unshifted path must not be used.
    d.device.drawPath2D(&stroke, &shadow, box, xs, ys, nullptr);
    d.device.drawPath2D(&stroke, &black, box, moved, ys, nullptr);
    d.device.fillPath2D(&black, box, xs, ys, nullptr, 1);
    // An empty path directly after the box must give an empty d attribute and not the box's
    // coordinates. The element itself is still written.
    d.device.fillPath2D(&black, {}, {}, {}, nullptr, 1);
    d.device.drawPath2D(&stroke, &black, {}, {}, {}, nullptr);
    std::vector<std::wstring> paths;
    std::wstring const added = d.added();
    for (std::size_t at = added.find(L"d=\""); at != std::wstring::npos;
         at = added.find(L"d=\"", at + 1))
        paths.push_back(added.substr(at + 3, added.find(L'"', at + 3) - at - 3));
    // One entry for each of the seven drawing calls, in the order they were made.
    std::vector<std::wstring> const expected = {L"M 1 1 H 4 V 6 H 1 Z", L"M 1 1 H 4 V 6 H 1 Z",
                                                L"M 3 4 H 6 V 9 H 3 Z", L"M 1 1 H 4 L 4.5 6 H 1 Z",
                                                L"M 1 1 H 4 V 6 H 1 Z", L"", L""};
    EXPECT_EQ(paths, expected);
}

// A viewer shows a tab as one blank: the pieces of a line after its tabs stand at the stops the
// PNG draws them at (every 28 points from the line's start), the line starting where the PNG
// starts it; a line without tabs is written whole. A symbol font's codes are written as the
// characters they show.
TEST(SvgDrawing, PiecesAfterTabsStandAtTheirStops)
{
    zkFont_OLD font(L"Helvetica", 12, 0);
    zkBasicPaint black(short(0), short(0), short(0));
    float const bounds[4] = {100, 50, 300, 70};
    // Measures the first line of the text with its tabs, since right and centred alignment place
    // the start from that full width.
    float const width = font.getWidth(std::wstring(L"ab\tc\t\td"));
    struct Case {
        short alignment;
        // Where the line starts: at the left bound, at 300 less the width, or at the middle 200
        // less half the width.
        double left;
        // Right and centred styles hold a text-anchor that the pieces would inherit, and each x
        // would then be an end or a middle. These pieces reset it to start; left alignment needs
        // nothing.
        std::wstring anchor;
    } const cases[] = {
        {zkText_OLD::kHLeft, 100, L""},
        {zkText_OLD::kHRight, 300 - width, L" text-anchor=\"start\""},
        {zkText_OLD::kHCenter, 200 - 0.5 * width, L" text-anchor=\"start\""},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.alignment);
        Drawing d;
        d.device.drawText2D(L"ab\tc\t\td\rxy", &font, &black, bounds, c.alignment, 1, 0, 0, 0);
        std::wstring const text = d.added();
        std::wstring expected;
        // "ab" is narrower than 28 points, so one tab takes "c" to 28. The two tabs after it lead
        // to 56 and then 84, where "d" stands; the empty piece between them is not written.
        for (auto const& [start, piece] : {std::pair{0.0, L"ab"}, std::pair{28.0, L"c"}, std::pair{84.0, L"d"}}) {
            wchar_t x[32];
            // The sum is narrowed to float before printing, so the expected digits are those of a
            // float position.
            std::swprintf(x, 32, L"%g", double(float(c.left + start)));
            expected += L"<tspan x=\"" + std::wstring(x) + L"\"" + c.anchor + L">" +
                        zkDeviceSVG_OLD::convertString(piece) + L"</tspan>";
        }
        EXPECT_NE(text.find(L">\n" + expected + L"\n</text>"), std::wstring::npos) << expected << text;
        EXPECT_NE(text.find(L">\n" + zkDeviceSVG_OLD::convertString(L"xy") + L"\n</text>"), std::wstring::npos);
        // Three pieces from the first line and none from "xy", which has no tab.
        EXPECT_EQ(count(text, L"<tspan"), 3u);
    }
    zkFont_OLD symbol(L"Symbol", 12, 0);
    Drawing d;
    // The Symbol font shows the code for m as a Greek mu, so that is the character written; the
    // blank, the equals sign and the digits stay as they are.
    d.device.drawText2D(L"m = 4.2", &symbol, &black, bounds, zkText_OLD::kHLeft, 1, 0, 0, 0);
    EXPECT_NE(d.added().find(L">\n" + zkDeviceSVG_OLD::convertString(L"\u03bc = 4.2") + L"\n</text>"),
              std::wstring::npos)
        << d.added();
}

// Lines are separated by a carriage return. Empty ones are left out and take no height:
// "\rA\r\rB\r" gives two lines, and B stands directly below A.
TEST(SvgDrawing, TextLinesPositionsAndRotation)
{
    zkFont_OLD font(L"Helvetica", 12, 0);
    zkBasicPaint black(short(0), short(0), short(0));
    float const lineHeight = font.getLineHeight();
    float const descent = font.getDescent();
    float const bounds[4] = {100, 50, 180, 70};
    struct Case {
        std::wstring text;
        short alignment;
        std::size_t lines;
        // The left bound 100, the right bound 180 or the middle 140. An unknown alignment such as
        // 7 is placed like left.
        float x;
    } const cases[] = {
        {L"A\rB\rC", zkText_OLD::kHLeft, 3, 100},   {L"\rA\r\rB\r", zkText_OLD::kHLeft, 2, 100},
        {L"A", zkText_OLD::kHRight, 1, 180},        {L"A", zkText_OLD::kHCenter, 1, 140},
        {L"A", 7, 1, 100},
    };
    for (auto const& c : cases) {
        Drawing d;
        d.device.drawText2D(c.text, &font, &black, bounds, c.alignment, 1, 0, 0, 0);
        std::wstring const text = d.added();
        EXPECT_EQ(count(text, L"<text "), c.lines);
        for (std::size_t i = 0; i < c.lines; ++i) {
            wchar_t expected[64];
            // A baseline lies one line height less the descent below the top bound 50, and each
            // further line is one line height lower, even where the text runs past the bottom
            // bound.
            std::swprintf(expected, 64, L"<text x=\"%g\" y=\"%g\" \n", double(c.x),
                          double(50 + lineHeight - descent + float(i) * lineHeight));
            EXPECT_NE(text.find(expected), std::wstring::npos) << expected << text;
        }
        EXPECT_EQ(text.back(), L'\n');
        EXPECT_EQ(text.substr(text.size() - 9), L"</text>\n\n");
    }
    // A position is written as "%g" writes its double, whatever its size: unlike a
    // coordinate, a tiny one is not 0 and a huge one keeps its exponent.
    for (float const x : {0.5f, -0.25f, 1e-7f, 2500000.0f, 123.456f, -99999.96f, 12345.25f, 7.0f}) {
        Drawing d;
        // Left and right are the same, so the position is exactly the value under test. 1e-7 is
        // expected as 1e-07 and 2500000 as 2.5e+06.
        float const at[4] = {x, 50, x, 70};
        d.device.drawText2D(L"A", &font, &black, at, zkText_OLD::kHLeft, 1, 0, 0, 0);
        wchar_t expected[64];
        std::swprintf(expected, 64, L"<text x=\"%g\" ", double(x));
        EXPECT_EQ(d.added().find(expected), 0u) << expected << d.added();
    }
    // Markup characters are references; a line feed, which draws nothing, is left out.
    Drawing line;
    line.device.drawText2D(L"<a>\n", &font, &black, bounds, zkText_OLD::kHLeft, 1, 0, 0, 0);
    EXPECT_NE(line.added().find(L"stroke: none;\" >\n&#x003c;&#x0061;&#x003e;\n</text>\n"),
              std::wstring::npos);

    Drawing slight;
    // A turn of 0.0001 radians, less than a hundredth of a degree, is treated as none, so no
    // transform is written.
    slight.device.drawText2D(L"A", &font, &black, bounds, 1, 1, 0.0001f, 0, 0);
    EXPECT_EQ(slight.added().find(L"transform"), std::wstring::npos);
    Drawing turned;
    // A quarter turn in radians is written as 90 degrees about the middle of the bounds, (140,
    // 60). Both lines turn about that same point, so they keep their place relative to each other.
    turned.device.drawText2D(L"A\rB", &font, &black, bounds, 1, 1, 1.5707963267948966f, 0, 0);
    EXPECT_EQ(count(turned.added(), L"\" transform=\"rotate(90,140,60)\" \n"), 2u);

    // Without bounds a text has no position.
    Drawing none;
    none.device.drawText2D(L"A", &font, &black, nullptr, 1, 1, 0, 0, 0);
    EXPECT_EQ(none.added(), L"");
}

// The position is the middle of most kinds, and the size is the full extent: a cross of 10 at (50,
// 40) reaches 5 to each side. The four side bars instead start at the position and run their whole
// length one way, so a left bar of 7 at x 20 begins at 13.
TEST(SvgSymbols, GeometryOfEachFamily)
{
    zkBasicStroke stroke(2.0f);
    zkBasicPaint black(short(0), short(0), short(0));
    zkBasicPaint red(short(255), short(0), short(0));
    struct Case {
        short type;
        float size, x, y;
        // Expected parts in the order they are written: filled kinds give the fill first and the
        // outline over it, hollow kinds the outline alone. An unknown type such as 19 gives
        // nothing, like kNone.
        std::vector<std::wstring> elements;
    } const cases[] = {
        {zkBasicSymbol::kCross, 10, 50, 40,
         {L"<line x1=\"45\" y1=\"35\" x2=\"55\" y2=\"45\" ", L"<line x1=\"55\" y1=\"35\" x2=\"45\" y2=\"45\" "}},
        {zkBasicSymbol::kPlus, 10, 50, 40,
         {L"<line x1=\"50\" y1=\"35\" x2=\"50\" y2=\"45\" ", L"<line x1=\"45\" y1=\"40\" x2=\"55\" y2=\"40\" "}},
        {zkBasicSymbol::kLeftBar, 7, 20, 30, {L"<line x1=\"13\" y1=\"30\" x2=\"20\" y2=\"30\" "}},
        {zkBasicSymbol::kRightBar, 7, 20, 30, {L"<line x1=\"20\" y1=\"30\" x2=\"27\" y2=\"30\" "}},
        {zkBasicSymbol::kTopBar, 7, 20, 30, {L"<line x1=\"20\" y1=\"23\" x2=\"20\" y2=\"30\" "}},
        {zkBasicSymbol::kBottomBar, 7, 20, 30, {L"<line x1=\"20\" y1=\"30\" x2=\"20\" y2=\"37\" "}},
        {zkBasicSymbol::kHBar, 8, 20, 30, {L"<line x1=\"16\" y1=\"30\" x2=\"24\" y2=\"30\" "}},
        {zkBasicSymbol::kVBar, 8, 20, 30, {L"<line x1=\"20\" y1=\"26\" x2=\"20\" y2=\"34\" "}},
        {zkBasicSymbol::kBullet, 7, 20, 20,
         {L"<circle\n\tcx=\"20\" cy=\"20\" r=\"3.5\" \n\tstyle=\"fill: #ff0000; fill-rule: evenodd; \" />",
          L"<circle\n\tcx=\"20\" cy=\"20\" r=\"3.5\" \n\tstyle=\"stroke: #000000; stroke-width: 2; "}},
        {zkBasicSymbol::kSquare, 6, 10, 10, {L"d=\"M 7 13 L 13 13 L 13 7 L 7 7 Z\" \n\tstyle=\"fill: ", L"d=\"M 7 13 L 13 13 L 13 7 L 7 7 Z\" \n\tstyle=\"stroke: "}},
        {zkBasicSymbol::kDiamond, 6, 10, 10, {L"d=\"M 10 7 L 13 10 L 10 13 L 7 10 Z\" \n\tstyle=\"fill: ", L"\tstyle=\"stroke: "}},
        {zkBasicSymbol::kDownTriangle, 6, 10, 10, {L"d=\"M 7 7 L 13 7 L 10 13 Z\" \n\tstyle=\"fill: ", L"\tstyle=\"stroke: "}},
        {zkBasicSymbol::kUpTriangle, 6, 10, 10, {L"d=\"M 10 7 L 13 13 L 7 13 Z\" \n\tstyle=\"fill: ", L"\tstyle=\"stroke: "}},
        {zkBasicSymbol::kCircle, 7, 20, 20, {L"<circle\n\tcx=\"20\" cy=\"20\" r=\"3.5\" \n\tstyle=\"stroke: "}},
        {zkBasicSymbol::kHollowSquare, 6, 10, 10, {L"<path\n\td=\"M 7 13 L 13 13 L 13 7 L 7 7 Z\" \n\tstyle=\"stroke: "}},
        {zkBasicSymbol::kHollowDiamond, 6, 10, 10, {L"<path\n\td=\"M 10 7 L 13 10 L 10 13 L 7 10 Z\" \n\tstyle=\"stroke: "}},
        {zkBasicSymbol::kHollowDownTriangle, 6, 10, 10, {L"<path\n\td=\"M 7 7 L 13 7 L 10 13 Z\" \n\tstyle=\"stroke: "}},
        {zkBasicSymbol::kHollowUpTriangle, 6, 10, 10, {L"<path\n\td=\"M 10 7 L 13 13 L 7 13 Z\" \n\tstyle=\"stroke: "}},
        {zkBasicSymbol::kNone, 6, 10, 10, {}},
        {19, 6, 10, 10, {}},
        {zkBasicSymbol::kBullet, 0, 10, 10, {L"cx=\"10\" cy=\"10\" r=\"0\" ", L"cx=\"10\" cy=\"10\" r=\"0\" "}},
    };
    for (auto const& c : cases) {
        Drawing d;
        d.device.drawSymbol(&stroke, &black, &red, c.type, c.size, c.x, c.y);
        std::wstring const text = d.added();
        // Counts the endings of elements, so an extra element fails even when the expected ones
        // are present.
        EXPECT_EQ(count(text, L"/>\n\n"), c.elements.size()) << c.type << text;
        std::size_t at = 0;
        for (auto const& element : c.elements) {
            at = text.find(element, at);
            ASSERT_NE(at, std::wstring::npos) << c.type << ": " << element << "\n" << text;
            // Steps past the match, so that two equal parts, as for the bullet of size 0, need two
            // elements and cannot both match the first.
            ++at;
        }
    }
}

// The border paint serves outlines and line kinds, the fill paint serves interiors. A missing
// paint or one with opacity 0 drops just its own element, but an invisible stroke drops the whole
// symbol, fill included.
TEST(SvgSymbols, PaintsDecideWhatIsWritten)
{
    zkBasicStroke stroke(1.0f);
    zkBasicStroke invisible(0.0f);
    zkBasicPaint black(short(0), short(0), short(0));
    zkBasicPaint clear(short(0), short(0), short(0), short(0));
    struct Case {
        zkStroke_OLD* stroke;
        zkPaint_OLD* border;
        zkPaint_OLD* fill;
        short type;
        std::size_t fills, outlines;
    } const cases[] = {
        {&invisible, &black, &black, zkBasicSymbol::kSquare, 0, 0},
        {&stroke, &black, &clear, zkBasicSymbol::kBullet, 0, 1},
        {&stroke, nullptr, &black, zkBasicSymbol::kBullet, 1, 0},
        {&stroke, &black, nullptr, zkBasicSymbol::kHollowSquare, 0, 1},
        {&stroke, &clear, &black, zkBasicSymbol::kHollowSquare, 0, 0},
        {&stroke, nullptr, &black, zkBasicSymbol::kCross, 0, 0},
    };
    // A cross is made of lines and so needs the border paint; with only a fill paint it writes
    // nothing. A hollow square likewise ignores the fill paint it is given.
    for (auto const& c : cases) {
        Drawing d;
        d.device.drawSymbol(c.stroke, c.border, c.fill, c.type, 6, 10, 10);
        EXPECT_EQ(count(d.added(), L"style=\"fill: "), c.fills) << c.type;
        EXPECT_EQ(count(d.added(), L"style=\"stroke: "), c.outlines) << c.type;
    }
}

// Crosses and bars are drawn with a flat cap so that they keep their exact size; a round one would
// add half the stroke width at each end. Flat is SVG's default, which is why no cap is written.
TEST(SvgSymbols, LineKindsEndFlatWithoutChangingTheCallersStroke)
{
    zkBasicStroke stroke(2, zkStroke_OLD::kCapRound, zkStroke_OLD::kJoinMiter);
    zkBasicPaint black(short(0), short(0), short(0));
    Drawing d;
    d.device.drawSymbol(&stroke, &black, &black, zkBasicSymbol::kCross, 10, 50, 40);
    EXPECT_EQ(d.added().find(L"stroke-linecap"), std::wstring::npos);
    // The stroke belongs to the caller and may be used for other drawing, so its own cap has to be
    // round still.
    EXPECT_EQ(stroke.getLineCap(), zkStroke_OLD::kCapRound);
}

TEST(SvgSymbols, GradientsOfBothPaintsAreDefinedBeforeTheirElements)
{
    zkBasicStroke stroke(1.0f);
    zkLinearGradient fill(0, false);
    fill.addColor(255, 0, 0, 0.0f);
    zkRadialGradient border(zkGRAPH::zkPoint2D(0.5, 0.5), 1, true);
    border.addColor(0, 0, 255, 0.0f);
    Drawing d;
    // Border comes before fill in the arguments, but the fill is written first, so the order in
    // the document is the reverse.
    d.device.drawSymbol(&stroke, &border, &fill, zkBasicSymbol::kSquare, 6, 10, 10);
    std::wstring const text = d.added();
    std::size_t const lg = text.find(L"<linearGradient id=\"lg1\"");
    std::size_t const filled = text.find(L"fill: url(#lg1); ");
    std::size_t const rg = text.find(L"<radialGradient id=\"rg1\"");
    std::size_t const outlined = text.find(L"stroke: url(#rg1); ");
    // Only the last position needs checking for npos. If one of the others were missing, it would
    // be the larger side in one of the comparisons below and fail there.
    ASSERT_NE(outlined, std::wstring::npos) << text;
    EXPECT_LT(lg, filled);
    EXPECT_LT(filled, rg);
    EXPECT_LT(rg, outlined);
}

TEST(SvgSymbols, ShadowsMoveTheSymbolIntoTheShadowPaint)
{
    zkBasicStroke stroke(1.0f);
    zkBasicPaint gray(short(128), short(128), short(128));
    zkShadow_OLD shadow(&gray, 3, 3);
    Drawing d;
    // This overload takes one paint for border and fill, so the shadow colours both circles of the
    // bullet, and both centres move from 20 to 23.
    d.device.drawSymbol(&stroke, &shadow, zkBasicSymbol::kBullet, 7, 20, 20);
    EXPECT_EQ(count(d.added(), L"cx=\"23\" cy=\"23\" r=\"3.5\" "), 2u);
    EXPECT_EQ(count(d.added(), L"#808080"), 2u);
    zkBasicPaint clear(short(0), short(0), short(0), short(0));
    // With a transparent paint inside, the shadow of a symbol is skipped altogether, unlike the
    // polygon outline in ShadowsAreTheShapeMovedInTheShadowPaint.
    zkShadow_OLD off(&clear, 3, 3);
    Drawing none;
    none.device.drawSymbol(&stroke, &off, zkBasicSymbol::kBullet, 7, 20, 20);
    EXPECT_EQ(none.added(), L"");
}

} // namespace
