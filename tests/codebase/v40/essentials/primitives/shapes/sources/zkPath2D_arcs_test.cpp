/*
 * Checks the arc, oval and wedge builders of zkPath2D against a small ellipse model of its own. A
 * typical test builds a path, reduces its verbs with shape(), and compares chosen points with
 * Ellipse::at() or Ellipse::radius(). Expected points come from angles and boxes and not from
 * stored output, so a different split of an arc into cubics leaves most checks valid. The
 * direction of travel is checked separately through turn(), because points on the right ellipse
 * can still be visited the wrong way round.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "zkArc2D.h"
#include "zkBezierCubic2D.h"
#include "zkPath2D.h"

using namespace zkGRAPH;

namespace {

long const M = zkPath2D::kVerbMoveTo;
long const L = zkPath2D::kVerbLineTo;
long const C = zkPath2D::kVerbCubicTo;
long const Z = zkPath2D::kVerbClose;

double const kPi = 3.141592653589793;

// Reference ellipse given by its bounding box, independent of the code under test. Both half axes
// must be non-zero, since radius() divides by them.
struct Ellipse {
    double left, top, width, height;

    double cx() const { return left + width / 2; }
    double cy() const { return top + height / 2; }
    // Angle 0 is the top of the box and angles grow clockwise with y pointing down: at(0) is (cx,
    // top) and at(kPi / 2) is the right end (left + width, cy). It is the parameter of the
    // ellipse, so on an unequal box it differs from the geometric angle of the ray.
    zkPoint2D at(double a) const
    {
        return zkPoint2D(cx() + width / 2 * std::sin(a), cy() - height / 2 * std::cos(a));
    }
    // The normalised radius of a point: 1 on the ellipse.
    double radius(zkPoint2D const& p) const
    {
        return std::hypot((p.x - cx()) / (width / 2), (p.y - cy()) / (height / 2));
    }
    Ellipse shrunk(double r) const
    {
        // Half of what is cut off goes to each side, which keeps the centre in place. For {10, 10,
        // 1, 1} and r = 0.5, k is 0.25 and the result is {10.25, 10.25, 0.5, 0.5}, still centred
        // on 10.5.
        double const k = (1 - r) / 2;
        return {left + width * k, top + height * k, width * r, height * r};
    }
};

// The verbs of a path with every run of cubics collapsed into one C.
std::vector<long> shape(zkPath2D const& path)
{
    std::vector<long> verbs;
    for (long verb : path.getVerbs()) {
        // A verb is dropped only when it and the last kept verb are both C, so {M, C, C, L, C}
        // becomes {M, C, L, C}. Two arcs separated by a line therefore stay visible as two.
        if (verb != C || verbs.empty() || verbs.back() != C)
            verbs.push_back(verb);
    }
    return verbs;
}

// Signed angle swept from a to b around the centre, for checking the direction of travel.
double turn(Ellipse const& e, zkPoint2D const& a, zkPoint2D const& b)
{
    // The cross product of the two centre offsets goes in as sine and the dot product as cosine,
    // so atan2 yields the signed angle between them, positive when clockwise with y down. The
    // result stays within half a turn either way, so callers pass neighbouring joints and not the
    // ends of a long arc.
    double const ax = a.x - e.cx(), ay = a.y - e.cy(), bx = b.x - e.cx(), by = b.y - e.cy();
    return std::atan2(ax * by - ay * bx, ax * bx + ay * by);
}

} // namespace

TEST(zkPath2DArcs, ArcsKeepTheirFlagsAndSizeTests)
{
    struct Case {
        char const* name;
        // Captureless lambdas convert to this plain function pointer, which keeps the table free
        // of state shared between cases.
        void (*build)(zkPath2D&);
        std::vector<long> shape;
    };
    // The last two arguments of the long addArc form are the start and end flags: with 1 the arc
    // opens with a move, 4 leaves it open and 5 appends the close. The same flat box gives nothing
    // through addArc but a curve through the seven-double arcTo, so the size test belongs to the
    // entry point and not to the conversion.
    Case const cases[] = {
        {"too flat", [](zkPath2D& p) { p.addArc(0, 0, 100, 0.00005, 0, 1, 0, 1, 4); }, {}},
        {"seven doubles convert anyway",
         [](zkPath2D& p) { p.arcTo(0, 0, 100, 0.00005, 0, 1, 0); }, {M, C}},
        {"move and close", [](zkPath2D& p) { p.addArc(0, 0, 100, 50, 0, 1, 0, 1, 5); },
         {M, C, Z}},
        {"rectangle arcTo joins by a line",
         [](zkPath2D& p) {
             p.moveTo({-10, -10});
             // The arc begins at the top of the box, (50, 0), away from the current point (-10,
             // -10), hence the L before the curve.
             p.arcTo(zkRect2D(0, 0, 100, 100), 0, 1, 0);
         },
         {M, L, C}},
        {"arcTo of doubles continues from the current point",
         [](zkPath2D& p) {
             p.moveTo({-10, -10});
             // Same box and angles as the rectangle form, but no joining line appears: the cubic
             // takes the current point as its start.
             p.arcTo(0, 0, 100, 100, 0, 1, 0);
         },
         {M, C}},
        {"oval after segments starts a closed sub-path",
         [](zkPath2D& p) {
             p.addLine(0, 0, 5, 5);
             p.addOval(zkRect2D(10, 10, 20, 30));
         },
         {M, L, M, C, Z}},
        {"oval narrower than the conversion allows",
         [](zkPath2D& p) { p.addOval(0, 0, 0.0005, 10); }, {}},
        {"zero arc", [](zkPath2D& p) { p.addArc(0, 0, 100, 100, 1, 0, 0, 1, 4); }, {}},
    };
    for (Case const& c : cases) {
        zkPath2D path;
        c.build(path);
        EXPECT_EQ(c.shape, shape(path)) << c.name;
    }
}

TEST(zkPath2DArcs, OvalIsFourCubicsOnTheEllipse)
{
    // Offsets and sizes all differ, so swapping x with y or left with width would show up.
    Ellipse const e{10, 20, 100, 60};
    zkPath2D path;
    path.addOval(e.left, e.top, e.width, e.height);
    EXPECT_EQ(std::vector<long>({M, C, C, C, C, Z}), path.getVerbs());
    // The oval starts at its right end, (10 + 100, 20 + 60 / 2). The last cubic comes back to that
    // point itself, so the close has no gap to bridge.
    EXPECT_EQ(zkPoint2D(110, 50), path.getPoint(0));
    EXPECT_EQ(zkPoint2D(110, 50), path.getPoints().back());
    EXPECT_NEAR(e.width, path.getBounds().getWidth(), 0.01);
    EXPECT_NEAR(e.height, path.getBounds().getHeight(), 0.01);
}

TEST(zkPath2DArcs, ArcObjectsCloseByTheirShape)
{
    Ellipse const e{0, 0, 100, 60};
    struct {
        long arcShape;
        std::vector<long> shape;
    } const cases[] = {{zkArc2D::kShapeOpen, {M, C}},
                       {zkArc2D::kShapePie, {M, C, L, Z}},
                       {zkArc2D::kShapeChord, {M, C, Z}}};
    for (auto const& c : cases) {
        zkArc2D const arc(e.left, e.top, e.width, e.height, 0.5, 2.0, 0.0, c.arcShape);
        zkPath2D const path(arc);
        EXPECT_EQ(c.shape, shape(path)) << c.arcShape;
        EXPECT_EQ(e.at(0.5), path.getPoint(0)) << c.arcShape;
        // A pie stores one more point than the other shapes, the centre reached by its L. Open and
        // chord both stop at the arc's end, 0.5 + 2.0 = 2.5, because the chord's straight edge is
        // drawn by the close, which stores no point.
        if (c.arcShape == zkArc2D::kShapePie) {
            EXPECT_EQ(zkPoint2D(e.cx(), e.cy()), path.getPoints().back());
        } else {
            EXPECT_EQ(e.at(2.5), path.getPoints().back()) << c.arcShape;
        }
    }
}

// An arc too small to draw has no curve, and none of its shapes adds anything: a pie must
// not become a line from the origin to the centre.
TEST(zkPath2DArcs, ArcObjectsTooSmallToDrawAddNothing)
{
    for (long arcShape : {zkArc2D::kShapeOpen, zkArc2D::kShapePie, zkArc2D::kShapeChord}) {
        for (double size : {0.0, 0.05}) {
            zkPath2D path;
            // With size 0.05 and an arc of 1.5 the product is 0.075, the same as for the inner arc
            // that counts as too short in the ring test further down.
            path.addArc(zkArc2D(zkRect2D(10, 20, size, size), 0.0, 1.5, 0.0, arcShape));
            EXPECT_TRUE(path.isEmpty()) << arcShape << " " << size;
        }
    }
}

TEST(zkPath2DArcs, EndPointArcsRunBetweenTheirEnds)
{
    zkPath2D path;
    // On an empty path the arc starts at the origin. The distance to (20, 0) is exactly twice the
    // radius, so the centre can only be (10, 0).
    path.arcTo(zkPoint2D(20, 0), 10, true);
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(zkPoint2D(0, 0), path.getPoint(0));
    EXPECT_EQ(zkPoint2D(20, 0), path.getPoints().back());
    EXPECT_EQ(M, path.getVerb(0));
    // A half circle of radius 10: every joint lies on the circle about (10, 0).
    for (unsigned long i = 0; i < path.getNumOfPoints(); i += 3)
        EXPECT_NEAR(10.0, path.getPoint(i).distance(zkPoint2D(10, 0)), 1e-6) << i;

    unsigned long const before = path.getNumOfPoints();
    path.arcTo(zkPoint2D(20, 0), 10, true);  // to the current point: nothing
    EXPECT_EQ(before, path.getNumOfPoints());

    // The ends are given explicitly here, so no current point is needed. The close adds a verb but
    // no point, which is why the last point is still the arc's end.
    zkPath2D fromStart;
    fromStart.addArc(zkPoint2D(0, 0), zkPoint2D(0, 20), zkPoint2D(10, 10), false, false, 0,
                     zkPath2D::kFirstPointMoveTo, zkPath2D::kLastPointClose);
    EXPECT_EQ(std::vector<long>({M, C, Z}), shape(fromStart));
    EXPECT_EQ(zkPoint2D(0, 0), fromStart.getPoint(0));
    EXPECT_EQ(zkPoint2D(0, 20), fromStart.getPoints().back());
}

// The arc's centre form and the arc conversion must turn the ellipse the same way, or a
// rotated arc misses its own end points.
TEST(zkPath2DArcs, RotatedEndPointArcsStayOnTheirEllipse)
{
    zkPoint2D const start(10, 20);
    zkPoint2D const end(60, 5);
    zkPoint2D const radii(40, 25);
    // Covers a negative angle, one beyond half a turn and an exact quarter turn, where the two
    // axes trade places.
    double const rotations[] = {0.7, -2.0, 3.5, kPi / 2};
    for (double rotation : rotations) {
        // Counts through the four flag pairs: bit 0 is large and bit 1 is sweep, so 2 means a
        // small arc with sweep.
        for (int flags = 0; flags < 4; ++flags) {
            bool const large = (flags & 1) != 0;
            bool const sweep = (flags & 2) != 0;
            std::string const what = std::to_string(rotation) + (large ? " large" : " small") +
                                     (sweep ? " sweep" : "");
            zkPath2D path;
            path.addArc(start, end, radii, large, sweep, rotation, zkPath2D::kFirstPointMoveTo,
                        zkPath2D::kLastPointRegular);
            ASSERT_EQ(std::vector<long>({M, C}), shape(path)) << what;
            EXPECT_EQ(start, path.getPoint(0)) << what;
            EXPECT_EQ(end, path.getPoints().back()) << what;

            // Every joint lies on the rotated ellipse that the arc itself describes.
            zkArc2D const arc(start, end, radii, large, sweep, rotation, zkArc2D::kShapeOpen);
            // Centre and half axes are read back from the arc and not taken from radii, because
            // the given radii may not reach both ends. At kPi / 2 half the chord is (25, -7.5),
            // which in units of the radii is 25 / 25 and 7.5 / 40, together about 1.017 and so
            // more than 1.
            double const cx = arc.getLeft() + arc.getWidth() / 2;
            double const cy = arc.getTop() + arc.getHeight() / 2;
            double const c = std::cos(rotation);
            double const s = std::sin(rotation);
            // A cubic stores two control points and then its end, so the joints sit at 0, 3, 6 and
            // so on. The points between them are handles, which lie off the curve.
            for (unsigned long i = 0; i < path.getNumOfPoints(); i += 3) {
                zkPoint2D const p = path.getPoint(i);
                // Turns the offset from the centre back by the rotation, then scales by the half
                // axes. A point on the ellipse ends up on the unit circle, whatever the rotation.
                double const u = ((p.x - cx) * c + (p.y - cy) * s) / (arc.getWidth() / 2);
                double const v = ((p.y - cy) * c - (p.x - cx) * s) / (arc.getHeight() / 2);
                EXPECT_NEAR(1.0, std::hypot(u, v), 1e-9) << what << " joint " << i;
            }
        }
    }
}

TEST(zkPath2DArcs, ArcToStartsAtTheCurrentPoint)
{
    zkPath2D path;
    path.moveTo({0, 0});
    path.lineTo({10, 0});
    path.arcTo(zkPoint2D(30, 0), 10, true);
    ASSERT_EQ(std::vector<long>({M, L, C}), shape(path));
    EXPECT_EQ(zkPoint2D(30, 0), path.getPoints().back());
    // A half circle about (20, 0), over the top: the sweep runs clockwise on a y-down device.
    for (unsigned long i = 1; i < path.getNumOfPoints(); i += 3) {
        // The joints start at index 1 here: point 0 is the move, and point 1, the end of the line,
        // is also the start of the arc.
        EXPECT_NEAR(10.0, path.getPoint(i).distance(zkPoint2D(20, 0)), 1e-6) << i;
        EXPECT_LE(path.getPoint(i).y, 1e-9) << i;
    }
}

TEST(zkPath2DArcs, PieWedgesCloseAtTheCentre)
{
    Ellipse const e{0, 0, 200, 100};
    struct {
        char const* name;
        double start, arc;
    } const cases[] = {{"clockwise", 0.3, 1.2}, {"counter-clockwise", 2.0, -2.5},
                       {"whole turn", 0.0, 2 * kPi}};
    for (auto const& c : cases) {
        zkPath2D path;
        // A last argument of 0 asks for a full pie without an inner ellipse.
        path.addWedge(zkRect2D(e.left, e.top, e.width, e.height), c.start, c.arc, 0.0);
        EXPECT_EQ(std::vector<long>({M, C, L, Z}), shape(path)) << c.name;
        EXPECT_EQ(e.at(c.start), path.getPoint(0)) << c.name;
        std::vector<zkPoint2D> const& points = path.getPoints();
        // The line to the centre comes after the curve, so the arc's end is the last point but
        // one. For the counter-clockwise case it lies at 2.0 - 2.5 = -0.5.
        EXPECT_EQ(e.at(c.start + c.arc), points[points.size() - 2]) << c.name;
        EXPECT_EQ(zkPoint2D(e.cx(), e.cy()), points.back()) << c.name;
        // The product is positive when the first cubic turns the same way as the arc's sign. The
        // arc's two ends would not do for this, since they coincide for the whole turn.
        EXPECT_GT(turn(e, points[0], points[3]) * c.arc, 0.0) << c.name;
    }
}

TEST(zkPath2DArcs, PieWedgeWithoutArcStillReachesTheCentre)
{
    zkPath2D empty;
    // The box is too narrow for a curve, yet unlike a pie built from a zkArc2D the wedge still
    // adds its line to the centre and the close. The line starts at the origin because the path
    // was empty.
    empty.addWedge(0, 0, 0.00005, 100, 0, 1, 0);
    EXPECT_EQ(std::vector<long>({M, L, Z}), empty.getVerbs());
    EXPECT_EQ(zkPoint2D(0, 0), empty.getPoint(0));
    EXPECT_EQ(zkPoint2D(0.000025, 50), empty.getPoint(1));

    zkPath2D flat;
    flat.moveTo({5, 5});
    flat.lineTo({6, 5});
    // An arc of 0 gives no curve either. The wedge adds no move of its own, so its line runs on
    // from (6, 5) and the close belongs to the sub-path already begun.
    flat.addWedge(0, 0, 100, 100, 1, 0, 0);
    EXPECT_EQ(std::vector<long>({M, L, L, Z}), flat.getVerbs());
}

TEST(zkPath2DArcs, RingSegmentsRunOutForwardAndInBackward)
{
    Ellipse const outer{0, 0, 200, 100};
    struct {
        char const* name;
        double start, arc, ratio;
    } const cases[] = {{"half ring", 0.3, 1.2, 0.5},
                       {"thin ring backwards", 4.0, -3.0, 0.9},
                       {"almost a disc", 1.0, 5.0, 0.001}};
    for (auto const& c : cases) {
        Ellipse const inner = outer.shrunk(c.ratio);
        zkPath2D path;
        path.addWedge(outer.left, outer.top, outer.width, outer.height, c.start, c.arc, c.ratio);
        // Must stop the test on a mismatch: the index arithmetic below relies on exactly one L
        // between the two curves.
        ASSERT_EQ(std::vector<long>({M, C, L, C, Z}), shape(path)) << c.name;
        std::vector<long> const& verbs = path.getVerbs();
        std::vector<zkPoint2D> const& points = path.getPoints();
        unsigned long const line = std::find(verbs.begin(), verbs.end(), L) - verbs.begin();
        // Verb 0 is the move and the verbs up to the line are cubics with three points apiece.
        // With two outer cubics the line is verb 3 and the outer arc ends at point 6; point 7 is
        // the line's end, where the inner arc starts.
        unsigned long const outerEnd = 3 * (line - 1);  // index of the last outer point
        EXPECT_EQ(outer.at(c.start), points[0]) << c.name;
        EXPECT_EQ(outer.at(c.start + c.arc), points[outerEnd]) << c.name;
        EXPECT_EQ(inner.at(c.start + c.arc), points[outerEnd + 1]) << c.name;
        // The inner arc runs back to the start angle, so the close draws the second straight side.
        EXPECT_EQ(inner.at(c.start), points.back()) << c.name;
        for (unsigned long i = 0; i <= outerEnd; i += 3)
            EXPECT_NEAR(1.0, outer.radius(points[i]), 1e-9) << c.name << " outer " << i;
        for (unsigned long i = outerEnd + 1; i < points.size(); i += 3)
            EXPECT_NEAR(1.0, inner.radius(points[i]), 1e-9) << c.name << " inner " << i;
        // Outer forwards in the arc's sense, inner backwards.
        EXPECT_GT(turn(outer, points[0], points[3]) * c.arc, 0.0) << c.name;
        // Measured on the inner arc's first cubic. The centre is shared, so the outer ellipse
        // serves for the angle, and a negative product means travel against the arc's sign.
        EXPECT_LT(turn(outer, points[outerEnd + 1], points[outerEnd + 4]) * c.arc, 0.0)
            << c.name;
    }
}

TEST(zkPath2DArcs, RingWithAnInnerArcTooShortEndsOnTheInnerEllipse)
{
    Ellipse const outer{10, 10, 1, 1};
    Ellipse const inner = outer.shrunk(0.5);
    zkPath2D path;
    // 1 x 0.15 is long enough to draw; the inner 0.5 x 0.15 is not.
    path.addWedge(outer.left, outer.top, outer.width, outer.height, 0.2, 0.15, 0.5);
    // The line still goes to the inner ellipse at the end angle, 0.2 + 0.15 = 0.35, and the close
    // replaces the missing inner curve.
    EXPECT_EQ(std::vector<long>({M, C, L, Z}), shape(path));
    EXPECT_EQ(inner.at(0.35), path.getPoints().back());
    EXPECT_TRUE(std::isfinite(path.getLength()));

    zkPath2D none;
    none.addWedge(0, 0, 0.5, 0.5, 0.2, 0.15, 0.5);  // the outer arc is too short as well
    EXPECT_TRUE(none.isEmpty());
}

TEST(zkPath2DArcs, RatiosAtOrAboveOneAddNothing)
{
    // Just below 1 already counts as too thin, while 0.9 still gives a ring above. NaN needs its
    // own case because comparisons such as ratio >= 1 are false for it, so a simple upper limit
    // would let it through.
    double const ratios[] = {0.9999, 1.0, 2.0, std::numeric_limits<double>::quiet_NaN()};
    for (double ratio : ratios) {
        zkPath2D path;
        path.addWedge(0, 0, 100, 100, 0, 1, ratio);
        EXPECT_TRUE(path.isEmpty()) << ratio;
    }
}
