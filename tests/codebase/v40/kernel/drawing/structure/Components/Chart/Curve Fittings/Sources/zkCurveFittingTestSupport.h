/*
 * Turns two texts of numbers into chart data, runs one curve fitting item on them, and reads back
 * the error or the drawn points. give() fills the data manager, draw() hands an item that data,
 * the axes and an emptied layer stack, and curves() reads what the item put into the layers.
 * give() replaces the data manager, so an item has to be drawn after the give() whose data it is
 * to fit.
 */
#ifndef ZK_CURVE_FITTING_TEST_SUPPORT_H
#define ZK_CURVE_FITTING_TEST_SUPPORT_H

#include "../../Data/Sources/zkDataTestSupport.h"
#include "../../zkIdentityAxes.h"
#include "zkCurveFittingItem.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkPath2D_OLD.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zkCurveFittingTest {

using Points = std::vector<std::pair<float, float>>;

struct CurveFittingFixture : ::testing::Test {
    // Comes first because the members below are built with its address; members are destroyed in
    // reverse order, so the settings outlive them.
    zkUserSettings settings;
    std::unique_ptr<zkDataManager> data = std::make_unique<zkDataManager>(&settings);
    zkIdentityAxes axes{&settings};
    zkLayerManager layers{&settings};

    // One series of the given positions and values.
    void give(const std::wstring& positions, const std::wstring& values)
    {
        // A fresh manager drops the series and error of an earlier give(), so one test can loop
        // over cases.
        data = std::make_unique<zkDataManager>(&settings);
        data->assign(zkDataTest::statement(settings, zkFunction::kChartData, {positions, values})
                         .get());
        // A failed assertion leaves only give(); the calling test runs on with the failure
        // recorded.
        ASSERT_TRUE(zkDataTest::setUp(*data, zkDataTest::parameters(2)))
            << zkDataTest::errorDetails(data->getError());
    }
    // Fits and draws series 1; false when the item ends in error.
    bool draw(zkCurveFittingItem& item, bool isHorizontal = false)
    {
        item.setUp(data.get(), &axes);
        item.setSeriesIndex(1);
        // Without this, layers of an earlier draw() would be counted again.
        layers.deleteLayers();
        // setUpLayer() returns true on error, hence the negation.
        return !item.setUpLayer(&layers, isHorizontal);
    }
    // The points the curve passes through (the path's on-curve points), one vector per layer.
    std::vector<Points> curves() const
    {
        std::vector<Points> result;
        for (long i = 0; i < layers.getNumOfLayers(); ++i) {
            const auto* path = dynamic_cast<const zkPath2D_OLD*>(layers.getLayer(i)->getShape(0));
            Points points;
            // Two control points lie between neighbouring on-curve points, so 298 path points give
            // 100 here. A shape that is no such path gives an empty vector, which keeps vector and
            // layer indices equal.
            for (long k = 0; path && k < path->getNumOfPoints(); k += 3)
                points.emplace_back(path->getNthX(k), path->getNthY(k));
            result.push_back(points);
        }
        return result;
    }
    // "CurveFittingOptions" as the manager hands it on: the offset at the kind argument.
    std::unique_ptr<zkAssign> options(bool switchAxes, bool extrapolate, bool thruZero,
                                      const std::wstring& intervals = L"",
                                      const std::wstring& lambda = L"")
    {
        auto a = zkDataTest::statement(settings, zkFunction::kCurveFittingOptions,
                                       {L"1", L"-3", switchAxes ? L"1" : L"0",
                                        extrapolate ? L"1" : L"0", thruZero ? L"1" : L"0",
                                        intervals, lambda});
        a->setArgumentOffset(1);
        return a;
    }
    static short code(const zkCurveFittingItem& item)
    {
        return item.getError() ? item.getError()->getErrorCode() : 0;
    }
    // The error's message with its location.
    static std::wstring details(const zkCurveFittingItem& item)
    {
        return zkDataTest::errorDetails(item.getError());
    }
};

} // namespace zkCurveFittingTest

#endif
