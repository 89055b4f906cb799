#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "zkBezierCubic2D.h"
#include "zkBezierQuadratic2D.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkMath.h"

#include "../../zkPointTestSupport.h"

using namespace zkGRAPH;
using zkPointTest::expectPoint;
using zkPointTest::expectPoints;

namespace {

double const kPi = 3.141592653589793;

zkBezierCubic2D const kArch(zkPoint2D(0, 0), zkPoint2D(30, 60), zkPoint2D(70, 60),
                            zkPoint2D(100, 0));

// Arc length by a fine polyline, for comparison with the adaptive measure.
double polylineLength(zkBezierCubic2D const& b, unsigned long offset)
{
    double sum = 0.0;
    zkPoint2D last = b.getArcPoint(0.0, offset);
    for (int i = 1; i <= 20000; ++i) {
        zkPoint2D const p = b.getArcPoint(i / 20000.0, offset);
        sum += last.distance(p);
        last = p;
    }
    return sum;
}

// Largest relative deviation from the ellipse over samples of every segment.
double maxRadialError(zkBezierCubic2D const& b, double left, double top, double w, double h)
{
    double const rx = w / 2, ry = h / 2, cx = left + rx, cy = top + ry;
    double worst = 0.0;
    for (unsigned long o = 0; o + 3 < b.getNumOfPoints(); o += 3) {
        for (int i = 0; i <= 50; ++i) {
            zkPoint2D const p = b.getArcPoint(i / 50.0, o);
            double const r = std::hypot((p.x - cx) / rx, (p.y - cy) / ry);
            worst = std::max(worst, std::fabs(r - 1.0));
        }
    }
    return worst;
}

} // namespace

TEST(zkBezierCubic2D, CountsSegmentsFromTheFirstPoint)
{
    struct {
        unsigned long points;
        unsigned long segments;
    } const cases[] = {{0, 0}, {1, 0}, {3, 0}, {4, 1}, {5, 1}, {7, 2}, {10, 3}};
    for (auto const& c : cases) {
        std::vector<zkPoint2D> const points(c.points, zkPoint2D(1, 2));
        zkBezierCubic2D const b(points, 0, c.points);
        EXPECT_EQ(c.segments, b.getNumOfBezierSegments()) << c.points;
        if (c.segments == 0) {
            EXPECT_EQ(0.0, b.getArcLength());
            EXPECT_EQ(zkRect2D(), b.getBounds());
            std::vector<zkPoint2D> polygon;
            b.convertToPolygon(polygon);
            EXPECT_TRUE(polygon.empty());
        }
    }
}

TEST(zkBezierCubic2D, SetCutsAtTheEndOfTheList)
{
    std::vector<zkPoint2D> const points = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}};
    struct {
        unsigned long start, count, expected;
    } const cases[] = {{0, 5, 5}, {1, 3, 3}, {2, 10, 3}, {5, 1, 0}, {0, 0, 0}, {9, 2, 0}};
    for (auto const& c : cases) {
        zkBezierCubic2D const b(points, c.start, c.count);
        EXPECT_EQ(c.expected, b.getNumOfPoints()) << c.start << " " << c.count;
        if (c.expected > 0) {
            EXPECT_EQ(points[c.start], b.getFirstPoint());
        }
    }
}

TEST(zkBezierCubic2D, EvaluatesPointsAndTangents)
{
    zkBezierCubic2D const line(zkPoint2D(0, 0), zkPoint2D(10, 0), zkPoint2D(20, 0),
                               zkPoint2D(30, 0));
    struct {
        zkBezierCubic2D const* curve;
        double t;
        zkPoint2D point;
        zkPoint2D tangent;
    } const cases[] = {
        {&line, 0.0, {0, 0}, {30, 0}},
        {&line, 0.5, {15, 0}, {30, 0}},
        {&line, 1.0, {30, 0}, {30, 0}},
        {&kArch, 0.0, {0, 0}, {90, 180}},
        {&kArch, 0.5, {50, 45}, {105, 0}},
        {&kArch, 1.0, {100, 0}, {90, -180}},
        {&line, 2.0, {60, 0}, {30, 0}},  // extrapolated, not clamped
    };
    for (auto const& c : cases) {
        expectPoint(c.point, c.curve->getArcPoint(c.t, 0), 1e-9, "point " + std::to_string(c.t));
        expectPoint(c.tangent, c.curve->getArcTangent(c.t, 0), 1e-9,
                    "tangent " + std::to_string(c.t));
    }
}

TEST(zkBezierCubic2D, SubdividesAtOneMinusT)
{
    zkBezierCubic2D const b(zkPoint2D(0, 0), zkPoint2D(10, 30), zkPoint2D(40, 35),
                            zkPoint2D(50, 0));
    zkBezierCubic2D left;
    zkBezierCubic2D right;
    b.subdivideLeft(left, 0.3, 0);
    b.subdivideRight(right, 0.3, 0);
    expectPoints({{0, 0}, {7, 21}, {23.8, 29.75}, {36.68, 21.105}}, left.getPoints(), 1e-9);
    expectPoints({{36.68, 21.105}, {42.2, 17.4}, {47, 10.5}, {50, 0}}, right.getPoints(), 1e-9);
    expectPoint(b.getArcPoint(0.7, 0), left.getLastPoint(), 1e-9);
}

TEST(zkBezierCubic2D, MeasuresArcLengthsAgainstFinePolylines)
{
    zkBezierCubic2D const line(zkPoint2D(0, 0), zkPoint2D(10, 0), zkPoint2D(20, 0),
                               zkPoint2D(30, 0));
    EXPECT_DOUBLE_EQ(30.0, line.getArcLength());
    EXPECT_NEAR(141.22, kArch.getArcLength(), 0.01);
    EXPECT_NEAR(polylineLength(kArch, 0), kArch.getArcLength(), 0.002 * 141.22);

    std::vector<zkPoint2D> const twoSegments = {{0, 0},   {10, 0},  {20, 0}, {30, 0},
                                                {60, 60}, {90, 60}, {90, 0}};
    zkBezierCubic2D const chain(twoSegments, 0, 7);
    EXPECT_NEAR(146.40, chain.getArcLength(), 0.01);
    EXPECT_NEAR(30.0 + polylineLength(chain, 3), chain.getArcLength(), 0.3);
}

TEST(zkBezierCubic2D, QuarterCircleKeepsItsRadiusAndLength)
{
    double const radii[] = {1.0, 50.0, 1000.0};
    for (double r : radii) {
        zkBezierCubic2D b;
        b.convertArcToOneCubic(-r, -r, 2 * r, 2 * r, 0.0, kPi / 2, 0.0);
        EXPECT_LT(maxRadialError(b, -r, -r, 2 * r, 2 * r), 1e-3) << r;
        EXPECT_NEAR(kPi * r / 2, b.getArcLength(), 1e-3 * r + 1.0) << r;
        expectPoint({0, -r}, b.getFirstPoint(), 1e-9 * r);
        expectPoint({r, 0}, b.getLastPoint(), 1e-9 * r);
    }
}

TEST(zkBezierCubic2D, WalksToAPointAtALength)
{
    zkPoint2D p;
    ASSERT_TRUE(kArch.getPointOnArc(50.0, p));
    expectPoint({31.41, 39.29}, p, 0.01);

    zkBezierCubic2D moved(kArch);
    std::vector<zkPoint2D> points = moved.getPoints();
    for (zkPoint2D& q : points)
        q.offset(500, 500);
    moved.set(points, 0, 4);
    ASSERT_TRUE(moved.getPointOnArc(50.0, p));
    expectPoint({531.41, 539.29}, p, 0.01);

    ASSERT_TRUE(kArch.getPointOnArc(0.0, p));
    expectPoint({0, 0}, p, 1e-9);
    ASSERT_TRUE(kArch.getPointOnArc(kArch.getArcLength(), p));
    expectPoint({100, 0}, p, 0.02 * kArch.getArcLength());

    zkPoint2D tangent;
    ASSERT_TRUE(kArch.getTangentOnArc(0.0, tangent));
    expectPoint({90, 180}, tangent, 1e-9);
}

TEST(zkBezierCubic2D, RejectsLengthsOffTheChain)
{
    double const lengths[] = {-0.001, -50.0, 141.3, 1e9, std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity()};
    for (double length : lengths) {
        zkPoint2D p(-7, -7);
        zkPoint2D tangent(-7, -7);
        EXPECT_FALSE(kArch.getPointOnArc(length, p)) << length;
        EXPECT_FALSE(kArch.getTangentOnArc(length, tangent)) << length;
        EXPECT_EQ(zkPoint2D(-7, -7), p) << length;
        EXPECT_EQ(zkPoint2D(-7, -7), tangent) << length;
    }
    zkPoint2D p;
    EXPECT_FALSE(zkBezierCubic2D().getPointOnArc(0.0, p));
}

TEST(zkBezierCubic2D, EndOfAChainOfSeveralSegmentsIsOnTheChain)
{
    std::vector<zkPoint2D> const points = {{0, 0},   {10, 0},  {20, 0}, {30, 0},
                                           {60, 60}, {90, 60}, {90, 0}};
    zkBezierCubic2D const chain(points, 0, 7);
    zkPoint2D p;
    ASSERT_TRUE(chain.getPointOnArc(chain.getArcLength(), p));
    expectPoint({90, 0}, p, 0.01 * chain.getArcLength());
    // Inside the first segment and exactly on the joint.
    ASSERT_TRUE(chain.getPointOnArc(12.0, p));
    expectPoint({12, 0}, p, 0.5);
    ASSERT_TRUE(chain.getPointOnArc(30.0, p));
    expectPoint({30, 0}, p, 1e-9);
}

TEST(zkBezierCubic2D, ZeroLengthSegmentsGiveTheirStart)
{
    zkBezierCubic2D const dot(zkPoint2D(4, 5), zkPoint2D(4, 5), zkPoint2D(4, 5),
                              zkPoint2D(4, 5));
    zkPoint2D p;
    ASSERT_TRUE(dot.getPointOnArc(0.0, p));
    EXPECT_EQ(zkPoint2D(4, 5), p);

    // A chain that ends in a segment without length still reaches its end.
    std::vector<zkPoint2D> const points = {{0, 0}, {1, 0}, {2, 0}, {3, 0},
                                           {3, 0}, {3, 0}, {3, 0}};
    zkBezierCubic2D const chain(points, 0, 7);
    ASSERT_TRUE(chain.getPointOnArc(3.0, p));
    expectPoint({3, 0}, p, 1e-9);
}

TEST(zkBezierCubic2D, FlattensWithinTheTolerance)
{
    zkBezierCubic2D const line(zkPoint2D(0, 0), zkPoint2D(10, 0), zkPoint2D(20, 0),
                               zkPoint2D(30, 0));
    std::vector<zkPoint2D> polygon;
    line.convertToPolygon(polygon);
    expectPoints({{0, 0}, {30, 0}}, polygon, 0.0);
    line.convertToPolygon(polygon);
    EXPECT_EQ(4u, polygon.size());

    polygon.clear();
    kArch.convertToPolygon(polygon);
    ASSERT_GT(polygon.size(), 4u);
    for (unsigned long i = 1; i < polygon.size(); ++i)
        EXPECT_NE(polygon[i - 1], polygon[i]);  // joints appear once
    expectPoint({0, 0}, polygon.front(), 0.0);
    expectPoint({100, 0}, polygon.back(), 0.0);
}

TEST(zkBezierCubic2D, BoundsIncludeTheBulge)
{
    zkBezierCubic2D const bulge(zkPoint2D(0, 0), zkPoint2D(0, 100), zkPoint2D(100, 100),
                                zkPoint2D(100, 0));
    zkRect2D const bounds = bulge.getBounds();
    EXPECT_NEAR(0.0, bounds.getLeft(), 1e-9);
    EXPECT_NEAR(0.0, bounds.getTop(), 1e-9);
    EXPECT_NEAR(100.0, bounds.getWidth(), 1e-9);
    EXPECT_NEAR(75.0, bounds.getHeight(), 0.4);
    std::vector<zkPoint2D> const& extremes = bulge.getBoundaryPoints();
    ASSERT_EQ(4u, extremes.size());
    EXPECT_EQ(zkPoint2D(0, 0), extremes[0]);
    EXPECT_EQ(zkPoint2D(100, 0), extremes[1]);
    EXPECT_EQ(zkPoint2D(0, 0), extremes[2]);
    EXPECT_NEAR(50.0, extremes[3].x, 0.5);

    zkRect2D const controls = bulge.getControlPointBounds();
    EXPECT_EQ(zkRect2D(0, 0, 100, 100), controls);
}

TEST(zkBezierCubic2D, HugeCoordinatesEndTheRecursion)
{
    double const big = 1e100;
    zkBezierCubic2D const huge(zkPoint2D(0, 0), zkPoint2D(0, big), zkPoint2D(big, big),
                               zkPoint2D(big, 0));
    double const length = huge.getArcLength();
    EXPECT_TRUE(std::isfinite(length));
    EXPECT_GT(length, 2 * big);
    std::vector<zkPoint2D> polygon;
    huge.convertToPolygon(polygon);
    EXPECT_LE(polygon.size(), (1ul << zkBezierCubic2D::kMaxSubdivisionDepth) + 1);
    EXPECT_NEAR(big, huge.getBounds().getWidth(), big * 1e-9);
    zkPoint2D p;
    EXPECT_TRUE(huge.getPointOnArc(length / 2, p));
    EXPECT_NEAR(big / 2, p.x, big * 0.05);

    // Beyond the range of squared distances the length is not a number to walk along.
    zkBezierCubic2D const overflow(zkPoint2D(0, 0), zkPoint2D(0, 1e200), zkPoint2D(1e200, 1e200),
                                   zkPoint2D(1e200, 0));
    EXPECT_FALSE(overflow.getPointOnArc(1.0, p));
}

TEST(zkBezierCubic2D, FindsTheParameterOfAPoint)
{
    zkBezierCubic2D const longLine(zkPoint2D(0, 0), zkPoint2D(100, 0), zkPoint2D(200, 0),
                                   zkPoint2D(300, 0));
    zkBezierCubic2D const shortLine(zkPoint2D(0, 0), zkPoint2D(10, 0), zkPoint2D(20, 0),
                                    zkPoint2D(30, 0));
    struct {
        zkBezierCubic2D const* curve;
        zkPoint2D p;
        double t;
    } const cases[] = {
        {&longLine, {300, 0}, 0.99}, {&longLine, {0, 0}, 0.0}, {&shortLine, {15, 0}, 0.49},
        {&longLine, {150, 40}, 0.5},  // off the curve: the nearest sample
    };
    for (auto const& c : cases)
        EXPECT_NEAR(c.t, c.curve->getArcParameter(c.p, 0), 1e-9) << c.p.x << " " << c.p.y;
}

TEST(zkBezierCubic2D, CachesFollowTheirFlags)
{
    zkBezierCubic2D b(kArch);
    double const length = b.getArcLength();
    zkRect2D const bounds = b.getBounds();
    zkBezierCubic2D const copy(b);
    EXPECT_EQ(length, copy.getArcLength());
    EXPECT_EQ(b, copy);
    b.set(zkPoint2D(0, 0), zkPoint2D(0, 0), zkPoint2D(10, 0), zkPoint2D(10, 0));
    EXPECT_NEAR(10.0, b.getArcLength(), 1e-9);
    EXPECT_NE(bounds, b.getBounds());
    EXPECT_NE(b, copy);
    b.set(std::vector<zkPoint2D>(), 0, 0);
    EXPECT_EQ(0.0, b.getArcLength());
}

TEST(zkBezierCubic2D, EqualityUsesThePointTolerance)
{
    zkBezierCubic2D const a(zkPoint2D(0, 0), zkPoint2D(1, 1), zkPoint2D(2, 2), zkPoint2D(3, 3));
    zkBezierCubic2D const near(zkPoint2D(0.0009, 0), zkPoint2D(1, 1), zkPoint2D(2, 2),
                               zkPoint2D(3, 3.001));
    zkBezierCubic2D const far(zkPoint2D(0.002, 0), zkPoint2D(1, 1), zkPoint2D(2, 2),
                              zkPoint2D(3, 3));
    a.getArcLength();
    EXPECT_TRUE(a == near);
    EXPECT_TRUE(a != far);
    EXPECT_TRUE(a != zkBezierCubic2D());
}

TEST(zkBezierCubic2D, ReportsBadIndexes)
{
    zkBezierCubic2D const empty;
    try {
        empty.getFirstPoint();
        FAIL() << "no exception";
    } catch (zkException const& e) {
        EXPECT_EQ(zkErrorConstants::kIndexOutOfRange, e.getErrorID());
    }
    EXPECT_THROW(empty.getLastPoint(), zkException);
    EXPECT_THROW(kArch.getPoint(4), zkException);
    struct {
        char const* function;
        unsigned long offset;
    } const cases[] = {{"getArcPoint", 3}, {"getArcTangent", 1}, {"subdivideLeft", 3},
                       {"clip", 3}};
    for (auto const& c : cases) {
        try {
            std::string const name = c.function;
            zkBezierCubic2D out;
            if (name == "getArcPoint")
                kArch.getArcPoint(0.5, c.offset);
            else if (name == "getArcTangent")
                kArch.getArcTangent(0.5, c.offset);
            else if (name == "subdivideLeft")
                kArch.subdivideLeft(out, 0.5, c.offset);
            else
                kArch.clip(0.0, 1.0, c.offset);
            FAIL() << c.function;
        } catch (zkException const& e) {
            EXPECT_EQ(zkErrorConstants::kIndexOutOfRange, e.getErrorID()) << c.function;
            EXPECT_STREQ(c.function, e.getFunctionName());
            std::string const details = e.serialize(2, 1, 1, 0, zkString_v3()).getStringSTL();
            EXPECT_NE(std::string::npos, details.find("indexOffset")) << details;
        }
    }
}

TEST(zkBezierCubic2D, ConvertsAQuadraticChainExactly)
{
    std::vector<zkPoint2D> const q = {{0, 0}, {30, 60}, {60, 0}, {90, -60}, {120, 0}};
    zkBezierQuadratic2D const quadratic(q, 0, 5);
    zkBezierCubic2D cubic(kArch);
    cubic.convertQuadraticBezier(quadratic);
    expectPoints({{0, 0}, {20, 40}, {40, 40}, {60, 0}, {80, -40}, {100, -40}, {120, 0}},
                 cubic.getPoints(), 1e-9);
    for (double t : {0.1, 0.5, 0.8})
        expectPoint(quadratic.getArcPoint(t, 2), cubic.getArcPoint(t, 3), 1e-9);
    cubic.convertQuadraticBezier(zkBezierQuadratic2D());
    EXPECT_TRUE(cubic.isEmpty());
}

TEST(zkBezierCubic2D, SerializesNothingAtLevelZero)
{
    EXPECT_TRUE(kArch.serialize(2, 3, 0, 0, zkString_v3()).isEmpty());
    std::string const text = kArch.serialize(2, 3, 1, 0, zkString_v3()).getStringSTL();
    EXPECT_NE(std::string::npos, text.find("mDoRecalcArcLength")) << text;
}
