// Where the bars of a category bar chart lie: bar width and gaps from the category axis, the
// rectangles side by side or stacked, and one item per drawn bar.
#include "zkBarChart1D.h"

#include <cmath>

#include "zkAlignment.h"
#include "zkAxisScaling.h"
#include "zkBarChartItem2D.h"
#include "zkBarChartItem3D.h"
#include "zkError.h"
#include "zkMath.h"
#include "zkPaint_OLD.h"
#include "zkTexturePaint_OLD.h"

// The result can be ignored here because a failure is already recorded on the chart. This must run
// before the items are made, since they read the bar width, the gaps and the depth.
void zkBarChart1D::setUpBarDimensions()
{
    measureBarDimensions(getMaxNumOfItems(), L"/setUpBarDimensions/1");
}

bool zkBarChart1D::measureBarDimensions(long categories, const wchar_t* location)
{
    if (!measureBars(*this, categories, location, mCategoryGapPercent, mSeriesGapPercent,
                     mBarWidthDC, mCategoryGapDC, mSeriesGapDC))
        return false;
    // With relative depth the depth follows the bar width, so it has to be renewed after each
    // measurement. A width of 20 at 100 percent gives about 14.14 both ways, a diagonal of 20.
    // Without it, the depth set elsewhere is left alone.
    if (mUseRelativeDepth) {
        // Drawn on the 45-degree diagonal: 0.007071 is 0.01 times cos 45 degrees.
        float const d = static_cast<float>(double(mBarWidthDC) * 0.007071 * mDepthPercent);
        setDepth(d, d);
    }
    return true;
}

bool zkBarChart1D::measureBars(zkBaseChart& chart, float categoryGapPercent,
                               float seriesGapPercent, float& width, float& categoryGap,
                               float& seriesGap)
{
    return measureBars(chart, chart.getMaxNumOfItems(), L"/setUpBarDimensions/1",
                       categoryGapPercent, seriesGapPercent, width, categoryGap, seriesGap);
}

bool zkBarChart1D::measureBars(zkBaseChart& chart, long m, const wchar_t* location,
                               float categoryGapPercent, float seriesGapPercent, float& width,
                               float& categoryGap, float& seriesGap)
{
    long const n = chart.getNumOfChartSeries();
    double const gc = categoryGapPercent;
    double const gs = seriesGapPercent;
    // The axis length is counted in bar widths: one per bar, one category gap per category and n -
    // 1 series gaps within each category. For 4 categories and 2 series with gaps of 100 and 0
    // percent this is 8 + 4 + 0 = 12 units. Stacked with a series gap of -100 percent, 3 series
    // give 12 + 4 - 8 = 8 units, as if there were one series.
    float const units = static_cast<float>(double(m) * double(n)) +
                        static_cast<float>(double(m) * 0.01 * gc) +
                        static_cast<float>(double(n - 1) * 0.01 * double(m) * gs);
    // There is nothing to divide by without categories, or when negative gaps use up the whole
    // width, as with one series and a category gap of -100 percent. The output values are then
    // left unchanged.
    if (units < zkGRAPH::zkMath::kEpsilon) {
        chart.setError(zkError::kDivisionByZero, chart.getClassName() + location);
        return false;
    }
    double f = 1.0;
    // The axis may span more or fewer intervals than there are categories. With 4 categories on an
    // axis from 0 to 8, the factor is 0.5 and the bars are half as wide. Without a scaling, or
    // with an extent near zero, the categories are taken to fill the axis.
    if (const zkAxisScaling* scaling = chart.getIntervalScaling()) {
        double const extent = scaling->getMaxUC() - scaling->getMinUC();
        if (std::fabs(extent) > 1e-10)
            f = double(m) / extent;
    }
    // With 12 units on an axis 240 long and a factor of 1, the width is 20, a category gap of 100
    // percent is 20 and a series gap of 0 percent is 0.
    width = static_cast<float>(double(chart.getIntervalAxisLengthDC()) * f / units);
    categoryGap = static_cast<float>(gc * 0.01 * width);
    seriesGap = static_cast<float>(gs * 0.01 * width);
    return true;
}

float zkBarChart1D::getIntervalOffsetDC(long series, long item) const
{
    return getIntervalOffsetDC(getNumOfChartSeries(), series, item, mCategoryGapDC, mSeriesGapDC,
                               mBarWidthDC);
}

// Half a category gap comes before the first bar, so each group sits centred in its interval. With
// 2 series, width 20, category gap 20 and no series gap, series 1 of item 2 begins at 2.5 * 20 + 5
// * 20 = 150. With a series gap of minus one width, the series terms cancel out and all series of
// an item start at the same place, which is how stacks line up.
float zkBarChart1D::getIntervalOffsetDC(long n, long series, long item, float categoryGap,
                                        float seriesGap, float width)
{
    return (static_cast<float>(item) + 0.5f) * categoryGap +
           static_cast<float>((n - 1) * item + series) * seriesGap +
           static_cast<float>(n * item + series) * width;
}

// Category 0 starts at interval value 0. A chart that overrides this moves all its bars, since
// setUpIntervalEdges measures every offset from here.
double zkBarChart1D::getIntervalOriginUC() const { return 0.0; }

// Every category has a place here. An override that returns false keeps an item from being made in
// the set-up and from being drawn.
bool zkBarChart1D::hasIntervalPlace(long, long) const { return true; }

float zkBarChart1D::getXDepthOffsetDC(long, long) const { return 0.0f; }

float zkBarChart1D::getYDepthOffsetDC(long, long) const { return 0.0f; }

void zkBarChart1D::deleteItems() { deleteItems(mBarItems); }

void zkBarChart1D::createItems() { createItems(*this, mBarItems); }

void zkBarChart1D::deleteBarVectors()
{
    deleteBarVectors(mBarLeftDC, mBarTopDC, mBarRightDC, mBarBottomDC);
}

void zkBarChart1D::createBarVectors()
{
    createBarVectors(*this, mBarLeftDC, mBarTopDC, mBarRightDC, mBarBottomDC);
}

// The vector owns its items through plain pointers. Null slots are harmless to delete, and
// clearing the vector afterwards makes a second call do nothing.
void zkBarChart1D::deleteItems(std::vector<zkBarChartItem*>& items)
{
    for (zkBarChartItem* item : items)
        delete item;
    items.clear();
}

void zkBarChart1D::createItems(zkBaseChart& chart, std::vector<zkBarChartItem*>& items)
{
    // The old items have to be deleted before assign overwrites their pointers, or they would
    // leak.
    deleteItems(items);
    try {
        items.assign(static_cast<std::size_t>(chart.getNumOfChartSeries() * chart.getMaxNumOfItems()),
                     nullptr);
    } catch (...) {
        items.clear();
        chart.setError(zkError::kOutOfMemory, chart.getClassName() + L"/createItems/1");
    }
}

void zkBarChart1D::deleteBarVectors(std::vector<float>& left, std::vector<float>& top,
                                    std::vector<float>& right, std::vector<float>& bottom)
{
    left.clear();
    top.clear();
    right.clear();
    bottom.clear();
}

void zkBarChart1D::createBarVectors(zkBaseChart& chart, std::vector<float>& left,
                                    std::vector<float>& top, std::vector<float>& right,
                                    std::vector<float>& bottom)
{
    deleteBarVectors(left, top, right, bottom);
    try {
        auto const size =
            static_cast<std::size_t>(chart.getNumOfChartSeries() * chart.getMaxNumOfItems());
        left.assign(size, 0.0f);
        top.assign(size, 0.0f);
        right.assign(size, 0.0f);
        bottom.assign(size, 0.0f);
    } catch (...) {
        // The four vectors are filled together or emptied together, so a size check on one of
        // them, as in getSymbolCenterDC, holds for all.
        deleteBarVectors(left, top, right, bottom);
        chart.setError(zkError::kOutOfMemory, chart.getClassName() + L"/createBarVectors/1");
    }
}

// The extent along the category axis; rect is left, top, right, bottom.
void zkBarChart1D::setUpIntervalEdges(long series, long item, float* rect) const
{
    // The interval scaling must exist, which prepareBarItems makes sure of. Only the two edges
    // along the category axis are written; the caller fills in the other two.
    float const origin = getIntervalScaling()->mapValue(getIntervalOriginUC());
    float const offset = getIntervalOffsetDC(series, item);
    if (!getIsHorizontal()) {
        if (!getDoReverseXScaling()) {
            rect[0] = origin + offset;
            rect[2] = rect[0] + mBarWidthDC;
        } else {
            // On a reversed axis the offset runs towards smaller coordinates, so the bar begins at
            // its right edge. With origin 300, offset 30 and width 20 it spans 250 to 270, and
            // left stays smaller than right.
            rect[2] = origin - offset;
            rect[0] = rect[2] - mBarWidthDC;
        }
    } else if (!getDoReverseYScaling()) {
        rect[1] = origin + offset;
        rect[3] = rect[1] + mBarWidthDC;
    } else {
        rect[3] = origin - offset;
        rect[1] = rect[3] - mBarWidthDC;
    }
}

// The extent along the value axis of a bar from the reference line to its value.
void zkBarChart1D::setUpBarRect(long series, long item, float* rect) const
{
    const zkAxisScaling* values = getValueScaling();
    double const r = getReferenceValue();
    double const v = getValue(series, 1, item);
    float const base = values->mapValue(r);
    float const end = values->mapValue(v);
    // A value equal to the reference counts as above and gives a rectangle of no length.
    bool const above = v >= r;
    setUpIntervalEdges(series, item, rect);
    if (!getIsHorizontal()) {
        // The value end is up (smaller y) exactly when the y scaling is reversed.
        bool const endUp = getDoReverseYScaling() == above;
        rect[1] = endUp ? end : base;
        rect[3] = endUp ? base : end;
    } else {
        bool const endRight = getDoReverseXScaling() != above;
        rect[0] = endRight ? base : end;
        rect[2] = endRight ? end : base;
    }
}

short zkBarChart1D::getBarDirection(long series, long item) const
{
    return getSideDirection(getValue(series, 1, item) >= getReferenceValue());
}

// The direction follows the same comparisons as setUpBarRect and points from the base of the bar
// to its value end. The two must change together.
short zkBarChart1D::getSideDirection(bool above) const
{
    if (!getIsHorizontal())
        return getDoReverseYScaling() == above ? zkAlignment::kBarDirectionTop
                                               : zkAlignment::kBarDirectionBottom;
    return getDoReverseXScaling() != above ? zkAlignment::kBarDirectionRight
                                           : zkAlignment::kBarDirectionLeft;
}

void zkBarChart1D::createItem(long series, long item, const float* rect)
{
    // The slot must exist, so prepareBarItems has to succeed first. The rectangle is copied into
    // the vectors because symbols still need it after the item has been drawn and deleted.
    auto const index = static_cast<std::size_t>(series * getMaxNumOfItems() + item);
    mBarLeftDC[index] = rect[0];
    mBarTopDC[index] = rect[1];
    mBarRightDC[index] = rect[2];
    mBarBottomDC[index] = rect[3];
    calculateImageStackValueDC(series, item);
    short const direction = getBarDirection(series, item);
    delete mBarItems[index];
    // The slot is cleared before the new item is built, so an exception from the constructor
    // cannot leave a pointer to a deleted item behind.
    mBarItems[index] = nullptr;
    if (hasDepth())
        mBarItems[index] = new zkBarChartItem3D(getUserSettings(), rect, direction,
                                                getBarStyle(series), getDepthInfo(), 0.0f, 0.0f,
                                                mBarShape);
    else
        mBarItems[index] =
            new zkBarChartItem2D(getUserSettings(), rect, direction, getBarStyle(series));
}

// Fresh items and rectangles; false when there is nothing to place or no place for it.
bool zkBarChart1D::prepareBarItems()
{
    // Items come first, and a failure there stops before the rectangles are made. An error that
    // the chart already carries also ends the set-up here, with the slots still null.
    createItems();
    if (isError())
        return false;
    createBarVectors();
    // Without both scalings (no axes yet) no bar has a place: the chart stays without bars.
    return !isError() && getNumOfChartSeries() >= 1 && getIntervalScaling() && getValueScaling();
}

void zkBarChart1D::setUpBarItems()
{
    if (!prepareBarItems())
        return;
    long const n = getNumOfChartSeries();
    for (long s = 0; s < n; ++s) {
        for (long i = 0; i < getNumOfItems(s); ++i) {
            // A skipped item keeps its null slot and a rectangle of zeros. Values equal to the
            // reference do get an item; isDrawnValue leaves them out later.
            if (!isValidValue(s, 1, i) || !hasIntervalPlace(s, i))
                continue;
            float rect[4] = {0, 0, 0, 0};
            setUpBarRect(s, i, rect);
            createItem(s, i, rect);
        }
    }
}

void zkBarChart1D::setUpStackedBarItems()
{
    if (!prepareBarItems())
        return;
    long const n = getNumOfChartSeries();
    const zkAxisScaling* values = getValueScaling();
    double const r = getReferenceValue();
    bool const horizontal = getIsHorizontal();
    // Which side of the rectangle the running end of a positive section is on.
    bool const positiveEndFirst = horizontal ? getDoReverseXScaling() : getDoReverseYScaling();
    for (long i = 0; i < getMaxNumOfItems(); ++i) {
        // Both stack ends start at the reference line for each item, and the two sides then grow
        // independently.
        float positive = values->mapValue(r);
        float negative = positive;
        for (long s = 0; s < n; ++s) {
            // Skipping a section leaves both stack ends where they are, so the next valid section
            // joins on without a gap.
            if (i >= getNumOfItems(s) || !isValidValue(s, 1, i) || !hasIntervalPlace(s, i))
                continue;
            // This is the cumulated value where the section ends, not the length of the section.
            // Its place relative to the reference decides which stack end it extends.
            double const c =
                getIsProportional() ? getProportionalValue(s, i) : getStackedValue(s, i);
            float const end = values->mapValue(c);
            float& stackEnd = c >= r ? positive : negative;
            // The section runs from the stack's end on its side to the new end; the smaller
            // coordinate comes first in the rectangle.
            bool const endFirst = positiveEndFirst == (c >= r);
            // Suppose y scaling is reversed, the reference 0 lies at 200, each unit takes 10, and
            // the cumulated values are 3, 5 and -1. The sections then span 170 to 200, 150 to 170
            // and, on the other side, 200 to 210.
            float const low = endFirst ? end : stackEnd;
            float const high = endFirst ? stackEnd : end;
            // The stack end may only move after both edges are taken. As it is a reference, this
            // updates the running end of the chosen side for the next series.
            stackEnd = end;
            float rect[4] = {0, 0, 0, 0};
            setUpIntervalEdges(s, i, rect);
            if (horizontal) {
                rect[0] = low;
                rect[2] = high;
            } else {
                rect[1] = low;
                rect[3] = high;
            }
            createItem(s, i, rect);
        }
    }
}

// Split colours use two styles per series, the even one at or above the reference and the odd one
// below it. Series 1 then uses style 2 or 3; without split colours it uses style 1.
long zkBarChart1D::getStyleIndex(long series, long item) const
{
    if (!mDoSplitColors)
        return series;
    return getValue(series, 1, item) < getReferenceValue() ? 2 * series + 1 : 2 * series;
}

void zkBarChart1D::calculateImageStackValueDC(long series, long item)
{
    // The paint is looked up by the same style index as in drawItem, so the texture adjusted here
    // is the one the bar is filled with.
    zkPaint_OLD* paint = getFillPaint(getStyleIndex(series, item), item);
    if (!paint || paint->getID() != zkPaint_OLD::kTexture)
        return;
    auto* texture = dynamic_cast<zkTexturePaint_OLD*>(paint);
    const zkAxisScaling* values = getValueScaling();
    if (!texture || !texture->hasStackValueUC() || !values)
        return;
    // The stack value is turned into a length on the value axis by subtracting the position of 0.
    // If 0 lies at 200 and the stack value at 175, the length is 25; the absolute value keeps it
    // positive whichever way the axis runs.
    texture->setStackValueDC(
        std::fabs(values->mapValue(texture->getStackValueUC()) - values->mapValue(0.0)));
}

// Unlike isDrawnValue, this does not ask whether the item has a place on the interval axis; it
// looks at the value alone.
bool zkBarChart1D::isValidBarValue(long series, long item) const
{
    return isValidValue(series, 1, item) &&
           std::fabs(getValue(series, 1, item) - getReferenceValue()) > zkGRAPH::zkMath::kEpsilon;
}

// No bar is hidden by its value here, so the result is true for any series and item, even invalid
// ones. Validity has to be tested separately.
bool zkBarChart1D::isVisibleBarValue(long, long) const { return true; }
