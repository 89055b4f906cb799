// The set-up of a chart after the script: its data, its managers, its rectangles and its
// chart type, then its layers.
#include "zkChart.h"

// The axis classes hold one another by value-owning pointers: complete types first.
#include "zkAxisLabel.h"
#include "zkAxisTickMarkLabels.h"
#include "zkAxisTickMarks.h"
#include "zkAxisItem.h"
#include "zkAxisManager.h"
#include "zkAxisScaling.h"
#include "zkBackgroundManager.h"
#include "zkBaseChart.h"
#include "zkBaseChartParameters.h"
#include "zkDataManager.h"
#include "zkDropLineManager.h"
#include "zkErrorBarManager.h"
#include "zkCurveFittingManager.h"
#include "zkMovingAverageManager.h"
#include "zkError.h"
#include "zkGridManager.h"
#include "zkLayerManager.h"
#include "zkLegend.h"
#include "zkMath.h"
#include "zkSelectionKnobs.h"
#include "zkStyleManager.h"
#include "zkTitle.h"

#include <algorithm>
#include <cmath>

void zkChart::shrink(const float* rect, const float* margins, float* out)
{
    const float result[4] = {rect[0] + margins[0], rect[1] + margins[1], rect[2] - margins[2],
                             rect[3] - margins[3]};
    std::copy_n(result, 4, out);
}

void zkChart::grow(const float* rect, const float* margins, float* out)
{
    const float result[4] = {rect[0] - margins[0], rect[1] - margins[1], rect[2] + margins[2],
                             rect[3] + margins[3]};
    std::copy_n(result, 4, out);
}

// A chart without a chart command stays empty; only the data file a "ChartDataWrite" asked
// for is written.
void zkChart::setUp(const float* viewBounds)
{
    setViewBounds(viewBounds);
    if (!hasChart()) {
        writeDataWithoutChart();
        return;
    }
    setUpData();
    if (isError())
        return;
    setUpChart();
    if (isError())
        return;
    setUpBackground();
    if (isError())
        return;
    mDoRecalcBounds = false;
}

void zkChart::setUpData()
{
    if (!mDataManager) {
        setError(zkError::kNotEnoughData, mClassName + L"/setUpData/1");
        return;
    }
    const zkBaseChartParameters* p = mChart->getBasicParameters();
    mDataManager->setUpRawInput(p);
    if (isDataError())
        return;
    mDataManager->writeRawData(p);
    if (isDataError())
        return;
    mDataManager->setUpChartSeries(p);
    if (isDataError())
        return;
    const bool histogram = mChart->getChartID() == kHistogram;
    if (mChart->getChartID() == kBarChart2D) {
        for (long i = 0; i < mDataManager->getNumOfChartSeries(); ++i)
            mDataManager->truncateValues(i, 0);
    }
    if (histogram) {
        prepareHistogramData();
        if (isDataError())
            return;
    }
    mDataManager->setUp(p);
    if (isDataError())
        return;
    if (histogram) {
        sortHistogramData();
        if (isDataError())
            return;
    }
    mDataManager->writeChartData(p);
    if (isDataError())
        return;
    setUpIntervalShift();
}

// The data as they were given, as a chart's set-up writes them: without a chart kind that
// groups the value series, each of them is a chart series of its own.
void zkChart::writeDataWithoutChart()
{
    if (!mDataManager)
        return;
    zkBaseChartParameters const parameters;
    mDataManager->setUpRawInput(&parameters);
    if (isDataError())
        return;
    mDataManager->writeRawData(&parameters);
    isDataError();
}

void zkChart::setUpIntervalShift()
{
    if (mChart->getNumOfIntervalAxes() < 1 || mDataManager->getMaxNumOfItems() > 1)
        return;
    if (!ensurePart(mAxisManager, &zkChart::createAxisManager))
        return;
    const zkAxisItem* axis = mAxisManager->getInputAxis(mChart->getIsHorizontal() ? 2 : 1);
    const zkAxisScaling* scaling = axis ? axis->getScaling() : nullptr;
    if (scaling && !scaling->getHasPredefinedMinUC() && !scaling->getHasPredefinedMaxUC())
        mChart->setDoShiftIntervalValues(true);
}

void zkChart::setUpChart()
{
    if (!hasChart())
        return;
    setUpChartManagers();
    if (isError())
        return;
    mStyleManager->setUp();
    if (isStyleError())
        return;
    calculateBounds();
    if (isError())
        return;
    setUpGrids();
    if (isError())
        return;
    mChart->setUp();
    if (isChartError())
        return;
    if (!mHasFixedPlotArea && mTitle)
        mTitle->fineTunePosition(mPlotBounds);
}

// A pie chart has no grid, even when grid statements made one.
void zkChart::setUpGrids()
{
    if (mChart->getChartID() == kPieChart) {
        deleteGridManager();
        return;
    }
    if (!ensurePart(mGridManager, &zkChart::createGridManager))
        return;
    mGridManager->setUp(mDataManager.get(), mAxisManager.get());
    if (isGridError())
        return;
    mGridManager->setGridShape(static_cast<short>(kAllPlaneIndices), mChart->getGridShape());
}

void zkChart::setUpChartManagers()
{
    if (!ensurePart(mStyleManager, &zkChart::createStyleManager))
        return;
    if (!ensurePart(mAxisManager, &zkChart::createAxisManager))
        return;
    if (!mGridManager && mChart->getChartID() != kPieChart) {
        createGridManager();
        if (isError())
            return;
    }
    if (mLegend && (mLegend->getNumOfRows() == 0 || mLegend->getNumOfColumns() == 0))
        deleteLegend();
    mChart->setUserSettings(getUserSettings());
    // A pie chart's grid manager is deleted by the grid set-up: the chart type never holds it.
    zkGridManager* const grids = mChart->getChartID() == kPieChart ? nullptr : mGridManager.get();
    mChart->setReferences(mDataManager.get(), mAxisManager.get(), grids, mStyleManager.get(),
                          mDropLineManager.get(), mErrorBarManager.get(), mCurveFittingManager.get(),
                          mMovingAverageManager.get());
}

bool zkChart::isTooSmall(const float* rect, float minWidth, float minHeight,
                         const wchar_t* location)
{
    if (minWidth <= rect[2] - rect[0] && minHeight <= rect[3] - rect[1])
        return false;
    setError(zkError::kChartTooSmall, mClassName + location);
    return true;
}

bool zkChart::isGraphAreaTooSmall()
{
    return isTooSmall(mGraphBounds, mChart->getMinGraphWidth(), mChart->getMinGraphHeight(),
                      L"/isGraphAreaTooSmall/1");
}

bool zkChart::isPlotAreaTooSmall()
{
    return isTooSmall(mPlotBounds, mChart->getMinPlotWidth(), mChart->getMinPlotHeight(),
                      L"/isPlotAreaTooSmall/1");
}

// Without a chart type there is nothing to lay out: the rectangles stay as the script gave
// them, and asking for them never starts a calculation on a missing chart type.
void zkChart::calculateBounds()
{
    if (!hasChart()) {
        mDoRecalcBounds = false;
        return;
    }
    if (mHasFixedPlotArea)
        calculateFixedBounds();
    else
        calculateVariableBounds();
    if (isError())
        return;
    // An inside title or legend left the inner area as it placed itself.
    if (!hasTitleInside() && !hasLegendInside())
        shrink(mPlotBounds, mInnerMargins, mInnerBounds);
    mChart->setGraphBounds(mGraphBounds);
    mChart->setPlotBounds(mPlotBounds);
    mChart->setPlotClipRect(mPlotBounds);
    mChart->setViewClipRect(mViewBounds);
    if (zkSelectionKnobs* knobs = getSelectionKnobs())
        knobs->setRect(mChartBounds);
    mDoRecalcBounds = false;
}

void zkChart::makeSquareBounds(float* bounds) const
{
    if (bounds == nullptr || !mChart || mChart->getIsOval())
        return;
    const short id = mChart->getChartID();
    if (id != kPieChart && id != kPolarChart && id != kRadarChart)
        return;
    const float side = zkGRAPH::zkMath::roundToEvenShort(
        std::min(bounds[2] - bounds[0], bounds[3] - bounds[1]));
    const float left =
        static_cast<float>(zkGRAPH::zkMath::round((bounds[0] + bounds[2]) / 2 - side / 2, 0));
    const float top =
        static_cast<float>(zkGRAPH::zkMath::round((bounds[1] + bounds[3]) / 2 - side / 2, 0));
    bounds[0] = left;
    bounds[1] = top;
    bounds[2] = left + side;
    bounds[3] = top + side;
}

// The title takes its room at the chart's edge first and the legend next to it; what is
// left holds the axes and the plot, inside which an inside title and legend are placed last.
void zkChart::calculateVariableBounds()
{
    shrink(mChartBounds, mChartMargins, mGraphBounds);
    if (!measureTitle(hasTitleOutside()) || !measureLegend(hasLegendOutside()) ||
        isGraphAreaTooSmall())
        return;
    if (mChart->getChartID() == kPieChart)
        setUpVariablePieChartBounds();
    else
        setUpVariableAxes();
    if (isError() || !placeTitleIf(hasTitleInside()) || !placeLegendIf(hasLegendInside()))
        return;
    isPlotAreaTooSmall();
}

// The plot is given: the axes grow the graph area outwards, an outside legend goes next to
// it and an outside title outside the legend.
void zkChart::calculateFixedBounds()
{
    if (isPlotAreaTooSmall())
        return;
    if (mChart->getChartID() == kPieChart)
        setUpFixedPieChartBounds();
    else
        setUpFixedAxes();
    if (isError() || !measureLegend(hasLegendOutside()) || !measureTitle(hasTitleInside()) ||
        !placeLegendIf(hasLegendInside()) || !placeTitleIf(hasTitleOutside()))
        return;
    if (!hasTitleOutside() && !hasLegendOutside())
        grow(mGraphBounds, mChartMargins, mChartBounds);
    isGraphAreaTooSmall();
}

// A 3-D chart with axes also draws its floor and side wall, on the side its axes lie.
// Circular charts and flat charts draw the back wall only.
std::vector<short> zkChart::getBackgroundPlanes() const
{
    const short id = mChart->getChartID();
    if (!mChart->hasDepth() || id == kPieChart || id == kPolarChart || id == kRadarChart)
        return {static_cast<short>(kXYPlaneIndex)};
    const zkAxisItem* x = mAxisManager ? mAxisManager->getXAxis() : nullptr;
    const zkAxisItem* y = mAxisManager ? mAxisManager->getYAxis() : nullptr;
    const long xz = x && x->getDoRelocateAxis() ? kOppositeXZPlaneIndex : kXZPlaneIndex;
    const long yz = y && y->getDoRelocateAxis() ? kOppositeYZPlaneIndex : kYZPlaneIndex;
    return {static_cast<short>(kXYPlaneIndex), static_cast<short>(xz), static_cast<short>(yz)};
}

// The pie sizes itself inside the plot, which is squared first.
void zkChart::setUpFixedPieChartBounds()
{
    makeSquareBounds(mPlotBounds);
    mChart->setPlotBounds(mPlotBounds);
    mChart->setUp();
    if (isChartError())
        return;
    std::copy_n(mChart->getGraphBounds(), 4, mGraphBounds);
}

// The pie's labels take room from the graph area; the passes stop once the plot moves less
// than two points on every side, or after the fifth.
void zkChart::setUpVariablePieChartBounds()
{
    constexpr int kMaxPasses = 5;
    constexpr float kSettled = 2.0f;
    float previous[4] = {0, 0, 0, 0};
    for (int pass = 1; pass <= kMaxPasses; ++pass) {
        mChart->setGraphBounds(mGraphBounds);
        mChart->setUp();
        if (isChartError())
            return;
        std::copy_n(mChart->getPlotBounds(), 4, mPlotBounds);
        if (isPlotAreaTooSmall() || pass == kMaxPasses)
            return;
        bool settled = true;
        for (int k = 0; k < 4; ++k)
            settled = settled && std::fabs(mPlotBounds[k] - previous[k]) < kSettled;
        if (settled)
            return;
        std::copy_n(mPlotBounds, 4, previous);
    }
}

void zkChart::setUpBackground()
{
    if (!mBackgroundManager)
        return;
    for (short plane : getBackgroundPlanes()) {
        mBackgroundManager->setUp(mChart.get(), plane);
        if (isBackgroundError())
            return;
    }
}

void zkChart::setUpBackgroundLayer(zkLayerManager* layerManager)
{
    if (!mBackgroundManager)
        return;
    for (short plane : getBackgroundPlanes()) {
        mBackgroundManager->setUpLayer(layerManager, plane);
        if (isBackgroundError())
            return;
    }
}

void zkChart::setUpGridLayer(zkLayerManager* layerManager)
{
    if (!mGridManager)
        return;
    const long plane = mChart->hasDepth() ? kAllPlaneIndices : kXYPlaneIndex;
    mGridManager->setUpLayer(layerManager, static_cast<short>(plane));
    isGridError();
}

// Backgrounds, grids and axes first, then the kind's own layers; front grids, axes and
// opposite walls then move over the rest.
void zkChart::setUpLayers(zkLayerManager* layerManager)
{
    if (layerManager == nullptr)
        return;
    layerManager->setCurrentObjectIndex(getIndex());
    if (!hasChart())
        return;
    setUpBackgroundLayer(layerManager);
    if (isError())
        return;
    setUpGridLayer(layerManager);
    if (isError())
        return;
    setUpAxisLayer(layerManager);
    if (isError())
        return;
    setUpChartLayers(layerManager);
    if (isError())
        return;
    setUpLegendLayer(layerManager);
    if (isError())
        return;
    setUpTitleLayer(layerManager);
}

void zkChart::setUpAxisLayer(zkLayerManager* layerManager)
{
    if (!mAxisManager)
        return;
    mAxisManager->setUpLayer(layerManager);
    isAxisError();
}

void zkChart::setUpChartLayers(zkLayerManager* layerManager)
{
    mChart->setUpLayers(layerManager);
    if (isChartError())
        return;
    if (mGridManager)
        mGridManager->reorderLayers(layerManager);
    if (mAxisManager)
        mAxisManager->reorderLayers(layerManager);
    if (mBackgroundManager)
        mBackgroundManager->reorderLayers(layerManager);
}
