// The bars of the histogram: their width and gaps, the rectangles side by side or stacked,
// and the bars, bar shadows and bar symbols on their layers.
#include "zkHistogram.h"

#include <cmath>

#include "zkAxisScaling.h"
#include "zkBarChart1D.h"
#include "zkError.h"
#include "zkLayer_OLD.h"
#include "zkQuad2D.h"
#include "zkSeriesLayers.h"
#include "zkSeriesSymbolLayer.h"

// One class fills one interval of the axis; a depth, if any, lies on the 45-degree diagonal
// (0.007071 is 0.01 times cos 45 degrees).
void zkHistogram::setUpBarDimensions()
{
    if (!zkBarChart1D::measureBars(*this, mCategoryGapPercent, mSeriesGapPercent, mBarWidthDC,
                                   mCategoryGapDC, mSeriesGapDC))
        return;
    if (mUseRelativeDepth) {
        float const d = static_cast<float>(double(mBarWidthDC) * 0.007071 * mDepthPercent);
        setDepth(d, d);
    }
}

void zkHistogram::deleteBarVectors()
{
    zkBarChart1D::deleteBarVectors(mBarLeftDC, mBarTopDC, mBarRightDC, mBarBottomDC);
}

void zkHistogram::createBarVectors()
{
    zkBarChart1D::createBarVectors(*this, mBarLeftDC, mBarTopDC, mBarRightDC, mBarBottomDC);
}

float zkHistogram::getIntervalOffsetDC(long s, long i) const
{
    return zkBarChart1D::getIntervalOffsetDC(getNumOfChartSeries(), s, i, mCategoryGapDC,
                                             mSeriesGapDC, mBarWidthDC);
}

float zkHistogram::getXDepthOffsetDC(long, long) const { return 0.0f; }

float zkHistogram::getYDepthOffsetDC(long, long) const { return 0.0f; }

// A horizontal histogram on a plain interval axis starts at the top of the plot.
void zkHistogram::setUpIntervalEdges(long s, long i, float* rect) const
{
    float const x0 = getIntervalScaling()->mapValue(0.0);
    float const o = getIntervalOffsetDC(s, i);
    if (!getIsHorizontal()) {
        if (!getDoReverseXScaling()) {
            rect[0] = x0 + o;
            rect[2] = rect[0] + mBarWidthDC;
        } else {
            rect[2] = x0 - o;
            rect[0] = rect[2] - mBarWidthDC;
        }
    } else if (!getDoReverseYScaling()) {
        rect[1] = getPlotBounds()[1] + o;
        rect[3] = rect[1] + mBarWidthDC;
    } else {
        rect[3] = x0 - o;
        rect[1] = rect[3] - mBarWidthDC;
    }
}

namespace {

// Puts a bar's value end p and its base r into the rectangle: which edge holds which depends
// on the side of the reference the value lies on and on the direction of the value axis.
void setValueEdges(float* rect, bool horizontal, bool reversed, bool atOrAbove, float p, float r)
{
    bool const valueFirst = atOrAbove == reversed;
    float const first = valueFirst ? p : r;
    float const second = valueFirst ? r : p;
    if (horizontal) {
        rect[0] = first;
        rect[2] = second;
    } else {
        rect[1] = first;
        rect[3] = second;
    }
}

} // namespace

void zkHistogram::setUpBarVectors()
{
    double const ref = getReferenceValue();
    float const r = getValueScaling()->mapValue(ref);
    createBarVectors();
    if (isError())
        return;
    bool const horizontal = getIsHorizontal();
    bool const reversed = horizontal ? getDoReverseXScaling() : getDoReverseYScaling();
    const zkAxisScaling* values = horizontal ? getXScaling() : getYScaling();
    for (long s = 0; s < getNumOfChartSeries(); ++s) {
        for (long i = 0; i < getNumOfItems(s); ++i) {
            if (!isValidValue(s, 1, i))
                continue;
            double const v = getValue(s, 1, i);
            float rect[4];
            setUpIntervalEdges(s, i, rect);
            setValueEdges(rect, horizontal, reversed, v >= ref, values->mapValue(v), r);
            auto const k = static_cast<std::size_t>(getBarIndex(s, i));
            mBarLeftDC[k] = rect[0];
            mBarTopDC[k] = rect[1];
            mBarRightDC[k] = rect[2];
            mBarBottomDC[k] = rect[3];
        }
    }
}

// Every bar of a class starts where the previous bar on its side of the reference ended.
void zkHistogram::setUpStackedBarVectors()
{
    double const ref = getReferenceValue();
    createBarVectors();
    if (isError())
        return;
    bool const horizontal = getIsHorizontal();
    bool const reversed = horizontal ? getDoReverseXScaling() : getDoReverseYScaling();
    const zkAxisScaling* values = horizontal ? getXScaling() : getYScaling();
    for (long i = 0; i < getMaxNumOfItems(); ++i) {
        float pos = values->mapValue(ref);
        float neg = pos;
        for (long s = 0; s < getNumOfChartSeries(); ++s) {
            if (i >= getNumOfItems(s) || !isValidValue(s, 1, i))
                continue;
            double const v = getStackedValue(s, i);
            float const p = values->mapValue(v);
            float& edge = v >= ref ? pos : neg;
            float rect[4];
            setUpIntervalEdges(s, i, rect);
            setValueEdges(rect, horizontal, reversed, v >= ref, p, edge);
            edge = p;
            auto const k = static_cast<std::size_t>(getBarIndex(s, i));
            mBarLeftDC[k] = rect[0];
            mBarTopDC[k] = rect[1];
            mBarRightDC[k] = rect[2];
            mBarBottomDC[k] = rect[3];
        }
    }
}

short zkHistogram::calculateBarDirection(long s, long i, double ref) const
{
    bool const atOrAbove = getValue(s, 1, i) >= ref;
    if (!getIsHorizontal())
        return atOrAbove != getDoReverseYScaling() ? kBottom : kTop;
    return atOrAbove != getDoReverseXScaling() ? kRight : kLeft;
}

bool zkHistogram::isValidRect(const float* rect) const
{
    return getIsHorizontal() ? std::fabs(rect[0] - rect[2]) > 0.001f
                             : std::fabs(rect[1] - rect[3]) > 0.001f;
}

void zkHistogram::getBarRect(long s, long i, float* rect) const
{
    auto const k = static_cast<std::size_t>(getBarIndex(s, i));
    if (k >= mBarLeftDC.size()) {
        rect[0] = rect[1] = rect[2] = rect[3] = 0.0f;
        return;
    }
    rect[0] = mBarLeftDC[k];
    rect[1] = mBarTopDC[k];
    rect[2] = mBarRightDC[k];
    rect[3] = mBarBottomDC[k];
}

bool zkHistogram::hasBar(long s, long i) const
{
    if (!isValidValue(s, 1, i))
        return false;
    float rect[4];
    getBarRect(s, i, rect);
    return isValidRect(rect);
}

void zkHistogram::addSingleBar2D(zkLayer_OLD& layer, long s, long i, const float* rect)
{
    zkQuad2D quad(getUserSettings());
    quad.setRect(rect);
    if (hasBorders(s)) {
        quad.setBorderStroke(getBorderStroke(s, i));
        quad.setBorderPaint(getBorderPaint(s, i));
    }
    if (hasFills(s))
        quad.setFillPaint(getFillPaint(s, i));
    layer.addQuad(quad);
}

void zkHistogram::addSingleBar3D(zkLayer_OLD&, long, long, const float*) {}

void zkHistogram::addSingleBarShadow2D(zkLayer_OLD& layer, long s, long i, const float* rect)
{
    zkQuad2D quad(getUserSettings());
    quad.setRect(rect);
    if (hasBorderShadows(s)) {
        quad.setBorderStroke(getBorderStroke(s, i));
        quad.setBorderPaint(getShadowPaint(s, i));
    }
    if (hasFillShadows(s))
        quad.setFillPaint(getShadowPaint(s, i));
    layer.addQuad(quad);
}

void zkHistogram::addSingleBarShadow3D(zkLayer_OLD& layer, long s, long i, const float* rect)
{
    addSingleBarShadow2D(layer, s, i, rect);
}

void zkHistogram::addBarLayer(zkLayerManager* layers, long s, bool shadow)
{
    try {
        float offsets[2] = {0.0f, 0.0f};
        if (shadow)
            getShadowOffsets(s, offsets);
        zkLayer_OLD layer(shadow ? zkLayer_OLD::kSeriesBarShadows : zkLayer_OLD::kSeriesBars, s,
                          shadow ? getShadowClipRect() : getPlotClipRect());
        for (long i = 0; i < getNumOfItems(s); ++i) {
            if (!hasBar(s, i))
                continue;
            float rect[4];
            getBarRect(s, i, rect);
            rect[0] += offsets[0];
            rect[2] += offsets[0];
            rect[1] += offsets[1];
            rect[3] += offsets[1];
            if (shadow)
                addSingleBarShadow2D(layer, s, i, rect);
            else
                addSingleBar2D(layer, s, i, rect);
            if (isError(layer))
                return;
        }
        zkSeriesLayers::handOver(*this, layers, layer);
    } catch (...) {
        setError(zkError::kOutOfMemory,
                 getClassName() + (shadow ? L"/addBarShadows/1" : L"/addBars/1"));
    }
}

void zkHistogram::addBars(zkLayerManager* layers, long s) { addBarLayer(layers, s, false); }

void zkHistogram::addBarShadows(zkLayerManager* layers, long s) { addBarLayer(layers, s, true); }

void zkHistogram::addBars(zkLayerManager* layers)
{
    if (zkSeriesLayers::forEachSeries(*this, [&](long s) { addBars(layers, s); }))
        return;
    if (mFrequencyLineType == kNone)
        addBarSymbols(layers);
}

void zkHistogram::addBarShadows(zkLayerManager* layers)
{
    if (zkSeriesLayers::forEachSeries(*this, [&](long s) { addBarShadows(layers, s); }))
        return;
    if (mFrequencyLineType == kNone)
        addBarSymbolShadows(layers);
}

// A symbol sits on the value end of its bar; a class of frequency 0 keeps its symbol on the
// reference line. A class without a valid frequency has no rectangle and gets none.
void zkHistogram::addBarSymbolLayers(zkLayerManager* layers, bool shadow)
{
    zkSeriesLayers::forEachSeries(*this, [&](long s) {
        zkSeriesSymbolLayer::addLayer(*this, layers, s, shadow, [&](long i, float* point) {
            if (!isValidValue(s, 1, i))
                return false;
            float rect[4];
            getBarRect(s, i, rect);
            if (getIsHorizontal()) {
                point[0] = rect[2];
                point[1] = 0.5f * (rect[1] + rect[3]);
            } else {
                point[0] = 0.5f * (rect[0] + rect[2]);
                point[1] = rect[1];
            }
            return true;
        });
    });
}

void zkHistogram::addBarSymbols(zkLayerManager* layers) { addBarSymbolLayers(layers, false); }

void zkHistogram::addBarSymbolShadows(zkLayerManager* layers)
{
    addBarSymbolLayers(layers, true);
}
