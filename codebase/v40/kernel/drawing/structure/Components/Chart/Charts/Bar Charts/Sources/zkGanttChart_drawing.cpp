// The bars of a Gantt chart, their shadows and their labels on layers: one shadow layer and one
// bar layer per task, one label layer for the chart.
#include "zkGanttChart.h"

#include <cmath>

#include "zkBarChartItem.h"
#include "zkBarRuns.h"
#include "zkDataConstants.h"
#include "zkDateTime_OLD.h"
#include "zkError.h"
#include "zkFormatDateTime_OLD.h"
#include "zkFormatNumber_OLD.h"
#include "zkLabel_OLD.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkMath.h"
#include "zkRect.h"
#include "zkSeriesLayers.h"
#include "zkString_OLD.h"
#include "zkText_OLD.h"
#include "zkUserSettings.h"

using zkGRAPH::zkDataConstants;
using zkGRAPH::zkMath;

// Returns kOn only if bars and gaps are both under 5 and there are more than two tasks: width 4
// and gap 4 give kOn for three tasks but kOff for two.
short zkGanttChart::calculateMetricsFlag() const
{
    bool const on = mBarWidthDC < 5.0f && mSeriesGapDC < 5.0f && getNumOfChartSeries() > 2;
    return static_cast<short>(on ? zkLayer_OLD::kOn : zkLayer_OLD::kOff);
}

// Packs two independent bits: 1 for fills and 2 for borders, so 3 means both and 0 neither.
short zkGanttChart::getDrawingFlag(long s) const
{
    return static_cast<short>((hasFills(s) ? 1 : 0) + (hasBorders(s) ? 2 : 0));
}

// Slots are checked: a set-up that stopped early, or setDefaults, leaves fewer than the data.
zkBarChartItem* zkGanttChart::getSlotItem(long slot) const
{
    if (slot < 0 || slot >= static_cast<long>(mBarItems.size()))
        return nullptr;
    return mBarItems[static_cast<std::size_t>(slot)];
}

// Draws an item and uses it up. The item must live until runs.add returns; the slot is then
// cleared so that a later getSlotItem yields null instead of a dangling pointer. A second call for
// the same slot draws nothing.
void zkGanttChart::drawItem(zkBarRuns& runs, long slot, long s, long p, short drawing)
{
    zkBarChartItem* item = getSlotItem(slot);
    if (item == nullptr)
        return;
    runs.add(*item, getBorderStroke(s, p), getBorderPaint(s, p), getFillPaint(s, p), drawing);
    delete item;
    mBarItems[static_cast<std::size_t>(slot)] = nullptr;
}

// Reads the stored edges rather than the item, so a bar's rectangle remains available to labels
// and connecting lines after drawItem has deleted the item. On failure rect is all zeros.
bool zkGanttChart::getSlotRect(long slot, float* rect) const
{
    rect[0] = rect[1] = rect[2] = rect[3] = 0.0f;
    // Only mBarLeftDC is measured, which relies on the four edge arrays having the same length.
    if (slot < 0 || slot >= static_cast<long>(mBarMade.size()) ||
        slot >= static_cast<long>(mBarLeftDC.size()) || !mBarMade[static_cast<std::size_t>(slot)])
        return false;
    auto const k = static_cast<std::size_t>(slot);
    rect[0] = mBarLeftDC[k];
    rect[1] = mBarTopDC[k];
    rect[2] = mBarRightDC[k];
    rect[3] = mBarBottomDC[k];
    return true;
}

bool zkGanttChart::getPeriodRect(long s, long p, const std::vector<long>& order,
                                 float* rect) const
{
    // The slot is read first, so rect may hold a real bar even when the period tests then make the
    // result false; callers must go by the result.
    return getSlotRect(getSlot(s, p, order), rect) && isValidPeriod(s, p) &&
           isVisiblePeriod(s, p);
}

void zkGanttChart::addBars(zkLayerManager* layers)
{
    if (hasDepth()) {
        // Tasks are stacked along y in a horizontal chart and along x in a vertical one, so the
        // reversal of that axis picks which task's layer goes first.
        bool const regular =
            getIsHorizontal() ? getDoReverseYScaling() : !getDoReverseXScaling();
        if (regular)
            add3DBarsRegular(layers);
        else
            add3DBarsReversed(layers);
        return;
    }
    add2DBars(layers);
    if (isError())
        return;
    for (long s = getNumOfChartSeries() - 1; s >= 0; --s)
        addBarSymbols(layers, s);
}

// Refills order for this task; the caller passes the same vector for each task so that its storage
// is reused.
void zkGanttChart::addTaskBars(zkBarRuns& runs, long s, std::vector<long>& order)
{
    sortPeriods(s, order);
    short const drawing = getDrawingFlag(s);
    for (long p = 0; p < static_cast<long>(order.size()); ++p) {
        if (!isValidPeriod(s, p) || !isVisiblePeriod(s, p))
            continue;
        drawItem(runs, getSlot(s, p, order), s, p, drawing);
    }
}

// Makes one layer per task and hands each over before starting the next, so the direction of the
// loop fixes the layer order. Descending with three tasks gives 2, 1, 0.
void zkGanttChart::addBarLayers(zkLayerManager* layers, bool ascending, const float* clip,
                                const wchar_t* operation)
{
    try {
        short const flag = calculateMetricsFlag();
        long const n = getNumOfChartSeries();
        std::vector<long> order;
        for (long k = 0; k < n; ++k) {
            long const s = ascending ? k : n - 1 - k;
            zkLayer_OLD layer(zkLayer_OLD::kSeriesBars, s, clip);
            layer.setUseFractionalMetricsFlag(flag);
            // A period takes two items, its start and its end, hence the halving.
            zkBarRuns runs(layer, getNumOfItems(s) / 2);
            addTaskBars(runs, s, order);
            // The runs write to this layer, so they are finished before it is handed over.
            runs.finish();
            // A true result ends the loop, and the remaining tasks get no layer.
            if (zkSeriesLayers::handOver(*this, layers, layer))
                return;
        }
    } catch (...) {
        // Whatever was thrown is reported as kOutOfMemory; operation tells which of the three
        // callers was running.
        setError(zkError::kOutOfMemory, getClassName() + L"/" + operation + L"/1");
    }
}

void zkGanttChart::add2DBars(zkLayerManager* layers)
{
    addBarLayers(layers, false, getPlotBounds(), L"add2DBars");
}

void zkGanttChart::add3DBarsRegular(zkLayerManager* layers)
{
    addBarLayers(layers, true, getPlotClipRect(), L"add3DBarsRegular");
}

void zkGanttChart::add3DBarsReversed(zkLayerManager* layers)
{
    addBarLayers(layers, false, getPlotClipRect(), L"add3DBarsReversed");
}

// A plain bar's shadow is its box moved by the shadow's offsets; any other item places its
// shadow itself.
void zkGanttChart::addBarShadows(zkLayerManager* layers, long s)
{
    try {
        zkLayer_OLD layer(zkLayer_OLD::kSeriesBarShadows, s, getShadowClipRect());
        layer.setUseFractionalMetricsFlag(calculateMetricsFlag());
        std::vector<long> order;
        sortPeriods(s, order);
        short const drawing = getDrawingFlag(s);
        zkBarRuns runs(layer, static_cast<long>(order.size()));
        for (long p = 0; p < static_cast<long>(order.size()); ++p) {
            if (!isValidPeriod(s, p) || !isVisiblePeriod(s, p))
                continue;
            // The item is only borrowed here. Because drawItem deletes it, a task's shadows have
            // to be added before its bars; afterwards getSlotItem returns null and the shadow is
            // skipped.
            if (zkBarChartItem* item = getSlotItem(getSlot(s, p, order)))
                runs.add(*item, getBorderStroke(s, p), getShadow(s, p), drawing);
        }
        runs.finish();
        zkSeriesLayers::handOver(*this, layers, layer);
    } catch (...) {
        setError(zkError::kOutOfMemory, getClassName() + L"/addBarShadows/1");
    }
}

// The appearance filter clears the symbol flag, so there are never symbols to add.
void zkGanttChart::addBarSymbols(zkLayerManager*, long s)
{
    if (!hasSymbols(s))
        return;
}

void zkGanttChart::addBarSymbolShadows(zkLayerManager*, long s)
{
    if (!hasSymbolShadows(s))
        return;
}

std::wstring zkGanttChart::formatLabel(short dataType, double start, double end,
                                       const std::wstring& format)
{
    if (format.empty())
        return std::wstring();
    const zkUserSettings* user = getUserSettings();
    const zkFormatSettings* settings = user ? user->getFormatSettings() : nullptr;
    // A specifier stands between two bars, so four bars mean two specifiers: one for the start and
    // one for the end. With fewer, the label shows the duration.
    bool const twoSpecifiers = zkString_OLD::countPattern(format, L'|') >= 4;
    if (dataType == zkDataConstants::kNumber) {
        zkFormatNumber_OLD number(settings);
        if (format == kDefaultLabelFormat)
            return number.toString(end - start, L"|u|");
        if (number.verifySyntax(format) != zkError::kNoError) {
            setError(zkError::kInvalidNumberFormat, getClassName() + L"/formatLabel/1");
            return std::wstring();
        }
        if (!twoSpecifiers)
            return number.toString(end - start, format);
        // The first call fills the first specifier and keeps the second for the end.
        return number.toString(end, number.toString(start, format));
    }
    // For any other data type the format itself is the label text.
    if (dataType != zkDataConstants::kDateTime)
        return format;
    zkFormatDateTime_OLD date(settings);
    // When neither end has a time of day, the end day counts as part of the period, so one is
    // added to the difference: days 10 to 12 make 3 days, not 2.
    bool const wholeDays =
        !zkDateTime_OLD::hasTimeComponent(start) && !zkDateTime_OLD::hasTimeComponent(end);
    if (format == kDefaultLabelFormat)
        return date.diffToString(start, wholeDays ? end + 1.0 : end);
    if (date.verifySyntax(format) != zkError::kNoError) {
        setError(zkError::kInvalidDateTimeFormat, getClassName() + L"/formatLabel/2");
        return std::wstring();
    }
    if (twoSpecifiers)
        return date.toString(end, date.toString(start, format));
    // A whole-day duration is a plain count, so it goes through the number formatter although the
    // format was checked with the date syntax.
    if (wholeDays) {
        zkFormatNumber_OLD number(settings);
        return number.toString(end - start + 1.0, format);
    }
    return date.diffToString(start, end, format);
}

// A period is labelled on the part of its bar inside the plot; a bar wholly outside the plot
// gets no label.
void zkGanttChart::addLabels(zkLayerManager* layers)
{
    if (!getHasLabel())
        return;
    try {
        long const n = getNumOfChartSeries();
        short const dataType = getDataType(1);
        // Has to come before getLabelClipRect is read for the layer below.
        setUpLabelClipRect();
        float bounds[4];
        getPlotBounds(bounds);
        zkLayer_OLD layer(zkLayer_OLD::kSeriesLabels, getLabelClipRect());
        // The depth passed on is what the indent leaves over: a factor of 0.25 and an x depth of 8
        // give 6.
        double const f = 1.0 - getBarDepthIndentFactor();
        float const depth[2] = {static_cast<float>(f * getXDepth()),
                                static_cast<float>(f * getYDepth())};
        std::vector<long> order;
        for (long s = 0; s < n; ++s) {
            float const w = getBorderWidth(s);
            sortPeriods(s, order);
            for (long p = 0; p < static_cast<long>(order.size()); ++p) {
                float bar[4];
                if (!getPeriodRect(s, p, order, bar))
                    continue;
                double start = getValue(s, 1, 2 * p);
                double end = getValue(s, 1, 2 * p + 1);
                // Ends may be stored in either order; 9 and 4 become 4 and 9, so the duration is
                // never negative for ordinary numbers.
                if (start > end)
                    std::swap(start, end);
                double duration = end - start;
                // The same whole-day rule as in formatLabel. It also keeps a period that starts
                // and ends on one day, whose duration becomes 1, from being dropped by the
                // zero-length test below.
                if (dataType == zkDataConstants::kDateTime &&
                    !zkDateTime_OLD::hasTimeComponent(start) &&
                    !zkDateTime_OLD::hasTimeComponent(end))
                    duration += 1.0;
                if (!isValidLabel(s, duration) || zkMath::abs(duration) < zkMath::kEpsilon)
                    continue;
                float rect[4];
                if (!zkRect::intersectRect(bar, bounds, rect))
                    continue;
                // Insets the visible part by half the border width on each side, so a border of 4
                // takes 2 from every edge.
                zkRect::indentRect(rect, 0.5f * w, 0.5f * w);
                const zkLabel_OLD* source = getLabel(s, p);
                if (source == nullptr || source->getText() == nullptr)
                    continue;
                // Works on a copy, because the source text is the format and setString replaces it
                // with the finished label.
                zkLabel_OLD label(*source);
                std::wstring const text =
                    formatLabel(dataType, start, end, label.getText()->getInputString());
                // formatLabel reports a bad format through the chart's error, not its result.
                // Returning here skips handOver, so one bad format leaves the chart without its
                // label layer.
                if (isError())
                    return;
                label.setString(text);
                if (isError(label))
                    return;
                float offsets[2];
                getLabelOffsets(s, p, offsets);
                // The size limit is set after the text and before the position, both from the same
                // inset rectangle.
                label.getText()->setMaxDimension(rect);
                label.setPosition(getLabelLocation(s, p), getBarDirection(s, p), rect, bounds, w,
                                  depth, offsets);
                if (isError(label))
                    return;
                layer.addLabel(label);
                if (isError(layer))
                    return;
            }
        }
        zkSeriesLayers::handOver(*this, layers, layer);
    } catch (...) {
        setError(zkError::kOutOfMemory, getClassName() + L"/addLabels/1");
    }
}
