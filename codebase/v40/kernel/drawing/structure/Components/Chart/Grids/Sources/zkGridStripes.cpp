/*
 * Builds the filled bands between neighbouring grid positions and adds them to a layer as closed
 * paths. setUpLayer picks one of twelve routines by grid shape, direction and order; the routine
 * collects tick positions or axis sectors and turns each neighbouring pair into one outline. The
 * outlines end in addStripe, which paints them by their running number and returns false once the
 * layer is in error, so that the loops stop. Allocating work runs inside guarded, which gets the
 * class and method name as the location of a failure.
 */
#include "zkGridStripes.h"

#include "zkAssign.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkLayer_OLD.h"
#include "zkLogFile.h"
#include "zkMath.h"
#include "zkPaint_OLD.h"
#include "zkPath2D_OLD.h"
#include "zkPoint.h"
#include "zkPoint2D.h"
#include "zkString_v3.h"

#include <algorithm>

using zkGRAPH::zkMath;

zkGridStripes::zkGridStripes(const zkUserSettings* settings, short planeIndex,
                             short gridDirection, short gridOrder)
    : zkGridItem(settings, planeIndex, gridDirection, gridOrder), mClassName(kClassName)
{
    // setDefaults asks isMinor() which colour and pattern to use, so the base class must already
    // hold the grid order here.
    setDefaults();
    failOnError();
}

// The base starts empty and set() then copies both the base part and the fill paints. A failed
// copy ends in failOnError, as in the other constructor.
zkGridStripes::zkGridStripes(const zkGridStripes& other) : zkGridItem(), mClassName(kClassName)
{
    set(other);
    failOnError();
}

zkGridStripes::~zkGridStripes() = default;

void zkGridStripes::setDefaults()
{
    guarded(mClassName, L"setDefaults", [this] {
        if (isMinor())
            mFillPaints.setDefaults(kDefaultMinorColor, kDefaultMinorPattern);
        else
            mFillPaints.setDefaults(kDefaultMajorColor, kDefaultMajorPattern);
    });
}

void zkGridStripes::set(const zkGridItem& other)
{
    zkGridItem::set(other);
    // An item of another kind passes on its base settings only; the fill paints here then stay as
    // they are.
    const auto* stripes = dynamic_cast<const zkGridStripes*>(&other);
    if (isError() || stripes == nullptr)
        return;
    guarded(mClassName, L"set", [this, stripes] { mFillPaints.set(stripes->mFillPaints); });
}

void zkGridStripes::assignColors(zkAssign* statement)
{
    guarded(mClassName, L"assignColors", [this, statement] {
        mFillPaints.assignColors(statement, isMinor() ? kDefaultMinorColor : kDefaultMajorColor);
    });
}

void zkGridStripes::assignPatterns(zkAssign* statement)
{
    guarded(mClassName, L"assignPatterns", [this, statement] {
        mFillPaints.assignPatterns(statement,
                                   isMinor() ? kDefaultMinorPattern : kDefaultMajorPattern);
    });
}

void zkGridStripes::setUpLayer(zkLayer_OLD& layer, short gridShape)
{
    using Routine = void (zkGridStripes::*)(zkLayer_OLD&);
    // The order of this table is a contract with getRoutineIndex: rectangles, polygons, ovals;
    // within a shape radial before tangential; within a direction major before minor. The
    // tangential minor polygons are thus entry 4 + 2 + 1 = 7. A new shape has to be appended as a
    // block of four in the same order.
    static constexpr Routine kRoutines[] = {
        &zkGridStripes::setUpRadialMajorRects,       &zkGridStripes::setUpRadialMinorRects,
        &zkGridStripes::setUpTangentialMajorRects,   &zkGridStripes::setUpTangentialMinorRects,
        &zkGridStripes::setUpRadialMajorPolygons,    &zkGridStripes::setUpRadialMinorPolygons,
        &zkGridStripes::setUpTangentialMajorPolygons, &zkGridStripes::setUpTangentialMinorPolygons,
        &zkGridStripes::setUpRadialMajorOvals,       &zkGridStripes::setUpRadialMinorOvals,
        &zkGridStripes::setUpTangentialMajorOvals,   &zkGridStripes::setUpTangentialMinorOvals,
    };
    // A negative index means that there is nothing to draw for this shape, and the layer stays
    // untouched.
    const long r = getRoutineIndex(gridShape);
    if (r >= 0)
        (this->*kRoutines[r])(layer);
}

// The number s picks the colour and pattern, so callers count it without gaps to keep neighbouring
// stripes alternating.
bool zkGridStripes::addStripe(zkLayer_OLD& layer, zkPath2D_OLD& path, long s)
{
    path.setFillPaint(getFillPaint(s));
    layer.addPath(path);
    return !isLayerError(layer);
}

// Each tick position is widened to a segment across the frame, from a to b. The corners run a0,
// b0, b1, a1: the second segment is walked backwards, since a0, b0, a1, b1 would cross over itself
// like a bow tie.
bool zkGridStripes::addBand(zkLayer_OLD& layer, const RectFrame& frame, const float* t0,
                            const float* t1, long s)
{
    float a0[2], b0[2], a1[2], b1[2];
    getRectSegment(frame, t0, a0, b0);
    getRectSegment(frame, t1, a1, b1);
    zkPath2D_OLD path(getUserSettings());
    path.moveTo(a0);
    path.lineTo(b0);
    path.lineTo(b1);
    path.lineTo(a1);
    path.close();
    return addStripe(layer, path, s);
}

// Major and minor ticks are numbered separately, so a tick index means nothing without the major
// flag beside it.
void zkGridStripes::getBoundaryDC(long axis, const Boundary& b, float* xy) const
{
    if (b.major)
        getMajorTickMarkDC(axis, b.tick, xy);
    else
        getMinorTickMarkDC(axis, b.tick, xy);
}

void zkGridStripes::addBands(zkLayer_OLD& layer, const RectFrame& frame,
                             const std::vector<Boundary>& points)
{
    // Five points give four bands. The test is written as s + 1 < size() because size() - 1 would
    // wrap around for an empty list.
    for (size_t s = 0; s + 1 < points.size(); ++s) {
        float t0[2];
        float t1[2];
        getBoundaryDC(frame.tickAxis, points[s], t0);
        getBoundaryDC(frame.tickAxis, points[s + 1], t1);
        if (!addBand(layer, frame, t0, t1, static_cast<long>(s)))
            return;
    }
}

// Without a Z axis the first direction of the floor and the side wall has one stripe across
// the depth, between the two lines that its major grid lines draw.
void zkGridStripes::setUpMajorRects(zkLayer_OLD& layer)
{
    RectFrame f;
    if (!getRectFrame(f))
        return;
    // A negative tick axis means that the frame has no axis to take ticks from; the frame's own
    // two positions d0 and d1 then bound the single stripe.
    if (f.tickAxis < 0) {
        addBand(layer, f, f.d0, f.d1, 0);
        return;
    }
    std::vector<Boundary> points;
    for (long i = 0; i < getNumOfMajorTickMarks(f.tickAxis); ++i)
        points.push_back({true, i});
    addBands(layer, f, points);
}

// Without a tick axis there is nothing to subdivide, so no minor stripe is drawn. A date and time
// axis needs its own walk because the number of minor ticks may differ from one major interval to
// the next.
void zkGridStripes::setUpMinorRects(zkLayer_OLD& layer)
{
    RectFrame f;
    if (!getRectFrame(f) || f.tickAxis < 0)
        return;
    addBands(layer, f,
             isDateTimeScaling(f.tickAxis) ? getDateTimeBoundaries(f.tickAxis)
                                           : getMergedBoundaries(f.tickAxis));
}

// The walk assumes the same number of minor ticks in every major interval; where a tick list
// runs out early the walk ends there.
std::vector<zkGridStripes::Boundary> zkGridStripes::getMergedBoundaries(long axis) const
{
    const long majors = getNumOfMajorTickMarks(axis);
    const long minors = getNumOfMinorTickMarks(axis);
    std::vector<Boundary> points;
    // Fewer than two major ticks enclose no interval, and the division below would have a zero
    // divisor.
    if (majors < 2)
        return points;
    const long count = majors - 1 + minors;
    // With 3 major and 8 minor ticks, count is 10 and period is 8 / 2 + 1 = 5: positions 0, 5 and
    // 10 are major, the others take minor ticks 0 to 7 in order. That makes 11 points and 10
    // stripes.
    const long period = minors / (majors - 1) + 1;
    long major = 0;
    long minor = 0;
    for (long b = 0; b <= count; ++b) {
        const bool isMajor = b % period == 0;
        const long tick = isMajor ? major++ : minor++;
        // With 3 major ticks and 1 minor tick the period is 1, so position 3 asks for a fourth
        // major tick and the walk ends.
        if (tick >= (isMajor ? majors : minors))
            break;
        points.push_back({isMajor, tick});
    }
    return points;
}

std::vector<zkGridStripes::Boundary> zkGridStripes::getDateTimeBoundaries(long axis) const
{
    const long majors = getNumOfMajorTickMarks(axis);
    const long minors = getNumOfMinorTickMarks(axis);
    std::vector<Boundary> points;
    // With minor week scaling the minor ticks alone bound the stripes; major ticks do not cut
    // them.
    if (isMinorWeekScaling(axis)) {
        for (long k = 0; k < minors; ++k)
            points.push_back({false, k});
        return points;
    }
    // counts[j] is the number of minor intervals inside major interval j, which is one more than
    // the minor ticks between its ends. Counts of 3 and 2 with 3 major ticks give major 0, minor
    // 0, minor 1, major 1, minor 2, major 2. An interval without a count becomes one undivided
    // stripe.
    const std::vector<long> counts = getNumOfMinorDateTimeIntervals(axis);
    long minor = 0;
    for (long j = 0; j + 1 < majors; ++j) {
        points.push_back({true, j});
        const long c = j < static_cast<long>(counts.size()) ? counts[static_cast<size_t>(j)] : 0;
        for (long k = 1; k < c && minor < minors; ++k)
            points.push_back({false, minor++});
    }
    // The loop adds the left end of each interval, so the last major tick has to close the
    // sequence here.
    if (majors > 0)
        points.push_back({true, majors - 1});
    return points;
}

// The radial and tangential rectangle routines share their bodies and differ in the location they
// hand to guarded.
void zkGridStripes::setUpRadialMajorRects(zkLayer_OLD& layer)
{
    guarded(mClassName, L"setUpRadialMajorRects", [&] { setUpMajorRects(layer); });
}

void zkGridStripes::setUpRadialMinorRects(zkLayer_OLD& layer)
{
    guarded(mClassName, L"setUpRadialMinorRects", [&] { setUpMinorRects(layer); });
}

void zkGridStripes::setUpTangentialMajorRects(zkLayer_OLD& layer)
{
    guarded(mClassName, L"setUpTangentialMajorRects", [&] { setUpMajorRects(layer); });
}

void zkGridStripes::setUpTangentialMinorRects(zkLayer_OLD& layer)
{
    guarded(mClassName, L"setUpTangentialMinorRects", [&] { setUpMinorRects(layer); });
}

// One stripe per sector between axes i and i + 1. Without a hole the path closes from the second
// end point back to the first start point as a triangle; with a hole the second start point is
// added as a fourth corner. On a full circle i + 1 reaches the number of axes, so the point
// getters have to accept that index as well.
void zkGridStripes::setUpRadialMajorPolygons(zkLayer_OLD& layer)
{
    guarded(mClassName, L"setUpRadialMajorPolygons", [&] {
        const long n = getNumOfSectors();
        const bool doughnut = getIsDoughnut();
        for (long i = 0; i < n; ++i) {
            float s0[2], e0[2], e1[2], s1[2];
            getAxisStartPointDC(i, s0);
            getAxisEndPointDC(i, e0);
            getAxisEndPointDC(i + 1, e1);
            zkPath2D_OLD path(getUserSettings());
            path.moveTo(s0);
            path.lineTo(e0);
            path.lineTo(e1);
            if (doughnut) {
                getAxisStartPointDC(i + 1, s1);
                path.lineTo(s1);
            }
            path.close();
            if (!addStripe(layer, path, i))
                return;
        }
    });
}

// Cuts each sector into k pieces by dividing its straight outer edge evenly, and the inner edge
// too for a chart with a hole. The number s runs on across sectors: with k = 4 the second sector
// starts at stripe 4. Fewer than two intervals mean no subdivision and no stripes.
void zkGridStripes::setUpRadialMinorPolygons(zkLayer_OLD& layer)
{
    guarded(mClassName, L"setUpRadialMinorPolygons", [&] {
        const long k = getNumOfRadialMinorIntervals(0);
        if (k < 2)
            return;
        const bool doughnut = getIsDoughnut();
        float c[2];
        getCenterPointDC(c);
        const float step = 1.0f / static_cast<float>(k);
        long s = 0;
        for (long i = 0; i < getNumOfSectors(); ++i) {
            float s0[2], s1[2], e0[2], e1[2];
            getAxisStartPointDC(i, s0);
            getAxisStartPointDC(i + 1, s1);
            getAxisEndPointDC(i, e0);
            getAxisEndPointDC(i + 1, e1);
            // Gives the point at fraction t on the straight line from p to q.
            const auto at = [](const float* p, const float* q, float t, float* out) {
                out[0] = p[0] + t * (q[0] - p[0]);
                out[1] = p[1] + t * (q[1] - p[1]);
            };
            float t = 0.0f;
            // The pieces are counted by j and not by t, so rounding in the summed step cannot add
            // or drop a piece.
            for (long j = 0; j < k; ++j, t += step) {
                float p[2];
                zkPath2D_OLD path(getUserSettings());
                at(e0, e1, t, p);
                path.moveTo(p);
                at(e0, e1, t + step, p);
                path.lineTo(p);
                if (doughnut) {
                    // The inner edge is walked from t + step back to t, which keeps the outline
                    // from crossing itself.
                    at(s0, s1, t + step, p);
                    path.lineTo(p);
                    at(s0, s1, t, p);
                    path.lineTo(p);
                } else {
                    path.lineTo(c);
                }
                path.close();
                if (!addStripe(layer, path, s++))
                    return;
            }
        }
    });
}

// A ring runs around the inner polygon, crosses along axis 0 and runs back around the outer
// one, so it fills as a ring under either fill rule.
void zkGridStripes::addPolygonRings(zkLayer_OLD& layer, const std::vector<Boundary>& points)
{
    // The same tick indexes are used on each axis, although the callers take them from axis 0, so
    // the axes need matching ticks. With 3 axes a full ring runs inner 0, 1, 2, 0, then outer 0,
    // 2, 1, 0.
    const long n = getNumOfAxes();
    const bool wedge = isWedge();
    for (size_t s = 0; s + 1 < points.size(); ++s) {
        float p[2];
        zkPath2D_OLD path(getUserSettings());
        for (long a = 0; a < n; ++a) {
            getBoundaryDC(a, points[s], p);
            if (a == 0)
                path.moveTo(p);
            else
                path.lineTo(p);
        }
        // A wedge does not join its last axis to its first. With 3 axes it runs inner 0, 1, 2,
        // crosses to outer 2 on the last axis and returns over outer 1 and 0; the loop below
        // starts at n - 2 because outer 2 is already there.
        if (wedge) {
            getBoundaryDC(n - 1, points[s + 1], p);
            path.lineTo(p);
        } else {
            getBoundaryDC(0, points[s], p);
            path.lineTo(p);
            getBoundaryDC(0, points[s + 1], p);
            path.lineTo(p);
        }
        for (long a = wedge ? n - 2 : n - 1; a >= 0; --a) {
            getBoundaryDC(a, points[s + 1], p);
            path.lineTo(p);
        }
        path.close();
        if (!addStripe(layer, path, static_cast<long>(s)))
            return;
    }
}

void zkGridStripes::setUpTangentialMajorPolygons(zkLayer_OLD& layer)
{
    guarded(mClassName, L"setUpTangentialMajorPolygons", [&] {
        std::vector<Boundary> points;
        for (long i = 0; i < getNumOfMajorTickMarks(0); ++i)
            points.push_back({true, i});
        addPolygonRings(layer, points);
    });
}

void zkGridStripes::setUpTangentialMinorPolygons(zkLayer_OLD& layer)
{
    guarded(mClassName, L"setUpTangentialMinorPolygons",
            [&] { addPolygonRings(layer, getMergedBoundaries(0)); });
}

// Sector i of an oval grid: the arc of the outer oval from the angle of axis i over the
// sweep, back along the inner oval for a chart with a hole or else to the centre.
void zkGridStripes::addOvalSectors(zkLayer_OLD& layer, long pieces)
{
    float outer[4];
    float inner[4];
    // The last major tick of axis 0 gives the outer oval and the first one the inner.
    getMajorTickMarkFrameDC(getNumOfMajorTickMarks(0) - 1, outer);
    getMajorTickMarkFrameDC(0, inner);
    toSize(outer);
    toSize(inner);
    const bool doughnut = getIsDoughnut();
    float c[2];
    getCenterPointDC(c);
    const double twoPi = zkMath::kPi200;
    long s = 0;
    for (long i = 0; i < getNumOfSectors(); ++i) {
        const double a0 = getAxisAngle(i);
        const double a1 = getAxisAngle(i + 1);
        // The sign of the sweep carries the direction. Adding a full turn before the modulo
        // handles sectors that pass angle zero: clockwise from 6.0 to 0.3 gives about 0.58 and not
        // -5.7.
        const double sweep = goClockwise() ? zkMath::mod(a1 - a0 + twoPi, twoPi)
                                           : -zkMath::mod(a0 - a1 + twoPi, twoPi);
        const double step = sweep / static_cast<double>(pieces);
        double angle = a0;
        for (long j = 0; j < pieces; ++j) {
            zkPath2D_OLD path(getUserSettings());
            std::vector<zkGRAPH::zkPoint2D> points;
            getArcPoints(outer, angle, step, points);
            if (!appendCubics(path, points, true))
                continue;
            if (doughnut) {
                // The inner arc starts where the outer one ended and has the opposite step, so
                // both form one outline; false makes it continue the current sub-path.
                getArcPoints(inner, angle + step, -step, points);
                if (!appendCubics(path, points, false))
                    continue;
            } else {
                path.lineTo(c);
            }
            path.close();
            if (!addStripe(layer, path, s))
                return;
            angle += step;
            ++s;
        }
    }
}

void zkGridStripes::setUpRadialMajorOvals(zkLayer_OLD& layer)
{
    guarded(mClassName, L"setUpRadialMajorOvals", [&] { addOvalSectors(layer, 1); });
}

void zkGridStripes::setUpRadialMinorOvals(zkLayer_OLD& layer)
{
    guarded(mClassName, L"setUpRadialMinorOvals", [&] {
        const long k = getNumOfRadialMinorIntervals(0);
        if (k >= 2)
            addOvalSectors(layer, k);
    });
}

// The ring between two outlines: the inner one (none when it lies at the centre) closed on
// its own, the outer one run backwards, so a full ring is two opposite sub-paths and a wedge
// one closed band; a wedge without inner outline closes at the centre.
bool zkGridStripes::addOvalRing(zkLayer_OLD& layer, const float* innerRect, const float* outerRect,
                                long s)
{
    const bool wedge = isWedge();
    zkPath2D_OLD path(getUserSettings());
    std::vector<zkGRAPH::zkPoint2D> points;
    if (innerRect != nullptr) {
        getRingPoints(innerRect[0], innerRect[1], innerRect[2], innerRect[3], points);
        // Without an outline this ring is skipped, but the result stays true because only a layer
        // error may stop the caller's loop.
        if (!appendCubics(path, points, true))
            return true;
        // A wedge leaves the inner arc open so that the outer one can continue it.
        if (!wedge)
            path.close();
    }
    getRingPoints(outerRect[0], outerRect[1], outerRect[2], outerRect[3], points);
    // Running the outer outline backwards makes the windings cancel inside the inner one, which
    // keeps the hole empty under the non-zero rule too.
    std::reverse(points.begin(), points.end());
    if (!appendCubics(path, points, !(wedge && innerRect != nullptr)))
        return true;
    if (wedge && innerRect == nullptr) {
        float c[2];
        getCenterPointDC(c);
        path.lineTo(c);
    }
    path.close();
    return addStripe(layer, path, s);
}

// A ring that starts at the centre has no inner outline, so the callers pass null for it. Both
// coordinates are compared through isEqual on axis 0.
bool zkGridStripes::isAtCenter(long majorTick) const
{
    float c[2];
    float t[2];
    getCenterPointDC(c);
    getMajorTickMarkDC(0, majorTick, t);
    return zkMath::isEqual(t[0], c[0]) && zkMath::isEqual(t[1], c[1]);
}

void zkGridStripes::setUpTangentialMajorOvals(zkLayer_OLD& layer)
{
    guarded(mClassName, L"setUpTangentialMajorOvals", [&] {
        const long m = getNumOfMajorTickMarks(0);
        for (long i = 0; i + 1 < m; ++i) {
            float inner[4];
            float outer[4];
            // These rectangles go to addOvalRing as they come, whereas the tick frames in the
            // minor routine pass through toSize first.
            getValueRingRect(getMajorTickMarkValueUC(0, i), inner);
            getValueRingRect(getMajorTickMarkValueUC(0, i + 1), outer);
            if (!addOvalRing(layer, isAtCenter(i) ? nullptr : inner, outer, i))
                return;
        }
    });
}

void zkGridStripes::setUpTangentialMinorOvals(zkLayer_OLD& layer)
{
    guarded(mClassName, L"setUpTangentialMinorOvals", [&] {
        const std::vector<Boundary> points = getMergedBoundaries(0);
        const auto frameOf = [this](const Boundary& b, float* rect) {
            if (b.major)
                getMajorTickMarkFrameDC(b.tick, rect);
            else
                getMinorTickMarkFrameDC(b.tick, rect);
            toSize(rect);
        };
        for (size_t s = 0; s + 1 < points.size(); ++s) {
            float inner[4];
            float outer[4];
            frameOf(points[s], inner);
            frameOf(points[s + 1], outer);
            // isAtCenter reads its argument as a major tick index, so the flag has to be tested
            // first.
            const bool none = points[s].major && isAtCenter(points[s].tick);
            if (!addOvalRing(layer, none ? nullptr : inner, outer, static_cast<long>(s)))
                return;
        }
    });
}

// Works in place and must run once per rectangle: (10, 20, 110, 70) becomes (10, 20, 100, 50).
void zkGridStripes::toSize(float* rect)
{
    rect[2] -= rect[0];
    rect[3] -= rect[1];
}

// Five axes enclose five sectors on a full circle but four in a wedge, where the last axis has no
// neighbour.
long zkGridStripes::getNumOfSectors() const
{
    const long n = getNumOfAxes();
    return isWedge() ? n - 1 : n;
}

void zkGridStripes::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    mFillPaints.dump(frame.getSubLevel(), frame.getPath(), L"long numOfFillPaints: ",
                     L"vector<short> fillPatterns: ");
    zkGridItem::dump(level, frame.getPath());
}
