#ifndef ZK_BEZIER_QUADRATIC_2D_H
#define ZK_BEZIER_QUADRATIC_2D_H

#include <vector>

#include "zkPoint2D.h"
#include "zkRect2D.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkBezierCubic2D;

// A chain of quadratic Bezier segments in one point list: the start point, then control
// and end point of every segment (2n + 1 points). Operations on one segment take the
// index of its first point.
class zkBezierQuadratic2D {
public:
    static constexpr double kMidPointTolerance = 3.0;
    static constexpr double kArcLengthTolerance = 1.0;
    static constexpr double kPolygonMidPointTolerance = 0.4;
    // Halving stops here even when a piece is not yet flat or close enough: script data
    // can hand us coordinates so large that no tolerance in device units is ever reached.
    static constexpr unsigned long kMaxSubdivisionDepth = 20;
    static constexpr unsigned long kMaxArcWalkSteps = 100;

    zkBezierQuadratic2D();
    zkBezierQuadratic2D(std::vector<zkPoint2D> const& points, unsigned long start,
                        unsigned long count);
    zkBezierQuadratic2D(zkPoint2D const& start, zkPoint2D const& control,
                        zkPoint2D const& end);
    zkBezierQuadratic2D(zkBezierQuadratic2D const& other);
    zkBezierQuadratic2D& operator=(zkBezierQuadratic2D const& other);
    ~zkBezierQuadratic2D();

    void set(std::vector<zkPoint2D> const& points, unsigned long start, unsigned long count);
    void set(zkPoint2D const& start, zkPoint2D const& control, zkPoint2D const& end);
    void reset();

    bool isEmpty() const { return mPoints.empty(); }
    unsigned long getNumOfPoints() const { return mPoints.size(); }
    unsigned long getNumOfBezierSegments() const;
    std::vector<zkPoint2D> const& getPoints() const { return mPoints; }
    zkPoint2D const& getPoint(unsigned long index) const;
    zkPoint2D const& getFirstPoint() const;
    zkPoint2D const& getLastPoint() const;

    zkPoint2D getArcPoint(double t, unsigned long offset) const;
    zkPoint2D getArcTangent(double t, unsigned long offset) const;
    double getArcParameter(zkPoint2D const& p, unsigned long offset) const;
    void subdivideLeft(zkBezierQuadratic2D& out, double t, unsigned long offset) const;
    void subdivideRight(zkBezierQuadratic2D& out, double t, unsigned long offset) const;
    zkBezierQuadratic2D clip(double t1, double t2, unsigned long offset) const;
    zkBezierQuadratic2D clip(zkPoint2D const& p1, zkPoint2D const& p2,
                             unsigned long offset) const;

    void convertToPolygon(std::vector<zkPoint2D>& out) const;
    zkRect2D const& getBounds() const;
    std::vector<zkPoint2D> const& getBoundaryPoints() const;
    zkRect2D const& getControlPointBounds() const;
    double getArcLength() const;
    bool getPointOnArc(double length, zkPoint2D& point) const;
    bool getTangentOnArc(double length, zkPoint2D& tangent) const;

    void convertCubicBezier(zkBezierCubic2D const& cubic);

    bool operator==(zkBezierQuadratic2D const& other) const;
    bool operator!=(zkBezierQuadratic2D const& other) const { return !(*this == other); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    void markCaches();
    void checkSegment(unsigned long offset, unsigned long line, char const* function) const;
    void calculateBounds() const;
    void calculateControlPointBounds() const;
    void calculateArcLength() const;
    void convertToPolygon1(std::vector<zkPoint2D>& out, zkPoint2D const* p,
                           unsigned long depth) const;
    void approxCubicBezier(zkBezierCubic2D const& cubic, unsigned long depth);
    void subdivideCubic(zkBezierCubic2D const& cubic, unsigned long depth);
    bool findOnArc(double length, unsigned long& offset, double& t) const;

    std::vector<zkPoint2D> mPoints;
    mutable zkRect2D mBounds;
    mutable std::vector<zkPoint2D> mBoundaryPoints;
    mutable bool mDoRecalcBounds;
    mutable zkRect2D mControlPointBounds;
    mutable bool mDoRecalcControlPointBounds;
    mutable double mArcLength;
    mutable bool mDoRecalcArcLength;
};

} // namespace zkGRAPH

#endif
