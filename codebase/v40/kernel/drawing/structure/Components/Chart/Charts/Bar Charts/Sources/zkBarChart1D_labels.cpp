// The value labels of the category bar chart: one per bar or stack section, placed at the
// visible part of the bar by the label's location and the bar's direction.
#include "zkBarChart1D.h"

#include <cmath>
#include <memory>

#include "zkAlignment.h"
#include "zkError.h"
#include "zkFormatNumber_OLD.h"
#include "zkLabel_OLD.h"
#include "zkLayer_OLD.h"
#include "zkMath.h"
#include "zkRect.h"
#include "zkSeriesLayers.h"
#include "zkText_OLD.h"
#include "zkUserSettings.h"

using zkGRAPH::zkMath;

void zkBarChart1D::addLabels(zkLayerManager* layers)
{
    if (!getHasLabel())
        return;
    addNonStackedLabels(layers);
    if (getIsStacked() && !isError() && hasStackedLabelStyle())
        addStackedLabels(layers);
}

// A proportional section is judged by its share of the larger side of its stack.
double zkBarChart1D::getLabelValue(long series, long item) const
{
    double v = getValue(series, 1, item);
    if (getIsProportional()) {
        double const positive = getPositiveStackedSum(item);
        double const negative = std::fabs(getNegativeStackedSum(item));
        double const larger = positive > negative ? positive : negative;
        if (larger > zkMath::kEpsilon)
            v /= larger;
    }
    return v;
}

bool zkBarChart1D::isLabelledValue(long series, long item, double v) const
{
    if (!isValidLabel(series, v))
        return false;
    if (getIsProportional())
        return isVisibleValue(getProportionalValue(series, item));
    if (getIsStacked())
        return isVisibleValue(getStackedValue(series, item));
    return isVisibleValue(v);
}

// The text of a section: its value, and in a stacked chart its share of its side of the
// stack in a second format specifier. An error of the number format stops the labels.
std::wstring zkBarChart1D::makeLabelText(long series, long item, zkFormatNumber_OLD& format)
{
    double const x = getValue(series, 1, item);
    std::wstring text = getIsProportional()
                            ? formatLabelString(getDataType(1), x, getLabelString(series, item))
                            : evaluateLabelString(series, item, {1});
    if (isError() || !getIsStacked())
        return text;
    double const sum = getReferenceValue() > x ? getNegativeStackedSum(item)
                                               : getPositiveStackedSum(item);
    if (std::fabs(sum) > zkMath::kEpsilon)
        text = format.toString(x * 100.0 / sum, text);
    if (format.isError())
        setError(format.getError());
    return text;
}

// A bar wholly outside the plot has no visible part to be labelled at.
bool zkBarChart1D::getLabelRect(long series, long item, const float* plot, float width,
                                float* rect) const
{
    auto const k = static_cast<std::size_t>(series * getMaxNumOfItems() + item);
    if (k >= mBarLeftDC.size())
        return false;
    float const bar[4] = {mBarLeftDC[k], mBarTopDC[k], mBarRightDC[k], mBarBottomDC[k]};
    if (!zkRect::intersectRect(bar, plot, rect))
        return false;
    zkRect::indentRect(rect, 0.5f * width, 0.5f * width);
    return true;
}

void zkBarChart1D::addNonStackedLabels(zkLayerManager* layers)
{
    try {
        zkFormatNumber_OLD format(getUserSettings()->getFormatSettings());
        setUpLabelClipRect();
        float plot[4];
        getPlotBounds(plot);
        double const f = getBarDepthIndentFactor();
        float const depth[2] = {static_cast<float>((1.0 - f) * getXDepth()),
                                static_cast<float>((1.0 - f) * getYDepth())};
        short const fallback = getIsStacked() ? zkAlignment::kBarCenter : zkAlignment::kBarSmartOut;
        for (long s = getNumOfChartSeries() - 1; s >= 0; --s) {
            zkLayer_OLD layer(zkLayer_OLD::kSeriesLabels, s, getLabelClipRect());
            float const w = getBorderWidth(s);
            for (long i = 0; i < getNumOfItems(s); ++i) {
                if (!isDrawnValue(s, i) || !isLabelledValue(s, i, getLabelValue(s, i)))
                    continue;
                const zkLabel_OLD* source = getLabel(s, i);
                float rect[4];
                if (source == nullptr || !getLabelRect(s, i, plot, w, rect))
                    continue;
                std::wstring const text = makeLabelText(s, i, format);
                if (isError())
                    return;
                if (text.empty())
                    continue;
                zkLabel_OLD label(*source);
                label.setString(text);
                if (isError(label))
                    return;
                short location = getLabelLocation(s, i);
                if (location == zkAlignment::kUserDefined)
                    location = fallback;
                float offsets[2];
                getLabelOffsets(s, i, offsets);
                if (label.getText())
                    label.getText()->setMaxDimension(rect);
                label.setPosition(location, getBarDirection(s, i), rect, plot, w, depth, offsets);
                if (isError(label))
                    return;
                layer.addLabel(label);
                if (isError(layer))
                    return;
            }
            if (zkSeriesLayers::handOver(*this, layers, layer))
                return;
        }
    } catch (...) {
        setError(zkError::kOutOfMemory, getClassName() + L"/addNonStackedLabels/1");
    }
}
