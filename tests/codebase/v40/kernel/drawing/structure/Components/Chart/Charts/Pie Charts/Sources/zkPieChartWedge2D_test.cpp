// The flat wedge: its outline, the spoke of a slice too short for an arc, and what its face
// and shadow passes add to a layer.
#include "zkPieChartWedge2D.h"
#include "zkPieTestSupport.h"

#include "zkBasicStroke.h"
#include "zkGObjectAppearance_OLD.h"
#include "zkLinearGradient.h"
#include "zkMath.h"
#include "zkShadow_OLD.h"

#include <gtest/gtest.h>

namespace {

using zkGRAPH::zkMath;
using zkGRAPH::zkPath2D;
using zkGRAPH::zkPieChartWedge2D;
using zkGRAPH::zkRect2D;
using namespace zkPieTest;

// The first entry selects what is drawn: 1 the fill, 2 the border, 3 both, 0 nothing. The
// remaining entries are the same in the four lists, so differences between their results come from
// the first.
const std::vector<long> kFill = {1, 4, 0, 0};
const std::vector<long> kBorder = {2, 4, 0, 0};
const std::vector<long> kBoth = {3, 4, 0, 0};
const std::vector<long> kNothing = {0, 4, 0, 0};

// The frame is 200 by 100, so the centre is (100, 50). A quarter from the top starts at (100, 0),
// curves to (200, 50) and then goes to the centre.
TEST(PieWedge2D, TheOutlineRunsAlongTheArcToTheCentreAndCloses)
{
    zkPieChartWedge2D const wedge(zkRect2D(0, 0, 200, 100), 0, zkMath::kPi050);
    EXPECT_EQ(wedge.getArcType(), 111);
    const zkPath2D& path = wedge.getPath();
    ASSERT_GE(path.getNumOfPoints(), 3u);
    EXPECT_EQ(path.getVerb(0), zkPath2D::kVerbMoveTo);
    EXPECT_TRUE(near(path.getPoint(0), zkPoint2D(100, 0)));
    EXPECT_EQ(path.getVerb(1), zkPath2D::kVerbCubicTo);
    // The last points are counted from the end, because the number of curve points before them
    // depends on how the arc is divided. Closing adds a verb but no point, so the centre is the
    // last one.
    std::size_t const n = path.getNumOfPoints();
    EXPECT_TRUE(near(path.getPoint(n - 2), zkPoint2D(200, 50)));
    EXPECT_TRUE(near(path.getPoint(n - 1), zkPoint2D(100, 50)));
    EXPECT_EQ(path.getLastVerb(), zkPath2D::kVerbClose);
}

// On a frame of 100 an arc of 0.0005 measures 0.05, below the limit of 0.1. The slice then shrinks
// to one line from the rim to the centre, so that a tiny value still leaves a visible mark.
TEST(PieWedge2D, ASliceTooShortForAnArcIsASpokeInItsFillPaint)
{
    Paints p;
    zkPieChartWedge2D const wedge(zkRect2D(0, 0, 100, 100), 1.0, 0.0005);
    EXPECT_EQ(wedge.getArcType(), 110);
    const zkPath2D& outline = wedge.getPath();
    ASSERT_EQ(outline.getVerbs(), (std::vector<long>{zkPath2D::kVerbMoveTo, zkPath2D::kVerbLineTo}));
    EXPECT_TRUE(near(outline.getPoint(0), zkPoint2D(50 + 50 * std::sin(1.0), 50 - 50 * std::cos(1.0))));
    EXPECT_TRUE(near(outline.getPoint(1), zkPoint2D(50, 50)));

    zkLayer_OLD layer(zkLayer_OLD::kSeriesPies, kClip);
    wedge.addToLayer(layer, &p.stroke, nullptr, &p.border, nullptr, &p.fill, kFill);
    wedge.addToLayer(layer, &p.stroke, nullptr, &p.border, nullptr, &p.fill, kBoth);
    ASSERT_EQ(layer.getNumOfShapes(), 2);
    const zkPath2D_OLD* fillOnly = pathAt(layer, 0);
    // A line encloses no area, so the fill colour has to travel as border paint on a stroke of
    // width 1. Leaving it as a fill would draw nothing.
    EXPECT_EQ(fillOnly->getFillPaint(), nullptr);
    ASSERT_NE(fillOnly->getBorderStroke(), nullptr);
    EXPECT_FLOAT_EQ(fillOnly->getBorderStroke()->getLineWidth(), 1.0f);
    EXPECT_EQ(firstColorOf(fillOnly->getBorderPaint()), (std::array<int, 4>{255, 0, 0, 255}));
    const zkPath2D_OLD* both = pathAt(layer, 1);
    EXPECT_EQ(both->getFillPaint(), nullptr);
    // When a border is asked for as well, the border's own stroke and paint win over the fill
    // colour.
    EXPECT_FLOAT_EQ(both->getBorderStroke()->getLineWidth(), 2.0f);
    EXPECT_EQ(firstColorOf(both->getBorderPaint()), (std::array<int, 4>{0, 0, 0, 255}));
}

TEST(PieWedge2D, TheFaceTakesTheFillAndBorderTheFlagsAskFor)
{
    Paints p;
    zkPieChartWedge2D const wedge(zkRect2D(10, 20, 100, 80), 1.0, 2.0);
    struct Case {
        std::vector<long> flags;
        bool fill, border;
    } const cases[] = {{kFill, true, false}, {kBorder, false, true}, {kBoth, true, true}};
    for (const Case& c : cases) {
        zkLayer_OLD layer(zkLayer_OLD::kSeriesPies, kClip);
        wedge.addToLayer(layer, &p.stroke, nullptr, &p.border, nullptr, &p.fill, c.flags);
        ASSERT_EQ(layer.getNumOfShapes(), 1);
        const zkPath2D_OLD* path = pathAt(layer, 0);
        EXPECT_EQ(path->getFillPaint() != nullptr, c.fill) << c.flags[0];
        EXPECT_EQ(path->getBorderPaint() != nullptr, c.border) << c.flags[0];
        // The bounds are those of the whole ellipse.
        EXPECT_EQ(boundsOf(*path), (std::array<float, 4>{10, 20, 110, 100}));
    }
    // Three ways of asking for nothing share this layer: a face without fill or border, a shadow
    // pass with the same flags, and a shadow pass without a shadow. None may leave even an empty
    // path behind.
    zkLayer_OLD layer(zkLayer_OLD::kSeriesPies, kClip);
    wedge.addToLayer(layer, &p.stroke, nullptr, &p.border, nullptr, &p.fill, kNothing);
    zkShadow_OLD shadow;
    wedge.addToLayer(layer, &p.stroke, nullptr, &shadow, kNothing);
    wedge.addToLayer(layer, &p.stroke, nullptr, nullptr, kBoth);
    EXPECT_TRUE(layer.isEmpty());
}

TEST(PieWedge2D, RadialGradientsEndOnTheEllipseLinearOnesStay)
{
    Paints p;
    auto const radial = redToBlue();
    zkLinearGradient linear(0.0, false);
    linear.addColor(0, 0, 0, 0.0f);
    linear.addColor(9, 9, 9, 1.0f);
    zkPieChartWedge2D const wedge(zkRect2D(0, 0, 100, 100), 1.0, 2.0);
    zkLayer_OLD layer(zkLayer_OLD::kSeriesPies, kClip);
    wedge.addToLayer(layer, &p.stroke, nullptr, radial.get(), nullptr, radial.get(), kBoth);
    wedge.addToLayer(layer, &p.stroke, nullptr, &linear, nullptr, &linear, kBoth);
    ASSERT_EQ(layer.getNumOfShapes(), 2);
    // 0.7071 is 1/sqrt(2), the ratio of a square's half side to its half diagonal. Pulling the
    // last stop in from 1 makes the final colour fall on the ellipse and not out at the corners of
    // its frame.
    EXPECT_EQ(offsetsOf(pathAt(layer, 0)->getFillPaint()), (std::vector<float>{0, 0.7071f}));
    EXPECT_EQ(offsetsOf(pathAt(layer, 0)->getBorderPaint()), (std::vector<float>{0, 0.7071f}));
    EXPECT_EQ(offsetsOf(pathAt(layer, 1)->getFillPaint()), (std::vector<float>{0, 1}));
    // The stops are scaled on a copy. If the caller's gradient were changed, the next wedge would
    // scale it again and end at 0.5.
    EXPECT_EQ(offsetsOf(radial.get()), (std::vector<float>{0, 1}));
}

// The wedges of a pie share the plain paints they are given; a radial gradient, whose stops
// each wedge scales, is each wedge's own.
TEST(PieWedge2D, PlainPaintsStaySharedAmongTheWedges)
{
    Paints p;
    auto const radial = redToBlue();
    zkLayer_OLD layer(zkLayer_OLD::kSeriesPies, kClip);
    for (int i = 0; i < 3; ++i) {
        zkPieChartWedge2D const wedge(zkRect2D(0, 0, 100, 100), i, i + 1.0);
        // Plain and gradient paths alternate, so even indexes in the layer are plain and odd ones
        // are graded.
        wedge.addToLayer(layer, &p.stroke, nullptr, &p.border, nullptr, &p.fill, kBoth);
        wedge.addToLayer(layer, &p.stroke, nullptr, radial.get(), nullptr, radial.get(), kBoth);
    }
    ASSERT_EQ(layer.getNumOfShapes(), 6);
    const zkGObjectAppearance_OLD* first = pathAt(layer, 0)->getAppearance();
    for (long i = 0; i < 6; i += 2) {
        const zkGObjectAppearance_OLD* plain = pathAt(layer, i)->getAppearance();
        // Comparing pointers shows that the wedges hold the very same paint object; equal colours
        // in separate copies would not pass.
        EXPECT_EQ(plain->getSharedFillPaint(), first->getSharedFillPaint()) << i;
        EXPECT_EQ(plain->getSharedBorderPaint(), first->getSharedBorderPaint()) << i;
        const zkGObjectAppearance_OLD* graded = pathAt(layer, i + 1)->getAppearance();
        EXPECT_EQ(offsetsOf(graded->getSharedFillPaint()), (std::vector<float>{0, 0.7071f})) << i;
        EXPECT_EQ(offsetsOf(graded->getSharedBorderPaint()), (std::vector<float>{0, 0.7071f})) << i;
        // One gradient was passed for both uses, yet the fill and the border each get a scaled
        // copy.
        EXPECT_NE(graded->getSharedFillPaint(), graded->getSharedBorderPaint()) << i;
    }
    EXPECT_NE(first->getSharedFillPaint(), first->getSharedBorderPaint());
}

// The shadow repeats the wedge's outline point for point, moved by the shadow's offsets, and its
// bounds move along: 10 + 3 = 13 and 110 + 3 = 113. The flags ask for a fill, so it has no border
// paint.
TEST(PieWedge2D, TheShadowIsTheOutlineMovedByItsOffsets)
{
    Paints p;
    zkShadow_OLD shadow;
    shadow.setXOffset(3);
    shadow.setYOffset(3);
    zkPieChartWedge2D const wedge(zkRect2D(10, 20, 100, 80), 1.0, 2.0);
    zkLayer_OLD layer(zkLayer_OLD::kSeriesPieShadows, kClip);
    wedge.addToLayer(layer, &p.stroke, nullptr, &shadow, kFill);
    ASSERT_EQ(layer.getNumOfShapes(), 1);
    const zkPath2D_OLD* path = pathAt(layer, 0);
    std::vector<zkPoint2D> const points = pointsOf(*path);
    // Equal counts come first, since the loop reads both outlines with the same index.
    ASSERT_EQ(points.size(), wedge.getPath().getNumOfPoints());
    for (std::size_t k = 0; k < points.size(); ++k)
        EXPECT_TRUE(near(points[k], wedge.getPath().getPoint(k) + zkPoint2D(3, 3))) << k;
    EXPECT_EQ(boundsOf(*path), (std::array<float, 4>{13, 23, 113, 103}));
    EXPECT_NE(path->getFillPaint(), nullptr);
    EXPECT_EQ(path->getBorderPaint(), nullptr);
}

TEST(PieWedge2D, ACopyAddsTheSamePaths)
{
    Paints p;
    zkPieChartWedge2D const wedge(zkRect2D(0, 0, 100, 100), 4.0, 1.0);
    // clone hands over ownership, so the result goes straight into a smart pointer.
    std::unique_ptr<zkGRAPH::zkPieChartSlice_ABC> const clone(wedge.clone());
    // The target starts with another frame and arc, so an outline left over from before the
    // assignment would show in the coordinates.
    zkPieChartWedge2D assigned(zkRect2D(0, 0, 1, 1), 0, 1);
    assigned = wedge;
    // The casts give both list entries one common pointer type, and the calls below go through the
    // base class as they would for slices of mixed kinds.
    for (const zkGRAPH::zkPieChartSlice_ABC* copy :
         {static_cast<const zkGRAPH::zkPieChartSlice_ABC*>(clone.get()),
          static_cast<const zkGRAPH::zkPieChartSlice_ABC*>(&assigned)}) {
        zkLayer_OLD mine(zkLayer_OLD::kSeriesPies, kClip);
        zkLayer_OLD theirs(zkLayer_OLD::kSeriesPies, kClip);
        wedge.addToLayer(mine, &p.stroke, nullptr, &p.border, nullptr, &p.fill, kBoth);
        copy->addToLayer(theirs, &p.stroke, nullptr, &p.border, nullptr, &p.fill, kBoth);
        ASSERT_EQ(theirs.getNumOfShapes(), 1);
        EXPECT_EQ(pathAt(theirs, 0)->getX(), pathAt(mine, 0)->getX());
        EXPECT_EQ(pathAt(theirs, 0)->getY(), pathAt(mine, 0)->getY());
    }
}

} // namespace
