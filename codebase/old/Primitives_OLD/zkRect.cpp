/*
 * Keeps an axis-parallel rectangle as an origin plus extents and computes the right and bottom
 * edges whenever they are needed. The object methods grow the rectangle to take in points, cut it
 * down to another one and classify points against it; overloads taking a bare array convert edges
 * to extents on the way in, and getRect converts them back. The static routines work on the
 * caller's numbers alone and touch no object. Edges count as inside, so two rectangles that merely
 * touch still overlap.
 */
#include "zkRect.h"

#include "zkLimits.h"

#include "zkDumpFrame.h"
#include "zkLogFile.h"
#include "zkMath.h"
#include "zkPoint.h"
#include "zkString_v3.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float kCoordinateLimit = 32000.0f;
constexpr double kTolerance = 0.001;

// The limits themselves are accepted. Shorts are compared as floats, which hold every short
// exactly, so 32000 passes and 32001 does not.
template <class T>
bool coordinateOutOfRange(T v)
{
    return v < -kCoordinateLimit || v > kCoordinateLimit;
}

// An extent of 0 passes, a negative one does not.
template <class T>
bool extentOutOfRange(T v)
{
    return v < 0 || v > kCoordinateLimit;
}

// True when the values lie strictly closer than kTolerance: 1.0 and 1.0005 give true. isRect uses
// it to choose which corners must pair up.
bool differsBelow(float a, float b)
{
    return std::fabs(a - b) < kTolerance;
}

// The same test with the tolerance itself included; isRect uses it to confirm the chosen pairs.
bool differsAtMost(float a, float b)
{
    return std::fabs(a - b) <= kTolerance;
}
}  // namespace

zkRect::zkRect()
    : mClassName(kClassName),
      mLeft(kDefaultLeft),
      mTop(kDefaultTop),
      mWidth(kDefaultWidth),
      mHeight(kDefaultHeight)
{
}

zkRect::zkRect(float left, float top, float width, float height)
    : mClassName(kClassName), mLeft(left), mTop(top), mWidth(width), mHeight(height)
{
}

// Turns edges into extents: {10, 20, 30, 50} is stored as left 10, top 20, width 20, height 30.
zkRect::zkRect(float const* rect)
    : mClassName(kClassName),
      mLeft(rect[0]),
      mTop(rect[1]),
      mWidth(rect[2] - rect[0]),
      mHeight(rect[3] - rect[1])
{
}

// Delegates first so that every member has a value before set() runs; a null source therefore
// gives the default rectangle. During construction the call reaches zkRect's own set(), even when
// a subclass object is being built.
zkRect::zkRect(zkRect const* other) : zkRect()
{
    set(other);
}

zkRect::zkRect(zkRect const& other) = default;

zkRect& zkRect::operator=(zkRect const& other)
{
    if (this != &other) {
        mClassName = other.mClassName;
        mLeft = other.mLeft;
        mTop = other.mTop;
        mWidth = other.mWidth;
        mHeight = other.mHeight;
    }
    return *this;
}

// The tolerance follows the larger extent of the left operand, so big rectangles may differ by
// more than small ones and still compare equal. Position and size must all agree within it.
bool zkRect::operator==(zkRect const& other) const
{
    double const tol = std::max(zkGRAPH::zkMath::relEpsilon(mHeight),
                                zkGRAPH::zkMath::relEpsilon(mWidth));
    float const t = float(tol);
    return std::fabs(mLeft - other.mLeft) < t && std::fabs(mTop - other.mTop) < t &&
           std::fabs(mWidth - other.mWidth) < t && std::fabs(mHeight - other.mHeight) < t;
}

bool zkRect::operator!=(zkRect const& other) const
{
    return !(*this == other);
}

zkRect::~zkRect() = default;

float zkRect::getLeft() const
{
    return mLeft;
}

float zkRect::getTop() const
{
    return mTop;
}

float zkRect::getRight() const
{
    return mLeft + mWidth;
}

float zkRect::getBottom() const
{
    return mTop + mHeight;
}

float zkRect::getWidth() const
{
    return mWidth;
}

float zkRect::getHeight() const
{
    return mHeight;
}

float zkRect::getMidX() const
{
    return 0.5f * mWidth + mLeft;
}

float zkRect::getMidY() const
{
    return 0.5f * mHeight + mTop;
}

void zkRect::getCenter(float* point) const
{
    point[0] = getMidX();
    point[1] = getMidY();
}

void zkRect::getRect(float* rect) const
{
    rect[0] = mLeft;
    rect[1] = mTop;
    rect[2] = mLeft + mWidth;
    rect[3] = mTop + mHeight;
}

void zkRect::setDefaults()
{
    set(kDefaultLeft, kDefaultTop, kDefaultWidth, kDefaultHeight);
}

// Null resets to the defaults. Passing this object itself is harmless, because the four values are
// handed on by value.
void zkRect::set(zkRect const* other)
{
    if (other == nullptr) {
        setDefaults();
        return;
    }
    set(other->mLeft, other->mTop, other->mWidth, other->mHeight);
}

void zkRect::set(float const* rect)
{
    set(rect[0], rect[1], rect[2] - rect[0], rect[3] - rect[1]);
}

void zkRect::set(float left, float top, float width, float height)
{
    mLeft = left;
    mTop = top;
    mWidth = width;
    mHeight = height;
}

// Moves only the edges that the point lies beyond; a point inside or on an edge changes nothing. A
// zero-size rectangle gets no special treatment: adding (5, 5) to the default one gives 0..5 on
// both axes, with the origin still included.
void zkRect::add(float x, float y)
{
    if (x > mLeft + mWidth) {
        mWidth = x - mLeft;
    } else if (x < mLeft) {
        // The width must grow before mLeft moves, as the difference needs the old left edge. With
        // left 10, width 5 and x = 4, the width becomes 11 and left 4, so the right edge stays at
        // 15.
        mWidth += mLeft - x;
        mLeft = x;
    }
    if (y > mTop + mHeight) {
        mHeight = y - mTop;
    } else if (y < mTop) {
        mHeight += mTop - y;
        mTop = y;
    }
}

// Null adds nothing. Two opposite corners are enough, since the other two share their coordinates.
void zkRect::add(zkRect const* other)
{
    if (other == nullptr) {
        return;
    }
    // Read the other rectangle first: it may be this one.
    float const left = other->mLeft;
    float const top = other->mTop;
    float const right = other->mLeft + other->mWidth;
    float const bottom = other->mTop + other->mHeight;
    add(left, top);
    add(right, bottom);
}

void zkRect::add(float const* rect)
{
    add(rect[0], rect[1]);
    add(rect[2], rect[3]);
}

void zkRect::add(float x, float y, float width, float height)
{
    add(x, y);
    add(x + width, y + height);
}

bool zkRect::clip(zkRect const* other)
{
    if (other == nullptr) {
        return false;
    }
    float rect[4];
    other->getRect(rect);
    return clip(rect);
}

// Takes edges, not extents. Without overlap it returns false and leaves the rectangle as it was;
// if the two only touch, it returns true and the result has a zero width or height.
bool zkRect::clip(float const* rect)
{
    float const right = mLeft + mWidth;
    float const bottom = mTop + mHeight;
    if (rect[0] > right || mLeft > rect[2] || rect[1] > bottom || mTop > rect[3]) {
        return false;
    }
    // right and bottom were saved above because these assignments change what they derive from,
    // and the new origin must be in place before the extents are taken from it. Left 0, width 10
    // clipped to 4..20 gives left 4 and width 10 - 4 = 6.
    mLeft = std::max(rect[0], mLeft);
    mTop = std::max(rect[1], mTop);
    mWidth = std::min(rect[2], right) - mLeft;
    mHeight = std::min(rect[3], bottom) - mTop;
    return true;
}

bool zkRect::clip(float x, float y, float width, float height)
{
    float const rect[4] = {x, y, x + width, y + height};
    return clip(rect);
}

// Both extents must be near zero: a horizontal line of width 5 and height 0 is not empty.
bool zkRect::isEmpty() const
{
    return std::fabs(mWidth) < kTolerance && std::fabs(mHeight) < kTolerance;
}

bool zkRect::isPointInRect(float x, float y) const
{
    return mLeft <= x && x <= mLeft + mWidth && mTop <= y && y <= mTop + mHeight;
}

// Combines at most one vertical and one horizontal bit: above and to the left gives 2 | 1 = 3,
// below and to the right 8 | 4 = 12. A point on an edge gives kWithin for that axis.
short zkRect::outcode(float x, float y) const
{
    float const right = mLeft + mWidth;
    float const bottom = mTop + mHeight;
    short vertical = kWithin;
    if (y < mTop) {
        vertical = kOutTop;
    } else if (y > bottom) {
        vertical = kOutBottom;
    }
    if (x < mLeft) {
        return short(kOutLeft | vertical);
    }
    if (x > right) {
        return short(kOutRight | vertical);
    }
    return vertical;
}

short zkRect::outcode(float const* point) const
{
    return outcode(point[0], point[1]);
}

void zkRect::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (frame.isActive()) {
        zkLogFile::write(zkGRAPH::zkString_v3("float left,top:     "), mLeft, mTop);
        zkLogFile::write(zkGRAPH::zkString_v3("float width,height: "), mWidth, mHeight);
    }
}

// ---- static routines -----------------------------------------------------------------------

void zkRect::shiftRect(float* rect, float dx, float dy)
{
    rect[0] += dx;
    rect[1] += dy;
    rect[2] += dx;
    rect[3] += dy;
}

// Pulls each edge inwards, so the width shrinks by 2 * dx: {0, 0, 10, 10} with 2, 2 becomes {2, 2,
// 8, 8}. Negative amounts enlarge the rectangle.
void zkRect::indentRect(float* rect, float dx, float dy)
{
    rect[0] += dx;
    rect[1] += dy;
    rect[2] -= dx;
    rect[3] -= dy;
}

void zkRect::unionRect(float const* a, float const* b, float* out)
{
    float const result[4] = {std::min(a[0], b[0]), std::min(a[1], b[1]), std::max(a[2], b[2]),
                             std::max(a[3], b[3])};
    std::copy(result, result + 4, out);
}

void zkRect::setUnionStart(float* rect)
{
    rect[0] = rect[1] = zkLimits::kMaxFloatValue;
    rect[2] = rect[3] = -zkLimits::kMaxFloatValue;
}

// Unlike clip(), a miss overwrites the output, with zeros. Touching edges count as a hit and give
// a rectangle without area.
bool zkRect::intersectRect(float const* a, float const* b, float* out)
{
    if (b[0] > a[2] || a[0] > b[2] || b[1] > a[3] || a[1] > b[3]) {
        std::fill(out, out + 4, 0.0f);
        return false;
    }
    float const result[4] = {std::max(a[0], b[0]), std::max(a[1], b[1]), std::min(a[2], b[2]),
                             std::min(a[3], b[3])};
    std::copy(result, result + 4, out);
    return true;
}

// The last two arguments are extents and may not be negative; the array overloads test four edges,
// each of which may be.
bool zkRect::isOutOfRange(float x, float y, float width, float height)
{
    return coordinateOutOfRange(x) || coordinateOutOfRange(y) || extentOutOfRange(width) ||
           extentOutOfRange(height);
}

bool zkRect::isOutOfRange(short x, short y, short width, short height)
{
    return coordinateOutOfRange(x) || coordinateOutOfRange(y) || extentOutOfRange(width) ||
           extentOutOfRange(height);
}

bool zkRect::isOutOfRange(float const* rect)
{
    return coordinateOutOfRange(rect[0]) || coordinateOutOfRange(rect[1]) ||
           coordinateOutOfRange(rect[2]) || coordinateOutOfRange(rect[3]);
}

bool zkRect::isOutOfRange(short const* rect)
{
    return coordinateOutOfRange(rect[0]) || coordinateOutOfRange(rect[1]) ||
           coordinateOutOfRange(rect[2]) || coordinateOutOfRange(rect[3]);
}

bool zkRect::isEmpty(float width, float height)
{
    return std::fabs(width) < kTolerance && std::fabs(height) < kTolerance;
}

bool zkRect::isEmpty(float const* rect)
{
    return isEmpty(rect[2] - rect[0], rect[3] - rect[1]);
}

bool zkRect::isEmpty(short width, short height)
{
    return width == 0 && height == 0;
}

// Shorts are compared exactly, so no tolerance is needed.
bool zkRect::isEmpty(short const* rect)
{
    return rect[2] == rect[0] && rect[3] == rect[1];
}

// Expects four corners in drawing order and accepts either direction for the first side. For
// (0,0), (0,5), (8,5), (8,0), x[0] matches x[1], so x[2] must match x[3]; y[0] matches y[3], so
// y[1] must match y[2]. Starting along the top instead, (0,0), (8,0), (8,5), (0,5), takes the
// other branch on both axes.
bool zkRect::isRect(float const* x, float const* y)
{
    // The two sides are decided independently.
    bool const xSide = differsBelow(x[0], x[1]) ? differsAtMost(x[2], x[3])
                                                : differsAtMost(x[1], x[2]) && differsAtMost(x[0], x[3]);
    bool const ySide = differsBelow(y[0], y[3]) ? differsAtMost(y[1], y[2])
                                                : differsAtMost(y[0], y[1]) && differsAtMost(y[2], y[3]);
    return xSide && ySide;
}

bool zkRect::isRect(short const* x, short const* y)
{
    bool const xSide = x[0] == x[1] ? x[2] == x[3] : x[1] == x[2] && x[0] == x[3];
    bool const ySide = y[0] == y[3] ? y[1] == y[2] : y[0] == y[1] && y[2] == y[3];
    return xSide && ySide;
}

bool zkRect::isRect(std::vector<float> const& x, std::vector<float> const& y)
{
    return isRect(x, y, 0);
}

// Tests the points from first to the end of the shorter vector, which must be four corners, or
// five when the outline is closed.
bool zkRect::isRect(std::vector<float> const& x, std::vector<float> const& y, long first)
{
    long const size = long(std::min(x.size(), y.size()));
    // first equal to size gets through here and leaves n = 0, which the count test below rejects.
    // Checking first keeps the pointers inside the vectors.
    if (first < 0 || first > size) {
        return false;
    }
    long const n = size - first;
    if (n != 4 && n != 5) {
        return false;
    }
    float const* px = x.data() + first;
    float const* py = y.data() + first;
    // A fifth point is accepted only if it returns to the first one.
    if (n == 5 && !zkPoint::isEqual(px[4], py[4], px[0], py[0])) {
        return false;
    }
    return isRect(px, py);
}

bool zkRect::isPointInRect(float x, float y, float const* rect)
{
    return rect[0] <= x && x <= rect[2] && rect[1] <= y && y <= rect[3];
}

bool zkRect::isPointInRect(float const* point, float const* rect)
{
    return isPointInRect(point[0], point[1], rect);
}

bool zkRect::isPointInRect(double const* point, double const* rect)
{
    return rect[0] <= point[0] && point[0] <= rect[2] && rect[1] <= point[1] &&
           point[1] <= rect[3];
}

// Takes extents, whereas the array overloads take right and bottom edges.
bool zkRect::isPointInRect(float x, float y, float left, float top, float width, float height)
{
    return left <= x && x <= left + width && top <= y && y <= top + height;
}
