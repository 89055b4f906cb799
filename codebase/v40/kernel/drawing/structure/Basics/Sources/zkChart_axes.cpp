// The axes of a chart: the limits each axis must show, by chart family, and the fitting of
// the plot area and the axes together.
#include "zkChart.h"

// The axis classes hold one another by value-owning pointers: complete types first.
#include "zkAxisLabel.h"
#include "zkAxisTickMarkLabels.h"
#include "zkAxisTickMarks.h"
#include "zkAxisItem.h"
#include "zkAxisManager.h"
#include "zkAxisScaling.h"
#include "zkBaseChart.h"
#include "zkDataConstants.h"
#include "zkDataManager.h"
#include "zkError.h"
#include "zkLimits.h"
#include "zkMath.h"
#include "zkRect.h"

#include <algorithm>
#include <cmath>
#include <cstring>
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

// The values of index v over every chart series.
Range getValueRange(zkDataManager& data, long v)
{
    Range range;
    for (long s = 0; s < data.getNumOfChartSeries(); ++s)
        range.add(data.getMinValue(s, v), data.getMaxValue(s, v));
    return range;
}

// How many value series of a point hold y values.
long getNumOfYValues(const zkBaseChart& chart)
{
    return chart.getNumOfIntervalAxes() + chart.getMinNumOfDataSeries() - 1;
}

void includeReferenceValue(const zkBaseChart& chart, Range& range)
{
    if (chart.getHasReferenceValue())
        range.add(chart.getReferenceValue());
}

// The y values of every point, with the reference value.
Range getYRange(zkDataManager& data, const zkBaseChart& chart)
{
    Range y;
    const long k = getNumOfYValues(chart);
    for (long s = 0; s < data.getNumOfChartSeries(); ++s)
        for (long v = 1; v <= k; ++v)
            y.add(data.getMinValue(s, v), data.getMaxValue(s, v));
    includeReferenceValue(chart, y);
    return y;
}

Range getStackedRange(const zkDataManager& data)
{
    Range y;
    y.add(data.getMaxNegativeStackedSum(), data.getMaxPositiveStackedSum());
    return y;
}

// Data units per point along an axis of the given length; nothing to widen without room.
double getUnitsPerPoint(const Range& range, float length)
{
    if (length <= 0.0f || range.min > range.max)
        return 0.0;
    return (range.max - range.min) / length;
}

// Value v of every item whose item and values 2 to lastValue are valid, each widened on both
// sides by the item's reach in points times unitsPerPoint.
Range getWidenedRange(const zkDataManager& data, const zkBaseChart& chart, long v,
                      long lastValue, double unitsPerPoint)
{
    Range range;
    for (long s = 0; s < data.getNumOfChartSeries(); ++s) {
        for (long i = 0; i < data.getNumOfItems(s); ++i) {
            bool valid = chart.isValidItem(s, i);
            for (long e = 2; valid && e <= lastValue; ++e)
                valid = chart.isValidValue(s, e, i);
            if (!valid)
                continue;
            const double value = data.getValue(s, v, i);
            const double reach = chart.getRadiusDC(s, i) * unitsPerPoint;
            range.add(value - reach, value + reach);
        }
    }
    return range;
}

// Two ends of a period closer than this are one instant: it adds nothing to a number axis.
constexpr double kMinPeriodLength = 5e-9;

// A reference value beyond the number limit is the "no reference" marker of the data and
// stays off the axis. Date-only periods end with their last day, so a reference after them
// makes room for that day.
void includeGanttReferenceValue(const zkBaseChart& chart, Range& range, bool wholeDays)
{
    if (!chart.getHasReferenceValue())
        return;
    const double r = chart.getReferenceValue();
    if (std::fabs(r) > zkDataConstants::kDefaultNumberLimit)
        return;
    if (!wholeDays)
        range.add(r);
    else if (r > range.max)
        range.max = r + 1.0;
    else if (r < range.min)
        range.min = r;
}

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
    case kBubbleChart1D:
    case kBubbleChart2D:
        setUpBubbleChartAxisLimits();
        break;
    case kBarChart2D:
        setUpBarChart2DAxisLimits();
        break;
    case kGanttChart:
        setUpGanttChartAxisLimits();
        break;
    case kHistogram:
        setUpHistogramAxisLimits();
        break;
    case kPolarChart:
        setUpPolarAxisLimits();
        break;
    case kRadarChart:
        setUpRadarAxisLimits();
        break;
    case kBoxPlot:
        setUpBoxPlotAxisLimits();
        break;
    case kVectorPlot1D:
    case kVectorPlot2D:
        setUpVectorPlotAxisLimits();
        break;
    case kContourPlot:
        setUpContourPlotAxisLimits();
        break;
    default:
        setUpCartesianAxisLimits();
        break;
    }
    if (isError())
        return;
    if (mChart->getIsHorizontal() && n >= 2) {
        std::swap(mAxisMinValues[0], mAxisMinValues[1]);
        std::swap(mAxisMaxValues[0], mAxisMaxValues[1]);
        std::swap(mAxisDataTypes[0], mAxisDataTypes[1]);
        std::swap(mAxisHasDateComponents[0], mAxisHasDateComponents[1]);
        std::swap(mAxisHasTimeComponents[0], mAxisHasTimeComponents[1]);
    }
    // An axis without a single value would be scaled from the largest double to its negative.
    for (size_t j = 0; j < mAxisMinValues.size(); ++j) {
        if (mAxisMinValues[j] > mAxisMaxValues[j]) {
            mAxisMinValues[j] = 0.0;
            mAxisMaxValues[j] = 1.0;
        }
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
    const Range x = getValueRange(*mDataManager, 0);
    setAxisLimits(0, x.min, x.max, mDataManager->getDataType(0));
    const Range y = mChart->getIsStacked() ? getStackedRange(*mDataManager)
                                           : getYRange(*mDataManager, *mChart);
    setAxisLimits(1, y.min, y.max, mDataManager->getDataType(1));
}

// A contour plot's points lie at x and y; the third value is the height the lines follow,
// which no axis shows.
void zkChart::setUpContourPlotAxisLimits()
{
    const Range x = getValueRange(*mDataManager, 0);
    setAxisLimits(0, x.min, x.max, mDataManager->getDataType(0));
    const Range y = getValueRange(*mDataManager, 1);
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

// Class frequencies start at zero; ogives must reach the running totals.
void zkChart::setUpHistogramAxisLimits()
{
    const Range x = getValueRange(*mDataManager, 0);
    setAxisLimits(0, x.min, x.max, mDataManager->getDataType(0));
    const bool ogives = mChart->doDrawOgives();
    double max = -zkLimits::kMaxDoubleValue;
    if (mChart->getIsStacked()) {
        max = ogives ? mDataManager->getPositiveStackedSumTotal()
                     : mDataManager->getMaxPositiveStackedSum();
    } else {
        for (long s = 0; s < mDataManager->getNumOfChartSeries(); ++s)
            max = std::max(max, ogives ? mDataManager->getSum(s, 1)
                                       : mDataManager->getMaxValue(s, 1));
    }
    setAxisLimits(1, 0.0, max, mDataManager->getDataType(1));
}

void zkChart::setUpBoxPlotAxisLimits()
{
    const Range x = getValueRange(*mDataManager, 0);
    setAxisLimits(0, x.min, x.max, mDataManager->getDataType(0));
    const double low = mChart->getMinPercentile();
    const double high = mChart->getMaxPercentile();
    const long method = mChart->getCalculationMethod();
    Range y;
    for (long s = 0; s < mDataManager->getNumOfChartSeries(); ++s) {
        y.add(mDataManager->getMinValue(s, 1), mDataManager->getMaxValue(s, 1));
        y.add(mDataManager->getPercentile(s, 1, low, method),
              mDataManager->getPercentile(s, 1, high, method));
    }
    setAxisLimits(1, y.min, y.max, mDataManager->getDataType(1));
}

// Periods may hold the "no value" markers of the data; only values inside the number limit
// count. Date-only periods end at the end of their last day.
void zkChart::setUpGanttChartAxisLimits()
{
    mChart->setUpReferenceValue();
    if (isChartError())
        return;
    const double limit = zkDataConstants::kDefaultNumberLimit;
    const long numOfSeries = mDataManager->getNumOfChartSeries();
    Range x;
    for (long s = 0; s < numOfSeries; ++s) {
        const double lo = mDataManager->getMinValue(s, 0);
        const double hi = mDataManager->getMaxValue(s, 0);
        if (lo <= limit)
            x.min = std::min(x.min, lo);
        if (hi >= -limit)
            x.max = std::max(x.max, hi);
    }
    setAxisLimits(0, x.min, x.max, mDataManager->getDataType(0));

    const long k = getNumOfYValues(*mChart);
    const bool dates = mDataManager->getDataType(1) == zkDataConstants::kDateTime;
    bool time = false;
    Range y;
    for (long s = 0; s < numOfSeries; ++s) {
        for (long v = 1; v <= k; ++v) {
            const double lo = mDataManager->getMinValue(s, v);
            const double hi = mDataManager->getMaxValue(s, v);
            if (dates && mDataManager->hasTimeComponents(s, v))
                time = true;
            if (lo > limit || hi < -limit)
                continue;
            if (!dates && std::fabs(hi - lo) < kMinPeriodLength)
                continue;
            y.add(lo, hi);
        }
    }
    if (dates) {
        mChart->setHasOnlyDateComponents(!time);
        if (time && mAxisHasTimeComponents.size() > 1)
            mAxisHasTimeComponents[1] = 1;
    }
    includeGanttReferenceValue(*mChart, y, dates && !time);
    setAxisLimits(1, y.min, y.max, mDataManager->getDataType(1));
}

// The plot length the widening of bubbles and vectors is measured against: the plot itself
// when it is fixed, else the chart less its margins and less a fifth for axes and labels.
float zkChart::getEstimatedPlotLength(bool horizontal) const
{
    const int lo = horizontal ? 0 : 1;
    const int hi = horizontal ? 2 : 3;
    if (mHasFixedPlotArea)
        return mPlotBounds[hi] - mPlotBounds[lo];
    return (mChartBounds[hi] - mChartMargins[hi] - (mChartBounds[lo] + mChartMargins[lo])) /
           1.25f;
}

// Whole bubbles and arrows must fit: each point is widened by its reach in points, turned
// into data units by the axis's estimated length.
void zkChart::setUpWidenedAxisLimits(bool widenX, long lastValue, bool stackable)
{
    const Range x = getValueRange(*mDataManager, 0);
    if (widenX) {
        const double f = getUnitsPerPoint(x, getEstimatedPlotLength(true));
        const Range w = getWidenedRange(*mDataManager, *mChart, 0, lastValue, f);
        setAxisLimits(0, w.min, w.max, mDataManager->getDataType(0));
    } else {
        setAxisLimits(0, x.min, x.max, mDataManager->getDataType(0));
    }
    Range y;
    if (stackable && mChart->getIsStacked()) {
        y = getStackedRange(*mDataManager);
    } else {
        Range values = getValueRange(*mDataManager, 1);
        includeReferenceValue(*mChart, values);
        const double f = getUnitsPerPoint(values, getEstimatedPlotLength(false));
        y = getWidenedRange(*mDataManager, *mChart, 1, lastValue, f);
        includeReferenceValue(*mChart, y);
    }
    setAxisLimits(1, y.min, y.max, mDataManager->getDataType(1));
}

void zkChart::setUpBubbleChartAxisLimits()
{
    setUpWidenedAxisLimits(mChart->getChartID() == kBubbleChart2D, 2, true);
}

// A vector reaches as far around its anchor as the plot says (getRadiusDC).
void zkChart::setUpVectorPlotAxisLimits()
{
    setUpWidenedAxisLimits(mChart->getChartID() == kVectorPlot2D, 3, false);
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
    switch (mChart->getChartID()) {
    case kPolarChart:
        mAxisManager->setUpPolarAxes(mChart->getNumOfSpokes());
        mAxisManager->setScalingAxisIndices(mChart->getScalingAxisIndices());
        return;
    case kRadarChart: {
        long n = mDataManager ? mDataManager->getMaxNumOfItems() : 0;
        if (n < 2) {
            mAxisManager->setError(zkError::kNotEnoughData, mClassName + L"/setUpAxisItems/1");
            return;
        }
        if (mChart->getDoShiftIntervalValues() && mChart->getIsWedge())
            ++n;
        mAxisManager->setUpPolarAxes(n);
        mAxisManager->setScalingAxisIndices(mChart->getScalingAxisIndices());
        return;
    }
    default:
        mAxisManager->setUpCartesianAxes(mChart->getNumOfIntervalAxes() +
                                         mChart->getNumOfDimensions());
        return;
    }
}

void zkChart::setUpDepthInfo()
{
    if (!mChart->getUseRelativeDepth())
        return;
    mChart->setUpRelativeDepth(mPlotBounds);
    isChartError();
}

void zkChart::setUpLayoutAxes()
{
    switch (mChart->getChartID()) {
    case kPolarChart:
        setUpPolarAxes();
        return;
    case kRadarChart:
        setUpRadarAxes();
        return;
    case kHistogram:
        setUpHistogramAxes();
        return;
    default:
        setUpCartesianAxes();
        return;
    }
}

void zkChart::setUpCartesianAxes()
{
    setUpDepthInfo();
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

// The classes label the interval axis: the tick marks read them from the data.
void zkChart::setUpHistogramAxes()
{
    setUpDepthInfo();
    if (isError())
        return;
    mAxisManager->setDepthInfo(mChart->getDepthInfo());
    mAxisManager->setUpHistogramScalings(mPlotBounds, mAxisMinValues, mAxisMaxValues,
                                         mAxisDataTypes, mAxisHasDateComponents,
                                         mAxisHasTimeComponents, mChart->getChartID());
    if (isAxisError())
        return;
    mAxisManager->setUpCartesianAxisLines(mPlotBounds);
    mAxisManager->setUpHistogramTickMarks(
        mChart->getBasicParameters(), mAxisDataTypes, mDataManager->getCategories(0, 0),
        mDataManager->getSortIndices(), mChart->getDoCountData(), mChart->getDoIncludeEnds(),
        mChart->getDoMoveHigher(),
        zkDataManager::doKeepRangeEnd(mChart->getHasUserDefinedMinValue(),
                                      mChart->getHasUserDefinedMaxValue(),
                                      mChart->getDoMoveHigher()));
    if (isAxisError())
        return;
    mAxisManager->setUpCartesianAxisLabels(mPlotBounds);
    isAxisError();
}

void zkChart::setUpPolarAxes()
{
    mAxisManager->setDepthInfo(mChart->getDepthInfo());
    if (mAxisManager->getNumOfAxes() > 0) {
        mAxisManager->setUpPolarScalings(mPlotBounds, mChart->getStartAngle(),
                                         mChart->getArcAngle(), mChart->getInnerRadiusPercent(),
                                         mAxisMinValues, mAxisMaxValues, mAxisDataTypes,
                                         mAxisHasDateComponents, mAxisHasTimeComponents,
                                         mChart->getChartID());
        if (isAxisError())
            return;
    }
    setUpCircularAxisParts(false);
}

void zkChart::setUpRadarAxes()
{
    mAxisManager->setDepthInfo(mChart->getDepthInfo());
    mAxisManager->setUpRadarScalings(mPlotBounds, mChart->getStartAngle(), mChart->getArcAngle(),
                                     mChart->getInnerRadiusPercent(), mAxisMinValues,
                                     mAxisMaxValues, mAxisDataTypes, mAxisHasDateComponents,
                                     mAxisHasTimeComponents, mChart->getChartID());
    if (isAxisError())
        return;
    setUpCircularAxisParts(true);
}

void zkChart::setUpCircularAxisParts(bool radar)
{
    const double centre = getCenterValue();
    mAxisManager->setUpPolarAxisLines(centre);
    mAxisManager->setUpPolarTickMarks(mAxisDataTypes, centre);
    if (isAxisError())
        return;
    if (radar)
        mAxisManager->setUpRadarAxisLabels(mChart->getDoShiftIntervalValues(),
                                           mChart->getGridShape());
    else
        mAxisManager->setUpPolarAxisLabels();
    isAxisError();
}

double zkChart::getCenterValue() const { return mAxisManager->getCenterValue(); }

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
    makeSquareBounds(mPlotBounds);
    setUpLayoutAxes();
    if (isError())
        return;
    setUpAxisBounds();
}

// The axes of each pass stick out of the graph area by their labels; the next pass shrinks
// the plot area by that much. A pass is a function of the plot area (the axes start again
// from their own settings), so once the area stays as it was, a further pass would only
// repeat the last one.
void zkChart::setUpVariableAxes()
{
    if (!prepareAxes())
        return;
    float g[4];
    std::copy_n(mGraphBounds, 4, g);
    std::copy_n(g, 4, mPlotBounds);
    float laidOut[4];
    for (int pass = 0; pass < 3; ++pass) {
        for (int k = 0; k < 4; ++k)
            mPlotBounds[k] += static_cast<float>(zkMath::round(g[k] - mGraphBounds[k], 0));
        makeSquareBounds(mPlotBounds);
        if (pass > 0 && std::memcmp(laidOut, mPlotBounds, sizeof laidOut) == 0)
            break;
        std::copy_n(mPlotBounds, 4, laidOut);
        setUpLayoutAxes();
        if (isError())
            return;
        setUpAxisBounds();
    }
    makeSquareBounds(mPlotBounds);
}

// The histogram's classes, before the data manager's own set-up.
void zkChart::prepareHistogramData()
{
    if (!mDataManager || !mChart)
        return;
    if (mChart->getDoCountData()) {
        mDataManager->setUpDataFrequencies();
        return;
    }
    mDataManager->setUpRangeFrequencies(mChart->getRangeMinValue(), mChart->getRangeMaxValue(),
                                        mChart->getHasUserDefinedMinValue(),
                                        mChart->getHasUserDefinedMaxValue(),
                                        mChart->getNumOfSteps(), mChart->getDoMoveHigher(),
                                        mChart->getDoIncludeEnds());
}

// Only counted values are sorted: classes of a range keep the order of the range.
void zkChart::sortHistogramData()
{
    if (!mDataManager || !mChart || !mChart->getDoCountData() ||
        mChart->getSortFlag() == zkBaseChart::kNoSort)
        return;
    mDataManager->sortDataFrequencies(mChart->getSortSeriesIndex(), mChart->getSortFlag(),
                                      mChart->getIsStacked());
}
