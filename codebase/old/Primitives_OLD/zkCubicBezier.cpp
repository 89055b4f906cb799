/*
 * Holds one cubic Bezier segment together with the bounding box of its four points, and offers
 * static routines that build, split, measure and smooth such segments. The setters that take
 * coordinates refresh the box, and contains() and intersects() look at nothing but the box. The
 * static routines work on plain float arrays or append to separate x and y vectors, with the
 * points in the order start, control, control, end. Halving a segment is done in one place, the
 * array version of subdivide(), which the object version and the recursive flattening behind
 * toPolygon() both call.
 */
#include "zkCubicBezier.h"

#include "zkDumpFrame.h"
#include "zkLimits.h"
#include "zkLogFile.h"
#include "zkMath.h"
#include "zkPoint.h"
#include "zkPoint2D.h"
#include "zkString_v3.h"

#include <algorithm>
#include <cmath>
#include <new>

// ---- the segment value ---------------------------------------------------------------------

zkCubicBezier::zkCubicBezier() : mClassName(kClassName)
{
    zkCubicBezier::setDefaults();
}

zkCubicBezier::zkCubicBezier(float x1, float y1, float ctrlX1, float ctrlY1, float ctrlX2,
                             float ctrlY2, float x2, float y2)
    : mClassName(kClassName), mX1(x1), mY1(y1), mCtrlX1(ctrlX1), mCtrlY1(ctrlY1),
      mCtrlX2(ctrlX2), mCtrlY2(ctrlY2), mX2(x2), mY2(y2)
{
    calculateBounds();
}

// Each array must hold an x and a y; none is checked for null.
zkCubicBezier::zkCubicBezier(float const* p1, float const* ctrl1, float const* ctrl2,
                             float const* p2)
    : zkCubicBezier(p1[0], p1[1], ctrl1[0], ctrl1[1], ctrl2[0], ctrl2[1], p2[0], p2[1])
{
}

// A null source is allowed and gives the default segment, as in set().
zkCubicBezier::zkCubicBezier(zkCubicBezier const* source) : mClassName(kClassName)
{
    zkCubicBezier::set(source);
}

zkCubicBezier::~zkCubicBezier() = default;

float zkCubicBezier::getX1() const { return mX1; }
float zkCubicBezier::getY1() const { return mY1; }
float zkCubicBezier::getCtrlX1() const { return mCtrlX1; }
float zkCubicBezier::getCtrlY1() const { return mCtrlY1; }
float zkCubicBezier::getCtrlX2() const { return mCtrlX2; }
float zkCubicBezier::getCtrlY2() const { return mCtrlY2; }
float zkCubicBezier::getX2() const { return mX2; }
float zkCubicBezier::getY2() const { return mY2; }

// The caller provides room for two floats; the same holds for the three getters below.
void zkCubicBezier::getP1(float* point) const
{
    point[0] = mX1;
    point[1] = mY1;
}

void zkCubicBezier::getCtrlP1(float* point) const
{
    point[0] = mCtrlX1;
    point[1] = mCtrlY1;
}

void zkCubicBezier::getCtrlP2(float* point) const
{
    point[0] = mCtrlX2;
    point[1] = mCtrlY2;
}

void zkCubicBezier::getP2(float* point) const
{
    point[0] = mX2;
    point[1] = mY2;
}

// The distance of the farther control point from the line through the end points; getFlatnessSq()
// gives its square and saves the root.
float zkCubicBezier::getFlatness() const
{
    return getFlatness(mX1, mY1, mCtrlX1, mCtrlY1, mCtrlX2, mCtrlY2, mX2, mY2);
}

float zkCubicBezier::getFlatnessSq() const
{
    return getFlatnessSq(mX1, mY1, mCtrlX1, mCtrlY1, mCtrlX2, mCtrlY2, mX2, mY2);
}

void zkCubicBezier::setDefaults()
{
    mX1 = mY1 = mCtrlX1 = mCtrlY1 = mCtrlX2 = mCtrlY2 = mX2 = mY2 = 0;
    // The box is turned inside out, with its minimum above its maximum, so a default segment
    // contains and intersects nothing finite. calculateBounds() would instead give a box around
    // the point 0,0, and contains(0, 0) would become true.
    mMinX = mMinY = zkLimits::kMaxFloatValue;
    mMaxX = mMaxY = -zkLimits::kMaxFloatValue;
}

void zkCubicBezier::set(zkCubicBezier const* source)
{
    if (source == nullptr) {
        setDefaults();
        return;
    }
    mX1 = source->mX1;
    mY1 = source->mY1;
    mCtrlX1 = source->mCtrlX1;
    mCtrlY1 = source->mCtrlY1;
    mCtrlX2 = source->mCtrlX2;
    mCtrlY2 = source->mCtrlY2;
    mX2 = source->mX2;
    mY2 = source->mY2;
    // The box is copied and not recalculated, so the empty box of a default segment stays empty in
    // the copy.
    mMinX = source->mMinX;
    mMinY = source->mMinY;
    mMaxX = source->mMaxX;
    mMaxY = source->mMaxY;
}

void zkCubicBezier::set(float const* p1, float const* ctrl1, float const* ctrl2,
                        float const* p2)
{
    set(p1[0], p1[1], ctrl1[0], ctrl1[1], ctrl2[0], ctrl2[1], p2[0], p2[1]);
}

// Both arrays hold four values in the order start, first control, second control, end.
void zkCubicBezier::set(float const* x, float const* y)
{
    set(x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]);
}

void zkCubicBezier::set(float x1, float y1, float ctrlX1, float ctrlY1, float ctrlX2,
                        float ctrlY2, float x2, float y2)
{
    mX1 = x1;
    mY1 = y1;
    mCtrlX1 = ctrlX1;
    mCtrlY1 = ctrlY1;
    mCtrlX2 = ctrlX2;
    mCtrlY2 = ctrlY2;
    mX2 = x2;
    mY2 = y2;
    calculateBounds();
}

// The curve never leaves the hull of its four points, so this box encloses it, but it may be
// larger than needed: with the y values 0, 10, 10, 0 the box reaches 10 while the curve peaks at
// 7.5. Every change of a coordinate must be followed by this call, or the box tests answer for the
// old segment.
void zkCubicBezier::calculateBounds()
{
    mMinX = std::min({mX1, mCtrlX1, mCtrlX2, mX2});
    mMinY = std::min({mY1, mCtrlY1, mCtrlY2, mY2});
    mMaxX = std::max({mX1, mCtrlX1, mCtrlX2, mX2});
    mMaxY = std::max({mY1, mCtrlY1, mCtrlY2, mY2});
}

// True for a point anywhere in the box, edges included, even if it is far from the curve itself.
bool zkCubicBezier::contains(float x, float y) const
{
    return mMinX <= x && x <= mMaxX && mMinY <= y && y <= mMaxY;
}

// The array holds left, top, right, bottom, in contrast to the overload below, which takes a width
// and a height.
bool zkCubicBezier::contains(float const* rect) const
{
    return mMinX <= rect[0] && rect[2] <= mMaxX && mMinY <= rect[1] && rect[3] <= mMaxY;
}

bool zkCubicBezier::contains(float x, float y, float width, float height) const
{
    float const rect[4] = {x, y, x + width, y + height};
    return contains(rect);
}

// Only the boxes are compared: a rectangle enclosing the whole curve counts as well, which a
// test of the control points against a rectangle inside the box would miss.
bool zkCubicBezier::intersects(float const* rect) const
{
    // On each axis the two intervals overlap when each one starts no later than the other ends, so
    // boxes that merely touch count as intersecting.
    return rect[0] <= mMaxX && mMinX <= rect[2] && rect[1] <= mMaxY && mMinY <= rect[3];
}

bool zkCubicBezier::intersects(float x, float y, float width, float height) const
{
    float const rect[4] = {x, y, x + width, y + height};
    return intersects(rect);
}

void zkCubicBezier::subdivide(zkCubicBezier* left, zkCubicBezier* right) const
{
    subdivide(this, left, right);
}

void zkCubicBezier::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (frame.isActive()) {
        zkLogFile::write(zkGRAPH::zkString_v3("float x1,y1:         "), mX1, mY1);
        zkLogFile::write(zkGRAPH::zkString_v3("float ctrlX1,ctrlY1: "), mCtrlX1, mCtrlY1);
        zkLogFile::write(zkGRAPH::zkString_v3("float ctrlX2,ctrlY2: "), mCtrlX2, mCtrlY2);
        zkLogFile::write(zkGRAPH::zkString_v3("float x2,y2:         "), mX2, mY2);
    }
}

void zkCubicBezier::subdivide(zkCubicBezier const* source, zkCubicBezier* left,
                              zkCubicBezier* right)
{
    // The coordinates are copied out first, so left or right may be the source itself. Both
    // targets must exist; set() gives each of them a fresh box.
    float const s[8] = {source->mX1,    source->mY1,    source->mCtrlX1, source->mCtrlY1,
                        source->mCtrlX2, source->mCtrlY2, source->mX2,    source->mY2};
    float l[8], r[8];
    subdivide(s, 0, l, 0, r, 0);
    left->set(l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7]);
    right->set(r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7]);
}

void zkCubicBezier::subdivide(float const* source, long sourceOffset, float* left,
                              long leftOffset, float* right, long rightOffset)
{
    // Read everything first: the halves may be written over the source.
    float const* s = source + sourceOffset;
    float const x1 = s[0], y1 = s[1], cx1 = s[2], cy1 = s[3];
    float const cx2 = s[4], cy2 = s[5], x2 = s[6], y2 = s[7];
    // Halves the curve at its middle parameter by taking midpoints of midpoints (de Casteljau).
    // For the x values 0, 0, 8, 8 the first round gives 0, 4, 8, the second 2, 6 and the last 4,
    // so the left half is 0, 0, 2, 4 and the right half 4, 6, 8, 8.
    float const m01x = (x1 + cx1) / 2, m01y = (y1 + cy1) / 2;
    float const m12x = (cx1 + cx2) / 2, m12y = (cy1 + cy2) / 2;
    float const m23x = (cx2 + x2) / 2, m23y = (cy2 + y2) / 2;
    float const m012x = (m01x + m12x) / 2, m012y = (m01y + m12y) / 2;
    float const m123x = (m12x + m23x) / 2, m123y = (m12y + m23y) / 2;
    float const mx = (m012x + m123x) / 2, my = (m012y + m123y) / 2;
    // Both halves hold the identical value mx, my, so no rounding gap opens between them.
    float const l[8] = {x1, y1, m01x, m01y, m012x, m012y, mx, my};
    float const r[8] = {mx, my, m123x, m123y, m23x, m23y, x2, y2};
    std::copy_n(l, 8, left + leftOffset);
    std::copy_n(r, 8, right + rightOffset);
}

// ---- static routines -----------------------------------------------------------------------

void zkCubicBezier::convertOval(float* x, float* y, float left, float top, float width,
                                float height)
{
    // kx and ky are measured from the corners of the rectangle, not from the points where the oval
    // touches its sides.
    float const kx = float(kCornerFactor * width / 2), ky = float(kCornerFactor * height / 2);
    float const r = left + width, b = top + height;
    float const mx = left + width / 2, my = top + height / 2;
    // Four quarter curves starting at the middle of the right side and running over the top, the
    // left and the bottom. The arrays need room for 12 points, not 13: the end of the last quarter
    // is the first point again and is left to the caller.
    float const xs[12] = {r, r, r - kx, mx, left + kx, left, left, left, left + kx, mx, r - kx, r};
    float const ys[12] = {my, top + ky, top, top, top, top + ky, my, b - ky, b, b, b, b - ky};
    std::copy_n(xs, 12, x);
    std::copy_n(ys, 12, y);
}

void zkCubicBezier::convertRoundRect(float* x, float* y, float left, float top, float width,
                                     float height, float ew, float eh)
{
    // ew and eh are full diameters of the corner ellipses. Limiting them to the rectangle keeps
    // opposite corners from overlapping: with width 40 and ew 60, ew becomes 40, and both top
    // corners end at left + 20, which leaves a straight side of length 0.
    ew = std::min(ew, width);
    eh = std::min(eh, height);
    float const kx = float(kCornerFactor * ew / 2), ky = float(kCornerFactor * eh / 2);
    float const r = left + width, b = top + height;
    // Four points for each corner, in the order top right, top left, bottom left, bottom right.
    // The step from one group of four to the next is a straight side, and the last side, back to
    // the first point, is not written.
    float const xs[16] = {r,          r,         r - kx,       r - ew / 2,
                          left + ew / 2, left + kx, left,       left,
                          left,       left,      left + kx,    left + ew / 2,
                          r - ew / 2, r - kx,    r,            r};
    float const ys[16] = {top + eh / 2, top + ky, top,      top,
                          top,          top,      top + ky, top + eh / 2,
                          b - eh / 2,   b - ky,   b,        b,
                          b,            b,        b - ky,   b - eh / 2};
    std::copy_n(xs, 16, x);
    std::copy_n(ys, 16, y);
}

bool zkCubicBezier::convertArc(float* x, float* y, float left, float top, float width,
                               float height, float startAngle, float arcAngle)
{
    // An angle this close to zero would make the sine below, which is used as a divisor, vanish.
    // The output arrays are left untouched then; otherwise each needs room for four values.
    if (std::fabs(arcAngle) < 1e-10f)
        return false;
    float const rx = width / 2, ry = height / 2;
    float const cx = left + rx, cy = top + ry;
    // The unit segment lies symmetric about the angle 0, from (c, s) to (c, -s); turning it
    // by psi carries its start onto the start angle (which counts from 12 o'clock).
    float const h = -arcAngle / 2;
    float const s = std::sin(h), c = std::cos(h);
    // k is chosen so that the curve's middle, at c + 3k/4, lies exactly on the unit circle. For a
    // quarter arc c is 0.7071 and k is 0.3905, which gives 1.
    float const k = (1 - c) * 4 / 3;
    float const v1 = s - c * k / s;
    float const u[4] = {c, c + k, c + k, c};
    float const v[4] = {s, v1, -v1, -s};
    // Adding three quarters of a turn moves the zero from 12 o'clock to 3 o'clock, and adding
    // arcAngle + h, which is half the arc, leads to its middle. A start of 0 with an arc of pi/2
    // has its middle at -pi/4 and runs from the top of the ellipse to its right side, as y grows
    // downwards.
    float const psi =
        float(std::fmod(double(startAngle) + 3 * M_PI / 2 + double(arcAngle), 2 * M_PI)) + h;
    float const cosPsi = std::cos(psi), sinPsi = std::sin(psi);
    for (int i = 0; i < 4; ++i) {
        // The turn happens on the unit circle and the radii stretch the result afterwards; in the
        // opposite order the ellipse itself would be rotated.
        x[i] = (cosPsi * u[i] - sinPsi * v[i]) * rx + cx;
        y[i] = (sinPsi * u[i] + cosPsi * v[i]) * ry + cy;
    }
    return true;
}

void zkCubicBezier::quadraticToCubic(const float* p0, const float* q, const float* p2,
                                     float* ctrl1, float* ctrl2)
{
    // Raises the degree without changing the curve: each control point lies two thirds of the way
    // from its end point to q. With p0 = 0, q = 6 and p2 = 3 the control values are 4 and 5.
    for (int i = 0; i < 2; ++i) {
        double const c1 = double(p0[i]) + (double(q[i]) - double(p0[i])) * 0.6666667;
        ctrl1[i] = float(c1);
        ctrl2[i] = float(c1 + (double(p2[i]) - double(p0[i])) * 0.3333333);
    }
}

void zkCubicBezier::toPolygon(std::vector<float>& x, std::vector<float>& y, float ctrlX1,
                              float ctrlY1, float ctrlX2, float ctrlY2, float x2, float y2)
{
    // Without a start point there is no segment to flatten.
    if (x.empty() || y.empty())
        return;
    // The last point already in the vectors is the start of the segment. A depth of 5 allows at
    // most 32 pieces, hence at most 96 appended points. The coordinates are passed by value, so
    // the vectors may grow during the recursion.
    subdivide(5, x, y, x.back(), y.back(), ctrlX1, ctrlY1, ctrlX2, ctrlY2, x2, y2);
}

void zkCubicBezier::subdivide(long depth, std::vector<float>& x, std::vector<float>& y, float x1,
                              float y1, float ctrlX1, float ctrlY1, float ctrlX2, float ctrlY2,
                              float x2, float y2)
{
    // The limit applies to squared distances, so a control point may lie up to about 1.41 units
    // off the chord before the segment is split.
    bool const curved = zkPoint::pointLineDistSq(ctrlX1, ctrlY1, x1, y1, x2, y2) >= 2.0 ||
                        zkPoint::pointLineDistSq(ctrlX2, ctrlY2, x1, y1, x2, y2) >= 2.0;
    if (depth > 0 && curved) {
        float const segment[8] = {x1, y1, ctrlX1, ctrlY1, ctrlX2, ctrlY2, x2, y2};
        float l[8], r[8];
        subdivide(segment, 0, l, 0, r, 0);
        // The left half goes first to keep the points in curve order. Its last point is the start
        // of the right half, which therefore adds only what follows.
        subdivide(depth - 1, x, y, l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7]);
        subdivide(depth - 1, x, y, r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7]);
        return;
    }
    // A piece is appended as a curve, with both control points and its end, so the vectors stay a
    // chain of cubic segments. Its start is already the last element.
    x.insert(x.end(), {ctrlX1, ctrlX2, x2});
    y.insert(y.end(), {ctrlY1, ctrlY2, y2});
}

namespace {

// Weights of the neighbours' differences in a control offset, by the period of the point
// sequence (3 to 14, then every longer one): the inverse of the spline's cyclic
// tridiagonal system, to four decimals.
constexpr float kSmoothing[13][7] = {
    {0.3333f},
    {0.25f},
    {0.2727f, -0.0909f},
    {0.2677f, -0.0667f},
    {0.2683f, -0.0732f, 0.0244f},
    {0.2679f, -0.0714f, 0.0179f},
    {0.268f, -0.0719f, 0.0196f, -0.0065f},
    {0.2679f, -0.0718f, 0.0191f, -0.0048f},
    {0.268f, -0.0718f, 0.0193f, -0.0053f, 0.0018f},
    {0.2679f, -0.0718f, 0.0192f, -0.0051f, 0.0013f},
    {0.2679f, -0.0718f, 0.0192f, -0.0052f, 0.0014f, -0.0005f},
    {0.2679f, -0.0718f, 0.0192f, -0.0052f, 0.0014f, -0.0003f},
    {0.2679f, -0.0718f, 0.0192f, -0.0052f, 0.0014f, -0.0004f, 0.0001f},
};

// The neighbour j of a sequence of m points: wrapped when closed, mirrored at the ends when
// open (the weights never reach further than one mirror).
long neighbour(long j, long m, bool closed)
{
    // The remainder of a negative number is negative in C++, hence the second addition: neighbour
    // -1 of 5 points gives 4.
    if (closed)
        return ((j % m) + m) % m;
    if (j < 0)
        return -j;
    // With 5 points, index 6 lies two past the last one and is mirrored to 2.
    return j > m - 1 ? 2 * (m - 1) - j : j;
}

// The control offsets of all points in one coordinate, scaled by factor.
std::vector<float> controlOffsets(std::vector<float> const& p, long m, bool closed,
                                  float factor)
{
    // An open sequence of m points, run forwards and back again, repeats after 2 * (m - 1) steps,
    // so 4 open points have the period 6. The caller must pass at least 3 points, or the row index
    // below becomes negative.
    long const period = closed ? m : 2 * (m - 1);
    // Only neighbours closer than half a period count, since at exactly half a period both sides
    // are the same point and cancel out. Period 6 gives 2 terms, matching the two weights in its
    // row; 7 is the width of the table.
    long const terms = std::min((period - 1) / 2, 7L);
    float const* weights = kSmoothing[std::min(period, 15L) - 3];
    std::vector<float> offsets(std::size_t(m), 0.0f);
    for (long i = 0; i < m; ++i) {
        // At either end of an open sequence both neighbours mirror to the same point, so the sum
        // is 0 and the control point falls onto the end point.
        float sum = 0;
        for (long k = 1; k <= terms; ++k)
            sum += weights[k - 1] * (p[std::size_t(neighbour(i + k, m, closed))] -
                                     p[std::size_t(neighbour(i - k, m, closed))]);
        offsets[std::size_t(i)] = factor * sum;
    }
    return offsets;
}

} // namespace

// Appends a smooth curve through the given points: 3m - 2 points when open and 3m + 1 when closed,
// so 10 or 13 for 4 points. The outputs are not cleared first. False does not mean that nothing
// was appended: fewer than 3 points are copied as they are, and a failed allocation can leave part
// of the curve behind.
bool zkCubicBezier::smooth(std::vector<float>& outX, std::vector<float>& outY,
                           const std::vector<float>& x, const std::vector<float>& y, bool closed,
                           float smoothing)
{
    long const n = long(std::min(x.size(), y.size()));
    if (n == 0)
        return false;
    long m = n;
    // A last point equal to the first closes the curve and is dropped as a duplicate, even if the
    // caller passed closed as false. A single point equals itself, so m becomes 0 and nothing is
    // appended.
    if (zkPoint::isEqual(x[0], y[0], x[std::size_t(n - 1)], y[std::size_t(n - 1)])) {
        closed = true;
        m = n - 1;
    }
    try {
        if (m < 3) {
            outX.insert(outX.end(), x.begin(), x.begin() + m);
            outY.insert(outY.end(), y.begin(), y.begin() + m);
            return false;
        }
        std::vector<float> const dx = controlOffsets(x, m, closed, smoothing);
        std::vector<float> const dy = controlOffsets(y, m, closed, smoothing);
        auto append = [&](float px, float py) {
            outX.push_back(px);
            outY.push_back(py);
        };
        for (long i = 0; i < m; ++i) {
            std::size_t const k = std::size_t(i);
            // The first point has no incoming control point yet; a closed curve gets it after the
            // loop, in front of the repeated start point.
            if (i > 0)
                append(x[k] - dx[k], y[k] - dy[k]);
            append(x[k], y[k]);
            if (closed || i < m - 1)
                append(x[k] + dx[k], y[k] + dy[k]);
        }
        if (closed) {
            append(x[0] - dx[0], y[0] - dy[0]);
            append(x[0], y[0]);
        }
    } catch (std::bad_alloc const&) {
        return false;
    }
    return true;
}

namespace {

// The chord's squared length and the two control points' cross products against it;
// false for a chord too short to measure against.
bool chordOffsets(float x1, float y1, float ctrlX1, float ctrlY1, float ctrlX2, float ctrlY2,
                  float x2, float y2, float& lengthSq, float& d1, float& d2)
{
    float const dx = x2 - x1;
    float const dy = y2 - y1;
    lengthSq = dx * dx + dy * dy;
    if (lengthSq < zkGRAPH::zkMath::kEpsilon)
        return false;
    // A cross product equals the control point's distance from the chord times the chord's length,
    // so callers still have to divide by the length.
    d1 = (y1 - ctrlY1) * dx - (x1 - ctrlX1) * dy;
    d2 = (y1 - ctrlY2) * dx - (x1 - ctrlX2) * dy;
    return true;
}

} // namespace

float zkCubicBezier::getFlatnessSq(float x1, float y1, float ctrlX1, float ctrlY1, float ctrlX2,
                                   float ctrlY2, float x2, float y2)
{
    float lengthSq = 0, d1 = 0, d2 = 0;
    // A chord that is too short, as in a loop ending where it starts, reports 0 however far the
    // control points reach out.
    if (!chordOffsets(x1, y1, ctrlX1, ctrlY1, ctrlX2, ctrlY2, x2, y2, lengthSq, d1, d2))
        return 0;
    // For the chord 0,0 to 4,0 with control points 1,3 and 3,1 the products are -12 and -4 and the
    // squared length is 16, so the result is 144 / 16 = 9; getFlatness() gives 12 / 4 = 3.
    return std::max(d1 * d1, d2 * d2) / lengthSq;
}

// Reads eight floats from offset on, as x and y pairs in the order start, first control, second
// control, end.
float zkCubicBezier::getFlatnessSq(float const* segment, long offset)
{
    float const* s = segment + offset;
    return getFlatnessSq(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]);
}

float zkCubicBezier::getFlatness(float x1, float y1, float ctrlX1, float ctrlY1, float ctrlX2,
                                 float ctrlY2, float x2, float y2)
{
    float lengthSq = 0, d1 = 0, d2 = 0;
    if (!chordOffsets(x1, y1, ctrlX1, ctrlY1, ctrlX2, ctrlY2, x2, y2, lengthSq, d1, d2))
        return 0;
    return static_cast<float>(std::max(std::fabs(d1), std::fabs(d2)) /
                              std::sqrt(static_cast<double>(lengthSq)));
}

float zkCubicBezier::getFlatness(float const* segment, long offset)
{
    float const* s = segment + offset;
    return getFlatness(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]);
}

// Takes an arc given by its end points, radii and flags, as SVG paths do, finds the ellipse's
// centre and angles and hands them to the array version. Appends 4 points, or 7 for more than half
// a turn, the start point included. Every false return comes before the first append, so the
// vectors are unchanged then.
bool zkCubicBezier::convertArc(std::vector<float>& x, std::vector<float>& y, float x1, float y1,
                               float x2, float y2, float rx, float ry, float rotation,
                               bool largeArc, bool sweep)
{
    double const kTwoPi = 2.0 * M_PI;
    double const dx = double(x1) - x2, dy = double(y1) - y2;
    // Compares a squared distance: end points less than 0.01 apart do not determine an arc.
    if (dx * dx + dy * dy < 0.0001)
        return false;
    float const phi = float(std::fmod(double(rotation), kTwoPi));
    if (std::fabs(rx) < 0.0001f || std::fabs(ry) < 0.0001f)
        return false;
    double rxd = std::fabs(rx), ryd = std::fabs(ry);
    double const cosPhi = std::cos(phi), sinPhi = std::sin(phi);
    // Half the vector from the end point to the start point, turned into the axes of the ellipse.
    // The origin is then the middle between the two points, which places them at x1p, y1p and its
    // negative.
    double const x1p = cosPhi * dx / 2 + sinPhi * dy / 2;
    double const y1p = -sinPhi * dx / 2 + cosPhi * dy / 2;
    double const lambda = x1p * x1p / (rxd * rxd) + y1p * y1p / (ryd * ryd);
    // Radii too small to reach both points are enlarged together until they just do. For points 10
    // apart and both radii 3, lambda is 25 / 9 and each radius becomes 5.
    if (lambda > 1) {
        rxd *= std::sqrt(lambda);
        ryd *= std::sqrt(lambda);
    }
    double const rx2 = rxd * rxd, ry2 = ryd * ryd;
    double const denominator = rx2 * y1p * y1p + ry2 * x1p * x1p;
    double q = (rx2 * ry2 - rx2 * y1p * y1p - ry2 * x1p * x1p) / denominator;
    // Enlarged radii make the numerator 0, and rounding can push it below. The negated test also
    // turns a NaN into 0, which keeps the roots below valid.
    if (!(q >= 0))
        q = 0;
    // Two ellipses of this size pass through both points; the flags decide on which side of the
    // chord the centre lies.
    double const sigma = largeArc == sweep ? -1.0 : 1.0;
    double const cxp = sigma * std::sqrt(q) * rxd * y1p / ryd;
    double const cyp = -sigma * std::sqrt(q) * ryd * x1p / rxd;
    // Directions from the centre to the start and the end, scaled so that the ellipse becomes a
    // unit circle and ordinary angles apply.
    double const ux = (x1p - cxp) / rxd, uy = (y1p - cyp) / ryd;
    double const vx = (-x1p - cxp) / rxd, vy = (-y1p - cyp) / ryd;
    // A ratio rounded just past +-1 would make the angles, and every point, NaN.
    auto const angle = [](double ratio) { return std::acos(std::clamp(ratio, -1.0, 1.0)); };
    double const lengthU = std::hypot(ux, uy), lengthV = std::hypot(vx, vy);
    double theta1 = angle(ux / lengthU);
    if (uy < 0)
        theta1 = -theta1;
    double delta = angle((ux * vx + uy * vy) / (lengthU * lengthV));
    if (ux * vy - uy * vx < 0)
        delta = -delta;
    // The sweep flag demands a positive extent, its absence a negative one. A delta of -pi/2 with
    // sweep set becomes 3pi/2, the way round the other side.
    if (sweep && delta < 0)
        delta += kTwoPi;
    else if (!sweep && delta > 0)
        delta -= kTwoPi;
    // theta1 counts from 3 o'clock but the array version counts from 12 o'clock, hence the added
    // quarter turn.
    float const start = float(std::fmod(double(float(theta1)) + M_PI / 2, kTwoPi));
    float const extent = float(std::fmod(delta, kTwoPi));
    if (std::fabs(extent) < 0.0001f)
        return false;
    double const cx = (double(x1) + x2) / 2 + cosPhi * cxp - sinPhi * cyp;
    double const cy = (double(y1) + y2) / 2 + sinPhi * cxp + cosPhi * cyp;
    float const left = float(cx - rxd), top = float(cy - ryd);
    float const width = float(2 * rxd), height = float(2 * ryd);
    float px[8], py[8];
    long count = 0;
    // One cubic approximates an arc beyond half a turn poorly, so such an arc is built from two
    // equal halves: an extent of 3pi/2 becomes two of 3pi/4.
    if (std::fabs(extent) - 0.0001f > M_PI) {
        convertArc(px, py, left, top, width, height, start, extent / 2);
        convertArc(px + 4, py + 4, left, top, width, height, start + extent / 2, extent / 2);
        // The second half starts where the first ends: only its last three points follow.
        std::copy_n(px + 5, 3, px + 4);
        std::copy_n(py + 5, 3, py + 4);
        count = 7;
    } else {
        if (width > height &&
            (std::fabs(extent) * width < 0.1f || std::fabs(extent) * height < 0.1f))
            return false;
        if (!convertArc(px, py, left, top, width, height, start, extent))
            return false;
        count = 4;
    }
    for (long i = 0; i < count; ++i) {
        // The arc was built on an ellipse with upright axes, so each point is now turned by phi
        // about the centre.
        double const ox = px[i] - cx, oy = py[i] - cy;
        x.push_back(float(cx + cosPhi * ox - sinPhi * oy));
        y.push_back(float(cy + sinPhi * ox + cosPhi * oy));
    }
    return true;
}

bool zkCubicBezier::calculateTangent(std::vector<zkGRAPH::zkPoint2D> const& points,
                                     unsigned long index, double factor,
                                     zkGRAPH::zkPoint2D& tangent)
{
    // A factor near 1 keeps the tangent as it is and reports success, while one near 0 reports
    // that there is no tangent to use; neither changes the argument.
    if (factor > 0.9999)
        return true;
    if (factor < 0.0001)
        return false;
    // The direction to the next point or, at the last point, from the previous one. At least two
    // points are needed: with a single one, index - 1 wraps around and at() throws.
    zkGRAPH::zkPoint2D const a = index + 1 < points.size()
                                     ? points.at(index + 1) - points.at(index)
                                     : points.at(index) - points.at(index - 1);
    zkGRAPH::zkPoint2D const b = tangent - points.at(index);
    if (!a.hasKink(b))
        return false;
    double const theta = (factor - 1) * a.cosinus(b);
    // Both old coordinates are saved because each new one depends on both.
    double const x = tangent.getX(), y = tangent.getY();
    tangent.set(factor * (x * std::cos(theta) - y * std::sin(theta)),
                factor * (x * std::sin(theta) + y * std::cos(theta)));
    return true;
}

void zkCubicBezier::cubicToQuadratic(float const*, float const*, float const*, float const*,
                                     std::vector<float>&, std::vector<float>&)
{
}
