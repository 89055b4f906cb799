#ifndef ZK_CONTOURMESH_H
#define ZK_CONTOURMESH_H

#include <array>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "zkContourEdge.h"
#include "zkContourLine.h"
#include "zkContourTriangle.h"
#include "zkPath2D.h"
#include "zkPoint2D.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// The triangle mesh on which contour lines are traced. It is given the vertices and, for
// every vertex, its neighbour ring: the neighbours in one rotational order, a closed ring
// repeating its first entry at the end (1, 0, 3, 7, 6, 4, 1), an open ring at the border
// ending in -1 (9, 8, 7, 2, 0, -1); two consecutive entries a, b make the triangle (i, a, b).
// From the rings it derives the edges, which the tracing walks, and the triangles.
//
// Tracing a level marks the edges it crosses and walks from crossed edge to crossed edge,
// border edges first, so open pieces are traced end to end and closed ones afterwards.
// Inside a triangle the crossing follows a line or a cubic, optionally refined by cutting
// the triangle into four, recursively. Vertices lying on a level are moved off it by small
// random offsets.
//
// Every list access is bounds-tested (std::out_of_range); the crossing arithmetic throws a
// division-by-zero zkException where two values or two points coincide.
class zkContourMesh {
public:
    static constexpr int32_t kSubdivisionsAuto = -1;
    static constexpr int32_t kSubdivisionsNone = 0;
    static constexpr int32_t kInterpolationLinear = 1;
    static constexpr int32_t kInterpolationHermite = 3;
    static constexpr int32_t kIntersectionTypeUndefined = -1;
    static constexpr int32_t kIntersectionTypeNone = 0;
    static constexpr int32_t kIntersectionTypeVertices1 = 1;
    static constexpr int32_t kIntersectionTypeVertices2 = 2;
    static constexpr int32_t kIntersectionTypeVertices3 = 3;
    static constexpr int32_t kIntersectionTypeEdgeVertex = 4;
    static constexpr int32_t kIntersectionTypeEdges2 = 5;
    static constexpr uint32_t kMaxNumOfSubdivisions = 5;
    // The most subdivision levels a tracing accepts: each level triples the work per triangle.
    static constexpr int32_t kSubdivisionsLimit = 10;
    static constexpr int32_t kIndexError = -2;
    static constexpr int32_t kIndexUndefined = -1;
    static constexpr int32_t kTriangleEdge0 = 0;
    static constexpr int32_t kTriangleEdge1 = 1;
    static constexpr int32_t kTriangleEdge2 = 2;
    static constexpr double kMinimumPointDistance = 2.0;
    static constexpr double kValueTolerance = 0.0001;
    static constexpr double kSlopeTolerance = 0.0001;
    // Newton steps of the cubic crossing before it settles for the current estimate.
    static constexpr int kMaxNewtonSteps = 100;

    // x, y, value, slope along x, slope along y.
    using PointRecord = std::array<double, 5>;
    using Rings = std::vector<std::vector<int32_t>>;

    zkContourMesh();
    zkContourMesh(std::vector<double> const& x, std::vector<double> const& y);
    zkContourMesh(std::vector<double> const& x, std::vector<double> const& y, Rings const& rings);
    explicit zkContourMesh(std::vector<zkPoint2D> const& points);
    zkContourMesh(std::vector<zkPoint2D> const& points, Rings const& rings);
    zkContourMesh(zkContourMesh const&) = delete;
    zkContourMesh& operator=(zkContourMesh const&) = delete;
    ~zkContourMesh();

    void setVertices(std::vector<double> const& x, std::vector<double> const& y);
    void setVertices(std::vector<zkPoint2D> const& points);
    void assignVertices(std::vector<zkPoint2D> const& points);
    void setNeighborVertices(Rings const& rings) { mNeighborVertices = rings; }
    void setNeighborVertices(Rings&& rings) { mNeighborVertices = std::move(rings); }
    // The way the rings turn round their vertex, with y pointing up.
    enum class RingTurn { kCounterClockwise, kClockwise };
    // The rings become those of the Delaunay triangulation of the vertices (see
    // zkDelaunay::getNeighborRings), turning the given way: counter-clockwise as the sample's,
    // or clockwise for vertices placed in a mirror of the data. A vertex at the place of an
    // earlier one (zkVertex2D::isSamePlace) is left out: its ring is -1 alone. Fewer than
    // three distinct vertices, or all on one line within the rounding of their places
    // (zkVertex2D::isOnOneLineWithinRounding), leave the rings as they were and throw a
    // not-enough-data zkException.
    void triangulate(RingTurn turn = RingTurn::kCounterClockwise);
    void calculateEdges();
    void calculateTriangles();
    int32_t getNeighborEdge(std::vector<std::vector<int32_t>> const& vertexEdges, int32_t a,
                            int32_t b) const;
    void getMeshPath(zkPath2D& path) const;
    std::vector<zkPoint2D> getTestVertices() const;
    Rings getTestNeighborVertices() const;
    int32_t getStartTriangle(std::vector<int32_t> const& types, std::set<int32_t> const& set) const;
    int32_t getNextTriangle(std::vector<int32_t> const& types, int32_t triangle,
                            int32_t edge) const;

    std::vector<double> const& getVerticesX() const { return mVerticesX; }
    std::vector<double> const& getVerticesY() const { return mVerticesY; }
    Rings const& getNeighborVertices() const { return mNeighborVertices; }
    std::vector<zkContourEdge> const& getEdges() const { return mEdges; }
    std::vector<zkContourTriangle> const& getTriangles() const { return mTriangles; }
    std::vector<int32_t> const& getBorderTriangles() const { return mBorderTriangles; }
    std::vector<double> const& getValueOffsets() const { return mValueOffsets; }
    std::set<int32_t> const& getContourEdges() const { return mContourEdges; }
    std::set<int32_t> const& getContourBorderEdges() const { return mContourBorderEdges; }
    std::vector<zkPath2D> const& getSubTriangles() const { return mSubTriangles; }
    // Whether the visited (sub-)triangles' outlines are kept for the lines (on by default);
    // a caller that never shows them spares their memory.
    void setDoKeepSubTriangles(bool flag) { mDoKeepSubTriangles = flag; }

    // The heights as the tracing takes them, on their own range: each height h as
    // h 2^-e - m 2^-e, m the lowest of them and 2^e the power of two at or below their spread,
    // so that they run from 0 to a spread in [1, 2) whatever their size. Scaling by a power of
    // two is exact, and so is the difference where the spread is small beside the heights
    // (then both terms lie within a factor of two of each other): heights a few units of the
    // last place apart stay apart, and heights near the largest double stay within one. Equal
    // heights have no range: each is placed at 0.
    class HeightRange {
    public:
        explicit HeightRange(std::vector<double> const& heights);
        double place(double height) const;
        // The highest height, placed.
        double getSpread() const { return mSpread; }
        int getExponent() const { return mExponent; }
        double getLowest() const { return mLowest; }
        double getHighest() const { return mHighest; }
        bool isFlat() const { return !(mSpread > 0.0); }

    private:
        double mLowest = 0.0;
        double mHighest = 0.0;
        int mExponent = 0;
        double mSpread = 0.0;
    };

    // What the levels of a tracing are: heights, or already placed on the values' HeightRange
    // (levels between two heights a unit of the last place apart have no height of their own).
    enum class LevelUnits { kHeights, kPlaced };
    // Tracing: one line per level, replacing what lines held. A subdivision count outside
    // 0 .. kSubdivisionsLimit is refused with a value-out-of-range zkException.
    void calculateContourLines(std::vector<double> const& values,
                               std::vector<double> const& levels,
                               std::vector<zkContourLine>& lines, double minimumPointDistance,
                               int32_t maxNumOfSubdivisions, int32_t interpolationMethod,
                               LevelUnits units = LevelUnits::kHeights);
    void calculateOneContourLine(zkContourLine& line, double level, double tolerance);
    void calculateIntersectionTypes(std::vector<int32_t>& types, double level,
                                    double tolerance) const;
    void findBorderTriangles(std::vector<int32_t> const& types, std::set<int32_t>& set) const;
    void extractContourEdges(double level);
    int32_t getStartEdge();

    // Crossing points inside one triangle.
    void calculateValueOffsets(double level, double tolerance);
    void calculateInitialSlopes();
    double getIntersectionPosition(PointRecord const& p, PointRecord const& q,
                                   double level) const;
    double interpolateCubic(double a, double b, double c, double start) const;
    void mid(PointRecord const& p, PointRecord const& q, PointRecord& m) const;
    int subdivide(PointRecord const& p0, PointRecord const& p1, PointRecord const& p2,
                  std::vector<zkPoint2D>& run, double level, uint32_t depth);
    int32_t evaluateTriangle(std::vector<zkPoint2D>& run, double level, int32_t third,
                             int32_t edge);
    void addContourPoint(PointRecord const& p, PointRecord const& q,
                         std::vector<zkPoint2D>& run, double t) const;
    void addLastContourPoint(PointRecord const& p, PointRecord const& q,
                             std::vector<zkPoint2D>& run, double level) const;
    PointRecord getPointRecord(int32_t vertex) const;

    // Settings of the tracing, normally given by calculateContourLines.
    void setValues(std::vector<double> const& values) { mValues = values; }
    void setMaxNumOfSubdivisions(uint32_t count) { mMaxNumOfSubdivisions = count; }
    void setInterpolationMethod(int32_t method) { mInterpolationMethod = method; }
    void setMinimumPointDistance(double d) { mMinimumPointDistanceSq = d * d; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    void traceFrom(zkContourLine& line, int32_t start, double level);
    int32_t getStartThirdVertex(int32_t edge) const;
    void addSubTriangle(PointRecord const& p0, PointRecord const& p1, PointRecord const& p2);

    std::vector<double> mVerticesX;
    std::vector<double> mVerticesY;
    std::vector<double> mValues;
    std::vector<double> mSlopesX;
    std::vector<double> mSlopesY;
    Rings mNeighborVertices;
    std::vector<zkContourEdge> mEdges;
    std::vector<zkContourTriangle> mTriangles;
    std::vector<int32_t> mBorderTriangles;
    uint32_t mMaxNumOfSubdivisions = 0;
    int32_t mInterpolationMethod = kInterpolationLinear;
    double mMinimumPointDistanceSq = kMinimumPointDistance * kMinimumPointDistance;
    std::set<int32_t> mContourEdges;
    std::set<int32_t> mContourBorderEdges;
    std::vector<double> mValueOffsets;
    // The outlines visited while tracing the current level.
    std::vector<zkPath2D> mSubTriangles;
    bool mDoKeepSubTriangles = true;
};

} // namespace zkGRAPH

#endif
