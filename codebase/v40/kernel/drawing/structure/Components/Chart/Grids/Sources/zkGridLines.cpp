/*
 * Turns one family of grid lines into line and path shapes of a layer. setUpLayer selects one of
 * twelve routines, each of which runs its work inside guarded, so an exception becomes an error of
 * the item instead of leaving the call. The workers take positions from the queries of zkGridItem
 * and hand them to addSegment or addPath, which style the shape by index and end the loop once the
 * layer fails. The axis manager therefore has to be attached through setUp before a layer is
 * built.
 */
#include "zkGridLines.h"

#include "zkAssign.h"
#include "zkBasicStroke.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkGObjectAppearance_OLD.h"
#include "zkGrid.h"
#include "zkLayer_OLD.h"
#include "zkLine2D_OLD.h"
#include "zkLogFile.h"
#include "zkMath.h"
#include "zkPaint_OLD.h"
#include "zkPath2D_OLD.h"
#include "zkPoint.h"
#include "zkPoint2D.h"
#include "zkString_v3.h"

#include <cmath>
#include <exception>

using zkGRAPH::zkMath;

zkGridLines::zkGridLines(const zkUserSettings* settings, short planeIndex, short gridDirection,
                         short gridOrder)
    : zkGridItem(settings, planeIndex, gridDirection, gridOrder), mClassName(kClassName)
{
    // The base part is complete by now, so isMinor can choose the defaults. A virtual call made
    // here reaches this class's own setDefaults, not an override further down.
    setDefaults();
    failOnError();
}

// Starts from a default base item and leaves all copying to set, which records a failure as an
// error; failOnError then turns that error into an exception.
zkGridLines::zkGridLines(const zkGridLines& other) : zkGridItem(), mClassName(kClassName)
{
    set(other);
    failOnError();
}

zkGridLines::~zkGridLines() = default;

// Has no error handling of its own, so callers run it inside guarded.
void zkGridLines::appendDefaultStroke()
{
    mLineStrokes.push_back(std::make_unique<zkBasicStroke>(
        isMinor() ? kDefaultMinorWidth : kDefaultMajorWidth, zkStroke_OLD::kCapFlat,
        zkStroke_OLD::kDefaultLineJoin));
}

void zkGridLines::setDefaults()
{
    // The list is emptied first so that exactly one stroke remains, which getLineStroke then
    // returns for every line.
    guarded(mClassName, L"setDefaults", [this] {
        deleteLineStrokes();
        appendDefaultStroke();
        if (isMinor())
            mLinePaints.setDefaults(kDefaultMinorColor, kDefaultMinorPattern);
        else
            mLinePaints.setDefaults(kDefaultMajorColor, kDefaultMajorPattern);
    });
}

// Destroys the strokes, so pointers handed out earlier by getLineStroke are no longer valid.
void zkGridLines::deleteLineStrokes() { mLineStrokes.clear(); }

void zkGridLines::set(const zkGridItem& other)
{
    zkGridItem::set(other);
    const auto* lines = dynamic_cast<const zkGridLines*>(&other);
    // An item of another kind passes on only its base state; the strokes and paints here stay as
    // they were.
    if (isError() || lines == nullptr)
        return;
    guarded(mClassName, L"set", [this, lines] {
        deleteLineStrokes();
        // Strokes are held by unique_ptr, so each one has to be copied; the two items never share
        // one.
        for (const auto& stroke : lines->mLineStrokes)
            mLineStrokes.push_back(zkGObjectAppearance_OLD::copyStroke(stroke.get()));
        mLinePaints.set(lines->mLinePaints);
    });
}

void zkGridLines::assignWidths(zkAssign* statement)
{
    guarded(mClassName, L"assignWidths", [this, statement] {
        deleteLineStrokes();
        while (statement->getArgumentOffset() < statement->getNumOfArguments()) {
            auto stroke = std::make_unique<zkBasicStroke>(statement);
            // Cap and join are set to the values of the default stroke, so a statement changes the
            // widths but not the shape of the line ends.
            stroke->setLineCap(zkStroke_OLD::kCapFlat);
            stroke->setLineJoin(zkStroke_OLD::kDefaultLineJoin);
            mLineStrokes.push_back(std::move(stroke));
            // The loop condition reads this offset, so it has to advance once for each stroke
            // made.
            statement->moveArgumentOffset(1);
        }
        // A statement without widths falls back to the default, because an empty list would make
        // getLineStroke return null.
        if (mLineStrokes.empty())
            appendDefaultStroke();
    });
}

void zkGridLines::assignColors(zkAssign* statement)
{
    guarded(mClassName, L"assignColors", [this, statement] {
        mLinePaints.assignColors(statement, isMinor() ? kDefaultMinorColor : kDefaultMajorColor);
    });
}

void zkGridLines::assignPatterns(zkAssign* statement)
{
    guarded(mClassName, L"assignPatterns", [this, statement] {
        mLinePaints.assignPatterns(statement,
                                   isMinor() ? kDefaultMinorPattern : kDefaultMajorPattern);
    });
}

const zkStroke_OLD* zkGridLines::getLineStroke(long i) const
{
    if (mLineStrokes.empty())
        return nullptr;
    return mLineStrokes[static_cast<unsigned long>(i) % mLineStrokes.size()].get();
}

const zkPaint_OLD* zkGridLines::getLinePaint(long i) const { return mLinePaints.getPaint(i); }

void zkGridLines::setUpLayer(zkLayer_OLD& layer, short gridShape)
{
    using Routine = void (zkGridLines::*)(zkLayer_OLD&);
    // The order must match the numbering of getRoutineIndex: four entries per shape, rects from 0,
    // polygons from 4, ovals from 8. The minor radial lines of a polygonal grid are thus entry 5.
    static constexpr Routine kRoutines[] = {
        &zkGridLines::setUpRadialMajorRects,       &zkGridLines::setUpRadialMinorRects,
        &zkGridLines::setUpTangentialMajorRects,   &zkGridLines::setUpTangentialMinorRects,
        &zkGridLines::setUpRadialMajorPolygons,    &zkGridLines::setUpRadialMinorPolygons,
        &zkGridLines::setUpTangentialMajorPolygons, &zkGridLines::setUpTangentialMinorPolygons,
        &zkGridLines::setUpRadialMajorOvals,       &zkGridLines::setUpRadialMinorOvals,
        &zkGridLines::setUpTangentialMajorOvals,   &zkGridLines::setUpTangentialMinorOvals,
    };
    const long r = getRoutineIndex(gridShape);
    if (r >= 0)
        (this->*kRoutines[r])(layer);
}

// Each line and ring is made for the layer, which keeps it as it is.
bool zkGridLines::addSegment(zkLayer_OLD& layer, long style, const float* from, const float* to)
{
    auto line = std::make_unique<zkLine2D_OLD>(getUserSettings(), getLineStroke(style),
                                               getLinePaint(style));
    line->setP1(from);
    line->setP2(to);
    layer.addLine(std::move(line));
    // The layer is asked after each shape, and the false result is what stops the callers' loops.
    return !isLayerError(layer);
}

bool zkGridLines::addPath(zkLayer_OLD& layer, std::unique_ptr<zkPath2D_OLD> path, long style)
{
    // Only the border gets a style here, as a ring is an outline.
    path->setBorderStroke(getLineStroke(style));
    path->setBorderPaint(getLinePaint(style));
    layer.addPath(std::move(path));
    return !isLayerError(layer);
}

// Lines of a plane without a Z axis across the depth: the major lines are the axis line and
// its copy at the front; there are no minor ones.
void zkGridLines::setUpRects(zkLayer_OLD& layer, bool major)
{
    RectFrame f;
    if (!getRectFrame(f))
        return;
    float from[2];
    float to[2];
    if (f.tickAxis < 0) {
        if (!major)
            return;
        // The end d0 takes style 0 and d1 style 1, so two strokes or colours tell the lines apart.
        const float* ends[2] = {f.d0, f.d1};
        for (long i = 0; i < 2; ++i) {
            getRectSegment(f, ends[i], from, to);
            if (!addSegment(layer, i, from, to))
                return;
        }
        return;
    }
    const long n = major ? getNumOfMajorTickMarks(f.tickAxis) : getNumOfMinorTickMarks(f.tickAxis);
    layer.reserveShapes(n);
    for (long i = 0; i < n; ++i) {
        float t[2];
        // The tick point fixes where the line lies and the frame stretches it to full length. With
        // s = p = (10, 100), e = (10, 20) and no offset, tick (30, 100) gives a line from (30,
        // 100) to (30, 20).
        getTickMarkDC(f, major, i, t);
        getRectSegment(f, t, from, to);
        if (!addSegment(layer, i, from, to))
            return;
    }
}

void zkGridLines::setUpRadialMajorRects(zkLayer_OLD& layer)
{
    guarded(mClassName, L"setUpRadialMajorRects", [&] { setUpRects(layer, true); });
}

void zkGridLines::setUpRadialMinorRects(zkLayer_OLD& layer)
{
    guarded(mClassName, L"setUpRadialMinorRects", [&] { setUpRects(layer, false); });
}

// Shares setUpRects with the radial routines, because the frame already reflects the item's
// direction; only the operation name in an error differs.
void zkGridLines::setUpTangentialMajorRects(zkLayer_OLD& layer)
{
    guarded(mClassName, L"setUpTangentialMajorRects", [&] { setUpRects(layer, true); });
}

void zkGridLines::setUpTangentialMinorRects(zkLayer_OLD& layer)
{
    guarded(mClassName, L"setUpTangentialMinorRects", [&] { setUpRects(layer, false); });
}

// One spoke along every axis.
void zkGridLines::setUpSpokes(zkLayer_OLD& layer)
{
    // The axis index is also the style index, so spoke 0 takes the first stroke and paint.
    for (long a = 0; a < getNumOfAxes(); ++a) {
        float s[2];
        float e[2];
        getAxisStartPointDC(a, s);
        getAxisEndPointDC(a, e);
        if (!addSegment(layer, a, s, e))
            return;
    }
}

void zkGridLines::setUpRadialMajorPolygons(zkLayer_OLD& layer)
{
    guarded(mClassName, L"setUpRadialMajorPolygons", [&] { setUpSpokes(layer); });
}

void zkGridLines::setUpRadialMinorPolygons(zkLayer_OLD& layer)
{
    guarded(mClassName, L"setUpRadialMinorPolygons", [&] {
        const long n = getNumOfAxes();
        const long k = getNumOfRadialMinorIntervals(0);
        // A sector needs two axes, and k intervals give k - 1 lines between them, so fewer than
        // two intervals leave nothing to draw.
        if (n < 2 || k < 2)
            return;
        const bool doughnut = getIsDoughnut();
        float c[2] = {0, 0};
        if (!doughnut)
            getCenterPointDC(c);
        // A wedge is open and has one sector less than it has axes. In a closed grid the last
        // sector ends at index n, so the axis queries are asked for that index as well.
        const long sectors = isWedge() ? n - 1 : n;
        // Runs on across the sectors: with k = 3, sector 0 uses styles 0 and 1 and sector 1 uses 2
        // and 3.
        long style = 0;
        for (long s = 0; s < sectors; ++s) {
            float s0[2], s1[2], e0[2], e1[2];
            getAxisStartPointDC(s, s0);
            getAxisStartPointDC(s + 1, s1);
            getAxisEndPointDC(s, e0);
            getAxisEndPointDC(s + 1, e1);
            for (long j = 1; j < k; ++j) {
                // Divides the straight edge between two axis ends evenly, not the angle: with k =
                // 4 the lines meet it at 0.25, 0.5 and 0.75 of its length.
                const float f = static_cast<float>(j) / static_cast<float>(k);
                const float outer[2] = {e0[0] + (e1[0] - e0[0]) * f, e0[1] + (e1[1] - e0[1]) * f};
                // In a doughnut the line starts on the inner edge at the same fraction; otherwise
                // all lines start at the centre.
                const float inner[2] = {doughnut ? s0[0] + (s1[0] - s0[0]) * f : c[0],
                                        doughnut ? s0[1] + (s1[1] - s0[1]) * f : c[1]};
                if (!addSegment(layer, style++, inner, outer))
                    return;
            }
        }
    });
}

void zkGridLines::setUpPolygonRings(zkLayer_OLD& layer, bool major)
{
    const long n = getNumOfAxes();
    if (n < 2)
        return;
    // The count comes from axis 0 and is used for every axis, so the axes are taken to have
    // equally many ticks.
    const long m = major ? getNumOfMajorTickMarks(0) : getNumOfMinorTickMarks(0);
    for (long i = 0; i < m; ++i) {
        auto path = std::make_unique<zkPath2D_OLD>(getUserSettings());
        for (long a = 0; a < n; ++a) {
            float t[2];
            if (major)
                getMajorTickMarkDC(a, i, t);
            else
                getMinorTickMarkDC(a, i, t);
            if (a == 0)
                path->moveTo(t);
            else
                path->lineTo(t);
        }
        // The ring of a wedge stays open, since its first and last axes are not neighbours.
        if (!isWedge())
            path->close();
        if (!addPath(layer, std::move(path), i))
            return;
    }
}

void zkGridLines::setUpTangentialMajorPolygons(zkLayer_OLD& layer)
{
    guarded(mClassName, L"setUpTangentialMajorPolygons", [&] { setUpPolygonRings(layer, true); });
}

void zkGridLines::setUpTangentialMinorPolygons(zkLayer_OLD& layer)
{
    guarded(mClassName, L"setUpTangentialMinorPolygons", [&] { setUpPolygonRings(layer, false); });
}

// Spokes are straight whatever the outline, so ovals use the same worker as polygons.
void zkGridLines::setUpRadialMajorOvals(zkLayer_OLD& layer)
{
    guarded(mClassName, L"setUpRadialMajorOvals", [&] { setUpSpokes(layer); });
}

void zkGridLines::setUpRadialMinorOvals(zkLayer_OLD& layer)
{
    guarded(mClassName, L"setUpRadialMinorOvals", [&] {
        const long n = getNumOfAxes();
        const long k = getNumOfRadialMinorIntervals(0);
        if (n < 2 || k < 2)
            return;
        float outer[4];
        float inner[4];
        // The last major tick gives the outer oval and the first one the inner oval, which is used
        // only for a doughnut.
        getMajorTickMarkFrameDC(getNumOfMajorTickMarks(0) - 1, outer);
        getMajorTickMarkFrameDC(0, inner);
        const bool doughnut = getIsDoughnut();
        float c[2] = {0, 0};
        getCenterPointDC(c);
        const long sectors = isWedge() ? n - 1 : n;
        const float twoPi = static_cast<float>(zkMath::kPi200);
        long style = 0;
        for (long s = 0; s < sectors; ++s) {
            const float a0 = getAxisAngle(s);
            const float a1 = getAxisAngle(s + 1);
            // Adding a full turn before mod keeps the sweep positive when the axes lie on both
            // sides of angle zero: clockwise from 5.5 to 0.5 the sweep is about 1.28, so k = 4
            // gives steps of 0.32. The other way round the step is negative.
            const float step = goClockwise() ? zkMath::mod(a1 - a0 + twoPi, twoPi) / k
                                             : -zkMath::mod(a0 - a1 + twoPi, twoPi) / k;
            float angle = a0;
            for (long j = 1; j < k; ++j) {
                // The step is added before drawing, so no minor line falls on the axis at a0,
                // where a major spoke lies.
                angle += step;
                float from[2] = {c[0], c[1]};
                float to[2];
                if (doughnut)
                    zkPoint::arcToPoint(inner, angle, from);
                zkPoint::arcToPoint(outer, angle, to);
                if (!addSegment(layer, style++, from, to))
                    return;
            }
        }
    });
}

// Rings of a major routine start at tick 1 unless the chart has a hole; the style index is
// the tick index either way.
void zkGridLines::setUpOvalRings(zkLayer_OLD& layer, bool major)
{
    if (getNumOfAxes() < 2)
        return;
    const long m = major ? getNumOfMajorTickMarks(0) : getNumOfMinorTickMarks(0);
    const long first = major && !getIsDoughnut() ? 1 : 0;
    for (long i = first; i < m; ++i) {
        float r[4];
        // The ring is placed by its scale value, not by a tick point; the rectangle comes back as
        // left, top, width, height, the order getRingPoints expects.
        getValueRingRect(major ? getMajorTickMarkValueUC(0, i) : getMinorTickMarkValueUC(0, i), r);
        std::vector<zkGRAPH::zkPoint2D> points;
        getRingPoints(r[0], r[1], r[2], r[3], points);
        auto path = std::make_unique<zkPath2D_OLD>(getUserSettings());
        // Too few points leave the path empty; that ring is dropped and the next one is still
        // tried.
        if (!appendCubics(*path, points, true))
            continue;
        if (!isWedge())
            path->close();
        if (!addPath(layer, std::move(path), i))
            return;
    }
}

void zkGridLines::setUpTangentialMajorOvals(zkLayer_OLD& layer)
{
    guarded(mClassName, L"setUpTangentialMajorOvals", [&] { setUpOvalRings(layer, true); });
}

void zkGridLines::setUpTangentialMinorOvals(zkLayer_OLD& layer)
{
    guarded(mClassName, L"setUpTangentialMinorOvals", [&] { setUpOvalRings(layer, false); });
}

void zkGridLines::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"long numOfLineStrokes: ", getNumOfLineStrokes());
    for (const auto& stroke : mLineStrokes)
        stroke->dump(frame.getSubLevel(), frame.getPath());
    mLinePaints.dump(frame.getSubLevel(), frame.getPath(), L"long numOfLinePaints: ",
                     L"vector<short> linePatterns: ");
    // The base part belongs to the same object, so it is written at this level and not at the
    // sub-level used for strokes and paints.
    zkGridItem::dump(level, frame.getPath());
}
