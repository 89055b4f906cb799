/*
 * Tests strokes and what they are built from: pens, dash styles and line caps. Names, numbers,
 * keywords and child rules are table driven through the shared helpers. Colours, booleans,
 * orientations, dash patterns and paths are evaluated one by one, with evaluateValue filling in
 * the value object that the getter then reads. Ids matter more than words here, because several
 * pens use the same attribute name for different ids.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "zkColor.h"
#include "zkLength.h"
#include "zkOrientation.h"
#include "zkXMLGroupTestSupport.h"

using namespace zkGRAPH;
using namespace zkXMLGroupTest;
using E = zkXMLElement;
using C = zkXMLConstants;

TEST(zkXMLGroupStrokes, AttributeNames)
{
    // The thickness belongs to the stroke and not to the basic pen inside it. A gap is known on
    // the marker and text pens and unknown on the basic one.
    expectNames({
        // One name, another id on another element.
        {E::kPenMarker, "gap", C::kAttrConstPenMarkerGap},
        {E::kPenText, "gap", C::kAttrConstPenTextGap},
        {E::kPenText, "Gap", C::kAttributeNameCaseMismatch},
        {E::kPenBasic, "gap", C::kAttributeNameUnknown},
        {E::kStroke, "thickness", C::kAttrConstPenThickness},
        {E::kStroke, "align", C::kAttrConstPenAlignment},
        {E::kPenBasic, "thickness", C::kAttributeNameUnknown},
        {E::kDashStyle, "pattern", C::kAttrConstDashPattern},
        {E::kDashStyle, "phase", C::kAttrConstDashPhase},
        {E::kPenWave, "amplitude", C::kAttrConstPenWaveAmplitude},
        {E::kPenWave, "miter_limit", C::kAttrConstPenMiterLimit},
        {E::kLineCapStart, "ref_y", C::kAttrConstRefY},
        {E::kLineCapEnd, "units", C::kAttrConstUnits},
        {E::kLineCapEnd, "line_caps", C::kAttributeNameUnknown},
    });
}

TEST(zkXMLGroupStrokes, AttributeValues)
{
    long const number = zkLength::kUnitNumber;
    // Lower limits matter as much as upper ones. A wave length of "0.5" is raised to 1 and a miter
    // limit of "0.5" to 1, though their defaults are 10 for both; with fallbacks off, the low
    // miter limit is an error. Gaps may be negative, so "-3" passes unchanged. Keywords ignore
    // case, as "OUT" and "userSpace" show, and an empty unit on the dash style means keyword 1,
    // not 0.
    expectValues({
        {E::kStroke, C::kAttrConstPenThickness, "", false, Kind::Length, 1, number, 0},
        {E::kStroke, C::kAttrConstPenThickness, "2000", true, Kind::Length, 1000, number, 0},
        {E::kStroke, C::kAttrConstPenThickness, "2000", false, Kind::Length, 0, 0, kOutOfRange},
        {E::kStroke, C::kAttrConstPenAlignment, "OUT", false, Kind::Keyword, 3, 0, 0},
        {E::kStroke, C::kAttrConstOpacity, "20%", false, Kind::Real, 0.2, 0, 0},
        {E::kPenBasic, C::kAttrConstPenLineCaps, "anchorarrow", false, Kind::Keyword, 8, 0, 0},
        {E::kPenWave, C::kAttrConstPenLineCaps, "butt", true, Kind::Keyword, 0, 0, 0},
        {E::kPenWave, C::kAttrConstPenLineJoins, "bevel", false, Kind::Keyword, 3, 0, 0},
        {E::kPenBasic, C::kAttrConstPenMiterLimit, "", true, Kind::Real, 10, 0, 0},
        {E::kPenBasic, C::kAttrConstPenMiterLimit, "0.5", true, Kind::Real, 1, 0, 0},
        {E::kPenBasic, C::kAttrConstPenMiterLimit, "0.5", false, Kind::Real, 0, 0, kOutOfRange},
        {E::kPenWave, C::kAttrConstPenWaveLength, "", false, Kind::Length, 10, number, 0},
        {E::kPenWave, C::kAttrConstPenWaveLength, "0.5", true, Kind::Length, 1, number, 0},
        {E::kPenWave, C::kAttrConstPenWaveAmplitude, "", false, Kind::Length, 5, number, 0},
        {E::kPenMarker, C::kAttrConstPenMarkerGap, "-3", false, Kind::Length, -3, number, 0},
        {E::kPenText, C::kAttrConstPenTextGap, "200000", true, Kind::Length, 100000, number, 0},
        {E::kDashStyle, C::kAttrConstUnits, "", true, Kind::Keyword, 1, 0, 0},
        {E::kDashStyle, C::kAttrConstUnits, "userSpace", false, Kind::Keyword, 0, 0, 0},
        {E::kLineCapStart, C::kAttrConstUnits, "metres", false, Kind::Keyword, 0, 0,
         kNoKeyword},
        {E::kLineCapEnd, C::kAttrConstIndent, "-100001", true, Kind::Length, -100000, number,
         0},
        {E::kLineCapEnd, C::kAttrConstRefX, "2pt", false, Kind::Length, 2, zkLength::kUnitPoint,
         0},
    });
}

TEST(zkXMLGroupStrokes, TypedValues)
{
    // A stroke is black and opaque unless its colour says otherwise.
    zkXMLValue black = valueOf("", false);
    zkXMLElement(E::kStroke).evaluateValue(C::kAttrConstColor, black);
    EXPECT_TRUE(black.getColor() == zkColor(zkColor::kBlack, 1.0));

    // Repeating is the default, so empty text must read as true.
    zkXMLValue repeat = valueOf("", true);
    zkXMLElement(E::kPenText).evaluateValue(C::kAttrConstPenTextRepeat, repeat);
    EXPECT_TRUE(repeat.getBoolValue());
    // The word "false" has to be parsed: a check for non-empty text would pass the default case
    // but fail here.
    zkXMLValue once = valueOf("false", false);
    zkXMLElement(E::kPenText).evaluateValue(C::kAttrConstPenTextRepeat, once);
    EXPECT_FALSE(once.getBoolValue());

    // A line cap turns with its line unless told otherwise; a pen keeps its angle.
    zkXMLValue capAuto = valueOf("", false);
    zkXMLElement(E::kLineCapStart).evaluateValue(C::kAttrConstOrientation, capAuto);
    EXPECT_TRUE(capAuto.getOrientation().getIsAutomatic());
    zkXMLValue penAuto = valueOf("auto", false);
    // A pen can still be made automatic by asking for it, and the word "auto" is accepted even
    // with fallbacks off.
    zkXMLElement(E::kPenMarker).evaluateValue(C::kAttrConstOrientation, penAuto);
    EXPECT_TRUE(penAuto.getOrientation().getIsAutomatic());
    zkXMLValue penAngle = valueOf("90", false);
    zkXMLElement(E::kPenText).evaluateValue(C::kAttrConstOrientation, penAngle);
    EXPECT_FALSE(penAngle.getOrientation().getIsAutomatic());
    // The angle passes through a conversion to radians, so it is compared with a small tolerance
    // and not exactly.
    EXPECT_NEAR(penAngle.getOrientation().getAngle(), std::acos(0.0), 1e-12);

    zkXMLValue pattern = valueOf("dotdash", false);
    zkXMLElement(E::kDashStyle).evaluateValue(C::kAttrConstDashPattern, pattern);
    // The keyword is expanded to a list of lengths. The test fixes the count of four, not the
    // lengths themselves.
    EXPECT_EQ(pattern.getLengthVector().size(), 4u);

    // "phase" is kept as written and typed as nothing.
    zkXMLValue phase = valueOf("3px", false);
    zkXMLElement(E::kDashStyle).evaluateValue(C::kAttrConstDashPhase, phase);
    EXPECT_EQ(phase.getRawValue().getStringSTL(), "3px");
    // No typed content was stored, so asking for a length fails with kNullPointer, although "3px"
    // looks like one. Code that needs the phase has to start from the raw text.
    EXPECT_EQ(failureOf([&] { phase.getLength(); }).errorID, zkErrorConstants::kNullPointer);

    zkXMLValue cap = valueOf("M 0 0 L 1 1", false);
    zkXMLElement(E::kLineCapEnd).evaluateValue(C::kAttrConstPathData, cap);
    // The cap's outline goes through path parsing, and the check is that the getter finds a path,
    // not what is in it.
    EXPECT_EQ(failureOf([&] { cap.getPath2D(); }).errorID, 0);
}

TEST(zkXMLGroupStrokes, ChildRules)
{
    // A stroke may combine different pens, a gradient and a dash style, but the same pen twice is
    // ambiguous even with another between. A solid colour is not a child here; the plain colour is
    // the stroke's own attribute. The marker pen accepts the same shape repeatedly, whereas the
    // text pen takes a single text. Line caps sit inside the pens, one for the start and one for
    // the end, and refuse both a path and a marker as children.
    expectChildren({
        {E::kStroke, {E::kPenBasic, E::kPenWave, E::kGradientLinear, E::kDashStyle}, kOk},
        {E::kStroke, {E::kPenBasic, E::kPenWave, E::kPenBasic}, kAmbiguous},
        {E::kStroke, {E::kSolidColor}, kInvalid},
        {E::kStroke, {E::kFill}, kInvalid},
        {E::kPenBasic, {E::kLineCapStart, E::kLineCapEnd}, kOk},
        {E::kPenWave, {E::kLineCapEnd, E::kLineCapEnd}, kAmbiguous},
        {E::kPenMarker, {E::kMarkerStar, E::kMarkerStar, E::kMarkerTriangle}, kOk},
        {E::kPenMarker, {E::kText}, kInvalid},
        {E::kPenText, {E::kText}, kOk},
        {E::kPenText, {E::kText, E::kText}, kAmbiguous},
        {E::kDashStyle, {E::kPenBasic}, kInvalid},
        {E::kLineCapStart, {E::kPath2D}, kInvalid},
        {E::kLineCapEnd, {E::kMarkerArrow}, kInvalid},
    });
}
