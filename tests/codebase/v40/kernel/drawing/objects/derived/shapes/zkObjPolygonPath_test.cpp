/*
 * Checks polygons, polylines and free paths: the verbs that join their points, whether the outline
 * is closed, and which fill rule it carries. An element without points or data is expected to give
 * an empty path. One test feeds in more points than a polygon may hold and expects the list to be
 * cut. Copies are checked after their sources are destroyed, including members that the finished
 * outline does not show.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "zkObjPath2D.h"
#include "zkObjPolygon2D.h"
#include "zkObjPolyline2D.h"
#include "zkSerialize.h"

#include "../../zkObjectTestSupport.h"

using namespace zkGRAPH;
using zkObjectTest::Drawing;

namespace {

// Wraps the list in a call because the preprocessor splits macro arguments at commas inside bare
// braces, but not inside parentheses.
std::vector<long> verbs(std::initializer_list<long> list)
{
    return std::vector<long>(list);
}

} // namespace

TEST(zkObjPolygon2D, ClosedThroughItsPointsWithItsFillRule)
{
    Drawing drawing("<polygon points='0 0 10 0 10 10'/>"
                    "<polygon points='0 0 10 0 10 10' fill_rule='evenodd'/>"
                    "<polygon/><polygon points='0 0 10 0 10 10' shape='smooth(0.5)'/>");
    auto const polygon = drawing.build<zkObjPolygon2D>(0);
    EXPECT_EQ(polygon->getClassID(), zkObj_ABC::kPolygon2D);
    using P = zkPath2D;
    // Three points need one move and two lines; the closing verb draws the third side, so the
    // first point is not repeated.
    EXPECT_EQ(polygon->getPath().getVerbs(),
              verbs({P::kVerbMoveTo, P::kVerbLineTo, P::kVerbLineTo, P::kVerbClose}));
    // Non-zero is what a polygon gets when its markup names no fill rule.
    EXPECT_EQ(polygon->getPath().getFillRule(), P::kFillRuleNonZero);
    EXPECT_EQ(polygon->getBounds(), zkRect2D(0, 0, 10, 10));
    EXPECT_EQ(drawing.build<zkObjPolygon2D>(1)->getPath().getFillRule(), P::kFillRuleEvenOdd);

    // Without points there is not even a starting move, and the bounds stay empty too.
    auto const empty = drawing.build<zkObjPolygon2D>(2);
    EXPECT_TRUE(empty->getPath().isEmpty());
    EXPECT_TRUE(empty->getBounds().isEmpty());

    // Another polygon shape joins the same points with curves.
    auto const smooth = drawing.build<zkObjPolygon2D>(3);
    std::vector<long> const& smoothVerbs = smooth->getPath().getVerbs();
    // Only the presence of a cubic curve is required, which leaves the number and order of the
    // curves open.
    EXPECT_NE(std::find(smoothVerbs.begin(), smoothVerbs.end(), P::kVerbCubicTo),
              smoothVerbs.end());
}

TEST(zkObjPolyline2D, OpenThroughItsPoints)
{
    // The second polyline repeats its first point, 0 0, at the end.
    Drawing drawing("<polyline points='0 0 10 0 10 10'/><polyline points='0 0 10 0 10 10 0 0'/>"
                    "<polyline/>");
    auto const polyline = drawing.build<zkObjPolyline2D>(0);
    using P = zkPath2D;
    EXPECT_EQ(polyline->getClassID(), zkObj_ABC::kPolyline2D);
    // The same three points as the polygon above, but without the closing verb.
    EXPECT_EQ(polyline->getPath().getVerbs(),
              verbs({P::kVerbMoveTo, P::kVerbLineTo, P::kVerbLineTo}));
    EXPECT_EQ(polyline->getPoints().size(), 3u);
    // Ending where it began, it comes out closed.
    EXPECT_EQ(drawing.build<zkObjPolyline2D>(1)->getPath().getVerbs().back(), P::kVerbClose);
    EXPECT_TRUE(drawing.build<zkObjPolyline2D>(2)->getPath().isEmpty());
}

TEST(zkObjPath2D, ItsOwnFillRuleDecides)
{
    Drawing drawing("<path data='M 0 0 L 10 0 L 10 10 Z'/>"
                    "<path data='M 0 0 L 10 0 L 10 10 Z' fill_rule='evenodd'/><path/>");
    auto const path = drawing.build<zkObjPath2D>(0);
    EXPECT_EQ(path->getClassID(), zkObj_ABC::kPath2D);
    // The closing Z adds a verb but no point, so the move and two lines leave three.
    EXPECT_EQ(path->getPath().getNumOfPoints(), 3u);
    EXPECT_EQ(path->getPath().getFillRule(), zkPath2D::kFillRuleNonZero);
    EXPECT_EQ(path->getBounds(), zkRect2D(0, 0, 10, 10));
    // Here the rule is read from the finished path, so the attribute must get all the way there.
    EXPECT_EQ(drawing.build<zkObjPath2D>(1)->getPath().getFillRule(), zkPath2D::kFillRuleEvenOdd);
    auto const empty = drawing.build<zkObjPath2D>(2);
    EXPECT_TRUE(empty->getPath().isEmpty());
    EXPECT_TRUE(empty->getBounds().isEmpty());
}

TEST(zkObjPolygon2D, TooManyPointsAreCutWhenTheReaderMayFallBack)
{
    std::string points;
    // Runs up to and including 10000, which makes 10001 points: 0 1, 1 1, 2 1 and so on, with x
    // starting again after 6. Neighbouring points therefore always differ.
    for (int i = 0; i <= 10000; ++i)
        points += std::to_string(i % 7) + " 1 ";
    // With the fallback flag set, a list that is too long is shortened and does not make the read
    // fail.
    zkXMLTree const tree =
        zkMarkupTest::treeOf("<drawing><polygon points='" + points + "'/></drawing>", true);
    zkObjectCounter counter;
    zkObjPolygon2D const polygon(nullptr, zkObjectTest::settings(), counter,
                                 zkMarkupTest::elementFrom(tree, "drawing/polygon"));
    EXPECT_EQ(polygon.getPoints().size(), zkObjPolygon2D::kNumOfPointsMax);
}

TEST(zkObjPolygonPath, CopiesKeepTheirData)
{
    Drawing drawing("<polygon points='0 0 5 0 5 5' fill_rule='evenodd'/><polygon/>"
                    "<path data='M 1 1 L 2 2'/><path/>");
    auto polygon = drawing.build<zkObjPolygon2D>(0);
    auto path = drawing.build<zkObjPath2D>(2);
    zkPath2D const polygonOutline = polygon->getPath();
    std::unique_ptr<zkObjShape_ABC> const cloned(polygon->clone());
    // This polygon has no attributes, so even-odd must come from the assignment, as a polygon
    // without the attribute uses non-zero.
    auto const polygonTarget = drawing.build<zkObjPolygon2D>(1);
    *polygonTarget = *polygon;
    auto const pathTarget = drawing.build<zkObjPath2D>(3);
    *pathTarget = *path;
    // Both sources go before any copy is read, so a copy that still leaned on its source would
    // show here.
    polygon.reset();
    path.reset();
    EXPECT_EQ(cloned->getPath(), polygonOutline);
    EXPECT_EQ(polygonTarget->getFillRule(), zkPath2D::kFillRuleEvenOdd);
    // Reads the path as the object stores it from its data, one move and one line, and not the
    // outline made from it.
    EXPECT_EQ(pathTarget->getPathRaw().getNumOfPoints(), 2u);
    std::string const dump = polygonTarget
                                 ->serialize(zkSerialize::kTargetDebug,
                                             zkSerialize::kAddVariablesAndConstants, -1, 0, "")
                                 .getStringSTL();
    for (char const* item : {"kNumOfPointsMax", "mPoints", "mFillRule", "zkPolygonShape",
                             "kStatusDefault"})
        EXPECT_NE(dump.find(item), std::string::npos) << item;
    EXPECT_NE(pathTarget
                  ->serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesOnly, -1, 0,
                              "")
                  .getStringSTL()
                  .find("mPathRaw"),
              std::string::npos);
}
