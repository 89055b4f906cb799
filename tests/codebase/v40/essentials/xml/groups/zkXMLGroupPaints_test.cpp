/*
 * Checks the paint elements: gradients and their stops, bitmap, hatching and symbol patterns,
 * texture images and solid colours. Names, numeric values and child rules are given as table rows
 * for the shared helpers. Colours, the bitmap pattern and the image source have types of their
 * own, so they are evaluated directly and read through the matching getter. Many rows use empty
 * text, since the defaults differ from element to element and are a large part of what is being
 * fixed here.
 */
#include <gtest/gtest.h>

#include <vector>

#include "zkColor.h"
#include "zkLength.h"
#include "zkXMLGroupTestSupport.h"

using namespace zkGRAPH;
using namespace zkXMLGroupTest;
using E = zkXMLElement;
using C = zkXMLConstants;

TEST(zkXMLGroupPaints, AttributeNames)
{
    // An id follows the element as well as the word: "pattern" on the bitmap resolves to
    // kAttrConstBitmapPattern. "pattern_content_units" exists on the symbol pattern only, not on
    // the bitmap, though both have pattern units of their own in the value table below.
    expectNames({
        {E::kGradientLinear, "spread", C::kAttrConstGradientSpread},
        {E::kGradientRadial, "SPREAD", C::kAttributeNameCaseMismatch},
        {E::kGradientRadial, "fy", C::kAttrConstFy},
        {E::kGradientLinear, "cx", C::kAttributeNameUnknown},
        {E::kPatternSymbol, "pattern_content_units", C::kAttrConstPatternContentUnits},
        {E::kPatternBitmap, "pattern_content_units", C::kAttributeNameUnknown},
        {E::kPatternBitmap, "pattern", C::kAttrConstBitmapPattern},
        {E::kPatternHatchingLine, "gap", C::kAttrConstGap},
        {E::kPatternHatchingLine, "offset", C::kAttrConstOffset},
        {E::kGradientStop, "offset", C::kAttrConstOffset},
        {E::kPatternBitmapBackColor, "color", C::kAttrConstColor},
        {E::kTextureImage, "source", C::kAttrConstSource},
        {E::kSolidColor, "source", C::kAttributeNameUnknown},
    });
}

TEST(zkXMLGroupPaints, AttributeValues)
{
    long const number = zkLength::kUnitNumber;
    long const percent = zkLength::kUnitPercent;
    // The same id can be typed differently by element. kAttrConstOffset is a length with default 0
    // on a hatching line, but a real number with default 0.5 on a gradient stop, where "120%" is
    // read as 1.2 and either cut to 1 or refused. "gap" likewise defaults to 0.1 on the hatching
    // line and to 1 on the symbol pattern. On the symbol pattern the two unit attributes have
    // opposite defaults, 1 and 0, so they cannot share a rule.
    expectValues({
        {E::kGradientLinear, C::kAttrConstGradientSpread, "reflect", false, Kind::Keyword, 2, 0,
         0},
        {E::kGradientLinear, C::kAttrConstGradientSpread, "pad", false, Kind::Keyword, 0, 0, 0},
        {E::kGradientRadial, C::kAttrConstGradientUnits, "", true, Kind::Keyword, 1, 0, 0},
        {E::kGradientRadial, C::kAttrConstGradientUnits, "pixels", false, Kind::Keyword, 0, 0,
         kNoKeyword},
        // A linear gradient runs across the box by default, a radial one from its middle.
        {E::kGradientLinear, C::kAttrConstX1, "", false, Kind::Length, 0, percent, 0},
        {E::kGradientLinear, C::kAttrConstX2, "", false, Kind::Length, 1, percent, 0},
        {E::kGradientLinear, C::kAttrConstY2, "-300", false, Kind::Length, -300, number, 0},
        {E::kGradientRadial, C::kAttrConstFx, "", false, Kind::Length, 0.5, percent, 0},
        {E::kGradientRadial, C::kAttrConstR, "", false, Kind::Length, 0.5, percent, 0},
        {E::kGradientStop, C::kAttrConstOffset, "", false, Kind::Real, 0.5, 0, 0},
        {E::kGradientStop, C::kAttrConstOffset, "120%", true, Kind::Real, 1, 0, 0},
        {E::kGradientStop, C::kAttrConstOffset, "120%", false, Kind::Real, 0, 0, kOutOfRange},
        {E::kGradientStop, C::kAttrConstOpacity, "0.25", false, Kind::Real, 0.25, 0, 0},
        {E::kPatternBitmap, C::kAttrConstOriginX, "", false, Kind::Length, 0.5, number, 0},
        {E::kPatternBitmap, C::kAttrConstPatternUnits, "userspace", false, Kind::Keyword, 0, 0,
         0},
        {E::kPatternHatching, C::kAttrConstOriginY, "-200000", true, Kind::Length, -100000,
         number, 0},
        {E::kPatternHatchingLine, C::kAttrConstGap, "", false, Kind::Length, 0.1, number, 0},
        {E::kPatternHatchingLine, C::kAttrConstOffset, "", false, Kind::Length, 0, number, 0},
        {E::kPatternHatchingLine, C::kAttrConstAngle, "", false, Kind::Real, 0, 0, 0},
        {E::kPatternSymbol, C::kAttrConstGap, "", false, Kind::Length, 1, number, 0},
        {E::kPatternSymbol, C::kAttrConstStaggering, "HalfY", false, Kind::Keyword, 2, 0, 0},
        {E::kPatternSymbol, C::kAttrConstPatternUnits, "", true, Kind::Keyword, 1, 0, 0},
        {E::kPatternSymbol, C::kAttrConstPatternContentUnits, "", true, Kind::Keyword, 0, 0, 0},
        {E::kTextureImage, C::kAttrConstOpacity, "", false, Kind::Real, 1, 0, 0},
        {E::kSolidColor, C::kAttrConstOpacity, "2", false, Kind::Real, 0, 0, kOutOfRange},
    });
}

TEST(zkXMLGroupPaints, ColoursAndPatterns)
{
    // Pairs an element with the colour that empty text must give on it.
    struct Case {
        long element;
        long color;
    } const defaults[] = {
        {E::kSolidColor, zkColor::kNone},
        {E::kGradientStop, zkColor::kBlack},
        {E::kPatternBitmapBackColor, zkColor::kWhite},
        {E::kPatternBitmapForeColor, zkColor::kBlack},
    };
    for (Case const& c : defaults) {
        // Fallbacks are off, which shows that empty text counts as a request for the default and
        // not as bad input.
        zkXMLValue value = valueOf("", false);
        zkXMLElement(c.element).evaluateValue(C::kAttrConstColor, value);
        // The comparison covers opacity too: the default must be fully opaque, even for kNone. The
        // element's name is added to the message because the loop shares one check.
        EXPECT_TRUE(value.getColor() == zkColor(c.color, 1.0)) << nameOf(c.element);
    }

    zkXMLValue pattern = valueOf("gray30", false);
    zkXMLElement(E::kPatternBitmap).evaluateValue(C::kAttrConstBitmapPattern, pattern);
    // A named pattern is expanded to its bytes while it is evaluated. Only the length of 8 is
    // fixed here, not the bits.
    EXPECT_EQ(pattern.getByteVector().size(), 8u);

    zkXMLValue source = valueOf("textures/wood.png", false);
    zkXMLElement(E::kTextureImage).evaluateValue(C::kAttrConstSource, source);
    EXPECT_EQ(source.getString().getStringSTL(), "textures/wood.png");
}

TEST(zkXMLGroupPaints, ChildRules)
{
    // Stops and hatching lines may repeat freely, since a gradient or hatching is made of several.
    // A bitmap takes one foreground and one background colour, and a hatching line takes one
    // stroke. The stroke belongs to the line: placed directly in kPatternHatching it is invalid.
    // Symbol patterns accept repeated shapes, texts, markers and images but no group.
    expectChildren({
        {E::kGradientLinear,
         {E::kGradientStop, E::kGradientStop, E::kGradientStop, E::kGradientStop,
          E::kGradientStop},
         kOk},
        {E::kGradientRadial, {E::kSolidColor}, kInvalid},
        {E::kPatternBitmap, {E::kPatternBitmapForeColor, E::kPatternBitmapBackColor}, kOk},
        {E::kPatternBitmap, {E::kPatternBitmapForeColor, E::kPatternBitmapForeColor},
         kAmbiguous},
        {E::kPatternHatching, {E::kPatternHatchingLine, E::kPatternHatchingLine}, kOk},
        {E::kPatternHatching, {E::kStroke}, kInvalid},
        {E::kPatternHatchingLine, {E::kStroke}, kOk},
        {E::kPatternHatchingLine, {E::kStroke, E::kStroke}, kAmbiguous},
        {E::kPatternSymbol, {E::kCircle2D, E::kCircle2D, E::kText, E::kMarker2D, E::kImage}, kOk},
        {E::kPatternSymbol, {E::kGroup2D}, kInvalid},
        {E::kTextureImage, {E::kImageData, E::kImageMapping}, kOk},
        {E::kTextureImage, {E::kImageData, E::kImageData}, kAmbiguous},
        {E::kSolidColor, {E::kGradientStop}, kInvalid},
        {E::kGradientStop, {E::kSolidColor}, kInvalid},
        {E::kPatternBitmapBackColor, {E::kSolidColor}, kInvalid},
    });
}
