// The labels of the histogram: the frequency at every bar (in a stacked chart its share of the
// class), and in a stacked chart the totals or running totals of every class.
#include "zkHistogram.h"

#include <cmath>

#include "zkAlignment.h"
#include "zkAxisScaling.h"
#include "zkError.h"
#include "zkLabelStyle.h"
#include "zkLabel_OLD.h"
#include "zkLayer_OLD.h"
#include "zkMath.h"
#include "zkRect.h"
#include "zkSeriesLayers.h"
#include "zkText_OLD.h"

using zkGRAPH::zkMath;

void zkHistogram::addLabels(zkLayerManager* layers)
{
    if (!getHasLabel())
        return;
    addNonStackedLabels(layers);
    if (getIsStacked() && !isError() && hasStackedLabelStyle())
        addStackedLabels(layers);
}

// Places a copy of the label at the rectangle, which is first shrunk by half the border width;
// the label takes the text it holds. True when the chart reports an error.
void zkHistogram::addLabel(zkLayer_OLD& layer, zkLabel_OLD& label, short location,
                           short direction, float* rect, float width, const float* offsets)
{
    float plot[4];
    getPlotBounds(plot);
    zkRect::indentRect(rect, 0.5f * width, 0.5f * width);
    float const depth[2] = {getXDepth(), getYDepth()};
    label.setPosition(location, direction, rect, plot, width, depth, offsets);
    if (isError(label))
        return;
    layer.addLabel(label);
    isError(layer);
}

// A stacked bar's label shows its share of the class in percent, in the label's own format;
// the value printed by that format would be no share at all.
void zkHistogram::addNonStackedLabels(zkLayerManager* layers)
{
    try {
        setUpLabelClipRect();
        float plot[4];
        getPlotBounds(plot);
        double const ref = getReferenceValue();
        bool const stacked = getIsStacked();
        for (long s = getNumOfChartSeries() - 1; s >= 0; --s) {
            zkLayer_OLD layer(zkLayer_OLD::kSeriesLabels, s, getLabelClipRect());
            float const b = getBorderWidth(s);
            for (long i = 0; i < getNumOfItems(s); ++i) {
                if (!isValidItem(s, i))
                    continue;
                double const v = getValue(s, 1, i);
                if (v < zkMath::kEpsilon || !isValidLabel(s, v))
                    continue;
                if (stacked && !isVisibleValue(getStackedValue(s, i)))
                    continue;
                const zkLabel_OLD* source = getLabel(s, i);
                if (source == nullptr)
                    continue;
                float bar[4];
                getBarRect(s, i, bar);
                float rect[4] = {0.0f, 0.0f, 0.0f, 0.0f};
                if (!zkRect::intersectRect(bar, plot, rect))
                    rect[0] = rect[1] = rect[2] = rect[3] = 0.0f;
                std::wstring text = evaluateLabelString(s, i, {1});
                if (stacked && !isError()) {
                    double const sum = v >= ref ? getPositiveStackedSum(i) : getNegativeStackedSum(i);
                    if (std::fabs(sum) > zkMath::kEpsilon)
                        text = formatLabelString(getDataType(1), v * 100.0 / sum,
                                                 getLabelString(s, i));
                }
                if (isError())
                    return;
                if (text.empty())
                    continue;
                zkLabel_OLD label(*source);
                label.setString(text);
                if (isError(label))
                    return;
                bool const up = v >= 0.0;
                short direction;
                if (!getIsHorizontal())
                    direction = up == getDoReverseYScaling() ? zkAlignment::kBarDirectionTop
                                                             : zkAlignment::kBarDirectionBottom;
                else
                    direction = up == getDoReverseXScaling() ? zkAlignment::kBarDirectionLeft
                                                             : zkAlignment::kBarDirectionRight;
                float offsets[2];
                getLabelOffsets(s, i, offsets);
                addLabel(layer, label, getLabelLocation(s, i), direction, rect, b, offsets);
                if (isError())
                    return;
            }
            if (zkSeriesLayers::handOver(*this, layers, layer))
                return;
        }
    } catch (...) {
        setError(zkError::kOutOfMemory, getClassName() + L"/addNonStackedLabels/1");
    }
}

namespace {

struct StackedKind {
    bool running;
    short location;
};

// Totals or running totals, outside the stack or on its edge; nothing for another location.
bool getStackedKind(short location, StackedKind& kind)
{
    switch (location) {
    case zkAlignment::kTotalsOut:
        kind = {false, zkAlignment::kBarOut};
        return true;
    case zkAlignment::kTotalsEdge:
        kind = {false, zkAlignment::kBarEdge};
        return true;
    case zkAlignment::kRunningTotalsOut:
        kind = {true, zkAlignment::kBarOut};
        return true;
    case zkAlignment::kRunningTotalsEdge:
        kind = {true, zkAlignment::kBarEdge};
        return true;
    default:
        return false;
    }
}

} // namespace

// Per class, the positive side P and the negative side Q grow from the base line with the
// bars of the stack; a label stands at the outer end of a side.
void zkHistogram::addStackedLabels(zkLayerManager* layers)
{
    try {
        const zkLabelStyle* style = getStackedLabelStyle();
        short location = style ? style->getLocation() : zkAlignment::kUndefined;
        if (location < zkAlignment::kTotalsOut || location > zkAlignment::kRunningTotalsEdge)
            location = getDefaultLabelLocation();
        StackedKind kind{};
        if (style == nullptr || !getStackedKind(location, kind))
            return;
        long const n = getMaxNumOfItems();
        float const width = getMaxBorderWidth();
        setUpLabelClipRect();
        zkLayer_OLD layer(zkLayer_OLD::kSeriesLabels, -1, getLabelClipRect());
        double const ref = getReferenceValue();
        float const xBase = getXScaling()->mapValue(ref);
        float const yBase = getYScaling()->mapValue(ref);
        float const offsets[2] = {style->getXOffset(), style->getYOffset()};
        bool const horizontal = getIsHorizontal();
        bool const reversed = horizontal ? getDoReverseXScaling() : getDoReverseYScaling();
        for (long i = 0; i < n; ++i) {
            const zkLabel_OLD* source = style->getNthLabel(i);
            if (source == nullptr)
                continue;
            zkLabel_OLD label(*source);
            const zkText_OLD* text = source->getText();
            std::wstring const format = text ? text->getInputString() : std::wstring();
            float P[4];
            getBarRect(0, i, P);
            if (horizontal)
                P[0] = P[2] = xBase;
            else
                P[1] = P[3] = yBase;
            float Q[4] = {P[0], P[1], P[2], P[3]};
            // Takes the bar's outer edge on one side of the reference when it lies further out,
            // together with its two side edges.
            auto grow = [&](float* side, const float* bar, bool positive) {
                // The edge that moves outwards: 0 left, 1 top, 2 right, 3 bottom.
                int const edge = horizontal ? (positive == reversed ? 0 : 2)
                                            : (positive == reversed ? 1 : 3);
                bool const further = edge < 2 ? bar[edge] < side[edge] : bar[edge] > side[edge];
                if (!further)
                    return;
                side[edge] = bar[edge];
                int const a = horizontal ? 1 : 0;
                side[a] = bar[a];
                side[a + 2] = bar[a + 2];
            };
            auto emit = [&](float* side, double value, bool positive) {
                zkRect::indentRect(side, 0.5f * width, 0.5f * width);
                std::wstring const s = formatLabelString(getDataType(1), value, format);
                if (isError())
                    return;
                label.setString(s);
                if (isError(label))
                    return;
                short direction;
                if (!horizontal)
                    direction = positive == reversed ? zkAlignment::kBarDirectionTop
                                                     : zkAlignment::kBarDirectionBottom;
                else
                    direction = positive == reversed ? zkAlignment::kBarDirectionLeft
                                                     : zkAlignment::kBarDirectionRight;
                float plot[4];
                getPlotBounds(plot);
                float const depth[2] = {getXDepth(), getYDepth()};
                label.setPosition(kind.location, direction, side, plot, width, depth, offsets);
                if (isError(label))
                    return;
                layer.addLabel(label);
                isError(layer);
            };
            for (long s = 0; s < getNumOfChartSeries(); ++s) {
                if (i >= getNumOfItems(s) || !isValidItem(s, i))
                    continue;
                double const v = getStackedValue(s, i);
                float bar[4];
                getBarRect(s, i, bar);
                double positive = 0.0;
                double negative = 0.0;
                if (v >= ref) {
                    grow(P, bar, true);
                    positive = v;
                } else {
                    grow(Q, bar, false);
                    negative = v;
                }
                if ((kind.running || s == getStackedMaxNegativeSeriesIndex(i)) && ref > negative &&
                    std::fabs(negative) > zkMath::kEpsilon && isValidLabel(0, negative)) {
                    emit(Q, negative, false);
                    if (isError())
                        return;
                }
                if ((kind.running || s == getStackedMaxPositiveSeriesIndex(i)) && positive >= ref &&
                    std::fabs(positive) > zkMath::kEpsilon && isValidLabel(0, positive)) {
                    emit(P, positive, true);
                    if (isError())
                        return;
                }
            }
        }
        zkSeriesLayers::handOver(*this, layers, layer);
    } catch (...) {
        setError(zkError::kOutOfMemory, getClassName() + L"/addStackedLabels/1");
    }
}
