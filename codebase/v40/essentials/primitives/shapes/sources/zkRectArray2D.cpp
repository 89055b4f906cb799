#include "zkRectArray2D.h"

#include "zkShapeArray2D.h"

namespace zkGRAPH {

namespace {

using Rects = zkShapeArray2D<zkRect2D>;

zkShapeArrayNames const kRectNames = {"zkRectArray2D", "mRects", "mRects.size()",
                                      "std::vector<zkRect2D>", "zkRect2D", "getRect",
                                      "getFirstRect", "getLastRect"};

} // namespace

zkRectArray2D::zkRectArray2D(unsigned long count) : mRects(count) {}

zkRectArray2D& zkRectArray2D::operator=(zkRectArray2D const& other)
{
    if (this != &other) {
        mRects = other.mRects;
    }
    return *this;
}

void zkRectArray2D::setSize(unsigned long count) { Rects::setSize(mRects, count, kRectNames); }
void zkRectArray2D::add(zkRect2D const& e) { Rects::add(mRects, e, kRectNames); }

void zkRectArray2D::insert(unsigned long index, zkRect2D const& e)
{
    Rects::insert(mRects, index, e, kRectNames);
}

void zkRectArray2D::remove(unsigned long index) { Rects::remove(mRects, index, kRectNames); }

void zkRectArray2D::set(unsigned long index, zkRect2D const& e)
{
    Rects::set(mRects, index, e, kRectNames);
}

zkRect2D const& zkRectArray2D::getRect(unsigned long index) const
{
    return Rects::get(mRects, index, kRectNames);
}

zkRect2D const& zkRectArray2D::getFirstRect() const { return Rects::getFirst(mRects, kRectNames); }
zkRect2D const& zkRectArray2D::getLastRect() const { return Rects::getLast(mRects, kRectNames); }

bool zkRectArray2D::operator==(zkRectArray2D const& other) const
{
    return Rects::isEqual(mRects, other.mRects);
}

bool zkRectArray2D::operator!=(zkRectArray2D const& other) const
{
    return !(*this == other);
}

zkString_v3 zkRectArray2D::serialize(long target, long what, long levels, long indent,
                                        zkString_v3 const& path) const
{
    return Rects::serialize(mRects, kRectNames, target, what, levels, indent, path);
}

} // namespace zkGRAPH
