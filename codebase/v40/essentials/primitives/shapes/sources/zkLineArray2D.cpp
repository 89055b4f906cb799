/*
 * Gives a list of 2D lines its checked operations by passing mLines and kNames to static functions
 * of zkShapeArray2D<zkLine2D>. Comparison passes only the two vectors. The vector is the only
 * state, so assigning and comparing lists come down to mLines.
 */
#include "zkLineArray2D.h"

#include "zkShapeArray2D.h"

namespace zkGRAPH {

namespace {

using Body = zkShapeArray2D<zkLine2D>;

// The braces fill zkShapeArrayNames by position, so a string that changes place here lands in
// another field.
zkShapeArrayNames const kNames = {"zkLineArray2D", "mLines", "mLines.size()",
                                  "std::vector<zkLine2D>", "zkLine2D", "getLine", "getFirstLine",
                                  "getLastLine"};

} // namespace

zkLineArray2D::zkLineArray2D(unsigned long count) : mLines(count) {}

// Assigning a list to itself leaves the vector untouched.
zkLineArray2D& zkLineArray2D::operator=(zkLineArray2D const& other)
{
    if (this != &other) {
        mLines = other.mLines;
    }
    return *this;
}

void zkLineArray2D::setSize(unsigned long count) { Body::setSize(mLines, count, kNames); }
void zkLineArray2D::add(zkLine2D const& e) { Body::add(mLines, e, kNames); }

void zkLineArray2D::insert(unsigned long index, zkLine2D const& e)
{
    Body::insert(mLines, index, e, kNames);
}

void zkLineArray2D::remove(unsigned long index) { Body::remove(mLines, index, kNames); }

void zkLineArray2D::set(unsigned long index, zkLine2D const& e)
{
    Body::set(mLines, index, e, kNames);
}

zkLine2D const& zkLineArray2D::getLine(unsigned long index) const
{
    return Body::get(mLines, index, kNames);
}

zkLine2D const& zkLineArray2D::getFirstLine() const { return Body::getFirst(mLines, kNames); }
zkLine2D const& zkLineArray2D::getLastLine() const { return Body::getLast(mLines, kNames); }

bool zkLineArray2D::operator==(zkLineArray2D const& other) const
{
    return Body::isEqual(mLines, other.mLines);
}

// Built on operator==, so the two stay opposites when the comparison changes.
bool zkLineArray2D::operator!=(zkLineArray2D const& other) const
{
    return !(*this == other);
}

zkString_v3 zkLineArray2D::serialize(long target, long what, long levels, long indent,
                                        zkString_v3 const& path) const
{
    return Body::serialize(mLines, kNames, target, what, levels, indent, path);
}

} // namespace zkGRAPH
