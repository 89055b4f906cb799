/*
 * Exercises the behaviour shared by all chart kinds through zkTestChart, a small concrete kind
 * whose scalings, stroke widths and shadow offsets can be set from outside. The fixture connects
 * it to real data and style managers and to two linear scalings with round numbers, so device
 * positions can be worked out by hand. Tests that need series pass them as text through the
 * fixture, which runs them through the data manager; the geometry tests mostly do without. Towards
 * the end, overridden drop line, error bar and moving average managers record what the chart hands
 * to them, which shows order, clipping and offsets without drawing anything.
 */
#include "zkBaseChart.h"

#include "../../../Data/Sources/zkDataTestSupport.h"
#include "zkAlignment.h"
#include "zkAxisScaling.h"
#include "zkBaseChartDepthInfo.h"
#include "zkBaseChartParameters.h"
#include "zkBorderStyle.h"
#include "zkDropLineManager.h"
#include "zkErrorBarManager.h"
#include "zkMovingAverageManager.h"
#include "zkLabelStyle.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkLineStyle.h"
#include "zkStyleManager.h"
#include "zkTestChart.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

using namespace zkDataTest;
using zkGRAPH::zkDataConstants;

namespace {

using Rect = std::array<float, 4>;

// Rectangles hold left, top, right and bottom in this order, so the edge number in a failure
// message tells which side is off.
void expectRect(const float* actual, const Rect& expected)
{
    for (int k = 0; k < 4; ++k)
        EXPECT_FLOAT_EQ(actual[k], expected[k]) << "edge " << k;
}

// The settings come first because the managers and scalings below are constructed with their
// address.
struct BaseChart : ::testing::Test {
    zkUserSettings settings;
    zkStyleManager styles{&settings};
    zkDataManager data{&settings};
    zkTestChart chart;
    zkAxisScaling x{&settings};
    zkAxisScaling y{&settings};

    BaseChart()
    {
        chart.setUserSettings(&settings);
        // The position decides the role: data is first, styles fourth, drop lines fifth, error
        // bars sixth and moving averages eighth. A null means that the chart does without that
        // manager.
        chart.setReferences(&data, nullptr, nullptr, &styles, nullptr, nullptr, nullptr, nullptr);
        // x: 0..10 over 100..200; y: 0..100 over 300..100 (y grows downwards).
        scale(x, 0, 10, 100, 200);
        scale(y, 0, 100, 300, 100);
        chart.xScaling = &x;
        chart.yScaling = &y;
    }

    // Maps lo..hi linearly to dcLo..dcHi, where dcLo may be the larger one: on the y scaling 25
    // lands at 300 - 25 * 2 = 250. The limits are set before the factor is calculated, because the
    // factor depends on them.
    static void scale(zkAxisScaling& s, double lo, double hi, float dcLo, float dcHi)
    {
        s.setType(zkAxisScaling::kLinear);
        s.setMinUC(lo);
        s.setMaxUC(hi);
        s.setMinDC(dcLo);
        s.setMaxDC(dcHi);
        s.calculateScalingFactor();
    }

    // Chart series of (x, y) pairs, one text of items per value series.
    void give(const std::vector<std::wstring>& texts)
    {
        // The texts become one chart data statement: "2 4" and "50 25" give a single chart series
        // with the points (2, 50) and (4, 25). The set up below uses the chart's own parameters.
        data.assign(statement(settings, zkFunction::kChartData, texts).get());
        ASSERT_TRUE(setUp(data, *chart.getBasicParameters())) << errorDetails(data.getError());
    }
};

TEST_F(BaseChart, AKindStartsFromTheSharedDefaultsUnderItsOwnName)
{
    // This name also starts the location given in the chart's error messages, as the test of the
    // label formats shows.
    EXPECT_EQ(chart.getClassName(), L"zkTestChart");
    EXPECT_FALSE(chart.isError());
    EXPECT_EQ(chart.getID(), zkTestChart::kID);
    EXPECT_EQ(chart.getChartID(), zkTestChart::kID);
    EXPECT_FALSE(chart.getHasGraphBounds());
    EXPECT_FALSE(chart.getHasPlotBounds());
    expectRect(chart.getPlotClipRect(), {0, 0, 0, 0});
    EXPECT_EQ(chart.getGridShape(), zkBaseChart::kUndefinedGridShape);
    EXPECT_EQ(chart.getDefaultLabelLocation(), zkAlignment::kTopRight);
    EXPECT_EQ(chart.getDefaultLegendMarkerType(), zkBaseChart::kAreaLegendMarkerType);
    EXPECT_FLOAT_EQ(chart.getMinPlotWidth(), 1.0f);
    EXPECT_FALSE(chart.getUseRelativeDepth());
}

TEST_F(BaseChart, ParametersAndDepthAreForwardedOneToOne)
{
    chart.setIsHorizontal(true);
    chart.setReferenceValue(2.5);
    chart.setNumOfSubValues(3);
    // A negative depth is a direction and still counts as depth. The getters of the chart are
    // compared with those of its depth block, so the two have to agree whatever the block does
    // with the values.
    chart.setDepth(6, -8);
    EXPECT_TRUE(chart.getBasicParameters()->getIsHorizontal());
    EXPECT_DOUBLE_EQ(chart.getBasicParameters()->getReferenceValue(), 2.5);
    EXPECT_EQ(chart.getNumOfSubValues(), 3);
    EXPECT_TRUE(chart.hasDepth());
    EXPECT_FLOAT_EQ(chart.getXDepth(), chart.getDepthInfo()->getXDepth());
    EXPECT_FLOAT_EQ(chart.getYDepth(), chart.getDepthInfo()->getYDepth());
}

TEST_F(BaseChart, SetBaseCopiesGeometryAndReferencesButNotParameters)
{
    const float plot[4] = {1, 2, 3, 4};
    zkTestChart source;
    source.setUserSettings(&settings);
    source.setReferences(&data, nullptr, nullptr, &styles, nullptr, nullptr, nullptr, nullptr);
    source.setPlotBounds(plot);
    source.setViewClipRect(plot);
    source.setGridShape(2);
    source.setDefaultLabelLocation(zkAlignment::kCenterCenter);
    source.setIsStacked(true);

    zkTestChart copy;
    copy.setBase(&source);
    expectRect(copy.getPlotBounds(), {1, 2, 3, 4});
    expectRect(copy.getViewClipRect(), {1, 2, 3, 4});
    // Only the rectangle is taken over; the copy does not claim to have plot bounds of its own.
    EXPECT_FALSE(copy.getHasPlotBounds());
    EXPECT_EQ(copy.getGridShape(), 2);
    EXPECT_EQ(copy.getDefaultLabelLocation(), zkAlignment::kCenterCenter);
    EXPECT_EQ(copy.getDataRef(), &data);
    EXPECT_EQ(copy.getUserSettings(), &settings);
    // Stacking belongs to the parameters, which every chart keeps for itself, so the copy still
    // has its default.
    EXPECT_FALSE(copy.getIsStacked());

    // No source: geometry and the three shorts go back to their defaults, references stay.
    copy.setBase(nullptr);
    expectRect(copy.getPlotBounds(), {0, 0, 0, 0});
    EXPECT_EQ(copy.getGridShape(), zkBaseChart::kUndefinedGridShape);
    EXPECT_EQ(copy.getDefaultLabelLocation(), zkAlignment::kTopRight);
    EXPECT_EQ(copy.getDataRef(), &data);
}

TEST_F(BaseChart, PlotClipGrowsByHalfTheWidestStrokeAndTheDepthThenMeetsTheView)
{
    struct Case {
        const char* what;
        float line, border, symbol;
        bool symbols;
        float xDepth, yDepth;
        Rect view;
        Rect expected;
    };
    // The margin is 1 plus half the widest stroke: strokes of 1 give 1.5, a shown symbol of 9
    // gives 5.5, and the hidden symbol of 20 in the first row counts for nothing. Depth widens
    // only the side it points to: (10, -10) moves left and top out to 100 - 1.5 - 10 = 88.5, while
    // (-4, 6) moves right to 200 + 1 + 4 = 205 and bottom to 207. Without any overlap with the
    // view the result is all zero.
    const Case cases[] = {
        {"strokes of 1, no depth", 1, 1, 20, false, 0, 0, {0, 0, 500, 500}, {98.5f, 98.5f, 201.5f, 201.5f}},
        {"symbols count when shown", 1, 1, 9, true, 0, 0, {0, 0, 500, 500}, {94.5f, 94.5f, 205.5f, 205.5f}},
        {"depth to the left and up", 1, 1, 0, false, 10, -10, {0, 0, 500, 500}, {88.5f, 88.5f, 201.5f, 201.5f}},
        {"depth to the right and down", 0, 0, 0, false, -4, 6, {0, 0, 500, 500}, {99, 99, 205, 207}},
        {"cut to the view", 1, 1, 0, false, 0, 0, {150, 0, 500, 150}, {150, 98.5f, 201.5f, 150}},
        {"outside the view", 1, 1, 0, false, 0, 0, {300, 300, 400, 400}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        zkTestChart k;
        k.maxLineWidth = c.line;
        k.maxBorderWidth = c.border;
        k.maxSymbolSize = c.symbol;
        k.setHasSymbol(c.symbols);
        k.setDepth(c.xDepth, c.yDepth);
        const float plot[4] = {100, 100, 200, 200};
        // The plot clip rectangle is both input and result: it holds the bare plot here and the
        // widened, cut one after setUpPlotClipRect. Both rectangles therefore have to be set
        // before that call.
        k.setPlotClipRect(plot);
        k.setViewClipRect(c.view.data());
        k.setUpPlotClipRect();
        expectRect(k.getPlotClipRect(), c.expected);
    }
}

TEST_F(BaseChart, ShadowClipFollowsTheOffsetsAxisByAxis)
{
    struct Case {
        const char* what;
        bool shadows;
        Rect offsets;
        Rect expected;
    };
    // The offsets are the smallest x and y followed by the largest x and y. If they point one way,
    // the clip is shifted by them: (-2, -4) turns 100, 100 into 98, 96. If they point both ways,
    // as from -2 to 3, the clip grows on all sides by the largest amount, here 3. Without shadows
    // the offsets are ignored.
    const Case cases[] = {
        {"no shadows", false, {-9, -9, 9, 9}, {100, 100, 200, 200}},
        {"all offsets 3", true, {0, 0, 3, 3}, {103, 103, 203, 203}},
        {"only negative offsets", true, {-2, -4, 0, 0}, {98, 96, 198, 196}},
        {"offsets from -2 to 3", true, {-2, -1, 3, 2}, {97, 97, 203, 203}},
        // Shifting (5, 0) by 5 on both axes would cut the top of the shadows off.
        {"one axis only", true, {0, 0, 5, 0}, {105, 100, 205, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        zkTestChart k;
        k.setHasShadow(c.shadows);
        k.shadowOffsets = std::array<float, 4>{c.offsets[0], c.offsets[1], c.offsets[2], c.offsets[3]};
        const float plot[4] = {100, 100, 200, 200};
        const float view[4] = {0, 0, 500, 500};
        k.setPlotClipRect(plot);
        k.setViewClipRect(view);
        k.setUpShadowClipRect();
        expectRect(k.getShadowClipRect(), c.expected);
    }
    const float view[4] = {150, 150, 500, 500};
    chart.setViewClipRect(view);
    // Labels are clipped at the view alone and not at the plot, so they may reach beyond the plot
    // area.
    chart.setUpLabelClipRect();
    expectRect(chart.getLabelClipRect(), {150, 150, 500, 500});
}

TEST_F(BaseChart, PointsMapByCoordinateSystemAndOrientation)
{
    give({L"2 4", L"50 25"});
    float pt[2];
    chart.getPointDC(0, 0, pt);
    // Item 0 is (2, 50): x is 100 + 2 * 10 = 120 and y is 300 - 50 * 2 = 200.
    EXPECT_FLOAT_EQ(pt[0], 120);
    EXPECT_FLOAT_EQ(pt[1], 200);
    // The longer form also names the value series between chart series and item. Item 1 is (4,
    // 25), which gives 140 and 250.
    chart.getPointDC(0, 1, 1, pt);
    EXPECT_FLOAT_EQ(pt[0], 140);
    EXPECT_FLOAT_EQ(pt[1], 250);

    // Horizontal: the y value goes along the X scaling, the x value along the Y scaling.
    chart.setIsHorizontal(true);
    chart.getPointDC(0, 0, pt);
    // The value 50 lies outside the 0..10 of the x scaling, so the expectation goes through
    // mapValue instead of a fixed number.
    EXPECT_FLOAT_EQ(pt[0], x.mapValue(50));
    EXPECT_FLOAT_EQ(pt[1], y.mapValue(2));
    EXPECT_EQ(chart.getIntervalScaling(), &y);
    EXPECT_EQ(chart.getValueScaling(), &x);

    // The array still holds the previous point, so the zeros show that an unknown coordinate
    // system writes the origin and does not leave the output untouched.
    chart.setCoordinateSystem(zkDataConstants::kUndefined);
    chart.getPointDC(0, 1, pt);
    EXPECT_FLOAT_EQ(pt[0], 0);
    EXPECT_FLOAT_EQ(pt[1], 0);
}

TEST_F(BaseChart, IntervalWidthIsTheDistanceOfNeighbouringPositions)
{
    const float plot[4] = {100, 100, 200, 300};
    chart.setPlotBounds(plot);
    give({L"1 3 4", L"5 6 7", L"2", L"9"});
    // The first two positions count, 1 and 3, which are 2 units of 10 apart. The closer pair 3 and
    // 4 would give 10.
    EXPECT_FLOAT_EQ(chart.getIntervalWidthDC(), 20);
    // One series per interval: chart series 0 and 1 are the neighbours.
    chart.setDoShowOneSeriesPerInterval(true);
    // Now the first positions of the two chart series are compared, 1 and 2, so the width is one
    // unit.
    EXPECT_FLOAT_EQ(chart.getIntervalWidthDC(), 10);
    chart.setIsHorizontal(true);
    // With horizontal bars the intervals run along the height of the plot: 300 - 100 = 200.
    EXPECT_FLOAT_EQ(chart.getIntervalAxisLengthDC(), 200);
}

TEST_F(BaseChart, IntervalWidthOfASingleSeriesOrItemIsTheAxisLength)
{
    const float plot[4] = {100, 100, 250, 300};
    chart.setPlotBounds(plot);
    give({L"1", L"5"});
    // One item has no neighbour to measure against, so the interval takes the whole plot width,
    // 250 - 100 = 150. The same holds below for a single chart series.
    EXPECT_FLOAT_EQ(chart.getIntervalWidthDC(), 150);
    chart.setDoShowOneSeriesPerInterval(true);
    EXPECT_FLOAT_EQ(chart.getIntervalWidthDC(), 150);
}

TEST_F(BaseChart, ReferenceValueOfLogarithmicLikeAxesIsLiftedAboveZero)
{
    struct Case {
        short type;
        double min, max, reference, expected;
    };
    // A reference of 0 has no place on the first four axes. A positive axis minimum replaces it,
    // as with 10 and 0.001. With a minimum of 0 the result is 0.05 for a maximum of 0.5, a tenth
    // of it, and 1 for a maximum of 100. A reference that is already positive, such as 3, stays,
    // and linear and percent axes keep their 0.
    const Case cases[] = {
        {zkAxisScaling::kLogarithmic, 10, 1000, 0, 10},
        {zkAxisScaling::kLogarithmic, 0.001, 0.5, 0, 0.001},
        {zkAxisScaling::kPower, 0, 0.5, 0, 0.05},
        {zkAxisScaling::kProbability, 0, 100, 0, 1.0},
        {zkAxisScaling::kExponential, 10, 1000, 3, 3},
        {zkAxisScaling::kLinear, 10, 1000, 0, 0},
        {zkAxisScaling::kPercent, 10, 1000, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        zkAxisScaling value(&settings);
        value.setType(c.type);
        value.setMinUC(c.min);
        value.setMaxUC(c.max);
        value.setBase(10);
        zkTestChart k;
        k.yScaling = &value;
        k.setHasReferenceValue(true);
        k.setReferenceValue(c.reference);
        // The adjustment happens in setUp and overwrites the stored reference, so scaling, flag
        // and value have to be in place before it.
        k.setUp();
        EXPECT_DOUBLE_EQ(k.getReferenceValue(), c.expected);
    }
}

TEST_F(BaseChart, ContinuousItemsStopAtTheFirstGap)
{
    give({L"1 2 3 4 5", L"1 2 null 4 5"});
    // The count starts at the given item and ends before the null at index 2: two from item 0,
    // none from the gap itself, two again from item 3. A start at or past the end, 5 or 50, gives
    // 0 and is no error.
    EXPECT_EQ(chart.getNumOfContinuousItems(0, 0), 2);
    EXPECT_EQ(chart.getNumOfContinuousItems(0, 2), 0);
    EXPECT_EQ(chart.getNumOfContinuousItems(0, 3), 2);
    EXPECT_EQ(chart.getNumOfContinuousItems(0, 5), 0);
    EXPECT_EQ(chart.getNumOfContinuousItems(0, 50), 0);
    EXPECT_EQ(chart.getNumOfContinuousPoints(0, 3), 2);
}

TEST_F(BaseChart, WithoutManagersEveryAnswerIsNeutral)
{
    zkTestChart bare;
    // The sevens make it visible that the point is really set to zero when there is no data
    // manager.
    float pt[2] = {7, 7};
    bare.getPointDC(0, 0, pt);
    EXPECT_FLOAT_EQ(pt[0], 0);
    EXPECT_FLOAT_EQ(pt[1], 0);
    EXPECT_EQ(bare.getNumOfChartSeries(), 0);
    EXPECT_DOUBLE_EQ(bare.getValue(0, 1, 0), 0.0);
    EXPECT_FALSE(bare.isValidItem(0, 0));
    EXPECT_EQ(bare.getLineStyle(0), nullptr);
    EXPECT_EQ(bare.getLabelString(0, 0), L"");
    EXPECT_EQ(bare.getLabelLocation(0, 0), zkAlignment::kTopRight);
    EXPECT_FALSE(bare.isVisibleValue(3.0));
    // Asking without managers must not leave an error behind, since a later error check would then
    // stop the chart.
    EXPECT_FALSE(bare.isError());
}

TEST_F(BaseChart, StyleQuestionsCountSeriesFromOne)
{
    EXPECT_EQ(chart.getLineStyle(0), styles.getLineStyle(1));
    // Chart series and items count from 0, the style manager counts both from 1, so (2, 4) becomes
    // (3, 5). A caller that goes to the style manager directly has to add the 1 itself.
    EXPECT_EQ(chart.getLineStyle(2, 4), styles.getLineStyle(3, 5));
    EXPECT_EQ(chart.getFillStyle(1), styles.getFillStyle(2));
    EXPECT_EQ(chart.getBorderPaint(0), styles.getBorderStyle(1)->getPaint());
    EXPECT_FLOAT_EQ(chart.getLineWidth(1), styles.getLineStyle(2)->getLineWidth());
    EXPECT_EQ(chart.getLabelStyle(0), styles.getLabelStyle(1));
    // Symbols and shadows also need the chart's own switch.
    chart.setHasSymbol(false);
    EXPECT_FALSE(chart.hasSymbols(0));
    chart.setHasShadow(false);
    EXPECT_FALSE(chart.hasShadows(0));
    EXPECT_FALSE(chart.hasFillShadows(0));
}

TEST_F(BaseChart, LabelsFormatTheValueOrRecordABadFormat)
{
    // An empty format means no label. The default format prints the number, and a text that is no
    // number format is used as it stands.
    EXPECT_EQ(chart.formatLabelString(zkDataConstants::kNumber, 12.5, L""), L"");
    EXPECT_EQ(chart.formatLabelString(zkDataConstants::kNumber, 12.5, L"DEFAULT_FORMAT"), L"12.5");
    EXPECT_EQ(chart.formatLabelString(zkDataConstants::kNumber, 12.5, L"no value"), L"no value");
    // Without a data type nothing is formatted, so even the text that fails as a number format
    // below passes through unchanged.
    EXPECT_EQ(chart.formatLabelString(zkDataConstants::kUndefined, 12.5, L"|x|"), L"|x|");
    EXPECT_FALSE(chart.isError());

    // For a number the same text is an invalid format: the label is empty and the chart keeps the
    // error. This comes last because the error stays set.
    EXPECT_EQ(chart.formatLabelString(zkDataConstants::kNumber, 12.5, L"|x|"), L"");
    ASSERT_TRUE(chart.isError());
    EXPECT_EQ(chart.getError()->getErrorCode(), zkError::kInvalidNumberFormat);
    // The message carries the place of the failure, made of the name of the concrete kind, the
    // method and a number.
    EXPECT_NE(chart.getError()->getErrorMessage(0, L"05").find(L"zkTestChart/formatLabelString/2"),
              std::wstring::npos);
}

TEST_F(BaseChart, ItemLabelsTakeTheFirstTypedValueSeries)
{
    give({L"1 2", L"7 8"});
    // The default label text prints the value of the first listed series with a type.
    EXPECT_EQ(chart.evaluateLabelString(0, 1, {5, 1}), L"8");
    // With no series to take a value from, the label text itself comes back unformatted.
    EXPECT_EQ(chart.evaluateLabelString(0, 0, {}), L"DEFAULT_FORMAT");
}

TEST_F(BaseChart, LabelAnchorsMoveOffTheSymbol)
{
    struct Case {
        short location;
        float dx, dy;
    };
    // The factors are multiplied by half the symbol size. Since y grows downwards, a label at the
    // top moves by -1 and one at the bottom by +1. The centre and an undefined location do not
    // move.
    const Case cases[] = {
        {zkAlignment::kTopLeft, -1, -1},    {zkAlignment::kTopCenter, 0, -1},
        {zkAlignment::kTopRight, 1, -1},    {zkAlignment::kCenterLeft, -1, 0},
        {zkAlignment::kCenterCenter, 0, 0}, {zkAlignment::kCenterRight, 1, 0},
        {zkAlignment::kBottomLeft, -1, 1},  {zkAlignment::kBottomCenter, 0, 1},
        {zkAlignment::kBottomRight, 1, 1},  {zkAlignment::kUndefined, 0, 0},
    };
    const float hw = 0.5f * chart.getSymbolWidth(0);
    const float hh = 0.5f * chart.getSymbolHeight(0);
    // With a width of 0 the horizontal checks below would hold for any factor.
    ASSERT_GT(hw, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        float pos[2] = {50, 50};
        // Without symbols the position stays at 50, so the second call starts from the same place
        // and its shift can be compared with 50 directly.
        chart.setHasSymbol(false);
        chart.fineTuneLabelPosition(0, 0, c.location, pos);
        EXPECT_FLOAT_EQ(pos[0], 50);
        chart.setHasSymbol(true);
        chart.fineTuneLabelPosition(0, 0, c.location, pos);
        EXPECT_FLOAT_EQ(pos[0], 50 + c.dx * hw);
        EXPECT_FLOAT_EQ(pos[1], 50 + c.dy * hh);
    }
}

TEST_F(BaseChart, AKindFillsItsLayersInsideThePlotClip)
{
    give({L"0 5 10", L"0 50 100", L"0 10", L"100 0"});
    const float plot[4] = {100, 100, 200, 300};
    const float view[4] = {0, 0, 400, 400};
    chart.setPlotBounds(plot);
    chart.setPlotClipRect(plot);
    chart.setViewClipRect(view);
    zkLayerManager layers(&settings);
    chart.setUp();
    chart.setUpLayers(&layers);
    ASSERT_FALSE(chart.isError());
    ASSERT_EQ(layers.getNumOfLayers(), 2);
    for (long s = 0; s < 2; ++s) {
        EXPECT_EQ(layers.getTypeID(s), zkLayer_OLD::kSeriesLines);
        EXPECT_EQ(layers.getSubTypeID(s), s);
    }
    // Lines join neighbouring points: the three items of series 0 give two shapes, the two items
    // of series 1 give one.
    EXPECT_EQ(layers.getLayer(0)->getNumOfShapes(), 2);
    EXPECT_EQ(layers.getLayer(1)->getNumOfShapes(), 1);
    // The margin follows the rule of the plot clip test, 1 plus half the widest stroke. The view
    // ends at 400 and leaves room for it, so no side is cut.
    const float m = 1.0f + 0.5f * std::max(chart.getMaxLineWidth(), chart.getMaxBorderWidth());
    expectRect(layers.getLayer(0)->getClipRect(), {100 - m, 100 - m, 200 + m, 300 + m});
}

TEST_F(BaseChart, ErrorsOfLayersAndManagersAreTakenOver)
{
    zkLayerManager layers(&settings);
    EXPECT_FALSE(chart.isError(&layers));
    // A missing layer manager is not an error. The cast gives the null the pointer type of this
    // overload.
    EXPECT_FALSE(chart.isError(static_cast<const zkLayerManager*>(nullptr)));
    // The error is set on the layer manager only; the question that follows copies it into the
    // chart, where getError finds it.
    layers.setError(zkError::kOutOfMemory, L"zkLayerManager/test/1");
    EXPECT_TRUE(chart.isError(&layers));
    EXPECT_EQ(chart.getError()->getErrorCode(), zkError::kOutOfMemory);

    // The chart keeps the error it has taken over, so it is reset before each new source;
    // otherwise the old code could pass for the next one.
    chart.resetError();
    EXPECT_FALSE(chart.isDataError());
    data.setError(zkError::kInvalidChartData);
    EXPECT_TRUE(chart.isDataError());
    EXPECT_EQ(chart.getError()->getErrorCode(), zkError::kInvalidChartData);

    chart.resetError();
    styles.setError(zkError::kOutOfMemory);
    EXPECT_TRUE(chart.isStylesError());
    EXPECT_TRUE(chart.isError());
}

// Records the chart series it is asked to draw and fails at one of them.
class RecordingDropLines : public zkDropLineManager {
public:
    using zkDropLineManager::zkDropLineManager;
    long failAt = -1;
    std::vector<long> asked;
    bool setUpCalled = false;

    void setUp(const zkDataManager*, const zkAxisManager*) override { setUpCalled = true; }
    void setUpLayer(zkLayerManager*, long s, bool) override
    {
        asked.push_back(s);
        if (s == failAt)
            setError(zkError::kOutOfMemory, L"zkDropLineManager/test/1");
    }
};

TEST_F(BaseChart, DropLinesAreAddedFromTheLastSeriesToTheFirstUntilAnError)
{
    // Three chart series with one point each, so the order of the calls can be told from the
    // series numbers.
    give({L"1", L"1", L"2", L"2", L"3", L"3"});
    zkLayerManager layers(&settings);
    // Without a manager nothing happens.
    chart.addDropLines(&layers);
    chart.setUpDropLines();
    EXPECT_EQ(layers.getNumOfLayers(), 0);
    EXPECT_FALSE(chart.isError());

    RecordingDropLines dropLines(&settings);
    chart.setReferences(&data, nullptr, nullptr, &styles, &dropLines, nullptr, nullptr, nullptr);
    // The managers are prepared here, before any layer is requested from them.
    chart.setUpComponents();
    EXPECT_TRUE(dropLines.setUpCalled);
    chart.addDropLines(&layers);
    EXPECT_EQ(dropLines.asked, (std::vector<long>{2, 1, 0}));
    EXPECT_FALSE(chart.isError());

    dropLines.asked.clear();
    dropLines.failAt = 1;
    chart.addDropLines(&layers);
    // Series 1 is listed because the failing call itself is recorded. The chart looks for an error
    // after each series, takes it over from the manager and ends the loop.
    EXPECT_EQ(dropLines.asked, (std::vector<long>{2, 1})) << "series 0 gets none";
    ASSERT_TRUE(chart.isError());
    EXPECT_EQ(chart.getError()->getErrorCode(), zkError::kOutOfMemory);
}

// Keeps the clip rectangle the layer manager holds while it is asked for a series.
class ClipRecordingAverages : public zkMovingAverageManager {
public:
    using zkMovingAverageManager::zkMovingAverageManager;
    Rect seen{};

    void setUpLayer(zkLayerManager* layers, long, bool) override
    {
        // The clip has to be read during the call, because the chart puts the former rectangle
        // back as soon as the averages are added.
        layers->getCurrentClipRect(seen.data());
    }
};

TEST_F(BaseChart, AveragesClipAtThePlotWidenedRightAndDownThenTheClipComesBack)
{
    struct Case {
        Rect plot;
        Rect view;
        Rect expected;
    };
    // Only right and bottom grow, by 1.01, so 200 and 300 become 201.01 and 301.01 while left and
    // top stay. The view then cuts the result, as at 200.5 in the second row, and a plot outside
    // the view gives a rectangle of zeros.
    const Case cases[] = {
        {{100, 100, 200, 300}, {0, 0, 400, 400}, {100, 100, 201.01f, 301.01f}},
        {{100, 100, 200, 300}, {0, 0, 200.5f, 400}, {100, 100, 200.5f, 301.01f}},
        {{500, 500, 600, 600}, {0, 0, 400, 400}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        ClipRecordingAverages averages(&settings);
        chart.setReferences(&data, nullptr, nullptr, &styles, nullptr, nullptr, nullptr,
                            &averages);
        chart.setPlotBounds(c.plot.data());
        chart.setViewClipRect(c.view.data());
        zkLayerManager layers(&settings);
        const float before[4] = {1, 2, 3, 4};
        // These numbers fit neither plot nor view, so finding them again afterwards proves that
        // the former clip was restored.
        layers.setCurrentClipRect(before);
        chart.addMovingAverages(&layers, 0);
        expectRect(averages.seen.data(), c.expected);
        expectRect(layers.getCurrentClipRect(), {1, 2, 3, 4});
    }
}

// Keeps the offsets it is handed.
class OffsetRecordingErrorBars : public zkErrorBarManager {
public:
    using zkErrorBarManager::zkErrorBarManager;
    std::vector<float> offsets;

    void setUpLayer(zkLayerManager*, long, bool, const std::vector<float>& given) override
    {
        offsets = given;
    }
};

TEST_F(BaseChart, ErrorBarsGetTheOffsetsAlongTheIntervalAxis)
{
    OffsetRecordingErrorBars errorBars(&settings);
    chart.setReferences(&data, nullptr, nullptr, &styles, nullptr, &errorBars, nullptr, nullptr);
    zkLayerManager layers(&settings);
    const std::vector<float> xs = {1, 2};
    const std::vector<float> ys = {3, 4};
    // The caller passes offsets for both directions and the chart picks the list by its
    // orientation, because error bars may only be shifted along the interval axis.
    chart.addErrorBars(&layers, 0, xs, ys);
    EXPECT_EQ(errorBars.offsets, xs) << "a vertical chart shifts along x";
    chart.setIsHorizontal(true);
    chart.addErrorBars(&layers, 0, xs, ys);
    EXPECT_EQ(errorBars.offsets, ys) << "a horizontal chart shifts along y";
    // Without offset lists the manager gets an empty vector, which also replaces the one recorded
    // by the previous call.
    chart.addErrorBars(&layers, 0);
    EXPECT_TRUE(errorBars.offsets.empty());
}

} // namespace
