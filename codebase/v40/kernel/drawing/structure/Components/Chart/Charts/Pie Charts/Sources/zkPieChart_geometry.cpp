// The pie in the chart's bounds: its frame, centre, size and depths, the room for shadows,
// depth and explodes, the area a partial pie covers, the bounds after the labels, and one
// slice shape per slice in drawing order.
#include "zkPieChart.h"

#include <algorithm>
#include <memory>
#include <new>

#include "zkError.h"
#include "zkMath.h"
#include "zkPieChartDoughnut2D.h"
#include "zkPieChartDoughnut3D.h"
#include "zkPieChartExplodeManager.h"
#include "zkPieChartLabels.h"
#include "zkPieChartWedge2D.h"
#include "zkPieChartWedge3D.h"
#include "zkRect.h"
#include "zkShadow_OLD.h"

using zkGRAPH::zkMath;
using zkGRAPH::zkPoint2D;
using zkGRAPH::zkRect2D;

namespace {

// Depths and explode factors are percentages of the pie's horizontal radius.
constexpr float kHalfPercent = 0.005f;

// The centre is read from all four edges before any edge is overwritten. The far edges are then
// built from the near ones, so the frame gets the requested size about its old centre.
void recentre(float* frame, double width, double height)
{
    float const cx = (frame[0] + frame[2]) / 2;
    float const cy = (frame[1] + frame[3]) / 2;
    frame[0] = static_cast<float>(cx - width / 2);
    frame[2] = static_cast<float>(frame[0] + width);
    frame[1] = static_cast<float>(cy - height / 2);
    frame[3] = static_cast<float>(frame[1] + height);
}

} // namespace

// A negative n counts as zero. A failed allocation becomes the chart's error state instead of an
// exception, so callers test isError() before they fill the list.
void zkPieChart::reservePieDepthPercents(long n)
{
    try {
        mPieDepthPercents.clear();
        mPieDepthPercents.reserve(static_cast<std::size_t>(std::max(n, 0L)));
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/reservePieDepthPercents/1");
    }
}

void zkPieChart::reservePieDepths(long n)
{
    try {
        mPieDepthsDC.clear();
        mPieDepthsDC.reserve(static_cast<std::size_t>(std::max(n, 0L)));
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/reservePieDepths/1");
    }
}

// Reads the depths per slice, so mPieDepthsDC has to be filled first. With no slices the maximum
// stays 0.
void zkPieChart::setUpMaxPieDepthDC()
{
    mMaxPieDepthDC = 0.0;
    for (long i = 0; i < static_cast<long>(mIndices.size()); ++i)
        mMaxPieDepthDC = std::max(mMaxPieDepthDC, getNthPieDepthDC(i));
}

// Works in place on mPieFrame through f, and each step takes its room from what the step before
// left: shadow, then depth, then radial explodes, and whole coordinates last. An error leaves the
// frame partly worked out.
void zkPieChart::setUpPieGeometry()
{
    float* f = mPieFrame;
    if (getHasPlotBounds())
        getPlotBounds(f);
    else
        getGraphBounds(f);
    // A round pie takes the largest centred square: bounds of 0..400 by 0..300 give a side of 300
    // and a frame from 50 to 350 across.
    if (!getIsOval()) {
        float const side = std::min(f[2] - f[0], f[3] - f[1]);
        f[0] = (f[0] + f[2] - side) / 2;
        f[1] = (f[1] + f[3] - side) / 2;
        f[2] = f[0] + side;
        f[3] = f[1] + side;
    }
    // Stored before shadow, depth and explodes shrink the frame, so the plot bounds still include
    // the room those take.
    setPlotBounds(f);
    // The frame gives up room on the side towards which the shadow falls.
    if (getHasShadow() && hasShadows(0)) {
        if (const zkShadow_OLD* shadow = getShadow(0, 0)) {
            float const dx = shadow->getXOffset();
            float const dy = shadow->getYOffset();
            if (dx >= 0)
                f[2] -= dx;
            else
                f[0] -= dx;
            if (dy < 0)
                f[1] -= dy;
            else
                f[3] -= dy;
        }
    }
    mPieWidth = f[2] - f[0];
    mPieHeight = f[3] - f[1];
    mPieDepthsDC.clear();
    mMaxPieDepthDC = 0.0;
    if (hasDepth()) {
        double const h0 = mPieHeight;
        // Runs a second time if the pie gets narrower, because depths scale with mPieWidth: a
        // width of 200 and 20 percent give 200 * 0.005 * 20 = 20. reservePieDepths empties the
        // list first, so the second run replaces the first one's depths.
        auto const setUpDepths = [this]() {
            reservePieDepths(static_cast<long>(mPieDepthPercents.size()));
            if (isError())
                return false;
            for (double p : mPieDepthPercents)
                mPieDepthsDC.push_back(static_cast<float>(mPieWidth * kHalfPercent * p));
            setUpMaxPieDepthDC();
            return true;
        };
        if (!setUpDepths())
            return;
        // A slice can rise by e percent of its depth, so the height needed above the ellipse is
        // the largest depth times lifted.
        double const e = mExplodes ? mExplodes->getMaxDepthRelativeOffset() : 0.0;
        double const lifted = 1 + 0.01 * e;
        // Less than a tenth of the height left for the ellipse: the pie gets narrower, and
        // its depths with it.
        if (mPieHeight - mMaxPieDepthDC - 0.01 * e * mMaxPieDepthDC < 0.1 * h0) {
            // With m, depth plus lift equals half the width times m. Solving for the width that
            // leaves a tenth of the height: for h0 = 100, 60 percent depth and no lift, m is 0.6
            // and the width 90 * 2 / 0.6 = 300, whose depth of 90 leaves 10 for the ellipse.
            double const m =
                *std::max_element(mPieDepthPercents.begin(), mPieDepthPercents.end()) * 0.01 *
                lifted;
            if (m <= zkMath::kEpsilon) {
                setError(zkError::kDivisionByZero, std::wstring(kClassName) + L"/setUpPieGeometry/1");
                return;
            }
            mPieWidth = (mPieHeight - 0.1 * h0) * 2 / m;
            f[0] = static_cast<float>((f[0] + f[2] - mPieWidth) / 2);
            f[2] = static_cast<float>(f[0] + mPieWidth);
            if (!setUpDepths())
                return;
        }
        // The bottom edge stays put and the top edge comes down, so the frame holds the bottom
        // ellipse and the room above it is left for the depth and the lift.
        mPieHeight -= lifted * mMaxPieDepthDC;
        f[1] = static_cast<float>(f[3] - mPieHeight);
    }
    // Shrinks the pie so that its furthest slice still fits the old frame. With a width of 260 and
    // a largest offset of 30 percent, g is 1.3 and the width 200; a slice then moves out by up to
    // 30 on either side, 260 in all. The absolute factor is set afterwards because it depends on
    // the reduced width.
    if (mExplodes && mExplodes->hasRadialExplodes()) {
        float const g = 1 + 0.01f * mExplodes->getMaxRadialRelativeOffset();
        mPieWidth /= g;
        mPieHeight /= g;
        recentre(f, mPieWidth, mPieHeight);
        mExplodes->setRadialAbsoluteFactor(static_cast<float>(mPieWidth * kHalfPercent));
        if (isExplodesError())
            return;
    }
    // The depths keep their scale even when the explodes shrank the pie.
    if (mExplodes && mExplodes->hasDepthExplodes()) {
        for (long i = 0; i < static_cast<long>(mIndices.size()); ++i)
            mExplodes->setNthDepthAbsoluteFactor(static_cast<float>(getNthPieDepthDC(i) * 0.01), i);
        if (isExplodesError())
            return;
    }
    mPieWidth = zkMath::roundToEvenShort(f[2] - f[0]);
    mPieHeight = zkMath::roundToEvenShort(f[3] - f[1]);
    f[0] = zkMath::roundToShort(f[0]);
    f[1] = zkMath::roundToShort(f[1]);
    // Rebuilt from the rounded origin and size, not rounded separately, so that the frame's extent
    // agrees with mPieWidth and mPieHeight.
    f[2] = static_cast<float>(f[0] + mPieWidth);
    f[3] = static_cast<float>(f[1] + mPieHeight);
    mPieCenter[0] = static_cast<float>(f[0] + mPieWidth / 2);
    mPieCenter[1] = static_cast<float>(f[1] + mPieHeight / 2);
    // Cleared first, so a pie without a hole keeps no inner frame from an earlier set-up.
    std::fill(mPieInnerFrame, mPieInnerFrame + 4, 0.0);
    if (getIsDoughnut()) {
        // Half the percentage, since it is applied to full widths: 50 percent of a pie 200 wide
        // gives a factor of 0.25 and a horizontal inner radius of 50.
        float const q = getInnerRadiusPercent() * kHalfPercent;
        double const hx = zkMath::roundToShort(static_cast<float>(q * mPieWidth));
        double const hy = zkMath::roundToShort(static_cast<float>(q * mPieHeight));
        mPieInnerFrame[0] = mPieCenter[0] - hx;
        mPieInnerFrame[1] = mPieCenter[1] - hy;
        mPieInnerFrame[2] = mPieCenter[0] + hx;
        mPieInnerFrame[3] = mPieCenter[1] + hy;
    }
}

// Angles are in radians from 12 o'clock and grow clockwise, with y pointing down: angle 0 gives
// the top of the ellipse, a quarter turn its right end. Explode offsets are not included.
void zkPieChart::getFramePoint(double angle, float* point) const
{
    double const rx = (mPieFrame[2] - mPieFrame[0]) / 2.0;
    double const ry = (mPieFrame[3] - mPieFrame[1]) / 2.0;
    point[0] = static_cast<float>(mPieCenter[0] + rx * zkMath::sin(angle));
    point[1] = static_cast<float>(mPieCenter[1] - ry * zkMath::cos(angle));
}

// A partial pie covers its centre, the two ends of its arc and the extreme points of the
// ellipse that the arc passes in its direction of travel.
void zkPieChart::setUpPieLimits()
{
    double const arc = zkMath::degToRad(getArcAngle());
    if (zkMath::abs(arc) >= zkMath::kPi200) {
        std::copy(mPieFrame, mPieFrame + 4, mPieLimits);
        return;
    }
    double const s = zkMath::mod(zkMath::degToRad(getStartAngle()) + zkMath::kPi200, zkMath::kPi200);
    // The arc is shorter than a full turn here, so the added turn keeps the sum positive even for
    // a negative arc.
    double const e = zkMath::mod(zkMath::kPi200 + arc + s, zkMath::kPi200);
    float* l = mPieLimits;
    l[0] = l[2] = mPieCenter[0];
    l[1] = l[3] = mPieCenter[1];
    auto const include = [l](const float* p) {
        l[0] = std::min(l[0], p[0]);
        l[1] = std::min(l[1], p[1]);
        l[2] = std::max(l[2], p[0]);
        l[3] = std::max(l[3], p[1]);
    };
    float p[2];
    for (double angle : {s, e}) {
        getFramePoint(angle, p);
        include(p);
    }
    for (double extreme : {0.0, zkMath::kPi050, zkMath::kPi100, zkMath::kPi150}) {
        // How far the arc must travel from its start to reach the extreme point, measured in its
        // own direction. From 45 degrees with an arc of 90, the point at 90 lies 45 away and
        // counts, while the one at 0 lies 315 away and does not. With an arc of -90 it is the
        // other way round.
        double const travelled = arc >= 0 ? zkMath::mod(extreme - s + zkMath::kPi200, zkMath::kPi200)
                                          : zkMath::mod(s - extreme + zkMath::kPi200, zkMath::kPi200);
        if (travelled <= zkMath::abs(arc)) {
            getFramePoint(extreme, p);
            include(p);
        }
    }
}

// Last: with graph bounds the plot gives way to labels that stand out of them; without, the
// graph bounds take the plot and the labels in.
void zkPieChart::setUpBounds()
{
    float plot[4];
    getPlotBounds(plot);
    float labels[4] = {0, 0, 0, 0};
    if (mLabels)
        mLabels->getBounds(labels);
    if (getHasGraphBounds()) {
        if (!mLabels)
            return;
        float graph[4];
        getGraphBounds(graph);
        // Labels that end inside the graph bounds give a negative overhang, which counts as 0, so
        // the plot is never widened here.
        auto const rounded = [](float over) {
            return static_cast<float>(zkMath::round(std::max(0.0f, over), 0));
        };
        plot[0] += rounded(graph[0] - labels[0]);
        plot[1] += rounded(graph[1] - labels[1]);
        plot[2] -= rounded(labels[2] - graph[2]);
        plot[3] -= rounded(labels[3] - graph[3]);
        setPlotBounds(plot);
        return;
    }
    if (mLabels)
        zkRect::unionRect(plot, labels, plot);
    setGraphBounds(plot);
}

// Moves the slice outwards along its middle angle, scaled separately by each axis so that an oval
// pie explodes in proportion. At 90 degrees, a width of 200 and 20 percent give dx = 20 and dy =
// 0. A depth explode lifts the slice, hence the subtraction. Needs the final pie size from
// setUpPieGeometry.
void zkPieChart::calculateExplodeOffsets(long i, float* out) const
{
    double const a = zkMath::degToRad(mMidAngles.at(static_cast<std::size_t>(i)));
    double const r = getNthRadialExplodeRelativeOffset(i);
    double dx = mPieWidth * kHalfPercent * r * zkMath::sin(a);
    double dy = -mPieHeight * kHalfPercent * r * zkMath::cos(a);
    if (hasDepth())
        dy -= getNthPieDepthDC(i) * 0.01 * getNthDepthExplodeRelativeOffset(i);
    out[0] = static_cast<float>(dx);
    out[1] = static_cast<float>(dy);
}

namespace {

void moveFrame(const zkPieChart& chart, long i, float* frame)
{
    if (!chart.doExplode(i))
        return;
    float offsets[2];
    chart.calculateExplodeOffsets(i, offsets);
    // Both edges of an axis move by the same whole amount, so an exploded slice keeps its size,
    // and its outer and inner frames stay aligned.
    auto const dx = static_cast<float>(zkMath::round(offsets[0], 0));
    auto const dy = static_cast<float>(zkMath::round(offsets[1], 0));
    frame[0] += dx;
    frame[2] += dx;
    frame[1] += dy;
    frame[3] += dy;
}

zkRect2D rectOf(const float* frame)
{
    return zkRect2D(frame[0], frame[1], frame[2] - frame[0], frame[3] - frame[1]);
}

} // namespace

void zkPieChart::calculateOuterArcFrame(long i, float* out) const
{
    std::copy(mPieFrame, mPieFrame + 4, out);
    moveFrame(*this, i, out);
}

void zkPieChart::calculateInnerArcFrame(long i, float* out) const
{
    for (int k = 0; k < 4; ++k)
        out[k] = static_cast<float>(mPieInnerFrame[k]);
    moveFrame(*this, i, out);
}

double zkPieChart::getNthDepthExplodeOffsetDC(long i) const
{
    if (!hasDepth())
        return 0.0;
    return getNthPieDepthDC(i) * 0.01 * getNthDepthExplodeRelativeOffset(i);
}

// The slice shape of item i.
std::unique_ptr<zkGRAPH::zkPieChartSlice_ABC> zkPieChart::makeSlice(long i) const
{
    float frame[4];
    calculateOuterArcFrame(i, frame);
    zkRect2D const outer = rectOf(frame);
    calculateInnerArcFrame(i, frame);
    zkRect2D const inner = rectOf(frame);
    double const start = getNthStartAngleRad(i);
    double const arc = getNthArcAngleRad(i);
    zkPoint2D const thickness(0, getNthPieDepthDC(i));
    // The same lift that calculateExplodeOffsets has already put into the frames, handed over
    // separately and unrounded.
    zkPoint2D const lift(0, getNthDepthExplodeOffsetDC(i));
    bool const doughnut = getIsDoughnut();
    if (hasDepth() && doughnut)
        return std::make_unique<zkGRAPH::zkPieChartDoughnut3D>(outer, inner, start, arc, thickness, lift);
    if (hasDepth())
        return std::make_unique<zkGRAPH::zkPieChartWedge3D>(outer, start, arc, thickness, lift);
    if (doughnut)
        return std::make_unique<zkGRAPH::zkPieChartDoughnut2D>(outer, inner, start, arc);
    return std::make_unique<zkGRAPH::zkPieChartWedge2D>(outer, start, arc);
}

// One shape per slice, in drawing order.
void zkPieChart::setUpItems()
{
    deleteSlices();
    // Set before the shapes exist: from here on getNumOfSlices and getSlices answer from the
    // drawing order even while the list is empty.
    mHasSlices = true;
    try {
        makeSlices();
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/setUpItems/1");
    }
}

void zkPieChart::makeSlices() const
{
    for (long i : mDrawingIndices) {
        std::unique_ptr<zkGRAPH::zkPieChartSlice_ABC> slice = makeSlice(i);
        // The unique_ptr lets go after push_back has succeeded, so a slice is still freed if the
        // list cannot grow. From then on mSlices owns it through a raw pointer.
        mSlices.push_back(slice.get());
        slice.release();
    }
}

long zkPieChart::getNumOfSlices() const
{
    if (!mHasSlices)
        return 0;
    // Once the shapes have been released the list is empty, and the drawing order still gives the
    // count.
    return static_cast<long>(mSlices.empty() ? mDrawingIndices.size() : mSlices.size());
}

// The items a set-up makes depend on the set-up alone: made again, they answer as the ones
// let go of did.
const std::vector<zkGRAPH::zkPieChartSlice_ABC*>& zkPieChart::getSlices() const
{
    if (!mHasSlices || !mSlices.empty())
        return mSlices;
    try {
        makeSlices();
    } catch (const std::bad_alloc&) {
        // A partly filled list must not remain, since the next call would take any non-empty list
        // as complete.
        releaseSlices();
        throw;
    }
    return mSlices;
}

// Returns the stored shape at drawing position k, or makes one if it is absent or already
// released. A shape made here belongs to made, so the pointer is valid for as long as the caller
// keeps made; a stored one stays with mSlices. k must lie within mDrawingIndices.
const zkGRAPH::zkPieChartSlice_ABC* zkPieChart::sliceAt(
    std::size_t k, std::unique_ptr<const zkGRAPH::zkPieChartSlice_ABC>& made) const
{
    if (k < mSlices.size() && mSlices[k])
        return mSlices[k];
    made = makeSlice(mDrawingIndices[k]);
    return made.get();
}
