/*
 * Checks chains of quadratic Bezier segments against values worked out by hand: evaluation,
 * splitting, arc length, flattening, bounds and conversion from cubics. The points lie in one list
 * in which neighbouring segments share an end point, and calls such as getArcPoint take a segment
 * index last. Two constant curves, a straight one and a symmetric arch, serve several tests, so
 * the test that resets a curve does so on its own copy.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "zkBezierCubic2D.h"
#include "zkBezierQuadratic2D.h"
#include "zkErrorConstants.h"
#include "zkException.h"

#include "../../zkPointTestSupport.h"

using namespace zkGRAPH;
using zkPointTest::expectPoint;
using zkPointTest::expectPoints;

namespace {

// The evenly spaced control points make x = 10t, so parameters and positions can be read off each
// other.
zkBezierQuadratic2D const kStraight(zkPoint2D(0, 0), zkPoint2D(5, 0), zkPoint2D(10, 0));
// Symmetric about x = 50 with the top at t = 0.5, where y = 0.5 * 100 = 50.
zkBezierQuadratic2D const kHill(zkPoint2D(0, 0), zkPoint2D(50, 100), zkPoint2D(100, 0));

} // namespace

TEST(zkBezierQuadratic2D, CountsSegments)
{
    // The first segment takes three points and each further one two more, so 4 points still make
    // one segment and 5 make two.
    struct {
        unsigned long points;
        unsigned long segments;
    } const cases[] = {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 2}};
    for (auto const& c : cases) {
        zkBezierQuadratic2D const q(std::vector<zkPoint2D>(c.points, zkPoint2D(1, 1)), 0,
                                    c.points);
        EXPECT_EQ(c.segments, q.getNumOfBezierSegments()) << c.points;
        if (c.segments == 0) {
            EXPECT_EQ(0.0, q.getArcLength());
            EXPECT_EQ(zkRect2D(), q.getBounds());
        }
    }
}

TEST(zkBezierQuadratic2D, EvaluatesAndSubdivides)
{
    expectPoint({5, 0}, kStraight.getArcPoint(0.5, 0), 1e-12);
    expectPoint({10, 0}, kStraight.getArcTangent(0.0, 0), 1e-12);
    expectPoint({50, 50}, kHill.getArcPoint(0.5, 0), 1e-12);
    // The tangent is the derivative, not a unit vector: at t = 1 it is 2 * ((100, 0) - (50, 100))
    // = (100, -200).
    expectPoint({100, -200}, kHill.getArcTangent(1.0, 0), 1e-12);

    zkBezierQuadratic2D const q(zkPoint2D(0, 0), zkPoint2D(1, 0), zkPoint2D(2, 0));
    zkBezierQuadratic2D piece;
    // The ratio counts from the far end: 0.25 puts the cut at t = 0.75, x = 1.5, where the left
    // piece ends and the right one starts.
    q.subdivideLeft(piece, 0.25, 0);
    expectPoints({{0, 0}, {0.75, 0}, {1.5, 0}}, piece.getPoints(), 1e-12);
    q.subdivideRight(piece, 0.25, 0);
    expectPoints({{1.5, 0}, {1.75, 0}, {2, 0}}, piece.getPoints(), 1e-12);

    expectPoints({{2.5, 0}, {5, 0}, {7.5, 0}}, kStraight.clip(0.25, 0.75, 0).getPoints(), 1e-12);
    // (50, 50) lies on the arch at t = 0.5, and halving there moves the control point to (25, 50),
    // midway between the first two points.
    zkBezierQuadratic2D const half = kHill.clip(zkPoint2D(0, 0), zkPoint2D(50, 50), 0);
    expectPoints({{0, 0}, {25, 50}, {50, 50}}, half.getPoints(), 1e-9);
}

TEST(zkBezierQuadratic2D, MeasuresArcLength)
{
    EXPECT_DOUBLE_EQ(10.0, kStraight.getArcLength());
    // The exact length is 147.8943. The computed one is about 0.006 longer, so the tight check
    // pins the computed value and the loose one its distance from the exact length.
    EXPECT_NEAR(147.9006, kHill.getArcLength(), 0.0001);
    EXPECT_NEAR(147.8943, kHill.getArcLength(), 0.01);
}

TEST(zkBezierQuadratic2D, WalksToAPointAtALength)
{
    zkPoint2D p;
    // By symmetry half the length ends at t = 0.5, where the tangent checked below is (50, 100) +
    // (50, -100) = (100, 0).
    ASSERT_TRUE(kHill.getPointOnArc(kHill.getArcLength() / 2, p));
    expectPoint({50, 50}, p, 1e-9);
    ASSERT_TRUE(kHill.getPointOnArc(kHill.getArcLength(), p));
    expectPoint({100, 0}, p, 1e-9);
    ASSERT_TRUE(kHill.getPointOnArc(0.0, p));
    expectPoint({0, 0}, p, 1e-12);
    zkPoint2D tangent;
    ASSERT_TRUE(kHill.getTangentOnArc(kHill.getArcLength() / 2, tangent));
    expectPoint({100, 0}, tangent, 1e-9);

    // 148 lies just past the length of about 147.9. NaN must be refused too, and a refused call
    // leaves the output point as it was.
    double const offChain[] = {-1.0, 148.0, std::numeric_limits<double>::quiet_NaN()};
    for (double length : offChain) {
        zkPoint2D untouched(-3, -3);
        EXPECT_FALSE(kHill.getPointOnArc(length, untouched)) << length;
        EXPECT_EQ(zkPoint2D(-3, -3), untouched) << length;
    }
}

TEST(zkBezierQuadratic2D, EndOfAChainOfSeveralSegmentsIsOnTheChain)
{
    std::vector<zkPoint2D> const points = {{0, 0}, {5, 0}, {10, 0}, {15, 0}, {20, 0}};
    zkBezierQuadratic2D const chain(points, 0, 5);
    zkPoint2D p;
    // Each of the two segments is 10 long, so 20 is the very end of the chain and 13 lies 3 into
    // the second segment.
    ASSERT_TRUE(chain.getPointOnArc(20.0, p));
    expectPoint({20, 0}, p, 0.2);
    ASSERT_TRUE(chain.getPointOnArc(13.0, p));
    expectPoint({13, 0}, p, 0.2);

    zkBezierQuadratic2D const dot(zkPoint2D(1, 1), zkPoint2D(1, 1), zkPoint2D(1, 1));
    ASSERT_TRUE(dot.getPointOnArc(0.0, p));
    EXPECT_EQ(zkPoint2D(1, 1), p);
}

TEST(zkBezierQuadratic2D, FindsTheParameterOfAPoint)
{
    zkBezierQuadratic2D const longLine(zkPoint2D(0, 0), zkPoint2D(50, 0), zkPoint2D(100, 0));
    // The end point maps to a parameter a little below 1 that varies with the curve: 0.99 stands
    // for x = 99 here, 0.95 for x = 9.5 on kStraight.
    EXPECT_NEAR(0.99, longLine.getArcParameter(zkPoint2D(100, 0), 0), 1e-9);
    EXPECT_NEAR(0.95, kStraight.getArcParameter(zkPoint2D(10, 0), 0), 1e-9);
    EXPECT_EQ(0.0, kStraight.getArcParameter(zkPoint2D(0, 0), 0));
}

TEST(zkBezierQuadratic2D, FlattensAndBounds)
{
    // The higher arch is cut into four spans and the flat one into two, at even steps of t: at t =
    // 0.25 the first has y = 2 * 0.25 * 0.75 * 10 = 3.75.
    struct {
        zkBezierQuadratic2D curve;
        std::vector<zkPoint2D> polygon;
    } const cases[] = {
        {{zkPoint2D(0, 0), zkPoint2D(10, 10), zkPoint2D(20, 0)},
         {{0, 0}, {5, 3.75}, {10, 5}, {15, 3.75}, {20, 0}}},
        {{zkPoint2D(0, 0), zkPoint2D(2, 1), zkPoint2D(4, 0)}, {{0, 0}, {2, 0.5}, {4, 0}}},
    };
    for (auto const& c : cases) {
        std::vector<zkPoint2D> polygon;
        c.curve.convertToPolygon(polygon);
        expectPoints(c.polygon, polygon, 1e-12);
        // The second call appends to the filled vector instead of replacing its content, hence the
        // doubled size.
        c.curve.convertToPolygon(polygon);
        EXPECT_EQ(2 * c.polygon.size(), polygon.size());
    }
    zkBezierQuadratic2D const small(zkPoint2D(0, 0), zkPoint2D(2, 1), zkPoint2D(4, 0));
    EXPECT_EQ(zkRect2D(0, 0, 4, 0.5), small.getBounds());
    expectPoints({{0, 0}, {4, 0}, {0, 0}, {2, 0.5}}, small.getBoundaryPoints(), 1e-12);
    EXPECT_EQ(zkRect2D(0, 0, 4, 1), small.getControlPointBounds());
}

TEST(zkBezierQuadratic2D, ConvertsCubicsByTangentIntersection)
{
    // In the straight case the cubic's midpoint is (0 + 3 * 10 + 3 * 20 + 30) / 8 = 15, and (0 +
    // 2c + 30) / 4 = 15 gives the control c = 15.
    struct {
        char const* name;
        zkBezierCubic2D cubic;
        std::vector<zkPoint2D> expected;
    } const cases[] = {
        {"tangents meet", {zkPoint2D(0, 0), zkPoint2D(1, 1), zkPoint2D(3, 1), zkPoint2D(4, 0)},
         {{0, 0}, {2, 2}, {4, 0}}},
        {"first control on the start",
         {zkPoint2D(0, 0), zkPoint2D(0, 0), zkPoint2D(5, 5), zkPoint2D(10, 0)},
         {{0, 0}, {5, 5}, {10, 0}}},
        {"second control on the end",
         {zkPoint2D(0, 0), zkPoint2D(5, 5), zkPoint2D(10, 0), zkPoint2D(10, 0)},
         {{0, 0}, {5, 5}, {10, 0}}},
        // Parallel end tangents: the control point matches the cubic's midpoint.
        {"straight", {zkPoint2D(0, 0), zkPoint2D(10, 0), zkPoint2D(20, 0), zkPoint2D(30, 0)},
         {{0, 0}, {15, 0}, {30, 0}}},
    };
    for (auto const& c : cases) {
        zkBezierQuadratic2D q;
        q.convertCubicBezier(c.cubic);
        expectPoints(c.expected, q.getPoints(), 1e-9, c.name);
    }
}

TEST(zkBezierQuadratic2D, ApproximatesLargeCubicsWithinTheTolerance)
{
    // The second cubic has a cusp: both derivatives vanish at t = 0.5, so no tangent direction
    // exists there.
    zkBezierCubic2D const cubics[] = {
        {zkPoint2D(0, 0), zkPoint2D(300, 600), zkPoint2D(700, 600), zkPoint2D(1000, 0)},
        {zkPoint2D(0, 0), zkPoint2D(1000, 1000), zkPoint2D(0, 1000), zkPoint2D(1000, 0)},
        // Straight, with the controls beyond the ends: the curve turns back on itself.
        {zkPoint2D(0, 0), zkPoint2D(100, 0), zkPoint2D(-70, 0), zkPoint2D(30, 0)},
    };
    for (auto const& cubic : cubics) {
        zkBezierQuadratic2D q;
        q.convertCubicBezier(cubic);
        ASSERT_GE(q.getNumOfBezierSegments(), 1u);
        EXPECT_EQ(cubic.getFirstPoint(), q.getFirstPoint());
        EXPECT_EQ(cubic.getLastPoint(), q.getLastPoint());
        for (zkPoint2D const& p : q.getPoints())
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        EXPECT_NEAR(cubic.getArcLength(), q.getArcLength(), 0.03 * cubic.getArcLength());
    }
}

TEST(zkBezierQuadratic2D, HugeCoordinatesEndTheRecursion)
{
    double const big = 1e100;
    zkBezierQuadratic2D const huge(zkPoint2D(0, 0), zkPoint2D(big, 2 * big), zkPoint2D(2 * big, 0));
    EXPECT_TRUE(std::isfinite(huge.getArcLength()));
    // The chord alone is 2 * big long, so the arch over it must be longer.
    EXPECT_GT(huge.getArcLength(), 2 * big);
    EXPECT_NEAR(big, huge.getBounds().getHeight(), big * 1e-9);
    zkPoint2D p;
    EXPECT_TRUE(huge.getPointOnArc(huge.getArcLength() / 2, p));
    EXPECT_NEAR(big, p.x, big * 0.05);
    // A cubic of that size still converts, piece by piece down to the depth limit.
    zkBezierQuadratic2D q;
    q.convertCubicBezier(zkBezierCubic2D(zkPoint2D(0, 0), zkPoint2D(0, big),
                                         zkPoint2D(big, big), zkPoint2D(big, 0)));
    // Neighbouring doubles near 1e100 are much further apart than the tolerance of the point
    // comparison, so the end must be hit exactly.
    EXPECT_EQ(zkPoint2D(big, 0), q.getLastPoint());
}

TEST(zkBezierQuadratic2D, ReportsBadIndexes)
{
    try {
        zkBezierQuadratic2D().getFirstPoint();
        FAIL() << "no exception";
    } catch (zkException const& e) {
        EXPECT_EQ(zkErrorConstants::kIndexOutOfRange, e.getErrorID());
    }
    try {
        kStraight.getArcPoint(0.5, 2);
        FAIL() << "no exception";
    } catch (zkException const& e) {
        EXPECT_EQ(zkErrorConstants::kIndexOutOfRange, e.getErrorID());
        EXPECT_STREQ("getArcPoint", e.getFunctionName());
    }
    EXPECT_THROW(kStraight.getPoint(3), zkException);
    EXPECT_THROW(kStraight.clip(0, 1, 1), zkException);
}

TEST(zkBezierQuadratic2D, EqualityIgnoresCaches)
{
    zkBezierQuadratic2D a(kHill);
    a.getArcLength();
    a.getBounds();
    // The start is 0.001 off kHill's, which the point comparison still accepts, so filled caches
    // are what could make the two differ.
    zkBezierQuadratic2D const b(zkPoint2D(0.001, 0), zkPoint2D(50, 100), zkPoint2D(100, 0));
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    a.reset();
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(kHill.serialize(2, 3, 0, 0, zkString_v3()).isEmpty());
}
