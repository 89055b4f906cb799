// The decorations at the values of a radar chart: arrows from the centre, symbols, labels and
// the shadows of arrows and symbols. All of them sit at a value's anchor: on its spoke, or for
// values between spokes in the middle of its interval.

#include "zkRadarChart.h"

#include "zkArrowSymbol.h"
#include "zkAxisManager.h"
#include "zkError.h"
#include "zkGObject_OLD.h"
#include "zkLabel_OLD.h"
#include "zkLayer_OLD.h"
#include "zkLine2D_OLD.h"
#include "zkMath.h"
#include "zkSeriesLayers.h"
#include "zkSeriesSymbolLayer.h"
#include "zkStroke_OLD.h"

using zkGRAPH::zkMath;

// Halfway from spoke i to the next one in the direction the chart runs, in radians. The modulo on
// the index pairs the last spoke with spoke 0.
double zkRadarChart::getMiddleAngle(long i) const
{
    const zkAxisManager* axes = getAxisMngRef();
    long const n = axes ? axes->getNumOfAxes() : 0;
    if (n <= 0)
        return 0.0;
    double const a = axes->getAxisAngle(i % n);
    double const b = axes->getAxisAngle((i + 1) % n);
    // The wrapped difference keeps the middle inside an interval that crosses angle zero: from 270
    // to 0 degrees it is 90, which gives 315, where a plain mean would give 135 on the opposite
    // side.
    if (getGoClockwise())
        return a + 0.5 * zkMath::mod(b - a + zkMath::kPi200, zkMath::kPi200);
    // Counterclockwise the angles fall, so the difference is taken the other way round. The result
    // may be negative: from 0 to 270 degrees it is -45.
    return a - 0.5 * zkMath::mod(a - b + zkMath::kPi200, zkMath::kPi200);
}

// False, with the point untouched, for an item without a valid value.
bool zkRadarChart::getAnchorPoint(long s, long i, float* point) const
{
    const zkAxisManager* axes = getAxisMngRef();
    if (axes == nullptr || axes->getNumOfAxes() <= 0 || !isValidValue(s, 0, i))
        return false;
    double const v = getValue(s, 0, i);
    double const c = getCenterUC();
    // A value on its spoke is mapped by the spoke's index; the cases below pass an angle instead.
    if (!mDoShiftIntervalValues) {
        axes->mapPolarValue(i, v, point, c);
        return true;
    }
    // On an oval grid the outer edge of an interval is an arc, so the anchor keeps the full radius
    // of the value in the middle direction.
    if (mHasOvalGrid) {
        axes->mapPolarValue(getMiddleAngle(i), v, point, c);
        return true;
    }
    // On a straight grid the outer edge is a chord, and its middle is closer to the centre than
    // its ends: with spokes 90 degrees apart and a radius of 100 the anchor lies about 71 from the
    // centre.
    long const n = axes->getNumOfAxes();
    float first[2], second[2];
    axes->mapPolarValue(static_cast<double>(axes->getAxisAngle(i % n)), v, first, c);
    axes->mapPolarValue(static_cast<double>(axes->getAxisAngle((i + 1) % n)), v, second, c);
    point[0] = 0.5f * (first[0] + second[0]);
    point[1] = 0.5f * (first[1] + second[1]);
    return true;
}

// One line per value: a line that carried the heads of the values before it would draw them
// all again.
void zkRadarChart::addArrowLayer(zkLayerManager* layers, long s, bool shadow)
{
    if (!mDoAddArrows || !(shadow ? hasArrowShadows(s) : hasArrows(s)))
        return;
    try {
        // Offsets of zero let the arrows and their shadows share one path; a shadow moves both the
        // centre and the end point by the same amount.
        float offsets[2] = {0.0f, 0.0f};
        if (shadow)
            getShadowOffsets(s, offsets);
        float centre[2];
        getCenterPointDC(centre);
        centre[0] += offsets[0];
        centre[1] += offsets[1];
        const zkLine2D_OLD* arrow = getArrow(s);
        // Only the first symbol of the series' arrow counts as a head, and its ID is checked
        // before the cast. Any other symbol leaves the lines without heads.
        const zkSymbol* head =
            arrow && arrow->hasSymbols() ? arrow->getNthSymbol(0) : nullptr;
        const zkArrowSymbol* arrowHead = head && head->getID() == zkGObject_OLD::kArrowSymbol
                                             ? static_cast<const zkArrowSymbol*>(head)
                                             : nullptr;
        zkLayer_OLD layer(shadow ? zkLayer_OLD::kSeriesArrowShadows : zkLayer_OLD::kSeriesArrows, s,
                          shadow ? getShadowClipRect() : getPlotClipRect());
        for (long i = 0; i < getNumOfItems(s); ++i) {
            float end[2];
            if (!getAnchorPoint(s, i, end))
                continue;
            zkLine2D_OLD line(getUserSettings(), getArrowStroke(s),
                              shadow ? getShadowPaint(s) : getArrowPaint(s));
            // A flat cap ends the stroke exactly at the centre and at the anchor instead of
            // reaching past them.
            if (zkStroke_OLD* stroke = line.getBorderStroke())
                stroke->setLineCap(zkStroke_OLD::kCapFlat);
            if (isError(line))
                return;
            line.setP1(centre);
            line.setP2(end[0] + offsets[0], end[1] + offsets[1]);
            if (arrowHead)
                line.addArrow(static_cast<short>(arrow->getArrowHeadLocation()),
                              arrowHead->getHeadLength(), arrowHead->getHeadWidth(),
                              arrowHead->getHeadInset(), arrowHead->getHeadIsHollow());
            // An error at any value returns before the layer is handed over, so a series gets its
            // whole arrow layer or none.
            if (isError(line))
                return;
            layer.addLine(line);
            if (isError(layer))
                return;
        }
        zkSeriesLayers::handOver(*this, layers, layer);
    } catch (...) {
        setError(zkError::kOutOfMemory,
                 kClassName + (shadow ? L"/addArrowShadows/1" : L"/addArrows/1"));
    }
}

void zkRadarChart::addArrows(zkLayerManager* layers, long s) { addArrowLayer(layers, s, false); }

void zkRadarChart::addArrowShadows(zkLayerManager* layers, long s)
{
    addArrowLayer(layers, s, true);
}

void zkRadarChart::addSymbols(zkLayerManager* layers, long s)
{
    // The callback answers false for an item that gets no symbol. The item test comes first, so
    // the point is written only for a valid item.
    zkSeriesSymbolLayer::addLayer(*this, layers, s, false, [&](long i, float* point) {
        return isValidItem(s, i) && getAnchorPoint(s, i, point);
    });
}

void zkRadarChart::addSymbolShadows(zkLayerManager* layers, long s)
{
    zkSeriesSymbolLayer::addLayer(*this, layers, s, true, [&](long i, float* point) {
        return isValidItem(s, i) && getAnchorPoint(s, i, point);
    });
}

// Label offsets of values between spokes are polar: a distance and an angle in degrees from
// the middle of the value's interval, so that they turn with the interval.
void zkRadarChart::addLabels(zkLayerManager* layers)
{
    if (!getHasLabel())
        return;
    short const type = getDataType(0);
    // Must run before the loop, as each label layer takes this clip rectangle when it is created.
    setUpLabelClipRect();
    try {
        for (long s = getNumOfChartSeries() - 1; s >= 0; --s) {
            zkLayer_OLD layer(zkLayer_OLD::kSeriesLabels, s, getLabelClipRect());
            for (long i = 0; i < getNumOfItems(s); ++i) {
                if (!isValidValue(s, 0, i))
                    continue;
                double const v = getValue(s, 0, i);
                if (!isValidLabel(s, v))
                    continue;
                std::wstring const text = formatLabelString(type, v, getLabelString(s, i));
                if (isError())
                    return;
                if (text.empty())
                    continue;
                float point[2];
                // The anchor is the starting point in both cases; only the use of the offsets
                // differs below.
                getAnchorPoint(s, i, point);
                float offsets[2];
                getLabelOffsets(s, i, offsets);
                bool const polar = mDoShiftIntervalValues;
                if (polar) {
                    // Angles count clockwise from 12 o'clock and y grows downwards, hence plus
                    // sine and minus cosine. A distance of 10 with an angle of 0 moves a label at
                    // middle angle 90 degrees by 10 to the right.
                    double const a = zkMath::degToRad(offsets[1]) + getMiddleAngle(i);
                    point[0] += static_cast<float>(offsets[0] * zkMath::sin(a));
                    point[1] -= static_cast<float>(offsets[0] * zkMath::cos(a));
                    // The shift is already in the point, so the offsets are cleared to keep them
                    // from counting twice.
                    offsets[0] = offsets[1] = 0.0f;
                }
                // A true result ends the labelling of all series: the current layer is dropped,
                // while those of the series with higher indices have already been handed over.
                if (zkSeriesLayers::addLabel(*this, layer, getLabel(s, i), s, i, text,
                                             getLabelLocation(s, i), point, offsets, !polar))
                    return;
            }
            if (zkSeriesLayers::handOver(*this, layers, layer))
                return;
        }
    } catch (...) {
        setError(zkError::kOutOfMemory, kClassName + L"/addLabels/1");
    }
}
