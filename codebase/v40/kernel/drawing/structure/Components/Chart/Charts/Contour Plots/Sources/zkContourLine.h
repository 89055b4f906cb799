#ifndef ZK_CONTOURLINE_H
#define ZK_CONTOURLINE_H

#include <vector>

#include "zkContourLineSegment.h"
#include "zkPath2D.h"
#include "zkPoint2D.h"

namespace zkGRAPH {

// The contour line of one level: its open and closed pieces in tracing order, and the
// outlines of the (sub-)triangles that tracing this level visited, which the plot can show.
class zkContourLine {
public:
    zkContourLine() = default;
    zkContourLine(zkContourLine const& other) = default;
    // Takes the pieces only; the target keeps its own outlines.
    zkContourLine& operator=(zkContourLine const& other);
    ~zkContourLine() = default;

    // A piece needs at least two points.
    void addSegment(std::vector<zkPoint2D> const& points, bool isClosed);
    // Each piece as a figure of its own; above a smoothness of 0.01 as smooth curves.
    void getPath(zkPath2D& path, double smoothness) const;
    // Appends the points of every piece.
    void getPoints(std::vector<zkPoint2D>& points) const;
    std::vector<zkContourLineSegment> const& getSegments() const { return mSegments; }
    void getTestSubTriangles(std::vector<zkPath2D>& outlines) const { outlines = mSubTriangles; }
    void setTestSubTriangles(std::vector<zkPath2D> const& outlines) { mSubTriangles = outlines; }

private:
    std::vector<zkContourLineSegment> mSegments;
    std::vector<zkPath2D> mSubTriangles;
};

} // namespace zkGRAPH

#endif
