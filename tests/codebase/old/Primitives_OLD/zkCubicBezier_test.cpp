/*
 * Checks the geometry of cubic curves: flattening, flatness, bounds, subdivision, elliptical arcs,
 * tangents and smooth chains through points. A segment is ordered as start, control 1, control 2,
 * end. Results mostly go into parallel x and y lists, where neighbouring segments share an end
 * point, so n segments take 1 + 3n entries. The functions that take vectors append to them, and
 * toPolygon also reads its start point from their last entry. Expected values are worked out by
 * hand or tested against the equation of the ellipse.
 */
#include "zkCubicBezier.h"

#include "zkLimits.h"
#include "zkPoint2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include <vector>

namespace {

TEST(zkCubicBezier, ToPolygonAppendsByCurvature)
{
    struct Case {
        char const* name;
        float c1x, c1y, c2x, c2y, x2, y2;
        // Points added after the start point. The counts 3, 12 and 96 are what 1, 4 and 32 pieces
        // of three points each would give.
        std::size_t appended;
    } const cases[] = {
        {"straight segment", 3, 0, 6, 0, 9, 0, 3},
        {"a small arch", 0, 10, 10, 10, 10, 0, 12},
        {"a large arch, subdivided to the full depth", 0, 1000, 1000, 1000, 1000, 0, 96},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        // The lists must already hold the start point, here the origin, as it is not a parameter
        // of toPolygon.
        std::vector<float> x{0}, y{0};
        zkCubicBezier::toPolygon(x, y, c.c1x, c.c1y, c.c2x, c.c2y, c.x2, c.y2);
        EXPECT_EQ(x.size(), 1 + c.appended);
        EXPECT_EQ(y.size(), x.size());
        EXPECT_FLOAT_EQ(x.back(), c.x2);
        EXPECT_FLOAT_EQ(y.back(), c.y2);
    }
}

TEST(zkCubicBezier, ToPolygonWithoutAStartPointAppendsNothing)
{
    std::vector<float> x, y;
    // With empty lists there is no point to start from, so even the end point is not written.
    zkCubicBezier::toPolygon(x, y, 0, 10, 10, 10, 10, 0);
    EXPECT_TRUE(x.empty());
    EXPECT_TRUE(y.empty());
}

TEST(zkCubicBezier, QuadraticToCubic)
{
    float const p0[2] = {0, 0}, q[2] = {3, 3}, p2[2] = {6, 0};
    float c1[2], c2[2];
    // Each control point lies two thirds of the way from its end point to the quadratic control:
    // (0,0) towards (3,3) gives (2,2), and (6,0) towards (3,3) gives (4,2).
    zkCubicBezier::quadraticToCubic(p0, q, p2, c1, c2);
    EXPECT_FLOAT_EQ(c1[0], 2);
    EXPECT_FLOAT_EQ(c1[1], 2);
    EXPECT_FLOAT_EQ(c2[0], 4);
    EXPECT_FLOAT_EQ(c2[1], 2);
}

TEST(zkCubicBezier, FlatnessMeasuresTheControlPointsAgainstTheChord)
{
    struct Case {
        char const* name;
        float segment[8];
        // The larger of the two control distances counts, not their sum: 3 and 4 give 4, or 16
        // squared. When the end points coincide there is no chord to measure from and the result
        // is 0, however far away the controls lie, so a flatness of 0 does not prove that the
        // curve is a straight line.
        float flatnessSq, flatness;
    } const cases[] = {
        // Chord (0,0)-(10,0): control 1 lies 3 off it, control 2 lies 4 off.
        {"controls off a horizontal chord", {0, 0, 2, 3, 8, -4, 10, 0}, 16, 4},
        {"controls on the chord", {0, 0, 3, 0, 6, 0, 9, 0}, 0, 0},
        {"end points coincide", {5, 5, 0, 100, 100, 0, 5, 5}, 0, 0},
        // Chord (0,0)-(3,4) of length 5: (4,-3) lies 5 off it.
        {"slanted chord", {0, 0, 4, -3, 3, 4, 3, 4}, 25, 5},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        float const* s = c.segment;
        EXPECT_FLOAT_EQ(zkCubicBezier::getFlatnessSq(s[0], s[1], s[2], s[3], s[4], s[5], s[6],
                                                     s[7]),
                        c.flatnessSq);
        EXPECT_FLOAT_EQ(zkCubicBezier::getFlatness(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]),
                        c.flatness);
    }
    // The leading 99s lie before offset 2. If the offset were ignored, they would be read as the
    // start point and change the result.
    float const twoSegments[10] = {99, 99, 0, 0, 2, 3, 8, -4, 10, 0};
    EXPECT_FLOAT_EQ(zkCubicBezier::getFlatnessSq(twoSegments, 2), 16);
    EXPECT_FLOAT_EQ(zkCubicBezier::getFlatness(twoSegments, 2), 4);
}

} // namespace

namespace {

// Compares the eight stored coordinates with expected, which must hold at least eight values in
// the order start, control 1, control 2, end, because it is indexed without a size check.
void expectSegment(zkCubicBezier const& b, std::vector<float> const& expected)
{
    float const got[8] = {b.getX1(),     b.getY1(),     b.getCtrlX1(), b.getCtrlY1(),
                          b.getCtrlX2(), b.getCtrlY2(), b.getX2(),     b.getY2()};
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_FLOAT_EQ(got[i], expected[i]) << "coordinate " << i;
}

TEST(zkCubicBezierSegment, ConstructorsAndSettersAgreeAndKeepTheBox)
{
    float const p1[2] = {0, 0}, c1[2] = {10, -5}, c2[2] = {20, 15}, p2[2] = {30, 0};
    // The two-array setter takes the coordinates split by axis, four x and then four y, unlike the
    // point form, which takes an x, y pair for each point.
    float const xs[4] = {0, 10, 20, 30}, ys[4] = {0, -5, 15, 0};
    std::vector<float> const expected{0, 0, 10, -5, 20, 15, 30, 0};

    zkCubicBezier const byValues(0, 0, 10, -5, 20, 15, 30, 0);
    zkCubicBezier const byPoints(p1, c1, c2, p2);
    zkCubicBezier const copy(&byPoints);
    zkCubicBezier byArrays;
    byArrays.set(xs, ys);
    zkCubicBezier byPointSetter;
    byPointSetter.set(p1, c1, c2, p2);
    for (zkCubicBezier const* b : std::initializer_list<zkCubicBezier const*>{&byValues, &byPoints, &copy, &byArrays, &byPointSetter}) {
        expectSegment(*b, expected);
        // The box of the control polygon: x 0..30, y -5..15.
        EXPECT_TRUE(b->contains(0, -5));
        // The curve passes through (15, 3.75) at its middle and does not reach y = 15. The bounds
        // are those of the control points, so they may be larger than the curve. Points on the
        // border count as inside.
        EXPECT_TRUE(b->contains(30, 15));
        EXPECT_FALSE(b->contains(30.5F, 0));
        EXPECT_FALSE(b->contains(10, -5.5F));
    }
    float point[2];
    byValues.getCtrlP1(point);
    EXPECT_EQ(point[0], 10);
    EXPECT_EQ(point[1], -5);
    byValues.getCtrlP2(point);
    EXPECT_EQ(point[1], 15);
    byValues.getP2(point);
    EXPECT_EQ(point[0], 30);
    byValues.getP1(point);
    EXPECT_EQ(point[0], 0);
}

TEST(zkCubicBezierSegment, DefaultsAndANullSourceHoldAnEmptyBox)
{
    zkCubicBezier made;
    zkCubicBezier const fromNull(static_cast<zkCubicBezier const*>(nullptr));
    zkCubicBezier reset(1, 2, 3, 4, 5, 6, 7, 8);
    // Setting from null must clear the old coordinates as well as the old bounds, which is why
    // this segment starts with values other than zero.
    reset.set(static_cast<zkCubicBezier const*>(nullptr));
    for (zkCubicBezier const* b : std::initializer_list<zkCubicBezier const*>{&made, &fromNull, &reset}) {
        expectSegment(*b, {0, 0, 0, 0, 0, 0, 0, 0});
        // An empty box holds nothing, not even the origin its points lie on.
        EXPECT_FALSE(b->contains(0, 0));
        EXPECT_FALSE(b->intersects(-1, -1, 2, 2));
    }
    made.set(&reset);
    // Bounds worked out again from eight zeros would be a single point at the origin and would
    // contain it. The copy has to carry the empty state itself.
    EXPECT_FALSE(made.contains(0, 0)) << "the copy takes the bounds over";
}

TEST(zkCubicBezierSegment, RectanglesAgainstTheBox)
{
    zkCubicBezier const b(0, 0, 10, 20, 30, 20, 40, 0); // box 0..40 x 0..20
    struct Case {
        char const* name;
        float left, top, right, bottom;
        bool contains, intersects;
    } const cases[] = {
        {"inside", 5, 5, 35, 15, true, true},
        {"the box itself", 0, 0, 40, 20, true, true},
        {"enclosing the whole curve", -10, -10, 50, 30, false, true},
        {"over one edge", 30, 5, 60, 15, false, true},
        {"touching the right edge", 40, 5, 50, 15, false, true},
        {"apart", 41, 0, 60, 20, false, false},
        {"below", 0, 21, 40, 30, false, false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        float const rect[4] = {c.left, c.top, c.right, c.bottom};
        EXPECT_EQ(b.contains(rect), c.contains);
        // The array form takes left, top, right and bottom, while the form with four floats takes
        // a width and height, hence the subtractions. Both must give the same answer.
        EXPECT_EQ(b.contains(c.left, c.top, c.right - c.left, c.bottom - c.top), c.contains);
        EXPECT_EQ(b.intersects(rect), c.intersects);
        EXPECT_EQ(b.intersects(c.left, c.top, c.right - c.left, c.bottom - c.top),
                  c.intersects);
    }
}

TEST(zkCubicBezierSegment, SubdivideAtTheMiddle)
{
    zkCubicBezier const b(0, 0, 0, 8, 8, 8, 8, 0);
    // Both halves come from repeated midpoints, and the last one, M, becomes the end of the left
    // half and the start of the right half.
    zkCubicBezier left, right;
    b.subdivide(&left, &right);
    // m01 (0,4), m12 (4,8), m23 (8,4), m012 (2,6), m123 (6,6), M (4,6).
    expectSegment(left, {0, 0, 0, 4, 2, 6, 4, 6});
    expectSegment(right, {4, 6, 6, 6, 8, 4, 8, 0});
    EXPECT_TRUE(right.contains(8, 0));
    // The left half spans x 0..4 and the right half x 4..8, so (3,5) would only be inside if the
    // right half had kept the bounds of the whole curve.
    EXPECT_FALSE(right.contains(3, 5)) << "the halves carry their own bounds";

    // The array form, with offsets, and writing over its own source.
    float data[20] = {99, 0, 0, 0, 8, 8, 8, 8, 0};
    float halves[16];
    zkCubicBezier::subdivide(data, 1, halves, 0, halves, 8);
    std::vector<float> const expected{0, 0, 0, 4, 2, 6, 4, 6, 4, 6, 6, 6, 8, 4, 8, 0};
    EXPECT_EQ(std::vector<float>(halves, halves + 16), expected);
    // The left half overwrites the source at 1..8 and the right half goes to 9..16. This works
    // only if the source values still needed are read before they are replaced. The 99 in front
    // shows that nothing is written before the offset.
    zkCubicBezier::subdivide(data, 1, data, 1, data, 9);
    EXPECT_EQ(data[0], 99);
    EXPECT_EQ(std::vector<float>(data + 1, data + 17), expected);
}

TEST(zkCubicBezierSegment, FlatnessOfTheStoredSegment)
{
    zkCubicBezier const b(0, 0, 3, 4, 6, -2, 10, 0);
    EXPECT_FLOAT_EQ(b.getFlatnessSq(), zkCubicBezier::getFlatnessSq(0, 0, 3, 4, 6, -2, 10, 0));
    // The chord lies on the x axis, so the control distances are 4 and 2 and the larger one is
    // returned.
    EXPECT_FLOAT_EQ(b.getFlatness(), 4);
}

// Checks that each point lies on the ellipse with centre (cx, cy), radii rx, ry, turned by phi.
void expectOnEllipse(float x, float y, double cx, double cy, double rx, double ry, double phi)
{
    double const dx = x - cx, dy = y - cy;
    // Turning the offset from the centre back by phi gives coordinates along the ellipse's own
    // axes, where the plain equation u²/rx² + v²/ry² = 1 holds.
    double const u = std::cos(phi) * dx + std::sin(phi) * dy;
    double const v = -std::sin(phi) * dx + std::cos(phi) * dy;
    EXPECT_NEAR(u * u / (rx * rx) + v * v / (ry * ry), 1.0, 1e-3) << x << ", " << y;
}

TEST(zkCubicBezierArc, EndpointArcsRunBetweenTheEndPoints)
{
    struct Case {
        char const* name;
        float x1, y1, x2, y2, rx, ry, rotation;
        // The same two end points and radii fit two circles. These flags choose between them and
        // between the two directions, which is why the expected centre moves from (0, 0) to (10,
        // 10).
        bool largeArc, sweep;
        std::size_t points;
        double cx, cy, radiusX, radiusY;
    } const cases[] = {
        // A quarter of the circle of radius 10 about (0, 0).
        {"small arc clockwise", 10, 0, 0, 10, 10, 10, 0, false, true, 4, 0, 0, 10, 10},
        // Three quarters about (10, 10): two segments, seven points.
        {"large arc", 10, 0, 0, 10, 10, 10, 0, true, true, 7, 10, 10, 10, 10},
        {"small arc anticlockwise", 10, 0, 0, 10, 10, 10, 0, false, false, 4, 10, 10, 10, 10},
        // Radii too small for the end points grow until the chord is a diameter.
        {"radii scaled up", -10, 0, 10, 0, 1, 1, 0, false, true, 4, 0, 0, 10, 10},
        // A half turn, ratio exactly at -1, where rounding tends to fall outside arccos.
        {"half ellipse", 0, 0, 30, 0, 15, 5, 0, false, true, 4, 15, 0, 15, 5},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> x{-1}, y{-1};
        ASSERT_TRUE(zkCubicBezier::convertArc(x, y, c.x1, c.y1, c.x2, c.y2, c.rx, c.ry,
                                              c.rotation, c.largeArc, c.sweep));
        // The start point is appended too, unlike in toPolygon, so one segment adds four entries
        // and two segments add seven.
        ASSERT_EQ(x.size(), 1 + c.points) << "appended after what was there";
        EXPECT_NEAR(x[1], c.x1, 1e-3);
        EXPECT_NEAR(y[1], c.y1, 1e-3);
        EXPECT_NEAR(x.back(), c.x2, 1e-3);
        EXPECT_NEAR(y.back(), c.y2, 1e-3);
        // Steps of three visit the segment ends, which lie on the ellipse. The control points
        // between them do not, so they are left out.
        for (std::size_t i = 1; i < x.size(); i += 3)
            expectOnEllipse(x[i], y[i], c.cx, c.cy, c.radiusX, c.radiusY, 0);
    }
}

TEST(zkCubicBezierArc, RotatedEllipse)
{
    double const phi = M_PI / 6;
    // The end points of the rotated ellipse's major axis, centre (50, 50), radii 20 and 8.
    float const x1 = float(50 - 20 * std::cos(phi)), y1 = float(50 - 20 * std::sin(phi));
    float const x2 = float(50 + 20 * std::cos(phi)), y2 = float(50 + 20 * std::sin(phi));
    std::vector<float> x, y;
    // The rotation is in radians. The end points are 40 apart, twice the larger radius, so only
    // the centre (50, 50) fits and the arc is a half turn in a single segment.
    ASSERT_TRUE(zkCubicBezier::convertArc(x, y, x1, y1, x2, y2, 20, 8, float(phi), false, true));
    ASSERT_EQ(x.size(), 4u);
    EXPECT_NEAR(x[0], x1, 1e-3);
    EXPECT_NEAR(y[3], y2, 1e-3);
    for (std::size_t i = 0; i < 4; i += 3)
        expectOnEllipse(x[i], y[i], 50, 50, 20, 8, phi);
    // The ellipse check skips the two control points, so this loop is what would catch a NaN in
    // them.
    for (float v : x)
        EXPECT_FALSE(std::isnan(v));
}

TEST(zkCubicBezierArc, EndpointArcsItCannotDraw)
{
    struct Case {
        char const* name;
        // Nearly equal counts as equal: end points 0.001 apart are treated as one point, and a
        // radius of 0.00005 is treated as none.
        float x1, y1, x2, y2, rx, ry;
    } const cases[] = {
        {"end points together", 5, 5, 5.001F, 5, 10, 10},
        {"no x radius", 0, 0, 10, 0, 0, 10},
        {"no y radius", 0, 0, 10, 0, 10, 0.00005F},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> x, y;
        EXPECT_FALSE(zkCubicBezier::convertArc(x, y, c.x1, c.y1, c.x2, c.y2, c.rx, c.ry, 0,
                                               false, true));
        EXPECT_TRUE(x.empty());
        EXPECT_TRUE(y.empty());
    }
    std::vector<float> x, y;
    // A radius of 5 makes the chord of 10 a diameter, so the result is one half-circle segment of
    // four points.
    EXPECT_TRUE(zkCubicBezier::convertArc(x, y, 0, 0, 10, 0, -5, -5, 0, false, true))
        << "negative radii count by their size";
    EXPECT_EQ(x.size(), 4u);
}

TEST(zkCubicBezierTangent, FactorLimitsKinksAndRangeErrors)
{
    std::vector<zkGRAPH::zkPoint2D> const points{{0, 0}, {10, 0}, {20, 10}};
    zkGRAPH::zkPoint2D tangent(3, 4);
    // A factor of 1 succeeds and leaves the tangent as it is. A factor close to zero is refused,
    // also without changing the tangent.
    EXPECT_TRUE(zkCubicBezier::calculateTangent(points, 0, 1.0, tangent));
    EXPECT_EQ(tangent, zkGRAPH::zkPoint2D(3, 4));
    EXPECT_FALSE(zkCubicBezier::calculateTangent(points, 0, 0.00005, tangent));
    EXPECT_EQ(tangent, zkGRAPH::zkPoint2D(3, 4));

    zkGRAPH::zkPoint2D const a(10, 0), b(3, 4);
    ASSERT_TRUE(a.hasKink(b));
    // The vector a is the step from the first point to the second. The expected result is the
    // tangent turned by theta and scaled by the factor. Because theta is multiplied by factor - 1,
    // the turn vanishes as the factor nears 1.
    double const theta = (0.5 - 1) * a.cosinus(b);
    EXPECT_TRUE(zkCubicBezier::calculateTangent(points, 0, 0.5, tangent));
    EXPECT_NEAR(tangent.getX(), 0.5 * (3 * std::cos(theta) - 4 * std::sin(theta)), 1e-9);
    EXPECT_NEAR(tangent.getY(), 0.5 * (3 * std::sin(theta) + 4 * std::cos(theta)), 1e-9);

    zkGRAPH::zkPoint2D straight(20, 0); // along the polyline: no kink
    EXPECT_FALSE(zkCubicBezier::calculateTangent(points, 0, 0.5, straight));
    EXPECT_EQ(straight, zkGRAPH::zkPoint2D(20, 0));

    zkGRAPH::zkPoint2D any(1, 1);
    std::vector<zkGRAPH::zkPoint2D> const single{{0, 0}};
    // Index 0 exists here, but there is no second point to form a segment with, so the call throws
    // just as it does for an index past the end.
    EXPECT_THROW(zkCubicBezier::calculateTangent(single, 0, 0.5, any), std::out_of_range);
    EXPECT_THROW(zkCubicBezier::calculateTangent(points, 5, 0.5, any), std::out_of_range);
}

TEST(zkCubicBezierSegment, CubicToQuadraticAppendsNothing)
{
    float const p[2] = {0, 0};
    std::vector<float> x{1}, y{2};
    zkCubicBezier::cubicToQuadratic(p, p, p, p, x, y);
    EXPECT_EQ(x, std::vector<float>{1});
    EXPECT_EQ(y, std::vector<float>{2});
}

} // namespace

namespace {

using PointPairs = std::vector<std::pair<float, float>>;

void expectChain(std::vector<float> const& x, std::vector<float> const& y, PointPairs const& want)
{
    // The sizes are asserted first because the loop indexes both lists by the length of want. A
    // failed assertion leaves this helper only, not the calling test.
    ASSERT_EQ(x.size(), want.size());
    ASSERT_EQ(y.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(x[i], want[i].first, 1e-4);
        EXPECT_NEAR(y[i], want[i].second, 1e-4);
    }
}

TEST(zkCubicBezierSmooth, ChainsThroughThePoints)
{
    // Four segments make 13 points, and the last repeats the first. Each control offset is a
    // quarter of the step between the two neighbours: at (10,0) they are (0,0) and (10,10), so the
    // offset is (2.5,2.5) and the controls are (7.5,-2.5) and (12.5,2.5).
    PointPairs const square = {{0, 0},     {2.5f, -2.5f}, {7.5f, -2.5f}, {10, 0},  {12.5f, 2.5f},
                               {12.5f, 7.5f}, {10, 10}, {7.5f, 12.5f}, {2.5f, 12.5f}, {0, 10},
                               {-2.5f, 7.5f}, {-2.5f, 2.5f}, {0, 0}};
    struct Case {
        char const* name;
        std::vector<float> x, y;
        bool closed;
        // Scales the control offsets. At the top of the arch the neighbours are (20,0) apart, so
        // the offset is 5 at factor 1 and 2.5 at factor 0.5.
        float factor;
        PointPairs chain;
    } const cases[] = {
        {"open arch: the end offsets are zero", {0, 10, 20}, {0, 10, 0}, false, 1,
         {{0, 0}, {0, 0}, {5, 10}, {10, 10}, {15, 10}, {20, 0}, {20, 0}}},
        {"open arch at half the factor", {0, 10, 20}, {0, 10, 0}, false, 0.5f,
         {{0, 0}, {0, 0}, {7.5f, 10}, {10, 10}, {12.5f, 10}, {20, 0}, {20, 0}}},
        {"closed square", {0, 10, 10, 0}, {0, 0, 10, 10}, true, 1, square},
        {"square closed by repeating its first point", {0, 10, 10, 0, 0}, {0, 0, 10, 10, 0},
         false, 1, square},
        {"the shorter list decides", {0, 10, 20, 30}, {0, 10, 0}, false, 1,
         {{0, 0}, {0, 0}, {5, 10}, {10, 10}, {15, 10}, {20, 0}, {20, 0}}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> outX, outY;
        // Repeating the first point closes the chain even when the closed flag is false. When the
        // lists differ in length, the surplus entries are ignored: four x and three y values give
        // three points.
        EXPECT_TRUE(zkCubicBezier::smooth(outX, outY, c.x, c.y, c.closed, c.factor));
        expectChain(outX, outY, c.chain);
    }
}

TEST(zkCubicBezierSmooth, LongerPolylinesUseTheWiderWeights)
{
    // Five points open: the period 8 weighs the neighbours at one, two and three steps
    // (0.2679, -0.0714, 0.0179); the middle point mirrors its far neighbours.
    std::vector<float> const x{0, 1, 2, 3, 4}, y{0, 0, 8, 0, 0};
    std::vector<float> outX, outY;
    ASSERT_TRUE(zkCubicBezier::smooth(outX, outY, x, y, false, 1));
    ASSERT_EQ(outX.size(), 13u);
    // d1 = 0.2679 (P2 - P0) - 0.0714 (P3 - P-1) + 0.0179 (P4 - P-2), with P-1 mirrored to
    // P1 and P-2 to P2.
    float const d1x = 0.2679f * 2 - 0.0714f * 2 + 0.0179f * 2;
    float const d1y = 0.2679f * 8 - 0.0714f * 0 + 0.0179f * -8;
    // Data point i sits at index 3i, with its incoming control just before it and its outgoing
    // control just after, so entries 2 and 4 belong to P1. Here d1x is 0.4288 and d1y is 2, which
    // puts the incoming control at (0.5712, -2).
    EXPECT_FLOAT_EQ(outX[2], 1 - d1x);
    EXPECT_FLOAT_EQ(outY[2], 0 - d1y);
    EXPECT_FLOAT_EQ(outX[4], 1 + d1x);
    // The middle point's offset cancels in y by symmetry.
    EXPECT_FLOAT_EQ(outY[5], 8);
    EXPECT_FLOAT_EQ(outY[7], 8);
    // Every data point lies on the chain.
    for (std::size_t i = 0; i < x.size(); ++i) {
        EXPECT_FLOAT_EQ(outX[3 * i], x[i]);
        EXPECT_FLOAT_EQ(outY[3 * i], y[i]);
    }
}

TEST(zkCubicBezierSmooth, TooFewPointsAndAppending)
{
    struct Case {
        char const* name;
        std::vector<float> x, y;
        PointPairs appended;
    } const cases[] = {
        {"no points", {}, {}, {}},
        {"one point, its own first and last", {3}, {4}, {}},
        {"two points", {0, 10}, {0, 5}, {{0, 0}, {10, 5}}},
        {"two points and the first again", {0, 10, 0}, {0, 5, 0}, {{0, 0}, {10, 5}}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> outX, outY;
        // Fewer than three distinct points give no curve, and the call returns false. Two points
        // are still appended as they are, without controls, and a repeated first point is dropped
        // before counting.
        EXPECT_FALSE(zkCubicBezier::smooth(outX, outY, c.x, c.y, true, 1));
        expectChain(outX, outY, c.appended);
    }
    // The chain goes after what the lists already hold.
    std::vector<float> outX{-1}, outY{-2};
    ASSERT_TRUE(zkCubicBezier::smooth(outX, outY, {0, 10, 20}, {0, 10, 0}, false, 1));
    EXPECT_EQ(outX.size(), 8u);
    EXPECT_EQ(outX.front(), -1);
    EXPECT_EQ(outX[1], 0);
}

TEST(zkCubicBezierArc, OneSegmentOnTheEllipse)
{
    float const kPi = float(M_PI);
    struct Case {
        char const* name;
        // The first four values are the bounding box. The angles are in radians, start at 12
        // o'clock and grow clockwise, and a negative sweep runs the other way.
        float left, top, width, height, start, sweep;
        PointPairs points;
    } const cases[] = {
        {"quarter from 12 o'clock clockwise", 0, 0, 100, 100, 0, kPi / 2,
         {{50, 0}, {77.614f, 0}, {100, 22.386f}, {100, 50}}},
        {"the same quarter run backwards", 0, 0, 100, 100, kPi / 2, -kPi / 2,
         {{100, 50}, {100, 22.386f}, {77.614f, 0}, {50, 0}}},
        {"quarter of a flat ellipse from 3 o'clock", 10, 20, 200, 100, kPi / 2, kPi / 2,
         {{210, 70}, {210, 97.614f}, {165.229f, 120}, {110, 120}}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        float x[4], y[4];
        ASSERT_TRUE(zkCubicBezier::convertArc(x, y, c.left, c.top, c.width, c.height, c.start,
                                              c.sweep));
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            // For a quarter turn the controls lie about 0.5523 of a radius from the ends: 50 +
            // 27.614 = 77.614 on the circle, and 110 + 55.229 = 165.229 on the ellipse with an x
            // radius of 100.
            EXPECT_NEAR(x[i], c.points[std::size_t(i)].first, 0.01);
            EXPECT_NEAR(y[i], c.points[std::size_t(i)].second, 0.01);
        }
    }
    // The sevens are markers: an entry still at 7 after the refused call shows that the caller's
    // array was left alone.
    float x[4] = {7, 7, 7, 7}, y[4] = {7, 7, 7, 7};
    EXPECT_FALSE(zkCubicBezier::convertArc(x, y, 0, 0, 100, 100, 1, 1e-11f));
    EXPECT_EQ(x[0], 7) << "nothing written for a sweep too small";
}

TEST(zkCubicBezierArc, HalfTurnEndsOpposite)
{
    float x[4], y[4];
    // The box has its centre at (50, 30). A start of a quarter turn is 3 o'clock, so half a turn
    // later the arc ends at 9 o'clock, (0, 30).
    ASSERT_TRUE(zkCubicBezier::convertArc(x, y, 0, 0, 100, 60, float(M_PI) / 2, float(M_PI)));
    EXPECT_NEAR(x[0], 100, 1e-3);
    EXPECT_NEAR(y[0], 30, 1e-3);
    EXPECT_NEAR(x[3], 0, 1e-3);
    EXPECT_NEAR(y[3], 30, 1e-3);
}

TEST(zkCubicBezierShapes, OvalAndRoundRectangle)
{
    float x[16], y[16];
    // The oval starts at 3 o'clock and runs upwards first, with y growing downwards. Each quarter
    // takes three entries, so index 9 is 6 o'clock.
    zkCubicBezier::convertOval(x, y, 0, 0, 100, 50);
    EXPECT_NEAR(x[0], 100, 1e-4);
    EXPECT_NEAR(y[0], 25, 1e-4);
    EXPECT_NEAR(x[1], 100, 1e-4);
    // The control lies 0.5523 of the y radius above the start: 25 - 13.807 = 11.193.
    EXPECT_NEAR(y[1], 11.193f, 1e-3);
    EXPECT_NEAR(x[2], 77.614f, 1e-3);
    EXPECT_NEAR(y[2], 0, 1e-4);
    EXPECT_NEAR(x[9], 50, 1e-4);
    EXPECT_NEAR(y[9], 50, 1e-4);

    float ovalX[12], ovalY[12];
    zkCubicBezier::convertOval(ovalX, ovalY, 0, 0, 40, 20);
    // The corner size of 100 exceeds the 40 by 20 box, so it has to be limited to the box for the
    // shape to become an oval.
    zkCubicBezier::convertRoundRect(x, y, 0, 0, 40, 20, 100, 100);
    // With the corners as large as the box, each corner is a quarter of the oval.
    int const corner[4] = {1, 5, 9, 13}, oval[4] = {1, 4, 7, 10};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(x[corner[k] + j], ovalX[(oval[k] + j) % 12], 1e-4);
            EXPECT_NEAR(y[corner[k] + j], ovalY[(oval[k] + j) % 12], 1e-4);
        }
    }
}

} // namespace
