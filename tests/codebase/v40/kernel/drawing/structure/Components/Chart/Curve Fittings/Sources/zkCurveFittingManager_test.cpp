/*
 * Runs curve fitting statements through a zkCurveFittingManager and checks the curves it keeps,
 * the layers it draws and the results it hands out. Statements arrive through send(), chart data
 * mostly through give(), and layersFor() then sets the manager up and draws one series. The
 * manager starts with one item at index 0, whose series index 0 stands for all series; items for
 * single series are added behind it in the order of their statements. Statements count series from
 * 1 but layersFor() counts from 0, so layersFor(1) draws the curves of series 2.
 */
#include "zkCurveFittingManager.h"

#include "../../Data/Sources/zkDataTestSupport.h"
#include "../../zkIdentityAxes.h"
#include "zkCurveFittingData.h"
#include "zkCurveFittingDataItem.h"
#include "zkCurveFittingItem.h"
#include "zkLayerManager.h"
#include "zkLineStyle.h"
#include "zkLocalization.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace zkDataTest;

namespace {


// The settings come first because the members below take their address while being constructed;
// they are also destroyed last. GoogleTest builds a new fixture for each test, so no statement
// carries over from one test to the next.
struct CurveFittingStatements : ::testing::Test {
    zkUserSettings settings;
    zkCurveFittingManager manager{&settings};
    std::unique_ptr<zkDataManager> data = std::make_unique<zkDataManager>(&settings);
    zkIdentityAxes axes{&settings};
    zkLayerManager layers{&settings};

    // "CurveFitting…(series; kind; …)"; an empty text leaves an argument out.
    void send(long fnIndex, const std::vector<std::wstring>& texts)
    {
        // The statement is a temporary that lives until the end of this full expression, which
        // keeps the pointer valid while assign() runs.
        manager.assign(statement(settings, fnIndex, texts).get());
    }
    // Two series over positions 1, 2, 3.
    void give(const std::wstring& first, const std::wstring& second)
    {
        data->assign(statement(settings, zkFunction::kChartData,
                               {L"1 2 3", first, L"1 2 3", second})
                         .get());
        // A fatal assertion leaves just this helper: the calling test runs on with the failure
        // recorded.
        ASSERT_TRUE(setUp(*data, parameters(2))) << errorDetails(data->getError());
    }
    long layersFor(long series)
    {
        // Layers of an earlier call go first, so that the returned count belongs to this series
        // alone.
        layers.deleteLayers();
        // Has to precede setUpLayer(), which gets neither the data nor the axes as arguments.
        manager.setUp(data.get(), &axes);
        manager.setUpLayer(&layers, series, false);
        return layers.getNumOfLayers();
    }
    float lineWidth(long item) const
    {
        // Takes an index into the manager's items, not a series number. The line style is
        // dereferenced directly, so call it after a line style statement has reached the item or
        // the all-series item it inherits from.
        return manager.getItem(item)->getLineStyle()->getLineWidth();
    }
};

// An item exists before the first statement, so hasCurveFittings() being true does not mean that a
// curve will be drawn; the kind has to be looked at as well.
TEST_F(CurveFittingStatements, TheAllSeriesItemStartsAsAPolynomialThatDrawsNothing)
{
    ASSERT_EQ(manager.getNumOfItems(), 1);
    EXPECT_TRUE(manager.hasCurveFittings());
    EXPECT_EQ(manager.getItem(0)->getType(), zkCurveFittingItem::kNone);
    EXPECT_EQ(manager.getItem(0)->getSeriesIndex(), 0);
    EXPECT_TRUE(manager.getItem(0)->isPolynomial());
}

TEST_F(CurveFittingStatements, AStatementWithoutArgumentsMakesEverySeriesARegressionLine)
{
    // With both arguments left out, the series falls back to 0 (all series) and the kind to 1
    // (linear).
    send(zkFunction::kCurveFitting, {});
    ASSERT_FALSE(manager.isError()) << errorDetails(manager.getError());
    ASSERT_EQ(manager.getNumOfItems(), 1);
    EXPECT_EQ(manager.getItem(0)->getType(), zkCurveFittingItem::kLinear);
    give(L"2 4 6", L"3 2 1");
    EXPECT_EQ(layersFor(0), 1);
    EXPECT_EQ(layersFor(1), 1);
    // While a series is drawn, the all-series item takes on that series' index. It has to be 0
    // again afterwards, or the item would no longer count as the one for all series.
    EXPECT_EQ(manager.getItem(0)->getSeriesIndex(), 0) << "lent, then given back";
    zkCurveFittingData record;
    manager.collectData(&record);
    EXPECT_TRUE(record.isEmpty()) << "the all-series curve has no results";
}

TEST_F(CurveFittingStatements, KindsNoneAndUserDefinedChangeNothing)
{
    for (const wchar_t* kind : {L"0", L"-1"}) {
        // Neither kind may add an item for series 2, and the line style statement for series 0
        // must not change the kind of item 0. Both are ignored without an error.
        send(zkFunction::kCurveFitting, {L"2", kind});
        send(zkFunction::kCurveFittingLineStyle, {L"0", kind, L"5"});
        EXPECT_FALSE(manager.isError());
        ASSERT_EQ(manager.getNumOfItems(), 1) << kind;
        EXPECT_EQ(manager.getItem(0)->getType(), zkCurveFittingItem::kNone);
    }
}

TEST_F(CurveFittingStatements, ItemsAreFoundBySeriesAndKind)
{
    // The pair of series and kind identifies an item, so the repeated statement finds the existing
    // one, while kind 3 for the same series adds another.
    send(zkFunction::kCurveFitting, {L"1", L"2"});
    send(zkFunction::kCurveFitting, {L"1", L"2"});
    EXPECT_EQ(manager.getNumOfItems(), 2) << "one item for both statements";
    send(zkFunction::kCurveFitting, {L"1", L"3"});
    ASSERT_EQ(manager.getNumOfItems(), 3);
    EXPECT_TRUE(manager.hasCurveFitting(1, 2));
    EXPECT_TRUE(manager.hasCurveFitting(1, 3));
    EXPECT_FALSE(manager.hasCurveFitting(2, 3));
    EXPECT_EQ(manager.getCurveFitting(1, 3), manager.getItem(2));
    // A lookup that finds nothing returns the all-series item instead of null. Use
    // hasCurveFitting() to learn whether the pair exists.
    EXPECT_EQ(manager.getCurveFitting(9, 1), manager.getItem(0));
    EXPECT_EQ(manager.getItem(2)->getSeriesIndex(), 1);
    EXPECT_EQ(manager.getItem(2)->getType(), 3);
}

// A statement for all series reaches every curve of its kind and turns the all-series item
// into one of that kind.
TEST_F(CurveFittingStatements, AllSeriesStatementsReachEveryCurveOfTheirKind)
{
    send(zkFunction::kCurveFitting, {L"2", L"2"});
    send(zkFunction::kCurveFittingLineStyle, {L"0", L"2", L"4"});
    ASSERT_FALSE(manager.isError()) << errorDetails(manager.getError());
    ASSERT_EQ(manager.getNumOfItems(), 2);
    EXPECT_FLOAT_EQ(lineWidth(1), 4.0f);
    EXPECT_EQ(manager.getItem(0)->getType(), 2);
    EXPECT_FLOAT_EQ(lineWidth(0), 4.0f);
    give(L"2 4 6", L"1 5 2");
    // The line style statement gave item 0 the kind 2 but did not switch on a curve for all
    // series, so series 1 stays without one.
    EXPECT_EQ(layersFor(0), 0) << "only series 2 has a curve";
    EXPECT_EQ(layersFor(1), 1);
}

TEST_F(CurveFittingStatements, NewCurvesInheritTheAllSeriesSettings)
{
    // Both statements go to the all-series item, which becomes linear with width 5 and switched
    // axes. The quadratic created next takes these settings over although its kind differs.
    send(zkFunction::kCurveFittingLineStyle, {L"0", L"1", L"5"});
    send(zkFunction::kCurveFittingOptions, {L"0", L"1", L"1"});
    send(zkFunction::kCurveFitting, {L"1", L"2"});
    ASSERT_EQ(manager.getNumOfItems(), 2);
    EXPECT_EQ(manager.getItem(0)->getType(), zkCurveFittingItem::kLinear);
    const zkCurveFittingItem* quadratic = manager.getItem(1);
    EXPECT_EQ(quadratic->getType(), 2);
    EXPECT_EQ(quadratic->getSeriesIndex(), 1);
    EXPECT_FLOAT_EQ(lineWidth(1), 5.0f);
    // The inherited style is a separate object, so a later change to one curve's line leaves the
    // other alone.
    EXPECT_NE(quadratic->getLineStyle(), manager.getItem(0)->getLineStyle());
    EXPECT_TRUE(quadratic->getDoSwitchAxes());
}

TEST_F(CurveFittingStatements, SettingsWithoutACurveStatementMakeTheCurve)
{
    // The arguments are series 3, kind 2, then the flags for switched axes (off), extrapolation
    // (on) and a fit through zero (on). No curve statement for this pair came before.
    send(zkFunction::kCurveFittingOptions, {L"3", L"2", L"0", L"1", L"1"});
    ASSERT_EQ(manager.getNumOfItems(), 2);
    const zkCurveFittingItem* item = manager.getItem(1);
    EXPECT_EQ(item->getSeriesIndex(), 3);
    EXPECT_EQ(item->getType(), 2);
    EXPECT_TRUE(item->getDoExtrapolate());
    EXPECT_TRUE(item->getDoForceThruZero());
    // A series the chart does not have is never drawn; its entry reports the construction's
    // values.
    give(L"2 4 6", L"1 5 2");
    EXPECT_EQ(layersFor(0), 0);
    EXPECT_EQ(layersFor(1), 0);
    zkCurveFittingData record;
    manager.collectData(&record);
    ASSERT_EQ(record.getNumOfItems(), 1);
    EXPECT_EQ(record.getNthItem(0)->getNumOfCoefficients(), 1) << "no constant, order 0 + 1";
    EXPECT_EQ(record.getNthItem(0)->getNthCoefficient(0), 0.0);
    EXPECT_EQ(record.getNthItem(0)->getCorrCoefficient(), 0.0);
}

TEST_F(CurveFittingStatements, EveryKindOfTheCommandTableGetsItsCurve)
{
    struct Case {
        const wchar_t* kind;
        short type;
        bool polynomial;
    };
    const Case cases[] = {
        {L"-5", zkCurveFittingItem::kPSpline, false},
        {L"-4", zkCurveFittingItem::kLogarithmic, false},
        {L"-3", zkCurveFittingItem::kExponential, false},
        {L"-2", zkCurveFittingItem::kPower, false},
        {L"1", zkCurveFittingItem::kLinear, true},
        {L"10", 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // A manager of its own for each kind keeps items and errors of the previous case out of
        // this one.
        zkCurveFittingManager fresh(&settings);
        fresh.assign(statement(settings, zkFunction::kCurveFitting, {L"2", c.kind}).get());
        ASSERT_FALSE(fresh.isError());
        ASSERT_TRUE(fresh.hasCurveFitting(2, c.type));
        const zkCurveFittingItem* item = fresh.getCurveFitting(2, c.type);
        EXPECT_EQ(item->getType(), c.type);
        EXPECT_EQ(item->getSeriesIndex(), 2);
        EXPECT_EQ(item->isPolynomial(), c.polynomial);
    }
}

TEST_F(CurveFittingStatements, KindsThisVersionCannotFitAreRefusedByName)
{
    // Beyond the highest polynomial order.
    for (const wchar_t* series : {L"0", L"1"}) {
        // Order 10 is accepted in the test above, so 11 is the first order refused. The refusal
        // applies to all series as well as to a single one, and leaves just the initial item
        // behind.
        zkCurveFittingManager fresh(&settings);
        fresh.assign(statement(settings, zkFunction::kCurveFitting, {series, L"11"}).get());
        ASSERT_TRUE(fresh.isError()) << series;
        EXPECT_EQ(fresh.getError()->getErrorMessage(zkLocalization::kLanguageIDEnglishUS, L"03"),
                  L"The statement curvefitting(...) is not available in this version.");
        EXPECT_EQ(fresh.getNumOfItems(), 1);
    }
}

TEST_F(CurveFittingStatements, TooFewItemsStopOnlyASeriesCurve)
{
    // Series 2 has a single item, whereas a line needs two for its constant and its slope.
    data->assign(statement(settings, zkFunction::kChartData, {L"1 2 3", L"2 4 6", L"1", L"5"})
                     .get());
    ASSERT_TRUE(setUp(*data, parameters(2))) << errorDetails(data->getError());
    send(zkFunction::kCurveFitting, {L"0", L"1"});
    // The series that cannot be fitted is drawn first on purpose: the failure must not stay in the
    // shared item and spoil the series drawn after it.
    EXPECT_EQ(layersFor(1), 0) << "a single item gives no line";
    EXPECT_FALSE(manager.isError()) << "the all-series curve just stays away";
    EXPECT_EQ(layersFor(0), 1) << "and the next series gets its line";
    // A curve asked for by series number reports the same shortage as an error of the manager.
    send(zkFunction::kCurveFitting, {L"2", L"1"});
    layersFor(1);
    ASSERT_TRUE(manager.isError());
    EXPECT_EQ(manager.getError()->getErrorCode(), zkError::kCurveFittingError);
    EXPECT_EQ(manager.getError()->getErrorMessage(zkLocalization::kLanguageIDEnglishUS, L"03"),
              L"Curve fitting: Not enough data.\n");
}

TEST_F(CurveFittingStatements, ResultsOfTheSeriesCurvesShareTheChartIndex)
{
    give(L"2 4 6", L"1 3 2");
    send(zkFunction::kCurveFitting, {L"1", L"1"});
    send(zkFunction::kCurveFitting, {L"2", L"1"});
    // Creates the quadratic of series 1 as the last item, which is why its result comes last in
    // the record.
    send(zkFunction::kCurveFittingOptions, {L"1", L"2", L"0", L"0", L"1"});
    // Each call fits the curves of one series. Results of series 1 have to survive the second
    // setUp(), since they are collected after both calls.
    layersFor(0);
    layersFor(1);
    ASSERT_FALSE(manager.isError()) << errorDetails(manager.getError());
    zkCurveFittingData record;
    const double earlier[] = {9};
    // The record already holds an entry with chart index 4, so the three new entries all get 5.
    zkCurveFittingDataItem const other(4, 1, short(1), 0.5, 1L, earlier);
    record.attachItem(&other);
    manager.collectData(&record);
    ASSERT_EQ(record.getNumOfItems(), 4);
    EXPECT_NEAR(record.getNthCoefficient(5, 1, 1, 0), 0.0, 1e-12);
    EXPECT_NEAR(record.getNthCoefficient(5, 1, 1, 1), 2.0, 1e-12);
    EXPECT_NEAR(record.getCorrCoefficient(5, 1, 1), 1.0, 1e-12);
    EXPECT_NEAR(record.getNthCoefficient(5, 2, 1, 1), 0.5, 1e-12);
    EXPECT_NEAR(record.getCorrCoefficient(5, 2, 1), 0.25, 1e-12);
    // The quadratic of series 1 through zero: a constant 0 ahead of its two coefficients.
    const zkCurveFittingDataItem* quadratic = record.getNthItem(3);
    EXPECT_EQ(quadratic->getChartIndex(), 5);
    EXPECT_EQ(quadratic->getType(), 2);
    EXPECT_EQ(quadratic->getNumOfCoefficients(), 3);
    EXPECT_EQ(quadratic->getNthCoefficient(0), 0.0);
    EXPECT_NEAR(quadratic->getNthCoefficient(1), 2.0, 1e-9);
    EXPECT_NEAR(quadratic->getNthCoefficient(2), 0.0, 1e-9);
}

TEST_F(CurveFittingStatements, CopiesTakeNothing)
{
    send(zkFunction::kCurveFitting, {L"1", L"3"});
    zkCurveFittingManager copy(&manager);
    // Not even the all-series item is taken over, so a copy starts emptier than a new manager.
    // Drawing and collecting have to cope with having no item at index 0.
    EXPECT_EQ(copy.getNumOfItems(), 0);
    EXPECT_FALSE(copy.hasCurveFittings());
    copy.setUpLayer(&layers, 0, false);
    zkCurveFittingData record;
    copy.collectData(&record);
    EXPECT_TRUE(record.isEmpty());
}

} // namespace
