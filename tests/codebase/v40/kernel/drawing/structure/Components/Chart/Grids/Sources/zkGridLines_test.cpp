/*
 * Checks where grid lines are drawn, how their colours, widths and patterns are chosen, and how a
 * grid item answers questions about its axes. The placement tests change the axes or depth of a
 * fixture, draw one plane, direction and tick order into a layer, and compare the line segments
 * found there. The style tests need no axes: they pass statements to a zkGridLines object and read
 * back paints and strokes by line index. The last group asks an item directly, without setting it
 * up.
 */
#include "zkGridLines.h"

#include "zkGridTestAxes.h"

#include "zkAssign.h"
#include "zkAxisManager.h"
#include "zkAxisScaling.h"
#include "zkBaseChartDepthInfo.h"
#include "zkBasicPaint.h"
#include "zkBasicStroke.h"
#include "zkChart.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkGrid.h"
#include "zkLayer_OLD.h"
#include "zkLine2D_OLD.h"
#include "zkPaint_OLD.h"
#include "zkStroke_OLD.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace {

struct Segment {
    Point from;
    Point to;
    bool operator==(const Segment&) const = default;
};

// Lets a failed comparison of segments print their coordinates; without it the test library would
// show only raw bytes.
std::ostream& operator<<(std::ostream& os, const Segment& s)
{
    return os << "(" << s.from[0] << "," << s.from[1] << ")-(" << s.to[0] << "," << s.to[1] << ")";
}

std::vector<Segment> segments(const zkLayer_OLD& layer)
{
    std::vector<Segment> out;
    for (long k = 0; k < layer.getNumOfShapes(); ++k) {
        const auto* line = dynamic_cast<const zkLine2D_OLD*>(layer.getShape(k));
        // Other shapes are passed over, so the result can be shorter than the number of shapes in
        // the layer.
        if (line == nullptr)
            continue;
        Segment s{};
        line->getP1(s.from.data());
        line->getP2(s.to.data());
        out.push_back(s);
    }
    return out;
}

const float kClip[4] = {0, 0, 400, 300};

struct GridLinesFixture : ::testing::Test {
    zkUserSettings settings;
    zkGridTestAxes axes{&settings};
    zkBaseChartDepthInfo depth;

    GridLinesFixture()
    {
        // X from (50, 250) to (350, 250) with ticks at 50, 200, 350; Y from (50, 250) up to
        // (50, 50) with major ticks at 250, 150, 50 and minor ticks at 200, 100.
        axes.axes = {
            {{50, 250}, {350, 250}, {{50, 250}, {200, 250}, {350, 250}}, {}},
            {{50, 250}, {50, 50}, {{50, 250}, {50, 150}, {50, 50}}, {{50, 200}, {50, 100}}},
        };
        axes.setDepthInfo(&depth);
    }

    // Builds new grid lines for every call, so calls within a test do not affect each other; only
    // the axes and the depth carry over. The lines must finish without an error even if nothing is
    // drawn.
    std::vector<Segment> draw(short plane, short direction, short order, short shape = zkGrid::kRect)
    {
        zkGridLines lines(&settings, plane, direction, order);
        lines.setUp(nullptr, &axes);
        zkLayer_OLD layer(zkLayer_OLD::kGrid, plane, kClip);
        lines.setUpLayer(layer, shape);
        EXPECT_FALSE(lines.isError());
        return segments(layer);
    }
};

constexpr short kXY = static_cast<short>(zkChart::kXYPlaneIndex);
constexpr short kXZ = static_cast<short>(zkChart::kXZPlaneIndex);
constexpr short kYZ = static_cast<short>(zkChart::kYZPlaneIndex);

TEST_F(GridLinesFixture, AFlatPlaneHasALineAtEveryTickAcrossTheWholeOtherAxis)
{
    // Direction 1 takes its positions from the Y ticks 250, 150 and 50 and runs along X from 50 to
    // 350. Direction 2 exchanges the two axes.
    EXPECT_EQ(draw(kXY, zkGrid::kDirection1, zkAxisScaling::kMajor),
              (std::vector<Segment>{{{50, 250}, {350, 250}},
                                    {{50, 150}, {350, 150}},
                                    {{50, 50}, {350, 50}}}));
    EXPECT_EQ(draw(kXY, zkGrid::kDirection1, zkAxisScaling::kMinor),
              (std::vector<Segment>{{{50, 200}, {350, 200}}, {{50, 100}, {350, 100}}}));
    EXPECT_EQ(draw(kXY, zkGrid::kDirection2, zkAxisScaling::kMajor),
              (std::vector<Segment>{{{50, 250}, {50, 50}},
                                    {{200, 250}, {200, 50}},
                                    {{350, 250}, {350, 50}}}));
    // The X axis has no minor ticks in this fixture, so there is nothing to place a line on.
    EXPECT_TRUE(draw(kXY, zkGrid::kDirection2, zkAxisScaling::kMinor).empty());
    EXPECT_TRUE(draw(kXY, zkGrid::kDirection1, zkAxisScaling::kMajor, zkGrid::kUndefined).empty());
}

// The lines of the XY plane lie on the back wall: shifted by (x depth, -y depth).
TEST_F(GridLinesFixture, WithDepthTheXYLinesLieOnTheBackWall)
{
    depth.setDepth(20, 10);
    const auto lines = draw(kXY, zkGrid::kDirection1, zkAxisScaling::kMajor);
    ASSERT_EQ(lines.size(), 3u);
    // The line at the Y tick 150 ran from (50, 150) to (350, 150). The depth adds 20 to x and
    // takes 10 from y.
    EXPECT_EQ(lines[1], (Segment{{70, 140}, {370, 140}}));
}

// Without a Z axis the floor's first direction has no ticks: its lines are the X axis line
// and that line moved to the front; the second direction runs across the depth at each X
// tick.
TEST_F(GridLinesFixture, AChartWithoutZAxisGetsFloorLinesOnlyWithDepth)
{
    // The depth is still zero here, so these two checks have to come before setDepth().
    EXPECT_TRUE(draw(kXZ, zkGrid::kDirection1, zkAxisScaling::kMajor).empty());
    EXPECT_TRUE(draw(kYZ, zkGrid::kDirection2, zkAxisScaling::kMajor).empty());
    depth.setDepth(20, 10);
    // The front line is shifted the opposite way to the back wall: (50 - 20, 250 + 10) gives (30,
    // 260).
    EXPECT_EQ(draw(kXZ, zkGrid::kDirection1, zkAxisScaling::kMajor),
              (std::vector<Segment>{{{50, 250}, {350, 250}}, {{30, 260}, {330, 260}}}));
    EXPECT_TRUE(draw(kXZ, zkGrid::kDirection1, zkAxisScaling::kMinor).empty());
    const auto across = draw(kXZ, zkGrid::kDirection2, zkAxisScaling::kMajor);
    ASSERT_EQ(across.size(), 3u);
    // For the X tick at 200 the line runs from the back, (200 + 20, 250 - 10), to the tick itself
    // at (200, 250).
    EXPECT_EQ(across[1], (Segment{{220, 240}, {200, 250}}));
}

TEST_F(GridLinesFixture, ParallelAxesGiveNoLines)
{
    // Puts the Y axis on top of the X axis. The two no longer span a plane, and the result is an
    // empty list, not an error.
    axes.axes[1].end = {350, 250};
    EXPECT_TRUE(draw(kXY, zkGrid::kDirection1, zkAxisScaling::kMajor).empty());
}

// Polar grids: one spoke per axis, rings through the ticks of every axis.
TEST_F(GridLinesFixture, PolygonalGridsDrawSpokesAndRings)
{
    axes.axes = {
        {{200, 150}, {200, 50}, {{200, 150}, {200, 100}, {200, 50}}, {}},
        {{200, 150}, {300, 200}, {{200, 150}, {250, 175}, {300, 200}}, {}},
        {{200, 150}, {100, 200}, {{200, 150}, {150, 175}, {100, 200}}, {}},
    };
    EXPECT_EQ(draw(kXY, zkGrid::kDirection1, zkAxisScaling::kMajor, zkGrid::kPolygonal).size(), 3u);
    zkGridLines rings(&settings, kXY, zkGrid::kDirection2, zkAxisScaling::kMajor);
    rings.setUp(nullptr, &axes);
    zkLayer_OLD layer(zkLayer_OLD::kGrid, kXY, kClip);
    rings.setUpLayer(layer, zkGrid::kPolygonal);
    // Counts the shapes in the layer itself, because segments() would leave out a ring that is not
    // a zkLine2D_OLD. Three ticks per axis make three rings, and the innermost shrinks to the
    // centre point.
    EXPECT_EQ(layer.getNumOfShapes(), 3) << "tick 0 at the centre is included";
    // One axis is still enough for a spoke, but a ring needs more than one axis to connect.
    axes.axes.resize(1);
    EXPECT_EQ(draw(kXY, zkGrid::kDirection1, zkAxisScaling::kMajor, zkGrid::kPolygonal).size(), 1u);
    EXPECT_TRUE(draw(kXY, zkGrid::kDirection2, zkAxisScaling::kMajor, zkGrid::kPolygonal).empty());
}

TEST_F(GridLinesFixture, ALayerInErrorStopsTheLinesAtTheFirstAdd)
{
    zkGridLines lines(&settings, kXY, zkGrid::kDirection1, zkAxisScaling::kMajor);
    lines.setUp(nullptr, &axes);
    zkLayer_OLD layer(zkLayer_OLD::kGrid, kXY, kClip);
    // The error is set before drawing, so the lines meet it when they add to the layer. They have
    // to take over its code and stop, instead of going on to the other two ticks.
    layer.setError(zkError::kOutOfMemory, L"test/1");
    lines.setUpLayer(layer, zkGrid::kRect);
    ASSERT_TRUE(lines.isError());
    EXPECT_EQ(lines.getError()->getErrorCode(), zkError::kOutOfMemory);
    EXPECT_LE(layer.getNumOfShapes(), 1);
}

// Styles -------------------------------------------------------------------------------

struct GridLineStyles : ::testing::Test {
    zkUserSettings settings;

    // Builds a statement with two leading arguments, which the offset makes the style methods
    // skip, followed by one array argument per list. With no lists, the statement carries no style
    // at all.
    std::unique_ptr<zkAssign> statement(long fn, const std::vector<std::vector<short>>& lists)
    {
        auto a = std::make_unique<zkAssign>(&settings, fn);
        a->addShort(1);
        a->addShort(2);
        for (const auto& list : lists)
            a->addShortArray(static_cast<long>(list.size()), list.data());
        a->setArgumentOffset(2);
        return a;
    }

    static std::array<short, 4> rgba(const zkPaint_OLD* paint)
    {
        const auto* basic = dynamic_cast<const zkBasicPaint*>(paint);
        // Colour channels are not negative, so -1 marks a paint of another kind and cannot match
        // an expected colour.
        if (basic == nullptr)
            return {-1, -1, -1, -1};
        return {basic->getRed(), basic->getGreen(), basic->getBlue(), basic->getAlpha()};
    }
};

TEST_F(GridLineStyles, DefaultsAndEmptyStatementsGiveOneGreyFlatLine)
{
    struct Case {
        short order;
        short grey;
    };
    // Only the tick order differs between the two runs, so it is what decides the default grey:
    // 136 for major and 221 for minor lines.
    for (const Case c : {Case{zkAxisScaling::kMajor, 136}, Case{zkAxisScaling::kMinor, 221}}) {
        SCOPED_TRACE(c.order);
        zkGridLines lines(&settings, kXY, zkGrid::kDirection1, c.order);
        // A colour and a width are set first, so that the empty statements further down have
        // something to reset. Otherwise the check could not tell a reset from untouched defaults.
        auto colors = statement(zkFunction::kMajorGridLineColors, {{10, 20, 30}});
        lines.assignColors(colors.get());
        auto widths = statement(zkFunction::kMajorGridLineWidths, {{4}});
        lines.assignWidths(widths.get());
        auto noColor = statement(zkFunction::kMajorGridLineColors, {});
        lines.assignColors(noColor.get());
        auto noWidth = statement(zkFunction::kMajorGridLineWidths, {});
        lines.assignWidths(noWidth.get());
        auto noPattern = statement(zkFunction::kMajorGridLinePatterns, {});
        lines.assignPatterns(noPattern.get());
        ASSERT_EQ(lines.getNumOfLinePaints(), 1);
        ASSERT_EQ(lines.getNumOfLineStrokes(), 1);
        EXPECT_EQ(rgba(lines.getLinePaint(7)), (std::array<short, 4>{c.grey, c.grey, c.grey, 255}));
        const zkStroke_OLD* stroke = lines.getLineStroke(7);
        EXPECT_FLOAT_EQ(stroke->getLineWidth(), 1.0f);
        EXPECT_EQ(stroke->getLineCap(), zkStroke_OLD::kCapFlat);
        EXPECT_EQ(stroke->getLineJoin(), zkStroke_OLD::kDefaultLineJoin);
        EXPECT_EQ(lines.getLinePatterns(), (std::vector<short>{0}));
    }
}

TEST_F(GridLineStyles, ListsCycleOnTheirOwnLengths)
{
    zkGridLines lines(&settings, kXY, zkGrid::kDirection1, zkAxisScaling::kMajor);
    auto colors = statement(zkFunction::kMajorGridLineColors, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}});
    lines.assignColors(colors.get());
    auto widths = statement(zkFunction::kMajorGridLineWidths, {});
    widths->addFloat(2.0f);
    widths->addFloat(5.0f);
    lines.assignWidths(widths.get());
    ASSERT_FALSE(lines.isError());
    const short red[] = {255, 0, 0, 255, 0, 0};
    const float width[] = {2, 5, 2, 5, 2, 5};
    for (long i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rgba(lines.getLinePaint(i))[0], red[i]);
        EXPECT_FLOAT_EQ(lines.getLineStroke(i)->getLineWidth(), width[i]);
        EXPECT_EQ(lines.getLineStroke(i)->getLineCap(), zkStroke_OLD::kCapFlat);
    }
}

// A 0 entry leaves the pattern that the shared paint already carries.
TEST_F(GridLineStyles, APatternStaysOnThePaintItWasSetOn)
{
    zkGridLines lines(&settings, kXY, zkGrid::kDirection1, zkAxisScaling::kMajor);
    zkAssign patterns(&settings, zkFunction::kMajorGridLinePatterns);
    patterns.addShort(1);
    patterns.addShort(2);
    patterns.addShort(5);
    patterns.addShort(0);
    patterns.setArgumentOffset(2);
    lines.assignPatterns(&patterns);
    // The list keeps both entries as given, although only the 5 changes the paint.
    EXPECT_EQ(lines.getLinePatterns(), (std::vector<short>{5, 0}));
    for (long i = 0; i < 3; ++i)
        EXPECT_EQ(dynamic_cast<const zkBasicPaint*>(lines.getLinePaint(i))->getPatternIndex(), 5);
}

TEST_F(GridLineStyles, LongColourArgumentsAreGradientsOrTheDefault)
{
    zkGridLines lines(&settings, kXY, zkGrid::kDirection1, zkAxisScaling::kMinor);
    // Both arguments have eight numbers and differ only in the first. With 1 the result is a
    // linear gradient; with 3 it falls back to the default grey for minor lines, without an error.
    auto colors = statement(zkFunction::kMinorGridLineColors,
                                {{1, 0, 255, 0, 0, 0, 0, 255}, {3, 0, 255, 0, 0, 0, 0, 255}});
    lines.assignColors(colors.get());
    ASSERT_FALSE(lines.isError());
    ASSERT_EQ(lines.getNumOfLinePaints(), 2);
    EXPECT_EQ(lines.getLinePaint(0)->getID(), zkPaint_OLD::kLinearGradient);
    EXPECT_EQ(rgba(lines.getLinePaint(1)), (std::array<short, 4>{221, 221, 221, 255}));
}

TEST_F(GridLineStyles, ACopyOwnsCopiesOfTheLists)
{
    zkGridLines lines(&settings, kXZ, zkGrid::kDirection2, zkAxisScaling::kMinor);
    auto colors = statement(zkFunction::kMinorGridLineColors, {{1, 2, 3}, {4, 5, 6}});
    lines.assignColors(colors.get());
    const zkGridLines copy(lines);
    EXPECT_EQ(copy.getPlaneIndex(), kXZ);
    EXPECT_EQ(copy.getGridDirection(), zkGrid::kDirection2);
    EXPECT_TRUE(copy.isMinor());
    ASSERT_EQ(copy.getNumOfLinePaints(), 2);
    // Different addresses show that the copy has paints of its own, and the red part 4 below that
    // their colours and order were kept.
    EXPECT_NE(copy.getLinePaint(1), lines.getLinePaint(1));
    EXPECT_EQ(rgba(copy.getLinePaint(1))[0], 4);
}

TEST(GridItem, WithoutAxesTheQueriesGiveFixedAnswers)
{
    zkUserSettings settings;
    zkGridLines item(&settings, kXY, zkGrid::kDirection1, zkAxisScaling::kMajor);
    // A full circle, two pi, starting at angle 0.
    EXPECT_FLOAT_EQ(item.getArcAngle(), 6.2831855f);
    EXPECT_FLOAT_EQ(item.getStartAngle(), 0.0f);
    EXPECT_TRUE(item.goClockwise());
    EXPECT_EQ(item.getNumOfAxes(), 0);
    EXPECT_TRUE(item.doInterpolate());
    // Starts with ones, so the zeros expected below prove that the call wrote to the rectangle.
    float rect[4] = {1, 1, 1, 1};
    item.getMajorTickMarkFrameDC(0, rect);
    EXPECT_EQ(std::vector<float>(rect, rect + 4), (std::vector<float>{0, 0, 0, 0}));
    EXPECT_TRUE(item.getNumOfMinorDateTimeIntervals(0).empty());
}

TEST(GridItem, PlaneAndDirectionNameTheAxes)
{
    struct Case {
        short plane;
        short direction;
        long dirAxis;
        long distAxis;
    };
    // Axes are numbered 0 for X, 1 for Y and 2 for Z. The first index names the axis the lines run
    // along, the second the axis across which they are spaced; changing the direction swaps the
    // two. An unknown plane or direction gives -1 for both.
    const Case cases[] = {
        {kXY, 0, 0, 1}, {kXY, 1, 1, 0}, {kXZ, 0, 0, 2}, {kXZ, 1, 2, 0},
        {kYZ, 0, 1, 2}, {kYZ, 1, 2, 1}, {0, 0, -1, -1},  {kXY, 2, -1, -1},
    };
    zkUserSettings settings;
    for (const Case& c : cases) {
        zkGridLines item(&settings, c.plane, c.direction, zkAxisScaling::kMajor);
        SCOPED_TRACE(testing::Message() << c.plane << "/" << c.direction);
        EXPECT_EQ(item.getDirAxisIndex(), c.dirAxis);
        EXPECT_EQ(item.getDistAxisIndex(), c.distAxis);
    }
}

TEST(GridItem, ArcsHaveAPointPerTwentyFourthOfTheCircle)
{
    zkUserSettings settings;
    zkGridLines item(&settings, kXY, zkGrid::kDirection1, zkAxisScaling::kMajor);
    const float rect[4] = {0, 0, 100, 100};
    const float pi = 3.14159265f;
    for (bool forward : {true, false}) {
        std::vector<float> xs;
        std::vector<float> ys;
        item.interpolateArc(rect, 0.0f, pi, forward, 3, xs, ys);
        // Half a circle is 12 steps of a twenty-fourth, and both ends are included, which makes 13
        // points in either direction.
        EXPECT_EQ(xs.size(), 13u) << forward;
    }
}

} // namespace
