/*
 * Turns the sizes of a chart's items into circle radii and prepares the oval runs that the bubble
 * layers draw. A single factor, derived from the largest size and the options, is cached in
 * mutable members, so const queries can refresh it when it is marked out of date. The template
 * addBubbles in the header asks canDraw, makeOvals, getRadiusDC and addOvals in that order.
 * canDraw reads the cached factor as it stands, so a factor or radius query has to come before the
 * layers are built.
 */
#include "zkBubbles.h"

#include "zkAssign.h"
#include "zkLayer_OLD.h"
#include "zkLogFile.h"
#include "zkMath.h"
#include "zkRect.h"
#include "zkString_v3.h"

#include <algorithm>
#include <memory>
#include <utility>

using zkGRAPH::zkMath;

void zkBubbles::setDefaults()
{
    bubbleType = kDefaultBubbleType;
    maxDiameterDC = kDefaultMaxDiameterDC;
    showConnectingLines = kDefaultShowConnectingLines;
    mBubbleScalingFactor = 0.0f;
}

// The statement has no argument for the connecting lines: they stay off.
void zkBubbles::assignOptions(zkAssign* statement)
{
    long const o = statement->getArgumentOffset();
    maxDiameterDC = statement->getFloat(o, kDefaultMaxDiameterDC);
    bubbleType = statement->getShort(o + 1, kDefaultBubbleType);
    showConnectingLines = statement->getBoolean(o + 2, kDefaultShowConnectingLines);
}

// The factor is d * d / max or d / max depending on the type, so a new type makes the stored one
// stale. It is only marked here, because the sizes needed to compute it belong to a chart.
void zkBubbles::setBubbleType(short type)
{
    bubbleType = type;
    mDoRecalcBubbleScalingFactor = true;
}

void zkBubbles::setMaxDiameterDC(float diameter)
{
    maxDiameterDC = diameter;
    mDoRecalcBubbleScalingFactor = true;
}

float zkBubbles::getBubbleScalingFactor(const zkBaseChart& chart) const
{
    if (mDoRecalcBubbleScalingFactor)
        calculateBubbleScalingFactor(chart);
    return mBubbleScalingFactor;
}

// The largest size gets the largest diameter: by area, r = 0.5 sqrt(f size) with
// f = d * d / max; by diameter, r = 0.5 f size with f = d / max.
void zkBubbles::calculateBubbleScalingFactor(const zkBaseChart& chart) const
{
    // With diameter 30 and largest size 9, the area type gives f = 900 / 9 = 100: size 9 gets
    // radius 15 and size 4 gets 0.5 * sqrt(400) = 10. A type that is neither of the two keeps -1,
    // which canDraw rejects.
    mBubbleScalingFactor = -1.0f;
    double maxSize = 0.0;
    for (long s = 0; s < chart.getNumOfChartSeries(); ++s)
        maxSize = zkMath::max(maxSize, chart.getMaxValue(s, 2));
    if (maxSize < zkMath::kEpsilon)
        return;
    if (bubbleType == kAreaProp)
        mBubbleScalingFactor = static_cast<float>(double(maxDiameterDC * maxDiameterDC) / maxSize);
    else if (bubbleType == kDiameterProp)
        mBubbleScalingFactor = static_cast<float>(double(maxDiameterDC) / maxSize);
    mDoRecalcBubbleScalingFactor = false;
}

float zkBubbles::getRadiusDC(const zkBaseChart& chart, long s, long i) const
{
    if (mDoRecalcBubbleScalingFactor)
        calculateBubbleScalingFactor(chart);
    if (!chart.isValidValue(s, 2, i))
        return 0.0f;
    double const size = chart.getValue(s, 2, i);
    if (size < zkMath::kEpsilon)
        return 0.0f;
    if (bubbleType == kAreaProp)
        return static_cast<float>(0.5 * zkMath::sqrt(double(mBubbleScalingFactor) * size));
    if (bubbleType == kDiameterProp)
        return static_cast<float>(double(0.5f * mBubbleScalingFactor) * size);
    return 0.0f;
}

// Only the left and top margins are compared: the plot clip grows evenly on every side.
void zkBubbles::widenPlotClipRect(zkBaseChart& chart) const
{
    const float* view = chart.getViewClipRect();
    const float* clip = chart.getPlotClipRect();
    const float* plot = chart.getPlotBounds();
    // Half a bubble plus half a border has to fit outside the plot: border 2 and diameter 30 give
    // d = 16.
    float const d = (chart.getMaxBorderWidth() + maxDiameterDC) * 0.5f;
    if (d <= plot[0] - clip[0] && d <= plot[1] - clip[1])
        return;
    float rect[4] = {plot[0], plot[1], plot[2], plot[3]};
    // Negative indents push the edges outwards.
    zkRect::indentRect(rect, -d, -d);
    zkRect::intersectRect(rect, view, rect);
    chart.setPlotClipRect(rect);
}

bool zkBubbles::canDraw(const zkBaseChart& chart, long s, bool shadow) const
{
    // The threshold rejects both the initial 0 and the -1 of a chart without positive sizes.
    if (mBubbleScalingFactor < zkMath::kEpsilon || (shadow && !chart.hasShadows(s)))
        return false;
    return chart.hasFills(s) || chart.hasBorders(s);
}

std::unique_ptr<zkBubbleOvals> zkBubbles::makeOvals(zkBaseChart& chart, long s, bool shadow)
{
    auto ovals = std::make_unique<zkBubbleOvals>(chart.getUserSettings());
    if (chart.hasFills(s)) {
        ovals->setFillPaint(shadow ? chart.getShadowPaint(s) : chart.getFillPaint(s));
        // Errors are checked after each style, so a failed run is dropped here and the caller gets
        // null instead of a half-styled one.
        if (chart.isError(*ovals))
            return nullptr;
    }
    if (chart.hasBorders(s)) {
        ovals->setBorderStroke(chart.getBorderStroke(s));
        ovals->setBorderPaint(shadow ? chart.getShadowPaint(s) : chart.getBorderPaint(s));
        if (chart.isError(*ovals))
            return nullptr;
    }
    return ovals;
}

bool zkBubbles::addOvals(zkBaseChart& chart, zkLayer_OLD& layer,
                         std::unique_ptr<zkBubbleOvals> ovals)
{
    // An empty run is no error: the layer just stays without a shape and the caller carries on.
    if (ovals->getNumOfOvals() == 0)
        return false;
    layer.addShape(std::move(ovals));
    return chart.isError(layer);
}

void zkBubbles::dump() const
{
    zkLogFile::write(L"short bubbleType:                   ", bubbleType);
    zkLogFile::write(L"float maxDiameterDC:                ", maxDiameterDC);
    zkLogFile::write(L"bool  showConnectingLines:          ", showConnectingLines);
    zkLogFile::write(L"bool  mDoRecalcBubbleScalingFactor: ", mDoRecalcBubbleScalingFactor);
    zkLogFile::write(L"float mBubbleScalingFactor:         ", mBubbleScalingFactor);
}
