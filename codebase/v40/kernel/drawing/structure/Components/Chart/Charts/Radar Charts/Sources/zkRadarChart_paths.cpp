// The outline of a radar series: the path behind its fill and its border, and their layers.

#include "zkRadarChart.h"

#include "zkAxisManager.h"
#include "zkError.h"
#include "zkLayer_OLD.h"
#include "zkLineShape_OLD.h"
#include "zkMath.h"
#include "zkPath2D.h"
#include "zkPath2D_OLD.h"
#include "zkSeriesLayers.h"
#include "zkStroke_OLD.h"

#include <algorithm>
#include <cstddef>
#include <utility>

using zkGRAPH::zkMath;
using zkGRAPH::zkPath2D;
using zkGRAPH::zkPoint2D;

namespace {

using Points = std::vector<zkPoint2D>;

// An arc's radius at or below this length draws as lines through the centre.
constexpr double kMinArcRadius = 0.0001;

// The runs of valid values of one series: their outer points, the radii of their arcs and the
// inner ends of their spokes, the inner points in reverse order.
struct Runs {
    std::vector<Points> outer;
    std::vector<Points> radii;
    std::vector<Points> inner;

    void store(Points& run, Points& radiusRun, Points& innerRun)
    {
        if (run.empty())
            return;
        std::reverse(innerRun.begin(), innerRun.end());
        outer.push_back(std::move(run));
        radii.push_back(std::move(radiusRun));
        inner.push_back(std::move(innerRun));
        run.clear();
        radiusRun.clear();
        innerRun.clear();
    }

    // The last run goes on in front of the first across the seam of a full circle.
    void joinAcrossTheSeam()
    {
        outer.front().insert(outer.front().begin(), outer.back().begin(), outer.back().end());
        radii.front().insert(radii.front().begin(), radii.back().begin(), radii.back().end());
        inner.front().insert(inner.front().end(), inner.back().begin(), inner.back().end());
        outer.pop_back();
        radii.pop_back();
        inner.pop_back();
    }
};

zkPoint2D pointOf(const float* p) { return zkPoint2D(p[0], p[1]); }

} // namespace

void zkRadarChart::setUpPathData(long s, Points& points, Points& radii, std::vector<double>& angles,
                                 zkPoint2D& innerRadii, Points& innerPoints) const
{
    points.clear();
    radii.clear();
    angles.clear();
    innerPoints.clear();
    innerRadii = zkPoint2D();
    const zkAxisManager* axes = getAxisMngRef();
    if (axes == nullptr)
        return;
    long const n = axes->getNumOfAxes();
    double const c = getCenterUC();
    long const items = getNumOfItems(s);
    auto valid = [&](long i) { return i < items && isValidValue(s, 0, i); };
    float p[2];
    // The radii of the ellipse through value v: across at 3 o'clock and up at 12 o'clock.
    auto radiiOf = [&](double v) {
        float across[2], up[2];
        axes->mapPolarValue(zkMath::kPi050, v, across, c);
        axes->mapPolarValue(0.0, v, up, c);
        return zkPoint2D(zkMath::abs(across[0] - mCenterDC.getX()),
                         zkMath::abs(up[1] - mCenterDC.getY()));
    };
    if (mIsDonut) {
        innerPoints.resize(static_cast<std::size_t>(n));
        for (long k = 0; k < n; ++k) {
            axes->getAxisStartPointDC(k, p);
            innerPoints[static_cast<std::size_t>(k)] = pointOf(p);
        }
    }
    if (mDoShiftIntervalValues) {
        long const intervals = mIsWedge ? n - 1 : n;
        if (intervals <= 0)
            return;
        points.resize(static_cast<std::size_t>(2 * intervals));
        radii.resize(static_cast<std::size_t>(intervals));
        for (long i = 0; i < intervals; ++i) {
            if (!valid(i))
                continue;
            double const v = getValue(s, 0, i);
            long const j = i + 1 < n ? i + 1 : 0;
            axes->mapPolarValue(axes->getAxisAngle(i), v, p, c);
            points[static_cast<std::size_t>(2 * i)] = pointOf(p);
            axes->mapPolarValue(axes->getAxisAngle(j), v, p, c);
            points[static_cast<std::size_t>(2 * i + 1)] = pointOf(p);
            if (mHasOvalGrid)
                radii[static_cast<std::size_t>(i)] = radiiOf(v);
        }
    } else {
        points.resize(static_cast<std::size_t>(n));
        for (long i = 0; i < n; ++i) {
            if (!valid(i))
                continue;
            axes->mapPolarValue(i, getValue(s, 0, i), p, c);
            points[static_cast<std::size_t>(i)] = pointOf(p);
        }
    }
    if (mHasOvalGrid && (mDoShiftIntervalValues || mIsDonut)) {
        for (long k = 0; k + 1 < n; ++k)
            angles.push_back(mDoSweep ? axes->getAxisAngle(k, k + 1) : axes->getAxisAngle(k + 1, k));
        if (mIsDonut)
            innerRadii = radiiOf(mMinScalingValue);
    }
}

// The outline follows the values from spoke to spoke and breaks at each missing value. A full
// circle joins its last run to its first across spoke 0; a closed outline returns through the
// centre, or along the inner ring of a ring whose hole stays empty.
void zkRadarChart::setUpPath(zkPath2D& path, long s, bool forFill) const
{
    Points points, radii, innerPoints;
    std::vector<double> angles;
    zkPoint2D innerRadii;
    setUpPathData(s, points, radii, angles, innerRadii, innerPoints);
    if (points.empty())
        return;
    long const items = getNumOfItems(s);
    auto valid = [&](long i) { return i >= 0 && i < items && isValidValue(s, 0, i); };
    const zkLineShape_OLD* shape = getBorderShape(s);
    bool const smooth = !mDoShiftIntervalValues && shape != nullptr &&
                        shape->getType() == zkLineShape_OLD::kSmooth;
    double const tension = smooth ? shape->getTensionFactor() : 0.0;
    // The axes are spaced evenly: one angle stands for every pair of neighbours.
    double const step = angles.empty() ? 0.0 : angles.front();
    bool const arcs = mDoShiftIntervalValues && mHasOvalGrid;
    bool const ring = mIsDonut && !mDoFillDoughnut;
    auto const all = static_cast<unsigned long>(-1);

    // Step 1: the runs of valid values.
    Runs runs;
    Points run, radiusRun, innerRun;
    long const last = mDoShiftIntervalValues ? static_cast<long>(points.size() / 2) - 1
                                             : static_cast<long>(points.size()) - 1;
    for (long i = 0; i <= last; ++i) {
        auto const k = static_cast<std::size_t>(i);
        if (!valid(i)) {
            if (mDoShiftIntervalValues && mIsDonut && !run.empty())
                innerRun.push_back(innerPoints[k]);
            runs.store(run, radiusRun, innerRun);
            continue;
        }
        if (mDoShiftIntervalValues) {
            run.push_back(points[2 * k]);
            run.push_back(points[2 * k + 1]);
            if (mHasOvalGrid)
                radiusRun.push_back(radii[k]);
        } else {
            run.push_back(points[k]);
        }
        if (mIsDonut)
            innerRun.push_back(innerPoints[k]);
        if (mDoShiftIntervalValues && i == last && mIsDonut) {
            if (mIsWedge)
                innerRun.push_back(innerPoints.back());
            else if (!valid(0))
                innerRun.push_back(innerPoints.front());
        }
    }
    runs.store(run, radiusRun, innerRun);
    if (runs.outer.empty())
        return;

    auto addRun = [&](const Points& outer, const Points& r, long firstFlag, long lastFlag) {
        if (!arcs) {
            if (smooth)
                path.addSmoothPolygon(outer, tension, firstFlag, lastFlag, 0, all);
            else
                path.addPolygon(outer, firstFlag, lastFlag, 0, all);
            return;
        }
        for (std::size_t k = 0; k < r.size(); ++k) {
            if (r[k].getX() > kMinArcRadius && r[k].getY() > kMinArcRadius) {
                path.addArc(outer[2 * k], outer[2 * k + 1], r[k], zkMath::kPi100 < step, mDoSweep,
                            0.0,
                            k == 0 ? zkPath2D::kFirstPointMoveTo : zkPath2D::kFirstPointLineTo,
                            zkPath2D::kLastPointRegular);
            } else if (k == 0) {
                path.moveTo(outer[1]);
            } else {
                path.lineTo(mCenterDC);
                path.lineTo(outer[2 * k + 1]);
            }
        }
        if (lastFlag == zkPath2D::kLastPointClose)
            path.close();
    };

    // Step 2: the seam of a full circle.
    bool const seam = !mIsWedge && valid(last) && valid(0) && (mDoShiftIntervalValues || mDoClose);
    if (seam && runs.outer.size() == 1) {
        addRun(runs.outer.front(), runs.radii.front(), zkPath2D::kFirstPointMoveTo,
               zkPath2D::kLastPointClose);
        if (ring && (forFill || mDoClose)) {
            if (mHasOvalGrid)
                path.addOval(mCenterDC.getX() - innerRadii.getX(),
                             mCenterDC.getY() - innerRadii.getY(), 2.0 * innerRadii.getX(),
                             2.0 * innerRadii.getY());
            else
                path.addPolygon(runs.inner.front(), zkPath2D::kFirstPointMoveTo,
                                zkPath2D::kLastPointClose, 0, all);
        }
        return;
    }
    if (seam)
        runs.joinAcrossTheSeam();

    // Steps 3 and 4: each run, closed through the centre or along the inner ring.
    for (std::size_t r = 0; r < runs.outer.size(); ++r) {
        const Points& outer = runs.outer[r];
        if (!mDoShiftIntervalValues && outer.size() < 2)
            continue;
        addRun(outer, runs.radii[r], zkPath2D::kFirstPointMoveTo, zkPath2D::kLastPointRegular);
        if (!forFill && !mDoClose)
            continue;
        const Points& inner = runs.inner[r];
        if (!ring || inner.empty()) {
            path.lineTo(mCenterDC);
            path.close();
        } else if (!mHasOvalGrid) {
            path.addPolygon(inner, zkPath2D::kFirstPointLineTo, zkPath2D::kLastPointClose, 0, all);
        } else {
            double const sweep = static_cast<double>(inner.size() - 1) * step;
            path.addArc(inner.front(), inner.back(), innerRadii, zkMath::kPi100 < sweep,
                        !mDoSweep, 0.0, zkPath2D::kFirstPointLineTo, zkPath2D::kLastPointClose);
        }
    }
}

// One path of the series' outline, filled or stroked, a shadow moved by the shadow offsets.
// A series without a valid value leaves its layer out.
void zkRadarChart::addOutlines(zkLayerManager* layers, long s, bool fill, bool shadow)
{
    using Outline = zkSeriesLayers::Outline;
    Outline const outline = fill ? Outline::Fill : Outline::Border;
    if (!zkSeriesLayers::hasOutline(*this, s, outline, shadow))
        return;
    try {
        zkPath2D geometry(zkPath2D::kFillRuleNonZero);
        setUpPath(geometry, s, fill);
        if (geometry.isEmpty())
            return;
        if (shadow) {
            float offsets[2];
            getShadowOffsets(s, offsets);
            geometry.translate(offsets[0], offsets[1]);
        }
        std::unique_ptr<zkPath2D_OLD> path = zkSeriesLayers::createOutlinePath(
            *this, s, outline, shadow, static_cast<long>(geometry.getNumOfPoints()));
        // A flat cap from a stroke equal to the series' with it, shared with the other series'
        // borders rather than a copy a series.
        if (!fill)
            path->setBorderStrokeCap(zkStroke_OLD::kCapFlat);
        path->setPath_CONVERT(geometry.getVerbs(), geometry.getPoints());
        if (isError(*path))
            return;
        zkSeriesLayers::addPathLayer(*this, layers,
                                     zkSeriesLayers::getOutlineLayerType(outline, shadow), s,
                                     shadow ? getShadowClipRect() : getPlotClipRect(),
                                     std::move(path));
    } catch (...) {
        setError(zkError::kOutOfMemory,
                 kClassName + L"/" + zkSeriesLayers::getOutlineStep(outline, shadow) + L"/1");
    }
}

void zkRadarChart::addFills(zkLayerManager* layers)
{
    for (long s = getNumOfChartSeries() - 1; s >= 0 && !isError(); --s)
        addOutlines(layers, s, true, false);
}

void zkRadarChart::addFillShadows(zkLayerManager* layers)
{
    for (long s = getNumOfChartSeries() - 1; s >= 0 && !isError(); --s)
        addOutlines(layers, s, true, true);
}

void zkRadarChart::addBorders(zkLayerManager* layers, long s) { addOutlines(layers, s, false, false); }

void zkRadarChart::addBorderShadows(zkLayerManager* layers, long s)
{
    addOutlines(layers, s, false, true);
}
