#ifndef ZK_CONTOURLINESEGMENT_H
#define ZK_CONTOURLINESEGMENT_H

#include <vector>

#include "zkPoint2D.h"

namespace zkGRAPH {

// One piece of a contour line: its crossing points in walking order, and whether it
// returns to its first point.
class zkContourLineSegment {
public:
    zkContourLineSegment() = default;
    zkContourLineSegment(std::vector<zkPoint2D> const& points, bool isClosed)
        : mPoints(points), mIsClosed(isClosed)
    {
    }
    zkContourLineSegment(zkContourLineSegment const& other) = default;
    zkContourLineSegment& operator=(zkContourLineSegment const& other) = default;
    ~zkContourLineSegment() = default;

    std::vector<zkPoint2D> const& getPoints() const { return mPoints; }
    bool getIsClosed() const { return mIsClosed; }

private:
    std::vector<zkPoint2D> mPoints;
    bool mIsClosed = false;
};

} // namespace zkGRAPH

#endif
