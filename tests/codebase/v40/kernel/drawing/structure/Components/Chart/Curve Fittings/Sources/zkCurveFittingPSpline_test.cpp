/*
 * Fits zkCurveFittingPSpline curves to small series and checks the smoothed values against results
 * that can be worked out by hand. The spline divides the data range into equal intervals, finds
 * one smoothed value per interval by weighing closeness to the items against lambda times the
 * roughness, and gives each item the value of its interval. The tests read the interval centres,
 * smoothed values and fitted values after drawing, then follow them into the drawn polyline and
 * the result entry. Data, axes and layers come from the shared fixture, so give() has to run
 * before fit().
 */
#include "zkCurveFittingDataItem.h"
#include "zkCurveFittingPSpline.h"
#include "zkCurveFittingTestSupport.h"

#include <cmath>

using namespace zkCurveFittingTest;

namespace {

// Adds to the shared fixture a way to fit in one call and a measure of how far the smoothed values
// are from a straight line.
struct PSplines : CurveFittingFixture {
    // Draws a spline of the given number of intervals and lambda over the series.
    std::unique_ptr<zkCurveFittingPSpline> fit(const std::wstring& intervals,
                                                const std::wstring& lambda)
    {
        auto spline = std::make_unique<zkCurveFittingPSpline>(&settings, 0);
        spline->assign(options(false, false, false, intervals, lambda).get());
        // A fatal assertion cannot be used in a function that returns a value, so a failed drawing
        // is recorded and the spline is still returned.
        EXPECT_TRUE(draw(*spline)) << details(*spline);
        return spline;
    }
    // The sum of the squared second differences of the smoothed values.
    static double roughness(const zkCurveFittingPSpline& spline)
    {
        const std::vector<double>& z = spline.getYPSpline();
        double sum = 0.0;
        // The bound is written as k + 2 < size because size - 2 would wrap around for fewer than
        // two values. A straight line sums to 0; the values 1, 2, 2, 1 have the second differences
        // -1 and -1 and sum to 2.
        for (size_t k = 0; k + 2 < z.size(); ++k)
            sum += std::pow(z[k + 2] - 2 * z[k + 1] + z[k], 2);
        return sum;
    }
};

TEST_F(PSplines, FourIntervalsOfOneItemEachAsWorkedOutByHand)
{
    // (I + D'D) z = v with D the two rows of second differences: by symmetry z = (a, b, b, a)
    // with a + (a - b) = 0 and b - 3 - (a - b) = 0, so z = (1, 2, 2, 1).
    give(L"0 1 2 3", L"0 3 3 0");
    const auto spline = fit(L"4", L"1");
    // The range is stretched by the factor 1.0001 so that the largest item still falls into the
    // last interval: 3 / 0.750075 is just below 4 and gives interval 3, while 3 / 0.75 would give
    // 4, one past the end.
    const double h = 1.0001 * 3 / 4;
    ASSERT_EQ(spline->getXPSpline().size(), 4u);
    for (size_t k = 0; k < 4; ++k)
        EXPECT_DOUBLE_EQ(spline->getXPSpline()[k], (double(k) + 0.5) * h);
    const std::vector<double> expected = {1, 2, 2, 1};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(spline->getYPSpline()[k], expected[k], 1e-12);
        EXPECT_NEAR(spline->getYFit()[k], expected[k], 1e-12);
    }
}

TEST_F(PSplines, TwoItemsGiveAStraightLineWhateverLambda)
{
    // The items fall into the first and the last interval, and the eight between are empty. A
    // straight line from 2 to 10 meets both items and has no roughness, so both parts of the sum
    // are 0 and lambda has no influence.
    give(L"1 5", L"2 10");
    for (const wchar_t* lambda : {L"1", L"1000", L"1000000"}) {
        SCOPED_TRACE(lambda);
        const auto spline = fit(L"10", lambda);
        const std::vector<double>& z = spline->getYPSpline();
        ASSERT_EQ(z.size(), 10u);
        for (size_t k = 0; k < z.size(); ++k)
            EXPECT_NEAR(z[k], 2 + 8 * double(k) / 9, 1e-6);
    }
}

TEST_F(PSplines, AStraightLineIsFittedExactly)
{
    // One item per interval on y = 3x + 1.
    give(L"0 1 2 3 4 5 6 7 8 9", L"1 4 7 10 13 16 19 22 25 28");
    for (const wchar_t* lambda : {L"1", L"1000000"}) {
        SCOPED_TRACE(lambda);
        // Equal steps between neighbouring intervals mean second differences of 0, so even the
        // largest lambda has nothing to smooth away.
        const auto spline = fit(L"10", lambda);
        ASSERT_EQ(spline->getYFit().size(), 10u);
        for (size_t i = 0; i < 10; ++i)
            EXPECT_NEAR(spline->getYFit()[i], 3.0 * double(i) + 1, 1e-6);
    }
}

TEST_F(PSplines, SmoothingGrowsWithLambda)
{
    // Zigzag values, one item per interval, give the penalty something to work on. With a growing
    // lambda the result approaches a straight line, whose roughness is 0.
    give(L"0 1 2 3 4 5 6 7 8 9 10 11", L"1 5 2 6 1 7 3 8 2 9 4 10");
    const auto loose = fit(L"12", L"1");
    const auto medium = fit(L"12", L"1000");
    const auto stiff = fit(L"12", L"1000000");
    EXPECT_GT(roughness(*loose), roughness(*medium));
    EXPECT_GT(roughness(*medium), roughness(*stiff));
    EXPECT_LT(roughness(*stiff), 1e-6);
}

TEST_F(PSplines, ItemsOfOneIntervalShareTheirFittedValue)
{
    // An interval is 1.0001 wide, so the first three items fall into interval 0, the item at 5
    // into interval 4 and the one at 10 into interval 9. Exact comparison is right for the first
    // three, as they read the same smoothed value.
    give(L"0 0.01 0.02 5 10", L"1 2 3 4 5");
    const auto spline = fit(L"10", L"1");
    const std::vector<double>& fitted = spline->getYFit();
    ASSERT_EQ(fitted.size(), 5u);
    EXPECT_EQ(fitted[0], fitted[1]);
    EXPECT_EQ(fitted[1], fitted[2]);
    EXPECT_NE(fitted[2], fitted[3]);
}

TEST_F(PSplines, OptionsSetIntervalsAndLambdaWithTheirDefaultsWhenLeftEmpty)
{
    // An empty text leaves the argument out, and the spline then uses 100 intervals and a lambda
    // of 1000. Each of the two falls back independently of the other.
    struct Case {
        std::wstring intervals, lambda;
        long expectedIntervals;
        double expectedLambda;
    };
    const Case cases[] = {
        {L"", L"", 100, 1000.0},
        {L"20", L"", 20, 1000.0},
        {L"", L"5", 100, 5.0},
        {L"1000", L"1000000", 1000, 1000000.0},
    };
    for (const Case& c : cases) {
        zkCurveFittingPSpline spline(&settings, 1);
        spline.assign(options(true, true, true, c.intervals, c.lambda).get());
        EXPECT_EQ(spline.getNumOfIntervals(), c.expectedIntervals);
        EXPECT_EQ(spline.getLambda(), c.expectedLambda);
        // The base options follow the kind argument.
        EXPECT_TRUE(spline.getDoSwitchAxes());
        EXPECT_TRUE(spline.getDoExtrapolate());
    }
    // Other statements leave them alone.
    zkCurveFittingPSpline spline(&settings, 1);
    spline.assign(options(false, false, false, L"20", L"5").get());
    auto style = zkDataTest::statement(settings, zkFunction::kCurveFittingLineStyle,
                                       {L"1", L"-5", L"2"});
    // Skips the series number, so that the spline reads the statement from its kind argument on.
    style->setArgumentOffset(1);
    spline.assign(style.get());
    EXPECT_EQ(spline.getNumOfIntervals(), 20);
    EXPECT_EQ(spline.getLambda(), 5.0);
}

TEST_F(PSplines, TheResultsAreTheCentresTheSmoothedAndTheFittedValues)
{
    give(L"1 2 3 4 5", L"1 3 2 5 4");
    const auto spline = fit(L"10", L"");
    // Filled with 7 to show that getCoefficients() really writes its two zeros. A spline has no
    // polynomial coefficients or correlation to report; its results travel as the three lists
    // below.
    double out[2] = {7, 7};
    EXPECT_EQ(spline->getCoefficients(out), 2);
    EXPECT_EQ(out[0], 0.0);
    EXPECT_EQ(out[1], 0.0);
    EXPECT_EQ(spline->getCorrCoefficient(), 0.0);
    EXPECT_EQ(spline->getCoefficients(), spline->getYFit().data());
    spline->setSeriesIndex(4);
    const auto entry = spline->createDataItem(2);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->getChartIndex(), 2);
    EXPECT_EQ(entry->getSeriesIndex(), 4);
    EXPECT_EQ(entry->getType(), zkCurveFittingItem::kPSpline);
    EXPECT_EQ(entry->getPSplineData(1), spline->getXPSpline());
    EXPECT_EQ(entry->getPSplineData(2), spline->getYPSpline());
    EXPECT_EQ(entry->getPSplineData(3), spline->getYFit());
    // Lists 1 and 2 have one value per interval, list 3 one per item, so their lengths differ: 10
    // against 5.
    EXPECT_EQ(entry->getPSplineData(1).size(), 10u);
    EXPECT_EQ(entry->getPSplineData(3).size(), 5u);
}

TEST_F(PSplines, TheCurveJoinsTheCentresAndContinuesTheEndSegments)
{
    give(L"0 1 2 3", L"0 3 3 0");
    const auto spline = fit(L"4", L"1");
    const std::vector<double>& x = spline->getXPSpline();
    const std::vector<double>& z = spline->getYPSpline();
    EXPECT_NEAR(spline->getFunctionValue(x[1]), z[1], 1e-12);
    EXPECT_NEAR(spline->getFunctionValue((x[0] + x[1]) / 2), (z[0] + z[1]) / 2, 1e-12);
    // Before the first centre and after the last, the end segments go on.
    const double first = (z[1] - z[0]) / (x[1] - x[0]);
    const double last = (z[3] - z[2]) / (x[3] - x[2]);
    EXPECT_NEAR(spline->getFunctionValue(0.0), z[0] - first * x[0], 1e-12);
    EXPECT_NEAR(spline->getFunctionValue(x[3] + 1), z[3] + last, 1e-12);
    // Drawn over the data range as a hundred points of that polyline.
    const auto drawn = curves();
    ASSERT_EQ(drawn.size(), 1u);
    ASSERT_EQ(drawn[0].size(), 100u);
    EXPECT_FLOAT_EQ(drawn[0].front().first, 0.0f);
    EXPECT_NEAR(drawn[0].front().second, spline->getFunctionValue(0.0), 1e-6);
    // The last centre is at about 2.625, so the drawn curve needs the continued end segment to
    // reach the last item at 3.
    EXPECT_NEAR(drawn[0].back().first, 3.0f, 1e-5);
    EXPECT_NEAR(drawn[0].back().second, spline->getFunctionValue(3.0), 1e-5);
}

TEST_F(PSplines, SwitchedAxesSmoothXOverY)
{
    // With switched axes the intervals divide the y range 0 to 4, each 0.40004 wide, and the first
    // centre lies at 0.20002.
    give(L"1 5", L"0 4");
    auto spline = std::make_unique<zkCurveFittingPSpline>(&settings, 0);
    spline->assign(options(true, false, false, L"10", L"").get());
    ASSERT_TRUE(draw(*spline)) << details(*spline);
    // The centres lie on the y range, the smoothed values are x values.
    EXPECT_NEAR(spline->getXPSpline().front(), 0.5 * 1.0001 * 4 / 10, 1e-12);
    EXPECT_NEAR(spline->getYPSpline().front(), 1.0, 1e-6);
    const auto drawn = curves();
    ASSERT_EQ(drawn.size(), 1u);
    // The points are turned back for drawing: x is the function value and y the argument. At y = 0
    // the curve is half an interval before the first centre, so x is about 0.78 and not 1.
    EXPECT_NEAR(drawn[0].front().first, spline->getFunctionValue(0.0), 1e-5);
    EXPECT_FLOAT_EQ(drawn[0].front().second, 0.0f);
    EXPECT_NEAR(drawn[0].back().first, spline->getFunctionValue(4.0), 1e-4);
}

TEST_F(PSplines, SeriesWithoutARangeDrawNothingAndReportNothing)
{
    // One item, or several at the same x, span a range of 0, which cannot be divided into
    // intervals. Unlike a polynomial with too little data, the spline treats this as nothing to
    // draw and sets no error.
    for (const auto& [x, y] : {std::pair<std::wstring, std::wstring>{L"3", L"1"},
                               {L"2 2 2", L"1 2 3"}}) {
        SCOPED_TRACE(x);
        give(x, y);
        zkCurveFittingPSpline spline(&settings, 0);
        EXPECT_TRUE(draw(spline)) << details(spline);
        EXPECT_EQ(layers.getNumOfLayers(), 0);
        EXPECT_TRUE(spline.getYPSpline().empty());
    }
}

} // namespace
