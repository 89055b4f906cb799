// The gradient and pattern definitions of the v40 SVG writers, as exact text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zkColor.h"
#include "zkColorGradientData_v3.h"
#include "zkColorGradientLinear_v3.h"
#include "zkColorGradientRadial_v3.h"
#include "zkColorGradientStop_v3.h"
#include "zkFill_v3.h"
#include "zkImageProperties.h"
#include "zkMetadata_v3.h"
#include "zkPatternBitmap_v3.h"
#include "zkPoint2D.h"
#include "zkRect2D.h"
#include "zkSVGFormat.h"
#include "zkSVGGradient.h"
#include "zkSVGPattern.h"
#include "zkSVGTestSupport.h"
#include "zkSize2D.h"
#include "zkTexturePattern_v3.h"
#include "zkTransform2D.h"

using namespace zkGRAPH;
using zkSVGTest::narrow;

namespace {

// The alpha reaches the expected text as a stop-opacity attribute, and only when it is below one:
// 0.5 gives stop-opacity="0.5" while 1 gives no attribute.
zkColorGradientStop_v3 stop(unsigned long r, unsigned long g, unsigned long b, double alpha,
                            double offset)
{
    return zkColorGradientStop_v3(zkColor(r, g, b, alpha), offset);
}

TEST(zkSVGGradient, LinearAndRadialDefinitionsShareOneCounter)
{
    zkSVGFormat const format(false, true);
    zkSVGGradient writer(format);
    // Asking for the ID does not advance the counter, so a new writer reports 0. getDefinition
    // counts up before it writes, which is why the first definition carries 1.
    EXPECT_EQ(narrow(writer.getDefinitionID()), "_gradient_0");
    // With the fifth argument true the axis is relative to the painted box and is written in
    // percent. The rectangle passed to getDefinition then leaves no trace: the 100 by 50 box here
    // and the 1 by 1 box further down give the same axis.
    zkColorGradientLinear_v3 const across(stop(255, 0, 0, 1, 0), stop(0, 0, 255, 0.5, 1), 0.0,
                                          true, zkFill_v3(), zkMetadata_v3());
    EXPECT_EQ(narrow(writer.getDefinition(&across, zkRect2D(0, 0, 100, 50))),
              "<linearGradient id=\"_gradient_1\" gradientUnits=\"objectBoundingBox\" x1=\"0%\" "
              "y1=\"0%\" x2=\"100%\" y2=\"0%\">\n"
              "\t<stop offset=\"0\" stop-color=\"#ff0000\"/>\n"
              "\t<stop offset=\"1\" stop-color=\"#0000ff\" stop-opacity=\"0.5\"/>\n"
              "</linearGradient>\n");
    // The first point becomes cx and cy, the second fx and fy, each as a percentage. The radius is
    // scaled by 70.71 percent, about half the square root of two, so 0.5 is written as 35.355%.
    zkColorGradientRadial_v3 const round(stop(255, 255, 255, 1, 0), stop(0, 0, 0, 1, 0.75),
                                         zkPoint2D(0.5, 0.25), zkPoint2D(0.4, 0.3), 0.5, true,
                                         zkFill_v3(), zkMetadata_v3());
    EXPECT_EQ(narrow(writer.getDefinition(&round)),
              "<radialGradient id=\"_gradient_2\" cx=\"50%\" cy=\"25%\" r=\"35.355%\" fx=\"40%\" "
              "fy=\"30%\">\n"
              "\t<stop offset=\"0\" stop-color=\"#ffffff\"/>\n"
              "\t<stop offset=\"0.75\" stop-color=\"#000000\"/>\n"
              "</radialGradient>\n");
    // Two definitions have been written, one linear and one radial, so the shared count stands at
    // 2.
    EXPECT_EQ(narrow(writer.getDefinitionID()), "_gradient_2");

    zkSVGFormat const minified(true, true);
    // A second writer counts from the beginning again, whatever the first one has reached.
    // Minified output shortens the ID prefix to _g and drops the line feeds and tabs between
    // elements.
    zkSVGGradient shortForm(minified);
    EXPECT_EQ(narrow(shortForm.getDefinition(&across, zkRect2D(0, 0, 1, 1))),
              "<linearGradient id=\"_g1\" gradientUnits=\"objectBoundingBox\" x1=\"0%\" y1=\"0%\" "
              "x2=\"100%\" y2=\"0%\"><stop offset=\"0\" stop-color=\"#ff0000\"/>"
              "<stop offset=\"1\" stop-color=\"#0000ff\" stop-opacity=\"0.5\"/></linearGradient>");
    // The first 27 characters end right after cx, which is enough to show the short prefix and
    // that the radial definition took number 2.
    EXPECT_EQ(narrow(shortForm.getDefinition(&round)).substr(0, 27), "<radialGradient id=\"_g2\" cx");
    // The third argument decides here: with 0 the dump is empty, with 1 it names the writer's
    // members.
    EXPECT_EQ(narrow(writer.serialize(2, 3, 0, 0, zkString_v3())), "");
    EXPECT_NE(narrow(writer.serialize(2, 3, 1, 0, zkString_v3())).find("mTagIDGradient"),
              std::string::npos);
}

TEST(zkSVGGradient, UnitsAxisSpreadStopsAndCircles)
{
    zkSVGFormat const format(false, true);
    zkSVGGradient writer(format);
    // Fixed to user space: the axis in the box's own coordinates.
    zkColorGradientLinear_v3 const fixed({}, 0.0, false, zkFill_v3(), zkMetadata_v3());
    EXPECT_EQ(narrow(writer.getGradientUnits(&fixed)), " gradientUnits=\"userSpaceOnUse\"");
    // At angle 0 the axis runs along the top edge of the box, from x 10 to 10 + 100 = 110 with y
    // fixed at 20. The height of 50 plays no part.
    EXPECT_EQ(narrow(writer.getTransitionRect(&fixed, zkRect2D(10, 20, 100, 50))),
              " x1=\"10\" y1=\"20\" x2=\"110\" y2=\"20\"");
    // Without stops: the start tag and the end tag.
    EXPECT_EQ(narrow(writer.getDefinition(&fixed, zkRect2D(10, 20, 100, 50))),
              "<linearGradient id=\"_gradient_1\" gradientUnits=\"userSpaceOnUse\" x1=\"10\" "
              "y1=\"20\" x2=\"110\" y2=\"20\">\n</linearGradient>\n");
    // Padding is what SVG does when spreadMethod is absent, so kPad writes nothing. The value 0 is
    // treated in the same way.
    struct Spread {
        long spread;
        char const* text;
    } const spreads[] = {
        {zkColorGradientData_v3::kPad, ""},
        {zkColorGradientData_v3::kRepeat, " spreadMethod=\"repeat\""},
        {zkColorGradientData_v3::kReflect, " spreadMethod=\"reflect\""},
        {0, ""},
    };
    for (auto const& c : spreads)
        EXPECT_EQ(narrow(writer.getSpread(c.spread)), c.text);
    // Offsets are cut to three decimals, unlike the focal point below, where the value is first
    // turned into a percentage.
    EXPECT_EQ(narrow(writer.getOffset(0.3333)), " offset=\"0.333\"");
    // An alpha of 0.998 already counts as opaque and gets no stop-opacity, while 0.25 is written
    // out.
    EXPECT_EQ(narrow(writer.getColor(zkColor(0ul, 128ul, 255ul, 0.998))), " stop-color=\"#0080ff\"");
    EXPECT_EQ(narrow(writer.getColor(zkColor(0ul, 128ul, 255ul, 0.25))),
              " stop-color=\"#0080ff\" stop-opacity=\"0.25\"");
    // Radius 1 gives the scale factor itself, 70.71%, twice the 35.355% that radius 0.5 gives in
    // the test above.
    EXPECT_EQ(narrow(writer.getTransitionCircle(zkPoint2D(0.5, 0.5), 1.0)),
              " cx=\"50%\" cy=\"50%\" r=\"70.71%\"");
    // A value that vanishes at the written precision becomes a plain 0%, with no exponent and no
    // trailing decimals.
    EXPECT_EQ(narrow(writer.getFocalPoint(zkPoint2D(0.0000001, 1))), " fx=\"0%\" fy=\"100%\"");
}

using zkSVGTest::pngOf;

TEST(zkSVGPattern, ContentTextureAndBitmapDefinitions)
{
    zkSVGFormat const format(false, true);
    zkSVGPattern writer(format);
    // The same counting rule as for gradients: reading the ID leaves it at 0, and the three
    // getDefinition overloads below then draw 1, 2 and 3 from one counter.
    EXPECT_EQ(narrow(writer.getDefinitionID()), "_pattern_0");
    // The content is copied into the pattern as it stands. Its own line feed is the one before the
    // end tag, because the writer adds none after the content.
    zkString_v3 const dot("<circle cx=\"2\" cy=\"2\" r=\"1\"/>\n");
    // An identity transform writes no patternTransform. This overload also leaves out the overflow
    // attribute that the texture and bitmap overloads add.
    EXPECT_EQ(narrow(writer.getDefinition(dot, zkSize2D(4, 4.5), zkTransform2D())),
              "<pattern id=\"_pattern_1\" x=\"0\" y=\"0\" width=\"4\" height=\"4.5\" "
              "patternUnits=\"userSpaceOnUse\">\n<circle cx=\"2\" cy=\"2\" r=\"1\"/>\n</pattern>\n");

    // Two by one pixels, red and blue, half transparent.
    zkTexturePattern_v3 const texture(pngOf(2, 1, {255, 0, 0, 0, 0, 255}), 0.5, 5, zkFill_v3(),
                                      zkTransform2D(), zkMetadata_v3());
    // The size comes out of the decoded PNG. The expected text below has one path per pixel, so a
    // wrong width makes the rest of the test pointless.
    ASSERT_EQ(texture.getWidth(), 2u);
    zkTransform2D moved;
    moved.translate(10, 20);
    // Every pixel becomes a horizontal stroke one unit long, starting at its column and row: the
    // second pixel starts at M1,0. The texture's alpha of 0.5 goes to each stroke, and the
    // translation ends up in the last two matrix terms.
    EXPECT_EQ(narrow(writer.getDefinition(zkString_v3(), &texture, moved)),
              "<pattern id=\"_pattern_2\" x=\"0\" y=\"0\" width=\"2\" height=\"1\" "
              "patternUnits=\"userSpaceOnUse\" patternTransform=\"matrix(1 0 0 1 10 20)\" "
              "overflow=\"visible\">\n"
              "<path d=\"M0,0h1\" style=\"stroke: #ff0000; stroke-opacity: 0.5; fill: none\" />\n"
              "<path d=\"M1,0h1\" style=\"stroke: #0000ff; stroke-opacity: 0.5; fill: none\" />\n"
              "</pattern>\n");

    // The tile measures 8 by 8 whatever the drawing needs, and its ID follows on from the
    // texture's.
    zkPatternBitmap_v3 const bitmap(3, zkColor(0ul, 0ul, 0ul, 1.0), zkColor(255ul, 255ul, 255ul, 1.0),
                                    5, zkFill_v3(), zkTransform2D(), zkMetadata_v3());
    EXPECT_EQ(narrow(writer.getDefinition(&bitmap, zkTransform2D())),
              "<pattern id=\"_pattern_3\" x=\"0\" y=\"0\" width=\"8\" height=\"8\" "
              "patternUnits=\"userSpaceOnUse\" overflow=\"visible\">\n</pattern>\n");
    EXPECT_EQ(narrow(writer.getDefinitionID()), "_pattern_3");
    EXPECT_EQ(narrow(writer.getPatternUnits()), " patternUnits=\"userSpaceOnUse\"");
    EXPECT_EQ(narrow(writer.getOverflow()), " overflow=\"visible\"");
    EXPECT_NE(narrow(writer.serialize(2, 3, 1, 0, zkString_v3())).find("mTagIDPattern"),
              std::string::npos);

    // Minified: no tabs or line feeds but those that end each pixel line; an opaque
    // texture has no stroke opacity.
    zkSVGFormat const minified(true, true);
    zkSVGPattern shortForm(minified);
    zkTexturePattern_v3 const opaque(pngOf(1, 1, {0, 128, 0}), 1.0, 5, zkFill_v3(), zkTransform2D(),
                                     zkMetadata_v3());
    // The given content comes before the pixel paths, and the new writer starts at _p1.
    EXPECT_EQ(narrow(shortForm.getDefinition(zkString_v3("<g/>"), &opaque, zkTransform2D())),
              "<pattern id=\"_p1\" x=\"0\" y=\"0\" width=\"1\" height=\"1\" "
              "patternUnits=\"userSpaceOnUse\" overflow=\"visible\"><g/>"
              "<path d=\"M0,0h1\" style=\"stroke: #008000; fill: none\" />\n</pattern>");
    // Terms beyond 2147 at six decimals keep their value.
    zkTransform2D far;
    // At six decimals 3000 scales to 3,000,000,000, past the signed 32-bit limit of 2,147,483,647.
    // The negative term tests the other side of the range together with a fraction.
    far.translate(3000, -4000.25);
    EXPECT_EQ(narrow(shortForm.getPatternTransform(far)),
              " patternTransform=\"matrix(1 0 0 1 3000 -4000.25)\"");
}

} // namespace
