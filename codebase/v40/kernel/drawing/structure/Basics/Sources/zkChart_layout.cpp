// The room a chart gives its title: measured, placed inside the plot area or outside the
// graph area, and layered after the chart's own layers.
#include "zkChart.h"

#include "zkLayerManager.h"
#include "zkTitle.h"

bool zkChart::hasTitleInside() const { return mTitle && mTitle->getDoPlaceInside(); }
bool zkChart::hasTitleOutside() const { return mTitle && !mTitle->getDoPlaceInside(); }

void zkChart::setUpTitleDimension()
{
    if (!mTitle)
        return;
    mTitle->setUpDimension();
    isTitleError();
}

// Inside, the title takes its room from the plot area less the graph margins. Outside with a
// variable plot area it takes it from the chart's edge; with a fixed plot area the chart
// grows around it.
void zkChart::setUpTitlePosition()
{
    if (!mTitle)
        return;
    if (mTitle->getDoPlaceInside()) {
        shrink(mPlotBounds, mGraphMargins, mInnerBounds);
        mTitle->setUpPositionInside(mPlotBounds, mInnerBounds);
        shrink(mInnerBounds, mInnerMargins, mInnerBounds);
    } else if (!mHasFixedPlotArea) {
        shrink(mChartBounds, mChartMargins, mGraphBounds);
        mTitle->setUpPositionOutside1(mViewBounds, mGraphMargins, mGraphBounds);
    } else {
        grow(mGraphBounds, mGraphMargins, mChartBounds);
        mTitle->setUpPositionOutside2(mPlotBounds, mViewBounds, mChartBounds);
        grow(mChartBounds, mChartMargins, mChartBounds);
    }
    isTitleError();
}

void zkChart::setUpTitleLayer(zkLayerManager* layerManager)
{
    if (!mTitle)
        return;
    mTitle->setUpLayer(layerManager);
    isTitleError();
}
