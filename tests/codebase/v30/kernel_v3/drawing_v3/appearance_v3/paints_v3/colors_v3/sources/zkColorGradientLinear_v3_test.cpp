/*
 * Checks how a linear gradient turns its angle, in radians, into an axis: map() gives start and
 * end points inside a rectangle, mapRelative() four numbers for the unit square. Growing angles
 * turn from the x axis towards growing y, so pi/2 runs along the left edge from y to y + height.
 * The angle may first be adapted to the proportions of the rectangle. Predefined gradients,
 * cloning, equality and construction from markup follow, with withAngle() and gradientNode()
 * building the subjects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "zkColorGradientLinear_v3.h"
#include "zkErrorConstants.h"
#include "zkMath.h"
#include "zkPaintConstants_v3.h"

#include "../../../zkAppearanceTestSupport.h"
#include "../../../../../../zkMarkupTestNodes.h"

using namespace zkGRAPH;
using zkAppearanceTest::failureOf;

namespace {

// Makes a black to red gradient in which only the angle and its scaling matter. Scaling is on
// unless a test turns it off.
zkColorGradientLinear_v3 withAngle(double angle, bool isScalable = true)
{
    return zkColorGradientLinear_v3(zkColorGradientStop_v3(zkColor(0ul, 0ul, 0ul, 1.0), 0.0),
                                    zkColorGradientStop_v3(zkColor(255ul, 0ul, 0ul, 1.0), 1.0),
                                    angle, isScalable, zkFill_v3(), zkMetadata_v3());
}

constexpr double kTolerance = 1e-9;

} // namespace

TEST(zkColorGradientLinear_v3, MapOfAxisParallelAngles)
{
    zkRect2D const rect(10, 20, 100, 50);
    // The rectangle spans x 10 to 110 and y 20 to 70, and an axis-parallel gradient runs along one
    // of its edges. Angle pi starts at x 110 and goes back to 10; 3pi/2 starts at y 70 and goes
    // back to 20. 2pi equals 0, and a negative angle is treated as 0, not wrapped round.
    struct Case {
        double angle;
        double x1, y1, x2, y2;
    } const cases[] = {
        {0.0, 10, 20, 110, 20},
        {zkMath::kPi050, 10, 20, 10, 70},
        {zkMath::kPi100, 110, 20, 10, 20},
        {zkMath::kPi150, 10, 70, 10, 20},
        {zkMath::kPi200, 10, 20, 110, 20},
        {-0.3, 10, 20, 110, 20},
    };
    for (auto const& c : cases) {
        zkPoint2D start, end;
        withAngle(c.angle).map(rect, start, end);
        EXPECT_NEAR(start.getX(), c.x1, kTolerance) << c.angle;
        EXPECT_NEAR(start.getY(), c.y1, kTolerance) << c.angle;
        EXPECT_NEAR(end.getX(), c.x2, kTolerance) << c.angle;
        EXPECT_NEAR(end.getY(), c.y2, kTolerance) << c.angle;
    }
}

TEST(zkColorGradientLinear_v3, MapOfSlantedAnglesEndsOnThePerpendicularThroughTheFarCorner)
{
    // The quadrant of the angle picks the starting corner: (0, 0), (100, 0), (100, 100) or (0,
    // 100) in the square, where the axis is then the full diagonal. In the last row the direction
    // is (1, 2); projecting the corner (200, 100) on it gives (200 + 2 * 100) / 5 = 80, hence the
    // end (80, 160).
    struct Case {
        double angle;
        bool isScalable;
        zkRect2D rect;
        double x1, y1, x2, y2;
    } const cases[] = {
        {zkMath::kPi025, false, zkRect2D(0, 0, 100, 100), 0, 0, 100, 100},
        {zkMath::kPi075, false, zkRect2D(0, 0, 100, 100), 100, 0, 0, 100},
        {zkMath::kPi125, false, zkRect2D(0, 0, 100, 100), 100, 100, 0, 0},
        {zkMath::kPi175, false, zkRect2D(0, 0, 100, 100), 0, 100, 100, 0},
        // Stretched to 200 x 100, pi/4 becomes atan 2; the axis ends at the foot of the
        // perpendicular through (200, 100).
        {zkMath::kPi025, true, zkRect2D(0, 0, 200, 100), 0, 0, 80, 160},
    };
    for (auto const& c : cases) {
        zkPoint2D start, end;
        withAngle(c.angle, c.isScalable).map(c.rect, start, end);
        EXPECT_NEAR(start.getX(), c.x1, 1e-6) << c.angle;
        EXPECT_NEAR(start.getY(), c.y1, 1e-6) << c.angle;
        EXPECT_NEAR(end.getX(), c.x2, 1e-6) << c.angle;
        EXPECT_NEAR(end.getY(), c.y2, 1e-6) << c.angle;
    }
}

TEST(zkColorGradientLinear_v3, SlantedAxisInAFlatRectangleIsItsCorner)
{
    // Zero width, zero height and both at once: a division by either would give NaN or infinity
    // and fail the comparisons. Instead both ends fall on the corner (5, 6), with or without
    // scaling.
    for (zkRect2D const& rect :
         {zkRect2D(5, 6, 0, 50), zkRect2D(5, 6, 40, 0), zkRect2D(5, 6, 0, 0)}) {
        for (bool isScalable : {true, false}) {
            zkPoint2D start, end;
            withAngle(zkMath::kPi025, isScalable).map(rect, start, end);
            EXPECT_DOUBLE_EQ(start.getX(), 5.0);
            EXPECT_DOUBLE_EQ(start.getY(), 6.0);
            EXPECT_DOUBLE_EQ(end.getX(), 5.0);
            EXPECT_DOUBLE_EQ(end.getY(), 6.0);
        }
    }
}

TEST(zkColorGradientLinear_v3, ScaledAngle)
{
    // In the first quadrant the tangent is multiplied by width / height: 1 * 200 / 100 = 2.
    EXPECT_NEAR(withAngle(zkMath::kPi025).getScaledAngle(200, 100), std::atan(2.0), 1e-12);
    // In the second quadrant the part beyond pi/2 is measured from the y axis, so the ratio is
    // inverted: pi/4 becomes atan(100 / 200). This call also covers the overload taking a size.
    EXPECT_NEAR(withAngle(zkMath::kPi075).getScaledAngle(zkSize2D(200, 100)),
                zkMath::kPi050 + std::atan(0.5), 1e-12);
}

TEST(zkColorGradientLinear_v3, MapRelativeTable)
{
    double const s2 = zkMath::kSqrt2;
    // The axis holds x1, y1, x2, y2. It starts at the corner chosen by the quadrant and ends on an
    // edge of the unit square, placed by sqrt 2 times a sine: angle 0.5 ends at (1, 0.678), and at
    // pi/4 the same formula reaches 1, the opposite corner. 0.00017 is close enough to 0 to be
    // taken as 0; the formula would give about 0.00024, far beyond the tolerance.
    struct Case {
        double angle;
        std::vector<double> axis;
    } const cases[] = {
        {zkMath::kPi025, {0, 0, 1, 1}},
        {0.00017, {0, 0, 1, 0}},
        {-1.0, {0, 0, 1, 0}},
        {zkMath::kPi050, {0, 0, 0, 1}},
        {zkMath::kPi100, {1, 0, 0, 0}},
        {zkMath::kPi150, {0, 1, 0, 0}},
        {0.5, {0, 0, 1, s2 * std::sin(0.5)}},
        {1.0, {0, 0, s2 * std::sin(zkMath::kPi050 - 1.0), 1}},
        {2.0, {1, 0, 1 - s2 * std::sin(2.0 - zkMath::kPi050), 1}},
        {2.5, {1, 0, 0, s2 * std::sin(zkMath::kPi100 - 2.5)}},
        {3.5, {1, 1, 0, 1 - s2 * std::sin(3.5 - zkMath::kPi100)}},
        {4.5, {1, 1, 1 - s2 * std::sin(zkMath::kPi150 - 4.5), 0}},
        {5.0, {0, 1, s2 * std::sin(5.0 - zkMath::kPi150), 0}},
        {6.0, {0, 1, 1, 1 - s2 * std::sin(zkMath::kPi200 - 6.0)}},
    };
    for (auto const& c : cases) {
        // The vector starts with the wrong size and stale values, so the method has to replace its
        // content and not append to it.
        std::vector<double> axis(7, -9.0);
        withAngle(c.angle).mapRelative(axis);
        // The loop below indexes four values, so a wrong size ends the test here.
        ASSERT_EQ(axis.size(), 4u);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(axis[i], c.axis[i], 1e-12) << "angle " << c.angle << " value " << i;
    }
}

TEST(zkColorGradientLinear_v3, PredefinedGradients)
{
    // Rows 0 and 7 share the angle pi/2, 8 and 15 the angle 0; from 16 on both pi/4 and 3pi/4
    // occur.
    struct Case {
        unsigned long index;
        double angle;
    } const cases[] = {{0, zkMath::kPi050}, {7, zkMath::kPi050}, {8, 0.0},  {15, 0.0},
                       {16, zkMath::kPi025}, {18, zkMath::kPi075}, {29, zkMath::kPi075},
                       {30, zkMath::kPi025}, {31, zkMath::kPi075}};
    for (auto const& c : cases) {
        zkColorGradientLinear_v3 const gradient(c.index, true, zkFill_v3(), zkMetadata_v3());
        EXPECT_DOUBLE_EQ(gradient.getAngle(), c.angle) << c.index;
        // Linear gradients use the same index as the shared stop table, so angle and colours must
        // come from the same entry.
        EXPECT_TRUE(gradient.getGradients() == zkColorGradientData_v3(c.index)) << c.index;
        EXPECT_TRUE(gradient.hasPaint());
    }
    // 31 is the last linear index, and passing false shows that the scaling flag is stored as
    // given.
    zkColorGradientLinear_v3 const last(31ul, false, zkFill_v3(), zkMetadata_v3());
    EXPECT_TRUE(last.getGradients().getFirstColor() == zkColor(250ul, 250ul, 0ul, 1.0));
    EXPECT_TRUE(last.getGradients().getLastColor() == zkColor(250ul, 100ul, 42ul, 1.0));
    EXPECT_FALSE(last.getIsAngleScalable());

    // 32 is a valid index for stops, being the first radial gradient, so loading them succeeds and
    // only the angle lookup refuses it. 42 has no stops either and already fails in the stop
    // lookup, which shows that stops are loaded before the angle.
    auto failure =
        failureOf([] { zkColorGradientLinear_v3(32ul, true, zkFill_v3(), zkMetadata_v3()); });
    EXPECT_EQ(failure.errorID, zkErrorConstants::kIndexOutOfRange);
    EXPECT_EQ(failure.function, "getPredefinedGradientAngle");
    EXPECT_TRUE(failure.hasInfo("32 32")) << failure.dump;
    failure =
        failureOf([] { zkColorGradientLinear_v3(42ul, true, zkFill_v3(), zkMetadata_v3()); });
    EXPECT_EQ(failure.function, "getPredefinedColorStop");
}

TEST(zkColorGradientLinear_v3, ClassIdCopiesAndEquality)
{
    zkColorGradientLinear_v3 const gradient = withAngle(1.0);
    EXPECT_EQ(gradient.getClassID(), zkPaintConstants_v3::kColorGradientLinear);
    std::unique_ptr<zkColorABC_v3> const clone(gradient.clone());
    // static_cast does no check at run time; it relies on clone() having made another linear
    // gradient.
    EXPECT_DOUBLE_EQ(static_cast<zkColorGradientLinear_v3 const&>(*clone).getAngle(), 1.0);
    // A gradient is unequal even to itself, so the kinds and holders that do equal themselves
    // cannot owe that to the operator of their part.
    EXPECT_FALSE(gradient == gradient);
    EXPECT_TRUE(gradient != gradient);
}

namespace {

// A gradient element with stops at the given offsets (red first, then blue, ...), plus a text
// node and another element that the reader skips.
zkXMLNode gradientNode(zkXMLNodeCounter& n, long elementID, std::vector<double> const& offsets)
{
    using namespace zkMarkupTest;
    // The colours repeat after three stops, so a fourth offset would be red again.
    char const* const colors[] = {"#f00", "#00f", "#0f0"};
    // The element carries a value of 1.2 and a name so that the reader has something to ignore.
    zkXMLNode node = element(n, elementID, {{1053, "1.2", true}, {1, "g"}});
    node.appendChildNode(text(n, "text"));
    for (std::size_t i = 0; i < offsets.size(); ++i)
        node.appendChildNode(element(n, zkXMLElement::kGradientStop,
                                     {colorAttribute(2001, colors[i % 3]),
                                      {1031, std::to_string(offsets[i]), true}}));
    node.appendChildNode(element(n, elementID, {}));
    return node;
}

} // namespace

TEST(zkColorGradientLinear_v3, FromMarkupStopsAreSortedAndAttributesIgnored)
{
    zkXMLNodeCounter n;
    // Red comes first at 1.0 and blue second at 0.0. Stops read from markup are sorted like added
    // ones, so blue ends up at index 0.
    zkColorGradientLinear_v3 const gradient(gradientNode(n, 70, {1.0, 0.0}));
    EXPECT_EQ(gradient.getClassID(), zkPaintConstants_v3::kColorGradientLinear);
    // Angle and scaling keep fixed values, 0.0 and true; the 1.2 on the element does not reach the
    // angle.
    EXPECT_DOUBLE_EQ(gradient.getAngle(), 0.0);
    EXPECT_TRUE(gradient.getIsAngleScalable());
    zkColorGradientData_v3 const& data = gradient.getGradients();
    ASSERT_EQ(data.getNumOfColorStops(), 2u);
    EXPECT_DOUBLE_EQ(data.getOffset(0), 0.0);
    EXPECT_DOUBLE_EQ(data.getColor(0).getRGBBlue(), 1.0);
    EXPECT_DOUBLE_EQ(data.getOffset(1), 1.0);
    EXPECT_DOUBLE_EQ(data.getColor(1).getRGBRed(), 1.0);
    EXPECT_EQ(data.getSpread(), zkColorGradientData_v3::kPad);
    EXPECT_TRUE(gradient.hasPaint());

    // Without stop elements the gradient is still built, with an empty list and therefore no
    // paint. The text node and the nested gradient element add no stop.
    zkColorGradientLinear_v3 const empty(gradientNode(n, 70, {}));
    EXPECT_EQ(empty.getGradients().getNumOfColorStops(), 0u);
    EXPECT_FALSE(empty.hasPaint());
}
