// The pie chart: its statement and options, the slices and their angles, the pie's frame in
// the plot area, the drawing order of a pie with depth and the layers it fills.
#include "zkPieChartTestSupport.h"
#include "zkPieTestSupport.h"

#include "zkLabel_OLD.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkMath.h"
#include "zkPieChartAddOnChart.h"
#include "zkPieChartExplodeManager.h"
#include "zkPieChartLabels.h"
#include "zkPieChartSlice_ABC.h"
#include "zkShadow_OLD.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

using zkGRAPH::zkMath;

// Holds one chart per test and rebuilds it for each case. The framework does not call setUp by
// itself, as its own hook is spelled SetUp.
struct PieChart : ::testing::Test, zkPieFixture {
    // The chart made and given its data; false with the error when set-up failed.
    bool setUp(const Statement& s, const std::vector<std::wstring>& series, float width = 200,
               float height = 200)
    {
        // The order matters: the statement makes the chart, the data fills it, and the chart's own
        // set-up computes from both. Tests with explodes do these steps by hand, because the
        // explodes must be in place before the last one.
        make(s);
        if (!give(series, width, height))
            return false;
        chart->setUp();
        return !chart->isError();
    }
    std::vector<long> layerTypes(zkLayerManager& layers) const
    {
        std::vector<long> types;
        for (long i = 0; i < layers.getNumOfLayers(); ++i)
            types.push_back(layers.getTypeID(i));
        return types;
    }
    // Left, top, right and bottom, copied out of the chart so that whole frames can be compared.
    std::vector<float> frame() const
    {
        const float* f = chart->getPieFrame();
        return {f[0], f[1], f[2], f[3]};
    }
};

// Reads back what one statement sets before any data is given, and then the defaults of an empty
// statement.
TEST_F(PieChart, TheStatementSetsAppearanceDepthsRingAndAngles)
{
    // The appearance is a sum of bits: 1 is the shadow, 2 the labels and 64 the oval. The bits 4
    // and 8 are set as well, to show that a pie does not take them for symbols or a horizontal
    // layout.
    make({static_cast<short>(1 + 2 + 4 + 8 + 64), {10, 20}, 0.0005f, -90, -180});
    EXPECT_EQ(chart->getID(), 13);
    EXPECT_TRUE(chart->getHasShadow());
    EXPECT_TRUE(chart->getHasLabel());
    EXPECT_TRUE(chart->getIsOval());
    EXPECT_FALSE(chart->getHasSymbol());  // not a pie's
    EXPECT_FALSE(chart->getIsHorizontal());
    EXPECT_EQ(chart->getPieDepthPercents(), (std::vector<double>{10, 20}));
    EXPECT_FALSE(chart->getIsDoughnut());  // 0.0005 is no hole
    // The start angle is brought into one turn, -90 + 360 = 270, while the arc keeps its sign, as
    // that gives the direction.
    EXPECT_FLOAT_EQ(chart->getStartAngle(), 270);
    EXPECT_FLOAT_EQ(chart->getArcAngle(), -180);
    EXPECT_FALSE(chart->getGoClockwise());
    EXPECT_TRUE(chart->getIsWedge());
    EXPECT_EQ(chart->getOutlineFlag(), 4);
    EXPECT_EQ(chart->getPieShape(), 3);
    // Without arguments a pie is flat, with a list of one depth of 0, and covers the full circle
    // clockwise.
    make();
    EXPECT_EQ(chart->getPieDepthPercents(), (std::vector<double>{0}));
    EXPECT_FLOAT_EQ(chart->getArcAngle(), 360);
}

// A slice number and an item number differ as soon as a value is dropped. getIndices maps the
// first to the second: in the second case slice 1 shows item 4.
TEST_F(PieChart, SlicesAreThePositiveValuesOfTheFirstSeries)
{
    struct Case {
        std::vector<std::wstring> data;
        std::vector<long> indices;
        std::vector<double> values;
    } const cases[] = {
        {{L"10 30 60"}, {0, 1, 2}, {10, 30, 60}},
        {{L"10 0 -5 null 20"}, {0, 4}, {10, 20}},
        {{L"10 20", L"30 40"}, {0, 1}, {10, 20}},
        // A value lost in the rounding of the total is no slice.
        {{L"1e20 1 3e20"}, {0, 2}, {1e20, 3e20}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(setUp({}, c.data)) << error();
        EXPECT_EQ(chart->getIndices(), c.indices) << c.data[0];
        EXPECT_EQ(chart->getValues(), c.values) << c.data[0];
        // The drawing order must name each slice once, so it has as many entries as there are
        // values left.
        EXPECT_EQ(chart->getDrawingIndices().size(), c.values.size());
    }
}

TEST_F(PieChart, NoPositiveValueIsNotEnoughData)
{
    // Zero, negative and null values are all dropped. When none remains, set-up stops with an
    // error that names the reason and the place.
    for (const wchar_t* data : {L"0 -3 null", L"-2"}) {
        EXPECT_FALSE(setUp({}, {data})) << data;
        ASSERT_NE(chart->getError(), nullptr);
        EXPECT_EQ(chart->getError()->getErrorCode(), 1170) << data;
        EXPECT_NE(error().find(L"All values in ChartData() are less or equal zero."),
                  std::wstring::npos)
            << error();
        EXPECT_NE(error().find(L"zkPieChart/setUpSliceArrays/1"), std::wstring::npos) << error();
    }
}

// The chart keeps signed degrees in the direction of the arc, while the slice shapes need
// clockwise ones. Both views are checked on the same pies.
TEST_F(PieChart, AnglesRunFromTheStartInTheDirectionOfTheArc)
{
    struct Case {
        std::optional<float> start, arc;
        std::vector<double> angles, starts, mids, clockwiseStarts;
    } const cases[] = {
        {{}, {}, {36, 108, 216}, {0, 36, 144}, {18, 90, 252}, {0, 36, 144}},
        {-90, -180, {-18, -54, -108}, {270, 252, 198}, {261, 225, 144}, {252, 198, 90}},
        {45, -360, {-36, -108, -216}, {45, 9, 261}, {27, 315, 153}, {9, 261, 45}},
        {90, 0, {0, 0, 0}, {90, 90, 90}, {90, 90, 90}, {90, 90, 90}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(setUp({0, {}, {}, c.start, c.arc}, {L"10 30 60"})) << error();
        for (long i = 0; i < 3; ++i) {
            auto const k = static_cast<std::size_t>(i);
            EXPECT_NEAR(chart->getAngles()[k], c.angles[k], 1e-9) << i;
            EXPECT_NEAR(chart->getStartAngles()[k], c.starts[k], 1e-9) << i;
            EXPECT_NEAR(chart->getMidAngles()[k], c.mids[k], 1e-4) << i;
            EXPECT_NEAR(chart->getNthStartAngleDeg(i), c.clockwiseStarts[k], 1e-9) << i;
            // In radians every slice runs clockwise from its start over its magnitude.
            double const s = zkMath::degToRad(c.clockwiseStarts[k]);
            double const a = zkMath::degToRad(std::fabs(c.angles[k]));
            EXPECT_NEAR(chart->getNthStartAngleRad(i), s, 1e-9) << i;
            EXPECT_NEAR(chart->getNthArcAngleRad(i), a, 1e-9) << i;
            // The end is taken modulo a full turn: the last slice of the first case ends at 144 +
            // 216 = 360, which reads as 0.
            EXPECT_NEAR(chart->getNthEndAngleRad(i), zkMath::mod(s + a, zkMath::kPi200), 1e-9);
            EXPECT_NEAR(chart->getNthMidAngleRad(i), zkMath::mod(s + a / 2, zkMath::kPi200), 1e-9);
        }
    }
}

// A short list of depths is repeated over the items of the data and not over the slices, so
// dropping a value does not shift the depths of those after it.
TEST_F(PieChart, DepthsAreCycledByTheItemASliceShows)
{
    ASSERT_TRUE(setUp({0, {10, 20, 30}}, {L"10 0 -5 null 20"})) << error();
    EXPECT_DOUBLE_EQ(chart->getNthPieDepthPercent(0), 10);
    EXPECT_DOUBLE_EQ(chart->getNthPieDepthPercent(1), 20);  // item 4 of a list of 3
    // The largest depth counts the slices alone: 30 belongs to item 2, which is dropped, so the
    // maximum is 20.
    EXPECT_DOUBLE_EQ(chart->getMaxPieDepthPercent(), 20);
    EXPECT_TRUE(chart->hasDepth());
    ASSERT_TRUE(setUp({0, {0}}, {L"1 2"})) << error();
    EXPECT_FALSE(chart->hasDepth());
}

// A label stands at the depth of the slice it belongs to, which goes by the item the slice
// shows: with a value dropped, the labels sit as on the pie of the remaining values alone.
TEST_F(PieChart, LabelsTakeTheDepthOfTheItemTheirSliceShows)
{
    auto labelBoxes = [this](const Statement& s, const std::wstring& values) {
        std::vector<std::array<float, 4>> boxes;
        EXPECT_TRUE(setUp(s, {values})) << error();
        // Without labels the list stays empty, and the size checks below report it instead of a
        // null pointer being used.
        if (chart->getLabels() == nullptr)
            return boxes;
        for (long i = 0; i < static_cast<long>(chart->getValues().size()); ++i) {
            std::array<float, 4> box{};
            chart->getLabels()->getNthOuterLabel(i)->getBounds(box.data());
            boxes.push_back(box);
        }
        return boxes;
    };
    // Items 0 and 2 of a depth list of two both take its first depth; the label of item 2,
    // on a slice at the back, stands above the top face by that depth.
    std::vector<std::array<float, 4>> const dropped = labelBoxes({2, {10, 40}}, L"20 -5 10");
    std::vector<std::array<float, 4>> const alone = labelBoxes({2, {10}}, L"20 10");
    ASSERT_EQ(dropped.size(), 2u);
    ASSERT_EQ(alone.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k)
        for (std::size_t j = 0; j < 4; ++j)
            EXPECT_NEAR(dropped[k][j], alone[k][j], 0.01f) << k << " " << j;
}

// The frame holds the lower ellipse of the pie. Its size is a whole even number, so the centre
// falls on a whole coordinate, and the depth takes its room above.
TEST_F(PieChart, ThePieIsFittedIntoThePlotArea)
{
    struct Case {
        const char* name;
        Statement statement;
        float width, height;
        std::vector<float> frame;
        std::vector<float> depths;
    } const cases[] = {
        {"a circle in the middle", {}, 300, 200, {50, 0, 250, 200}, {}},
        {"an oval filling it", {64}, 300, 200, {0, 0, 300, 200}, {}},
        {"depth below the ellipse", {0, {20}}, 200, 200, {0, 20, 200, 200}, {20}},
        {"too deep: narrower", {0, {200}}, 200, 200, {10, 180, 190, 200}, {180}},
        {"odd widths become even", {}, 201, 201, {0, 0, 200, 200}, {}},
        {"fractions round to even", {}, 200.4f, 200.4f, {0, 0, 200, 200}, {}},
        {"the next even size", {}, 201.5f, 201.5f, {0, 0, 202, 202}, {}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(setUp(c.statement, {L"1 2 3"}, c.width, c.height)) << c.name << error();
        EXPECT_EQ(frame(), c.frame) << c.name;
        // The centre must follow from the rounded frame, as slices and labels are placed around
        // it.
        EXPECT_FLOAT_EQ(chart->getPieCenterX(), (c.frame[0] + c.frame[2]) / 2) << c.name;
        EXPECT_FLOAT_EQ(chart->getPieCenterY(), (c.frame[1] + c.frame[3]) / 2) << c.name;
        EXPECT_FLOAT_EQ(chart->getPieWidth(), c.frame[2] - c.frame[0]) << c.name;
        EXPECT_EQ(chart->getPieDepthsDC(), c.depths) << c.name;
    }
}

TEST_F(PieChart, ARadialExplodeShrinksThePieToMakeRoom)
{
    make();
    ASSERT_TRUE(give({L"1 2 3"}));
    // Items are counted from 1 in the statement, so item 2 is slice 1 below. The explode must be
    // given before set-up, which works out the smaller pie from it.
    explode(zkFunction::kPieChartExplodeRadials, 20, {2});
    chart->setUp();
    ASSERT_FALSE(chart->isError()) << error();
    // 200 / 1.2 is 166.7, the even whole size 166, centred.
    EXPECT_EQ(frame(), (std::vector<float>{17, 17, 183, 183}));
    // The exploded slice moves out along its middle angle by 20 % of the radius, rounded.
    float out[4];
    chart->calculateOuterArcFrame(1, out);
    float offsets[2];
    chart->calculateExplodeOffsets(1, offsets);
    // Clockwise from the top, the sine gives the way to the right and the negative cosine the way
    // down. Slice 1 has its middle at 60 + 60 = 120 degrees, so its offsets are about 14.4 and
    // 8.3, and its frame starts at 17 + 14 and 17 + 8.
    double const a = zkMath::degToRad(chart->getMidAngles()[1]);
    EXPECT_NEAR(offsets[0], 166 * 0.005 * 20 * std::sin(a), 1e-3);
    EXPECT_NEAR(offsets[1], -166 * 0.005 * 20 * std::cos(a), 1e-3);
    EXPECT_FLOAT_EQ(out[0], 17 + std::round(offsets[0]));
    EXPECT_FLOAT_EQ(out[1], 17 + std::round(offsets[1]));
    // A slice that is not exploded keeps the frame of the whole pie.
    chart->calculateOuterArcFrame(0, out);
    EXPECT_EQ(std::vector<float>(out, out + 4), frame());
}

TEST_F(PieChart, ADepthExplodeLiftsItsSliceAndLeavesRoomAbove)
{
    make({0, {20}});
    ASSERT_TRUE(give({L"1 1"}));
    // The offset is a percentage of the slice's own depth, here 50 % of 20, and applies to item 1
    // alone.
    explode(zkFunction::kPieChartExplodeDepths, 50, {1});
    chart->setUp();
    ASSERT_FALSE(chart->isError()) << error();
    // Depth 20, lifted by half of it: the ellipse leaves 1.5 depths above it.
    EXPECT_EQ(frame(), (std::vector<float>{0, 30, 200, 200}));
    EXPECT_DOUBLE_EQ(chart->getNthDepthExplodeOffsetDC(0), 10);
    EXPECT_DOUBLE_EQ(chart->getNthDepthExplodeOffsetDC(1), 0);
    float out[4];
    chart->calculateOuterArcFrame(0, out);
    // The lifted slice stands 10 higher than the pie's frame, at 30 - 10. The depth of 20 above it
    // then reaches exactly the top of the plot area.
    EXPECT_FLOAT_EQ(out[1], 20);
}

TEST_F(PieChart, TheShadowTakesItsRoomOnTheSideItFalls)
{
    ASSERT_TRUE(setUp({1}, {L"1 2"})) << error();
    const zkShadow_OLD* shadow = chart->getShadow(0, 0);
    ASSERT_NE(shadow, nullptr);
    float const dx = shadow->getXOffset();
    float const dy = shadow->getYOffset();
    // With no offset the checks below would hold for any pie, so the test insists on a shadow that
    // takes room.
    ASSERT_TRUE(dx != 0 || dy != 0);
    std::vector<float> const f = frame();
    float const width = 200 - std::fabs(dx);
    float const height = 200 - std::fabs(dy);
    EXPECT_NEAR(f[2] - f[0], zkMath::roundToEvenShort(width), 1e-6);
    EXPECT_NEAR(f[3] - f[1], zkMath::roundToEvenShort(height), 1e-6);
    // A shadow falling to the left or upwards pushes the pie away from that edge by its offset;
    // one falling to the right or down leaves the pie at 0. Half a point is allowed for the
    // rounding to whole even sizes.
    EXPECT_NEAR(f[0], dx < 0 ? -dx : 0, 0.5f);
    EXPECT_NEAR(f[1], dy < 0 ? -dy : 0, 0.5f);
}

TEST_F(PieChart, ADoughnutHasAHoleOfItsInnerRadius)
{
    ASSERT_TRUE(setUp({0, {}, 50}, {L"1 2"})) << error();
    EXPECT_TRUE(chart->getIsDoughnut());
    const double* hole = chart->getPieInnerFrame();
    // 50 % of the radius 100 leaves a hole from 100 - 50 to 100 + 50 in both directions.
    EXPECT_EQ(std::vector<double>(hole, hole + 4), (std::vector<double>{50, 50, 150, 150}));
}

// The limits are the smallest box around the part of the pie that is drawn. Arc ends and centre
// alone are not enough, as the arc bulges past them wherever it crosses the top, right, bottom or
// left extreme.
TEST_F(PieChart, APartialPieCoversItsCentreArcEndsAndPassedExtremes)
{
    struct Case {
        float start, arc;
        std::vector<float> limits;
    } const cases[] = {
        {0, 90, {100, 0, 200, 100}},
        {0, -90, {0, 0, 100, 100}},
        {45, 180, {29.29f, 29.29f, 200, 200}},
        {0, 360, {0, 0, 200, 200}},
        {90, -270, {0, 0, 200, 200}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(setUp({0, {}, {}, c.start, c.arc}, {L"1 2"})) << error();
        const float* l = chart->getPieLimits();
        std::vector<float> const limits(l, l + 4);
        ASSERT_EQ(limits.size(), c.limits.size());
        for (std::size_t k = 0; k < 4; ++k)
            EXPECT_NEAR(limits[k], c.limits[k], 0.01) << c.start << " " << c.arc << " " << k;
    }
}

TEST_F(PieChart, WithoutGraphBoundsTheGraphIsThePlot)
{
    ASSERT_TRUE(setUp({}, {L"1 2"}, 300, 200)) << error();
    ASSERT_TRUE(chart->getHasGraphBounds());
    // The graph bounds close around the pie and not around the plot area: in 300 by 200 the circle
    // of 200 sits between 50 and 250.
    EXPECT_EQ(std::vector<float>(chart->getGraphBounds(), chart->getGraphBounds() + 4),
              (std::vector<float>{50, 0, 250, 200}));
}

// A slice further back must be drawn earlier, so that those in front cover its faces. Without
// depth nothing overlaps, and the slices stay in their own order.
TEST_F(PieChart, SlicesWithDepthAreDrawnBackToFront)
{
    struct Case {
        const char* name;
        std::vector<float> depths;
        float start;
        const wchar_t* values;
        std::vector<long> order;
    } const cases[] = {
        // 30-120 (middle 75), 120-210 (through the front), 210-300, 300-30 (through the back).
        {"four equal slices from 30", {20}, 30, L"1 1 1 1", {3, 0, 2, 1}},
        {"a flat pie in slice order", {}, 30, L"1 1 1 1", {0, 1, 2, 3}},
        // 45-135 and 225-315 lie equally far back: in slice order.
        {"equal keys keep their order", {20}, 315, L"1 1 1 1", {0, 1, 3, 2}},
        {"one whole slice", {20}, 0, L"5", {0}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(setUp({0, c.depths, {}, c.start}, {c.values})) << error();
        EXPECT_EQ(chart->getDrawingIndices(), c.order) << c.name;
    }
    std::vector<long> order;
    // The smallest key comes first, and equal keys keep their order: the two zeros at 1 and 3,
    // then 0 and 2. An unstable sort would let slices equally far back change places.
    zkPieChart::sortErrors(4, {0.5, 0, 0.5, 0}, order);
    EXPECT_EQ(order, (std::vector<long>{1, 3, 0, 2}));
}

// Two conditions meet here: a slice whose rim is drawn in two parts, and a depth explode that
// moves a slice by more than half a point.
TEST_F(PieChart, ATopIsSplitWhenAnExplodeLiftsASlicePastHalfAPoint)
{
    struct Case {
        float offset;
        bool split;
    } const cases[] = {{5, true}, {2.5f, false}};
    // The depth is 20, so 5 % lifts the slice by 1 point and splits the top, while 2.5 % gives
    // exactly 0.5, which is not past the limit.
    for (const Case& c : cases) {
        // Slice 0 runs from 100 degrees once past the top: its rim is drawn in two parts.
        make({0, {20}, {}, 100});
        ASSERT_TRUE(give({L"3 1"}));
        explode(zkFunction::kPieChartExplodeDepths, c.offset, {1});
        chart->setUp();
        ASSERT_FALSE(chart->isError()) << error();
        chart->setUpItems();
        ASSERT_EQ(chart->getSlices().size(), 2u);
        EXPECT_TRUE(chart->getSlices()[0]->doSplitArc());
        EXPECT_EQ(chart->doSplitTopArea(), c.split) << c.offset;
        // The layers made, the items answer as before.
        zkLayerManager layers(&settings);
        chart->setUpLayers(&layers);
        ASSERT_FALSE(chart->isError()) << error();
        EXPECT_EQ(chart->doSplitTopArea(), c.split) << c.offset;
        ASSERT_EQ(chart->getNumOfSlices(), 2) << c.offset;
        ASSERT_EQ(chart->getSlices().size(), 2u) << c.offset;
        EXPECT_TRUE(chart->getSlices()[0]->doSplitArc()) << c.offset;
    }
    // No depth explode, no split.
    ASSERT_TRUE(setUp({0, {20}, {}, 100}, {L"3 1"}));
    chart->setUpItems();
    EXPECT_FALSE(chart->doSplitTopArea());
}

// A layer is made only for what the appearance asks for. The type 17 is the shadow layer, 6 the
// slices and 23 the labels.
TEST_F(PieChart, LayersComeShadowsFirstSlicesNextLabelsLast)
{
    struct Case {
        short appearance;
        std::vector<long> types;
    } const cases[] = {
        {1 + 2, {17, 6, 23}},
        {2, {6, 23}},
        {1, {17, 6}},
        {0, {6}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(setUp({c.appearance}, {L"10 20 30"})) << error();
        zkLayerManager layers(&settings);
        chart->setUpLayers(&layers);
        ASSERT_FALSE(chart->isError()) << error();
        EXPECT_EQ(layerTypes(layers), c.types) << c.appearance;
        for (long i = 0; i < layers.getNumOfLayers(); ++i)
            EXPECT_EQ(layers.getLayer(i)->getSubTypeID(), 0);
        // The slices lie in the last layer, or in the last but one when labels follow.
        long const pies = static_cast<long>(c.types.size() - ((c.appearance & 2) ? 2 : 1));
        EXPECT_EQ(layers.getLayer(pies)->getNumOfShapes(), 3) << c.appearance;
    }
}

// The slice items outlive their layers (the chart lets go of their room once the layers hold
// their shapes and makes equal ones when asked): asked after the layers, they answer as the
// items setUpItems makes. The layers set up again hold the same shapes.
TEST_F(PieChart, SlicesOutliveTheirLayersAndTheNextSetUpMakesThemAgain)
{
    struct Case {
        const char* name;
        Statement statement;
    } const cases[] = {
        {"flat, shadowed", {1}},
        {"deep, shadowed", {1, {20}}},
        {"doughnut with labels", {2, {}, 50}},
        {"deep with a split rim", {0, {20}, {}, 100}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(setUp(c.statement, {L"6 1 1 2"})) << error();
        std::vector<long> shapes[2];
        // Collects four answers from each of the two rounds, eight in all, so entry k + 4 is slice
        // k of the second round.
        std::vector<long> splitArcs;
        for (std::vector<long>& counts : shapes) {
            // The layers go away at the end of each round while the chart lives on, so the second
            // round shows that set-up does not depend on the first layers.
            zkLayerManager layers(&settings);
            chart->setUpLayers(&layers);
            ASSERT_FALSE(chart->isError()) << error();
            for (long i = 0; i < layers.getNumOfLayers(); ++i)
                counts.push_back(layers.getLayer(i)->getNumOfShapes());
            ASSERT_EQ(chart->getNumOfSlices(), 4) << c.name;
            for (const zkGRAPH::zkPieChartSlice_ABC* slice : chart->getSlices())
                splitArcs.push_back(slice->doSplitArc() ? 1 : 0);
        }
        EXPECT_GE(shapes[0].size(), 1u) << c.name;
        EXPECT_EQ(shapes[1], shapes[0]) << c.name;
        chart->setUpItems();
        ASSERT_EQ(chart->getSlices().size(), 4u) << c.name;
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(chart->getSlices()[k]->doSplitArc() ? 1 : 0, splitArcs[k]) << c.name;
            EXPECT_EQ(chart->getSlices()[k]->doSplitArc() ? 1 : 0, splitArcs[k + 4]) << c.name;
        }
    }
}

// The slice whose rim holds both turning points is added once in its place and once more,
// as its front part, after all others.
TEST_F(PieChart, TheSplitSliceIsAddedAgainAfterAllOthers)
{
    // The first slice takes 6 of 8 parts, 270 degrees from 100 to 370, and so passes both the
    // bottom and the top.
    ASSERT_TRUE(setUp({0, {20}, {}, 100}, {L"6 1 1"})) << error();
    zkLayerManager layers(&settings);
    chart->setUpLayers(&layers);
    ASSERT_FALSE(chart->isError()) << error();
    ASSERT_EQ(layers.getNumOfLayers(), 1);
    ASSERT_EQ(chart->getSlices().size(), 3u);
    const zkLayer_OLD* pies = layers.getLayer(0);
    // Every slice is added alone to a layer of its own to count its shapes. The pie's layer must
    // hold their sum and the second call of the split slice on top.
    long expected = 0;
    long split = -1;
    const float clip[4] = {-1000, -1000, 1000, 1000};
    for (std::size_t k = 0; k < chart->getSlices().size(); ++k) {
        // Slices are stored in drawing order, while styles go by slice number. The drawing index
        // of place k links the two.
        long const i = chart->getDrawingIndices()[k];
        zkLayer_OLD one(zkLayer_OLD::kSeriesPies, clip);
        chart->getSlices()[k]->addToLayer(one, chart->getBorderStroke(0, i), nullptr,
                                          chart->getBorderPaint(0, i), nullptr,
                                          chart->getFillPaint(0, i),
                                          {chart->getDrawingFlag(i), 4, 0, 0});
        expected += one.getNumOfShapes();
        if (chart->getSlices()[k]->doSplitArc())
            split = static_cast<long>(k);
    }
    // Without a split slice the index would still be -1 and turn into a huge number in the cast
    // below.
    ASSERT_GE(split, 0);
    zkLayer_OLD front(zkLayer_OLD::kSeriesPies, clip);
    long const i = chart->getDrawingIndices()[static_cast<std::size_t>(split)];
    chart->getSlices()[static_cast<std::size_t>(split)]->addToLayer(
        front, chart->getBorderStroke(0, i), nullptr, chart->getBorderPaint(0, i), nullptr,
        chart->getFillPaint(0, i), {chart->getDrawingFlag(i), 4, 1, 0});
    ASSERT_GT(front.getNumOfShapes(), 0);
    EXPECT_EQ(pies->getNumOfShapes(), expected + front.getNumOfShapes());
}

// A flat pie without shadows makes each slice as its layer takes the slice's shapes, none
// ahead: the layer holds what slices made ahead give, shape by shape in the same order.
TEST_F(PieChart, AFlatPieWithoutShadowsMakesEachSliceAsItsLayerTakesIt)
{
    struct Case {
        const char* name;
        Statement statement;
        float explode;
    } const cases[] = {
        {"wedges", {}, 0},
        {"wedges with labels, one exploded", {2}, 10},
        {"doughnut, one exploded", {0, {}, 50}, 10},
        {"part of a doughnut", {0, {}, 40, 30, 200}, 0},
    };
    using zkPieTest::kClip;
    using zkPieTest::pathAt;
    using zkPieTest::firstColorOf;
    for (const Case& c : cases) {
        make(c.statement);
        ASSERT_TRUE(give({L"6 1 1 2"})) << error();
        if (c.explode > 0)
            explode(zkFunction::kPieChartExplodeRadials, c.explode, {2});
        chart->setUp();
        ASSERT_FALSE(chart->isError()) << error();
        // Confirms that the case takes the way under test; otherwise both sides would be made
        // alike and the comparison would show nothing.
        ASSERT_TRUE(chart->makesSlicesInTheirLayer()) << c.name;
        zkLayerManager layers(&settings);
        chart->setUpLayers(&layers);
        ASSERT_FALSE(chart->isError()) << error();
        EXPECT_EQ(chart->getNumOfSlices(), 4) << c.name;
        std::vector<long> const types = layerTypes(layers);
        // The slices' layer is looked up by type, as its place depends on whether other layers
        // were made.
        auto const at = std::find(types.begin(), types.end(), long(zkLayer_OLD::kSeriesPies));
        ASSERT_NE(at, types.end()) << c.name;
        const zkLayer_OLD& pies = *layers.getLayer(long(at - types.begin()));

        chart->setUpItems();
        ASSERT_EQ(chart->getSlices().size(), 4u) << c.name;
        zkLayer_OLD ahead(zkLayer_OLD::kSeriesPies, kClip);
        for (std::size_t k = 0; k < chart->getSlices().size(); ++k) {
            long const i = chart->getDrawingIndices()[k];
            // The same strokes, paints and flags as the chart uses, with the second-call and
            // split-top flags at 0, since a flat slice is added in one call.
            chart->getSlices()[k]->addToLayer(
                ahead, chart->getBorderStroke(0, i), chart->getOutlineStroke(0, i),
                chart->getBorderPaint(0, i), chart->getOutlinePaint(0, i), chart->getFillPaint(0, i),
                {chart->getDrawingFlag(i), chart->getOutlineFlag(), 0, 0});
        }
        ASSERT_GT(ahead.getNumOfShapes(), 0) << c.name;
        // Equal counts are required before the loop, which reads both layers with the same index.
        ASSERT_EQ(pies.getNumOfShapes(), ahead.getNumOfShapes()) << c.name;
        for (long k = 0; k < ahead.getNumOfShapes(); ++k) {
            const zkPath2D_OLD* made = pathAt(pies, k);
            const zkPath2D_OLD* expected = pathAt(ahead, k);
            ASSERT_TRUE(made && expected) << c.name << " " << k;
            EXPECT_EQ(made->getVerbs(), expected->getVerbs()) << c.name << " " << k;
            EXPECT_EQ(made->getX(), expected->getX()) << c.name << " " << k;
            EXPECT_EQ(made->getY(), expected->getY()) << c.name << " " << k;
            EXPECT_EQ(zkPieTest::boundsOf(*made), zkPieTest::boundsOf(*expected)) << c.name << " " << k;
            EXPECT_EQ(firstColorOf(made->getFillPaint()), firstColorOf(expected->getFillPaint()))
                << c.name << " " << k;
            EXPECT_EQ(firstColorOf(made->getBorderPaint()), firstColorOf(expected->getBorderPaint()))
                << c.name << " " << k;
        }
    }
    // Shadows or depth read the slices more than once: they are made ahead.
    for (const Statement& s : {Statement(1), Statement(0, {20})}) {
        ASSERT_TRUE(setUp(s, {L"6 1 1 2"})) << error();
        EXPECT_FALSE(chart->makesSlicesInTheirLayer()) << s.appearance;
    }
}

// Each slice is coloured like the series whose number equals its item, so a colour stays with its
// value when others are dropped.
TEST_F(PieChart, SlicesTakeTheStylesOfTheItemsTheyShow)
{
    ASSERT_TRUE(setUp({}, {L"5 0 7"})) << error();
    // Slice 1 shows item 2: the styles of series 2, not of series 1.
    EXPECT_EQ(chart->getFillPaint(0, 1), chart->zkBaseChart::getFillPaint(2));
    EXPECT_EQ(chart->getBorderStroke(0, 1), chart->zkBaseChart::getBorderStroke(2));
    // The series number does not matter, since a pie shows one series: 7 gives the same paint as
    // 0.
    EXPECT_EQ(chart->getFillPaint(7, 0), chart->zkBaseChart::getFillPaint(0));
    // Slice numbers beyond the last cycle over the slices.
    EXPECT_EQ(chart->getFillPaint(0, 3), chart->zkBaseChart::getFillPaint(2));
    // 3 asks for both fill and border.
    EXPECT_EQ(chart->getDrawingFlag(1), 3);
}

// Asked before there are slices (or after a failed set-up) the style answers go by the item
// itself instead of dividing by no slices.
TEST_F(PieChart, StylesAreAnsweredBeforeThereAreSlices)
{
    make();
    ASSERT_TRUE(give({L"1 2"}));
    // No set-up has run, so there is no slice count to cycle by, and item 5 is asked for directly.
    EXPECT_EQ(chart->getFillPaint(0, 5), chart->zkBaseChart::getFillPaint(5));
    EXPECT_EQ(chart->getDrawingFlag(0), 0);
    // A failed set-up leaves the chart without slices too, and the answers must be the same as
    // before any set-up.
    EXPECT_FALSE(setUp({}, {L"-1"}));
    EXPECT_EQ(chart->getShadow(0, 1), chart->zkBaseChart::getShadow(1));
    EXPECT_EQ(chart->getDrawingFlag(2), 0);
}

// A copy takes over the computed numbers, such as angles, order, depths and frame, but not the
// parts the chart holds by pointer. Those stay null until the copy is set up itself.
TEST_F(PieChart, ACopyDrawsTheSamePieWithoutItsParts)
{
    make({2, {30}});
    ASSERT_TRUE(give({L"1 2 3"}));
    explode(zkFunction::kPieChartExplodeRadials, 10, {-1});
    chart->setUp();
    ASSERT_FALSE(chart->isError()) << error();
    zkPieChart const copy(chart.get());
    EXPECT_TRUE(copy.hasDepth());
    EXPECT_DOUBLE_EQ(copy.getMaxPieDepthPercent(), 30);
    EXPECT_DOUBLE_EQ(copy.getMaxPieDepthDC(), chart->getMaxPieDepthDC());
    // Compared for equality without a tolerance, as the copy must hold the same values and not
    // compute them afresh.
    for (long i = 0; i < 3; ++i)
        EXPECT_EQ(copy.getNthMidAngleRad(i), chart->getNthMidAngleRad(i)) << i;
    EXPECT_EQ(copy.getDrawingIndices(), chart->getDrawingIndices());
    EXPECT_EQ(std::vector<float>(copy.getPieFrame(), copy.getPieFrame() + 4), frame());
    EXPECT_TRUE(copy.getHasLabel());
    EXPECT_EQ(copy.getExplodes(), nullptr);
    EXPECT_EQ(copy.getLabels(), nullptr);
    EXPECT_EQ(copy.getAddOnChart(), nullptr);
    // Slices are left out as well, so a copy has none to draw from until it makes its own.
    EXPECT_TRUE(copy.getSlices().empty());
}

TEST_F(PieChart, OptionStatementsReachTheirParts)
{
    make();
    // An options statement without a value leaves the outline flag at its default of 4.
    option(zkFunction::kPieChartOptions, {});
    EXPECT_EQ(chart->getOutlineFlag(), 4);
    option(zkFunction::kPieChartOptions, {}, 2);
    EXPECT_EQ(chart->getOutlineFlag(), 2);
    option(zkFunction::kBarChartOptions, {}, 1);  // another kind's: ignored
    // Explode and label parts are made when the first statement for them arrives, so a pie without
    // such options holds neither.
    EXPECT_EQ(chart->getExplodes(), nullptr);
    EXPECT_EQ(chart->getLabels(), nullptr);
    explode(zkFunction::kPieChartExplodeRadials, 10, {1});
    // A second statement of the same kind adds to the list and does not replace the first.
    explode(zkFunction::kPieChartExplodeRadials, 20, {2});
    ASSERT_NE(chart->getExplodes(), nullptr);
    EXPECT_EQ(chart->getExplodes()->getRadialExplodes().size(), 2u);
    // The background options of the centre label reach it: its margins.
    {
        zkAssign statement(&settings, zkFunction::kPieChartCenterLabelBackgroundOptions);
        // The first value is not a margin. The next two are the horizontal and the vertical one,
        // which gives 6, 4, 6, 4 for left, top, right and bottom.
        float const margins[3] = {0, 6, 4};
        statement.addFloatArray(3, margins);
        chart->assignOptions(&statement);
    }
    ASSERT_FALSE(chart->isError()) << error();
    ASSERT_NE(chart->getLabels(), nullptr);
    ASSERT_NE(chart->getLabels()->getCenterLabel(), nullptr);
    float m[4];
    chart->getLabels()->getCenterLabel()->getMargins(m);
    EXPECT_EQ(std::vector<float>(m, m + 4), (std::vector<float>{6, 4, 6, 4}));
    // So do the inner labels'.
    {
        zkAssign statement(&settings, zkFunction::kPieChartInnerLabelBackgroundOptions);
        // A single margin applies to all four sides.
        float const margins[2] = {0, 3};
        statement.addFloatArray(2, margins);
        chart->assignOptions(&statement);
    }
    ASSERT_NE(chart->getLabels()->getInnerReferenceLabel(), nullptr);
    chart->getLabels()->getInnerReferenceLabel()->getMargins(m);
    EXPECT_EQ(std::vector<float>(m, m + 4), (std::vector<float>{3, 3, 3, 3}));
    {
        zkAssign statement(&settings, zkFunction::kPieChartAddOn);
        // The first argument is left empty and so keeps its default. The limit of 2.5 then selects
        // the values 1 and 2, slices 0 and 1, for the add-on chart, while 3 stays above it.
        statement.addVoid();
        statement.addDouble(2.5);
        chart->assignOptions(&statement);
    }
    // The data comes after all options here: they are kept by the chart and take effect in set-up.
    ASSERT_TRUE(give({L"1 2 3"}));
    chart->setUp();
    ASSERT_FALSE(chart->isError()) << error();
    ASSERT_NE(chart->getAddOnChart(), nullptr);
    EXPECT_EQ(chart->getAddOnChart()->getAddOnIndices(), (std::vector<long>{0, 1}));
}

} // namespace
