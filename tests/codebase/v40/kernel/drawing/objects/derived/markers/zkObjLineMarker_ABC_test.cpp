/*
 * Checks what line markers have in common, whatever rule places them: the marker shape, the
 * diameter and orientation taken over from the line, the fill and stroke paths at a point, and the
 * merging of neighbouring points. A small derived class fills in the pure placement methods with
 * empty lists, so that the base can be built and cloned. MarkerLine builds such objects from
 * markup in the same way as the other line marker tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "zkErrorConstants.h"
#include "zkLineMarkerData.h"
#include "zkMarker_ABC.h"
#include "zkMath.h"
#include "zkObjLineMarker_ABC.h"
#include "zkSerialize.h"

#include "zkLineMarkerTestSupport.h"

using namespace zkGRAPH;
using zkLineMarkerTest::expectNear;
using zkMarkupValueTest::failureOf;

namespace {

// A line marker that places nothing by itself; the base's paths are under test.
class zkTestLineMarker : public zkObjLineMarker_ABC {
public:
    using zkObjLineMarker_ABC::zkObjLineMarker_ABC;
    // The narrower return type still overrides the base method. The caller owns the new object,
    // and the tests hand it to a unique_ptr at once.
    zkTestLineMarker* clone() const override { return new zkTestLineMarker(*this); }
    long getClassID() const override { return kLineMarkerItem; }
    std::vector<zkPoint2D> getMarkerPoints(zkPath2D const&) const override { return {}; }
    std::vector<zkPoint2D> getMarkerPointTangents(zkPath2D const&) const override { return {}; }
};

// Adds a shorter way to build the test class. The inherited constructor takes the same text, from
// the first attribute of "line_markers" on.
struct MarkerLine : zkLineMarkerTest::Line {
    using zkLineMarkerTest::Line::Line;

    std::unique_ptr<zkTestLineMarker> marker(unsigned long index)
    {
        return build<zkTestLineMarker>(index);
    }
};

// Rotates about a point: move it to the origin, turn, move back. A quarter turn about (20, 30)
// takes (15.5, 25.5), which is offset by (-4.5, -4.5), to (24.5, 25.5). The list comes in by
// value, so the caller's square stays as it was for the next comparison.
std::vector<zkPoint2D> turned(std::vector<zkPoint2D> points, zkPoint2D const& about,
                              double angle)
{
    for (zkPoint2D& p : points) {
        double const dx = p.x - about.x;
        double const dy = p.y - about.y;
        p = zkPoint2D(about.x + dx * std::cos(angle) - dy * std::sin(angle),
                      about.y + dx * std::sin(angle) + dy * std::cos(angle));
    }
    return points;
}

} // namespace

TEST(zkObjLineMarker_ABC, WithoutAMarkerShapeThePathsAreEmpty)
{
    MarkerLine line("><line_marker_item><fill/></line_marker_item>");
    auto const marker = line.marker(0);
    EXPECT_FALSE(marker->hasMarker());
    EXPECT_TRUE(marker->getFillPath(zkPoint2D(1, 2)).isEmpty());
    // Even without a shape the stroke path comes back with the nonzero fill rule.
    EXPECT_EQ(marker->getStrokePath(zkPoint2D(1, 2), 1.0).getFillRule(),
              zkPath2D::kFillRuleNonZero);
    auto const thrown = failureOf([&] { marker->getMarker(); });
    EXPECT_EQ(thrown.errorID, zkErrorConstants::kNullPointer);
    EXPECT_EQ(thrown.function, "getMarker");
    // The fill is the base's part, not a marker.
    EXPECT_TRUE(marker->hasFill());
}

TEST(zkObjLineMarker_ABC, TheLastMarkerShapeIsTheMarker)
{
    // Both shapes are valid children; the star comes second and takes the place of the square.
    MarkerLine line("><line_marker_item><marker_square/><marker_star/></line_marker_item>");
    EXPECT_EQ(line.marker(0)->getMarker().getClassID(), zkMarker_ABC::kStar);
}

TEST(zkObjLineMarker_ABC, DiameterAndOrientationStartFromTheLine)
{
    // The first item has no attributes and takes everything from the line. The second sets its own
    // size, 5% of the reference length 200 and so 10, and its own angle, but still gets its units
    // from the line.
    MarkerLine line(" size='4' orientation='auto' units='userspace'><line_marker_item/>"
                    "<line_marker_item size='5%' orientation='90'><marker_square/>"
                    "</line_marker_item>");
    auto const inherited = line.marker(0);
    EXPECT_EQ(inherited->getDiameter(200.0), 4.0);
    EXPECT_TRUE(inherited->getOrientation().getIsAutomatic());
    EXPECT_EQ(inherited->getUnits(), zkLineMarkerData::kUnitsUserSpace);
    auto const own = line.marker(1);
    EXPECT_EQ(own->getDiameter(200.0), 10.0);
    EXPECT_FALSE(own->getOrientation().getIsAutomatic());
    EXPECT_NEAR(own->getOrientation().getAngle(), zkMath::kPi050, 1e-12);
    EXPECT_EQ(own->getUnits(), zkLineMarkerData::kUnitsUserSpace);
}

// The square of diameter 10 at (20, 30): its corners 4.5 from the point on each axis.
TEST(zkObjLineMarker_ABC, PathsAreTurnedAboutTheirPoint)
{
    zkPoint2D const at(20, 30);
    // The order of the corners matters, because expectNear compares by index: a quarter turn maps
    // the square onto itself, and just the changed order of its corners reveals it.
    std::vector<zkPoint2D> const square{{15.5, 25.5}, {15.5, 34.5}, {24.5, 34.5}, {24.5, 25.5}};
    MarkerLine fixed(" size='10'><line_marker_item><marker_square/></line_marker_item>"
                     "<line_marker_item orientation='90'><marker_square/></line_marker_item>");
    auto const upright = fixed.marker(0);
    expectNear(upright->getFillPath(at).getPoints(), square);
    expectNear(upright->getStrokePath(at, 0.00005).getPoints(), square);
    // A fixed orientation ignores the tangent.
    expectNear(upright->getFillPath(at, zkPoint2D(0, 1)).getPoints(), square);
    expectNear(fixed.marker(1)->getFillPath(at).getPoints(), turned(square, at, zkMath::kPi050));

    MarkerLine automatic(" size='10' orientation='auto'><line_marker_item><marker_square/>"
                         "</line_marker_item>");
    auto const along = automatic.marker(0);
    // The tangent (0, 1) points along the y axis, so an automatic orientation turns the shape by
    // 90 degrees.
    expectNear(along->getStrokePath(at, zkPoint2D(0, 1)).getPoints(),
               turned(square, at, zkMath::kPi050));
    // A tangent this short gives no direction, and the shape stays upright although the vector
    // itself points about 63 degrees off the x axis.
    expectNear(along->getFillPath(at, zkPoint2D(0.00001, -0.00002)).getPoints(), square);
    // The one-argument form takes the orientation's stored angle.
    expectNear(along->getFillPath(at).getPoints(), square);
}

TEST(zkObjLineMarker_ABC, CleaningUpMergesNeighboursAtOnePosition)
{
    struct Case {
        char const* name;
        std::vector<zkPoint2D> points;
        std::vector<zkPoint2D> tangents;
        std::vector<zkPoint2D> cleanPoints;
        std::vector<zkPoint2D> cleanTangents;
    };
    // Neighbours 0.0005 apart become one point at the position of the first. Their tangents are
    // brought to length 1 before they are added, so (2, 0) and (0, 3) give (1, 1) and the longer
    // one has no more weight. A point without such a neighbour keeps its tangent as it is, like
    // (0, 5). In the closed square the last point falls on the first: it is removed and its
    // tangent added there, giving (2, 0).
    Case const cases[] = {
        {"two close points",
         {{0, 0}, {10, 0}, {10, 0.0005}, {20, 0}},
         {{1, 0}, {2, 0}, {0, 3}, {1, 0}},
         {{0, 0}, {10, 0}, {20, 0}},
         {{1, 0}, {1, 1}, {1, 0}}},
        {"closed square",
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}},
         {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 0}},
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
         {{2, 0}, {0, 1}, {-1, 0}, {0, -1}}},
        {"one pair", {{3, 4}}, {{0, 5}}, {{3, 4}}, {{0, 5}}},
        {"two at one position", {{3, 4}, {3, 4}}, {{0, 5}, {2, 0}}, {{3, 4}}, {{1, 1}}},
        {"three at one position, the last dropped",
         {{1, 1}, {1, 1}, {1, 1}},
         {{1, 0}, {0, 1}, {1, 0}},
         {{1, 1}},
         {{1, 1}}},
        {"nothing", {}, {}, {}, {}},
        // Lists of unequal length are taken up to the shorter one.
        {"fewer tangents", {{0, 0}, {5, 0}, {9, 0}}, {{1, 0}, {0, 1}}, {{0, 0}, {5, 0}},
         {{1, 0}, {0, 1}}},
        {"fewer points", {{0, 0}}, {{1, 0}, {0, 1}}, {{0, 0}}, {{1, 0}}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        // Each output list starts with an entry of its own, which must still be in front
        // afterwards.
        std::vector<zkPoint2D> points{{-1, -1}};
        std::vector<zkPoint2D> tangents{{-1, -1}};
        zkObjLineMarker_ABC::cleanUpPoints(c.points, c.tangents, points, tangents);
        // The lists are appended to.
        ASSERT_FALSE(points.empty());
        EXPECT_EQ(points.front(), zkPoint2D(-1, -1));
        // The comparison starts after that first entry, so just the appended part is checked.
        expectNear(std::vector<zkPoint2D>(points.begin() + 1, points.end()), c.cleanPoints);
        expectNear(std::vector<zkPoint2D>(tangents.begin() + 1, tangents.end()), c.cleanTangents);
    }
}

TEST(zkObjLineMarker_ABC, CopiesHoldTheirOwnMarker)
{
    auto line = std::make_unique<MarkerLine>(" size='8'><line_marker_item><marker_triangle/>"
                                             "</line_marker_item><line_marker_item/>");
    auto source = line->marker(0);
    // The path is computed before the source is destroyed and serves as the reference for both
    // copies.
    zkPath2D const expected = source->getFillPath(zkPoint2D(5, 5), 0.5);
    std::unique_ptr<zkObjLineMarker_ABC> const cloned(source->clone());
    // The target was built without a shape, so the assignment has to give it one.
    auto const target = line->marker(1);
    *target = *source;
    // The copies must not depend on the source's marker, which goes with it here.
    source.reset();
    for (zkObjLineMarker_ABC const* marker :
         std::vector<zkObjLineMarker_ABC const*>{cloned.get(), target.get()}) {
        EXPECT_EQ(marker->getMarker().getClassID(), zkMarker_ABC::kTriangle);
        EXPECT_EQ(marker->getFillPath(zkPoint2D(5, 5), 0.5), expected);
    }
    std::string const dump = cloned
                                 ->serialize(zkSerialize::kTargetDebug,
                                             zkSerialize::kAddVariablesAndConstants, -1, 0, "")
                                 .getStringSTL();
    for (char const* item : {"kLineMarkerVertex", "mUnits", "zkLength", "zkOrientation",
                             "kScalingFactorTriangle", "mStatus", "mRefID"})
        EXPECT_NE(dump.find(item), std::string::npos) << item;
}
