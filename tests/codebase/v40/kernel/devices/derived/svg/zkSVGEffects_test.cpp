// Filter primitives, clip paths and masks of the v40 SVG writers, as exact text.
#include <gtest/gtest.h>

#include <string>

#include "../../../drawing/zkMarkupTestSupport.h"
#include "zkColor.h"
#include "zkEffects.h"
#include "zkFilterBevel.h"
#include "zkFilterBlur.h"
#include "zkFilterDropShadow_OLD.h"
#include "zkFilterGlow.h"
#include "zkFilterInnerGlow.h"
#include "zkFilterInnerShadow.h"
#include "zkObjectCounter.h"
#include "zkPath2D.h"
#include "zkPoint2D.h"
#include "zkRect2D.h"
#include "zkSVGClipMask.h"
#include "zkSVGClipPath.h"
#include "zkSVGEffects.h"
#include "zkSVGFormat.h"
#include "zkSVGTestSupport.h"
#include "zkSettings.h"

using namespace zkGRAPH;
using zkSVGTest::narrow;

namespace {

// The colour parts, offset and blur are chosen to be easy to tell apart in the expected text: 1,
// 0.5 and 0 for the colour, 0.5 for its opacity, 3 and 4 for the offset and 2 for the blur.
zkFilterDropShadow_OLD const kShadow(zkColor(1.0, 0.5, 0.0, 0.5), zkPoint2D(3, 4), 2);

// Each primitive reads the result of the one before it. The number passed in is the result to
// start from: 0 means there is none, so the first step has no input name and the results are 1 to
// 3.
TEST(zkSVGEffects, DropShadowInThreeChainedSteps)
{
    // The first flag selects minified text and the second selects attributes instead of style
    // declarations. The format is a named object, so it lives at least as long as the writer built
    // from it.
    zkSVGFormat const format(false, true);
    zkSVGEffects const writer(format);
    // The four rows give red, green, blue and alpha, and their fourth column multiplies the alpha
    // of the source. A fully opaque pixel therefore becomes 1, 0.5, 0 with alpha 0.5, whatever its
    // own colour, and a transparent pixel stays transparent, which leaves a tinted silhouette to
    // blur and move.
    EXPECT_EQ(narrow(writer.getDefinitionDropShadow(&kShadow, 0)),
              "<feColorMatrix type=\"matrix\" values=\"\n"
              "0 0 0 1 0 \n"
              "0 0 0 0.5 0 \n"
              "0 0 0 0 0 \n"
              "0 0 0 0.5 0\"\n"
              " result=\"_result_1\"/>\n"
              "<feGaussianBlur in=\"_result_1\" stdDeviation=\"2\" result=\"_result_2\"/>\n"
              "<feOffset in=\"_result_2\" dx=\"3\" dy=\"4\" result=\"_result_3\"/>\n");
    zkSVGFormat const minified(true, true);
    // Starting from result 4, the first step now names its input "_r4" and the chain writes
    // results 5, 6 and 7. A caller adding a further primitive has to continue from 7, or names
    // would clash.
    EXPECT_EQ(narrow(zkSVGEffects(minified).getDefinitionDropShadow(&kShadow, 4)),
              "<feColorMatrix in=\"_r4\" type=\"matrix\" values=\"0 0 0 1 0 0 0 0 0.5 0 0 0 0 0 0 "
              "0 0 0 0.5 0\" result=\"_r5\"/>"
              "<feGaussianBlur in=\"_r5\" stdDeviation=\"2\" result=\"_r6\"/>"
              "<feOffset in=\"_r6\" dx=\"3\" dy=\"4\" result=\"_r7\"/>");
}

TEST(zkSVGEffects, PrimitivesResultsAndMerge)
{
    zkSVGFormat const format(false, true);
    zkSVGEffects writer(format);
    // Zero and negative numbers stand for no named result and give empty text. An input name ends
    // with a space while an output name begins with one, so both can be dropped into a tag without
    // doubling spaces.
    EXPECT_EQ(narrow(writer.getInName(0)), "");
    EXPECT_EQ(narrow(writer.getInName(-2)), "");
    EXPECT_EQ(narrow(writer.getInName(2)), "in=\"_result_2\" ");
    EXPECT_EQ(narrow(writer.getOutName(0)), "");
    EXPECT_EQ(narrow(writer.getOutName(3)), " result=\"_result_3\"");
    // The blur is rounded to three decimals, 1.23456 to 1.235. The input number is 0, so there is
    // no input name, and the output takes the next number, 1.
    EXPECT_EQ(narrow(writer.getGaussianBlur(1.23456, 0)),
              "<feGaussianBlur stdDeviation=\"1.235\" result=\"_result_1\"/>\n");
    EXPECT_EQ(narrow(writer.getOffset(zkPoint2D(-1.5, 0), 1)),
              "<feOffset in=\"_result_1\" dx=\"-1.5\" dy=\"0\" result=\"_result_2\"/>\n");
    // There is nothing to merge without a result. Otherwise the source graphic is listed last,
    // because later merge nodes are painted over earlier ones and the shape has to cover its own
    // shadow.
    EXPECT_EQ(narrow(writer.getMerge(0)), "");
    EXPECT_EQ(narrow(writer.getMerge(3)),
              "<feMerge>\n\t<feMergeNode in=\"_result_3\"/>\n"
              "\t<feMergeNode in=\"SourceGraphic\"/>\n</feMerge>\n");
    EXPECT_EQ(narrow(writer.getDefinitionID()), "_effect_0");

    zkSettings settings;
    zkObjectCounter counter;
    zkXMLTree const tree = zkMarkupTest::treeOf("<drawing><rect><effects><effect_shadow/>"
                                                "</effects></rect></drawing>");
    zkEffects const effects(settings, counter, zkMarkupTest::elementFrom(tree, "drawing/rect/effects"));
    // The id number moves from 0 to 1 although no text comes back, so a changed id does not prove
    // that a definition was written. Callers have to look at the text itself.
    EXPECT_EQ(narrow(writer.getDefinition(effects)), "");
    EXPECT_EQ(narrow(writer.getDefinitionID()), "_effect_1");
    zkFilterInnerGlow const innerGlow;
    zkFilterInnerShadow const innerShadow;
    zkFilterBlur const blur;
    zkFilterGlow const glow;
    zkFilterBevel const bevel;
    // The five texts are joined before the comparison, which can be empty only if each of them is.
    // None of the calls moves the id number, as the next check shows.
    EXPECT_EQ(narrow(writer.getDefinitionInnerGlow(&innerGlow, 1) +
                     writer.getDefinitionInnerShadow(&innerShadow, 1) +
                     writer.getDefinitionBlur(&blur, 1) + writer.getDefinitionGlow(&glow, 1) +
                     writer.getDefinitionBevel(&bevel, 1)),
              "");
    EXPECT_EQ(narrow(writer.getDefinitionID()), "_effect_1");
    EXPECT_NE(narrow(writer.serialize(2, 3, 1, 0, zkString_v3())).find("mTagIDEffects"),
              std::string::npos);
}

// The number is 0 until the first definition and is raised before the text is written, so after a
// call the current id is the one to refer to.
TEST(zkSVGClipPath, RectanglesAndOutlines)
{
    zkSVGFormat const format(false, true);
    zkSVGClipPath writer(format);
    EXPECT_EQ(narrow(writer.getDefinitionID()), "_clip_path_0");
    // A path built from a rectangle is recognised and written as a rect element, with the width
    // and height it was given.
    EXPECT_EQ(narrow(writer.getDefinition(zkPath2D(zkRect2D(10, 20, 30, 40.5)))),
              "<clipPath id=\"_clip_path_1\">\n"
              "\t<rect x=\"10\" y=\"20\" width=\"30\" height=\"40.5\"/>\n"
              "</clipPath>\n");
    // The same outline with one more point is no rectangle.
    zkPath2D outline(zkPath2D::kFillRuleNonZero);
    // The corners match the rectangle above: 20 + 40.5 gives the bottom 60.5, and 10 + 30 gives
    // the right edge 40. The extra point at 25 10 lies above the top edge and so rules out the
    // short form.
    outline.set({zkPath2D::kVerbMoveTo, zkPath2D::kVerbLineTo, zkPath2D::kVerbLineTo,
                 zkPath2D::kVerbLineTo, zkPath2D::kVerbLineTo, zkPath2D::kVerbClose},
                {zkPoint2D(10, 20), zkPoint2D(10, 60.5), zkPoint2D(40, 60.5), zkPoint2D(40, 20),
                 zkPoint2D(25, 10)});
    // Steps that keep x are written as V and those that keep y as H; the two sloping moves need L
    // or the closing Z. The id ends in 2 because the same writer has already made one definition.
    EXPECT_EQ(narrow(writer.getDefinition(outline)),
              "<clipPath id=\"_clip_path_2\">\n"
              "\t\t<path d=\"M 10 20 V 60.5 H 40 V 20 L 25 10 Z\"/>\n"
              "</clipPath>\n");
    // An even-odd fill rule adds a clip-rule attribute, whereas the non-zero rule above wrote
    // none, that being the default in SVG.
    outline.setFillRule(zkPath2D::kFillRuleEvenOdd);
    zkSVGFormat const minified(true, true);
    // A new writer counts from the start again, so its first id ends in 1. Ids are unique within
    // one writer, not between writers.
    zkSVGClipPath shortForm(minified);
    EXPECT_EQ(narrow(shortForm.getDefinition(outline)),
              "<clipPath id=\"_cp1\"><path d=\"M10 20V60.5H40V20L25 10Z\" clip-rule=\"evenodd\"/>"
              "</clipPath>");
    EXPECT_NE(narrow(writer.serialize(2, 3, 1, 0, zkString_v3())).find("mTagIDClipPath"),
              std::string::npos);
}

TEST(zkSVGClipMask, ARectangleCoveredWithTheFill)
{
    zkSVGFormat const format(false, true);
    zkSVGClipMask writer(format);
    EXPECT_EQ(narrow(writer.getDefinitionID()), "_clip_mask_0");
    // The rectangle appears twice, as the region of the mask and as the shape that fills it, so
    // the fill covers the masked area exactly. With userSpaceOnUse the four numbers are plain
    // coordinates rather than fractions of the masked object. The fill text is copied into the
    // attribute as given.
    EXPECT_EQ(narrow(writer.getDefinition(zkRect2D(0, 0, 50, 25), zkString_v3("url(#_gradient_1)"))),
              "<mask id=\"_clip_mask_1\" maskUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"50\" "
              "height=\"25\">\n"
              "\t<rect x=\"0\" y=\"0\" width=\"50\" height=\"25\" fill=\"url(#_gradient_1)\"/>\n"
              "</mask>\n");
    EXPECT_EQ(narrow(writer.getDefinitionID()), "_clip_mask_1");
    zkSVGFormat const minified(true, true);
    zkSVGClipMask shortForm(minified);
    // A plain colour works as a fill just as a gradient reference does. The minified form drops
    // the tab and the line feeds but keeps the attributes and their order.
    EXPECT_EQ(narrow(shortForm.getDefinition(zkRect2D(1, 2, 3, 4), zkString_v3("#ffffff"))),
              "<mask id=\"_cm1\" maskUnits=\"userSpaceOnUse\" x=\"1\" y=\"2\" width=\"3\" "
              "height=\"4\"><rect x=\"1\" y=\"2\" width=\"3\" height=\"4\" fill=\"#ffffff\"/></mask>");
    EXPECT_NE(narrow(writer.serialize(2, 3, 1, 0, zkString_v3())).find("mTagIDClipMask"),
              std::string::npos);
}

} // namespace
