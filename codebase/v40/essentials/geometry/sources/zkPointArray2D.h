#ifndef ZKPOINTARRAY2D_H
#define ZKPOINTARRAY2D_H

#include <vector>

#include "zkPoint2D.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// An index-checked list of points: a bad index is thrown as a zkException carrying the
// index, and the list stays as it was.
class zkPointArray2D
{
public:
    zkPointArray2D() = default;
    explicit zkPointArray2D(unsigned long size);
    zkPointArray2D(zkPointArray2D const& other) = default;
    zkPointArray2D& operator=(zkPointArray2D const& other);

    std::vector<zkPoint2D> const& getPoints() const { return mPoints; }
    unsigned long getSize() const { return static_cast<unsigned long>(mPoints.size()); }
    bool isEmpty() const { return mPoints.empty(); }
    void clear() { mPoints.clear(); }
    void setSize(unsigned long size);

    void add(zkPoint2D const& p);
    // An index equal to the size appends.
    void insert(unsigned long index, zkPoint2D const& p);
    void remove(unsigned long index);
    void set(unsigned long index, zkPoint2D const& p);

    zkPoint2D const& getPoint(unsigned long index) const;
    zkPoint2D const& getFirstPoint() const;
    zkPoint2D const& getLastPoint() const;

    // Pairwise by the point tolerance.
    bool operator==(zkPointArray2D const& other) const;
    bool operator!=(zkPointArray2D const& other) const { return !(*this == other); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    std::vector<zkPoint2D> mPoints;
};

} // namespace zkGRAPH

#endif
