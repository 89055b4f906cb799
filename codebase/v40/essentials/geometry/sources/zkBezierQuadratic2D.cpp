#include "zkBezierQuadratic2D.h"

#include <cmath>
#include <new>

#include "zkBezierCubic2D.h"
#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkMath.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

zkString_v3 const kSizeKey("mPoints.size()");

zkPoint2D pointAt(zkPoint2D const* p, double t)
{
    double const u = 1.0 - t;
    double const a = u * u;
    double const b = 2.0 * t * u;
    double const c = t * t;
    double x = a * p[0].x + b * p[1].x;
    double y = a * p[0].y + b * p[1].y;
    x = x + c * p[2].x;
    y = y + c * p[2].y;
    return zkPoint2D(x, y);
}

zkPoint2D tangentAt(zkPoint2D const* p, double t)
{
    double const a = -2.0 * (1.0 - t);
    double const b = 2.0 - 4.0 * t;
    double const c = 2.0 * t;
    double x = a * p[0].x + b * p[1].x;
    double y = a * p[0].y + b * p[1].y;
    x = x + c * p[2].x;
    y = y + c * p[2].y;
    return zkPoint2D(x, y);
}

// Left piece (0 .. 1 - t) and right piece (1 - t .. 1) of the segment p[0..2].
void splitSegment(zkPoint2D const* p, double t, zkPoint2D* left, zkPoint2D* right)
{
    double const u = 1.0 - t;
    zkPoint2D const c1 = t * p[1] + u * p[2];
    zkPoint2D const b = t * p[0] + u * p[1];
    zkPoint2D const m = t * b + u * c1;
    if (left != nullptr) {
        left[0] = p[0];
        left[1] = b;
        left[2] = m;
    }
    if (right != nullptr) {
        right[0] = m;
        right[1] = c1;
        right[2] = p[2];
    }
}

double segmentLength(zkPoint2D const* p, unsigned long depth)
{
    double const chord = p[0].distance(p[2]);
    double const polygon = p[0].distance(p[1]) + p[1].distance(p[2]);
    if (std::fabs(chord - polygon) > zkBezierQuadratic2D::kArcLengthTolerance
        && depth < zkBezierQuadratic2D::kMaxSubdivisionDepth) {
        zkPoint2D left[3];
        zkPoint2D right[3];
        splitSegment(p, 0.5, left, right);
        return segmentLength(left, depth + 1) + segmentLength(right, depth + 1);
    }
    return (2.0 * chord + polygon) / 3.0;
}

double lengthUpTo(zkPoint2D const* p, double t)
{
    zkPoint2D const piece[3] = {p[0], p[0] + t * (p[1] - p[0]), pointAt(p, t)};
    return segmentLength(piece, 0);
}

zkString_v3 pointText(zkPoint2D const& p)
{
    zkStreamStringOut out;
    out << p.x << " " << p.y;
    return out.getString();
}

zkString_v3 rectText(zkRect2D const& r)
{
    zkStreamStringOut out;
    out << r.getLeft() << " " << r.getTop() << " " << r.getWidth() << " " << r.getHeight();
    return out.getString();
}

zkString_v3 pointsText(std::vector<zkPoint2D> const& points)
{
    zkStreamStringOut out;
    for (unsigned long i = 0; i < points.size(); ++i)
        out << (i == 0 ? "" : ", ") << pointText(points[i]);
    return out.getString();
}

} // namespace

zkBezierQuadratic2D::zkBezierQuadratic2D()
    : mDoRecalcBounds(true),
      mDoRecalcControlPointBounds(true),
      mArcLength(0.0),
      mDoRecalcArcLength(true)
{
}

zkBezierQuadratic2D::zkBezierQuadratic2D(std::vector<zkPoint2D> const& points,
                                         unsigned long start, unsigned long count)
    : zkBezierQuadratic2D()
{
    set(points, start, count);
}

zkBezierQuadratic2D::zkBezierQuadratic2D(zkPoint2D const& start, zkPoint2D const& control,
                                         zkPoint2D const& end)
    : zkBezierQuadratic2D()
{
    set(start, control, end);
}

zkBezierQuadratic2D::zkBezierQuadratic2D(zkBezierQuadratic2D const& other) = default;

zkBezierQuadratic2D& zkBezierQuadratic2D::operator=(zkBezierQuadratic2D const& other)
{
    if (this != &other) {
        mPoints = other.mPoints;
        mBounds = other.mBounds;
        mBoundaryPoints = other.mBoundaryPoints;
        mDoRecalcBounds = other.mDoRecalcBounds;
        mControlPointBounds = other.mControlPointBounds;
        mDoRecalcControlPointBounds = other.mDoRecalcControlPointBounds;
        mArcLength = other.mArcLength;
        mDoRecalcArcLength = other.mDoRecalcArcLength;
    }
    return *this;
}

zkBezierQuadratic2D::~zkBezierQuadratic2D() = default;

void zkBezierQuadratic2D::markCaches()
{
    mDoRecalcBounds = true;
    mDoRecalcControlPointBounds = true;
    mDoRecalcArcLength = true;
}

void zkBezierQuadratic2D::set(std::vector<zkPoint2D> const& points, unsigned long start,
                              unsigned long count)
{
    mPoints.clear();
    if (count > 0 && start < points.size()) {
        unsigned long const end = (count > points.size() - start) ? points.size()
                                                                   : start + count;
        mPoints.assign(points.begin() + start, points.begin() + end);
    }
    markCaches();
}

void zkBezierQuadratic2D::set(zkPoint2D const& start, zkPoint2D const& control,
                              zkPoint2D const& end)
{
    mPoints.assign({start, control, end});
    markCaches();
}

void zkBezierQuadratic2D::reset()
{
    mPoints.clear();
    markCaches();
}

unsigned long zkBezierQuadratic2D::getNumOfBezierSegments() const
{
    return mPoints.empty() ? 0 : (mPoints.size() - 1) / 2;
}

zkPoint2D const& zkBezierQuadratic2D::getPoint(unsigned long index) const
{
    if (index >= mPoints.size()) {
        zkDictionary details;
        details.addProperty(zkString_v3("elementIndex"), index);
        details.addProperty(kSizeKey, static_cast<unsigned long>(mPoints.size()));
        throw zkException(zkErrorConstants::kIndexOutOfRange, __LINE__, "getPoint", __FILE__,
                          details);
    }
    return mPoints[index];
}

zkPoint2D const& zkBezierQuadratic2D::getFirstPoint() const
{
    if (mPoints.empty()) {
        zkDictionary details;
        details.addProperty(kSizeKey, 0UL);
        throw zkException(zkErrorConstants::kIndexOutOfRange, __LINE__, "getFirstPoint",
                          __FILE__, details);
    }
    return mPoints.front();
}

zkPoint2D const& zkBezierQuadratic2D::getLastPoint() const
{
    if (mPoints.empty()) {
        zkDictionary details;
        details.addProperty(kSizeKey, 0UL);
        throw zkException(zkErrorConstants::kIndexOutOfRange, __LINE__, "getLastPoint",
                          __FILE__, details);
    }
    return mPoints.back();
}

void zkBezierQuadratic2D::checkSegment(unsigned long offset, unsigned long line,
                                       char const* function) const
{
    if (mPoints.size() < 3 || offset > mPoints.size() - 3) {
        zkDictionary details;
        details.addProperty(kSizeKey, static_cast<unsigned long>(mPoints.size()));
        details.addProperty(zkString_v3("indexOffset"), offset);
        throw zkException(zkErrorConstants::kIndexOutOfRange, line, function, __FILE__,
                          details);
    }
}

zkPoint2D zkBezierQuadratic2D::getArcPoint(double t, unsigned long offset) const
{
    checkSegment(offset, __LINE__, "getArcPoint");
    return pointAt(&mPoints[offset], t);
}

zkPoint2D zkBezierQuadratic2D::getArcTangent(double t, unsigned long offset) const
{
    checkSegment(offset, __LINE__, "getArcTangent");
    return tangentAt(&mPoints[offset], t);
}

double zkBezierQuadratic2D::getArcParameter(zkPoint2D const& p, unsigned long offset) const
{
    double best = p.errorDiff(getArcPoint(0.0, offset));
    double bestT = 0.0;
    double t = 0.0;
    for (int step = 1; step <= 99; ++step) {
        t += 0.01;
        double const e = p.errorDiff(getArcPoint(t, offset));
        if (e < best) {
            if (e < 0.5)
                return zkMath::clamp(t, 0.0, 1.0);
            best = e;
            bestT = t;
        }
    }
    return zkMath::clamp(bestT, 0.0, 1.0);
}

void zkBezierQuadratic2D::subdivideLeft(zkBezierQuadratic2D& out, double t,
                                        unsigned long offset) const
{
    checkSegment(offset, __LINE__, "subdivideLeft");
    zkPoint2D left[3];
    splitSegment(&mPoints[offset], t, left, nullptr);
    out.set(left[0], left[1], left[2]);
}

void zkBezierQuadratic2D::subdivideRight(zkBezierQuadratic2D& out, double t,
                                         unsigned long offset) const
{
    checkSegment(offset, __LINE__, "subdivideRight");
    zkPoint2D right[3];
    splitSegment(&mPoints[offset], t, nullptr, right);
    out.set(right[0], right[1], right[2]);
}

zkBezierQuadratic2D zkBezierQuadratic2D::clip(double t1, double t2, unsigned long offset) const
{
    checkSegment(offset, __LINE__, "clip");
    zkPoint2D const a = getArcPoint(t1, offset);
    zkPoint2D const b = getArcPoint(t2, offset);
    zkPoint2D const tangent = getArcTangent(t1, offset);
    return zkBezierQuadratic2D(a, a + ((t2 - t1) * 0.5) * tangent, b);
}

zkBezierQuadratic2D zkBezierQuadratic2D::clip(zkPoint2D const& p1, zkPoint2D const& p2,
                                              unsigned long offset) const
{
    checkSegment(offset, __LINE__, "clip");
    zkPoint2D const* p = &mPoints[offset];
    double t1 = 0.0;
    double t2 = 1.0;
    zkPoint2D tangent = 2.0 * (p[1] - p[0]);
    if (p1 != p[0]) {
        t1 = getArcParameter(p1, offset);
        tangent = getArcTangent(t1, offset);
    }
    if (p2 != p[2])
        t2 = getArcParameter(p2, offset);
    return zkBezierQuadratic2D(p1, p1 + ((t2 - t1) * 0.5) * tangent, p2);
}

void zkBezierQuadratic2D::convertToPolygon1(std::vector<zkPoint2D>& out, zkPoint2D const* p,
                                            unsigned long depth) const
{
    zkPoint2D const chordMid((p[0].x + p[2].x) * 0.5, (p[0].y + p[2].y) * 0.5);
    double const diff = chordMid.errorDiff(pointAt(p, 0.5));
    if (!(diff > kPolygonMidPointTolerance) || depth >= kMaxSubdivisionDepth) {
        out.push_back(p[0]);
        out.push_back(p[2]);
        return;
    }
    zkPoint2D left[3];
    zkPoint2D right[3];
    splitSegment(p, 0.5, left, right);
    convertToPolygon1(out, left, depth + 1);
    convertToPolygon1(out, right, depth + 1);
}

void zkBezierQuadratic2D::convertToPolygon(std::vector<zkPoint2D>& out) const
{
    unsigned long const n = getNumOfBezierSegments();
    if (n == 0)
        return;
    std::vector<zkPoint2D> pieces;
    for (unsigned long k = 0; k < n; ++k) {
        try {
            convertToPolygon1(pieces, &mPoints[2 * k], 0);
        } catch (std::bad_alloc const&) {
            zkDictionary details;
            details.addProperty(kSizeKey, static_cast<unsigned long>(mPoints.size()));
            details.addProperty(zkString_v3("offset"), 2 * k);
            throw zkException(zkErrorConstants::kOutOfMemory, __LINE__, "convertToPolygon1",
                              __FILE__, details);
        }
    }
    out.push_back(pieces.front());
    zkPoint2D last = pieces.front();
    for (unsigned long i = 1; i < pieces.size(); ++i) {
        if (pieces[i] != last) {
            out.push_back(pieces[i]);
            last = pieces[i];
        }
    }
}

void zkBezierQuadratic2D::calculateBounds() const
{
    mBounds.set(0.0, 0.0, 0.0, 0.0);
    std::vector<zkPoint2D> polygon;
    convertToPolygon(polygon);
    if (polygon.empty()) {
        // Extreme points of earlier points would describe a curve that is gone.
        mBoundaryPoints.clear();
        return;
    }
    zkPoint2D minX = polygon.front();
    zkPoint2D maxX = minX;
    zkPoint2D minY = minX;
    zkPoint2D maxY = minX;
    for (zkPoint2D const& p : polygon) {
        if (p.x < minX.x)
            minX = p;
        if (p.x > maxX.x)
            maxX = p;
        if (p.y < minY.y)
            minY = p;
        if (p.y > maxY.y)
            maxY = p;
    }
    mBoundaryPoints.assign({minX, maxX, minY, maxY});
    mBounds.set(zkPoint2D(minX.x, minY.y), zkPoint2D(maxX.x, maxY.y));
    mDoRecalcBounds = false;
}

zkRect2D const& zkBezierQuadratic2D::getBounds() const
{
    if (mDoRecalcBounds)
        calculateBounds();
    return mBounds;
}

std::vector<zkPoint2D> const& zkBezierQuadratic2D::getBoundaryPoints() const
{
    if (mDoRecalcBounds)
        calculateBounds();
    return mBoundaryPoints;
}

void zkBezierQuadratic2D::calculateControlPointBounds() const
{
    mControlPointBounds.set(0.0, 0.0, 0.0, 0.0);
    if (mPoints.empty())
        return;
    double minX = mPoints.front().x;
    double maxX = minX;
    double minY = mPoints.front().y;
    double maxY = minY;
    for (zkPoint2D const& p : mPoints) {
        minX = p.x < minX ? p.x : minX;
        maxX = p.x > maxX ? p.x : maxX;
        minY = p.y < minY ? p.y : minY;
        maxY = p.y > maxY ? p.y : maxY;
    }
    mControlPointBounds.set(zkPoint2D(minX, minY), zkPoint2D(maxX, maxY));
    mDoRecalcControlPointBounds = false;
}

zkRect2D const& zkBezierQuadratic2D::getControlPointBounds() const
{
    if (mDoRecalcControlPointBounds)
        calculateControlPointBounds();
    return mControlPointBounds;
}

void zkBezierQuadratic2D::calculateArcLength() const
{
    mArcLength = 0.0;
    unsigned long const n = getNumOfBezierSegments();
    for (unsigned long k = 0; k < n; ++k)
        mArcLength += segmentLength(&mPoints[2 * k], 0);
    mDoRecalcArcLength = false;
}

double zkBezierQuadratic2D::getArcLength() const
{
    if (mDoRecalcArcLength)
        calculateArcLength();
    return mArcLength;
}

// Chooses the segment that holds the length and walks its parameter there. The end of
// the chain belongs to its last segment; a segment without length yields its start.
bool zkBezierQuadratic2D::findOnArc(double length, unsigned long& offset, double& t) const
{
    double const total = getArcLength();
    unsigned long const n = getNumOfBezierSegments();
    if (n == 0 || !(length >= 0.0) || length > total)
        return false;
    double acc = 0.0;
    double r = length;
    double s = total;
    offset = 0;
    if (n > 1) {
        for (unsigned long k = 0; k < n; ++k) {
            s = segmentLength(&mPoints[2 * k], 0);
            offset = 2 * k;
            r = length - acc;
            if (acc + s > length)
                break;
            acc += s;
        }
    }
    // A segment too large to measure has no place to walk to.
    if (!std::isfinite(s))
        return false;
    t = 0.0;
    if (!(s > zkMath::kEpsilon))
        return true;
    zkPoint2D const* p = &mPoints[offset];
    t = r / s;
    for (unsigned long step = 0; step < kMaxArcWalkSteps; ++step) {
        double const e = (r - lengthUpTo(p, t)) / s;
        if (std::fabs(e) < 0.01)
            break;
        t = t + 0.5 * e;
    }
    return true;
}

bool zkBezierQuadratic2D::getPointOnArc(double length, zkPoint2D& point) const
{
    unsigned long offset = 0;
    double t = 0.0;
    if (!findOnArc(length, offset, t))
        return false;
    point = getArcPoint(t, offset);
    return true;
}

bool zkBezierQuadratic2D::getTangentOnArc(double length, zkPoint2D& tangent) const
{
    unsigned long offset = 0;
    double t = 0.0;
    if (!findOnArc(length, offset, t))
        return false;
    tangent = getArcTangent(t, offset);
    return true;
}

void zkBezierQuadratic2D::convertCubicBezier(zkBezierCubic2D const& cubic)
{
    mPoints.clear();
    markCaches();
    unsigned long const n = cubic.getNumOfBezierSegments();
    if (n == 0)
        return;
    std::vector<zkPoint2D> const& c = cubic.getPoints();
    mPoints.push_back(c[0]);
    for (unsigned long k = 0; k < n; ++k)
        approxCubicBezier(zkBezierCubic2D(c[3 * k], c[3 * k + 1], c[3 * k + 2], c[3 * k + 3]), 0);
    markCaches();
}

// Appends one control point and one end point per quadratic piece of a cubic segment.
// Where the end tangents meet in front of the curve their intersection is the control
// point; otherwise the segment is halved, up to a depth where the piece is accepted with
// the control point that matches the cubic's midpoint.
void zkBezierQuadratic2D::approxCubicBezier(zkBezierCubic2D const& cubic, unsigned long depth)
{
    std::vector<zkPoint2D> const& q = cubic.getPoints();
    zkPoint2D const midControl = (3.0 * (q[1] + q[2]) - q[0] - q[3]) / 4.0;
    bool haveCandidate = true;
    zkPoint2D control;
    if (q[0] == q[1]) {
        control = q[2];
    } else if (q[2] == q[3]) {
        control = q[1];
    } else if ((q[2] - q[1]).scalarProd(q[0] - q[1]) < 0.0
               && (q[1] - q[2]).scalarProd(q[3] - q[2]) < 0.0) {
        double const den = (q[0].y - q[1].y) * (q[3].x - q[2].x)
                           - (q[0].x - q[1].x) * (q[3].y - q[2].y);
        if (std::fabs(den) < zkMath::kEpsilon) {
            // Parallel end tangents have no intersection.
            control = midControl;
        } else {
            double const a = q[1].x * q[0].y - q[0].x * q[1].y;
            double const b = q[2].x * q[3].y - q[3].x * q[2].y;
            control = (a * (q[3] - q[2]) + b * (q[1] - q[0])) / den;
        }
    } else {
        haveCandidate = false;
    }
    if (haveCandidate) {
        zkPoint2D const curveMid = cubic.getArcPoint(0.5, 0);
        zkPoint2D const candidate[3] = {q[0], control, q[3]};
        zkPoint2D const quadMid = pointAt(candidate, 0.5);
        if (!(curveMid.errorDiff(quadMid) > kMidPointTolerance)) {
            mPoints.push_back(control);
            mPoints.push_back(q[3]);
            return;
        }
    }
    if (depth >= kMaxSubdivisionDepth) {
        mPoints.push_back(midControl);
        mPoints.push_back(q[3]);
        return;
    }
    subdivideCubic(cubic, depth);
}

void zkBezierQuadratic2D::subdivideCubic(zkBezierCubic2D const& cubic, unsigned long depth)
{
    zkBezierCubic2D half;
    cubic.subdivideLeft(half, 0.5, 0);
    approxCubicBezier(half, depth + 1);
    cubic.subdivideRight(half, 0.5, 0);
    approxCubicBezier(half, depth + 1);
}

bool zkBezierQuadratic2D::operator==(zkBezierQuadratic2D const& other) const
{
    if (mPoints.size() != other.mPoints.size())
        return false;
    for (unsigned long i = 0; i < mPoints.size(); ++i) {
        if (mPoints[i] != other.mPoints[i])
            return false;
    }
    return true;
}

zkString_v3 zkBezierQuadratic2D::serialize(long target, long what, long levels, long indent,
                                           zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "std::vector<zkPoint2D>", "mPoints", pointsText(mPoints));
        writer.addVariable(out, "zkRect2D", "mBounds        ", rectText(mBounds));
        writer.addVariable(out, "tBool   ", "mDoRecalcBounds", mDoRecalcBounds);
        writer.addVariable(out, "std::vector<zkPoint2D>", "mBoundaryPoints",
                           pointsText(mBoundaryPoints));
        writer.addVariable(out, "zkRect2D", "mControlPointBounds        ",
                           rectText(mControlPointBounds));
        writer.addVariable(out, "tBool   ", "mDoRecalcControlPointBounds",
                           mDoRecalcControlPointBounds);
        writer.addVariable(out, "tReal", "mArcLength        ", mArcLength);
        writer.addVariable(out, "tBool", "mDoRecalcArcLength", mDoRecalcArcLength);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
