/*
 * Builds the outline around one plane's grid and hands it to the layer as a path. The path object
 * is kept between set-ups and carries the styling: createFrame gives it the defaults, assign
 * restyles it, and setUpLayer resets it, traces the outline for the grid shape and adds it to the
 * layer. The geometry comes from the axis manager through the zkGridItem getters, so setUp has to
 * run before setUpLayer; without it the axis count is 0 and nothing is drawn. Failures are kept as
 * the object's error, which the constructors turn into an exception.
 */
#include "zkGridFrame.h"

#include "zkAssign.h"
#include "zkBasicPaint.h"
#include "zkBasicStroke.h"
#include "zkChart.h"
#include "zkConstructionFailure_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkGrid.h"
#include "zkLayer_OLD.h"
#include "zkLine2D_OLD.h"
#include "zkPath2D_OLD.h"
#include "zkPoint2D.h"
#include "zkStroke_OLD.h"

#include <algorithm>
#include <new>
#include <vector>

zkGridFrame::zkGridFrame(const zkUserSettings* settings, short planeIndex)
    : mClassName(kClassName)
{
    setUserSettings(settings);
    setPlaneIndex(planeIndex);
    createFrame();
    // createFrame records a failed allocation instead of throwing it, so the constructor has to
    // look for it. The path may be null, or present but only partly styled with an error set.
    if (!mFramePath || isError())
        throw zkConstructionFailure_OLD(getError());
}

zkGridFrame::zkGridFrame(const zkGridFrame& other) : zkGridItem(), mClassName(kClassName)
{
    setUserSettings(other.getUserSettings());
    set(other);
    // A source in error passes its error on through set, which ends the copy here. A source
    // without a path is no failure: the copy has none either until assign or resetFramePath needs
    // one.
    failOnError();
}

zkGridFrame::~zkGridFrame() { deleteFrame(); }

void zkGridFrame::deleteFrame() { mFramePath.reset(); }

// A frame no statement styles is a 1-point opaque black line.
void zkGridFrame::createFrame()
{
    // The old path goes first, so a failed allocation leaves null and not the former styling.
    deleteFrame();
    try {
        mFramePath = std::make_unique<zkPath2D_OLD>(getUserSettings());
        const zkBasicStroke stroke(kDefaultWidth);
        mFramePath->setBorderStroke(&stroke);
        const zkBasicPaint paint(4, kDefaultColor, kDefaultPattern);
        mFramePath->setBorderPaint(&paint);
    } catch (const std::bad_alloc&) {
        outOfMemory(mClassName, L"createFrame");
    }
}

bool zkGridFrame::setDefaults()
{
    // Replacing the path is what drops earlier styling. As in assign, the result is true on
    // failure.
    createFrame();
    return isError();
}

bool zkGridFrame::assign(zkAssign* statement)
{
    if (!mFramePath)
        createFrame();
    if (isError() || !mFramePath || statement == nullptr)
        return isError();
    mFramePath->assignBorderStroke(statement);
    if (isError())
        return true;
    // The stroke comes first in the statement; the paint is read from one argument further on. The
    // offset is not moved back here.
    statement->moveArgumentOffset(1);
    mFramePath->assignBorderPaint(statement);
    return isError();
}

void zkGridFrame::set(const zkGridItem& other)
{
    // Dropping the path first means that no former styling remains if the source is in error or is
    // not a frame. The source has to be another object, because its path is read afterwards.
    deleteFrame();
    zkGridItem::set(other);
    const auto* frame = dynamic_cast<const zkGridFrame*>(&other);
    if (isError() || frame == nullptr || !frame->mFramePath)
        return;
    guarded(mClassName, L"set", [this, frame] {
        createFrame();
        if (mFramePath)
            mFramePath->set(frame->mFramePath.get());
    });
}

void zkGridFrame::setUpLayer(zkLayer_OLD& layer, short gridShape)
{
    switch (gridShape) {
    case zkGrid::kRect:
        setUpRectFrame(layer);
        break;
    case zkGrid::kPolygonal:
        setUpPolygonalFrame(layer);
        break;
    case zkGrid::kOval:
        setUpOvalFrame(layer);
        break;
    // A grid whose shape is still kUndefined gets no frame, and that is not an error.
    default:
        break;
    }
}

zkPath2D_OLD* zkGridFrame::resetFramePath()
{
    // Fewer than two axes enclose no area. An item without an axis manager counts 0 axes and ends
    // here too.
    if (getNumOfAxes() < 2)
        return nullptr;
    if (!mFramePath)
        createFrame();
    if (!mFramePath || isError())
        return nullptr;
    // The same path serves repeated set-ups; without the reset a new outline would be appended to
    // the former one.
    mFramePath->reset();
    return mFramePath.get();
}

void zkGridFrame::addFramePath(zkLayer_OLD& layer)
{
    layer.addPath(*mFramePath);
    isLayerError(layer);
}

namespace {

// Squared distances order the pairs just as real ones do, without a square root.
float distSq(const float* a, const float* b)
{
    const float dx = a[0] - b[0];
    const float dy = a[1] - b[1];
    return dx * dx + dy * dy;
}

void shift(float* p, const float* by, float sign)
{
    p[0] += sign * by[0];
    p[1] += sign * by[1];
}

} // namespace

// The two tick ranges of the plane, each moved onto the line through the start of the other
// axis, span the parallelogram; its last two corners follow the nearest pair of range ends.
bool zkGridFrame::buildRectFrame(zkPath2D_OLD& path) const
{
    const short plane = getPlaneIndex();
    const bool xy = plane == zkChart::kXYPlaneIndex;
    if (!xy && plane != zkChart::kXZPlaneIndex && plane != zkChart::kYZPlaneIndex)
        return false;
    // XY pairs axes 0 and 1, XZ pairs 0 and 2, YZ pairs 1 and 2.
    const long first = plane == zkChart::kYZPlaneIndex ? 1 : 0;
    const bool hasZ = getNumOfAxes() >= 3;
    const long second = xy ? 1 : 2;
    // The outline runs through the ticks: an axis without major ticks leaves nothing to frame.
    if (getNumOfMajorTickMarks(first) < 1 || ((xy || hasZ) && getNumOfMajorTickMarks(second) < 1))
        return false;
    const float depth[2] = {getXDepth(), -getYDepth()};
    float a0[2], a1[2], b0[2], b1[2];
    getMajorTickMarkDC(first, 0, a0);
    getMajorTickMarkDC(first, getNumOfMajorTickMarks(first) - 1, a1);
    // The second line: the Y axis, the Z axis or the depth line from the first axis's start.
    float s1[2], e1[2];
    float sFirst[2], eFirst[2];
    getAxisStartPointDC(first, sFirst);
    getAxisEndPointDC(first, eFirst);
    if (xy || hasZ) {
        getAxisStartPointDC(second, s1);
        getAxisEndPointDC(second, e1);
        getMajorTickMarkDC(second, 0, b0);
        getMajorTickMarkDC(second, getNumOfMajorTickMarks(second) - 1, b1);
    } else {
        s1[0] = sFirst[0], s1[1] = sFirst[1];
        e1[0] = sFirst[0] - getXDepth(), e1[1] = sFirst[1] + getYDepth();
        b0[0] = s1[0], b0[1] = s1[1], b1[0] = e1[0], b1[1] = e1[1];
    }
    float p[2];
    // p is the crossing of the two axis lines and the reference for the shifts below; without a
    // crossing there is no frame.
    if (!zkLine2D_OLD::intersectLines(sFirst, eFirst, s1, e1, p))
        return false;
    if (xy) {
        if (!doRelocateAxis(0))
            shift(a0, depth, 1), shift(a1, depth, 1);
        if (!doRelocateAxis(1))
            shift(b0, depth, 1), shift(b1, depth, 1);
    } else {
        const float sign = hasZ || !doRelocateAxis(first) ? 1.0f : -1.0f;
        shift(a0, depth, sign), shift(a1, depth, sign);
    }
    // With the first axis along y = 100 from x = 20, and the second along x = 50 from y = 180, p
    // is (50, 100). The first axis's ticks then move by (0, 80) to y = 180 and the second's by
    // (-30, 0) to x = 20, so both ranges lie on the border of the plane.
    const float toSecond[2] = {s1[0] - p[0], s1[1] - p[1]};
    const float toFirst[2] = {sFirst[0] - p[0], sFirst[1] - p[1]};
    shift(a0, toSecond, 1), shift(a1, toSecond, 1);
    shift(b0, toFirst, 1), shift(b1, toFirst, 1);
    const float d[4] = {distSq(a0, b0), distSq(a0, b1), distSq(a1, b0), distSq(a1, b1)};
    // The comparison is strict, so on a tie no index qualifies and the last branch below draws the
    // outline.
    const auto smallest = [&d](int k) {
        for (int j = 0; j < 4; ++j)
            if (j != k && !(d[k] < d[j]))
                return false;
        return true;
    };
    // Fourth corner of a parallelogram, u + v - w. With a0 = b0 = (0, 0), a1 = (10, 0) and b1 =
    // (0, 5), index 0 is smallest and the outline runs (0, 0), (10, 0), (10, 5), (0, 5). The other
    // branches choose the order that keeps the sides from crossing when an axis runs the other
    // way.
    const auto corner = [](const float* u, const float* v, const float* w) {
        return std::vector<float>{u[0] + v[0] - w[0], u[1] + v[1] - w[1]};
    };
    path.moveTo(a0);
    path.lineTo(a1);
    if (smallest(0)) {
        path.lineTo(corner(a1, b1, a0).data());
        path.lineTo(b1);
    } else if (smallest(1)) {
        path.lineTo(corner(a1, b0, a0).data());
        path.lineTo(b0);
    } else if (smallest(2)) {
        path.lineTo(b1);
        path.lineTo(corner(a0, b1, a1).data());
    } else {
        path.lineTo(b0);
        path.lineTo(corner(a0, b0, a1).data());
    }
    path.close();
    if (!xy) {
        // Slanted planes can have sharp corners; a round join keeps the stroke from reaching out
        // in a long point there.
        if (zkStroke_OLD* stroke = path.getBorderStroke()) {
            stroke->setLineJoin(zkStroke_OLD::kJoinRound);
            stroke->setLineCap(zkStroke_OLD::kCapRound);
        }
    }
    return true;
}

void zkGridFrame::setUpRectFrame(zkLayer_OLD& layer)
{
    guarded(mClassName, L"setUpRectFrame", [&] {
        zkPath2D_OLD* path = resetFramePath();
        if (path != nullptr && buildRectFrame(*path))
            addFramePath(layer);
    });
}

void zkGridFrame::setUpPolygonalFrame(zkLayer_OLD& layer)
{
    guarded(mClassName, L"setUpPolygonalFrame", [&] {
        zkPath2D_OLD* path = resetFramePath();
        if (path == nullptr)
            return;
        const long n = getNumOfAxes();
        float p[2];
        for (long a = 0; a < n; ++a) {
            getAxisEndPointDC(a, p);
            if (a == 0)
                path->moveTo(p);
            else
                path->lineTo(p);
        }
        const bool doughnut = getIsDoughnut();
        if (!isWedge()) {
            path->close();
            // The hole of a full doughnut is a second subpath over the axis starts, walked from
            // the last axis to the first and so against the outer polygon.
            for (long a = n - 1; doughnut && a >= 0; --a) {
                getAxisStartPointDC(a, p);
                if (a == n - 1)
                    path->moveTo(p);
                else
                    path->lineTo(p);
            }
        } else if (!doughnut) {
            getCenterPointDC(p);
            path->lineTo(p);
        } else {
            // A doughnut wedge is one closed band. With three axes it runs through ends 0, 1, 2,
            // then starts 2, 1, 0; walking the starts forwards would make the outline cross
            // itself.
            for (long a = n - 1; a >= 0; --a) {
                getAxisStartPointDC(a, p);
                path->lineTo(p);
            }
        }
        if (isWedge() || doughnut)
            path->close();
        addFramePath(layer);
    });
}

void zkGridFrame::setUpOvalFrame(zkLayer_OLD& layer)
{
    guarded(mClassName, L"setUpOvalFrame", [&] {
        zkPath2D_OLD* path = resetFramePath();
        if (path == nullptr)
            return;
        const long m = getNumOfMajorTickMarks(0);
        if (m < 1)
            return;
        const bool wedge = isWedge();
        float rect[4];
        std::vector<zkGRAPH::zkPoint2D> points;
        // The last major tick of axis 0 gives the outer ring; the first one, further down, gives
        // the inner ring of a doughnut.
        getValueRingRect(getMajorTickMarkValueUC(0, m - 1), rect);
        getRingPoints(rect[0], rect[1], rect[2], rect[3], points);
        if (appendCubics(*path, points, true) && !wedge)
            path->close();
        if (!getIsDoughnut()) {
            if (wedge) {
                float c[2];
                getCenterPointDC(c);
                path->lineTo(c);
                path->close();
            }
        } else {
            getValueRingRect(getMajorTickMarkValueUC(0, 0), rect);
            getRingPoints(rect[0], rect[1], rect[2], rect[3], points);
            // Reversing the points keeps them a valid curve chain, since each curve's two control
            // points just swap. For a wedge the inner arc then begins next to where the outer arc
            // ended, and a straight line joins the two; a full ring starts a subpath of its own.
            std::reverse(points.begin(), points.end());
            if (appendCubics(*path, points, !wedge))
                path->close();
        }
        addFramePath(layer);
    });
}

void zkGridFrame::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkGridItem::dump(level, frame.getPath());
    if (mFramePath)
        mFramePath->dump(frame.getSubLevel(), frame.getPath());
}
