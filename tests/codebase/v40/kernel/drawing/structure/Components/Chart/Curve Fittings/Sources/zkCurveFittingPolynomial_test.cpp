/*
 * Checks zkCurveFittingPolynomial from its arithmetic up to the drawn path. The first tests feed
 * the equation solver and the normal equations directly; the later ones mostly give() a series and
 * let fit() set the item up and draw it, then read coefficients, coefficient of determination,
 * errors and layers. Fitted values come from exact polynomials where possible, so the expected
 * coefficients can be read from the data. Dates, missing values, switched axes and horizontal
 * charts are covered because each changes what the fit reads or where its points land.
 */
#include "zkCurveFittingPolynomial.h"

#include "../../Data/Sources/zkDataTestSupport.h"
#include "../../zkIdentityAxes.h"
#include "zkCurveFittingDataItem.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkLineStyle.h"
#include "zkPath2D_OLD.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace zkDataTest;

namespace {


// The location appears in the message's internal details.
bool locatedAt(const zkError* error, const std::wstring& location)
{
    // A null error counts as not located, so a missing error fails the expectation instead of
    // crashing the test. Any part of the location is enough, since the text is searched for as a
    // substring.
    return error != nullptr && error->getErrorMessage(0, L"04").find(location) != std::wstring::npos;
}

// One item at a time is tested here without a manager, so the tests themselves have to call
// setUp() before setUpLayer() and clear old layers between drawings.
struct Polynomials : ::testing::Test {
    zkUserSettings settings;
    std::unique_ptr<zkDataManager> data = std::make_unique<zkDataManager>(&settings);
    zkIdentityAxes axes{&settings};
    zkLayerManager layers{&settings};

    // The x and y axes get different ranges, so that a limit of 10 or 20 tells which axis an
    // extrapolated curve has used. Both ranges are wider than the data of the tests that
    // extrapolate.
    Polynomials()
    {
        axes.minX = -10;
        axes.maxX = 10;
        axes.minY = -20;
        axes.maxY = 20;
    }

    // One series with the given positions and values.
    void give(const std::wstring& positions, const std::wstring& values)
    {
        // A new data manager for each call keeps the series of an earlier case in a loop from
        // staying next to the new one.
        data = std::make_unique<zkDataManager>(&settings);
        data->assign(statement(settings, zkFunction::kChartData, {positions, values}).get());
        ASSERT_TRUE(setUp(*data, parameters(2))) << errorDetails(data->getError());
    }
    // Returns the item even when the fit failed, because several tests look at the error. Options
    // other than the fit through zero keep their defaults; tests that need them build the item
    // themselves.
    std::unique_ptr<zkCurveFittingPolynomial> fit(short order, bool thruZero = false)
    {
        auto item = std::make_unique<zkCurveFittingPolynomial>(&settings, 1, order);
        // Set ahead of the fit, because it decides how many coefficients there are: a line has
        // two, or one when it goes through zero.
        item->setDoForceThruZero(thruZero);
        item->setUp(data.get(), &axes);
        // curve() reads layer 0, so the layer of an earlier fit must not remain there.
        layers.deleteLayers();
        item->setUpLayer(&layers, false);
        return item;
    }
    std::vector<double> coefficients(const zkCurveFittingItem& item) const
    {
        // Room for the 11 coefficients of order 10, the highest order. getCoefficients() returns
        // how many it wrote, and the list is cut to that length, so the filler -1 shows up if
        // fewer values were written than reported.
        std::vector<double> c(11, -1.0);
        c.resize(static_cast<size_t>(item.getCoefficients(c.data())));
        return c;
    }
    const zkPath2D_OLD* curve(long layer = 0) const
    {
        // Needs a drawn layer with at least one shape. The result is null if the shape is not a
        // path.
        return dynamic_cast<const zkPath2D_OLD*>(layers.getLayer(layer)->getShape(0));
    }
    // Builds the statement as an item reads it, starting with the kind and without a series
    // number. The flags follow in the order switched axes, extrapolation, through zero; a shorter
    // list leaves the later arguments out.
    std::unique_ptr<zkAssign> optionsStatement(const std::vector<short>& flags)
    {
        auto a = std::make_unique<zkAssign>(&settings, zkFunction::kCurveFittingOptions);
        a->addShort(1);  // the kind, which the polynomial reads as its order
        for (short f : flags)
            a->addShort(f);
        return a;
    }
};

// A system that needs a row exchange at once; its solution is (3, 1, 2).
TEST_F(Polynomials, TheSolverExchangesRowsAndSolvesExactly)
{
    zkCurveFittingPolynomial item(&settings, 1, 2);
    // Set by hand because no fit has worked out the number of coefficients here.
    item.setNumOfCoefficients(3);
    // Each row holds three factors and then the right-hand side. The first factor is 0 and cannot
    // be divided by, which forces the exchange. Check for (3, 1, 2): 1 + 2 = 3, 3 + 2 = 5, 3 + 1 =
    // 4.
    std::vector<long double> system = {0, 1, 1, 3,  //
                                       1, 0, 1, 5,  //
                                       1, 1, 0, 4};
    double c[3] = {0, 0, 0};
    item.solveEquationSystem(system, c);
    ASSERT_FALSE(item.isError());
    EXPECT_DOUBLE_EQ(c[0], 3);
    EXPECT_DOUBLE_EQ(c[1], 1);
    EXPECT_DOUBLE_EQ(c[2], 2);
}

TEST_F(Polynomials, TheSolverRefusesASingularSystemAndKeepsTheCoefficients)
{
    zkCurveFittingPolynomial item(&settings, 1, 1);
    item.setNumOfCoefficients(2);
    // The second row is twice the first, so elimination leaves a 0 where the next divisor should
    // be. The equations do not contradict each other, but they have no single solution.
    std::vector<long double> system = {1, 2, 3,  //
                                       2, 4, 6};
    double c[2] = {7, 8};
    item.solveEquationSystem(system, c);
    ASSERT_TRUE(item.isError());
    EXPECT_EQ(item.getError()->getErrorCode(), zkError::kDivisionByZero);
    EXPECT_TRUE(locatedAt(item.getError(), L"zkCurveFittingItem/solveEquationSystem/1"));
    // The start values 7 and 8 show that the solver writes its output only after the elimination
    // has succeeded.
    EXPECT_EQ(c[0], 7);
    EXPECT_EQ(c[1], 8);
}

TEST_F(Polynomials, TheNormalEquationsSumProductsOfTheRows)
{
    give(L"1 2 3", L"2 4 6");
    zkCurveFittingPolynomial item(&settings, 1, 1);
    item.setUp(data.get(), &axes);
    item.setNumOfCoefficients(2);
    // Rows: 1, x, y.
    const std::vector<long double> functions = {1, 1, 1, 1, 2, 3, 2, 4, 6};
    std::vector<long double> system(6, 0.0L);
    item.setUpEquationSystem(functions, system);
    // Each equation multiplies one function row with the others and sums over the items. The first
    // gives 3, 1 + 2 + 3 = 6 and 2 + 4 + 6 = 12; the second gives 6, 1 + 4 + 9 = 14 and 2 + 8 + 18
    // = 28. Solved, that is y = 0 + 2x.
    EXPECT_EQ(system, (std::vector<long double>{3, 6, 12, 6, 14, 28}));
}

TEST_F(Polynomials, KnownPolynomialsAreRecovered)
{
    struct Case {
        const wchar_t* positions;
        const wchar_t* values;
        short order;
        bool thruZero;
        // In rising powers of x. Through zero the constant is left out, so the list starts with
        // the factor of x: x^3 - x becomes -1, 0, 1.
        std::vector<double> c;
    };
    const Case cases[] = {
        {L"1 2 3", L"2 4 6", 1, false, {0, 2}},
        {L"1 2 3", L"2 4 6", 1, true, {2}},
        {L"1 2", L"5 3", 1, false, {7, -2}},
        // y = 1 - 2x + 0.5x^2
        {L"-2 -1 0 1 2 3", L"7 3.5 1 -0.5 -1 -0.5", 2, false, {1, -2, 0.5}},
        // y = x^3 - x, through zero
        {L"-1 0.5 2 3", L"0 -0.375 6 24", 3, true, {-1, 0, 1}},
        // y = 2 + x^4 from exactly five items
        {L"-2 -1 0 1 2", L"18 3 2 3 18", 4, false, {2, 0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::wstring(c.values) + (c.thruZero ? L" through zero" : L""));
        give(c.positions, c.values);
        auto item = fit(c.order, c.thruZero);
        ASSERT_FALSE(item->isError()) << errorDetails(item->getError());
        const std::vector<double> found = coefficients(*item);
        // Has to be fatal, since the loop below indexes both lists by the length of the first.
        ASSERT_EQ(found.size(), c.c.size());
        for (size_t i = 0; i < found.size(); ++i)
            EXPECT_NEAR(found[i], c.c[i], 1e-9) << i;
        EXPECT_NEAR(item->getCorrCoefficient(), 1.0, 1e-9);
    }
}

TEST_F(Polynomials, TheCoefficientOfDetermination)
{
    struct Case {
        const wchar_t* values;
        bool thruZero;
        // One minus the squared residuals divided by the squared distances from the mean. The
        // first case gives 1 - 1.5 / 2 = 0.25. In the second, a line through zero leaves residuals
        // of about 42 against a spread below 0.01, a result in the negative thousands that is cut
        // to -1. In the third the spread is 0, so the division is impossible and an exact fit
        // counts as 1.
        double r2;
    };
    const Case cases[] = {
        // Line 1 + 0.5x: residuals 0.5, 1, 0.5 against a spread of 2 around the mean.
        {L"1 3 2", false, 0.25},
        // Far worse than the mean: clamped.
        {L"10 10 10.1", true, -1.0},
        // Constant values fitted exactly.
        {L"4 4 4", false, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values);
        give(L"1 2 3", c.values);
        auto item = fit(1, c.thruZero);
        ASSERT_FALSE(item->isError()) << errorDetails(item->getError());
        EXPECT_NEAR(item->getCorrCoefficient(), c.r2, 1e-12);
    }
}

TEST_F(Polynomials, TooFewItemsForTheCoefficients)
{
    // A cubic has four coefficients and three items cannot determine them. Without the constant
    // three remain, which the same data can just supply.
    give(L"1 2 3", L"1 8 27");
    auto item = fit(3);
    ASSERT_TRUE(item->isError());
    EXPECT_EQ(item->getError()->getErrorCode(), zkError::kCurveFittingError);
    EXPECT_TRUE(locatedAt(item->getError(), L"zkCurveFittingPolynomial/setUpNumOfCoefficients/1"));
    EXPECT_EQ(layers.getNumOfLayers(), 0);
    auto thruZero = fit(3, true);
    EXPECT_FALSE(thruZero->isError()) << "three coefficients without a constant";
}

TEST_F(Polynomials, ThreeItemsAtOneXGiveNoLine)
{
    // There are enough items for a line, so the count check passes and the solver has to notice
    // the problem: the equations start with 3, 6 and 6, 12, and the second row is twice the first.
    give(L"2 2 2", L"1 2 3");
    auto item = fit(1);
    ASSERT_TRUE(item->isError());
    EXPECT_EQ(item->getError()->getErrorCode(), zkError::kDivisionByZero);
    EXPECT_TRUE(locatedAt(item->getError(), L"zkCurveFittingItem/solveEquationSystem/1"));
    EXPECT_EQ(layers.getNumOfLayers(), 0);
}

TEST_F(Polynomials, OrderNoneDrawsNothing)
{
    give(L"1 2 3", L"2 4 6");
    // Order none is a valid state and not a failure: no fit, no layer and no error.
    auto item = fit(zkCurveFittingItem::kNone);
    EXPECT_FALSE(item->isError());
    EXPECT_EQ(layers.getNumOfLayers(), 0);
}

TEST_F(Polynomials, TheCurveCoversTheDataRangeWithPointsByOrder)
{
    // Eleven items are the fewest that order 10 can be fitted to. As they lie on y = x, each order
    // has to give the same end points, 1 and 11.
    give(L"1 2 3 4 5 6 7 8 9 10 11", L"1 2 3 4 5 6 7 8 9 10 11");
    struct Case {
        short order;
        long points;
    };
    for (const Case& c : {Case{1, 2}, Case{4, 25}, Case{5, 35}, Case{10, 110}}) {
        SCOPED_TRACE(c.order);
        auto item = fit(c.order);
        ASSERT_FALSE(item->isError()) << errorDetails(item->getError());
        ASSERT_EQ(layers.getNumOfLayers(), 1);
        EXPECT_EQ(layers.getTypeID(0), zkLayer_OLD::kSeriesCurveFittings);
        EXPECT_EQ(layers.getSubTypeID(0), 1);
        const zkPath2D_OLD* path = curve();
        ASSERT_NE(path, nullptr);
        // A smooth polygon through the points starts at the first and ends at the last.
        EXPECT_NEAR(path->getNthX(0), 1.0f, 1e-4);
        EXPECT_NEAR(path->getNthY(0), 1.0f, 1e-4);
        EXPECT_NEAR(path->getNthX(path->getNumOfPoints() - 1), 11.0f, 1e-3);
        EXPECT_NEAR(path->getNthY(path->getNumOfPoints() - 1), 11.0f, 1e-3);
    }
}

TEST_F(Polynomials, DrawingRangeByOptions)
{
    give(L"1 2 3", L"2 4 6");
    struct Case {
        bool switchAxes;
        bool extrapolate;
        // Matters for extrapolated curves, which run over an axis range instead of the data: the x
        // axis, -10 to 10, when switching equals horizontal, otherwise the y axis, -20 to 20.
        // Without extrapolation the range is that of the dimension used as the argument, x from 1
        // to 3 or y from 2 to 6.
        bool horizontal;
        double first;
        double last;
    };
    const Case cases[] = {
        {false, false, false, 1, 3},     {true, false, false, 2, 6},
        {false, true, false, -10, 10},   {false, true, true, -20, 20},
        {true, true, false, -20, 20},    {true, true, true, -10, 10},
    };
    for (const Case& c : cases) {
        // The three flags are packed into one number, so 110 in a failure message means switched
        // and extrapolated but not horizontal.
        SCOPED_TRACE(c.switchAxes * 100 + c.extrapolate * 10 + c.horizontal);
        zkCurveFittingPolynomial item(&settings, 1, 1);
        item.setUp(data.get(), &axes);
        item.setDoSwitchAxes(c.switchAxes);
        item.setDoExtrapolate(c.extrapolate);
        double range[2] = {0, 0};
        item.calculateLimits(range, c.horizontal);
        EXPECT_EQ(range[0], c.first);
        EXPECT_EQ(range[1], c.last);
    }
}

// With switched axes x is fitted over y: x = y / 2, drawn as the same line.
TEST_F(Polynomials, SwitchedAxesFitTheFirstDimensionOverTheSecond)
{
    give(L"1 2 3", L"2 4 6");
    auto item = std::make_unique<zkCurveFittingPolynomial>(&settings, 1, 1);
    // The switch has to be set before the fit, since it selects which dimension is the argument.
    item->assign(optionsStatement({1, 0, 0}).get());
    ASSERT_TRUE(item->getDoSwitchAxes());
    item->setUp(data.get(), &axes);
    item->setUpLayer(&layers, false);
    ASSERT_FALSE(item->isError()) << errorDetails(item->getError());
    EXPECT_NEAR(item->getCoefficients()[0], 0.0, 1e-12);
    EXPECT_NEAR(item->getCoefficients()[1], 0.5, 1e-12);
    ASSERT_EQ(layers.getNumOfLayers(), 1);
    const zkPath2D_OLD* path = curve();
    // The argument starts at y = 2 and gives x = 1. The path must hold this as the point (1, 2),
    // not in the order of the fit.
    EXPECT_NEAR(path->getNthX(0), 1.0f, 1e-5);
    EXPECT_NEAR(path->getNthY(0), 2.0f, 1e-5);
}

// The line y = 2x over x 1 to 3 (or x = y / 2 over y 2 to 6 with switched axes): the
// argument runs along the horizontal device axis exactly when switching equals horizontal.
TEST_F(Polynomials, TheFirstCurvePointByOrientation)
{
    give(L"1 2 3", L"2 4 6");
    struct Case {
        bool switchAxes;
        bool horizontal;
        // The expected device position. Switching alone does not move the line, since it changes
        // what is fitted but not where a point belongs; a horizontal chart exchanges the two
        // coordinates. For switched and horizontal, the argument y = 2 goes along the horizontal
        // axis and its value x = 1 along the vertical, giving (2, 1).
        float x;
        float y;
    };
    const Case cases[] = {
        {false, false, 1, 2},
        {false, true, 2, 1},
        {true, false, 1, 2},
        {true, true, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.switchAxes * 10 + c.horizontal);
        zkCurveFittingPolynomial item(&settings, 1, 1);
        item.setDoSwitchAxes(c.switchAxes);
        item.setUp(data.get(), &axes);
        // Without this, curve() would read the path of the first case again.
        layers.deleteLayers();
        item.setUpLayer(&layers, c.horizontal);
        ASSERT_FALSE(item.isError()) << errorDetails(item.getError());
        ASSERT_EQ(layers.getNumOfLayers(), 1);
        EXPECT_NEAR(curve()->getNthX(0), c.x, 1e-5);
        EXPECT_NEAR(curve()->getNthY(0), c.y, 1e-5);
    }
}

// Markers are kept with the curve's settings but never drawn.
TEST_F(Polynomials, ASymbolStyleDrawsNothing)
{
    give(L"1 2 3", L"2 4 6");
    zkCurveFittingPolynomial item(&settings, 1, 1);
    auto symbols = std::make_unique<zkAssign>(&settings, zkFunction::kCurveFittingSymbolStyle);
    symbols->addShort(1);
    symbols->addShort(3);
    symbols->addFloat(8);
    // assign() returns false when it has accepted the statement.
    ASSERT_FALSE(item.assign(symbols.get()));
    ASSERT_NE(item.getSymbolStyle(), nullptr);
    item.setUp(data.get(), &axes);
    item.setUpLayer(&layers, false);
    ASSERT_EQ(layers.getNumOfLayers(), 1);
    EXPECT_EQ(layers.getLayer(0)->getNumOfShapes(), 1) << "the path alone";
}

// Dates are fitted as day numbers from the series' earliest date (day 1); the curve is drawn
// back at the dates themselves.
TEST_F(Polynomials, DatesAreFittedAsDayNumbersFromTheFirstDate)
{
    give(L"2009-03-02 2009-03-05 2009-03-09", L"1 4 8");
    // Makes sure the texts were read as dates; as plain numbers they would not exercise the
    // conversion at all.
    ASSERT_EQ(data->getDataType(0), zkGRAPH::zkDataConstants::kDateTime);
    auto item = fit(1);
    ASSERT_FALSE(item->isError()) << errorDetails(item->getError());
    // Dimension 0 is the position as the fit sees it: March 2, 5 and 9 become days 1, 4 and 8. The
    // values are the same numbers, so the line has the constant 0 and the slope 1. Small day
    // numbers also keep the sums of powers small.
    EXPECT_NEAR(item->getValue(0, 0), 1.0, 1e-9);
    EXPECT_NEAR(item->getValue(0, 2), 8.0, 1e-9);
    EXPECT_NEAR(item->getCoefficients()[0], 0.0, 1e-9);
    EXPECT_NEAR(item->getCoefficients()[1], 1.0, 1e-9);
    double range[2] = {0, 0};
    // The limits are day numbers too, because they are arguments of the fitted function.
    item->calculateLimits(range, false);
    EXPECT_NEAR(range[0], 1.0, 1e-9);
    EXPECT_NEAR(range[1], 8.0, 1e-9);
    ASSERT_EQ(layers.getNumOfLayers(), 1);
    const zkPath2D_OLD* path = curve();
    // The path has to return to the chart's own date values, or the curve would start at position
    // 1, far away from its series. Compared as float, since that is how the path stores its
    // points.
    EXPECT_FLOAT_EQ(path->getNthX(0), float(data->getValue(0, 0, 0)));
    EXPECT_FLOAT_EQ(path->getNthX(path->getNumOfPoints() - 1), float(data->getValue(0, 0, 2)));
}

// Items whose position or value is missing are left out of the fit: of its count, its sums,
// its mean and the first date its day numbers count from.
TEST_F(Polynomials, MissingValuesAreLeftOutOfTheFit)
{
    struct Case {
        const wchar_t* positions;
        const wchar_t* values;
        short order;
        long points;
        double slope;  // of the exact fit; 0: too few points for the order
    } const cases[] = {
        {L"1 2 null 4 5", L"2 4 7 8 10", 1, 4, 2.0},
        {L"1 2 3 4", L"2 null 6 8", 1, 3, 2.0},
        {L"2009-03-01 2009-03-02 2009-03-05 2009-03-09", L"null 1 4 8", 1, 3, 1.0},
        {L"1 2 null", L"1 4 9", 2, 2, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.positions << " / " << c.values);
        give(c.positions, c.values);
        auto item = fit(c.order);
        if (c.slope == 0.0) {
            ASSERT_TRUE(item->isError());
            EXPECT_EQ(item->getError()->getErrorCode(), zkError::kCurveFittingError);
            EXPECT_TRUE(locatedAt(item->getError(), L"/setUpNumOfCoefficients/1"));
            continue;
        }
        ASSERT_FALSE(item->isError()) << errorDetails(item->getError());
        // Counts the points used for the fit, not the items of the series.
        EXPECT_EQ(item->getNumOfItems(), c.points);
        EXPECT_NEAR(item->getCoefficients()[0], 0.0, 1e-9);
        EXPECT_NEAR(item->getCoefficients()[1], c.slope, 1e-9);
        EXPECT_NEAR(item->getCorrCoefficient(), 1.0, 1e-9);
        // Indices run over the points that were kept, so index 0 is the first complete item even
        // if the series starts with a missing value.
        EXPECT_NEAR(item->getValue(0, 0), 1.0, 1e-9) << "the first point read";
    }
}

// An item lent to another series (as the all-series curve is) counts that series' days from
// its own first date, not from the first date of the series it fitted before.
TEST_F(Polynomials, DayNumbersCountFromTheFirstDateOfTheSeriesFitted)
{
    data = std::make_unique<zkDataManager>(&settings);
    // The second series has the earlier dates. If the first date of series 1 were kept, March 2
    // would become day -7 instead of day 1.
    data->assign(statement(settings, zkFunction::kChartData,
                           {L"2009-03-10 2009-03-12 2009-03-15", L"1 2 3",
                            L"2009-03-02 2009-03-05 2009-03-09", L"1 4 8"})
                     .get());
    ASSERT_TRUE(setUp(*data, parameters(2))) << errorDetails(data->getError());
    ASSERT_EQ(data->getNumOfChartSeries(), 2);
    auto item = fit(1);
    ASSERT_FALSE(item->isError()) << errorDetails(item->getError());
    // March 15 is the sixth day counted from March 10.
    EXPECT_NEAR(item->getValue(0, 2), 6.0, 1e-9);
    // The item is not built anew: changing the series index and calling setUp() again must be
    // enough to replace the first date.
    item->setSeriesIndex(2);
    item->setUp(data.get(), &axes);
    layers.deleteLayers();
    item->setUpLayer(&layers, false);
    ASSERT_FALSE(item->isError()) << errorDetails(item->getError());
    EXPECT_NEAR(item->getValue(0, 0), 1.0, 1e-9);
    EXPECT_NEAR(item->getValue(0, 2), 8.0, 1e-9);
    EXPECT_NEAR(item->getCoefficients()[0], 0.0, 1e-9);
    EXPECT_NEAR(item->getCoefficients()[1], 1.0, 1e-9);
    const zkPath2D_OLD* path = curve();
    ASSERT_NE(path, nullptr);
    // The item counts series from 1, the data manager from 0, so index 1 here is the series just
    // fitted.
    EXPECT_FLOAT_EQ(path->getNthX(0), float(data->getValue(1, 0, 0)));
}

TEST_F(Polynomials, OptionsLeftEmptyAreOff)
{
    zkCurveFittingPolynomial item(&settings, 1, 2);
    item.assign(optionsStatement({1, 1, 1}).get());
    EXPECT_EQ(item.getType(), zkCurveFittingItem::kLinear) << "the kind argument is the order";
    EXPECT_TRUE(item.getDoSwitchAxes());
    EXPECT_TRUE(item.getDoExtrapolate());
    EXPECT_TRUE(item.getDoForceThruZero());
    // Holds the kind alone. An options statement replaces all three flags and does not merge with
    // the earlier one, so those left out go back to off.
    item.assign(optionsStatement({}).get());
    EXPECT_FALSE(item.getDoSwitchAxes());
    EXPECT_FALSE(item.getDoExtrapolate());
    EXPECT_FALSE(item.getDoForceThruZero());
}

TEST_F(Polynomials, CorrelationValuesAreClamped)
{
    zkCurveFittingPolynomial item(&settings, 1, 1);
    // Rounding can push an exact fit slightly above 1, and a poor fit can fall far below -1. The
    // setter limits both, so readers can rely on the range -1 to 1.
    item.setCorrCoefficient(1.0000000002);
    EXPECT_EQ(item.getCorrCoefficient(), 1.0);
    item.setCorrCoefficient(-3);
    EXPECT_EQ(item.getCorrCoefficient(), -1.0);
}

TEST_F(Polynomials, CopiesTakeOrderAndCoefficientsOnlyFromPolynomials)
{
    give(L"1 2 3", L"2 4 6");
    auto source = fit(1);
    auto stroke = std::make_unique<zkAssign>(&settings, zkFunction::kCurveFittingLineStyle);
    stroke->addShort(1);
    stroke->addDouble(3);
    source->assign(stroke.get());
    // Starts with another series and order, so that the values checked below must have come from
    // the source.
    zkCurveFittingPolynomial copy(&settings, 2, 3);
    ASSERT_FALSE(copy.set(source.get()));
    EXPECT_EQ(copy.getType(), 1);
    EXPECT_EQ(copy.getSeriesIndex(), 1);
    EXPECT_EQ(coefficients(copy), (std::vector<double>{0, 2}));
    ASSERT_NE(copy.getLineStyle(), nullptr);
    // With a shared style, changing or destroying one item would affect the other.
    EXPECT_NE(copy.getLineStyle(), source->getLineStyle()) << "a copy of its own";
    EXPECT_FLOAT_EQ(copy.getLineStyle()->getLineWidth(), 3.0f);
    // Copying from null is allowed and resets the item to no kind and series index 0.
    copy.set(nullptr);
    EXPECT_EQ(copy.getType(), zkCurveFittingItem::kNone);
    EXPECT_EQ(copy.getSeriesIndex(), 0);
}

TEST_F(Polynomials, ResultsOfAFitThroughZeroStartWithAConstantZero)
{
    give(L"1 2 3", L"2 4 6");
    auto item = fit(1, true);
    ASSERT_FALSE(item->isError());
    const auto entry = item->createDataItem(4);
    EXPECT_EQ(entry->getChartIndex(), 4);
    EXPECT_EQ(entry->getSeriesIndex(), 1);
    EXPECT_EQ(entry->getType(), 1);
    // The item itself has one coefficient, the slope 2. The entry puts a 0 in front, so that the
    // index of a coefficient is also its power of x, whichever way the curve was fitted.
    EXPECT_EQ(entry->getNumOfCoefficients(), 2);
    EXPECT_DOUBLE_EQ(entry->getNthCoefficient(0), 0.0);
    EXPECT_DOUBLE_EQ(entry->getNthCoefficient(1), 2.0);
    EXPECT_DOUBLE_EQ(entry->getCorrCoefficient(), 1.0);
}

} // namespace
