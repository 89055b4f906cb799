// The axes of a chart: the limits each axis must show, by chart family, and the fitting of
// the plot area and the axes together.
#include "zkChart.h"

// The axis classes hold one another by value-owning pointers: complete types first.
#include "zkAxisLabel.h"
#include "zkAxisTickMarkLabels.h"
#include "zkAxisTickMarks.h"
#include "zkAxisItem.h"
#include "zkAxisManager.h"
#include "zkBaseChart.h"
#include "zkDataConstants.h"
#include "zkDataManager.h"
#include "zkError.h"
#include "zkLimits.h"
#include "zkMath.h"
#include "zkRect.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

using zkGRAPH::zkDataConstants;
using zkGRAPH::zkMath;

namespace {

// A running range that starts inverted, so that a family finding no values leaves the
// minimum above the maximum.
struct Range {
    double min = zkLimits::kMaxDoubleValue;
    double max = -zkLimits::kMaxDoubleValue;

    void add(double lo, double hi)
    {
        min = std::min(min, lo);
        max = std::max(max, hi);
    }
    void add(double v) { add(v, v); }
};

} // namespace

void zkChart::createAuxScalingVectors(long n)
{
    try {
        const size_t size = static_cast<size_t>(std::max(0L, n));
        mAxisMinValues.assign(size, 0.0);
        mAxisMaxValues.assign(size, 0.0);
        mAxisDataTypes.assign(size, zkDataConstants::kUndefined);
        mAxisHasDateComponents.assign(size, 0);
        mAxisHasTimeComponents.assign(size, 0);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/createAuxScalingVectors/1");
    }
}

void zkChart::setUpDateTimeComponentFlags(long n)
{
    const long numOfSeries = mDataManager->getNumOfChartSeries();
    for (long j = 0; j < n && j < static_cast<long>(mAxisDataTypes.size()); ++j) {
        mAxisHasDateComponents[j] = 0;
        mAxisHasTimeComponents[j] = 0;
        if (mDataManager->getDataType(j) != zkDataConstants::kDateTime)
            continue;
        for (long s = 0; s < numOfSeries; ++s) {
            if (mDataManager->hasDateComponents(s, j))
                mAxisHasDateComponents[j] = 1;
            if (mDataManager->hasTimeComponents(s, j))
                mAxisHasTimeComponents[j] = 1;
        }
    }
}

void zkChart::setUpAxisLimits()
{
    if (!mAxisManager || !mDataManager)
        return;
    const long n = mAxisManager->getNumOfAxes();
    createAuxScalingVectors(n);
    if (isError())
        return;
    setUpDateTimeComponentFlags(n);
    switch (mChart->getChartID()) {
    case kBarChart2D:
        setUpBarChart2DAxisLimits();
        break;
    case kPolarChart:
        setUpPolarAxisLimits();
        break;
    case kRadarChart:
        setUpRadarAxisLimits();
        break;
    default:
        setUpCartesianAxisLimits();
        break;
    }
    if (mChart->getIsHorizontal() && n >= 2) {
        std::swap(mAxisMinValues[0], mAxisMinValues[1]);
        std::swap(mAxisMaxValues[0], mAxisMaxValues[1]);
        std::swap(mAxisDataTypes[0], mAxisDataTypes[1]);
        std::swap(mAxisHasDateComponents[0], mAxisHasDateComponents[1]);
        std::swap(mAxisHasTimeComponents[0], mAxisHasTimeComponents[1]);
    }
}

void zkChart::setAxisLimits(long j, double min, double max, short type)
{
    if (j < 0 || j >= static_cast<long>(mAxisMinValues.size()))
        return;
    mAxisMinValues[j] = min;
    mAxisMaxValues[j] = max;
    mAxisDataTypes[j] = type;
}

void zkChart::setUpCartesianAxisLimits()
{
    const long numOfSeries = mDataManager->getNumOfChartSeries();
    Range x;
    for (long s = 0; s < numOfSeries; ++s)
        x.add(mDataManager->getMinValue(s, 0), mDataManager->getMaxValue(s, 0));
    setAxisLimits(0, x.min, x.max, mDataManager->getDataType(0));
    Range y;
    if (mChart->getIsStacked()) {
        y.add(mDataManager->getMaxNegativeStackedSum(), mDataManager->getMaxPositiveStackedSum());
    } else {
        const long k = mChart->getNumOfIntervalAxes() + mChart->getMinNumOfDataSeries() - 1;
        for (long s = 0; s < numOfSeries; ++s)
            for (long v = 1; v <= k; ++v)
                y.add(mDataManager->getMinValue(s, v), mDataManager->getMaxValue(s, v));
        if (mChart->getHasReferenceValue())
            y.add(mChart->getReferenceValue());
    }
    setAxisLimits(1, y.min, y.max, mDataManager->getDataType(1));
}

void zkChart::setUpBarChart2DAxisLimits()
{
    setUpCartesianAxisLimits();
    if (mAxisMinValues.empty() || mAxisHasDateComponents[0] != 0)
        return;
    mAxisMinValues[0] -= 1.0;
    mAxisDataTypes[0] = zkDataConstants::kInterval;
}

void zkChart::setUpPolarAxisLimits()
{
    const long numOfSeries = mDataManager->getNumOfChartSeries();
    double r = 0.0;
    if (mDataManager->getCoordinateSystem() == zkDataConstants::kPolar) {
        for (long s = 0; s < numOfSeries; ++s)
            r = std::max(r, mDataManager->getAbsoluteMaxValue(s, 0));
    } else {
        for (long s = 0; s < numOfSeries; ++s) {
            for (long i = 0; i < mDataManager->getNumOfItems(s); ++i) {
                if (!mDataManager->isValidValue(s, 0, i) || !mDataManager->isValidValue(s, 1, i))
                    continue;
                r = std::max(r, std::hypot(mDataManager->getValue(s, 0, i),
                                           mDataManager->getValue(s, 1, i)));
            }
        }
    }
    if (r < zkMath::kEpsilon)
        r = 1.0;
    for (long j = 0; j < static_cast<long>(mAxisMinValues.size()); ++j)
        setAxisLimits(j, 0.0, r, zkDataConstants::kNumber);
}

void zkChart::setUpRadarAxisLimits()
{
    Range x;
    for (long s = 0; s < mDataManager->getNumOfChartSeries(); ++s)
        x.add(mDataManager->getMinValue(s, 0), mDataManager->getMaxValue(s, 0));
    if (x.min > zkMath::kEpsilon)
        x.min = 0.0;
    if (x.max < zkMath::kEpsilon)
        x.max = 0.0;
    for (long j = 0; j < static_cast<long>(mAxisMinValues.size()); ++j)
        setAxisLimits(j, x.min, x.max, zkDataConstants::kNumber);
}

void zkChart::setUpAxisItems()
{
    if (!ensurePart(mAxisManager, &zkChart::createAxisManager))
        return;
    mAxisManager->setUpCartesianAxes(mChart->getNumOfIntervalAxes() +
                                     mChart->getNumOfDimensions());
}

void zkChart::setUpCartesianAxes()
{
    if (mChart->getUseRelativeDepth()) {
        mChart->setUpRelativeDepth(mPlotBounds);
        isChartError();
    }
    if (isError())
        return;
    mAxisManager->setDepthInfo(mChart->getDepthInfo());
    const short id = mChart->getChartID();
    const bool barOrArea = id == kBarChart1D || id == kBarChart2D || id == kGanttChart ||
                           id == kHighLowChart2D || id == kCandlestickChart2D;
    mAxisManager->setUpCartesianScalings(mPlotBounds, mAxisMinValues, mAxisMaxValues,
                                         mAxisDataTypes, mAxisHasDateComponents,
                                         mAxisHasTimeComponents, barOrArea, id);
    if (!mAxisManager->isError()) {
        mAxisManager->setUpCartesianAxisLines(mPlotBounds);
        mAxisManager->setUpCartesianTickMarks(mChart->getBasicParameters());
        if (!mAxisManager->isError())
            mAxisManager->setUpCartesianAxisLabels(mPlotBounds);
    }
    isAxisError();
}

void zkChart::setUpAxisBounds()
{
    float axes[4];
    mAxisManager->getBounds(axes);
    zkRect::unionRect(mPlotBounds, axes, mGraphBounds);
}

bool zkChart::prepareAxes()
{
    setUpAxisItems();
    if (isError() || isAxisError())
        return false;
    setUpAxisLimits();
    return !isError();
}

void zkChart::setUpFixedAxes()
{
    if (!prepareAxes())
        return;
    setUpCartesianAxes();
    if (isError())
        return;
    setUpAxisBounds();
}

// The axes of each pass stick out of the graph area by their labels; the next pass shrinks
// the plot area by that much.
void zkChart::setUpVariableAxes()
{
    if (!prepareAxes())
        return;
    float g[4];
    std::copy_n(mGraphBounds, 4, g);
    std::copy_n(g, 4, mPlotBounds);
    for (int pass = 0; pass < 3; ++pass) {
        for (int k = 0; k < 4; ++k)
            mPlotBounds[k] += static_cast<float>(zkMath::round(g[k] - mGraphBounds[k], 0));
        setUpCartesianAxes();
        if (isError())
            return;
        setUpAxisBounds();
    }
}
