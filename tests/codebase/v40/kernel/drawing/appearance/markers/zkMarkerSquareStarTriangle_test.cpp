/*
 * Checks the outlines of square, triangle and star markers against coordinates derived from the
 * diameter. The shared helper expectOutlines builds each marker, takes its fill path at a fixed
 * centre and diameter, compares it with a table row and requires the stroke path to be identical.
 * Star tests with their own formulas cover the notches, small tip counts and the polygon that
 * results without an indent. The last tests deal with a zero diameter and with a diameter in
 * percent.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "zkMarkerSquare.h"
#include "zkMarkerStar.h"
#include "zkMarkerTestSupport.h"
#include "zkMarkerTriangle.h"
#include "zkMath.h"

using namespace zkGRAPH;
using zkMarkerTest::allPointsAt;
using zkMarkerTest::as;
using zkMarkerTest::build;
using zkMarkerTest::num;
using zkMarkerTest::pointsNear;
using zkMarkerTest::verbsOf;

namespace {

// One table row; points lists the coordinates in drawing order, with the control point of a Q
// ahead of its end point.
struct Case {
    char const* element;
    std::string verbs;
    std::vector<zkPoint2D> points;
};

// Centre (10, 20), diameter 10; fill and stroke are the same path with the non-zero rule.
void expectOutlines(std::vector<Case> const& cases, double tolerance)
{
    for (Case const& c : cases) {
        SCOPED_TRACE(c.element);
        auto const built = build(c.element);
        zkPath2D const fill = built->shape->getFillPath(num(10), num(20), num(10));
        EXPECT_EQ(verbsOf(fill), c.verbs);
        EXPECT_TRUE(pointsNear(fill, c.points, tolerance));
        EXPECT_EQ(fill.getFillRule(), zkPath2D::kFillRuleNonZero);
        EXPECT_EQ(built->shape->getStrokePath(num(10), num(20), num(10)), fill);
    }
}

} // namespace

TEST(zkMarkerSquare, VariantsOnTheirNumbers)
{
    // Round corners: cut 0.2 d = 2 from each corner, the corner the control point.
    double const q = 4.65;  // 0.465 d
    double const k = 5.8;   // 0.58 d
    // The 2 units are measured along the diamond's slanted side, so each axis gets 2 / sqrt(2),
    // about 1.414. The top corner (10, 14.2) thus starts its curve at about (8.586, 15.614).
    double const cut = 2.0 / std::sqrt(2.0);
    // The order of points is part of the check. The plain square goes from its top left corner
    // down the left side, while the other three variants run clockwise on a y-down picture. Half
    // the extent is 0.45 d for the square and 0.56 d for the diamond; the rounded ones reach 0.465
    // d and 0.58 d to their control points, which the curves do not touch.
    expectOutlines(
        {{"<marker_square/>", "MLLLZ", {{5.5, 15.5}, {5.5, 24.5}, {14.5, 24.5}, {14.5, 15.5}}},
         {"<marker_square variant='roundsquare'/>",
          "MQLQLQLQZ",
          {{10 - q, 20 - q + 2},
           {10 - q, 20 - q},
           {10 - q + 2, 20 - q},
           {10 + q - 2, 20 - q},
           {10 + q, 20 - q},
           {10 + q, 20 - q + 2},
           {10 + q, 20 + q - 2},
           {10 + q, 20 + q},
           {10 + q - 2, 20 + q},
           {10 - q + 2, 20 + q},
           {10 - q, 20 + q},
           {10 - q, 20 + q - 2}}},
         {"<marker_square variant='diamond'/>",
          "MLLLZ",
          {{10, 14.4}, {15.6, 20}, {10, 25.6}, {4.4, 20}}},
         {"<marker_square variant='rounddiamond'/>",
          "MQLQLQLQZ",
          {{10 - cut, 20 - k + cut},
           {10, 20 - k},
           {10 + cut, 20 - k + cut},
           {10 + k - cut, 20 - cut},
           {10 + k, 20},
           {10 + k - cut, 20 + cut},
           {10 + cut, 20 + k - cut},
           {10, 20 + k},
           {10 - cut, 20 + k - cut},
           {10 - k + cut, 20 + cut},
           {10 - k, 20},
           {10 - k + cut, 20 - cut}}}},
        1e-12);
}

TEST(zkMarkerTriangle, EachDirectionAboutItsCentroid)
{
    // Half the side of the triangle, with the side equal to the diameter 10.
    double const h = 5.0;
    // Distance from the centroid to a side, about 2.887. A tip is twice as far away, so the upward
    // triangle has its tip at y = 14.226 and its base at y = 22.887. The variant name RIGHT in the
    // table also shows that case does not matter.
    double const r = 5.0 * zkMath::kSqrt3 / 3.0;
    expectOutlines({{"<marker_triangle/>", "MLLZ",
                     {{10, 20 - 2 * r}, {10 + h, 20 + r}, {10 - h, 20 + r}}},
                    {"<marker_triangle variant='down'/>", "MLLZ",
                     {{10, 20 + 2 * r}, {10 - h, 20 - r}, {10 + h, 20 - r}}},
                    {"<marker_triangle variant='left'/>", "MLLZ",
                     {{10 - 2 * r, 20}, {10 + r, 20 - h}, {10 + r, 20 + h}}},
                    {"<marker_triangle variant='RIGHT'/>", "MLLZ",
                     {{10 + 2 * r, 20}, {10 - r, 20 + h}, {10 - r, 20 - h}}}},
                   1e-12);
    // The side is the diameter.
    auto const built = build("<marker_triangle/>");
    zkPath2D const path = built->shape->getFillPath(num(0), num(0), num(10));
    EXPECT_NEAR(path.getPoint(1).x - path.getPoint(2).x, 10.0, 1e-12);
    EXPECT_NEAR(std::hypot(path.getPoint(0).x - path.getPoint(1).x,
                           path.getPoint(0).y - path.getPoint(1).y),
                10.0, 1e-12);
}

TEST(zkMarkerStar, DefaultStarHasFiveTipsAndNotchesAtTheDefaultIndent)
{
    auto const built = build("<marker_star/>");
    zkMarkerStar const& star = as<zkMarkerStar>(built);
    EXPECT_EQ(star.getCount(), 5u);
    EXPECT_EQ(star.getAngle(), 0.0);
    EXPECT_EQ(star.getIndentFactor(), 0.5);
    zkPath2D const path = star.getFillPath(num(0), num(0), num(10));
    EXPECT_EQ(verbsOf(path), "MLLLLLLLLLZ");
    EXPECT_NEAR(path.getPoint(0).x, 0.0, 1e-12);
    EXPECT_NEAR(path.getPoint(0).y, -5.0, 1e-12);
    // An indent of 0 would put the notch on the side between two tips, at R * cos(pi / count). The
    // indent 0.5 leaves half of that: 0.5 * 5 * cos(36 degrees) = 2.0225.
    double const notch = 0.5 * 5.0 * std::cos(zkMath::kPi100 / 5.0);
    EXPECT_NEAR(notch / 10.0, 0.2023, 1e-4);
    // Even indexes are tips and odd ones notches, 36 degrees apart and clockwise from the top.
    // Point 1 is the first notch, at about (1.189, -1.636).
    for (unsigned long i = 0; i < 10; ++i) {
        double const angle = i * zkMath::kPi100 / 5.0;
        double const radius = i % 2 == 0 ? 5.0 : notch;
        EXPECT_NEAR(path.getPoint(i).x, radius * std::sin(angle), 1e-12) << i;
        EXPECT_NEAR(path.getPoint(i).y, -radius * std::cos(angle), 1e-12) << i;
    }
}

TEST(zkMarkerStar, OneAndTwoTipsAndTheIndent)
{
    struct StarCase {
        char const* element;
        // Expected factor as read from the markup, 0.5 where the attribute is missing.
        double indentFactor;
        std::string verbs;
        std::vector<zkPoint2D> points;
    };
    // Centre (10, 20), diameter 10: R = 5.
    StarCase const cases[] = {
        {"<marker_star count='1' angle='90'/>", 0.5, "MLLZ", {{15, 20}, {10, 22.5}, {10, 17.5}}},
        {"<marker_star count='1' angle='100grad' indent='0'/>", 0.0, "MLLZ",
         {{15, 20}, {10, 25}, {10, 15}}},
        {"<marker_star count='2'/>", 0.5, "MLLLZ", {{10, 15}, {12.5, 20}, {10, 25}, {7.5, 20}}},
        {"<marker_star count='2' indent='0.99'/>", 0.99, "MLLLZ",
         {{10, 15}, {10.05, 20}, {10, 25}, {9.95, 20}}},
        {"<marker_star count='0'/>", 0.5, "", {}},
    };
    for (StarCase const& c : cases) {
        SCOPED_TRACE(c.element);
        auto const built = build(c.element);
        EXPECT_EQ(as<zkMarkerStar>(built).getIndentFactor(), c.indentFactor);
        zkPath2D const path = built->shape->getFillPath(num(10), num(20), num(10));
        EXPECT_EQ(verbsOf(path), c.verbs);
        EXPECT_TRUE(pointsNear(path, c.points, 1e-12));
        EXPECT_EQ(built->shape->getStrokePath(num(10), num(20), num(10)), path);
    }
}

// With indent 0 every notch lies on a side of the regular polygon through the tips.
TEST(zkMarkerStar, IndentZeroDrawsTheRegularPolygon)
{
    // Starts at 3, the smallest count for which the tips span a polygon.
    for (int count = 3; count <= 8; ++count) {
        SCOPED_TRACE(count);
        auto const built =
            build("<marker_star count='" + std::to_string(count) + "' indent='0' angle='30'/>");
        zkPath2D const path = built->shape->getFillPath(num(0), num(0), num(20));
        // Stops before the loop below asks for points that may not exist.
        ASSERT_EQ(path.getNumOfPoints(), 2u * count);
        for (int i = 0; i < count; ++i) {
            zkPoint2D const& a = path.getPoint(2 * i);
            zkPoint2D const& notch = path.getPoint(2 * i + 1);
            // The modulo closes the ring: with 3 tips the last notch, point 5, is followed by
            // point 6 % 6 = 0.
            zkPoint2D const& b = path.getPoint((2 * i + 2) % (2 * count));
            // The cross product is zero exactly when the notch is on the line through both tips.
            // It is a product of two lengths, so its rounding error is larger than that of a
            // coordinate and the tolerance is wider.
            double const cross = (b.x - a.x) * (notch.y - a.y) - (b.y - a.y) * (notch.x - a.x);
            EXPECT_NEAR(cross, 0.0, 1e-9);
            EXPECT_NEAR(std::hypot(a.x, a.y), 10.0, 1e-12);
        }
    }
}

// Diameter 0: the square draws nothing; the others keep their points, all on the centre.
TEST(zkMarkerSquareStarTriangle, DiameterZero)
{
    // The plain square differs from its own variants here: its path is empty, while the diamond
    // and the rounded forms still have points.
    EXPECT_TRUE(build("<marker_square/>")->shape->getFillPath(num(3), num(4), num(0)).isEmpty());
    for (char const* element :
         {"<marker_square variant='diamond'/>", "<marker_square variant='roundsquare'/>",
          "<marker_square variant='rounddiamond'/>", "<marker_triangle variant='down'/>",
          "<marker_star count='1'/>", "<marker_star count='2'/>", "<marker_star/>"}) {
        SCOPED_TRACE(element);
        EXPECT_TRUE(allPointsAt(build(element)->shape->getFillPath(num(3), num(4), num(0)),
                                zkPoint2D(3, 4)));
    }
}

TEST(zkMarkerSquareStarTriangle, PercentDiameterIsAShareOfTheReferenceLength)
{
    auto const built = build("<marker_square/>");
    // The value is a fraction, so 0.5 with the percent unit means 50 percent.
    zkLength const half(0.5, zkLength::kUnitPercent);
    // The reference length is still 1 here: the diameter is 0.5 and the square 0.9 of it, 0.45.
    // This check has to come before setRefLength, which changes the result of later calls on the
    // same shape: 0.9 * 50 = 45.
    EXPECT_EQ(built->shape->getFillPath(num(0), num(0), half).getBounds().getWidth(), 0.45);
    built->shape->setRefLength(100.0);
    EXPECT_NEAR(built->shape->getFillPath(num(0), num(0), half).getBounds().getWidth(), 45.0,
                1e-12);
}
