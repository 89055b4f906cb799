/*
 * Builds strokes from in-memory markup nodes and checks which pen, paint and dashing they end up
 * with. A test creates a node counter, uses it to assemble an element tree, and passes that tree
 * to a shared helper that runs the markup constructor. The cases go from a stroke with no
 * children, over a single colour, to competing children of one kind, and end with a child whose
 * error must reach the caller.
 */
#include <gtest/gtest.h>

#include "zkException.h"
#include "zkObjectCounter.h"
#include "zkPaintConstants_v3.h"
#include "zkPenBasic_v3.h"
#include "zkPenConstants_v3.h"
#include "zkPenMarker_v3.h"
#include "zkPenText_v3.h"
#include "zkPenWave_v3.h"
#include "zkStroke_v3.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"

#include "../../../../../../zkMarkupTestNodes.h"

using namespace zkGRAPH;
using zkMarkupTest::colorAttribute;
using zkMarkupTest::element;
using zkMarkupTest::settings;
using zkMarkupTest::text;

namespace {

constexpr long kStroke = 131;

// The object counter lives only for this call, so the stroke is inspected after the counter is
// gone.
zkStroke_v3 strokeOf(zkXMLNode const& node)
{
    zkObjectCounter counter;
    return zkStroke_v3(settings(), counter, node);
}

} // namespace

TEST(zkStroke_v3, AnEmptyElementHasTheBasicPenAndNoColour)
{
    zkXMLNodeCounter n;
    zkStroke_v3 const stroke = strokeOf(element(n, kStroke, {{1, "s"}}));
    EXPECT_EQ(stroke.getPen().getClassID(), zkPenConstants_v3::kBasic);
    EXPECT_DOUBLE_EQ(stroke.getPenEssentials().getThickness(), 1.0);
    EXPECT_EQ(stroke.getPenEssentials().getLineCapStart(), zkPenConstants_v3::kCapSquare);
    EXPECT_EQ(stroke.getPaint().getClassID(), zkPaintConstants_v3::kColorSolid);
    // The pen alone would be visible at thickness 1.0. The result is false because the solid
    // colour paint has no colour to paint with.
    EXPECT_FALSE(stroke.hasStroke());
    EXPECT_FALSE(stroke.isDashed());
    EXPECT_EQ(stroke.getDashing().getDashPatternIndex(), 0) << "the default solid dashing stays";
}

TEST(zkStroke_v3, AColourAloneStrokesWithTheDefaultPen)
{
    zkXMLNodeCounter n;
    zkStroke_v3 const stroke = strokeOf(element(
        n, kStroke, {}, {element(n, zkXMLElement::kSolidColor, {colorAttribute(2001, "#000000")})}));
    EXPECT_TRUE(stroke.hasStroke());
    // Index -1 marks a user-defined pen, as opposed to the predefined numbers 0 and 1.
    EXPECT_EQ(stroke.getPen().getPenBasic().getPenIndex(), -1);
}

TEST(zkStroke_v3, TheLastChildOfEachKindWins)
{
    zkXMLNodeCounter n;
    // Document order decides within a kind: the wave replaces the marker and the radial gradient
    // replaces the solid colour. The text node and element 999 must change nothing.
    zkStroke_v3 const stroke = strokeOf(element(
        n, kStroke, {},
        {element(n, zkXMLElement::kPenMarker, {{zkXMLConstants::kAttrConstPenMarkerGap, "2", true}}),
         element(n, zkXMLElement::kSolidColor, {colorAttribute(2001, "#ff0000")}),
         text(n, "ignored"),
         element(n, zkXMLElement::kPenWave, {{zkXMLConstants::kAttrConstPenWaveLength, "7", true}}),
         element(n, zkXMLElement::kGradientRadial, {}),
         element(n, zkXMLElement::kDashStyle, {}),
         element(n, 999, {})}));
    ASSERT_EQ(stroke.getPen().getClassID(), zkPenConstants_v3::kWave);
    EXPECT_DOUBLE_EQ(stroke.getPen().getPenWave().getLength(), 7.0);
    EXPECT_EQ(stroke.getPaint().getClassID(), zkPaintConstants_v3::kColorGradientRadial);
    // A skipped dash element would leave the default index 0, so -1 proves that even an empty one
    // replaces the dashing.
    EXPECT_EQ(stroke.getDashing().getDashPatternIndex(), -1) << "read from the dash element";

    zkStroke_v3 const texts = strokeOf(element(n, kStroke, {}, {element(n, zkXMLElement::kPenText, {})}));
    EXPECT_EQ(texts.getPen().getClassID(), zkPenConstants_v3::kText);
    EXPECT_FALSE(texts.getPen().getPenText().hasPen());
    zkStroke_v3 const markers = strokeOf(element(n, kStroke, {}, {element(n, zkXMLElement::kPenMarker, {})}));
    EXPECT_EQ(markers.getPen().getPenMarker().getNumOfShapes(), 0u);
}

TEST(zkStroke_v3, PartErrorsPassThroughTheStroke)
{
    zkXMLNodeCounter n;
    // This colour is a plain pair instead of a colorAttribute result. The paint rejects it, and
    // the stroke must let that exception through.
    EXPECT_THROW(strokeOf(element(n, kStroke, {}, {element(n, zkXMLElement::kSolidColor,
                                                            {{2001, "#ff0000"}})})),
                 zkException);
}
