// The flat doughnut slice: its ring outline, the radial line of a slice too short for an
// arc, and what its face and shadow passes add.
#include "zkPieChartDoughnut2D.h"
#include "zkPieTestSupport.h"

#include "zkBasicStroke.h"
#include "zkMath.h"
#include "zkShadow_OLD.h"

#include <gtest/gtest.h>

namespace {

using zkGRAPH::zkMath;
using zkGRAPH::zkPieChartDoughnut2D;
using zkGRAPH::zkRect2D;
using namespace zkPieTest;

// Both frames share the centre (50, 50), with radii 50 and 25. Angles start at the top and run
// clockwise, so kPi050 lies at (100, 50) on the outer rim and at (75, 50) on the hole.
const zkRect2D kOuter(0, 0, 100, 100);
const zkRect2D kInner(25, 25, 50, 50);

TEST(PieDoughnut2D, TheOutlineRunsOutAlongTheOuterArcAndBackAlongTheHole)
{
    zkPieChartDoughnut2D const slice(kOuter, kInner, 0, zkMath::kPi050);
    EXPECT_EQ(slice.getOuterArcType(), 111);
    EXPECT_EQ(slice.getInnerArcType(), 111);
    std::vector<zkGRAPH::zkPoint2D> const& points = slice.getPath().getPoints();
    EXPECT_TRUE(near(points.front(), zkPoint2D(50, 0)));
    bool outerEnd = false;
    std::size_t k = 0;
    // The increment still runs after the match, so k ends one past the outer arc's last point and
    // points[k] is the first point on the hole's rim.
    for (; k < points.size() && !outerEnd; ++k)
        outerEnd = near(points[k], zkPoint2D(100, 50));
    ASSERT_TRUE(outerEnd);
    EXPECT_TRUE(near(points[k], zkPoint2D(75, 50)));  // a straight line into the hole's arc
    EXPECT_TRUE(near(points.back(), zkPoint2D(50, 25)));
    EXPECT_EQ(slice.getPath().getLastVerb(), zkGRAPH::zkPath2D::kVerbClose);
}

TEST(PieDoughnut2D, AWholeRingLeavesItsHoleUnfilled)
{
    Paints p;
    zkPieChartDoughnut2D const ring(kOuter, kInner, 1.0, zkMath::kPi200);
    zkLayer_OLD layer(zkLayer_OLD::kSeriesPies, kClip);
    ring.addToLayer(layer, &p.stroke, nullptr, &p.border, nullptr, &p.fill, {1, 4, 0, 0});
    ASSERT_EQ(layer.getNumOfShapes(), 1);
    const zkPath2D_OLD& path = *pathAt(layer, 0);
    // The winding number is 0 where nothing is filled. (10, 50) and (50, 90) both lie 40 from the
    // centre, between the radii 25 and 50; (2, 2) sits in the frame's corner, about 68 away and so
    // beyond the rim.
    EXPECT_EQ(windingAt(path, zkPoint2D(50, 50)), 0);
    EXPECT_NE(windingAt(path, zkPoint2D(10, 50)), 0);
    EXPECT_NE(windingAt(path, zkPoint2D(50, 90)), 0);
    EXPECT_EQ(windingAt(path, zkPoint2D(2, 2)), 0);
}

TEST(PieDoughnut2D, ASliceTooShortForAnArcIsARadialLine)
{
    Paints p;
    // On the outer rim this arc is only 50 x 0.0005 = 0.025 long, so the slice keeps just two
    // points at its angle, one on each rim, and no curve.
    zkPieChartDoughnut2D const slice(kOuter, kInner, zkMath::kPi050, 0.0005);
    EXPECT_FALSE(zkGRAPH::zkPieChartSlice_ABC::isArc(slice.getOuterArcType()));
    std::vector<zkGRAPH::zkPoint2D> const& points = slice.getPath().getPoints();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_TRUE(near(points[0], zkPoint2D(100, 50)));
    EXPECT_TRUE(near(points[1], zkPoint2D(75, 50)));
    zkLayer_OLD layer(zkLayer_OLD::kSeriesPies, kClip);
    // A line has no area to fill. With the first flag at 1 it is stroked in the fill's red at
    // width 1; at 3, which adds the border, it takes the border's black at width 2.
    slice.addToLayer(layer, &p.stroke, nullptr, &p.border, nullptr, &p.fill, {1, 4, 0, 0});
    slice.addToLayer(layer, &p.stroke, nullptr, &p.border, nullptr, &p.fill, {3, 4, 0, 0});
    ASSERT_EQ(layer.getNumOfShapes(), 2);
    EXPECT_EQ(pathAt(layer, 0)->getFillPaint(), nullptr);
    EXPECT_FLOAT_EQ(pathAt(layer, 0)->getBorderStroke()->getLineWidth(), 1.0f);
    EXPECT_EQ(firstColorOf(pathAt(layer, 0)->getBorderPaint()), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_FLOAT_EQ(pathAt(layer, 1)->getBorderStroke()->getLineWidth(), 2.0f);
    EXPECT_EQ(firstColorOf(pathAt(layer, 1)->getBorderPaint()), (std::array<int, 4>{0, 0, 0, 255}));
}

TEST(PieDoughnut2D, RadialPaintsEndOnTheEllipseAndTheCallersPaintStays)
{
    Paints p;
    auto const radial = redToBlue();
    zkPieChartDoughnut2D const slice(kOuter, kInner, 1.0, 2.0);
    zkLayer_OLD layer(zkLayer_OLD::kSeriesPies, kClip);
    slice.addToLayer(layer, &p.stroke, nullptr, radial.get(), nullptr, radial.get(), {3, 4, 0, 0});
    slice.addToLayer(layer, &p.stroke, nullptr, &p.border, nullptr, &p.fill, {0, 4, 0, 0});
    ASSERT_EQ(layer.getNumOfShapes(), 1);
    // 0.7071 is 1 / sqrt(2): on the diagonal of the square bounds the rim lies 50 from the centre
    // and the corner 70.71, so the gradient's last colour is pulled in to the rim.
    EXPECT_EQ(offsetsOf(pathAt(layer, 0)->getFillPaint()), (std::vector<float>{0, 0.7071f}));
    EXPECT_EQ(offsetsOf(pathAt(layer, 0)->getBorderPaint()), (std::vector<float>{0, 0.7071f}));
    // The one paint object served as both fill and border, so the pulled-in offsets must go to the
    // path's own paints and leave this one at 0 and 1.
    EXPECT_EQ(offsetsOf(radial.get()), (std::vector<float>{0, 1}));
    // The bounds are the whole frame although the slice covers one radian, which keeps the
    // gradient centred on the pie.
    EXPECT_EQ(boundsOf(*pathAt(layer, 0)), (std::array<float, 4>{0, 0, 100, 100}));
}

// The shadow's bounds move with it (a paint laid out on bounds at the offsets themselves
// would lie near the page's corner instead of under the shadow).
TEST(PieDoughnut2D, TheShadowAndItsBoundsMoveByTheOffsets)
{
    Paints p;
    zkShadow_OLD shadow;
    shadow.setXOffset(4);
    shadow.setYOffset(-2);
    zkPieChartDoughnut2D const slice(zkRect2D(10, 20, 100, 80), zkRect2D(35, 40, 50, 40), 1.0,
                                     2.0);
    zkLayer_OLD layer(zkLayer_OLD::kSeriesPieShadows, kClip);
    slice.addToLayer(layer, &p.stroke, nullptr, &shadow, {3, 4, 0, 0});
    // With no shadow object the call adds no path, so the count stays at 1.
    slice.addToLayer(layer, &p.stroke, nullptr, nullptr, {3, 4, 0, 0});
    ASSERT_EQ(layer.getNumOfShapes(), 1);
    const zkPath2D_OLD& path = *pathAt(layer, 0);
    std::vector<zkPoint2D> const points = pointsOf(path);
    for (std::size_t k = 0; k < points.size(); ++k)
        EXPECT_TRUE(near(points[k], slice.getPath().getPoint(k) + zkPoint2D(4, -2))) << k;
    // Left, top, right and bottom: 10 + 4, 20 - 2, 110 + 4 and 100 - 2.
    EXPECT_EQ(boundsOf(path), (std::array<float, 4>{14, 18, 114, 98}));
    EXPECT_NE(path.getFillPaint(), nullptr);
    EXPECT_NE(path.getBorderPaint(), nullptr);
}

TEST(PieDoughnut2D, ACopyAddsTheSamePaths)
{
    Paints p;
    zkPieChartDoughnut2D const slice(kOuter, kInner, 4.0, 1.0);
    std::unique_ptr<zkGRAPH::zkPieChartSlice_ABC> const clone(slice.clone());
    zkLayer_OLD mine(zkLayer_OLD::kSeriesPies, kClip);
    zkLayer_OLD theirs(zkLayer_OLD::kSeriesPies, kClip);
    slice.addToLayer(mine, &p.stroke, nullptr, &p.border, nullptr, &p.fill, {3, 4, 0, 0});
    clone->addToLayer(theirs, &p.stroke, nullptr, &p.border, nullptr, &p.fill, {3, 4, 0, 0});
    ASSERT_EQ(theirs.getNumOfShapes(), 1);
    EXPECT_EQ(pathAt(theirs, 0)->getX(), pathAt(mine, 0)->getX());
    EXPECT_EQ(pathAt(theirs, 0)->getY(), pathAt(mine, 0)->getY());
    EXPECT_FALSE(clone->doSplitArc());
}

} // namespace
