// The frequency lines of the histogram over its bars: the frequency polygon through the bar
// ends, the ogive of the running totals and the reverse ogive of what is still to come, each
// with its shadow and symbols.
#include "zkHistogram.h"

#include <cmath>
#include <memory>
#include <utility>

#include "zkAxisScaling.h"
#include "zkError.h"
#include "zkLayer_OLD.h"
#include "zkLineShape_OLD.h"
#include "zkPath2D_OLD.h"
#include "zkSeriesLayers.h"
#include "zkSeriesSymbolLayer.h"

double zkHistogram::getLineValue(long s, long i) const
{
    return getIsStacked() ? getStackedValue(s, i) : getValue(s, 1, i);
}

// Through the middle of each bar's value end. A class without a valid frequency has no bar
// and no point: the line passes it by.
void zkHistogram::setUpPolygonPoints(long s, std::vector<float>& x, std::vector<float>& y) const
{
    x.clear();
    y.clear();
    for (long i = 0; i < getNumOfItems(s); ++i) {
        if (!isValidValue(s, 1, i))
            continue;
        float rect[4];
        getBarRect(s, i, rect);
        x.push_back(getIsHorizontal() ? rect[2] : 0.5f * (rect[0] + rect[2]));
        y.push_back(getIsHorizontal() ? 0.5f * (rect[1] + rect[3]) : rect[1]);
    }
}

// n + 1 points on the class borders, from value 0: an ogive adds the classes up from the
// first, a reverse ogive from the last, whose border is the end of the axis.
void zkHistogram::setUpOgivePoints(long s, bool reverse, std::vector<float>& x,
                                   std::vector<float>& y) const
{
    long const n = getMaxNumOfItems();
    long const m = getNumOfItems(s);
    float const x0 = getIntervalScaling()->mapValue(0.0);
    float const length = getIntervalAxisLengthDC();
    float const w = length / static_cast<float>(n);
    bool const horizontal = getIsHorizontal();
    float const sign = (horizontal ? getDoReverseYScaling() : getDoReverseXScaling()) ? -1.0f : 1.0f;
    const zkAxisScaling* values = horizontal ? getXScaling() : getYScaling();
    x.assign(static_cast<std::size_t>(n + 1), 0.0f);
    y.assign(static_cast<std::size_t>(n + 1), 0.0f);
    auto set = [&](long k, float across, double sum) {
        float const along = values->mapValue(sum);
        x[static_cast<std::size_t>(k)] = horizontal ? along : across;
        y[static_cast<std::size_t>(k)] = horizontal ? across : along;
    };
    double sum = 0.0;
    if (!reverse) {
        set(0, x0, 0.0);
        for (long k = 1; k <= m; ++k) {
            if (isValidValue(s, 1, k - 1))
                sum += getLineValue(s, k - 1);
            set(k, x0 + sign * static_cast<float>(k) * w, sum);
        }
    } else {
        set(m, x0 + sign * length, 0.0);
        for (long k = m - 1; k >= 0; --k) {
            if (isValidValue(s, 1, k))
                sum += getLineValue(s, k);
            set(k, x0 + sign * static_cast<float>(k) * w, sum);
        }
    }
}

namespace {

const wchar_t* lineStep(short type, bool shadow)
{
    switch (type) {
    case zkHistogram::kOgive:
        return shadow ? L"/addOgiveShadows/1" : L"/addOgives/1";
    case zkHistogram::kReverseOgive:
        return shadow ? L"/addReverseOgiveShadows/1" : L"/addReverseOgives/1";
    default:
        return shadow ? L"/addFrequencyPolygonShadows/1" : L"/addFrequencyPolygons/1";
    }
}

} // namespace

void zkHistogram::addFrequencyLine(zkLayerManager* layers, long s, short type, bool shadow)
{
    if (shadow ? !hasLineShadows(s) : !hasLines(s))
        return;
    // A chart without classes has no class width to place the lines by.
    if (getMaxNumOfItems() < 1)
        return;
    try {
        const zkLineShape_OLD* shape = getLineShape(s);
        if (shape == nullptr || shape->getType() == zkLineShape_OLD::kNone)
            return;
        std::vector<float> x;
        std::vector<float> y;
        if (type == kFrequency)
            setUpPolygonPoints(s, x, y);
        else
            setUpOgivePoints(s, type == kReverseOgive, x, y);
        if (x.empty())
            return;
        // The symbols of a shadow take the offsets themselves: they get the points unmoved.
        std::vector<float> const xLine = x;
        std::vector<float> const yLine = y;
        if (shadow)
            zkSeriesLayers::addShadowOffsets(*this, s, x, y);
        std::unique_ptr<zkPath2D_OLD> path = zkSeriesLayers::createLinePath(
            *this, s, shadow, static_cast<long>(x.size()) + 1);
        long const count = static_cast<long>(x.size());
        short const direction = getIsHorizontal() ? 2 : 1;
        float plot[4];
        getPlotBounds(plot);
        // Steps and jumps of a polygon reach half a class beyond its end points, unless the
        // shape says how far; a single point reaches to the plot's edges.
        auto outdent = [&](bool user, float factor, float edge) {
            if (user)
                return factor;
            if (count < 2)
                return std::fabs((direction == 1 ? x[0] : y[0]) - edge);
            return type == kFrequency && getDoShiftIntervalValues() ? 0.5f : 0.0f;
        };
        float const start = outdent(shape->getHasUserDefinedStartOutdent(),
                                    shape->getStartOutdentFactor(),
                                    direction == 1 ? plot[0] : plot[1]);
        float const end = outdent(shape->getHasUserDefinedEndOutdent(),
                                  shape->getEndOutdentFactor(), direction == 1 ? plot[2] : plot[3]);
        switch (shape->getType()) {
        case zkLineShape_OLD::kJump:
            path->addJumpPolygon(x, y, 0, count, direction, start, end, shape->getShiftFactor(),
                                 shape->getLengthFactor());
            break;
        case zkLineShape_OLD::kStep:
            path->addStepPolygon(x, y, 0, count, direction, start, end, shape->getShiftFactor());
            break;
        case zkLineShape_OLD::kPoly:
            path->addPolygon(x, y, 0, count, false);
            break;
        case zkLineShape_OLD::kSmooth:
            path->addSmoothPolygon(x, y, 0, count, false, shape->getTensionFactor());
            break;
        default:
            return;
        }
        if (isError(*path))
            return;
        if (zkSeriesLayers::addPathLayer(
                *this, layers, shadow ? zkLayer_OLD::kSeriesBarShadows : zkLayer_OLD::kSeriesLines,
                s, shadow ? getShadowClipRect() : getPlotClipRect(), std::move(path)))
            return;
        if (shadow)
            addLineSymbolShadows(layers, s, xLine, yLine);
        else
            addLineSymbols(layers, s, xLine, yLine);
    } catch (...) {
        setError(zkError::kOutOfMemory, getClassName() + lineStep(type, shadow));
    }
}

void zkHistogram::addFrequencyPolygons(zkLayerManager* layers, long s)
{
    addFrequencyLine(layers, s, kFrequency, false);
}

void zkHistogram::addOgives(zkLayerManager* layers, long s) { addFrequencyLine(layers, s, kOgive, false); }

void zkHistogram::addReverseOgives(zkLayerManager* layers, long s)
{
    addFrequencyLine(layers, s, kReverseOgive, false);
}

void zkHistogram::addFrequencyPolygonShadows(zkLayerManager* layers, long s)
{
    addFrequencyLine(layers, s, kFrequency, true);
}

void zkHistogram::addOgiveShadows(zkLayerManager* layers, long s)
{
    addFrequencyLine(layers, s, kOgive, true);
}

void zkHistogram::addReverseOgiveShadows(zkLayerManager* layers, long s)
{
    addFrequencyLine(layers, s, kReverseOgive, true);
}

void zkHistogram::addFrequencyLines(zkLayerManager* layers)
{
    for (long s = getNumOfChartSeries() - 1; s >= 0; --s)
        if (mFrequencyLineType >= kFrequency && mFrequencyLineType <= kReverseOgive)
            addFrequencyLine(layers, s, mFrequencyLineType, false);
}

void zkHistogram::addFrequencyLineShadows(zkLayerManager* layers)
{
    for (long s = getNumOfChartSeries() - 1; s >= 0; --s)
        if (mFrequencyLineType >= kFrequency && mFrequencyLineType <= kReverseOgive)
            addFrequencyLine(layers, s, mFrequencyLineType, true);
}

namespace {

void addPointSymbols(zkBaseChart& chart, zkLayerManager* layers, long s, bool shadow,
                     const std::vector<float>& x, const std::vector<float>& y)
{
    zkSeriesSymbolLayer::addLayer(chart, layers, s, shadow, s, static_cast<long>(x.size()),
                                  [&](long k, float* point) {
                                      point[0] = x[static_cast<std::size_t>(k)];
                                      point[1] = y[static_cast<std::size_t>(k)];
                                      return true;
                                  });
}

} // namespace

void zkHistogram::addLineSymbols(zkLayerManager* layers, long s, const std::vector<float>& x,
                                 const std::vector<float>& y)
{
    addPointSymbols(*this, layers, s, false, x, y);
}

// The points come unmoved: the symbol layer of a shadow moves every symbol by the offsets.
void zkHistogram::addLineSymbolShadows(zkLayerManager* layers, long s,
                                       const std::vector<float>& x, const std::vector<float>& y)
{
    addPointSymbols(*this, layers, s, true, x, y);
}
