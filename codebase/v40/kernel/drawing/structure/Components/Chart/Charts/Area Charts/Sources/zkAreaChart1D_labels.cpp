// The labels of an area chart over categories: one value label per item, and in a stacked
// chart with a style for stack totals the totals or running totals at the stack edges.
#include "zkAreaChart1D.h"

#include <algorithm>
#include <cmath>

#include "zkAlignment.h"
#include "zkError.h"
#include "zkFormatNumber_OLD.h"
#include "zkLabelStyle.h"
#include "zkLabel_OLD.h"
#include "zkLayer_OLD.h"
#include "zkMath.h"
#include "zkSeriesLayers.h"
#include "zkText_OLD.h"
#include "zkUserSettings.h"

using zkGRAPH::zkMath;

// Runs two passes, each from the last series to the first: the value labels of all series are
// handed over before the first layer of totals. The helpers return nothing and report failure
// through isError(), so each pass stops at the first series that sets an error.
void zkAreaChart1D::addLabels(zkLayerManager* layers)
{
    if (!getHasLabel())
        return;
    // Has to come before both passes, because each helper reads getLabelClipRect() when it builds
    // its layer.
    setUpLabelClipRect();
    for (long s = getNumOfChartSeries() - 1; s >= 0; --s) {
        addNonStackedLabels(layers, s);
        if (isError())
            return;
    }
    if (!getIsStacked() || !hasStackedLabelStyle())
        return;
    for (long s = getNumOfChartSeries() - 1; s >= 0; --s) {
        addStackedLabels(layers, s);
        if (isError())
            return;
    }
}

// In a stacked chart the label sits in the middle of the series' band, and its text takes
// the item's share of the pile of its sign as a percentage into the next section of the
// format. A proportional chart prints the share of the whole item first.
void zkAreaChart1D::addNonStackedLabels(zkLayerManager* layers, long s)
{
    try {
        long const m = getMaxNumOfItems();
        short const type = getDataType(1);
        double const reference = getReferenceValue();
        bool const stacked = getIsStacked();
        bool const proportional = getIsProportional();
        const zkUserSettings* settings = getUserSettings();
        zkFormatNumber_OLD percent(settings ? settings->getFormatSettings() : nullptr);
        zkLayer_OLD layer(zkLayer_OLD::kSeriesLabels, s, getLabelClipRect());
        for (long i = 0; i < getNumOfItems(s); ++i) {
            if (!isValidItem(s, i))
                continue;
            // The unscaled value is kept beside v, since v may become a share below while the
            // percentage of the pile still needs the original number.
            double const raw = getValue(s, 1, i);
            double v = raw;
            if (proportional) {
                // An item whose values are all 0 has no shares.
                double const whole =
                    std::max(getPositiveStackedSum(i), std::fabs(getNegativeStackedSum(i)));
                if (whole <= zkMath::kEpsilon)
                    continue;
                // The divisor is the larger of the two pile sizes, so both signs share one scale.
                // With sums of 40 and -20, a value of 30 becomes 0.75 and -20 becomes -0.5.
                v = raw / whole;
            }
            if (!isValidLabel(s, v))
                continue;
            // Visibility is judged where the item is drawn: at its proportional or stacked
            // position, and at its own value only in a chart without stacking.
            if (!isVisibleValue(proportional ? getProportionalValue(s, i)
                                : stacked    ? getStackedValue(s, i)
                                             : v))
                continue;
            float point[2];
            // Rows are m entries long, so the band of series s lies between the rows starting at s
            // * m and (s + 1) * m. With m = 5, series 2 lies between offsets 10 and 15.
            if (stacked)
                setUpSingleMidPoint(s, i, s * m, (s + 1) * m, reference, point);
            else
                setUpSinglePoint(s, i, (s + 1) * m, reference, point);
            std::wstring text = proportional ? formatLabelString(type, v, getLabelString(s, i))
                                             : evaluateLabelString(s, i, {1});
            if (stacked && !isError()) {
                // The side of the reference value picks the pile, and raw is divided by that pile
                // alone: 30 in a positive pile of 40 passes 75. The text built so far goes in as
                // the format, and stays unchanged if the pile is practically 0.
                double const pile = reference > raw ? getNegativeStackedSum(i)
                                                    : getPositiveStackedSum(i);
                if (std::fabs(pile) > zkMath::kEpsilon) {
                    text = percent.toString(100.0 * raw / pile, text);
                    // The formatter keeps its own error state, so the error is copied to the
                    // chart, where addLabels looks for it.
                    if (percent.isError()) {
                        setError(percent.getError());
                        return;
                    }
                }
            }
            if (isError())
                return;
            if (text.empty())
                continue;
            // A true result leaves before handOver, so the labels already gathered for this series
            // are not handed over either.
            if (zkSeriesLayers::addLabel(*this, layer, getLabel(s, i), s, i, text,
                                         getLabelLocation(s, i), point))
                return;
        }
        zkSeriesLayers::handOver(*this, layers, layer);
    } catch (...) {
        setError(zkError::kOutOfMemory, getClassName() + L"/addNonStackedLabels/1");
    }
}

// Outside the pile: above a positive total, below a negative one (mirrored for reversed
// and horizontal scalings); at the edge itself: centred on it.
short zkAreaChart1D::getTotalsAnchor(bool negative, short location) const
{
    if (location == zkAlignment::kTotalsEdge || location == zkAlignment::kRunningTotalsEdge)
        return zkAlignment::kCenterCenter;
    // An upright, unreversed chart gives kBottomCenter for a positive total and, through the
    // switch below, kTopCenter for a negative one.
    short outside = 0;
    if (getIsHorizontal())
        outside = getDoReverseXScaling() ? zkAlignment::kCenterLeft : zkAlignment::kCenterRight;
    else
        outside = getDoReverseYScaling() ? zkAlignment::kTopCenter : zkAlignment::kBottomCenter;
    if (!negative)
        return outside;
    switch (outside) {
    case zkAlignment::kTopCenter:
        return zkAlignment::kBottomCenter;
    case zkAlignment::kBottomCenter:
        return zkAlignment::kTopCenter;
    case zkAlignment::kCenterRight:
        return zkAlignment::kCenterLeft;
    // Only kCenterLeft can arrive here, as the other three possible values have their own cases.
    default:
        return zkAlignment::kCenterRight;
    }
}

// Totals are carried by the outermost series of each pile, running totals by every series.
void zkAreaChart1D::addStackedLabels(zkLayerManager* layers, long s)
{
    const zkLabelStyle* style = getStackedLabelStyle();
    const zkLabel_OLD* source = style ? style->getNthLabel(s) : nullptr;
    if (source == nullptr)
        return;
    short location = style->getLocation();
    // The range test relies on the four totals locations being consecutive constants. A location
    // outside them falls back to the default, and if that is no totals location either, nothing is
    // drawn.
    if (location < zkAlignment::kTotalsOut || location > zkAlignment::kRunningTotalsEdge)
        location = getDefaultLabelLocation();
    bool const totals =
        location == zkAlignment::kTotalsOut || location == zkAlignment::kTotalsEdge;
    bool const running = location == zkAlignment::kRunningTotalsOut ||
                         location == zkAlignment::kRunningTotalsEdge;
    if (!totals && !running)
        return;
    try {
        long const m = getMaxNumOfItems();
        short const type = getDataType(1);
        double const reference = getReferenceValue();
        const zkText_OLD* pattern = source->getText();
        std::wstring const format = pattern ? pattern->getInputString() : std::wstring();
        zkLayer_OLD layer(zkLayer_OLD::kSeriesLabels, 0, getLabelClipRect());
        for (long i = 0; i < getNumOfItems(s); ++i) {
            if (!isValidItem(s, i))
                continue;
            double const v = getPileValue(s, i);
            if (!isValidLabel(s, v) || !isVisibleValue(v))
                continue;
            bool const negative = v < reference;
            // With piles apart and reference 0, values 3, 4 and -2 give totals 7 at the second
            // series and -2 at the third; running totals skip this test and also show 3 at the
            // first.
            if (totals && (negative ? getStackedMaxNegativeSeriesIndex(i)
                                    : getStackedMaxPositiveSeriesIndex(i)) != s)
                continue;
            if (std::fabs(v) <= zkMath::kEpsilon || !isValidLabel(0, v))
                continue;
            float point[2];
            // Row s + 1 is the edge after series s, so the total sits on the stack edge and not in
            // the middle of the band.
            setUpSinglePoint(s, i, (s + 1) * m, reference, point);
            std::wstring const text = formatLabelString(type, v, format);
            if (isError())
                return;
            if (text.empty())
                continue;
            if (zkSeriesLayers::addLabel(*this, layer, source, s, i, text,
                                         getTotalsAnchor(negative, location), point))
                return;
        }
        zkSeriesLayers::handOver(*this, layers, layer);
    } catch (...) {
        // Any exception, whatever its type, ends up as this error code on the chart and does not
        // reach the caller.
        setError(zkError::kOutOfMemory, getClassName() + L"/addStackedLabels/1");
    }
}
