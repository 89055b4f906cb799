// The connecting lines of a Gantt chart: per task a line that crosses the task's band at the
// later end of every period and joins one period to the next, plus a base line across the band
// of the first task; with shadows the same lines moved by the shadow offsets.
#include "zkGanttChart.h"

#include <memory>

#include "zkBarConnector.h"
#include "zkError.h"
#include "zkLayer_OLD.h"
#include "zkLine2D_OLD.h"
#include "zkLineShape_OLD.h"
#include "zkPath2D_OLD.h"
#include "zkSeriesLayers.h"

namespace {

// The sides of a bar rectangle (left, top, right, bottom) that a line follows: it enters the
// band at one side, leaves it at the other, and runs along the value end of the bar; the base
// is the other end.
struct Sides {
    float entry, exit, value, base;
};

} // namespace

void zkGanttChart::addConnectingLines(zkLayerManager* layers)
{
    addConnectingLineLayer(layers, false);
}

void zkGanttChart::addConnectingLineShadows(zkLayerManager* layers)
{
    addConnectingLineLayer(layers, true);
}

// A period that is not drawn adds no segment: the line bridges from the last drawn period to
// the next one. A task whose last period is not drawn gets no line.
void zkGanttChart::addConnectingLineLayer(zkLayerManager* layers, bool shadow)
{
    if (!mShowConnectingLines)
        return;
    try {
        bool const horizontal = getIsHorizontal();
        bool const revX = getDoReverseXScaling();
        bool const revY = getDoReverseYScaling();
        double const r = getReferenceValue();
        // The sides of a rectangle for a bar whose deciding value lies at or above r or not.
        auto sidesOf = [&](const float* rect, bool atOrAbove) {
            float const l = rect[0], t = rect[1], rr = rect[2], b = rect[3];
            Sides sides;
            if (horizontal) {
                sides.entry = revY ? b : t;
                sides.exit = revY ? t : b;
                bool const right = atOrAbove != revX;
                sides.value = right ? rr : l;
                sides.base = right ? l : rr;
            } else {
                sides.entry = revX ? rr : l;
                sides.exit = revX ? l : rr;
                bool const bottom = atOrAbove != revY;
                sides.value = bottom ? b : t;
                sides.base = bottom ? t : b;
            }
            return sides;
        };
        // A value that does not compare with the reference counts as lying at or above it.
        auto startsAtOrAbove = [&](long s, long p) { return !(getValue(s, 1, 2 * p) < r); };
        auto styled = [&](long k) {
            const zkLineShape_OLD* shape = getLineShape(k);
            return (shadow ? hasLineShadows(k) : hasLines(k)) && shape != nullptr &&
                   shape->getType() != zkLineShape_OLD::kNone;
        };
        auto offsetsOf = [&](long k, float* offsets) {
            offsets[0] = offsets[1] = 0.0f;
            if (shadow)
                getShadowOffsets(k, offsets);
        };

        zkLayer_OLD layer(shadow ? zkLayer_OLD::kSeriesLineShadows : zkLayer_OLD::kSeriesLines,
                          shadow ? zkLayer_OLD::kUndefined : 0,
                          shadow ? getShadowClipRect() : getPlotClipRect());
        long const n = getNumOfChartSeries();
        auto slotRect = [&](long slot, float* rect) { return getSlotRect(slot, rect); };

        // The base line spans the band of the first task, from its first slot with a bar to
        // its last one; the band is the same in every slot.
        long const periods0 = n > 0 ? getNumOfItems(0) / 2 : 0;
        float first[4], last[4];
        long firstSlot = 0;
        while (firstSlot < periods0 && !slotRect(firstSlot, first))
            ++firstSlot;
        long lastSlot = periods0 - 1;
        while (lastSlot > firstSlot && !slotRect(lastSlot, last))
            --lastSlot;
        if (firstSlot < periods0 && styled(0) && slotRect(lastSlot, last)) {
            float offsets[2];
            offsetsOf(0, offsets);
            Sides const a = sidesOf(first, startsAtOrAbove(0, 0));
            Sides const z = sidesOf(last, startsAtOrAbove(0, 0));
            zkLine2D_OLD line(getUserSettings(), getLineStroke(0),
                              shadow ? getShadowPaint(0) : getLinePaint(0));
            if (horizontal) {
                line.setP1(a.base + offsets[0], a.entry + offsets[1]);
                line.setP2(a.base + offsets[0], z.exit + offsets[1]);
            } else {
                line.setP1(a.entry + offsets[0], a.base + offsets[1]);
                line.setP2(z.exit + offsets[0], a.base + offsets[1]);
            }
            layer.addLine(line);
            if (isError(layer))
                return;
        }

        std::vector<long> order;
        for (long s = n - 1; s >= 0; --s) {
            if (!styled(s + 1))
                continue;
            sortPeriods(s, order);
            auto const periods = static_cast<long>(order.size());
            float rect[4];
            if (periods == 0 || !getPeriodRect(s, periods - 1, order, rect))
                continue;
            const zkLineShape_OLD* shape = getLineShape(s + 1);
            short const type = shape->getType();
            float const tension = shape->getTensionFactor();
            float offsets[2];
            offsetsOf(s + 1, offsets);
            std::unique_ptr<zkPath2D_OLD> path =
                zkSeriesLayers::createLinePath(*this, s + 1, shadow, 4 * periods + 1);
            zkBarConnector line{*path, horizontal, offsets[0], offsets[1]};
            bool started = false;
            Sides previous{};
            for (long p = 0; p < periods; ++p) {
                if (!getPeriodRect(s, p, order, rect))
                    continue;
                Sides const sides = sidesOf(rect, startsAtOrAbove(s, p));
                if (!started) {
                    line.moveTo(sides.entry, sides.value);
                    started = true;
                } else {
                    line.lineTo(previous.exit, previous.value);
                    line.connect(type, tension, previous.exit, previous.value, sides.entry, sides.value);
                }
                previous = sides;
            }
            line.lineTo(previous.exit, previous.value);
            layer.addPath(std::move(path));
            if (isError(layer))
                return;
        }
        zkSeriesLayers::handOver(*this, layers, layer);
    } catch (...) {
        setError(zkError::kOutOfMemory, getClassName() + (shadow ? L"/addConnectingLineShadows/1"
                                                                 : L"/addConnectingLines/1"));
    }
}
