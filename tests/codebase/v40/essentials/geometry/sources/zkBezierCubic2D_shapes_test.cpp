#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "zkBezierCubic2D.h"
#include "zkErrorConstants.h"
#include "zkException.h"

#include "../../zkPointTestSupport.h"

using namespace zkGRAPH;
using zkPointTest::expectPoints;

namespace {

double const kPi = 3.141592653589793;

zkPoint2D ellipsePoint(double left, double top, double w, double h, double a)
{
    return zkPoint2D(left + w / 2 + w / 2 * std::sin(a), top + h / 2 - h / 2 * std::cos(a));
}

// Largest deviation from the ellipse, relative to the larger radius, over samples of
// every segment.
double maxRadialError(zkBezierCubic2D const& b, double left, double top, double w, double h)
{
    double const rx = w / 2, ry = h / 2, cx = left + rx, cy = top + ry;
    double worst = 0.0;
    for (unsigned long o = 0; o + 3 < b.getNumOfPoints(); o += 3) {
        for (int i = 0; i <= 40; ++i) {
            zkPoint2D const p = b.getArcPoint(i / 40.0, o);
            double const r = std::hypot((p.x - cx) / rx, (p.y - cy) / ry);
            worst = std::max(worst, std::fabs(r - 1.0));
        }
    }
    return worst;
}

} // namespace

TEST(zkBezierCubic2DShapes, ArcSegmentCountGrowsWithTheArcLength)
{
    struct {
        double w, h, arc;
        unsigned long n;
    } const cases[] = {
        {1, 1, 2 * kPi, 3},       {10, 10, 2 * kPi, 6},       {100, 100, 2 * kPi, 12},
        {1000, 1000, 2 * kPi, 23}, {100, 60, kPi / 2, 8},      {0.05, 0.05, 1, 0},
        {0.2, 0.2, 1, 2},          {1e6, 1e6, 2 * kPi, 100},  {100, 100, -2 * kPi, 12},
        {100, 100, 0, 0},
    };
    zkBezierCubic2D const b;
    for (auto const& c : cases)
        EXPECT_EQ(c.n, b.calculateNumOfArcSegments(c.w, c.h, c.arc)) << c.w << " " << c.arc;
}

TEST(zkBezierCubic2DShapes, ArcsFollowTheEllipse)
{
    struct {
        double left, top, w, h, start, arc;
    } const cases[] = {
        {0, 0, 100, 100, 0, 2 * kPi},    {10, 20, 100, 60, -1, -2},
        {-50, 0, 400, 30, 1, 4},         {0, 0, 1, 1, 0, 2 * kPi},
        {5, 5, 1000, 2000, 2, -5.5},     {0, 0, 0.2, 0.2, 0.3, 1},
    };
    for (auto const& c : cases) {
        zkBezierCubic2D b;
        b.convertArc(c.left, c.top, c.w, c.h, c.start, c.arc, 0.0);
        unsigned long const n = b.calculateNumOfArcSegments(c.w, c.h, c.arc);
        std::string const what = std::to_string(c.w) + " x " + std::to_string(c.h);
        ASSERT_EQ(3 * n + 1, b.getNumOfPoints()) << what;
        // Few segments on a tiny circle give a larger relative but a negligible
        // absolute error.
        double const tolerance = n >= 6 ? 1e-4 : 2e-3;
        EXPECT_LT(maxRadialError(b, c.left, c.top, c.w, c.h), tolerance) << what;
        zkPoint2D const start = ellipsePoint(c.left, c.top, c.w, c.h, c.start);
        zkPoint2D const end = ellipsePoint(c.left, c.top, c.w, c.h, c.start + c.arc);
        EXPECT_NEAR(start.x, b.getFirstPoint().x, 1e-9 * c.w) << what;
        EXPECT_NEAR(start.y, b.getFirstPoint().y, 1e-9 * c.h) << what;
        EXPECT_NEAR(end.x, b.getLastPoint().x, 1e-9 * c.w) << what;
        EXPECT_NEAR(end.y, b.getLastPoint().y, 1e-9 * c.h) << what;
        // Joints of consecutive segments coincide.
        for (unsigned long i = 1; i < n; ++i)
            EXPECT_EQ(ellipsePoint(c.left, c.top, c.w, c.h, c.start + i * c.arc / n),
                      b.getPoint(3 * i))
                << what << " joint " << i;
    }
}

TEST(zkBezierCubic2DShapes, FullCircleStartsAtTheTopAndRunsClockwise)
{
    zkBezierCubic2D b;
    b.convertArc(0, 0, 100, 100, 0, 2 * kPi, 0);
    ASSERT_EQ(37u, b.getNumOfPoints());
    std::vector<zkPoint2D> const head(b.getPoints().begin(), b.getPoints().begin() + 7);
    expectPoints({{50, 0}, {58.777, 0}, {67.399, 2.31}, {75, 6.699}, {82.601, 11.087},
                  {88.913, 17.399}, {93.301, 25}},
                 head, 0.001);
    EXPECT_EQ(zkPoint2D(50, 0), b.getLastPoint());
}

TEST(zkBezierCubic2DShapes, NegativeArcSegmentRunsCounterClockwise)
{
    zkBezierCubic2D b;
    b.convertArcToOneCubic(0, 0, 1, 1, 0, 1, 0);
    b.convertArcSegment(10, 20, 100, 60, -1, -2, 0);
    expectPoints({{17.9265, 33.7909}, {-1.7514, 52.1788}, {16.8883, 76.616}, {52.944, 79.6998}},
                 b.getPoints(), 0.0001);
}

TEST(zkBezierCubic2DShapes, ArcSegmentWithoutSweepIsItsStartPoint)
{
    double const sweeps[] = {0.0, 2 * kPi, -2 * kPi, 4 * kPi};
    for (double sweep : sweeps) {
        zkBezierCubic2D b;
        b.convertArcToOneCubic(10, 20, 100, 60, 0.5, sweep, 0.0);
        zkPoint2D const e = ellipsePoint(10, 20, 100, 60, 0.5);
        ASSERT_EQ(4u, b.getNumOfPoints()) << sweep;
        for (zkPoint2D const& p : b.getPoints()) {
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << sweep;
            EXPECT_EQ(e, p) << sweep;
        }
    }
}

TEST(zkBezierCubic2DShapes, RotationTurnsAboutTheCentre)
{
    zkBezierCubic2D plain;
    zkBezierCubic2D turned;
    plain.convertArc(0, 0, 100, 60, 0.2, 2.0, 0.0);
    turned.convertArc(0, 0, 100, 60, 0.2, 2.0, kPi / 2);
    ASSERT_EQ(plain.getNumOfPoints(), turned.getNumOfPoints());
    for (unsigned long i = 0; i < plain.getNumOfPoints(); ++i) {
        // A quarter turn about (50, 30) maps (x, y) to (50 - (y - 30), 30 + (x - 50)).
        zkPoint2D const p = plain.getPoint(i);
        EXPECT_EQ(zkPoint2D(50 - (p.y - 30), 30 + (p.x - 50)), turned.getPoint(i)) << i;
    }
}

TEST(zkBezierCubic2DShapes, ShortArcEmptiesTheChain)
{
    zkBezierCubic2D b;
    b.convertOval(0, 0, 10, 10);
    b.convertArc(0, 0, 0.05, 0.05, 0, 1, 0);
    EXPECT_TRUE(b.isEmpty());
}

TEST(zkBezierCubic2DShapes, OvalHasThirteenPoints)
{
    zkBezierCubic2D b;
    b.convertOval(10, 20, 100, 60);
    std::vector<zkPoint2D> const oval = {
        {110, 50}, {110, 33.4315}, {87.6142, 20}, {60, 20},       {32.3858, 20},
        {10, 33.4315}, {10, 50},   {10, 66.5685}, {32.3858, 80},  {60, 80},
        {87.6142, 80}, {110, 66.5685}, {110, 50}};
    expectPoints(oval, b.getPoints(), 0.0001);
    EXPECT_LT(maxRadialError(b, 10, 20, 100, 60), 3e-4);

    b.convertOval(zkRect2D(0, 0, 0.0005, 10));
    expectPoints(oval, b.getPoints(), 0.0001, "too narrow keeps the points");
    EXPECT_TRUE(b.isTooSmall(0.0005, 10));
    EXPECT_FALSE(b.isTooSmall(0.001, 10));
}

TEST(zkBezierCubic2DShapes, RoundRectHasFourCornersOfFourPoints)
{
    zkBezierCubic2D b;
    b.convertRoundRect(10, 20, 100, 60, 30, 20);
    expectPoints({{110, 30}, {110, 24.4772}, {103.2843, 20}, {95, 20},
                  {25, 20},  {16.7157, 20},  {10, 24.4772},   {10, 30},
                  {10, 70},  {10, 75.5228},  {16.7157, 80},   {25, 80},
                  {95, 80},  {103.2843, 80}, {110, 75.5228},  {110, 70}},
                 b.getPoints(), 0.0001);

    zkBezierCubic2D oval;
    oval.convertOval(10, 20, 100, 60);
    b.convertRoundRect(zkRect2D(10, 20, 100, 60), 300, 200);
    ASSERT_EQ(16u, b.getNumOfPoints());
    for (unsigned long corner = 0; corner < 4; ++corner) {
        for (unsigned long i = 0; i < 4; ++i)
            EXPECT_EQ(oval.getPoint(3 * corner + i), b.getPoint(4 * corner + i))
                << corner << " " << i;
    }
    std::vector<zkPoint2D> const before = b.getPoints();
    b.convertRoundRect(0, 0, 100, 0.0002, 5, 5);
    expectPoints(before, b.getPoints(), 0.0);
}

TEST(zkBezierCubic2DShapes, SmoothsPolygons)
{
    std::vector<zkPoint2D> const square = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    std::vector<zkPoint2D> const closedSquare = {
        {0, 0},      {25, -25},   {75, -25}, {100, 0},  {125, 25}, {125, 75},  {100, 100},
        {75, 125},   {25, 125},   {0, 100},  {-25, 75}, {-25, 25}, {0, 0}};
    std::vector<zkPoint2D> squareRepeated = square;
    squareRepeated.push_back({0, 0.0005});
    struct {
        char const* name;
        std::vector<zkPoint2D> points;
        bool closed;
        double factor;
        std::vector<zkPoint2D> expected;
    } const cases[] = {
        {"closed square", square, true, 1.0, closedSquare},
        {"repeated first point closes", squareRepeated, false, 1.0, closedSquare},
        {"open square", square, false, 1.0,
         {{0, 0}, {0, 0}, {66.56, -20.1}, {100, 0}, {133.44, 20.1}, {133.44, 79.9}, {100, 100},
          {66.56, 120.1}, {0, 100}, {0, 100}}},
        {"open three points", {{0, 0}, {10, 7}, {20, 2}}, false, 1.0,
         {{0, 0}, {0, 0}, {5, 6.5}, {10, 7}, {15, 7.5}, {20, 2}, {20, 2}}},
        {"factor 0 is the polygon", {{0, 0}, {10, 7}, {20, 2}}, false, 0.0,
         {{0, 0}, {0, 0}, {10, 7}, {10, 7}, {10, 7}, {20, 2}, {20, 2}}},
        {"single point", {{3, 4}}, false, 1.0, {}},
        {"two equal points", {{3, 4}, {3.0005, 4}}, false, 1.0, {{3, 4}}},
        {"two points", {{3, 4}, {5, 6}}, true, 1.0, {{3, 4}, {5, 6}}},
        {"three points ending at the first", {{0, 0}, {5, 6}, {0, 0}}, false, 1.0,
         {{0, 0}, {5, 6}}},
        {"nothing", {}, true, 1.0, {}},
    };
    for (auto const& c : cases) {
        zkBezierCubic2D b;
        b.convertOval(0, 0, 10, 10);
        b.smoothPolygon(c.points, c.closed, c.factor);
        expectPoints(c.expected, b.getPoints(), 0.001, c.name);
    }
}

TEST(zkBezierCubic2DShapes, SmoothingUsesTheWeightOfThePeriod)
{
    // A closed regular polygon of p points: the first control offset of point 0 is
    // the weighted sum of its neighbours' differences, c1 for the nearest pair.
    struct {
        unsigned long p;
        double firstWeightTimesDiff;
    } const cases[] = {{3, 0.3333}, {5, 0.2727}, {6, 0.2677}, {8, 0.2679}, {20, 0.2679}};
    for (auto const& c : cases) {
        // Distinct points, all at x = 0 but the neighbour after point 0, so that the
        // x offset of the first control point is c1 * 1000.
        std::vector<zkPoint2D> ring;
        for (unsigned long i = 0; i < c.p; ++i)
            ring.push_back({0.0, static_cast<double>(i)});
        ring[1].x = 1000;
        zkBezierCubic2D b;
        b.smoothPolygon(ring, true, 1.0);
        ASSERT_EQ(3 * c.p + 1, b.getNumOfPoints()) << c.p;
        EXPECT_NEAR(1000 * c.firstWeightTimesDiff, b.getPoint(1).x, 1e-9) << c.p;
    }
}

TEST(zkBezierCubic2DShapes, ClipsPiecesOfASegment)
{
    zkBezierCubic2D const arch(zkPoint2D(0, 0), zkPoint2D(30, 60), zkPoint2D(70, 60),
                               zkPoint2D(100, 0));
    expectPoints({{24.0625, 33.75}, {40.9375, 48.75}, {59.0625, 48.75}, {75.9375, 33.75}},
                 arch.clip(0.25, 0.75, 0).getPoints(), 1e-9);
    expectPoints({{0, 0}, {15, 30}, {32.5, 45}, {50, 45}},
                 arch.clip(zkPoint2D(0, 0), zkPoint2D(50, 45), 0).getPoints(), 1e-9);
    zkBezierCubic2D const off = arch.clip(zkPoint2D(50, 100), zkPoint2D(100, 10), 0);
    EXPECT_EQ(zkPoint2D(50, 100), off.getFirstPoint());
    EXPECT_EQ(zkPoint2D(100, 10), off.getLastPoint());
    // A reversed piece runs backwards along the same curve.
    zkBezierCubic2D const back = arch.clip(0.75, 0.25, 0);
    for (double t : {0.0, 0.3, 1.0})
        EXPECT_EQ(arch.getArcPoint(0.75 - 0.5 * t, 0), back.getArcPoint(t, 0)) << t;

    try {
        arch.clip(zkPoint2D(0, 0), zkPoint2D(1, 1), 3);
        FAIL() << "no exception";
    } catch (zkException const& e) {
        EXPECT_EQ(zkErrorConstants::kIndexOutOfRange, e.getErrorID());
    }
}

TEST(zkBezierCubic2DShapes, ArcSegmentNeedsItsFourPoints)
{
    zkBezierCubic2D b;
    b.convertArcToOneCubic(0, 0, 10, 10, 0, 1, 0);
    try {
        b.convertArcSegment(0, 0, 10, 10, 0, 1, 1);
        FAIL() << "no exception";
    } catch (zkException const& e) {
        EXPECT_EQ(zkErrorConstants::kIndexOutOfRange, e.getErrorID());
        EXPECT_STREQ("convertArcSegment", e.getFunctionName());
    }
}
