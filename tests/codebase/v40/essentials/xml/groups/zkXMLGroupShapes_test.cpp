/*
 * Fixes the behaviour of the basic 2D shapes, from arc to wedge: the attribute names they know,
 * the values and limits of those attributes, and the children they accept. Simple results are
 * compared in tables by the shared helpers. Points, paths, polygon shapes and roundings are parsed
 * by grammars, so they are evaluated singly, and either the result or the captured failure is
 * inspected. Angles are written in degrees and compared in radians.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "zkLength.h"
#include "zkPoint2D.h"
#include "zkXMLGroupTestSupport.h"

using namespace zkGRAPH;
using namespace zkXMLGroupTest;
using E = zkXMLElement;
using C = zkXMLConstants;

TEST(zkXMLGroupShapes, AttributeNames)
{
    // Near neighbours are kept apart: a circle has "r" but no "rx", an ellipse "ry" but no "r". A
    // polygon has a fill rule and a polyline does not. The attribute is spelled "rounding", and
    // the plural is unknown although the constant is named kAttrConstRoundings.
    expectNames({
        {E::kArc2D, "arc_angle", C::kAttrConstArcAngle},
        {E::kArc2D, "inner_radius", C::kAttributeNameUnknown},
        {E::kCircle2D, "CX", C::kAttributeNameCaseMismatch},
        {E::kCircle2D, "r", C::kAttrConstR},
        {E::kCircle2D, "rx", C::kAttributeNameUnknown},
        {E::kEllipse2D, "r", C::kAttributeNameUnknown},
        {E::kEllipse2D, "ry", C::kAttrConstRy},
        {E::kLine2D, "y2", C::kAttrConstY2},
        {E::kLine2D, "x", C::kAttributeNameUnknown},
        {E::kPath2D, "data", C::kAttrConstPathData},
        {E::kPath2D, "shape", C::kAttributeNameUnknown},
        {E::kPolygon2D, "fill_rule", C::kAttrConstFillRule},
        {E::kPolygon2D, "shape", C::kAttrConstShape},
        {E::kPolyline2D, "fill_rule", C::kAttributeNameUnknown},
        {E::kPolyline2D, "Points", C::kAttributeNameCaseMismatch},
        {E::kRect2D, "rounding", C::kAttrConstRoundings},
        {E::kRect2D, "roundings", C::kAttributeNameUnknown},
        {E::kCircle2D, "rounding", C::kAttributeNameUnknown},
        {E::kWedge2D, "inner_radius", C::kAttrConstInnerRadius},
    });
    // The closing three of every list.
    for (long const shape : {E::kArc2D, E::kCircle2D, E::kEllipse2D, E::kLine2D, E::kPath2D,
                             E::kPolygon2D, E::kPolyline2D, E::kRect2D, E::kWedge2D})
        expectNames({{shape, "transform", C::kAttrConstTransform},
                     {shape, "status", C::kAttrConstStatus},
                     {shape, "id", C::kAttrConstID},
                     {shape, "Status", C::kAttributeNameCaseMismatch},
                     {shape, "opacity", C::kAttributeNameUnknown}});
}

TEST(zkXMLGroupShapes, AttributeValues)
{
    long const number = zkLength::kUnitNumber;
    // acos(0) is half of pi, the radian value expected for a start angle of "90".
    double const quarter = std::acos(0.0);
    // Absolute units are converted while the unit is remembered: "1in" is 72 and "3pc" is 36, or
    // 12 to the pica. Once a value is clamped the unit is a plain number, as when a width of
    // "10001" becomes 10000. The wedge's inner radius is a fraction from 0 to 1 and not a length,
    // so "25%" gives 0.25, and "1.5" is refused with fallbacks off.
    expectValues({
        {E::kCircle2D, C::kAttrConstCx, "", false, Kind::Length, 0, number, 0},
        {E::kCircle2D, C::kAttrConstR, "1in", false, Kind::Length, 72, zkLength::kUnitInch, 0},
        {E::kCircle2D, C::kAttrConstR, "20000", true, Kind::Length, 10000, number, 0},
        {E::kCircle2D, C::kAttrConstR, "20000", false, Kind::Length, 0, 0, kOutOfRange},
        {E::kEllipse2D, C::kAttrConstRx, "-1", true, Kind::Length, 0, number, 0},
        {E::kArc2D, C::kAttrConstRy, "50%", false, Kind::Length, 0.5, zkLength::kUnitPercent, 0},
        {E::kArc2D, C::kAttrConstStartAngle, "90", false, Kind::Real, quarter, 0, 0},
        {E::kWedge2D, C::kAttrConstArcAngle, "", false, Kind::Real, 0, 0, 0},
        {E::kWedge2D, C::kAttrConstInnerRadius, "25%", false, Kind::Real, 0.25, 0, 0},
        {E::kWedge2D, C::kAttrConstInnerRadius, "150%", true, Kind::Real, 1, 0, 0},
        {E::kWedge2D, C::kAttrConstInnerRadius, "1.5", false, Kind::Real, 0, 0, kOutOfRange},
        {E::kLine2D, C::kAttrConstX2, "3pc", false, Kind::Length, 36, zkLength::kUnitPica, 0},
        {E::kRect2D, C::kAttrConstWidth, "10001", true, Kind::Length, 10000, number, 0},
        {E::kRect2D, C::kAttrConstHeight, "", false, Kind::Length, 0, number, 0},
        {E::kPath2D, C::kAttrConstFillRule, "EvenOdd", false, Kind::Keyword, 0, 0, 0},
        {E::kPolygon2D, C::kAttrConstFillRule, "winding", true, Kind::Keyword, 1, 0, 0},
        {E::kPolygon2D, C::kAttrConstFillRule, "winding", false, Kind::Keyword, 0, 0,
         kNoKeyword},
        // Only the first four states count on a shape.
        {E::kRect2D, C::kAttrConstStatus, "disabled", false, Kind::Keyword, 1, 0, 0},
        {E::kLine2D, C::kAttrConstStatus, "pushed", true, Kind::Keyword, 2, 0, 0},
        {E::kWedge2D, C::kAttrConstStatus, "hoverselected", false, Kind::Keyword, 0, 0,
         kNoKeyword},
    });
}

// Points, paths, polygon shapes and roundings hold their grammar's result; a line through
// points needs two of them.
TEST(zkXMLGroupShapes, GrammarValues)
{
    zkXMLValue points = valueOf("0 0 10 0 10 10", false);
    zkXMLElement(E::kPolygon2D).evaluateValue(C::kAttrConstPoints, points);
    // Six numbers make three points. ASSERT stops the test if the count is wrong, so that index 2
    // below is not read past the end.
    ASSERT_EQ(points.getPointVector().size(), 3u);
    EXPECT_DOUBLE_EQ(points.getPointVector()[2].getY(), 10);
    // One point is too few for a polyline. With fallbacks on, the result still has two points; the
    // test fixes their number and not where they lie.
    zkXMLValue filled = valueOf("5 5", true);
    zkXMLElement(E::kPolyline2D).evaluateValue(C::kAttrConstPoints, filled);
    EXPECT_EQ(filled.getPointVector().size(), 2u);
    zkXMLValue one = valueOf("5 5", false);
    // With fallbacks off the same text fails, and the whole info string is compared, line breaks
    // included. A change to its wording or to the order of the two counts breaks this check.
    EXPECT_EQ(failureOf([&] {
                  zkXMLElement(E::kPolyline2D).evaluateValue(C::kAttrConstPoints, one);
              }).info,
              "minNumOfPoints: 2\nnumOfPoints: 1\n");

    zkXMLValue path = valueOf("M 0 0 L 10 10 Z", false);
    zkXMLElement(E::kPath2D).evaluateValue(C::kAttrConstPathData, path);
    // An errorID of 0 means the getter raised nothing, so the value does hold a path. Its segments
    // are not compared.
    EXPECT_EQ(failureOf([&] { path.getPath2D(); }).errorID, 0);

    zkXMLValue shape = valueOf("step(2; 25%)", false);
    // The shape text is a function call with arguments split by a semicolon, and a number and a
    // percentage may be mixed.
    zkXMLElement(E::kPolyline2D).evaluateValue(C::kAttrConstShape, shape);
    EXPECT_TRUE(shape.getPolygonShape().isStep());

    zkXMLValue rounding = valueOf("4", false);
    zkXMLElement(E::kRect2D).evaluateValue(C::kAttrConstRoundings, rounding);
    // As with the path, this proves only that a single number is accepted and stored as roundings.
    EXPECT_EQ(failureOf([&] { rounding.getRoundings(); }).errorID, 0);

    zkXMLValue id = valueOf("r1", false);
    zkXMLElement(E::kWedge2D).evaluateValue(C::kAttrConstID, id);
    EXPECT_EQ(id.getString().getStringSTL(), "r1");
}

TEST(zkXMLGroupShapes, ChildRules)
{
    // A line has no area, and a fill is invalid on it, while a circle takes line markers as well.
    // Fill and stroke may each appear once: stroke, fill, stroke is ambiguous although the two
    // strokes are not adjacent. The wedge row runs through seven further child types in one list.
    // Shapes do not nest, and a bare marker such as kMarkerArrow or a paint such as kSolidColor is
    // not a direct child.
    expectChildren({
        {E::kLine2D, {E::kFill}, kInvalid},
        {E::kLine2D, {E::kStroke, E::kLineMarkers}, kOk},
        {E::kCircle2D, {E::kLineMarkers}, kOk},
        {E::kRect2D, {E::kStroke, E::kFill, E::kStroke}, kAmbiguous},
        {E::kRect2D, {E::kStroke, E::kFill}, kOk},
        {E::kPath2D, {E::kFill, E::kFill}, kAmbiguous},
        {E::kWedge2D, {E::kTooltips, E::kClipping, E::kMetadata, E::kEvents, E::kStates,
                       E::kAnimation, E::kEffects}, kOk},
        {E::kPolygon2D, {E::kRect2D}, kInvalid},
        {E::kEllipse2D, {E::kText}, kInvalid},
        {E::kArc2D, {E::kSolidColor}, kInvalid},
        {E::kPolyline2D, {E::kMarkerArrow}, kInvalid},
        {E::kPolyline2D, {E::kBackground}, kInvalid},
    });
}
