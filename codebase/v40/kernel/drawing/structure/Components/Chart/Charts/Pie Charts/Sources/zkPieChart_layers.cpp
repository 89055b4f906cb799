// The drawing order of a pie with depth and the layers of the slices, their shadows and the
// labels.
#include "zkPieChart.h"

#include <algorithm>
#include <memory>
#include <new>
#include <utility>

#include "zkError.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkMath.h"
#include "zkPieChartExplodeManager.h"
#include "zkPieChartLabels.h"
#include "zkPieChartSlice_ABC.h"

using zkGRAPH::zkMath;

// A pie with depth is painted back to front: slices through 12 o'clock (the back point)
// first, then by how near their middle comes to the front, slices through 6 o'clock last.
void zkPieChart::setUpDrawingIndices()
{
    auto const n = static_cast<long>(mIndices.size());
    mDrawingIndices.resize(static_cast<std::size_t>(n));
    if (!hasDepth()) {
        for (long k = 0; k < n; ++k)
            mDrawingIndices[static_cast<std::size_t>(k)] = k;
        return;
    }
    std::vector<double> keys(static_cast<std::size_t>(n));
    for (long i = 0; i < n; ++i) {
        double const s = getNthStartAngleRad(i);
        double const e = getNthEndAngleRad(i);
        auto const k = static_cast<std::size_t>(i);
        if (s > e)
            keys[k] = 0.0;
        else if (s <= zkMath::kPi100 && e > zkMath::kPi100)
            keys[k] = 1.0;
        else
            keys[k] = (1.0 - zkMath::cos(getNthMidAngleRad(i))) / 2.0;
    }
    sortErrors(n, keys, mDrawingIndices);
}

short zkPieChart::getDrawingFlag(long slice) const
{
    if (mIndices.empty())
        return 0;
    long const item = getStyleSeries(slice);
    return static_cast<short>((hasFills(item) ? 1 : 0) + (hasBorders(item) ? 2 : 0));
}

// Whether a depth explode lifts some slice by more than half a point while a slice's rim
// is drawn in two parts: then the top of that slice is drawn in two parts as well.
bool zkPieChart::doSplitTopArea() const
{
    if (!mExplodes || !mExplodes->hasDepthExplodes())
        return false;
    long const n = getNumOfSlices();
    bool split = false;
    for (long k = 0; k < n && !split; ++k) {
        std::unique_ptr<const zkGRAPH::zkPieChartSlice_ABC> made;
        split = sliceAt(static_cast<std::size_t>(k), made)->doSplitArc();
    }
    if (!split)
        return false;
    for (long i = 0; i < n; ++i) {
        double const depth = hasDepth() ? getNthPieDepthDC(i) : 0.0;
        if (depth * 0.01 * mExplodes->getNthDepthRelativeOffset(i) > 0.5)
            return true;
    }
    return false;
}

void zkPieChart::setUpPlotClipRect() { zkBaseChart::setUpPlotClipRect(); }

void zkPieChart::setUpLayers(zkLayerManager* layers)
{
    if (makesSlicesInTheirLayer()) {
        deleteSlices();
        mHasSlices = true;
    } else {
        setUpItems();
    }
    if (isError())
        return;
    setUpPlotClipRect();
    if (getHasShadow()) {
        setUpShadowClipRect();
        addSliceShadows(layers);
        if (isError())
            return;
    }
    addSlices(layers);
    if (isError())
        return;
    addLabels(layers);
}

void zkPieChart::addSliceShadows(zkLayerManager* layers) { addSliceLayer(layers, true); }

void zkPieChart::addSlices(zkLayerManager* layers) { addSliceLayer(layers, false); }

// The slice of a pie with depth whose rim holds both turning points is drawn once more after
// all others, as its front part. A slice made here goes as soon as its shapes are in the
// layer, before the next is made: the slices never all take their room at once, beside the
// shapes they give, and the next slice takes the room the last one left. The items stay the
// chart's all the same: asked for later, they are made again (getSlices).
void zkPieChart::addSliceLayer(zkLayerManager* layers, bool shadows)
{
    try {
        zkLayer_OLD layer(shadows ? zkLayer_OLD::kSeriesPieShadows : zkLayer_OLD::kSeriesPies, 0,
                          shadows ? getShadowClipRect() : getPlotClipRect());
        std::vector<long> flags = {0, mOutlineFlag, 0, 0};
        bool const split = !shadows && hasDepth() && doSplitTopArea();
        long last = -1;
        auto const count = static_cast<std::size_t>(getNumOfSlices());
        // A flat slice gives its layer one shape at most: room for them all at once.
        if (!hasDepth())
            layer.reserveShapes(static_cast<long>(count));
        for (std::size_t k = 0; k < count; ++k) {
            long const i = mDrawingIndices[k];
            std::unique_ptr<const zkGRAPH::zkPieChartSlice_ABC> made;
            const zkGRAPH::zkPieChartSlice_ABC* slice = sliceAt(k, made);
            flags[0] = getDrawingFlag(i);
            if (shadows) {
                slice->addToLayer(layer, getBorderStroke(0, i), getOutlineStroke(0, i),
                                  getShadow(0, i), flags);
                continue;
            }
            bool const splitArc = hasDepth() && slice->doSplitArc();
            flags[3] = split && splitArc ? 1 : 0;
            if (splitArc)
                last = static_cast<long>(k);
            slice->addToLayer(layer, getBorderStroke(0, i), getOutlineStroke(0, i),
                              getBorderPaint(0, i), getOutlinePaint(0, i), getFillPaint(0, i),
                              flags);
            if (!splitArc)
                releaseSlice(k);
        }
        if (last >= 0) {
            long const i = mDrawingIndices[static_cast<std::size_t>(last)];
            flags = {getDrawingFlag(i), mOutlineFlag, 1, split ? 1 : 0};
            std::unique_ptr<const zkGRAPH::zkPieChartSlice_ABC> made;
            sliceAt(static_cast<std::size_t>(last), made)
                ->addToLayer(layer, getBorderStroke(0, i), getOutlineStroke(0, i),
                             getBorderPaint(0, i), getOutlinePaint(0, i), getFillPaint(0, i),
                             flags);
        }
        if (!shadows)
            releaseSlices();
        if (isError(layer) || layer.isEmpty())
            return;
        layers->addLayer(std::move(layer));
        isError(layers);
    } catch (const std::bad_alloc&) {
        if (!shadows)
            releaseSlices();
        setError(zkError::kOutOfMemory,
                 std::wstring(kClassName) + (shadows ? L"/addSliceShadows/1" : L"/addSlices/1"));
    }
}

// The slices' layer is their last reader: each slice goes once its shapes are in it, so that
// the shapes of the slices after it take its room, but a slice whose rim is drawn in two parts,
// which may be added again as its front part after all others.
void zkPieChart::releaseSlice(std::size_t k)
{
    if (k >= mSlices.size())
        return;
    delete mSlices[k];
    mSlices[k] = nullptr;
}

// The items are let go of, not deleted: they are made again when asked for.
void zkPieChart::releaseSlices() const
{
    for (zkGRAPH::zkPieChartSlice_ABC* slice : mSlices)
        delete slice;
    std::vector<zkGRAPH::zkPieChartSlice_ABC*>().swap(mSlices);
}

void zkPieChart::addLabels(zkLayerManager* layers)
{
    if (!getHasLabel() && !mLabels)
        return;
    if (!mLabels)
        return;
    try {
        setUpLabelClipRect();
        zkLayer_OLD layer(zkLayer_OLD::kSeriesLabels, 0, getLabelClipRect());
        mLabels->addToLayer(layer);
        if (isLabelsError() || isError(layer) || layer.isEmpty())
            return;
        layers->addLayer(std::move(layer));
        isError(layers);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/addLabels/1");
    }
}
