/*
 * Checks clipping, fills and the line shapes: which attribute names they know, how text turns into
 * typed values, and which children they admit. Keywords and numbers sit in the shared tables;
 * colours and transforms are evaluated by hand, as they are read through getColor and
 * getTransformations. Bad text is tried with the fallback on and off, since the first must give a
 * usable value and the second an error.
 */
#include <gtest/gtest.h>

#include <vector>

#include "zkColor.h"
#include "zkXMLGroupTestSupport.h"

using namespace zkGRAPH;
using namespace zkXMLGroupTest;
using E = zkXMLElement;
using C = zkXMLConstants;

// Clipping, fills and line shapes.
TEST(zkXMLGroupFills, AttributeNames)
{
    // The line shapes differ in what they take: "factor" is known on kLineShapeSmooth and unknown
    // on kLineShapeStep. A misspelt "colour" is unknown, not a case mismatch.
    expectNames({
        {E::kClipping, "units", C::kAttrConstUnits},
        {E::kClipping, "transform", C::kAttrConstTransform},
        {E::kClipping, "Units", C::kAttributeNameCaseMismatch},
        {E::kClipping, "opacity", C::kAttributeNameUnknown},
        {E::kFill, "color", C::kAttrConstColor},
        {E::kFill, "opacity", C::kAttrConstOpacity},
        {E::kFill, "colour", C::kAttributeNameUnknown},
        {E::kLineShapeSmooth, "factor", C::kAttrConstFactor},
        {E::kLineShapeSmooth, "Factor", C::kAttributeNameCaseMismatch},
        {E::kLineShapeStep, "factor", C::kAttributeNameUnknown},
        {E::kLineShapeJump, "id", C::kAttrConstID},
        {E::kLineShapePoly, "id", C::kAttrConstID},
    });
}

TEST(zkXMLGroupFills, AttributeValues)
{
    // A percentage is turned into a fraction, so "50%" is 0.5. With the fallback on, "150%" is
    // held at 1 and a factor of "3" at 2, while an unknown word such as "pixels" gives keyword 0.
    // With it off, the numbers raise kOutOfRange and the word raises kNoKeyword.
    expectValues({
        {E::kClipping, C::kAttrConstUnits, "objectBoundingBox", false, Kind::Keyword, 1, 0, 0},
        {E::kClipping, C::kAttrConstUnits, "", true, Kind::Keyword, 0, 0, 0},
        {E::kClipping, C::kAttrConstUnits, "pixels", true, Kind::Keyword, 0, 0, 0},
        {E::kClipping, C::kAttrConstUnits, "pixels", false, Kind::Keyword, 0, 0, kNoKeyword},
        {E::kFill, C::kAttrConstOpacity, "50%", false, Kind::Real, 0.5, 0, 0},
        {E::kFill, C::kAttrConstOpacity, "150%", true, Kind::Real, 1, 0, 0},
        {E::kFill, C::kAttrConstOpacity, "150%", false, Kind::Real, 0, 0, kOutOfRange},
        {E::kLineShapeSmooth, C::kAttrConstFactor, "1.5", false, Kind::Real, 1.5, 0, 0},
        {E::kLineShapeSmooth, C::kAttrConstFactor, "", true, Kind::Real, 1, 0, 0},
        {E::kLineShapeSmooth, C::kAttrConstFactor, "3", true, Kind::Real, 2, 0, 0},
        {E::kLineShapeSmooth, C::kAttrConstFactor, "3", false, Kind::Real, 0, 0, kOutOfRange},
    });

    // A fill is white and opaque unless its colour says otherwise.
    zkXMLValue white = valueOf("", false);
    zkXMLElement(E::kFill).evaluateValue(C::kAttrConstColor, white);
    EXPECT_TRUE(white.getColor() == zkColor(zkColor::kWhite, 1.0));
    zkXMLValue red = valueOf("red", false);
    zkXMLElement(E::kFill).evaluateValue(C::kAttrConstColor, red);
    // Without this check, an evaluator that ignored the text and always gave white would pass.
    EXPECT_FALSE(red.getColor() == zkColor(zkColor::kWhite, 1.0));
    zkXMLValue bad = valueOf("rgb(1;2", false);
    // The text has a wrong separator and no closing bracket. Any nonzero errorID will do, so the
    // test does not fix which error is raised.
    EXPECT_NE(failureOf([&] { zkXMLElement(E::kFill).evaluateValue(C::kAttrConstColor, bad); })
                  .errorID,
              0);

    zkXMLValue transform = valueOf("rotate(45)", false);
    zkXMLElement(E::kClipping).evaluateValue(C::kAttrConstTransform, transform);
    // Success means that a transformation list can be read; the rotation in it is not compared.
    EXPECT_EQ(failureOf([&] { transform.getTransformations(); }).errorID, 0);
}

TEST(zkXMLGroupFills, ChildRules)
{
    // Clipping takes different closed shapes together but not the same one twice, and it refuses
    // lines and polylines. A fill holds one paint, so two are kAmbiguous whether they are alike or
    // not. When an allowed paint is followed by a foreign child such as kStroke, the verdict is
    // kInvalid. An empty child list is fine for kLineShapeSmooth.
    expectChildren({
        {E::kClipping, {E::kRect2D, E::kCircle2D}, kOk},
        {E::kClipping, {E::kRect2D, E::kCircle2D, E::kRect2D}, kAmbiguous},
        {E::kClipping, {E::kLine2D}, kInvalid},
        {E::kClipping, {E::kPolyline2D}, kInvalid},
        {E::kFill, {E::kSolidColor}, kOk},
        {E::kFill, {E::kTextureImage}, kOk},
        {E::kFill, {E::kSolidColor, E::kGradientLinear}, kAmbiguous},
        {E::kFill, {E::kSolidColor, E::kSolidColor}, kAmbiguous},
        {E::kFill, {E::kStroke}, kInvalid},
        {E::kFill, {E::kSolidColor, E::kStroke}, kInvalid},
        {E::kLineShapePoly, {E::kFill}, kInvalid},
        {E::kLineShapeSmooth, {}, kOk},
    });
}
