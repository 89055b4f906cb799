/*
 * Checks how a clipping turns its shape element into a path, applies transformations and caches
 * the result. The build helper places the markup inside a rectangle of a drawing and returns the
 * clipping together with its counter. The tests then request the path for a size, which matters
 * where a transformation uses percentages. The first request computes the path and later ones
 * return it unchanged, so the order of calls decides the outcome until calculatePath is called
 * again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "zkClipping.h"
#include "zkMath.h"
#include "zkObjectCounter.h"
#include "zkRoundings.h"
#include "zkSerialize.h"
#include "zkSize2D.h"

#include "../../zkMarkupTestSupport.h"

using namespace zkGRAPH;

namespace {

// A clipping read as the kernel reads it: inside a rectangle of a drawing.
zkXMLTree documentOf(std::string const& clipping)
{
    // The surrounding elements must match the path "drawing/rect/clipping" by which build finds
    // the element.
    return zkMarkupTest::treeOf("<drawing><rect>" + clipping + "</rect></drawing>");
}

// The clipping refers to this counter, so the two are kept together. Declared first, the counter
// is destroyed after the clipping.
struct Built {
    zkObjectCounter counter;
    std::unique_ptr<zkClipping> clipping;
};

std::unique_ptr<Built> build(std::string const& clipping)
{
    // Allocated on the heap so that the counter keeps its address when the result is handed to the
    // caller.
    auto built = std::make_unique<Built>();
    // The tree ends with this function, so the clipping has to work later from what it read while
    // being built.
    zkXMLTree const tree = documentOf(clipping);
    built->clipping = std::make_unique<zkClipping>(
        zkMarkupValueTest::settings(false), built->counter,
        zkMarkupTest::elementFrom(tree, "drawing/rect/clipping"));
    return built;
}

// A width of 100 makes percentages easy to follow: 50% is 50.
zkSize2D const kSize(100, 100);

// Takes the enclosing box, while the markup gives centre and radii: cx 50, cy 40 and r 10 become
// the box 40, 30, 20, 20.
zkPath2D oval(double left, double top, double width, double height)
{
    zkPath2D path(zkPath2D::kFillRuleNonZero);
    path.addOval(left, top, width, height);
    return path;
}

} // namespace

TEST(zkClipping, WithoutAShapeNothingIsClipped)
{
    auto const built = build("<clipping/>");
    zkClipping const& clipping = *built->clipping;
    EXPECT_EQ(clipping.getUnits(), zkClipping::kUnitsUserSpace);
    EXPECT_FALSE(clipping.useObjectBoundingBoxUnits());
    EXPECT_EQ(clipping.getRefID(), 1);
    EXPECT_EQ(clipping.getID().getStringSTL(), "_clipping-1");
    EXPECT_EQ(&clipping.getCounter(), &built->counter);
    // Without a shape the request still succeeds and gives an empty path with the nonzero rule.
    EXPECT_TRUE(clipping.getPath(kSize).isEmpty());
    EXPECT_EQ(clipping.getPath(kSize).getFillRule(), zkPath2D::kFillRuleNonZero);

    auto const box = build("<clipping units='objectboundingbox' id='clip'/>");
    EXPECT_TRUE(box->clipping->useObjectBoundingBoxUnits());
    EXPECT_EQ(box->clipping->getID().getStringSTL(), "clip");
}

TEST(zkClipping, EachShapeElementGivesItsOutline)
{
    zkPath2D plain(zkPath2D::kFillRuleNonZero);
    plain.addRect(10, 20, 100, 50);
    zkPath2D rounded(zkPath2D::kFillRuleNonZero);
    rounded.addRoundRect(10, 20, 100, 50, 5, 5);
    zkPath2D wedge(zkPath2D::kFillRuleNonZero);
    // The box follows from centre and radii, 50 - 30 = 20 and 40 - 20 = 20, with a size of 60 by
    // 40. The 90 degrees of the markup become kPi050, and the inner radius of 50% becomes 0.5.
    wedge.addWedge(20, 20, 60, 40, zkMath::kPi050, zkMath::kPi050, 0.5);
    struct Case {
        char const* shape;
        zkPath2D expected;
    };
    // In the case with inches, 1in is 72 points, so the circle with radius 2 begins at 70.
    Case const cases[] = {
        {"<circle cx='50' cy='40' r='10'/>", oval(40, 30, 20, 20)},
        {"<ellipse cx='50' cy='40' rx='30' ry='10'/>", oval(20, 30, 60, 20)},
        {"<rect x='10' y='20' width='100' height='50'/>", plain},
        {"<rect x='10' y='20' width='100' height='50' rounding='5'/>", rounded},
        {"<wedge cx='50' cy='40' rx='30' ry='20' start_angle='90' arc_angle='90' "
         "inner_radius='50%'/>",
         wedge},
        // Lengths with a unit count in points.
        {"<circle cx='1in' cy='0' r='2'/>", oval(70, -2, 4, 4)},
        // Without attributes a circle has no extent, and a wedge without an arc no outline.
        {"<circle/>", oval(0, 0, 0, 0)},
        {"<wedge cx='5' cy='5' rx='5' ry='5'/>", zkPath2D(zkPath2D::kFillRuleNonZero)},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.shape);
        auto const built = build(std::string("<clipping>") + c.shape + "</clipping>");
        EXPECT_EQ(built->clipping->getPath(kSize), c.expected);
    }
}

// Two roundings or more go corner by corner, top left first, and close the outline.
TEST(zkClipping, RectangleCornersTakeTheirRoundingsInTurn)
{
    auto const built =
        build("<clipping><rect x='10' y='20' width='100' height='50' rounding='4 8'/></clipping>");
    zkPath2D const& path = built->clipping->getPath(kSize);
    zkPath2D expected(zkPath2D::kFillRuleNonZero);
    // The corners run clockwise from the top left, the order in which the roundings are assigned
    // to them.
    expected.addRoundPolygon({{10, 20}, {110, 20}, {110, 70}, {10, 70}},
                             zkRoundings({zkLength(4, zkLength::kUnitNumber),
                                          zkLength(8, zkLength::kUnitNumber)},
                                         1.0),
                             zkPath2D::kFirstPointMoveTo, zkPath2D::kLastPointClose, 0,
                             static_cast<unsigned long>(-1));
    EXPECT_EQ(path, expected);
    EXPECT_EQ(path.getVerbs().back(), zkPath2D::kVerbClose);
    // The top-left corner is cut 4 down its left side, the top-right one 8 along the top.
    EXPECT_EQ(path.getPoint(0), zkPoint2D(10, 24));
    // The top right corner is at x = 110, and its rounding of 8 begins at 102.
    EXPECT_NE(std::find(path.getPoints().begin(), path.getPoints().end(), zkPoint2D(102, 20)),
              path.getPoints().end());
    // Rounding the corners does not shrink the bounds, since a straight piece of each side
    // remains.
    EXPECT_EQ(path.getBounds(), zkRect2D(10, 20, 100, 50));
}

TEST(zkClipping, PolygonsAndPathsKeepTheirFillRule)
{
    auto const polygon =
        build("<clipping><polygon points='5 5 15 5 5 15' fill_rule='evenodd'/></clipping>");
    zkPath2D const& triangle = polygon->clipping->getPath(kSize);
    // The triangle through the three points, without the origin as a fourth corner.
    EXPECT_EQ(triangle.getVerbs(),
              (std::vector<long>{zkPath2D::kVerbMoveTo, zkPath2D::kVerbLineTo,
                                 zkPath2D::kVerbLineTo}));
    // The numbers are read in pairs, so six of them make three points.
    EXPECT_EQ(triangle.getPoints(), (std::vector<zkPoint2D>{{5, 5}, {15, 5}, {5, 15}}));
    EXPECT_EQ(triangle.getFillRule(), zkPath2D::kFillRuleEvenOdd);

    auto const plainPolygon = build("<clipping><polygon points='5 5 15 5 5 15'/></clipping>");
    EXPECT_EQ(plainPolygon->clipping->getPath(kSize).getFillRule(), zkPath2D::kFillRuleNonZero);

    auto const path = build(
        "<clipping><path data='M 0 0 L 10 0 L 10 10 Z M 2 2 L 8 2 L 8 8 Z' "
        "fill_rule='evenodd'/></clipping>");
    zkPath2D const& ring = path->clipping->getPath(kSize);
    EXPECT_EQ(ring.getFillRule(), zkPath2D::kFillRuleEvenOdd);
    // Each of the two outlines adds three points; closing it with Z adds none.
    EXPECT_EQ(ring.getNumOfPoints(), 6u);
    EXPECT_TRUE(build("<clipping><path/></clipping>")->clipping->getPath(kSize).isEmpty());
}

// A point is moved by the shape's transformations first, then by the clipping's.
TEST(zkClipping, ShapeTransformationsComeBeforeThoseOfTheClipping)
{
    auto const built = build("<clipping transform='scale(2 2)'>"
                             "<path data='M 1 1 L 2 1' transform='translate(10 0)'/></clipping>");
    // The point (1, 1) moves to (11, 1) and is then doubled to (22, 2). The other order would
    // double it to (2, 2) first and end at (12, 2).
    EXPECT_EQ(built->clipping->getPath(kSize).getPoints(),
              (std::vector<zkPoint2D>{{22, 2}, {24, 2}}));
}

// The last shape element is the shape; its transformations come from the last shape element
// up to it that had any.
TEST(zkClipping, TheLastShapeElementIsTheShape)
{
    auto const built = build("<clipping><rect width='10' height='10' transform='translate(5 0)'/>"
                             "<circle cx='50' cy='40' r='10'/></clipping>");
    // The circle has no transform of its own, yet it ends up 5 further right because the one of
    // the rectangle before it still applies.
    zkPath2D expected = oval(40, 30, 20, 20);
    expected.translate(5, 0);
    EXPECT_EQ(built->clipping->getPath(kSize), expected);
}

// The first request fixes the path: a later size, which would move it, is not looked at.
TEST(zkClipping, ThePathIsComputedOnceWithTheFirstSize)
{
    auto const built = build("<clipping transform='translate(50% 0)'>"
                             "<path data='M 0 0 L 1 0'/></clipping>");
    zkClipping const& clipping = *built->clipping;
    // The shift is 50% of the width, so 100 gives 50. The next request has the width 300 and still
    // gets 50 instead of 150.
    EXPECT_EQ(clipping.getPath(zkSize2D(100, 100)).getPoint(0), zkPoint2D(50, 0));
    EXPECT_EQ(clipping.getPath(zkSize2D(300, 100)).getPoint(0), zkPoint2D(50, 0));
    // calculatePath computes anew even though a path is present and replaces it. The following
    // request for width 100 therefore gets the 150 of this call.
    clipping.calculatePath(zkSize2D(300, 100));
    EXPECT_EQ(clipping.getPath(zkSize2D(100, 100)).getPoint(0), zkPoint2D(150, 0));
}

TEST(zkClipping, CopiesOwnTheirShapeAndTransformations)
{
    std::string const markup = "<clipping units='objectboundingbox' transform='translate(50% 0)'>"
                               "<path data='M 0 0 L 1 0' transform='scale(2 2)'/></clipping>";
    auto source = build(markup);
    // Requested before copying, so that the copies receive a path that is already computed.
    source->clipping->getPath(zkSize2D(100, 100));
    std::unique_ptr<zkClipping> const cloned(source->clipping->clone());
    zkClipping const copied(*source->clipping);
    auto const target = build("<clipping/>");
    *target->clipping = *source->clipping;
    source.reset();

    for (zkClipping const* clipping :
         std::vector<zkClipping const*>{cloned.get(), &copied, target->clipping.get()}) {
        EXPECT_EQ(clipping->getRefID(), 1);
        EXPECT_TRUE(clipping->useObjectBoundingBoxUnits());
        // The cache comes along as it was: computed with the width 100.
        EXPECT_EQ(clipping->getPath(zkSize2D(300, 100)).getPoint(1), zkPoint2D(52, 0));
        // Computing again after the source is gone needs the shape and both transformations, so
        // each copy must hold its own: 2 + 150 = 152.
        clipping->calculatePath(zkSize2D(300, 100));
        EXPECT_EQ(clipping->getPath(zkSize2D(100, 100)).getPoint(1), zkPoint2D(152, 0));
    }
    // Assignment leaves the target with the counter it was built with.
    EXPECT_EQ(&target->clipping->getCounter(), &target->counter);
    zkClipping& same = *target->clipping;
    // Assigning the clipping to itself must not lose the shape or the path, which still holds the
    // 152 from the loop.
    same = *target->clipping;
    EXPECT_EQ(same.getPath(kSize).getPoint(1), zkPoint2D(152, 0));
}

TEST(zkClipping, DumpNamesUnitsPartsAndCache)
{
    auto const built = build("<clipping><circle cx='1' cy='1' r='1'/></clipping>");
    std::string const dump = built->clipping
                                 ->serialize(zkSerialize::kTargetDebug,
                                             zkSerialize::kAddVariablesAndConstants, -1, 0, "")
                                 .getStringSTL();
    // No path has been requested and no transform is given here; the dump has to name these
    // members all the same.
    for (char const* item : {"kUnitsObjectBoundingBox", "objectboundingbox", "kUnitsDefault",
                             "mUnits", "mShapeTransformations", "ZK_NULL_PTR", "mDoRecalcPath",
                             "mPath", "_clipping-1"})
        EXPECT_NE(dump.find(item), std::string::npos) << item;
    // With 0 as the third argument, where the call above passes -1, and variables only, the dump
    // is empty.
    EXPECT_TRUE(built->clipping
                    ->serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesOnly, 0, 0,
                                "")
                    .isEmpty());
}
