/*
 * Tests a line given by two points: intersection with another line and with the ellipse inscribed
 * in a rectangle, the side on which a point lies, and midpoint, equality, transform and text
 * output. The line counts as infinite for line intersection and for the side test. Ellipse
 * crossings are appended to a vector supplied by the caller, and the return value tells whether
 * there were any.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "zkLine2D.h"
#include "zkRect2D.h"
#include "zkTransform2D.h"

using zkGRAPH::zkLine2D;
using zkGRAPH::zkPoint2D;
using zkGRAPH::zkRect2D;
using zkGRAPH::zkString_v3;
using zkGRAPH::zkTransform2D;

namespace {

TEST(zkLine2DTest, IntersectLineTreatsLinesAsInfinite)
{
    struct Case {
        char const* name;
        zkLine2D a;
        zkLine2D b;
        bool hit;
        zkPoint2D point;
    } const cases[] = {
        {"diagonals", {0, 0, 1, 1}, {0, 1, 1, 0}, true, {0.5, 0.5}},
        {"parallel", {0, 0, 1, 0}, {0, 1, 1, 1}, false, {0, 0}},
        {"beyond the ends", {0, 0, 1, 0}, {5, 1, 5, 2}, true, {5, 0}},
        {"degenerate", {0, 0, 0, 0}, {0, 1, 1, 0}, false, {0, 0}},
    };
    for (auto const& c : cases) {
        // The preset (7, 7) shows that a miss also writes the point, resetting it to (0, 0), so
        // callers must look at the return value.
        zkPoint2D p(7, 7);
        EXPECT_EQ(c.a.intersectLine(c.b, p), c.hit) << c.name;
        EXPECT_EQ(p, c.point) << c.name;
    }
}

TEST(zkLine2DTest, PositionOfPoint)
{
    zkLine2D const line(0, 0, 1, 0);
    EXPECT_EQ(line.getPosition(zkPoint2D(0, 1)), 1);
    EXPECT_EQ(line.getPosition(zkPoint2D(0, -1)), -1);
    // The point (5, 0) lies past the end of the segment but still on its extension, so the answer
    // is 0.
    EXPECT_EQ(line.getPosition(zkPoint2D(5, 0)), 0);
}

TEST(zkLine2DTest, EllipseCrossingsInSolverOrder)
{
    // The ellipse is centred on the origin with semi-axes 5 and 2. The flat line runs from left to
    // right yet reports (5, 0) before (-5, 0), so the order does not follow the line's direction.
    // A tangent yields one point, not two equal ones.
    zkRect2D const box(-5, -2, 10, 4);
    struct Case {
        char const* name;
        zkLine2D line;
        std::vector<zkPoint2D> points;
    } const cases[] = {
        {"flat", {-10, 0, 10, 0}, {{5, 0}, {-5, 0}}},
        {"steep", {0, -10, 0, 10}, {{0, 2}, {0, -2}}},
        {"tangent", {-10, 2, 10, 2}, {{0, 2}}},
        {"miss", {-10, 3, 10, 3}, {}},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<zkPoint2D> points = {{99, 99}};
        EXPECT_EQ(c.line.intersectEllipse(box, points), !c.points.empty());
        // The extra one is the preset point. This has to be an ASSERT, because the loop below
        // indexes by the expected count.
        ASSERT_EQ(points.size(), c.points.size() + 1);
        EXPECT_EQ(points[0], zkPoint2D(99, 99));  // appended to, never cleared
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            EXPECT_EQ(points[i + 1], c.points[i]);
        }
    }
}

TEST(zkLine2DTest, SlantedCrossingsLieOnBothCurves)
{
    zkRect2D const box(10, 20, 10, 4);  // centre (15, 22), semi-axes 5 and 2
    zkLine2D const lines[] = {
        {10, 21, 20, 23},    // flat
        {14, 15, 16.5, 30},  // steep
        {8, 30, 22, 16},     // diagonal
    };
    for (auto const& line : lines) {
        std::vector<zkPoint2D> points;
        ASSERT_TRUE(line.intersectEllipse(box, points));
        ASSERT_EQ(points.size(), 2u);
        for (zkPoint2D const& p : points) {
            // Scaling by the semi-axes maps the ellipse to the unit circle, so a point on it gives
            // u * u + v * v = 1.
            double const u = (p.x - 15) / 5;
            double const v = (p.y - 22) / 2;
            EXPECT_NEAR(u * u + v * v, 1.0, 1e-12);
            EXPECT_EQ(line.getPosition(p), 0);
        }
    }
}

TEST(zkLine2DTest, EllipseDegenerateCasesReportNoCrossing)
{
    // The first two lines do cross the collapsed boxes, and the point (1, 1) lies inside its
    // ellipse, but each case must return false and append nothing.
    struct Case {
        char const* name;
        zkLine2D line;
        zkRect2D box;
    } const cases[] = {
        {"zero width box", {-10, 0, 10, 0}, {0, -2, 0, 4}},
        {"zero height box", {0, -10, 0, 10}, {-5, 0, 10, 0}},
        {"empty box", {-10, 0, 10, 0}, {}},
        {"zero-length line", {1, 1, 1, 1}, {-5, -2, 10, 4}},
    };
    for (auto const& c : cases) {
        std::vector<zkPoint2D> points;
        EXPECT_FALSE(c.line.intersectEllipse(c.box, points)) << c.name;
        EXPECT_TRUE(points.empty()) << c.name;
    }
}

TEST(zkLine2DTest, MidpointEqualityAndTransform)
{
    zkLine2D line(0, 0, 4, 2);
    EXPECT_EQ(line.getMidPoint(), zkPoint2D(2, 1));
    // Equality has a tolerance: coordinates 0.001 apart still match, while 0.01 apart do not.
    EXPECT_EQ(line, zkLine2D(zkPoint2D(0.001, 0), zkPoint2D(4, 2.001)));
    EXPECT_NE(line, zkLine2D(0, 0, 4, 2.01));
    zkTransform2D t;
    t.setToTranslation(1, 1);
    // The transform changes the line in place, so the checks after it see the moved coordinates.
    line.transform(t);
    EXPECT_EQ(line, zkLine2D(1, 1, 5, 3));
    EXPECT_EQ(line.toString(zkString_v3("%1 %2 %3 %4")).getStringSTL(), "1 1 5 3");
    EXPECT_TRUE(line.serialize(2, 3, 0, 0, zkString_v3()).isEmpty());
}

} // namespace
