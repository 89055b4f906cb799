/*
 * Checks the exponential, power and logarithmic fits along the whole way from data text to drawn
 * layer: coefficients, correlation, errors and curve points. A typical test gives a series, makes
 * an item, assigns options where the defaults will not do, and draws it before reading results,
 * because the fit is made while drawing. Many series are computed from a known model such as y =
 * 2x, so the expected coefficients are known beforehand. Failures are told apart by error code and
 * by the location text in the error details, and a failed fit must leave no layer behind.
 */
#include "zkCurveFittingExponential.h"
#include "zkCurveFittingLogarithmic.h"
#include "zkCurveFittingPower.h"
#include "zkCurveFittingTestSupport.h"

#include <cmath>
#include <functional>
#include <iomanip>
#include <locale>
#include <sstream>

using namespace zkCurveFittingTest;
using testing::HasSubstr;

namespace {

// Seventeen significant digits carry a double through text unchanged, and the classic locale keeps
// the decimal point a '.' whatever the global locale is.
std::wstring text(double v)
{
    std::wostringstream out;
    out.imbue(std::locale::classic());
    out << std::setprecision(17) << v;
    return out.str();
}

const short kKinds[] = {zkCurveFittingItem::kExponential, zkCurveFittingItem::kPower,
                        zkCurveFittingItem::kLogarithmic};

struct TransformedFits : CurveFittingFixture {
    // Any kind other than the exponential and the power ends in the default branch and gives a
    // logarithmic fit.
    std::unique_ptr<zkCurveFittingTransformed> make(short kind)
    {
        switch (kind) {
        case zkCurveFittingItem::kExponential:
            return std::make_unique<zkCurveFittingExponential>(&settings, 0);
        case zkCurveFittingItem::kPower:
            return std::make_unique<zkCurveFittingPower>(&settings, 0);
        default:
            return std::make_unique<zkCurveFittingLogarithmic>(&settings, 0);
        }
    }
};

TEST_F(TransformedFits, DataOnTheModelGiveItsCoefficientsAndACorrelationOfOne)
{
    struct Case {
        short kind;
        bool thruZero;
        std::wstring x, y;
        long numOfCoefficients;
        double c0, c1;
    };
    const auto exp2 = [](double x) { return text(2 * std::exp(0.5 * x)); };
    const auto pow3 = [](double x) { return text(3 * std::pow(x, 1.5)); };
    const auto log1 = [](double x) { return text(1 + 2 * std::log(x)); };
    const auto log0 = [](double x) { return text(-1.5 * std::log(x)); };
    // Samples a model at the same positions as the x texts of the cases, so both have to change
    // together. For log1 the values are 1, 2.386, 3.773 and 5.159.
    const auto at = [](const std::function<std::wstring(double)>& f) {
        return f(1) + L" " + f(2) + L" " + f(4) + L" " + f(8);
    };
    // Through zero changes nothing for the exponential: both rows expect 2 and 0.5. The logarithm
    // loses its constant instead, so its factor -1.5 moves to index 0 and one coefficient is left.
    const Case cases[] = {
        {zkCurveFittingItem::kExponential, false, L"1 2 4 8", at(exp2), 2, 2.0, 0.5},
        {zkCurveFittingItem::kExponential, true, L"1 2 4 8", at(exp2), 2, 2.0, 0.5},
        {zkCurveFittingItem::kPower, false, L"1 2 4 8", at(pow3), 2, 3.0, 1.5},
        {zkCurveFittingItem::kLogarithmic, false, L"1 2 4 8", at(log1), 2, 1.0, 2.0},
        {zkCurveFittingItem::kLogarithmic, true, L"1 2 4 8", at(log0), 1, -1.5, 0.0},
    };
    for (const Case& c : cases) {
        // The last digit of the traced number tells whether the case goes through zero (1) or not
        // (0).
        SCOPED_TRACE(c.kind * 10 + c.thruZero);
        give(c.x, c.y);
        auto item = make(c.kind);
        item->assign(options(false, false, c.thruZero).get());
        ASSERT_TRUE(draw(*item)) << details(*item);
        EXPECT_EQ(item->getNumOfCoefficients(), c.numOfCoefficients);
        // The -1 exposes a place that is not written: with one coefficient the call returns 1, yet
        // out[1] is still expected to become 0.
        double out[2] = {-1, -1};
        EXPECT_EQ(item->getCoefficients(out), c.numOfCoefficients);
        EXPECT_NEAR(out[0], c.c0, 1e-5);
        EXPECT_NEAR(out[1], c.c1, 1e-5);
        EXPECT_EQ(item->getCoefficients()[0], out[0]);
        EXPECT_NEAR(item->getCorrCoefficient(), 1.0, 1e-9);
        EXPECT_EQ(item->getType(), c.kind);
    }
}

TEST_F(TransformedFits, ScatteredDataFitBelowACorrelationOfOne)
{
    // The values rise but lie exactly on none of the three models, so the correlation has to be
    // high without reaching 1.
    give(L"1 2 3 4 5", L"2 5 6 14 20");
    for (short kind : kKinds) {
        SCOPED_TRACE(kind);
        auto item = make(kind);
        ASSERT_TRUE(draw(*item)) << details(*item);
        EXPECT_GT(item->getCorrCoefficient(), 0.5);
        EXPECT_LT(item->getCorrCoefficient(), 1.0);
    }
}

// The limit concerns only what a model takes the logarithm of: y for the exponential, x for the
// logarithmic, both for the power. Hence x = -1 passes for the exponential and y = -3 for the
// logarithmic, and a value of exactly 0.0000000001 is still accepted.
TEST_F(TransformedFits, ValuesWhoseLogarithmIsTakenMustReachOneTenBillionth)
{
    struct Case {
        short kind;
        std::wstring x, y;
        const wchar_t* location;  // empty: the fit succeeds
    };
    const Case cases[] = {
        {zkCurveFittingItem::kExponential, L"1 2 3", L"1 0 3",
         L"zkCurveFittingExponential/calculateCoefficients/1"},
        {zkCurveFittingItem::kExponential, L"1 2 3", L"1 -2 3",
         L"zkCurveFittingExponential/calculateCoefficients/1"},
        {zkCurveFittingItem::kExponential, L"-1 0 3", L"1 2 3", L""},
        {zkCurveFittingItem::kPower, L"1 0 3", L"1 2 3",
         L"zkCurveFittingPower/calculateCoefficients/1"},
        {zkCurveFittingItem::kPower, L"1 2 3", L"1 2 -3",
         L"zkCurveFittingPower/calculateCoefficients/1"},
        {zkCurveFittingItem::kPower, L"0.0000000001 2 3", L"1 2 0.0000000001", L""},
        {zkCurveFittingItem::kLogarithmic, L"1 0 3", L"1 2 3",
         L"zkCurveFittingLogarithmic/calculateFunctionVectors/1"},
        {zkCurveFittingItem::kLogarithmic, L"1 2 3", L"1 0 -3", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        give(c.x, c.y);
        auto item = make(c.kind);
        const bool drawn = draw(*item);
        if (*c.location == 0) {
            EXPECT_TRUE(drawn) << details(*item);
            EXPECT_EQ(layers.getNumOfLayers(), 1);
            continue;
        }
        EXPECT_FALSE(drawn);
        EXPECT_EQ(code(*item), zkError::kInvalidLogValue);
        EXPECT_THAT(details(*item), HasSubstr(c.location));
        EXPECT_EQ(layers.getNumOfLayers(), 0);
        // The coefficients keep their values from before the fit.
        EXPECT_EQ(item->getCoefficients()[0], 0.0);
        EXPECT_EQ(item->getCoefficients()[1], 0.0);
    }
}

// y starts at 0, which an exponential refuses when it takes the logarithm of y, so drawing
// succeeds only if the option really swaps the roles of the axes.
TEST_F(TransformedFits, SwitchedAxesFitXOverY)
{
    // x = 2 e^(0.5 y); the exponential now restricts x, not y.
    give(text(2) + L" " + text(2 * std::exp(0.5)) + L" " + text(2 * std::exp(1.0)) + L" " +
             text(2 * std::exp(1.5)),
         L"0 1 2 3");
    zkCurveFittingExponential item(&settings, 0);
    item.assign(options(true, false, false).get());
    ASSERT_TRUE(draw(item)) << details(item);
    EXPECT_NEAR(item.getCoefficients()[0], 2.0, 1e-6);
    EXPECT_NEAR(item.getCoefficients()[1], 0.5, 1e-6);
    // The curve runs over the y range, its model values along x.
    const auto drawn = curves();
    ASSERT_EQ(drawn.size(), 1u);
    // At y = 0 the model gives 2 e^0 = 2. Path points are read as floats, so some tolerances here
    // are wider than those of the coefficients.
    EXPECT_NEAR(drawn[0].front().first, 2.0, 1e-5);
    EXPECT_NEAR(drawn[0].front().second, 0.0, 1e-6);
    EXPECT_NEAR(drawn[0].back().second, 3.0, 1e-4);
}

TEST_F(TransformedFits, TheCurveHasAHundredPointsFromTheLowerLimit)
{
    give(L"1 2 4 8", L"2 4 8 16");
    for (bool horizontal : {false, true}) {
        SCOPED_TRACE(horizontal);
        zkCurveFittingPower item(&settings, 0);
        ASSERT_TRUE(draw(item, horizontal)) << details(item);
        const auto drawn = curves();
        ASSERT_EQ(drawn.size(), 1u);
        ASSERT_EQ(drawn[0].size(), 100u);
        // y = 2x: on a horizontal chart the model value runs along the horizontal axis.
        for (size_t k : {size_t(0), size_t(33), size_t(99)}) {
            // A hundred points make 99 equal steps over the data range 1 to 8. Point 33 lies at 1
            // + 7 * 33 / 99 = 3.333 with the model value 6.667, and point 99 at 8 with 16.
            const double t = 1.0 + 7.0 * double(k) / 99.0;
            const auto [x, y] = drawn[0][k];
            EXPECT_NEAR(horizontal ? y : x, t, 1e-4);
            EXPECT_NEAR(horizontal ? x : y, 2 * t, 1e-4);
        }
        EXPECT_EQ(layers.getLayer(0)->getTypeID(), zkLayer_OLD::kSeriesCurveFittings);
    }
}

TEST_F(TransformedFits, ExtrapolatedCurvesNeedTheirModelAtBothAxisLimits)
{
    give(L"1 2 4 8", L"2 4 8 16");
    // Extrapolation stretches the curve from the data range 1 to 8 out to these limits. At 0 the
    // exponential has a value, while the power and the logarithmic fit would need the logarithm of
    // 0.
    axes.minX = 0.0;
    axes.maxX = 10.0;
    struct Case {
        short kind;
        const wchar_t* location;
    };
    const Case cases[] = {
        {zkCurveFittingItem::kExponential, L""},
        {zkCurveFittingItem::kPower, L"zkCurveFittingPower/getFunctionValue/1"},
        {zkCurveFittingItem::kLogarithmic, L"zkCurveFittingLogarithmic/getFunctionValue/1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        auto item = make(c.kind);
        item->assign(options(false, true, false).get());
        const bool drawn = draw(*item);
        // The fit itself is done either way.
        EXPECT_NE(item->getCoefficients()[1], 0.0);
        // The refusal comes from evaluating the model at a limit, after the fit, so the results
        // are filled even though nothing is drawn. An error in the data itself leaves the
        // coefficients at 0.
        EXPECT_GT(item->getCorrCoefficient(), 0.0);
        if (*c.location == 0) {
            ASSERT_TRUE(drawn) << details(*item);
            const auto points = curves();
            ASSERT_EQ(points.size(), 1u);
            EXPECT_FLOAT_EQ(points[0].front().first, 0.0f);
            EXPECT_NEAR(points[0].back().first, 10.0f, 1e-4);
            continue;
        }
        EXPECT_FALSE(drawn);
        EXPECT_EQ(code(*item), zkError::kInvalidLogValue);
        EXPECT_THAT(details(*item), HasSubstr(c.location));
        EXPECT_EQ(layers.getNumOfLayers(), 0);
    }
}

// Without a constant the model is a multiple of ln(x), which is 0 at x = 1 whatever the factor.
// The curve therefore starts at 0 although the data have 0.1 there.
TEST_F(TransformedFits, ALogarithmThroughZeroPassesThroughZeroAtOne)
{
    give(L"1 2 3 4", L"0.1 1.3 2.3 2.7");
    zkCurveFittingLogarithmic item(&settings, 0);
    item.assign(options(false, false, true).get());
    ASSERT_TRUE(draw(item)) << details(item);
    const auto drawn = curves();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_FLOAT_EQ(drawn[0].front().first, 1.0f);
    EXPECT_NEAR(drawn[0].front().second, 0.0f, 1e-6);
}

TEST_F(TransformedFits, SeriesThatDoNotDetermineALineFailWithoutACurve)
{
    struct Case {
        short kind;
        std::wstring x, y;
        short code;
        const wchar_t* location;
    };
    // A single point is refused by its count, before any sums are formed. Equal positions pass
    // that check but have no spread: for x = 2 2 2 the squared distances from the mean add up to
    // 0, and the slope would be divided by it. The logarithmic fit reports this from the equation
    // solver, the other two from their own calculation.
    const Case cases[] = {
        {zkCurveFittingItem::kExponential, L"1", L"2", zkError::kCurveFittingError,
         L"zkCurveFittingExponential/setUpNumOfCoefficients/1"},
        {zkCurveFittingItem::kPower, L"2 2 2", L"1 2 3", zkError::kDivisionByZero,
         L"zkCurveFittingPower/calculateCoefficients/2"},
        {zkCurveFittingItem::kExponential, L"2 2", L"1 2", zkError::kDivisionByZero,
         L"zkCurveFittingExponential/calculateCoefficients/2"},
        {zkCurveFittingItem::kLogarithmic, L"2 2 2", L"1 2 3", zkError::kDivisionByZero,
         L"zkCurveFittingItem/solveEquationSystem/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        give(c.x, c.y);
        auto item = make(c.kind);
        EXPECT_FALSE(draw(*item));
        EXPECT_EQ(code(*item), c.code);
        EXPECT_THAT(details(*item), HasSubstr(c.location));
        EXPECT_EQ(layers.getNumOfLayers(), 0);
    }
}

TEST_F(TransformedFits, EqualValuesAreFittedExactly)
{
    give(L"1 2 3", L"4 4 4");
    for (short kind : kKinds) {
        SCOPED_TRACE(kind);
        auto item = make(kind);
        ASSERT_TRUE(draw(*item)) << details(*item);
        // With a slope or exponent of 0 each model shrinks to the constant 4, also between the
        // data positions: 4 e^0, 4 x^0 and 4 + 0 ln(x).
        EXPECT_NEAR(item->getFunctionValue(2.5), 4.0, 1e-12);
        // Equal values have no variance, so a correlation formed as a ratio of variances would be
        // 0 / 0; exactly 1 is expected instead.
        EXPECT_EQ(item->getCorrCoefficient(), 1.0);
    }
}

TEST_F(TransformedFits, CopiesTakeTheCoefficientsOfTheirFamilyOnly)
{
    give(L"1 2 4 8", L"2 4 8 16");
    zkCurveFittingPower fitted(&settings, 0);
    ASSERT_TRUE(draw(fitted));
    zkCurveFittingExponential copy(&settings, 3);
    // A power fit serves as source for an exponential copy because both belong to the transformed
    // fits. The result is false here and for the null source below, so it does not tell whether
    // coefficients were taken over.
    EXPECT_FALSE(copy.set(&fitted));
    EXPECT_EQ(copy.getCoefficients()[0], fitted.getCoefficients()[0]);
    EXPECT_EQ(copy.getCoefficients()[1], fitted.getCoefficients()[1]);
    EXPECT_EQ(copy.getSeriesIndex(), fitted.getSeriesIndex());
    // A null source resets the copy: the exponent 1 taken from y = 2x goes back to 0, and so does
    // the number of coefficients.
    EXPECT_FALSE(copy.set(nullptr));
    EXPECT_EQ(copy.getCoefficients()[1], 0.0);
    EXPECT_EQ(copy.getNumOfCoefficients(), 0);
}

TEST_F(TransformedFits, ALimitsQueryLeavesTheLimitsAlone)
{
    zkCurveFittingExponential item(&settings, 1);
    // The item was never drawn, and both queries must write nothing, so limits a caller has
    // already gathered survive; the preset 3 and 4 would show any write.
    double limits[2] = {3, 4};
    item.getXLimits(limits);
    item.getYLimits(limits);
    EXPECT_EQ(limits[0], 3);
    EXPECT_EQ(limits[1], 4);
}

} // namespace
