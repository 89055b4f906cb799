/*
 * Pins how the marker shape elements resolve attribute names to ids, turn attribute text into
 * typed values, and accept or refuse children. Most cases are table rows handed to expectNames,
 * expectValues and expectChildren from the shared test support. Results that need another getter,
 * or a tolerance, are built with valueOf, passed to evaluateValue and read back from the same
 * object.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "zkLength.h"
#include "zkOrientation.h"
#include "zkXMLGroupTestSupport.h"

using namespace zkGRAPH;
using namespace zkXMLGroupTest;
using E = zkXMLElement;
using C = zkXMLConstants;

TEST(zkXMLGroupMarkerShapes, AttributeNames)
{
    // Names are looked up per element, so "indent" has an id on the star and is unknown on the
    // spokes. "Data" on the path differs from a known name in case alone and gets its own result,
    // not the one for unknown names.
    expectNames({
        {E::kMarkerArrow, "variant", C::kAttrConstVariant},
        {E::kMarkerStar, "variant", C::kAttributeNameUnknown},
        {E::kMarkerArrow, "thickness", C::kAttrConstThickness},
        {E::kMarkerSquare, "width", C::kAttributeNameUnknown},
        {E::kMarkerSpokes, "indent", C::kAttributeNameUnknown},
        {E::kMarkerStar, "indent", C::kAttrConstIndent},
        {E::kMarkerSymbol, "href", C::kAttrConstHRef},
        {E::kMarkerImage, "href", C::kAttributeNameUnknown},
        {E::kMarkerImage, "source", C::kAttrConstSource},
        {E::kMarkerSymbol, "source", C::kAttributeNameUnknown},
        {E::kMarkerText, "size", C::kAttributeNameUnknown},
        {E::kMarkerText, "text", C::kAttrConstText},
        {E::kMarkerPath, "Data", C::kAttributeNameCaseMismatch},
        {E::kMarkerCrosshair, "id", C::kAttrConstID},
    });
}

TEST(zkXMLGroupMarkerShapes, AttributeValues)
{
    long const number = zkLength::kUnitNumber;
    // A row holds element, attribute, text, fallback flag, kind, number, unit and expected error.
    // With the flag on, "tip9" becomes keyword 3 and an indent of "1" is pulled down to 0.99; with
    // it off, the same texts must fail. Empty text yields the default even with the flag off, as
    // for the thickness of 0.1.
    expectValues({
        {E::kMarkerArrow, C::kAttrConstVariant, "tip2", false, Kind::Keyword, 1, 0, 0},
        {E::kMarkerArrow, C::kAttrConstVariant, "tip9", true, Kind::Keyword, 3, 0, 0},
        {E::kMarkerArrow, C::kAttrConstVariant, "tip9", false, Kind::Keyword, 0, 0, kNoKeyword},
        {E::kMarkerArrow, C::kAttrConstThickness, "", false, Kind::Length, 0.1,
         zkLength::kAutomatic, 0},
        {E::kMarkerArrow, C::kAttrConstWidth, "", false, Kind::Length, 0.4,
         zkLength::kUnitPercent, 0},
        {E::kMarkerArrow, C::kAttrConstAngle, "30", false, Kind::Real, 30, 0, 0},
        {E::kMarkerArrow, C::kAttrConstBar, "", false, Kind::Length, 0, zkLength::kUnitPercent,
         0},
        {E::kMarkerCircle, C::kAttrConstVariant, "quarter8", false, Kind::Keyword, 16, 0, 0},
        {E::kMarkerCrosshair, C::kAttrConstVariant, "square1", false, Kind::Keyword, 8, 0, 0},
        {E::kMarkerSquare, C::kAttrConstVariant, "RoundDiamond", false, Kind::Keyword, 3, 0, 0},
        {E::kMarkerTriangle, C::kAttrConstVariant, "", true, Kind::Keyword, 0, 0, 0},
        {E::kMarkerStar, C::kAttrConstCount, "8", false, Kind::Keyword, 8, 0, 0},
        {E::kMarkerStar, C::kAttrConstCount, "9", false, Kind::Keyword, 0, 0, kNoKeyword},
        {E::kMarkerSpokes, C::kAttrConstCount, "", true, Kind::Keyword, 5, 0, 0},
        {E::kMarkerSpokes, C::kAttrConstThickness, "2000", true, Kind::Length, 1000, number, 0},
        {E::kMarkerStar, C::kAttrConstIndent, "0.25", false, Kind::Real, 0.25, 0, 0},
        {E::kMarkerStar, C::kAttrConstIndent, "1", true, Kind::Real, 0.99, 0, 0},
        {E::kMarkerStar, C::kAttrConstIndent, "1", false, Kind::Real, 0, 0, kOutOfRange},
        {E::kMarkerPath, C::kAttrConstRefX, "-5", false, Kind::Length, -5, number, 0},
        {E::kMarkerSymbol, C::kAttrConstRefY, "200000", true, Kind::Length, 100000, number, 0},
    });

    // Star and spoke angles are angles; the arrow's is a plain number.
    zkXMLValue angle = valueOf("90", false);
    // Degrees become radians here: "90" must give acos(0), half of pi, while "30" on the arrow
    // stays 30 in the table above.
    zkXMLElement(E::kMarkerStar).evaluateValue(C::kAttrConstAngle, angle);
    EXPECT_NEAR(angle.getRealValue(), std::acos(0.0), 1e-12);

    zkXMLValue orientation = valueOf("auto", false);
    zkXMLElement(E::kMarkerText).evaluateValue(C::kAttrConstOrientation, orientation);
    EXPECT_TRUE(orientation.getOrientation().getIsAutomatic());
    zkXMLValue text = valueOf("A&B", false);
    zkXMLElement(E::kMarkerText).evaluateValue(C::kAttrConstText, text);
    EXPECT_EQ(text.getString().getStringSTL(), "A&B");
}

TEST(zkXMLGroupMarkerShapes, NoChildren)
{
    // The loop counts through the element constants, so it relies on the marker shapes being
    // numbered without gaps from kMarkerArrow to kMarkerTriangle. A shape numbered outside that
    // range is not covered.
    for (long shape = E::kMarkerArrow; shape <= E::kMarkerTriangle; ++shape)
        expectChildren({{shape, {E::kFill}, kInvalid}, {shape, {}, kOk}});
}
