#ifndef ZKDATATESTSUPPORT_H
#define ZKDATATESTSUPPORT_H

// Statements of the data group and charts set up from them, for the data-model tests.

#include "zkAssign.h"
#include "zkBaseChartParameters.h"
#include "zkDataConstants.h"
#include "zkDataManager.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkLimits.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace zkDataTest {

const double kMissing = -zkLimits::kMaxDoubleValue;

// A statement of texts; an empty text stands for an argument left empty.
inline std::unique_ptr<zkAssign> statement(const zkUserSettings& settings, long fnIndex,
                                           const std::vector<std::wstring>& texts)
{
    auto a = std::make_unique<zkAssign>(&settings, fnIndex);
    for (const std::wstring& text : texts) {
        if (text.empty())
            a->addVoid();
        else
            a->addString(text);
    }
    return a;
}

// A statement of numbers, one argument each.
template <class T>
std::unique_ptr<zkAssign> numbers(const zkUserSettings& settings, long fnIndex,
                                  const std::vector<T>& values)
{
    auto a = std::make_unique<zkAssign>(&settings, fnIndex);
    for (T v : values) {
        if constexpr (std::is_same_v<T, short>)
            a->addShort(v);
        else
            a->addDouble(v);
    }
    return a;
}

inline std::unique_ptr<zkAssign> shorts(const zkUserSettings& settings, long fnIndex,
                                        const std::vector<short>& values)
{
    return numbers(settings, fnIndex, values);
}

inline std::unique_ptr<zkAssign> doubles(const zkUserSettings& settings, long fnIndex,
                                         const std::vector<double>& values)
{
    return numbers(settings, fnIndex, values);
}

// Parameters of a chart with the given number of value series per chart series.
inline zkBaseChartParameters parameters(long roles, long intervalAxes = 0, long subValues = 1,
                                        long dimensions = 1)
{
    zkBaseChartParameters p;
    p.setMinNumOfDataSeries(roles);
    p.setNumOfIntervalAxes(intervalAxes);
    p.setNumOfSubValues(subValues);
    p.setNumOfDimensions(dimensions);
    p.setCoordinateSystem(zkGRAPH::zkDataConstants::kCartesian);
    return p;
}

// Runs the set-up of the chart container's order; false when it stopped on an error.
inline bool setUp(zkDataManager& manager, const zkBaseChartParameters& p)
{
    manager.setUpRawInput(&p);
    if (manager.isError())
        return false;
    manager.writeRawData(&p);
    if (manager.isError())
        return false;
    manager.setUpChartSeries(&p);
    if (manager.isError())
        return false;
    if (manager.setUp(&p))
        return false;
    // The data file is written once the drawing's run has succeeded.
    manager.commitDataFile();
    return !manager.isError();
}

inline std::wstring errorDetails(const zkError* error)
{
    return error ? error->getErrorMessage(0, L"15") : std::wstring();
}

inline std::vector<double> valuesOf(zkDataManager& manager, long c, long v)
{
    std::vector<double> values;
    for (long i = 0; i < manager.getNumOfItems(c); ++i)
        values.push_back(manager.getValue(c, v, i));
    return values;
}

} // namespace zkDataTest

#endif
