/*
 * Checks the core of zkPath2D: building verbs and points, reading them back, measuring,
 * transforming, comparing and printing. A path is a list of verbs beside a list of points, where a
 * move or line uses one point, a quadratic two, a cubic three and a close none. Many tests rest on
 * that count, and some use set() to load both lists directly and so reach states the builders
 * would not produce. The 3-4-5 triangle serves as the common sample because its length and bounds
 * are whole numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "zkBezierCubic2D.h"
#include "zkBezierQuadratic2D.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkLineArray2D.h"
#include "zkPath2D.h"
#include "zkRectArray2D.h"
#include "zkTransform2D.h"

#include "../../../zkPointTestSupport.h"

using namespace zkGRAPH;
using zkPointTest::expectPoints;

namespace {

long const M = zkPath2D::kVerbMoveTo;
long const L = zkPath2D::kVerbLineTo;
long const Q = zkPath2D::kVerbQuadraticTo;
long const C = zkPath2D::kVerbCubicTo;
long const Z = zkPath2D::kVerbClose;

double const kPi = 3.141592653589793;

// Four verbs but three points, as the close stores none. The edges are 3 and 4 long and the close
// draws the 5, for a length of 12.
zkPath2D triangle()
{
    zkPath2D path;
    path.moveTo({0, 0});
    path.lineTo({3, 0});
    path.lineTo({3, 4});
    path.close();
    return path;
}

} // namespace

TEST(zkPath2D, BuildsVerbsAndPoints)
{
    struct Case {
        char const* name;
        // Receives an empty path, so each case shows what its calls do from the very start.
        void (*build)(zkPath2D&);
        std::vector<long> verbs;
        std::vector<zkPoint2D> points;
    };
    Case const cases[] = {
        {"line on an empty path starts at the origin", [](zkPath2D& p) { p.lineTo({5, 5}); },
         {M, L}, {{0, 0}, {5, 5}}},
        {"moves collapse",
         [](zkPath2D& p) {
             p.moveTo({1, 1});
             p.moveTo({2, 2});
         },
         {M}, {{2, 2}}},
        {"a move to the last point is dropped",
         [](zkPath2D& p) {
             p.moveTo({0, 0});
             p.lineTo({4, 4});
             // The distance of 0.0005 is within the tolerance for equal points, so this counts as
             // a move to where the path already is.
             p.moveTo({4.0005, 4});
         },
         {M, L}, {{0, 0}, {4, 4}}},
        {"after a close the last point is the segment end",
         [](zkPath2D& p) {
             p.moveTo({0, 0});
             p.lineTo({4, 0});
             p.close();
             // The close does not reset the last stored point, which is still (4, 0), so this move
             // is dropped. The next one goes to the sub-path's start, which counts as new, and is
             // kept.
             p.moveTo({4, 0});
             p.moveTo({0, 0});
         },
         {M, L, Z, M}, {{0, 0}, {4, 0}, {0, 0}}},
        {"curves",
         [](zkPath2D& p) {
             p.quadraticTo({1, 2}, {3, 4});
             p.cubicTo({5, 6}, {7, 8}, {9, 10});
             p.close();
             // The second close has no segment after the first and adds nothing.
             p.close();
         },
         {M, Q, C, Z}, {{0, 0}, {1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}}},
        {"zero-length lines are kept",
         [](zkPath2D& p) {
             p.moveTo({1, 1});
             p.lineTo({1, 1});
         },
         {M, L}, {{1, 1}, {1, 1}}},
        {"line helpers",
         [](zkPath2D& p) {
             p.addLine(0, 0, 1, 1);
             // Starts where the previous line ended, so no move is inserted and the two lines
             // share a sub-path.
             p.addLine(zkLine2D(zkPoint2D(1, 1), zkPoint2D(2, 0)));
             p.addPoint(7, 7);
         },
         {M, L, L, M}, {{0, 0}, {1, 1}, {2, 0}, {7, 7}}},
        {"rectangles", [](zkPath2D& p) { p.addRect(0, 0, 10, 5); }, {M, L, L, L, Z},
         {{0, 0}, {0, 5}, {10, 5}, {10, 0}}},
        {"flat rectangles are skipped", [](zkPath2D& p) { p.addRect(0, 0, 10, 0.00005); }, {},
         {}},
    };
    for (Case const& c : cases) {
        zkPath2D path;
        c.build(path);
        // Verbs must match exactly, points within a small rounding allowance.
        EXPECT_EQ(c.verbs, path.getVerbs()) << c.name;
        expectPoints(c.points, path.getPoints(), 1e-12, c.name);
    }
}

TEST(zkPath2D, CloseOnlyAfterASegment)
{
    zkPath2D path;
    // A close needs a drawn segment since the last move or close. The return value tells whether
    // one was added.
    EXPECT_FALSE(path.close());
    path.moveTo({1, 1});
    EXPECT_FALSE(path.close());
    path.lineTo({2, 2});
    EXPECT_TRUE(path.close());
    EXPECT_FALSE(path.close());
    EXPECT_EQ(zkPath2D::kVerbClose, path.getLastVerb());
    EXPECT_EQ(zkPath2D::kVerbUnknown, zkPath2D().getLastVerb());
}

TEST(zkPath2D, FillRulesAreKnownRules)
{
    struct {
        // Values other than 0 and 1 are stored as 0, by the constructor and the setter alike.
        long given;
        long stored;
    } const cases[] = {{0, 0}, {1, 1}, {7, 0}, {-1, 0}, {2, 0}};
    for (auto const& c : cases) {
        zkPath2D constructed(c.given);
        EXPECT_EQ(c.stored, constructed.getFillRule()) << c.given;
        zkPath2D path;
        path.setFillRule(c.given);
        EXPECT_EQ(c.stored, path.getFillRule()) << c.given;
        std::string const text = constructed.serialize(2, 3, 1, 0, zkString_v3()).getStringSTL();
        EXPECT_NE(std::string::npos, text.find("nonzero")) << text;
    }
    EXPECT_EQ(zkPath2D::kFillRuleNonZero, zkPath2D().getFillRule());
}

TEST(zkPath2D, RecognisesRectangles)
{
    // Either winding counts, and a fifth line back to the start is as good as a close. Four verbs
    // alone are not enough, and a rectangle shrunk to a single point still passes.
    struct {
        char const* name;
        std::vector<long> verbs;
        std::vector<zkPoint2D> points;
        bool isRect;
    } const cases[] = {
        {"closed", {M, L, L, L, Z}, {{0, 0}, {0, 5}, {10, 5}, {10, 0}}, true},
        {"other winding", {M, L, L, L, Z}, {{0, 0}, {10, 0}, {10, 5}, {0, 5}}, true},
        {"line back to the start", {M, L, L, L, L}, {{0, 0}, {0, 5}, {10, 5}, {10, 0}, {0, 0}},
         true},
        {"line elsewhere", {M, L, L, L, L}, {{0, 0}, {0, 5}, {10, 5}, {10, 0}, {1, 0}}, false},
        {"four verbs", {M, L, L, L}, {{0, 0}, {0, 5}, {10, 5}, {10, 0}}, false},
        {"slanted", {M, L, L, L, Z}, {{0, 0}, {1, 5}, {11, 5}, {10, 0}}, false},
        {"degenerate", {M, L, L, L, Z}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}, true},
    };
    for (auto const& c : cases) {
        zkPath2D path;
        // Loads the lists as they are, which allows outlines that addRect() would skip, such as
        // the one with no extent.
        path.set(c.verbs, c.points);
        EXPECT_EQ(c.isRect, path.isRect()) << c.name;
    }
    EXPECT_TRUE(zkPath2D(zkRect2D(1, 2, 3, 4)).isRect());
}

TEST(zkPath2D, ConstructsFromShapes)
{
    zkPath2D const point(zkPoint2D(1, 2));
    EXPECT_EQ(std::vector<long>({M}), point.getVerbs());
    zkPath2D const line(zkLine2D(zkPoint2D(1, 2), zkPoint2D(3, 4)));
    EXPECT_EQ(std::vector<long>({M, L}), line.getVerbs());

    zkRectArray2D rects;
    rects.add(zkRect2D(0, 0, 1, 1));
    rects.add(zkRect2D(5, 5, 0, 2));  // no size test
    zkPath2D const fromRects(rects);
    // The second rectangle has width 0 and would be skipped by addRect(), but the array form keeps
    // it. Two rectangles give 2 * 4 points.
    EXPECT_EQ(std::vector<long>({M, L, L, L, Z, M, L, L, L, Z}), fromRects.getVerbs());
    EXPECT_EQ(8u, fromRects.getNumOfPoints());

    zkLineArray2D lines;
    lines.add(zkLine2D(zkPoint2D(0, 0), zkPoint2D(1, 0)));
    lines.add(zkLine2D(zkPoint2D(1, 0), zkPoint2D(2, 0)));
    zkPath2D const fromLines(lines);
    // The second line starts where the first one ends, yet it gets its own move. Arrays keep their
    // lines apart, unlike repeated addLine() calls.
    EXPECT_EQ(std::vector<long>({M, L, M, L}), fromLines.getVerbs());
    EXPECT_EQ(2u, fromLines.getNumOfSubPaths());

    // The caller owns the object that clone() returns, so it goes straight into a unique_ptr.
    std::unique_ptr<zkPath2D> const copy(fromRects.clone());
    EXPECT_EQ(fromRects, *copy);
}

TEST(zkPath2D, AppendsPointListsByTheirFlags)
{
    // Seven points fit both kinds of curve: 1 + 2 * 3 for two cubics and 1 + 3 * 2 for three
    // quadratics.
    std::vector<zkPoint2D> const seven = {{0, 0}, {1, 1}, {2, 1}, {3, 0},
                                          {4, -1}, {5, -1}, {6, 0}};
    struct {
        char const* name;
        unsigned long count;
        long startFlag, endFlag;
        std::vector<long> verbs;
    } const cases[] = {
        {"move, regular", 7, zkPath2D::kFirstPointMoveTo, zkPath2D::kLastPointRegular,
         {M, L, M, C, C}},
        {"line, close", 7, zkPath2D::kFirstPointLineTo, zkPath2D::kLastPointClose,
         {M, L, L, C, C, Z}},
        {"ignore", 7, zkPath2D::kFirstPointIgnore, zkPath2D::kLastPointRegular, {M, L, C, C}},
        {"last point ignored", 7, zkPath2D::kFirstPointMoveTo, zkPath2D::kLastPointIgnore,
         {M, L, M, C}},
        {"spare points unused", 6, zkPath2D::kFirstPointMoveTo, zkPath2D::kLastPointRegular,
         {M, L, M, C}},
        {"too few points", 3, zkPath2D::kFirstPointMoveTo, zkPath2D::kLastPointClose, {M, L}},
    };
    for (auto const& c : cases) {
        zkPath2D path;
        // Gives the path a current point away from the list, so the three start flags lead to
        // different verbs.
        path.addLine(-5, -5, -4, -4);
        // Dropping the last of seven points leaves six, enough for one cubic with two to spare,
        // the same as passing six. Three points cannot form a cubic, and then neither the move nor
        // the requested close is added.
        path.addCubicBezier(std::vector<zkPoint2D>(seven.begin(), seven.begin() + c.count),
                            c.startFlag, c.endFlag);
        EXPECT_EQ(c.verbs, path.getVerbs()) << c.name;
    }

    zkPath2D path;
    path.addQuadraticBezier(seven, zkPath2D::kFirstPointMoveTo, zkPath2D::kLastPointClose);
    EXPECT_EQ(std::vector<long>({M, Q, Q, Q, Z}), path.getVerbs());
    path.reset();
    // Takes two points from the list, one short of a quadratic, so nothing is added.
    path.addQuadraticBezier(zkBezierQuadratic2D(seven, 0, 2), zkPath2D::kFirstPointMoveTo,
                            zkPath2D::kLastPointClose);
    EXPECT_TRUE(path.isEmpty());
}

TEST(zkPath2D, ReplaysOtherPaths)
{
    zkPath2D path = triangle();
    zkPath2D other(zkPath2D::kFillRuleEvenOdd);
    other.moveTo({10, 10});
    other.quadraticTo({11, 12}, {13, 10});
    // The verbs are replayed with their own move, and the receiver keeps its own fill rule.
    path.addPath(other);
    EXPECT_EQ(std::vector<long>({M, L, L, Z, M, Q}), path.getVerbs());
    EXPECT_EQ(zkPath2D::kFillRuleNonZero, path.getFillRule());

    // Appending a path to itself doubles it.
    zkPath2D self = triangle();
    // Source and target are the same lists here, so the replay has to stop after the four verbs
    // that were there at the start, although the lists grow meanwhile.
    self.addPath(self);
    EXPECT_EQ(std::vector<long>({M, L, L, Z, M, L, L, Z}), self.getVerbs());
}

TEST(zkPath2D, CountsSubPaths)
{
    zkPath2D path;
    EXPECT_EQ(0u, path.getNumOfSubPaths());
    // The path begins with a line and no move. That line still counts as a sub-path, and the later
    // move starts the second.
    path.set({L, M, L}, {{1, 1}, {2, 2}, {3, 3}});
    EXPECT_EQ(2u, path.getNumOfSubPaths());
    EXPECT_FALSE(path.doesContainBeziers());
    // Measured from the last point (3, 3): a difference of 0.001 is still the same point and 0.002
    // is not. On an empty path there is nothing to compare with, so the point is new.
    EXPECT_TRUE(path.isNewPoint({3, 3.002}));
    EXPECT_FALSE(path.isNewPoint({3, 3.001}));
    EXPECT_TRUE(zkPath2D().isNewPoint({0, 0}));
}

TEST(zkPath2D, MeasuresSubPathLengths)
{
    struct {
        char const* name;
        std::vector<long> verbs;
        std::vector<zkPoint2D> points;
        std::vector<double> lengths;
    } const cases[] = {
        {"two sub-paths", {M, L, M, L}, {{0, 0}, {3, 4}, {10, 0}, {10, 2}}, {5, 2}},
        {"trailing move", {M, L, M}, {{0, 0}, {3, 4}, {9, 9}}, {5, 0}},
        {"closed triangle", {M, L, L, Z}, {{0, 0}, {3, 0}, {3, 4}}, {12}},
        {"empty", {}, {}, {0}},
        {"cubic", {M, C}, {{0, 0}, {10, 0}, {20, 0}, {30, 0}}, {30}},
        {"quadratic and line", {M, Q, L}, {{0, 0}, {5, 0}, {10, 0}, {10, 5}}, {15}},
    };
    for (auto const& c : cases) {
        zkPath2D path;
        // A trailing move has an entry of its own with length 0, and an empty path reports a
        // single 0 and not an empty list. The triangle's 12 includes the edge drawn by the close.
        path.set(c.verbs, c.points);
        std::vector<double> const& lengths = path.getSubPathLengths();
        // Fatal, because the loop below reads the expected list by the index of the actual one.
        ASSERT_EQ(c.lengths.size(), lengths.size()) << c.name;
        double total = 0;
        for (unsigned long i = 0; i < lengths.size(); ++i) {
            EXPECT_NEAR(c.lengths[i], lengths[i], 1e-9) << c.name << " " << i;
            total += c.lengths[i];
        }
        EXPECT_NEAR(total, path.getLength(), 1e-9) << c.name;
    }
}

TEST(zkPath2D, BoundsFollowTheCurves)
{
    zkPath2D bulge;
    bulge.moveTo({0, 0});
    bulge.cubicTo({0, 100}, {100, 100}, {100, 0});
    zkRect2D const b = bulge.getBounds();
    EXPECT_NEAR(0, b.getLeft(), 1e-9);
    EXPECT_NEAR(100, b.getWidth(), 1e-9);
    // The handles reach y = 100 but the curve does not: y is 300 * t * (1 - t), which peaks at 75
    // for t = 0.5. Bounds taken from the control points would fail here.
    EXPECT_NEAR(75, b.getHeight(), 0.4);

    zkPath2D negative;
    negative.moveTo({-100, -10});
    negative.quadraticTo({-50, -110}, {-10, -10});
    zkRect2D const n = negative.getBounds();
    // The whole curve lies at negative coordinates, so bounds that start from a zero rectangle
    // would wrongly reach up to 0.
    EXPECT_LT(n.getRight(), 0.0);
    EXPECT_LT(n.getBottom(), 0.0);
    // At t = 0.5 the curve is at -10 / 4 - 110 / 2 - 10 / 4 = -60.
    EXPECT_NEAR(-60, n.getTop(), 0.4);
    EXPECT_NEAR(90, negative.getSize().getWidth(), 1e-9);

    EXPECT_EQ(zkRect2D(0, 0, 3, 4), triangle().getBounds());
    EXPECT_EQ(zkRect2D(), zkPath2D().getBounds());
}

TEST(zkPath2D, TransformsPointsAndCaches)
{
    zkPath2D path = triangle();
    // Asking for the length before the path is moved and scaled gives a remembered value the
    // chance to go stale. It must stay 12 after the translation and become 24 after scaling by 2.
    EXPECT_DOUBLE_EQ(12.0, path.getLength());
    path.translate(10, 20);
    EXPECT_EQ(zkRect2D(10, 20, 3, 4), path.getBounds());
    EXPECT_DOUBLE_EQ(12.0, path.getLength());
    // Back to the origin first, so that scaling leaves the corner (0, 0) in place.
    path.translateX(-10);
    path.translateY(-20);
    path.scale(2, 2);
    EXPECT_DOUBLE_EQ(24.0, path.getLength());
    EXPECT_EQ(zkRect2D(0, 0, 6, 8), path.getBounds());

    zkTransform2D shift;
    shift.setToTranslation(1, 1);
    path.transform(shift);
    EXPECT_EQ(zkPoint2D(1, 1), path.getPoint(0));

    zkPath2D turned = triangle();
    // A quarter turn takes (x, y) to (-y, x), so (3, 4) lands on (-4, 3).
    turned.rotate(kPi / 2, zkPoint2D(0, 0));
    expectPoints({{0, 0}, {0, 3}, {-4, 3}}, turned.getPoints(), 1e-9);

    zkPath2D aboutCentre = triangle();
    // Without a given centre the path turns about the middle of its bounds, (1.5, 2), so half a
    // turn swaps (0, 0) and (3, 4).
    aboutCentre.rotate(kPi);
    expectPoints({{3, 4}, {0, 4}, {0, 0}}, aboutCentre.getPoints(), 1e-9);

    zkPath2D single(zkPoint2D(5, 5));
    single.rotate(1.0);
    EXPECT_EQ(zkPoint2D(5, 5), single.getPoint(0));
}

TEST(zkPath2D, ComparesWithThePointTolerance)
{
    zkPath2D a = triangle();
    zkPath2D b = triangle();
    // Measures just one of the two paths, so a remembered length must not count as a difference.
    b.getLength();
    EXPECT_TRUE(a == b);
    b.translate(0.001, 0);
    EXPECT_TRUE(a == b);
    // Two shifts of 0.001 add up to 0.002, which is beyond the tolerance.
    b.translate(0.001, 0);
    EXPECT_TRUE(a != b);
    zkPath2D c = triangle();
    c.setFillRule(zkPath2D::kFillRuleEvenOdd);
    EXPECT_TRUE(a != c);
    zkPath2D d = triangle();
    d.lineTo({0, 0});
    EXPECT_TRUE(a != d);
}

TEST(zkPath2D, ReportsBadIndexes)
{
    zkPath2D const path = triangle();
    EXPECT_EQ(Z, path.getVerb(3));
    struct {
        char const* function;
        bool verb;
        unsigned long index;
    } const cases[] = {{"getVerb", true, 4}, {"getPoint", false, 3}};
    for (auto const& c : cases) {
        try {
            if (c.verb)
                path.getVerb(c.index);
            else
                path.getPoint(c.index);
            // Reached when no exception was thrown.
            FAIL() << c.function;
        } catch (zkException const& e) {
            EXPECT_EQ(zkErrorConstants::kIndexOutOfRange, e.getErrorID());
            EXPECT_STREQ(c.function, e.getFunctionName());
        }
    }
}

TEST(zkPath2D, HasNoHitTests)
{
    zkPath2D const path = triangle();
    // The point and the small rectangle do lie inside the triangle, and the large one covers it.
    // The answers are false because a path does not test its geometry here, so callers cannot use
    // them to tell inside from outside.
    EXPECT_FALSE(path.isWithin({1, 1}));
    EXPECT_FALSE(path.doesEnclose(zkRect2D(1, 1, 0.1, 0.1)));
    EXPECT_FALSE(path.doesIntersect(zkRect2D(0, 0, 10, 10)));
}

TEST(zkPath2D, PrintsOneLinePerVerb)
{
    EXPECT_EQ("[empty]", zkPath2D().toString("%1 %2", "|u|", 0).getStringSTL());
    std::string const text = triangle().toString("%1 %2", "|u|", 0).getStringSTL();
    // Searches for fragments and not the whole text, which leaves the rest of the layout free to
    // change.
    EXPECT_NE(std::string::npos, text.find("[MoveTo]:  2")) << text;
    EXPECT_NE(std::string::npos, text.find("[LineTo]:  3")) << text;
    EXPECT_NE(std::string::npos, text.find("[Close]:   1")) << text;
}
