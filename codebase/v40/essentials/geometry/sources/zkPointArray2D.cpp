/*
 * Wraps a vector of points and leaves index handling to the shared template Body, which gets the
 * vector, the index and the names of this class on each checked call. Appending, resizing and
 * copying go straight to the vector, since they have no index to check.
 */
#include "zkPointArray2D.h"

#include "zkSerialize.h"
#include "zkShapeArray2D.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

using Body = zkShapeArray2D<zkPoint2D>;

// Passed along with each indexed access, so that one template can serve several list classes under
// their own names.
zkShapeArrayNames const kNames = {"zkPointArray2D", "mPoints", "mPoints.size()",
                                  "std::vector<zkPoint2D>", "zkPoint2D", "getPoint",
                                  "getFirstPoint", "getLastPoint"};

} // namespace

zkPointArray2D::zkPointArray2D(unsigned long size) : mPoints(size) {}

zkPointArray2D& zkPointArray2D::operator=(zkPointArray2D const& other)
{
    if (this != &other)
        mPoints = other.mPoints;
    return *this;
}

// Growing fills the new places with the default point (0, 0); shrinking drops points from the end.
void zkPointArray2D::setSize(unsigned long size) { mPoints.resize(size); }

void zkPointArray2D::add(zkPoint2D const& p) { mPoints.push_back(p); }

void zkPointArray2D::insert(unsigned long index, zkPoint2D const& p)
{
    // With three points, index 3 appends; on an empty list, index 0 does. Every other index goes
    // to the checked insert.
    if (index == mPoints.size())
        add(p);
    else
        Body::insert(mPoints, index, p, kNames);
}

void zkPointArray2D::remove(unsigned long index) { Body::remove(mPoints, index, kNames); }

void zkPointArray2D::set(unsigned long index, zkPoint2D const& p)
{
    Body::set(mPoints, index, p, kNames);
}

zkPoint2D const& zkPointArray2D::getPoint(unsigned long index) const
{
    return Body::get(mPoints, index, kNames);
}

zkPoint2D const& zkPointArray2D::getFirstPoint() const { return Body::getFirst(mPoints, kNames); }

zkPoint2D const& zkPointArray2D::getLastPoint() const { return Body::getLast(mPoints, kNames); }

bool zkPointArray2D::operator==(zkPointArray2D const& other) const
{
    return Body::isEqual(mPoints, other.mPoints);
}

zkString_v3 zkPointArray2D::serialize(long target, long what, long levels, long indent,
                                      zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize writer(target, what, indent);
    writer.addOpenClass(out, path, "zkPointArray2D");
    // The vector is handed to the writer whole, so levels matters here only by being zero or not.
    if (writer.doAddVariables())
        writer.addVariable(out, "std::vector<zkPoint2D>", "mPoints", mPoints);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
