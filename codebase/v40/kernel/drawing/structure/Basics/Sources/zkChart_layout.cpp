// The room a chart gives its legend and its title: measured, placed inside the plot area or
// outside the graph area, with a gap between the two where they share a side, and layered
// after the chart's own layers.
#include "zkChart.h"

#include "zkAreaChart1D.h"
#include "zkBaseChart.h"
#include "zkChartBox.h"
#include "zkError.h"
#include "zkFillStyle.h"
#include "zkLayerManager.h"
#include "zkLegend.h"
#include "zkLegendItem.h"
#include "zkLineStyle.h"
#include "zkBorderStyle.h"
#include "zkSymbol.h"
#include "zkTitle.h"

#include <new>
#include <vector>

namespace {

constexpr short kNoSide = 0;
constexpr short kTopSide = 1;
constexpr short kBottomSide = 2;
constexpr short kLeftSide = 3;
constexpr short kRightSide = 4;

} // namespace

bool zkChart::hasTitleInside() const { return mTitle && mTitle->getDoPlaceInside(); }
bool zkChart::hasTitleOutside() const { return mTitle && !mTitle->getDoPlaceInside(); }
bool zkChart::hasLegendInside() const { return mLegend && mLegend->getDoPlaceInside(); }
bool zkChart::hasLegendOutside() const { return mLegend && !mLegend->getDoPlaceInside(); }

bool zkChart::measureTitle(bool placeNow)
{
    if (!mTitle)
        return true;
    setUpTitleDimension();
    return !isError() && placeTitleIf(placeNow);
}

bool zkChart::measureLegend(bool placeNow)
{
    if (!mLegend)
        return true;
    setUpLegendDimension();
    return !isError() && placeLegendIf(placeNow);
}

bool zkChart::placeTitleIf(bool place)
{
    if (place)
        setUpTitlePosition();
    return !isError();
}

bool zkChart::placeLegendIf(bool place)
{
    if (place)
        setUpLegendPosition();
    return !isError();
}

// Rows before columns: a legend top left and a title top centre share the top.
short zkChart::getCommonSide() const
{
    if (!mLegend || !mTitle)
        return kNoSide;
    const short a = mLegend->getLocation(), b = mTitle->getLocation();
    if (zkChartBox::isTopRow(a) && zkChartBox::isTopRow(b))
        return kTopSide;
    if (zkChartBox::isBottomRow(a) && zkChartBox::isBottomRow(b))
        return kBottomSide;
    if (zkChartBox::isLeftColumn(a) && zkChartBox::isLeftColumn(b))
        return kLeftSide;
    if (zkChartBox::isRightColumn(a) && zkChartBox::isRightColumn(b))
        return kRightSide;
    return kNoSide;
}

void zkChart::setUpTitleDimension()
{
    if (!mTitle)
        return;
    mTitle->setUpDimension();
    isTitleError();
}

// Inside, the title takes its room from the plot area less the graph margins; an inside
// legend follows one gap away. Outside with a variable plot area it takes its room from the
// chart's edge, and an outside legend on the same side follows one gap away instead of one
// margin; with a fixed plot area the chart grows around it.
void zkChart::setUpTitlePosition()
{
    if (!mTitle)
        return;
    const float* gap = mTitleLegendGaps;
    if (mTitle->getDoPlaceInside()) {
        shrink(mPlotBounds, mGraphMargins, mInnerBounds);
        mTitle->setUpPositionInside(mPlotBounds, mInnerBounds);
        if (!hasLegendInside()) {
            shrink(mInnerBounds, mInnerMargins, mInnerBounds);
        } else {
            const short side = getCommonSide();
            mInnerBounds[1] += side == kTopSide ? gap[1] : 0;
            mInnerBounds[3] -= side == kBottomSide ? gap[1] : 0;
            mInnerBounds[0] += side == kLeftSide ? gap[0] : 0;
            mInnerBounds[2] -= side == kRightSide ? gap[0] : 0;
        }
    } else if (!mHasFixedPlotArea) {
        shrink(mChartBounds, mChartMargins, mGraphBounds);
        mTitle->setUpPositionOutside1(mViewBounds, mGraphMargins, mGraphBounds);
        if (hasLegendOutside()) {
            const short side = getCommonSide();
            const float* m = mGraphMargins;
            mGraphBounds[1] += side == kTopSide ? gap[1] - m[1] : 0;
            mGraphBounds[3] -= side == kBottomSide ? gap[1] - m[3] : 0;
            mGraphBounds[0] += side == kLeftSide ? gap[0] - m[0] : 0;
            mGraphBounds[2] -= side == kRightSide ? gap[0] - m[2] : 0;
        }
    } else {
        if (!hasLegendOutside())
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

void zkChart::setUpLegendMarkerType()
{
    if (mLegend && mLegend->getMarkerType() == zkLegend::kMarkerTypeAutomatic)
        mLegend->setMarkerType(mChart->getDefaultLegendMarkerType());
}

void zkChart::setUpLegendDimension()
{
    if (!mLegend)
        return;
    setUpLegendMarkerType();
    setUpLegendTexts();
    if (isError())
        return;
    mLegend->setUpDimension();
    isLegendError();
}

// One candidate per series, or per slice of a pie's first series.
long zkChart::getNumOfLegendCandidates() const
{
    return mChart->getChartID() == kPieChart ? mChart->getNumOfItems(0)
                                             : mChart->getNumOfChartSeries();
}

// A slice needs a valid value, a series at least one valid item.
bool zkChart::hasLegendEntry(long index) const
{
    if (mChart->getChartID() == kPieChart)
        return mChart->isValidValue(0, 0, index);
    for (long item = 0; item < mChart->getNumOfItems(index); ++item) {
        if (mChart->isValidItem(index, item))
            return true;
    }
    return false;
}

void zkChart::setUpLegendTexts()
{
    if (!mLegend)
        return;
    try {
        std::vector<short> flags;
        for (long i = 0; i < getNumOfLegendCandidates(); ++i)
            flags.push_back(hasLegendEntry(i) ? 0 : 1);
        mLegend->setUpTexts(flags);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/setUpLegendTexts/1");
        return;
    }
    isLegendError();
}

// Entry k belongs to the k-th series (slice) with data and takes that series' styles.
void zkChart::setUpLegendMarkerAppearance()
{
    if (!mLegend || mLegend->getNumOfItems() == 0)
        return;
    long k = 0;
    for (long i = 0; i < getNumOfLegendCandidates() && k < mLegend->getNumOfItems(); ++i) {
        if (!hasLegendEntry(i))
            continue;
        if (zkLegendItem* item = mLegend->getNthItem(k))
            setUpLegendEntry(item, i);
        ++k;
    }
}

void zkChart::setUpLegendEntry(zkLegendItem* item, long s) const
{
    const short id = mChart->getChartID();
    if (item->hasArea()) {
        if (id == kScatterChart1D || id == kScatterChart2D) {
            const zkSymbol* symbol = mChart->getSymbol(s);
            if (symbol && symbol->hasSymbol()) {
                item->setBorderStroke(symbol->getBorderStroke());
                item->setBorderPaint(symbol->getBorderPaint());
                item->setFillPaint(symbol->getFillPaint());
            }
        } else if (id == kLineChart1D || id == kLineChart2D || id == kHighLowChart1D ||
                   id == kHighLowChart2D) {
            const zkLineStyle* line = mChart->getLineStyle(s);
            if (line && line->isVisible()) {
                item->setBorderStroke(line->getStroke());
                item->setBorderPaint(line->getPaint());
                item->setFillPaint(line->getPaint());
            }
        } else {
            // An area chart drawing lines along its values outlines its entry with the line
            // styles; every other kind outlines with its border styles.
            const auto* area = dynamic_cast<const zkAreaChart1D*>(mChart.get());
            const zkLineStyle* outline = mChart->getBorderStyle(s);
            if (area && area->getUseLineStyles())
                outline = mChart->getLineStyle(s);
            if (outline && outline->isVisible()) {
                item->setBorderStroke(outline->getStroke());
                item->setBorderPaint(outline->getPaint());
            }
            const zkFillStyle* fill = mChart->getFillStyle(s);
            if (fill && !fill->isTransparent())
                item->setFillPaint(fill->getPaint());
        }
    }
    if (item->hasLine()) {
        const bool circular = id == kPolarChart || id == kRadarChart;
        const zkLineStyle* line =
            circular ? static_cast<const zkLineStyle*>(mChart->getBorderStyle(s))
                     : mChart->getLineStyle(s);
        if (line) {
            item->setLineStroke(line->getStroke());
            item->setLinePaint(line->getPaint());
        }
    }
    if (item->hasSymbol())
        item->setSymbol(mChart->getSymbol(s));
}

// Inside, the legend takes its room from the inner area an inside title left (or from the
// plot area less the graph margins). Outside with a fixed plot area the chart grows around
// it, and an outside title on the same side follows one gap away; with a variable plot area
// it takes its room from the graph area the title left (or from the chart's edge).
void zkChart::setUpLegendPosition()
{
    if (!mLegend)
        return;
    setUpLegendMarkerAppearance();
    if (isError())
        return;
    if (mLegend->getDoPlaceInside()) {
        if (!hasTitleInside())
            shrink(mPlotBounds, mGraphMargins, mInnerBounds);
        mLegend->setUpPositionInside(mPlotBounds, mInnerBounds);
        shrink(mInnerBounds, mInnerMargins, mInnerBounds);
    } else if (mHasFixedPlotArea) {
        grow(mGraphBounds, mGraphMargins, mChartBounds);
        mLegend->setUpPositionOutside2(mPlotBounds, mViewBounds, mChartBounds);
        if (hasTitleOutside()) {
            const short side = getCommonSide();
            const float* gap = mTitleLegendGaps;
            mChartBounds[1] -= side == kTopSide ? gap[1] : 0;
            mChartBounds[3] += side == kBottomSide ? gap[1] : 0;
            mChartBounds[0] -= side == kLeftSide ? gap[0] : 0;
            mChartBounds[2] += side == kRightSide ? gap[0] : 0;
        } else {
            grow(mChartBounds, mChartMargins, mChartBounds);
        }
    } else {
        if (!hasTitleOutside())
            shrink(mChartBounds, mChartMargins, mGraphBounds);
        mLegend->setUpPositionOutside1(mViewBounds, mGraphMargins, mGraphBounds);
    }
    isLegendError();
}

void zkChart::setUpLegendLayer(zkLayerManager* layerManager)
{
    if (!mLegend)
        return;
    mLegend->setUpLayer(layerManager);
    isLegendError();
}
