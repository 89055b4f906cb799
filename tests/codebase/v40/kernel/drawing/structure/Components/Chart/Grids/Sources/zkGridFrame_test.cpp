/*
 * Checks the frame around a chart grid: which outline it adds to a layer, when it adds none, and
 * how statements style it. The drawing tests change the axes or the depth of the fixture, let
 * draw() set up a frame and fill a layer of its own, and compare the resulting verbs and points.
 * Rectangular frames take their corners from the major ticks, polygonal ones from the ends of the
 * axes. The last test goes through a grid and needs no axes.
 */
#include "zkGridFrame.h"

#include "zkGridTestAxes.h"

#include "zkAssign.h"
#include "zkBaseChartDepthInfo.h"
#include "zkBasicPaint.h"
#include "zkChart.h"
#include "zkFunction.h"
#include "zkGrid.h"
#include "zkLayer_OLD.h"
#include "zkPath2D_OLD.h"
#include "zkStroke_OLD.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr short kXY = static_cast<short>(zkChart::kXYPlaneIndex);
constexpr short kXZ = static_cast<short>(zkChart::kXZPlaneIndex);
const float kClip[4] = {0, 0, 400, 300};
constexpr short M = zkPath2D_OLD::kVerbMoveTo;
constexpr short L = zkPath2D_OLD::kVerbLineTo;
constexpr short C = zkPath2D_OLD::kVerbClose;

// A close verb has no point of its own, so points is shorter than verbs: a closed pentagon has six
// verbs and five points.
struct Outline {
    std::vector<short> verbs;
    std::vector<Point> points;
};

struct FrameFixture : ::testing::Test {
    zkUserSettings settings;
    zkGridTestAxes axes{&settings};
    zkBaseChartDepthInfo depth;

    FrameFixture()
    {
        // Each row holds the start, the end, the major ticks and the minor ticks of an axis. The Y
        // axis ends at 30 but its last tick is at 50, so a frame drawn to the axis end would be
        // noticed.
        axes.axes = {
            {{50, 250}, {350, 250}, {{50, 250}, {200, 250}, {350, 250}}, {}},
            {{50, 250}, {50, 30}, {{50, 250}, {50, 150}, {50, 50}}, {}},
        };
        // The axes reach the depth through this pointer, so a test can still call depth.setDepth()
        // before it draws.
        axes.setDepthInfo(&depth);
    }

    // The outline the frame adds, or none.
    std::unique_ptr<Outline> draw(zkGridFrame& frame, short shape)
    {
        frame.setUp(nullptr, &axes);
        zkLayer_OLD layer(zkLayer_OLD::kGrid, frame.getPlaneIndex(), kClip);
        frame.setUpLayer(layer, shape);
        // Holds for a missing frame too: adding no shape is a regular outcome and must not set an
        // error.
        EXPECT_FALSE(frame.isError());
        if (layer.getNumOfShapes() == 0)
            return nullptr;
        EXPECT_EQ(layer.getNumOfShapes(), 1);
        const auto* path = dynamic_cast<const zkPath2D_OLD*>(layer.getShape(0));
        // The path belongs to the local layer, so verbs and points are taken over into an Outline
        // that outlives it.
        auto out = std::make_unique<Outline>();
        out->verbs = path->getVerbs();
        const auto xs = path->getX();
        const auto ys = path->getY();
        for (size_t k = 0; k < xs.size(); ++k)
            out->points.push_back({xs[k], ys[k]});
        return out;
    }
};

// Through the first and last ticks, not the axis ends (the Y axis runs on to 30).
TEST_F(FrameFixture, ARectFrameJoinsTheTickRanges)
{
    zkGridFrame frame(&settings, kXY);
    const auto outline = draw(frame, zkGrid::kRect);
    ASSERT_NE(outline, nullptr);
    // Four points are enough because the close verb draws the last side, from (50, 50) back to
    // (50, 250).
    EXPECT_EQ(outline->points, (std::vector<Point>{{50, 250}, {350, 250}, {350, 50}, {50, 50}}));
    EXPECT_EQ(outline->verbs.front(), M);
    EXPECT_EQ(outline->verbs.back(), C);
    const zkStroke_OLD* stroke = frame.getFramePath()->getBorderStroke();
    EXPECT_FLOAT_EQ(stroke->getLineWidth(), 1.0f);
    const auto* paint = dynamic_cast<const zkBasicPaint*>(frame.getFramePath()->getBorderPaint());
    ASSERT_NE(paint, nullptr);
    EXPECT_EQ(paint->getRed(), 0);
    EXPECT_EQ(paint->getAlpha(), 255);
}

// The floor of a chart without Z axis: the X tick range moved to the back plane, and the
// depth.
TEST_F(FrameFixture, AFloorFrameSpansTheDepthWithRoundCorners)
{
    // The back plane lies 20 to the right and 10 up, and y grows downwards, so the first X tick
    // (50, 250) becomes (70, 240) and the last (370, 240).
    depth.setDepth(20, 10);
    zkGridFrame frame(&settings, kXZ);
    const auto outline = draw(frame, zkGrid::kRect);
    ASSERT_NE(outline, nullptr);
    ASSERT_EQ(outline->points.size(), 4u);
    EXPECT_EQ(outline->points[0], (Point{70, 240}));
    EXPECT_EQ(outline->points[1], (Point{370, 240}));
    const zkStroke_OLD* stroke = frame.getFramePath()->getBorderStroke();
    EXPECT_EQ(stroke->getLineJoin(), zkStroke_OLD::kJoinRound);
    EXPECT_EQ(stroke->getLineCap(), zkStroke_OLD::kCapRound);
}

TEST_F(FrameFixture, NoFrameWithOneAxisOrWithoutShape)
{
    zkGridFrame frame(&settings, kXY);
    EXPECT_EQ(draw(frame, zkGrid::kUndefined), nullptr);
    axes.axes.resize(1);
    EXPECT_EQ(draw(frame, zkGrid::kRect), nullptr);
}

// The outline runs through the first and last major ticks: an axis without any leaves no
// frame, and that is no error.
TEST_F(FrameFixture, NoRectFrameWhenAnAxisHasNoMajorTicks)
{
    struct Case {
        const char* name;
        short plane;
        size_t axisWithoutTicks;
    };
    const Case cases[] = {
        {"XY, no X ticks", kXY, 0},
        {"XY, no Y ticks", kXY, 1},
        {"XZ without a Z axis, no X ticks", kXZ, 0},
    };
    // The XZ case has no Z axis and takes its second dimension from this depth.
    depth.setDepth(20, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share the axes of the fixture, so the full list is put back after the ticks of
        // one axis were cleared. Drawing the same frame again then shows that only the ticks were
        // missing.
        const auto kept = axes.axes;
        axes.axes[c.axisWithoutTicks].major.clear();
        zkGridFrame frame(&settings, c.plane);
        EXPECT_EQ(draw(frame, zkGrid::kRect), nullptr);
        EXPECT_FALSE(frame.isError());
        axes.axes = kept;
        EXPECT_NE(draw(frame, zkGrid::kRect), nullptr) << "with the ticks back";
    }
}

// Five spokes: a closed pentagon; with a hole a second one through the spoke starts, run the
// other way; a wedge closes at the centre.
TEST_F(FrameFixture, APolygonalFrameRunsThroughTheSpokeEnds)
{
    axes.axes.clear();
    // Spoke a starts at (200 + a, 150) and ends at (200 + 10a, 50), so starts and ends can be told
    // apart. The ticks stay empty, as this frame needs none.
    for (int a = 0; a < 5; ++a)
        axes.axes.push_back({{200.0f + a, 150}, {200.0f + 10 * a, 50}, {}, {}});
    axes.centre = {200, 150};
    zkGridFrame frame(&settings, kXY);
    auto outline = draw(frame, zkGrid::kPolygonal);
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->verbs, (std::vector<short>{M, L, L, L, L, C}));
    EXPECT_EQ(outline->points.back(), (Point{240, 50}));
    axes.doughnut = true;
    outline = draw(frame, zkGrid::kPolygonal);
    EXPECT_EQ(outline->verbs, (std::vector<short>{M, L, L, L, L, C, M, L, L, L, L, C}));
    // Point 5 opens the inner outline. It is the start of the last spoke, 200 + 4, because the
    // hole is run through backwards.
    EXPECT_EQ(outline->points[5], (Point{204, 150}));
    axes.doughnut = false;
    axes.wedge = true;
    outline = draw(frame, zkGrid::kPolygonal);
    // The additional line leads from the last spoke end to the centre, and the close verb returns
    // from there to the first spoke end.
    EXPECT_EQ(outline->verbs, (std::vector<short>{M, L, L, L, L, L, C}));
    EXPECT_EQ(outline->points.back(), (Point{200, 150}));
}

// Every statement styles the one frame path: the second keeps the first one's frame.
TEST(GridFrameStatements, EveryStatementStylesTheSameFrame)
{
    zkUserSettings settings;
    zkGrid grid(&settings, zkChart::kXYPlaneIndex);
    zkAssign first(&settings, zkFunction::kGridFrame);
    first.addShort(1);
    first.addFloat(3.0f);
    // Skips the leading argument, so the styles are read from the width onwards.
    first.setArgumentOffset(1);
    grid.assignGridFrame(&first);
    ASSERT_FALSE(grid.isError());
    const zkGridFrame* frame = grid.getGridFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_FLOAT_EQ(frame->getFramePath()->getBorderStroke()->getLineWidth(), 3.0f);
    zkAssign second(&settings, zkFunction::kGridFrame);
    second.addShort(1);
    second.addFloat(2.0f);
    second.setArgumentOffset(1);
    grid.assignGridFrame(&second);
    // The same address shows that the second statement changed the existing frame and did not
    // replace it.
    EXPECT_EQ(grid.getGridFrame(), frame);
    EXPECT_FLOAT_EQ(frame->getFramePath()->getBorderStroke()->getLineWidth(), 2.0f);
}

} // namespace
