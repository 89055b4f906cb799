/*
 * Gathers the traced pieces of one level and hands them on, either as figures of a path or as one
 * flat list of points.
 */
#include "zkContourLine.h"

namespace zkGRAPH {

zkContourLine& zkContourLine::operator=(zkContourLine const& other)
{
    if (this != &other)
        mSegments = other.mSegments;
    return *this;
}

void zkContourLine::addSegment(std::vector<zkPoint2D> const& points, bool isClosed)
{
    // Runs of no or one point are dropped without an error, so getPath and getPoints meet only
    // pieces with a stretch to draw.
    if (points.size() >= 2)
        mSegments.emplace_back(points, isClosed);
}

void zkContourLine::getPath(zkPath2D& path, double smoothness) const
{
    unsigned long const all = static_cast<unsigned long>(-1);
    for (zkContourLineSegment const& segment : mSegments) {
        // Chosen afresh for each piece, since one level can hold open and closed pieces together.
        long const last =
            segment.getIsClosed() ? zkPath2D::kLastPointClose : zkPath2D::kLastPointRegular;
        if (smoothness > 0.01)
            path.addSmoothPolygon(segment.getPoints(), smoothness, zkPath2D::kFirstPointMoveTo,
                                  last, 0, all);
        else
            path.addPolygon(segment.getPoints(), zkPath2D::kFirstPointMoveTo, last, 0, all);
    }
}

void zkContourLine::getPoints(std::vector<zkPoint2D>& points) const
{
    // Piece limits are lost here; a caller that needs them reads getSegments.
    for (zkContourLineSegment const& segment : mSegments)
        points.insert(points.end(), segment.getPoints().begin(), segment.getPoints().end());
}

} // namespace zkGRAPH
