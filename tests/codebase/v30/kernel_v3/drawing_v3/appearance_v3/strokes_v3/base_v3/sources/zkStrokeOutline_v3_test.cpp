/*
 * Checks the filled outlines that zkStrokeOutline_v3 computes from a path and a pen. Pens come
 * from makePen() or flatPen() with a thickness of 2, so each side lies 1 away from the path and
 * expected areas can be worked out by hand. Exact contours are compared with expectPoints(); round
 * shapes are flattened into polygons and judged by area and bounding box. An open line is expected
 * as one contour that runs ahead on one side and back on the other, the closed square and circle
 * as an inner and an outer contour.
 */
#include "zkStrokeOutline_v3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "zkErrorConstants.h"
#include "zkExceptionRuntime_v3.h"
#include "zkMath.h"
#include "zkPenConstants_v3.h"

using namespace zkGRAPH;

namespace {

zkPenEssentials_v3 makePen(long capStart, long capEnd, long join, double miterLimit = 10.0,
                           double thickness = 2.0)
{
    return zkPenEssentials_v3(thickness, 0, capStart, capEnd, join, miterLimit);
}

// Flat caps add nothing beyond the ends, so a straight stroke covers its length times 2.
zkPenEssentials_v3 flatPen(long join = zkPenConstants_v3::kJoinMiter, double limit = 10.0)
{
    return makePen(zkPenConstants_v3::kCapFlat, zkPenConstants_v3::kCapFlat, join, limit);
}

zkPath2D polylinePath(std::vector<zkPoint2D> const& points, bool closed = false)
{
    zkPath2D path;
    path.moveTo(points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        path.lineTo(points[i]);
    if (closed)
        path.close();
    return path;
}

// De Casteljau's scheme: neighbouring points are blended at t until one is left, so the same code
// serves quadratics and cubics. The list must not be empty.
zkPoint2D bezierPoint(std::vector<zkPoint2D> const& c, double t)
{
    std::vector<zkPoint2D> p = c;
    for (std::size_t n = p.size(); n > 1; --n)
        for (std::size_t i = 0; i + 1 < n; ++i)
            p[i] = p[i] * (1.0 - t) + p[i + 1] * t;
    return p.front();
}

// The contours of a path as polygons, curves flattened finely.
std::vector<std::vector<zkPoint2D>> flatten(zkPath2D const& path)
{
    std::vector<std::vector<zkPoint2D>> contours;
    std::size_t cursor = 0;
    auto const& pts = path.getPoints();
    // A close adds no point, because signedArea() joins the last point to the first itself. Each
    // drawing verb needs a contour opened by a move, and a curve takes its start from the last
    // point stored there.
    for (long verb : path.getVerbs()) {
        if (verb == zkPath2D::kVerbMoveTo) {
            contours.push_back({pts[cursor++]});
        } else if (verb == zkPath2D::kVerbLineTo) {
            contours.back().push_back(pts[cursor++]);
        } else if (verb == zkPath2D::kVerbQuadraticTo || verb == zkPath2D::kVerbCubicTo) {
            std::size_t const n = verb == zkPath2D::kVerbQuadraticTo ? 2 : 3;
            std::vector<zkPoint2D> c{contours.back().back()};
            for (std::size_t i = 0; i < n; ++i)
                c.push_back(pts[cursor++]);
            for (int s = 1; s <= 64; ++s)
                contours.back().push_back(bezierPoint(c, s / 64.0));
        }
    }
    return contours;
}

// Shoelace formula; the sign gives the direction of travel, which coveredArea() discards with
// fabs. The modulo supplies the closing edge, and a repeated start point adds 0.
double signedArea(std::vector<zkPoint2D> const& polygon)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        zkPoint2D const& a = polygon[i];
        zkPoint2D const& b = polygon[(i + 1) % polygon.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum / 2.0;
}

// Non-zero outlines here are single simple contours; even-odd pairs are nested, so the
// covered area is the outer contour's minus the inner one's.
double coveredArea(zkPath2D const& path)
{
    std::vector<double> areas;
    for (auto const& contour : flatten(path))
        areas.push_back(std::fabs(signedArea(contour)));
    // Exactly two contours are taken as nested, so a path with two separate shapes must not be
    // measured here.
    if (areas.size() == 2)
        return std::fabs(areas[0] - areas[1]);
    double total = 0.0;
    for (double a : areas)
        total += a;
    return total;
}

zkRect2D flattenedBounds(zkPath2D const& path)
{
    // Control points may lie outside their curve, so the box is taken from flattened points.
    // Running the contours together into one polygon does not widen it, as the joining lines stay
    // inside.
    zkPath2D polygon;
    for (auto const& contour : flatten(path))
        for (zkPoint2D const& p : contour)
            polygon.lineTo(p);
    return polygon.getBounds();
}

void expectBounds(zkRect2D const& r, double left, double top, double width, double height,
                  double tolerance = 1e-6)
{
    EXPECT_NEAR(r.getLeft(), left, tolerance);
    EXPECT_NEAR(r.getTop(), top, tolerance);
    EXPECT_NEAR(r.getWidth(), width, tolerance);
    EXPECT_NEAR(r.getHeight(), height, tolerance);
}

void expectPoints(zkPath2D const& path, std::vector<zkPoint2D> const& expected)
{
    ASSERT_EQ(path.getNumOfPoints(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(path.getPoint(i).x, expected[i].x, 1e-9);
        EXPECT_NEAR(path.getPoint(i).y, expected[i].y, 1e-9);
    }
}

// Only left and width vary with the cap; the test expects top -1 and height 2 in each case.
struct CapCase {
    char const* label;
    long cap;
    double area;
    double left, width;
};

struct JoinCase {
    char const* label;
    long join;
    double miterLimit;
    double area;
};

} // namespace

TEST(zkStrokeOutline_v3, StraightSegmentWithEachCap)
{
    // The bare stroke covers 10 * 2 = 20. Square caps add two 1 by 2 blocks for 24, round caps two
    // half discs of radius 1, and triangles two areas of 1 for 22. Each of these reaches 1 past
    // both ends, hence left -1 and width 12.
    CapCase const cases[] = {
        {"flat", zkPenConstants_v3::kCapFlat, 20.0, 0.0, 10.0},
        {"square", zkPenConstants_v3::kCapSquare, 24.0, -1.0, 12.0},
        {"round", zkPenConstants_v3::kCapRound, 20.0 + zkMath::kPi100, -1.0, 12.0},
        {"triangle", zkPenConstants_v3::kCapTriangle, 22.0, -1.0, 12.0},
        {"custom draws flat", zkPenConstants_v3::kCapCustom, 20.0, 0.0, 10.0},
        {"anchor draws flat", zkPenConstants_v3::kCapAnchorArrow, 20.0, 0.0, 10.0},
    };
    for (CapCase const& c : cases) {
        SCOPED_TRACE(c.label);
        zkStrokeOutline_v3 const outline(polylinePath({{0, 0}, {10, 0}}),
                                         makePen(c.cap, c.cap, zkPenConstants_v3::kJoinMiter));
        ASSERT_EQ(outline.getNumOfOutlines(), 1u);
        zkPath2D const& path = outline.getOutlinePath(0);
        EXPECT_EQ(path.getFillRule(), zkPath2D::kFillRuleNonZero);
        EXPECT_NEAR(coveredArea(path), c.area, 1e-3);
        expectBounds(flattenedBounds(path), c.left, -1.0, c.width, 2.0);
    }
}

TEST(zkStrokeOutline_v3, FlatAndTriangleCapsGiveExactContours)
{
    zkStrokeOutline_v3 const flat(polylinePath({{0, 0}, {10, 0}}), flatPen());
    zkPath2D const& path = flat.getOutlinePath(0);
    // The contour runs ahead at y = 1, crosses at the flat end and returns at y = -1. Later point
    // lists for open paths follow the same order, so caps and joins can be found by position.
    EXPECT_EQ(path.getVerbs(), (std::vector<long>{2, 3, 3, 3, 1}));
    expectPoints(path, {{0, 1}, {10, 1}, {10, -1}, {0, -1}});

    zkStrokeOutline_v3 const triangle(
        polylinePath({{0, 0}, {10, 0}}),
        makePen(zkPenConstants_v3::kCapTriangle, zkPenConstants_v3::kCapTriangle,
                zkPenConstants_v3::kJoinMiter));
    expectPoints(triangle.getOutlinePath(0),
                 {{0, 1}, {10, 1}, {11, 0}, {10, -1}, {0, -1}, {-1, 0}});
}

TEST(zkStrokeOutline_v3, RightAngleWithEachJoin)
{
    // With a miter the strokes cover 11 * 2 + 2 * 9 = 40. A bevel cuts off the corner triangle of
    // 0.5, and a round join replaces the unit square at the corner with a quarter disc, 40 - 1 +
    // pi / 4. The miter length is 2.83, or 1.41 thicknesses, so a limit of 1 falls back to the
    // bevel. The box is the same each time, as the strokes themselves reach x = 11 and y = -1.
    JoinCase const cases[] = {
        {"miter", zkPenConstants_v3::kJoinMiter, 10.0, 40.0},
        {"miter over limit bevels", zkPenConstants_v3::kJoinMiter, 1.0, 39.5},
        {"bevel", zkPenConstants_v3::kJoinBevel, 10.0, 39.5},
        {"round", zkPenConstants_v3::kJoinRound, 10.0, 39.0 + zkMath::kPi025},
        {"unknown join mitres", 7, 10.0, 40.0},
    };
    for (JoinCase const& c : cases) {
        SCOPED_TRACE(c.label);
        zkStrokeOutline_v3 const outline(polylinePath({{0, 0}, {10, 0}, {10, 10}}),
                                         flatPen(c.join, c.miterLimit));
        ASSERT_EQ(outline.getNumOfOutlines(), 1u);
        EXPECT_NEAR(coveredArea(outline.getOutlinePath(0)), c.area, 1e-3);
        expectBounds(flattenedBounds(outline.getOutlinePath(0)), 0.0, -1.0, 11.0, 11.0);
    }
}

TEST(zkStrokeOutline_v3, MiterAndBevelCornerPoints)
{
    zkStrokeOutline_v3 const miter(polylinePath({{0, 0}, {10, 0}, {10, 10}}), flatPen());
    expectPoints(miter.getOutlinePath(0), {{0, 1}, {9, 1}, {9, 10}, {11, 10}, {11, -1}, {0, -1}});
    zkStrokeOutline_v3 const bevel(polylinePath({{0, 0}, {10, 0}, {10, 10}}),
                                   flatPen(zkPenConstants_v3::kJoinMiter, 1.0));
    // The bevel swaps the corner (11, -1) for (11, 0) and (10, -1), met in that order on the way
    // back.
    expectPoints(bevel.getOutlinePath(0),
                 {{0, 1}, {9, 1}, {9, 10}, {11, 10}, {11, 0}, {10, -1}, {0, -1}});
}

// Joins are made only where the direction changes; with a bevel join every join would add
// a line to the contour.
TEST(zkStrokeOutline_v3, SmoothVerticesGetNoJoin)
{
    zkPenEssentials_v3 const bevel = flatPen(zkPenConstants_v3::kJoinBevel);
    zkStrokeOutline_v3 const straight(polylinePath({{0, 0}, {5, 0}, {10, 0}}), bevel);
    EXPECT_EQ(straight.getOutlinePath(0).getVerbs(), (std::vector<long>{2, 3, 3, 3, 3, 3, 1}));
    expectPoints(straight.getOutlinePath(0), {{0, 1}, {5, 1}, {10, 1}, {10, -1}, {5, -1}, {0, -1}});

    // A cubic leaving a line in the line's own direction continues it without a join.
    zkPath2D lineThenCubic = polylinePath({{0, 0}, {10, 0}});
    lineThenCubic.cubicTo(zkPoint2D(15, 0), zkPoint2D(20, 5), zkPoint2D(20, 10));
    zkStrokeOutline_v3 const smooth(lineThenCubic, bevel);
    ASSERT_EQ(smooth.getNumOfOutlines(), 1u);
    EXPECT_EQ(smooth.getOutlinePath(0).getVerbs(), (std::vector<long>{2, 3, 5, 3, 5, 3, 1}));

    // The same corner turned sharply does get one.
    zkStrokeOutline_v3 const corner(polylinePath({{0, 0}, {5, 0}, {5, 5}}), bevel);
    // One verb more than the straight path has: the bevel adds a line on the outer side, while the
    // inner side keeps one corner.
    EXPECT_EQ(corner.getOutlinePath(0).getVerbs(), (std::vector<long>{2, 3, 3, 3, 3, 3, 3, 1}));
}

TEST(zkStrokeOutline_v3, LoneMoveOutlinesNothing)
{
    zkPath2D path;
    path.moveTo(zkPoint2D(0, 0));
    path.moveTo(zkPoint2D(5, 5));
    path.lineTo(zkPoint2D(10, 5));
    // The empty first subpath takes up no index, so outline 0 is the line at y = 5.
    zkStrokeOutline_v3 const outline(path, flatPen());
    ASSERT_EQ(outline.getNumOfOutlines(), 1u);
    expectPoints(outline.getOutlinePath(0), {{5, 6}, {10, 6}, {10, 4}, {5, 4}});
}

// After a curve the inner side is not intersected, so the miter test measures from the
// inner side's last point: (10, 1) to the miter point (11, -1) is sqrt(5), about 2.24,
// where the true inner corner (9, 1) would give 2.83.
TEST(zkStrokeOutline_v3, MiterAfterACurveMeasuresFromTheInnerLastPoint)
{
    zkPath2D path;
    path.moveTo(zkPoint2D(0, 0));
    // Collinear legs: the offset control points are the controls' own offsets.
    path.cubicTo(zkPoint2D(3, 0), zkPoint2D(7, 0), zkPoint2D(10, 0));
    path.lineTo(zkPoint2D(10, 10));
    // The limit is multiplied by the thickness of 2: 2.4 lets the 2.24 pass and 2.2 does not.
    // Measured from (9, 1), the 2.83 would fail both, so the first case tells the two ways apart.
    struct Case {
        char const* label;
        double miterLimit;
        std::vector<zkPoint2D> points;
    } const cases[] = {
        {"limit 1.2 keeps the miter", 1.2,
         {{0, 1}, {3, 1}, {7, 1}, {10, 1}, {9, 10}, {11, 10}, {11, -1}, {7, -1}, {3, -1}, {0, -1}}},
        {"limit 1.1 bevels", 1.1,
         {{0, 1}, {3, 1}, {7, 1}, {10, 1}, {9, 10}, {11, 10}, {11, 0}, {10, -1}, {7, -1}, {3, -1},
          {0, -1}}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.label);
        zkStrokeOutline_v3 const outline(path, flatPen(zkPenConstants_v3::kJoinMiter, c.miterLimit));
        ASSERT_EQ(outline.getNumOfOutlines(), 1u);
        expectPoints(outline.getOutlinePath(0), c.points);
    }
}

TEST(zkStrokeOutline_v3, ClosedSquareGivesEvenOddPair)
{
    zkStrokeOutline_v3 const outline(polylinePath({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true),
                                     flatPen());
    ASSERT_EQ(outline.getNumOfOutlines(), 1u);
    zkPath2D const& path = outline.getOutlinePath(0);
    // Both contours run in the same direction, so the non-zero rule would fill the middle as well;
    // even-odd keeps it open. The inner square is 8 wide and the outer 12, and each repeats its
    // start point.
    EXPECT_EQ(path.getFillRule(), zkPath2D::kFillRuleEvenOdd);
    EXPECT_EQ(path.getNumOfSubPaths(), 2u);
    expectPoints(path, {{1, 1}, {9, 1}, {9, 9}, {1, 9}, {1, 1},
                        {-1, -1}, {11, -1}, {11, 11}, {-1, 11}, {-1, -1}});
    EXPECT_NEAR(coveredArea(path), 144.0 - 64.0, 1e-9);
    expectBounds(outline.getOutlineBounds(), -1, -1, 12, 12);
}

TEST(zkStrokeOutline_v3, ClosedPathReturningToStartAddsNoClosingSegment)
{
    // The last point misses the start by 0.0005 and counts as having returned, so the expected
    // area is still that of the exact square.
    zkStrokeOutline_v3 const outline(
        polylinePath({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0.0005}}, true), flatPen());
    ASSERT_EQ(outline.getNumOfOutlines(), 1u);
    EXPECT_NEAR(coveredArea(outline.getOutlinePath(0)), 80.0, 0.01);
}

TEST(zkStrokeOutline_v3, TurningBackCrossesSides)
{
    zkStrokeOutline_v3 const outline(polylinePath({{0, 0}, {10, 0}, {0, 0}}), flatPen());
    auto const& pts = outline.getOutlinePath(0).getPoints();
    ASSERT_GE(pts.size(), 3u);
    // The side that lies at y = 1 going right lies at y = -1 going left, so the contour steps
    // straight across at the turn. The two offset lines are parallel and have no corner point to
    // intersect.
    EXPECT_EQ(pts[1], zkPoint2D(10, 1));
    EXPECT_EQ(pts[2], zkPoint2D(10, -1));
}

TEST(zkStrokeOutline_v3, ShortIncomingSegmentPullsInnerCornerOntoItsStart)
{
    // A 135 degree turn after a segment of length 0.5: the inner offsets would meet at
    // (-1.914, 1), far behind the segment's start; the corner is pulled onto the line
    // across the stroke at (0, 0).
    double const h = std::sqrt(0.5);
    zkStrokeOutline_v3 const outline(polylinePath({{0, 0}, {0.5, 0}, {0.5 - 10 * h, 10 * h}}),
                                     flatPen(zkPenConstants_v3::kJoinBevel));
    bool pulled = false;
    for (zkPoint2D const& p : outline.getOutlinePath(0).getPoints()) {
        EXPECT_FALSE(std::fabs(p.x + 1.914214) < 1e-3 && std::fabs(p.y - 1.0) < 1e-3);
        // The second leg's inner offset line crosses x = 0 at y = 0.5 - 2h, about -0.914, and that
        // is where the corner has to be.
        pulled = pulled || (std::fabs(p.x) < 1e-9 && std::fabs(p.y - (0.5 - 2 * h)) < 1e-9);
    }
    EXPECT_TRUE(pulled);
}

TEST(zkStrokeOutline_v3, SubpathsGiveOnePathEachInOrder)
{
    zkPath2D path = polylinePath({{0, 0}, {10, 0}});
    path.moveTo(zkPoint2D(0, 20));
    path.lineTo(zkPoint2D(10, 20));
    zkStrokeOutline_v3 const outline(path, flatPen());
    ASSERT_EQ(outline.getNumOfOutlines(), 2u);
    expectBounds(outline.getOutlinePath(0).getBounds(), 0, -1, 10, 2);
    expectBounds(outline.getOutlinePath(1).getBounds(), 0, 19, 10, 2);
}

// A line closed onto itself must not leave its offsets for the next subpath.
TEST(zkStrokeOutline_v3, MoveLineCloseDoesNotLeakIntoNextSubpath)
{
    zkPath2D path = polylinePath({{0, 0}, {10, 0}}, true);
    path.moveTo(zkPoint2D(0, 20));
    path.lineTo(zkPoint2D(10, 20));
    zkStrokeOutline_v3 const outline(path, flatPen());
    ASSERT_EQ(outline.getNumOfOutlines(), 2u);
    expectBounds(outline.getOutlinePath(0).getBounds(), 0, -1, 10, 2);
    expectBounds(outline.getOutlinePath(1).getBounds(), 0, 19, 10, 2);
    // Offsets left over from the first subpath could show up here as a second contour.
    EXPECT_EQ(outline.getOutlinePath(1).getNumOfSubPaths(), 1u);
}

TEST(zkStrokeOutline_v3, SegmentAfterCloseStartsAtClosedStart)
{
    zkPath2D path = polylinePath({{0, 0}, {10, 0}, {10, 10}}, true);
    path.lineTo(zkPoint2D(0, -10));
    zkStrokeOutline_v3 const outline(path, flatPen());
    ASSERT_EQ(outline.getNumOfOutlines(), 2u);
    // Closing moves the current point back to (0, 0), so the last line runs from there to (0,
    // -10). Started from (10, 10), the box would be far wider than 2.
    expectBounds(outline.getOutlinePath(1).getBounds(), -1, -10, 2, 10);
}

TEST(zkStrokeOutline_v3, DegenerateInputsStayFinite)
{
    struct Case {
        char const* label;
        zkPath2D path;
        double area;
    };
    // Each path has a spot where a direction or an intersection is undefined: parallel legs never
    // meet, and a repeated point or control point gives a leg of length 0. Dividing by that length
    // would spread NaN through the contour. The expected areas are those of the plain shapes.
    zkPath2D straightQuadratic;
    straightQuadratic.moveTo(zkPoint2D(0, 0));
    straightQuadratic.quadraticTo(zkPoint2D(5, 0), zkPoint2D(10, 0));
    zkPath2D repeatedPoint = polylinePath({{0, 0}, {10, 0}, {10, 0}, {10, 10}});
    zkPath2D repeatedControl;
    repeatedControl.moveTo(zkPoint2D(0, 0));
    repeatedControl.cubicTo(zkPoint2D(0, 0), zkPoint2D(10, 0), zkPoint2D(10, 0));
    Case const cases[] = {
        {"parallel quadratic legs", straightQuadratic, 20.0},
        {"repeated point", repeatedPoint, 40.0},
        {"repeated cubic controls", repeatedControl, 20.0},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.label);
        zkStrokeOutline_v3 const outline(c.path, flatPen());
        ASSERT_EQ(outline.getNumOfOutlines(), 1u);
        for (zkPoint2D const& p : outline.getOutlinePath(0).getPoints())
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        EXPECT_NEAR(coveredArea(outline.getOutlinePath(0)), c.area, 1e-3);
    }
}

TEST(zkStrokeOutline_v3, CurveOutlineFollowsArc)
{
    // A quarter circle of radius 10 stroked 2 wide covers a quarter ring.
    zkPath2D path;
    path.moveTo(zkPoint2D(10, 0));
    path.arcTo(zkPoint2D(0, 10), 10.0, true);
    zkStrokeOutline_v3 const outline(path, flatPen());
    ASSERT_EQ(outline.getNumOfOutlines(), 1u);
    // A quarter of the area between radius 11 and radius 9, about 31.4. The tolerance is wide
    // because offset curves are approximated.
    double const ring = zkMath::kPi025 * (11.0 * 11.0 - 9.0 * 9.0);
    EXPECT_NEAR(coveredArea(outline.getOutlinePath(0)), ring, 0.1);
}

TEST(zkStrokeOutline_v3, TooFewPointsGiveNoOutline)
{
    zkPath2D single;
    single.moveTo(zkPoint2D(3, 3));
    // Neither an empty path nor a single move has a segment to outline, and the bounds are then
    // empty as well.
    for (zkPath2D const& path : {zkPath2D(), single}) {
        zkStrokeOutline_v3 const outline(path, flatPen());
        EXPECT_EQ(outline.getNumOfOutlines(), 0u);
        EXPECT_TRUE(outline.getOutlineBounds().isEmpty());
    }
}

TEST(zkStrokeOutline_v3, OutlinePathIndexIsChecked)
{
    zkStrokeOutline_v3 const outline(polylinePath({{0, 0}, {10, 0}}), flatPen());
    try {
        outline.getOutlinePath(1);
        FAIL() << "no exception";
    } catch (zkExceptionRuntime_v3 const& e) {
        EXPECT_EQ(e.getErrorID(), zkErrorConstants::kIndexOutOfRange);
    }
}

TEST(zkStrokeOutline_v3, CopiesKeepComputedOutlines)
{
    zkStrokeOutline_v3 const outline(polylinePath({{0, 0}, {10, 0}}), flatPen());
    EXPECT_EQ(outline.getNumOfOutlines(), 1u);
    // The target is built from another path, so outlines of its own surviving the assignment would
    // change the box.
    zkStrokeOutline_v3 copy(polylinePath({{0, 0}, {1, 1}, {2, 0}}), flatPen());
    copy = outline;
    EXPECT_EQ(copy.getNumOfOutlines(), 1u);
    expectBounds(copy.getOutlineBounds(), 0, -1, 10, 2);
}

TEST(zkStrokeOutline_v3, ClosedCircleGivesRing)
{
    // The bullet symbol's circle of radius 4, stroked 2 wide: a ring from radius 3 to 5.
    zkPath2D circle;
    // Two half circles around (4, 4); the outer radius of 5 gives a box from -1 to 9.
    circle.moveTo(zkPoint2D(4, 0));
    circle.arcTo(zkPoint2D(4, 8), 4.0, true);
    circle.arcTo(zkPoint2D(4, 0), 4.0, true);
    circle.close();
    zkStrokeOutline_v3 const outline(circle, flatPen());
    ASSERT_EQ(outline.getNumOfOutlines(), 1u);
    zkPath2D const& ring = outline.getOutlinePath(0);
    EXPECT_EQ(ring.getFillRule(), zkPath2D::kFillRuleEvenOdd);
    EXPECT_EQ(ring.getNumOfSubPaths(), 2u);
    // Offsetting the control polygons is an approximation: within 1 %.
    EXPECT_NEAR(coveredArea(ring), zkMath::kPi100 * (25.0 - 9.0), 0.5);
    expectBounds(flattenedBounds(ring), -1, -1, 10, 10, 0.05);
}
