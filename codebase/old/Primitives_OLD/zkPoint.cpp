/*
 * Implements a float coordinate pair together with stateless geometry routines on bare
 * coordinates. Instance methods read or change mX and mY and pass comparisons and distances on to
 * the static versions. The distance and line overloads that take pointers unpack them and forward
 * to the coordinate versions, so a change to a formula there reaches its pointer forms too. The
 * anonymous namespace holds the tolerances and the range loops that the short and float overloads
 * share.
 */
#include "zkPoint.h"

#include "zkDumpFrame.h"
#include "zkLogFile.h"
#include "zkString_v3.h"

#include <cmath>

namespace
{
constexpr float kLimit = 32000.0f;
constexpr double kEqualTolerance = 0.001;
// Used only by the static float-array isEqual; the other float comparisons use kEqualTolerance.
// The x values 1.0 and 1.005 therefore match through that overload and differ through the rest.
constexpr double kPairTolerance = 0.01;
// A squared length, so lines shorter than 0.0001 count as having no direction; this keeps the
// point-line distances from dividing by zero.
constexpr double kMinLineLengthSq = 1e-8;
// Also squared: about 0.0032 in length, a coarser cut-off than the one for distances.
constexpr float kMinFootLengthSq = 1e-5f;
// Compared in arcToPoints with two different quantities: the sum of the squared half-axes and the
// absolute sweep in radians.
constexpr float kMinArc = 0.001f;

// The squared length of the line A-B and the cross product that measures P's offset from it.
struct LineOffset {
    double lengthSq;
    double cross;
};

// The cross product is the distance from P to the line times the line's length, with a sign for
// the side. For A (0,0), B (10,0) and P (3,4), lengthSq is 100 and cross is -40, which gives a
// distance of 40 / 10 = 4. Products are formed in double to keep digits that float would lose.
LineOffset lineOffset(float px, float py, float x1, float y1, float x2, float y2)
{
    double const dx = double(x2 - x1);
    double const dy = double(y2 - y1);
    return {dx * dx + dy * dy, double(y1 - py) * dx - double(x1 - px) * dy};
}

// The limits themselves are in range: 32000 passes and 32001 does not.
template <class T>
bool outOfRange(T v)
{
    return v < -kLimit || v > kLimit;
}

// Stops at the first bad coordinate. A count of zero or less reads nothing and returns false;
// otherwise both arrays must hold n values.
template <class T>
bool arrayOutOfRange(long n, T const* x, T const* y)
{
    for (long i = 0; i < n; ++i) {
        if (outOfRange(x[i]) || outOfRange(y[i])) {
            return true;
        }
    }
    return false;
}

// Indices first .. last - 1, kept inside both vectors.
template <class T>
bool rangeOutOfRange(std::vector<T> const& x, std::vector<T> const& y, long first, long last)
{
    // The shorter vector sets the bound, so surplus values in the longer one go unchecked. With
    // sizes 5 and 3, a request for -2 to 10 checks indices 0 to 2.
    long const size = long(x.size() < y.size() ? x.size() : y.size());
    if (first < 0) {
        first = 0;
    }
    if (last > size) {
        last = size;
    }
    for (long i = first; i < last; ++i) {
        if (outOfRange(x[std::size_t(i)]) || outOfRange(y[std::size_t(i)])) {
            return true;
        }
    }
    return false;
}
}  // namespace

zkPoint::zkPoint() : mClassName(kClassName), mX(kDefaultX), mY(kDefaultY) {}

zkPoint::zkPoint(float x, float y) : mClassName(kClassName), mX(x), mY(y) {}

// Reads two floats without a null check, unlike the constructor from a zkPoint pointer, where null
// gives the default position.
zkPoint::zkPoint(float const* point) : mClassName(kClassName), mX(point[0]), mY(point[1]) {}

zkPoint::zkPoint(zkPoint const* other) : mClassName(kClassName), mX(kDefaultX), mY(kDefaultY)
{
    set(other);
}

zkPoint::zkPoint(zkPoint const& other) = default;

zkPoint::~zkPoint() = default;

float zkPoint::getX() const
{
    return mX;
}

float zkPoint::getY() const
{
    return mY;
}

void zkPoint::setDefaults()
{
    mX = kDefaultX;
    mY = kDefaultY;
}

void zkPoint::set(zkPoint const* other)
{
    if (other == nullptr) {
        setDefaults();
        return;
    }
    mX = other->mX;
    mY = other->mY;
}

void zkPoint::set(float const* point)
{
    mX = point[0];
    mY = point[1];
}

void zkPoint::set(float x, float y)
{
    mX = x;
    mY = y;
}

void zkPoint::setX(float x)
{
    mX = x;
}

void zkPoint::setY(float y)
{
    mY = y;
}

void zkPoint::offset(float dx, float dy)
{
    mX += dx;
    mY += dy;
}

void zkPoint::offsetX(float dx)
{
    mX += dx;
}

void zkPoint::offsetY(float dy)
{
    mY += dy;
}

bool zkPoint::isEqual(float x, float y) const
{
    return isEqual(mX, mY, x, y);
}

bool zkPoint::isEqual(float const* point) const
{
    return isEqual(mX, mY, point[0], point[1]);
}

// Null is a valid argument here and equals no point.
bool zkPoint::isEqual(zkPoint const* other) const
{
    return other != nullptr && isEqual(mX, mY, other->mX, other->mY);
}

double zkPoint::distance(zkPoint const* other) const
{
    return std::sqrt(distanceSq(other));
}

double zkPoint::distance(float const* point) const
{
    return std::sqrt(distanceSq(point));
}

double zkPoint::distance(float x, float y) const
{
    return std::sqrt(distanceSq(x, y));
}

// Unlike set and isEqual, this dereferences other unchecked, so it must not be null; the same
// holds for distance(other), which calls it.
double zkPoint::distanceSq(zkPoint const* other) const
{
    return distanceSq(mX, mY, other->mX, other->mY);
}

double zkPoint::distanceSq(float const* point) const
{
    return distanceSq(mX, mY, point[0], point[1]);
}

double zkPoint::distanceSq(float x, float y) const
{
    return distanceSq(mX, mY, x, y);
}

void zkPoint::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (frame.isActive()) {
        zkLogFile::write(zkGRAPH::zkString_v3("float x,y: "), mX, mY);
    }
}

// ---- equality and distances ----------------------------------------------------------------

bool zkPoint::isEqual(float x1, float y1, float x2, float y2)
{
    // Each axis is tested on its own, so (0,0) equals (0.0009,0.0009) although they lie about
    // 0.0013 apart. Equality does not chain either: 0 matches 0.0008 and that matches 0.0016, but
    // 0 does not match 0.0016.
    return std::fabs(x1 - x2) < kEqualTolerance && std::fabs(y1 - y2) < kEqualTolerance;
}

bool zkPoint::isEqual(float const* p, float const* q)
{
    return std::fabs(p[0] - q[0]) < kPairTolerance && std::fabs(p[1] - q[1]) < kPairTolerance;
}

bool zkPoint::isEqual(short x1, short y1, short x2, short y2)
{
    return x1 == x2 && y1 == y2;
}

bool zkPoint::isEqual(short const* p, short const* q)
{
    return p[0] == q[0] && p[1] == q[1];
}

double zkPoint::distanceSq(float x1, float y1, float x2, float y2)
{
    // The arithmetic is done in float and widened only at the end, so the double result carries
    // float precision.
    float const dx = x1 - x2;
    float const dy = y1 - y2;
    return double(dx * dx + dy * dy);
}

double zkPoint::distanceSq(float const* p, float const* q)
{
    return distanceSq(p[0], p[1], q[0], q[1]);
}

double zkPoint::distanceSq(zkPoint const* p, zkPoint const* q)
{
    return distanceSq(p->mX, p->mY, q->mX, q->mY);
}

double zkPoint::distance(float x1, float y1, float x2, float y2)
{
    return std::sqrt(distanceSq(x1, y1, x2, y2));
}

double zkPoint::distance(float const* p, float const* q)
{
    return std::sqrt(distanceSq(p, q));
}

double zkPoint::distance(zkPoint const* p, zkPoint const* q)
{
    return std::sqrt(distanceSq(p, q));
}

// ---- lines ---------------------------------------------------------------------------------

double zkPoint::pointLineDistSq(float px, float py, float x1, float y1, float x2, float y2)
{
    LineOffset const line = lineOffset(px, py, x1, y1, x2, y2);
    // Measures to the endless line through A and B, not to the segment. Without a usable direction
    // the result is 0, not the distance to A.
    return line.lengthSq < kMinLineLengthSq ? 0.0 : line.cross * line.cross / line.lengthSq;
}

double zkPoint::pointLineDistSq(float const* p, float const* a, float const* b)
{
    return pointLineDistSq(p[0], p[1], a[0], a[1], b[0], b[1]);
}

double zkPoint::pointLineDist(float px, float py, float x1, float y1, float x2, float y2)
{
    LineOffset const line = lineOffset(px, py, x1, y1, x2, y2);
    return line.lengthSq < kMinLineLengthSq ? 0.0
                                            : std::fabs(line.cross) / std::sqrt(line.lengthSq);
}

double zkPoint::pointLineDist(float const* p, float const* a, float const* b)
{
    return pointLineDist(p[0], p[1], a[0], a[1], b[0], b[1]);
}

// Writes the foot of the perpendicular from P onto the endless line through A and B. False means
// the line was too short to have a direction; foot is still written, with A.
bool zkPoint::pointLineIntersection(float px, float py, float x1, float y1, float x2, float y2,
                                    float* foot)
{
    float const dx = x2 - x1;
    float const dy = y2 - y1;
    float const lengthSq = dx * dx + dy * dy;
    if (lengthSq < kMinFootLengthSq) {
        foot[0] = x1;
        foot[1] = y1;
        return false;
    }
    // t is the foot's position along A-B, 0 at A and 1 at B. For A (0,0), B (10,0) and P (3,4) it
    // is 30 / 100 = 0.3, giving (3,0). It is not clamped, so P (15,4) gives (15,0), beyond B.
    float const t = ((px - x1) * dx + (py - y1) * dy) / lengthSq;
    foot[0] = x1 + t * dx;
    foot[1] = y1 + t * dy;
    return true;
}

// The inputs are passed on by value before foot is written, so foot may be the same array as p, a
// or b.
bool zkPoint::pointLineIntersection(float const* p, float const* a, float const* b, float* foot)
{
    return pointLineIntersection(p[0], p[1], a[0], a[1], b[0], b[1], foot);
}

bool zkPoint::isPointOnLineSegment(float px, float py, float x1, float y1, float x2, float y2,
                                   float tolerance)
{
    float const dx = x2 - x1;
    float const dy = y2 - y1;
    // A segment of no length is its end point: the band test below would accept anything.
    bool const degenerate = dx == 0.0f && dy == 0.0f;
    // A point behind A on either axis, seen in the direction of travel from A to B, is measured to
    // A alone.
    if (degenerate || (dx > 0 && px < x1) || (dy < 0 && py > y1) || (dx < 0 && px > x1) ||
        (dy > 0 && py < y1)) {
        return double(tolerance) >= distance(px, py, x1, y1);
    }
    // The same for points past B. With A (0,0), B (10,0) and tolerance 2, P (12,0) is a hit at
    // distance exactly 2.
    if ((dx > 0 && px > x2) || (dy < 0 && py < y2) || (dx < 0 && px < x2) ||
        (dy > 0 && py > y2)) {
        return double(tolerance) >= distance(px, py, x2, y2);
    }
    // The cross product is the distance times the length, so scaling the tolerance by the length
    // saves a division. On that segment P (5,-1) gives c = 10 against a band of 20, a hit.
    float const band = tolerance * std::sqrt(dx * dx + dy * dy);
    float const c = (y1 - py) * dx - (x1 - px) * dy;
    return -band <= c && c <= band;
}

// ---- arcs ----------------------------------------------------------------------------------

void zkPoint::arcToPoint(float const* rect, float angle, float* point)
{
    // rect holds x, y of one corner, then x, y of the opposite one. For 0, 0, 20, 10 angle 0 gives
    // (10,0) and a quarter turn gives (20,5). The angle is the ellipse's parameter, so unless the
    // axes are equal it is not the geometric direction from the centre.
    double const a = angle;
    point[0] = float(((rect[0] + rect[2]) + (rect[2] - rect[0]) * std::sin(a)) / 2.0);
    point[1] = float(((rect[1] + rect[3]) - (rect[3] - rect[1]) * std::cos(a)) / 2.0);
}

// Appends to x and y without clearing them and returns how many points were added. numOfPoints
// counts both ends, even when addFlag leaves one out.
long zkPoint::arcToPoints(float const* rect, float start, float sweep, long numOfPoints,
                          short addFlag, std::vector<float>& x, std::vector<float>& y)
{
    if (numOfPoints < 1) {
        return 0;
    }
    float const rx = (rect[2] - rect[0]) / 2.0f;
    float const ry = (rect[3] - rect[1]) / 2.0f;
    float const cx = (rect[0] + rect[2]) / 2.0f;
    float const cy = (rect[1] + rect[3]) / 2.0f;
    long n = numOfPoints;
    float step = 0.0f;
    // A tiny ellipse or sweep collapses to a single point. The flags that drop an end then bring
    // the count to zero or below, so only the default case still adds the start point.
    if (rx * rx + ry * ry < kMinArc || std::fabs(sweep) < kMinArc) {
        n = 1;
    } else if (n > 1) {
        step = sweep / float(n - 1);
    }
    float angle = start;
    // With 5 points over a half turn the step is 45 degrees. Start only gives 0 to 135, end only
    // 45 to 180, neither 45 to 135, and any other flag value all five.
    switch (addFlag) {
        case kAddStartPoint:
            n -= 1;
            break;
        case kAddEndPoint:
            n -= 1;
            angle += step;
            break;
        case kAddNoStartAndEndPoint:
            n -= 2;
            angle += step;
            break;
        default:
            break;
    }
    // A count that drops below 1 means no points, never a negative count.
    if (n < 1) {
        return 0;
    }
    for (long i = 0; i < n; ++i) {
        x.push_back(float(cx + rx * std::sin(double(angle))));
        y.push_back(float(cy - ry * std::cos(double(angle))));
        angle += step;
    }
    return n;
}

// ---- device range --------------------------------------------------------------------------

bool zkPoint::isOutOfRange(short x, short y)
{
    return outOfRange(x) || outOfRange(y);
}

bool zkPoint::isOutOfRange(float x, float y)
{
    return outOfRange(x) || outOfRange(y);
}

// The arrays are only read, although the parameters are not const.
bool zkPoint::isOutOfRange(long n, short* x, short* y)
{
    return arrayOutOfRange(n, x, y);
}

bool zkPoint::isOutOfRange(long n, float* x, float* y)
{
    return arrayOutOfRange(n, x, y);
}

bool zkPoint::isOutOfRange(std::vector<short> const& x, std::vector<short> const& y)
{
    return rangeOutOfRange(x, y, 0, long(x.size()));
}

bool zkPoint::isOutOfRange(std::vector<float> const& x, std::vector<float> const& y)
{
    return rangeOutOfRange(x, y, 0, long(x.size()));
}

// last is exclusive, and an empty or reversed range returns false.
bool zkPoint::isOutOfRange(std::vector<short> const& x, std::vector<short> const& y, long first,
                           long last)
{
    return rangeOutOfRange(x, y, first, last);
}

bool zkPoint::isOutOfRange(std::vector<float> const& x, std::vector<float> const& y, long first,
                           long last)
{
    return rangeOutOfRange(x, y, first, last);
}
