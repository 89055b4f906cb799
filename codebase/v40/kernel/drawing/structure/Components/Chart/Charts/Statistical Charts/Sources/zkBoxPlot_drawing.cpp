// The drawing passes of the box plot: boxes plain or notched, whiskers, caps, marks and their
// shadows, built in device coordinates across and along the value axis.
#include "zkBoxPlot.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "zkError.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkLine2D_OLD.h"
#include "zkPaint_OLD.h"
#include "zkPath2D_OLD.h"
#include "zkQuad2D.h"
#include "zkSeriesLayers.h"
#include "zkStroke_OLD.h"

namespace {

// The line of a mark or whisker, its ends cut flat where a mark asks for it.
zkLine2D_OLD makeLine(const zkUserSettings* settings, const zkStroke_OLD* stroke,
                      const zkPaint_OLD* paint, bool flat)
{
    zkLine2D_OLD line(settings);
    line.setBorderStroke(stroke);
    if (flat)
        if (zkStroke_OLD* own = line.getBorderStroke())
            own->setLineCap(zkStroke_OLD::kCapFlat);
    line.setBorderPaint(paint);
    return line;
}

} // namespace

// A rectangle from its lower value end to its upper one; on a reversed axis the upper end
// comes first.
void zkBoxPlot::setUpBoxRect(zkQuad2D& quad, float c, float upper, float lower) const
{
    float const half = 0.5f * mBoxWidthDC;
    float const first = isReversed() ? upper : lower;
    float const second = isReversed() ? lower : upper;
    float rect[4];
    if (getIsHorizontal()) {
        float const r[4] = {first, c - half, second, c + half};
        std::copy(r, r + 4, rect);
    } else {
        float const r[4] = {c - half, first, c + half, second};
        std::copy(r, r + 4, rect);
    }
    quad.setRect(rect);
}

void zkBoxPlot::addWhiskers(zkLayer_OLD& layer, zkLine2D_OLD& line, float c, float uB, float lB,
                           float uW, float lW) const
{
    float const h = mBoxWidthDC * mCapLengthPercent / 200.0f;
    // A horizontal plot mirrors the across coordinate about the centre.
    float const sign = getIsHorizontal() ? -1.0f : 1.0f;
    auto add = [&](float a1, float v1, float a2, float v2) {
        float p[2];
        toDevice(c + sign * (a1 - c), v1, p);
        line.setP1(p);
        toDevice(c + sign * (a2 - c), v2, p);
        line.setP2(p);
        layer.addLine(line);
    };
    if (!mShowCapsOnly) {
        add(c, uB, c, uW);
        add(c, lW, c, lB);
    }
    add(c - h, uW, c + h, uW);
    add(c - h, lW, c + h, lW);
}

void zkBoxPlot::addPercentiles(zkLayer_OLD& layer, zkQuad2D& quad, float c, float uB, float lB,
                              float uW, float lW) const
{
    setUpBoxRect(quad, c, uW, uB);
    layer.addQuad(quad);
    setUpBoxRect(quad, c, lB, lW);
    layer.addQuad(quad);
}

// A mark stops half a border width short of each side, inside an outline of the border.
void zkBoxPlot::setUpMarker(zkLine2D_OLD& line, long s, float c, float length,
                            float position) const
{
    float const half = 0.5f * (length - getBorderWidth(s));
    float p[2];
    toDevice(c - half, position, p);
    line.setP1(p);
    toDevice(c + half, position, p);
    line.setP2(p);
}

void zkBoxPlot::addMeanMarker(zkLine2D_OLD& line, long s, float c, float length,
                              float position) const
{
    setUpMarker(line, s, c, length, position);
}

void zkBoxPlot::addMedianMarker(zkLine2D_OLD& line, long s, float c, float length,
                                float position) const
{
    setUpMarker(line, s, c, length, position);
}

void zkBoxPlot::addPercentileMarkers(zkPath2D_OLD& path, long s, float c, float uB, float lB,
                                     float upperLength, float lowerLength) const
{
    float const b = getBorderWidth(s);
    float p[2];
    for (auto [length, position] : {std::pair{upperLength, uB}, std::pair{lowerLength, lB}}) {
        toDevice(c - 0.5f * (length - b), position, p);
        path.moveTo(p);
        toDevice(c + 0.5f * (length - b), position, p);
        path.lineTo(p);
    }
}

// The outline runs up one side and down the other, notched at the mean; on a reversed axis it
// starts on the other side. Everything in the plot's own terms: a horizontal plot mirrors the
// across coordinate about the centre.
void zkBoxPlot::setUpNotchedBoxVar1(zkPath2D_OLD& path, float c, float upper, float lower,
                                   float m, float indent, float hU, float hL) const
{
    float const r = isReversed() ? -1.0f : 1.0f;
    float const a = c - r * 0.5f * mBoxWidthDC;
    float const b = c + r * 0.5f * mBoxWidthDC;
    float const sign = getIsHorizontal() ? -1.0f : 1.0f;
    float const points[10][2] = {{a, lower},          {a, m - r * hL}, {a + r * indent, m},
                                 {a, m + r * hU},     {a, upper},      {b, upper},
                                 {b, m + r * hU},     {b - r * indent, m},
                                 {b, m - r * hL},     {b, lower}};
    for (int k = 0; k < 10; ++k) {
        float p[2];
        toDevice(c + sign * (points[k][0] - c), points[k][1], p);
        if (k == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.close();
}

// One end of the second outline: the box's end when the notch ends inside the box, else the
// notch's slant cut at the box's end. first: the lower end, which starts the figure.
void zkBoxPlot::addNotchSide(zkPath2D_OLD& path, float c, float m, float indent, float edge,
                             float end, bool first) const
{
    float const r = isReversed() ? -1.0f : 1.0f;
    float const left = c - 0.5f * mBoxWidthDC;
    float const right = c + 0.5f * mBoxWidthDC;
    auto to = [&](float across, float value, bool move) {
        float p[2];
        toDevice(across, value, p);
        if (move)
            path.moveTo(p);
        else
            path.lineTo(p);
    };
    bool const cut = first ? r * (edge - end) > 0.0f : r * (edge - end) < 0.0f;
    float hit[2];
    float const e1[2] = {left, edge};
    float const e2[2] = {right, edge};
    float const s1[2] = {left + indent, m};
    float const s2[2] = {left, end};
    if (cut && zkLine2D_OLD::intersectLines(e1, e2, s1, s2, hit)) {
        to(first ? 2.0f * c - hit[0] : hit[0], hit[1], first);
        to(first ? hit[0] : 2.0f * c - hit[0], hit[1], false);
    } else if (first) {
        to(right, end, true);
        to(right, edge, false);
        to(left, edge, false);
        to(left, end, false);
    } else {
        to(left, end, false);
        to(left, edge, false);
        to(right, edge, false);
        to(right, end, false);
    }
}

void zkBoxPlot::setUpNotchedBoxVar2(zkPath2D_OLD& path, float c, float upper, float lower,
                                   float m, float indent, float hU, float hL) const
{
    float const r = isReversed() ? -1.0f : 1.0f;
    float const left = c - 0.5f * mBoxWidthDC;
    float const right = c + 0.5f * mBoxWidthDC;
    float p[2];
    addNotchSide(path, c, m, indent, lower, m - r * hL, true);
    toDevice(left + indent, m, p);
    path.lineTo(p);
    addNotchSide(path, c, m, indent, upper, m + r * hU, false);
    toDevice(right - indent, m, p);
    path.lineTo(p);
    path.close();
}

float zkBoxPlot::getMarkerLengthDC(float position, float c, float m, float indent, float hU,
                                   float hL) const
{
    float const w = mBoxWidthDC;
    bool const reversed = isReversed();
    float const end = position >= m ? m + (reversed ? hL : hU) : m - (reversed ? hU : hL);
    if (!(std::fabs(position - m) < std::fabs(end - m)))
        return w;
    float const left = c - 0.5f * w;
    float const p1[2] = {left, position};
    float const p2[2] = {left + w, position};
    float const p3[2] = {left + indent, m};
    float const p4[2] = {left, end};
    float hit[2];
    if (!zkLine2D_OLD::intersectLines(p1, p2, p3, p4, hit))
        return w;
    return w - 2.0f * (hit[0] - left);
}

// One box layer in the order fill, median mark, mean mark, outline with whiskers (or the
// whisker ranges of a percentile graph). The notched form outlines the confidence interval
// around the mean; its marks follow the notch.
void zkBoxPlot::addBoxLayer(zkLayerManager* layers, long s, bool shadow, bool notched,
                            const wchar_t* pass)
{
    // A series without a valid value has no box to show.
    if (!hasValidItem(s) || (shadow && !hasShadows(s)))
        return;
    try {
        float offsets[2] = {0.0f, 0.0f};
        if (shadow)
            getShadowOffsets(s, offsets);
        Box const b = getBox(s, getIsHorizontal() ? offsets[0] : offsets[1]);
        auto paint = [&](zkPaint_OLD* own) { return shadow ? getShadowPaint(s) : own; };
        zkLayer_OLD layer(shadow ? zkLayer_OLD::kSeriesBoxAndWiskerShadows
                                 : zkLayer_OLD::kSeriesBoxAndWiskers,
                          s, shadow ? getShadowClipRect() : getPlotClipRect());
        if (mDoFillBox && hasFills(s)) {
            if (notched) {
                zkPath2D_OLD fill(getUserSettings());
                fill.setFillPaint(paint(getFillPaint(s)));
                if (mIsPercentileGraph)
                    setUpNotchedBoxVar2(fill, b.c, b.uB, b.lB, b.m, b.indent, b.hU, b.hL);
                else
                    setUpNotchedBoxVar1(fill, b.c, b.uB, b.lB, b.m, b.indent, b.hU, b.hL);
                layer.addPath(fill);
            } else {
                zkQuad2D fill(getUserSettings());
                fill.setFillPaint(paint(getFillPaint(s)));
                setUpBoxRect(fill, b.c, b.uB, b.lB);
                layer.addQuad(fill);
            }
            if (isError(layer))
                return;
        }
        if (mShowMedian) {
            zkLine2D_OLD mark =
                makeLine(getUserSettings(), getLineStroke(s), paint(getLinePaint(s)), true);
            float const length = notched ? getMarkerLengthDC(b.d, b.c, b.m, b.indent, b.hU, b.hL)
                                         : mBoxWidthDC;
            addMedianMarker(mark, s, b.c, length, b.d);
            layer.addLine(mark);
            if (isError(layer))
                return;
        }
        if (mShowMean) {
            zkLine2D_OLD mark =
                makeLine(getUserSettings(), getBorderStroke(s), paint(getBorderPaint(s)), true);
            addMeanMarker(mark, s, b.c, notched ? mBoxWidthDC - 2.0f * b.indent : mBoxWidthDC, b.m);
            layer.addLine(mark);
            if (isError(layer))
                return;
        }
        if (hasBorders(s) && addOutline(layer, s, b, paint(getBorderPaint(s)), notched))
            return;
        zkSeriesLayers::handOver(*this, layers, layer);
    } catch (...) {
        setError(zkError::kOutOfMemory, getClassName() + L"/" + pass + L"/1");
    }
}

bool zkBoxPlot::addOutline(zkLayer_OLD& layer, long s, const Box& b, zkPaint_OLD* paint,
                           bool notched)
{
    zkLine2D_OLD whisker = makeLine(getUserSettings(), getBorderStroke(s), paint, false);
    if (!notched) {
        zkQuad2D outline(getUserSettings());
        outline.setBorderStroke(getBorderStroke(s));
        outline.setBorderPaint(paint);
        setUpBoxRect(outline, b.c, b.uB, b.lB);
        layer.addQuad(outline);
        if (isError(layer))
            return true;
        if (mIsPercentileGraph)
            addPercentiles(layer, outline, b.c, b.uB, b.lB, b.uW, b.lW);
        else
            addWhiskers(layer, whisker, b.c, b.uB, b.lB, b.uW, b.lW);
        return isError(layer);
    }
    zkPath2D_OLD outline(getUserSettings());
    outline.setBorderStroke(getBorderStroke(s));
    outline.setBorderPaint(paint);
    if (mIsPercentileGraph) {
        // The notch over the whole whisker range, the box ends as marks across it.
        setUpNotchedBoxVar1(outline, b.c, b.uW, b.lW, b.m, b.indent, b.hU, b.hL);
        addPercentileMarkers(outline, s, b.c, b.uB, b.lB,
                             getMarkerLengthDC(b.uB, b.c, b.m, b.indent, b.hU, b.hL),
                             getMarkerLengthDC(b.lB, b.c, b.m, b.indent, b.hU, b.hL));
        layer.addPath(outline);
        return isError(layer);
    }
    setUpNotchedBoxVar1(outline, b.c, b.uB, b.lB, b.m, b.indent, b.hU, b.hL);
    layer.addPath(outline);
    if (isError(layer))
        return true;
    addWhiskers(layer, whisker, b.c, b.uB, b.lB, b.uW, b.lW);
    return isError(layer);
}

void zkBoxPlot::addBoxAndWhiskers(zkLayerManager* layers, long s)
{
    addBoxLayer(layers, s, false, false, L"addBoxAndWhiskers");
}

void zkBoxPlot::addBoxAndWhiskerShadows(zkLayerManager* layers, long s)
{
    addBoxLayer(layers, s, true, false, L"addBoxAndWhiskerShadows");
}

void zkBoxPlot::addNotchedBoxAndWhiskers(zkLayerManager* layers, long s)
{
    addBoxLayer(layers, s, false, true, L"addNotchedBoxAndWhiskers");
}

void zkBoxPlot::addNotchedBoxAndWhiskerShadows(zkLayerManager* layers, long s)
{
    addBoxLayer(layers, s, true, true, L"addNotchedBoxAndWhiskerShadows");
}
