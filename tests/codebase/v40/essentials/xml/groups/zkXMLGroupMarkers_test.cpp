/*
 * Covers the 2D marker and the line marker elements: which attribute names they know, what values
 * and defaults their attributes give, and which children they take. The tables go through the
 * shared helpers, while orientations are evaluated one at a time because the checks read a flag
 * and an angle from them. The line marker containers look alike but differ in detail, so rows
 * often set the same attribute or child against two of them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "zkLength.h"
#include "zkOrientation.h"
#include "zkXMLGroupTestSupport.h"

using namespace zkGRAPH;
using namespace zkXMLGroupTest;
using E = zkXMLElement;
using C = zkXMLConstants;

TEST(zkXMLGroupMarkers, AttributeNames)
{
    // "interval" belongs to the series and the vertex but not to the single item, which has
    // "position" instead. "units" is known on the enclosing kLineMarkers and unknown on the series
    // inside it.
    expectNames({
        {E::kMarker2D, "Size", C::kAttributeNameCaseMismatch},
        {E::kMarker2D, "status", C::kAttrConstStatus},
        {E::kLineMarkerItem, "x", C::kAttributeNameUnknown},
        {E::kLineMarkerItem, "position", C::kAttrConstPosition},
        {E::kLineMarkers, "units", C::kAttrConstUnits},
        {E::kLineMarkerSeries, "units", C::kAttributeNameUnknown},
        {E::kLineMarkerVertex, "interval", C::kAttrConstInterval},
        {E::kLineMarkerSeries, "indent", C::kAttrConstIndent},
        {E::kLineMarkerItem, "interval", C::kAttributeNameUnknown},
    });
}

TEST(zkXMLGroupMarkers, AttributeValues)
{
    long const number = zkLength::kUnitNumber;
    long const percent = zkLength::kUnitPercent;
    // Percentages are held as fractions, so "50%" is 0.5 with the percent unit and the default
    // interval of 1 means 100%. A clamped value comes back as a plain number: "20000" with
    // fallbacks on is cut to 10000, and with them off it is an error.
    expectValues({
        {E::kMarker2D, C::kAttrConstX, "", false, Kind::Length, 0, number, 0},
        {E::kMarker2D, C::kAttrConstSize, "12", false, Kind::Length, 12, number, 0},
        {E::kMarker2D, C::kAttrConstSize, "20000", true, Kind::Length, 10000, number, 0},
        {E::kMarker2D, C::kAttrConstSize, "20000", false, Kind::Length, 0, 0, kOutOfRange},
        {E::kMarker2D, C::kAttrConstStatus, "hovernormal", false, Kind::Keyword, 0, 0,
         kNoKeyword},
        {E::kLineMarkers, C::kAttrConstUnits, "strokethickness", false, Kind::Keyword, 1, 0, 0},
        {E::kLineMarkers, C::kAttrConstUnits, "userspace", false, Kind::Keyword, 0, 0, 0},
        {E::kLineMarkers, C::kAttrConstSize, "", false, Kind::Length, 0, number, 0},
        {E::kLineMarkerItem, C::kAttrConstPosition, "", false, Kind::Length, 0, percent, 0},
        {E::kLineMarkerItem, C::kAttrConstPosition, "50%", false, Kind::Length, 0.5, percent,
         0},
        // An interval may not be zero.
        {E::kLineMarkerSeries, C::kAttrConstInterval, "", false, Kind::Length, 1, percent, 0},
        {E::kLineMarkerSeries, C::kAttrConstInterval, "0", true, Kind::Length, 0.0005, number,
         0},
        {E::kLineMarkerVertex, C::kAttrConstInterval, "0", false, Kind::Length, 0, 0,
         kOutOfRange},
        {E::kLineMarkerVertex, C::kAttrConstIndent, "-1", true, Kind::Length, 0, number, 0},
    });

    zkXMLValue orientation = valueOf("auto", false);
    zkXMLElement(E::kLineMarkerVertex).evaluateValue(C::kAttrConstOrientation, orientation);
    EXPECT_TRUE(orientation.getOrientation().getIsAutomatic());
    // Empty text does not mean automatic on kLineMarkers: the default is a fixed orientation with
    // angle 0.
    zkXMLValue fixed = valueOf("", false);
    zkXMLElement(E::kLineMarkers).evaluateValue(C::kAttrConstOrientation, fixed);
    EXPECT_FALSE(fixed.getOrientation().getIsAutomatic());
    EXPECT_DOUBLE_EQ(fixed.getOrientation().getAngle(), 0);
}

TEST(zkXMLGroupMarkers, ChildRules)
{
    // Series and items may repeat and mix in any order, but a second stroke is ambiguous.
    // kMarker2D takes different shapes side by side and refuses the same shape twice, even with
    // another between them.
    expectChildren({
        {E::kLineMarkers,
         {E::kLineMarkerSeries, E::kLineMarkerSeries, E::kLineMarkerItem, E::kLineMarkerSeries,
          E::kLineMarkerItem},
         kOk},
        {E::kLineMarkers, {E::kMarkerCircle}, kInvalid},
        {E::kLineMarkers, {E::kStroke, E::kStroke}, kAmbiguous},
        {E::kMarker2D, {E::kMarkerCircle, E::kMarkerSquare}, kOk},
        {E::kMarker2D, {E::kMarkerCircle, E::kMarkerSquare, E::kMarkerCircle}, kAmbiguous},
        {E::kMarker2D, {E::kLineMarkerItem}, kInvalid},
        {E::kLineMarkerVertex, {E::kFill, E::kMarkerStar, E::kFill}, kAmbiguous},
        {E::kLineMarkerItem, {E::kMarkerText, E::kTooltips}, kOk},
        {E::kLineMarkerSeries, {E::kLineMarkerItem}, kInvalid},
        {E::kLineMarkerSeries, {E::kText}, kInvalid},
    });
}
