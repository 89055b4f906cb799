// The box plot: its statements and options, the box width, where boxes, whiskers, marks,
// notches and symbols lie for data sets worked by hand, and the order of its layers.
#include "../../Core/Sources/zkSeriesChartTestSupport.h"
#include "zkBoxPlot.h"

#include "zkBasicSymbol.h"
#include "zkChart.h"
#include "zkLine2D_OLD.h"
#include "zkQuad2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// The box and whisker shapes of one layer: a quad (the layer keeps it as a closed path of its
// four corners) by its extent (left, top, right, bottom), a line by its two ends, any other
// path by its points.
struct Shape {
    char kind = '?';
    std::vector<float> at;
};

struct BoxPlot : ::testing::Test, zkSeriesChartFixture<zkBoxPlot> {
    // Series centred across the x axis 0..n (400 points), values up the y axis 0..20 (15
    // points a unit, y 300 at 0); statement and option texts as the interpreter leaves them.
    void drawn(const std::vector<std::wstring>& series, const std::vector<std::wstring>& statement = {},
               const std::vector<std::wstring>& options = {})
    {
        make(zkFunction::kBoxPlot, statement);
        if (!options.empty())
            chart->assignOptions(zkDataTest::statement(settings, zkFunction::kBoxPlotOptions, options).get());
        ASSERT_TRUE(give(series)) << zkDataTest::errorDetails(data->getError());
        if (chart->getIsHorizontal())
            scale(0, 20, 0, double(series.size()));
        else
            scale(0, double(series.size()), 0, 20);
        ASSERT_TRUE(draw()) << error();
    }

    static float y(double v) { return static_cast<float>(300.0 - 15.0 * v); }

    std::vector<Shape> shapes(long type, long sub) const
    {
        std::vector<Shape> result;
        const zkLayer_OLD* l = layer(type, sub);
        for (long k = 0; l && k < l->getNumOfShapes(); ++k) {
            const zkGObject_OLD* g = l->getShape(k);
            Shape s;
            zkPathPoints const path = zkPointsOf(g);
            if (auto* line = dynamic_cast<const zkLine2D_OLD*>(g)) {
                s = {'l', {line->getX1(), line->getY1(), line->getX2(), line->getY2()}};
            } else if (path.points.size() == 4 &&
                       std::count(path.verbs.begin(), path.verbs.end(), zkPath2D_OLD::kVerbClose) == 1) {
                auto [xMin, xMax] = std::minmax({path.points[0].first, path.points[1].first,
                                                 path.points[2].first, path.points[3].first});
                auto [yMin, yMax] = std::minmax({path.points[0].second, path.points[1].second,
                                                 path.points[2].second, path.points[3].second});
                s = {'q', {xMin, yMin, xMax, yMax}};
            } else {
                s.kind = 'p';
                for (auto [px, py] : path.points) {
                    s.at.push_back(px);
                    s.at.push_back(py);
                }
            }
            result.push_back(s);
        }
        return result;
    }

    std::string kinds(long type, long sub) const
    {
        std::string k;
        for (const Shape& s : shapes(type, sub))
            k += s.kind;
        return k;
    }

    void shadowOffsets(float dx, float dy)
    {
        zkAssign a(&settings, zkFunction::kShadowStyle);
        const float all[1] = {0};
        const float offsets[2] = {dx, dy};
        a.addFloatArray(1, all);
        a.addFloatArray(2, offsets);
        styles.assign(&a);
    }
};

void expectNear(const std::vector<float>& got, const std::vector<float>& want, const std::string& what)
{
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t k = 0; k < got.size(); ++k)
        EXPECT_NEAR(got[k], want[k], 0.01) << what << " coordinate " << k;
}

TEST_F(BoxPlot, TheStatementSetsPercentilesMethodAndAppearance)
{
    struct Case {
        std::vector<std::wstring> arguments;
        float upperBox, lowerBox, upperWhisker, lowerWhisker;
        long method;
        bool shadow, symbol, horizontal;
    } const cases[] = {
        {{}, 75, 25, 90, 10, 1, false, false, false},
        {{L"13", L"80", L"20", L"95", L"5", L"2"}, 80, 20, 95, 5, 2, true, true, true},
        // Labels, stacks and ovals are no box plot appearances.
        {{L"2"}, 75, 25, 90, 10, 1, false, false, false},
        {{L"127", L"", L"30"}, 75, 30, 90, 10, 1, true, true, true},
    };
    for (const Case& c : cases) {
        make(zkFunction::kBoxPlot, c.arguments);
        EXPECT_EQ(chart->getID(), zkChart::kBoxPlot);
        EXPECT_FLOAT_EQ(chart->getUpperBoxPercentile(), c.upperBox);
        EXPECT_FLOAT_EQ(chart->getLowerBoxPercentile(), c.lowerBox);
        EXPECT_FLOAT_EQ(chart->getUpperWhiskerPercentile(), c.upperWhisker);
        EXPECT_FLOAT_EQ(chart->getLowerWhiskerPercentile(), c.lowerWhisker);
        EXPECT_EQ(chart->getCalculationMethod(), c.method);
        EXPECT_EQ(chart->getHasShadow(), c.shadow);
        EXPECT_EQ(chart->getHasSymbol(), c.symbol);
        EXPECT_EQ(chart->getIsHorizontal(), c.horizontal);
        EXPECT_FALSE(chart->getHasLabel());
        EXPECT_FALSE(chart->getIsStacked());
        EXPECT_FALSE(chart->getIsOval());
        EXPECT_TRUE(chart->getDoShiftIntervalValues());
        EXPECT_TRUE(chart->getDoShowOneSeriesPerInterval());
        EXPECT_EQ(chart->getGridShape(), 1);
    }
    // The axes take in the outermost percentiles, whichever holds them.
    make(zkFunction::kBoxPlot, {L"0", L"75", L"25", L"90", L"30"});
    EXPECT_DOUBLE_EQ(chart->getMinPercentile(), 25);
    EXPECT_DOUBLE_EQ(chart->getMaxPercentile(), 90);
    // The defaults compute percentiles by interpolation.
    chart->setDefaults();
    EXPECT_EQ(chart->getCalculationMethod(), 2);
    EXPECT_FLOAT_EQ(chart->getLowerWhiskerPercentile(), 10);
}

TEST_F(BoxPlot, OptionsAreWrittenWholeAndNotchesComeWithALevelOrAnIndent)
{
    struct Step {
        std::vector<std::wstring> arguments;
        float itemGap, capLength;
        bool percentileGraph, fill, mean, median, outliers, caps, notched;
        float level, indent;
    } const steps[] = {
        {{L"50", L"1", L"1", L"1", L"1", L"1", L"1", L"80"}, 50, 80, true, true, true, true, true, true, false, 95, 25},
        // Every argument is written: empty ones take their defaults.
        {{}, 100, 50, false, false, false, false, false, false, false, 95, 25},
        {{L"", L"", L"", L"", L"", L"", L"", L"", L"", L"40"}, 100, 50, false, false, false, false, false, false, true, 95, 40},
        {{L"", L"", L"", L"", L"", L"", L"", L"", L"90"}, 100, 50, false, false, false, false, false, false, true, 90, 25},
        // Without level or indent the notches stay, and so does the level; the indent does not.
        {{L"0"}, 0, 50, false, false, false, false, false, false, true, 90, 25},
    };
    make(zkFunction::kBoxPlot);
    for (const Step& s : steps) {
        chart->assignOptions(zkDataTest::statement(settings, zkFunction::kBoxPlotOptions, s.arguments).get());
        EXPECT_FLOAT_EQ(chart->getItemGapPercent(), s.itemGap);
        EXPECT_FLOAT_EQ(chart->getCapLengthPercent(), s.capLength);
        EXPECT_EQ(chart->getIsPercentileGraph(), s.percentileGraph);
        EXPECT_EQ(chart->getDoFillBox(), s.fill);
        EXPECT_EQ(chart->getShowMean(), s.mean);
        EXPECT_EQ(chart->getShowMedian(), s.median);
        EXPECT_EQ(chart->getShowOutliersOnly(), s.outliers);
        EXPECT_EQ(chart->getShowCapsOnly(), s.caps);
        EXPECT_EQ(chart->getDoShowConfidenceInterval(), s.notched);
        EXPECT_FLOAT_EQ(chart->getConfidenceIntervalPercent(), s.level);
        EXPECT_FLOAT_EQ(chart->getNotchIndentPercent(), s.indent);
    }
    // Options of other kinds pass by.
    chart->assignOptions(zkDataTest::statement(settings, zkFunction::kLineChartOptions, {L"7"}).get());
    EXPECT_FLOAT_EQ(chart->getItemGapPercent(), 0);
    EXPECT_FALSE(chart->isError());
}

// One series takes the whole axis as its interval; the width is even, rounded towards the
// nearest even number below when that is closer.
TEST_F(BoxPlot, TheBoxWidthIsAnEvenShareOfTheInterval)
{
    struct Case {
        float plotWidth;
        std::wstring itemGap;
        float width;
    } const cases[] = {{90, L"100", 44}, {91, L"100", 46}, {89, L"100", 44}, {80, L"100", 40},
                       {80, L"0", 80},   {80, L"-50", 160}, {3, L"100", 2}};
    for (const Case& c : cases) {
        drawn({L"1 2 3"}, {}, {c.itemGap});
        const float plot[4] = {0, 0, c.plotWidth, 300};
        chart->setPlotBounds(plot);
        chart->setUp();
        EXPECT_FLOAT_EQ(chart->getBoxWidthDC(), c.width) << c.plotWidth << " " << c.itemGap;
    }
    // Two series: the interval is the distance between their centres (100 and 300).
    drawn({L"1 2 3", L"4 5"});
    EXPECT_FLOAT_EQ(chart->getCenterPositionDC(0), 100);
    EXPECT_FLOAT_EQ(chart->getCenterPositionDC(1), 300);
    EXPECT_FLOAT_EQ(chart->getBoxWidthDC(), 100);
    // No gap at all would leave nothing to divide by.
    make(zkFunction::kBoxPlot);
    chart->assignOptions(zkDataTest::statement(settings, zkFunction::kBoxPlotOptions, {L"-100"}).get());
    ASSERT_TRUE(give({L"1 2 3"}));
    scale(0, 1, 0, 20);
    chart->setUp();
    ASSERT_TRUE(chart->isError());
    EXPECT_EQ(chart->getError()->getErrorCode(), zkError::kDivisionByZero);
    EXPECT_NE(error().find(L"/setUpBoxWidthDC/1"), std::wstring::npos) << error();
}

// Boxes from the 25th to the 75th percentile, whiskers to the 10th and 90th, on data sets
// worked by hand: the quantile method takes the value at rank ceil(p n / 100), the percentile
// method interpolates between the ranks around p n / 100. Missing values do not count.
TEST_F(BoxPlot, BoxesAndWhiskersStandAtThePercentilesOfTheValidValues)
{
    struct Case {
        std::wstring values;
        std::wstring method;
        double upperBox, lowerBox, upperWhisker, lowerWhisker;
    } const cases[] = {
        {L"1 2 3 4 5 6 7 8 9 10", L"1", 8, 3, 9, 1},
        {L"1 2 3 4 5 6 7 8 9 10", L"2", 7.5, 2.5, 9, 1},
        {L"7 1 5 3 9 11 13", L"1", 11, 3, 13, 1},
        {L"7 1 5 3 9 11 13", L"2", 9.5, 2.5, 11.6, 1},
        {L"5 5 5 1 9", L"1", 5, 5, 9, 1},
        {L"5 5 5 1 9", L"2", 5, 2, 7, 1},
        {L"4 null 1 3 2", L"1", 3, 1, 4, 1},
        {L"4 null 1 3 2", L"2", 3, 1, 3.6, 1},
    };
    for (const Case& c : cases) {
        layers.deleteLayers();
        drawn({c.values}, {L"0", L"", L"", L"", L"", c.method});
        std::string const what = std::string(c.values.begin(), c.values.end()) + " method " +
                                 std::string(c.method.begin(), c.method.end());
        std::vector<Shape> const box = shapes(zkLayer_OLD::kSeriesBoxAndWiskers, 0);
        // One series over 0..1: centre 200, box 200 wide, caps 100 long.
        ASSERT_EQ(kinds(zkLayer_OLD::kSeriesBoxAndWiskers, 0), "qllll") << what;
        expectNear(box[0].at, {100, y(c.upperBox), 300, y(c.lowerBox)}, what + " box");
        expectNear(box[1].at, {200, y(c.upperBox), 200, y(c.upperWhisker)}, what + " upper whisker");
        expectNear(box[2].at, {200, y(c.lowerWhisker), 200, y(c.lowerBox)}, what + " lower whisker");
        expectNear(box[3].at, {150, y(c.upperWhisker), 250, y(c.upperWhisker)}, what + " upper cap");
        expectNear(box[4].at, {150, y(c.lowerWhisker), 250, y(c.lowerWhisker)}, what + " lower cap");
    }
}

TEST_F(BoxPlot, HorizontalBoxesLieAlongTheXAxis)
{
    drawn({L"1 2 3 4 5 6 7 8 9 10"}, {L"8"});
    std::vector<Shape> const box = shapes(zkLayer_OLD::kSeriesBoxAndWiskers, 0);
    ASSERT_EQ(kinds(zkLayer_OLD::kSeriesBoxAndWiskers, 0), "qllll");
    // Values 20 points a unit along x; the one interval up y from 300 to 0, centre 150.
    expectNear(box[0].at, {60, 75, 160, 225}, "box");
    expectNear(box[1].at, {160, 150, 180, 150}, "upper whisker");
    expectNear(box[3].at, {180, 187.5f, 180, 112.5f}, "upper cap");
}

// Caps of half the box width (20 of 40 here), or nothing but caps; a percentile graph shows
// the whisker ranges as rectangles; the fill comes first and covers the box only.
TEST_F(BoxPlot, CapsPercentileGraphsAndFills)
{
    struct Case {
        std::vector<std::wstring> options;
        std::string kinds;
    } const cases[] = {
        {{L"100"}, "qllll"},
        {{L"100", L"", L"", L"", L"", L"", L"1"}, "qll"},
        {{L"100", L"1"}, "qqq"},
        {{L"100", L"1", L"1"}, "qqqq"},
    };
    for (const Case& c : cases) {
        layers.deleteLayers();
        drawn({L"1 2 3 4 5 6 7 8 9 10"}, {}, c.options);
        const float plot[4] = {0, 0, 80, 300};
        chart->setPlotBounds(plot);
        chart->setUp();
        layers.deleteLayers();
        chart->setUpLayers(&layers);
        ASSERT_EQ(kinds(zkLayer_OLD::kSeriesBoxAndWiskers, 0), c.kinds) << c.kinds;
        std::vector<Shape> const box = shapes(zkLayer_OLD::kSeriesBoxAndWiskers, 0);
        if (c.kinds == "qll") {
            // The series' centre stays at 200 of the axis: the caps run 10 either side.
            expectNear(box[1].at, {190, y(9), 210, y(9)}, "cap");
        }
        if (c.kinds == "qqq") {
            // Quantiles: box 3..8, whisker ranges 8..9 and 1..3.
            expectNear(box[1].at, {180, y(9), 220, y(8)}, "upper range");
            expectNear(box[2].at, {180, y(3), 220, y(1)}, "lower range");
        }
        if (c.kinds == "qqqq") {
            const zkGObject_OLD* fill = layer(zkLayer_OLD::kSeriesBoxAndWiskers, 0)->getShape(0);
            ASSERT_NE(fill, nullptr);
            EXPECT_NE(fill->getFillPaint(), nullptr);
            EXPECT_EQ(fill->getBorderPaint(), nullptr);
            expectNear(box[0].at, box[1].at, "fill over the box");
        }
    }
}

// Mean and median marks run across the box, half a border width short of either side.
TEST_F(BoxPlot, MarksAtMeanAndMedian)
{
    drawn({L"1 2 3 4 5 6 7 8 9 20"}, {}, {L"100", L"", L"", L"1", L"1"});
    float const b = chart->getBorderWidth(0);
    ASSERT_EQ(kinds(zkLayer_OLD::kSeriesBoxAndWiskers, 0), "llqllll");
    std::vector<Shape> const box = shapes(zkLayer_OLD::kSeriesBoxAndWiskers, 0);
    // Median 5.5 (interpolated), mean 6.5.
    expectNear(box[0].at, {100 + b / 2, y(5.5), 300 - b / 2, y(5.5)}, "median");
    expectNear(box[1].at, {100 + b / 2, y(6.5), 300 - b / 2, y(6.5)}, "mean");
}

// The notch: indent 25 % of the box width, half height t(0.975; n - 1) s / sqrt(n) around the
// mean, s the standard deviation of the n valid values.
TEST_F(BoxPlot, NotchesShowTheConfidenceIntervalAroundTheMean)
{
    drawn({L"1 2 3 4 5 6 7 8 9 10"}, {}, {L"100", L"", L"", L"1", L"1", L"", L"", L"", L"95"});
    const float plot[4] = {0, 0, 80, 300};
    chart->setPlotBounds(plot);
    chart->setUp();
    layers.deleteLayers();
    chart->setUpLayers(&layers);
    ASSERT_FLOAT_EQ(chart->getBoxWidthDC(), 40);
    EXPECT_FLOAT_EQ(chart->getNotchIndentDC(), 10);
    double const h = 2.2622 * std::sqrt(8.25) / std::sqrt(10.0);
    float const hDC = chart->getUpperConfidenceIntervalDC(0, 1);
    EXPECT_NEAR(hDC, 15 * h, 0.02);
    EXPECT_FLOAT_EQ(chart->getLowerConfidenceIntervalDC(0, 1), hDC);

    ASSERT_EQ(kinds(zkLayer_OLD::kSeriesBoxAndWiskers, 0), "llpllll");
    std::vector<Shape> const box = shapes(zkLayer_OLD::kSeriesBoxAndWiskers, 0);
    float const b = chart->getBorderWidth(0);
    float const m = y(5.5);
    // The median equals the mean: both marks are as long as the notch is narrow.
    expectNear(box[0].at, {190 + b / 2, m, 210 - b / 2, m}, "median");
    expectNear(box[1].at, {190 + b / 2, m, 210 - b / 2, m}, "mean");
    // The outline (upright value axis, so starting on the right): box 3..8 (quantiles).
    std::vector<float> const outline = box[2].at;
    std::vector<float> const want = {220, y(3), 220, m + hDC, 210, m, 220, m - hDC, 220, y(8),
                                     180, y(8), 180, m - hDC, 190, m, 180, m + hDC, 180, y(3)};
    ASSERT_GE(outline.size(), want.size());
    expectNear(std::vector<float>(outline.begin(), outline.begin() + 20), want, "outline");

    struct Length {
        float position, length;
    } const lengths[] = {{m, 20}, {m + hDC, 40}, {m - hDC - 1, 40}, {m + hDC / 2, 30}, {m - hDC / 2, 30}};
    for (const Length& l : lengths)
        EXPECT_NEAR(chart->getMarkerLengthDC(l.position, 200, m, 10, hDC, hDC), l.length, 0.01) << l.position;
}

// A notch reaching past the box's ends: the outline shows it whole, the fill of a percentile
// graph is cut to the box.
TEST_F(BoxPlot, APercentileGraphCutsItsNotchedFillToTheBox)
{
    drawn({L"0 10 10 10 10 20"}, {}, {L"100", L"1", L"1", L"", L"", L"", L"", L"", L"95"});
    float const top = y(10), bottom = y(10);
    float const hDC = chart->getUpperConfidenceIntervalDC(0, 1);
    ASSERT_GT(hDC, 10.0f);
    ASSERT_EQ(kinds(zkLayer_OLD::kSeriesBoxAndWiskers, 0), "pp");
    std::vector<Shape> const box = shapes(zkLayer_OLD::kSeriesBoxAndWiskers, 0);
    for (std::size_t k = 1; k < box[0].at.size(); k += 2) {
        EXPECT_GE(box[0].at[k], top - 0.01f) << "fill point " << k / 2;
        EXPECT_LE(box[0].at[k], bottom + 0.01f) << "fill point " << k / 2;
    }
    float lowest = 0;
    for (std::size_t k = 1; k < box[1].at.size(); k += 2)
        lowest = std::max(lowest, box[1].at[k]);
    EXPECT_NEAR(lowest, y(0), 0.01);
}

// Fewer than two values have no spread: the notch closes.
TEST_F(BoxPlot, ANotchOfASingleValueIsClosed)
{
    drawn({L"4 null"}, {}, {L"100", L"", L"", L"", L"", L"", L"", L"", L"95"});
    EXPECT_FLOAT_EQ(chart->getUpperConfidenceIntervalDC(0, 1), 0);
    EXPECT_EQ(kinds(zkLayer_OLD::kSeriesBoxAndWiskers, 0), "pllll");
}

TEST_F(BoxPlot, SymbolsMarkEveryValueOrOnlyTheOutliers)
{
    struct Case {
        std::wstring outliers;
        std::vector<double> values;
    } const cases[] = {
        {L"0", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        // Whiskers at 1 and 9 (quantiles): a value on a whisker's end is no outlier.
        {L"1", {10}},
    };
    for (const Case& c : cases) {
        layers.deleteLayers();
        drawn({L"3 1 2 4 5 6 7 8 9 10"}, {L"4"}, {L"100", L"", L"", L"", L"", c.outliers});
        const zkLayer_OLD* symbols = layer(zkLayer_OLD::kSeriesSymbols, 0);
        ASSERT_NE(symbols, nullptr);
        ASSERT_EQ(symbols->getNumOfShapes(), static_cast<long>(c.values.size()));
        std::vector<float> ys;
        for (long k = 0; k < symbols->getNumOfShapes(); ++k) {
            auto* symbol = dynamic_cast<zkBasicSymbol*>(const_cast<zkGObject_OLD*>(symbols->getShape(k)));
            ASSERT_NE(symbol, nullptr);
            float centre[2];
            symbol->getBoundsCenter(centre);
            EXPECT_NEAR(centre[0], 200, 0.01);
            ys.push_back(centre[1]);
        }
        std::sort(ys.rbegin(), ys.rend());
        for (std::size_t k = 0; k < ys.size(); ++k)
            EXPECT_NEAR(ys[k], y(c.values[k]), 0.01);
    }
}

TEST_F(BoxPlot, ShadowsComeFirstAndSymbolShadowsTakeTheNextSubId)
{
    drawn({L"1 2 3 4", L"5 6 7 8"}, {L"5"});
    using L = zkLayer_OLD;
    EXPECT_EQ(order(), (std::vector<std::pair<long, long>>{
                           {L::kSeriesBoxAndWiskerShadows, 1}, {L::kSeriesSymbolShadows, 2},
                           {L::kSeriesBoxAndWiskerShadows, 0}, {L::kSeriesSymbolShadows, 1},
                           {L::kSeriesBoxAndWiskers, 1}, {L::kSeriesSymbols, 1},
                           {L::kSeriesBoxAndWiskers, 0}, {L::kSeriesSymbols, 0}}));
}

// A box shadow moves by the offset along the value axis in both directions; symbol shadows
// move by both offsets.
TEST_F(BoxPlot, ShadowsMoveByTheirOffsets)
{
    struct Case {
        std::wstring appearance;
        float boxDx, boxDy;
    } const cases[] = {{L"5", 5, 5}, {L"13", 3, 3}};
    for (const Case& c : cases) {
        layers.deleteLayers();
        make(zkFunction::kBoxPlot, {c.appearance});
        ASSERT_TRUE(give({L"1 2 3 4 5 6 7 8 9 10"}));
        if (chart->getIsHorizontal())
            scale(0, 20, 0, 1);
        else
            scale(0, 1, 0, 20);
        shadowOffsets(3, 5);
        ASSERT_TRUE(draw()) << error();
        std::vector<Shape> const box = shapes(zkLayer_OLD::kSeriesBoxAndWiskers, 0);
        std::vector<Shape> const shadow = shapes(zkLayer_OLD::kSeriesBoxAndWiskerShadows, 0);
        ASSERT_FALSE(box.empty());
        ASSERT_EQ(shadow.size(), box.size());
        expectNear(shadow[0].at, {box[0].at[0] + c.boxDx, box[0].at[1] + c.boxDy,
                                  box[0].at[2] + c.boxDx, box[0].at[3] + c.boxDy},
                   "box shadow");
        const zkLayer_OLD* symbols = layer(zkLayer_OLD::kSeriesSymbols, 0);
        const zkLayer_OLD* symbolShadows = layer(zkLayer_OLD::kSeriesSymbolShadows, 1);
        ASSERT_TRUE(symbols && symbolShadows);
        float a[2], b[2];
        const_cast<zkGObject_OLD*>(symbols->getShape(0))->getBoundsCenter(a);
        const_cast<zkGObject_OLD*>(symbolShadows->getShape(0))->getBoundsCenter(b);
        EXPECT_NEAR(b[0] - a[0], 3, 0.01);
        EXPECT_NEAR(b[1] - a[1], 5, 0.01);
    }
}

TEST_F(BoxPlot, ASeriesWithoutAValidValueShowsNoBox)
{
    drawn({L"1 2 3 4", L"null null", L"5 6"}, {L"4"});
    EXPECT_FLOAT_EQ(chart->getCenterPositionDC(1), 0);
    EXPECT_EQ(layer(zkLayer_OLD::kSeriesBoxAndWiskers, 1), nullptr);
    EXPECT_EQ(layer(zkLayer_OLD::kSeriesSymbols, 1), nullptr);
    EXPECT_NE(layer(zkLayer_OLD::kSeriesBoxAndWiskers, 0), nullptr);
    EXPECT_NE(layer(zkLayer_OLD::kSeriesBoxAndWiskers, 2), nullptr);
}

TEST_F(BoxPlot, ACopyKeepsEverySettingAndTheBoxWidth)
{
    drawn({L"1 2 3"}, {L"12", L"70", L"30", L"95", L"5", L"1"}, {L"50", L"1", L"1", L"", L"", L"", L"", L"60", L"", L"40"});
    zkBoxPlot copy(chart.get());
    EXPECT_EQ(copy.getID(), zkChart::kBoxPlot);
    EXPECT_TRUE(copy.getIsHorizontal());
    EXPECT_TRUE(copy.getHasSymbol());
    EXPECT_FLOAT_EQ(copy.getUpperBoxPercentile(), 70);
    EXPECT_FLOAT_EQ(copy.getLowerWhiskerPercentile(), 5);
    EXPECT_EQ(copy.getCalculationMethod(), 1);
    EXPECT_TRUE(copy.getIsPercentileGraph());
    EXPECT_TRUE(copy.getDoFillBox());
    EXPECT_FLOAT_EQ(copy.getCapLengthPercent(), 60);
    EXPECT_TRUE(copy.getDoShowConfidenceInterval());
    EXPECT_FLOAT_EQ(copy.getNotchIndentPercent(), 40);
    EXPECT_FLOAT_EQ(copy.getBoxWidthDC(), chart->getBoxWidthDC());
    EXPECT_TRUE(copy.getDoShowOneSeriesPerInterval());
    EXPECT_FALSE(copy.isError());
}

} // namespace
