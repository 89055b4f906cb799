/*
 * Gives grid items a common view of the axes and the geometry they share. The getters forward to
 * the axis manager stored by setUp and fall back to a neutral value while there is none. For
 * rectangular grids, getRectFrame prepares the values for one plane and direction, getTickMarkDC
 * reads a tick of the chosen axis, and getRectSegment places a line through that tick. For oval
 * grids, getValueRingRect turns a radial value into a rectangle, getRingPoints turns that into
 * curve points, and appendCubics adds them to a path. Points are x, y pairs; ring rectangles are
 * left, top, width, height.
 */
#include "zkGridItem.h"

#include "zkArc2D.h"
#include "zkAxisItem.h"
#include "zkAxisManager.h"
#include "zkAxisScaling.h"
#include "zkBezierCubic2D.h"
#include "zkBaseChartDepthInfo.h"
#include "zkChart.h"
#include "zkConstructionFailure_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkGrid.h"
#include "zkLayer_OLD.h"
#include "zkLine2D_OLD.h"
#include "zkLogFile.h"
#include "zkMath.h"
#include "zkPath2D_OLD.h"
#include "zkPoint.h"
#include "zkString_v3.h"

#include <array>
#include <cmath>
#include <stdexcept>

using zkGRAPH::zkMath;

// The item class has its own copies of these defaults; the build stops here if they drift from the
// constants of the grid and the scaling.
static_assert(zkGridItem::kDefaultPlaneIndex == zkGrid::kDefaultPlaneIndex);
static_assert(zkGridItem::kDefaultGridDirection == zkGrid::kDirection1);
static_assert(zkGridItem::kDefaultGridOrder == zkAxisScaling::kMajor);

zkGridItem::zkGridItem()
    : mClassName(kClassName), mUserSettings(nullptr), mDataManager(nullptr),
      mAxisManager(nullptr), mPlaneIndex(kDefaultPlaneIndex),
      mGridDirection(kDefaultGridDirection), mGridOrder(kDefaultGridOrder)
{
}

// Delegating to the default constructor leaves both manager pointers null until setUp.
zkGridItem::zkGridItem(const zkUserSettings* settings, short planeIndex, short gridDirection,
                       short gridOrder)
    : zkGridItem()
{
    mUserSettings = settings;
    mPlaneIndex = planeIndex;
    mGridDirection = gridDirection;
    mGridOrder = gridOrder;
}

// For constructors of derived classes, which cannot return an error: a recorded one becomes an
// exception.
void zkGridItem::failOnError() const
{
    if (isError())
        throw zkConstructionFailure_OLD(getError());
}

zkGridItem::~zkGridItem() { deleteError(); }

void zkGridItem::setUp(const zkDataManager* dataManager, const zkAxisManager* axisManager)
{
    // Both pointers are borrowed and not deleted here, so the managers have to stay alive while
    // the item uses them. A later call replaces them.
    mDataManager = dataManager;
    mAxisManager = axisManager;
}

void zkGridItem::set(const zkGridItem& other)
{
    // From a source in error only the error is taken over, and the own plane, direction and order
    // stay as they were. Settings and managers are not copied in either case, so a copied item
    // needs its own setUp.
    if (other.isError()) {
        setError(other.getError());
        return;
    }
    mPlaneIndex = other.mPlaneIndex;
    mGridDirection = other.mGridDirection;
    mGridOrder = other.mGridOrder;
}

bool zkGridItem::isMajor() const { return mGridOrder == zkAxisScaling::kMajor; }
bool zkGridItem::isMinor() const { return mGridOrder == zkAxisScaling::kMinor; }

namespace {

// Direction axis and distribution axis by plane (XY, XZ, YZ) and direction.
constexpr long kAxisPairs[3][2][2] = {
    {{0, 1}, {1, 0}},
    {{0, 2}, {2, 0}},
    {{1, 2}, {2, 1}},
};

} // namespace

long zkGridItem::getDirAxisIndex() const
{
    // The indices come unchecked from the constructor, so they are tested before the table is
    // read.
    if (mPlaneIndex < 1 || mPlaneIndex > 3 || mGridDirection < 0 || mGridDirection > 1)
        return zkChart::kUndefinedAxisIndex;
    return kAxisPairs[mPlaneIndex - 1][mGridDirection][0];
}

long zkGridItem::getDistAxisIndex() const
{
    if (mPlaneIndex < 1 || mPlaneIndex > 3 || mGridDirection < 0 || mGridDirection > 1)
        return zkChart::kUndefinedAxisIndex;
    return kAxisPairs[mPlaneIndex - 1][mGridDirection][1];
}

bool zkGridItem::isWedge() const { return mAxisManager != nullptr && mAxisManager->isWedge(); }
// Clockwise is the fallback without an axis manager, while the wedge and doughnut queries fall
// back to false.
bool zkGridItem::goClockwise() const { return mAxisManager == nullptr || mAxisManager->goClockwise(); }

bool zkGridItem::getIsDoughnut() const
{
    return mAxisManager != nullptr && mAxisManager->isDoughnut();
}

long zkGridItem::getNumOfAxes() const { return mAxisManager ? mAxisManager->getNumOfAxes() : 0; }

long zkGridItem::getNumOfMajorTickMarks(long axis) const
{
    return mAxisManager ? mAxisManager->getNumOfMajorTickMarks(axis) : 0;
}

long zkGridItem::getNumOfMinorTickMarks(long axis) const
{
    return mAxisManager ? mAxisManager->getNumOfMinorTickMarks(axis) : 0;
}

long zkGridItem::getNumOfRadialMinorIntervals(long axis) const
{
    return mAxisManager ? mAxisManager->getNumOfRadialMinorIntervals(axis) : 0;
}

void zkGridItem::getCenterPointDC(float* xy) const
{
    xy[0] = xy[1] = 0.0f;
    if (mAxisManager)
        mAxisManager->getCenterPointDC(xy);
}

// The axis manager takes the angle first and the radial value second.
void zkGridItem::mapPolarValue(double value, double angle, float* xy) const
{
    // Clearing the output first gives callers a defined point even when there is no axis manager;
    // the other point getters do the same.
    xy[0] = xy[1] = 0.0f;
    if (mAxisManager)
        mAxisManager->mapPolarValue(angle, value, xy, 0.0);
}

void zkGridItem::getAxisStartPointDC(long axis, float* xy) const
{
    xy[0] = xy[1] = 0.0f;
    if (mAxisManager)
        mAxisManager->getAxisStartPointDC(axis, xy);
}

void zkGridItem::getAxisEndPointDC(long axis, float* xy) const
{
    xy[0] = xy[1] = 0.0f;
    if (mAxisManager)
        mAxisManager->getAxisEndPointDC(axis, xy);
}

double zkGridItem::getMajorTickMarkValueUC(long axis, long i) const
{
    const zkAxisScaling* scaling = mAxisManager ? mAxisManager->getScaling(axis) : nullptr;
    // at() throws std::out_of_range for a bad index. A negative i becomes a huge size_t and is
    // rejected as well, so callers need to keep i below the tick count or handle the exception.
    return scaling ? scaling->getMajorValueUC().at(static_cast<size_t>(i)) : 0.0;
}

double zkGridItem::getMinorTickMarkValueUC(long axis, long i) const
{
    const zkAxisScaling* scaling = mAxisManager ? mAxisManager->getScaling(axis) : nullptr;
    return scaling ? scaling->getMinorValueUC().at(static_cast<size_t>(i)) : 0.0;
}

void zkGridItem::getMajorTickMarkDC(long axis, long i, float* xy) const
{
    xy[0] = xy[1] = 0.0f;
    if (mAxisManager)
        mAxisManager->getMajorTickMarkDC(axis, i, xy);
}

void zkGridItem::getMinorTickMarkDC(long axis, long i, float* xy) const
{
    xy[0] = xy[1] = 0.0f;
    if (mAxisManager)
        mAxisManager->getMinorTickMarkDC(axis, i, xy);
}

void zkGridItem::getMajorTickMarkFrameDC(long i, float* rect) const
{
    rect[0] = rect[1] = rect[2] = rect[3] = 0.0f;
    if (mAxisManager)
        mAxisManager->getMajorTickMarkFrameDC(i, rect);
}

void zkGridItem::getMinorTickMarkFrameDC(long i, float* rect) const
{
    rect[0] = rect[1] = rect[2] = rect[3] = 0.0f;
    if (mAxisManager)
        mAxisManager->getMinorTickMarkFrameDC(i, rect);
}

bool zkGridItem::doRelocateAxis(long axis) const
{
    // A missing axis counts as not relocated.
    const zkAxisItem* item = mAxisManager ? mAxisManager->getAxis(axis) : nullptr;
    return item != nullptr && item->getDoRelocateAxis();
}

float zkGridItem::getAxisAngle(long axis) const
{
    return mAxisManager ? mAxisManager->getAxisAngle(axis) : 0.0f;
}

float zkGridItem::getStartAngle() const
{
    // The axis manager keeps degrees; the item's geometry works in radians, so the conversion is
    // made here and in getArcAngle.
    return mAxisManager ? static_cast<float>(zkMath::degToRad(mAxisManager->getStartAngle()))
                        : 0.0f;
}

float zkGridItem::getArcAngle() const
{
    // Without an axis manager the arc is a full turn, not 0, which fits isWedge being false then.
    return static_cast<float>(mAxisManager ? zkMath::degToRad(mAxisManager->getArcAngle())
                                           : zkMath::kPi200);
}

bool zkGridItem::isDateTimeScaling(long axis) const
{
    const zkAxisScaling* scaling = mAxisManager ? mAxisManager->getScaling(axis) : nullptr;
    return scaling != nullptr && scaling->isDateTimeScaling();
}

bool zkGridItem::isMinorWeekScaling(long axis) const
{
    const zkAxisScaling* scaling = mAxisManager ? mAxisManager->getScaling(axis) : nullptr;
    return scaling != nullptr && scaling->getMinorScalingBase() == zkAxisScaling::kWeek;
}

std::vector<long> zkGridItem::getNumOfMinorDateTimeIntervals(long axis) const
{
    const zkAxisScaling* scaling = mAxisManager ? mAxisManager->getScaling(axis) : nullptr;
    return scaling ? scaling->getNumOfMinorDateTimeIntervals() : std::vector<long>();
}

bool zkGridItem::hasDepth() const
{
    const zkBaseChartDepthInfo* depth = mAxisManager ? mAxisManager->getDepthInfo() : nullptr;
    return depth != nullptr && depth->hasDepth();
}

float zkGridItem::getXDepth() const
{
    const zkBaseChartDepthInfo* depth = mAxisManager ? mAxisManager->getDepthInfo() : nullptr;
    return depth ? depth->getXDepth() : 0.0f;
}

float zkGridItem::getYDepth() const
{
    const zkBaseChartDepthInfo* depth = mAxisManager ? mAxisManager->getDepthInfo() : nullptr;
    return depth ? depth->getYDepth() : 0.0f;
}

bool zkGridItem::doInterpolate() const
{
    const long n = getNumOfAxes();
    if (n <= 3)
        return true;
    return std::fabs(getArcAngle()) / static_cast<float>(n) > 15.0f;
}

void zkGridItem::interpolateArc(const float* rect, float startAngle, float endAngle, bool forward,
                                short mode, std::vector<float>& xs, std::vector<float>& ys) const
{
    const double twoPi = zkMath::kPi200;
    const double step = twoPi / 24.0;
    // Adding a full turn before the modulo keeps the sweep positive when the arc passes the zero
    // angle. From 0 to a quarter turn, forward gives a quarter, or 6 steps of 1/24 turn, and
    // backward gives three quarters, or 18 steps. Equal angles give a sweep of 0, not a full
    // circle.
    const double sweep = forward ? zkMath::mod(twoPi + (endAngle - startAngle), twoPi)
                                 : zkMath::mod(twoPi + (startAngle - endAngle), twoPi);
    // The lower limit keeps short arcs from getting too few pieces. One more point than pieces is
    // requested below, since both ends count.
    const long pieces = std::max(kMinNumOfArcIntervals, std::lround(sweep / step));
    const float signedSweep = static_cast<float>(forward ? sweep : -sweep);
    zkPoint::arcToPoints(rect, startAngle, signedSweep, pieces + 1, mode, xs, ys);
}

bool zkGridItem::isLayerError(const zkLayer_OLD& layer) { return takeError(&layer); }

void zkGridItem::outOfMemory(const std::wstring& owner, const wchar_t* operation)
{
    setError(zkError::kOutOfMemory, owner + L"/" + operation + L"/1");
}

// The depth line of a plane without a Z axis runs from the start of its other axis towards
// the front.
void zkGridItem::getDepthLine(long alongAxis, float* from, float* to) const
{
    if (getNumOfAxes() >= 3) {
        getAxisStartPointDC(2, from);
        getAxisEndPointDC(2, to);
        return;
    }
    // With a start at (50, 200), an x depth of 30 and a y depth of 20, the line ends at (20, 220).
    getAxisStartPointDC(alongAxis, from);
    to[0] = from[0] - getXDepth();
    to[1] = from[1] + getYDepth();
}

long zkGridItem::getRoutineIndex(short gridShape) const
{
    if (gridShape < zkGrid::kRect || gridShape > zkGrid::kOval)
        return -1;
    if (mGridDirection != zkGrid::kDirection1 && mGridDirection != zkGrid::kDirection2)
        return -1;
    if (!isMajor() && !isMinor())
        return -1;
    // Packs shape, direction and order into 0 to 11. Polygonal, direction 1 and minor give 1 * 4 +
    // 1 * 2 + 1 = 7. The formula relies on the shape constants being consecutive and on the
    // directions being 0 and 1.
    return (gridShape - zkGrid::kRect) * 4 + mGridDirection * 2 + (isMajor() ? 0 : 1);
}

// Fills f with what the lines of one direction have in common: the axis whose ticks place them,
// the start s and end e of the axis they run along, the crossing p of the two axes and the depth
// offset o. The offset and the negated flag are written on some paths only, so f has to arrive
// with its initial values. False means that the plane or direction is invalid or the axis lines do
// not cross.
bool zkGridItem::getRectFrame(RectFrame& f) const
{
    const float depth[2] = {getXDepth(), -getYDepth()};
    const bool first = mGridDirection == zkGrid::kDirection1;
    if (mGridDirection != zkGrid::kDirection1 && mGridDirection != zkGrid::kDirection2)
        return false;
    float a0[2];
    float a1[2];
    if (mPlaneIndex == zkChart::kXYPlaneIndex) {
        float y0[2];
        float y1[2];
        getAxisStartPointDC(0, a0);
        getAxisEndPointDC(0, a1);
        getAxisStartPointDC(1, y0);
        getAxisEndPointDC(1, y1);
        if (!zkLine2D_OLD::intersectLines(a0, a1, y0, y1, f.p))
            return false;
        // Direction 1 runs along axis 0 and takes its ticks from axis 1; direction 2 is the
        // reverse.
        f.tickAxis = first ? 1 : 0;
        const float* s = first ? a0 : y0;
        const float* e = first ? a1 : y1;
        f.s[0] = s[0], f.s[1] = s[1], f.e[0] = e[0], f.e[1] = e[1];
        // Lines move by the depth vector unless the axis that places them is relocated.
        if (!doRelocateAxis(f.tickAxis))
            f.o[0] = depth[0], f.o[1] = depth[1];
        return true;
    }
    if (mPlaneIndex != zkChart::kXZPlaneIndex && mPlaneIndex != zkChart::kYZPlaneIndex)
        return false;
    const long other = mPlaneIndex == zkChart::kXZPlaneIndex ? 0 : 1;
    getAxisStartPointDC(other, a0);
    getAxisEndPointDC(other, a1);
    getDepthLine(other, f.d0, f.d1);
    if (!zkLine2D_OLD::intersectLines(a0, a1, f.d0, f.d1, f.p))
        return false;
    if (first) {
        // Without a Z axis no ticks exist for this direction. The -1 marks that, and callers have
        // to test it before asking for a tick.
        f.tickAxis = getNumOfAxes() >= 3 ? 2 : -1;
        f.s[0] = a0[0], f.s[1] = a0[1], f.e[0] = a1[0], f.e[1] = a1[1];
        return true;
    }
    f.tickAxis = other;
    f.s[0] = f.d0[0], f.s[1] = f.d0[1], f.e[0] = f.d1[0], f.e[1] = f.d1[1];
    f.o[0] = depth[0], f.o[1] = depth[1];
    // Lines along the depth leave a relocated axis on the opposite side, so getRectSegment flips
    // the whole offset.
    f.negated = doRelocateAxis(other);
    return true;
}

void zkGridItem::getRectSegment(const RectFrame& f, const float* t, float* from, float* to)
{
    // With the tick at (50, 60), p = s = (50, 200), e = (250, 200) and o = (30, -20), the line
    // runs from (80, 40) to (280, 40). For a depth line with s = p, e - p = (-30, 20) and the same
    // o, a tick at (100, 200) gives (130, 180) to (100, 200), or (70, 220) to (100, 200) when
    // negated.
    const float sign = f.negated ? -1.0f : 1.0f;
    for (int k = 0; k < 2; ++k) {
        from[k] = t[k] + sign * ((f.s[k] - f.p[k]) + f.o[k]);
        to[k] = t[k] + sign * ((f.e[k] - f.p[k]) + f.o[k]);
    }
}

void zkGridItem::getTickMarkDC(const RectFrame& f, bool major, long i, float* xy) const
{
    if (major)
        getMajorTickMarkDC(f.tickAxis, i, xy);
    else
        getMinorTickMarkDC(f.tickAxis, i, xy);
}

void zkGridItem::getArcPoints(const float* rect, double startAngle, double sweep,
                              std::vector<zkGRAPH::zkPoint2D>& points) const
{
    const zkGRAPH::zkArc2D arc(rect[0], rect[1], rect[2], rect[3], startAngle, sweep, 0.0,
                               zkGRAPH::zkArc2D::kShapeOpen);
    zkGRAPH::zkBezierCubic2D chain;
    chain.convertArc(arc.getLeft(), arc.getTop(), arc.getWidth(), arc.getHeight(),
                     arc.getStartAngle(), arc.getArcAngle(), arc.getXAxisRotation());
    // The points form a chain: a start point, then three for each curve, namely two control points
    // and an end point. appendCubics depends on this layout.
    points = chain.getPoints();
}

void zkGridItem::getRingPoints(float left, float top, float width, float height,
                               std::vector<zkGRAPH::zkPoint2D>& points) const
{
    // A wedge yields an open arc whose ends the caller has to connect; otherwise the chain goes
    // round the whole oval. Former contents of points are replaced.
    if (isWedge()) {
        const float rect[4] = {left, top, width, height};
        getArcPoints(rect, getStartAngle(), getArcAngle(), points);
        return;
    }
    zkGRAPH::zkBezierCubic2D chain;
    chain.convertOval(left, top, width, height);
    points = chain.getPoints();
}

void zkGridItem::getValueRingRect(double value, float* rect) const
{
    float c[2];
    float px[2];
    float py[2];
    getCenterPointDC(c);
    // The horizontal radius is measured at angle kPi050 and the vertical one at angle 0, because
    // angle 0 points along the vertical. With the centre at (100, 100), a mapped x of 150 and a
    // mapped y of 60, the radii are 50 and 40 and the rectangle is (50, 60, 100, 80). Taking
    // absolute values makes the result independent of the direction in which the angles run.
    mapPolarValue(value, zkMath::kPi050, px);
    mapPolarValue(value, 0.0, py);
    const float rx = zkMath::abs(px[0] - c[0]);
    const float ry = zkMath::abs(py[1] - c[1]);
    rect[0] = c[0] - rx;
    rect[1] = c[1] - ry;
    rect[2] = 2 * rx;
    rect[3] = 2 * ry;
}

bool zkGridItem::appendCubics(zkPath2D_OLD& path, const std::vector<zkGRAPH::zkPoint2D>& points,
                              bool startWithMove)
{
    // One curve needs four points. With fewer the path stays untouched, and false tells the caller
    // not to close it.
    if (points.size() < 4)
        return false;
    const auto pt = [&points](size_t k) {
        return std::array<float, 2>{static_cast<float>(points[k].getX()),
                                    static_cast<float>(points[k].getY())};
    };
    if (startWithMove)
        path.moveTo(pt(0).data());
    else
        path.lineTo(pt(0).data());
    // Neighbouring curves share a point, hence the step of 3: seven points give curves at q = 0
    // and q = 3. The arrays returned by pt live until the end of the full call, so passing their
    // data is valid.
    for (size_t q = 0; q + 3 < points.size(); q += 3)
        path.cubicTo(pt(q + 1).data(), pt(q + 2).data(), pt(q + 3).data());
    return true;
}

void zkGridItem::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"short planeIndex: ", mPlaneIndex);
    zkLogFile::write(L"short gridDirection: ", mGridDirection);
    zkLogFile::write(L"short gridOrder: ", mGridOrder);
}
