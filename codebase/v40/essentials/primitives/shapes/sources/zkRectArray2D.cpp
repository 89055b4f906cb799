#include "zkRectArray2D.h"

#include "zkShapeArray2D.h"

namespace zkGRAPH {

namespace {

using Body = zkShapeArray2D<zkRect2D>;

zkShapeArrayNames const kNames = {"zkRectArray2D", "mRects", "mRects.size()",
                                  "std::vector<zkRect2D>", "zkRect2D", "getRect", "getFirstRect",
                                  "getLastRect"};

} // namespace

zkRectArray2D::zkRectArray2D(unsigned long count) : mRects(count) {}

zkRectArray2D& zkRectArray2D::operator=(zkRectArray2D const& other)
{
    if (this != &other) {
        mRects = other.mRects;
    }
    return *this;
}

void zkRectArray2D::setSize(unsigned long count) { Body::setSize(mRects, count, kNames); }
void zkRectArray2D::add(zkRect2D const& e) { Body::add(mRects, e, kNames); }

void zkRectArray2D::insert(unsigned long index, zkRect2D const& e)
{
    Body::insert(mRects, index, e, kNames);
}

void zkRectArray2D::remove(unsigned long index) { Body::remove(mRects, index, kNames); }

void zkRectArray2D::set(unsigned long index, zkRect2D const& e)
{
    Body::set(mRects, index, e, kNames);
}

zkRect2D const& zkRectArray2D::getRect(unsigned long index) const
{
    return Body::get(mRects, index, kNames);
}

zkRect2D const& zkRectArray2D::getFirstRect() const { return Body::getFirst(mRects, kNames); }
zkRect2D const& zkRectArray2D::getLastRect() const { return Body::getLast(mRects, kNames); }

bool zkRectArray2D::operator==(zkRectArray2D const& other) const
{
    return Body::isEqual(mRects, other.mRects);
}

bool zkRectArray2D::operator!=(zkRectArray2D const& other) const
{
    return !(*this == other);
}

zkString_v3 zkRectArray2D::serialize(long target, long what, long levels, long indent,
                                        zkString_v3 const& path) const
{
    return Body::serialize(mRects, kNames, target, what, levels, indent, path);
}

} // namespace zkGRAPH
