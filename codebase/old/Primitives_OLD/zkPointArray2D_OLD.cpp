/*
 * Stores, replaces and extends a list of points, and turns a lack of memory into a recorded error
 * instead of an exception. Both set methods empty the list and then go through appendPoints, which
 * adds pairs with addPair as addPoint does. That shared step keeps mX and mY equally long, which
 * getNumOfPoints relies on since it looks at mX alone. Clearing or refilling does not reset an
 * earlier error, so callers that reuse an array must do that themselves.
 */
#include "zkPointArray2D_OLD.h"

#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkLogFile.h"
#include "zkString_v3.h"

#include <algorithm>
#include <new>

char const* const zkPointArray2D_OLD::kUnitName = __FILE__;

zkPointArray2D_OLD::zkPointArray2D_OLD() : mClassName(kClassName)
{
}

zkPointArray2D_OLD::zkPointArray2D_OLD(std::vector<float> const& x, std::vector<float> const& y)
    : zkPointArray2D_OLD()
{
    set(x, y);
}

zkPointArray2D_OLD::zkPointArray2D_OLD(zkPointArray2D_OLD const* other) : zkPointArray2D_OLD()
{
    set(other);
}

zkPointArray2D_OLD::~zkPointArray2D_OLD()
{
    deletePoints();
}

void zkPointArray2D_OLD::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, kUnitName);
    if (!frame.isActive())
        return;
    zkLogFile::write(zkGRAPH::zkString_v3(L"vector<float> x: "), mX);
    zkLogFile::write(zkGRAPH::zkString_v3(L"vector<float> y: "), mY);
    // The base adds its format and error under this frame's path.
    zkPrimitive::dump(level, frame.getPath());
}

void zkPointArray2D_OLD::clear()
{
    deletePoints();
}

long zkPointArray2D_OLD::getNumOfPoints() const
{
    return static_cast<long>(mX.size());
}

std::vector<float> const& zkPointArray2D_OLD::getX() const
{
    return mX;
}

std::vector<float> const& zkPointArray2D_OLD::getY() const
{
    return mY;
}

void zkPointArray2D_OLD::set(zkPointArray2D_OLD const* other)
{
    // Emptying first would empty the source as well.
    if (other == this)
        return;
    deletePoints();
    if (other != nullptr)
        appendPoints(other->getX(), other->getY(), other->getNumOfPoints());
}

void zkPointArray2D_OLD::set(std::vector<float> const& x, std::vector<float> const& y)
{
    // Our own vectors as the source: copy them before they are emptied.
    if (&x == &mX || &x == &mY || &y == &mX || &y == &mY) {
        // Both are copied even if only one is ours, since deletePoints empties mX and mY together.
        // The nested call then sees foreign vectors and cannot recurse again.
        std::vector<float> const xCopy(x);
        std::vector<float> const yCopy(y);
        set(xCopy, yCopy);
        return;
    }
    deletePoints();
    appendPoints(x, y, static_cast<long>(std::min(x.size(), y.size())));
}

void zkPointArray2D_OLD::addPoint(float x, float y)
{
    try {
        addPair(x, y);
    } catch (std::bad_alloc const&) {
        setError(zkError::kOutOfMemory, mClassName + L"/addPoint/1");
    }
}

void zkPointArray2D_OLD::appendPoints(std::vector<float> const& x, std::vector<float> const& y,
                                      long count)
{
    // A negative count becomes 0 before the cast, which would otherwise make it huge. A count of
    // 10 with 4 x values and 3 y values gives 3.
    std::size_t const n =
        std::min({static_cast<std::size_t>(std::max(0L, count)), x.size(), y.size()});
    try {
        // Reserving both first means a shortage shows up before any point is added, leaving the
        // old points as they were.
        mX.reserve(mX.size() + n);
        mY.reserve(mY.size() + n);
        for (std::size_t i = 0; i < n; ++i)
            addPair(x[i], y[i]);
    } catch (std::bad_alloc const&) {
        setError(zkError::kOutOfMemory, mClassName + L"/set/1");
    }
}

void zkPointArray2D_OLD::addPair(float x, float y)
{
    mX.push_back(x);
    try {
        mY.push_back(y);
    } catch (std::bad_alloc const&) {
        // Takes the x back before the exception leaves, so index i still means the same point in
        // both vectors.
        mX.pop_back();
        throw;
    }
}

void zkPointArray2D_OLD::deletePoints()
{
    // clear keeps the capacity, so refilling can reuse the memory, and references from getX and
    // getY stay valid but see empty vectors.
    mX.clear();
    mY.clear();
}
