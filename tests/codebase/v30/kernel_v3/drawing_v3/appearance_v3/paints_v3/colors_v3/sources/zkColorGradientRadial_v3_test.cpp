/*
 * Pins down the geometry, the predefined table and the markup reading of the radial gradient. The
 * geometry tests build gradients through one helper and feed them to getScaledRadius or map, where
 * map returns the radius and writes the centre and focal point through its reference arguments.
 * The expected values are computed independently from the rectangle, so a change in the mapping
 * formula shows up as a numeric difference. The remaining tests construct gradients from an index
 * or from a node tree and read the result back through the getters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "zkColorGradientRadial_v3.h"
#include "zkErrorConstants.h"
#include "zkPaintConstants_v3.h"

#include "../../../zkAppearanceTestSupport.h"
#include "../../../../../../zkMarkupTestNodes.h"

using namespace zkGRAPH;
using zkAppearanceTest::failureOf;

namespace {

// The two stops are fixed, black at 0 and red at 1, because the tests that use this helper look at
// geometry alone. Centre and focal point are fractions of the rectangle, not absolute positions.
zkColorGradientRadial_v3 radial(zkPoint2D const& center, zkPoint2D const& focal, double radius,
                                bool isScalable)
{
    return zkColorGradientRadial_v3(zkColorGradientStop_v3(zkColor(0ul, 0ul, 0ul, 1.0), 0.0),
                                    zkColorGradientStop_v3(zkColor(255ul, 0ul, 0ul, 1.0), 1.0),
                                    center, focal, radius, isScalable, zkFill_v3(),
                                    zkMetadata_v3());
}

} // namespace

TEST(zkColorGradientRadial_v3, ScaledRadiusReachesTheFarthestCorner)
{
    // dx and dy are the distances from the centre to the farther vertical and horizontal edge of a
    // 200 by 100 rectangle. For the centre (0.2, 0.3) the far corner is right and down, so dx is
    // 0.8 * 200 = 160, dy is 0.7 * 100 = 70 and the radius is about 174.64.
    struct Case {
        zkPoint2D center;
        double dx, dy;
    } const cases[] = {
        {zkPoint2D(0.25, 0.75), 0.75 * 200, 0.75 * 100},
        {zkPoint2D(0.5, 0.5), 0.5 * 200, 0.5 * 100},
        {zkPoint2D(0.9, 0.1), 0.9 * 200, 0.9 * 100},
        {zkPoint2D(0.2, 0.3), 0.8 * 200, 0.7 * 100},
    };
    for (auto const& c : cases) {
        // A relative radius of 1.0 leaves the corner distance unmultiplied, so the result can be
        // compared with the hypotenuse directly.
        double const radius =
            radial(c.center, c.center, 1.0, true).getScaledRadius(zkSize2D(200, 100));
        EXPECT_NEAR(radius, std::hypot(c.dx, c.dy), 1e-9);
    }
}

TEST(zkColorGradientRadial_v3, MapPlacesCentreAndPullsTheFocalPointInside)
{
    zkRect2D const rect(10, 20, 100, 100);
    zkPoint2D center, focal;

    // With a radius that is not scalable the base length is half the diagonal, here about 70.71,
    // wherever the centre lies. The centre maps to 10 + 0.5 * 100 = 60 and 20 + 0.5 * 100 = 70.
    double radius = radial(zkPoint2D(0.5, 0.5), zkPoint2D(0.5, 0.5), 1.0, false)
                        .map(rect, center, focal);
    EXPECT_NEAR(radius, 0.5 * rect.getDiagonal(), 1e-9);
    EXPECT_DOUBLE_EQ(center.getX(), 60.0);
    EXPECT_DOUBLE_EQ(center.getY(), 70.0);
    EXPECT_DOUBLE_EQ(focal.getX(), 60.0);
    EXPECT_DOUBLE_EQ(focal.getY(), 70.0);

    // Radius 0.2 of half the diagonal, focal point 50 away: pulled strictly inside.
    radius = radial(zkPoint2D(0.5, 0.5), zkPoint2D(1.0, 0.5), 0.2, false).map(rect, center, focal);
    EXPECT_LT(center.distance(focal), radius);
    // The radius is 0.2 * 70.71, about 14.142, while the focal point maps to x = 110, 50 away from
    // the centre. Dividing by 50.01, the distance plus 0.01, rather than by 50 leaves the focal
    // point at about 74.139, just short of the circle at 74.142.
    EXPECT_NEAR(focal.getX(), 60.0 + 50.0 * radius / 50.01, 1e-9);
    EXPECT_DOUBLE_EQ(focal.getY(), 70.0);

    // A radius of zero is raised to 0.01, so there is still a circle for the focal point to lie
    // inside, although it starts 10 away from the centre.
    radius = radial(zkPoint2D(0.5, 0.5), zkPoint2D(0.6, 0.5), 0.0, false).map(rect, center, focal);
    EXPECT_DOUBLE_EQ(radius, 0.01);
    EXPECT_LT(center.distance(focal), 0.01);

    // A rectangle without area gives finite points.
    radius = radial(zkPoint2D(0.5, 0.5), zkPoint2D(0.9, 0.5), 1.0, true)
                 .map(zkRect2D(3, 4, 0, 0), center, focal);
    // With width and height zero, centre and focal point fall on the same spot and the scaled
    // radius is 0 before the floor of 0.01 applies. A plain division by their distance would give
    // NaN here, which the next check would catch.
    EXPECT_DOUBLE_EQ(radius, 0.01);
    EXPECT_TRUE(std::isfinite(focal.getX()) && std::isfinite(focal.getY()));
}

TEST(zkColorGradientRadial_v3, PredefinedGradients)
{
    // Radius and end colours depend on the index, whereas centre and focal point are expected in
    // the middle for these rows. Index 9 is the last valid one, as the refusal of 10 below shows.
    struct Case {
        unsigned long index;
        double radius;
        zkColor first;
        zkColor last;
    } const cases[] = {
        {0, 1.0, zkColor(184ul, 184ul, 184ul, 1.0), zkColor(255ul, 255ul, 255ul, 1.0)},
        {1, 0.7, zkColor(255ul, 255ul, 255ul, 1.0), zkColor(184ul, 184ul, 184ul, 1.0)},
        {4, 1.0, zkColor(148ul, 213ul, 128ul, 1.0), zkColor(255ul, 255ul, 255ul, 1.0)},
        {9, 0.7, zkColor(250ul, 100ul, 42ul, 1.0), zkColor(250ul, 250ul, 0ul, 1.0)},
    };
    for (auto const& c : cases) {
        zkColorGradientRadial_v3 const gradient(c.index, true, zkFill_v3(), zkMetadata_v3());
        EXPECT_DOUBLE_EQ(gradient.getRadius(), c.radius) << c.index;
        EXPECT_TRUE(gradient.getGradients().getFirstColor() == c.first) << c.index;
        EXPECT_TRUE(gradient.getGradients().getLastColor() == c.last) << c.index;
        EXPECT_DOUBLE_EQ(gradient.getCenterPoint().getX(), 0.5);
        EXPECT_DOUBLE_EQ(gradient.getFocalPoint().getY(), 0.5);
        EXPECT_EQ(gradient.getClassID(), zkPaintConstants_v3::kColorGradientRadial);
    }
    auto const failure =
        failureOf([] { zkColorGradientRadial_v3(10ul, true, zkFill_v3(), zkMetadata_v3()); });
    EXPECT_EQ(failure.errorID, zkErrorConstants::kIndexOutOfRange);
    // The radius lookup checks its own argument, even on a gradient that was built from a valid
    // index. The info text holds the refused index followed by the number of entries.
    EXPECT_TRUE(failureOf([] {
                    zkColorGradientRadial_v3(0ul, true, zkFill_v3(), zkMetadata_v3())
                        .getPredefinedGradientRadius(10);
                }).hasInfo("10 10"));
}

TEST(zkColorGradientRadial_v3, FromMarkup)
{
    using namespace zkMarkupTest;
    zkXMLNodeCounter n;
    // The stops arrive out of order, at 0.5, 0.2 and 0.50005, with a text node between them that
    // must be skipped. Reading has to sort them and merge the two that nearly coincide.
    zkColorGradientRadial_v3 const gradient(element(
        n, 71, {{1, "r"}},
        {element(n, zkXMLElement::kGradientStop, {colorAttribute(2001, "#f00"), {1031, "0.5", true}}),
         text(n, "x"),
         element(n, zkXMLElement::kGradientStop, {colorAttribute(2001, "#00f"), {1031, "0.2", true}}),
         element(n, zkXMLElement::kGradientStop, {colorAttribute(2001, "#0f0"),
                                                 {1031, "0.50005", true}})}));
    EXPECT_EQ(gradient.getClassID(), zkPaintConstants_v3::kColorGradientRadial);
    EXPECT_EQ(gradient.getCenterPoint(), zkPoint2D(0.5, 0.5));
    EXPECT_EQ(gradient.getFocalPoint(), zkPoint2D(0.5, 0.5));
    EXPECT_DOUBLE_EQ(gradient.getRadius(), 1.0);
    EXPECT_TRUE(gradient.getIsRadiusScalable());
    zkColorGradientData_v3 const& data = gradient.getGradients();
    // The stop within 0.0001 of 0.5 replaces its colour instead of adding a third stop.
    ASSERT_EQ(data.getNumOfColorStops(), 2u);
    EXPECT_DOUBLE_EQ(data.getOffset(0), 0.2);
    // The merged stop takes the offset of the later element as well as its colour: 0.50005 and
    // green, not 0.5 and red.
    EXPECT_DOUBLE_EQ(data.getOffset(1), 0.50005);
    EXPECT_DOUBLE_EQ(data.getColor(1).getRGBGreen(), 1.0);
}
