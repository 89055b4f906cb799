/*
 * Checks moving averages on two levels. Single items get a data manager, one-to-one axes and a
 * layer manager, and the path points they leave in the layers are compared with values worked out
 * by hand; the manager gets assign statements and is then asked for its items, layers and errors.
 * Since the axes return user coordinates unchanged, an expected point reads directly as position
 * and value. Data has to be given before a curve is drawn, because the fixture starts with an
 * empty data manager.
 */
#include "zkMovingAverageManager.h"

#include "../../Data/Sources/zkDataTestSupport.h"
#include "zkAxisLabel.h"
#include "zkAxisTickMarkLabels.h"
#include "zkAxisTickMarks.h"
#include "zkAxisItem.h"
#include "zkAxisManager.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkLineStyle.h"
#include "zkMovingAverageMean.h"
#include "zkMovingAverageMedian.h"
#include "zkMovingAverageSmoothing.h"
#include "zkPath2D_OLD.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace zkDataTest;

namespace {

// Axes that map user coordinates one to one.
class IdentityAxes : public zkAxisManager {
public:
    using zkAxisManager::zkAxisManager;
    float mapXValue(double v) const override { return float(v); }
    float mapYValue(double v) const override { return float(v); }
};

using Points = std::vector<std::pair<float, float>>;

// The settings come first because the data manager, axes and layers are built from their address
// and must be destroyed before them.
struct MovingAverages : ::testing::Test {
    zkUserSettings settings;
    std::unique_ptr<zkDataManager> data = std::make_unique<zkDataManager>(&settings);
    IdentityAxes axes{&settings};
    zkLayerManager layers{&settings};

    // One series: positions 10, 20, ... and the given values ("null" for a missing one).
    void give(const std::wstring& values, const std::wstring& positions = L"10 20 30 40")
    {
        // A new manager for each call, so a test can give data twice. The item gets the new
        // pointer when draw() calls its setUp again.
        data = std::make_unique<zkDataManager>(&settings);
        data->assign(statement(settings, zkFunction::kChartData, {positions, values}).get());
        // Fatal assertions need a void function, and a failure ends only this helper, not the test
        // that called it.
        ASSERT_TRUE(setUp(*data, parameters(2))) << errorDetails(data->getError());
    }
    // The points of every curve drawn for series 0, one vector per layer.
    std::vector<Points> draw(zkMovingAverageItem& item)
    {
        item.setUp(data.get(), &axes);
        // Item series numbers count from 1, and 0 stands for all series, so 1 selects the first
        // and only series of the data.
        item.setSeriesIndex(1);
        // Without this the layers of an earlier draw() would be counted as curves of this one.
        layers.deleteLayers();
        item.setUpLayer(&layers, false);
        std::vector<Points> curves;
        for (long i = 0; i < layers.getNumOfLayers(); ++i) {
            // A shape that is not a path gives an empty vector instead of being skipped, so the
            // number of curves stays equal to the number of layers.
            const auto* path = dynamic_cast<const zkPath2D_OLD*>(layers.getLayer(i)->getShape(0));
            Points points;
            for (long k = 0; path && k < path->getNumOfPoints(); ++k)
                points.emplace_back(path->getNthX(k), path->getNthY(k));
            curves.push_back(points);
        }
        return curves;
    }
    std::unique_ptr<zkAssign> options(short direction, bool extrapolate)
    {
        auto a = std::make_unique<zkAssign>(&settings, zkFunction::kMovingAverageOptions);
        a->addShort(direction);
        a->addShort(extrapolate ? 1 : 0);
        return a;
    }
};

// Windows of 2 over 1 2 3 4 have the means 1.5, 2.5 and 3.5. Backward puts each mean at the last
// item of its window (20, 30, 40), forward at the first (10, 20, 30). Extrapolation fills the
// uncovered end with the nearest mean: 1.5 at 10 for backward, 3.5 at 40 for forward.
TEST_F(MovingAverages, TheMeanIsDrawnWhereItsAlignmentSays)
{
    give(L"1 2 3 4");
    struct Case {
        short direction;
        bool extrapolate;
        Points points;
    };
    const Case cases[] = {
        {zkMovingAverageStandard::kBackward, false, {{20, 1.5f}, {30, 2.5f}, {40, 3.5f}}},
        {zkMovingAverageStandard::kForward, false, {{10, 1.5f}, {20, 2.5f}, {30, 3.5f}}},
        {zkMovingAverageStandard::kBackward, true,
         {{10, 1.5f}, {20, 1.5f}, {30, 2.5f}, {40, 3.5f}}},
        {zkMovingAverageStandard::kForward, true,
         {{10, 1.5f}, {20, 2.5f}, {30, 3.5f}, {40, 3.5f}}},
    };
    for (const Case& c : cases) {
        // Both inputs in one number: the last digit is the extrapolate flag, the rest is the
        // direction.
        SCOPED_TRACE(c.direction * 10 + c.extrapolate);
        zkMovingAverageMean mean(&settings, 0, 2);
        mean.assign(options(c.direction, c.extrapolate).get());
        const auto curves = draw(mean);
        ASSERT_EQ(curves.size(), 1u);
        EXPECT_EQ(curves[0], c.points);
    }
}

// A weight belongs to an item of the series, not to a place in the window, and the sum is divided
// by the number of items, not by the sum of weights. The first window gives (2*1 + 1*2) / 2 = 2;
// the second no longer holds the weighted item and stays at 2.5.
TEST_F(MovingAverages, WeightsScaleTheValuesOfTheirItems)
{
    give(L"1 2 3 4");
    zkMovingAverageMean mean(&settings, 0, 2);
    // One weight is given; items beyond it keep the weight 1.
    mean.assign(doubles(settings, zkFunction::kMovingAverage, {2}).get());
    EXPECT_DOUBLE_EQ(mean.getNthWeight(0), 2);
    EXPECT_DOUBLE_EQ(mean.getNthWeight(1), 1);
    const auto curves = draw(mean);
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_EQ(curves[0], (Points{{20, 2}, {30, 2.5f}, {40, 3.5f}}));
}

// The divisor counts just the values that are present: the window (1, null) gives 1 and not 0.5,
// and (null, 3) gives 3.
TEST_F(MovingAverages, MissingValuesAreLeftOutOfTheirWindows)
{
    give(L"1 null 3", L"10 20 30");
    zkMovingAverageMean mean(&settings, 0, 2);
    auto curves = draw(mean);
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_EQ(curves[0], (Points{{20, 1}, {30, 3}}));
    give(L"null null 3", L"10 20 30");
    curves = draw(mean);
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_EQ(curves[0], (Points{{20, 3}, {30, 3}})) << "an empty first window takes the next";
}

// Sorted, the windows 1 5 2 8 and 5 2 8 0 are 1 2 5 8 and 0 2 5 8, so both medians are (2 + 5) / 2
// = 3.5. With the null, three values remain in each window, 1 5 8 and 0 5 8, and the middle one is
// 5.
TEST_F(MovingAverages, TheMedianOfEachWindow)
{
    give(L"1 5 2 8 0", L"10 20 30 40 50");
    zkMovingAverageMedian median(&settings, 0, 4);
    auto curves = draw(median);
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_EQ(curves[0], (Points{{40, 3.5f}, {50, 3.5f}})) << "the mean of the middle two";
    give(L"1 5 null 8 0", L"10 20 30 40 50");
    curves = draw(median);
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_EQ(curves[0], (Points{{40, 5}, {50, 5}})) << "the middle one of three";
}

// Four values and a window of 4 make a single mean, 10 / 4 = 2.5. Extrapolation carries it to both
// ends, so it shows at all four positions.
TEST_F(MovingAverages, AWindowAsLongAsTheSeriesGivesTheOverallMean)
{
    give(L"1 2 3 4");
    zkMovingAverageMean mean(&settings, 0, 4);
    mean.assign(options(zkMovingAverageStandard::kCenteredForward, true).get());
    const auto curves = draw(mean);
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_EQ(curves[0], (Points{{10, 2.5f}, {20, 2.5f}, {30, 2.5f}, {40, 2.5f}}));
}

// The window can be compared with the series only once the data is known, so draw() has to run
// before the error is read. No layer at all is left, not one with an empty path.
TEST_F(MovingAverages, AWindowLongerThanTheSeriesIsAnError)
{
    give(L"1 2 3 4");
    zkMovingAverageMean mean(&settings, 0, 5);
    EXPECT_TRUE(draw(mean).empty());
    ASSERT_TRUE(mean.isError());
    EXPECT_EQ(mean.getError()->getErrorCode(), zkError::kMovingAverageError);
}

// The series is constant, so the unshifted mean is 200 everywhere and the first point is enough. A
// relative shift of 5 is a percentage, 200 * 1.05 = 210; an absolute one is added, 200 + 5 = 205.
TEST_F(MovingAverages, ShiftsMoveTheFinishedCurve)
{
    give(L"200 200 200 200");
    struct Case {
        double shift;
        bool relative;
        float expected;
    };
    const Case cases[] = {{5, true, 210}, {5, false, 205}, {1e-11, true, 200}};
    for (const Case& c : cases) {
        zkMovingAverageMean mean(&settings, 0, 2);
        auto a = std::make_unique<zkAssign>(&settings, zkFunction::kMovingAverageOptions);
        a->addShort(1);
        a->addShort(0);
        // Placeholders keep the positions: the shift is the fourth argument and the relative flag
        // the sixth.
        a->addVoid();
        a->addDouble(c.shift);
        a->addVoid();
        a->addShort(c.relative ? 1 : 0);
        mean.assign(a.get());
        const auto curves = draw(mean);
        ASSERT_EQ(curves.size(), 1u);
        EXPECT_FLOAT_EQ(curves[0][0].second, c.expected) << c.shift << " " << c.relative;
    }
}

// The second statement has two voids and ends after its third argument. Void and absent arguments
// both fall back to the defaults rather than keeping what the first statement set.
TEST_F(MovingAverages, OptionsResetWhatTheyLeaveEmpty)
{
    zkMovingAverageMean mean(&settings, 0, 2);
    auto a = std::make_unique<zkAssign>(&settings, zkFunction::kMovingAverageOptions);
    a->addShort(2);
    a->addShort(1);
    a->addDouble(3);
    a->addDouble(4);
    mean.assign(a.get());
    EXPECT_DOUBLE_EQ(mean.getVShift(), 4);
    auto b = std::make_unique<zkAssign>(&settings, zkFunction::kMovingAverageOptions);
    b->addVoid();
    b->addVoid();
    b->addDouble(3);
    mean.assign(b.get());
    EXPECT_DOUBLE_EQ(mean.getVShift(), 0) << "an empty shift goes back to 0";
    EXPECT_EQ(mean.getDirection(), zkMovingAverageStandard::kBackward);
    EXPECT_FALSE(mean.getDoExtrapolate());
}

// Each point is c * value + (1 - c) * previous point. With c = 0.5 the curve starts at the first
// value: 10, then 10 + 5 = 15, then 15 + 7.5 = 22.5. A second constant is the starting value
// before the first item, so 0 gives 5, 12.5, 21.25. Without constants the curve follows the data,
// as with c = 1; c = 0 holds the first value.
TEST_F(MovingAverages, SmoothingFollowsTheRecurrenceRunByRun)
{
    give(L"10 20 30", L"1 2 3");
    struct Case {
        std::vector<double> constants;
        Points points;
    };
    const Case cases[] = {
        {{}, {{1, 10}, {2, 20}, {3, 30}}},
        {{0.5}, {{1, 10}, {2, 15}, {3, 22.5f}}},
        {{0.5, 0}, {{1, 5}, {2, 12.5f}, {3, 21.25f}}},
        {{0}, {{1, 10}, {2, 10}, {3, 10}}},
    };
    for (const Case& c : cases) {
        zkMovingAverageSmoothing smoothing(&settings, 0, 2);
        auto a = std::make_unique<zkAssign>(&settings, zkFunction::kMovingAverage);
        if (c.constants.empty())
            a->addVoid();
        else
            a->addDoubleArray(static_cast<long>(c.constants.size()), c.constants.data());
        smoothing.assign(a.get());
        const auto curves = draw(smoothing);
        ASSERT_EQ(curves.size(), 1u);
        EXPECT_EQ(curves[0], c.points) << c.constants.size();
    }
}

// The recurrence starts afresh after a gap: the second run begins at 30 itself, not at a blend
// with the 10 before the null, and goes on with 0.5 * 40 + 0.5 * 30 = 35. The lone 10 still takes
// a layer, though without points.
TEST_F(MovingAverages, MissingValuesSplitTheSmoothedCurve)
{
    give(L"10 null 30 40 null");
    zkMovingAverageSmoothing smoothing(&settings, 0, 2);
    const double half = 0.5;
    auto a = std::make_unique<zkAssign>(&settings, zkFunction::kMovingAverage);
    a->addDoubleArray(1, &half);
    smoothing.assign(a.get());
    const auto curves = draw(smoothing);
    ASSERT_EQ(curves.size(), 2u) << "a curve for each run";
    EXPECT_TRUE(curves[0].empty()) << "a single point makes no line";
    EXPECT_EQ(curves[1], (Points{{30, 30}, {40, 35}}));
    EXPECT_FALSE(smoothing.isError());
}

// Two ways of counting meet here: send() takes the statement's series number, from 1 with 0 for
// all series, while layersFor() takes the index from 0. Series 1 in a statement is therefore
// layersFor(0).
struct MovingAverageStatements : MovingAverages {
    zkMovingAverageManager manager{&settings};

    // "MovingAverage…(series; intervals; method; …)"
    void send(long fnIndex, long series, long intervals, short method)
    {
        zkAssign a(&settings, fnIndex);
        a.addLong(series);
        a.addLong(intervals);
        a.addShort(method);
        manager.assign(&a);
        ASSERT_FALSE(manager.isError()) << errorDetails(manager.getError());
    }
    long layersFor(long series)
    {
        layers.deleteLayers();
        // The manager needs the data and axes before it can build layers; passing them on each
        // call also picks up data replaced by give().
        manager.setUp(data.get(), &axes);
        manager.setUpLayer(&layers, series, false);
        return layers.getNumOfLayers();
    }
};

// A new manager already holds one item, the all-series mean over 2 intervals. Series, method and
// intervals together identify an item: a statement that matches all three reuses it, one that
// differs in the intervals appends another. A series without an item, such as 9, gets item 0.
TEST_F(MovingAverageStatements, ItemsAreFoundBySeriesMethodAndIntervals)
{
    ASSERT_EQ(manager.getNumOfItems(), 1);
    EXPECT_TRUE(manager.hasMovingAverage(0, zkMovingAverageItem::kMeanAverage, 2));
    send(zkFunction::kMovingAverage, 1, 20, zkMovingAverageItem::kMeanAverage);
    send(zkFunction::kMovingAverageLineStyle, 1, 20, zkMovingAverageItem::kMeanAverage);
    EXPECT_EQ(manager.getNumOfItems(), 2) << "one item for both statements";
    send(zkFunction::kMovingAverageLineStyle, 1, 30, zkMovingAverageItem::kMeanAverage);
    EXPECT_EQ(manager.getNumOfItems(), 3);
    EXPECT_EQ(manager.getMovingAverage(9, 1, 2), manager.getItem(0));
    send(zkFunction::kMovingAverage, 2, 3, zkMovingAverageItem::kExponentialSmoothing);
    EXPECT_EQ(manager.getItem(3)->getCalculationMethod(),
              zkMovingAverageItem::kExponentialSmoothing);
}

// There is one place for the all-series average, so a statement for series 0 with other intervals
// or another method replaces item 0 and the count stays 1.
TEST_F(MovingAverageStatements, AnotherAllSeriesAverageReplacesTheDefaultKeepingItsStyle)
{
    send(zkFunction::kMovingAverage, 0, 20, zkMovingAverageItem::kMeanAverage);
    ASSERT_EQ(manager.getNumOfItems(), 1);
    EXPECT_EQ(manager.getItem(0)->getNumOfIntervals(), 20);
    const zkLineStyle* style = manager.getItem(0)->getLineStyle();
    ASSERT_NE(style, nullptr);
    send(zkFunction::kMovingAverage, 0, 50, zkMovingAverageItem::kMedianAverage);
    ASSERT_EQ(manager.getNumOfItems(), 1);
    EXPECT_EQ(manager.getItem(0)->getNumOfIntervals(), 50);
    EXPECT_EQ(manager.getItem(0)->getCalculationMethod(), zkMovingAverageItem::kMedianAverage);
    EXPECT_EQ(manager.getItem(0)->getSeriesIndex(), 0);
    // A method that names no kind makes nothing.
    send(zkFunction::kMovingAverage, 0, 50, zkMovingAverageItem::kNone);
    EXPECT_EQ(manager.getNumOfItems(), 1);
}

// To draw, the all-series item takes on the number of the series at hand and must return to 0
// afterwards, or it would no longer count as the all-series item. Once a statement names a series,
// it stops standing in for the others.
TEST_F(MovingAverageStatements, TheDefaultItemDrawsEverySeriesUntilASeriesIsNamed)
{
    give(L"1 2 3 4");
    EXPECT_EQ(layersFor(0), 1);
    EXPECT_EQ(manager.getItem(0)->getSeriesIndex(), 0) << "lent, then given back";
    send(zkFunction::kMovingAverage, 2, 2, zkMovingAverageItem::kMeanAverage);
    EXPECT_EQ(layersFor(0), 0) << "series 1 has no item of its own";
}

TEST_F(MovingAverageStatements, TooFewPointsStopOnlyASeriesItem)
{
    give(L"1 2 3 4");
    send(zkFunction::kMovingAverage, 0, 5, zkMovingAverageItem::kMeanAverage);
    EXPECT_EQ(layersFor(0), 0);
    EXPECT_FALSE(manager.isError()) << "the all-series average just stays away";
    // Asked again, to show that the first attempt without a result changes nothing for the next.
    EXPECT_EQ(layersFor(0), 0);
    send(zkFunction::kMovingAverage, 1, 5, zkMovingAverageItem::kMeanAverage);
    layersFor(0);
    ASSERT_TRUE(manager.isError());
    EXPECT_EQ(manager.getError()->getErrorCode(), zkError::kMovingAverageError);
}

// A copy does not even hold the default item that a newly built manager starts with.
TEST_F(MovingAverageStatements, CopiesTakeNothing)
{
    send(zkFunction::kMovingAverage, 1, 3, zkMovingAverageItem::kMeanAverage);
    zkMovingAverageManager copy(&manager);
    EXPECT_EQ(copy.getNumOfItems(), 0);
    EXPECT_FALSE(copy.hasMovingAverages());
}

} // namespace
