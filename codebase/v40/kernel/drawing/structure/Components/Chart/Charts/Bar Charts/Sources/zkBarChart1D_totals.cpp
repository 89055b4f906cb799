// The totals of stacked category bars: per stack side the total after its outermost section,
// or a running total after every section, placed at the side as it has grown so far.
#include "zkBarChart1D.h"

#include <cmath>

#include "zkAlignment.h"
#include "zkAxisScaling.h"
#include "zkBarProfile.h"
#include "zkError.h"
#include "zkLabelStyle.h"
#include "zkLabel_OLD.h"
#include "zkLayer_OLD.h"
#include "zkMath.h"
#include "zkRect.h"
#include "zkSeriesLayers.h"
#include "zkText_OLD.h"

using zkGRAPH::zkMath;

bool zkBarChart1D::getTotalsPlacement(short location, bool& running, short& barLocation)
{
    switch (location) {
    case zkAlignment::kTotalsOut:
    case zkAlignment::kRunningTotalsOut:
        barLocation = zkAlignment::kBarOut;
        break;
    case zkAlignment::kTotalsEdge:
    case zkAlignment::kRunningTotalsEdge:
        barLocation = zkAlignment::kBarEdge;
        break;
    default:
        return false;
    }
    running = location == zkAlignment::kRunningTotalsOut ||
              location == zkAlignment::kRunningTotalsEdge;
    return true;
}

// A side grows when the bar reaches further from the reference line than the side does: it
// takes the bar's outer edge and its two edges across the stack.
void zkBarChart1D::growStackSide(float* side, const float* bar, bool atOrAbove) const
{
    bool const horizontal = getIsHorizontal();
    bool const reversed = horizontal ? getDoReverseXScaling() : getDoReverseYScaling();
    bool const low = atOrAbove == reversed;
    int const outer = horizontal ? (low ? 0 : 2) : (low ? 1 : 3);
    bool const further = low ? bar[outer] < side[outer] : bar[outer] > side[outer];
    if (!further)
        return;
    int const across = horizontal ? 1 : 0;
    side[outer] = bar[outer];
    side[across] = bar[across];
    side[across + 2] = bar[across + 2];
}

// Oval bars show their top face beyond the value end: totals to the right or at the top are
// moved off it.
void zkBarChart1D::getTotalsOffsets(short direction, const float* depth, float* offsets) const
{
    const zkLabelStyle* style = getStackedLabelStyle();
    double const xo = style ? style->getXOffset() : 0.0;
    double const yo = style ? style->getYOffset() : 0.0;
    offsets[0] = static_cast<float>(xo);
    offsets[1] = static_cast<float>(yo);
    if (mBarShape != zkGRAPH::zkBarProfile::kOval)
        return;
    if (direction == zkAlignment::kBarDirectionRight) {
        offsets[0] = static_cast<float>(xo - 0.5 * depth[0]);
        offsets[1] = static_cast<float>(yo + depth[1]);
    } else if (direction == zkAlignment::kBarDirectionTop) {
        offsets[0] = static_cast<float>(xo - 0.5 * depth[0]);
        offsets[1] = static_cast<float>(yo - 0.25 * depth[1]);
    }
}

void zkBarChart1D::addStackedLabels(zkLayerManager* layers)
{
    try {
        const zkLabelStyle* style = getStackedLabelStyle();
        short location = style ? style->getLocation() : zkAlignment::kUndefined;
        if (!style || location < zkAlignment::kTotalsOut ||
            location > zkAlignment::kRunningTotalsEdge)
            location = getDefaultLabelLocation();
        bool running = false;
        short barLocation = 0;
        if (!getTotalsPlacement(location, running, barLocation))
            return;
        long const n = getMaxNumOfItems();
        float const w = getMaxBorderWidth();
        setUpLabelClipRect();
        float plot[4];
        getPlotBounds(plot);
        zkLayer_OLD layer(zkLayer_OLD::kSeriesLabels, 0, getLabelClipRect());
        double const r = getReferenceValue();
        float const xr = getXScaling()->mapValue(r);
        float const yr = getYScaling()->mapValue(r);
        double const f = getBarDepthIndentFactor();
        float const depth[2] = {static_cast<float>((1.0 - f) * getXDepth()),
                                static_cast<float>((1.0 - f) * getYDepth())};
        for (long i = 0; i < n && static_cast<std::size_t>(i) < mBarLeftDC.size(); ++i) {
            const zkLabel_OLD* source = style ? style->getNthLabel(i) : nullptr;
            if (source == nullptr)
                continue;
            zkLabel_OLD label(*source);
            std::wstring const format = source->getText() ? source->getText()->getInputString()
                                                          : std::wstring();
            auto const k0 = static_cast<std::size_t>(i);
            float positive[4] = {mBarLeftDC[k0], mBarTopDC[k0], mBarRightDC[k0], mBarBottomDC[k0]};
            if (getIsHorizontal())
                positive[0] = positive[2] = xr;
            else
                positive[1] = positive[3] = yr;
            float negative[4] = {positive[0], positive[1], positive[2], positive[3]};
            // Places a total at a copy of the side: indenting the side itself would shrink it
            // once more for every running total and skew the edges later sections compare with.
            auto addTotal = [&](const float* side, double value, bool atOrAbove) {
                float rect[4] = {side[0], side[1], side[2], side[3]};
                zkRect::indentRect(rect, 0.5f * w, 0.5f * w);
                std::wstring const text = formatLabelString(getDataType(1), value, format);
                if (isError() || text.empty())
                    return;
                label.setString(text);
                if (isError(label))
                    return;
                short const direction = getSideDirection(atOrAbove);
                float offsets[2];
                getTotalsOffsets(direction, depth, offsets);
                label.setPosition(barLocation, direction, rect, plot, w, depth, offsets);
                if (isError(label))
                    return;
                layer.addLabel(label);
                isError(layer);
            };
            for (long s = 0; s < getNumOfChartSeries(); ++s) {
                auto const k = static_cast<std::size_t>(s * n + i);
                if (i >= getNumOfItems(s) || k >= mBarLeftDC.size() || !isDrawnValue(s, i))
                    continue;
                double const c = getIsProportional() ? getProportionalValue(s, i)
                                                     : getStackedValue(s, i);
                if (!isVisibleValue(c))
                    continue;
                float const bar[4] = {mBarLeftDC[k], mBarTopDC[k], mBarRightDC[k], mBarBottomDC[k]};
                bool const below = r > c;
                growStackSide(below ? negative : positive, bar, !below);
                if (below && (running || s == getStackedMaxNegativeSeriesIndex(i)) &&
                    std::fabs(c) > zkMath::kEpsilon && isValidLabel(0, c))
                    addTotal(negative, c, false);
                else if (!below && (running || s == getStackedMaxPositiveSeriesIndex(i)) &&
                         std::fabs(c) > zkMath::kEpsilon && isValidLabel(0, c))
                    addTotal(positive, c, true);
                if (isError())
                    return;
            }
        }
        zkSeriesLayers::handOver(*this, layers, layer);
    } catch (...) {
        setError(zkError::kOutOfMemory, getClassName() + L"/addStackedLabels/1");
    }
}
